#pragma once
// The program's settings kept in its INI file in the config folder. The file
// is shared: `varnel settings set`, scripts and editors may write it while
// the window runs. So the window writes at close only the keys it changed
// since it read them, over the file as it is on disk at that moment (read
// again just before the atomic save); a key written meanwhile by someone
// else stays, and a key both changed takes the window's value. A file that
// could not be read at start is never replaced, nor one holding bytes that
// are no text saved over, without asking the operator.

#include <optional>
#include <string>

#include "core/common/prompter.h"
#include "core/data/ini_store.h"
#include "core/io/file_error.h"
#include "core/session/settings_store.h"

namespace varnel {

// Shown at start, above the reason, when the settings file could not be read.
inline constexpr const char* kSettingsUnreadableText = "設定ファイルを読み込めませんでした。既定の設定で起動します。";
// Shown at start, above the reason, when it held bytes that are no text.
inline constexpr const char* kSettingsBadBytesText = "設定ファイルに読めない部分がありました。";

// The question at close before an unreadable settings file is written over.
std::string AskReplaceUnreadableSettingsText(const std::string& path);

class IniSettingsStore : public SettingsStore {
 public:
  // Reads the file when it exists; a file that cannot be read starts empty
  // (the defaults), and StartWarning() tells why.
  explicit IniSettingsStore(std::string path);

  // What the window shows when it starts: empty when the file was read
  // whole (or did not exist yet); else the heading and the prompter's words
  // for the file's problem.
  std::string StartWarning(Prompter& prompter) const;

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& def) const override;
  void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
  void EraseSection(const std::string& section) override;
  // Creates the folder when needed and writes this run's changes over the
  // file as it is now (see above). Asks first, and writes nothing on no,
  // when the file could not be read at start (the defaults and this run's
  // changes would replace it) or when it now holds bytes that are no text.
  // Throws FileError naming the file, as a failure to save it, when its
  // folder cannot be made or the file cannot be read or written now; the
  // file then stays as it was.
  void Flush(Prompter& prompter) override;

 private:
  std::string path_;
  std::optional<FileProblem> load_error_;  // why the file could not be read
  std::optional<FileProblem> bad_bytes_;   // where it held bytes that are no text
  IniStore read_;           // the settings as read from the file (or last written)
  IniStore ini_;            // the settings as this run has them
  // The defaults taken for keys the file did not have: writing one back is
  // no change of this run.
  mutable IniStore defaults_;
};

}  // namespace varnel
