// The device holds exactly what the program shows, and the checks that say
// so cannot be fooled, against the simulated device over a pseudo-terminal:
// what the device cannot hold is never sent, the comparison takes full
// years, the verification checks what was sent and nothing else, and the
// window's tools and the command line answer alike on the same programme.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/calendar/sun_tables.h"
#include "core/data/data_file.h"
#include "core/data/schedule_ops.h"
#include "core/data/settings_file.h"
#include "core/session/edit_session.h"
#include "core/session/normalise.h"
#include "core/session/window_state.h"
#include "core/tools/never_run_search.h"
#include "core/tools/run_sheet.h"
#include "core/text/text_utils.h"
#include "core/tools/year_check.h"
#include "tests/support/processes.h"
#include "tests/support/sample_data.h"

namespace varnel::test {
namespace {

const std::string kSample = std::string(VARNEL_TEST_DATA_DIR) + "/sample.dat";

class DeviceExact : public ::testing::Test {
 protected:
  RunResult Varnel(const std::vector<std::string>& args) { return RunVarnel(args, dir.path()); }
  // A data file of the sample programme whose first entry runs from `first`
  // to `last` (years included).
  std::string SampleWithYears(const std::string& name, int first, int last) {
    auto d = std::make_unique<DeviceData>();
    FillSample(*d);
    SetSchDates(d->Schedule[0], {first, 1, 1}, {last, 12, 31});
    const std::string path = dir.File(name);
    WriteDataFile(path, *d);
    return path;
  }
  TempDir dir;
};

// A year outside 2000..2099 would travel as its last two digits; it is
// neither sent nor taken for the year the device would keep instead.
TEST_F(DeviceExact, YearsTheDeviceCannotKeepAreNeitherSentNorTakenForOthers) {
  struct Case {
    const char* name;
    int first, last;            // the file's years
    int device_first, device_last;  // what the device would keep of them
    const char* note;           // the reader's note
    const char* difference;     // the line of `varnel compare`
  };
  const Case cases[] = {
      {"1999", 1999, 1999, 2099, 2099, "[Schedule] Data1: the start year 1999 cannot be sent (2000..2099)",
       "スケジュール1: ファイル 1999/01/01 1999/12/31 / VARNEK 2099/01/01 2099/12/31"},
      {"2100", 2026, 2100, 2026, 2000, "[Schedule] Data1: the end year 2100 cannot be sent (2000..2099)",
       "スケジュール1: ファイル 2100/12/31 / VARNEK 2000/12/31"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = SampleWithYears(std::string(c.name) + ".dat", c.first, c.last);
    const std::string held = SampleWithYears(std::string(c.name) + "-held.dat", c.device_first, c.device_last);
    SimProcess sim({"--load", held}, dir.path());
    ASSERT_FALSE(sim.Path().empty());

    RunResult r = Varnel({"send", file, "--device", sim.Path(), "--verify"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(c.note), std::string::npos) << r.err;

    // The file holds what the device cannot (told as a warning: the file
    // keeps it), and the device holds something else (exit 1, found).
    r = Varnel({"compare", "--device", sim.Path(), file});
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find(c.note), std::string::npos) << r.err;
    EXPECT_EQ(r.out, std::string(c.difference) + "\n1箇所の相違があります\n");

    sim.Stop();
    EXPECT_EQ(sim.Log().find("> :"), std::string::npos) << "nothing was sent";
  }
}

// General settings the page would not offer stop the send before anything
// is read or sent.
TEST_F(DeviceExact, GeneralSettingsTheDeviceCannotHoldAreNotSent) {
  struct Case {
    const char* line;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {"FFFFFFFFFFFFFF",
       {"general settings: serial port 1 speed: 255 is not in its list (0..4)",
        "general settings: serial port 2 speed: 255 is not in its list (0..5)",
        "general settings: area: 255 is not in its list (0..48)"}},
      {"0500000300000D", {"general settings: serial port 1 speed: 31250 (MIDI) is for serial port 2 only"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string cfg = dir.File("bad.cfg");
    WriteBytes(cfg, std::string(c.line) + "\r\n");
    SimProcess sim({}, dir.path());
    ASSERT_FALSE(sim.Path().empty());
    const RunResult r = Varnel({"send", kSample, "--cfg", cfg, "--device", sim.Path(), "--verify"});
    EXPECT_EQ(r.exit_code, 1);
    for (const auto& line : c.told) EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
    sim.Stop();
    const std::string log = sim.Log();
    EXPECT_EQ(log.find("> ?"), std::string::npos) << "nothing was read: " << log;
    EXPECT_EQ(log.find("> :"), std::string::npos) << "nothing was sent: " << log;
  }
}

// Without a settings file the send sends no general settings, and its
// verification does not compare them.
TEST_F(DeviceExact, TheVerificationChecksWhatWasSent) {
  HdrInfo hdr;
  hdr.Area = 27;
  hdr.Ser1Prty = 1;
  const std::string cfg = dir.File("device.cfg");
  WriteSettingsFile(cfg, hdr);
  SimProcess sim({"--cfg", cfg}, dir.path());
  ASSERT_FALSE(sim.Path().empty());
  const RunResult r = Varnel({"send", kSample, "--device", sim.Path(), "--verify", "--no-backup"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// Two steps that start at the same second: the window's never-run search,
// run sheet and year check name the step the command line names on the
// saved file, however the table came to be as it is.
TEST_F(DeviceExact, TheWindowsToolsAndTheCommandLineNameTheSameStepOfATie) {
  constexpr int kArea = 13;
  const DateValue day = EncodeDate(2026, 6, 15);
  const int32_t starts = SunriseTime(kArea, day) + 3600;

  auto data = std::make_unique<DeviceData>();
  WindowState state;
  EditSession edits(*data, state);
  // An entry that runs table 1 every day; two patterns of two records.
  edits.Change(EditScope::Schedule().With(EditScope::Pattern(0)).With(EditScope::Pattern(1)), [](DeviceData& d) {
    SchItem& e = d.Schedule[0];
    e.Kind = kSchEveryYear;
    SetSchDates(e, {2000, 1, 1}, {2000, 12, 31});
    e.WeekdayMask = 0x7F;
    e.TableNo = 0;
    for (int p = 0; p < 2; ++p) {
      for (int r = 0; r < 2; ++r) {
        d.Patterns[p].Records[r].Target = kTargetContact;
        d.Patterns[p].Records[r].Time = 60 * r;
      }
    }
    return true;
  });
  // A clock step, then a sunrise step that starts with it. Putting the table
  // in order moves the sunrise step up with its tag, so tags and slots no
  // longer agree.
  edits.Change(EditScope::Table(0), [&](DeviceData& d) {
    TblStep& s = d.Tables[0].Steps[0];
    s.Kind = kStepClock;
    s.Time = starts;
    s.PatternNo = 0;
    return true;
  });
  edits.Change(EditScope::Table(0), [](DeviceData& d) {
    TblStep& s = d.Tables[0].Steps[1];
    s.Kind = kStepSunrisePlus;
    s.Time = 3600;
    s.PatternNo = 1;
    return true;
  });
  edits.Change(EditScope::Table(0), [](DeviceData& d) {
    NormaliseTable(d, 0, 1);
    return true;
  }, ChangeKind::Tidy);
  ASSERT_EQ(data->Tables[0].Steps[0].Kind, kStepSunrisePlus);
  ASSERT_EQ(data->Tables[0].Steps[0].Tag, 1);
  const std::string file = dir.File("tie.dat");
  WriteDataFile(file, *data);

  // The device holds the sunrise step first, and runs it first.
  const ToolResult search = NeverRunSearch(*data, 0, kArea, day);
  ASSERT_EQ(search.Lines.size(), 2u);
  EXPECT_EQ(search.Lines[1], "#  1 " + SecondsToText(starts) + ": パターン 2 - # 1 以降は実行されません");

  struct View {
    const char* name;
    std::string window;
    std::vector<std::string> args;
    int exit_code;  // 1: something found
  };
  std::vector<std::string> search_lines = search.Lines;
  search_lines.push_back(search.Status);
  const View views[] = {
      {"never-run", Joined(search_lines), {"never-run", file, "1", std::to_string(kArea), "2026/06/15"}, 1},
      {"run sheet", Joined(RunSheetLines(*data, BuildRunSheet(*data, day, kArea))),
       {"day", file, "2026/06/15", "--area", std::to_string(kArea)}, 0},
      {"year check", Joined(YearCheckLines(CheckYear(*data, 2026, kArea))),
       {"check", file, "2026", "--area", std::to_string(kArea)}, 1},
  };
  for (const auto& v : views) {
    SCOPED_TRACE(v.name);
    const RunResult r = Varnel(v.args);
    EXPECT_EQ(r.exit_code, v.exit_code) << r.err;
    EXPECT_EQ(r.out, v.window);
  }
}

}  // namespace
}  // namespace varnel::test
