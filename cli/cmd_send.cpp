#include <ostream>

#include "cli/command.h"
#include "core/data/programme_files.h"
#include "cli/link_cli.h"

namespace varnel::cli {
namespace {

int RunSend(const std::vector<std::string>& given, CommandIo& io) {
  std::vector<std::string> args = given;
  const PortChoice choice = TakePortChoice(args);
  const auto cfg = TakeOption(args, "--cfg");
  if (args.size() != 1 || args[0].empty() || args[0][0] == '-') throw UsageError{"one data file is needed"};

  CliLink l(choice, io.err);
  // A file that cannot be read, or that held what could not be read, is
  // not sent: the device would get less than the operator meant.
  DataFileNotes notes;
  try {
    ReadProgramme(args[0], l.data, &notes);
    if (cfg) ReadSettings(*cfg, l.data);
  } catch (const std::exception& e) {
    io.err << "エラー: " << e.what() << "\n";
    return kExitFailed;
  }
  if (!notes.empty()) {
    io.err << "エラー: " << DataFileNotesText(args[0], notes) << "\n";
    return kExitFailed;
  }
  // Everything read from files is new to the device.
  for (auto& t : l.data.Tables) t.SendPending = true;
  for (auto& p : l.data.Patterns) p.SendPending = true;
  l.data.Hdr.HdrInfoChanged = cfg.has_value();

  if (!l.Open()) {
    io.err << "エラー: ポートを開けません: " << l.Name() << "\n";
    return kExitFailed;
  }
  l.prompter.yes_answer = false;  // "データを受信しますか？": no, send
  if (!l.transfers.Connect()) return kExitFailed;
  bool ok = l.transfers.ExecuteSendAll();
  if (l.state.Connected) ok = l.transfers.Disconnect() && ok;
  if (!ok && !l.prompter.complained) io.err << "エラー: VARNEKが転送を拒否しました\n";
  return ok ? kExitOk : kExitFailed;
}

VARNEL_COMMAND(Command{"send", "FILE.dat [--cfg FILE.cfg] (--port N | --device PATH)",
                       "send the schedule, every time table and pattern (and the general settings) to the device",
                       RunSend});

}  // namespace
}  // namespace varnel::cli
