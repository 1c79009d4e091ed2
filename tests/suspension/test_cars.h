// Front and rear suspensions the suspension tests start from: an ordinary symmetric short-track
// double A arm front end and its variants.
#pragma once

#include <string>

#include "core/spec_store.h"
#include "core/text_number.h"
#include "suspension/front_geometry.h"

namespace ovw::test {

inline void SetFront(SpecStore& s, int spec, double v) { s.SetText(kMenuFront, spec, TrimmedNumber(v)); }

// Both sides alike: upper ball joint 26 out, 17 up; upper pivot 16, 18; lower ball joint 28, 6;
// lower pivot 12, 8; spring from 19, 18 down to 20, 7 on the lower arm. 450 lb/in springs,
// 0.5 degree camber, 31 inch half tracks, 300 lb/in bar 36 inches long, 84 inch tires.
inline SpecStore SymmetricCar(int type = kFrontDoubleArmCoil) {
  SpecStore s;
  const double x[6] = {26, 16, 28, 12, 19, 20};
  const double h[6] = {17, 18, 6, 8, 18, 7};
  for (int i = 0; i < 6; ++i) {
    SetFront(s, i, x[i]);
    SetFront(s, 8 + i, h[i]);
    SetFront(s, 16 + i, x[i]);
    SetFront(s, 24 + i, h[i]);
  }
  SetFront(s, 34, 450);
  SetFront(s, 43, 450);
  SetFront(s, 37, 0.5);
  SetFront(s, 46, 0.5);
  SetFront(s, 39, 31);
  SetFront(s, 48, 31);
  SetFront(s, 50, 300);
  SetFront(s, 51, 36);
  SetFront(s, 55, type);
  s.SetText(kMenuVehicle, 16, "84");
  s.SetText(kMenuVehicle, 17, "84");
  s.SetText(kMenuVehicle, 18, "10");
  return s;
}

// A straight axle: panhard mounts 20 in to the right at 12 in and 14 in to the left at 14 in,
// springs 22 in out from the axle (10 in) up to the frame (20 in).
inline SpecStore StraightAxleCar(int panhardSide) {
  SpecStore s;
  SetFront(s, 0, 20);
  SetFront(s, 8, 12);
  SetFront(s, 16, 14);
  SetFront(s, 24, 14);
  for (int base : {0, 16}) {
    SetFront(s, base + 4, 22);
    SetFront(s, base + 8 + 4, 20);
    SetFront(s, base + 5, 22);
    SetFront(s, base + 8 + 5, 10);
  }
  SetFront(s, 34, 200);
  SetFront(s, 43, 200);
  SetFront(s, 39, 30);
  SetFront(s, 48, 30);
  SetFront(s, 55, kFrontStraightAxle);
  SetFront(s, 60, panhardSide);
  return s;
}

}  // namespace ovw::test
