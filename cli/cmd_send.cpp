#include <ostream>

#include "cli/command.h"
#include "cli/data_file_args.h"
#include "cli/english.h"
#include "core/data/programme_files.h"
#include "cli/link_cli.h"
#include "core/session/checked_send.h"
#include "platform/config_dir.h"

namespace varnel::cli {
namespace {

int RunSend(const std::vector<std::string>& given, CommandIo& io) {
  std::vector<std::string> args = given;
  const PortChoice choice = TakePortChoice(args);
  const auto cfg = TakeOption(args, "--cfg");
  SendChecks checks;
  checks.backup = !TakeFlag(args, "--no-backup");
  checks.verify = TakeFlag(args, "--verify");
  checks.backup_folder = platform::ConfigDir() + "/backups";
  if (args.size() != 1 || args[0].empty() || args[0][0] == '-') throw UsageError{"one data file is needed"};

  // A file that cannot be read, or that held what could not be read, is
  // not sent: the device would get less than the operator meant. Both are
  // told before the port is opened.
  const LoadedData loaded = LoadDataFile(args[0], io);
  if (loaded.incomplete) return kExitFailed;
  if (cfg) ReadSettings(*cfg, *loaded.data);

  CliLink l(choice, io.err);
  l.data = *loaded.data;
  // Everything read from files is new to the device.
  for (auto& t : l.data.Tables) t.SendPending = true;
  for (auto& p : l.data.Patterns) p.SendPending = true;
  l.data.Hdr.HdrInfoChanged = cfg.has_value();

  if (!l.Open()) return l.ReportOpenFailure(io.err);
  if (!l.transfers.ConnectLink()) {
    if (!l.prompter.complained) io.err << "varnel send: the device refused the connection\n";
    return kExitFailed;
  }
  // A backup that fails stops the send: the command line does not go on
  // without the device's old programme saved.
  std::string error;
  const CheckedSendResult result = CheckedSendAll(l.transfers, checks, l.prompter, CliClock(), error);
  bool ok = result == CheckedSendResult::Sent;
  if (l.state.Connected) ok = l.transfers.Disconnect() && ok;
  if (result == CheckedSendResult::Stopped) {
    io.err << "varnel send: " << InEnglish(kBackupFailedText)
           << (error == kBackupFailedText ? "" : ": " + InEnglish(error)) << "\n";
  } else if (!ok && !l.prompter.complained) {
    io.err << "varnel send: the device refused the transfer\n";
  }
  return ok ? kExitOk : kExitFailed;
}

VARNEL_COMMAND(Command{"send", "FILE.dat [--cfg FILE.cfg] (--port N | --device PATH) [--no-backup] [--verify]",
                       "send the programme (and the general settings) to the device, first saving what it holds "
                       "in the config folder's backups/ unless --no-backup; --verify reads it back and compares",
                       RunSend});

}  // namespace
}  // namespace varnel::cli
