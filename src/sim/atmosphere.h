// The weather model run before every lap: station pressure, air density and the power
// correction factor from the Running Conditions weather, plus the psychrometric helpers and the
// typical-weather presets that the Running Conditions screen and the weather calculation share.
// Units: inches of mercury, deg F, feet, lb per cubic foot.
#pragma once

#include <optional>
#include <string>

#include "core/spec_store.h"
#include "platform/ports.h"

namespace ovw {

// One set of weather conditions: barometer (in Hg), air temperature (deg F), dew point (deg F),
// elevation (ft).
struct WeatherConditions {
  double barometer = 29.92;
  double temperature = 60;
  double dewPoint = 0;
  double elevation = 0;
};

// Standard dyno conditions: 29.92 in Hg, 60 deg F, dew point 0, sea level.
constexpr WeatherConditions kStandardWeather{};

struct AirConditions {
  double powerCorrectionFactor = 1;  // multiplies standard-condition torque; never below 0.1
  double airDensity = 0;             // lb/ft^3
  double airTemperature = 60;        // deg F, the value used
  double pressureAltitude = 0;       // ft
  double dryAirAltitude = 0;         // ft
  double stationPressure = 29.92;    // in Hg at the track
  double vaporPressure = 0;          // in Hg at the dew point
  double dryAirPressure = 0;         // in Hg
};

// Air and power correction for the current calculation. The weather comes from the source that
// specs.fileKind names: the Running Conditions specs for a vehicle (0), the conditions stored with
// an engine curve being imported (-1, passed as importedCurve), standard conditions for any other
// kind. The result never holds a value that is not a finite number.
AirConditions ComputeAirConditions(const SpecStore& specs,
                                   const WeatherConditions& importedCurve = kStandardWeather);

// Station pressure (in Hg) at the track from a barometer reading corrected to sea level (in Hg)
// and the track's elevation (ft).
double StationPressure(double barometer, double elevation);

// Pressure altitude (ft) for a station pressure, and dry-air altitude (ft) for a dry-air
// pressure (both in Hg); 0 where the formula has no value.
double PressureAltitude(double stationPressure);
double DryAirAltitude(double dryAirPressure);

// Vapour pressure (in Hg) at a dew point (deg F).
double VaporPressureAtDewPoint(double dewPointF);

// Dew point (deg F, to tenths) from air temperature (deg F) and relative humidity (%). A humidity
// of 0 returns the dew point passed in unchanged (so does a humidity the formula cannot handle).
double DewPointFromHumidity(double airTempF, double humidityPct, double dewPointF);

// Relative humidity (%, 0..100) from air temperature and dew point (deg F); 0 when both are 0.
double HumidityFromDewPoint(double airTempF, double dewPointF);

// Values of a typical-weather preset.
struct TypicalWeatherValues {
  double barometer = 30;   // in Hg
  double temperature = 0;  // deg F
  double humidity = 0;     // %
  double elevation = 0;    // ft
};

// The preset for a weather pick-list item text beginning "Typ ". Any other text says "should not
// happen" (program's default title) and gives nothing.
std::optional<TypicalWeatherValues> TypicalWeather(const std::string& itemText, Dialogs& dialogs);

}  // namespace ovw
