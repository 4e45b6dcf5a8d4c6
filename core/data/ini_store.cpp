#include "core/data/ini_store.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <set>

#include "core/io/atomic_file.h"
#include "core/io/code_points.h"
#include "core/io/file_error.h"
#include "core/io/text_codec.h"
#include "core/io/text_file.h"

namespace varnel {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
  const auto b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(kBlanks);
  return s.substr(b, e - b + 1);
}

// Lower case by table: names are matched without regard to case, and a
// table costs no comparison per character.
constexpr auto kLower = [] {
  std::array<char, 256> t{};
  for (int c = 0; c < 256; ++c) t[static_cast<size_t>(c)] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return t;
}();

char Fold(char c) { return kLower[static_cast<unsigned char>(c)]; }

// FNV-1a of the name in lower case: a name hashes alike in any case.
uint32_t NameHash(std::string_view name) {
  return std::accumulate(name.begin(), name.end(), uint32_t{2166136261}, [](uint32_t h, char c) {
    return (h ^ static_cast<unsigned char>(Fold(c))) * uint32_t{16777619};
  });
}

// The entries of an index sorted by name (name_of gives an entry's) that
// bear that name.
template <typename It, typename NameOf>
std::pair<It, It> NamedRange(It begin, It end, std::string_view name, NameOf name_of) {
  const auto first = std::lower_bound(begin, end, name, [&](const auto& e, std::string_view n) {
    return CompareIniNames(name_of(e), n) < 0;
  });
  const auto last = std::find_if_not(first, end, [&](const auto& e) { return CompareIniNames(name_of(e), name) == 0; });
  return {first, last};
}

// Sorts an index by name, keeping the file order (place_of) of each name's
// entries. By place rather than with a stable sort, which takes a buffer
// from the heap for every section.
template <typename Index, typename NameOf, typename PlaceOf>
void SortByName(Index& index, NameOf name_of, PlaceOf place_of) {
  std::sort(index.begin(), index.end(), [&](const auto& a, const auto& b) {
    const int c = CompareIniNames(name_of(a), name_of(b));
    return c < 0 || (c == 0 && place_of(a) < place_of(b));
  });
}

// A header line "[name]": its first character but blanks is '['.
bool IsHeader(std::string_view line) {
  const auto b = line.find_first_not_of(kBlanks);
  return b != std::string_view::npos && line[b] == '[';
}

// The name of a header line: up to ']' (or the end), without blanks.
std::string_view HeaderName(std::string_view header) {
  auto inner = Trim(header).substr(1);
  return Trim(inner.substr(0, inner.find(']')));
}

// A key line "key=value": the key and the raw text after '='.
bool ParseKeyLine(std::string_view line, std::string_view& key, std::string_view& raw) {
  const auto t = Trim(line);
  if (t.empty() || t.front() == ';') return false;
  const auto eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(t.substr(0, eq));
  if (key.empty()) return false;
  raw = t.substr(eq + 1);
  return true;
}

// Whether reading would give back something else than value: blanks at
// either end and enclosing quotation marks are taken off.
bool NeedsQuotes(std::string_view value) {
  if (value.empty()) return false;
  if (Trim(value).size() != value.size()) return true;
  return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

std::string CleanValue(std::string_view raw, size_t max_chars) {
  auto v = Trim(raw);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return std::string(CharPrefix(v, max_chars));
}

// A value must stay on its line: a line break in it would end the key and
// could start a section of its own.
// A value that reading would change is written inside double quotation
// marks, which reading takes off again, so it comes back as it was.
// The line "key=value" for the value so written.
std::string KeyLine(std::string_view key, std::string_view value) {
  std::string line;
  line.reserve(key.size() + value.size() + 3);
  line += key;
  line += '=';
  const size_t start = line.size();
  line += value;
  for (size_t i = start; i < line.size(); ++i) {
    if (line[i] == '\r' || line[i] == '\n') line[i] = ' ';
  }
  if (NeedsQuotes(std::string_view(line).substr(start))) {
    line.insert(start, 1, '"');
    line += '"';
  }
  return line;
}

// Not empty, one line and without blanks at either end.
bool PlainName(std::string_view name) {
  return !name.empty() && Trim(name).size() == name.size() && name.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

// No lower-case copy is made and no memcmp called: this runs for every name
// looked up, sorted or inserted, and lengths settle most pairs at once.
int CompareIniNames(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), [](char p, char q) { return Fold(p) == Fold(q); });
  if (x == a.end()) return 0;
  return Fold(*x) < Fold(*y) ? -1 : 1;
}

bool IniSectionNameFits(std::string_view name) {
  return PlainName(name) && name.find(']') == std::string_view::npos;
}

bool IniKeyNameFits(std::string_view name) {
  return PlainName(name) && name.find('=') == std::string_view::npos && name.front() != ';' && name.front() != '[';
}

int32_t ParseIniInt(std::string_view text, int32_t def) {
  auto t = text.substr(std::min(text.size(), text.find_first_not_of(kBlanks)));
  bool negative = false;
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  uint64_t value = 0;
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    t.remove_prefix(2);
    if (t.size() > 8) return def;
    for (const char c : t) {
      int d;
      if (c >= '0' && c <= '9') {
        d = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        d = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        d = c - 'A' + 10;
      } else {
        return def;
      }
      value = value * 16 + static_cast<uint64_t>(d);
    }
    const auto bits = static_cast<uint32_t>(value);
    return static_cast<int32_t>(negative ? 0u - bits : bits);
  }
  if (t.empty()) return def;
  for (const char c : t) {
    if (c < '0' || c > '9') return def;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value > uint64_t{std::numeric_limits<int32_t>::max()} + 1) return def;
  }
  if (!negative && value > uint64_t{std::numeric_limits<int32_t>::max()}) return def;
  return negative ? static_cast<int32_t>(-static_cast<int64_t>(value)) : static_cast<int32_t>(value);
}

IniStore::IniStore(std::string path) : path_(std::move(path)) {
  if (auto bytes = ReadFileBytes(path_)) {
    LoadBytes(*bytes, path_);
  } else {
    LoadText({});
  }
  modified_ = false;
}

void IniStore::LoadBytes(std::string_view bytes, const std::string& name) {
  const DecodedText text = DecodeFileBytes(bytes);
  CheckLineCount(name, text.text, FileAction::Read);
  LoadText(text.text);
  bad_bytes_ = varnel::BadBytes(name, text);
}

void IniStore::LoadText(std::string_view utf8) {
  bad_bytes_.reset();
  last_written_ = kNone;
  sections_.clear();
  auto lines = SplitLines(utf8);
  // Sections are built in place: moving one costs more than its lines.
  sections_.reserve(1 + static_cast<size_t>(std::count_if(lines.begin(), lines.end(), IsHeader)));
  sections_.emplace_back();
  for (auto& line : lines) {
    if (IsHeader(line)) {
      Section& s = sections_.emplace_back();
      s.name = HeaderName(line);
      s.header = std::move(line);
    } else {
      sections_.back().lines.push_back(std::move(line));
    }
  }
  for (auto& s : sections_) IndexKeys(s);
  IndexSections();
  modified_ = true;
}

namespace {

// How an index of keys names its entries.
template <typename Section>
auto KeyNames(const Section& s) {
  return [&s](const auto& k) { return std::string_view(s.lines[k.line].data() + k.at, k.size); };
}

}  // namespace

std::pair<std::vector<IniStore::Key>::const_iterator, std::vector<IniStore::Key>::const_iterator> IniStore::KeyRange(
    const Section& s, std::string_view key) {
  return NamedRange(s.keys.cbegin(), s.keys.cend(), key, KeyNames(s));
}

size_t IniStore::Slot(std::string_view section, uint32_t hash) const {
  if (slots_.empty()) return kNone;
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const size_t at = slots_[i];
    if (at == 0) return kNone;
    if (at != kNone && sections_[at].hash == hash && CompareIniNames(sections_[at].name, section) == 0) return i;
  }
}

void IniStore::AddSlot(size_t i) {
  const auto place = [this](size_t at) {
    const size_t mask = slots_.size() - 1;
    size_t slot = sections_[at].hash & mask;
    while (slots_[slot] != 0 && slots_[slot] != kNone) slot = (slot + 1) & mask;
    if (slots_[slot] == 0) ++slots_taken_;
    slots_[slot] = at;
  };
  // At most half the slots taken, so that a name is found after a few.
  if ((slots_taken_ + 1) * 2 > slots_.size()) {
    std::vector<size_t> firsts;
    for (const size_t at : slots_) {
      if (at != 0 && at != kNone) firsts.push_back(at);
    }
    size_t size = 16;
    while (size < (firsts.size() + 1) * 4) size *= 2;
    slots_.assign(size, 0);
    slots_taken_ = 0;
    for (const size_t at : firsts) place(at);
  }
  place(i);
}

void IniStore::IndexKeys(Section& s) {
  s.keys.clear();
  s.key_end = 0;
  for (size_t i = 0; i < s.lines.size(); ++i) {
    std::string_view key, raw;
    if (!ParseKeyLine(s.lines[i], key, raw)) continue;
    s.keys.push_back({i, static_cast<size_t>(key.data() - s.lines[i].data()), key.size()});
    s.key_end = i + 1;
  }
  // The first line of a key counts.
  const auto name_of = KeyNames(s);
  SortByName(s.keys, name_of, [](const Key& k) { return k.line; });
  s.keys.erase(std::unique(s.keys.begin(), s.keys.end(),
                           [&](const Key& a, const Key& b) { return CompareIniNames(name_of(a), name_of(b)) == 0; }),
               s.keys.end());
}

void IniStore::IndexSections() {
  slots_.clear();
  slots_taken_ = 0;
  // From the last: each section goes before the others of its name.
  for (size_t i = sections_.size(); i-- > 1;) {
    Section& s = sections_[i];
    s.hash = NameHash(s.name);
    const size_t slot = Slot(s.name, s.hash);
    if (slot == kNone) {
      s.next = 0;
      AddSlot(i);
    } else {
      s.next = slots_[slot];
      slots_[slot] = i;
    }
  }
}

std::string IniStore::Text() const {
  size_t size = 0;
  for (const auto& s : sections_) {
    if (s.erased) continue;
    size += s.header.size() + 2;
    for (const auto& line : s.lines) size += line.size() + 2;
  }
  std::string out;
  out.reserve(size);
  auto add = [&out](const std::string& line) {
    out += line;
    out += "\r\n";
  };
  for (const auto& s : sections_) {
    if (s.erased) continue;
    if (!s.header.empty()) add(s.header);
    for (const auto& line : s.lines) add(line);
  }
  return out;
}

const IniStore::Section* IniStore::Find(std::string_view section) const {
  const size_t slot = Slot(section, NameHash(section));
  return slot == kNone ? nullptr : &sections_[slots_[slot]];
}

IniStore::Section* IniStore::Find(std::string_view section) {
  return const_cast<Section*>(std::as_const(*this).Find(section));
}

IniStore::Section& IniStore::FindOrAppend(std::string_view section) {
  // Writers write one section's keys one after another: the section last
  // written to is tried first (the first of its name, as a lookup gives).
  if (last_written_ < sections_.size() && CompareIniNames(sections_[last_written_].name, section) == 0) {
    return sections_[last_written_];
  }
  const uint32_t hash = NameHash(section);
  const size_t slot = Slot(section, hash);
  if (slot != kNone) {
    last_written_ = slots_[slot];
  } else {
    if (sections_.empty()) sections_.emplace_back();
    // Writers add many sections one after another: room for a data file's
    // (over eighty) is made at once, as moving a section costs more than
    // the room.
    if (sections_.size() == sections_.capacity()) sections_.reserve(std::max<size_t>(2 * sections_.size(), 128));
    Section& s = sections_.emplace_back();
    s.name = section;
    s.header.reserve(section.size() + 2);
    s.header += '[';
    s.header += section;
    s.header += ']';
    s.hash = hash;
    last_written_ = sections_.size() - 1;
    AddSlot(last_written_);
  }
  return sections_[last_written_];
}

std::string IniStore::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
  return ReadString(FindSection(section), key, def);
}

IniStore::SectionRef IniStore::FindSection(std::string_view section) const {
  SectionRef ref;
  ref.section_ = Find(section);
  return ref;
}

std::string IniStore::ReadString(SectionRef section, std::string_view key, std::string_view def,
                                 size_t max_chars) const {
  if (const Section* s = section.section_) {
    const auto [it, end] = KeyRange(*s, key);
    if (it != end) {
      std::string_view k, raw;
      ParseKeyLine(s->lines[it->line], k, raw);
      return CleanValue(raw, max_chars);
    }
  }
  return std::string(def);
}

int32_t IniStore::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
  return ParseIniInt(ReadString(section, key, {}), def);
}

bool IniStore::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniStore::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Section& s = FindOrAppend(section);
  const auto [it, end] = KeyRange(s, key);
  if (it != end) {
    std::string_view k, raw;
    ParseKeyLine(s.lines[it->line], k, raw);
    s.lines[it->line] = KeyLine(k, value);
    s.keys[static_cast<size_t>(it - s.keys.cbegin())].at = 0;
  } else {
    // Lines after the last key (blank lines, comments) belong before the
    // next section; only they move down.
    s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(s.key_end), KeyLine(key, value));
    s.keys.insert(it, {s.key_end, 0, key.size()});
    ++s.key_end;
  }
  modified_ = true;
}

void IniStore::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void IniStore::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniStore::EraseSection(std::string_view section) {
  const size_t slot = Slot(section, NameHash(section));
  if (slot == kNone) return;
  for (size_t at = slots_[slot]; at != 0; at = sections_[at].next) {
    Section& s = sections_[at];
    s.erased = true;
    s.lines.clear();
    s.keys.clear();
  }
  slots_[slot] = kNone;
  last_written_ = kNone;
  modified_ = true;
}

void IniStore::DeleteKey(std::string_view section, std::string_view key) {
  Section* s = Find(section);
  if (!s) return;
  const auto [it, end] = KeyRange(*s, key);
  if (it == end) return;
  s->lines.erase(s->lines.begin() + static_cast<std::ptrdiff_t>(it->line));
  IndexKeys(*s);
  modified_ = true;
}

bool IniStore::SectionExists(std::string_view section) const {
  return Find(section) != nullptr;
}

bool IniStore::ValueExists(std::string_view section, std::string_view key) const {
  return ValueExists(FindSection(section), key);
}

bool IniStore::ValueExists(SectionRef section, std::string_view key) const {
  if (!section) return false;
  const auto [it, end] = KeyRange(*section.section_, key);
  return it != end;
}

std::vector<std::string> IniStore::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  const Section* s = Find(section);
  if (!s) return keys;
  for (size_t i = 0; i < s->lines.size(); ++i) {
    std::string_view key, raw;
    if (ParseKeyLine(s->lines[i], key, raw)) keys.emplace_back(key);
  }
  return keys;
}

std::vector<std::string> IniStore::ReadSections() const {
  std::vector<std::string> names;
  for (size_t i = 1; i < sections_.size(); ++i) {
    if (!sections_[i].erased) names.push_back(sections_[i].name);
  }
  return names;
}

void IniStore::SectionLines(std::string_view section, std::vector<RawLine>& lines) const {
  lines.clear();
  const size_t slot = Slot(section, NameHash(section));
  if (slot == kNone) return;
  for (size_t at = slots_[slot]; at != 0; at = sections_[at].next) {
    for (const auto& line : sections_[at].lines) {
      if (Trim(line).empty()) continue;
      std::string_view key, raw;
      lines.push_back({ParseKeyLine(line, key, raw) ? key : std::string_view(), line});
    }
  }
}

void IniStore::Save() const {
  if (path_.empty()) throw FileError(path_, FileAction::Save, FileReason::NoFileName);
  WriteTextFile(path_, Text());
}

namespace {

// Each name once (the first spelling), in order, matched without regard to case.
std::vector<std::string> Distinct(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  const auto before = [](std::string_view a, std::string_view b) { return CompareIniNames(a, b) < 0; };
  std::set<std::string_view, decltype(before)> seen(before);
  for (const auto& n : names) {
    if (seen.insert(n).second) out.push_back(n);
  }
  return out;
}

}  // namespace

void ApplyIniChanges(const IniStore& before, const IniStore& now, IniStore& onto, const IniStore& defaults) {
  for (const auto& section : Distinct(now.ReadSections())) {
    for (const auto& key : Distinct(now.ReadSection(section))) {
      const std::string value = now.ReadString(section, key, "");
      bool write = true;
      if (before.ValueExists(section, key)) {
        write = before.ReadString(section, key, "") != value;
      } else if (defaults.ValueExists(section, key) && defaults.ReadString(section, key, "") == value) {
        write = !onto.ValueExists(section, key);  // fills in, never over another's value
      }
      if (write) onto.WriteString(section, key, value);
    }
  }
  for (const auto& section : Distinct(before.ReadSections())) {
    for (const auto& key : Distinct(before.ReadSection(section))) {
      if (!now.ValueExists(section, key)) onto.DeleteKey(section, key);
    }
    if (!now.SectionExists(section) && onto.ReadSection(section).empty()) onto.EraseSection(section);
  }
}

}  // namespace varnel
