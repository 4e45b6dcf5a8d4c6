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
#include "ui/link/compare_dialog.h"
#include "ui/link/link_actions.h"
#include "ui/link/log_page.h"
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
  w.action("PutAllInfoAction")->trigger();
  EXPECT_TRUE(prompter.Errors().empty());
  compare->trigger();
  EXPECT_EQ(dialog->list()->count(), 0);
  EXPECT_EQ(dialog->summary()->text(), Q("一致しました"));
  prompter.answers = {Answer::No};
  ASSERT_TRUE(Close());
}

TEST_F(LinkWindowTest, VerificationAfterASendNamesWhatTheDeviceChanged) {
  StartSim({"--corrupt-step", "0:2"});
  MainWindow& w = StartConnected(true);
  w.link_actions()->send_checks().verify = true;
  w.data().Tables[0].SendPending = true;
  w.UpdateActions();
  w.action("PutAllInfoAction")->trigger();
  ASSERT_EQ(prompter.Errors().size(), 1u);
  EXPECT_NE(prompter.Errors()[0].find("時間表1 ステップ3: 送信 08:30:00 / 受信 08:31:00"), std::string::npos)
      << prompter.Errors()[0];
  EXPECT_NE(prompter.Errors()[0].find("1箇所の相違があります"), std::string::npos);
  prompter.answers = {Answer::No};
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
