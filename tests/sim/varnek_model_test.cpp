/*
 * Tests drive VarnekModel one line at a time through Handle, whose result carries the answer bytes
 * and a delay, and compare each answer with a literal string. They also read stored state back
 * through Data() and turn on misbehaviour through Fault(), whose settings stay on for every later
 * line sent to that model. Feed is checked to join a line split across calls.
 */
#include "sim/model/varnek_model.h"

#include <gtest/gtest.h>

namespace varnel::sim {
namespace {

TEST(VarnekModel, AnswersEachKindOfLine) {
  VarnekModel m;
  struct Case {
    std::string line;
    std::string answer;
  };
  const Case cases[] = {
      {"!C", "\x06"},
      {"!Q", "\x06"},
      {"!Z", "\x15"},
      {"", "\x15"},
      {"?V", ":V064\r"},
      {"?I", ":I0300000300000D\r"},
      {"?S00", ":S00000001010001010000FF\r"},
      {"?SC8", "\x15\r"},  // past the last entry
      {"?T1F63", ":T1F630000000000FF\r"},
      {"?P3131", ":P313100000000FF" + std::string(32, '0') + "\r"},
      {"?X", "\x15\r"},
      {":A250304050607", "\x06"},
      {":A2503040506", "\x15"},
      {":I0400", "\x15"},  // wrong length
      {"!T0000" + std::string(42, '0'), "\x06"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(m.Handle(c.line).bytes, c.answer) << c.line;
  }
  // The accepted :A line is kept, and the shorter :A line sent after it was refused and leaves it
  // unchanged.
  EXPECT_EQ(m.LastClockLine(), ":A250304050607");
}

TEST(VarnekModel, StoresWhatIsSentAndEndMarksClearTheRest) {
  VarnekModel m;
  // Marking steps 0 to 4 of table 2 as in use lets the test see that the FF end mark on step 2
  // clears step 3.
  for (int s = 0; s < 5; ++s) m.Data().Tables[2].Steps[s].Kind = 1;
  m.Data().Schedule[3].Kind = 1;
  EXPECT_EQ(m.Handle(":T0201000001F40107").bytes, "\x06");
  EXPECT_EQ(m.Handle(":T02020000000000FF").bytes, "\x06");
  EXPECT_EQ(m.Data().Tables[2].Steps[1].Time, 500);
  EXPECT_EQ(m.Data().Tables[2].Steps[1].PatternNo, 7);
  EXPECT_EQ(m.Data().Tables[2].Steps[3].Kind, 0);
  EXPECT_EQ(m.Handle(":S01000001010001010000FF").bytes, "\x06");
  EXPECT_EQ(m.Data().Schedule[3].Kind, 0);
  EXPECT_EQ(m.Handle(":I04010105010130").bytes, "\x06");
  EXPECT_EQ(m.Data().Hdr.Area, 0x30);
  EXPECT_EQ(m.Handle("?I").bytes, ":I04010105010130\r");
}

TEST(VarnekModel, Faults) {
  VarnekModel m;
  m.Fault().refuse = {"?V"};
  m.Fault().silent = {"!S"};
  m.Fault().crlf = true;
  m.Fault().cut = {"?I"};
  m.Fault().garble = {"?S01"};
  m.Fault().wrong_echo = {"?S02"};
  m.Fault().slow = {"?T"};
  m.Fault().delay_ms = 300;
  m.Fault().hangup_after = 9;
  EXPECT_EQ(m.Handle("?V").bytes, "\x15\r\n");
  EXPECT_EQ(m.Handle("!S").bytes, "");
  EXPECT_EQ(m.Handle("?I").bytes, ":I0300000300000\r\n");
  EXPECT_EQ(m.Handle("?S01").bytes, ":S" + std::string(22, 'Z') + "\r\n");
  EXPECT_EQ(m.Handle("?S02").bytes.substr(0, 4), ":SF2");
  EXPECT_EQ(m.Handle("!C").delay_ms, 0);
  // A delay is expected for ?T0000 while slow holds only ?T.
  EXPECT_EQ(m.Handle("?T0000").delay_ms, 300);
  // Lines split across reads are put together; LF is ignored.
  EXPECT_TRUE(m.Feed("!").empty());
  const auto answers = m.Feed("C\r\n!C\r");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].bytes, "\x06");
  EXPECT_FALSE(m.HungUp());
  // Seven Handle calls and the two fed lines make nine, so this tenth line is past hangup_after
  // and gets no answer.
  EXPECT_EQ(m.Handle("!C").bytes, "");  // the tenth line: hung up
  EXPECT_TRUE(m.HungUp());
}

}  // namespace
}  // namespace varnel::sim
