#pragma once
// What `varnel send` and `varnel restore` share: the checked send of a
// programme already in the link's data set, with the plan printed before
// the send (or alone, with --dry-run), the backup's path printed on every
// send, SIGINT and SIGTERM taken between two exchanges, and what the device
// holds told in English when the send did not end well.

#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/link_cli.h"
#include "core/link/send_outcome.h"
#include "core/session/send_plan.h"

namespace varnel::cli {

struct SendOptions {
  std::string name;  // "send", "restore": the command's name in messages
  bool backup = true;
  bool verify = false;
  bool dry_run = false;  // print the plan, write nothing
  bool force = false;    // send also when nothing differs
};

// Takes --no-backup, --verify, --dry-run and --force out of args.
SendOptions TakeSendOptions(std::vector<std::string>& args, const std::string& name);

// Connects, sends and disconnects; returns the exit code (0, 1, or 128 plus
// the signal that stopped it).
int RunCheckedSend(CliLink& link, const PortChoice& choice, const SendOptions& options, CommandIo& io);

// The plan in English, one line each: what is added, removed, or changed
// with its fields from what the device holds to what the send writes, and
// their number; or the parts the send transfers when the device was not read.
std::string PlanText(const SendPlan& plan);

// "the new schedule, new time tables 1-4, time table 5 new up to step 3;
// everything else as before" (what a send left on the device).
std::string HeldText(const SendOutcome& outcome);

}  // namespace varnel::cli
