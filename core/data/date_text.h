#pragma once
// Reading typed dates and times, and the two ways of splitting a line into
// comma-separated fields.

#include <string>
#include <string_view>
#include <vector>

#include "core/common/date_value.h"

namespace varnel {

// A typed date, date and time, or time of day (a time alone gives day 0).
// Raises DateConvertError for a text that is no date or time or names one
// that does not exist.
DateValue ParseDateTimeText(std::string_view text);

// Fields separated by commas; a field beginning with a double quote runs to
// its closing quote, two quotes inside standing for one. Blanks are kept.
// Always exactly n fields: missing ones are empty.
std::vector<std::string> SplitDelimited(std::string_view text, int n);
// The same into fields (a caller splitting many lines keeps one vector's
// room and its strings').
void SplitDelimited(std::string_view text, int n, std::vector<std::string>& fields);

// At most n fields (at least one when n > 0). Blanks around a field are
// removed except those before its comma; a quoted field keeps its
// enclosing quotes, and two quotes inside it come out as one.
std::vector<std::string> SplitCsvFields(std::string_view text, int n);

}  // namespace varnel
