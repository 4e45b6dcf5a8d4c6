/*
 * Tests the header settings page rules and the page-wide command rules. Choosing the MIDI baud on
 * port 2 forces port 2's parity and stop bits to their first item and locks them. Showing stored
 * values selects them without marking an operator change. The apply command needs a connection, a
 * change and every list selected. The edit menu and config commands depend on the page, and
 * version numbers become labels.
 */
#include "core/session/hdr_page.h"

#include <gtest/gtest.h>

#include "core/session/page_rules.h"

namespace varnel {
namespace {

// Size of the area list passed to ShowHdrInfo; area 48 is the last index it can select.
constexpr int kAreas = 49;

TEST(HdrPage, MidiOnPort2FixesAndGreysParityAndStopBits) {
  HdrInfo hdr;
  HdrPageState sel = ShowHdrInfo(hdr, kAreas);
  HdrOptComboChange(sel, kSer2Prty, 2, hdr);
  HdrOptComboChange(sel, kSer2Stop, 1, hdr);
  HdrOptComboChange(sel, kSer2Baud, kMidiBaudIndex, hdr);
  EXPECT_TRUE(sel.port2_locked);
  EXPECT_EQ(sel.index[kSer2Prty], 0);
  EXPECT_EQ(sel.index[kSer2Stop], 0);
  EXPECT_TRUE(hdr.HdrInfoChanged);
  HdrOptComboChange(sel, kSer2Baud, 3, hdr);
  EXPECT_FALSE(sel.port2_locked);
  EXPECT_EQ(sel.index[kSer2Prty], 0);
  EXPECT_EQ(sel.index[kSer2Stop], 0);
}

TEST(HdrPage, ShowHdrInfoSelectsStoredIndexes) {
  HdrInfo hdr;
  hdr.Ser2Baud = kMidiBaudIndex;
  hdr.Ser2Prty = 2;  // as received: left selected, though greyed
  hdr.Ser1Prty = 7;  // beyond its list
  hdr.Area = 48;
  const HdrPageState sel = ShowHdrInfo(hdr, kAreas);
  EXPECT_EQ(sel.index[kSer1Baud], 3);
  EXPECT_EQ(sel.index[kSer1Prty], -1);
  EXPECT_EQ(sel.index[kSer2Prty], 2);
  EXPECT_EQ(sel.index[kArea], 48);
  EXPECT_TRUE(sel.port2_locked);
  EXPECT_FALSE(sel.AllSelected());
  EXPECT_FALSE(hdr.HdrInfoChanged);  // showing is no operator change
}

TEST(HdrPage, CfgLineOfTheInitialSettings) {
  // The line is built from the selections, not from HdrInfo directly, so default header values
  // give this fixed string.
  EXPECT_EQ(CfgLineFromSelections(ShowHdrInfo(HdrInfo{}, kAreas)), "0300000300000D");
}

TEST(HdrPage, ApplyNeedsConnectionChangeAndAllSelections) {
  HdrInfo hdr;
  HdrPageState none;
  const HdrPageState all = ShowHdrInfo(hdr, kAreas);
  struct Case {
    bool connected;
    bool changed;
    const HdrPageState* sel;
    bool enabled;
  } cases[] = {
      {true, true, &all, true},   {false, true, &all, false}, {true, false, &all, false},
      {true, true, &none, false},
  };
  for (const auto& c : cases) {
    hdr.HdrInfoChanged = c.changed;
    // Only the first case enables: connected, changed, and every list selected. Dropping any one
    // of the three disables it.
    EXPECT_EQ(PutHdrInfoEnabled(c.connected, hdr, *c.sel), c.enabled);
  }
  EXPECT_FALSE(SaveCfgEnabled(none));
  EXPECT_TRUE(SaveCfgEnabled(all));
}

TEST(PageRules, EditMenuAndSettingsCommandsFollowThePage) {
  for (Page p : {Page::Schedule, Page::Table, Page::Pattern, Page::Setup, Page::Log}) {
    EXPECT_EQ(EditMenuEnabled(p), p != Page::Setup);
    EXPECT_EQ(CfgCommandsVisible(p), p == Page::Setup);
  }
}

TEST(PageRules, VersionLabels) {
  // Zero prints placeholders. Otherwise the number is split at hundreds, so 123 → 1.23 and 1005 →
  // 10.05, with the fraction always two digits.
  EXPECT_EQ(FirmwareVersionLabel(0), "VARNEL V_.__");
  EXPECT_EQ(FirmwareVersionLabel(123), "VARNEL V1.23");
  EXPECT_EQ(FirmwareVersionLabel(1005), "VARNEL V10.05");
  // An rfind at position 0 returning 0 is a prefix test.
  EXPECT_EQ(ProgramVersionLabel().rfind("Version ", 0), 0u);
  EXPECT_EQ(ProgramVersionLabel().substr(ProgramVersionLabel().size() - 2), ".0");
}

}  // namespace
}  // namespace varnel
