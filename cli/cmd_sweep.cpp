// ovalwright-cli sweep: a what-if study. One or two specs of a vehicle file step over a range and
// every combination is one lap calculation, run on all cores in this one process; prints the
// lap time of each combination and the fastest as JSON, or the rows as CSV.
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli_read_specs.h"
#include "cli/command.h"
#include "cli/json_output.h"
#include "core/spec_slot_names.h"
#include "files/vehicle_file.h"
#include "platform/ports.h"
#include "sim/sweep.h"

namespace ovw::cli {

namespace {

// The whole text must be a number: from_chars takes no leading spaces or '+', so "12" passes while
// " 3", "+3" and "1a" fail. Empty text fails.
bool WholeNumber(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

// "MENU,SPEC" of a spec the store holds, or the name of a named slot ("AxleRatio").
bool ParseSlot(std::string_view text, int& menu, int& spec) {
  // A spec name is tried first; only if no name matches is the text read as "MENU,SPEC".
  if (const std::optional<SpecSlot> named = SpecSlotByName(text)) {
    menu = named->MenuNumber();
    spec = named->Spec();
    return true;
  }
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  if (!WholeNumber(text.substr(0, comma), menu) || !WholeNumber(text.substr(comma + 1), spec)) return false;
  // Both numbers must be whole, and the pair must be a spec that belongs to that menu.
  return IsSpecOfMenu(menu, spec);
}

// The sweep as checked by ParseArgs: the vehicle file, one or two varied specs with their ranges,
// the thread count and the output form.
struct SweepArgs {
  std::string file;
  struct Vary {
    int menu = 0;
    int spec = 0;
    SweepRange range;
  };
  std::vector<Vary> vary;
  int jobs = 0;
  bool csv = false;
};

// Checks the parsed arguments and works out the varied specs; an error text for a usage error.
std::optional<SweepArgs> ParseArgs(const std::string& file, const std::vector<std::string>& varies, int jobs,
                                   bool csv, std::string& error) {
  SweepArgs out;
  out.file = file;
  out.csv = csv;
  out.jobs = jobs;
  // Zero means "not given" and becomes the core count below; any negative count or one above 1024
  // is refused.
  if (jobs < 0 || jobs > 1024) {
    error = "--jobs needs a number of threads from 1 to 1024: " + std::to_string(jobs);
    return std::nullopt;
  }
  for (const std::string& value : varies) {
    // Splits at the first '=' into the slot and the range.
    const size_t eq = value.find('=');
    SweepArgs::Vary v;
    if (eq == std::string::npos || !ParseSlot(std::string_view(value).substr(0, eq), v.menu, v.spec)) {
      error = "--vary needs SLOT=FROM:TO:STEP with SLOT as MENU,SPEC or a spec name: " + value;
      return std::nullopt;
    }
    const auto range = ParseSweepRange(std::string_view(value).substr(eq + 1));
    if (!range) {
      error = "--vary needs a range FROM:TO:STEP whose step leads from FROM to TO: " + value;
      return std::nullopt;
    }
    v.range = *range;
    // Specs are compared after they are resolved, so "AxleRatio" and "2,6" count as the same spec
    // and are refused together.
    for (const auto& other : out.vary) {
      if (other.menu == v.menu && other.spec == v.spec) {
        error = "--vary names the same spec twice: " + value;
        return std::nullopt;
      }
    }
    out.vary.push_back(v);
  }
  if (out.vary.empty()) {
    error = "at least one --vary is needed";
    return std::nullopt;
  }
  if (out.vary.size() > 2) {
    error = "at most two specs can be varied";
    return std::nullopt;
  }
  // The number of combinations is the product of the range counts: 3 values of one spec and 5 of
  // another give 15 laps.
  long total = 1;
  for (const auto& v : out.vary) total *= v.range.count;
  if (total > kSweepMaxCombinations) {
    error = "the sweep has " + std::to_string(total) + " combinations; at most 100000 are allowed";
    return std::nullopt;
  }
  // hardware_concurrency may report 0, so at least one thread is used.
  if (out.jobs == 0) out.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return out;
}

const char* StatusText(SweepStatus status) {
  switch (status) {
    case SweepStatus::kOk:
      return "ok";
    case SweepStatus::kRefused:
      return "refused";
    case SweepStatus::kAbandoned:
      return "abandoned";
  }
  // Reached only for a status value outside the enumerators; it is reported as abandoned.
  return "abandoned";
}

std::string SlotText(const SweepAxis& axis) {
  return std::to_string(axis.menu) + "," + std::to_string(axis.spec);
}

// A figure of a run as the documents write it: null for a run without a lap; engine speeds are
// whole RPM as the results table shows them.
nlohmann::ordered_json Figure(const SweepRun& run, double value, bool rpm = false) {
  // Any run that is not ok has no lap, so every figure is null in JSON and an empty field in CSV.
  if (run.status != SweepStatus::kOk) return nullptr;
  // Engine speeds are rounded half away from zero, so 5499.5 becomes 5500.
  if (rpm) return static_cast<long long>(std::llround(value));
  return value;
}

// A field is quoted only if it holds a comma, a quote or a line break, and inner quotes are
// doubled: a"b becomes "a""b".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void PrintCsv(const std::vector<SweepAxis>& axes, const std::vector<SweepRun>& runs) {
  std::string line;
  for (const SweepAxis& axis : axes)
    line += CsvField(axis.caption.empty() ? SlotText(axis) : axis.caption) + ",";
  std::cout << line << "status,lap_time,average_mph,lowest_rpm,highest_rpm\n";
  for (const SweepRun& run : runs) {
    line.clear();
    for (const std::string& v : run.values) line += CsvField(v) + ",";
    line += StatusText(run.status);
    for (const auto& figure : {Figure(run, run.lapTime), Figure(run, run.averageMph),
                               Figure(run, run.lowestRpm, true), Figure(run, run.highestRpm, true)})
      line += "," + (figure.is_null() ? std::string() : figure.dump());
    std::cout << line << "\n";
  }
}

void PrintSweepJson(const std::string& vehicle, const std::vector<SweepAxis>& axes,
                    const std::vector<SweepRun>& runs) {
  nlohmann::ordered_json doc;
  doc["vehicle"] = vehicle;
  nlohmann::ordered_json varied = nlohmann::ordered_json::array();
  for (const SweepAxis& axis : axes) {
    nlohmann::ordered_json v;
    v["slot"] = SlotText(axis);
    v["caption"] = axis.caption;
    v["values"] = axis.texts;
    varied.push_back(std::move(v));
  }
  doc["varied"] = std::move(varied);
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  const SweepRun* best = nullptr;
  for (const SweepRun& run : runs) {
    nlohmann::ordered_json r;
    r["values"] = run.values;
    r["status"] = StatusText(run.status);
    r["lap_time"] = Figure(run, run.lapTime);
    r["average_mph"] = Figure(run, run.averageMph);
    r["lowest_rpm"] = Figure(run, run.lowestRpm, true);
    r["highest_rpm"] = Figure(run, run.highestRpm, true);
    rows.push_back(std::move(r));
    // The first of equal lap times in grid order is the best.
    if (run.status == SweepStatus::kOk && (!best || run.lapTime < best->lapTime)) best = &run;
  }
  doc["runs"] = std::move(rows);
  if (best) {
    doc["best"] = {{"values", best->values}, {"lap_time", best->lapTime}};
  } else {
    doc["best"] = nullptr;
  }
  PrintJson(std::cout, doc);
}

// A line on the terminal that counts the laps, from one second into the sweep until its end.
class ProgressLine {
 public:
  // The display thread starts only when standard error is a terminal, so a redirected sweep writes
  // no progress.
  ProgressLine(const std::atomic<long>& finished, long total) : finished_(finished), total_(total) {
    if (isatty(STDERR_FILENO)) thread_ = std::thread([this] { Show(); });
  }
  // Sets done_ under the lock, wakes the thread and joins it. Run ends this object's scope before
  // printing, so the progress line is finished before any results appear.
  ~ProgressLine() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Show() {
    std::unique_lock<std::mutex> lock(mutex_);
    // If the sweep ends within one second, nothing is ever shown.
    if (wake_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) return;
    do {
      std::cerr << "\rsweep: " << finished_.load() << " of " << total_ << " laps" << std::flush;
    } while (!wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return done_; }));
    // The final count ends with a newline, so later output starts on a fresh line.
    std::cerr << "\rsweep: " << finished_.load() << " of " << total_ << " laps\n" << std::flush;
  }

  // A reference to the counter owned by Run, which must outlive this object.
  const std::atomic<long>& finished_;
  long total_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

class Sweep : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("FILE", file_, "the vehicle file")->required();
    command
        .add_option("--vary", varies_,
                    "SLOT=FROM:TO:STEP; SLOT is MENU,SPEC (2,6 is the axle ratio) or a spec name "
                    "(AxleRatio, RightFrontSpringRate ...); once or twice, at most 100000 combinations")
        ->required()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command.add_option("--jobs", jobs_, "threads to run on, 1 to 1024 (default: every core)")
        ->check(CLI::Range(1, 1024));
    command.add_flag("--csv", csv_, "write the rows as CSV instead of JSON");
    // Arguments that parse but do not make a sweep are usage errors too.
    command.callback([this] {
      std::string error;
      args_ = ParseArgs(file_, varies_, jobs_, csv_, error);
      // Each ParseArgs error is reported as a validation error on --vary, which makes it a usage
      // error.
      if (!args_) throw CLI::ValidationError("--vary", error);
    });
  }

  int Run(const CommandContext& ctx) override {
    SpecStore specs;
    if (!ReadCommandFile(ctx, args_->file, specs, {kKindVehicle})) return kExitUnreadableOrUsage;

    std::vector<SweepAxis> axes;
    for (const auto& v : args_->vary) axes.push_back(MakeSweepAxis(ctx.folder, v.menu, v.spec, v.range));
    std::atomic<long> finished{0};
    std::vector<SweepRun> runs;
    {
      // The scope ends right after RunSweep, so the progress line stops before the results are
      // printed.
      ProgressLine progress(finished, SweepCombinations(axes));
      // The sweep gets a pointer to the same counter that the progress line reads.
      runs = RunSweep(SweepRequest{specs, ctx.folder, axes, args_->jobs, &finished});
    }
    if (args_->csv) {
      PrintCsv(axes, runs);
    } else {
      PrintSweepJson(specs.DisplayName(kKindVehicle), axes, runs);
    }
    return kExitDone;
  }

 private:
  std::string file_;
  std::vector<std::string> varies_;
  int jobs_ = 0;
  bool csv_ = false;
  std::optional<SweepArgs> args_;
};

const CommandRegistration<Sweep> kSweep(
    "sweep", "FILE --vary SLOT=FROM:TO:STEP [--vary SLOT=FROM:TO:STEP] [--jobs N] [--csv]",
    "lap time of every combination of one or two specs (JSON or CSV)");

}  // namespace

}  // namespace ovw::cli
