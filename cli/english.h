#pragma once
// The command line speaks English: the one table of its words for the
// core's error values and the command line's own argument errors. Names in
// a message that are data (a file's path, an INI section or key, a value
// read) are kept as they are. Each value's kinds are an exhaustive switch
// (the build makes a missing case an error).

#include <string>

#include "cli/arg_error.h"
#include "core/data/data_file_notes.h"
#include "core/io/file_error.h"
#include "core/link/transfer_failure.h"
#include "core/link/transfer_step.h"
#include "core/tools/device_compare.h"

namespace varnel::cli {

// "PATH: cannot save it (No space left on device)".
std::string InEnglish(const FileProblem& problem);
// "PATH: what follows could not be read ..." and the first notes a save
// loses, one a line, then how many more; then, under "PATH: read in full;
// note what follows", the same for the notes that only tell.
std::string InEnglish(const std::string& path, const DataFileNotes& notes);
// One note: "[Schedule] Data2: missing (2 from Data2 on skipped)".
std::string InEnglish(const DataFileNote& note);

// "receiving a time table failed at table 2, step 1: no answer from the
// device"; "no answer from the device to the version request".
std::string InEnglish(const TransferFailure& failure);
// One value the device cannot hold: "schedule entry 2: the start year 1999
// cannot be sent (2000..2099)".
std::string InEnglish(const CannotHold& value);

// The progress line while a transfer is at `step`: "receiving the schedule".
std::string InEnglish(TransferStep step);

// A comparison's places and values: "table 1, step 3", "clock 08:30:00
// pattern 2", "weekdays Mon,Tue", "none" for a slot a side has not. The
// send's plan and read-back are told in these; `varnel compare` lists the
// comparison's own notation, which its scripts read.
extern const DiffWords kDiffInEnglish;

// "DATE '23:59' is a time of day, not a date".
std::string InEnglish(const ArgError& error);

}  // namespace varnel::cli
