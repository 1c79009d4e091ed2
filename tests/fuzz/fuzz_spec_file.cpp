// Fuzz target: the vehicle and component file reader in every open mode and kind, the bounded
// file reader in front of it, and the writer on whatever the reader accepted.
#include "files/batch_read.h"
#include "files/vehicle_file.h"
#include "fuzz_support.h"
#include "platform/ports.h"

namespace {

class QuietDialogs : public ovw::Dialogs {
 public:
  void Message(const std::string&, const std::string&, ovw::Icon) override {}
  ovw::Answer Ask(const std::string&, const std::string&, ovw::Buttons, ovw::Answer defaultButton,
                  ovw::Icon) override {
    return defaultButton;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::string("350");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ovw;
  const ProgramFolder folder(fuzz::ScratchFolder());
  const std::vector<std::string> lines = fuzz::Lines(data, size);
  DetectFileKind(lines);

  QuietDialogs dialogs;
  for (OpenMode mode : {OpenMode::Open, OpenMode::Preview, OpenMode::History, OpenMode::WorkingCopy}) {
    for (int kind = kKindVehicle; kind <= kKindRear; ++kind) {
      SpecStore specs;
      FilesState files;
      FileContext ctx{folder, specs, files, dialogs};
      HistoryResultsTable results{};
      ReadResult r = ReadSpecLines(ctx, kind, mode, lines, folder.Path("CAR.QVK"), &results);
      if (r.Ok() && mode == OpenMode::Open) {
        for (SaveMode save : {SaveMode::LibrarySave, SaveMode::SaveAs}) FileLines(specs, kind, save);
      }
    }
  }

  // The same bytes as a file, through the reader that judges size and header first.
  const auto path = fuzz::ScratchFolder() / "FUZZ.QVK";
  fuzz::WriteFile(path, fuzz::Text(data, size));
  SpecStore specs;
  ReadFileWithoutQuestions(folder, path, specs);
  return 0;
}
