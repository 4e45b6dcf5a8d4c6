/*
 * Builds typed reads and writes on top of SettingsStore's string interface. MemorySettingsStore
 * keeps its sections and keys in nested maps under lower-cased names, so lookups ignore ASCII
 * case.
 */
#include "core/session/settings_store.h"

#include <cctype>
#include <charconv>

namespace varnel {

namespace {

std::string Lower(std::string s) {
  // The cast to unsigned char keeps bytes above 127 valid for std::tolower; in the "C" locale only
  // A to Z change.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

int SettingsStore::ReadInt(const std::string& section, const std::string& key, int def) const {
  // The default goes along as text, so a store can tell what was taken.
  const std::string text = ReadString(section, key, std::to_string(def));
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // std::from_chars does not accept '+', so it is skipped: "+12" gives 12, while "+", " 12" or
  // "12a" give the default.
  if (first != last && *first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && end == last && first != last ? value : def;
}

void SettingsStore::WriteInt(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

bool SettingsStore::ReadBool(const std::string& section, const std::string& key, bool def) const {
  // Any integer other than 0 reads as true: "2" gives true, and "yes" gives the default.
  return ReadInt(section, key, def ? 1 : 0) != 0;
}

void SettingsStore::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteInt(section, key, value ? 1 : 0);
}

std::string MemorySettingsStore::ReadString(const std::string& section, const std::string& key,
                                            const std::string& def) const {
  const auto s = sections_.find(Lower(section));
  if (s == sections_.end()) return def;
  const auto k = s->second.find(Lower(key));
  return k == s->second.end() ? def : k->second;
}

void MemorySettingsStore::WriteString(const std::string& section, const std::string& key,
                                      const std::string& value) {
  sections_[Lower(section)][Lower(key)] = value;
}

void MemorySettingsStore::EraseSection(const std::string& section) { sections_.erase(Lower(section)); }

}  // namespace varnel
