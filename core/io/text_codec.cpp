#include "core/io/text_codec.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "core/io/code_points.h"

namespace varnel {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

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
  // by skip bytes.
  bool Convert(std::string_view input, std::string& out, std::string_view replacement, size_t skip) {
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

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

std::string Decode(const char* from, std::string_view bytes, size_t unit) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  Iconv("UTF-8", from).Convert(bytes, out, kReplacementUtf8, unit);
  return out;
}

}  // namespace

DecodedText DecodeFileBytes(std::string_view bytes) {
  DecodedText result;
  if (bytes.starts_with(kUtf8Bom)) {
    result.encoding = TextEncoding::kUtf8Bom;
    // Checked here rather than by iconv, which lets sequences beyond
    // U+10FFFF through: they would not survive the next save.
    result.text = ValidUtf8(bytes.substr(kUtf8Bom.size()));
  } else if (bytes.starts_with(kUtf16LeBom)) {
    result.encoding = TextEncoding::kUtf16LeBom;
    result.text = Decode("UTF-16LE", bytes.substr(kUtf16LeBom.size()), 2);
  } else if (bytes.starts_with(kUtf16BeBom)) {
    result.encoding = TextEncoding::kUtf16BeBom;
    result.text = Decode("UTF-16BE", bytes.substr(kUtf16BeBom.size()), 2);
  } else {
    result.encoding = TextEncoding::kCp932;
    result.text = Decode("CP932", bytes, 1);
  }
  return result;
}

std::optional<std::string> EncodeCp932(std::string_view utf8) {
  bool ascii = true;
  for (const char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii) return std::string(utf8);

  std::string out;
  out.reserve(utf8.size());
  if (!Iconv("CP932", "UTF-8").Convert(utf8, out, {}, 0)) return std::nullopt;
  // Some characters have a one-way CP932 form (the yen sign becomes a
  // backslash); only a text that reads back unchanged is kept in CP932.
  std::string back;
  if (!Iconv("UTF-8", "CP932").Convert(out, back, {}, 0) || back != utf8) return std::nullopt;
  return out;
}

std::string EncodeUtf16LeBom(std::string_view utf8) {
  std::string out(kUtf16LeBom);
  out.reserve(2 + utf8.size() * 2);
  Iconv("UTF-16LE", "UTF-8").Convert(utf8, out, "\xFD\xFF", 1);
  return out;
}

std::string EncodeFileText(std::string_view utf8) {
  if (auto cp932 = EncodeCp932(utf8)) return std::move(*cp932);
  return EncodeUtf16LeBom(utf8);
}

}  // namespace varnel
