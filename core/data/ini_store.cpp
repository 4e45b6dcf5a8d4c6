#include "core/data/ini_store.h"

#include <algorithm>
#include <array>
#include <cstring>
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

// Blanks are spaces and tabs. They are looked at one character at a time:
// find_first_not_of looks each character up in the set of blanks, a call per
// character, and names and values seldom begin or end with one.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The place of the first character that is no blank, or s.size().
size_t SkipBlanks(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return b;
}

std::string_view Trim(std::string_view s) {
  const size_t b = SkipBlanks(s);
  size_t e = s.size();
  while (e > b && IsBlank(s[e - 1])) --e;
  return std::string_view(s.data() + b, e - b);
}

// How many times c stands in text (a call per one found).
size_t Occurrences(std::string_view text, char c) {
  size_t n = 0;
  const char* const end = text.data() + text.size();
  for (const char* p = text.data(); (p = static_cast<const char*>(std::memchr(p, c, static_cast<size_t>(end - p))));
       ++p) {
    ++n;
  }
  return n;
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

// A header line "[name]": its first character but blanks is '['.
bool IsHeader(std::string_view line) {
  const size_t b = SkipBlanks(line);
  return b < line.size() && line[b] == '[';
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
  auto t = text.substr(SkipBlanks(text));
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
  DecodedText text = DecodeFileBytes(bytes);
  CheckLineCount(name, text.text, FileAction::Read);
  std::optional<FileProblem> bad = varnel::BadBytes(name, text);
  Load(std::move(text.text));
  bad_bytes_ = std::move(bad);
}

void IniStore::LoadText(std::string_view utf8) {
  Load(std::string(utf8));
}

void IniStore::Load(std::string utf8) {
  bad_bytes_.reset();
  last_written_ = kNone;
  sections_.clear();
  lines_.clear();
  loose_ = 0;
  text_ = std::move(utf8);
  loose_text_ = 0;
  // Sections are built in place: moving one costs more than its lines.
  // Room is made at once for at most as many as there are '[' (each header
  // holds one) and lines ('\n' ends most; a text of lines ended by CR alone
  // makes room as it goes).
  const size_t line_feeds = Occurrences(text_, '\n');
  sections_.reserve(1 + std::min(Occurrences(text_, '['), line_feeds + 1));
  lines_.reserve(line_feeds + 1);
  sections_.emplace_back();
  ForEachLine(text_, [this](std::string_view line) {
    if (IsHeader(line)) {
      Section& s = sections_.emplace_back();
      s.name = HeaderName(line);
      s.header = line;
      s.first = lines_.size();
    } else {
      Line& l = lines_.emplace_back();
      l.at = static_cast<size_t>(line.data() - text_.data());
      l.size = line.size();
      ++sections_.back().count;
    }
  });
  for (auto& s : sections_) {
    s.room = s.count;
    IndexKeys(s);
  }
  IndexSections();
  modified_ = true;
}

size_t IniStore::FindKey(const Section& s, std::string_view key) const {
  const Line* lines = LinesOf(s);
  if (s.index.empty()) {
    for (size_t i = 0; i < s.key_end; ++i) {
      if (lines[i].key_size == key.size() && CompareIniNames(KeyName(lines[i]), key) == 0) return i;
    }
    return kNone;
  }
  // Among the keys of that hash, in file order, the first of that name.
  const uint64_t hash = uint64_t{NameHash(key)} << 32;
  for (auto it = std::lower_bound(s.index.begin(), s.index.end(), hash);
       it != s.index.end() && (*it ^ hash) >> 32 == 0; ++it) {
    const auto i = static_cast<uint32_t>(*it);
    if (CompareIniNames(KeyName(lines[i]), key) == 0) return i;
  }
  return kNone;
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

void IniStore::SizeSlots(size_t n) {
  size_t size = 16;
  while (size < n * 2) size *= 2;
  std::vector<size_t> old(size, 0);
  old.swap(slots_);
  slots_taken_ = 0;
  const size_t mask = size - 1;
  for (const size_t at : old) {
    if (at == 0 || at == kNone) continue;
    size_t slot = sections_[at].hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = at;
    ++slots_taken_;
  }
}

void IniStore::AddSlot(size_t i) {
  // At most half the slots taken, so that a name is found after a few; a
  // table grown is made room for twice the sections it holds.
  if ((slots_taken_ + 1) * 2 > slots_.size()) SizeSlots(2 * (slots_taken_ + 1));
  const size_t mask = slots_.size() - 1;
  size_t slot = sections_[i].hash & mask;
  while (slots_[slot] != 0 && slots_[slot] != kNone) slot = (slot + 1) & mask;
  if (slots_[slot] == 0) ++slots_taken_;
  slots_[slot] = i;
}

void IniStore::IndexKeys(Section& s) {
  s.key_end = 0;
  s.key_lines = 0;
  Line* lines = LinesOf(s);
  for (size_t i = 0; i < s.count; ++i) {
    std::string_view key, raw;
    Line& line = lines[i];
    const std::string_view text = TextOf(line);
    if (!ParseKeyLine(text, key, raw)) {
      line.key_size = 0;
      continue;
    }
    line.key_at = static_cast<size_t>(key.data() - text.data());
    line.key_size = key.size();
    ++s.key_lines;
    s.key_end = i + 1;
  }
  IndexByName(s);
}

void IniStore::IndexByName(Section& s) {
  s.index.clear();
  if (s.key_lines < kIndexFrom) return;
  const Line* lines = LinesOf(s);
  s.index.reserve(s.key_lines);
  for (size_t i = 0; i < s.key_end; ++i) {
    if (lines[i].key_size != 0) s.index.push_back(KeyEntry(NameHash(KeyName(lines[i])), i));
  }
  std::sort(s.index.begin(), s.index.end());
}

void IniStore::IndexSections() {
  slots_.clear();
  SizeSlots(sections_.size());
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

void IniStore::InsertLine(Section& s, size_t at, Line line) {
  if (s.count == s.room) Grow(s);
  Line* lines = LinesOf(s);
  std::move_backward(lines + at, lines + s.count, lines + s.count + 1);
  lines[at] = std::move(line);
  ++s.count;
}

void IniStore::Grow(Section& s) {
  Compact();
  if (s.first + s.room == lines_.size()) {
    lines_.emplace_back();
    ++s.room;
    return;
  }
  // Moved to the end with room to double, so that a section written to over
  // and over moves a few times only.
  const size_t first = lines_.size();
  const size_t room = std::max<size_t>(4, 2 * s.count);
  lines_.resize(first + room);
  std::move(lines_.begin() + static_cast<std::ptrdiff_t>(s.first),
            lines_.begin() + static_cast<std::ptrdiff_t>(s.first + s.count),
            lines_.begin() + static_cast<std::ptrdiff_t>(first));
  loose_ += s.room;
  s.first = first;
  s.room = room;
}

void IniStore::Compact() {
  // Lines left behind are dropped once they are half of all.
  if (loose_ < 16 || loose_ * 2 < lines_.size()) return;
  // The room stays: what was erased is mostly written again.
  std::vector<Line> lines;
  lines.reserve(lines_.size());
  for (auto& s : sections_) {
    if (s.erased) continue;
    const auto from = lines_.begin() + static_cast<std::ptrdiff_t>(s.first);
    s.first = lines.size();
    s.room = s.count;
    lines.insert(lines.end(), std::make_move_iterator(from),
                 std::make_move_iterator(from + static_cast<std::ptrdiff_t>(s.count)));
  }
  lines_.swap(lines);
  loose_ = 0;
}

std::string IniStore::Text() const {
  size_t size = 0;
  for (const auto& s : sections_) {
    if (s.erased) continue;
    size += std::max(s.header.size(), s.name.size() + 2) + 2;
    for (size_t i = 0; i < s.count; ++i) size += LinesOf(s)[i].size + 2;
  }
  std::string out;
  out.reserve(size);
  auto add = [&out](std::string_view line) {
    out += line;
    out += "\r\n";
  };
  for (size_t i = 0; i < sections_.size(); ++i) {
    const Section& s = sections_[i];
    if (s.erased) continue;
    if (!s.header.empty()) {
      add(s.header);
    } else if (i > 0) {
      out += '[';
      out += s.name;
      out += "]\r\n";
    }
    for (size_t k = 0; k < s.count; ++k) add(TextOf(LinesOf(s)[k]));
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
  if (slot == kNone) return AppendSection(section, hash);
  last_written_ = slots_[slot];
  return sections_[last_written_];
}

IniStore::Section& IniStore::AppendSection(std::string_view section, uint32_t hash) {
  if (sections_.empty()) sections_.emplace_back();
  // Writers add many sections one after another: room for a data file's
  // (over eighty) is made at once, in the list and in the table, as
  // moving a section or rehashing the table costs more than the room.
  if (sections_.size() == sections_.capacity()) {
    sections_.reserve(std::max<size_t>(2 * sections_.size(), 128));
    if (slots_.size() < 2 * sections_.capacity()) SizeSlots(sections_.capacity());
  }
  Section& s = sections_.emplace_back();
  s.name = section;
  s.hash = hash;
  s.first = lines_.size();
  last_written_ = sections_.size() - 1;
  AddSlot(last_written_);
  return s;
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
    const size_t at = FindKey(*s, key);
    if (at != kNone) {
      std::string_view k, raw;
      ParseKeyLine(TextOf(LinesOf(*s)[at]), k, raw);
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

// A value must stay on its line: a line break in it would end the key and
// could start a section of its own.
// A value that reading would change is written inside double quotation
// marks, which reading takes off again, so it comes back as it was.
IniStore::Line IniStore::AppendKeyLine(std::string_view key, std::string_view value) {
  Line line;
  line.at = text_.size();
  line.key_size = key.size();
  text_ += key;
  text_ += '=';
  const size_t start = text_.size();
  text_ += value;
  // Looked for by memchr first: a value seldom holds one.
  const char* const written = text_.data() + start;
  if (std::memchr(written, '\r', value.size()) || std::memchr(written, '\n', value.size())) {
    for (size_t i = start; i < text_.size(); ++i) {
      if (text_[i] == '\r' || text_[i] == '\n') text_[i] = ' ';
    }
  }
  if (NeedsQuotes(std::string_view(text_).substr(start))) {
    text_.insert(start, 1, '"');
    text_ += '"';
  }
  line.size = text_.size() - line.at;
  return line;
}

void IniStore::CompactText() {
  // Text left behind by lines rewritten or erased is dropped once it is
  // half of all.
  if (loose_text_ < 256 || loose_text_ * 2 < text_.size()) return;
  std::string text;
  text.reserve(text_.size() - loose_text_);
  for (const auto& s : sections_) {
    if (s.erased) continue;
    for (Line* line = lines_.data() + s.first; line != lines_.data() + s.first + s.count; ++line) {
      const size_t at = text.size();
      text += TextOf(*line);
      line->at = at;
    }
  }
  text_.swap(text);
  loose_text_ = 0;
}

void IniStore::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  CompactText();  // before anything views text_
  Section& s = FindOrAppend(section);
  const size_t at = FindKey(s, key);
  if (at != kNone) {
    // The key spelt as in the line it replaces.
    Line& line = LinesOf(s)[at];
    const size_t key_from = line.at + line.key_at;
    const size_t key_size = line.key_size;
    // Room first: the key is copied from text_ itself.
    text_.reserve(text_.size() + key_size + value.size() + 3);
    loose_text_ += line.size;
    line = AppendKeyLine(std::string_view(text_.data() + key_from, key_size), value);
  } else {
    // Lines after the last key (blank lines, comments) belong before the
    // next section; only they move down.
    InsertLine(s, s.key_end, AppendKeyLine(key, value));
    const size_t line = s.key_end;
    ++s.key_end;
    ++s.key_lines;
    if (!s.index.empty()) {
      const uint64_t entry = KeyEntry(NameHash(key), line);
      s.index.insert(std::upper_bound(s.index.begin(), s.index.end(), entry), entry);
    } else {
      IndexByName(s);  // from the key that makes them many
    }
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
  if (slot != kNone) EraseSlot(slot);
}

void IniStore::EraseSlot(size_t slot) {
  for (size_t at = slots_[slot]; at != 0; at = sections_[at].next) {
    Section& s = sections_[at];
    s.erased = true;
    for (size_t i = 0; i < s.count; ++i) loose_text_ += LinesOf(s)[i].size;
    loose_ += s.room;
    s.count = s.room = s.key_end = s.key_lines = 0;
    s.index = {};
  }
  slots_[slot] = kNone;
  last_written_ = kNone;
  modified_ = true;
}

void IniStore::ReplaceSection(std::string_view section, std::span<const KeyValue> lines) {
  CompactText();
  const uint32_t hash = NameHash(section);
  if (const size_t slot = Slot(section, hash); slot != kNone) EraseSlot(slot);
  Compact();
  size_t text_size = 0;
  for (const auto& [key, value] : lines) text_size += key.size() + value.size() + 3;  // '=' and quotes
  text_.reserve(text_.size() + text_size);
  // Its lines end lines_, so that later writes to it grow it in place. A
  // store written from nothing makes room for a data file's lines at once.
  if (lines_.capacity() < lines_.size() + lines.size()) {
    lines_.reserve(std::max({lines_.size() + lines.size(), 2 * lines_.capacity(), size_t{256}}));
  }
  const size_t first = lines_.size();
  for (const auto& [key, value] : lines) lines_.push_back(AppendKeyLine(key, value));
  Section& s = AppendSection(section, hash);
  s.first = first;
  s.count = s.room = s.key_end = s.key_lines = lines.size();
  IndexByName(s);
  modified_ = true;
}

void IniStore::DeleteKey(std::string_view section, std::string_view key) {
  Section* s = Find(section);
  if (!s) return;
  const size_t at = FindKey(*s, key);
  if (at == kNone) return;
  Line* lines = LinesOf(*s);
  loose_text_ += lines[at].size;
  std::copy(lines + at + 1, lines + s->count, lines + at);
  --s->count;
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
  return section && FindKey(*section.section_, key) != kNone;
}

std::vector<std::string> IniStore::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  const Section* s = Find(section);
  if (!s) return keys;
  for (size_t i = 0; i < s->count; ++i) {
    const Line& line = LinesOf(*s)[i];
    if (line.key_size != 0) keys.emplace_back(KeyName(line));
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

void IniStore::SectionLines(SectionRef section, std::vector<RawLine>& lines) const {
  lines.clear();
  for (const Section* s = section.section_; s; s = s->next != 0 ? &sections_[s->next] : nullptr) {
    for (const Line* line = LinesOf(*s); line != LinesOf(*s) + s->count; ++line) {
      if (line->key_size != 0) {
        lines.push_back({KeyName(*line), TextOf(*line)});
      } else if (!Trim(TextOf(*line)).empty()) {
        lines.push_back({{}, TextOf(*line)});
      }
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
