#pragma once
// The program's own settings, as sections of keys and values. The window
// keeps it in its INI file (IniSettingsStore); tests keep it in memory.

#include <map>
#include <string>

#include "core/common/prompter.h"

namespace varnel {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) const = 0;
  virtual void WriteString(const std::string& section, const std::string& key,
                           const std::string& value) = 0;
  virtual void EraseSection(const std::string& section) = 0;
  // Puts what was written on disk; a question the operator must answer
  // first (before a file that could not be read is written over) is asked
  // through prompter. Throws std::exception when writing fails.
  virtual void Flush(Prompter&) {}

  // Integers are decimal; a value that is no number gives the default.
  int ReadInt(const std::string& section, const std::string& key, int def) const;
  void WriteInt(const std::string& section, const std::string& key, int value);
  // Booleans are stored as 1 and 0.
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;
  void WriteBool(const std::string& section, const std::string& key, bool value);
};

// Sections and keys matched without regard to ASCII case, as the INI file does.
class MemorySettingsStore : public SettingsStore {
 public:
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& def) const override;
  void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
  void EraseSection(const std::string& section) override;

 private:
  std::map<std::string, std::map<std::string, std::string>> sections_;
};

}  // namespace varnel
