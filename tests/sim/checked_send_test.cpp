// The checked send against the device model: the backup once per
// connection, the plan handed to the question before the send, a send that
// changes nothing, and the backups' list.

#include "core/session/checked_send.h"

#include <gtest/gtest.h>

#include "core/data/programme_files.h"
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
    std::string error;
    const std::string path = WriteBackup(*d, dir.File("expected"), clock.Now(), error);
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

// The backups, newest first, with the size of their programmes; a second
// backup in the same second gets "-2", the tenth "-10" sorts after "-9".
TEST(Backups, ListedNewestFirstWithTheirSize) {
  test::TempDir dir;
  auto d = std::make_unique<DeviceData>();
  test::FillSample(*d);
  const DateValue t = EncodeDate(2026, 12, 16) + EncodeTime(15, 30, 12);
  std::string error;
  std::vector<std::string> paths;
  for (int i = 0; i < 10; ++i) paths.push_back(WriteBackup(*d, dir.path(), t, error));
  ASSERT_EQ(paths.back(), dir.File("2026-12-16_153012-10.dat")) << error;
  const std::string older = WriteBackup(*d, dir.path(), t - 1, error);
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

}  // namespace
}  // namespace varnel
