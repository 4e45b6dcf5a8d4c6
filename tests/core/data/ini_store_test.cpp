#include "core/data/ini_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "core/io/file_error.h"
#include "tests/support/temp_dir.h"

namespace varnel {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// A file as a person or the Windows version may have left it.
const char kSample[] =
    "; made by hand\r\n"
    "[General]\r\n"
    "Version=136\r\n"
    "Owner = 管理室  \r\n"
    "\r\n"
    "[Extra]\r\n"
    "Color=\"blue \"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "Mixed=\"a'\r\n"
    "no equals sign here\r\n"
    "; Quote=commented out\r\n"
    "Dup=first\r\n"
    "dup=second\r\n"
    "Empty=\r\n"
    "Blank=   \r\n"
    "\r\n"
    "[extra]\r\n"
    "Color=shadowed\r\n"
    "Later=only in the second section\r\n";

TEST(IniStore, ReadsWithProfileRules) {
  IniStore ini;
  ini.LoadText(kSample);
  struct Case {
    const char* section;
    const char* key;
    std::string expected;
  };
  const Case cases[] = {
      {"General", "Version", "136"},
      {"GENERAL", "version", "136"},
      {"general", "OWNER", "管理室"},
      {"Extra", "Color", "blue "},
      {"Extra", "Single", "x"},
      {"Extra", "Half", "\"open"},
      {"Extra", "Mixed", "\"a'"},
      {"Extra", "dup", "first"},
      {"Extra", "Empty", ""},
      {"Extra", "Blank", ""},
      {"Extra", "Quote", "(default)"},
      {"Extra", "no equals sign here", "(default)"},
      {"Extra", "Later", "(default)"},  // only the first section of a name counts
      {"Missing", "Version", "(default)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(ini.ReadString(c.section, c.key, "(default)"), c.expected);
  }
  EXPECT_EQ(ini.ReadSection("extra"),
            (std::vector<std::string>{"Color", "Single", "Half", "Mixed", "Dup", "dup", "Empty",
                                      "Blank"}));
  EXPECT_TRUE(ini.SectionExists("EXTRA"));
  EXPECT_TRUE(ini.ValueExists("extra", "EMPTY"));
  EXPECT_FALSE(ini.ValueExists("extra", "Quote"));
}

TEST(IniStore, LongValueIsCutAt2047Characters) {
  IniStore ini;
  const std::string long_value(3000, 'a');
  ini.WriteString("S", "A", long_value);
  EXPECT_EQ(ini.ReadString("S", "A", ""), std::string(kIniValueMaxChars, 'a'));
  std::string japanese;
  for (int i = 0; i < 2100; ++i) japanese += "あ";
  ini.WriteString("S", "J", japanese);
  EXPECT_EQ(ini.ReadString("S", "J", "").size(), kIniValueMaxChars * 3);
}

TEST(IniStore, ReadsIntegersInDecimalAndHex) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  const Case cases[] = {
      {"0", 0},          {"42", 42},         {"-1", -1},           {"+7", 7},
      {"0x1f", 31},      {"0X7F", 127},      {"0xffffffff", -1},   {" 12", 12},
      {"", -9},          {"abc", -9},        {"12 ", -9},          {"1.5", -9},
      {"0x", -9},        {"0xG1", -9},       {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},            {"2147483648", -9},   {"0x123456789", -9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseIniInt(c.text, -9), c.expected);
  }
  IniStore ini;
  ini.LoadText("[S]\nN= 0x10 \nB=1\nZ=0\n");
  EXPECT_EQ(ini.ReadInteger("s", "n", 0), 16);
  EXPECT_EQ(ini.ReadInteger("s", "missing", 5), 5);
  EXPECT_TRUE(ini.ReadBool("s", "b", false));
  EXPECT_FALSE(ini.ReadBool("s", "z", true));
  EXPECT_TRUE(ini.ReadBool("s", "missing", true));
}

TEST(IniStore, WritesInPlaceAndKeepsEveryOtherLine) {
  IniStore ini;
  ini.LoadText(kSample);
  ini.WriteString("general", "VERSION", "010");  // in place, spelling of the file kept
  ini.WriteString("General", "Added", "1");      // after the last key, before the blank line
  ini.WriteInteger("New", "Size", 0);            // new section at the end
  ini.WriteString("Extra", "Color", "red");
  ini.EraseSection("EXTRA");                     // both sections of that name go
  ini.WriteString("Extra", "Color", "green");    // and it comes back at the end
  EXPECT_EQ(ini.Text(),
            "; made by hand\r\n"
            "[General]\r\n"
            "Version=010\r\n"
            "Owner = 管理室  \r\n"
            "Added=1\r\n"
            "\r\n"
            "[New]\r\n"
            "Size=0\r\n"
            "[Extra]\r\n"
            "Color=green\r\n");
}

// Loading anew forgets every section, also the one written last.
TEST(IniStore, ALoadedStoreWritesIntoItsOwnSections) {
  IniStore ini;
  ini.WriteString("A", "x", "1");
  ini.LoadText("[B]\r\nk=v\r\n");
  ini.WriteString("A", "y", "2");
  ini.WriteString("b", "z", "3");
  EXPECT_EQ(ini.Text(), "[B]\r\nk=v\r\nz=3\r\n[A]\r\ny=2\r\n");
}

TEST(IniStore, DeleteKeyAndLineBreaksInValues) {
  IniStore ini;
  ini.LoadText("[A]\r\nx=1\r\ny=2\r\n");
  ini.DeleteKey("a", "X");
  ini.WriteString("A", "z", "3");
  ini.WriteString("A", "Rem", "line one\r\n[Schedule]\nSize=9");
  EXPECT_EQ(ini.Text(), "[A]\r\ny=2\r\nz=3\r\nRem=line one  [Schedule] Size=9\r\n");
  EXPECT_FALSE(ini.SectionExists("Schedule"));
}

// A value comes back exactly as written, through the file as well: a send
// history line "\"QUOTED\"" or " x " is what the operator typed and sends.
TEST(IniStore, ValuesComeBackExactly) {
  const std::string values[] = {"\"QUOTED\"", "'single'", " leading", "trailing ", "  ", "\"",
                                "\"\"", "a \"b\" c", "\"half", "\t!Q\t", "普通"};
  TempDir dir;
  const std::string path = dir.File("a.ini");
  {
    IniStore ini(path);
    for (size_t i = 0; i < std::size(values); ++i) ini.WriteString("H", "Item" + std::to_string(i), values[i]);
    for (size_t i = 0; i < std::size(values); ++i) {
      EXPECT_EQ(ini.ReadString("H", "Item" + std::to_string(i), "?"), values[i]) << i;
    }
    ini.Save();
  }
  const IniStore back(path);
  for (size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(back.ReadString("H", "Item" + std::to_string(i), "?"), values[i]) << i;
  }
  // Plain values are written plainly, as the Windows version writes them.
  EXPECT_NE(ReadBytes(path).find("Item10=\x95\x81\x92\xCA\r\n"), std::string::npos);
  EXPECT_NE(ReadBytes(path).find("Item0=\"\"QUOTED\"\"\r\n"), std::string::npos);
}

// A name that fits is found again after the text is read back; one that
// does not would be read as another name, a comment or a header.
TEST(IniStore, NamesThatFitReadBackAndNoOthers) {
  struct Case {
    const char* name;
    bool section_fits;
    bool key_fits;
  };
  const Case cases[] = {
      {"Option", true, true},        {"管理 室", true, true},      {"a=b", true, false},
      {"a]b", false, true},          {"a[b", true, true},          {";x", true, false},
      {"[x", true, false},           {"x;y", true, true},          {" Comm", false, false},
      {"Comm\t", false, false},      {"a\nb", false, false},       {"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IniSectionNameFits(c.name), c.section_fits);
    EXPECT_EQ(IniKeyNameFits(c.name), c.key_fits);
    if (std::string_view(c.name).empty()) continue;  // refused before any write

    IniStore written;
    written.WriteString(c.name, "Key", "1");
    written.WriteString("Plain", c.name, "2");
    IniStore back;
    back.LoadText(written.Text());
    EXPECT_EQ(back.ReadString(c.name, "Key", "?") == "1", c.section_fits);
    EXPECT_EQ(back.ReadString("Plain", c.name, "?") == "2", c.key_fits);
  }
}

// Sections appended in any order and keys alike in name (one the start of
// another, the same letters in another case) are each found again in any
// case of the letters A-Z, and by no other name: as written, read back, and
// after a section is erased.
TEST(IniStore, LookupsTellAlikeNamesApart) {
  const std::pair<const char*, const char*> writes[] = {
      {"Pattern10", "Rem1"}, {"Pattern1", "Rem10"}, {"pattern1", "REM1"}, {"P", "R"},   {"Pattern1", "Rem"},
      {"PATTERN10", "rem10"}, {"Pattern2", "Rem1"}, {"Ä", "é"},         {"ä", "É"},    {"Pattern", "Rem1"},
  };
  IniStore written;
  for (size_t i = 0; i < std::size(writes); ++i) written.WriteString(writes[i].first, writes[i].second, std::to_string(i));
  EXPECT_EQ(written.ReadSections(),
            (std::vector<std::string>{"Pattern10", "Pattern1", "P", "Pattern2", "Ä", "ä", "Pattern"}));
  EXPECT_EQ(written.ReadSection("PATTERN1"), (std::vector<std::string>{"Rem10", "REM1", "Rem"}));

  struct Case {
    const char* section;
    const char* key;
    const char* expected;  // "?": none
    bool in_pattern1;      // gone once "Pattern1" is erased
  };
  const Case cases[] = {
      {"pattern10", "REM1", "0", false}, {"PATTERN1", "rem10", "1", true},  {"Pattern1", "Rem1", "2", true},
      {"p", "r", "3", false},            {"pattern1", "REM", "4", true},    {"Pattern10", "Rem10", "5", false},
      {"pattern2", "rem1", "6", false},  {"Ä", "é", "7", false},            {"ä", "É", "8", false},
      {"pattern", "rem1", "9", false},   {"Pattern1", "Re", "?", true},     {"Pattern1", "Rem100", "?", true},
      {"Pattern", "Rem10", "?", false},  {"Pattern100", "Rem1", "?", false}, {"Patter", "Rem1", "?", false},
      {"ä", "é", "?", false},            {"Ä", "É", "?", false},            {"", "Rem1", "?", false},
      {"Pattern1", "", "?", true},
  };
  IniStore back;
  back.LoadText(written.Text());
  IniStore erased = back;
  erased.EraseSection("pAttern1");
  for (const auto& [name, ini] : {std::pair{"written", &written}, std::pair{"read back", &back}, std::pair{"erased", &erased}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + ": " + c.section + "/" + c.key);
      const std::string expected = ini == &erased && c.in_pattern1 ? "?" : c.expected;
      EXPECT_EQ(ini->ReadString(c.section, c.key, "?"), expected);
      EXPECT_EQ(ini->ValueExists(c.section, c.key), expected != "?");
    }
  }
  EXPECT_FALSE(erased.SectionExists("PATTERN1"));
  EXPECT_TRUE(erased.SectionExists("PATTERN10"));
}

// Many sections, a third of them erased and half of those written anew (at
// the end): each is found by its name in any case, as written and read back.
TEST(IniStore, ManySectionsErasedAndWrittenAgainAreFound) {
  const auto name = [](int i) { return "Section" + std::to_string(i); };
  IniStore written;
  for (int i = 0; i < 300; ++i) written.WriteInteger(name(i), "N", i);
  for (int i = 0; i < 300; i += 3) written.EraseSection(name(i));
  for (int i = 0; i < 300; i += 6) written.WriteInteger(name(i), "N", 1000 + i);
  IniStore back;
  back.LoadText(written.Text());
  for (const IniStore* ini : {&written, &back}) {
    for (int i = 0; i < 300; ++i) {
      SCOPED_TRACE(i);
      const int expected = i % 6 == 0 ? 1000 + i : i % 3 == 0 ? -1 : i;
      EXPECT_EQ(ini->ReadInteger("SECTION" + std::to_string(i), "n", -1), expected);
      EXPECT_EQ(ini->SectionExists(name(i)), expected != -1);
    }
    EXPECT_EQ(ini->ReadSections().size(), 250u);
    EXPECT_EQ(ini->ReadSections().back(), name(294));
  }
}

// A section of a few keys and one of many are searched alike: the first
// line of a key counts in any case of its letters, as loaded, with keys
// added (a few sections grow past many keys), after a key is deleted and
// after the text is read back.
TEST(IniStore, KeysAreFoundAlikeInSectionsOfFewAndManyKeys) {
  for (const int n : {2, 14, 15, 16, 40}) {
    SCOPED_TRACE(n);
    std::string text = "[S]\n";
    for (int i = 0; i < n; ++i) text += "Key" + std::to_string(i) + "=v" + std::to_string(i) + "\n";
    text += "KEY0=second\n; comment\n\n[Next]\nKey0=next\n";
    IniStore ini;
    ini.LoadText(text);
    for (int i = 0; i < n; ++i) ini.WriteString("s", "New" + std::to_string(i), "w" + std::to_string(i));
    ini.WriteString("S", "kEY1", "changed");

    const auto check = [n](const IniStore& store) {
      for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store.ReadString("s", "KEY" + std::to_string(i), "?"), i == 1 ? "changed" : "v" + std::to_string(i));
        EXPECT_EQ(store.ReadString("S", "new" + std::to_string(i), "?"), "w" + std::to_string(i));
      }
      for (const char* absent : {"Key", "Key00", "New", "Comment", "Next"}) {
        EXPECT_FALSE(store.ValueExists(store.FindSection("S"), absent)) << absent;
      }
      EXPECT_EQ(store.ReadString("next", "key0", "?"), "next");
    };
    check(ini);
    IniStore back;
    back.LoadText(ini.Text());
    check(back);

    // New keys follow the last key line, before the comment.
    const std::vector<std::string> keys = ini.ReadSection("S");
    ASSERT_EQ(keys.size(), static_cast<size_t>(2 * n + 1));
    EXPECT_EQ(keys[static_cast<size_t>(n)], "KEY0");
    EXPECT_EQ(keys.back(), "New" + std::to_string(n - 1));
    EXPECT_NE(ini.Text().find("New" + std::to_string(n - 1) + "=w" + std::to_string(n - 1) + "\r\n; comment\r\n"),
              std::string::npos);

    // With the first line of a key gone, the next one of its name counts.
    ini.DeleteKey("S", "key0");
    EXPECT_EQ(ini.ReadString("S", "Key0", "?"), "second");
    ini.DeleteKey("S", "key0");
    EXPECT_FALSE(ini.ValueExists("S", "Key0"));
    ini.WriteString("S", "Key0", "again");
    EXPECT_EQ(ini.ReadString("S", "KEY0", "?"), "again");
    EXPECT_EQ(ini.ReadString("S", "new0", "?"), "w0");
  }
}

// Sections written in turn, some erased and written again and one loaded
// with lines after its keys, each keep their own lines in order.
TEST(IniStore, SectionsWrittenInTurnKeepTheirLinesInOrder) {
  IniStore ini;
  ini.LoadText("[A]\nA0=0\n; a's comment\n[B]\n[C]\nC0=0\n");
  for (int round = 1; round <= 12; ++round) {
    for (const char* section : {"A", "B", "C", "D"}) {
      ini.WriteInteger(section, section + std::to_string(round), round);
    }
    if (round == 6) {
      ini.EraseSection("B");
      ini.EraseSection("a");
    }
  }
  std::string expected = "[C]\r\n";
  for (int round = 0; round <= 12; ++round) expected += "C" + std::to_string(round) + "=" + std::to_string(round) + "\r\n";
  for (const char* section : {"D", "A", "B"}) {
    expected += std::string("[") + section + "]\r\n";
    for (int round = *section == 'D' ? 1 : 7; round <= 12; ++round) {
      expected += section + std::to_string(round) + "=" + std::to_string(round) + "\r\n";
    }
  }
  EXPECT_EQ(ini.Text(), expected);
  const IniStore copy = ini;
  ini.WriteString("C", "C0", "changed");
  EXPECT_EQ(copy.Text(), expected);
  EXPECT_EQ(copy.ReadString("c", "c12", "?"), "12");
  EXPECT_EQ(ini.ReadString("c", "c0", "?"), "changed");
}

// Values written over and over, in place and in sections erased and written
// again, leave every other line as it was, in the store and in a copy.
TEST(IniStore, ValuesWrittenOverAndOverKeepEveryOtherLine) {
  IniStore ini;
  ini.LoadText("; top\n[A]\nKey = first \n; a's comment\n[B]\nOther=kept\n");
  const std::string filler(40, 'x');
  for (int i = 0; i < 200; ++i) {
    ini.WriteString("a", "KEY", filler + std::to_string(i));
    ini.EraseSection("C");
    ini.WriteInteger("C", "N", i);
  }
  const std::string expected = "; top\r\n[A]\r\nKey=" + filler + "199\r\n; a's comment\r\n[B]\r\nOther=kept\r\n[C]\r\nN=199\r\n";
  EXPECT_EQ(ini.Text(), expected);
  const IniStore copy = ini;
  ini.WriteString("B", "Other", "changed");
  EXPECT_EQ(copy.Text(), expected);
  EXPECT_EQ(copy.ReadString("A", "key", "?"), filler + "199");
  EXPECT_EQ(ini.ReadString("b", "other", "?"), "changed");
}

// A section written whole is the same as one erased and written key by
// key: the same text, the same values read back in any case of the names,
// and later writes, deletes and rewrites land alike in both.
TEST(IniStore, ASectionWrittenWholeIsWrittenAsKeyByKey) {
  const std::string loaded = "; top\n[S]\nOld=1\n; s's comment\n[Other]\nKey=kept\n[s]\nOld=2\n\n";
  struct Case {
    const char* name;
    std::string text;  // loaded first
    std::vector<std::pair<std::string, std::string>> lines;
  };
  std::vector<std::pair<std::string, std::string>> many;
  for (int i = 0; i < 40; ++i) many.emplace_back("Key" + std::to_string(i), "v" + std::to_string(i));
  const std::vector<Case> cases = {
      {"a section the file lacks", "[Other]\nKey=kept\n", {{"A", "1"}, {"B", "2"}, {"Size", "2"}}},
      {"a section the file holds twice", loaded, {{"A", "1"}, {"Old", "3"}}},
      {"many keys, indexed", loaded, many},
      {"no lines at all", loaded, {}},
      {"values that reading would change",
       loaded,
       {{"Padded", " x "}, {"Quoted", "\"q\""}, {"Single", "'s'"}, {"Break", "a\r\nb\rc\nd"}, {"Empty", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    IniStore whole, by_key;
    whole.LoadText(c.text);
    by_key.LoadText(c.text);
    // Over and over, so that the store drops what it left behind on the way.
    for (int round = 0; round < 30; ++round) {
      std::vector<IniStore::KeyValue> lines;
      for (const auto& [key, value] : c.lines) lines.push_back({key, value});
      whole.ReplaceSection("S", lines);
      by_key.EraseSection("S");
      for (const auto& [key, value] : c.lines) by_key.WriteString("S", key, value);
      if (c.lines.empty()) {  // a section with no lines, key by key
        by_key.WriteString("S", "Gone", "");
        by_key.DeleteKey("S", "Gone");
      }
      ASSERT_EQ(whole.Text(), by_key.Text());
    }
    for (const auto& [key, value] : c.lines) {
      std::string upper = key;
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_EQ(whole.ReadString("s", upper, "?"), by_key.ReadString("S", key, "?")) << key;
    }
    EXPECT_EQ(whole.ReadString("Other", "Key", "?"), "kept");
    // The loaded sections' lines are gone but for what was written anew.
    const bool writes_old = std::any_of(c.lines.begin(), c.lines.end(), [](const auto& l) { return l.first == "Old"; });
    EXPECT_EQ(whole.ValueExists("S", "Old"), writes_old);
    EXPECT_EQ(whole.Text().find("comment"), std::string::npos);
    for (IniStore* ini : {&whole, &by_key}) {
      ini->WriteString("S", "New", "n");
      ini->WriteString("s", c.lines.empty() ? "New" : c.lines.front().first, "changed");
      if (c.lines.size() > 1) ini->DeleteKey("S", c.lines.back().first);
      ini->WriteString("Other", "Key", "after");
    }
    EXPECT_EQ(whole.Text(), by_key.Text());
    IniStore back;
    back.LoadText(whole.Text());
    EXPECT_EQ(back.ReadSection("S"), whole.ReadSection("S"));
  }
}

TEST(IniStore, FileIsCreatedReadInAnyEncodingAndSavedAsCp932) {
  static const char kUtf16[] = "\xFF\xFE[\0O\0p\0t\0i\0o\0n\0]\0\r\0\n\0N\0a\0m\0e\0=\0\x71\x67\xAC\x4E";
  TempDir dir;
  const std::string path = dir.File("x.ini");
  {
    IniStore ini(path);
    EXPECT_TRUE(ini.ReadSections().empty());
    ini.WriteString("Option", "Name", "東京");
    ini.Save();
  }
  EXPECT_EQ(ReadBytes(path), "[Option]\r\nName=\x93\x8C\x8B\x9E\r\n");

  const std::pair<const char*, std::string> encodings[] = {
      {"cp932 lf", "[Option]\nName=\x93\x8C\x8B\x9E\n"},
      {"utf8 bom", "\xEF\xBB\xBF[Option]\r\nName=東京\r\n"},
      {"utf16le bom", std::string(kUtf16, sizeof(kUtf16) - 1)},
  };
  for (const auto& [name, bytes] : encodings) {
    SCOPED_TRACE(name);
    WriteBytes(path, bytes);
    IniStore ini(path);
    EXPECT_EQ(ini.ReadString("option", "name", ""), "東京");
    ini.Save();
    EXPECT_EQ(ReadBytes(path), "[Option]\r\nName=\x93\x8C\x8B\x9E\r\n");
  }
}

TEST(IniStore, TextCp932CannotCarryIsSavedAsUtf16) {
  TempDir dir;
  const std::string path = dir.File("x.ini");
  IniStore ini(path);
  ini.WriteString("Pattern1", "Rem1", "점검 ☃");
  ini.Save();
  EXPECT_EQ(ReadBytes(path).substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(IniStore(path).ReadString("Pattern1", "Rem1", ""), "점검 ☃");
}

TEST(IniStore, FailedSaveKeepsTheFileAndNamesIt) {
  TempDir dir;
  IniStore ini(dir.File("gone/x.ini"));
  ini.WriteString("A", "b", "c");
  try {
    ini.Save();
    FAIL() << "expected a FileError";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Path(), dir.File("gone/x.ini"));
  }
  EXPECT_THROW(IniStore(dir.path()), FileError);  // a folder cannot be read
  EXPECT_THROW(IniStore().Save(), FileError);
}

}  // namespace
}  // namespace varnel
