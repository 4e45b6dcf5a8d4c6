/*
 * Opens and saves the data file and asks the questions around doing so: unsaved changes, a file
 * that another program changed since it was read or written here, and a file whose reading lost
 * content. Read and WriteTo share the remembered stamp and the record of the incomplete file. Read
 * sets them, and WriteTo checks them before writing and renews them after. AskSaveChanges runs
 * first in Open, OpenFile and CloseQuery, so a cancelled or failed save stops any of them.
 */
#include "core/session/file_session.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/io/file_error.h"
#include "core/session/save_over_question.h"

namespace varnel {

namespace {

// The dialog starts in the current file's folder: "/x/a.dat" gives "/x", "/a.dat" gives "/", and a
// name with no slash gives the home folder.
std::string StartDir(const WindowState& state, const std::string& home_dir) {
  const auto slash = state.DataFileName.find_last_of('/');
  if (slash == std::string::npos) return home_dir;
  return slash == 0 ? "/" : state.DataFileName.substr(0, slash);
}

}  // namespace

std::string AskSaveOverChangedText(const std::string& path) {
  return "ファイル「" + path +
         "」は、開いた後 (または保存した後) にほかのプログラムによって書き換えられています。\n"
         "上書き保存すると、そのプログラムが書いた内容は失われます。上書き保存しますか？";
}

// The last four characters are compared without regard to case, so "A.DAT" counts, and a path
// shorter than four characters never does.
bool HasDataFileSuffix(const std::string& path) {
  if (path.size() < 4) return false;
  std::string suffix = path.substr(path.size() - 4);
  for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return suffix == ".dat";
}

FileDialogRequest DataFileDialog(const WindowState& state, const std::string& home_dir) {
  return {"データファイル (*.dat)", "*.dat", "dat", StartDir(state, home_dir), ""};
}

FileDialogRequest SettingsFileDialog(const WindowState& state, const std::string& home_dir) {
  return {"全般設定ファイル (*.cfg)", "*.cfg", "cfg", StartDir(state, home_dir), ""};
}

FileSession::FileSession(DeviceData& data, WindowState& state, Prompter& prompter,
                         FileDialogs& dialogs, DataFileStore& store, std::string home_dir)
    : data_(data),
      state_(state),
      prompter_(prompter),
      dialogs_(dialogs),
      store_(store),
      home_dir_(std::move(home_dir)) {}

// Ok means there was nothing to save; Yes is returned only after the save succeeded.
SaveAnswer FileSession::AskSaveChanges() {
  if (!state_.FileModified) return SaveAnswer::Ok;
  switch (prompter_.AskYesNoCancel(kAskSaveText, kConfirmCaption)) {
    case Answer::No:
      return SaveAnswer::No;
    case Answer::Cancel:
      return SaveAnswer::Cancel;
    case Answer::Yes:
      break;
  }
  const bool saved = state_.DataFileName.empty() ? SaveAs() : Save();
  // A cancelled or failed save must not let the caller go on and drop the data.
  return saved ? SaveAnswer::Yes : SaveAnswer::Cancel;
}

bool FileSession::Open() {
  if (AskSaveChanges() == SaveAnswer::Cancel) return false;
  const auto path = dialogs_.OpenPath(DataFileDialog(state_, home_dir_));
  return path && Read(*path);
}

bool FileSession::OpenFile(const std::string& path) {
  return AskSaveChanges() != SaveAnswer::Cancel && Read(path);
}

bool FileSession::Read(const std::string& path) {
  // Read into a copy, so a file that fails half way leaves the data as it was.
  auto fresh = std::make_unique<DeviceData>(data_);
  DataFileNotes notes;
  // Taken before reading: a change while the file is read is asked about too.
  const auto stamp = store_.Stamp(path);
  try {
    // A read that returns false without throwing is reported as a missing file.
    if (!store_.Read(path, *fresh, notes)) throw FileError(path, FileAction::Read, FileReason::NoSuchFile);
  } catch (const FileError& e) {
    prompter_.ShowError(prompter_.Words(e.Problem()));
    return false;
  }
  // Only the schedule, the tables and the patterns come from the file; every other member of the
  // data set keeps its value.
  data_.Schedule = fresh->Schedule;
  data_.Tables = fresh->Tables;
  data_.Patterns = fresh->Patterns;
  for (auto& table : data_.Tables) table.SendPending = true;
  for (auto& pattern : data_.Patterns) pattern.SendPending = true;
  state_.DataFileName = path;
  stamped_file_ = path;
  stamp_ = stamp;
  ApplyMarkEvent(state_, MarkEvent::Open);
  // Only what a save loses is asked about before saving over the file.
  incomplete_file_ = notes.AnyLost() ? path : std::string();
  // Whether the lost content included bad bytes decides, at the next save over this file, whether
  // those bytes may be replaced.
  incomplete_bad_bytes_ =
      std::any_of(notes.begin(), notes.end(), [](const DataFileNote& n) { return n.kind == NoteKind::BadBytes; });
  if (!notes.empty()) prompter_.ShowWarning(prompter_.Words(path, notes));
  return true;
}

bool FileSession::WriteTo(const std::string& path) {
  // The question about an outside change is asked only for the file last read or written here. A
  // missing stamp, or one that is unchanged, lets the write go ahead without asking.
  if (path == stamped_file_) {
    const auto now = store_.Stamp(path);
    if (now && now != stamp_ && !prompter_.AskYesNo(AskSaveOverChangedText(path), kConfirmCaption)) return false;
  }
  OverBadBytes over = OverBadBytes::Refuse;
  if (!incomplete_file_.empty() && path == incomplete_file_) {
    if (!prompter_.AskYesNo(kAskSaveOverNotesText, kConfirmCaption)) return false;
    // The warning at open named the bytes; the operator has just agreed.
    if (incomplete_bad_bytes_) over = OverBadBytes::Replace;
  }
  try {
    // The first write refuses to replace bad bytes unless the operator has already agreed. When it
    // returns a problem, the operator is asked, and the write runs again with Replace.
    if (const auto bad = store_.Write(path, data_, over)) {
      if (!prompter_.AskYesNo(AskSaveOverBadBytesText(prompter_.Words(*bad), "データ"), kConfirmCaption)) {
        return false;
      }
      store_.Write(path, data_, OverBadBytes::Replace);
    }
  } catch (const FileError& e) {
    prompter_.ShowError(prompter_.Words(e.Problem()));
    return false;
  }
  state_.DataFileName = path;
  stamped_file_ = path;
  // The stamp is taken after the write, so the next save does not take this write for an outside
  // change.
  stamp_ = store_.Stamp(path);
  ApplyMarkEvent(state_, MarkEvent::Save);
  if (path == incomplete_file_) incomplete_file_.clear();
  return true;
}

bool FileSession::Save() {
  if (state_.DataFileName.empty()) return false;
  return WriteTo(state_.DataFileName);
}

bool FileSession::SaveAs() {
  const auto path = dialogs_.SavePath(DataFileDialog(state_, home_dir_));
  if (!path) return false;
  return WriteTo(*path);
}

bool FileSession::CloseQuery(bool connected, const std::function<void()>& send_all) {
  // Sending is offered only while the device is marked as changed and connected. The save question
  // still follows, and only a cancel there stops the close.
  if (state_.DeviceModified && connected && prompter_.AskYesNo(kAskSendText, kCloseCaption)) {
    if (send_all) send_all();
  }
  return AskSaveChanges() != SaveAnswer::Cancel;
}

}  // namespace varnel
