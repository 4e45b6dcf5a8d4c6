// varnel param: the byte form of a serial send parameter text and back, for
// operators who check a parameter before typing it into the pattern page.

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "core/params/param_codec.h"

namespace varnel::cli {
namespace {

// Byte 0 of ParamBytes is the count and bytes 1 to count follow, so a count of 3 with 50, 31 and
// 0D prints "3: 50 31 0D".
std::string HexList(const ParamBytes& p) {
  std::string out = std::to_string(p[0]) + ":";
  char buf[8];
  for (int i = 1; i <= p[0]; ++i) {
    std::snprintf(buf, sizeof buf, " %02X", p[i]);
    out += buf;
  }
  return out;
}

int TextToBytes(const std::string& text, CommandIo& io) {
  ParamBytes bytes{};
  // A negative result means text ParamTextToBytes could not read; otherwise it is the byte count,
  // and a count above kParamLimit is refused next.
  const int n = ParamTextToBytes(text, bytes, kParamLimit);
  if (n < 0) {
    io.err << "varnel param: not a valid parameter text\n";
    return kExitFailed;
  }
  if (n > kParamLimit) {
    io.err << "varnel param: the parameter has more than " << static_cast<unsigned>(kParamLimit) << " bytes\n";
    return kExitFailed;
  }
  io.out << HexList(bytes) << "\n";
  return kExitOk;
}

// Gives the value of one hexadecimal digit in either case, or -1 for any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "50 31 0D": bytes of one or two hexadecimal digits separated by blanks.
ParamBytes ReadHexBytes(std::string_view list) {
  ParamBytes p{};
  size_t i = 0;
  while (i < list.size()) {
    if (list[i] == ' ' || list[i] == '\t') {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < list.size() && list[end] != ' ' && list[end] != '\t') ++end;
    const std::string_view token = list.substr(i, end - i);
    i = end;
    int value = 0;
    // A bad character sets value to -1, and it stays negative after later digits, since -1*16 plus
    // at most 15 is at most -1; so one bad character marks the whole token.
    for (char c : token) value = HexDigit(c) < 0 ? -1 : value * 16 + HexDigit(c);
    // Three or more digits are refused even when each is valid, since a byte takes at most two.
    if (token.size() > 2 || value < 0) {
      throw UsageError{"'" + std::string(token) + "' is not a byte in hexadecimal"};
    }
    // Byte 0 holds the count, so a token is refused once the count already equals kParamLimit.
    if (p[0] == kParamLimit) throw UsageError{"a parameter holds at most 15 bytes"};
    // The count is raised first and the byte stored at the new index, so the first byte lands in
    // p[1].
    p[++p[0]] = static_cast<uint8_t>(value);
  }
  return p;
}

int Run(const std::vector<std::string>& args, CommandIo& io) {
  if (args.empty()) throw UsageError{"a parameter text is missing"};
  // --bytes is recognised only as the first argument.
  if (args[0] == "--bytes") {
    if (args.size() != 2) throw UsageError{args.size() < 2 ? "--bytes needs the bytes" : "too many arguments"};
    io.out << ParamBytesToText(ReadHexBytes(args[1])) << "\n";
    return kExitOk;
  }
  size_t at = 0;
  // A leading "--" lets a text that begins with a dash be converted; RunCommand leaves "--" in
  // place because this usage names it.
  if (args[0] == "--") {
    at = 1;
  } else if (args[0].rfind("--", 0) == 0) {
    throw UsageError{"unknown option '" + args[0] + "'"};
  }
  if (args.size() <= at) throw UsageError{"a parameter text is missing"};
  if (args.size() > at + 1) throw UsageError{"too many arguments"};
  return TextToBytes(args[at], io);
}

}  // namespace

VARNEL_COMMAND(Command{
    "param",
    "[--] TEXT | --bytes \"50 31 0D\"",
    "converts a serial send parameter text to its bytes, or bytes (hexadecimal) to the text",
    Run,
});

}  // namespace varnel::cli
