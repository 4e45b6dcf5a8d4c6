// Typed dates and split lines: any text gives a result or the date
// conversion error, and the splitters keep their field counts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/data/date_text.h"
#include "core/params/time_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int n = data[0] % 70;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    const double v = varnel::ParseDateTimeText(text);
    if (!(v > -700000.0 && v < 3000000.0)) __builtin_trap();
  } catch (const varnel::DateConvertError&) {
  }
  if (varnel::SplitDelimited(text, n).size() != static_cast<size_t>(n)) __builtin_trap();
  const auto fields = varnel::SplitCsvFields(text, n);
  if (fields.size() > static_cast<size_t>(n) || (n > 0 && fields.empty())) __builtin_trap();
  (void)varnel::ReadTimeText(text);
  return 0;
}
