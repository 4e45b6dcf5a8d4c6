#pragma once
// A program's link to the device model over an in-memory port: the link
// state, a scripted prompter, a fake transfer host and the transfers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/link/transfers.h"
#include "sim/model/varnek_model.h"
#include "tests/sim/transfer_host_fake.h"
#include "tests/support/memory_port.h"
#include "tests/support/script_prompter.h"

namespace varnel::test {

// A clock that gives the readings in turn and then keeps the last one.
class SequenceClock final : public Clock {
 public:
  explicit SequenceClock(std::vector<DateValue> v) : values_(std::move(v)) {}
  DateValue Now() const override {
    const DateValue v = values_[std::min(next_, values_.size() - 1)];
    ++next_;
    return v;
  }
  size_t reads() const { return next_; }

 private:
  std::vector<DateValue> values_;
  mutable size_t next_ = 0;
};

// The transfers of a program linked to the device model over an in-memory
// port, on a virtual clock.
class ModelLinkTest : public ::testing::Test {
 protected:
  ModelLinkTest() {
    state.PortOpen = true;
    state.UsbPort = 3;
    state.Connected = true;
    link.SetPort(&port);
    port.on_write = [this](const std::string& bytes, MemoryPort& p) {
      for (const auto& a : model.Feed(bytes)) p.Arrive(a.bytes, a.delay_ms, a.byte_gap_ms);
    };
  }

  // Lines written that begin with `prefix`.
  int Written(const std::string& prefix) const {
    int n = 0;
    for (const auto& w : port.written) n += w.compare(0, prefix.size(), prefix) == 0;
    return n;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> e;
    for (const auto& s : prompter.shown) {
      if (s.kind == "error") e.push_back(s.text);
    }
    return e;
  }

  DeviceData data;
  LinkState state;
  ScriptPrompter prompter;
  LinkLog log;
  MemoryPort port;
  sim::VarnekModel model;
  FakeHost host;
  FixedClock clock{EncodeDate(2025, 3, 4) + EncodeTime(5, 6, 7)};
  DeviceLink link{state, prompter, &log};
  Transfers tr{data, link, host, clock};
};

}  // namespace varnel::test
