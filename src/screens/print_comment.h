// What every printed spec screen shares: the "Printed Comment" question and the footer printed
// under the screen's image ("Vehicle: ", the vehicle's name, the date and time, the comment).
#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "platform/ports.h"

namespace ovw {

inline constexpr char kPrintedCommentTitle[] = "Printed Comment";
// The suspension screens' and the table's titles of the same question.
inline constexpr char kReportCommentTitle[] = "Report Comment";
inline constexpr char kWorksheetCommentTitle[] = "Worksheet Comment";
inline constexpr char kPrintedCommentPrompt[] =
    "Enter a comment which will be printed at the bottom of this menu.\n\nClick on Cancel to abort printing.\n\n"
    "Click on OK or just press <Enter> to print no comment.";

// Asks for the comment under the given title, offering one blank. Nothing when the racer chose
// Cancel; OK with no text (or only blanks) prints no comment.
std::optional<std::string> AskPrintedComment(Dialogs& dialogs, const char* title = kPrintedCommentTitle);

// "m/d/yy h:mm am/pm": 12/3/26 9:05 pm.
std::string FooterDateTime(const std::tm& local);

// "Vehicle: ", the name, eight blanks, the date and time, a line break and the comment; a
// further line with the component's own comment when the screen has one (the engine).
std::string PrintFooter(const std::string& vehicleName, const std::tm& local, const std::string& comment,
                        const std::string& componentComment = "");
// The same at the clock's present time, in local time.
std::string PrintFooter(const std::string& vehicleName, Clock& clock, const std::string& comment,
                        const std::string& componentComment = "");

// The suspension screens' report line: "Vehicle: ", the name in lower case, six blanks and the
// clock's date and time (no date without a clock).
std::string ReportVehicleLine(std::string vehicleName, Clock* clock);
// A screen's comment on one printed line: each line break becomes six blanks.
std::string OneLineComment(const std::string& comment);

}  // namespace ovw
