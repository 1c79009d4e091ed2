// Weather model and psychrometric helpers (see atmosphere.h).
#include "sim/atmosphere.h"

#include <cmath>

#include "core/text_number.h"
#include "sim/finite.h"

namespace ovw {

double StationPressure(double barometer, double elevation) {
  double x = elevation * (0.0354 - 0.0000716 * 60);
  return (barometer - 0.0141 * x) / (1 + 0.000704 * x);
}

namespace {

// Moist-air density (lb/ft^3) from station pressure, vapour pressure and temperature. The
// absolute temperature is held at 1 deg R or more, so a temperature below absolute zero cannot
// divide by zero.
double Density(double pressure, double vapor, double tempF) {
  return (pressure - 0.378 * vapor) / (0.754 * AtLeast(tempF + 460, 1));
}

// Saturation vapour pressure term of the psychrometric fit (in Hg at temperature T deg F).
double SaturationTerm(double tempF) {
  return std::exp(-3.05673 + 0.0442591 * tempF - 0.00007048 * tempF * tempF);
}

// Dew point (deg F) of a vapour pressure x (in Hg), the fit both directions share.
double DewPointPolynomial(double x) {
  double x2 = x * x;
  double x4 = x2 * x2;
  return 61.036 + 58.333 * x2 - 43.378 * x2 * x + 9.885 * x4 + 0.25274 / x2 - 0.00012321 / x4 - 6.7289 / x;
}

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

}  // namespace

double VaporPressureAtDewPoint(double dewPointF) {
  double d = dewPointF / 100;
  double d2 = d * d;
  return 0.0365 + 0.21244 * d + 0.60233 * d2 + 1.07668 * d2 * d2;
}

double PressureAltitude(double stationPressure) {
  return FiniteOr((29.92 - stationPressure) / (0.0004386 + 0.0000219 * stationPressure), 0);
}

double DryAirAltitude(double dryAirPressure) {
  return FiniteOr((29.92 - dryAirPressure) / (0.0004386 + 0.0000219 * dryAirPressure), 0);
}

AirConditions ComputeAirConditions(const SpecStore& specs, const WeatherConditions& importedCurve) {
  // Standard conditions first: they give the reference dry-air pressure and the density kept
  // when the station pressure has no meaning.
  const WeatherConditions standard = kStandardWeather;
  const double p0 = StationPressure(standard.barometer, standard.elevation);
  const double e0 = VaporPressureAtDewPoint(standard.dewPoint);
  const double pd0 = p0 - e0;
  const double standardDensity = Density(p0, e0, standard.temperature);

  WeatherConditions w = standard;
  if (specs.fileKind == kKindVehicle) {
    // The method reads as its number, so an empty method is the first one.
    int method = RoundHalfEven(specs.Value(kWeatherMethod));
    w.barometer = ModelRange(specs.Value(kBarometer));
    w.temperature = ModelRange(specs.Value(kAirTemperature));
    w.elevation = ModelRange(specs.Value(kTrackElevation));
    double moisture = ModelRange(specs.Value(kDewPointOrHumidity));
    if (method == 1 || method == 3) {
      w.dewPoint = moisture;
    } else {
      w.dewPoint = DewPointFromHumidity(w.temperature, moisture, w.dewPoint);
    }
    if (method > 3) {
      w.barometer = 29.92;  // presets: standard sea-level barometer, the preset's elevation
    } else if (method > 1) {
      w.elevation = 0;  // observed barometer is already the pressure at the track
    }
  } else if (specs.fileKind == kKindImportedCurve) {
    w.barometer = ModelRange(importedCurve.barometer);
    w.temperature = ModelRange(importedCurve.temperature);
    w.dewPoint = ModelRange(importedCurve.dewPoint);
    w.elevation = ModelRange(importedCurve.elevation);
  }

  AirConditions air;
  const double p = StationPressure(w.barometer, w.elevation);
  const double e = VaporPressureAtDewPoint(w.dewPoint);
  const double pd = p - e;
  air.stationPressure = FiniteOr(p, 0);
  air.vaporPressure = FiniteOr(e, 0);
  air.dryAirPressure = FiniteOr(pd, 0);
  air.airDensity = p > 0 ? FiniteOr(Density(p, e, w.temperature), standardDensity) : standardDensity;

  double factor = 1.176 * (pd / pd0) * std::sqrt((60.0 + 460) / AtLeast(w.temperature + 460, 1)) - 0.176;
  factor = FiniteOr(factor, 0.1);
  air.powerCorrectionFactor = factor < 0.1 ? 0.1 : factor;
  air.pressureAltitude = PressureAltitude(p);
  air.dryAirAltitude = DryAirAltitude(pd);
  air.airTemperature = w.temperature;
  return air;
}

double DewPointFromHumidity(double airTempF, double humidityPct, double dewPointF) {
  if (humidityPct == 0) return dewPointF;
  double x = (humidityPct / 100) * SaturationTerm(airTempF);
  double d = DewPointPolynomial(x);
  double rounded = std::floor(10 * d + 0.7) / 10;
  // Outside the fit's range (no vapour, or a temperature it cannot take) keep the old value.
  return std::isfinite(rounded) ? rounded : dewPointF;
}

double HumidityFromDewPoint(double airTempF, double dewPointF) {
  if (airTempF == 0 && dewPointF == 0) return 0;
  double bestX = 0;
  double bestDistance = 100;
  for (int k = 0; k <= 78; ++k) {  // x = 0.05, 0.075, ... 2
    double x = 0.05 + 0.025 * k;
    double distance = std::fabs(DewPointPolynomial(x) - dewPointF);
    if (distance < bestDistance) {
      bestDistance = distance;
      bestX = x;
    }
  }
  double rh = 100 * bestX / SaturationTerm(airTempF);
  if (std::isnan(rh)) return 0;
  return std::clamp(rh, 0.0, 100.0);
}

std::optional<TypicalWeatherValues> TypicalWeather(const std::string& itemText, Dialogs& dialogs) {
  if (itemText.rfind("Typ ", 0) != 0) {
    dialogs.Message("", "should not happen");
    return std::nullopt;
  }
  TypicalWeatherValues v;
  v.barometer = 30;
  if (Contains(itemText, "Hot")) {
    v.temperature = 85;
    v.humidity = 80;
  } else if (Contains(itemText, "Nice")) {
    v.temperature = 70;
    v.humidity = 60;
  } else {
    v.temperature = 55;
    v.humidity = 40;
  }
  if (Contains(itemText, "sea level")) {
    v.elevation = 0;
  } else if (Contains(itemText, "Midwest")) {
    v.elevation = 1000;
  } else {
    v.elevation = 3000;
  }
  return v;
}

}  // namespace ovw
