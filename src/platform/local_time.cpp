// Local calendar time (see local_time.h).
#include "platform/local_time.h"

namespace ovw {

std::tm LocalTime(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

}  // namespace ovw
