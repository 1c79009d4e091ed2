// The calendar time of a clock reading in the desktop's time zone, for the dates and times the
// program prints, shows and keeps in its history log.
#pragma once

#include <chrono>
#include <ctime>

namespace ovw {

// `when` broken down in local time.
std::tm LocalTime(std::chrono::system_clock::time_point when);

}  // namespace ovw
