#include "ui/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include "ui/dialogs/about_box.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/link/link_actions.h"
#include "ui/link/log_page.h"
#include "ui/inplace_panels.h"
#include "ui/pages/number_grid_page.h"
#include "ui/pages/schedule_page.h"
#include "ui/pages/setup_page.h"
#include "ui/qt_text.h"

namespace varnel::ui {

namespace {

struct ActionSpec {
  const char* name;
  const char* caption;
  const char* hint;
};

const ActionSpec kActions[] = {
    {"OpenAction", "開く(&O)", "データファイルを開く"},
    {"SaveAction", "保存(&S)", "データをファイルに保存"},
    {"SaveAsAction", "名前を付けて保存(&A)", "データに名前を付けて保存"},
    {"SaveCfgAction", "全般設定の保存", ""},
    {"LoadCfgAction", "全般設定の読込", ""},
    {"ExitAction", "終了(&X)", "プログラムの終了"},
    {"OptionItem", "オプション設定(&O)", ""},
    {"HelpAction", "ヘルプの目次(&C)", ""},
    {"AboutItem", "バージョン情報(&A)", ""},
    {"QLBWebItem", "QLBのWebサイトへ(&W)", ""},
    {"PutHdrInfoAction", "適用", ""},
};

}  // namespace

MainWindow::MainWindow(MainWindowDeps deps)
    : deps_(std::move(deps)),
      data_(std::make_unique<DeviceData>()),
      qt_prompter_(this),
      qt_dialogs_(this),
      prompter_(deps_.prompter ? *deps_.prompter : static_cast<Prompter&>(qt_prompter_)),
      dialogs_(deps_.dialogs ? *deps_.dialogs : static_cast<FileDialogs&>(qt_dialogs_)),
      session_(*data_, state_, prompter_, dialogs_, *deps_.files, deps_.home_dir) {
  setObjectName("VNLUtlForm");
  setProperty("helpContext", kHelpMainWindow);
  resize(739, 663);
  setMinimumHeight(220);

  panels_ = std::make_unique<StatusPanels>(statusBar(), std::vector<int>{120, 150, 200, 50});
  statusBar()->setSizeGripEnabled(true);
  panels_->SetText(1, Q("初期化中..."));
  QApplication::setOverrideCursor(Qt::WaitCursor);

  link_.UsbPort = deps_.ini->ReadInt("Option", "UsbPort", 0);
  if (link_.UsbPort > 0) link_.PortOpen = deps_.ports->OpenPort(link_.UsbPort);

  state_.CurYear = static_cast<uint16_t>(DecodeDate(deps_.clock->Now()).Year);
  BuildActions();
  BuildPages();
  link_actions_ = new LinkActions(*this, *deps_.ports, session_, prompter_, *deps_.clock, log_page_);
  BuildMenus();
  progress_ = std::make_unique<StatusProgress>(panels_.get(), 2);
  progress_->set_text_panel(1);

  options_ = new OptionsDialog(
      *deps_.ports, link_, [this] { return LogSheetVisible(); }, [this](bool v) { SetLogSheetVisible(v); }, this);
  options_->SetSendChecks(&link_actions_->send_checks());
  about_ = new AboutBox(this);
  inplace_ = new InplacePanels(this);

  link_timer_.setInterval(50);
  connect(&link_timer_, &QTimer::timeout, this, &MainWindow::Tick);
  UpdateActions();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::action(const char* name) const { return findChild<QAction*>(name); }

void MainWindow::BuildActions() {
  for (const auto& def : kActions) {
    auto* a = new QAction(Q(def.caption), this);
    a->setObjectName(def.name);
    if (*def.hint) {
      a->setToolTip(Q(def.hint));
      a->setStatusTip(Q(def.hint));
    }
  }
  connect(action("OpenAction"), &QAction::triggered, this, &MainWindow::OpenActionExecute);
  connect(action("SaveAction"), &QAction::triggered, this, &MainWindow::SaveActionExecute);
  connect(action("SaveAsAction"), &QAction::triggered, this, &MainWindow::SaveAsActionExecute);
  connect(action("SaveCfgAction"), &QAction::triggered, this, &MainWindow::SaveCfgActionExecute);
  connect(action("LoadCfgAction"), &QAction::triggered, this, &MainWindow::LoadCfgActionExecute);
  connect(action("ExitAction"), &QAction::triggered, this, &QWidget::close);
  connect(action("OptionItem"), &QAction::triggered, this, [this] {
    options_->exec();
    UpdateActions();
  });
  connect(action("HelpAction"), &QAction::triggered, this, [this] { ShowHelp(0); });
  connect(action("AboutItem"), &QAction::triggered, this, &MainWindow::ShowAbout);
  connect(action("QLBWebItem"), &QAction::triggered, this, &MainWindow::OpenWebSite);
}

void MainWindow::BuildMenus() {
  auto add_menu = [this](const char* caption, const char* name, int help) {
    QMenu* menu = menuBar()->addMenu(Q(caption));
    menu->setObjectName(name);
    menu->setProperty("helpContext", help);
    menu->setSeparatorsCollapsible(true);
    menu->installEventFilter(this);
    menus_.push_back(menu);
    return menu;
  };
  QMenu* file = add_menu("ファイル(&F)", "FileMenu", kHelpFileMenu);
  file->addAction(action("OpenAction"));
  file->addAction(action("SaveAction"));
  file->addAction(action("SaveAsAction"));
  file->addSeparator();
  file->addAction(action("SaveCfgAction"));
  file->addAction(action("LoadCfgAction"));
  file->addSeparator();
  file->addAction(action("ExitAction"));
  // The editing, device and tool commands join these menus with their windows.
  edit_menu_ = add_menu("編集(&E)", "EditMenu", kHelpEditMenu);
  QMenu* remote = add_menu("リモート(&R)", "RemoteMenu", kHelpRemoteMenu);
  add_menu("ツール(&T)", "ToolsMenu", kHelpToolsMenu);
  QMenu* settings = add_menu("設定(&O)", "SettingsMenu", kHelpSettingsMenu);
  settings->addAction(action("OptionItem"));
  QMenu* help = add_menu("ヘルプ(&H)", "HelpMenu", kHelpMainWindow);
  help->addAction(action("HelpAction"));
  help->addSeparator();
  help->addAction(action("AboutItem"));
  help->addAction(action("QLBWebItem"));

  QToolBar* tools = addToolBar(Q("ツールバー"));
  tools->setObjectName("ToolBar1");
  tools->setMovable(false);
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tools->addAction(action("OpenAction"));
  tools->addAction(action("SaveAction"));
  tools->addAction(action("SaveAsAction"));
  tools->addSeparator();
  tools->addAction(action("ExitAction"));
  link_actions_->AddToMenus(remote, edit_menu_, tools);
}

void MainWindow::BuildPages() {
  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl1");
  pages_->setStyleSheet("QTabBar::tab { width: 140px; }");
  schedule_page_ = new SchedulePage(*data_, state_, pages_);
  table_page_ = new NumberGridPage(NumberGridPage::kTables, *data_, state_, pages_);
  pattern_page_ = new NumberGridPage(NumberGridPage::kPatterns, *data_, state_, pages_);
  setup_page_ = new SetupPage(data_->Hdr, deps_.area_names, pages_);
  log_page_ = new LogPage(pages_);
  connect(log_page_, &LogPage::CloseRequested, this, [this] {
    SetLogSheetVisible(false);
    ShowPage(Page::Schedule);
  });
  pages_->addTab(schedule_page_, Q("スケジュール編集"));
  pages_->addTab(table_page_, Q("時間表編集"));
  pages_->addTab(pattern_page_, Q("パターン編集"));
  pages_->addTab(setup_page_, Q("全般設定"));
  pages_->addTab(log_page_, Q("通信ログ"));
  setCentralWidget(pages_);

  connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::PageChanging);
  connect(schedule_page_, &SchedulePage::Refreshed, this, &MainWindow::UpdateTitle);
  connect(table_page_, &NumberGridPage::Refreshed, this, [this] {
    UpdateTitle();
    panels_->SetText(1, {});
  });
  connect(pattern_page_, &NumberGridPage::Refreshed, this, &MainWindow::UpdateTitle);
  connect(setup_page_, &SetupPage::Changed, this, &MainWindow::UpdateActions);
  connect(setup_page_->apply_button(), &QPushButton::clicked, action("PutHdrInfoAction"), &QAction::trigger);
  connect(action("PutHdrInfoAction"), &QAction::changed, this,
          [this] { setup_page_->apply_button()->setEnabled(action("PutHdrInfoAction")->isEnabled()); });
}

Page MainWindow::CurrentPage() const { return static_cast<Page>(pages_->currentIndex()); }

void MainWindow::ShowPage(Page page) { pages_->setCurrentIndex(static_cast<int>(page)); }

bool MainWindow::LogSheetVisible() const { return pages_->isTabVisible(static_cast<int>(Page::Log)); }

void MainWindow::SetLogSheetVisible(bool visible) {
  if (!visible && CurrentPage() == Page::Log) ShowPage(Page::Schedule);
  pages_->setTabVisible(static_cast<int>(Page::Log), visible);
  if (link_actions_) link_actions_->SetLogShown(visible);
}

// Before another page shows, a time table or pattern being left is put in
// order; then the Edit menu follows the new page and the message panels clear.
void MainWindow::PageChanging(int new_index) {
  const auto left = static_cast<Page>(shown_page_);
  shown_page_ = new_index;
  if (left == Page::Table) table_page_->Refresh(true);
  if (left == Page::Pattern) pattern_page_->Refresh(true);
  inplace_->HideAll();
  panels_->SetText(1, {});
  panels_->SetText(2, {});
  UpdateActions();
}

void MainWindow::UpdateTitle() { setWindowTitle(Q(TitleText(kAppTitle, state_))); }

void MainWindow::UpdateActions() {
  const Page page = CurrentPage();
  action("SaveAction")->setEnabled(session_.SaveEnabled());
  action("SaveCfgAction")->setVisible(CfgCommandsVisible(page));
  action("LoadCfgAction")->setVisible(CfgCommandsVisible(page));
  action("SaveCfgAction")->setEnabled(SaveCfgEnabled(setup_page_->selections()));
  action("PutHdrInfoAction")->setEnabled(PutHdrInfoEnabled(link_.Connected, data_->Hdr, setup_page_->selections()));
  action("HelpAction")->setEnabled(!deps_.help_dir.empty());
  edit_menu_->setEnabled(EditMenuEnabled(page));
  if (link_actions_) link_actions_->UpdateActions();
  // A menu without any command to offer is not shown.
  for (QMenu* menu : menus_) {
    bool any = false;
    for (QAction* a : menu->actions()) any = any || (!a->isSeparator() && a->isVisible());
    menu->menuAction()->setVisible(any);
  }
}

void MainWindow::ShowHdrInfo() { setup_page_->ShowHdrInfo(); }

void MainWindow::RefreshTablePage(bool normalise) { table_page_->Refresh(normalise); }

void MainWindow::RefreshPatternPage(bool normalise) { pattern_page_->Refresh(normalise); }

void MainWindow::RefreshSchedule() { schedule_page_->Refresh(); }

void MainWindow::Tick() {
  schedule_page_->ShowClock(deps_.clock->Now());
  link_actions_->Tick(link_timer_);
  UpdateActions();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelp(kHelpMainWindow);
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// F1 in an open menu shows that menu's topic.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
      menu->close();
      ShowHelp(menu->property("helpContext").toInt());
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace varnel::ui
