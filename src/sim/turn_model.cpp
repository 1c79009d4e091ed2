// Track values, the turn's racing line, the transition distance and the named tracks (see
// turn_model.h).
#include "sim/turn_model.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/text_number.h"

namespace ovw {

TrackValues ComputeTrackValues(double lengthFt, double infieldFt, double bankingDeg) {
  TrackValues t;
  t.halfLap = lengthFt / 2;
  t.lineDiameter = infieldFt + 30;
  t.turnRadius = t.lineDiameter / 2;
  t.straightEstimate = t.halfLap - 1.57 * t.lineDiameter;
  t.rref = t.turnRadius + 35 - bankingDeg;
  t.k = RoundHalfEven(t.rref);
  t.q = RoundHalfEven(3.141593 * t.turnRadius / 2);
  // A reference radius that rounds to 0 leaves these non-finite; the simulation reports it.
  t.x0 = -(t.turnRadius + 30) / static_cast<double>(t.k);
  t.yc = 1.4 * t.rref / static_cast<double>(t.k);
  return t;
}

double TransitionDistance(double brakeFactor, double straightEstimateFt, double halfLapFt) {
  double m = 50 + 120 * (1 - brakeFactor);
  if (straightEstimateFt < 100) m = m * straightEstimateFt / 100;
  if (m < 10) m = 10;
  if (m > 0.15 * halfLapFt) m = 0.15 * halfLapFt;
  return 0.8 * m;
}

namespace {

// The double next to d by `steps` representable values (d positive and finite).
double Nudge(double d, int64_t steps) {
  int64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  bits += steps;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// A length sqrt(a^2 + b^2) for a value that is stored in single precision through `store`.
// std::hypot is several times slower than the square root and lies within an ulp of the true
// length, as the square root does within two; when every length within eight ulps stores as the
// same float, the square root stores exactly what hypot would. Otherwise, and where squares
// could overflow or underflow, hypot decides.
template <typename Store>
float StoredLength(double a, double b, Store store) {
  const double d = std::sqrt(a * a + b * b);
  if (d > 1e-150 && d < 1e150) {
    const float low = store(Nudge(d, -8));
    if (low == store(Nudge(d, 8))) return low;
  }
  return store(std::hypot(a, b));
}

}  // namespace

// Distances and radii live in single precision, like the model they fill: each step is computed
// in double and rounded as it is stored, so the running sums carry the same rounding.
TurnModel BuildTurnModel(double x0, double yc, int k, int q, int pointCount) {
  TurnModel model;
  const int n = std::clamp(pointCount | 1, 3, kTurnPointCount);
  const int mid = (n + 1) / 2;
  // Every point 1..n of these is written before it is read.
  std::array<double, kTurnPointCount + 2> x, y;
  std::array<float, kTurnPointCount + 2> s;
  s[0] = 0;
  const double dx = std::fabs(2 * x0 / (n - 1));
  x[1] = x0;
  for (int i = 2; i < mid; ++i) x[i] = x[i - 1] + dx;
  x[mid] = 0.0001;
  for (int i = 1; i <= mid; ++i) y[i] = 0.9 * x[i] * x[i] - 0.05 * x[i] * x[i] * x[i];
  for (int i = 1; i < mid; ++i) {
    x[n + 1 - i] = -x[i];
    y[n + 1 - i] = y[i];
  }
  // The arc starts from the origin as a predecessor of point 1; the cut removes that offset.
  double px = 0, py = 0;
  for (int i = 1; i <= n; ++i) {
    const double before = s[i - 1];
    s[i] = StoredLength(x[i] - px, y[i] - py,
                        [before](double step) { return static_cast<float>(before + step); });
    px = x[i];
    py = y[i];
  }

  // Keep the middle of the curve below the cut height, renumbered from 1.
  std::array<double, kTurnPointCount + 2> kx, ky;
  std::array<float, kTurnPointCount + 2> ks;
  int kept = 0;
  float s0 = 0;
  for (int i = 1; i <= n; ++i) {
    if (y[i] < yc) {
      ++kept;
      if (kept == 1) s0 = s[i];
      kx[kept] = x[i];
      ky[kept] = y[i];
      ks[kept] = static_cast<float>(static_cast<double>(s[i]) - s0);
    }
  }
  const int cn = kept;
  model.n = cn;
  if (cn == 0) return model;
  const int cmid = (cn + 1) / 2;

  // Slopes, normals and where each normal meets the centre line x = 0. The radii come from the
  // centres of the entry half and the apex (the exit half mirrors them), which need the normals
  // of points 1..cmid + 1 only.
  // Slopes, normals and centres are written for the points they are read at (slopes and centres
  // start at 0 for a curve too short to have them).
  std::array<double, kTurnPointCount + 2> m{}, nx, ny, g, b, xc{}, ycen{};
  std::array<float, kTurnPointCount + 2> r{};
  const int normals = std::min(cmid + 1, cn);
  const int centres = std::min(cmid, cn - 1);
  if (cn >= 2) {
    m[1] = (ky[1] - ky[2]) / (kx[1] - kx[2]);
    m[cn] = (ky[cn] - ky[cn - 1]) / (kx[cn] - kx[cn - 1]);
  }
  for (int i = 2; i <= std::min(normals, cn - 1); ++i)
    m[i] = (ky[i - 1] - ky[i + 1]) / (kx[i - 1] - kx[i + 1]);
  for (int i = 1; i <= normals; ++i) {
    const double len = std::sqrt(m[i] * m[i] + 1);
    nx[i] = -m[i] / len;
    ny[i] = 1 / len;
    // The normal's slope, where it has one.
    if (nx[i] != 0) g[i] = ny[i] / nx[i];
    b[i] = nx[i] != 0 ? ky[i] - g[i] * kx[i] : 0.0;
  }
  // Centres of curvature: where the normals of neighbouring points cross.
  for (int i = 1; i <= centres; ++i) {
    if (nx[i] != 0 && nx[i + 1] != 0) {
      const double gi = g[i];
      const double gj = g[i + 1];
      xc[i] = (b[i + 1] - b[i]) / (gi - gj);
      ycen[i] = gi * xc[i] + b[i];
    } else if (nx[i] != 0) {
      xc[i] = 0;
      ycen[i] = b[i];
    } else {
      xc[i] = 0;
      ycen[i] = b[i + 1];
    }
  }
  const auto asFloat = [](double length) { return static_cast<float>(length); };
  r[cmid] = StoredLength(kx[cmid] - xc[cmid], ky[cmid] - ycen[cmid], asFloat);
  for (int i = 1; i <= (cn - 1) / 2; ++i) {
    r[i] = StoredLength(kx[i] - xc[i], ky[i] - ycen[i], asFloat);
    r[cn + 1 - i] = r[i];
  }

  // Whole scale factors bring the apex radius to about k ft and the entry-to-apex distance to
  // about q ft.
  const double kScale = RoundHalfEven(static_cast<double>(k) / r[cmid]);
  const double qScale = RoundHalfEven(static_cast<double>(q) / ks[cmid]);
  for (int i = 1; i <= cn; ++i) {
    r[i] = static_cast<float>(r[i] * kScale);
    ks[i] = static_cast<float>(ks[i] * qScale);
  }
  // Ease both ends toward a straight.
  const int ease = std::min(kTurnEaseCount, cn);
  for (int i = 1; i <= ease; ++i) {
    r[i] = static_cast<float>(r[i] + 10000 * (1 - static_cast<double>(i) / kTurnEaseCount));
    r[cn + 1 - i] = r[i];
  }
  for (int i = 1; i <= cn; ++i) {
    model.s[i] = ks[i];
    model.r[i] = r[i];
  }
  return model;
}

bool TurnModelCache::Update(const TrackValues& track) {
  // Compare as the stored values so that a NaN input counts as changed every time.
  if (built && rref == track.rref && x0 == track.x0 && yc == track.yc) return false;
  model = BuildTurnModel(track.x0, track.yc, track.k, track.q, kTurnPointCount);
  rref = track.rref;
  x0 = track.x0;
  yc = track.yc;
  built = true;
  return true;
}

namespace {

struct KnownTrack {
  const char* name;
  double banking;
  double infield;
  double length;
};

// Searched in this order; the first name found in the upper-cased item text wins.
constexpr KnownTrack kKnownTracks[] = {
    {"BEECH RIDGE", 8, 280, 1758},
    {"HOLLAND NY", 20, 315, 1980},
    {"JENNERSTOWN", 9, 439, 2756},
    {"LEE ", 20, 315, 1980},
    {"NAZARETH", 10, 840, 5280},
    {"RIVERSIDE", 8, 210, 1320},
    {"STAR", 8, 210, 1320},
    {"STRATFORD", 12, 210, 1320},
    {"THOMPSON", 15, 525, 3300},
    {"TIOGA", 8, 280, 1760},
    {"WINCHESTER", 10, 210, 1320},
    {"ATLANTA", 24, 1700, 7920},
    {"BRISTOL", 36, 482, 2814},
    {"DARLINGTON", 24, 1514, 7212},
    {"DAYTONA", 31, 1900, 13200},
    {"DOVER", 24, 1000, 5280},
    {"INDIANAPOLIS", 9, 2100, 13200},
    {"MILWAUKEE", 9, 950, 5280},
    {"MICHIGAN (MIS)", 18, 1915, 10560},
    {"MARTINSVILLE", 12, 375, 2777},
    {"NEW HAMPSHIRE", 12, 823, 5586},
    {"PHEONIX", 11, 932, 5280},
    {"RICHMOND", 14, 713, 3960},
    {"ROCKINGHAM", 22, 839, 5370},
    {"TALLADEGA", 33, 1924, 14044},
    {"WILKSBORO", 14, 624, 3300},
};

struct TypicalSize {
  const char* word;
  double length;
  double infield;
};

constexpr TypicalSize kTypicalSizes[] = {
    {"1/4", 1320, 280}, {"1/3", 1760, 375},  {"3/8", 1980, 400},  {"1/2", 2640, 500},
    {"5/8", 3300, 575}, {"1.0", 5280, 1000}, {"1.5", 7920, 1500}, {"2.0", 10560, 1750},
};

bool Contains(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}

}  // namespace

NamedTrackValues NamedTrack(std::string_view itemText, Dialogs* dialogs) {
  NamedTrackValues v;
  if (itemText.substr(0, 4) != "Typ ") {
    std::string upper(itemText);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const KnownTrack& t : kKnownTracks) {
      if (Contains(upper, t.name)) {
        v.bankingDeg = t.banking;
        v.infieldFt = t.infield;
        v.lengthFt = t.length;
        return v;
      }
    }
    v.bankingDeg = 0;
    v.infieldFt = 2000;
    v.lengthFt = 13200;
    v.unknown = true;
  } else {
    bool found = false;
    for (const TypicalSize& t : kTypicalSizes) {
      if (Contains(itemText, t.word)) {
        v.lengthFt = t.length;
        v.infieldFt = t.infield;
        found = true;
        break;
      }
    }
    if (!found) {
      v.lengthFt = 13200;
      v.infieldFt = 2000;
      v.unknown = !Contains(itemText, "2.5");
    }
    if (Contains(itemText, "low bank")) {
      v.bankingDeg = 7;
    } else if (Contains(itemText, "medium bank")) {
      v.bankingDeg = 15;
    } else {
      v.bankingDeg = 30;
    }
  }
  if (v.unknown && dialogs) dialogs->Message("", "should not happen");
  return v;
}

}  // namespace ovw
