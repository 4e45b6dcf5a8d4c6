// The checked send against the device model: the backup once per
// connection, the plan handed to the question before the send, a send that
// changes nothing, and the backups' list.

#include "core/session/checked_send.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "core/data/hdr_selections.h"
#include "core/data/programme_files.h"
#include "core/data/schedule_ops.h"
#include "core/data/send_order.h"
#include "tests/sim/model_link.h"
#include "tests/support/same_on_device.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"

namespace varnel {
namespace {

class CheckedSendTest : public test::ModelLinkTest {
 protected:
  CheckedSendTest() {
    // The device holds the sample as a send leaves it.
    test::FillSample(model.Data());
    PutInSendOrder(model.Data());
    checks.backup_folder = dir.File("backups");
    state.Connected = false;
    EXPECT_TRUE(tr.ConnectLink());
  }
  // Requests of a whole read: each begins with the version request.
  int Reads() const { return Written("?V"); }
  // The sample as a backup keeps it: saving puts the steps in order.
  std::unique_ptr<DeviceData> SampleAsSaved() {
    auto d = std::make_unique<DeviceData>();
    test::FillSample(*d);
    FileProblem problem;
    const std::string path = WriteBackup(*d, dir.File("expected"), clock.Now(), problem);
    auto saved = std::make_unique<DeviceData>();
    ReadBackup(path, *saved);
    return saved;
  }
  SendReport Send(const ConfirmSend& confirm = {}) {
    return CheckedSendAll(tr, checks, backup, prompter, clock, confirm);
  }

  test::TempDir dir;
  SendChecks checks;
  ConnectionBackup backup;
};

// The first send of a connection reads the device for the backup; later
// ones read nothing and name the same backup; a new connection takes a new
// one.
TEST_F(CheckedSendTest, BackupOncePerConnection) {
  test::FillSample(data);
  data.Tables[1].Steps[0].Time += 60;
  data.Tables[1].SendPending = true;
  SendReport r = Send();
  EXPECT_EQ(r.result, CheckedSendResult::Sent);
  EXPECT_EQ(Reads(), 1);
  ASSERT_FALSE(r.backup_path.empty());
  const std::string first = r.backup_path;
  DeviceData saved;
  ReadBackup(first, saved);
  EXPECT_TRUE(test::SameOnDevice(saved, *SampleAsSaved()));

  data.Tables[1].Steps[0].Time += 60;
  data.Tables[1].SendPending = true;
  r = Send();
  EXPECT_EQ(r.result, CheckedSendResult::Sent);
  EXPECT_EQ(Reads(), 1);
  EXPECT_EQ(r.backup_path, first);
  EXPECT_EQ(ListBackups(checks.backup_folder).size(), 1u);

  ASSERT_TRUE(tr.ConnectLink());
  data.Tables[1].Steps[0].Time += 60;
  data.Tables[1].SendPending = true;
  r = Send();
  EXPECT_EQ(Reads(), 2);
  EXPECT_NE(r.backup_path, first);
  EXPECT_EQ(ListBackups(checks.backup_folder).size(), 2u);
}

// A receive in the connection is the backup's read.
TEST_F(CheckedSendTest, AReceiveInTheConnectionIsTheBackupsRead) {
  ASSERT_EQ(tr.ReceiveAll(), ReceiveResult::Done);
  data.Tables[0].Steps[0].Time += 60;
  data.Tables[0].SendPending = true;
  const SendReport r = Send();
  EXPECT_EQ(r.result, CheckedSendResult::Sent);
  EXPECT_EQ(Reads(), 1);  // the receive's
  ASSERT_FALSE(r.backup_path.empty());
  DeviceData saved;
  ReadBackup(r.backup_path, saved);
  EXPECT_TRUE(test::SameOnDevice(saved, *SampleAsSaved()));
}

// The question gets the plan before anything is written; no to it sends
// nothing, and a send that changes nothing is not made without a question.
TEST_F(CheckedSendTest, PlanBeforeTheSend) {
  ASSERT_EQ(tr.ReceiveAll(), ReceiveResult::Done);
  data.Tables[2].Steps[1].Time += 60;
  data.Tables[2].SendPending = true;
  port.written.clear();
  std::vector<SendPlan> asked;
  SendReport r = Send([&](const SendPlan& plan) {
    asked.push_back(plan);
    return false;
  });
  EXPECT_EQ(r.result, CheckedSendResult::Declined);
  EXPECT_EQ(Written(":"), 0);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].known);
  EXPECT_EQ(asked[0].parts.tables, std::bitset<kTableCount>().set(2));
  EXPECT_EQ(asked[0].changes.size(), 1u);
  EXPECT_TRUE(data.Tables[2].SendPending);

  data.Tables[2].Steps[1].Time -= 60;  // as the device holds it again
  r = Send();
  EXPECT_EQ(r.result, CheckedSendResult::NothingToSend);
  EXPECT_EQ(Written(":"), 0);
  EXPECT_FALSE(data.Tables[2].SendPending);
  EXPECT_EQ(host.send_finished, 1);  // the marks follow: the device holds it

  // Without a backup and without a receive the device's contents are not
  // known: the plan names the parts only, and the send is made.
  ASSERT_TRUE(tr.ConnectLink());
  checks.backup = false;
  data.Tables[2].SendPending = true;
  asked.clear();
  r = Send([&](const SendPlan& plan) {
    asked.push_back(plan);
    return true;
  });
  EXPECT_EQ(r.result, CheckedSendResult::Sent);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(asked[0].known);
  EXPECT_TRUE(r.backup_path.empty());
  EXPECT_GT(Written(":T02"), 0);
}

// The plan lists exactly what the send changes on the device, in the parts
// the send carries: the general settings, entries, steps and records added
// (the send's side only), removed (the device's side only) or changed in the
// fields that differ, side a what the send writes; nothing when the device
// holds it already.
TEST_F(CheckedSendTest, PlanListsExactlyWhatTheSendChanges) {
  ASSERT_EQ(tr.ReceiveAll(), ReceiveResult::Done);
  const auto held = std::make_unique<DeviceData>(data);
  const HdrSelections held_settings = HdrToSelections(held->Hdr);
  using F = DiffField;
  const std::vector<F> kEntry = {F::Kind, F::Start, F::End, F::Weekdays, F::Holidays, F::Table};
  const std::vector<F> kStep = {F::Kind, F::Time, F::Pattern};
  const std::vector<F> kRecord = {F::Target, F::Time, F::Params};
  struct Change {
    DiffPart part;
    int list, slot;
    bool in_a, in_b;
    std::vector<F> fields;
    int64_t a = 0, b = 0;  // the first field's values, when a or b is not 0
  };
  struct Case {
    const char* name;
    std::function<void(DeviceData&, HdrSelections&)> edit;
    std::vector<Change> plan;
  };
  const Case cases[] = {
      {"the same as the device, every part marked",
       [](DeviceData& d, HdrSelections&) {
         d.Hdr.HdrInfoChanged = true;
         for (auto& t : d.Tables) t.SendPending = true;
         for (auto& p : d.Patterns) p.SendPending = true;
       },
       {}},
      {"a setting changed",
       [](DeviceData& d, HdrSelections& s) {
         d.Hdr.HdrInfoChanged = true;
         s[kSer1Baud] = 2;
       },
       {{DiffPart::Setting, -1, kSer1Baud, true, true, {F::Setting}, 2, 4}}},
      {"a setting chosen but not changed is not sent",
       [](DeviceData&, HdrSelections& s) { s[kSer1Baud] = 2; },
       {}},
      {"an entry's table changed",
       [](DeviceData& d, HdrSelections&) { d.Schedule[1].TableNo = 7; },
       {{DiffPart::Entry, -1, 1, true, true, {F::Table}, 7, 1}}},
      {"an entry's weekdays and end changed",
       [](DeviceData& d, HdrSelections&) {
         d.Schedule[0].WeekdayMask = 0x01;
         SetSchDates(d.Schedule[0], {2025, 1, 1}, {2026, 6, 30});
       },
       {{DiffPart::Entry, -1, 0, true, true, {F::End, F::Weekdays}, 20260630, 20261231}}},
      {"an entry added",
       [](DeviceData& d, HdrSelections&) { d.Schedule[5] = d.Schedule[0]; },
       {{DiffPart::Entry, -1, 5, true, false, kEntry, kSchDated, 0}}},
      {"an entry removed",
       [](DeviceData& d, HdrSelections&) { d.Schedule[4] = SchItem{}; },
       {{DiffPart::Entry, -1, 4, false, true, kEntry, 0, kSchEveryYear}}},
      {"a step's time changed",
       [](DeviceData& d, HdrSelections&) {
         d.Tables[0].Steps[0].Time += 60;
         d.Tables[0].SendPending = true;
       },
       {{DiffPart::Step, 0, 0, true, true, {F::Time}, 3660, 3600}}},
      {"a step changed in a table not marked is not sent",
       [](DeviceData& d, HdrSelections&) { d.Tables[0].Steps[0].Time += 60; },
       {}},
      {"a step added",
       [](DeviceData& d, HdrSelections&) {
         d.Tables[0].Steps[1].Kind = kStepClock;
         d.Tables[0].Steps[1].Time = 7200;
         d.Tables[0].Steps[1].PatternNo = 4;
         d.Tables[0].SendPending = true;
       },
       {{DiffPart::Step, 0, 1, true, false, kStep, kStepClock, 0}}},
      {"a step removed",
       [](DeviceData& d, HdrSelections&) {
         d.Tables[0].Steps[0] = TblStep{};
         d.Tables[0].SendPending = true;
       },
       {{DiffPart::Step, 0, 0, false, true, kStep, 0, kStepClock}}},
      {"a record's target and parameters changed",
       [](DeviceData& d, HdrSelections&) {
         d.Patterns[1].Records[2].Target = kTargetSer2;
         d.Patterns[1].Records[2].Params[0] ^= 1;
         d.Patterns[1].SendPending = true;
       },
       {{DiffPart::Record, 1, 2, true, true, {F::Target, F::Params}, kTargetSer2, kTargetSer1}}},
      {"a record added",
       [](DeviceData& d, HdrSelections&) {
         d.Patterns[0].Records[3] = d.Patterns[0].Records[2];
         d.Patterns[0].Records[3].Time = 30;
         d.Patterns[0].SendPending = true;
       },
       {{DiffPart::Record, 0, 3, true, false, kRecord, kTargetSer1, 0}}},
      {"a record removed",
       [](DeviceData& d, HdrSelections&) {
         d.Patterns[0].Records[2] = PtnRec{};
         d.Patterns[0].SendPending = true;
       },
       {{DiffPart::Record, 0, 2, false, true, kRecord, 0, kTargetSer1}}},
      {"one of each part, in the order settings, schedule, tables, patterns",
       [](DeviceData& d, HdrSelections& s) {
         d.Patterns[1].Records[0].Time = 5;
         d.Patterns[1].SendPending = true;
         d.Tables[0].Steps[0].Time += 60;
         d.Tables[0].SendPending = true;
         d.Schedule[3].TableNo = 2;
         d.Hdr.HdrInfoChanged = true;
         s[kArea] = 1;
       },
       {{DiffPart::Setting, -1, kArea, true, true, {F::Setting}, 1, 0},
        {DiffPart::Entry, -1, 3, true, true, {F::Table}, 2, -1},
        {DiffPart::Step, 0, 0, true, true, {F::Time}, 3660, 3600},
        {DiffPart::Record, 1, 0, true, true, {F::Time}, 5, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data = *held;
    host.selections = held_settings;
    c.edit(data, host.selections);
    ASSERT_TRUE(tr.PrepareSend());
    const SendPlan plan = PlanSend(tr);
    ASSERT_TRUE(plan.known);
    ASSERT_EQ(plan.changes.size(), c.plan.size());
    for (size_t i = 0; i < c.plan.size(); ++i) {
      const DeviceDifference& got = plan.changes[i];
      const Change& want = c.plan[i];
      SCOPED_TRACE(DifferenceText(got, kSentLabel, kDeviceLabel));
      EXPECT_EQ(got.part, want.part);
      EXPECT_EQ(got.list, want.list);
      EXPECT_EQ(got.slot, want.slot);
      EXPECT_EQ(got.in_a, want.in_a);
      EXPECT_EQ(got.in_b, want.in_b);
      std::vector<F> fields;
      for (const FieldDifference& f : got.fields) fields.push_back(f.field);
      EXPECT_EQ(fields, want.fields);
      if ((want.a != 0 || want.b != 0) && !got.fields.empty()) {
        EXPECT_EQ(got.fields[0].a.number, want.a);
        EXPECT_EQ(got.fields[0].b.number, want.b);
      }
    }
  }
}

// The backups, newest first, with the size of their programmes; a second
// backup in the same second gets "-2", the tenth "-10" sorts after "-9".
TEST(Backups, ListedNewestFirstWithTheirSize) {
  test::TempDir dir;
  auto d = std::make_unique<DeviceData>();
  test::FillSample(*d);
  const DateValue t = EncodeDate(2026, 12, 16) + EncodeTime(15, 30, 12);
  FileProblem problem;
  std::vector<std::string> paths;
  for (int i = 0; i < 10; ++i) paths.push_back(WriteBackup(*d, dir.path(), t, problem));
  ASSERT_EQ(paths.back(), dir.File("2026-12-16_153012-10.dat")) << problem.path;
  const std::string older = WriteBackup(*d, dir.path(), t - 1, problem);
  test::WriteBytes(dir.File("notes.txt"), "not a backup");

  const std::vector<BackupInfo> list = ListBackups(dir.path());
  ASSERT_EQ(list.size(), 11u);
  EXPECT_EQ(list.front().path, paths.back());
  EXPECT_EQ(list[1].path, paths[8]);
  EXPECT_EQ(list.back().path, older);
  EXPECT_EQ(NewestBackup(dir.path()), paths.back());
  const BackupInfo& b = list.front();
  EXPECT_EQ((std::vector<int>{b.year, b.month, b.day, b.hour, b.minute, b.second}),
            (std::vector<int>{2026, 12, 16, 15, 30, 12}));
  EXPECT_EQ(b.entries, 5);
  EXPECT_EQ(b.steps, 1 + 3 + 5);
  EXPECT_EQ(b.records, 3 + 3);
  EXPECT_EQ(b.cfg_path, dir.File("2026-12-16_153012-10.cfg"));

  test::TempDir empty;
  EXPECT_TRUE(ListBackups(empty.File("none")).empty());
  EXPECT_EQ(NewestBackup(empty.path()), "");
}

// Only the oldest go, and never the backup just taken: with a PC clock set
// back (or backups from a clock that ran ahead), the new one has the oldest
// name, and pruning it would report a backup that no longer exists.
TEST(Backups, TheOldestGoButNeverTheOneJustTaken) {
  test::TempDir dir;
  auto d = std::make_unique<DeviceData>();
  test::FillSample(*d);
  const DateValue ahead = EncodeDate(2030, 1, 1);
  FileProblem problem;
  for (int i = 0; i < kBackupsKept; ++i) ASSERT_FALSE(WriteBackup(*d, dir.path(), ahead + i, problem).empty());

  const std::string newer = WriteBackup(*d, dir.path(), ahead + kBackupsKept, problem);
  EXPECT_EQ(ListBackups(dir.path()).size(), static_cast<size_t>(kBackupsKept));
  EXPECT_FALSE(std::filesystem::exists(dir.File("2030-01-01_000000.dat")));
  EXPECT_TRUE(std::filesystem::exists(newer));

  const std::string behind = WriteBackup(*d, dir.path(), EncodeDate(2026, 12, 16), problem);
  ASSERT_EQ(behind, dir.File("2026-12-16_000000.dat"));
  EXPECT_TRUE(std::filesystem::exists(behind));
  EXPECT_TRUE(std::filesystem::exists(BackupSettingsPath(behind)));
  EXPECT_EQ(ListBackups(dir.path()).size(), static_cast<size_t>(kBackupsKept));
  EXPECT_FALSE(std::filesystem::exists(dir.File("2030-01-01_000001.dat")));
}

}  // namespace
}  // namespace varnel
