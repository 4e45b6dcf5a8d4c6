#include "core/io/text_codec.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <iterator>
#include <memory>
#include <utility>
#include <stdexcept>

#include "core/io/code_points.h"

namespace varnel {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";
constexpr size_t kNoOffset = std::string::npos;

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Iconv() { iconv_close(cd_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // Converts input. An invalid or incomplete sequence either ends the
  // conversion (replacement empty: returns false) or is replaced and skipped
  // by skip bytes; first_bad, when given, gets the offset in out of the first
  // replacement (unchanged when there is none).
  bool Convert(std::string_view input, std::string& out, std::string_view replacement, size_t skip,
               size_t* first_bad = nullptr) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    size_t in_left = input.size();
    char buf[4096];
    while (in_left > 0) {
      char* o = buf;
      size_t o_left = sizeof(buf);
      const size_t r = iconv(cd_, &in, &in_left, &o, &o_left);
      out.append(buf, static_cast<size_t>(o - buf));
      if (r != static_cast<size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      if (replacement.empty()) return false;
      if (first_bad && *first_bad == kNoOffset) *first_bad = out.size();
      out.append(replacement);
      const size_t n = std::min(skip, in_left);
      in += n;
      in_left -= n;
    }
    char* o = buf;
    size_t o_left = sizeof(buf);
    iconv(cd_, nullptr, nullptr, &o, &o_left);
    out.append(buf, static_cast<size_t>(o - buf));
    return true;
  }

 private:
  iconv_t cd_;
};

// The conversions the files need, each opened once per thread: opening a
// converter costs more than converting a whole data file.
enum class Conversion { kFromCp932, kFromUtf16Le, kFromUtf16Be, kToCp932, kToUtf16Le, kCount };

Iconv& Converter(Conversion c) {
  static constexpr std::pair<const char*, const char*> kToFrom[] = {
      {"UTF-8", "CP932"}, {"UTF-8", "UTF-16LE"}, {"UTF-8", "UTF-16BE"}, {"CP932", "UTF-8"}, {"UTF-16LE", "UTF-8"}};
  static_assert(std::size(kToFrom) == static_cast<size_t>(Conversion::kCount));
  thread_local std::array<std::unique_ptr<Iconv>, std::size(kToFrom)> open;
  const auto i = static_cast<size_t>(c);
  if (!open[i]) open[i] = std::make_unique<Iconv>(kToFrom[i].first, kToFrom[i].second);
  return *open[i];
}

// The 1-based line of a byte offset in UTF-8 text: CR LF, LF and a lone CR
// each end a line, as SplitLines counts them.
size_t LineOf(std::string_view text, size_t offset) {
  size_t line = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++line;
  }
  return line;
}

void Decode(Conversion from, std::string_view bytes, size_t unit, DecodedText& result) {
  result.text.reserve(bytes.size() + bytes.size() / 2);
  size_t first_bad = kNoOffset;
  Converter(from).Convert(bytes, result.text, kReplacementUtf8, unit, &first_bad);
  if (first_bad != kNoOffset) result.first_bad_line = LineOf(result.text, first_bad);
}

// UTF-8 read as far as it is valid: each byte that starts no valid sequence
// becomes U+FFFD. Checked here rather than by iconv, which lets sequences
// beyond U+10FFFF through: they would not survive the next save.
void DecodeUtf8(std::string_view bytes, DecodedText& result) {
  result.text.reserve(bytes.size());
  size_t first_bad = kNoOffset;
  for (size_t i = 0; i < bytes.size();) {
    const size_t ascii_end = AsciiRunEnd(bytes, i);
    result.text.append(bytes.substr(i, ascii_end - i));
    i = ascii_end;
    if (i == bytes.size()) break;
    const Utf8Char ch = Utf8CharAt(bytes, i);
    if (ch.length != 0) {
      result.text.append(bytes.substr(i, ch.length));
      i += ch.length;
      continue;
    }
    if (first_bad == kNoOffset) first_bad = result.text.size();
    result.text += kReplacementUtf8;
    ++i;
  }
  if (first_bad != kNoOffset) result.first_bad_line = LineOf(result.text, first_bad);
}

// How bytes fare as UTF-8: valid characters of two bytes (up to U+07FF:
// Latin, Greek, Cyrillic and the like) and of three or four (Japanese among
// them), and bytes that start no valid sequence.
struct Utf8Tally {
  size_t two = 0;
  size_t wider = 0;
  size_t bad = 0;
};

Utf8Tally TallyUtf8(std::string_view bytes) {
  Utf8Tally tally;
  // ASCII bytes are characters of one byte, which the tally leaves out.
  for (size_t i = AsciiRunEnd(bytes, 0); i < bytes.size(); i = AsciiRunEnd(bytes, i)) {
    const Utf8Char ch = Utf8CharAt(bytes, i);
    if (ch.length == 0) {
      ++tally.bad;
    } else if (ch.length == 2) {
      ++tally.two;
    } else {
      ++tally.wider;
    }
    i += ch.length ? ch.length : 1;
  }
  return tally;
}

// Whether bytes without a mark are read as UTF-8 at once: valid UTF-8 with a
// character beyond U+07FF (see DecodeWithoutMark).
bool TakenForUtf8(const Utf8Tally& utf8) { return utf8.bad == 0 && utf8.wider > 0; }

// A file without a byte order mark. Valid UTF-8 with a character beyond
// U+07FF is UTF-8: Japanese text in CP932 essentially never is valid UTF-8.
// Valid UTF-8 of two-byte characters alone is CP932 when it is valid CP932
// as well: half-width katakana in CP932 can pair up into such characters,
// and reading CP932 saves the file back byte for byte, whichever it was.
// Anything else is CP932; bytes that fit neither are read in the one that
// reads more of them.
void DecodeWithoutMark(std::string_view bytes, DecodedText& result) {
  const Utf8Tally utf8 = TallyUtf8(bytes);
  if (TakenForUtf8(utf8)) {
    result.encoding = TextEncoding::kUtf8;
    result.text.assign(bytes);
    return;
  }
  result.encoding = TextEncoding::kCp932;
  Decode(Conversion::kFromCp932, bytes, 1, result);
  if (result.first_bad_line == 0) return;
  if (utf8.bad == 0 || utf8.two + utf8.wider > utf8.bad) {
    result = DecodedText{};
    result.encoding = TextEncoding::kUtf8;
    DecodeUtf8(bytes, result);
  }
}

}  // namespace

DecodedText DecodeFileBytes(std::string_view bytes) {
  DecodedText result;
  if (bytes.starts_with(kUtf8Bom)) {
    result.encoding = TextEncoding::kUtf8Bom;
    DecodeUtf8(bytes.substr(kUtf8Bom.size()), result);
  } else if (bytes.starts_with(kUtf16LeBom)) {
    result.encoding = TextEncoding::kUtf16LeBom;
    Decode(Conversion::kFromUtf16Le, bytes.substr(kUtf16LeBom.size()), 2, result);
  } else if (bytes.starts_with(kUtf16BeBom)) {
    result.encoding = TextEncoding::kUtf16BeBom;
    Decode(Conversion::kFromUtf16Be, bytes.substr(kUtf16BeBom.size()), 2, result);
  } else {
    DecodeWithoutMark(bytes, result);
  }
  return result;
}

std::optional<std::string> EncodeCp932(std::string_view utf8) {
  if (AsciiRunEnd(utf8, 0) == utf8.size()) return std::string(utf8);

  std::string out;
  out.reserve(utf8.size());
  if (!Converter(Conversion::kToCp932).Convert(utf8, out, {}, 0)) return std::nullopt;
  // Some characters have a one-way CP932 form (the yen sign becomes a
  // backslash); only a text that reads back unchanged is kept in CP932.
  std::string back;
  if (!Converter(Conversion::kFromCp932).Convert(out, back, {}, 0) || back != utf8) return std::nullopt;
  return out;
}

std::string EncodeUtf16LeBom(std::string_view utf8) {
  std::string out(kUtf16LeBom);
  out.reserve(2 + utf8.size() * 2);
  Converter(Conversion::kToUtf16Le).Convert(utf8, out, "\xFD\xFF", 1);
  return out;
}

std::string EncodeFileText(std::string_view utf8) {
  // CP932 bytes of Japanese text can be valid UTF-8 all the same ("鼇〃" is
  // EA 87 81 56, "ꇁV" in UTF-8); a reader would take them for UTF-8.
  if (auto cp932 = EncodeCp932(utf8); cp932 && !TakenForUtf8(TallyUtf8(*cp932))) return std::move(*cp932);
  return EncodeUtf16LeBom(utf8);
}

}  // namespace varnel
