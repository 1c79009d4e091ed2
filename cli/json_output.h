// The one way every command prints its JSON document. Texts in vehicle and component files are
// bytes from older systems and other programs, not always UTF-8: every byte sequence that is not
// valid UTF-8 is written as U+FFFD (the replacement character), valid UTF-8 stays as it is, so a
// stray byte never stops a command half-way through its output.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

namespace ovw::cli {

template <class Json>
void PrintJson(std::ostream& out, const Json& doc) {
  out << doc.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
}

}  // namespace ovw::cli
