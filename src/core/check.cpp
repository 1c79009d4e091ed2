// Reporting of a broken programming rule (see check.h).
#include "core/check.h"

#include <cstdio>
#include <cstdlib>

namespace ovw {

void AssertionFailed(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: %s (%s)\n", file, line, message, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace ovw
