// The grid face's choice kept between runs: taken from the cache file only
// for the very list of families it was made from.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"
#include "ui/fonts.h"

namespace varnel::ui {
namespace {

using test::TempDir;
using test::WriteBytes;

const QStringList kFonts = {"Droid Sans Fallback", "IPAGothic", "IPAMincho"};

struct CacheCase {
  const char* name;
  std::optional<std::string> file;  // the cache file before the call; none: no file
  QStringList families;
  bool chooses;     // the faces are measured (choose is called)
  QString family;   // what the call returns
};

const CacheCase kCases[] = {
    {"no file yet", std::nullopt, kFonts, true, "IPAMincho"},
    {"the same list", "IPAGothic\nDroid Sans Fallback\nIPAGothic\nIPAMincho", kFonts, false, "IPAGothic"},
    {"the fallback kept though not installed", "IPAGothic\nNoto Sans Mono CJK JP", {"Noto Sans Mono CJK JP"}, false,
     "IPAGothic"},
    {"a family installed since", "IPAGothic\nDroid Sans Fallback\nIPAGothic", kFonts, true, "IPAMincho"},
    {"a family removed since", "IPAGothic\nDroid Sans Fallback\nIPAGothic\nIPAMincho\nIPAPGothic", kFonts, true,
     "IPAMincho"},
    {"a kept family not in the list", "Courier\nDroid Sans Fallback\nIPAGothic\nIPAMincho", kFonts, true, "IPAMincho"},
    {"an empty file", "", kFonts, true, "IPAMincho"},
    {"no family in the first line", "\nDroid Sans Fallback\nIPAGothic\nIPAMincho", kFonts, true, "IPAMincho"},
    {"bytes of something else", std::string("\x00\xff\xfe garbage", 12), kFonts, true, "IPAMincho"},
};

TEST(GridFamilyCache, TakesTheKeptChoiceOnlyForTheListItWasMadeFrom) {
  for (const CacheCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const QString path = QString::fromStdString(dir.File("grid-font"));
    if (c.file) WriteBytes(dir.File("grid-font"), *c.file);
    int measured = 0;
    auto choose = [&measured](const QStringList& families) {
      ++measured;
      return families.back();
    };
    EXPECT_EQ(CachedGridFamily(c.families, path, choose), c.family);
    EXPECT_EQ(measured, c.chooses ? 1 : 0);
    // Whatever the file held, the next run with the same list measures nothing.
    EXPECT_EQ(CachedGridFamily(c.families, path, choose), c.family);
    EXPECT_EQ(measured, c.chooses ? 1 : 0);
  }
}

TEST(GridFamilyCache, MakesItsFolderAndChoosesWhereItCannotWrite) {
  TempDir dir;
  int measured = 0;
  auto choose = [&measured](const QStringList&) {
    ++measured;
    return QString("IPAGothic");
  };
  const QString nested = QString::fromStdString(dir.File("cache/varnel-utility/grid-font"));
  EXPECT_EQ(CachedGridFamily(kFonts, nested, choose), "IPAGothic");
  EXPECT_EQ(CachedGridFamily(kFonts, nested, choose), "IPAGothic");
  EXPECT_EQ(measured, 1);

  // A file where the folder should be: nothing is kept, the choice still stands.
  WriteBytes(dir.File("file"), "");
  const QString blocked = QString::fromStdString(dir.File("file/grid-font"));
  EXPECT_EQ(CachedGridFamily(kFonts, blocked, choose), "IPAGothic");
  EXPECT_EQ(CachedGridFamily(kFonts, blocked, choose), "IPAGothic");
  EXPECT_EQ(measured, 3);
}

}  // namespace
}  // namespace varnel::ui
