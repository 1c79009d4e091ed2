// The printed comment and footer of the spec screens (see print_comment.h).
#include "screens/print_comment.h"

#include "core/text_number.h"
#include "platform/local_time.h"

namespace ovw {

// The dialog offers one blank as its default answer. Trim then turns an untouched OK into an empty
// string, which callers print as no comment. Only Cancel yields nothing.
std::optional<std::string> AskPrintedComment(Dialogs& dialogs, const char* title) {
  std::optional<std::string> answer = dialogs.Input(title, kPrintedCommentPrompt, " ");
  if (!answer) return std::nullopt;
  return Trim(*answer);
}

std::string FooterDateTime(const std::tm& local) {
  // Hours 0 and 12 both show as 12, so midnight prints "12:mm am" and noon prints "12:mm pm". For
  // example, tm_hour 21 gives 21 % 12 = 9, which prints as "9:mm pm".
  const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  const std::string minutes = (local.tm_min < 10 ? "0" : "") + std::to_string(local.tm_min);
  // tm_year counts from 1900, so 126 is 2026 and is kept as 26. A year such as 2005 gets a leading
  // zero and prints as "05".
  const int year = (local.tm_year + 1900) % 100;
  return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
         (year < 10 ? "0" : "") + std::to_string(year) + " " + std::to_string(hour12) + ":" + minutes +
         (local.tm_hour < 12 ? " am" : " pm");
}

std::string PrintFooter(const std::string& vehicleName, const std::tm& local, const std::string& comment,
                        const std::string& componentComment) {
  std::string footer = "Vehicle: " + vehicleName + "        " + FooterDateTime(local) + "\n" + comment;
  if (!componentComment.empty()) footer += "\n" + componentComment;
  return footer;
}

std::string PrintFooter(const std::string& vehicleName, Clock& clock, const std::string& comment,
                        const std::string& componentComment) {
  return PrintFooter(vehicleName, LocalTime(clock.Now()), comment, componentComment);
}

std::string ReportVehicleLine(std::string vehicleName, Clock* clock) {
  // Only the ASCII capitals are lowered, by adding 32 ('A' is 65, 'a' is 97). Every other byte
  // passes through unchanged.
  for (char& c : vehicleName) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
  return "Vehicle: " + vehicleName + "      " +
         (clock ? FooterDateTime(LocalTime(clock->Now())) : std::string());
}

std::string OneLineComment(const std::string& comment) {
  std::string flat;
  for (char c : comment) {
    // Carriage returns are dropped, so CRLF and LF line breaks each become exactly one six-blank
    // gap.
    if (c == '\r') continue;
    flat += c == '\n' ? std::string(6, ' ') : std::string(1, c);
  }
  return flat;
}

}  // namespace ovw
