#include "core/data/hdr_selections.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

TEST(HdrSelections, EachListHoldsItsOwnField) {
  // Distinct values, so a field read into the wrong list shows.
  HdrInfo hdr;
  hdr.Ser1Baud = 1;
  hdr.Ser1Prty = 2;
  hdr.Ser1Stop = 3;
  hdr.Ser2Baud = 4;
  hdr.Ser2Prty = 5;
  hdr.Ser2Stop = 6;
  hdr.Area = 47;
  EXPECT_EQ(HdrToSelections(hdr), (HdrSelections{1, 2, 3, 4, 5, 6, 47}));

  HdrInfo back;
  back.HdrInfoChanged = true;
  HdrFromSelections(HdrToSelections(hdr), back);
  EXPECT_EQ(HdrToSelections(back), HdrToSelections(hdr));
  EXPECT_TRUE(back.HdrInfoChanged);  // not the conversion's to decide
}

TEST(HdrSelections, FreshSettingsAndListsWithoutSelection) {
  EXPECT_EQ(HdrToSelections(HdrInfo{}), (HdrSelections{3, 0, 0, 3, 0, 0, 13}));
  HdrInfo hdr;
  HdrFromSelections({-1, 0, 1, 5, -1, 0, 12}, hdr);
  EXPECT_EQ(HdrToSelections(hdr), (HdrSelections{255, 0, 1, 5, 255, 0, 12}));
}

}  // namespace
}  // namespace varnel
