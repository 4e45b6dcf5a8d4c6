/*
 * Tests the free-send helpers and the link-state texts. FreeSendLine upper-cases typed text, keeps
 * it up to the first CR or LF and ends it with one CR. AddToHistory puts an entry at the front
 * without a duplicate. FreeSend writes the line through a DeviceLink on an in-memory port, logs it
 * and records it in history without its CR. The last tests check the status-bar text for a
 * LinkState and when a status poll is due.
 */
#include "core/link/free_send.h"

#include "core/session/layout.h"

#include <gtest/gtest.h>

#include "tests/support/memory_port.h"
#include "tests/support/script_prompter.h"

namespace varnel {
namespace {

TEST(FreeSend, LineOfTypedText) {
  // Text after the first CR or LF is dropped, so typing that starts with one gives an empty line.
  const std::pair<std::string, std::string> cases[] = {
      {"?v", "?V\r"},
      {"!c", "!C\r"},
      {"!t0102\rrest", "!T0102\r"},
      {"?v\nrest", "?V\r"},
      {"\rrest", ""},
      {"", ""},
  };
  for (const auto& [typed, line] : cases) EXPECT_EQ(FreeSendLine(typed), line) << typed;
}

TEST(FreeSend, HistoryKeepsOneEntryAtTheTop) {
  std::vector<std::string> h = {"!C\r", "?V\r"};
  // A repeated entry is not added twice: it moves from the end to the front.
  AddToHistory(h, "?V\r");
  EXPECT_EQ(h, (std::vector<std::string>{"?V\r", "!C\r"}));
  AddToHistory(h, "!L\r");
  EXPECT_EQ(h, (std::vector<std::string>{"!L\r", "?V\r", "!C\r"}));
}

TEST(FreeSend, RequestsAndCommandsGoTheirWays) {
  LinkState state;
  test::ScriptPrompter prompter;
  LinkLog log;
  log.SetShown(true);
  test::MemoryPort port;
  // The fake device answers :V064 to any line starting with '?' and ACK to anything else.
  port.on_write = [](const std::string& w, test::MemoryPort& p) { p.Arrive(w[0] == '?' ? ":V064\r" : "\x06"); };
  DeviceLink link(state, prompter, &log);
  link.SetPort(&port);
  std::vector<std::string> history;

  EXPECT_EQ(FreeSend(link, "?v", history), "?V\r");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"?V\r", "\u3000← :V064"}));
  log.Clear();
  EXPECT_EQ(FreeSend(link, "x!qy", history), "X!QY\r");
  EXPECT_TRUE(log.Lines().empty());  // a line with !Q is never logged
  EXPECT_EQ(port.written, (std::vector<std::string>{"?V\r", "X!QY\r"}));
  // History keeps the lines without their CR, newest first.
  EXPECT_EQ(history, (std::vector<std::string>{"X!QY", "?V"}));
  // A line that is empty after cutting is not written: the port still holds two lines.
  EXPECT_EQ(FreeSend(link, "\n", history), "");
  EXPECT_EQ(port.written.size(), 2u);
  // Text beyond ASCII travels in the PC's code page; the log keeps it as typed.
  log.Clear();
  EXPECT_EQ(FreeSend(link, "!zあ", history), "!Zあ\r");
  EXPECT_EQ(port.written.back(), "!Z\x82\xA0\r");
  EXPECT_EQ(log.Lines().front(), "!Zあ\r");
}

TEST(LinkStateTexts, StatusBar) {
  struct Case {
    LinkState s;
    std::string text;
  };
  LinkState none, open_connected, closed, released;
  open_connected.UsbPort = 3;
  open_connected.PortOpen = true;
  open_connected.Connected = true;
  closed.UsbPort = 12;
  released.UsbPort = 4;
  released.PortReleased = true;
  // A port number of 0 shows as underscores; OK follows PortOpen or PortReleased, and 接続 shows
  // only when Connected is set.
  const Case cases[] = {{none, "USB_:__ 切断"},
                        {open_connected, "USB3:OK 接続"},
                        {closed, "USB12:NG 切断"},
                        {released, "USB4:OK 切断"}};
  for (const auto& c : cases) EXPECT_EQ(LinkStateText(c.s), c.text);
}

TEST(LinkStateTexts, StatusPollOnlyWhenConnectedAndIdle) {
  LinkState s;
  EXPECT_FALSE(StatusPollDue(s));
  s.Connected = true;
  EXPECT_TRUE(StatusPollDue(s));
  // A busy link holds the poll back although it is connected.
  s.LinkBusy = 1;
  EXPECT_FALSE(StatusPollDue(s));
}

}  // namespace
}  // namespace varnel
