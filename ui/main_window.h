#pragma once
// The program's main window: menus, tool bar, status bar and the five pages.
// The rules live in the session layer; this class wires them to widgets.

#include <QAction>
#include <QMainWindow>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/common/clock.h"
#include "core/data/device_data.h"
#include "core/link/link_state.h"
#include "core/session/edit_session.h"
#include "core/session/file_session.h"
#include "core/session/hdr_page.h"
#include "core/session/page_rules.h"
#include "core/session/recent_files.h"
#include "core/session/pattern_editor.h"
#include "core/session/schedule_editor.h"
#include "core/session/table_editor.h"
#include "core/session/settings_store.h"
#include "core/session/window_state.h"
#include "ui/actions/action_registry.h"
#include "core/link/link_port.h"
#include "ui/qt_file_dialogs.h"
#include "ui/qt_prompter.h"
#include "ui/status_progress.h"

namespace varnel::ui {

class GridPage;
class SchedulePage;
class TablePage;
class PatternPage;
class PrmInpForm;
class SetupPage;
class OptionsDialog;
class AboutBox;
class LinkActions;
class LogPage;
class ToolActions;
class ViewTools;

// What the window is given from outside: its settings, the clock, the data
// file store, the port access and where help pages and dialogs start.
struct MainWindowDeps {
  SettingsStore* ini = nullptr;
  const Clock* clock = nullptr;
  DataFileStore* files = nullptr;
  PortAccess* ports = nullptr;
  std::string home_dir;
  std::string help_dir;
  std::vector<std::string> area_names;
  // Opens help pages and the web site; false when nothing can open them.
  std::function<bool(const QUrl&)> open_url;
  // Tests put scripted answers in place of the message boxes and file dialogs.
  Prompter* prompter = nullptr;
  FileDialogs* dialogs = nullptr;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(MainWindowDeps deps);
  ~MainWindow() override;

  DeviceData& data() { return *data_; }
  WindowState& state() { return state_; }
  // The one editing path: every change of the pages goes through it.
  EditSession& edits() { return edits_; }
  const ActionRegistry& actions() const { return *actions_; }
  Page CurrentPage() const;
  void ShowPage(Page page);
  bool LogSheetVisible() const;
  void SetLogSheetVisible(bool visible);

  void UpdateTitle();
  // Every command's enabling and the undo and redo captions; run when the
  // data, the current cell, the page or the link's state change.
  void UpdateActions();
  void ShowHdrInfo();
  void RefreshTablePage(bool normalise);
  void RefreshPatternPage(bool normalise);
  void RefreshSchedule();

  // Opens a data file without the dialog, as Open does after it (the command
  // line, a dropped file, the recent files).
  bool OpenDataFile(const std::string& path);
  // The file of the command line, opened as the window has started, before
  // the link connects.
  void SetStartFile(std::string path) { start_file_ = std::move(path); }
  const RecentFiles& recent_files() const { return recent_; }
  QMenu* recent_menu() const { return recent_menu_; }
  // Nothing could open a help page or the web site: the operator is told
  // where it is.
  void NoBrowser(const QUrl& url);

  SchedulePage* schedule_page() const { return schedule_page_; }
  // The pages the first screen does not show are made when their tab is
  // first shown, or here when first asked for.
  TablePage* table_page();
  PatternPage* pattern_page();
  // The parameter input assistant the pattern page opens. It and the two
  // dialogs below are made when first asked for.
  PrmInpForm* param_assistant();
  SetupPage* setup_page();
  OptionsDialog* options_dialog();
  AboutBox* about_box();
  StatusPanels* status_panels() const { return panels_.get(); }
  StatusProgress* status_progress() const { return progress_.get(); }
  LinkActions* link_actions() const { return link_actions_; }
  ToolActions* tool_actions() const { return tool_actions_; }
  // The run sheet, the year calendar and the year check.
  ViewTools* view_tools() const { return view_tools_; }
  LogPage* log_page();
  QMenu* edit_menu() const { return edit_menu_; }
  QMenu* tools_menu() const { return tools_menu_; }
  // A command by its name, for tests; the program uses actions()[Act::...].
  QAction* action(const char* name) const { return actions_->Find(name); }
  LinkState& link() { return link_; }
  LinkPort& link_port() { return *link_port_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // A .dat file dropped on the window opens as the Open command opens it.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectActions();
  // The menus and the tool bar; returns the tool bar.
  QToolBar* BuildMenus();
  void BuildPages();
  // The page of a tab, made now when it was not yet; its place in the tab
  // holds it from then on.
  void MakePage(Page page);
  void WireGridPage(GridPage* page);
  // The widths of a page's grid columns, from the settings.
  void LoadGridWidths(Page page);
  void FirstShow();
  void DeferredStart();
  void CloseSteps();
  void Tick();
  void PageChanging(int new_index);

  void OpenActionExecute();
  // After a file was opened (or not): the pages, the title, the recent files.
  void AfterOpen(bool opened);
  void BuildRecentMenu(QMenu* file_menu);
  void FillRecentMenu();
  void SaveActionExecute();
  void SaveAsActionExecute();
  void SaveCfgActionExecute();
  void LoadCfgActionExecute();
  void UndoRedo(bool undo);
  // A refusal's reason in status panel 1 for a few seconds.
  void TellRefusal(const std::string& reason);
  void ShowHelp(int context);
  void ShowAbout();
  void OpenWebSite();

  MainWindowDeps deps_;
  std::unique_ptr<DeviceData> data_;
  WindowState state_;
  LinkState link_;
  std::unique_ptr<LinkPort> link_port_;  // owns link_'s port fields
  QtPrompter qt_prompter_;
  QtFileDialogs qt_dialogs_;
  // Every message goes to the given prompter (or the Qt one); refusals are
  // also told in the status bar.
  TellingPrompter prompter_;
  FileDialogs& dialogs_;
  FileSession session_;
  EditSession edits_;
  ScheduleEditor sched_editor_;
  TableEditor table_editor_;
  PatternEditor pattern_editor_;
  std::unique_ptr<ActionRegistry> actions_;

  QTabWidget* pages_ = nullptr;
  SchedulePage* schedule_page_ = nullptr;
  TablePage* table_page_ = nullptr;
  PatternPage* pattern_page_ = nullptr;
  PrmInpForm* assistant_ = nullptr;
  SetupPage* setup_page_ = nullptr;
  // The general settings page's seven selections, kept here while the page
  // is not made.
  HdrPageState hdr_sel_;
  LogPage* log_page_ = nullptr;
  LinkActions* link_actions_ = nullptr;
  ToolActions* tool_actions_ = nullptr;
  std::unique_ptr<StatusPanels> panels_;
  std::unique_ptr<StatusProgress> progress_;
  OptionsDialog* options_ = nullptr;
  AboutBox* about_ = nullptr;
  ViewTools* view_tools_ = nullptr;
  QMenu* edit_menu_ = nullptr;
  QMenu* tools_menu_ = nullptr;
  QMenu* recent_menu_ = nullptr;
  RecentFiles recent_;
  std::string start_file_;
  // Ctrl+S on an untitled data set asks for a name, as Save As does.
  QShortcut* save_untitled_ = nullptr;
  QTimer link_timer_;
  int shown_page_ = 0;
  bool shown_once_ = false;
  bool closing_done_ = false;
};

}  // namespace varnel::ui
