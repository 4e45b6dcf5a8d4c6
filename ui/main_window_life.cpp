// The main window's life: first showing, the deferred start, closing, and
// the commands of the File and Help menus.

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <filesystem>
#include <utility>

#include "core/data/settings_file.h"
#include "core/io/file_error.h"
#include "ui/messages.h"
#include "core/link/port_permission.h"
#include "core/session/layout.h"
#include "ui/dialogs/about_box.h"
#include "ui/link/link_actions.h"
#include "ui/main_window.h"
#include "ui/pages/grid_view.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/schedule_page.h"
#include "ui/pages/table_page.h"
#include "ui/pages/setup_page.h"
#include "ui/qt_text.h"
#include "ui/tools/tool_actions.h"

namespace varnel::ui {

namespace {

// Defaults handed to LoadColWidths, one per column in order; the schedule list has 15 entries, and
// since FirstShow erases the SchedGrid section first, these are the widths that grid always starts
// with.
const std::vector<int> kSchedWidths{30, 90, 90, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 40, 370};
const std::vector<int> kTableWidths{30, 80, 80, 75, 180};
const std::vector<int> kPatternWidths{30, 80, 110, 150, 180};

constexpr const char* kDefaultWebAddress = "https://varnel.example.jp/";
constexpr const char* kDefaultNotice = "Copyright (C) Varnel";
constexpr const char* kNoBrowserText = "ブラウザーで開けませんでした。次のページをブラウザーで開いてください。\n";
constexpr const char* kHelpCaption = "ヘルプ";

// Copies the fields in the x, y, width, height order that the Rect literals below also use.
Rect ToRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The one local data file a drag carries, or an empty text.
std::string DroppedDataFile(const QMimeData* mime) {
  // Dropping two or more files is refused as a whole rather than opening one of them, and a null
  // mime is treated like an empty drag.
  if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
  const QUrl url = mime->urls().front();
  if (!url.isLocalFile()) return {};
  const std::string path = S(url.toLocalFile());
  // Both dragEnterEvent and dropEvent go through this, so a drag the cursor accepts is exactly a
  // drop that opens.
  return HasDataFileSuffix(path) ? path : std::string();
}

// The grid's present widths go to LoadColWidths together with the defaults, and whatever it
// returns is applied to the grid.
void LoadWidths(const SettingsStore& ini, const char* section, QTableView* grid, const std::vector<int>& defaults) {
  SetColumnWidths(grid, LoadColWidths(ini, section, ColumnWidths(grid), defaults, 0));
}

}  // namespace

// The base handler runs first; shown_once_ limits FirstShow to the first show, so showing the
// window again after it is minimised or hidden does not reload its placement.
void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_once_) return;
  shown_once_ = true;
  FirstShow();
}

// Only the table and pattern grids are handled here, and their page must already exist because its
// grid is dereferenced; any other page is ignored.
void MainWindow::LoadGridWidths(Page page) {
  if (page == Page::Table) LoadWidths(*deps_.ini, "EditTableGrid", table_page_->grid(), kTableWidths);
  if (page == Page::Pattern) LoadWidths(*deps_.ini, "EditPatternGrid", pattern_page_->grid(), kPatternWidths);
}

void MainWindow::FirstShow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, a 1024x768 area at the origin stands in for the screen.
  const Rect screen_rect = screen ? ToRect(screen->availableGeometry()) : Rect{0, 0, 1024, 768};
  const Placement p = LoadFormPlacement(*deps_.ini, ToRect(geometry()), 800, 600, screen_rect,
                                        static_cast<int>(QGuiApplication::screens().size()));
  // The rectangle is set before the state, so a window that opens maximised keeps it as its normal
  // geometry, and CloseSteps saves that geometry back through normalGeometry().
  setGeometry(p.rect.left, p.rect.top, p.rect.width, p.rect.height);
  if (p.state == WinState::Maximised) setWindowState(Qt::WindowMaximized);
  if (p.state == WinState::Minimised) setWindowState(Qt::WindowMinimized);

  SetLogSheetVisible(deps_.ini->ReadBool("Option", "ShowLogSheet", false));
  link_actions_->LoadHistory(LoadComboHistory(*deps_.ini, "TxStrHistory", kTxHistoryMax));
  // When a key is missing: backup defaults to on, verify to off, and confirm to on; CloseSteps
  // writes all three back.
  link_actions_->send_checks().backup = deps_.ini->ReadBool("Option", "BackupBeforeSend", true);
  link_actions_->send_checks().verify = deps_.ini->ReadBool("Option", "VerifyAfterSend", false);
  link_actions_->send_checks().confirm = deps_.ini->ReadBool("Option", "ConfirmSend", true);
  // The schedule grid always starts with its default widths.
  deps_.ini->EraseSection("SchedGrid");
  LoadWidths(*deps_.ini, "SchedGrid", schedule_page_->grid(), kSchedWidths);
  schedule_page_->Refresh();
  schedule_page_->PlaceYearList();

  ApplyMarkEvent(state_, MarkEvent::Show);
  UpdateTitle();
  UpdateActions();
  // Queued so that DeferredStart runs only after the event loop has handled this show and the
  // window is on screen.
  QMetaObject::invokeMethod(this, &MainWindow::DeferredStart, Qt::QueuedConnection);
}

void MainWindow::DeferredStart() {
  // The window is painted now, before the slower steps below (the first Tick, a port error,
  // opening a file) hold up the event loop.
  repaint();
  Tick();
  link_timer_.start();
  QApplication::restoreOverrideCursor();
  panels_->SetText(1, {});
  if (link_port_->AccessDenied()) {
    prompter_.ShowError(kPortPermissionText, kErrorCaption);
  }
  // std::exchange empties start_file_ as it is read, so the file named at start is opened at most
  // once.
  if (!start_file_.empty()) OpenDataFile(std::exchange(start_file_, {}));
  link_actions_->DeferredConnect();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Set by CloseSteps: a close request that comes after the close steps have run is accepted
  // without running them again.
  if (closing_done_) {
    event->accept();
    return;
  }
  // While a command talks to the device the window only repaints; a close
  // request then (from the desktop) is refused like any other input.
  if (link_actions_->Running() || !link_actions_->CloseQuery()) {
    event->ignore();
    return;
  }
  CloseSteps();
  event->accept();
}

void MainWindow::CloseSteps() {
  // Set first, so a close event that arrives while the steps below are running is simply accepted.
  closing_done_ = true;
  link_actions_->CloseLink();
  link_timer_.stop();
  panels_->SetText(1, Q("終了処理中..."));
  // Forced right away, because the remaining steps do not return to the event loop that would
  // normally paint the new text.
  statusBar()->repaint();
  link_port_->Close();
  tool_actions_->CloseAtEnd();

  // A window closed while minimised comes back as it was before: normal or
  // maximised, never minimised.
  const WinState state = isMaximized() ? WinState::Maximised : WinState::Normal;
  // Maximised: normalGeometry() is saved, so the window later reopens maximised over the rectangle
  // it had before. Normal and not minimised: the live geometry() is saved.
  const QRect normal = state == WinState::Normal && !isMinimized() ? geometry() : normalGeometry();
  SaveFormPlacement(*deps_.ini, ToRect(normal), state);
  // A grid never made keeps the widths the settings have.
  if (table_page_) SaveColWidths(*deps_.ini, "EditTableGrid", ColumnWidths(table_page_->grid()));
  if (pattern_page_) SaveColWidths(*deps_.ini, "EditPatternGrid", ColumnWidths(pattern_page_->grid()));
  SaveColWidths(*deps_.ini, "SchedGrid", ColumnWidths(schedule_page_->grid()));
  deps_.ini->WriteInt("Option", "UsbPort", link_.UsbPort);
  deps_.ini->WriteBool("Option", "ShowLogSheet", LogSheetVisible());
  deps_.ini->WriteBool("Option", "BackupBeforeSend", link_actions_->send_checks().backup);
  deps_.ini->WriteBool("Option", "VerifyAfterSend", link_actions_->send_checks().verify);
  deps_.ini->WriteBool("Option", "ConfirmSend", link_actions_->send_checks().confirm);
  SaveComboHistory(*deps_.ini, "TxStrHistory", link_actions_->session().history(), kTxHistoryMax);
  recent_.Save(*deps_.ini);
  // A failed flush is reported but never propagated, and closeEvent still accepts the close after
  // CloseSteps returns.
  try {
    deps_.ini->Flush(prompter_);
  } catch (const FileError& e) {
    prompter_.ShowError(prompter_.Words(e.Problem()));
  } catch (const std::exception& e) {
    prompter_.ShowError(e.what());
  }
}

// Its result goes through the same AfterOpen path as a file opened by path, drop or recent entry.
void MainWindow::OpenActionExecute() { AfterOpen(session_.Open()); }

bool MainWindow::OpenDataFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // If absolute() fails, the path is used as given. Otherwise it is normalised, so "/d/./a/../x"
  // becomes "/d/x" and matches its entry in the recent list.
  const std::string full = error ? path : absolute.lexically_normal().string();
  const bool opened = session_.OpenFile(full);
  // An entry of the recent files that has gone leaves the list.
  if (!opened && !std::filesystem::exists(full, error)) {
    recent_.Remove(full);
    FillRecentMenu();
  }
  AfterOpen(opened);
  return opened;
}

void MainWindow::AfterOpen(bool opened) {
  if (opened) {
    schedule_page_->Refresh();
    UpdateTitle();
    RefreshTablePage(true);
    RefreshPatternPage(true);
    // The name added is the one the session recorded in state_, not the path the caller passed in.
    recent_.Add(state_.DataFileName);
    FillRecentMenu();
  }
  // Runs even when the open fails, so the title and the enabled commands match whatever state the
  // session is left in.
  UpdateTitle();
  UpdateActions();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedDataFile(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::string path = DroppedDataFile(event->mimeData());
  if (path.empty()) return;
  event->acceptProposedAction();
  // Not inside the drop: the save question and the messages may open their
  // own loops, which the drag's source should not wait for.
  QMetaObject::invokeMethod(this, [this, path] { OpenDataFile(path); }, Qt::QueuedConnection);
}

// The recent-files menu and a separator are both inserted before Exit, so they end up in the
// order: recent menu, separator, Exit. The list is loaded from the settings before it is first
// filled.
void MainWindow::BuildRecentMenu(QMenu* file_menu) {
  recent_menu_ = new QMenu(Q(kRecentFilesMenuText), file_menu);
  recent_menu_->setObjectName("RecentFilesMenu");
  recent_menu_->setProperty("helpContext", kHelpFileMenu);
  QAction* exit = (*actions_)[Act::Exit];
  file_menu->insertMenu(exit, recent_menu_);
  file_menu->insertSeparator(exit);
  recent_.Load(*deps_.ini);
  FillRecentMenu();
}

void MainWindow::FillRecentMenu() {
  // The menu is rebuilt from scratch on every change; each item's lambda captures its own copy of
  // the path, so later edits to the list do not alter an existing item.
  recent_menu_->clear();
  const auto& paths = recent_.paths();
  for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
    QAction* item = recent_menu_->addAction(Q(RecentFileCaption(i, paths[i], deps_.home_dir)));
    connect(item, &QAction::triggered, this, [this, path = paths[i]] { OpenDataFile(path); });
  }
  // An empty list leaves the submenu visible but disabled.
  recent_menu_->setEnabled(!paths.empty());
}

// Writing puts every table and pattern in order, so their pages are read again.
void MainWindow::SaveActionExecute() {
  if (session_.Save()) {
    RefreshTablePage(false);
    RefreshPatternPage(false);
  }
  UpdateTitle();
  UpdateActions();
}

void MainWindow::SaveAsActionExecute() {
  if (session_.SaveAs()) {
    RefreshTablePage(false);
    RefreshPatternPage(false);
    // Save As can change the file's name, so the new name goes to the recent list, which Save does
    // not update.
    recent_.Add(state_.DataFileName);
    FillRecentMenu();
  }
  UpdateTitle();
  UpdateActions();
}

// The page's selections are saved, not HdrInfo: they are newer until sent.
void MainWindow::SaveCfgActionExecute() {
  const auto path = dialogs_.SavePath(SettingsFileDialog(state_, deps_.home_dir));
  // An empty result means the dialog was cancelled, and nothing is written.
  if (!path) return;
  HdrInfo hdr;
  HdrFromSelections(hdr_sel_.index, hdr);
  try {
    WriteSettingsFile(*path, hdr);
  } catch (const FileError& e) {
    // The design's text, then the file and the reason.
    prompter_.ShowError(std::string(kSaveFailedText) + "\n" + prompter_.Words(e.Problem()));
  }
}

void MainWindow::LoadCfgActionExecute() {
  const auto path = dialogs_.OpenPath(SettingsFileDialog(state_, deps_.home_dir));
  if (!path) return;
  // The file is read into a copy, so a failed read leaves data_->Hdr as it was; the copy replaces
  // the header only after a successful read.
  HdrInfo hdr = data_->Hdr;
  try {
    ReadSettingsFile(*path, hdr);
  } catch (const FileError& e) {
    prompter_.ShowError(prompter_.Words(e.Problem()));
    return;
  }
  data_->Hdr = hdr;
  ShowHdrInfo();
  // Flagged after the header is shown, marking it as changed since it was last sent.
  data_->Hdr.HdrInfoChanged = true;
  UpdateActions();
}

void MainWindow::ShowHelp(int context) {
  // Without a help folder or a URL opener, help does nothing and shows no message.
  if (deps_.help_dir.empty() || !deps_.open_url) return;
  // Context 0 means no specific topic, and opens the help start page.
  const char* page = context == 0 ? kHelpStartPage : HelpPageForContext(context);
  const QUrl url = QUrl::fromLocalFile(Q(deps_.help_dir + "/" + page));
  if (!deps_.open_url(url)) NoBrowser(url);
}

void MainWindow::NoBrowser(const QUrl& url) {
  // A local file is shown as its path, any other address as its full URL text.
  const QString where = url.isLocalFile() ? url.toLocalFile() : url.toString();
  prompter_.ShowWarning(kNoBrowserText + S(where), kHelpCaption);
}

void MainWindow::ShowAbout() {
  AboutBox* about = about_box();
  about->Prepare(link_.FirmwareVersion, Q(deps_.ini->ReadString("Option", "MakerNotice", kDefaultNotice)));
  about->exec();
}

void MainWindow::OpenWebSite() {
  const QUrl url(Q(deps_.ini->ReadString("Option", "WebAddress", kDefaultWebAddress)));
  // With no opener set, nothing happens and no warning is shown.
  if (deps_.open_url && !deps_.open_url(url)) NoBrowser(url);
}

}  // namespace varnel::ui
