#pragma once
// What the device commands of the command line share: the choice of port,
// a prompter that writes to stderr and answers from the command's options,
// and a transfer host that shows progress on a terminal.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/common/clock.h"
#include "core/link/exchange.h"
#include "core/link/link_port.h"
#include "core/link/transfer_host.h"
#include "core/link/transfers.h"
#include "core/common/prompter.h"
#include "platform/serial/com_port_access.h"

namespace varnel::cli {

// Takes "--port N" or "--device PATH" out of args (exactly one is needed;
// UsageError otherwise).
struct PortChoice {
  int port = 0;
  std::string device;
};
PortChoice TakePortChoice(std::vector<std::string>& args);
// The PC clock the device commands read.
const Clock& CliClock();

// Answers every question with yes_answer and every input box with nothing:
// the command line asks nothing of the person at the terminal.
class CliPrompter final : public Prompter {
 public:
  explicit CliPrompter(std::ostream& err) : err_(err) {}
  bool yes_answer = false;

  void ShowError(const std::string& text, const std::string& caption) override;
  void ShowWarning(const std::string& text, const std::string& caption) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  Answer AskYesNoCancel(const std::string& text, const std::string& caption) override;
  std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& initial) override;
  void Beep() override {}
  // The command line's English (cli/english).
  std::string Words(const FileProblem& problem) override;
  std::string Words(const std::string& path, const DataFileNotes& notes) override;
  std::string Words(const TransferFailure& failure) override;

  // Whether an error or warning was shown.
  bool complained = false;

 private:
  std::ostream& err_;
};

class CliHost final : public TransferHost {
 public:
  CliHost(DeviceData& data, std::ostream& err, bool show_progress)
      : data_(data), err_(err), show_progress_(show_progress) {}
  SaveAnswer AskSaveChanges() override { return SaveAnswer::Ok; }
  void ShowHdrInfo(const HdrInfo&) override {}
  HdrSelections SelectedHdrInfo() override;
  void ReceiveFinished() override {}
  void SendFinished() override {}
  void ProgressStart(TransferStep step) override;
  void ProgressSet(double fraction) override;
  void ProgressFinish() override;
  // A SIGINT or SIGTERM taken by an InterruptGuard stops the transfer.
  bool StopRequested() override;

 private:
  DeviceData& data_;
  std::ostream& err_;
  bool show_progress_;
  std::string text_;
  int shown_percent_ = -1;
};

// An open link to the device on the chosen port, with its state.
class CliLink {
 public:
  CliLink(const PortChoice& choice, std::ostream& err);
  ~CliLink();
  bool Open() const { return port_ != nullptr; }
  std::string Name() const;
  // Writes why the port did not open (with what to do when the system
  // refuses it to the user); returns kExitFailed.
  int ReportOpenFailure(std::ostream& err) const;

  DeviceData data;
  LinkState state;
  CliPrompter prompter;
  CliHost host;
  DeviceLink link;
  Transfers transfers;

 private:
  PortChoice choice_;
  platform::ComPortAccess com_ports_;
  LinkPort com_port_{com_ports_, state};  // a port chosen by COM number
  std::unique_ptr<SerialPort> own_;       // a port chosen by device path
  SerialPort* port_ = nullptr;
};

}  // namespace varnel::cli
