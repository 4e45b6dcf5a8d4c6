#pragma once
// An INI file held in memory with the semantics of the Windows profile
// functions, so that data files and settings travel to and from the Windows
// version unchanged:
// - section and key names are matched without regard to case (the first
//   section and the first key of a name count);
// - a value comes back with leading and trailing blanks removed, without
//   enclosing single or double quotation marks, at most 2047 characters
//   unless the caller asks for more;
// - writing keeps a value exactly: one that reading would change (blanks at
//   either end, enclosing quotation marks) is written inside double
//   quotation marks, as the Windows version reads it back the same way;
// - writing replaces an existing key's value in place, appends a new key
//   after the last key of its section and a new section at the end;
// - every line that is not written (unknown keys and sections, comments,
//   blank lines) stays where it was.
// Changes reach the disk only through Save(), which replaces the file
// atomically (CP932 with CR LF, or UTF-16LE when CP932 cannot carry it).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/io/file_error.h"

namespace varnel {

inline constexpr size_t kIniValueMaxChars = 2047;

// An integer as the profile readers take it: optional leading blanks, an
// optional sign, then decimal digits or "0x"/"0X" and hexadecimal digits (a
// 32-bit pattern). Anything else, or a decimal beyond 32 bits, gives def.
int32_t ParseIniInt(std::string_view text, int32_t def);

// Whether a name written as a section or as a key reads back as itself: not
// empty, on one line, without blanks at either end, and without what would
// end it early or change its line: ']' in a section name; '=' in a key, or
// ';' (a comment) or '[' (a section header) as its first character.
bool IniSectionNameFits(std::string_view name);
bool IniKeyNameFits(std::string_view name);

// The order in which the store tells names apart: shorter first, then
// character by character with ASCII letters taken without regard to case.
// Negative when a comes first, positive when b does, 0 for two spellings of
// one section or key name. No copy is made: it serves sorting and
// searching names as the store matches them.
int CompareIniNames(std::string_view a, std::string_view b);

class IniStore {
  struct Section;

 public:
  // An empty store bound to no file (Save() then throws).
  IniStore() = default;
  // Opens the store on path, reading the file when it exists (LoadBytes).
  // Throws FileError when the path exists but cannot be read.
  explicit IniStore(std::string path);

  // Replaces the contents by a decoded text (lines ended by CR LF or LF).
  void LoadText(std::string_view utf8);
  // Replaces the contents by the bytes of a file, decoded as DecodeFileBytes
  // does; name stands for the file in errors. Throws FileError for more
  // lines than any file the program reads. Bytes that are no text in the
  // file's encoding are read as U+FFFD, and BadBytes() tells where.
  void LoadBytes(std::string_view bytes, const std::string& name);
  // Nothing when every byte of the file was read as text; else the problem
  // naming the first line with bytes that were not (FileReason::BadBytes...).
  const std::optional<FileProblem>& BadBytes() const { return bad_bytes_; }
  // The contents as they would be saved, in UTF-8, every line ended by CR LF.
  std::string Text() const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;

  // The section that reads of that name use (the first), found once for
  // many keys; false when there is none. It holds until the store is next
  // changed.
  class SectionRef {
   public:
    explicit operator bool() const { return section_ != nullptr; }

   private:
    friend class IniStore;
    const Section* section_ = nullptr;
  };
  SectionRef FindSection(std::string_view section) const;
  // At most max_chars characters of the value (std::string::npos: all).
  std::string ReadString(SectionRef section, std::string_view key, std::string_view def,
                         size_t max_chars = kIniValueMaxChars) const;
  bool ValueExists(SectionRef section, std::string_view key) const;
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // Removes every section of that name with all its lines.
  void EraseSection(std::string_view section);
  // A section written whole, as EraseSection and then WriteString for each
  // key in order would write it: every section of that name goes, and one
  // of that name is appended holding these lines. No key is looked for, so
  // the keys must differ (one given twice is kept twice; reading takes the
  // first), and none may view the store's own text. A writer that writes
  // many sections whole saves a lookup per key.
  struct KeyValue {
    std::string_view key;
    std::string_view value;
  };
  void ReplaceSection(std::string_view section, std::span<const KeyValue> lines);
  // Removes the key's line.
  void DeleteKey(std::string_view section, std::string_view key);

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  // The keys of a section in file order, spelt as in the file.
  std::vector<std::string> ReadSection(std::string_view section) const;
  // The names of all sections in file order.
  std::vector<std::string> ReadSections() const;

  // The lines of the section found and of every other section of its name,
  // blank lines left out, as they stand; key is the key of a key line and empty
  // for any other line (a comment). Both view the store's own text: they
  // hold until the store is next changed. Into `lines`, cleared first (a
  // caller going through many sections keeps one vector's room).
  struct RawLine {
    std::string_view key;
    std::string_view text;
  };
  void SectionLines(SectionRef section, std::vector<RawLine>& lines) const;

  // Writes the whole file atomically. Throws FileError naming the file.
  void Save() const;

  const std::string& Path() const { return path_; }
  bool Modified() const { return modified_; }

 private:
  // A line of a section: where its text stands in text_, and for a key
  // line where the key's name stands in it. The text of every line is kept
  // in one buffer (the file's text as loaded, lines written appended): a
  // string per line cost an allocation for most lines of a data file.
  struct Line {
    size_t at = 0;
    size_t size = 0;
    size_t key_at = 0;
    size_t key_size = 0;  // 0: no key line
  };
  // Sections keep their lines in one store-wide vector (lines_), each in a
  // range of its own: a data file has over eighty sections of a few lines,
  // and a vector per section cost an allocation per section at every load
  // and every write. A section has a constructor of its own: a class
  // without one is zeroed whole before its members are made
  // (emplace_back()), which the sanitizers check byte by byte.
  struct Section {
    Section() {}
    std::string name;          // as spelt in the header
    // The header line as it stands in the file read; empty for "[name]" of
    // a section written here (and for the lines before any section).
    std::string header;
    size_t first = 0;          // its lines: lines_[first, first + count)
    size_t count = 0;
    size_t room = 0;           // lines_[first, first + room) are its own
    size_t key_end = 0;        // index after the last key line
    size_t key_lines = 0;
    // Each key line (KeyEntry: the hash of its name, its place in the
    // section) in order, so that a name is found by its hash and the first
    // line of it counts; only for a section of many keys (kIndexFrom): a
    // few are found by looking at each.
    std::vector<uint64_t> index;
    uint32_t hash = 0;         // of the name in any case
    size_t next = 0;           // the next live section of this name (0: none)
    bool erased = false;
  };
  static constexpr size_t kIndexFrom = 16;
  static uint64_t KeyEntry(uint32_t hash, size_t line) { return uint64_t{hash} << 32 | line; }
  std::string_view TextOf(const Line& line) const { return std::string_view(text_.data() + line.at, line.size); }
  std::string_view KeyName(const Line& line) const {
    return std::string_view(text_.data() + line.at + line.key_at, line.key_size);
  }
  // Replaces the contents by a decoded text (LoadText).
  void Load(std::string utf8);
  // Appends the line "key=value" for the value so written to text_ (key
  // must not view text_ unless text_ has room for the line).
  Line AppendKeyLine(std::string_view key, std::string_view value);
  // Drops the text no line holds, once it is half of all.
  void CompactText();

  const Section* Find(std::string_view section) const;
  Section* Find(std::string_view section);
  Section& FindOrAppend(std::string_view section);
  // Appends a section of that name (and hash) with no lines, the first
  // live one of its name (none may be left), and makes it last_written_.
  Section& AppendSection(std::string_view section, uint32_t hash);
  // Erases the sections of the name in that slot (of slots_).
  void EraseSlot(size_t slot);
  // The slot of slots_ that holds the first live section of that name (of
  // that hash), or kNone.
  size_t Slot(std::string_view section, uint32_t hash) const;
  // Puts section i, the first live one of its name, into slots_.
  void AddSlot(size_t i);
  // Makes the table room for n sections at most half full (rehashing what
  // it holds).
  void SizeSlots(size_t n);
  const Line* LinesOf(const Section& s) const { return lines_.data() + s.first; }
  Line* LinesOf(const Section& s) { return lines_.data() + s.first; }
  // The place in s of the key's first line, or kNone.
  size_t FindKey(const Section& s, std::string_view key) const;
  // Notes each line's key, and indexes them when there are many.
  void IndexKeys(Section& s);
  // Indexes the keys of s (noted in its lines) by name when there are many,
  // else leaves it without an index.
  void IndexByName(Section& s);
  void IndexSections();
  // Puts line at place `at` of s, making room for it.
  void InsertLine(Section& s, size_t at, Line line);
  // Room for one more line of s: at the end of lines_, moving s there
  // unless it ends lines_ already.
  void Grow(Section& s);
  // Drops the lines no live section owns, keeping the room, once they are
  // half of all.
  void Compact();

  std::string path_;
  std::optional<FileProblem> bad_bytes_;
  std::vector<Section> sections_;
  std::vector<Line> lines_;
  size_t loose_ = 0;  // lines of lines_ that no section owns (moved or erased)
  std::string text_;
  size_t loose_text_ = 0;  // bytes of text_ that no line holds (rewritten or erased)
  // The first live section of each name (its place in sections_; 0 for an
  // empty slot, kNone for one whose sections were erased), in the slot the
  // hash of the name gives or the next one free after it; the others of
  // that name follow from it (Section::next). A data file has over eighty
  // sections, each looked up by name several times: a table finds one by
  // comparing a single name.
  static constexpr size_t kNone = static_cast<size_t>(-1);
  std::vector<size_t> slots_;
  size_t slots_taken_ = 0;  // by a section or an erased one
  // The section FindOrAppend gave last (the first of its name); none after
  // the sections change otherwise (loaded, erased).
  size_t last_written_ = kNone;
  bool modified_ = false;
};

// Writes into `onto` what `now` changed against `before`, for a file that
// others write too: a key whose value differs or that is new (in `now`'s
// order), and the removal of a key `before` had and `now` has not (a
// section `now` lacks goes when nothing else is left in it). Every other key
// of `onto`, written meanwhile by someone else, stays as it is. `defaults`
// holds the values a reader took for keys `before` lacked: such a value
// written back is no change; it only fills in a key `onto` lacks.
void ApplyIniChanges(const IniStore& before, const IniStore& now, IniStore& onto,
                     const IniStore& defaults = IniStore());

}  // namespace varnel
