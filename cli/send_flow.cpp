/*
 * Turns a checked send into console text and an exit code. RunCheckedSend opens the link and arms
 * an InterruptGuard, then connects. With --dry-run it reads the device and prints the plan.
 * Otherwise CheckedSendAll does the backup, the plan, the send and the optional read-back, and
 * calls a confirm callback that prints the backup path and the plan first. After disconnecting,
 * each report result maps to one message and exit code. The helpers build the English for the
 * plan, for what a failed send left on the device, for read-back differences and for the restore
 * command.
 */
#include "cli/send_flow.h"

#include <algorithm>
#include <bitset>
#include <memory>
#include <ostream>

#include "cli/english.h"
#include "cli/interrupt.h"
#include "core/session/checked_send.h"
#include "core/session/plan_line.h"
#include "platform/config_dir.h"

namespace varnel::cli {
namespace {

// A single number when the run has one member, otherwise "first-last": (3,3) gives "3" and (1,4)
// gives "1-4".
std::string Range(int first, int last) {
  return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

// "time tables 1-4", "pattern 2": a run of numbered parts.
std::string Numbered(const char* one, const char* many, int first, int last) {
  // The word is chosen by the run's length: ("pattern", "patterns", 2, 2) gives "pattern 2" and
  // (…, 1, 4) gives "patterns 1-4".
  return std::string(first == last ? one : many) + " " + Range(first, last);
}

std::string RunText(const HeldRun& run) {
  switch (run.kind) {
    case PartKind::Hdr:
      return "the new general settings";
    case PartKind::Schedule:
      return run.held == PartHeld::New ? "the new schedule"
                                       : "the schedule new up to entry " + std::to_string(run.lines);
    case PartKind::Table:
      return run.held == PartHeld::New ? "new " + Numbered("time table", "time tables", run.first, run.last)
                                       : "time table " + std::to_string(run.first) + " new up to step " +
                                             std::to_string(run.lines);
    case PartKind::Pattern:
      return run.held == PartHeld::New ? "new " + Numbered("pattern", "patterns", run.first, run.last)
                                       : "pattern " + std::to_string(run.first) + " new up to record " +
                                             std::to_string(run.lines);
  }
  // Reached only for a kind value outside the cases above; the text is then empty.
  return {};
}

// "1-4, 7" from the marked numbers (counted from 0).
template <std::size_t N>
std::string NumberList(const std::bitset<N>& marked) {
  std::string text;
  // Each run from NumberRuns becomes one Range, and ", " goes only between runs. No marked numbers
  // gives empty text.
  for (const auto& [first, last] : NumberRuns(marked)) text += (text.empty() ? "" : ", ") + Range(first, last);
  return text;
}

// The name a changed field is told with; none where the value names itself
// ("table 3", "weekdays Mon,Tue", "sunset +", a setting's item after the
// setting's place).
std::string FieldWord(DiffField field) {
  // The listed fields fall through to the empty result, which marks them as fields whose value
  // names itself.
  switch (field) {
    case DiffField::Start:
      return "start";
    case DiffField::End:
      return "end";
    case DiffField::Time:
      return "time";
    case DiffField::Params:
      return "parameters";
    case DiffField::Setting:
    case DiffField::Kind:
    case DiffField::Weekdays:
    case DiffField::Holidays:
    case DiffField::Table:
    case DiffField::Pattern:
    case DiffField::Target:
      break;
  }
  return {};
}

// "added table 1, step 4: clock 09:00:00 pattern 2", "removed ...",
// "changed table 1, step 3: time 08:30:00 -> 08:31:00".
constexpr PlanWords kPlanWords = {"added", "removed", "changed", " -> ", ", ", FieldWord, &kDiffInEnglish};

std::string EndText(SendEnd end, int signal) {
  switch (end) {
    case SendEnd::Done:
      return "sent";
    case SendEnd::Refused:
      return "the device refused a line";
    case SendEnd::Unanswered:
      return "the device stopped answering";
    case SendEnd::Interrupted:
      // 15 is SIGTERM's number; any other signal value, including 0, is told as "interrupted".
      return signal == 15 ? "stopped by SIGTERM" : "interrupted";
  }
  return {};
}

// "the read-back found differences", the first differing items (labelled
// sent and read back) and the count.
constexpr size_t kVerifyItemsShown = 5;
std::string VerifyText(const std::vector<DeviceDifference>& differences) {
  std::string text = "the read-back found differences\n";
  // At most kVerifyItemsShown items are listed, but the closing count is the full size: 8
  // differences list 5 items and end with "8 differences".
  for (size_t i = 0; i < std::min(differences.size(), kVerifyItemsShown); ++i) {
    text += DifferenceText(differences[i], "sent", "read back", kDiffInEnglish) + "\n";
  }
  const size_t n = differences.size();
  return text + std::to_string(n) + (n == 1 ? " difference" : " differences") + "\n";
}

std::string RestoreCommand(const std::string& backup, const PortChoice& choice) {
  // A positive port number selects --port, otherwise the device name is used: port 3 gives "varnel
  // restore <backup> --port 3".
  return "varnel restore " + backup + (choice.port > 0 ? " --port " + std::to_string(choice.port)
                                                       : " --device " + choice.device);
}

}  // namespace

std::string PlanText(const SendPlan& plan) {
  // Tested before plan.known, so whenever ChangesNothing holds, this one line is all that is
  // printed.
  if (plan.ChangesNothing()) return "nothing differs from the device\n";
  std::string text;
  // Without a read there are no differences to list, so the parts to send are named instead; the
  // schedule is always among them.
  if (!plan.known) {
    text = "the device was not read; sending";
    if (plan.parts.settings) text += " the general settings,";
    text += " the schedule";
    if (plan.parts.tables.any()) text += ", time tables " + NumberList(plan.parts.tables);
    if (plan.parts.patterns.any()) text += ", patterns " + NumberList(plan.parts.patterns);
    return text + "\n";
  }
  // One PlanLine per difference, followed by the count: "1 change" or "N changes".
  for (const DeviceDifference& d : plan.changes) text += PlanLine(d, kPlanWords) + "\n";
  const size_t n = plan.changes.size();
  return text + std::to_string(n) + (n == 1 ? " change" : " changes") + " to the device\n";
}

std::string HeldText(const SendOutcome& outcome) {
  const std::vector<HeldRun> runs = ChangedParts(outcome);
  // No changed runs means the device kept what it had before the send.
  if (runs.empty()) return "its programme as before";
  std::string text;
  for (const HeldRun& run : runs) text += (text.empty() ? "" : ", ") + RunText(run);
  return text + "; everything else as before";
}

SendOptions TakeSendOptions(std::vector<std::string>& args, const std::string& name) {
  SendOptions o;
  o.name = name;
  // Backup is on by default; only --no-backup turns it off, while the other flags default to off.
  o.backup = !TakeFlag(args, "--no-backup");
  o.verify = TakeFlag(args, "--verify");
  o.dry_run = TakeFlag(args, "--dry-run");
  o.force = TakeFlag(args, "--force");
  return o;
}

int RunCheckedSend(CliLink& l, const PortChoice& choice, const SendOptions& o, CommandIo& io) {
  const std::string who = "varnel " + o.name + ": ";
  // The exit code is whatever ReportOpenFailure returns, after it writes to io.err.
  if (!l.Open()) return l.ReportOpenFailure(io.err);
  // Lives until the function returns, so every later InterruptGuard::Signal() and ExitCode() call
  // reads the signal taken during these exchanges.
  InterruptGuard guard;
  if (!l.transfers.ConnectLink()) {
    // Skipped when the prompter has already complained, so the user does not get a second message
    // about the same refusal.
    if (!l.prompter.complained) io.err << who << "the device refused the connection\n";
    return kExitFailed;
  }
  // Disconnects only while connected and reports the outcome; the Sent case uses that outcome to
  // pick its exit code.
  auto disconnect = [&] {
    if (l.state.Connected) return l.transfers.Disconnect();
    return false;
  };

  if (o.dry_run) {
    // The plan needs what the device holds: it is read, and nothing written.
    // What the device cannot hold is told as a send would tell it.
    const bool prepared = l.transfers.PrepareSend();
    auto held = std::make_unique<DeviceData>();
    // The read runs only if PrepareSend succeeded, because && short-circuits.
    const bool read = prepared && l.transfers.ReadDevice(*held);
    // The plan is built whether or not the read succeeded, but it is printed only after a
    // successful read.
    const SendPlan plan = PlanSend(l.transfers);
    disconnect();
    // The signal is tested before the read result, so an interrupted read exits with the signal's
    // code rather than kExitFailed.
    if (InterruptGuard::Signal() != 0) return InterruptGuard::ExitCode();
    if (!read) return kExitFailed;  // the reason is shown already
    io.out << PlanText(plan);
    return kExitOk;
  }

  SendChecks checks;
  checks.backup = o.backup;
  checks.verify = o.verify;
  // Backups are written to the "backups" folder under the platform's configuration directory.
  checks.backup_folder = platform::ConfigDir() + "/backups";
  ConnectionBackup backup;
  // The backup's path and the plan are printed before the first line goes;
  // a plan that changes nothing sends nothing unless --force.
  const ConfirmSend confirm = [&](const SendPlan& plan) {
    // The path is printed only when a backup was made; with --no-backup it stays empty.
    if (!backup.path.empty()) io.out << "backup of what the device held: " << backup.path << "\n";
    io.out << PlanText(plan) << std::flush;
    // True lets the send go ahead. A plan that changes nothing returns false unless --force was
    // given.
    return o.force || !plan.ChangesNothing();
  };
  const SendReport report = CheckedSendAll(l.transfers, checks, backup, l.prompter, CliClock(), confirm);
  // Disconnects whatever the result. The outcome affects only the exit code of a completed send.
  const bool disconnected = disconnect();

  switch (report.result) {
    case CheckedSendResult::Sent:
      io.out << "sent\n";
      // Even with every line sent, a failed disconnect still ends with kExitFailed.
      return disconnected ? kExitOk : kExitFailed;
    case CheckedSendResult::NothingToSend:
      io.out << "nothing sent (--force sends it all the same)\n";
      return kExitOk;
    case CheckedSendResult::Declined:
      // Declined exits with success and prints nothing here.
      return kExitOk;
    case CheckedSendResult::Refused:
      return kExitFailed;  // the values the device cannot hold were shown
    case CheckedSendResult::Stopped:
      // Stopped means nothing was sent. With a signal recorded, the interrupt is reported;
      // otherwise the backup failed, and its problem is added when the report carries one.
      if (InterruptGuard::Signal() != 0) {
        io.err << who << "interrupted before anything was sent; the device holds its programme as before\n";
        return InterruptGuard::ExitCode();
      }
      io.err << who << "the backup of the device's programme failed"
             << (report.backup_problem ? ": " + InEnglish(*report.backup_problem) : "") << "\n";
      return kExitFailed;
    case CheckedSendResult::VerifyFailed:
      if (InterruptGuard::Signal() != 0) {
        io.err << who << "interrupted during the read-back; every line of the send was taken\n";
        return InterruptGuard::ExitCode();
      }
      // Differences are printed only when the read-back ran; either way the exit code is
      // kExitFailed.
      if (report.verified) io.err << who << VerifyText(report.differences);
      return kExitFailed;
    case CheckedSendResult::SendFailed:
      // SendFailed falls through to the shared report of what the device now holds.
      break;
  }
  // Passing the current signal lets EndText name SIGTERM when it ended the send.
  io.err << who << EndText(report.outcome.end, InterruptGuard::Signal()) << "; the device now holds "
         << HeldText(report.outcome) << "\n";
  if (!report.backup_path.empty()) {
    // The restore hint reuses this run's port choice, so it addresses the same device.
    io.err << who << "what it held before is in " << report.backup_path << "; to put it back: "
           << RestoreCommand(report.backup_path, choice) << "\n";
  } else {
    io.err << who << "no backup was taken (--no-backup)\n";
  }
  // A recorded signal wins over the plain failure code, giving 128 plus the signal.
  return InterruptGuard::Signal() != 0 ? InterruptGuard::ExitCode() : kExitFailed;
}

}  // namespace varnel::cli
