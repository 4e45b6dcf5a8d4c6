#pragma once
// The data file commands of the main window (Open, Save, Save As), the
// question about unsaved changes and the questions asked before the window
// closes. Dialogs and message boxes come through interfaces, so the rules
// run the same under the window and under tests with scripted answers.

#include <functional>
#include <optional>
#include <string>

#include "core/data/data_file.h"
#include "core/data/device_data.h"
#include "core/io/text_file.h"
#include "core/link/transfer_host.h"
#include "core/common/prompter.h"
#include "core/session/window_state.h"

namespace varnel {

struct FileDialogRequest {
  std::string filter_name;     // "データファイル (*.dat)"
  std::string pattern;         // "*.dat"; matched without regard to case
  std::string default_suffix;  // "dat"
  std::string start_dir;
  std::string title;  // the dialog's caption; empty: the toolkit's own
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen path, or nullopt when the operator cancels.
  virtual std::optional<std::string> OpenPath(const FileDialogRequest& request) = 0;
  // The save dialog asks before it overwrites an existing file.
  virtual std::optional<std::string> SavePath(const FileDialogRequest& request) = 0;
};

// Reads and writes data files. Read returns false when no file exists at the
// path, and fills notes with what it skipped or corrected (ReadDataFile).
// Write returns, without writing, where the file saved over holds bytes
// that are no text unless `over` lets it replace them (WriteDataFile).
// Both throw FileError for anything else.
// Stamp tells the file at path now from the one read or written before;
// nothing when no file is there.
class DataFileStore {
 public:
  virtual ~DataFileStore() = default;
  virtual bool Read(const std::string& path, DeviceData& data, DataFileNotes& notes) = 0;
  virtual std::optional<FileProblem> Write(const std::string& path, DeviceData& data, OverBadBytes over) = 0;
  virtual std::optional<FileStamp> Stamp(const std::string& path) { return StampOf(path); }
};

inline constexpr const char* kAskSaveText = "データが変更されています。保存しますか？";
inline constexpr const char* kAskSendText = "データが変更されています。転送しますか？";
inline constexpr const char* kCloseCaption = "終了確認";
inline constexpr const char* kAskSaveOverNotesText =
    "このファイルを開いたときに読めなかった内容は、上書き保存すると失われます。保存しますか？";

// Asked before saving over the file read or saved last when another program
// has written it since: saving would replace what that program wrote.
std::string AskSaveOverChangedText(const std::string& path);

// Whether a path names a data file by its suffix (".dat", any case).
bool HasDataFileSuffix(const std::string& path);

FileDialogRequest DataFileDialog(const WindowState& state, const std::string& home_dir);
FileDialogRequest SettingsFileDialog(const WindowState& state, const std::string& home_dir);

class FileSession {
 public:
  FileSession(DeviceData& data, WindowState& state, Prompter& prompter, FileDialogs& dialogs,
              DataFileStore& store, std::string home_dir);

  // OK when nothing is unsaved; Yes only when the data were really saved.
  SaveAnswer AskSaveChanges();
  // True when a file was read into the data set. What the file held that
  // could not be read is shown in one warning.
  bool Open();
  // The same for a path given without the dialog (the command line, a file
  // dropped on the window, the recent files): the question about unsaved
  // changes first; a path where no file is is told.
  bool OpenFile(const std::string& path);
  // True when the data were written. Saving over the file just opened while
  // it held what could not be read (a note LostOnSave) asks first; so does
  // saving over any file that holds bytes that are no text (its other
  // sections are kept, those bytes as U+FFFD), naming it and the line, and
  // saving over the file read or saved last after another program wrote it.
  bool Save();
  bool SaveAs();
  // Whether the window may close. send_all runs when the operator wants the
  // device's missing changes sent first.
  bool CloseQuery(bool connected, const std::function<void()>& send_all);

  bool SaveEnabled() const { return !state_.DataFileName.empty() && state_.FileModified; }

 private:
  bool WriteTo(const std::string& path);
  bool Read(const std::string& path);

  DeviceData& data_;
  WindowState& state_;
  Prompter& prompter_;
  FileDialogs& dialogs_;
  DataFileStore& store_;
  std::string home_dir_;
  // The file opened last, when reading it skipped or dropped something, and
  // whether that was bytes that are no text (the question about it covers
  // them).
  std::string incomplete_file_;
  bool incomplete_bad_bytes_ = false;
  // The file read or saved last, and its stamp then.
  std::string stamped_file_;
  std::optional<FileStamp> stamp_;
};

}  // namespace varnel
