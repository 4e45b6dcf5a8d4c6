// The transfer commands against the device model over an in-memory port.

#include "core/link/transfers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/data/schedule_ops.h"
#include "core/link/line_layouts.h"
#include "core/link/send_check.h"
#include "sim/model/varnek_model.h"
#include "tests/support/same_on_device.h"
#include "tests/support/sample_data.h"
#include "tests/sim/transfer_host_fake.h"
#include "tests/support/memory_port.h"
#include "tests/support/script_prompter.h"
#include "tests/sim/model_link.h"

namespace varnel {
namespace {

using test::FakeHost;
using test::MemoryPort;
using test::ScriptPrompter;
using test::SequenceClock;

// Adds nothing to ModelLinkTest. The model starts empty unless a test fills it, and the log stays
// hidden.
class TransfersTest : public test::ModelLinkTest {};

TEST_F(TransfersTest, ReceiveAllCopiesTheDeviceProgramme) {
  test::FillSample(model.Data());
  // What the window held before: 10 entries, comments and tags, marks.
  for (int i = 0; i < 10; ++i) data.Schedule[i].Kind = kSchDated;
  // Comment and tag exist only in the program, so a receive must leave them as they were, although
  // it overwrites every field the device holds.
  data.Tables[0].Steps[0].Comment = "morning";
  data.Tables[0].Steps[0].Tag = 77;
  for (auto& t : data.Tables) t.SendPending = true;
  for (auto& p : data.Patterns) p.SendPending = true;
  data.Hdr.HdrInfoChanged = true;

  EXPECT_EQ(tr.ReceiveAll(), ReceiveResult::Done);

  EXPECT_TRUE(test::SameOnDevice(data, model.Data()));
  EXPECT_EQ(data.Schedule[4].Kind, kSchEveryYear);
  // The window held 10 entries before, but the device holds 5, so the receive empties slots 5 and
  // up rather than keeping them.
  for (int i = 5; i < kSchItemCount; ++i) EXPECT_EQ(data.Schedule[i].Kind, kSchEmpty) << i;
  EXPECT_EQ(data.Tables[0].Steps[0].Comment, "morning");
  EXPECT_EQ(data.Tables[0].Steps[0].Tag, 77);
  for (const auto& t : data.Tables) EXPECT_FALSE(t.SendPending);
  for (const auto& p : data.Patterns) EXPECT_FALSE(p.SendPending);
  EXPECT_FALSE(data.Hdr.HdrInfoChanged);
  EXPECT_EQ(state.FirmwareVersion, 100);
  EXPECT_EQ(host.hdr_shown, 1);
  EXPECT_EQ(host.shown_hdr.Ser2Baud, 5);
  EXPECT_EQ(host.schedule_received, 1);
  EXPECT_EQ(host.receive_finished, 1);
  EXPECT_FALSE(host.progress_open);
  EXPECT_EQ(host.progress, (std::vector<TransferStep>{TransferStep::GetSettings, TransferStep::GetSchedule,
                                                      TransferStep::GetTables, TransferStep::GetPatterns}));
  EXPECT_EQ(state.LinkBusy, 0);
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_GE(port.now_ms, 1000);  // the two pauses
  // 3 + 6 schedule + (2+4+6 + 29 single) steps + (4+4 + 48 single) records
  EXPECT_EQ(port.written.size(), 3u + 6 + 12 + 29 + 8 + 48);
}

// Slot 0 is the end mark because its kind is unset, yet its time and pattern still come back.
// Every later slot is reset to an empty comment and a tag equal to its index.
TEST_F(TransfersTest, ReceiveEndsTablesAndPatternsAtTheirEndMarks) {
  // Step 0 comes back unset but with a time and a pattern.
  model.Data().Tables[0].Steps[0].Time = 5;
  model.Data().Tables[0].Steps[0].PatternNo = 3;
  for (int r = 0; r < 3; ++r) model.Data().Patterns[0].Records[r].Target = kTargetSer2;
  for (int s = 0; s < kStepCount; ++s) {
    data.Tables[0].Steps[s].Kind = kStepClock;
    data.Tables[0].Steps[s].Comment = "old";
  }
  for (int r = 0; r < kRecordCount; ++r) {
    data.Patterns[0].Records[r].Target = kTargetContact;
    data.Patterns[0].Records[r].Comment = "old";
  }

  ASSERT_EQ(tr.ReceiveAll(), ReceiveResult::Done);

  const auto& steps = data.Tables[0].Steps;
  EXPECT_EQ(steps[0].Kind, kStepUnset);
  EXPECT_EQ(steps[0].Time, 5);
  EXPECT_EQ(steps[0].PatternNo, 3);
  EXPECT_EQ(steps[0].Comment, "old");
  for (int s = 1; s < kStepCount; ++s) {
    EXPECT_EQ(steps[s].Kind, kStepUnset);
    EXPECT_EQ(steps[s].Comment, "");
    EXPECT_EQ(steps[s].Tag, s);
  }
  const auto& recs = data.Patterns[0].Records;
  for (int r = 0; r < 3; ++r) EXPECT_EQ(recs[r].Target, kTargetSer2);
  EXPECT_EQ(recs[3].Target, kTargetEmpty);
  // Record 3 is the pattern's end mark. It was read from the device, so it keeps its comment,
  // while the unread slots after it lose theirs.
  EXPECT_EQ(recs[3].Comment, "old");  // received, comment kept
  for (int r = 4; r < kRecordCount; ++r) {
    EXPECT_EQ(recs[r].Target, kTargetEmpty);
    EXPECT_EQ(recs[r].Comment, "");
  }
}

// One fault per case. Each case checks the failures shown, in order, the warning count and the
// result, and that a receive which did not finish left the window's data and the host untouched.
TEST_F(TransfersTest, ReceiveFailures) {
  using enum TransferPhase;
  using enum FailureKind;
  struct Case {
    const char* name;
    std::function<void(sim::VarnekModel&)> fault;
    ReceiveResult result;
    std::vector<TransferFailure> shown;  // errors and warnings, in order
    int warnings;
  };
  const Case cases[] = {
      {"start refused", [](auto& m) { m.Fault().refuse = {"!S"}; }, ReceiveResult::Refused, {}, 0},
      {"start unanswered", [](auto& m) { m.Fault().silent = {"!S"}; }, ReceiveResult::Refused,
       {UnansweredCommand("!S")}, 1},
      {"version 0.99", [](auto& m) { m.SetFirmware(0x063); }, ReceiveResult::Failed,
       {OldFirmwareVersion(99)}, 0},
      {"version reply short", [](auto& m) { m.Fault().cut = {"?V"}; }, ReceiveResult::Failed,
       {TransferFailure(Version, Malformed)}, 0},
      {"version refused", [](auto& m) { m.Fault().refuse = {"?V"}; }, ReceiveResult::Failed,
       {TransferFailure(Version, Refused)}, 0},
      // A device that is only slow is not told its version does not do.
      {"version too slow", [](auto& m) { m.Fault().slow = {"?V"}, m.Fault().delay_ms = 250; }, ReceiveResult::Failed,
       {TransferFailure(Version, Unanswered)}, 0},
      {"settings short", [](auto& m) { m.Fault().cut = {"?I"}; }, ReceiveResult::Failed,
       {TransferFailure(Settings, Malformed)}, 0},
      {"schedule entry 3 unanswered", [](auto& m) { m.Fault().silent = {"?S03"}; }, ReceiveResult::Failed,
       {TransferFailure(Schedule, Unanswered, -1, 3)}, 0},
      {"step short", [](auto& m) { m.Fault().cut = {"?T0101"}; }, ReceiveResult::Failed,
       {TransferFailure(Tables, Malformed, 1, 1)}, 0},
      {"record refused", [](auto& m) { m.Fault().refuse = {"?P0102"}; }, ReceiveResult::Failed,
       {TransferFailure(Patterns, Refused, 1, 2)}, 0},
      {"reply too slow", [](auto& m) { m.Fault().slow = {"?T00"}, m.Fault().delay_ms = 250; },
       ReceiveResult::Failed, {TransferFailure(Tables, Unanswered, 0, 0)}, 0},
      {"entry 2 echoes another", [](auto& m) { m.Fault().wrong_echo = {"?S02"}; }, ReceiveResult::Failed,
       {TransferFailure(Schedule, WrongEcho, -1, 2)}, 0},
      {"step echoes another", [](auto& m) { m.Fault().wrong_echo = {"?T0001"}; }, ReceiveResult::Failed,
       {TransferFailure(Tables, WrongEcho, 0, 1)}, 0},
      {"record fields garbled", [](auto& m) { m.Fault().garble = {"?P0001"}; }, ReceiveResult::Failed,
       {TransferFailure(Patterns, Malformed, 0, 1)}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model = sim::VarnekModel{};
    test::FillSample(model.Data());
    c.fault(model);
    data = DeviceData{};
    // Every entry is set to a kind the sample does not produce everywhere, so any write by a
    // failed receive would show in the final loop.
    for (int i = 0; i < kSchItemCount; ++i) data.Schedule[i].Kind = kSchEveryYear;
    prompter.shown.clear();
    prompter.failures.clear();
    host = FakeHost{};
    state.Connected = true;
    // A fresh port drops bytes still queued from the last case and resets its clock. It has no
    // write hook, so the hook to the model is attached again.
    port = MemoryPort{};
    port.on_write = [this](const std::string& bytes, MemoryPort& p) {
      for (const auto& a : model.Feed(bytes)) p.Arrive(a.bytes, a.delay_ms, a.byte_gap_ms);
    };

    EXPECT_EQ(tr.ReceiveAll(), c.result);
    EXPECT_EQ(prompter.failures, c.shown);
    EXPECT_EQ(prompter.Count("warning"), c.warnings);
    if (c.result == ReceiveResult::Failed) {
      // A failed receive ends with an error dialog, and its caption is this fixed text.
      EXPECT_EQ(prompter.shown.back().caption, "エラー");
    }
    // A receive that did not end changes nothing and tells the host nothing.
    EXPECT_EQ(host.receive_finished, 0);
    EXPECT_EQ(host.hdr_shown, 0);
    EXPECT_FALSE(host.progress_open);
    EXPECT_EQ(state.LinkBusy, 0);
    for (int i = 0; i < kSchItemCount; ++i) EXPECT_EQ(data.Schedule[i].Kind, kSchEveryYear) << i;
  }
}

TEST_F(TransfersTest, ReceiveCancelledAtTheSaveQuestionDoesNothing) {
  // Cancel at the save question returns before the link is used: not one line is written.
  host.save_answer = SaveAnswer::Cancel;
  EXPECT_EQ(tr.ReceiveAll(), ReceiveResult::Cancelled);
  EXPECT_TRUE(port.written.empty());
  EXPECT_EQ(host.receive_finished, 0);
}

TEST_F(TransfersTest, ReceiveWithHiddenLogLeavesItEmpty) {
  ASSERT_EQ(tr.ReceiveAll(), ReceiveResult::Done);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TransfersTest, ConnectPaths) {
  struct Case {
    const char* name;
    std::vector<std::string> silent;
    bool yes;
    bool connected;
    int questions;
    int warnings;
    int version_requests;
    bool tables_marked;
    int receives;
  };
  const Case cases[] = {
      {"yes receives", {}, true, true, 1, 0, 1, false, 1},
      {"no reads the version and marks the tables", {}, false, true, 1, 0, 1, true, 0},
      {"no answer to !C", {"!C"}, true, false, 0, 1, 0, false, 0},
      {"no answer to !S, yes", {"!S"}, true, false, 1, 1, 0, false, 0},
      {"no answer to !S, no", {"!S"}, false, false, 1, 1, 1, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model = sim::VarnekModel{};
    model.Fault().silent = c.silent;
    // The yes path receives, so it needs firmware the version check accepts. The no path gets
    // firmware that fails it, which shows that the no path reads the version without rejecting it.
    model.SetFirmware(c.yes ? 0x064 : 0x050);  // no version limit on the no path
    data = DeviceData{};
    data.Patterns[7].SendPending = true;
    // Reset to defaults, so a case that disconnected or left LinkBusy raised does not carry into
    // the next.
    state = {};
    state.PortOpen = true;
    prompter = ScriptPrompter{};
    prompter.yes = c.yes;
    host = FakeHost{};
    port.written.clear();

    // Connect reports whether "!C" was accepted; the offer to receive is
    // asked while no status poll may run.
    int asked = 0;
    const auto offer = [&] {
      ++asked;
      EXPECT_GT(state.LinkBusy, 0);
      return c.yes;
    };
    // Connect's result follows "!C" alone: a silent "!S" still returns true, although Connected
    // stays false.
    EXPECT_EQ(tr.Connect(offer), c.silent.empty() || c.silent[0] == "!S");
    EXPECT_EQ(state.Connected, c.connected);
    EXPECT_EQ(asked, c.questions);
    EXPECT_EQ(prompter.Count("warning"), c.warnings);
    EXPECT_EQ(Written("?V"), c.version_requests);
    EXPECT_EQ(host.receive_finished, c.receives);
    for (int t = 0; t < kTableCount; ++t) EXPECT_EQ(data.Tables[t].SendPending, c.tables_marked) << t;
    // Pattern 7's mark is cleared only by the receive on the yes path. Pattern 8 was never marked
    // and must stay so, because the no path marks tables only.
    EXPECT_EQ(data.Patterns[7].SendPending, c.receives == 0);  // patterns untouched unless received
    EXPECT_FALSE(data.Patterns[8].SendPending);
    if (c.version_requests && !c.yes) {
      EXPECT_EQ(state.FirmwareVersion, 0x50);
    }
    EXPECT_EQ(state.LinkBusy, 0);
  }
}

// The link operation alone, as the command line connects: no question, no
// version, no marks.
TEST_F(TransfersTest, ConnectLinkOnlyConnects) {
  state.Connected = false;
  EXPECT_TRUE(tr.ConnectLink());
  EXPECT_TRUE(state.Connected);
  EXPECT_EQ(port.written, (std::vector<std::string>{"!C\r", "!S\r"}));
  EXPECT_TRUE(prompter.shown.empty());
  for (const auto& t : data.Tables) EXPECT_FALSE(t.SendPending);
  // A refused "!C" leaves the link disconnected and nothing raised.
  model.Fault().refuse = {"!C"};
  EXPECT_FALSE(tr.ConnectLink());
  EXPECT_FALSE(state.Connected);
  EXPECT_EQ(state.LinkBusy, 0);
}

TEST_F(TransfersTest, SendAllLeavesTheDeviceHoldingTheData) {
  test::FillSample(data);
  for (auto& t : data.Tables) t.SendPending = true;
  for (auto& p : data.Patterns) p.SendPending = true;
  data.Hdr.HdrInfoChanged = true;
  // The lists in order are Ser1Baud, Ser1Prty, Ser1Stop, Ser2Baud, Ser2Prty, Ser2Stop and Area.
  // {4, 1, 0, 5, 0, 1, 0} are the sample's own header values, so the device's settings match data
  // after the send.
  host.selections = {4, 1, 0, 5, 0, 1, 0};

  EXPECT_TRUE(tr.ExecuteSendAll());

  EXPECT_TRUE(test::SameOnDevice(data, model.Data()));
  EXPECT_EQ(Written(":I"), 1);
  // The schedule's 5 entries plus the end marker make 6. Tables of 1, 3 and 5 steps send 2, 4 and
  // 6 lines, and the other 29 tables one end marker each. Patterns of three records send 4 lines
  // each, and the other 48 one each.
  EXPECT_EQ(Written(":S"), 6);
  EXPECT_EQ(Written(":T"), 2 + 4 + 6 + 29);
  EXPECT_EQ(Written(":P"), 4 + 4 + 48);
  EXPECT_FALSE(data.Hdr.HdrInfoChanged);
  for (const auto& t : data.Tables) EXPECT_FALSE(t.SendPending);
  for (const auto& p : data.Patterns) EXPECT_FALSE(p.SendPending);
  EXPECT_EQ(host.send_finished, 1);
  EXPECT_EQ(host.progress, (std::vector<TransferStep>{TransferStep::PutSettings, TransferStep::PutSchedule,
                                                      TransferStep::PutTables, TransferStep::PutPatterns}));
  EXPECT_EQ(state.LinkBusy, 0);
}

TEST_F(TransfersTest, SendAllSendsOnlyWhatIsMarked) {
  test::FillSample(data);
  data.Tables[2].SendPending = true;
  EXPECT_TRUE(tr.SendAll());
  EXPECT_EQ(Written(":I"), 0);  // unchanged settings are not sent
  // The schedule goes out whole although nothing marked it; of the tables, only table 2 is sent,
  // as 5 steps plus the end marker.
  EXPECT_EQ(Written(":S"), 6);
  EXPECT_EQ(Written(":T02"), 6);
  EXPECT_EQ(Written(":T"), 6);
  EXPECT_EQ(Written(":P"), 0);
}

TEST_F(TransfersTest, SendAllAfterConnectWithoutReceive) {
  data.Patterns[4].SendPending = true;
  // Answering no marks every table (see ConnectPaths), so each of the 32 tables goes out as its
  // end marker. Of the patterns, only pattern 4, which the test marked, is sent.
  ASSERT_TRUE(tr.Connect([] { return false; }));
  port.written.clear();
  EXPECT_TRUE(tr.ExecuteSendAll());
  EXPECT_EQ(Written(":S"), 1);   // the empty schedule is its end marker
  EXPECT_EQ(Written(":T"), 32);  // every table, each as its end marker
  EXPECT_EQ(Written(":P"), 1);
  EXPECT_EQ(Written(":P04"), 1);
}

TEST_F(TransfersTest, SendAllGoesOnAfterRefusals) {
  test::FillSample(data);
  for (auto& t : data.Tables) t.SendPending = true;
  model.Fault().refuse = {":T0101", ":S02"};
  EXPECT_FALSE(tr.SendAll());
  // Lines ":S00" to ":S02" go out; the refused third line ends the schedule phase.
  EXPECT_EQ(Written(":S"), 3);      // the schedule phase ends at the refusal
  EXPECT_EQ(Written(":T01"), 2);    // table 1 ends there
  EXPECT_EQ(Written(":T02"), 6);    // and the next table is sent
  // A refused line still clears the marks, because the send went on to the end. The refusal shows
  // no dialog and keeps the link connected; only send_finished stays 0.
  for (const auto& t : data.Tables) EXPECT_FALSE(t.SendPending);
  EXPECT_EQ(host.send_finished, 0);  // the device does not hold what was refused
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_TRUE(state.Connected);
}

TEST_F(TransfersTest, SendAllToADeviceThatStoppedAnswering) {
  data.Tables[0].SendPending = true;
  data.Tables[5].SendPending = true;
  data.Patterns[1].SendPending = true;
  // Unlike a refusal, a device that stops answering ends the whole send. The marks stay, so the
  // next send repeats every part.
  model.Fault().hangup_after = 1;  // answers the first line only
  EXPECT_FALSE(tr.SendAll());
  EXPECT_FALSE(state.Connected);
  // The second line waits once: one warning, and the send ends there.
  EXPECT_EQ(prompter.Count("warning"), 1);
  EXPECT_EQ(port.written.size(), 2u);
  EXPECT_TRUE(data.Tables[0].SendPending);
  EXPECT_TRUE(data.Tables[5].SendPending);
  EXPECT_TRUE(data.Patterns[1].SendPending);
  EXPECT_EQ(host.send_finished, 0);
}

// A step set to 未設定 between others leaves a free slot in the table; the
// send puts the table in the order its page shows after normalising, the
// page first, so the device holds every step.
TEST_F(TransfersTest, SendAllPacksATableWithAGapInTheOrderThePageShows) {
  TblStep* steps = data.Tables[0].Steps.data();
  // Slot 1 is left unset between the steps, and the times 9h, 7h and 8h are out of order, so the
  // send must both close the gap and sort.
  for (int s : {0, 2, 3}) {
    steps[s].Kind = kStepClock;
    steps[s].PatternNo = 1;
  }
  steps[0].Time = 9 * 3600;
  steps[2].Time = 7 * 3600;
  steps[3].Time = 8 * 3600;
  data.Tables[0].SendPending = true;
  int lines_when_ordered = -1;
  host.on_put_in_order = [&] { lines_when_ordered = static_cast<int>(port.written.size()); };

  EXPECT_TRUE(tr.SendAll());

  // 0 means PutShownInOrder ran before any line was written, so the order sent is the order the
  // page shows.
  EXPECT_EQ(lines_when_ordered, 0);
  const auto& held = model.Data().Tables[0].Steps;
  EXPECT_EQ((std::vector<int32_t>{held[0].Time, held[1].Time, held[2].Time, held[3].Kind}),
            (std::vector<int32_t>{7 * 3600, 8 * 3600, 9 * 3600, kStepUnset}));
  // The data holds the order sent, so the page shows it.
  EXPECT_EQ((std::vector<int32_t>{steps[0].Time, steps[1].Time, steps[2].Time}),
            (std::vector<int32_t>{7 * 3600, 8 * 3600, 9 * 3600}));
  // Three steps plus the end marker.
  EXPECT_EQ(Written(":T00"), 4);
}

// What the device cannot hold stops the send before its first line, named
// by its place; the marks stay.
TEST_F(TransfersTest, SendAllRefusesWhatTheDeviceCannotHold) {
  using enum HoldProblem;
  struct Case {
    const char* name;
    std::function<void(DeviceData&, HdrSelections&)> make;
    std::vector<CannotHold> cannot;
  };
  // 255 is what a list gives when nothing in it is selected. high is the last index the list
  // offers, for example 4 for serial port 1's baud.
  auto beyond = [](int list, int high) { return CannotHold{.problem = NotInList, .list = list, .value = 255, .high = high}; };
  const Case cases[] = {
      {"a year before 2000",
       [](DeviceData& d, HdrSelections&) { SetSchDates(d.Schedule[1], {1999, 1, 1}, {1999, 12, 31}); },
       {{.problem = YearOutside, .entry = 1, .value = 1999, .start = true},
        {.problem = YearOutside, .entry = 1, .value = 1999, .start = false}}},
      {"a year after 2099", [](DeviceData& d, HdrSelections&) { SetSchDates(d.Schedule[0], {2026, 1, 1}, {2100, 1, 1}); },
       {{.problem = YearOutside, .entry = 0, .value = 2100, .start = false}}},
      {"a table number past 32", [](DeviceData& d, HdrSelections&) { d.Schedule[0].TableNo = 40; },
       {{.problem = NoSuchTable, .entry = 0, .value = 41}}},
      // Named where the page shows it after normalising: the two sunset
      // steps come first.
      {"a pattern number past 50", [](DeviceData& d, HdrSelections&) { d.Tables[2].Steps[0].PatternNo = 77; },
       {{.problem = NoSuchPattern, .table = 2, .step = 2, .value = 78}}},
      {"31250 baud on serial port 1",
       [](DeviceData& d, HdrSelections& sel) {
         d.Hdr.HdrInfoChanged = true;
         sel[kSer1Baud] = kMidiBaudIndex;
       },
       {{.problem = MidiOnPort1, .list = kSer1Baud, .value = kMidiBaudIndex}}},
      {"settings beyond their lists",
       [](DeviceData& d, HdrSelections& sel) {
         d.Hdr.HdrInfoChanged = true;
         sel = {255, 255, 255, 255, 255, 255, 255};
       },
       {beyond(kSer1Baud, 4), beyond(kSer1Prty, 2), beyond(kSer1Stop, 1), beyond(kSer2Baud, 5),
        beyond(kSer2Prty, 2), beyond(kSer2Stop, 1), beyond(kArea, 48)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data = DeviceData{};
    test::FillSample(data);
    for (auto& t : data.Tables) t.SendPending = true;
    // The fake's default selections are restored because the case before may have set all of them
    // to 255.
    host.selections = {3, 0, 0, 3, 0, 0, 13};
    c.make(data, host.selections);
    prompter = ScriptPrompter{};
    port.written.clear();

    EXPECT_FALSE(tr.SendAll());

    EXPECT_TRUE(port.written.empty());
    EXPECT_EQ(prompter.failures, std::vector<TransferFailure>{CannotHoldValues(c.cannot)});
    EXPECT_EQ(prompter.Count("error"), 1);
    // Table 3 is empty in the sample but marked, so its mark remaining shows that a refused check
    // clears nothing.
    EXPECT_TRUE(data.Tables[3].SendPending);
    EXPECT_EQ(host.send_finished, 0);
    EXPECT_EQ(state.LinkBusy, 0);
  }
  // Only what is sent is checked: a table that is not marked is not.
  data = DeviceData{};
  test::FillSample(data);
  data.Tables[2].Steps[0].PatternNo = 77;
  data.Tables[0].SendPending = true;
  prompter = ScriptPrompter{};
  EXPECT_TRUE(tr.SendAll());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TransfersTest, GeneralSettingsSend) {
  // Refused: the mark is cleared all the same.
  data.Hdr.HdrInfoChanged = true;
  host.selections = {0, 2, 1, 5, 0, 0, 48};
  model.Fault().refuse = {":I"};
  EXPECT_FALSE(tr.ExecuteSendHdrInfo());
  // Seven lists of two digits each: 0, 2, 1, 5, 0, 0 and 48, with the area written in hexadecimal
  // as "30".
  EXPECT_EQ(port.written.back(), ":I00020105000030\r");
  EXPECT_FALSE(data.Hdr.HdrInfoChanged);
  // The mark is cleared and the area is stored even though the device refused the line.
  EXPECT_EQ(data.Hdr.Area, 48);

  // Not enabled without a change or with a list left without selection.
  port.written.clear();
  // After the refusal the mark is clear, so this writes nothing and still returns true.
  EXPECT_TRUE(tr.ExecuteSendHdrInfo());
  data.Hdr.HdrInfoChanged = true;
  host.selections[2] = -1;
  EXPECT_FALSE(tr.CanSendHdrInfo());
  // A list without a selection makes CanSendHdrInfo false, so the Execute form writes nothing; the
  // mark stays set.
  EXPECT_TRUE(tr.ExecuteSendHdrInfo());
  EXPECT_TRUE(port.written.empty());
  // Sent directly, a list without selection would give 255, which no list
  // offers: it is told and nothing is sent.
  model.Fault().refuse.clear();
  // SendHdrInfo skips the enabling check, so the values themselves are checked, and the first list
  // without a selection, Ser1Stop, is reported with 255.
  EXPECT_FALSE(tr.SendHdrInfo());
  EXPECT_TRUE(port.written.empty());
  const CannotHold stop_bits{.problem = HoldProblem::NotInList, .list = kSer1Stop, .value = 255, .high = 1};
  EXPECT_EQ(prompter.failures, std::vector<TransferFailure>{CannotHoldValues({stop_bits})});
  EXPECT_TRUE(data.Hdr.HdrInfoChanged);
}

TEST_F(TransfersTest, Disconnect) {
  EXPECT_TRUE(tr.Disconnect());
  // "!X" and then "!P"; when "!X" is refused, "!P" is never written and the link stays connected.
  EXPECT_EQ(port.written, (std::vector<std::string>{"!X\r", "!P\r"}));
  EXPECT_FALSE(state.Connected);

  state.Connected = true;
  port.written.clear();
  model.Fault().refuse = {"!X"};
  EXPECT_FALSE(tr.Disconnect());
  EXPECT_EQ(port.written, (std::vector<std::string>{"!X\r"}));
  EXPECT_TRUE(state.Connected);
}

TEST_F(TransfersTest, ClockFromThePc) {
  struct Case {
    const char* name;
    std::vector<DateValue> readings;
    std::string line;
  };
  // The line is ":A" followed by year, month, day, hour, minute and second, two digits each.
  const DateValue day = EncodeDate(2025, 12, 31);
  const Case cases[] = {
      {"early in the second", {day + EncodeTime(5, 6, 7, 40)}, ":A251231050607\r"},
      {"waits for the next second, date of the next reading",
       {day + EncodeTime(23, 59, 59, 950), day + EncodeTime(23, 59, 59, 990), day + 1 + EncodeTime(0, 0, 0, 10)},
       ":A260101000000\r"},
      {"gives up after 100 readings, date of the next",
       [&] {
         std::vector<DateValue> v(100, day + EncodeTime(23, 59, 59, 950));
         v.push_back(day + 1 + EncodeTime(0, 0, 0, 1));
         return v;
       }(),
       ":A260101235959\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fixed clock would never reach the next second, so each case gets a clock that gives
    // readings in turn, and its own Transfers built on that clock.
    SequenceClock seq(c.readings);
    Transfers t(data, link, host, seq);
    port.written.clear();
    EXPECT_TRUE(t.SetTimeFromPc());
    ASSERT_EQ(port.written.size(), 1u);
    EXPECT_EQ(port.written[0], c.line);
    EXPECT_EQ(model.LastClockLine() + "\r", c.line);
  }
}

// The time given, on today's date by the PC clock; nothing is asked.
TEST_F(TransfersTest, ClockToAGivenTime) {
  const struct Case {
    TimeParts time;
    std::string line;
  } cases[] = {
      {{12, 34, 56, 0}, ":A250304123456\r"},
      {{7, 5, 0, 0}, ":A250304070500\r"},
      {{0, 0, 0, 0}, ":A250304000000\r"},
      {{23, 59, 59, 0}, ":A250304235959\r"},
  };
  // The date is the fixture's clock, 2025-03-04, written as 250304; only the time comes from the
  // case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    prompter = ScriptPrompter{};
    port.written.clear();
    EXPECT_TRUE(tr.SetTimeEntered(c.time));
    EXPECT_EQ(port.written, std::vector<std::string>{c.line});
    EXPECT_TRUE(prompter.shown.empty());
  }
}

TEST_F(TransfersTest, TestRunAndLastExe) {
  PtnRec& rec = data.Patterns[2].Records[4];
  rec.Target = kTargetSer1;
  rec.Time = 30;
  // Records are counted from 1 here: record 5 is Records[4], which TestRunLine receives as index
  // 4. Record 6 is empty, and 0 and pattern -1 are outside the range.
  EXPECT_TRUE(tr.CanTestRun(2, 5));
  EXPECT_FALSE(tr.CanTestRun(2, 6));  // an empty record
  EXPECT_FALSE(tr.CanTestRun(2, 0));
  EXPECT_FALSE(tr.CanTestRun(-1, 5));
  EXPECT_TRUE(tr.TestRun(2, 5));
  EXPECT_EQ(port.written.back(), TestRunLine(2, 4, rec));
  EXPECT_EQ(model.LastTestRun() + "\r", TestRunLine(2, 4, rec));
  // Record 51 is refused before anything is written: the port still holds one line.
  EXPECT_FALSE(tr.TestRun(2, 51));
  EXPECT_EQ(port.written.size(), 1u);

  // Not connected, nobody answering: the full wait and the warning.
  state.Connected = false;
  model.Fault().silent = {"!T", "!L"};
  // Not connected, so the test run waits in full for an answer that never comes, and gives one
  // warning.
  EXPECT_FALSE(tr.TestRun(2, 5));
  EXPECT_EQ(prompter.Count("warning"), 1);
  EXPECT_FALSE(state.Connected);

  EXPECT_TRUE(tr.CanLastExe());
  EXPECT_FALSE(tr.LastExe());
  EXPECT_EQ(port.written.back(), "!L\r");
}

TEST_F(TransfersTest, EnablingRules) {
  state = {};
  EXPECT_FALSE(tr.CanConnect());
  EXPECT_FALSE(tr.CanSetClock());
  // LastExe is offered only while not connected: true with no port open, false once Connected is
  // set.
  EXPECT_TRUE(tr.CanLastExe());
  state.PortOpen = true;
  EXPECT_TRUE(tr.CanConnect());
  EXPECT_TRUE(tr.CanSetClock());
  EXPECT_FALSE(tr.CanReceive());
  // Without a connection the Execute forms return at once and write nothing.
  EXPECT_EQ(tr.ExecuteReceiveAll(), ReceiveResult::Cancelled);
  EXPECT_FALSE(tr.ExecuteSendAll());
  EXPECT_TRUE(port.written.empty());
  state.Connected = true;
  EXPECT_TRUE(tr.CanReceive());
  EXPECT_TRUE(tr.CanSendAll());
  EXPECT_TRUE(tr.CanDisconnect());
  EXPECT_FALSE(tr.CanLastExe());
}


// What a send left on the device, part by part, when it ended early: a stop
// between two lines, a refused line (the send goes on), a complete send.
TEST_F(TransfersTest, SendOutcomeNamesWhatTheDeviceTook) {
  using K = PartKind;
  using H = PartHeld;
  struct Case {
    const char* name;
    std::vector<std::string> refuse;
    int stop_after;  // lines written before the stop; -1 none
    SendEnd end;
    std::vector<HeldRun> runs;
  };
  // ":I", 6 schedule lines, tables 1-4 of 2, 4, 6 and 1 lines, patterns 1-2.
  const Case cases[] = {
      {"complete", {}, -1, SendEnd::Done,
       {{K::Hdr, H::New, 1, 1, 0}, {K::Schedule, H::New, 1, 1, 0}, {K::Table, H::New, 1, 4, 0},
        {K::Pattern, H::New, 1, 2, 0}}},
      {"stopped before the first line", {}, 0, SendEnd::Interrupted, {}},
      {"stopped in the schedule", {}, 3, SendEnd::Interrupted,
       {{K::Hdr, H::New, 1, 1, 0}, {K::Schedule, H::Partly, 1, 1, 2}}},
      {"stopped in table 2", {}, 1 + 6 + 2 + 1, SendEnd::Interrupted,
       {{K::Hdr, H::New, 1, 1, 0}, {K::Schedule, H::New, 1, 1, 0}, {K::Table, H::New, 1, 1, 0},
        {K::Table, H::Partly, 2, 2, 1}}},
      {"a refused step, then the rest", {":T0101"}, -1, SendEnd::Refused,
       {{K::Hdr, H::New, 1, 1, 0}, {K::Schedule, H::New, 1, 1, 0}, {K::Table, H::New, 1, 1, 0},
        {K::Table, H::Partly, 2, 2, 1}, {K::Table, H::New, 3, 4, 0}, {K::Pattern, H::New, 1, 2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data = DeviceData();
    test::FillSample(data);
    for (int t = 0; t < 4; ++t) data.Tables[t].SendPending = true;
    data.Patterns[0].SendPending = data.Patterns[1].SendPending = true;
    data.Hdr.HdrInfoChanged = true;
    model.Fault().refuse = c.refuse;
    port.written.clear();
    // Asked before every line, so the count written when it first turns true is exactly
    // stop_after.
    host.stop = [&] { return c.stop_after >= 0 && static_cast<int>(port.written.size()) >= c.stop_after; };
    EXPECT_EQ(tr.SendAll(), c.end == SendEnd::Done);
    EXPECT_EQ(tr.LastSend().end, c.end);
    EXPECT_EQ(ChangedParts(tr.LastSend()), c.runs);
    // A part the device did not take whole keeps its mark after a stop.
    if (c.end == SendEnd::Interrupted) {
      EXPECT_TRUE(data.Patterns[1].SendPending);
    }
  }
}

// What the program knows the device holds: what it received, read or sent
// in the present connection; nothing after a new connect or a part taken
// only partly.
TEST_F(TransfersTest, KnownFollowsTheConnection) {
  test::FillSample(model.Data());
  state.Connected = false;
  ASSERT_TRUE(tr.ConnectLink());
  // A new connection alone tells nothing of what the device holds.
  EXPECT_EQ(tr.Known(), nullptr);
  ASSERT_EQ(tr.ReceiveAll(), ReceiveResult::Done);
  ASSERT_NE(tr.Known(), nullptr);
  EXPECT_TRUE(test::SameOnDevice(*tr.Known(), model.Data()));

  data.Tables[1].Steps[0].Time += 60;
  data.Tables[1].SendPending = true;
  ASSERT_TRUE(tr.SendAll());
  ASSERT_NE(tr.Known(), nullptr);
  EXPECT_TRUE(test::SameOnDevice(*tr.Known(), model.Data()));

  ASSERT_TRUE(tr.ConnectLink());  // another connection
  EXPECT_EQ(tr.Known(), nullptr);
  DeviceData got;
  // A read, like a receive, gives the program the device's contents again.
  ASSERT_TRUE(tr.ReadDevice(got));
  ASSERT_NE(tr.Known(), nullptr);

  model.Fault().refuse = {":T0101"};
  data.Tables[1].SendPending = true;
  // The refused step leaves table 1 on the device only in part, so the program no longer knows its
  // contents.
  EXPECT_FALSE(tr.SendAll());
  EXPECT_EQ(tr.Known(), nullptr);
  ASSERT_TRUE(tr.ReadDevice(got));
  ASSERT_TRUE(tr.Disconnect());
  // Disconnecting forgets what was known, even right after a read.
  EXPECT_EQ(tr.Known(), nullptr);
}

// A read stopped between two requests ends without a word and changes
// nothing.
TEST_F(TransfersTest, StoppedReadEndsQuietly) {
  test::FillSample(model.Data());
  // The read stops once five requests have gone out; because the stop is asked before each
  // request, no sixth is written.
  host.stop = [&] { return port.written.size() >= 5; };
  DeviceData got;
  EXPECT_FALSE(tr.ReadDevice(got));
  EXPECT_TRUE(Errors().empty());
  // A stopped read does not count as a read: nothing becomes known.
  EXPECT_EQ(tr.Known(), nullptr);
  EXPECT_EQ(port.written.size(), 5u);
}

}  // namespace
}  // namespace varnel
