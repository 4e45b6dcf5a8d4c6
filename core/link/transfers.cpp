/*
 * Runs the device transfer commands over DeviceLink and reports through TransferHost: connect,
 * receive, read, send, disconnect, clock setting and test runs. A receive fills a copy and
 * replaces the data only when it is complete. A failure or a stop inside it is thrown as
 * TransferAbort and shown at most once. A send goes part by part and records a SendOutcome in
 * last_send_. known_, the copy of what the device holds, counts only for the connection it was
 * taken in. LinkBusyScope raises LinkBusy around exchanges so the status poll waits.
 */
#include "core/link/transfers.h"

#include <memory>
#include <optional>

#include "core/data/send_order.h"
#include "core/data/slot_list.h"
#include "core/link/line_layouts.h"
#include "core/link/send_check.h"

namespace varnel {
namespace {

// A failure inside a receive: carries what is shown once at the end;
// none when the host asked to stop (a stop is no failure).
struct TransferAbort {
  // Empty when the host asked to stop, so ShowAbort then shows nothing.
  std::optional<TransferFailure> failure;
};

void ShowFailure(Prompter& prompter, const TransferFailure& failure) {
  prompter.ShowError(prompter.Words(failure), kErrorCaption);
}

void ShowAbort(const TransferAbort& abort, Prompter& prompter) {
  if (abort.failure) ShowFailure(prompter, *abort.failure);
}

// Throws when the reply to a request of `phase` (for `part`, `slot`) is not
// the one asked for.
void CheckReply(const std::string& reply, bool fits, bool shape, TransferPhase phase, int part = -1,
                int slot = -1) {
  // ReplyFault gives nothing for a fitting reply, so only a fault throws; the failure carries
  // phase, part and slot for the message.
  if (const auto kind = ReplyFault(reply, fits, shape)) {
    throw TransferAbort{TransferFailure(phase, *kind, part, slot)};
  }
}

// The table or pattern and the step or record a numbered reply echoes.
int EchoedPart(const std::string& reply) { return static_cast<int>(HexField(reply, 3, 2, -1)); }
// These echoed numbers feed CheckReply's shape test, so a well-formed reply for another table and
// step counts as WrongEcho rather than Malformed.
int EchoedSlot(const std::string& reply) { return static_cast<int>(HexField(reply, 5, 2, -1)); }

using BusyScope = LinkBusyScope;

}  // namespace

Transfers::Transfers(DeviceData& data, DeviceLink& link, TransferHost& host, const Clock& clock)
    : data_(data), link_(link), host_(host), clock_(clock) {}

// Settings are sendable only while connected, when marked changed, and when every selection list
// has a position; a negative position means none is selected.
bool Transfers::CanSendHdrInfo() {
  if (!state().Connected || !data_.Hdr.HdrInfoChanged) return false;
  for (int sel : host_.SelectedHdrInfo()) {
    if (sel < 0) return false;
  }
  return true;
}

// row counts from 1, so row 1 reads record 0; a record whose target is empty cannot be test-run.
bool Transfers::CanTestRun(int pattern, int row) const {
  return pattern >= 0 && pattern < kPatternCount && row >= 1 && row <= kRecordCount &&
         data_.Patterns[pattern].Records[row - 1].Target != kTargetEmpty;
}

bool Transfers::ConnectLink() {
  BusyScope busy(state());
  // Connected follows the answer to !C: a refused or unanswered connect leaves it false and ends
  // here.
  state().Connected = link_.SendCommand("!C\r");
  if (!state().Connected) return false;
  // Each accepted connect raises Connection, which makes Known drop any copy taken under the
  // previous one; the answer to the following !S is not checked.
  ++state().Connection;
  link_.SendCommand("!S\r");
  return true;
}

bool Transfers::Connect(const std::function<bool()>& receive_wanted) {
  // The question after the connect belongs to it: no status poll meanwhile.
  BusyScope busy(state());
  // Reset first, so a failed connect, or one whose receive is declined, leaves Cancelled as the
  // receive result.
  connect_receive_ = ReceiveResult::Cancelled;
  if (!ConnectLink()) return false;
  if (receive_wanted()) {
    connect_receive_ = ExecuteReceiveAll();
    return true;
  }
  state().FirmwareVersion = 0;
  state().FirmwareVersion = ParseVersionReply(link_.RequestLine(VersionRequest()));
  // Without a receive, what the device's tables hold is unknown, so every table is marked for the
  // next send all.
  for (auto& t : data_.Tables) t.SendPending = true;
  return true;
}

ReceiveResult Transfers::ExecuteReceiveAll() {
  if (!CanReceive()) return ReceiveResult::Cancelled;
  return ReceiveAll();
}

ReceiveResult Transfers::ReceiveAll() {
  BusyScope busy(state());
  // Cancel at the save question ends before any line is sent; a refused start still finishes the
  // progress display.
  if (host_.AskSaveChanges() == SaveAnswer::Cancel) return ReceiveResult::Cancelled;
  if (!link_.SendCommand("!S\r")) {
    host_.ProgressFinish();
    return ReceiveResult::Refused;
  }
  // The receive fills a copy: only a complete one replaces the data set, so
  // a failed receive leaves the data, its file name and its marks as they
  // were.
  auto got = std::make_unique<DeviceData>(data_);
  try {
    ReceiveInto(*got);
  } catch (const TransferAbort& abort) {
    host_.ProgressFinish();
    ShowAbort(abort, link_.Prompt());
    return ReceiveResult::Failed;
  }
  host_.ProgressFinish();
  // Reached only after a complete ReceiveInto: the copy replaces the data and becomes the known
  // device state for this connection.
  data_ = std::move(*got);
  SetKnown(data_);
  host_.ShowHdrInfo(data_.Hdr);
  // The received settings match the device, so they are not marked for sending; the host hooks run
  // once the data is in place.
  data_.Hdr.HdrInfoChanged = false;
  host_.ScheduleReceived();
  host_.ReceiveFinished();
  return ReceiveResult::Done;
}

bool Transfers::ReadDevice(DeviceData& got) {
  BusyScope busy(state());
  if (!link_.SendCommand("!S\r")) {
    // An unanswered start has warned already.
    if (state().Connected) {
      ShowFailure(link_.Prompt(), TransferFailure(TransferPhase::ReadStart, FailureKind::Refused));
    }
    return false;
  }
  try {
    // Unlike ReceiveAll, this fills the caller's target directly, so on failure `got` may be
    // partly filled; the data set itself is never touched.
    ReceiveInto(got);
  } catch (const TransferAbort& abort) {
    host_.ProgressFinish();
    ShowAbort(abort, link_.Prompt());
    return false;
  }
  host_.ProgressFinish();
  SetKnown(got);
  return true;
}

const DeviceData* Transfers::Known() const {
  // known_ counts only while connected and under the Connection value it was taken at; a copy
  // taken at connection 3 reads as null at connection 4.
  const bool current = state().Connected && known_connection_ == state().Connection;
  return current ? known_.get() : nullptr;
}

HdrInfo Transfers::SettingsToSend() {
  HdrInfo hdr = data_.Hdr;
  // Starts from the held settings, so whatever HdrFromSelections does not set keeps its held
  // value.
  HdrFromSelections(host_.SelectedHdrInfo(), hdr);
  return hdr;
}

void Transfers::TakeAsSent() {
  // Adopts the selected settings only when they are sendable; every send mark is then cleared as
  // if all had gone.
  if (CanSendHdrInfo()) data_.Hdr = SettingsToSend();
  data_.Hdr.HdrInfoChanged = false;
  for (auto& t : data_.Tables) t.SendPending = false;
  for (auto& p : data_.Patterns) p.SendPending = false;
  host_.SendFinished();
}

void Transfers::SetKnown(const DeviceData& got) {
  known_ = std::make_unique<DeviceData>(got);
  // Pairs the copy with the current Connection, so Known drops it after a reconnect.
  known_connection_ = state().Connection;
}

void Transfers::KnownAfterSend() {
  if (!Known()) return;
  const SendOutcome& o = last_send_;
  auto partly = [](const PartResult& r) { return r.held == PartHeld::Partly; };
  // A partly taken part leaves the device holding a mix that known_ cannot describe, so the copy
  // is dropped rather than patched.
  bool any_partly = partly(o.hdr) || partly(o.schedule);
  for (const auto& r : o.tables) any_partly = any_partly || partly(r);
  for (const auto& r : o.patterns) any_partly = any_partly || partly(r);
  if (any_partly) {
    known_.reset();
    return;
  }
  auto taken = [](const PartResult& r) { return r.held == PartHeld::New; };
  // Each part taken whole now equals the data, so it is copied into known_; parts left Before keep
  // what was read.
  if (taken(o.hdr)) known_->Hdr = data_.Hdr;
  if (taken(o.schedule)) known_->Schedule = data_.Schedule;
  for (int t = 0; t < kTableCount; ++t) {
    if (taken(o.tables[t])) known_->Tables[t] = data_.Tables[t];
  }
  for (int p = 0; p < kPatternCount; ++p) {
    if (taken(o.patterns[p])) known_->Patterns[p] = data_.Patterns[p];
  }
}

void Transfers::ReceiveInto(DeviceData& got) {
  // Every request of a read goes through here, so a stop asked for ends the
  // read after the request under way.
  auto request = [this](const std::string& line) {
    // A stop checked before each request throws TransferAbort without a failure, so the read ends
    // quietly after the request under way.
    if (host_.StopRequested()) throw TransferAbort{std::nullopt};
    return link_.RequestLine(line);
  };
  // Cleared first, so a failure below leaves no version from an earlier read.
  state().FirmwareVersion = 0;
  {
    const std::string reply = request(VersionRequest());
    // The same test serves as fits and as shape, since only one version record exists.
    const bool fits = reply.size() == kVersionReplyLength && HexField(reply, 3, 3, -1) >= 0;
    CheckReply(reply, fits, fits, TransferPhase::Version);
    state().FirmwareVersion = ParseVersionReply(reply);
    // Versions are times 100, so 99 or below means below 1.00 (95 for 0.95); such firmware ends
    // the read before any settings are requested.
    if (state().FirmwareVersion <= 99) {
      throw TransferAbort{OldFirmwareVersion(state().FirmwareVersion)};
    }
  }

  // General settings.
  host_.ProgressStart(TransferStep::GetSettings);
  link_.Port().Pause(kReceivePauseMs);
  {
    const std::string reply = request(HdrRequest());
    // The shape is passed as false, so a settings reply that does not fit is always Malformed,
    // never WrongEcho.
    CheckReply(reply, HdrReplyFits(reply), false, TransferPhase::Settings);
    ParseHdrReply(reply, got.Hdr);
  }

  // Schedule, up to its first empty entry.
  host_.ProgressFinish();
  host_.ProgressStart(TransferStep::GetSchedule);
  link_.Port().Pause(kReceivePauseMs);
  for (int i = 0; i < kSchItemCount; ++i) {
    const std::string reply = request(SchRequest(i));
    // The shape test asks whether the reply fits the entry it names itself, so a valid reply for
    // another entry is a WrongEcho.
    CheckReply(reply, SchReplyFits(reply, i), SchReplyFits(reply, SchReplyEntry(reply)), TransferPhase::Schedule, -1,
               i);
    // The first empty entry ends the schedule: it is stored as empty, and every later slot of the
    // copy is cleared so no old entries remain past it.
    if (HexField(reply, 5, 2, 0) == kSchEmpty) {
      got.Schedule[i].Kind = kSchEmpty;
      ClearSlotsAfter(got.Schedule, i);
      break;
    }
    ParseSchReply(reply, got.Schedule[i]);
    // Progress is i / kSchItemCount, so it stays below 1 inside the loop.
    host_.ProgressSet(static_cast<double>(i) / kSchItemCount);
  }

  // Time tables.
  host_.ProgressFinish();
  host_.ProgressStart(TransferStep::GetTables);
  for (int t = 0; t < kTableCount; ++t) {
    auto& steps = got.Tables[t].Steps;
    for (int s = 0; s < kStepCount; ++s) {
      const std::string reply = request(StepRequest(t, s));
      CheckReply(reply, StepReplyFits(reply, t, s), StepReplyFits(reply, EchoedPart(reply), EchoedSlot(reply)),
                 TransferPhase::Tables, t, s);
      ParseStepReply(reply, steps[s]);
      // The step is parsed before the test, because the unused step is the table's end marker; it
      // is kept, and the copy's later steps are cleared.
      if (!SlotUsed(steps[s])) {
        ClearSlotsAfter(steps, s);
        break;
      }
    }
    // A received table matches the device, so it is no longer pending.
    got.Tables[t].SendPending = false;
    host_.ProgressSet(static_cast<double>(t) / kTableCount);
  }

  // Patterns.
  host_.ProgressStart(TransferStep::GetPatterns);
  for (int p = 0; p < kPatternCount; ++p) {
    auto& recs = got.Patterns[p].Records;
    for (int r = 0; r < kRecordCount; ++r) {
      const std::string reply = request(RecRequest(p, r));
      CheckReply(reply, RecReplyFits(reply, p, r), RecReplyFits(reply, EchoedPart(reply), EchoedSlot(reply)),
                 TransferPhase::Patterns, p, r);
      ParseRecReply(reply, recs[r]);
      if (!SlotUsed(recs[r])) {
        ClearSlotsAfter(recs, r);
        break;
      }
    }
    got.Patterns[p].SendPending = false;
    host_.ProgressSet(static_cast<double>(p) / kPatternCount);
  }
}

bool Transfers::ExecuteSendHdrInfo() {
  // Having nothing to send counts as success; after a taken send, the known copy's settings follow
  // the data.
  if (!CanSendHdrInfo()) return true;
  const bool taken = SendHdrInfo();
  if (taken && Known()) known_->Hdr = data_.Hdr;
  return taken;
}

bool Transfers::SendHdrInfo() {
  if (!data_.Hdr.HdrInfoChanged) return true;
  const HdrInfo hdr = SettingsToSend();
  // Only the settings part is checked, and any value the device cannot keep stops the send before
  // a line is written.
  const std::vector<CannotHold> cannot = WhatTheDeviceCannotHold(data_, hdr, ProgrammeParts::SettingsOnly());
  if (!cannot.empty()) {
    ShowFailure(link_.Prompt(), CannotHoldValues(cannot));
    return false;
  }
  host_.BusyCursor(true);
  host_.ProgressStart(TransferStep::PutSettings);
  // data_.Hdr takes the sent settings before the line goes out, and the changed mark is cleared
  // whatever the answer.
  data_.Hdr = hdr;
  const bool ok = link_.SendCommand(layouts_.hdr(data_.Hdr));
  host_.ProgressFinish();
  host_.BusyCursor(false);
  data_.Hdr.HdrInfoChanged = false;
  return ok;
}

bool Transfers::ExecuteSendAll() {
  if (!CanSendAll()) return false;
  return SendAll();
}

ProgrammeParts Transfers::PartsToSend() {
  ProgrammeParts parts;
  parts.settings = CanSendHdrInfo();
  for (int t = 0; t < kTableCount; ++t) parts.tables[t] = data_.Tables[t].SendPending;
  for (int p = 0; p < kPatternCount; ++p) parts.patterns[p] = data_.Patterns[p].SendPending;
  return parts;
}

bool Transfers::PrepareSend() {
  // Order matters: the host orders its shown table and pattern first, PutInSendOrder does the
  // rest, and only then are the parts checked, so the check sees the lines as they will be sent.
  host_.PutShownInOrder();
  PutInSendOrder(data_);
  const ProgrammeParts parts = PartsToSend();
  const std::vector<CannotHold> cannot = WhatTheDeviceCannotHold(data_, SettingsToSend(), parts);
  if (cannot.empty()) return true;
  ShowFailure(link_.Prompt(), CannotHoldValues(cannot));
  return false;
}

bool Transfers::SendAll() {
  BusyScope busy(state());
  // Reset for each send and filled as it goes; KnownAfterSend reads it at the end.
  last_send_ = {};
  SendOutcome& out = last_send_;
  if (!PrepareSend()) return false;
  // A line nobody answered ends the send: the device is gone (Connected is
  // cleared and the warning shown), and every further line would wait again.
  // A stop the host asks for ends it the same way, between two lines.
  bool gone = false;
  // Once gone is set, this returns true without asking the host again, so the first end recorded
  // (Interrupted or Unanswered) stays.
  auto stopped = [&] {
    if (!gone && host_.StopRequested()) {
      gone = true;
      out.end = SendEnd::Interrupted;
    }
    return gone;
  };
  // A failed line while still connected is a refusal: the end becomes Refused unless another end
  // was recorded, and the send goes on; a cleared Connected means no answer and skips the rest.
  auto failed = [&] {
    if (!state().Connected) {
      gone = true;
      out.end = SendEnd::Unanswered;
    } else if (out.end == SendEnd::Done) {
      out.end = SendEnd::Refused;
    }
  };
  auto send = [&](const std::string& line) {
    if (stopped()) return false;
    if (link_.SendCommand(line)) return true;
    failed();
    return false;
  };
  // Sends a part's lines up to and including its first unused slot (its end
  // marker); what the device took of it goes into `result`.
  auto send_part = [&](const auto& slots, auto line_of, PartResult& result, auto on_used_taken) {
    int taken = 0;
    bool whole = true;
    // Counts taken lines, the end marker included. Three used steps and then an unused one give
    // taken 4 and New; a refusal at the second line gives Partly with 1; a refusal at the first
    // gives Before.
    for (size_t i = 0; i < slots.size(); ++i) {
      if (!send(line_of(static_cast<int>(i)))) {
        whole = false;
        break;
      }
      ++taken;
      // The unused slot goes out as the end marker and ends the part without calling
      // on_used_taken.
      if (!SlotUsed(slots[i])) break;
      on_used_taken(static_cast<int>(i));
    }
    result = {whole ? PartHeld::New : taken > 0 ? PartHeld::Partly : PartHeld::Before, taken};
  };
  const auto nothing = [](int) {};

  // A false result from SendHdrInfo goes through failed, which records Refused, or Unanswered when
  // the device is gone.
  if (CanSendHdrInfo() && !stopped()) {
    if (SendHdrInfo()) {
      out.hdr = {PartHeld::New, 1};
    } else {
      failed();
    }
  }

  if (!gone) {
    host_.ProgressStart(TransferStep::PutSchedule);
    send_part(data_.Schedule, [&](int i) { return layouts_.sch(i, data_.Schedule[i]); }, out.schedule,
              [&](int i) { host_.ProgressSet(static_cast<double>(i) / kSchItemCount); });
    host_.ProgressFinish();
  }

  if (!gone) host_.ProgressStart(TransferStep::PutTables);
  for (int t = 0; t < kTableCount && !gone; ++t) {
    TimeTable& table = data_.Tables[t];
    if (table.SendPending) {
      send_part(table.Steps, [&](int s) { return layouts_.step(t, s, table.Steps[s]); }, out.tables[t], nothing);
      // A table the device did not hear at all keeps its mark.
      if (!gone) table.SendPending = false;
    }
    // Progress advances for every table, pending or not, until the device is gone.
    host_.ProgressSet(static_cast<double>(t) / kTableCount);
  }

  host_.ProgressFinish();
  if (!gone) host_.ProgressStart(TransferStep::PutPatterns);
  for (int p = 0; p < kPatternCount && !gone; ++p) {
    Pattern& pattern = data_.Patterns[p];
    if (pattern.SendPending) {
      send_part(pattern.Records, [&](int r) { return layouts_.rec(p, r, pattern.Records[r]); }, out.patterns[p],
                nothing);
      if (!gone) pattern.SendPending = false;
    }
    host_.ProgressSet(static_cast<double>(p) / kPatternCount);
  }

  host_.ProgressFinish();
  // KnownAfterSend runs on every outcome, so even a partial send updates or drops known_;
  // SendFinished follows only a send whose every line was taken.
  KnownAfterSend();
  const bool all_ok = out.end == SendEnd::Done;
  if (all_ok) host_.SendFinished();
  return all_ok;
}

bool Transfers::Disconnect() {
  BusyScope busy(state());
  // !P is sent only after !X is taken, and its answer is ignored; Connected is cleared only when
  // !X was taken.
  if (!link_.SendCommand("!X\r")) return false;
  link_.SendCommand("!P\r");
  state().Connected = false;
  return true;
}

bool Transfers::LastExe() {
  return link_.SendCommand("!L\r");
}

bool Transfers::SendClock(int year, int month, int day, int hour, int minute, int second) {
  host_.BusyCursor(true);
  const bool ok = link_.SendCommand(ClockLine(year, month, day, hour, minute, second));
  host_.BusyCursor(false);
  return ok;
}

bool Transfers::SetTimeFromPc() {
  // Take a reading early in its second, so the device is set close to the
  // start of the second it is told.
  TimeParts t{};
  // Polls the clock up to 100 times until the millisecond is at most 99, the first tenth of its
  // second; after 100 tries the last reading is used anyway.
  for (int i = 0; i < 100; ++i) {
    t = DecodeTime(clock_.Now());
    if (t.Millisecond <= 99) break;
  }
  const DateParts d = DecodeDate(clock_.Now());
  return SendClock(d.Year, d.Month, d.Day, t.Hour, t.Minute, t.Second);
}

bool Transfers::SetTimeEntered(const TimeParts& time) {
  const DateParts d = DecodeDate(clock_.Now());
  // Pairs the entered time with today's date from the clock.
  return SendClock(d.Year, d.Month, d.Day, time.Hour, time.Minute, time.Second);
}

bool Transfers::TestRun(int pattern, int row) {
  // The same range check as CanTestRun, without the empty-target test; row - 1 turns the 1-based
  // row into the record index.
  if (pattern < 0 || pattern >= kPatternCount || row < 1 || row > kRecordCount) return false;
  return link_.SendCommand(TestRunLine(pattern, row - 1, data_.Patterns[pattern].Records[row - 1]));
}

}  // namespace varnel
