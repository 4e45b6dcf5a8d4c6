#pragma once
// The one serial port the link talks through. The platform implements it on
// a termios device; tests implement it in memory. Reads never block: a wait
// for input is WaitInput, which ends as soon as a byte is there.

#include <string>

namespace varnel {

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Hands the bytes to the port; true when they were written.
  virtual bool Write(const std::string& bytes) = 0;
  // Bytes waiting in the input queue; 0 when none, on error, or when a line
  // error was pending (that error is cleared by this very call).
  virtual int InputCount() = 0;
  // The next byte 0..255, or -1 when none could be taken. Never waits.
  virtual int ReadByte() = 0;
  // Discards pending input and line errors at once; never waits.
  virtual void PurgeInput() = 0;
  // Waits at most timeout_ms for input; true as soon as input is waiting,
  // false when the time passed in silence (the full time, also on a port
  // whose other side has hung up).
  virtual bool WaitInput(int timeout_ms) = 0;
  // A fixed pause that input does not shorten.
  virtual void Pause(int ms) = 0;
  // Milliseconds on the clock the waits run on; only differences count. The
  // real ports run on the steady clock.
  virtual long long NowMs();
};

// Stands for a port that is not open: every write fails, nothing ever
// arrives, and waits take their full time.
class ClosedPort final : public SerialPort {
 public:
  bool Write(const std::string&) override { return false; }
  int InputCount() override { return 0; }
  int ReadByte() override { return -1; }
  void PurgeInput() override {}
  bool WaitInput(int timeout_ms) override;
  void Pause(int ms) override;
};

}  // namespace varnel
