// Reader of the help pages (see help_pages.h).
#include "core/help_pages.h"

#include "core/text_file.h"

namespace ovw {

namespace {

// rfind from position 0 can only match at the start, so this is a prefix test.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Only ASCII letters are changed, so the page name is compared with the prefixes regardless of
// case.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Pairs are replaced left to right without overlap, so "***" keeps its last star. With "Engine",
// "** Help" gives "Engine Help".
std::string ReplaceStars(const std::string& text, const std::string& with) {
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t at = text.find("**", pos);
    if (at == std::string::npos) break;
    out.append(text, pos, at - pos);
    out += with;
    pos = at + 2;
  }
  out.append(text, pos, std::string::npos);
  return out;
}

}  // namespace

HelpPage ParseHelpPage(const std::vector<std::string>& lines, const std::string& pageName,
                       const std::string& menuName) {
  const std::string upperName = Upper(pageName);
  // Names beginning "HLPI" match none of the three prefixes, so their stars are kept as written.
  const bool menuPage = StartsWith(upperName, "HELPI");
  const bool starPage = menuPage || StartsWith(upperName, "HELPSC") || StartsWith(upperName, "HELPRC");
  const std::string specsName = menuName + " Specs";

  HelpPage page;
  if (lines.empty()) return page;
  page.title = lines[0];
  if (starPage) page.title = ReplaceStars(page.title, menuPage ? menuName : specsName);

  std::string paragraph;
  bool open = false;
  auto finish = [&] {
    if (open) page.paragraphs.push_back(paragraph);
    paragraph.clear();
    open = false;
  };
  // Body lines start after the title. Example: the lines "A", "b", " c", "", "d" give the
  // paragraphs "A b\n c" and "d".
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string line = starPage ? ReplaceStars(lines[i], specsName) : lines[i];
    // A line of two or more blanks starts with a blank, so it is kept as a new line rather than
    // ending the paragraph.
    if (line.empty() || line == " ") {
      finish();
    } else if (!open) {
      paragraph = line;
      open = true;
    } else if (line[0] == ' ' || line[0] == '\t') {
      paragraph += "\n" + line;
    } else {
      paragraph += " " + line;
    }
  }
  // The last paragraph has no blank line after it, so it is kept here.
  finish();
  return page;
}

std::optional<HelpPage> ReadHelpPage(const ProgramFolder& folder, const std::string& pageName,
                                     const std::string& menuName) {
  auto lines = ReadTextLines(folder.Path("OVWHELP/" + pageName + ".TXT"));
  // An empty file gives nothing here, so ParseHelpPage is only reached with at least a title line.
  if (!lines || lines->empty()) return std::nullopt;
  return ParseHelpPage(*lines, pageName, menuName);
}

std::string HelpPageBody(const HelpPage& page) {
  std::string out;
  for (size_t i = 0; i < page.paragraphs.size(); ++i) {
    if (i) out += "\n\n";
    out += page.paragraphs[i];
  }
  return out;
}

}  // namespace ovw
