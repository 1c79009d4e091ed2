// The Running Conditions screen without its widgets: the weather input method with its labels,
// help texts, enabled fields and typical-day presets, and the conversions that keep the entered
// weather describing the same air when the method changes; the track with its named tracks, the
// straights label and the plan of the oval; the driver styles; and what "Calculate Lap Time" does
// to the program's state before the calculation runs.
#pragma once

#include <optional>
#include <string>

#include "core/picture.h"
#include "core/spec_screen.h"
#include "sim/lap_state.h"

namespace ovw {

inline constexpr char kConditionsTitleBase[] = "Running Conditions";
inline constexpr char kTrackElevationTitle[] = "Track Elevation";
inline constexpr char kTrackElevationPrompt[] =
    "What is this track's actual elevation in feet above sea level?";
inline constexpr char kElevationRangeText[] = "Elevation must be between -1000 and 10000 feet.  Try again.";

// Weather input methods (spec 0); 4 and above are the typical-day presets.
enum WeatherMethod : int {
  kCorrectedHumidity = 0,
  kCorrectedDewPoint = 1,
  kObservedHumidity = 2,
  kObservedDewPoint = 3,
  kFirstWeatherPreset = 4,
};
// The first named track that also fixes the surface.
inline constexpr int kFirstSurfaceTrack = 28;

// The calculation menu of the moisture field's Clc button for a weather method.
int MoistureCalcMenu(int method);

// The corrected barometer (in Hg, 15 to 40 in steps of 0.02) whose station pressure at the
// elevation (ft) comes nearest to the pressure in hand; the first of equally near ones.
double CorrectedBarometerFor(double stationPressure, double elevationFt);

// "Track Layout (straights = 123 ft)": (length - 3.1416 x infield width) / 2 in feet.
std::string StraightsLabel(const std::string& lengthText, const std::string& infieldText);

// The plan of the oval seen from above: two straights joined by half circles across the infield
// width, with the infield drawn inside. Any numbers give a drawing with finite coordinates; a
// negative straight is drawn as none.
void DrawTrackPlan(Picture& picture, double lengthFt, double infieldFt);

class ConditionsScreen : public SpecScreenModel {
 public:
  ConditionsScreen(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs);

  void Load() override;

  // The label above the plan, and the plan as the fields now stand (redrawn when its version moves).
  std::string TrackLabel() const;
  void DrawPlan(Picture& picture) const;
  int PlanVersion() const { return planVersion_; }
  // Whether the moisture field's Clc button can be used (not while a preset fills the weather).
  bool MoistureClcEnabled() const;

  // "Calculate Lap Time": the screen stored, the lap for the vehicle's own running conditions,
  // and no search left over.
  void PrepareCalculation(SearchFlags& search);

 protected:
  bool OnAccepted(int spec, const std::string& previousText) override;
  void OnItemChosen(int spec, int previousIndex) override;

 private:
  std::string ItemOf(int spec, int index) const;
  void ApplyMethodLabels(int method);
  // Converts the weather fields from one method to another; false when the racer cancelled.
  bool ConvertWeather(int from, int to);
  void FillPreset(int method);
  void ApplyTrack(bool fill);
  void ApplyDriver(bool fill);

  int planVersion_ = 0;
};

}  // namespace ovw
