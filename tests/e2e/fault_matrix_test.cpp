// The transfers against the simulated device over a real pseudo-terminal,
// with the device misbehaving in one way per row: what the operator is shown,
// the link state, what the data set holds afterwards and how long the
// program was kept waiting.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <chrono>
#include <ostream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common/clock.h"
#include "core/link/exchange.h"
#include "core/link/transfers.h"
#include "core/data/schedule_ops.h"
#include "platform/serial/com_ports.h"
#include "platform/serial/termios_port.h"
#include "tests/e2e/sim_session.h"
#include "tests/sim/transfer_host_fake.h"
#include "tests/support/processes.h"
#include "tests/support/same_on_device.h"
#include "tests/support/script_prompter.h"
#include "ui/messages.h"

namespace varnel::test {
namespace {

using ui::kNoAnswerText;

// A prompter that words transfer failures as the window does.
ScriptPrompter WindowPrompter() {
  ScriptPrompter p;
  p.failure_words = [](const TransferFailure& f) { return ui::Japanese(f); };
  return p;
}

// What the device holds: three schedule entries, two tables of three steps
// and two patterns of three records.
void FillDevice(DeviceData& d) {
  for (int i = 0; i < 3; ++i) {
    SchItem& e = d.Schedule[i];
    e.Kind = kSchDated;
    SetSchDates(e, {2026, i + 1, 1}, {2026, 12, 31});
    e.WeekdayMask = 0x3E;
    e.TableNo = i;
  }
  for (int t = 0; t < 2; ++t) {
    for (int s = 0; s < 3; ++s) {
      TblStep& st = d.Tables[t].Steps[s];
      st.Kind = kStepClock;
      st.Time = 3600 * (6 + s) + t;
      st.PatternNo = static_cast<int16_t>(s);
    }
  }
  for (int p = 0; p < 2; ++p) {
    for (int r = 0; r < 3; ++r) {
      PtnRec& rec = d.Patterns[p].Records[r];
      rec.Target = kTargetSer1;
      rec.Time = 10 * r + p;
      rec.Params[0] = 1;
      rec.Params[1] = static_cast<uint8_t>('A' + r);
    }
  }
  d.Hdr.Ser1Baud = 4;
  d.Hdr.Area = 27;
}

// What the program holds before the row's transfer: other contents
// everywhere, with comments and tags that never travel.
void FillProgram(DeviceData& d) {
  for (int i = 0; i < 5; ++i) {
    SchItem& e = d.Schedule[i];
    e.Kind = kSchEveryYear;
    SetSchDates(e, {2000, i + 5, 1}, {2000, i + 5, 20});
    e.WeekdayMask = 0x7F;
    e.TableNo = 9;
  }
  for (int t = 0; t < kTableCount; ++t) {
    for (int s = 0; s < kStepCount; ++s) {
      TblStep& st = d.Tables[t].Steps[s];
      st.Tag = 1000 + t * 100 + s;
      if (t < 10 && s < 4) {
        st.Kind = kStepSunsetPlus;
        st.Time = 60 * (s + 1);
        st.PatternNo = 7;
        st.Comment = "手元の行程";
      }
    }
  }
  for (int p = 0; p < kPatternCount; ++p) {
    for (int r = 0; r < kRecordCount; ++r) {
      PtnRec& rec = d.Patterns[p].Records[r];
      rec.Tag = 9000 + p * 100 + r;
      if (p < 10 && r < 4) {
        rec.Target = kTargetContact;
        rec.Time = 100 + r;
        rec.Params[0] = 0x55;
        rec.Comment = "手元の記録";
      }
    }
  }
  d.Hdr.Ser2Baud = 5;
}


// Sends the device's programme to the simulator; returns the number of lines
// that took.
int SeedDevice(SimSession& s, const DeviceData& device) {
  s.data = device;
  s.state.Connected = true;
  for (int t = 0; t < 2; ++t) s.data.Tables[t].SendPending = true;
  for (int p = 0; p < 2; ++p) s.data.Patterns[p].SendPending = true;
  s.data.Hdr.HdrInfoChanged = true;
  s.host.selections = {device.Hdr.Ser1Baud, device.Hdr.Ser1Prty, device.Hdr.Ser1Stop, device.Hdr.Ser2Baud,
                       device.Hdr.Ser2Prty, device.Hdr.Ser2Stop, device.Hdr.Area};
  s.tr.SendAll();
  // ":I", 3 entries and the end mark, 2 x (3 steps and the end mark),
  // 2 x (3 records and the end mark).
  return 1 + 4 + 8 + 8;
}

constexpr double kSlackSeconds = 2.4;

// ConnectSendReceive connects (no receive), sends the program's whole
// programme and receives it back.
enum class Action { Connect, Receive, Send, ReceiveThenDisconnect, ConnectSendReceive };

struct Row {
  const char* name;
  std::vector<std::string> faults;  // options of the simulator
  bool seed;                        // load the device's programme first
  int hangup_after;                 // lines after seeding; 0 = never
  Action action;
  std::vector<ScriptPrompter::Shown> shown;  // errors and warnings, in order
  bool connected_after;
  double budget_seconds;  // the waits the budgets allow in all
  // What the data set holds; `device` is the device's programme and
  // `before` the program's before the transfer.
  std::function<void(const SimSession&, const DeviceData& device, const DeviceData& before)> check;
  // Lines the device received, and lines it must not have, by their beginning.
  std::vector<std::string> sim_log_has = {};
  std::vector<std::string> sim_log_lacks = {};
};

// Rows are shown by their names.
void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}

std::vector<ScriptPrompter::Shown> Complaints(const ScriptPrompter& p) {
  std::vector<ScriptPrompter::Shown> out;
  for (const auto& s : p.shown) {
    if (s.kind == "error" || s.kind == "warning") out.push_back(s);
  }
  return out;
}

ScriptPrompter::Shown Error(const char* text) { return {"error", text, "エラー", {}}; }
ScriptPrompter::Shown Warning() { return {"warning", kNoAnswerText, "警告", {}}; }

// A failed transfer left the program's data as it was (the tags and
// comments are checked for every row).
void Unchanged(const SimSession& s, const DeviceData&, const DeviceData& before) {
  EXPECT_TRUE(SameOnDevice(s.data, before));
  EXPECT_EQ(s.host.hdr_shown, 0);
  EXPECT_EQ(s.host.schedule_received, 0);
}

void AllReceived(const SimSession& s, const DeviceData& device, const DeviceData&) {
  EXPECT_TRUE(SameOnDevice(s.data, device));
}

// The send rows mark tables 0 and 1 and pattern 0; after a send that went
// to its end no mark stays, yet only a send that every line took tells the
// host that the device holds what the program holds.
void MarksCleared(const SimSession& s, const DeviceData&, const DeviceData&) {
  for (const auto& t : s.data.Tables) EXPECT_FALSE(t.SendPending);
  for (const auto& p : s.data.Patterns) EXPECT_FALSE(p.SendPending);
  EXPECT_EQ(s.host.send_finished, 0);
}

// A send that a silent device ended in table 0: the tables and the pattern
// it did not finish keep their marks.
void MarksKept(const SimSession& s, const DeviceData&, const DeviceData&) {
  EXPECT_TRUE(s.data.Tables[0].SendPending);
  EXPECT_TRUE(s.data.Tables[1].SendPending);
  EXPECT_TRUE(s.data.Patterns[0].SendPending);
  EXPECT_EQ(s.host.send_finished, 0);
}

// The send and receive of the whole programme brought it back as it was.
void RoundTrip(const SimSession& s, const DeviceData&, const DeviceData& before) {
  EXPECT_TRUE(SameOnDevice(s.data, before));
  EXPECT_EQ(s.host.send_finished, 1);
}

void RunRow(const Row& row, const fs::path& config) {
  auto device = std::make_unique<DeviceData>();
  if (row.seed) FillDevice(*device);

  std::vector<std::string> options = row.faults;
  const int seed_lines = row.seed ? 1 + 4 + 8 + 8 : 0;
  if (row.hangup_after > 0) {
    options.push_back("--hangup-after");
    options.push_back(std::to_string(seed_lines + row.hangup_after));
  }
  SimProcess sim(options, config);
  ASSERT_FALSE(sim.Path().empty());
  auto s = std::make_unique<SimSession>(sim.Path());
  ASSERT_TRUE(s->state.PortOpen);
  if (row.seed) {
    ASSERT_EQ(SeedDevice(*s, *device), seed_lines);
    ASSERT_TRUE(Complaints(s->prompter).empty());
  }

  s->data = DeviceData{};
  FillProgram(s->data);
  s->state.Connected = row.action != Action::Connect && row.action != Action::ConnectSendReceive;
  if (row.action == Action::Send) {
    s->data.Tables[0].SendPending = s->data.Tables[1].SendPending = true;
    s->data.Patterns[0].SendPending = true;
  }
  s->prompter = WindowPrompter();
  s->host = FakeHost{};
  s->host.save_answer = SaveAnswer::No;
  if (row.action == Action::ConnectSendReceive) {
    for (auto& t : s->data.Tables) t.SendPending = true;
    for (auto& p : s->data.Patterns) p.SendPending = true;
    s->data.Hdr.HdrInfoChanged = true;
    const HdrInfo& h = s->data.Hdr;
    s->host.selections = {h.Ser1Baud, h.Ser1Prty, h.Ser1Stop, h.Ser2Baud, h.Ser2Prty, h.Ser2Stop, h.Area};
  }
  const auto before = std::make_unique<DeviceData>(s->data);

  ReceiveResult received = ReceiveResult::Cancelled;
  const auto t0 = std::chrono::steady_clock::now();
  switch (row.action) {
    case Action::Connect:
      s->tr.Connect([] { return true; });
      break;
    case Action::Receive:
      received = s->tr.ReceiveAll();
      break;
    case Action::Send:
      s->tr.SendAll();
      break;
    case Action::ReceiveThenDisconnect:
      received = s->tr.ReceiveAll();
      EXPECT_TRUE(s->tr.Disconnect());
      break;
    case Action::ConnectSendReceive:
      EXPECT_TRUE(s->tr.Connect([] { return false; }));
      EXPECT_TRUE(s->tr.SendAll());
      received = s->tr.ReceiveAll();
      EXPECT_EQ(received, ReceiveResult::Done);
      break;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  EXPECT_EQ(Complaints(s->prompter), row.shown);
  EXPECT_EQ(s->state.Connected, row.connected_after);
  EXPECT_EQ(s->state.LinkBusy, 0);
  EXPECT_LE(seconds, row.budget_seconds + kSlackSeconds);
  // Tags never travel; comments stay unless their slot was cleared.
  for (int t = 0; t < kTableCount; ++t) {
    for (int k = 0; k < kStepCount; ++k) {
      const TblStep &now = s->data.Tables[t].Steps[k], &was = before->Tables[t].Steps[k];
      EXPECT_EQ(now.Tag, was.Tag);
      if (now.Comment != was.Comment) {
        EXPECT_EQ(now.Comment, "") << "table " << t << " step " << k;
      }
    }
  }
  for (int p = 0; p < kPatternCount; ++p) {
    for (int r = 0; r < kRecordCount; ++r) {
      const PtnRec &now = s->data.Patterns[p].Records[r], &was = before->Patterns[p].Records[r];
      EXPECT_EQ(now.Tag, was.Tag);
      if (now.Comment != was.Comment) {
        EXPECT_EQ(now.Comment, "") << "pattern " << p << " record " << r;
      }
    }
  }
  if (row.check) row.check(*s, *device, *before);
  // Only a complete receive replaces the data and tells the host.
  EXPECT_EQ(s->host.receive_finished, received == ReceiveResult::Done ? 1 : 0);

  s.reset();
  sim.Stop();
  const std::string log = sim.Log();
  for (const auto& line : row.sim_log_has) EXPECT_NE(log.find("> " + line), std::string::npos) << line;
  for (const auto& line : row.sim_log_lacks) EXPECT_EQ(log.find("> " + line), std::string::npos) << line;
}

// Budgets: an answer byte 2 s, a reply line 0.2 s of silence, two pauses of
// 0.5 s in a receive. The exchanges themselves take milliseconds; the slack
// is for a loaded machine and a sanitizer build, and is still shorter than
// one more answer byte's budget plus a pause.
std::vector<Row> Rows() {
  return {
      {"silence on the first command", {"--silent", "!C"}, false, 0, Action::Connect, {Warning()}, false, 2.0,
       [](const SimSession& s, const DeviceData& d, const DeviceData& b) {
         Unchanged(s, d, b);
         EXPECT_EQ(s.prompter.Count("yesno"), 0);  // no question without a device
       }},
      // A failed receive changes nothing: the data set stays as it was.
      {"silence in the middle of a receive", {"--silent", "?T0101"}, true, 0, Action::Receive,
       {Error("時間表の取得に失敗しました")}, true, 1.2, Unchanged},
      // The first line nobody answers ends the send with its one warning.
      {"silence in the middle of a send", {"--silent", ":T0001"}, false, 0, Action::Send, {Warning()}, false, 2.0,
       MarksKept, {":T0000"}, {":T0002", ":T0100", ":P0000"}},
      {"refused receive", {"--refuse", "!S"}, true, 0, Action::Receive, {}, true, 0.0, Unchanged},
      {"refused request line", {"--refuse", "?I"}, true, 0, Action::Receive, {Error("全般設定の取得に失敗しました")},
       true, 0.5, Unchanged},
      {"refused send line", {"--refuse", ":T0001"}, false, 0, Action::Send, {}, true, 0.0, MarksCleared,
       {":T0001", ":T0100", ":P0000"}, {":T0002"}},
      {"reply of the wrong length", {"--cut", "?P0100"}, true, 0, Action::Receive,
       {Error("パターンの取得に失敗しました")}, true, 1.0, Unchanged},
      // 9 ms between bytes is under one look each time, yet 48 of them
      // keep the program waiting more than the reply's 200 ms.
      {"reply trickling in just under a look apart", {"--slow", "?P0100", "--byte-gap", "9"}, true, 0,
       Action::Receive, {Error("パターンの取得に失敗しました")}, true, 1.2, Unchanged},
      // A reply naming another entry, step or record fails its section.
      {"wrong echoed entry number", {"--wrong-echo", "?S00"}, true, 0, Action::Receive,
       {Error("スケジュールの取得に失敗しました")}, true, 1.0, Unchanged},
      {"wrong echoed table number", {"--wrong-echo", "?T0001"}, true, 0, Action::Receive,
       {Error("時間表の取得に失敗しました")}, true, 1.0, Unchanged},
      {"wrong echoed pattern number", {"--wrong-echo", "?P0102"}, true, 0, Action::Receive,
       {Error("パターンの取得に失敗しました")}, true, 1.0, Unchanged},
      // Every answer is its own command's: the LF after a reply line is
      // not taken as the answer to the next command.
      {"CR LF line ends", {"--crlf"}, true, 0, Action::ReceiveThenDisconnect, {}, false, 1.0, AllReceived},
      {"CR LF line ends in a send and a receive", {"--crlf"}, false, 0, Action::ConnectSendReceive, {}, true, 1.0,
       RoundTrip},
      // Bytes that come after an answer is complete belong to no answer: an
      // LF 30 ms after each schedule entry's reply line, a second ACK after
      // the command that starts the receive (it arrives once the version is
      // asked for).
      {"late LF after reply lines", {"--late", "?S"}, true, 0, Action::Receive, {}, true, 1.2, AllReceived},
      {"late second ACK before the first reply", {"--late", "!S"}, true, 0, Action::Receive, {}, true, 1.0,
       AllReceived},
      // Fields that are not the digits their layout says fail the section.
      {"malformed general settings", {"--garble", "?I"}, true, 0, Action::Receive,
       {Error("全般設定の取得に失敗しました")}, true, 1.0, Unchanged},
      {"malformed schedule entry", {"--garble", "?S01"}, true, 0, Action::Receive,
       {Error("スケジュールの取得に失敗しました")}, true, 1.0, Unchanged},
      {"malformed step", {"--garble", "?T0102"}, true, 0, Action::Receive, {Error("時間表の取得に失敗しました")},
       true, 1.0, Unchanged},
      {"malformed record", {"--garble", "?P00"}, true, 0, Action::Receive, {Error("パターンの取得に失敗しました")},
       true, 1.0, Unchanged},
      {"malformed version", {"--garble", "?V"}, true, 0, Action::Receive,
       {Error("VARNEKのバージョンが不適切です")}, true, 0.0, Unchanged},
      {"reply slower than its budget", {"--slow", "?T0000", "--delay", "600"}, true, 0, Action::Receive,
       {Error("時間表の取得に失敗しました")}, true, 1.2, Unchanged},
      {"answer byte slower than its budget", {"--slow", "!S", "--delay", "2600"}, true, 0, Action::Receive,
       {Warning()}, false, 2.0, Unchanged},
      // Lines of the receive: !S, ?V, ?I, ?S00..?S03, then 4 lines for each
      // of tables 0 and 1 and one for each further table: table 7 is the
      // first one the device no longer answers.
      {"hang-up in the middle of a receive", {}, true, 20, Action::Receive, {Error("時間表の取得に失敗しました")},
       true, 1.2, Unchanged},
      // The schedule (5 entries and the end mark) and two steps of table 0
      // go through; the third step waits once and ends the send.
      {"hang-up in the middle of a send", {}, false, 8, Action::Send, {Warning()}, false, 2.0, MarksKept},
  };
}

class FaultMatrix : public ::testing::TestWithParam<Row> {
 protected:
  TempDir config;
};

TEST_P(FaultMatrix, Row) {
  RunRow(GetParam(), config.path());
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Device, FaultMatrix, ::testing::ValuesIn(Rows()), RowName);

// After a hang-up the device is started again on the same port number; the
// program opens the port anew (as the options dialog does) and connects.
class FaultMatrixHangUp : public ::testing::Test {
 protected:
  TempDir config;
};

TEST_F(FaultMatrixHangUp, DeviceComesBackOnTheSamePort) {
  ::setenv("VARNEL_CONFIG_DIR", config.path().c_str(), 1);
  constexpr int kCom = 7;
  auto s = std::make_unique<SimSession>("/nonexistent");
  FillProgram(s->data);
  {
    SimProcess first({"--com", std::to_string(kCom), "--hangup-after", "1"}, config.path());
    ASSERT_FALSE(first.Path().empty());
    ASSERT_TRUE(platform::OpenComPort(kCom, platform::kLinkSpeedCode, platform::kLinkFormatByte));
    s->Reopen(platform::ComPort(kCom));
    EXPECT_TRUE(s->tr.Connect([] { return false; }));  // "!C" answered, then the device is gone
    EXPECT_FALSE(s->state.Connected);
    EXPECT_EQ(s->prompter.Count("warning"), 1);
    EXPECT_TRUE(first.WaitExit(3000));
  }
  platform::CloseComPort(kCom);
  s->Reopen(nullptr);

  SimProcess second({"--com", std::to_string(kCom)}, config.path());
  ASSERT_FALSE(second.Path().empty());
  ASSERT_TRUE(platform::OpenComPort(kCom, platform::kLinkSpeedCode, platform::kLinkFormatByte));
  s->Reopen(platform::ComPort(kCom));
  s->prompter = ScriptPrompter{};
  s->host.save_answer = SaveAnswer::No;
  EXPECT_TRUE(s->tr.Connect([] { return true; }));
  EXPECT_TRUE(s->state.Connected);
  EXPECT_EQ(s->tr.ConnectReceiveResult(), ReceiveResult::Done);
  EXPECT_TRUE(Complaints(s->prompter).empty());
  // The device came back empty: the program now holds an empty programme.
  EXPECT_TRUE(SameOnDevice(s->data, DeviceData{}));
  s->Reopen(nullptr);
  platform::CloseComPort(kCom);
  ::unsetenv("VARNEL_CONFIG_DIR");
}

}  // namespace
}  // namespace varnel::test
