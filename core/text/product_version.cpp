/*
 * Builds the program's version text from the VARNEL_VERSION_ numbers and turns a version text into
 * a number.
 */
#include "core/text/product_version.h"

#include <algorithm>

#include "core/text/number_text.h"
#include "core/version.h"

namespace varnel {

std::string ProductVersionText(std::string_view path) {
  // Any non-empty path gives the empty text.
  if (!path.empty()) return {};
  return std::to_string(VARNEL_VERSION_MAJOR) + "." + std::to_string(VARNEL_VERSION_MINOR) + "." +
         std::to_string(VARNEL_VERSION_PATCH) + ".0";
}

int VersionNumberFromText(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c != '.') digits += c;
  }
  digits.resize(std::min<size_t>(digits.size(), 3));
  // Only plain digits count: a sign or a hexadecimal prefix is no version.
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
  }
  // An empty text is refused by ParseWholeNumber and gives 0.
  return ParseWholeNumber(digits).value_or(0);
}

int ProductVersionNumber() {
  return VersionNumberFromText(ProductVersionText());
}

}  // namespace varnel
