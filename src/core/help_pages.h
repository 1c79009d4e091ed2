// The help pages of the help window: OVWHELP\<page>.TXT files, a title line followed by a body
// whose lines are joined into paragraphs, with "**" standing for the name of the menu the page
// is shown for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/program_folder.h"

namespace ovw {

// Pages shipped for the windows of this program.
inline constexpr char kHelpPageMainScreen[] = "HLPIMAIN";
inline constexpr char kHelpPageOpenLibrary[] = "HLPIOPEN";
inline constexpr char kHelpPageSaveLibrary[] = "HLPISAVE";
inline constexpr char kHelpPageResults[] = "HLPIRSLT";
inline constexpr char kHelpPageHistory[] = "HLPIHIST";
inline constexpr char kHelpPageFileSeek[] = "HLPISEEK";
inline constexpr char kHelpPageGraph[] = "HLPIGRPH";
inline constexpr char kHelpPageAnalysisReport[] = "HLPIAREP";
inline constexpr char kHelpPageSpecScreen[] = "HELPISPC";  // any spec screen; "**" names its menu

struct HelpPage {
  std::string title;
  // Paragraphs in order; a paragraph may hold line breaks ("\n").
  std::vector<std::string> paragraphs;
};

// Builds a page from the lines of its file. In the body a line that does not start with a blank
// continues the previous line after one blank; a line that starts with a blank begins a new line
// (keeping its indent); a line of one blank, or an empty line, ends the paragraph. In pages whose
// name begins "HELPI", "HELPSC" or "HELPRC", "**" in the body stands for the menu's name and
// " Specs"; in the title line of a "HELPI" page for the name alone (of the other two, name and
// " Specs").
HelpPage ParseHelpPage(const std::vector<std::string>& lines, const std::string& pageName,
                       const std::string& menuName = "");

// Reads OVWHELP\<pageName>.TXT; nothing when the file is missing or empty.
std::optional<HelpPage> ReadHelpPage(const ProgramFolder& folder, const std::string& pageName,
                                     const std::string& menuName = "");

// The page as one text: the title is not included; paragraphs are separated by a blank line.
std::string HelpPageBody(const HelpPage& page);

}  // namespace ovw
