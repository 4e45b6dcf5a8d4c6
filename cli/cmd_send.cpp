#include <ostream>

#include "cli/command.h"
#include "cli/data_file_args.h"
#include "cli/english.h"
#include "cli/link_cli.h"
#include "cli/send_flow.h"
#include "core/data/programme_files.h"

namespace varnel::cli {
namespace {

int RunSend(const std::vector<std::string>& given, CommandIo& io) {
  std::vector<std::string> args = given;
  const PortChoice choice = TakePortChoice(args);
  const auto cfg = TakeOption(args, "--cfg");
  const SendOptions options = TakeSendOptions(args, "send");
  if (args.size() != 1 || args[0].empty() || args[0][0] == '-') throw UsageError{"one data file is needed"};

  // A file that cannot be read, or that held what could not be read, is
  // not sent: the device would get less than the operator meant; nor one
  // that holds what the device cannot keep (a year it does not know). All
  // are told before the port is opened.
  const LoadedData loaded = LoadDataFile(args[0], io);
  if (loaded.incomplete || loaded.told) return kExitFailed;
  if (cfg) ReadSettings(*cfg, *loaded.data);

  CliLink l(choice, io.err);
  l.data = *loaded.data;
  // Everything read from files is new to the device.
  for (auto& t : l.data.Tables) t.SendPending = true;
  for (auto& p : l.data.Patterns) p.SendPending = true;
  l.data.Hdr.HdrInfoChanged = cfg.has_value();
  return RunCheckedSend(l, choice, options, io);
}

VARNEL_COMMAND(Command{"send",
                       "FILE.dat [--cfg FILE.cfg] (--port N | --device PATH) [--no-backup] [--verify] [--dry-run] "
                       "[--force]",
                       "send the programme (and the general settings) to the device: first what the device holds "
                       "is saved in the config folder's backups/ (unless --no-backup) and what the send changes "
                       "is printed; nothing is sent when nothing differs (unless --force); --dry-run prints the "
                       "changes and sends nothing; --verify reads it back and compares. Ctrl+C stops between two "
                       "lines and tells what the device holds (exit 130; 143 for SIGTERM)",
                       RunSend});

}  // namespace
}  // namespace varnel::cli
