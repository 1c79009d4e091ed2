// Small results tables for the results tests: rows written as the lap run would format them.
#pragma once

#include <string>
#include <vector>

#include "sim/lap_results.h"

namespace ovw::test {

// One table row, columns 1..10 (time, feet, MPH, accel, throttle, RPM, turn, radius, downforce,
// CornerGs) as display texts.
struct Row {
  std::string time, feet, mph, accel, throttle, rpm, turn, radius, downforce, cornerGs;
};

inline LapResults MakeResults(const std::vector<Row>& rows) {
  LapResults r;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& x = rows[i];
    auto& c = r.MutableRow(static_cast<int>(i));
    c[0] = " 1";
    c[1] = x.time;
    c[2] = x.feet;
    c[3] = x.mph;
    c[4] = x.accel;
    c[5] = x.throttle;
    c[6] = x.rpm;
    c[7] = x.turn;
    c[8] = x.radius;
    c[9] = x.downforce;
    c[10] = x.cornerGs;
    c[11] = "0";
  }
  r.lastResultRow = static_cast<int>(rows.size()) - 1;
  return r;
}

// A run of `count` rows, half a second apart, of a car pulling out of the turn.
inline LapResults PlainRun(int count) {
  std::vector<Row> rows;
  for (int i = 0; i < count; ++i) {
    rows.push_back({std::to_string(i) + ".50", std::to_string(100 * i), "90.0", ".30", "100",
                    std::to_string(5000 + 10 * i), " - ", " - ", "120", ".20"});
  }
  rows[0].time = ".00";
  rows[0].throttle = "0";
  return MakeResults(rows);
}

}  // namespace ovw::test
