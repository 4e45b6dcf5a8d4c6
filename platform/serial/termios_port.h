#pragma once
// A serial device opened through termios: exclusive, raw 8-bit, reads that
// never block, waits through poll().

#include <deque>
#include <memory>
#include <string>

#include <termios.h>

#include "core/link/serial_port.h"

namespace varnel::platform {

// Speed code -> baud; 0 for a code of 0 or less.
int SpeedFromCode(int speed_code);

struct LineFormat {
  enum class Parity { None, Even, Odd } parity = Parity::None;
  int stop_bits = 1;
};
// Bits 3 and 4 both set: even parity; bit 3 alone: odd; bit 2: two stop bits.
LineFormat FormatFromByte(unsigned format_byte);

// Makes the settings raw 8-bit with the parity and stop bits of the format
// byte; flow control stays as it is.
void SetRawFormat(termios& tio, unsigned format_byte);

class TermiosPort final : public SerialPort {
 public:
  // Opens and configures the device; null when it cannot be opened, is held
  // by another program, or refuses the settings.
  static std::unique_ptr<TermiosPort> Open(const std::string& path, int speed_code, unsigned format_byte);
  ~TermiosPort() override;
  TermiosPort(const TermiosPort&) = delete;
  TermiosPort& operator=(const TermiosPort&) = delete;

  bool Write(const std::string& bytes) override;
  int InputCount() override;
  int ReadByte() override;
  void PurgeInput() override;
  bool WaitInput(int timeout_ms) override;
  void Pause(int ms) override;

  // The line settings the device holds now.
  struct Settings {
    int baud = -1;
    int data_bits = 0;
    LineFormat format;
    bool raw = false;
  };
  Settings Current() const;

  int Baud() const { return baud_; }
  bool DropsNul() const { return drop_nul_; }
  const std::string& Path() const { return path_; }

 private:
  TermiosPort(int fd, std::string path, int baud);
  // Moves what the driver holds into the queue; false on a pending line
  // error (which this call clears).
  bool Fill();
  bool LineErrorPending();

  int fd_;
  std::string path_;
  int baud_;
  bool drop_nul_;
  bool has_counters_ = false;
  int errors_seen_ = 0;
  std::deque<unsigned char> queue_;
};

}  // namespace varnel::platform
