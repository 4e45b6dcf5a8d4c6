// The window against the simulated device, registered as COM1 in a port map
// of the test's own.

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>

#include "core/data/data_file.h"
#include "core/data/schedule_ops.h"
#include "core/data/settings_file.h"
#include "core/link/exchange.h"
#include "platform/serial/com_ports.h"
#include "tests/support/processes.h"
#include "tests/support/same_on_device.h"
#include "tests/ui/window_fixture.h"
#include "platform/serial/com_port_access.h"
#include "platform/serial/termios_port.h"
#include "ui/link/compare_dialog.h"
#include "ui/link/link_actions.h"
#include "ui/link/log_page.h"
#include "ui/link/restore_dialog.h"
#include "ui/link/send_plan_dialog.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/table_page.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/schedule_page.h"
#include "ui/qt_text.h"
#include "ui/pages/setup_page.h"

namespace varnel::ui::testing {
namespace {

using varnel::test::SimProcess;

// How long a wait for the device or the window may take on a loaded machine.
constexpr int kWaitMs = 10000;

std::vector<std::string> Items(const QListWidget* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
  return items;
}

// VARNEL_SCREENSHOT_RECEIVE=path saves a picture of the screen in the middle
// of a receive (under Xvfb with the xcb platform: the whole screen).
void SaveScreenshot(QWidget& w) {
  const char* path = std::getenv("VARNEL_SCREENSHOT_RECEIVE");
  if (!path) return;
  QScreen* screen = w.screen();
  const bool real_screen = screen && QGuiApplication::platformName() == "xcb";
  const QPixmap shot = real_screen ? screen->grabWindow(0) : w.grab();
  EXPECT_TRUE(shot.save(QString::fromUtf8(path)));
}

// Calls back for every paint event of the application while it lives.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(std::function<void(QObject*)> on_paint) : on_paint_(std::move(on_paint)) {
    QApplication::instance()->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) on_paint_(watched);
    return false;
  }

 private:
  std::function<void(QObject*)> on_paint_;
};

class LinkWindowTest : public WindowTest {
 protected:
  LinkWindowTest() {
    setenv("VARNEL_CONFIG_DIR", dir.c_str(), 1);
    ini.WriteInt("Option", "UsbPort", 1);
    real_ports = &port_map;
  }
  ~LinkWindowTest() override {
    window.reset();
    platform::CloseComPort(1);
    unsetenv("VARNEL_CONFIG_DIR");
  }

  // The simulator as COM1 with the sample programme and the given options.
  void StartSim(std::vector<std::string> options = {}) {
    HdrInfo hdr;
    hdr.Ser1Baud = 4;
    hdr.Ser1Prty = 1;
    hdr.Ser2Baud = 5;
    hdr.Area = 20;
    WriteSettingsFile((dir / "sim.cfg").string(), hdr);
    std::vector<std::string> args = {"--com", "1", "--load", VARNEL_TEST_DATA_DIR "/sample.dat", "--cfg",
                                     (dir / "sim.cfg").string(), "--save", (dir / "held.dat").string()};
    args.insert(args.end(), options.begin(), options.end());
    sim = std::make_unique<SimProcess>(args, dir);
    ASSERT_FALSE(sim->Path().empty()) << sim->Log();
  }

  // Starts the window with the answer to "データを受信しますか？" and
  // waits until the deferred start's connect has run.
  MainWindow& StartConnected(bool receive) {
    prompter.answers = {receive ? Answer::Yes : Answer::No};
    MainWindow& w = Start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.link().Connected && !w.link_actions()->Running(); }, kWaitMs));
    return w;
  }

  // What the simulator held when it stopped.
  DeviceData Held() {
    sim->Stop();
    DeviceData held;
    EXPECT_TRUE(ReadDataFile((dir / "held.dat").string(), held));
    return held;
  }

  QString Panel(int i) { return window->status_panels()->panel(i)->text(); }

  // What "送信内容の確認" showed when it was answered.
  struct PlanShown {
    std::vector<std::string> lines;
    QString summary;
    bool answered = false;
  };
  // Answers the next "送信内容の確認" with a key to the button that has the
  // focus: Return sends when it changes something, cancels otherwise;
  // Escape always cancels.
  void AnswerPlan(PlanShown& shown, Qt::Key key) {
    auto* poll = new QTimer(window.get());
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [this, poll, &shown, key] {
      SendPlanDialog* dlg = window->link_actions()->plan_dialog();
      if (!dlg || QApplication::activeModalWidget() != dlg || !dlg->isVisible()) return;
      poll->stop();
      shown.lines = Items(dlg->list());
      shown.summary = dlg->summary()->text();
      shown.answered = true;
      // The key goes where the dialog has its focus: the button it chose.
      QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg, key);
      poll->deleteLater();
    });
    poll->start();
  }

  int BackupCount() {
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir / "backups", ec)) n += e.path().extension() == ".dat";
    return n;
  }

  platform::ComPortAccess port_map;
  std::unique_ptr<SimProcess> sim;
};

TEST_F(LinkWindowTest, DeferredStartReceivesIntoThePagesWithMovingProgress) {
  StartSim();
  // What the status bar paints while the receive runs: each phase text and
  // bar position is painted at once, however fast the device answers.
  std::set<QString> texts;
  int max_value = -1;
  PaintWatch painted([&](QObject* o) {
    if (!window) return;
    const QProgressBar* bar = window->status_progress()->progress_bar();
    if (o == window->status_panels()->panel(1)) texts.insert(Panel(1));
    if (o == bar) max_value = std::max(max_value, bar->value());
  });
  // A timer that only fires if the window keeps handling its events.
  int visible_samples = 0;
  bool shot_taken = false;
  QTimer sampler;
  sampler.setInterval(15);
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    if (!window) return;
    const QProgressBar* bar = window->status_progress()->progress_bar();
    if (bar->isVisible()) {
      ++visible_samples;
      if (!shot_taken && bar->value() >= 30) {
        shot_taken = true;
        SaveScreenshot(*window);
      }
    }
  });
  sampler.start();
  MainWindow& w = StartConnected(true);
  sampler.stop();

  EXPECT_EQ(prompter.Asked(), (std::vector<std::string>{"確認:データを受信しますか？"}));
  EXPECT_TRUE(prompter.Errors().empty());
  EXPECT_TRUE(texts.count(Q("スケジュール取得中...")));
  EXPECT_TRUE(texts.count(Q("パターン取得中...")));
  EXPECT_GT(visible_samples, 3);
  EXPECT_GT(max_value, 0);
  EXPECT_FALSE(w.status_progress()->progress_bar()->isVisible());
  EXPECT_EQ(Panel(1), "");

  EXPECT_TRUE(QTest::qWaitFor([&] { return Panel(0) == Q("USB1:OK 接続"); }, kWaitMs));
  EXPECT_EQ(w.windowTitle(), Q("Varnel Utility  < 無題 >"));
  EXPECT_EQ(w.link().FirmwareVersion, 100);
  EXPECT_EQ(w.schedule_page()->grid()->model()->rowCount(), CountSchItems(w.data()) + 1);  // and the empty row
  EXPECT_GT(CountSchItems(w.data()), 0);
  EXPECT_EQ(w.setup_page()->selections().index, (HdrSelections{4, 1, 0, 5, 0, 0, 20}));
  EXPECT_FALSE(w.data().Hdr.HdrInfoChanged);

  ASSERT_TRUE(Close());
  // The simulator saves no settings file: the seven lists are checked above.
  DeviceData held = Held();
  held.Hdr = w.data().Hdr;
  EXPECT_TRUE(varnel::test::SameOnDevice(w.data(), held));
}

TEST_F(LinkWindowTest, SendAfterAnEditLeavesTheDeviceHoldingIt) {
  StartSim();
  MainWindow& w = StartConnected(false);
  TblStep& step = w.data().Tables[5].Steps[0];
  step.Kind = kStepClock;
  step.Time = 7 * 3600 + 30 * 60;
  step.PatternNo = 2;
  w.data().Tables[5].SendPending = true;
  ApplyMarkEvent(w.state(), MarkEvent::Edit);
  w.UpdateActions();
  ASSERT_TRUE(w.action("PutAllInfoAction")->isEnabled());
  w.link_actions()->send_checks().confirm = false;
  w.action("PutAllInfoAction")->trigger();

  EXPECT_FALSE(w.state().DeviceModified);
  EXPECT_TRUE(w.state().FileModified);
  EXPECT_TRUE(prompter.Errors().empty());
  // The backup before the send: what the device held, in the config folder.
  EXPECT_TRUE(w.link_actions()->send_checks().backup);
  int backups = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir / "backups")) backups += e.path().extension() == ".dat";
  EXPECT_EQ(backups, 1);
  prompter.answers = {Answer::No};  // do not save
  ASSERT_TRUE(Close());
  EXPECT_FALSE(w.link().Connected);  // disconnected on the way out
  const DeviceData held = Held();
  EXPECT_EQ(held.Tables[5].Steps[0].Time, 7 * 3600 + 30 * 60);
  EXPECT_EQ(held.Tables[5].Steps[0].PatternNo, 2);
}

// "照合..." lists the differences between the editor and the device, then
// agreement once the device was sent the editor's data.
TEST_F(LinkWindowTest, CompareListsTheDifferencesWithTheDevice) {
  StartSim();
  MainWindow& w = StartConnected(true);
  ASSERT_TRUE(prompter.Errors().empty());
  w.data().Tables[0].Steps[2].Time += 60;
  w.data().Tables[0].SendPending = true;
  w.UpdateActions();
  QAction* compare = w.action("CompareAction");
  ASSERT_TRUE(compare->isEnabled());
  compare->trigger();
  CompareDialog* dialog = w.link_actions()->compare_dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_EQ(dialog->list()->count(), 1);
  EXPECT_EQ(dialog->list()->item(0)->text(), Q("時間表1 ステップ3: 編集中 08:31:00 / VARNEK 08:30:00"));
  EXPECT_EQ(dialog->summary()->text(), Q("1箇所の相違があります"));

  // Sent with verification on against the same device: no error.
  w.link_actions()->send_checks().backup = false;
  w.link_actions()->send_checks().verify = true;
  w.link_actions()->send_checks().confirm = false;
  w.action("PutAllInfoAction")->trigger();
  EXPECT_TRUE(prompter.Errors().empty());
  compare->trigger();
  EXPECT_EQ(dialog->list()->count(), 0);
  EXPECT_EQ(dialog->summary()->text(), Q("一致しました"));
  prompter.answers = {Answer::No};
  ASSERT_TRUE(Close());
}

// A verification that finds a difference says so in the status bar and
// opens the list of differences.
TEST_F(LinkWindowTest, VerificationAfterASendNamesWhatTheDeviceChanged) {
  StartSim({"--corrupt-step", "0:2"});
  MainWindow& w = StartConnected(true);
  w.link_actions()->send_checks().verify = true;
  w.link_actions()->send_checks().confirm = false;
  w.data().Tables[0].Steps[0].Time += 1;
  w.data().Tables[0].SendPending = true;
  w.UpdateActions();
  w.action("PutAllInfoAction")->trigger();
  EXPECT_TRUE(prompter.Errors().empty());
  CompareDialog* list = w.link_actions()->compare_dialog();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(Items(list->list()), (std::vector<std::string>{"時間表1 ステップ3: 送信 08:30:00 / 受信 08:31:00"}));
  EXPECT_EQ(Panel(1), Q("送信しました: スケジュール、時間表1 / 照合: 1箇所の相違"));
  prompter.answers = {Answer::No};
  ASSERT_TRUE(Close());
}

// データ転送 shows what it will change before it writes, then what it sent
// and the verification; the backup is taken once per connection, from the
// receive that began it; a send that changes nothing is not made.
TEST_F(LinkWindowTest, SendShowsThePlanThenTheResult) {
  ini.WriteBool("Option", "ShowLogSheet", true);
  ini.WriteBool("Option", "VerifyAfterSend", true);
  StartSim();
  MainWindow& w = StartConnected(true);
  ASSERT_TRUE(w.link_actions()->send_checks().confirm);  // on by default
  w.data().Tables[0].Steps[2].Time += 60;
  w.data().Tables[0].SendPending = true;
  ApplyMarkEvent(w.state(), MarkEvent::Edit);
  w.UpdateActions();

  PlanShown shown;
  AnswerPlan(shown, Qt::Key_Return);
  w.action("PutAllInfoAction")->trigger();
  ASSERT_TRUE(shown.answered);
  EXPECT_EQ(shown.lines, (std::vector<std::string>{"変更 時間表1 ステップ3: タイム 08:30:00 → 08:31:00"}));
  EXPECT_EQ(shown.summary, Q("1箇所が変わります"));
  EXPECT_TRUE(prompter.Errors().empty());
  EXPECT_FALSE(w.state().DeviceModified);
  EXPECT_EQ(Panel(1), Q("送信しました: スケジュール、時間表1 / 照合: 一致"));
  EXPECT_EQ(Items(w.log_page()->list()).back(), "＊ 送信しました: スケジュール、時間表1 / 照合: 一致");
  // The receive at the connect was the backup's read: one backup, one read.
  EXPECT_EQ(BackupCount(), 1);

  // The same again: nothing differs, Return keeps it unsent.
  w.data().Tables[0].SendPending = true;
  w.UpdateActions();
  PlanShown again;
  AnswerPlan(again, Qt::Key_Return);
  w.action("PutAllInfoAction")->trigger();
  ASSERT_TRUE(again.answered);
  EXPECT_TRUE(again.lines.empty());
  EXPECT_EQ(again.summary, Q("変更点はありません"));
  EXPECT_EQ(Panel(1), Q("VARNEKのデータと同じため、送信しませんでした"));
  EXPECT_FALSE(w.data().Tables[0].SendPending);

  // A second change in the same connection: no new backup.
  w.data().Tables[1].Steps[0].Time += 60;
  w.data().Tables[1].SendPending = true;
  w.UpdateActions();
  PlanShown third;
  AnswerPlan(third, Qt::Key_Escape);
  w.action("PutAllInfoAction")->trigger();
  EXPECT_EQ(Panel(1), Q("送信を取りやめました"));
  EXPECT_TRUE(w.data().Tables[1].SendPending);
  PlanShown fourth;
  AnswerPlan(fourth, Qt::Key_Return);
  w.action("PutAllInfoAction")->trigger();
  EXPECT_EQ(Panel(1), Q("送信しました: スケジュール、時間表2 / 照合: 一致"));
  EXPECT_EQ(BackupCount(), 1);
  prompter.answers = {Answer::No};
  ASSERT_TRUE(Close());
}

// A send the device refuses part of tells what the device holds and where
// the backup is; バックアップから復元... sends the backup back.
TEST_F(LinkWindowTest, FailedSendTellsWhatTheDeviceHoldsAndRestorePutsTheBackupBack) {
  // Table 3 gets a second step at 02:00:00, which the device refuses.
  StartSim({"--refuse", ":T020100001C20"});
  MainWindow& w = StartConnected(true);
  w.link_actions()->send_checks().confirm = false;
  const DeviceData before = w.data();
  TblStep& added = w.data().Tables[2].Steps[1];
  added.Kind = kStepClock;
  added.Time = 2 * 3600;
  added.PatternNo = 0;
  w.data().Tables[2].SendPending = true;
  w.data().Tables[3].SendPending = true;
  ApplyMarkEvent(w.state(), MarkEvent::Edit);
  w.UpdateActions();
  w.action("PutAllInfoAction")->trigger();
  ASSERT_EQ(prompter.Errors().size(), 1u);
  const std::string told = prompter.Errors()[0];
  EXPECT_EQ(told.substr(0, told.find("\n送信前")),
            "VARNEKが転送の一部を受け付けませんでした。\nVARNEKのデータ: スケジュール、時間表4は新しいもの、"
            "時間表3はステップ1まで新しいもの。それ以外は以前のまま。");
  EXPECT_NE(told.find((dir / "backups").string()), std::string::npos) << told;
  EXPECT_NE(told.find("「リモート > バックアップから復元...」で元に戻せます。"), std::string::npos);

  // The restore lists the one backup; 復元 sends it. The file was not
  // saved: the question is answered No.
  prompter.answers = {Answer::No};
  QTimer::singleShot(0, [&] {
    RestoreDialog* dlg = w.link_actions()->restore_dialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->list()->count(), 1);
    EXPECT_TRUE(dlg->list()->item(0)->text().startsWith(Q("2025/06/15 10:00:00  スケジュール")));
    QTest::keyClick(dlg->list(), Qt::Key_Return);
  });
  w.UpdateActions();
  ASSERT_TRUE(w.action("RestoreAction")->isEnabled());
  w.action("RestoreAction")->trigger();
  EXPECT_EQ(prompter.Errors().size(), 1u);
  EXPECT_EQ(Panel(1), Q("送信しました: 全般設定、スケジュール、時間表1～32、パターン1～50"));
  EXPECT_EQ(w.windowTitle(), Q("Varnel Utility  < 無題 >"));
  EXPECT_EQ(w.data().Tables[2].Steps[1].Kind, kStepUnset);
  ASSERT_TRUE(Close());
  DeviceData held = Held();
  held.Hdr = before.Hdr;
  EXPECT_TRUE(varnel::test::SameOnDevice(before, held));
}

// After 切断 the window lets the port go: another program reaches the device
// through it, and 接続 opens it again. A port held elsewhere is told.
TEST_F(LinkWindowTest, PortIsFreeAfterDisconnectAndOpensAgainForConnect) {
  StartSim();
  MainWindow& w = StartConnected(false);
  const std::vector<std::string> compare = {"compare", "--port", "1", VARNEL_TEST_DATA_DIR "/sample.dat"};
  EXPECT_EQ(varnel::test::RunVarnel(compare, dir).exit_code, 2);  // the window holds it

  w.action("DisConnectAction")->trigger();
  EXPECT_FALSE(w.link().Connected);
  EXPECT_FALSE(w.link().PortOpen);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Panel(0) == Q("USB1:OK 切断"); }, kWaitMs));
  const auto r = varnel::test::RunVarnel(compare, dir);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "一致しました\n");

  // Held by another program: 接続 stays offered and says why it cannot.
  {
    auto held = platform::TermiosPort::Open(sim->Path(), platform::kLinkSpeedCode, platform::kLinkFormatByte);
    ASSERT_NE(held, nullptr);
    w.UpdateActions();
    ASSERT_TRUE(w.action("ConnectAction")->isEnabled());
    w.action("ConnectAction")->trigger();
    ASSERT_EQ(prompter.Errors().size(), 1u);
    EXPECT_EQ(prompter.Errors()[0], "COM1を開けません: 見つからないか、ほかのプログラムが使用中です");
    EXPECT_FALSE(w.link().Connected);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Panel(0) == Q("USB1:NG 切断"); }, kWaitMs));
  }
  prompter.answers = {Answer::No};
  w.UpdateActions();
  w.action("ConnectAction")->trigger();
  EXPECT_TRUE(w.link().Connected);
  EXPECT_TRUE(w.link().PortOpen);
  EXPECT_EQ(varnel::test::RunVarnel(compare, dir).exit_code, 2);
  ASSERT_TRUE(Close());
}

TEST_F(LinkWindowTest, LogPageShowsTheExchangesButNoPolls) {
  ini.WriteBool("Option", "ShowLogSheet", true);
  StartSim();
  MainWindow& w = StartConnected(false);
  // Let the status poll run for a while.
  QTest::qWait(400);
  ASSERT_TRUE(w.link().Connected);

  const QListWidget* list = w.log_page()->list();
  const std::vector<std::string> connect_lines = {"!C\r", "\u3000← ACK", "!S\r", "\u3000← ACK", "?V\r",
                                                  "\u3000← :V064"};
  EXPECT_EQ(Items(list), connect_lines);
  EXPECT_EQ(list->currentRow(), list->count() - 1);

  // A free send of "?v", typed and sent with Enter. A key reaches the combo
  // box, the widget the line edit hands its focus to.
  w.ShowPage(Page::Log);
  QComboBox* send_line = w.log_page()->send_line();
  QLineEdit* edit = send_line->lineEdit();
  ASSERT_EQ(edit->focusProxy(), send_line);
  edit->setText("?v");
  QTest::keyClick(send_line, Qt::Key_Return);
  std::vector<std::string> expected = connect_lines;
  expected.insert(expected.end(), {"?V\r", "\u3000← :V064"});
  EXPECT_EQ(Items(list), expected);
  EXPECT_EQ(w.log_page()->send_line()->count(), 1);
  EXPECT_EQ(w.log_page()->send_line()->itemText(0), "?V");
  EXPECT_EQ(edit->text(), "?V");

  // A free send containing !q is sent but not logged.
  edit->setText("!q");
  QTest::keyClick(send_line, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Items(list), expected);

  // Closed with "×": nothing more is logged.
  w.log_page()->close_button()->click();
  EXPECT_FALSE(w.LogSheetVisible());
  EXPECT_EQ(w.CurrentPage(), Page::Schedule);
  w.action("DisConnectAction")->trigger();
  EXPECT_FALSE(w.link().Connected);
  EXPECT_EQ(Items(list), expected);

  ASSERT_TRUE(Close());
  EXPECT_EQ(ini.ReadString("TxStrHistory", "Item1", ""), "!Q");
  EXPECT_EQ(ini.ReadString("TxStrHistory", "Item2", ""), "?V");
}

TEST_F(LinkWindowTest, SilentDeviceEndsTheLinkWithOneWarning) {
  StartSim({"--silent", "!Q"});
  // The first poll may start as soon as the connect has ended.
  prompter.answers = {Answer::No};
  MainWindow& w = Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.Errors().empty() && !w.link_actions()->Running(); }, kWaitMs));
  EXPECT_EQ(w.link().FirmwareVersion, 100);  // the connect went through
  EXPECT_FALSE(w.link().Connected);
  EXPECT_EQ(prompter.Errors(), (std::vector<std::string>{kNoAnswerText}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Panel(0) == Q("USB1:OK 切断"); }, kWaitMs));
  // No further polls: the warning stays the only one.
  QTest::qWait(300);
  EXPECT_EQ(prompter.Errors().size(), 1u);
}

// The clock lines in the simulator's log.
int ClockLines(const std::string& log) {
  int n = 0;
  for (size_t at = log.find("> :A"); at != std::string::npos; at = log.find("> :A", at + 1)) ++n;
  return n;
}

// "指定した時刻に合わせる(&I)...": the window asks for the time; the device
// gets it with today's date, and a text that is no time is told and sends
// nothing.
TEST_F(LinkWindowTest, ClockToATypedTime) {
  StartSim();
  MainWindow& w = StartConnected(false);
  QAction* inp_time = w.action("InpTimeAction");
  const struct Case {
    std::optional<std::string> typed;
    const char* sent;  // the clock line the device got, "" for none
    std::vector<std::string> errors;
  } cases[] = {
      {"12:34:56", ":A250615123456<CR>", {}},
      {"07:05", ":A250615070500<CR>", {}},
      {"25:00:00", "", {"不正な時刻です"}},
      {"noon", "", {"不正な時刻です"}},
      {std::nullopt, "", {}},  // cancelled
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.value_or("(cancel)"));
    prompter.shown.clear();
    prompter.inputs = {c.typed};
    const int clock_lines = ClockLines(sim->Log());
    w.UpdateActions();
    ASSERT_TRUE(inp_time->isEnabled());
    inp_time->trigger();
    ASSERT_FALSE(prompter.shown.empty());
    EXPECT_EQ(prompter.shown[0], (test::ScriptPrompter::Shown{"input", "時刻を入力してください(hh:mm:ss)",
                                                                "指定した時刻に合わせる", ""}));
    EXPECT_EQ(prompter.Errors(), c.errors);
    const std::string log = sim->Log();
    if (*c.sent) {
      EXPECT_NE(log.find(c.sent), std::string::npos) << log;
    } else {
      EXPECT_EQ(ClockLines(log), clock_lines) << log;
    }
  }
  prompter.answers = {Answer::No};
  ASSERT_TRUE(Close());
}

// The enabling rules on a port that is open but not connected (fake ports).
TEST_F(WindowTest, LinkActionsFollowTheLinkState) {
  ini.WriteInt("Option", "UsbPort", 3);
  MainWindow& w = Start();
  struct Case {
    const char* action;
    bool open_enabled;  // port open, not connected
    bool connected_enabled;
  };
  const Case cases[] = {
      {"ConnectAction", true, true},     {"DisConnectAction", false, true}, {"GetAllInfoAction", false, true},
      {"PutAllInfoAction", false, true}, {"SetTimeAction", true, true},     {"InpTimeAction", true, true},
      {"LastExeAction", true, false},
  };
  w.UpdateActions();
  for (const auto& c : cases) EXPECT_EQ(w.action(c.action)->isEnabled(), c.open_enabled) << c.action;
  w.link().Connected = true;  // as after an acknowledged "!C"
  w.UpdateActions();
  for (const auto& c : cases) EXPECT_EQ(w.action(c.action)->isEnabled(), c.connected_enabled) << c.action;
  w.link().Connected = false;

  // The test run is offered on the pattern page only, for a used record.
  EXPECT_FALSE(w.action("ExePtnRecAction")->isVisible());
  w.data().Patterns[0].Records[0].Target = kTargetContact;
  w.ShowPage(Page::Pattern);
  w.pattern_page()->number_list()->setCurrentIndex(0);
  w.UpdateActions();
  EXPECT_TRUE(w.action("ExePtnRecAction")->isVisible());
  EXPECT_TRUE(w.action("ExePtnRecAction")->isEnabled());
  EXPECT_FALSE(w.action("CopyLogAction")->isVisible());

  // The send line's button needs an open port and a text.
  w.SetLogSheetVisible(true);
  w.ShowPage(Page::Log);
  EXPECT_TRUE(w.action("CopyLogAction")->isVisible());
  EXPECT_FALSE(w.action("TxStrAction")->isEnabled());
  w.log_page()->send_line()->setEditText("?V");
  w.UpdateActions();
  EXPECT_TRUE(w.action("TxStrAction")->isEnabled());
}

TEST_F(WindowTest, NoPortShowsTheEmptyLinkState) {
  MainWindow& w = Start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.status_panels()->panel(0)->text() == Q("USB_:__ 切断"); }, kWaitMs));
  EXPECT_FALSE(w.action("ConnectAction")->isEnabled());
  EXPECT_TRUE(prompter.Asked().empty());  // no connect without a port
}

}  // namespace
}  // namespace varnel::ui::testing
