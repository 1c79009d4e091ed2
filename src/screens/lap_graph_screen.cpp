// The lap graph window's state-wide work (see lap_graph_screen.h).
#include "screens/lap_graph_screen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "core/spec_screen.h"
#include "core/text_number.h"
#include "platform/local_time.h"
#include "platform/print_layout.h"
#include "results/history_recorder.h"

namespace ovw {

namespace {

// One entry's allowed range. When whole is set, an accepted value is rounded to whole units.
struct EntryLimit {
  double lower, upper;
  bool whole;
};

// Time 0 to 500 s, distance 0 to 30000 ft in whole feet, vertical -10 to 30000.
EntryLimit LimitOf(int i) {
  // Entries come in frames of four (0-3 time, 4-7 distance): horizontal max and min, then vertical
  // max and min. So i % 4 below 2 means horizontal. Example: i = 5 gives 1, so horizontal
  // distance, 0 to 30000, whole; i = 6 gives vertical, -10 to 30000.
  const bool horizontal = (i % 4) < 2;
  if (!horizontal) return {-10, 30000, false};
  return i < 4 ? EntryLimit{0, 500, false} : EntryLimit{0, 30000, true};
}

std::string Plain(double v) { return TrimmedNumber(v); }

}  // namespace

void RebuildLapGraph(AppState& state, LapGraph& graph) {
  // Reads entry index's test file for the graph, building a fresh file context on each call.
  // BuildGraphSeries calls it for the history tests it draws.
  const HistoryTestReader reader = [&state](int index) -> std::optional<HistoryResultsTable> {
    FileContext ctx{state.core.folder, state.core.specs, state.files, *state.ports.dialogs};
    return ReadHistoryTestForGraph(ctx, state.history.log.entries[index]);
  };
  const ResultsState& r = state.results;
  graph.SetSeries(BuildGraphSeries(graph.Settings(), r.grid, state.core.baselinePlot, r.graphBaselineKind,
                                   state.history.log, reader));
}

const std::array<const char*, GraphScalesForm::kEntries> GraphScalesForm::kCaptions = {
    "Time Max (sec)",
    "Time Min (sec)",
    "Vertical Max (time graphs)",
    "Vertical Min (time graphs)",
    "Distance Max (ft)",
    "Distance Min (ft)",
    "Vertical Max (distance graphs)",
    "Vertical Min (distance graphs)"};

GraphScalesForm::GraphScalesForm(const GraphSettings& s)
    : autoscale_(s.autoscale), distance_(s.distanceAxis) {
  // Pairs start at 0, 2, 4 and 6. Only pair 4 (distance) gets a gap of 50, the others 10. The
  // negated test also replaces a NaN maximum. Example: time max 5, min 5 gives max 15.
  std::array<double, kEntries> v = s.manualScales;
  for (int pair = 0; pair < kEntries; pair += 2) {
    const double gap = pair == 4 ? 50 : 10;
    if (!(v[pair] > v[pair + 1])) v[pair] = v[pair + 1] + gap;
  }
  for (int i = 0; i < kEntries; ++i) entries_[i] = Plain(v[i]);
}

// An entry is editable only with autoscale off and only in the current axis's frame: 4-7 for
// distance, else 0-3.
bool GraphScalesForm::Enabled(int i) const { return !autoscale_ && (i >= 4) == distance_; }

std::optional<std::string> GraphScalesForm::Leave(int i, const std::string& text) {
  if (i < 0 || i >= kEntries) return std::nullopt;
  const EntryLimit lim = LimitOf(i);
  // A value that is not finite or falls outside the entry's limits returns the warning, and
  // entries_[i] keeps its old text.
  double v = NumericValue(text);
  if (!std::isfinite(v) || v < lim.lower || v > lim.upper) {
    return RangeWarningText(kCaptions[i], text, static_cast<float>(lim.lower), static_cast<float>(lim.upper),
                            std::string_view());
  }
  // Distance entries are stored rounded in plain form (1234.6 becomes 1235). Other entries keep
  // the trimmed text as typed.
  if (lim.whole) v = std::round(v);
  entries_[i] = lim.whole ? Plain(v) : Trim(text);
  return std::nullopt;
}

std::optional<std::string> GraphScalesForm::Ok(LapGraph& graph) {
  GraphSettings& s = graph.Settings();
  std::array<double, kEntries> v{};
  // All eight entries are parsed, but only the current frame's two pairs are checked.
  for (int i = 0; i < kEntries; ++i) v[i] = NumericValue(entries_[i]);
  if (!autoscale_) {
    const int base = distance_ ? 4 : 0;
    struct Pair {
      int max, min;
      double gap;
      const char* gapText;
    };
    // The horizontal pair needs a gap of 3 s or 50 ft, the vertical pair .2. The 1e-9 tolerance
    // lets an exact gap pass despite rounding. Example: time max 10, min 7 gives 3, accepted.
    const Pair pairs[] = {{base, base + 1, distance_ ? 50.0 : 3.0, distance_ ? "50 feet" : "3 Sec"},
                          {base + 2, base + 3, 0.2, ".2"}};
    for (const Pair& p : pairs) {
      if (v[p.max] - v[p.min] < p.gap - 1e-9) {
        return std::string(kCaptions[p.max]) + " = " + entries_[p.max] + "\n" + kCaptions[p.min] + " = " +
               entries_[p.min] + "\n\n" + kCaptions[p.max] + " must be at least " + p.gapText +
               " greater than " + kCaptions[p.min];
      }
    }
  }
  // All eight values go into the settings in both modes. With autoscale on, the full view is shown
  // instead of applying them.
  s.manualScales = v;
  if (autoscale_) {
    graph.FullView();
  } else {
    graph.ApplyManualScales();
  }
  return std::nullopt;
}

GraphPageHeader GraphPageHeaderOf(AppState& state) {
  GraphPageHeader h;
  h.vehicle = state.core.specs.DisplayName(kKindVehicle);
  // The clock port's current time in local time, written as month-day-year. The result fits in the
  // 16-byte buffer.
  const std::tm tm = LocalTime(state.ports.clock->Now());
  char date[16];
  std::strftime(date, sizeof date, "%m-%d-%Y", &tm);
  h.date = date;
  h.time = PrintTime(tm);
  return h;
}

std::string GraphFileBaseName(const AppState& state, const GraphSettings& settings) {
  // stem drops the extension from the vehicle's display name; an empty result becomes "Untitled".
  std::string vehicle = std::filesystem::path(state.core.specs.DisplayName(kKindVehicle)).stem().string();
  if (vehicle.empty()) vehicle = "Untitled";
  std::string name = vehicle + " " + ResultsHeading(settings.dataColumn) + " vs " +
                     (settings.distanceAxis ? "Feet" : "Time");
  // Characters a file name cannot hold.
  for (char& c : name) {
    // Percent becomes P and every other listed character a hyphen, so "a/b%" becomes "a-bP".
    if (c == '/' || c == '\\' || c == ':' || c == '%' || c == '*' || c == '?' || c == '"' || c == '<' ||
        c == '>' || c == '|')
      c = c == '%' ? 'P' : '-';
  }
  return name;
}

// Any orientation other than 1 counts as landscape, including 0.
bool GraphPageLandscape(const AppState& state) { return state.core.config.printerOrientation != 1; }

}  // namespace ovw
