// A send whose line layouts are broken on purpose, one way per row (a
// dropped digit, two fields swapped, a list cut short): the device takes
// every line, and the send's read-back verification and `varnel compare`
// both name what the device now holds differently. Neither may pass the
// programme through the layouts it checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/data/data_file.h"
#include "core/data/hdr_selections.h"
#include "core/data/settings_file.h"
#include "core/session/checked_send.h"
#include "tests/e2e/sim_session.h"
#include "tests/support/processes.h"
#include "tests/support/sample_data.h"

namespace varnel::test {
namespace {

// Characters [pos, pos+len) (pos from 1) of a line and another field
// exchanged.
std::string Swap(std::string line, size_t a, size_t b, size_t len) {
  // Copies the first field before either replace overwrites it; positions count from 1. For
  // example Swap("ABCDEF", 1, 4, 2) takes "AB", writes "DE" at the front to give "DECDEF", then
  // puts "AB" at the fourth character to give "DECABF".
  const std::string x = line.substr(a - 1, len);
  line.replace(a - 1, len, line.substr(b - 1, len));
  line.replace(b - 1, len, x);
  return line;
}

// The lines of a text.
std::vector<std::string> Lines(const std::string& text) {
  // Splits on LF only, so a CR stays at a line's end. A final LF adds no empty line: "a\nb\n" and
  // "a\nb" both give {"a", "b"}, and "" gives none.
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1) {
    lines.push_back(text.substr(from, nl - from));
  }
  if (from < text.size()) lines.push_back(text.substr(from));
  return lines;
}

::testing::AssertionResult HasLines(const std::string& text, const std::vector<std::string>& wanted) {
  // Passes when each wanted line is present as a whole line, in any order, with other lines
  // allowed. A failure names the first missing line and prints the whole text.
  const std::vector<std::string> lines = Lines(text);
  for (const auto& w : wanted) {
    if (std::find(lines.begin(), lines.end(), w) == lines.end()) {
      return ::testing::AssertionFailure() << "no line \"" << w << "\" in\n" << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// One way of breaking the send's layouts, with the lines both reports must contain. Other lines in
// a report are not checked.
struct Row {
  const char* name;
  std::function<void(SendLayouts&)> break_layout;
  bool settings;                       // the general settings are sent (--cfg)
  std::vector<std::string> verified;   // lines the verification's differences show
  std::vector<std::string> compared;   // lines `varnel compare` writes
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

std::vector<Row> Rows() {
  return {
      {"a dropped year digit",
       [](SendLayouts& l) {
         l.sch = [](int i, const SchItem& e) {
           std::string line = SchLine(i, e);
           line[6] = '0';  // the tens of the start year
           return line;
         };
       },
       false,
       {"スケジュール1: 送信 2025/01/01 / 受信 2005/01/01", "スケジュール4: 送信 2025/04/01 / 受信 2005/04/01",
        "4箇所の相違があります"},
       {"スケジュール1: ファイル 2025/01/01 / VARNEK 2005/01/01", "スケジュール2: ファイル 2025/02/01 / VARNEK 2005/02/01",
        "スケジュール3: ファイル 2025/03/01 / VARNEK 2005/03/01", "スケジュール4: ファイル 2025/04/01 / VARNEK 2005/04/01",
        "4箇所の相違があります"}},
      {"a dropped time digit",
       [](SendLayouts& l) {
         l.step = [](int t, int s, const TblStep& st) {
           std::string line = StepLine(t, s, st);
           // Puts a '0' in at position 6 and drops the character that was at 13, so the line keeps
           // its length. Only table index 1, step index 1 is broken, which the reports number from
           // 1 as table 2, step 2.
           return t == 1 && s == 1 ? line.substr(0, 6) + "0" + line.substr(6, 7) + line.substr(14) : line;
         };
       },
       false,
       {"時間表2 ステップ2: 送信 01:00:00 / 受信 00:03:45", "1箇所の相違があります"},
       {"時間表2 ステップ2: ファイル 01:00:00 / VARNEK 00:03:45", "1箇所の相違があります"}},
      {"weekday and holiday marks swapped",
       [](SendLayouts& l) { l.sch = [](int i, const SchItem& e) { return Swap(SchLine(i, e), 19, 21, 2); }; },
       false,
       {"スケジュール1: 送信 曜日日月火水木金土 祝日なし / 受信 曜日なし 祝日祝前後"},
       {"スケジュール1: ファイル 曜日日月火水木金土 祝日なし / VARNEK 曜日なし 祝日祝前後"}},
      {"a record's target and first byte swapped",
       [](SendLayouts& l) {
         l.rec = [](int p, int r, const PtnRec& rec) {
           // Record index 2 of pattern index 1 is the only one broken; the reports show it as
           // pattern 2, record 3.
           return p == 1 && r == 2 ? Swap(RecLine(p, r, rec), 15, 17, 2) : RecLine(p, r, rec);
         };
       },
       false,
       {"パターン2 レコード3: 送信 シリアル1送出 12131415161718191A1B1C1D1E1F2021 / 受信 対象18 "
        "10131415161718191A1B1C1D1E1F2021",
        "1箇所の相違があります"},
       {"パターン2 レコード3: ファイル シリアル1送出 12131415161718191A1B1C1D1E1F2021 / VARNEK 対象18 "
        "10131415161718191A1B1C1D1E1F2021",
        "1箇所の相違があります"}},
      {"parity and stop bits swapped", [](SendLayouts& l) { l.hdr = [](const HdrInfo& h) { return Swap(HdrLine(h), 5, 7, 2); }; },
       true,
       {"全般設定 シリアル1パリティ: 送信 1 / 受信 0", "全般設定 シリアル1ストップ: 送信 0 / 受信 1"},
       {"全般設定 シリアル1パリティ: ファイル 1 / VARNEK 0", "全般設定 シリアル1ストップ: ファイル 0 / VARNEK 1"}},
      // The last step goes out as the end mark: the device holds one step less.
      {"a truncated table",
       [](SendLayouts& l) {
         l.step = [](int t, int s, const TblStep& st) {
           std::string line = StepLine(t, s, st);
           // Table index 2, step index 4 is shown as table 3, step 5; every other step goes out
           // unchanged.
           if (t == 2 && s == 4) line.replace(14, 2, "00");
           return line;
         };
       },
       false,
       {"時間表3 ステップ5: 送信 時刻 05:00:00 パターン5 / 受信 なし", "1箇所の相違があります"},
       {"時間表3 ステップ5: ファイル 時刻 05:00:00 パターン5 / VARNEK なし", "1箇所の相違があります"}},
      {"a truncated schedule",
       [](SendLayouts& l) {
         l.sch = [](int i, const SchItem& e) {
           std::string line = SchLine(i, e);
           // Entry index 4 is shown as schedule 5, and the device reports no entry there.
           if (i == 4) line.replace(4, 2, "00");
           return line;
         };
       },
       false,
       {"スケジュール5: 送信 毎年 XXXX/05/01 XXXX/12/31 曜日日月火 祝日後 時間表5 / 受信 なし"},
       {"スケジュール5: ファイル 毎年 XXXX/05/01 XXXX/12/31 曜日日月火 祝日後 時間表5 / VARNEK なし"}},
  };
}

class LayoutFaultMatrix : public ::testing::TestWithParam<Row> {
 protected:
  TempDir dir;
};

TEST_P(LayoutFaultMatrix, Row) {
  // Both the send and `varnel compare` start from this one sample, written as a data file and a
  // settings file.
  const Row& row = GetParam();
  const std::string dat = dir.File("programme.dat");
  const std::string cfg = dir.File("programme.cfg");
  {
    auto d = std::make_unique<DeviceData>();
    FillSample(*d);
    WriteDataFile(dat, *d);
    WriteSettingsFile(cfg, d->Hdr);
  }
  // One simulator serves both halves, so the compare reads what the broken send left on the
  // device.
  SimProcess sim({}, dir.path());
  ASSERT_FALSE(sim.Path().empty());

  // The send, as `varnel send --verify` makes it, through the broken layout.
  {
    auto s = std::make_unique<SimSession>(sim.Path());
    ASSERT_TRUE(s->state.PortOpen);
    ASSERT_TRUE(ReadDataFile(dat, s->data));
    ReadSettingsFile(cfg, s->data.Hdr);
    // The header goes out only when the row asks for it; the selections are taken from the header
    // that was read.
    s->data.Hdr.HdrInfoChanged = row.settings;
    s->host.selections = HdrToSelections(s->data.Hdr);
    // Every table and pattern is marked, so all of them are sent through the broken layouts.
    for (auto& t : s->data.Tables) t.SendPending = true;
    for (auto& p : s->data.Patterns) p.SendPending = true;
    SendLayouts layouts;
    // The row edits a default SendLayouts, and the result replaces the transfers' layouts for this
    // session only.
    row.break_layout(layouts);
    s->tr.UseLayouts(layouts);
    ASSERT_TRUE(s->tr.ConnectLink());
    // There is no backup, only the read-back. The device takes every line, so the read-back is
    // where the send fails.
    SendChecks checks;
    checks.backup = false;
    checks.verify = true;
    ConnectionBackup backup;
    const SendReport report = CheckedSendAll(s->tr, checks, backup, s->prompter, s->clock);
    EXPECT_EQ(report.result, CheckedSendResult::VerifyFailed);
    ASSERT_TRUE(report.verified);
    // The lines and the count the window's comparison shows for it.
    std::string shown;
    // Labels each difference as sent or received, then adds the count line, as the window's
    // comparison does.
    for (const auto& d : report.differences) shown += DifferenceText(d, kSentLabel, kReceivedLabel) + "\n";
    shown += CompareSummary(report.differences.size());
    EXPECT_TRUE(HasLines(shown, row.verified));
    s->tr.Disconnect();
  }

  std::vector<std::string> args = {"compare", "--device", sim.Path(), dat};
  // Without --cfg the compare leaves out the general settings, matching rows whose send did not
  // include them.
  if (row.settings) args.insert(args.end(), {"--cfg", cfg});
  const RunResult r = RunVarnel(args, dir.path());
  // The compare exits with 1 because the device now differs from the file.
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_TRUE(HasLines(r.out, row.compared));
}

// Turns each character that is not a letter or digit into '_', so "a dropped year digit" becomes
// "a_dropped_year_digit", a name gtest accepts.
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutFaultMatrix, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
}  // namespace varnel::test
