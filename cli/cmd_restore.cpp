/*
 * Sends a backup data set to the device. It takes the named backup, or the newest in the config
 * folder's backups folder, and reads it before any port is opened. The data is then moved into the
 * link, and RunCheckedSend does the send with the options taken from the arguments.
 */
#include <memory>
#include <ostream>

#include "cli/command.h"
#include "cli/english.h"
#include "cli/link_cli.h"
#include "cli/send_flow.h"
#include "core/session/backups.h"
#include "platform/config_dir.h"

namespace varnel::cli {
namespace {

int RunRestore(const std::vector<std::string>& given, CommandIo& io) {
  std::vector<std::string> args = given;
  const PortChoice choice = TakePortChoice(args);
  const SendOptions options = TakeSendOptions(args, "restore");
  // An empty argument, or one beginning with a dash that TakeSendOptions did not take, does not
  // name a backup and is refused with the rest.
  if (args.size() > 1 || (args.size() == 1 && (args[0].empty() || args[0][0] == '-'))) {
    throw UsageError{"at most one backup is named"};
  }
  const std::string folder = platform::ConfigDir() + "/backups";
  // NewestBackup gives an empty path when the folder holds no backup, which is reported next.
  const std::string dat = args.empty() ? NewestBackup(folder) : args[0];
  if (dat.empty()) {
    io.err << "varnel restore: there is no backup in " << folder << "\n";
    return kExitFailed;
  }
  // The backup is read before the port is opened.
  auto backup = std::make_unique<DeviceData>();
  // A backup that cannot be read ends with exit 1 before CliLink is built, so no port is opened.
  try {
    ReadBackup(dat, *backup);
  } catch (const FileError& e) {
    io.err << "varnel restore: " << InEnglish(e.Problem()) << "\n";
    return kExitFailed;
  }
  CliLink l(choice, io.err);
  l.data = std::move(*backup);
  io.out << "restoring " << dat << "\n";
  // Its exit code is the command's exit code.
  return RunCheckedSend(l, choice, options, io);
}

VARNEL_COMMAND(Command{"restore",
                       "[BACKUP.dat] (--port N | --device PATH) [--no-backup] [--verify] [--dry-run] [--force]",
                       "send a backup (the newest in the config folder's backups/ unless one is named, with the "
                       "settings file beside it) to the device, as send does: what the device holds now is "
                       "saved first (unless --no-backup), the changes are printed, --dry-run sends nothing",
                       RunRestore});

}  // namespace
}  // namespace varnel::cli
