// The link's port owner against a fake port map: what it opens and closes,
// and what it leaves in the link state.

#include "core/link/link_port.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace varnel {
namespace {

class FakePorts : public PortAccess {
 public:
  std::set<int> opens{3, 7};  // the numbers that open
  bool denied = false;
  std::vector<std::string> calls;
  std::vector<std::string> EnumPorts() override { return {}; }
  bool OpenPort(int n) override {
    calls.push_back("open " + std::to_string(n));
    return opens.count(n) > 0;
  }
  void ClosePort(int n) override { calls.push_back("close " + std::to_string(n)); }
  bool AccessDenied(int) override { return denied; }
};

TEST(LinkPort, ChoosingClosesTheOldPortAndOpensTheNew) {
  struct Case {
    const char* name;
    std::vector<int> chosen;  // in order
    std::vector<std::string> calls;
    int number;
    bool open;
  };
  const Case cases[] = {
      {"one that opens", {3}, {"open 3"}, 3, true},
      {"one that does not open keeps its number", {5}, {"open 5"}, 5, false},
      {"another port", {3, 7}, {"open 3", "close 3", "open 7"}, 7, true},
      {"none after an open port", {3, 0}, {"open 3", "close 3"}, 0, false},
      {"a negative number is none", {-2}, {}, 0, false},
      {"nothing to close after a failed open", {5, 7}, {"open 5", "open 7"}, 7, true},
  };
  for (const Case& c : cases) {
    FakePorts ports;
    LinkState state;
    LinkPort port(ports, state);
    for (int n : c.chosen) port.Choose(n);
    EXPECT_EQ(ports.calls, c.calls) << c.name;
    EXPECT_EQ(state.UsbPort, c.number) << c.name;
    EXPECT_EQ(state.PortOpen, c.open) << c.name;
  }
}

TEST(LinkPort, CloseKeepsTheNumberAndTheEndClosesAnOpenPort) {
  FakePorts ports;
  LinkState state;
  {
    LinkPort port(ports, state);
    port.Choose(3);
    port.Close();
    port.Close();
    EXPECT_EQ(state.UsbPort, 3);
    EXPECT_FALSE(state.PortOpen);
    port.Choose(7);
  }
  EXPECT_EQ(ports.calls, (std::vector<std::string>{"open 3", "close 3", "open 7", "close 7"}));
}

// The window lets the port go after a disconnect and opens it again for the
// next command; a reopen that fails leaves the port chosen but not let go.
TEST(LinkPort, ReleaseAndReopen) {
  FakePorts ports;
  LinkState state;
  LinkPort port(ports, state);
  port.Release();  // nothing open: nothing let go
  EXPECT_FALSE(state.PortReleased);
  port.Choose(3);
  port.Release();
  EXPECT_FALSE(state.PortOpen);
  EXPECT_TRUE(state.PortReleased);
  EXPECT_EQ(state.UsbPort, 3);
  EXPECT_TRUE(port.Reopen());
  EXPECT_TRUE(port.Reopen());  // open already: no second open
  EXPECT_FALSE(state.PortReleased);
  port.Release();
  ports.opens.clear();  // another program holds it now
  EXPECT_FALSE(port.Reopen());
  EXPECT_FALSE(state.PortOpen);
  EXPECT_FALSE(state.PortReleased);
  EXPECT_EQ(state.UsbPort, 3);
  port.Choose(0);
  EXPECT_FALSE(port.Reopen());  // none chosen
  EXPECT_EQ(ports.calls, (std::vector<std::string>{"open 3", "close 3", "open 3", "close 3", "open 3"}));
}

TEST(LinkPort, AccessDeniedOnlyForAChosenPortThatStayedClosed) {
  FakePorts ports;
  ports.denied = true;
  LinkState state;
  LinkPort port(ports, state);
  EXPECT_FALSE(port.AccessDenied());  // none chosen
  port.Choose(5);
  EXPECT_TRUE(port.AccessDenied());
  port.Choose(3);
  EXPECT_FALSE(port.AccessDenied());  // open
}

}  // namespace
}  // namespace varnel
