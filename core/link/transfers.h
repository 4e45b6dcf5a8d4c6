#pragma once
// The transfer commands: connect, receive all, send all, send the general
// settings, disconnect, 前実行, the two clock commands and the test run.
// They work on the one data set and the link state; what they need from the
// window comes through TransferHost and the Prompter. A command asks nothing
// of the person while it talks to the device; connect's offer to receive is
// the caller's question, asked through the function it passes.

#include <functional>
#include <memory>
#include <string>

#include "core/common/clock.h"
#include "core/data/device_data.h"
#include "core/data/programme_parts.h"
#include "core/link/exchange.h"
#include "core/link/line_layouts.h"
#include "core/link/send_outcome.h"
#include "core/link/transfer_failure.h"
#include "core/link/transfer_host.h"

namespace varnel {

// What fails is a TransferFailure and the progress a TransferStep, each put
// into the person's words at the edge.

// The pauses of a receive before the general settings and the schedule.
inline constexpr int kReceivePauseMs = 500;

// How a receive ended.
enum class ReceiveResult {
  Done,       // everything received
  Cancelled,  // the save question was cancelled; nothing happened
  Refused,    // "!S" was not acknowledged
  Failed,     // stopped at a failure, which was shown
};

class Transfers {
 public:
  Transfers(DeviceData& data, DeviceLink& link, TransferHost& host, const Clock& clock);

  // Enabling rules.
  bool CanConnect() const { return PortUsable(state()); }
  bool CanDisconnect() const { return state().Connected; }
  bool CanReceive() const { return state().Connected; }
  bool CanSendAll() const { return state().Connected; }
  bool CanSendHdrInfo();
  bool CanSetClock() const { return PortUsable(state()); }
  bool CanLastExe() const { return !state().Connected; }
  bool CanTestRun(int pattern, int row) const;

  // The link operation of the connect: "!C" and, when it was accepted,
  // "!S". Returns whether the device accepted "!C" (Connected follows it).
  // The command line connects with this alone.
  bool ConnectLink();
  // The window's connect: the link operation, then the offer to receive,
  // `receive_wanted`, asked while no status poll runs (yes runs receive all
  // when it is enabled; no reads the version and marks every table to be
  // sent). Returns whether the device accepted "!C".
  bool Connect(const std::function<bool()>& receive_wanted);
  // How the receive that Connect ran ended; Cancelled when it ran none.
  ReceiveResult ConnectReceiveResult() const { return connect_receive_; }
  // Runs only when enabled.
  ReceiveResult ExecuteReceiveAll();
  ReceiveResult ReceiveAll();
  // Returns false when a line was refused (the send goes on with the next
  // table or pattern) or unanswered (the send ends there, with the one
  // warning of the unanswered line), or when the host asked to stop. Only a
  // send that every line took tells the host SendFinished.
  bool ExecuteSendAll();
  bool SendAll();
  // What a send all would send now: the schedule, the general settings when
  // they changed and may be applied, the tables and patterns marked.
  ProgrammeParts PartsToSend();
  // Puts the data in the order the device will hold it (the pages first,
  // then PutInSendOrder), then checks that the device can hold what a send
  // all would send now; when it cannot, shows which entries, steps or
  // settings stop it and returns false. Sends nothing. SendAll runs it
  // before its first line.
  bool PrepareSend();
  // The layouts of the record lines a send writes (the device's by default).
  void UseLayouts(SendLayouts layouts) { layouts_ = std::move(layouts); }
  // What the last send all left on the device and how it ended.
  const SendOutcome& LastSend() const { return last_send_; }
  // What this program knows the device holds in the present connection:
  // what it received or read in it, with what it sent since; null when it
  // knows nothing (not connected, another connection, a part the device
  // took only partly, a record line sent by hand).
  const DeviceData* Known() const;
  void ForgetKnown() { known_.reset(); }
  // The general settings a send would write: the data's, with the lists'
  // selections the host shows.
  HdrInfo SettingsToSend();
  // The device holds already what a send all would write: the marks are
  // cleared as after that send, and nothing is sent.
  void TakeAsSent();
  // The connect the device accepted last (LinkState::Connection).
  int Connection() const { return state().Connection; }
  // Reads what the device holds into `got` (a copy the caller made: comments
  // and tags stay), leaving the data set and the host's state alone; false
  // after showing why it failed. Used by the backup, the verification and
  // the comparison.
  bool ReadDevice(DeviceData& got);
  const DeviceData& data() const { return data_; }
  // The link's prompter: what the transfers show and the words for it.
  Prompter& Prompt() { return link_.Prompt(); }
  // Sends ":I" when HdrInfoChanged; returns the acknowledgement. Settings
  // the device cannot hold are shown and not sent (false).
  bool ExecuteSendHdrInfo();
  bool SendHdrInfo();
  // True when "!X" was acknowledged.
  bool Disconnect();
  bool LastExe();
  bool SetTimeFromPc();
  // Sets the device clock to `time` (hours 0..23, minutes and seconds
  // 0..59) on today's date by the PC clock. Asking for the time is the
  // caller's: the window's input box, the command line's --time.
  bool SetTimeEntered(const TimeParts& time);
  // Test run of the record shown in grid row `row` (1..50) of pattern
  // `pattern`; does nothing outside those ranges.
  bool TestRun(int pattern, int row);

 private:
  const LinkState& state() const { return link_.State(); }
  LinkState& state() { return link_.State(); }
  // Fills `got` from the device; throws at the first reply that does not fit.
  void ReceiveInto(DeviceData& got);
  // The device holds `got` in the present connection.
  void SetKnown(const DeviceData& got);
  // The device took the parts of the data set the last send says it did.
  void KnownAfterSend();
  bool SendClock(int year, int month, int day, int hour, int minute, int second);

  DeviceData& data_;
  DeviceLink& link_;
  TransferHost& host_;
  const Clock& clock_;
  ReceiveResult connect_receive_ = ReceiveResult::Cancelled;
  SendLayouts layouts_;
  SendOutcome last_send_;
  std::unique_ptr<DeviceData> known_;
  int known_connection_ = 0;
};

}  // namespace varnel
