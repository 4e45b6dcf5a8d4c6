#include <ostream>

#include "cli/command.h"
#include "core/data/programme_files.h"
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

  CliLink l(choice, io.err);
  if (!l.Open()) {
    io.err << "エラー: ポートを開けません: " << l.Name() << "\n";
    return kExitFailed;
  }
  l.prompter.yes_answer = true;  // "データを受信しますか？"
  if (!l.transfers.Connect()) return kExitFailed;  // the warning is shown already
  const ReceiveResult result = l.transfers.ConnectReceiveResult();
  l.transfers.Disconnect();
  if (result != ReceiveResult::Done) {
    if (!l.prompter.complained) io.err << "エラー: データを受信できませんでした\n";
    return kExitFailed;
  }
  try {
    WriteProgramme(*out, l.data);
    if (cfg) WriteSettings(*cfg, l.data);
  } catch (const std::exception& e) {
    io.err << "エラー: " << e.what() << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

VARNEL_COMMAND(Command{"receive", "(--port N | --device PATH) -o FILE.dat [--cfg FILE.cfg]",
                       "receive the whole programme from the device and write it to files", RunReceive});

}  // namespace
}  // namespace varnel::cli
