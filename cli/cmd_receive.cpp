/*
 * Receives the whole programme from the device and writes it to a data file and, with --cfg, a
 * settings file. The arguments and both save targets are checked before the link is opened. Then
 * the link connects, ReceiveAll fills the link's data, the link is disconnected if it is still
 * connected, and WriteProgrammePair writes the files from that data. Each failure prints one
 * message and exits 1.
 */
#include <ostream>

#include "cli/command.h"
#include "cli/english.h"
#include "core/data/programme_files.h"
#include "core/data/programme_pair.h"
#include "core/io/atomic_file.h"
#include "core/io/file_error.h"
#include "cli/link_cli.h"

namespace varnel::cli {
namespace {

int RunReceive(const std::vector<std::string>& given, CommandIo& io) {
  std::vector<std::string> args = given;
  const PortChoice choice = TakePortChoice(args);
  const auto out = TakeOption(args, "-o");
  const auto cfg = TakeOption(args, "--cfg");
  if (!args.empty()) throw UsageError{"unknown argument: " + args.front()};
  if (!out || out->empty()) throw UsageError{"-o FILE.dat is needed"};
  // The data file and the settings file are written as a pair, so one path for both is refused
  // before anything else is checked.
  if (cfg && SameFile(*out, *cfg)) throw UsageError{"-o and --cfg name the same file"};

  // A folder or a pipe where a file goes, or a data file that cannot be
  // saved over whole, is told before the device is asked.
  try {
    CheckSaveTarget(*out);
    if (cfg) CheckSaveTarget(*cfg);
    CheckNoBadBytes(*out);
  } catch (const FileError& e) {
    io.err << "varnel receive: " << InEnglish(e.Problem()) << "\n";
    return kExitFailed;
  }

  CliLink l(choice, io.err);
  if (!l.Open()) return l.ReportOpenFailure(io.err);
  if (!l.transfers.ConnectLink()) {
    // When the link has already told the operator what went wrong, no second message is printed.
    if (!l.prompter.complained) io.err << "varnel receive: the device refused the connection\n";
    return kExitFailed;
  }
  const ReceiveResult result = l.transfers.ReceiveAll();
  // The link is disconnected before the result is judged, so a failed receive still ends the
  // connection.
  if (l.state.Connected) l.transfers.Disconnect();
  if (result != ReceiveResult::Done) {
    if (!l.prompter.complained) io.err << "varnel receive: receiving the data failed\n";
    return kExitFailed;
  }
  // Both files change together or not at all.
  try {
    // When --cfg is absent, an empty settings path is passed.
    WriteProgrammePair(*out, cfg.value_or(""), l.data);
  } catch (const FileError& e) {
    io.err << "varnel receive: " << InEnglish(e.Problem()) << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

VARNEL_COMMAND(Command{"receive", "(--port N | --device PATH) -o FILE.dat [--cfg FILE.cfg]",
                       "receive the whole programme from the device and write it to files", RunReceive});

}  // namespace
}  // namespace varnel::cli
