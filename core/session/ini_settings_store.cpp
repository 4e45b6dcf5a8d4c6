/*
 * Keeps three sets of settings. read_ holds them as last read or written, ini_ as this run holds
 * them, and defaults_ holds the defaults handed out for keys the file lacked. Reads and writes
 * touch ini_ only. Flush reads the file again and merges the differences between read_ and ini_
 * into it, so keys written elsewhere in the meantime survive, and then makes ini_ the new
 * baseline.
 */
#include "core/session/ini_settings_store.h"

#include <filesystem>

#include "core/io/file_error.h"
#include "core/io/text_file.h"
#include "core/session/save_over_question.h"

namespace varnel {

std::string AskReplaceUnreadableSettingsText(const std::string& path) {
  return "設定ファイル「" + path +
         "」は起動時に読み込めなかったため、既定の設定で起動しました。\n"
         "このファイルを既定の設定とこの間の変更で置き換えますか？\n"
         "「いいえ」ではファイルはそのまま残り、設定の変更は保存されません。";
}

IniSettingsStore::IniSettingsStore(std::string path) : path_(std::move(path)) {
  try {
    // A FileError leaves the store empty and remembers the problem; bad bytes are remembered while
    // what was read is kept.
    read_ = IniStore(path_);
    bad_bytes_ = read_.BadBytes();
  } catch (const FileError& e) {
    load_error_ = e.Problem();
    read_ = IniStore();
  }
  // ini_ starts equal to read_, so this run's changes are measured from there.
  ini_ = read_;
}

std::string IniSettingsStore::StartWarning(Prompter& prompter) const {
  if (load_error_) return std::string(kSettingsUnreadableText) + "\n" + prompter.Words(*load_error_);
  if (bad_bytes_) return std::string(kSettingsBadBytesText) + "\n" + prompter.Words(*bad_bytes_);
  return {};
}

std::string IniSettingsStore::ReadString(const std::string& section, const std::string& key,
                                         const std::string& def) const {
  // A default is recorded only the first time a missing key is read, and only for names the INI
  // format can hold.
  if (!ini_.ValueExists(section, key) && !defaults_.ValueExists(section, key) &&
      IniSectionNameFits(section) && IniKeyNameFits(key)) {
    defaults_.WriteString(section, key, def);
  }
  return ini_.ReadString(section, key, def);
}

void IniSettingsStore::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  ini_.WriteString(section, key, value);
}

void IniSettingsStore::EraseSection(const std::string& section) { ini_.EraseSection(section); }

void IniSettingsStore::Flush(Prompter& prompter) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  // A folder that cannot be made throws before any question is asked.
  if (ec) throw FileError(path_, FileAction::Save, FileReason::System, ec.value());
  if (load_error_) {
    // Nothing of the file is known: only the operator may let it go.
    if (!prompter.AskYesNo(AskReplaceUnreadableSettingsText(path_), kConfirmCaption)) return;
    // After a yes, ini_ replaces the whole file without a merge, since nothing of it is known;
    // clearing load_error_ lets later flushes merge.
    WriteTextFile(path_, ini_.Text());
    load_error_.reset();
    read_ = ini_;
    return;
  }
  // Read again to keep what was written meanwhile; what stops that stops the save.
  IniStore disk = ReadingForSave([&] { return IniStore(path_); });
  if (disk.BadBytes() &&
      !prompter.AskYesNo(AskSaveOverBadBytesText(prompter.Words(*disk.BadBytes()), "設定"), kConfirmCaption)) {
    return;
  }
  // Applies to disk only the keys that differ between read_ and ini_, using defaults_ so that a
  // written-back default counts as no change.
  ApplyIniChanges(read_, ini_, disk, defaults_);
  // The file is saved only when the merge altered it.
  if (disk.Modified()) disk.Save();
  // The next flush measures changes from what was just written.
  read_ = ini_;
}

}  // namespace varnel
