// OVW_ASSERT: a check of a programming rule that stays on in every build. A broken rule (an
// invalid spec slot, a table out of step with its menu) stops the program at once with the file
// and line, instead of carrying on with a value written nowhere.
#pragma once

namespace ovw {

[[noreturn]] void AssertionFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace ovw

#define OVW_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0) : ::ovw::AssertionFailed(#condition, message, __FILE__, __LINE__))
