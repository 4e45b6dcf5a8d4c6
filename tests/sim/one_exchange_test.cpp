// One exchange at a time: the status poll of the link timer may run whenever
// the program waits (the window's port handles its events then), yet it
// never goes out while a request waits for its reply, nor while a question
// or message of a link command is open.

#include <gtest/gtest.h>

#include <functional>

#include "core/link/free_send.h"
#include "core/link/transfers.h"
#include "sim/model/varnek_model.h"
#include "tests/support/sample_data.h"
#include "tests/sim/transfer_host_fake.h"
#include "tests/support/memory_port.h"
#include "tests/support/script_prompter.h"

namespace varnel {
namespace {

using test::FakeHost;
using test::MemoryPort;
using test::ScriptPrompter;

// A port whose every wait first runs `tick`, as the window's timer does.
class TickingPort final : public SerialPort {
 public:
  // Forwards every read and write unchanged to the wrapped MemoryPort, which must outlive this
  // port because only a reference is kept. WaitInput and Pause also run the tick, because those
  // are the points where the link waits and a window timer could fire.
  explicit TickingPort(MemoryPort& inner) : inner_(inner) {}
  // Set by the fixture after construction; while it is empty the port is a plain pass-through,
  // because Tick checks it first.
  std::function<void()> tick;
  bool Write(const std::string& b) override { return inner_.Write(b); }
  int InputCount() override { return inner_.InputCount(); }
  int ReadByte() override { return inner_.ReadByte(); }
  void PurgeInput() override { inner_.PurgeInput(); }
  // The tick runs before the wait, so a poll it sends would land in the middle of whatever
  // exchange is waiting; a Polls() count of zero therefore means StatusPollDue was false at every
  // wait.
  bool WaitInput(int ms) override {
    Tick();
    return inner_.WaitInput(ms);
  }
  void Pause(int ms) override {
    Tick();
    inner_.Pause(ms);
  }
  long long NowMs() override { return inner_.NowMs(); }

 private:
  // The tick sends its poll through the same link, whose own wait comes back to this port;
  // in_tick_ stops that nested wait from calling tick again and recursing.
  void Tick() {
    if (tick && !in_tick_) {
      in_tick_ = true;
      tick();
      in_tick_ = false;
    }
  }
  MemoryPort& inner_;
  bool in_tick_ = false;
};

// A prompter that notes, for everything it shows, whether a poll was due.
class WatchingPrompter final : public Prompter {
 public:
  // Every method that opens a dialog notes the poll state before forwarding, so the count reflects
  // the link state at the moment the dialog would appear. The Words methods only turn values into
  // text and are forwarded without a note. Beep neither notes nor forwards.
  WatchingPrompter(ScriptPrompter& inner, const LinkState& state) : inner_(inner), state_(state) {}
  int shown_while_poll_due = 0;
  void ShowError(const std::string& t, const std::string& c) override {
    Note();
    inner_.ShowError(t, c);
  }
  void ShowWarning(const std::string& t, const std::string& c) override {
    Note();
    inner_.ShowWarning(t, c);
  }
  bool AskYesNo(const std::string& t, const std::string& c) override {
    Note();
    return inner_.AskYesNo(t, c);
  }
  Answer AskYesNoCancel(const std::string& t, const std::string& c) override {
    Note();
    return inner_.AskYesNoCancel(t, c);
  }
  std::optional<std::string> InputBox(const std::string& c, const std::string& p, const std::string& d) override {
    Note();
    return inner_.InputBox(c, p, d);
  }
  void Beep() override {}
  std::string Words(const FileProblem& p) override { return inner_.Words(p); }
  std::string Words(const std::string& path, const DataFileNotes& n) override { return inner_.Words(path, n); }
  std::string Words(const TransferFailure& f) override { return inner_.Words(f); }

 private:
  // The bool from StatusPollDue adds 0 or 1.
  void Note() { shown_while_poll_due += StatusPollDue(state_); }
  ScriptPrompter& inner_;
  const LinkState& state_;
};

// Members are built in declaration order, and several hold references to earlier ones: prompter to
// script and state, ticking to port, link to state, prompter and log, and tr to data, link, host
// and clock. Moving a member below its user would bind a reference to an object not yet built.
class OneExchangeTest : public ::testing::Test {
 public:
  OneExchangeTest() {
    state.PortOpen = true;
    state.Connected = true;
    // Turned on because the first test reads the reply from log.Lines(); with the log hidden,
    // ReceiveWithHiddenLogLeavesItEmpty shows that nothing is recorded.
    log.SetShown(true);
    link.SetPort(&ticking);
    port.on_write = [this](const std::string& bytes, MemoryPort& p) {
      for (const auto& a : model.Feed(bytes)) p.Arrive(a.bytes, a.delay_ms, a.byte_gap_ms);
    };
    // Plays the window's link timer: whenever it is due it sends the status request at the next
    // wait.
    ticking.tick = [this] {
      if (StatusPollDue(state)) link.SendCommand("!Q\r");
    };
  }

  int Polls() const {
    int n = 0;
    for (const auto& w : port.written) n += w == "!Q\r";
    return n;
  }

  DeviceData data;
  LinkState state;
  ScriptPrompter script;
  WatchingPrompter prompter{script, state};
  LinkLog log;
  MemoryPort port;
  TickingPort ticking{port};
  sim::VarnekModel model;
  FakeHost host;
  FixedClock clock{EncodeDate(2026, 12, 16) + EncodeTime(10, 0, 0, 0)};
  DeviceLink link{state, prompter, &log};
  Transfers tr{data, link, host, clock};
};

// The slow reply spreads its bytes over many waits, and each of them runs the tick. The last log
// line must still hold the whole reply, ":V064", and no poll may be written in between.
TEST_F(OneExchangeTest, SlowFreeSendRequestKeepsItsWholeReplyAndTheNextAnswerIsItsOwn) {
  model.Fault().slow = {"?V"};
  model.Fault().delay_ms = 30;
  model.Fault().byte_gap_ms = 8;
  std::vector<std::string> history;
  FreeSend(link, "?v", history);
  EXPECT_EQ(Polls(), 0);
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines().back(), std::string(kLogReplyPrefix) + ":V064");
  // The next command is answered by its own ACK, not by a queued one.
  model.Fault().refuse = {"!L"};
  // With "!L" refused, LastExe can only succeed by reading a leftover acknowledgement from the
  // earlier exchange, so false here shows that the answer read was its own.
  EXPECT_FALSE(tr.LastExe());
  EXPECT_EQ(state.LinkBusy, 0);
}

TEST_F(OneExchangeTest, NoPollWhileALinkCommandAsksOrWarns) {
  struct Case {
    const char* name;
    std::function<void(OneExchangeTest&)> run;
    int min_shown;
  };
  const Case cases[] = {
      {"connect asks whether to receive, then the save question",
       [](OneExchangeTest& t) {
         t.state.Connected = false;
         t.host.save_answer = SaveAnswer::No;
         // The offer asks through the watching prompter, so the question itself is counted if a
         // poll was due while it was open.
         t.tr.Connect([&t] { return t.prompter.AskYesNo("receive?", {}); });
       },
       1},
      {"a receive's error",
       [](OneExchangeTest& t) {
         t.model.Fault().cut = {"?I"};
         t.tr.ReceiveAll();
       },
       1},
      {"the warning of an unanswered send",
       [](OneExchangeTest& t) {
         t.model.Fault().silent = {":S00"};
         t.tr.SendAll();
       },
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh model, script and counters, so a fault or a dialog from an earlier
    // case cannot satisfy a later one.
    model = sim::VarnekModel{};
    test::FillSample(model.Data());
    script = ScriptPrompter{};
    prompter.shown_while_poll_due = 0;
    port.written.clear();
    // Set again because a failed case can leave the link disconnected.
    state.Connected = true;
    c.run(*this);
    // Checks that the dialog really appeared, so a zero count of dialogs shown while a poll was
    // due is not empty.
    EXPECT_GE(static_cast<int>(script.shown.size()), c.min_shown);
    EXPECT_EQ(prompter.shown_while_poll_due, 0);
    EXPECT_EQ(Polls(), 0);
    EXPECT_EQ(state.LinkBusy, 0);
  }
}

}  // namespace
}  // namespace varnel
