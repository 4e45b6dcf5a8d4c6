/*
 * Checks the conversion between a ParamBytes block and its text. Byte 0 holds the count and the
 * data bytes follow it. The text joins quoted runs of printable characters and 0x hex bytes with
 * commas. Round trips, over-long texts, which write nothing, and invalid texts, which zero the
 * block and return -1, are tested in turn.
 */
#include "core/params/param_codec.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnel {
namespace {

// The count goes in byte 0 and the data from byte 1, with unused bytes zero.
ParamBytes Bytes(std::vector<uint8_t> b) {
  ParamBytes p{};
  p[0] = static_cast<uint8_t>(b.size());
  for (size_t i = 0; i < b.size(); ++i) p[i + 1] = b[i];
  return p;
}

// Reads back the p[0] bytes that follow the count.
std::vector<uint8_t> Used(const ParamBytes& p) {
  return {p.begin() + 1, p.begin() + 1 + p[0]};
}

TEST(ParamBytesToText, Forms) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{0x50, 0x31, 0x0D}, "\"P1\",0x0D"},
      {{0x90, 0x3C, 0x7F}, "0x90,0x3C,0x7F"},
      {{0x90, 0x41}, "0x90,0x41"},  // a leading byte of 0x80 up: all hexadecimal
      {{0x41, 0x0D, 0x42}, "\"A\",0x0D,\"B\""},
      {{0x61, 0x22, 0x62}, "\"a\"\"b\""},
      {{0x0D, 0x0A}, "0x0D,0x0A"},
      {{0x20, 0x7E, 0x7F, 0x1F}, "\" ~\",0x7F,0x1F"},
      {{0x41, 0xFF}, "\"A\",0xFF"},
  };
  // Bytes 0x20 to 0x7E join into quoted runs, with a quote inside written twice, while 0x7F,
  // control bytes and bytes from 0x80 up go out as 0x hex.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParamBytesToText(Bytes(c.bytes)), c.text);
  }
}

TEST(ParamBytesToText, CountAboveFifteenShowsFifteenBytes) {
  ParamBytes p;
  p.fill(0x41);
  p[0] = 200;
  // A count of 200 still shows only 15 bytes.
  EXPECT_EQ(ParamBytesToText(p), "\"AAAAAAAAAAAAAAA\"");
}

TEST(ParamTextToBytes, ValidTexts) {
  struct Case {
    const char* text;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"\"P1\",0x0D", {0x50, 0x31, 0x0D}},
      {"1,,2", {0x01, 0x02}},
      {"\"a,b\"", {'a', ',', 'b'}},
      {"\"あ\"", {0x42}},
      {"\"a\"\"b\"", {0x61, 0x22, 0x62}},
      {"0x41,  255,0  ", {0x41, 0xFF, 0x00}},
      {"0Xff", {0xFF}},
      {"\"😀\"", {0x3D, 0x00}},  // two UTF-16 units
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ParamBytes dest;
    dest.fill(0xEE);
    // Blank texts give 0 bytes, empty items between commas are skipped, and decimal and 0x or 0X
    // hex both read.
    const int n = ParamTextToBytes(c.text, dest, kParamLimit);
    EXPECT_EQ(n, static_cast<int>(c.bytes.size()));
    EXPECT_EQ(Used(dest), c.bytes);
    EXPECT_EQ(dest[15], 0xEE) << "bytes past the count keep their value";
  }
}

TEST(ParamTextToBytes, RoundTripsThroughTheTextForm) {
  const std::vector<uint8_t> samples[] = {
      {0x50, 0x31, 0x0D}, {0x61, 0x22, 0x62}, {0x90, 0x3C, 0x7F}, {0x22}, {0x00, 0x2C, 0x20}, {}};
  for (const auto& b : samples) {
    const std::string text = ParamBytesToText(Bytes(b));
    SCOPED_TRACE(text);
    ParamBytes back{};
    EXPECT_EQ(ParamTextToBytes(text, back, kParamLimit), static_cast<int>(b.size()));
    EXPECT_EQ(Used(back), b);
  }
}

TEST(ParamTextToBytes, TooManyBytesLeaveTheDestinationAlone) {
  ParamBytes dest = Bytes({1, 2, 3});
  const ParamBytes before = dest;
  // An over-long text still returns how many bytes it needs, 16 here and 17 for the quoted run,
  // but writes nothing.
  EXPECT_EQ(ParamTextToBytes("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", dest, kParamLimit), 16);
  EXPECT_EQ(ParamTextToBytes("\"0123456789ABCDEFG\"", dest, kParamLimit), 17);
  // Three bytes against a limit of 2: 3 is returned and the destination is left as it was.
  EXPECT_EQ(ParamTextToBytes("1,2,3", dest, 2), 3);
  // Whatever limit the caller names, no more than 15 bytes fit.
  EXPECT_EQ(ParamTextToBytes("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", dest, 40), 16);
  EXPECT_EQ(dest, before);
}

TEST(ParamTextToBytes, InvalidTextsClearTheDestination) {
  // A blank before a comma stays with its item, which is then no number.
  const char* cases[] = {"1,300", "-1", "abc", "\"\"", "0x", "1 ,2", "0x1G", "２", "\"a\"\"", "0x-1"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    ParamBytes dest;
    dest.fill(0xEE);
    // Returns -1 and zeroes the first kParamLimit bytes, count included.
    EXPECT_EQ(ParamTextToBytes(text, dest, kParamLimit), -1);
    for (int i = 0; i < kParamLimit; ++i) EXPECT_EQ(dest[i], 0) << i;
    EXPECT_EQ(dest[15], 0xEE);
  }
}

}  // namespace
}  // namespace varnel
