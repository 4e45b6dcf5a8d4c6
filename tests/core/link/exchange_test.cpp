#include "core/link/exchange.h"

#include <gtest/gtest.h>

#include "tests/support/memory_port.h"
#include "tests/support/script_prompter.h"

namespace varnel {
namespace {

using test::MemoryPort;
using test::ScriptPrompter;

class ExchangeTest : public ::testing::Test {
 protected:
  ExchangeTest() {
    state.Connected = true;
    link.SetPort(&port);
  }
  // The device answers every write with `answer`, `delay` ms later, one
  // byte every `gap` ms.
  void Answer(const std::string& answer, int delay = 0, int gap = 0) {
    port.on_write = [=](const std::string&, MemoryPort& p) { p.Arrive(answer, delay, gap); };
  }

  LinkState state;
  ScriptPrompter prompter;
  LinkLog log;
  MemoryPort port;
  DeviceLink link{state, prompter, &log};
};

TEST_F(ExchangeTest, CommandOutcomesAndWaits) {
  struct Case {
    const char* name;
    std::string answer;
    int delay;
    bool ok;
    bool connected_after;
    int warnings;
    long elapsed_ms;
  };
  const Case cases[] = {
      {"ack at once", "\x06", 0, true, true, 0, 0},
      {"nak returns at once without warning", "\x15", 0, false, true, 0, 0},
      {"any other byte is a refusal", "X", 0, false, true, 0, 0},
      {"ack just inside the budget", "\x06", 1990, true, true, 0, 1990},
      {"ack after the budget", "\x06", 2100, false, false, 1, 2000},
      {"silence", "", 0, false, false, 1, 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state = {};
    state.Connected = true;
    prompter.shown.clear();
    prompter.failures.clear();
    port = MemoryPort{};
    Answer(c.answer, c.delay);
    EXPECT_EQ(link.SendCommand("!C\r"), c.ok);
    EXPECT_EQ(port.now_ms, c.elapsed_ms);
    EXPECT_EQ(state.Connected, c.connected_after);
    EXPECT_EQ(state.LinkBusy, 0);
    EXPECT_EQ(prompter.Count("warning"), c.warnings);
    if (c.warnings) {
      EXPECT_EQ(prompter.failures, std::vector<TransferFailure>{UnansweredCommand("!C")});
      EXPECT_EQ(prompter.shown[0].caption, "警告");
    }
  }
}

TEST_F(ExchangeTest, EmptyCommandIsNotSent) {
  EXPECT_FALSE(link.SendCommand(""));
  EXPECT_TRUE(port.written.empty());
  EXPECT_TRUE(prompter.shown.empty());
}

// Whatever waits before a command is written is not its answer: a late
// ACK never acknowledges the next line, a stale NAK never refuses it.
TEST_F(ExchangeTest, CommandEmptiesTheQueueBeforeItIsWritten) {
  for (const char* stale : {"\x15", "\x06"}) {
    port.Arrive(stale);
    Answer(stale[0] == '\x06' ? "\x15" : "\x06");
    EXPECT_EQ(link.SendCommand("!L\r"), stale[0] == '\x15') << int(stale[0]);
  }
}

TEST_F(ExchangeTest, LineErrorCostsOneLookThenTheAnswerIsRead) {
  Answer("\x06");
  port.pending_line_errors = 1;
  EXPECT_TRUE(link.SendCommand("!C\r"));
  EXPECT_EQ(port.now_ms, 0);
}

TEST_F(ExchangeTest, PortThatIsNotOpenWaitsAndWarns) {
  DeviceLink closed{state, prompter, &log};
  // A closed port really waits; keep this to the one case.
  EXPECT_FALSE(closed.SendCommand("!L\r"));
  EXPECT_FALSE(state.Connected);
  EXPECT_EQ(prompter.Count("warning"), 1);
}

TEST_F(ExchangeTest, RequestReplies) {
  struct Case {
    const char* name;
    std::string answer;
    int delay;
    int gap;
    std::string reply;
  };
  const Case cases[] = {
      {"line ended by CR", ":V064\r", 0, 0, ":V064"},
      {"line ended by LF", ":V064\n", 0, 0, ":V064"},
      {"slow but within the waiting budget", ":V064\r", 150, 5, ":V064"},
      {"a whole record a millisecond apart", std::string(48, 'R') + "\r", 20, 1, std::string(48, 'R')},
      {"first byte after 200 ms of silence", ":V064\r", 250, 0, ""},
      {"bytes too far apart are cut", ":S0001250101251231", 0, 30, ":S00012"},
      {"no terminator keeps what came", ":V06", 0, 0, ":V06"},
      {"nothing", "", 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    port = MemoryPort{};
    Answer(c.answer, c.delay, c.gap);
    EXPECT_EQ(link.RequestLine("?V\r"), c.reply);
    EXPECT_LE(port.now_ms, c.delay + static_cast<long>(c.answer.size()) * c.gap + 200);
  }
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_TRUE(state.Connected);  // requests never touch the link state
}

TEST_F(ExchangeTest, SilenceBudgetIsNotRefilled) {
  // 150 ms of silence, then bytes 20 ms apart: 50 ms more silence in all
  // ends the reply although bytes keep coming.
  Answer(":S00012501012512310102FF\r", 150, 20);
  const std::string reply = link.RequestLine("?S00\r");
  EXPECT_FALSE(reply.empty());
  EXPECT_LT(reply.size(), 24u);
}

TEST_F(ExchangeTest, BytesJustUnderALookApartUseUpTheBudget) {
  // Each gap is shorter than one 10 ms look, yet the waits add up: the
  // request must not keep the program much beyond 200 ms.
  Answer(std::string(48, 'R') + "\r", 0, 9);
  const std::string reply = link.RequestLine("?P0000\r");
  EXPECT_LT(reply.size(), 48u);
  EXPECT_GE(reply.size(), 20u);
  EXPECT_LE(port.now_ms, kReplyBudgetMs + 10);
}

TEST_F(ExchangeTest, RequestEmptiesInputFirst) {
  port.Arrive("garbage\r");
  Answer(":V064\r");
  EXPECT_EQ(link.RequestLine("?V\r"), ":V064");
}

TEST_F(ExchangeTest, LineErrorDuringReplySpoilsIt) {
  Answer(":V064\r");
  port.failing_reads = 1;
  EXPECT_EQ(link.RequestLine("?V\r"), "");
}

TEST_F(ExchangeTest, CrLfDeviceDisturbsNeitherTheNextCommandNorTheNextRequest) {
  Answer(":V064\r\n");
  EXPECT_EQ(link.RequestLine("?V\r"), ":V064");
  EXPECT_EQ(port.Queued(), "");  // the LF went with its CR
  EXPECT_EQ(link.RequestLine("?V\r"), ":V064");
  Answer("\x06");
  EXPECT_TRUE(link.SendCommand("!Q\r"));
  // An LF that comes late, after the next line was written, is no answer.
  Answer(":V064\r");
  EXPECT_EQ(link.RequestLine("?V\r"), ":V064");
  port.on_write = [](const std::string&, MemoryPort& p) { p.Arrive("\n\x06", 1); };
  EXPECT_TRUE(link.SendCommand("!Q\r"));
  port.on_write = [](const std::string&, MemoryPort& p) { p.Arrive("\n:V064\r", 1); };
  EXPECT_EQ(link.RequestLine("?V\r"), ":V064");
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_TRUE(state.Connected);
}

// Bytes left over from the exchange before (a late LF of a CR LF line end,
// an answer byte that came after its command stopped waiting, a line that
// came unasked) are never read as the next answer, whether they wait in the
// queue when the line is written or arrive just after it. (A stale answer
// byte before a command: CommandEmptiesTheQueueBeforeItIsWritten.)
TEST_F(ExchangeTest, LeftoversOfTheExchangeBeforeAreNoAnswer) {
  struct Case {
    const char* name;
    std::string queued;   // waiting when the line is written
    std::string arrives;  // what comes after the line is written
    std::string line;
    std::string reply;  // for a request
    bool ok;            // for a command
  };
  const Case cases[] = {
      {"late LF before the answer byte", "", "\n\x06", "!X\r", "", true},
      {"late LF before a refusal", "", "\n\x15", "!X\r", "", false},
      {"stale line before a request", ":V063\r\n", ":V064\r", "?V\r", ":V064", false},
      {"late LF before the reply", "", "\n:V064\r", "?V\r", ":V064", false},
      {"late ACK before the reply", "", "\x06:V064\r", "?V\r", ":V064", false},
      {"late LF and ACK before the reply", "", "\n\x06:V064\r\n", "?V\r", ":V064", false},
      // Only the start of a reply is cleaned: a refusal stays a refusal.
      {"NAK reply after a late ACK", "", "\x06\x15\r", "?V\r", "\x15", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    port = MemoryPort{};
    port.Arrive(c.queued);
    Answer(c.arrives, 1);
    if (c.line[0] == '?') {
      EXPECT_EQ(link.RequestLine(c.line), c.reply);
    } else {
      EXPECT_EQ(link.SendCommand(c.line), c.ok);
    }
    EXPECT_EQ(port.Queued(), "");
  }
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_TRUE(state.Connected);
}

TEST_F(ExchangeTest, LogLines) {
  log.SetShown(true);
  Answer("\x06");
  link.SendCommand("!C\r");
  link.SendCommand("!q\r");  // the status poll, any letter case, is never logged
  Answer("\x15");
  link.SendCommand(":A250304050607\r");
  Answer(":V064\r");
  link.RequestLine("?V\r");
  Answer("\x15\r");
  link.RequestLine("?X\r");
  Answer("");
  link.RequestLine("?I\r");
  const std::vector<std::string> want = {
      "!C\r", "\u3000← ACK", ":A250304050607\r", "\u3000失敗", "?V\r", "\u3000← :V064",
      "?X\r", "\u3000← 失敗", "?I\r",             "\u3000無応答",
  };
  EXPECT_EQ(log.Lines(), want);
  EXPECT_EQ(log.Text().substr(0, 4), "!C\r\n");
}

TEST_F(ExchangeTest, NothingIsLoggedWhileTheLogIsHidden) {
  int notified = 0;
  log.OnAppended = [&] { ++notified; };
  Answer("\x06");
  link.SendCommand("!C\r");
  link.RequestLine("?V\r");
  EXPECT_TRUE(log.Lines().empty());
  log.SetShown(true);
  link.SendCommand("!C\r");
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(notified, 1);
}

}  // namespace
}  // namespace varnel
