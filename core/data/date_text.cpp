#include "core/data/date_text.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace varnel {
namespace {

// A compiled expression matched byte-wise: \d, \s and \b know ASCII only, so
// any UTF-8 text (valid or not) can be matched.
class Regex {
 public:
  explicit Regex(const char* pattern) {
    int err = 0;
    PCRE2_SIZE offset = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, 0, &err,
                          &offset, nullptr);
  }
  ~Regex() { pcre2_code_free(code_); }
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  // Groups 1..N of a match from the start of the text; an unmatched group is
  // empty. `end` receives the length of the match.
  template <size_t N>
  bool Match(std::string_view text, std::array<std::string_view, N>& groups, size_t* end = nullptr) const {
    if (code_ == nullptr) return false;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> md(
        pcre2_match_data_create_from_pattern(code_, nullptr), &pcre2_match_data_free);
    if (!md) return false;
    const int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0,
                               md.get(), nullptr);
    if (rc < 0) return false;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.get());
    const auto pairs = pcre2_get_ovector_count(md.get());
    for (size_t i = 0; i < N; ++i) {
      const size_t g = i + 1;
      groups[i] = {};
      if (g < pairs && static_cast<int>(g) < rc && ov[2 * g] != PCRE2_UNSET) {
        groups[i] = text.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]);
      }
    }
    if (end != nullptr) *end = ov[1];
    return true;
  }

 private:
  pcre2_code* code_ = nullptr;
};

// The groups hold digits only; an empty (unmatched) group counts 0.
int Num(std::string_view digits) {
  int v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

DateValue DateAndTime(int y, int mo, int d, int h, int mi, int s) {
  const DateValue date = EncodeDate(y, mo, d);
  return date + EncodeTime(h, mi, s);
}

std::string_view TrimBlanks(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// The forms a Japanese operator types besides the two fixed ones:
//   yyyy/m/d  or  yyyy-m-d   (month and day with one or two digits,
//                             the same separator twice)
// optionally followed by one blank and  h:mm  or  h:mm:ss  (hour with one or
// two digits). Blanks around the whole text are ignored.
std::optional<DateValue> ConvertLocalForm(std::string_view text) {
  static const Regex form(
      "^(\\d{4})([-/])(\\d{1,2})\\2(\\d{1,2})(?: (\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?\\z");
  std::array<std::string_view, 7> g;
  if (!form.Match(TrimBlanks(text), g)) return std::nullopt;
  return DateAndTime(Num(g[0]), Num(g[2]), Num(g[3]), Num(g[4]), Num(g[5]), Num(g[6]));
}

}  // namespace

DateValue ParseDateTimeText(std::string_view text) {
  static const Regex date_form(
      "^(\\d{4})[-/](\\d{2})[-/](\\d{2})(?:\\s(\\d{2}):(\\d{2}):(\\d{2}))?\\b");
  static const Regex time_form("^(\\d{2}):(\\d{2})(?::(\\d{2}))?\\b");

  std::array<std::string_view, 6> d;
  size_t end = 0;
  if (date_form.Match(text, d, &end)) {
    const DateValue date = DateAndTime(Num(d[0]), Num(d[1]), Num(d[2]), Num(d[3]), Num(d[4]), Num(d[5]));
    // A date followed by a time without seconds ("2024/01/05 12:30") would
    // otherwise lose its time: let the general form read the whole text.
    if (d[3].empty() && end < text.size()) {
      if (auto whole = ConvertLocalForm(text)) return *whole;
    }
    return date;
  }
  std::array<std::string_view, 3> t;
  if (time_form.Match(text, t)) return EncodeTime(Num(t[0]), Num(t[1]), Num(t[2]));
  if (auto local = ConvertLocalForm(text)) return *local;
  throw DateConvertError("not a date or time: " + std::string(text));
}

std::vector<std::string> SplitDelimited(std::string_view text, int n) {
  std::vector<std::string> fields;
  SplitDelimited(text, n, fields);
  return fields;
}

void SplitDelimited(std::string_view text, int n, std::vector<std::string>& fields) {
  const size_t count = n > 0 ? static_cast<size_t>(n) : 0;
  fields.resize(count);
  size_t f = 0;  // the field being filled; those past count are not kept
  size_t p = 0;
  std::string extra;
  while (p < text.size()) {
    std::string& field = f < count ? fields[f] : extra;
    field.clear();
    if (text[p] == '"') {
      ++p;
      while (p < text.size()) {
        if (text[p] == '"') {
          if (p + 1 < text.size() && text[p + 1] == '"') {
            field += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        field += text[p++];
      }
    }
    // Anything after a closing quote belongs to the same field.
    const size_t end = std::min(text.find(',', p), text.size());
    field.append(text.substr(p, end - p));
    p = end;
    ++f;
    if (p < text.size()) {
      ++p;  // the comma
      if (p == text.size()) {  // an empty last field
        if (f < count) fields[f].clear();
        ++f;
      }
    }
  }
  for (; f < count; ++f) fields[f].clear();
}

namespace {

bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

std::string_view Trim(std::string_view t) {
  while (!t.empty() && IsBlankOrControl(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlankOrControl(t.back())) t.remove_suffix(1);
  return t;
}

}  // namespace

std::vector<std::string> SplitCsvFields(std::string_view text, int n) {
  std::vector<std::string> fields;
  std::string_view r = text;
  bool ended = false;
  while (static_cast<int>(fields.size()) < n && !ended) {
    r = Trim(r);
    std::string field;
    if (!r.empty() && r.front() == '"') {
      r.remove_prefix(1);
      std::string f;
      for (;;) {
        const size_t q = r.find('"');
        if (q == std::string_view::npos) {
          // Never closed: the field is lost, the splitting goes on.
          f.clear();
          r = {};
          break;
        }
        if (q == r.size() - 1) {
          f.append(r.substr(0, q));
          r = {};
          ended = true;
          break;
        }
        if (r[q + 1] == '"') {
          f.append(r.substr(0, q + 1));
          r.remove_prefix(q + 2);
          continue;
        }
        f.append(r.substr(0, q));
        r = Trim(r.substr(q + 1));
        if (!r.empty() && r.front() == ',') {
          r.remove_prefix(1);
        } else {
          r = {};
        }
        break;
      }
      field = '"' + f + '"';
    } else {
      const size_t comma = r.find(',');
      if (comma == std::string_view::npos) {
        field = std::string(r);
        ended = true;
      } else {
        field = std::string(r.substr(0, comma));
        r.remove_prefix(comma + 1);
      }
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

}  // namespace varnel
