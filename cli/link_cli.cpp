/*
 * Puts together the device commands' link. It holds the port chosen on the command line and a
 * prompter that writes errors and warnings to stderr and answers every question from a preset
 * flag. It also holds a transfer host that draws a one-line percentage on a terminal and stops
 * when a signal is caught. CliLink's members are built in declaration order, so the data, state,
 * prompter and host exist before the link and transfers take them. Its constructor then points the
 * link at a port opened by COM number or by device path.
 */
#include "cli/link_cli.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "cli/command.h"
#include "cli/english.h"
#include "cli/interrupt.h"
#include "core/common/clock.h"
#include "core/link/port_permission.h"
#include "platform/serial/com_ports.h"
#include "platform/serial/termios_port.h"

namespace varnel::cli {
namespace {

}  // namespace

const Clock& CliClock() {
  static const SystemClock clock;
  return clock;
}

PortChoice TakePortChoice(std::vector<std::string>& args) {
  PortChoice c;
  const auto port = TakeOption(args, "--port");
  const auto device = TakeOption(args, "--device");
  // Both given or neither given make has_value equal, so both cases are refused.
  if (port.has_value() == device.has_value()) throw UsageError{"give either --port N or --device PATH"};
  if (port) {
    char* end = nullptr;
    const long n = std::strtol(port->c_str(), &end, 10);
    // The whole text must be the number: "3x" stops strtol at 'x' and is refused, and the number
    // must fall in 1..kMaxComPort.
    if (port->empty() || *end != '\0' || n < 1 || n > platform::kMaxComPort) {
      throw UsageError{"--port needs a number from 1 to 16"};
    }
    c.port = static_cast<int>(n);
  } else {
    if (device->empty()) throw UsageError{"--device needs a path"};
    c.device = *device;
  }
  return c;
}

// A box's caption is the window's title: the command line says what kind
// of message it is.
void CliPrompter::ShowError(const std::string& text, const std::string&) {
  complained = true;
  err_ << "varnel: error: " << text << "\n";
}

void CliPrompter::ShowWarning(const std::string& text, const std::string&) {
  complained = true;
  err_ << "varnel: warning: " << text << "\n";
}

bool CliPrompter::AskYesNo(const std::string&, const std::string&) {
  return yes_answer;
}

Answer CliPrompter::AskYesNoCancel(const std::string&, const std::string&) {
  return yes_answer ? Answer::Yes : Answer::No;
}

std::optional<std::string> CliPrompter::InputBox(const std::string&, const std::string&, const std::string&) {
  return std::nullopt;
}

std::string CliPrompter::Words(const FileProblem& problem) { return InEnglish(problem); }

std::string CliPrompter::Words(const TransferFailure& failure) { return InEnglish(failure); }

std::string CliPrompter::Words(const std::string& path, const DataFileNotes& notes) {
  return InEnglish(path, notes);
}

HdrSelections CliHost::SelectedHdrInfo() {
  // Without lists, the general settings held in the data set are the choice.
  return HdrToSelections(data_.Hdr);
}

bool CliHost::StopRequested() { return InterruptGuard::Signal() != 0; }

void CliHost::ProgressStart(TransferStep step) {
  // Any earlier line is erased first, and shown_percent_ is reset so that the 0% line is always
  // drawn.
  ProgressFinish();
  text_ = InEnglish(step);
  shown_percent_ = -1;
  ProgressSet(0.0);
}

void CliHost::ProgressSet(double fraction) {
  if (!show_progress_ || text_.empty()) return;
  // Truncates, so 0.999 shows 99%; the line is redrawn only when the whole percent changes, with
  // \r returning to its start and ESC[K erasing what a longer line left.
  const int percent = static_cast<int>(fraction * 100.0);
  if (percent == shown_percent_) return;
  shown_percent_ = percent;
  err_ << "\r" << text_ << " " << percent << "%\x1b[K" << std::flush;
}

void CliHost::ProgressFinish() {
  // Clearing text_ makes ProgressSet draw nothing until the next ProgressStart.
  if (show_progress_ && !text_.empty()) err_ << "\r\x1b[K" << std::flush;
  text_.clear();
}

// Progress is drawn only when stderr is a terminal, so redirected stderr gets no carriage returns
// or escape codes.
CliLink::CliLink(const PortChoice& choice, std::ostream& err)
    : prompter(err),
      host(data, err, ::isatty(STDERR_FILENO) == 1),
      link(state, prompter),
      transfers(data, link, host, CliClock()),
      choice_(choice) {
  // The device link always runs at 19200 baud, 8 data bits, no parity, one
  // stop bit.
  if (choice.port > 0) {
    com_port_.Choose(choice.port);
    port_ = com_port_.Port();
  } else {
    // A device path opens a port owned by own_; a null result leaves port_ null, so Open() is
    // false.
    own_ = platform::TermiosPort::Open(choice.device, platform::kLinkSpeedCode, platform::kLinkFormatByte);
    port_ = own_.get();
    state.PortOpen = port_ != nullptr;
  }
  link.SetPort(port_);
}

CliLink::~CliLink() {
  // The link lets go of the port first, because own_ is destroyed before link when the members are
  // torn down.
  link.SetPort(nullptr);
  com_port_.Close();
}

int CliLink::ReportOpenFailure(std::ostream& err) const {
  // Which permission check applies follows how the port was chosen: by COM number or by device
  // path.
  const bool denied = choice_.port > 0 ? com_port_.AccessDenied()
                                       : platform::DeviceAccessDenied(choice_.device);
  err << "varnel: cannot open the port " << Name();
  if (choice_.port > 0) err << " (" << platform::ComPortPath(choice_.port) << ")";
  err << (denied ? std::string(": ") + kPortPermissionTextEn : std::string(": no such device, or in use")) << "\n";
  return kExitFailed;
}

std::string CliLink::Name() const {
  return choice_.port > 0 ? "COM" + std::to_string(choice_.port) : choice_.device;
}

}  // namespace varnel::cli
