/*
 * Runs "varnel clock": it takes the port options and an optional --time and rejects anything left
 * over. It then opens the link and sets the device clock either to the given time or from the PC
 * clock, exiting with kExitOk on success and kExitFailed when the set fails.
 */
#include <optional>
#include <ostream>

#include "cli/calendar_args.h"
#include "cli/command.h"
#include "cli/link_cli.h"

namespace varnel::cli {
namespace {

int RunClock(const std::vector<std::string>& given, CommandIo& io) {
  std::vector<std::string> args = given;
  const PortChoice choice = TakePortChoice(args);
  const auto time = TakeOption(args, "--time");
  if (!args.empty()) throw UsageError{"unknown argument: " + args.front()};
  // A time that is no time is bad usage, told before the port is opened.
  const std::optional<TimeParts> entered = time ? std::optional(ReadTime(*time, "--time")) : std::nullopt;

  CliLink l(choice, io.err);
  // The exit code for a port that fails to open is whatever ReportOpenFailure returns.
  if (!l.Open()) return l.ReportOpenFailure(io.err);
  const bool ok = entered ? l.transfers.SetTimeEntered(*entered) : l.transfers.SetTimeFromPc();
  // The complained flag keeps this line from repeating a reason the transfer already printed.
  if (!ok && !l.prompter.complained) io.err << "varnel clock: the device refused to set its clock\n";
  return ok ? kExitOk : kExitFailed;
}

VARNEL_COMMAND(Command{"clock", "(--port N | --device PATH) [--time hh:mm:ss]",
                       "set the device clock from the PC clock, or to the time given (today's date)", RunClock});

}  // namespace
}  // namespace varnel::cli
