// A device that keeps sending without ever ending its line (a babbling
// device, noise on the line at a wrong speed) must not hold the program in a
// request for as long as it sends.
#include <gtest/gtest.h>

#include <string>

#include "core/link/exchange.h"
#include "tests/support/memory_port.h"
#include "tests/support/script_prompter.h"

namespace varnel {
namespace {

TEST(EndlessReply, RequestEndsAlthoughBytesKeepComing) {
  struct Case {
    const char* name;
    int gap_ms;
  };
  const Case cases[] = {
      {"a byte every millisecond, as at full speed", 1},
      {"a byte every 9 ms, just inside one look", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkState state;
    state.Connected = true;
    test::ScriptPrompter prompter;
    test::MemoryPort port;
    DeviceLink link(state, prompter);
    link.SetPort(&port);
    // 100 000 bytes without CR or LF: 100 s of sending or more.
    port.on_write = [&](const std::string&, test::MemoryPort& p) { p.Arrive(std::string(100000, 'Z'), 0, c.gap_ms); };
    const std::string reply = link.RequestLine("?V\r");
    EXPECT_LE(reply.size(), kMaxReplyChars);
    EXPECT_LT(port.now_ms, 20000);  // far less than the device keeps sending
    EXPECT_TRUE(state.Connected);
    EXPECT_TRUE(prompter.shown.empty());
  }
}

}  // namespace
}  // namespace varnel
