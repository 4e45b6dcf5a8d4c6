#include <memory>
#include <ostream>

#include "cli/command.h"
#include "cli/english.h"
#include "cli/link_cli.h"
#include "core/data/programme_files.h"
#include "core/tools/device_compare.h"

namespace varnel::cli {
namespace {

// Exit codes: 0 the same on the device, 1 they differ, 2 bad usage or the
// device could not be read.
int RunCompare(const std::vector<std::string>& given, CommandIo& io) {
  std::vector<std::string> args = given;
  const PortChoice choice = TakePortChoice(args);
  const auto cfg = TakeOption(args, "--cfg");
  if (args.size() != 1 || args[0].empty() || args[0][0] == '-') throw UsageError{"one data file is needed"};

  auto file = std::make_unique<DeviceData>();
  try {
    ReadProgramme(args[0], *file);
    if (cfg) ReadSettings(*cfg, *file);
  } catch (const std::exception& e) {
    io.err << "varnel compare: " << InEnglish(e.what()) << "\n";
    return kExitUsage;
  }
  CliLink l(choice, io.err);
  if (!l.Open()) {
    l.ReportOpenFailure(io.err);
    return kExitUsage;
  }
  if (!l.transfers.ConnectLink()) {
    if (!l.prompter.complained) io.err << "varnel compare: the device refused the connection\n";
    return kExitUsage;
  }
  auto device = std::make_unique<DeviceData>();
  const bool read = l.transfers.ReadDevice(*device);
  if (l.state.Connected) l.transfers.Disconnect();
  if (!read) return kExitUsage;  // the reason is shown already
  // Without a settings file the general settings are not compared.
  if (!cfg) file->Hdr = device->Hdr;

  const std::vector<DeviceDifference> diffs = CompareOnDevice(*file, *device);
  for (const auto& d : diffs) io.out << DifferenceText(d, kFileLabel, kDeviceLabel) << "\n";
  io.out << CompareSummary(diffs.size()) << "\n";
  return diffs.empty() ? kExitOk : kExitFailed;
}

VARNEL_COMMAND(Command{"compare", "(--port N | --device PATH) FILE.dat [--cfg FILE.cfg]",
                       "compare the device's programme with a data file (and settings file): one line per "
                       "difference; exit 0 when equal, 1 when they differ, 2 on bad usage or a link failure",
                       RunCompare});

}  // namespace
}  // namespace varnel::cli
