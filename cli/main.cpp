// ovalwright-cli: the command-line front end over the same core as the desktop program.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "core/program_folder.h"
#include "core/program_options.h"
#include "core/text_number.h"
#include "files/library.h"

namespace ovw::cli {

std::vector<CommandInfo>& Commands() {
  static std::vector<CommandInfo> commands;
  return commands;
}

std::string UsageLine(const CommandInfo& info) {
  return "Usage: ovalwright-cli [--folder DIR] " + info.name + " " + info.arguments;
}

bool ParseNumberArgument(const std::string& text, double& value) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  // from_chars takes no leading '+', which a racer may well type.
  const char* first = t.data() + (t[0] == '+' ? 1 : 0);
  const char* last = t.data() + t.size();
  double v = 0;
  const auto [end, error] = std::from_chars(first, last, v);
  if (error != std::errc() || end != last || !std::isfinite(v)) return false;
  value = v;
  return true;
}

}  // namespace ovw::cli

namespace {

using ovw::cli::CommandInfo;

constexpr char kProgram[] = "ovalwright-cli";

// A command's own --help starts with its usage line as this program writes it.
class CommandFormatter : public CLI::Formatter {
 public:
  explicit CommandFormatter(std::string usage) : usage_(std::move(usage)) {}
  std::string make_usage(const CLI::App* app, std::string) const override {
    return usage_ + "\n\n" + app->get_description() + "\n";
  }
  std::string make_description(const CLI::App*) const override { return ""; }

 private:
  std::string usage_;
};

void PrintUsage(std::ostream& out) {
  out << "Usage: ovalwright-cli [--folder DIR] COMMAND [ARGS...]\n"
         "       ovalwright-cli --version\n\n"
         "Options (before the command or after its arguments):\n"
         "  --folder DIR   use DIR as the program folder (shipped data, libraries, configuration)\n"
         "  --version      print the version and the commit of this build\n"
         "  --help         show this help; COMMAND --help shows the command's options\n";
  auto commands = ovw::cli::Commands();
  std::sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  if (!commands.empty()) out << "\nCommands:\n";
  for (const auto& c : commands)
    out << "  " << c.name << " " << c.arguments << "\n      " << c.summary << "\n";
  out << "\n" << ovw::cli::kExitStatusHelp;
}

struct DefinedCommand {
  const CommandInfo* info;
  CLI::App* app;
  std::unique_ptr<ovw::cli::Command> command;
};

}  // namespace

namespace {

int Run(int argc, char** argv) {
  using namespace ovw::cli;
  CLI::App app("Ovalwright on the command line", kProgram);
  app.set_help_flag("-h,--help", "show this help");
  ovw::CommonOptions common;
  ovw::AddCommonOptions(app, common);

  std::vector<DefinedCommand> commands;
  for (const CommandInfo& info : Commands()) {
    CLI::App* sub = app.add_subcommand(info.name, info.summary);
    // --folder may also follow the command's arguments.
    sub->fallthrough();
    sub->formatter(std::make_shared<CommandFormatter>(UsageLine(info)));
    std::unique_ptr<Command> command = info.make();
    command->Define(*sub);
    commands.push_back({&info, sub, std::move(command)});
  }
  auto chosen = [&]() -> DefinedCommand* {
    for (DefinedCommand& c : commands)
      if (c.app->parsed()) return &c;
    return nullptr;
  };

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    if (DefinedCommand* c = chosen()) {
      std::cout << c->app->help();
    } else {
      PrintUsage(std::cout);
    }
    return kExitDone;
  } catch (const CLI::ParseError& e) {
    // Usage errors: the reason and the usage line of the command, or of the program.
    const std::vector<std::string> extras = app.remaining();
    if (!chosen() && !extras.empty() && extras.front().rfind('-', 0) != 0) {
      std::cerr << kProgram << ": unknown command: " << extras.front() << "\n";
    } else {
      std::cerr << kProgram << ": " << e.what() << "\n";
    }
    if (DefinedCommand* c = chosen()) {
      std::cerr << UsageLine(*c->info) << "\n";
    } else {
      std::cerr << "Usage: ovalwright-cli [--folder DIR] COMMAND [ARGS...]   (--help lists the commands)\n";
    }
    return kExitUnreadableOrUsage;
  }

  if (common.version) {
    std::cout << ovw::VersionLine() << "\n";
    return kExitDone;
  }
  DefinedCommand* c = chosen();
  if (!c) {
    std::cerr << kProgram << ": no command given\n";
    PrintUsage(std::cerr);
    return kExitUnreadableOrUsage;
  }
  CommandContext ctx;
  ctx.name = c->info->name;
  std::string problem;
  if (!ovw::ChooseProgramFolder(common, ctx.folder, problem)) {
    std::cerr << kProgram << ": " << problem << "\n";
    return kExitUnreadableOrUsage;
  }
  // An installed program makes the user's folder with its empty libraries on the first start.
  if (ctx.folder.SeparateRoots() && !ovw::CreateUserLibraries(ctx.folder)) {
    std::cerr << "Can't make the user's folder " << ctx.folder.UserRoot().string() << "\n";
  }
  return c->command->Run(ctx);
}

}  // namespace

int main(int argc, char** argv) {
  // A last resort: every command reports its own failures with its own exit status; anything that
  // still escapes ends the program with its reason and status 1, never with an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "ovalwright-cli stopped: " << e.what() << "\n";
  } catch (...) {
    std::cout.flush();
    std::cerr << "ovalwright-cli stopped: an unexpected error\n";
  }
  return 1;
}
