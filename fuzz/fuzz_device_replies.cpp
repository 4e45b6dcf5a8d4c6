// The device's answers to whole transfers come from the fuzzer: each line the
// program writes is answered honestly by the device model, with a damaged
// copy of that answer, with raw bytes, late, cut off or not at all. A
// transfer must end without a crash, within its budgets, with LinkBusy back
// at 0, and without touching what never travels (comments, tags) or what a
// failed receive had not reached yet.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/common/clock.h"
#include "core/link/exchange.h"
#include "core/link/transfers.h"
#include "core/data/schedule_ops.h"
#include "sim/model/varnek_model.h"
#include "tests/sim/transfer_host_fake.h"
#include "tests/support/memory_port.h"
#include "tests/support/script_prompter.h"

namespace {

using namespace varnel;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// A programme with a little of everything, comments and tags included.
void Fill(DeviceData& d) {
  for (int i = 0; i < 4; ++i) {
    SchItem& it = d.Schedule[i];
    it.Kind = i == 3 ? kSchEveryYear : kSchDated;
    SetSchDates(it, {i == 3 ? 2000 : 2025, i + 1, 1}, {i == 3 ? 2000 : 2026, 12, 31});
    it.WeekdayMask = 0x3E;
    it.TableNo = i;
  }
  for (int t = 0; t < kTableCount; ++t) {
    for (int s = 0; s < kStepCount; ++s) {
      TblStep& st = d.Tables[t].Steps[s];
      st.Tag = t * 1000 + s;
      if (t < 3 && s < 2) {
        st.Kind = kStepClock;
        st.Time = 3600 * (s + 7);
        st.PatternNo = static_cast<int16_t>(s);
        st.Comment = "朝の点灯";
      }
    }
  }
  for (int p = 0; p < kPatternCount; ++p) {
    for (int r = 0; r < kRecordCount; ++r) {
      PtnRec& rec = d.Patterns[p].Records[r];
      rec.Tag = p * 1000 + r;
      if (p < 2 && r < 2) {
        rec.Target = r ? kTargetSer1 : kTargetContact;
        rec.Time = 5 * r;
        rec.Params[0] = 2;
        rec.Params[1] = 'P';
        rec.Params[2] = '1';
        rec.Comment = "送出";
      }
    }
  }
}

bool SameTablesAndPatterns(const DeviceData& a, const DeviceData& b, bool tables) {
  for (int t = 0; tables && t < kTableCount; ++t) {
    for (int s = 0; s < kStepCount; ++s) {
      const TblStep &x = a.Tables[t].Steps[s], &y = b.Tables[t].Steps[s];
      if (x.Kind != y.Kind || x.Time != y.Time || x.PatternNo != y.PatternNo || x.Comment != y.Comment) return false;
    }
  }
  for (int p = 0; p < kPatternCount; ++p) {
    for (int r = 0; r < kRecordCount; ++r) {
      const PtnRec &x = a.Patterns[p].Records[r], &y = b.Patterns[p].Records[r];
      if (x.Target != y.Target || x.Time != y.Time || x.Params != y.Params || x.Comment != y.Comment) return false;
    }
  }
  return true;
}

// Comments survive unless their slot was cleared; tags always do.
void CheckUntravelled(const DeviceData& before, const DeviceData& after) {
  for (int t = 0; t < kTableCount; ++t) {
    for (int s = 0; s < kStepCount; ++s) {
      const TblStep &x = before.Tables[t].Steps[s], &y = after.Tables[t].Steps[s];
      Check(x.Tag == y.Tag);
      Check(y.Comment == x.Comment || y.Comment.empty());
      Check(y.PatternNo >= -1 && y.PatternNo < kPatternCount);
    }
  }
  for (int p = 0; p < kPatternCount; ++p) {
    for (int r = 0; r < kRecordCount; ++r) {
      const PtnRec &x = before.Patterns[p].Records[r], &y = after.Patterns[p].Records[r];
      Check(x.Tag == y.Tag);
      Check(y.Comment == x.Comment || y.Comment.empty());
    }
  }
}

// The longest a single exchange may keep the program waiting: an answer
// byte's budget, plus a receive's pause, plus slack for line errors.
constexpr long kLongestExchangeMs = kAckLooks * kAckLookMs + kReceivePauseMs + 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const int op = in.ConsumeIntegralInRange(0, 3);

  // The data sets are large; they are kept between runs and reset by copy.
  static const sim::VarnekModel fresh_device = [] {
    sim::VarnekModel d;
    Fill(d.Data());
    d.Data().Hdr.Area = 20;
    return d;
  }();
  static const DeviceData fresh_data = [] {
    DeviceData d;
    Fill(d);
    return d;
  }();
  static sim::VarnekModel device;
  static DeviceData mine;
  static DeviceData before;
  device = fresh_device;
  mine = fresh_data;
  before = fresh_data;
  device.SetFirmware(in.ConsumeBool() ? 0x064 : in.ConsumeIntegralInRange(0, 0xFFF));

  test::MemoryPort port;
  long last_write = 0;
  bool last_was_request = false;
  port.on_write = [&](const std::string& written, test::MemoryPort& p) {
    Check(p.now_ms - last_write <= kLongestExchangeMs);
    // A request keeps the program at most its reply budget, whatever the
    // device sends; a receive's pause may follow it.
    if (last_was_request) Check(p.now_ms - last_write <= kReplyBudgetMs + kReceivePauseMs + 10);
    last_write = p.now_ms;
    last_was_request = !written.empty() && written[0] == '?';
    std::string honest;
    for (const auto& a : device.Feed(written)) honest += a.bytes;
    const int mode = in.remaining_bytes() ? in.ConsumeIntegral<uint8_t>() : 0;
    if (mode < 128) {  // the device answers as it should
      p.Arrive(honest);
      return;
    }
    switch (mode % 6) {
      case 0: {  // a damaged copy of the honest answer
        std::string a = honest;
        for (int n = in.ConsumeIntegralInRange(1, 4); n > 0 && !a.empty(); --n) {
          a[in.ConsumeIntegralInRange<size_t>(0, a.size() - 1)] = static_cast<char>(in.ConsumeIntegral<uint8_t>());
        }
        p.Arrive(a);
        break;
      }
      case 1:  // raw bytes
        p.Arrive(in.ConsumeRandomLengthString(80));
        break;
      case 2:  // late, and slow between bytes
        p.Arrive(honest, in.ConsumeIntegralInRange(0, 3000), in.ConsumeIntegralInRange(0, 30));
        break;
      case 3:  // cut short
        p.Arrive(honest.substr(0, in.ConsumeIntegralInRange<size_t>(0, honest.size())));
        break;
      case 4:  // line errors while the answer arrives
        p.pending_line_errors = in.ConsumeIntegralInRange(0, 40);
        p.failing_reads = in.ConsumeIntegralInRange(0, 3);
        p.Arrive(honest);
        break;
      default:  // silence
        break;
    }
  };

  LinkState state;
  state.PortOpen = true;
  test::ScriptPrompter prompter;
  test::FakeHost host;
  FixedClock clock(EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 0, 0));
  LinkLog log;
  log.SetShown(true);
  DeviceLink link(state, prompter, &log);
  link.SetPort(&port);
  Transfers tr(mine, link, host, clock);

  switch (op) {
    case 0: {  // connect and receive
      tr.Connect([] { return true; });
      break;
    }
    case 1: {  // receive on a connected link
      state.Connected = true;
      const ReceiveResult r = tr.ReceiveAll();
      const int errors = prompter.Count("error");
      // Only a complete receive reaches the window; anything less changes nothing.
      Check(host.receive_finished == (r == ReceiveResult::Done ? 1 : 0));
      Check(errors == (r == ReceiveResult::Failed ? 1 : 0));
      if (r != ReceiveResult::Done) {
        Check(SameTablesAndPatterns(before, mine, true));
        for (int i = 0; i < kSchItemCount; ++i) Check(mine.Schedule[i].Kind == before.Schedule[i].Kind);
      }
      break;
    }
    case 2: {  // connect without receiving, then send everything
      tr.Connect([] { return false; });
      if (tr.CanSendAll()) {
        for (auto& p : mine.Patterns) p.SendPending = true;
        mine.Hdr.HdrInfoChanged = true;
        // Only a send that every line took clears every mark; a refused or
        // unanswered line ends the send and leaves the rest marked.
        if (tr.SendAll()) {
          for (const auto& t : mine.Tables) Check(!t.SendPending);
          for (const auto& p : mine.Patterns) Check(!p.SendPending);
          Check(!mine.Hdr.HdrInfoChanged);
        }
      }
      break;
    }
    default: {  // free sends
      state.Connected = true;
      for (int i = 0; i < 4 && in.remaining_bytes(); ++i) {
        const std::string line = in.ConsumeRandomLengthString(20) + "\r";
        if (line[0] == '?') {
          (void)link.RequestLine(line);
        } else {
          (void)link.SendCommand(line);
        }
      }
      break;
    }
  }
  Check(state.LinkBusy == 0);
  CheckUntravelled(before, mine);
  return 0;
}
