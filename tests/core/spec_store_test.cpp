/*
 * Tests of the spec store: the slot table that turns a menu number and spec number into one flat
 * slot index, which specs are pick lists, reading texts as numbers or pick indexes, the named
 * slots, the stops on writes outside a menu, and the clear operations that reset the specs of one
 * component while keeping others.
 */
#include "core/spec_store.h"

#include <gtest/gtest.h>

namespace ovw {

TEST(SpecStore, SlotTable) {
  // Menu 2 begins at slot 8; a menu number the table does not hold gives base 0 instead of
  // failing.
  EXPECT_EQ(MenuBase(2), 8);
  EXPECT_EQ(MenuBase(42), 0);
  EXPECT_EQ(MenuSlotCount(3), 76);
  EXPECT_EQ(MenuSlotCount(9), 11);
  // Spec 10 of menu 5 lands on slot 152, the track banking slot named below; menu 1 holds slots 0
  // to 7, so its spec 8 has no slot and gives -1.
  EXPECT_EQ(SlotOf(5, 10), 152);
  EXPECT_EQ(SlotOf(1, 8), -1);
  // Pick-list specs hold an index as text, and the clear tests below show they reset to "-1" where
  // measurements reset to empty.
  EXPECT_TRUE(IsPickList(2, 14));
  EXPECT_TRUE(IsPickList(7, 4));
  // The right upper ball joint X is a measurement: clearing the vehicle leaves it empty, never
  // "-1" (a joint across the centreline).
  EXPECT_FALSE(IsPickList(3, 0));
  SpecStore cleared;
  cleared.SetText(3, 0, "27");
  cleared.Clear(kKindVehicle);
  EXPECT_EQ(cleared.Text(3, 0), "");
  EXPECT_FALSE(IsPickList(2, 13));
}

TEST(SpecStore, ValuesAndPickIndex) {
  SpecStore s;
  s.SetText(2, 0, "3200 lb");
  EXPECT_DOUBLE_EQ(s.Value(2, 0), 3200);
  // An empty pick-list slot reads as index -1, a leading blank (" 3") still reads as 3, and "3200
  // lb" gives its leading number.
  EXPECT_EQ(s.PickIndex(2, 14), -1);
  s.SetText(2, 14, " 3");
  EXPECT_EQ(s.PickIndex(2, 14), 3);
  // Reading outside a menu quietly gives an empty text, while writing there stops the program (see
  // the death test).
  EXPECT_EQ(s.Text(1, 99), "");
}

TEST(SpecStore, NamedSlotsAddressTheirMenuAndSpec) {
  struct Case {
    SpecSlot slot;
    int index;
    bool pickList;
  };
  // Each named slot must give the flat index that SlotOf gives for its menu and spec, and the same
  // pick-list answer.
  const Case cases[] = {
      {kCubicInches, 1, false},           {kClutchFlywheel, 2, true},
      {kVehicleWeight, 8, false},         {kAxleRatio, 14, false},
      {kRearTireType, 22, true},          {kTireTractionFactor, 27, false},
      {kRightFrontSpringRate, 69, false}, {kFrontPanhardSide, 95, false},
      {kRearSuspensionType, 111, true},   {kRightRearTrack, 121, false},
      {kTrackBanking, 152, false},        {kBrakingStyle, 155, true},
      {kMatchEngine, 174, true},          {JackingCornerWeight(3), 186, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.slot.Index(), c.index) << c.slot.MenuNumber() << "," << c.slot.Spec();
    EXPECT_EQ(IsPickList(c.slot), c.pickList) << c.index;
  }
  SpecStore s;
  // A write through a named slot is seen by the menu and spec read and by the raw slot read alike.
  s.SetText(kTrackBanking, "24");
  EXPECT_EQ(s.Text(kMenuConditions, 10), "24");
  EXPECT_DOUBLE_EQ(s.Value(kTrackBanking), 24);
  EXPECT_EQ(s.Slot(152), "24");
}

// Writing outside a menu is a programming error: the program stops with the place of the call
// rather than losing the value.
TEST(SpecStoreDeathTest, WritingOutsideAMenuStops) {
  SpecStore s;
  EXPECT_DEATH(s.SetText(1, 99, "lost"), "spec number outside its menu");
  // Spec 8 of menu 1 is the first spec past that menu's eight slots; menu 12 is outside the table
  // altogether.
  EXPECT_DEATH(s.SetText(1, 8, "lost"), "spec number outside its menu");
  EXPECT_DEATH(s.SetText(12, 0, "lost"), "spec number outside its menu");
  // kSpecSlotCount is one past the last slot, so it and -1 both lie outside the store.
  EXPECT_DEATH(s.SetSlot(kSpecSlotCount, "lost"), "spec slot outside the store");
  EXPECT_DEATH(s.SetSlot(-1, "lost"), "spec slot outside the store");
}

TEST(SpecStore, ClearVehicleKeepsRunningConditions) {
  SpecStore s;
  s.SetText(2, 0, "3200");
  s.SetText(2, 14, "3");
  s.SetText(5, 2, "75");
  s.SetText(7, 1, "5800");
  s.powerCurve[0] = {"4000", "400", "305"};
  s.comments = {"v", "e", "f", "r"};
  s.files[1] = {"/x/e.eng", "e.eng"};
  s.changed = {1, 1, 1, 1};
  // Clearing the vehicle empties menu 2 measurements and sets its pick lists to "-1", but menus 5
  // and 7 keep their texts; the curve, comments, file names and changed flags are reset too.
  s.ClearVehicle();
  EXPECT_EQ(s.Text(2, 0), "");
  EXPECT_EQ(s.Text(2, 14), "-1");
  EXPECT_EQ(s.Text(5, 2), "75");
  EXPECT_EQ(s.Text(7, 1), "5800");
  EXPECT_EQ(s.powerCurve[0], PowerCurveRow{});
  EXPECT_EQ(s.comments[0], "");
  EXPECT_EQ(s.DisplayName(1), "Untitled");
  EXPECT_EQ(s.changed, ChangedFlags{});
}

TEST(SpecStore, ClearComponents) {
  SpecStore s;
  // Menu 3 has 76 specs and menu 4 is filled through spec 30, so the clear tests below see which
  // slots each clear leaves alone.
  for (int spec = 0; spec < 76; ++spec) s.SetText(3, spec, "1");
  for (int spec = 0; spec < 31; ++spec) s.SetText(4, spec, "2");
  s.SetText(1, 1, "350");
  s.SetText(1, 2, "1");
  // Clearing the engine also marks the vehicle as changed.
  s.ClearEngine();
  EXPECT_EQ(s.Text(1, 1), "");
  EXPECT_EQ(s.Text(1, 2), "-1");
  EXPECT_EQ(s.changed.vehicle, 1);
  s.ClearFront();
  EXPECT_EQ(s.Text(3, 0), "");
  EXPECT_EQ(s.Text(3, 32), "1");  // result field kept in the store
  EXPECT_EQ(s.Text(3, 54), "1");
  // The rear clear keeps spec 0 and spec 27 of menu 4 but empties spec 26.
  s.ClearRear();
  EXPECT_EQ(s.Text(4, 0), "2");
  EXPECT_EQ(s.Text(4, 26), "");
  EXPECT_EQ(s.Text(4, 27), "2");
}

}  // namespace ovw
