#pragma once
// An in-memory serial port on a virtual clock: waits advance the clock
// instead of sleeping, and bytes arrive at the virtual times they are
// scheduled for. A responder sees every write and schedules the answer.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/link/serial_port.h"

namespace varnel::test {

class MemoryPort final : public SerialPort {
 public:
  using Responder = std::function<void(const std::string& written, MemoryPort& port)>;

  Responder on_write;
  std::vector<std::string> written;
  long now_ms = 0;
  int pending_line_errors = 0;  // the next InputCount calls report 0
  int failing_reads = 0;        // the next ReadByte calls fail with input waiting

  // Bytes that arrive `delay_ms` from now, then one every `gap_ms`.
  void Arrive(const std::string& bytes, int delay_ms = 0, int gap_ms = 0) {
    long t = now_ms + delay_ms;
    for (char c : bytes) {
      incoming_.emplace(t, c);
      t += gap_ms;
    }
  }

  bool Write(const std::string& bytes) override {
    written.push_back(bytes);
    if (on_write) on_write(bytes, *this);
    return true;
  }
  int InputCount() override {
    Deliver();
    if (pending_line_errors > 0) {
      --pending_line_errors;
      return 0;
    }
    return static_cast<int>(queue_.size());
  }
  int ReadByte() override {
    Deliver();
    if (failing_reads > 0) {
      --failing_reads;
      return -1;
    }
    if (queue_.empty()) return -1;
    const unsigned char c = static_cast<unsigned char>(queue_.front());
    queue_.erase(queue_.begin());
    return c;
  }
  void PurgeInput() override {
    Deliver();
    queue_.clear();
  }
  bool WaitInput(int timeout_ms) override {
    Deliver();
    if (!queue_.empty()) return true;
    if (!incoming_.empty() && incoming_.begin()->first <= now_ms + timeout_ms) {
      now_ms = std::max(now_ms, incoming_.begin()->first);
      Deliver();
      return true;
    }
    now_ms += timeout_ms;
    return false;
  }
  void Pause(int ms) override { now_ms += ms; }
  long long NowMs() override { return now_ms; }

  // What has arrived and not been taken.
  std::string Queued() {
    Deliver();
    return queue_;
  }

 private:
  void Deliver() {
    while (!incoming_.empty() && incoming_.begin()->first <= now_ms) {
      queue_ += incoming_.begin()->second;
      incoming_.erase(incoming_.begin());
    }
  }

  std::multimap<long, char> incoming_;
  std::string queue_;
};

}  // namespace varnel::test
