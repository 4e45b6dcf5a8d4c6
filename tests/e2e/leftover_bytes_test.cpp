// Bytes a device sends after its answer is complete, over a real
// pseudo-terminal: the simulated device follows chosen answers 30 ms later
// with one byte more (an LF after a reply line, a second ACK after an answer
// byte). Whether that byte waits in the queue when the next line is written
// or arrives while its answer is awaited, every answer read is the one the
// device gave to that line.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/link/exchange.h"
#include "platform/serial/com_ports.h"
#include "platform/serial/termios_port.h"
#include "tests/support/processes.h"
#include "tests/support/script_prompter.h"

namespace varnel::test {
namespace {

// One exchange: the line, how long the program is busy elsewhere before it
// writes it, and the answer it must read.
struct Step {
  std::string line;
  int idle_ms;
  std::string reply;  // a request's reply line
  bool ok;            // a command's outcome
};

struct Case {
  const char* name;
  std::vector<std::string> faults;
  std::vector<Step> steps;
};

TEST(LeftoverBytes, NextAnswerIsTheDevicesAnswerToTheNextLine) {
  const Case cases[] = {
      // The LF comes while the next line waits for its answer.
      {"late LF after reply lines",
       {"--late", "?V"},
       {{"?V\r", 0, ":V064", false}, {"!L\r", 0, "", true}, {"?V\r", 0, ":V064", false},
        {"?V\r", 0, ":V064", false}}},
      {"late ACK after a command, a request next",
       {"--late", "!L"},
       {{"!L\r", 0, "", true}, {"?V\r", 0, ":V064", false}}},
      // The second ACK is in the queue before a command the device refuses.
      {"stale ACK before a refused command",
       {"--late", "!L", "--refuse", "!X"},
       {{"!L\r", 0, "", true}, {"!X\r", 200, "", false}, {"?V\r", 0, ":V064", false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir config;
    SimProcess sim(c.faults, config.path());
    ASSERT_FALSE(sim.Path().empty());
    auto port = platform::TermiosPort::Open(sim.Path(), platform::kLinkSpeedCode, platform::kLinkFormatByte);
    ASSERT_TRUE(port);
    LinkState state;
    state.PortOpen = state.Connected = true;
    ScriptPrompter prompter;
    DeviceLink link(state, prompter);
    link.SetPort(port.get());
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.line);
      std::this_thread::sleep_for(std::chrono::milliseconds(step.idle_ms));
      if (step.line[0] == '?') {
        EXPECT_EQ(link.RequestLine(step.line), step.reply);
      } else {
        EXPECT_EQ(link.SendCommand(step.line), step.ok);
      }
    }
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_TRUE(state.Connected);
  }
}

}  // namespace
}  // namespace varnel::test
