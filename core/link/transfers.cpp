#include "core/link/transfers.h"

#include "core/data/date_text.h"
#include "core/data/slot_list.h"
#include "core/link/line_layouts.h"

namespace varnel {
namespace {

// A failure inside a receive: carries the message shown once at the end.
struct TransferAbort {
  const char* message;
};

// Keeps LinkBusy raised for the scope's lifetime.
class BusyScope {
 public:
  explicit BusyScope(LinkState& s) : s_(s) { ++s_.LinkBusy; }
  ~BusyScope() { --s_.LinkBusy; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  LinkState& s_;
};

}  // namespace

Transfers::Transfers(DeviceData& data, DeviceLink& link, TransferHost& host, const Clock& clock)
    : data_(data), link_(link), host_(host), clock_(clock) {}

bool Transfers::CanSendHdrInfo() {
  if (!state().Connected || !data_.Hdr.HdrInfoChanged) return false;
  for (int sel : host_.SelectedHdrInfo()) {
    if (sel < 0) return false;
  }
  return true;
}

bool Transfers::CanTestRun(int pattern, int row) const {
  return pattern >= 0 && pattern < kPatternCount && row >= 1 && row <= kRecordCount &&
         data_.Patterns[pattern].Records[row - 1].Target != kTargetEmpty;
}

bool Transfers::Connect() {
  connect_receive_ = ReceiveResult::Cancelled;
  state().Connected = link_.SendCommand("!C\r");
  if (!state().Connected) return false;
  link_.SendCommand("!S\r");
  if (link_.Prompt().AskYesNo(kAskReceiveText, kConfirmCaption)) {
    connect_receive_ = ExecuteReceiveAll();
    return true;
  }
  {
    BusyScope busy(state());
    state().FirmwareVersion = 0;
    state().FirmwareVersion = ParseVersionReply(link_.RequestLine(VersionRequest()));
  }
  for (auto& t : data_.Tables) t.SendPending = true;
  return true;
}

ReceiveResult Transfers::ExecuteReceiveAll() {
  if (!CanReceive()) return ReceiveResult::Cancelled;
  return ReceiveAll();
}

ReceiveResult Transfers::ReceiveAll() {
  if (host_.AskSaveChanges() == SaveAnswer::Cancel) return ReceiveResult::Cancelled;
  BusyScope busy(state());
  ReceiveResult result = ReceiveResult::Done;
  if (!link_.SendCommand("!S\r")) {
    result = ReceiveResult::Refused;
  } else {
    try {
      ReceiveBody();
    } catch (const TransferAbort& abort) {
      result = ReceiveResult::Failed;
      link_.Prompt().ShowError(abort.message, kErrorCaption);
    }
  }
  host_.ProgressFinish();
  host_.ReceiveFinished();
  return result;
}

void Transfers::ReceiveBody() {
  state().FirmwareVersion = 0;
  state().FirmwareVersion = ParseVersionReply(link_.RequestLine(VersionRequest()));
  if (state().FirmwareVersion <= 99) throw TransferAbort{kBadVersionText};

  // General settings.
  host_.ProgressStart(kHdrGetProgress);
  link_.Port().Pause(kReceivePauseMs);
  {
    const std::string reply = link_.RequestLine(HdrRequest());
    if (reply.size() != kHdrLineLength) throw TransferAbort{kHdrFailedText};
    ParseHdrReply(reply, data_.Hdr);
    host_.ShowHdrInfo(data_.Hdr);
    data_.Hdr.HdrInfoChanged = false;
  }

  // Schedule, up to its first empty entry.
  host_.ProgressFinish();
  host_.ProgressStart(kSchGetProgress);
  link_.Port().Pause(kReceivePauseMs);
  for (int i = 0; i < kSchItemCount; ++i) {
    const std::string reply = link_.RequestLine(SchRequest(i));
    if (reply.size() != kSchLineLength) throw TransferAbort{kSchFailedText};
    if (SchReplyEntry(reply) != i) continue;  // an answer for another entry is not used
    if (HexField(reply, 5, 2, 0) == kSchEmpty) {
      data_.Schedule[i].Kind = kSchEmpty;
      ClearSlotsAfter(data_.Schedule, i);
      break;
    }
    ParseSchReply(reply, data_.Schedule[i]);
    host_.ProgressSet(static_cast<double>(i) / kSchItemCount);
  }
  host_.ScheduleReceived();

  // Time tables.
  host_.ProgressFinish();
  host_.ProgressStart(kTblGetProgress);
  for (int t = 0; t < kTableCount; ++t) {
    auto& steps = data_.Tables[t].Steps;
    for (int s = 0; s < kStepCount; ++s) {
      const std::string reply = link_.RequestLine(StepRequest(t, s));
      if (reply.size() != kStepLineLength) throw TransferAbort{kTblFailedText};
      ParseStepReply(reply, steps[s]);
      if (!SlotUsed(steps[s])) {
        ClearSlotsAfter(steps, s);
        break;
      }
    }
    data_.Tables[t].SendPending = false;
    host_.ProgressSet(static_cast<double>(t) / kTableCount);
  }

  // Patterns.
  host_.ProgressStart(kPtnGetProgress);
  for (int p = 0; p < kPatternCount; ++p) {
    auto& recs = data_.Patterns[p].Records;
    for (int r = 0; r < kRecordCount; ++r) {
      const std::string reply = link_.RequestLine(RecRequest(p, r));
      if (reply.size() != kRecLineLength) throw TransferAbort{kPtnFailedText};
      ParseRecReply(reply, recs[r]);
      if (!SlotUsed(recs[r])) {
        ClearSlotsAfter(recs, r);
        break;
      }
    }
    data_.Patterns[p].SendPending = false;
    host_.ProgressSet(static_cast<double>(p) / kPatternCount);
  }
}

bool Transfers::ExecuteSendHdrInfo() {
  if (!CanSendHdrInfo()) return true;
  return SendHdrInfo();
}

bool Transfers::SendHdrInfo() {
  if (!data_.Hdr.HdrInfoChanged) return true;
  host_.BusyCursor(true);
  host_.ProgressStart(kHdrPutProgress);
  HdrFromSelections(host_.SelectedHdrInfo(), data_.Hdr);
  const bool ok = link_.SendCommand(HdrLine(data_.Hdr));
  host_.ProgressFinish();
  host_.BusyCursor(false);
  data_.Hdr.HdrInfoChanged = false;
  return ok;
}

bool Transfers::ExecuteSendAll() {
  if (!CanSendAll()) return false;
  return SendAll();
}

bool Transfers::SendAll() {
  BusyScope busy(state());
  bool all_ok = ExecuteSendHdrInfo();

  host_.ProgressStart(kSchPutProgress);
  for (int i = 0; i < kSchItemCount; ++i) {
    const SchItem& it = data_.Schedule[i];
    if (!link_.SendCommand(SchLine(i, it))) {
      all_ok = false;
      break;
    }
    if (!SlotUsed(it)) break;  // the first empty entry ends the schedule
    host_.ProgressSet(static_cast<double>(i) / kSchItemCount);
  }

  host_.ProgressFinish();
  host_.ProgressStart(kTblPutProgress);
  for (int t = 0; t < kTableCount; ++t) {
    TimeTable& table = data_.Tables[t];
    if (table.SendPending) {
      for (int s = 0; s < kStepCount; ++s) {
        if (!link_.SendCommand(StepLine(t, s, table.Steps[s]))) {
          all_ok = false;
          break;
        }
        if (!SlotUsed(table.Steps[s])) break;
      }
      table.SendPending = false;
    }
    host_.ProgressSet(static_cast<double>(t) / kTableCount);
  }

  host_.ProgressFinish();
  host_.ProgressStart(kPtnPutProgress);
  for (int p = 0; p < kPatternCount; ++p) {
    Pattern& pattern = data_.Patterns[p];
    if (pattern.SendPending) {
      for (int r = 0; r < kRecordCount; ++r) {
        if (!link_.SendCommand(RecLine(p, r, pattern.Records[r]))) {
          all_ok = false;
          break;
        }
        if (!SlotUsed(pattern.Records[r])) break;
      }
      pattern.SendPending = false;
    }
    host_.ProgressSet(static_cast<double>(p) / kPatternCount);
  }

  host_.ProgressFinish();
  host_.SendFinished();
  return all_ok;
}

bool Transfers::Disconnect() {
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
  for (int i = 0; i < 100; ++i) {
    t = DecodeTime(clock_.Now());
    if (t.Millisecond <= 99) break;
  }
  const DateParts d = DecodeDate(clock_.Now());
  return SendClock(d.Year, d.Month, d.Day, t.Hour, t.Minute, t.Second);
}

bool Transfers::SetTimeEntered() {
  const auto text = link_.Prompt().InputBox(kInpTimeCaption, kInpTimePrompt, "");
  if (!text) return false;
  TimeParts t{};
  try {
    t = DecodeTime(ParseDateTimeText(*text));
  } catch (const DateConvertError&) {
    link_.Prompt().ShowError(kBadTimeText, kErrorCaption);
    return false;
  }
  const DateParts d = DecodeDate(clock_.Now());
  return SendClock(d.Year, d.Month, d.Day, t.Hour, t.Minute, t.Second);
}

bool Transfers::TestRun(int pattern, int row) {
  if (pattern < 0 || pattern >= kPatternCount || row < 1 || row > kRecordCount) return false;
  return link_.SendCommand(TestRunLine(pattern, row - 1, data_.Patterns[pattern].Records[row - 1]));
}

}  // namespace varnel
