// Reading and writing the configuration file (see config_file.h). One list of the fields in
// file order drives both the reader and the writer, so the two can never disagree.
#include "core/config_file.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <optional>

#include "core/field_reader.h"
#include "core/text_number.h"

namespace ovw {

namespace {

// Reads and writes the configuration as a fixed sequence of fields, where one visitor template
// walks the ConfigFile in file order and a Reader or Writer decides what each step does. Reading
// stops changing fields once the lines run out, so a short file keeps start values for everything
// after the cut. A non-numeric or oversized number sets problem but still consumes its field, so
// later fields stay aligned. After reading, the floppy drive is upper-cased and the tip restart
// rule is applied. Writing works on a copy whose variable-length lists are resized to their fixed
// counts. An unreadable file can be moved aside to a numbered .bak name.
std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Walks the 49 fields in file order. A visitor offers Line (whole line), Text (text field),
// Int, Number and Tip.
template <class Visitor>
void VisitFields(ConfigFile& c, Visitor& v) {
  v.Line(c.reservedText);                                                         // 1
  v.Number(c.reservedValue);                                                      // 2
  v.Int(c.reservedInteger);                                                       // 3
  v.Int(c.resultsDisplayState);                                                   // 4
  v.Int(c.graphPrintInColour);                                                    // 5
  v.Int(c.vehicleChanged);                                                        // 6
  v.Int(c.spare7);                                                                // 7
  v.Int(c.rollCentreGraphSide);                                                   // 8
  for (auto& t : c.graphOptionTexts) v.Text(t);                                   // 9
  v.Int(c.graphBackground);                                                       // 10
  v.Int(c.analyzeDrawingStyle);                                                   // 11
  v.Int(c.spare12);                                                               // 12
  for (auto& i : c.printOptions) v.Int(i);                                        // 13
  for (auto& i : c.spare14) v.Int(i);                                             // 14
  for (auto& i : c.spare15) v.Int(i);                                             // 15
  for (int i = 0; i < ConfigFile::kHistoryLines; ++i) v.Line(c.historyLines[i]);  // 16
  v.Int(c.fineTimeIncrement);                                                     // 17
  v.Int(c.companionProgram);                                                      // 18
  for (auto& t : c.companionFolders) v.Text(t);                                   // 19
  v.Text(c.customCompanionExe);                                                   // 20
  v.Text(c.customCompanionTitle);                                                 // 21
  v.Int(c.historyDisplayMode);                                                    // 22
  v.Int(c.tireWeightReminder);                                                    // 23
  v.Int(c.beginnerLevel);                                                         // 24
  v.Int(c.engineGraphThickLines);                                                 // 25
  v.Int(c.frontArmEntryMode);                                                     // 26
  v.Int(c.extensionLinesShown);                                                   // 27
  v.Int(c.frontDrawingOption);                                                    // 28
  v.Int(c.camberGainDisplay);                                                     // 29
  // These texts sit between fields 29 and 30 in the file without a number of their own. Moving
  // them would shift every later field.
  for (auto& t : c.camberGainTexts) v.Text(t);
  // The 40 tips are stored in two blocks of 20, split around fields 31 to 38, so both loops must
  // keep these ranges.
  for (int tip = 0; tip < 20; ++tip) v.Tip(c.tips, tip);                                            // 30
  v.Text(c.analyzeBaselineName);                                                                    // 31
  for (auto& d : c.graphScales) v.Number(d);                                                        // 32
  v.Int(c.frontDarkGrey);                                                                           // 33
  v.Int(c.frontShowsSpindleAngle);                                                                  // 34
  v.Line(c.browserPath);                                                                            // 35
  v.Line(c.manualViewerPath);                                                                       // 36
  v.Line(c.floppyDrive);                                                                            // 37
  v.Int(c.solidRearForWheelLoads);                                                                  // 38
  for (int tip = 20; tip < 40; ++tip) v.Tip(c.tips, tip);                                           // 39
  v.Int(c.graphLineThickness);                                                                      // 40
  v.Int(c.graphType);                                                                               // 41
  for (int i = 0; i < ConfigFile::kRollCentreSettings; ++i) v.Text(c.rollCentreSettings[i]);        // 42
  v.Text(c.rollCentreShowsBaseline);                                                                // 43
  v.Text(c.rollCentreBaselineState);                                                                // 44
  for (int i = 0; i < ConfigFile::kRollCentreBaselineLines; ++i) v.Line(c.rollCentreBaselines[i]);  // 45
  for (int i = 0; i < ConfigFile::kRollCentreComments; ++i) v.Line(c.rollCentreComments[i]);        // 46
  v.Int(c.graphOption);                                                                             // 47
  v.Int(c.graphPrintColourOption);                                                                  // 48
  v.Int(c.printerOrientation);                                                                      // 49
}

// Reads values until the file ends; from there on every value keeps its start value.
class Reader {
 public:
  explicit Reader(std::vector<std::string> lines) : in_(std::move(lines)) {}
  bool problem = false;

  void Line(std::string& out) {
    if (auto v = in_.WholeLine()) out = *v;
  }
  void Text(std::string& out) {
    if (auto v = in_.Field()) out = *v;
  }
  void Int(int& out) {
    if (auto v = NumberField()) {
      // A magnitude above INT_MAX flags a problem and keeps the start value rather than
      // overflowing the conversion.
      if (std::fabs(*v) > static_cast<double>(INT_MAX)) {
        problem = true;
        return;
      }
      out = RoundHalfEven(*v);
    }
  }
  void Number(double& out) {
    if (auto v = NumberField()) out = *v;
  }
  void Tip(TipFlags& tips, int tip) {
    int value = 0;
    // At the end of the file the tip keeps its state. Otherwise a non-numeric field flags a
    // problem and sets the tip to 0, because value starts at 0.
    if (in_.AtEnd()) return;
    Int(value);
    tips.Set(tip, value);
  }

 private:
  std::optional<double> NumberField() {
    auto field = in_.Field();
    if (!field) return std::nullopt;
    // The field has already been consumed here, so a bad value costs only this field and not the
    // alignment of the ones after it.
    if (!IsNumericField(*field)) {
      problem = true;
      return std::nullopt;
    }
    return NumericValue(*field);
  }
  FieldReader in_;
};

class Writer {
 public:
  std::vector<std::string> lines;

  void Line(std::string& s) { lines.push_back(LineText(s)); }
  void Text(std::string& s) { lines.push_back(FieldText(s)); }
  void Int(int& i) { lines.push_back(std::to_string(i)); }
  // A NaN or infinite value is written as 0, so the file always holds a readable number.
  void Number(double& d) { lines.push_back(TrimmedNumber(std::isfinite(d) ? d : 0.0)); }
  void Tip(TipFlags& tips, int tip) { lines.push_back(std::to_string(tips.StoredValue(tip))); }
};

}  // namespace

ConfigReadResult ParseConfigLines(std::vector<std::string> lines) {
  ConfigReadResult result;
  Reader reader(std::move(lines));
  VisitFields(result.config, reader);
  result.problem = reader.problem;
  result.config.floppyDrive = UpperCase(result.config.floppyDrive);
  // Runs only after every tip has been read, since the rule works on the complete set of tips.
  result.config.tips.ApplyRestartRule();
  return result;
}

ConfigReadResult ReadConfigFile(const std::filesystem::path& path) {
  auto lines = ReadTextLines(path);
  if (!lines) {
    ConfigReadResult result;
    result.problem = true;
    std::error_code ec;
    // A missing file is a first start; anything else that is there holds settings and history.
    result.unreadable =
        std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
    return result;
  }
  return ParseConfigLines(std::move(*lines));
}

std::optional<std::filesystem::path> KeepUnreadableConfig(const std::filesystem::path& path,
                                                          std::string* error) {
  // Tries names such as "x.cfg.bak", then "x.cfg.1.bak", and so on up to "x.cfg.999.bak",
  // appending to the full file name.
  for (int n = 0; n < 1000; ++n) {
    std::filesystem::path kept = path;
    kept += n == 0 ? std::string(".bak") : "." + std::to_string(n) + ".bak";
    std::error_code ec;
    // Any existing entry, including a dangling symlink, makes the name taken.
    if (std::filesystem::symlink_status(kept, ec).type() != std::filesystem::file_type::not_found) continue;
    std::filesystem::rename(path, kept, ec);
    // A failed rename ends the attempt at once without trying further names. The error text is
    // stored only when error is not null.
    if (ec) {
      if (error) *error = ec.message();
      return std::nullopt;
    }
    return kept;
  }
  if (error) *error = "no free name for a copy";
  return std::nullopt;
}

std::vector<std::string> ConfigFileLines(const ConfigFile& config) {
  // The drive letter is kept upper case, as the reader would turn it.
  ConfigFile copy = config;
  copy.floppyDrive = UpperCase(copy.floppyDrive);
  // Lists that someone resized still write their fixed number of lines.
  copy.historyLines.resize(ConfigFile::kHistoryLines);
  copy.rollCentreSettings.resize(ConfigFile::kRollCentreSettings);
  copy.rollCentreBaselines.resize(ConfigFile::kRollCentreBaselineLines);
  copy.rollCentreComments.resize(ConfigFile::kRollCentreComments);
  Writer writer;
  VisitFields(copy, writer);
  return writer.lines;
}

WriteResult WriteConfigFile(const std::filesystem::path& path, const ConfigFile& config) {
  return WriteTextLines(path, ConfigFileLines(config));
}

}  // namespace ovw
