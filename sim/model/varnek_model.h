#pragma once
// The simulated VARNEK's device model: it keeps a programme in memory,
// stores what the setting lines send, answers the requests from its store
// and acknowledges the commands, with optional faults for tests.

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "core/data/device_data.h"

namespace varnel::sim {

// Faults to inject. A line matches a prefix when it begins with it (the
// line without its CR, e.g. "?S05", ":T", "!C").
struct Faults {
  std::vector<std::string> refuse;      // answered with NAK
  std::vector<std::string> silent;      // not answered at all
  std::vector<std::string> garble;      // reply fields not hex/decimal
  std::vector<std::string> cut;         // reply one character short
  std::vector<std::string> wrong_echo;  // reply names another record number
  std::vector<std::string> slow;        // only these lines are slow; empty = all
  int delay_ms = 0;                     // pause before answering
  int byte_gap_ms = 0;                  // pause between the bytes of an answer
  bool crlf = false;                    // reply lines end with CR LF
  // The answer to these lines is followed, late_ms after its last byte, by
  // one byte more: an LF after a reply line, a second ACK after an answer
  // byte. It reaches the program after it has moved on to the next line.
  std::vector<std::string> late;
  int late_ms = 30;
  int hangup_after = 0;                 // hang up after this many lines; 0 = never
  // Steps (table, step, from 0) the device keeps one minute later than it
  // was sent: a device that changes what it received.
  std::vector<std::pair<int, int>> corrupt_steps;
};

// One answer: the bytes to send (empty = silence) and how to pace them.
struct Answer {
  std::string bytes;
  int delay_ms = 0;
  int byte_gap_ms = 0;
  std::string late_bytes;  // sent late_ms after the answer
  int late_ms = 0;
};

class VarnekModel {
 public:
  DeviceData& Data() { return data_; }
  const DeviceData& Data() const { return data_; }
  Faults& Fault() { return faults_; }
  void SetFirmware(int version_x100) { firmware_ = version_x100; }

  // Feeds bytes as they arrive; every complete line (ended by CR) is
  // answered. Returns the answers in order.
  std::vector<Answer> Feed(const std::string& bytes);
  // Answers one line given without its CR.
  Answer Handle(const std::string& line);

  // Lines handled so far; the model hangs up when the fault says so.
  int Exchanges() const { return exchanges_; }
  bool HungUp() const { return hung_up_; }
  // The last clock line and test run line received.
  const std::string& LastClockLine() const { return last_clock_; }
  const std::string& LastTestRun() const { return last_test_run_; }

 private:
  std::optional<std::string> Reply(const std::string& line);  // nullopt = refuse
  bool Store(const std::string& line);

  DeviceData data_;
  Faults faults_;
  int firmware_ = 0x064;
  std::string pending_;
  int exchanges_ = 0;
  bool hung_up_ = false;
  std::string last_clock_;
  std::string last_test_run_;
};

}  // namespace varnel::sim
