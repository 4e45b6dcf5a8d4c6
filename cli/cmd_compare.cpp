#include <memory>
#include <ostream>

#include "cli/command.h"
#include "cli/data_file_args.h"
#include "cli/link_cli.h"
#include "core/data/programme_files.h"
#include "core/tools/device_compare.h"

namespace varnel::cli {
namespace {

int RunCompare(const std::vector<std::string>& given, CommandIo& io) {
  std::vector<std::string> args = given;
  const PortChoice choice = TakePortChoice(args);
  const auto cfg = TakeOption(args, "--cfg");
  if (args.size() != 1 || args[0].empty() || args[0][0] == '-') throw UsageError{"one data file is needed"};

  // The files are read before the port is opened: a file that fails is
  // trouble (exit 2) without a word to the device.
  const LoadedData loaded = LoadDataFile(args[0], io);
  DeviceData& file = *loaded.data;
  if (cfg) ReadSettings(*cfg, file);
  CliLink l(choice, io.err);
  if (!l.Open()) {
    l.ReportOpenFailure(io.err);
    return kExitTrouble;
  }
  if (!l.transfers.ConnectLink()) {
    if (!l.prompter.complained) io.err << "varnel compare: the device refused the connection\n";
    return kExitTrouble;
  }
  auto device = std::make_unique<DeviceData>();
  const bool read = l.transfers.ReadDevice(*device);
  if (l.state.Connected) l.transfers.Disconnect();
  if (!read) return kExitTrouble;  // the reason is shown already
  // Without a settings file the general settings are not compared.
  ProgrammeParts parts;
  parts.settings = cfg.has_value();
  const std::vector<DeviceDifference> diffs = CompareOnDevice(file, *device, parts);
  for (const auto& d : diffs) io.out << DifferenceText(d, kFileLabel, kDeviceLabel) << "\n";
  io.out << CompareSummary(diffs.size()) << "\n";
  if (loaded.incomplete) return kExitTrouble;
  return diffs.empty() ? kExitNothingFound : kExitFound;
}

VARNEL_COMMAND(Command{"compare", "(--port N | --device PATH) FILE.dat [--cfg FILE.cfg]",
                       "compare the device's programme with a data file (and settings file): one line per "
                       "difference, then the count",
                       RunCompare, CommandKind::Question});

}  // namespace
}  // namespace varnel::cli
