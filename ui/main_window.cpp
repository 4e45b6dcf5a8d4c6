#include "ui/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/dialogs/about_box.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/dialogs/param_input_dialog.h"
#include "ui/link/link_actions.h"
#include "ui/link/log_page.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/schedule_page.h"
#include "ui/pages/setup_page.h"
#include "ui/pages/table_page.h"
#include "ui/qt_text.h"
#include "ui/startup_marks.h"
#include "ui/toolbar_icons.h"
#include "ui/tools/tool_actions.h"
#include "ui/tools/view_tools.h"

namespace varnel::ui {

namespace {

// How long status panel 1 tells why input was refused.
constexpr int kRefusalShownMs = 5000;

}  // namespace

MainWindow::MainWindow(MainWindowDeps deps)
    : deps_(std::move(deps)),
      data_(std::make_unique<DeviceData>()),
      qt_prompter_(this),
      qt_dialogs_(this),
      prompter_(deps_.prompter ? *deps_.prompter : static_cast<Prompter&>(qt_prompter_),
                [this](const std::string& reason) { TellRefusal(reason); }),
      dialogs_(deps_.dialogs ? *deps_.dialogs : static_cast<FileDialogs&>(qt_dialogs_)),
      session_(*data_, state_, prompter_, dialogs_, *deps_.files, deps_.home_dir),
      edits_(*data_, state_),
      sched_editor_(edits_, prompter_, *deps_.clock),
      table_editor_(edits_, prompter_),
      pattern_editor_(edits_, prompter_) {
  setObjectName("VNLUtlForm");
  setProperty("helpContext", kHelpMainWindow);
  resize(739, 663);
  setMinimumHeight(220);
  setAcceptDrops(true);

  panels_ = std::make_unique<StatusPanels>(statusBar(), std::vector<int>{120, 150, 200, 50});
  statusBar()->setSizeGripEnabled(true);
  panels_->SetText(1, Q("初期化中..."));
  QApplication::setOverrideCursor(Qt::WaitCursor);

  link_port_ = std::make_unique<LinkPort>(*deps_.ports, link_);
  link_port_->Choose(deps_.ini->ReadInt("Option", "UsbPort", 0));

  state_.CurYear = static_cast<uint16_t>(DecodeDate(deps_.clock->Now()).Year);
  actions_ = std::make_unique<ActionRegistry>(this, prompter_);
  progress_ = std::make_unique<StatusProgress>(panels_.get(), 2);
  progress_->set_text_panel(1);
  ConnectActions();
  startup::Mark("actions");
  BuildPages();
  startup::Mark("pages and grids");
  LinkDeps link;
  link.data = data_.get();
  link.state = &state_;
  link.link = &link_;
  link.port = link_port_.get();
  link.files = &session_;
  link.prompter = &prompter_;
  link.clock = deps_.clock;
  link.actions = actions_.get();
  link.panels = panels_.get();
  link.progress = progress_.get();
  link.current_page = [this] { return CurrentPage(); };
  link.pattern_row = [this] { return pattern_page_ ? pattern_page_->Current().row : 0; };
  link.hdr_page = [this]() -> const HdrPageState& { return hdr_sel_; };
  link.show_hdr_info = [this] { ShowHdrInfo(); };
  link.schedule_received = [this] { RefreshSchedule(); };
  link.data_received = [this] {
    RefreshSchedule();
    RefreshTablePage(true);
    RefreshPatternPage(true);
  };
  link.changed = [this] {
    UpdateTitle();
    UpdateActions();
  };
  link.shown_put_in_order = [this] {
    RefreshTablePage(true);
    RefreshPatternPage(true);
  };
  link_actions_ = new LinkActions(std::move(link), this);
  // The tool windows and dialogs are made when first opened.
  ToolDeps tool_deps;
  tool_deps.data = data_.get();
  tool_deps.state = &state_;
  tool_deps.ini = deps_.ini;
  tool_deps.clock = deps_.clock;
  tool_deps.prompter = &prompter_;
  tool_deps.dialogs = &dialogs_;
  tool_deps.home_dir = deps_.home_dir;
  tool_deps.area_names = deps_.area_names;
  tool_deps.current_page = [this] { return CurrentPage(); };
  tool_deps.general_area = [this] { return hdr_sel_.index[kArea]; };
  tool_deps.schedule_resolved = [this] { RefreshSchedule(); };
  tool_actions_ = new ToolActions(std::move(tool_deps), *actions_, this);
  view_tools_ = new ViewTools(
      {data_.get(), deps_.clock, deps_.area_names, &prompter_, &dialogs_, deps_.home_dir,
       [this] { return hdr_sel_.index[kArea]; }, [this] { return schedule_page_->year_list(); }},
      *actions_, this);
  startup::Mark("tool windows");
  QToolBar* tools = BuildMenus();
  startup::Mark("menus");
  SetToolBarIcons(tools);
  startup::Mark("icons");
  // F1 anywhere in the program opens the topic of what has the focus.
  qApp->installEventFilter(this);

  link_timer_.setInterval(50);
  connect(&link_timer_, &QTimer::timeout, this, &MainWindow::Tick);
  UpdateActions();
}

MainWindow::~MainWindow() {
  // The grids follow the edit session, a member of this window: the pages go
  // while it still stands, without telling anyone on their way out.
  for (QObject* o : pages_->findChildren<QObject*>()) o->blockSignals(true);
  pages_->blockSignals(true);
  delete takeCentralWidget();
}

void MainWindow::ConnectActions() {
  const ActionRegistry& a = *actions_;
  a.Connect(Act::Open, this, [this] { OpenActionExecute(); });
  a.Connect(Act::Save, this, [this] { SaveActionExecute(); });
  a.Connect(Act::SaveAs, this, [this] { SaveAsActionExecute(); });
  a.Connect(Act::SaveCfg, this, [this] { SaveCfgActionExecute(); });
  a.Connect(Act::LoadCfg, this, [this] { LoadCfgActionExecute(); });
  a.Connect(Act::Exit, this, [this] { close(); });
  a.Connect(Act::Undo, this, [this] { UndoRedo(true); });
  a.Connect(Act::Redo, this, [this] { UndoRedo(false); });
  a.Connect(Act::Option, this, [this] {
    options_dialog()->exec();
    UpdateActions();
  });
  a.Connect(Act::Help, this, [this] { ShowHelp(0); });
  a.Connect(Act::About, this, [this] { ShowAbout(); });
  a.Connect(Act::Web, this, [this] { OpenWebSite(); });
  save_untitled_ = new QShortcut(a[Act::Save]->shortcut(), this);
  connect(save_untitled_, &QShortcut::activated, this, [this] { actions_->operator[](Act::SaveAs)->trigger(); });
}

QToolBar* MainWindow::BuildMenus() {
  const ActionRegistry& a = *actions_;
  auto add_menu = [this, &a](const char* caption, const char* name, int help, const MenuList& items) {
    QMenu* menu = menuBar()->addMenu(Q(caption));
    menu->setObjectName(name);
    menu->setProperty("helpContext", help);
    menu->setSeparatorsCollapsible(true);
    a.Fill(menu, items);
    return menu;
  };
  BuildRecentMenu(add_menu("ファイル(&F)", "FileMenu", kHelpFileMenu, FileMenu()));
  edit_menu_ = add_menu("編集(&E)", "EditMenu", kHelpEditMenu, EditMenu());
  add_menu("リモート(&R)", "RemoteMenu", kHelpRemoteMenu, RemoteMenu());
  // Always in the menu bar; greyed while it holds no tool.
  tools_menu_ = add_menu("ツール(&T)", "ToolsMenu", kHelpToolsMenu, ToolsMenu());
  add_menu("設定(&O)", "SettingsMenu", kHelpSettingsMenu, SettingsMenu());
  add_menu("ヘルプ(&H)", "HelpMenu", kHelpHelpMenu, HelpMenu());

  QToolBar* tools = addToolBar(Q("ツールバー"));
  tools->setObjectName("ToolBar1");
  tools->setMovable(false);
  tools->setToolButtonStyle(Qt::ToolButtonIconOnly);
  a.Fill(tools, ToolBar());
  return tools;
}

void MainWindow::BuildPages() {
  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl1");
  // On the tab bar alone: a style sheet on the page control would restyle
  // every widget of every page, which costs the start and every repaint.
  pages_->tabBar()->setStyleSheet("QTabBar::tab { width: 140px; }");
  schedule_page_ = new SchedulePage(sched_editor_, edits_, state_, pages_);
  WireGridPage(schedule_page_);
  pages_->addTab(schedule_page_, Q("スケジュール編集"));
  // The other pages are made when first shown: until then their tabs hold
  // an empty place of their own.
  for (const char* caption : {"時間表編集", "パターン編集", "全般設定", "通信ログ"}) {
    auto* place = new QWidget(pages_);
    auto* layout = new QVBoxLayout(place);
    layout->setContentsMargins(0, 0, 0, 0);
    pages_->addTab(place, Q(caption));
  }
  setCentralWidget(pages_);
  connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::PageChanging);
}

void MainWindow::WireGridPage(GridPage* page) {
  page->AttachActions(*actions_);
  connect(page, &GridPage::Changed, this, [this] {
    UpdateTitle();
    UpdateActions();
  });
  connect(page, &GridPage::CurrentMoved, this, &MainWindow::UpdateActions);
  connect(page, &GridPage::Status, this, [this](const QString& text) { panels_->SetText(1, text); });
  connect(page, &GridPage::Counter, this, [this](const QString& text) { panels_->SetText(2, text); });
}

void MainWindow::MakePage(Page page) {
  QWidget* place = pages_->widget(static_cast<int>(page));
  QWidget* made = nullptr;
  switch (page) {
    case Page::Schedule:
      return;
    case Page::Table:
      if (table_page_) return;
      made = table_page_ = new TablePage(table_editor_, edits_, place);
      WireGridPage(table_page_);
      LoadGridWidths(page);
      // The table chosen and the data as they are now.
      table_page_->Refresh(false, false);
      break;
    case Page::Pattern:
      if (pattern_page_) return;
      made = pattern_page_ = new PatternPage(
          pattern_editor_, edits_, [this](const std::string& text) { return param_assistant()->Ask(text); }, place);
      // The test run's button stands in the pattern page's top bar.
      pattern_page_->AddTool((*actions_)[Act::ExePtnRec]);
      WireGridPage(pattern_page_);
      LoadGridWidths(page);
      pattern_page_->Refresh(false, false);
      break;
    case Page::Setup: {
      if (setup_page_) return;
      made = setup_page_ = new SetupPage(data_->Hdr, hdr_sel_, deps_.area_names, place);
      // An operator's change of the general settings starts the edit history again.
      connect(setup_page_, &SetupPage::Changed, this, [this] {
        edits_.ClearHistory();
        UpdateActions();
      });
      QAction* put_hdr = (*actions_)[Act::PutHdrInfo];
      QPushButton* apply = setup_page_->apply_button();
      connect(apply, &QPushButton::clicked, put_hdr, &QAction::trigger);
      connect(put_hdr, &QAction::changed, apply, [apply, put_hdr] { apply->setEnabled(put_hdr->isEnabled()); });
      apply->setEnabled(put_hdr->isEnabled());
      break;
    }
    case Page::Log:
      if (log_page_) return;
      made = log_page_ = new LogPage(place);
      connect(log_page_, &LogPage::CloseRequested, this, [this] {
        SetLogSheetVisible(false);
        ShowPage(Page::Schedule);
      });
      link_actions_->AttachLogPage(log_page_);
      break;
  }
  place->layout()->addWidget(made);
  // Shown and laid out at once, not at the next turn of the event loop: a
  // key or a click may follow the tab's change directly.
  made->show();
  place->layout()->activate();
}

TablePage* MainWindow::table_page() {
  MakePage(Page::Table);
  return table_page_;
}

PatternPage* MainWindow::pattern_page() {
  MakePage(Page::Pattern);
  return pattern_page_;
}

SetupPage* MainWindow::setup_page() {
  MakePage(Page::Setup);
  return setup_page_;
}

LogPage* MainWindow::log_page() {
  MakePage(Page::Log);
  return log_page_;
}

PrmInpForm* MainWindow::param_assistant() {
  if (!assistant_) assistant_ = new PrmInpForm(prompter_, &SerialParamRefusal, this);
  return assistant_;
}

OptionsDialog* MainWindow::options_dialog() {
  if (!options_) {
    options_ = new OptionsDialog(
        *link_port_, [this] { return LogSheetVisible(); }, [this](bool v) { SetLogSheetVisible(v); }, this);
    options_->SetSendChecks(&link_actions_->send_checks());
  }
  return options_;
}

AboutBox* MainWindow::about_box() {
  if (!about_) about_ = new AboutBox(this);
  return about_;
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
  MakePage(static_cast<Page>(new_index));
  if (left == Page::Table) table_page_->Refresh(true, true);
  if (left == Page::Pattern) pattern_page_->Refresh(true, true);
  panels_->SetText(1, {});
  panels_->SetText(2, {});
  UpdateActions();
}

void MainWindow::UpdateTitle() { setWindowTitle(Q(TitleText(kAppTitle, state_))); }

void MainWindow::UpdateActions() {
  const ActionRegistry& a = *actions_;
  const Page page = CurrentPage();
  a.ShowPage(page);
  a[Act::Save]->setEnabled(session_.SaveEnabled());
  save_untitled_->setEnabled(state_.DataFileName.empty());
  a[Act::SaveCfg]->setEnabled(SaveCfgEnabled(hdr_sel_));
  a[Act::Help]->setEnabled(!deps_.help_dir.empty());
  // The Edit menu is greyed, not hidden, on the general settings page.
  edit_menu_->setEnabled(EditMenuEnabled(page));
  a[Act::Undo]->setEnabled(EditMenuEnabled(page) && edits_.CanUndo());
  a[Act::Redo]->setEnabled(EditMenuEnabled(page) && edits_.CanRedo());
  a[Act::Undo]->setText(Q(HistoryCaption(ActionDefOf(Act::Undo).caption, edits_.UndoName())));
  a[Act::Redo]->setText(Q(HistoryCaption(ActionDefOf(Act::Redo).caption, edits_.RedoName())));
  // A page not made yet has no current cell: its commands are off, and
  // they are enabled here again once its tab shows it.
  for (GridPage* grid_page : std::initializer_list<GridPage*>{schedule_page_, table_page_, pattern_page_}) {
    if (grid_page) grid_page->UpdateActions(a);
  }
  for (Page unmade : {Page::Table, Page::Pattern}) {
    if (unmade == Page::Table ? table_page_ != nullptr : pattern_page_ != nullptr) continue;
    for (const ActionDef* def : PageCommands(unmade)) a[def->id]->setEnabled(false);
  }
  if (link_actions_) link_actions_->UpdateActions();
  if (tool_actions_) tool_actions_->UpdateActions();
}

void MainWindow::UndoRedo(bool undo) {
  // The grids follow the session's notice of what came back.
  if (undo) {
    edits_.Undo();
  } else {
    edits_.Redo();
  }
  UpdateTitle();
  UpdateActions();
}

void MainWindow::TellRefusal(const std::string& reason) {
  const QString text = Q(reason);
  panels_->SetText(1, text);
  // Cleared after a while, unless something else is shown there by then.
  QTimer::singleShot(kRefusalShownMs, this, [this, text] {
    if (panels_->panel(1)->text() == text) panels_->SetText(1, {});
  });
}

// The general settings page shows the stored settings; the edit history
// starts again.
void MainWindow::ShowHdrInfo() {
  hdr_sel_ = varnel::ShowHdrInfo(data_->Hdr, static_cast<int>(deps_.area_names.size()));
  if (setup_page_) setup_page_->ShowSelections();
  edits_.ClearHistory();
  UpdateActions();
}

// A table is put in order only while its page is shown; a page not made
// yet reads the data when it is.
void MainWindow::RefreshTablePage(bool normalise) {
  if (table_page_) table_page_->Refresh(normalise, CurrentPage() == Page::Table);
}

// A pattern is put in order only while its page is shown.
void MainWindow::RefreshPatternPage(bool normalise) {
  if (pattern_page_) pattern_page_->Refresh(normalise, CurrentPage() == Page::Pattern);
}

void MainWindow::RefreshSchedule() { schedule_page_->Refresh(); }

// The clock and the link; the other commands follow their own events.
void MainWindow::Tick() {
  schedule_page_->ShowClock(deps_.clock->Now());
  link_actions_->Tick(link_timer_);
}

// F1 opens the topic of the focused item: an open menu's, else the nearest
// widget's up from the focus that names one, else the main window's.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) {
    return QMainWindow::eventFilter(watched, event);
  }
  if (auto* menu = qobject_cast<QMenu*>(watched)) {
    menu->close();
    ShowHelp(menu->property("helpContext").toInt());
    return true;
  }
  // The first receiver of a key is the widget with the focus.
  QWidget* w = qobject_cast<QWidget*>(watched);
  if (!w) w = QApplication::focusWidget();
  if (!w || (w->window() != this && w->window()->parentWidget() != this)) return QMainWindow::eventFilter(watched, event);
  int context = kHelpMainWindow;
  for (; w; w = w->parentWidget()) {
    const QVariant v = w->property("helpContext");
    if (v.isValid()) {
      context = v.toInt();
      break;
    }
  }
  ShowHelp(context);
  return true;
}

}  // namespace varnel::ui
