// Weather model: standard conditions, elevation and barometer methods, weather sources, the
// psychrometric helpers and the typical-weather presets.
#include "sim/atmosphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/scripted_dialogs.h"

namespace ovw {
namespace {

SpecStore Weather(const std::string& method, const std::string& barometer, const std::string& temp,
                  const std::string& moisture, const std::string& elevation) {
  SpecStore s;
  s.SetText(kMenuConditions, 0, method);
  s.SetText(kMenuConditions, 1, barometer);
  s.SetText(kMenuConditions, 2, temp);
  s.SetText(kMenuConditions, 3, moisture);
  s.SetText(kMenuConditions, 4, elevation);
  return s;
}

TEST(Atmosphere, StandardConditionsGiveFactorOneAndStandardDensity) {
  AirConditions a = ComputeAirConditions(Weather("0", "29.92", "60", "0", "0"));
  EXPECT_EQ(a.powerCorrectionFactor, 1.0);
  EXPECT_NEAR(a.airDensity, (29.92 - 0.378 * 0.0365) / (0.754 * 520), 1e-15);
  EXPECT_NEAR(a.airDensity, 0.07628, 0.00001);
  EXPECT_DOUBLE_EQ(a.stationPressure, 29.92);
  EXPECT_DOUBLE_EQ(a.vaporPressure, 0.0365);  // humidity 0 leaves the dew point at 0
  EXPECT_DOUBLE_EQ(a.airTemperature, 60);
  EXPECT_NEAR(a.pressureAltitude, 0, 1e-9);
}

TEST(Atmosphere, ElevationCountsOnlyForCorrectedBarometer) {
  // Method 0 at 5000 ft: X = 155.52, station pressure about 24.99 in Hg.
  AirConditions corrected = ComputeAirConditions(Weather("0", "29.92", "60", "0", "5000"));
  EXPECT_NEAR(corrected.stationPressure, 24.991, 0.001);
  EXPECT_NEAR(corrected.pressureAltitude, 4999.5, 0.5);
  EXPECT_LT(corrected.powerCorrectionFactor, 0.85);
  // Observed barometer (methods 2 and 3): the elevation is ignored.
  for (const char* method : {"2", "3"}) {
    AirConditions observed = ComputeAirConditions(Weather(method, "29.92", "60", "0", "5000"));
    EXPECT_DOUBLE_EQ(observed.stationPressure, 29.92) << method;
  }
  // Presets: the entered barometer is ignored, the elevation used.
  AirConditions preset = ComputeAirConditions(Weather("5", "27.0", "60", "0", "5000"));
  EXPECT_DOUBLE_EQ(preset.stationPressure, corrected.stationPressure);
}

TEST(Atmosphere, HotHumidDayAtElevation) {
  // Method 0: 29.5 in Hg corrected, 90 deg F, 60 % humidity, 1000 ft.
  AirConditions a = ComputeAirConditions(Weather("0", "29.5", "90", "60", "1000"));
  EXPECT_NEAR(a.stationPressure, 28.4387, 0.0001);
  EXPECT_NEAR(a.vaporPressure, 0.85786, 0.00001);  // dew point 74.4
  EXPECT_NEAR(a.powerCorrectionFactor, 0.87937, 0.00001);
  EXPECT_NEAR(a.airDensity, 0.067795, 0.000001);
  // The same air entered by its dew point (method 1).
  AirConditions byDewPoint = ComputeAirConditions(Weather("1", "29.5", "90", "74.4", "1000"));
  EXPECT_DOUBLE_EQ(byDewPoint.powerCorrectionFactor, a.powerCorrectionFactor);
}

TEST(Atmosphere, SourceFollowsFileKind) {
  SpecStore s = Weather("0", "28", "100", "50", "3000");
  s.fileKind = kKindEngine;  // another component's screen: standard conditions
  EXPECT_EQ(ComputeAirConditions(s).powerCorrectionFactor, 1.0);
  s.fileKind = kKindImportedCurve;  // the conditions stored with the imported curve, used as they are
  WeatherConditions dyno{29.0, 80, 50, 2000};
  AirConditions a = ComputeAirConditions(s, dyno);
  EXPECT_DOUBLE_EQ(a.airTemperature, 80);
  EXPECT_NEAR(a.stationPressure, (29.0 - 0.0141 * 62.208) / (1 + 0.000704 * 62.208), 1e-12);
  EXPECT_LT(a.powerCorrectionFactor, 1.0);
}

TEST(Atmosphere, NoBarometerKeepsStandardDensityAndFactorFloor) {
  AirConditions a = ComputeAirConditions(SpecStore{});
  EXPECT_NEAR(a.airDensity, 0.0762758, 0.0000001);
  EXPECT_DOUBLE_EQ(a.powerCorrectionFactor, 0.1);
}

TEST(Atmosphere, StrangeWeatherStaysFinite) {
  const char* values[] = {"-500", "-460", "1e308", "-1e308", "1e999", "0"};
  for (const char* b : values) {
    for (const char* t : values) {
      for (const char* e : {"0", "-45659", "1e300"}) {
        AirConditions a = ComputeAirConditions(Weather("0", b, t, "50", e));
        for (double v : {a.powerCorrectionFactor, a.airDensity, a.airTemperature, a.pressureAltitude,
                         a.dryAirAltitude, a.stationPressure, a.vaporPressure, a.dryAirPressure}) {
          EXPECT_TRUE(std::isfinite(v)) << b << " " << t << " " << e;
        }
        EXPECT_GE(a.powerCorrectionFactor, 0.1);
      }
    }
  }
}

TEST(Psychrometrics, DewPointFromHumidity) {
  // 42.0695 deg F, rounded to tenths with 0.7 rather than 0.5, becomes 42.1.
  EXPECT_DOUBLE_EQ(DewPointFromHumidity(60, 50, 0), 42.1);
  EXPECT_DOUBLE_EQ(DewPointFromHumidity(60, 0, 17.5), 17.5);  // no humidity: unchanged
  EXPECT_DOUBLE_EQ(DewPointFromHumidity(-1e6, 50, 3), 3);     // outside the fit: unchanged
}

TEST(Psychrometrics, HumidityFromDewPoint) {
  EXPECT_DOUBLE_EQ(HumidityFromDewPoint(0, 0), 0);
  EXPECT_NEAR(HumidityFromDewPoint(60, 42.1), 48.124, 0.001);  // the 0.025 search step
  EXPECT_NEAR(HumidityFromDewPoint(85, 70), 61.646, 0.001);
  EXPECT_DOUBLE_EQ(HumidityFromDewPoint(20, 95), 100);   // clamped
  EXPECT_DOUBLE_EQ(HumidityFromDewPoint(60, -5000), 0);  // nothing within 100 deg
  EXPECT_TRUE(std::isfinite(HumidityFromDewPoint(-1e6, 40)));
}

TEST(TypicalWeather, PresetsByWords) {
  test::ScriptedDialogs d;
  struct Case {
    const char* text;
    double temp, humidity, elevation;
  } cases[] = {
      {"Typ Hot Summer Day, sea level", 85, 80, 0},
      {"Typ Nice Spring Day, Midwest", 70, 60, 1000},
      {"Typ Cool Fall Evening, mountains", 55, 40, 3000},
      {"Typ Hot Night, Midwest", 85, 80, 1000},
  };
  for (const auto& c : cases) {
    auto w = TypicalWeather(c.text, d);
    ASSERT_TRUE(w) << c.text;
    EXPECT_DOUBLE_EQ(w->barometer, 30);
    EXPECT_DOUBLE_EQ(w->temperature, c.temp) << c.text;
    EXPECT_DOUBLE_EQ(w->humidity, c.humidity) << c.text;
    EXPECT_DOUBLE_EQ(w->elevation, c.elevation) << c.text;
  }
  EXPECT_TRUE(d.Shown().empty());
}

TEST(TypicalWeather, OtherTextSaysShouldNotHappen) {
  test::ScriptedDialogs d;
  EXPECT_FALSE(TypicalWeather("Typical Hot Day", d));
  EXPECT_FALSE(TypicalWeather("typ Hot", d));
  ASSERT_EQ(d.Shown().size(), 2u);
  EXPECT_EQ(d.Shown()[0].title, "");
  EXPECT_EQ(d.Shown()[0].text, "should not happen");
}

}  // namespace
}  // namespace ovw
