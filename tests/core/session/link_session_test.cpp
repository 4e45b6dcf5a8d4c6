/*
 * Tests LinkSession against an in-memory port whose device answers the version query and
 * acknowledges or refuses commands. File dialogs and data files are stubbed out, and a view
 * records the calls the widgets would get. Covers free sends and their history, the status poll
 * and its silent-device timeout, a refused receive, send-all's marks, and the close query's offer
 * to send.
 */
#include "core/session/link_session.h"

#include <gtest/gtest.h>

#include "tests/support/memory_port.h"
#include "core/session/window_transfer_host.h"
#include "core/text/byte_count.h"
#include "tests/support/script_prompter.h"

namespace varnel {
namespace {

// Every dialog is cancelled.
class NoDialogs : public FileDialogs {
 public:
  std::optional<std::string> OpenPath(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SavePath(const FileDialogRequest&) override { return std::nullopt; }
};

// Reading always fails and writing always reports no problem, so no real file is touched.
class NoFiles : public DataFileStore {
 public:
  bool Read(const std::string&, DeviceData&, DataFileNotes&) override { return false; }
  std::optional<FileProblem> Write(const std::string&, DeviceData&, OverBadBytes) override { return std::nullopt; }
};

// The window's link glue without widgets: records what the widgets would do.
class RecordingView : public WindowTransferHost {
 public:
  using WindowTransferHost::WindowTransferHost;
  std::vector<std::string> calls;
  void ShowHdrInfo(const HdrInfo&) override { calls.push_back("hdr"); }
  // Fixed header selections, one for each list.
  HdrSelections SelectedHdrInfo() override { return {3, 0, 0, 3, 0, 0, 13}; }
  void ScheduleReceived() override { calls.push_back("schedule"); }
  void ProgressStart(TransferStep) override {}
  void ProgressSet(double) override {}
  void ProgressFinish() override {}
  void BusyCursor(bool) override {}

 protected:
  void DataReceived() override { calls.push_back("received"); }
  void MarksChanged() override { calls.push_back("marks"); }
};

// A device that acknowledges every command except those beginning with
// `refuse`, and answers "?V" with version 1.00.
class LinkSessionTest : public ::testing::Test {
 protected:
  LinkSessionTest() {
    // Runs on every write. A command starting with '?' gets the version reply; any other gets the
    // refusing byte when it starts with `refuse`, otherwise the acknowledging byte.
    port.on_write = [this](const std::string& w, test::MemoryPort& p) {
      if (w[0] == '?') {
        p.Arrive(":V064\r");
      } else {
        p.Arrive(!refuse.empty() && w.rfind(refuse, 0) == 0 ? "\x15" : "\x06");
      }
    };
    // The port can only be bound here because it is declared after `session`, and the constructor
    // body runs once every member is built. Showing the log makes sends appear in it.
    session.link().SetPort(&port);
    session.log().SetShown(true);
  }

  DeviceData data;
  WindowState window;
  LinkState link;
  test::ScriptPrompter prompter;
  NoDialogs dialogs;
  NoFiles files;
  // Members are built in declaration order, so each object here is declared after everything it is
  // handed.
  FileSession file_session{data, window, prompter, dialogs, files, "/"};
  RecordingView view{window, file_session};
  // A fixed clock keeps anything dated by the session repeatable.
  FixedClock clock{EncodeDate(2025, 6, 15) + EncodeTime(10, 0, 0)};
  LinkSession session{data, link, file_session, prompter, view, clock};
  test::MemoryPort port;
  std::string refuse;
};

TEST_F(LinkSessionTest, FreeSendKeepsTheHistoryWithoutCr) {
  EXPECT_EQ(session.FreeSend("?v"), "?V\r");
  EXPECT_EQ(session.FreeSend("!l\r!x"), "!L\r");
  EXPECT_EQ(session.FreeSend("?V"), "?V\r");
  EXPECT_EQ(session.FreeSend(""), "");
  EXPECT_EQ(session.history(), (std::vector<std::string>{"?V", "!L"}));
  EXPECT_EQ(port.written, (std::vector<std::string>{"?V\r", "!L\r", "?V\r"}));
  EXPECT_EQ(session.log().Lines().front(), "?V\r");
  // The reply is logged with a leading ideographic space and an arrow, and without its CR.
  EXPECT_EQ(session.log().Lines()[1], "\u3000← :V064");
}

TEST_F(LinkSessionTest, StatusPollOnlyWhileConnectedAndIdleAndNeverLogged) {
  EXPECT_FALSE(session.StatusPollDue());
  link.Connected = true;
  EXPECT_TRUE(session.StatusPollDue());
  // Any nonzero LinkBusy blocks the poll.
  link.LinkBusy = 1;
  EXPECT_FALSE(session.StatusPollDue());
  link.LinkBusy = 0;
  session.StatusPoll();
  // The poll writes "!Q" but adds no log line, and an answered poll keeps the link up.
  EXPECT_EQ(port.written, (std::vector<std::string>{"!Q\r"}));
  EXPECT_TRUE(session.log().Lines().empty());
  EXPECT_TRUE(link.Connected);
}

TEST_F(LinkSessionTest, UnansweredPollEndsTheLinkWithOneWarning) {
  link.Connected = true;
  // With no handler, nothing arrives in reply to the poll.
  port.on_write = nullptr;  // the device fell silent
  session.StatusPoll();
  EXPECT_FALSE(link.Connected);
  EXPECT_FALSE(session.StatusPollDue());
  ASSERT_EQ(prompter.Count("warning"), 1);
  // One failure is recorded, naming the unanswered command.
  EXPECT_EQ(prompter.failures, std::vector<TransferFailure>{UnansweredCommand("!Q")});
}

// A receive that did not happen leaves the file name and the marks.
TEST_F(LinkSessionTest, RefusedReceiveKeepsTheFileNameAndTheMarks) {
  link.Connected = true;
  window.DataFileName = "/tmp/spring.dat";
  window.DeviceModified = true;
  // The receive's "!S" command is refused, so the result is Refused and no view call is made.
  refuse = "!S";
  EXPECT_EQ(session.transfers().ExecuteReceiveAll(), ReceiveResult::Refused);
  EXPECT_EQ(window.DataFileName, "/tmp/spring.dat");
  EXPECT_TRUE(window.DeviceModified);
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(LinkSessionTest, SendAllClearsTheDeviceMark) {
  link.Connected = true;
  window.FileModified = true;
  window.DeviceModified = true;
  EXPECT_TRUE(session.transfers().ExecuteSendAll());
  // Sending clears only the device mark; the file mark stays, and the view is told only that the
  // marks changed.
  EXPECT_TRUE(window.FileModified);
  EXPECT_FALSE(window.DeviceModified);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"marks"}));
}

TEST_F(LinkSessionTest, CloseQueryOffersTheSendOnlyWhileConnected) {
  struct Case {
    bool connected;
    bool yes;
    bool asked_send;
    bool sent;
  };
  // The close is always allowed. The send is offered only while connected, and sent only on a yes,
  // which also clears the device mark.
  const Case cases[] = {{true, true, true, true}, {true, false, true, false}, {false, true, false, false}};
  for (const auto& c : cases) {
    port.written.clear();
    prompter.shown.clear();
    link.Connected = c.connected;
    window.DeviceModified = true;
    prompter.yes = c.yes;
    EXPECT_TRUE(session.CloseQuery());
    EXPECT_EQ(prompter.Count("yesno"), c.asked_send ? 1 : 0) << c.connected << c.yes;
    EXPECT_EQ(!port.written.empty(), c.sent) << c.connected << c.yes;
    if (c.sent) {
      EXPECT_FALSE(window.DeviceModified);
    }
  }
}

}  // namespace
}  // namespace varnel
