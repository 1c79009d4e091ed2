// The Running Conditions screen's model (see conditions_screen.h).
#include "screens/conditions_screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text_number.h"
#include "sim/atmosphere.h"
#include "sim/turn_model.h"

namespace ovw {

namespace {

// Spec numbers of this screen's fields, fixed at compile time, to compare against the spec
// argument that the callbacks receive.
constexpr int kMethodSpec = kWeatherMethod.Spec();
constexpr int kBarometerSpec = kBarometer.Spec();
constexpr int kTemperatureSpec = kAirTemperature.Spec();
constexpr int kMoistureSpec = kDewPointOrHumidity.Spec();
constexpr int kElevationSpec = kTrackElevation.Spec();
constexpr int kTrackSpec = kTrackType.Spec();
constexpr int kSurfaceSpec = kTrackSurface.Spec();
constexpr int kLengthSpec = kTrackLength.Spec();
constexpr int kInfieldSpec = kTrackInfieldWidth.Spec();
constexpr int kBankingSpec = kTrackBanking.Spec();
constexpr int kDriverSpec = kDriverStyle.Spec();
constexpr int kAccelSpec = kAccelerationStyle.Spec();
constexpr int kBrakeSpec = kBrakingStyle.Spec();
// The standard sea-level pressure, used as the corrected barometer that a typical-day preset is
// taken to have.
constexpr double kSeaLevelBarometer = 29.92;  // in Hg

// Methods 0 to 3 pair a corrected or observed barometer with a humidity or a dew point; everything
// from kFirstWeatherPreset up is a preset.
bool IsPreset(int method) { return method >= kFirstWeatherPreset; }
bool IsDewPoint(int method) { return method == kCorrectedDewPoint || method == kObservedDewPoint; }
bool IsObserved(int method) { return method == kObservedHumidity || method == kObservedDewPoint; }

bool Blank(const std::string& text) { return Trim(text).empty(); }

}  // namespace

// The dew-point methods (1 and 3) use menu 50; the humidity methods and the presets use menu 51.
int MoistureCalcMenu(int method) { return IsDewPoint(method) ? 50 : 51; }

// StationPressure is inverted by trying all 1251 candidates, from 15 + 0.02 x 0 to 15 + 0.02 x
// 1250 = 40. The strict < keeps the first of equally near ones, and 15 stays the answer if every
// distance is NaN.
double CorrectedBarometerFor(double stationPressure, double elevationFt) {
  double best = 15;
  double distance = 10000;
  for (int i = 0; i <= 1250; ++i) {  // 15 to 40 in steps of 0.02
    const double b = 15 + 0.02 * i;
    const double d = std::fabs(StationPressure(b, elevationFt) - stationPressure);
    if (d < distance) {
      distance = d;
      best = b;
    }
  }
  return best;
}

std::string StraightsLabel(const std::string& lengthText, const std::string& infieldText) {
  // For example, a length of 2640 and an infield of 300 give (2640 - 942.48) / 2 = 848.76,
  // formatted with no decimals. A non-finite result leaves the number out but keeps the rest of
  // the label.
  const double straights = (NumericValue(lengthText) - 3.1416 * NumericValue(infieldText)) / 2;
  return "Track Layout (straights = " + (std::isfinite(straights) ? FormatNumber(straights, "####0") : "") +
         " ft)";
}

void DrawTrackPlan(Picture& picture, double lengthFt, double infieldFt) {
  // Sizes beyond any real track are drawn at the largest one; a negative size as none.
  auto sane = [](double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1e7) : 0.0; };
  const double length = sane(lengthFt);
  const double infield = sane(infieldFt);
  // When 3.1416 x infield exceeds the length, the straight clamps to 0 and the oval becomes a
  // circle.
  const double straight = std::max(0.0, (length - 3.1416 * infield) / 2);
  const double radius = infield / 2;
  // The floor keeps the window from collapsing to zero size when both inputs are 0.
  const double size = std::max(straight + infield, 1e-6);
  const double band = 0.12 * size;  // the racing surface outside the infield
  const double outer = radius + band;
  const double margin = 0.05 * size;
  // For length 2640 and infield 300: straight 848.76, radius 150, size 1148.76, band 137.85, outer
  // 287.85 and margin 57.44. The window is then x from -769.67 to 769.67 and y from -345.29 to
  // 345.29.
  picture.Reset(-straight / 2 - outer - margin, straight / 2 + outer + margin, -outer - margin,
                outer + margin);
  // The window is still set when there is nothing to draw, so the picture's coordinates stay
  // defined.
  if (length <= 0 && infield <= 0) return;

  // Each oval is two straights at +r and -r joined by 24-segment half circles. The right end
  // sweeps -pi/2 to pi/2 around +half, and the left end sweeps pi/2 to 3pi/2 around -half.
  auto oval = [&](double r, PenColour colour) {
    const double half = straight / 2;
    picture.Line(-half, r, half, r, colour);
    picture.Line(-half, -r, half, -r, colour);
    constexpr int kSegments = 24;
    const double pi = 3.14159265358979;
    for (int end = 0; end < 2; ++end) {
      const double cx = end == 0 ? half : -half;
      const double start = end == 0 ? -pi / 2 : pi / 2;
      for (int i = 0; i < kSegments; ++i) {
        const double a1 = start + pi * i / kSegments;
        const double a2 = start + pi * (i + 1) / kSegments;
        picture.Line(cx + r * std::cos(a1), r * std::sin(a1), cx + r * std::cos(a2), r * std::sin(a2),
                     colour);
      }
    }
  };
  oval(outer, PenColour::kBlack);
  // The infield outline is skipped for a zero width, where it would collapse onto the centre line.
  if (radius > 0) oval(radius, PenColour::kGreen);
}

namespace {

SpecScreenLayout ConditionsLayout() {
  return SpecScreenLayout::ForMenu(kMenuConditions, kConditionsTitleBase, 0, kBrakeSpec, kKindVehicle,
                                   kKindVehicle);
}

}  // namespace

ConditionsScreen::ConditionsScreen(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs)
    : SpecScreenModel(store, folder, dialogs, ConditionsLayout()) {}

// After the base load, the labels and enabled fields follow the loaded method, track and driver.
// Passing false makes these calls only lock or unlock fields and never overwrite the loaded
// values. The version bump makes the plan redraw.
void ConditionsScreen::Load() {
  SpecScreenModel::Load();
  ApplyMethodLabels(Selected(kMethodSpec));
  ApplyTrack(false);
  ApplyDriver(false);
  ++planVersion_;
}

// A missing field or an index outside its items gives an empty string.
std::string ConditionsScreen::ItemOf(int spec, int index) const {
  const SpecField* f = Field(spec);
  if (!f || index < 0 || index >= static_cast<int>(f->items.size())) return "";
  return f->items[index];
}

void ConditionsScreen::ApplyMethodLabels(int method) {
  if (IsDewPoint(method)) {
    SetCaption(kMoistureSpec, "Dew Point, deg F");
    SetHelp(
        kMoistureSpec,
        "Dew Point in degrees F is always lower than Air Temperature and describes the amount of moisture in "
        "the air.  p 62");
  } else {
    SetCaption(kMoistureSpec, "Relative Humidity, %");
    SetHelp(kMoistureSpec,
            "Relative Humidity in % for the current air temperature describes the amount of moisture in the "
            "air.  p 61");
  }
  SetCaption(kElevationSpec, "Elevation, feet");
  SetHelp(kElevationSpec, "Elevation of the track in feet above sea level.   p 62");
  if (IsObserved(method)) {
    SetCaption(kBarometerSpec, "Obs. Barometer, \"Hg");
    SetHelp(
        kBarometerSpec,
        "Observed barometer reading in inches of mercury, as read directly off a barometer instrument (not "
        "corrected to sea level for elevation).   p 61");
  } else {
    SetCaption(kBarometerSpec, "Corr. Barometer, \"Hg");
    SetHelp(kBarometerSpec,
            "Barometer reading in inches of mercury, CORRECTED to sea level for elevation.   p 61");
  }
  // Presets write barometer, temperature and moisture themselves, so those fields are locked.
  // Observed methods also lock elevation, which ConvertWeather sets to 0 because the observed
  // reading is taken at the track.
  const bool preset = IsPreset(method);
  for (int spec : {kBarometerSpec, kTemperatureSpec, kMoistureSpec}) SetEnabled(spec, !preset);
  SetEnabled(kElevationSpec, !preset && !IsObserved(method));
}

bool ConditionsScreen::MoistureClcEnabled() const { return !IsPreset(Selected(kMethodSpec)); }

// When TypicalWeather gives no values, the fields keep what they had.
void ConditionsScreen::FillPreset(int method) {
  const std::optional<TypicalWeatherValues> v = TypicalWeather(ItemOf(kMethodSpec, method), dialogs_);
  if (!v) return;
  WriteText(kBarometerSpec, FormatNumber(v->barometer, "#####0"));
  WriteText(kTemperatureSpec, FormatNumber(v->temperature, "#####0"));
  WriteText(kMoistureSpec, FormatNumber(v->humidity, "#####0"));
  WriteText(kElevationSpec, FormatNumber(v->elevation, "#####0"));
}

bool ConditionsScreen::ConvertWeather(int from, int to) {
  if (IsPreset(to)) {
    FillPreset(to);
    return true;
  }
  const std::string barometerText = Text(kBarometerSpec);
  const std::string moistureText = Text(kMoistureSpec);
  const double barometer = NumericValue(barometerText);
  const double elevation = NumericValue(Text(kElevationSpec));
  const double temperature = NumericValue(Text(kTemperatureSpec));

  // The barometer first: the only step that asks, and Cancel there leaves everything as it was.
  std::optional<std::string> newBarometer, newElevation;
  // A preset counts as the observed side, so going from a preset to a corrected method also asks
  // for the elevation.
  const bool fromObservedSide = IsObserved(from) || IsPreset(from);
  // For a preset, the sea-level 29.92 is converted to the station pressure at the entered
  // elevation. The elevation field then becomes 0, since the observed reading already includes it.
  if (IsObserved(to) && !IsObserved(from)) {
    // Corrected (or a preset) to observed: the pressure at the track, read at sea level.
    const double corrected = IsPreset(from) ? kSeaLevelBarometer : barometer;
    // A blank barometer stays blank unless a preset supplies one.
    if (IsPreset(from) || !Blank(barometerText))
      newBarometer = FormatNumber(StationPressure(corrected, elevation), "####.00");
    newElevation = "0";
  } else if (!IsObserved(to) && fromObservedSide) {
    // The question repeats until a value in range is given, and no field has been written yet. The
    // value is truncated first, so "10000.9" becomes 10000 and is accepted, while "10001" shows
    // the range warning and asks again.
    int feet = 0;
    for (;;) {
      std::optional<std::string> answer = dialogs_.Input(kTrackElevationTitle, kTrackElevationPrompt, "0");
      if (!answer) return false;
      const double value = std::trunc(NumericValue(*answer));
      if (value >= -1000 && value <= 10000) {
        feet = static_cast<int>(value);
        break;
      }
      dialogs_.Message("", kElevationRangeText, Icon::Warning);
    }
    if (IsPreset(from) || !Blank(barometerText)) {
      // For a preset, the pressure in hand is the sea-level standard at the old elevation. It is
      // then corrected for the elevation just entered.
      const double inHand = IsPreset(from) ? StationPressure(kSeaLevelBarometer, elevation) : barometer;
      newBarometer = FormatNumber(CorrectedBarometerFor(inHand, feet), "####.00");
    }
    newElevation = FormatNumber(feet, "#####0");
  }

  // Moisture: the same air as a dew point or as a relative humidity.
  if (!Blank(moistureText)) {
    const double moisture = NumericValue(moistureText);
    if (IsDewPoint(from) && !IsDewPoint(to))
      WriteText(kMoistureSpec, FormatNumber(HumidityFromDewPoint(temperature, moisture), "###.0"));
    else if (!IsDewPoint(from) && IsDewPoint(to))
      WriteText(kMoistureSpec, FormatNumber(DewPointFromHumidity(temperature, moisture, moisture), "###.0"));
  }
  if (newBarometer) WriteText(kBarometerSpec, *newBarometer);
  if (newElevation) WriteText(kElevationSpec, *newElevation);
  return true;
}

// If the conversion is cancelled, the previous method is selected again and the change flags are
// restored. A cancelled choice therefore leaves the specs unchanged and unmarked.
void ConditionsScreen::OnItemChosen(int spec, int previousIndex) {
  if (spec == kMethodSpec) {
    const int method = Selected(kMethodSpec);
    if (!ConvertWeather(previousIndex, method)) {
      Select(kMethodSpec, previousIndex);
      store_.changed = FlagsBeforeChoice();
      return;
    }
    ApplyMethodLabels(method);
  } else if (spec == kTrackSpec) {
    ApplyTrack(true);
  } else if (spec == kDriverSpec) {
    ApplyDriver(true);
  }
}

// Index 0 is the only unnamed track and keeps length, infield and banking editable. From
// kFirstSurfaceTrack (28) on, the surface field is locked too and set to its first item.
void ConditionsScreen::ApplyTrack(bool fill) {
  const int index = Selected(kTrackSpec);
  const bool named = index > 0;
  for (int spec : {kLengthSpec, kInfieldSpec, kBankingSpec}) SetEnabled(spec, !named);
  SetEnabled(kSurfaceSpec, index < kFirstSurfaceTrack);
  if (!fill || !named) return;
  const NamedTrackValues t = NamedTrack(ItemOf(kTrackSpec, index), &dialogs_);
  WriteText(kLengthSpec, FormatNumber(t.lengthFt, "#####0"));
  WriteText(kInfieldSpec, FormatNumber(t.infieldFt, "#####0"));
  WriteText(kBankingSpec, FormatNumber(t.bankingDeg, "#####0"));
  if (index >= kFirstSurfaceTrack) Select(kSurfaceSpec, 0);
  // The plan is redrawn only after the named track's sizes have been written.
  ++planVersion_;
}

// A driver style of 0 lets the racer pick acceleration and braking. Any style n > 0 locks both
// fields and selects their item n - 1, so style 2 selects item 1 in each.
void ConditionsScreen::ApplyDriver(bool fill) {
  const int index = Selected(kDriverSpec);
  SetEnabled(kAccelSpec, index <= 0);
  SetEnabled(kBrakeSpec, index <= 0);
  if (!fill || index <= 0) return;
  Select(kAccelSpec, index - 1);
  Select(kBrakeSpec, index - 1);
}

// Every entry is accepted; only the fields that shape the plan bump its version.
bool ConditionsScreen::OnAccepted(int spec, const std::string&) {
  if (spec == kLengthSpec || spec == kInfieldSpec || spec == kBankingSpec) ++planVersion_;
  return true;
}

std::string ConditionsScreen::TrackLabel() const {
  return StraightsLabel(Text(kLengthSpec), Text(kInfieldSpec));
}

void ConditionsScreen::DrawPlan(Picture& picture) const {
  DrawTrackPlan(picture, NumericValue(Text(kLengthSpec)), NumericValue(Text(kInfieldSpec)));
}

// The fields are stored first, so the calculation reads what is on screen.
void ConditionsScreen::PrepareCalculation(SearchFlags& search) {
  Store();
  store_.fileKind = kKindVehicle;
  search.state = 0;
  search.cancel = false;
}

}  // namespace ovw
