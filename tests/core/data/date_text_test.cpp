/*
 * Tests for the date text parser and two field splitters. Each ParseDateTimeText case is compared
 * with a value built from EncodeDate plus EncodeTime, and each rejected text must throw
 * DateConvertError. SplitDelimited is checked twice per case: once in the form that returns a
 * vector, and once in the form that fills a vector reused across cases. SplitCsvFields is tested
 * on its own, since it keeps quotes and trims around fields.
 */
#include "core/data/date_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnel {
namespace {

// Expected values add the time part to the day part; the defaults give midnight, so At(2024, 1, 5)
// is the bare date.
DateValue At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return EncodeDate(y, mo, d) + EncodeTime(h, mi, s);
}

TEST(ParseDateTimeText, AcceptedTexts) {
  struct Case {
    const char* text;
    DateValue expected;
  } cases[] = {
      {"2024-02-29", At(2024, 2, 29)},
      {"2024/12/31 23:59:59", At(2024, 12, 31, 23, 59, 59)},
      {"2024/12/31\t23:59:59", At(2024, 12, 31, 23, 59, 59)},
      {"2024-01/05", At(2024, 1, 5)},  // either separator at either place
      {"2024/01/05 garbage", At(2024, 1, 5)},
      {"2024/01/05.", At(2024, 1, 5)},
      {"2024/01/05 12:30:00x", At(2024, 1, 5)},  // no boundary after the seconds
      {"07:05", EncodeTime(7, 5, 0)},
      {"07:05:09", EncodeTime(7, 5, 9)},
      {"07:05:9", EncodeTime(7, 5, 0)},
      {"00:00", 0.0},
      {"23:59 です", EncodeTime(23, 59, 0)},
      // The general forms an operator types.
      {"2024/1/5", At(2024, 1, 5)},
      {"2024-1-05 7:05", At(2024, 1, 5, 7, 5)},
      {"2024/12/3 17:45:10", At(2024, 12, 3, 17, 45, 10)},
      {" 2024/1/5 ", At(2024, 1, 5)},
      // A date with a time without seconds keeps its time.
      {"2024/01/05 12:30", At(2024, 1, 5, 12, 30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Expected and actual values are doubles that may come from different arithmetic, so the check
    // allows a few units in the last place.
    EXPECT_DOUBLE_EQ(ParseDateTimeText(c.text), c.expected);
  }
}

TEST(ParseDateTimeText, RejectedTexts) {
  const char* cases[] = {
      "2023/02/29", "2024/13/01", "2024/04/31", "2024/01/01 24:00:00", "2024/01/01 12:60:00",
      "0000/01/01", "24:00",      "12:60",      "7:05",                "2024/12/31T23:59:59",
      "",           "today",      "2024/1-5",   "2024/1/5 7",          "2024/1/5  7:05",
      "2024/1/5 7:5", "12345",    "2024年1月5日", "2024/02/30",
  };
  for (const char* text : cases) {
    // Streaming the text into the failure message shows which input was wrongly accepted.
    EXPECT_THROW(ParseDateTimeText(text), DateConvertError) << text;
  }
}

TEST(ParseDateTimeText, DependsOnNoLocaleOrZone) {
  // The result is a plain day count: no time zone moves it.
  EXPECT_EQ(ParseDateTimeText("1899/12/30"), 0.0);
  // Counting from 1899/12/30 gives 2 days to reach 1900, then 100 years with 24 leap days (1900 is
  // not leap), which is 36524 days, so 36526 in all.
  EXPECT_EQ(ParseDateTimeText("2000-01-01"), 36526.0);
}

using Fields = std::vector<std::string>;

TEST(SplitDelimited, GivesExactlyNFields) {
  struct Case {
    const char* text;
    int n;
    Fields expected;
  } cases[] = {
      {"1,08:30:00", 3, {"1", "08:30:00", ""}},
      {"a,b,c", 2, {"a", "b"}},
      {"", 2, {"", ""}},
      {"a,", 3, {"a", "", ""}},
      {" a , b ", 2, {" a ", " b "}},
      {"\"x,y\",z", 2, {"x,y", "z"}},
      {"\"say \"\"hi\"\"\",2", 2, {"say \"hi\"", "2"}},
      {"\"open,end", 2, {"open,end", ""}},
      {"\"ab\"cd,e", 2, {"abcd", "e"}},
      {"あ,い", 2, {"あ", "い"}},
      {"a,b", 0, {}},
      {"long field one,long field two,", 4, {"long field one", "long field two", "", ""}},
      {"q,", 3, {"q", "", ""}},
  };
  // Into one vector, kept from case to case as a reader keeps it: no field
  // of an earlier line is left standing.
  Fields kept = {"stale", "stale", "stale", "stale", "stale"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitDelimited(c.text, c.n), c.expected);
    // The vector starts with five stale entries, so every case must resize and overwrite it fully;
    // the n = 0 case must empty it.
    SplitDelimited(c.text, c.n, kept);
    EXPECT_EQ(kept, c.expected);
  }
}

// Unlike SplitDelimited, n here only caps the count: "a,b,c" with 64 gives three fields, not 64.
TEST(SplitCsvFields, KeepsQuotesAndTrimsAroundFields) {
  struct Case {
    const char* text;
    int n;
    Fields expected;
  } cases[] = {
      {"a,b,c", 2, {"a", "b"}},
      {"a,b,c", 64, {"a", "b", "c"}},
      {"abc", 5, {"abc"}},
      {"", 3, {""}},
      {"a, b ,c", 3, {"a", "b ", "c"}},
      {"\"a,b\"", 3, {"\"a,b\""}},
      {"\"P1\",0x0D", 5, {"\"P1\"", "0x0D"}},
      {"\"a\"\"b\",1", 5, {"\"a\"b\"", "1"}},
      {"\"a\" , 2", 5, {"\"a\"", "2"}},
      {"\"a\"x,2", 5, {"\"a\"", ""}},
      {"\"a\",", 5, {"\"a\"", ""}},
      {"\"open", 5, {"\"\"", ""}},
      {"\"\"", 5, {"\"\""}},
      {"1,,2", 5, {"1", "", "2"}},
      {"\t1 ,\r\n", 5, {"1 ", ""}},
      {"a,b", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitCsvFields(c.text, c.n), c.expected);
  }
}

}  // namespace
}  // namespace varnel
