// varnek-sim: a simulated VARNEK on a pseudo-terminal. It answers every
// line of the device protocol from a programme kept in memory.

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "core/version.h"
#include "platform/config_dir.h"
#include "platform/data_dir.h"
#include "platform/serial/com_ports.h"
#include "platform/serial/pty_device.h"
#include "sim/model/varnek_model.h"
#include "cli/english.h"
#include "core/data/programme_files.h"
#include "core/io/file_error.h"

namespace fs = std::filesystem;
using namespace varnel;
using SteadyClock = std::chrono::steady_clock;

namespace {

// Set only by OnSignal and read by Simulator::Run between polls, so an interrupt ends the session
// without tearing down the port inside the handler.
std::atomic<bool> g_stop{false};

// Only raises the flag; the port, the COMn link and the save files are dealt with by main after
// Run returns.
void OnSignal(int) {
  g_stop = true;
}

constexpr const char* kUsage =
    "usage: varnek-sim [--com N] [--demo] [--load FILE.dat] [--cfg FILE.cfg] [--save FILE.dat]\n"
    "                  [--save-cfg FILE.cfg] [--firmware HHH] [--pace BAUD] [-v]\n"
    "                  [--refuse PREFIX] [--silent PREFIX] [--garble PREFIX] [--cut PREFIX]\n"
    "                  [--wrong-echo PREFIX] [--slow PREFIX] [--delay MS] [--byte-gap MS]\n"
    "                  [--crlf] [--late PREFIX] [--late-ms MS] [--hangup-after N]\n"
    "                  [--corrupt-step T:S] [--exit-on-close]\n"
    "       varnek-sim --help | --version\n"
    "A simulated VARNEK schedule timer on a pseudo-terminal.\n"
    "Prints the pseudo-terminal's path as its first line once it answers.\n"
    "--demo starts with the demo programme shipped with the program (demo.dat, demo.cfg).\n"
    "Fault options taking PREFIX match lines that begin with it (\"?S05\", \":T\", \"!C\")\n"
    "and may be given more than once. --corrupt-step T:S (table and step counted\n"
    "from 0, decimal; may be given more than once) keeps that step one minute\n"
    "later than it was sent. --late PREFIX follows the answer, --late-ms MS (30) after\n"
    "its end, with one byte more: an LF after a reply line, a second ACK after an\n"
    "answer byte.\n";

// The parsed command line: firmware holds the value of three hex digits, pace is the baud rate to
// imitate (0 leaves answers unpaced), and faults is copied whole into the model.
struct Options {
  int com = 0;
  std::string load, cfg, save, save_cfg;
  int firmware = 0x064;
  int pace = 0;
  bool verbose = false;
  bool exit_on_close = false;
  sim::Faults faults;
};

// 2 is the exit code for a bad command line, apart from 1 for a run that fails.
int Usage(const std::string& message) {
  std::cerr << "varnek-sim: " << message << "\n" << kUsage;
  return 2;
}

// Accepts only a whole string in the given base, from 0 to 100000000: strtol stops at the first
// foreign character, so "12x" leaves end on 'x' and fails, and "-5" fails the range check; out is
// untouched on failure.
bool ToInt(const std::string& s, int base, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, base);
  if (*end != '\0' || v < 0 || v > 100000000) return false;
  out = static_cast<int>(v);
  return true;
}

// Returns -1 when the options are fine, else the exit code.
int ParseOptions(int argc, char** argv, Options& o) {
  // Options are read left to right, so a later --load or --cfg replaces an earlier one, the paths
  // set by --demo included.
  std::vector<std::string> a(argv + 1, argv + argc);
  for (size_t i = 0; i < a.size(); ++i) {
    const std::string& opt = a[i];
    // Takes the next argument as the value and moves i past it; false when the option is the last
    // argument.
    auto value = [&](std::string& out) {
      if (i + 1 >= a.size()) return false;
      out = a[++i];
      return true;
    };
    std::string v;
    // Options without a value are matched before value() is called, so they never take the next
    // argument.
    if (opt == "-v" || opt == "--verbose") {
      o.verbose = true;
    } else if (opt == "--crlf") {
      o.faults.crlf = true;
    } else if (opt == "--exit-on-close") {
      o.exit_on_close = true;
    } else if (opt == "-h" || opt == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (opt == "--version") {
      std::cout << "varnek-sim " << VARNEL_VERSION_TEXT << "\n";
      return 0;
    } else if (opt == "--demo") {
      // Both demo.dat and demo.cfg come from the folder found for demo.dat; empty means none was
      // found.
      const std::string demo = platform::FindDataDir(platform::ProgramDir(), "demo", "demo.dat");
      if (demo.empty()) {
        std::cerr << "varnek-sim: the demo programme is not installed\n";
        return 1;
      }
      o.load = demo + "/demo.dat";
      o.cfg = demo + "/demo.cfg";
    } else if (!value(v)) {
      return Usage("unknown option or missing value: " + opt);
    } else if (opt == "--com") {
      if (!ToInt(v, 10, o.com) || o.com < 1 || o.com > platform::kMaxComPort) {
        return Usage("--com needs a port number from 1 to 16");
      }
    } else if (opt == "--load") {
      o.load = v;
    } else if (opt == "--cfg") {
      o.cfg = v;
    } else if (opt == "--save") {
      o.save = v;
    } else if (opt == "--save-cfg") {
      o.save_cfg = v;
    } else if (opt == "--firmware") {
      // Exactly three digits, so "64" and "0064" are refused though they read as numbers.
      if (v.size() != 3 || !ToInt(v, 16, o.firmware)) return Usage("--firmware needs three hex digits");
    } else if (opt == "--pace") {
      if (!ToInt(v, 10, o.pace) || o.pace < 1) return Usage("--pace needs a speed in baud");
    } else if (opt == "--refuse") {
      o.faults.refuse.push_back(v);
    } else if (opt == "--silent") {
      o.faults.silent.push_back(v);
    } else if (opt == "--garble") {
      o.faults.garble.push_back(v);
    } else if (opt == "--cut") {
      o.faults.cut.push_back(v);
    } else if (opt == "--wrong-echo") {
      o.faults.wrong_echo.push_back(v);
    } else if (opt == "--corrupt-step") {
      const auto colon = v.find(':');
      int t = -1, st = -1;
      if (colon == std::string::npos || !ToInt(v.substr(0, colon), 10, t) || !ToInt(v.substr(colon + 1), 10, st) ||
          t >= kTableCount || st >= kStepCount) {
        return Usage("--corrupt-step needs TABLE:STEP, from 0");
      }
      o.faults.corrupt_steps.emplace_back(t, st);
    } else if (opt == "--late") {
      o.faults.late.push_back(v);
    } else if (opt == "--late-ms") {
      if (!ToInt(v, 10, o.faults.late_ms)) return Usage("--late-ms needs milliseconds");
    } else if (opt == "--slow") {
      o.faults.slow.push_back(v);
    } else if (opt == "--delay") {
      if (!ToInt(v, 10, o.faults.delay_ms)) return Usage("--delay needs milliseconds");
    } else if (opt == "--byte-gap") {
      if (!ToInt(v, 10, o.faults.byte_gap_ms)) return Usage("--byte-gap needs milliseconds");
    } else if (opt == "--hangup-after") {
      if (!ToInt(v, 10, o.faults.hangup_after)) return Usage("--hangup-after needs a count");
    } else {
      return Usage("unknown option: " + opt);
    }
  }
  // -1 tells main to go on.
  return -1;
}

// Renders bytes for the verbose log: CR, LF, ACK and NAK by name, other control and non-ASCII
// bytes as two hex digits, e.g. 0x1B as "<1B>".
std::string Visible(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c == '\r') {
      out += "<CR>";
    } else if (c == '\n') {
      out += "<LF>";
    } else if (c == 0x06) {
      out += "<ACK>";
    } else if (c == 0x15) {
      out += "<NAK>";
    } else if (c < 0x20 || c >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "<%02X>", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Collects the bytes read from the pseudo-terminal into lines ended by CR, hands each line to the
// model and writes back its answer, paced as a serial line of the chosen baud rate would carry it.
class Simulator {
 public:
  // Longer than any line of the protocol.
  static constexpr size_t kMaxLine = 1024;

  Simulator(const Options& o, platform::PtyDevice& pty, sim::VarnekModel& model)
      : o_(o), pty_(pty), model_(model) {
    // Ten bits per byte on the wire: at 9600 baud, 10^10 / 9600 = 1041666 ns, about 1.04 ms a
    // byte.
    if (o.pace > 0) byte_time_ = std::chrono::nanoseconds(10'000'000'000LL / o.pace);
  }

  void Run() {
    bool talked = false;
    while (!g_stop) {
      // The short timeout lets the loop see g_stop soon after a signal.
      const auto w = pty_.WaitInput(100);
      if (w == platform::PtyDevice::Wait::Interrupted || w == platform::PtyDevice::Wait::Timeout) continue;
      std::string bytes;
      // Any other wait result, or a read that yields nothing, is taken as no peer on the port.
      if (w == platform::PtyDevice::Wait::Input) bytes = pty_.Read();
      if (bytes.empty()) {
        // Nobody has the port open (yet, or any more).
        if (talked && o_.exit_on_close) return;
        // A partial line from a peer that went away is dropped, so it does not join the next
        // peer's first line.
        line_.clear();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      talked = true;
      for (char c : bytes) {
        // The arrival of a line's first byte is the base of its answer's timing; a CR or LF
        // between lines does not start one.
        if (line_.empty() && c != '\r' && c != '\n') line_start_ = SteadyClock::now();
        // LF is ignored, so a sender ending lines with CR LF is read the same as one ending them
        // with CR.
        if (c == '\n') continue;
        if (c != '\r') {
          // A sender that never ends its line does not grow the buffer: the
          // rest of such a line is dropped, as a device's buffer would.
          if (line_.size() < kMaxLine) line_ += c;
          continue;
        }
        Answer(line_);
        line_.clear();
        // After the hang-up fault the session ends at once, even with more bytes read.
        if (model_.HungUp()) {
          if (o_.verbose) std::cerr << "varnek-sim: hanging up\n";
          return;
        }
      }
    }
  }

 private:
  // The line plus its CR takes size + 1 byte times to arrive: "?V" at 9600 baud is due about 3.1
  // ms after its first byte, and each answer byte a further byte time after that.
  void Answer(const std::string& line) {
    // Every byte keeps its due time on the wire, counted from the first byte
    // of the line: a late wake-up here is caught up, not carried forward.
    auto due = line_start_ + byte_time_ * (line.size() + 1);
    const sim::Answer a = model_.Handle(line);
    if (o_.verbose) {
      std::cerr << "> " << Visible(line + "\r") << "\n< " << (a.bytes.empty() ? "(silence)" : Visible(a.bytes))
                << std::endl;
    }
    // A silent answer writes nothing, late bytes included.
    if (a.bytes.empty()) return;
    due += std::chrono::milliseconds(a.delay_ms);
    // Unpaced and without gaps, the whole answer goes out in one write once the delay has passed.
    if (byte_time_.count() == 0 && a.byte_gap_ms == 0) {
      std::this_thread::sleep_until(due);
      if (!pty_.Write(a.bytes)) return;
    } else {
      for (size_t i = 0; i < a.bytes.size();) {
        // Each byte is due one byte time plus the gap after the one before it.
        due += byte_time_ + std::chrono::milliseconds(a.byte_gap_ms);
        // The answer's end is what the program waits for: it goes out on time.
        if (i + 1 == a.bytes.size()) {
          WaitAwake(due);
        } else {
          std::this_thread::sleep_until(due);
        }
        // Everything due by now goes out at once.
        size_t n = 1;
        const auto now = SteadyClock::now();
        // Only without a gap: bytes whose due time has already passed join this write, so a late
        // wake-up is made up by a burst instead of pushing every later byte back.
        while (i + n < a.bytes.size() && due + byte_time_ <= now && a.byte_gap_ms == 0) {
          due += byte_time_;
          ++n;
        }
        // A failed write drops the rest of the answer and its late bytes.
        if (!pty_.Write(a.bytes.substr(i, n))) return;
        i += n;
      }
    }
    if (!a.late_bytes.empty()) {
      // late_ms counts from when the answer was actually written, not from its due time.
      std::this_thread::sleep_for(std::chrono::milliseconds(a.late_ms));
      pty_.Write(a.late_bytes);
    }
  }

  // A sleeping thread wakes a tenth of a millisecond late or more, and a
  // device answers as soon as its line is in: when pacing, the last stretch
  // before `due` is waited awake.
  void WaitAwake(SteadyClock::time_point due) {
    constexpr auto kAwake = std::chrono::microseconds(250);
    if (byte_time_.count() == 0) {
      std::this_thread::sleep_until(due);
      return;
    }
    // Sleeps until 250 us before due and spins on the clock for the rest, spending CPU so the
    // answer's end is not late.
    std::this_thread::sleep_until(due - kAwake);
    while (SteadyClock::now() < due) {
    }
  }

  // Held by reference: the options, port and model must outlive the simulator, as they do in main.
  const Options& o_;
  platform::PtyDevice& pty_;
  sim::VarnekModel& model_;
  std::chrono::nanoseconds byte_time_{0};
  // The line being collected, without CR or LF, at most kMaxLine bytes.
  std::string line_;
  SteadyClock::time_point line_start_;
};

// Whether COMn may be taken: nothing is there, or a link to a
// pseudo-terminal that no longer exists (left by a simulator that was
// killed). A link to a present device, the operator's own included, and
// anything else stay untouched.
bool ComFree(const fs::path& link) {
  std::error_code ec;
  // symlink_status looks at the link itself, not its target; an error reading it counts as free.
  const fs::file_status st = fs::symlink_status(link, ec);
  if (ec || st.type() == fs::file_type::not_found) return true;
  if (st.type() != fs::file_type::symlink) return false;
  const fs::path target = fs::read_symlink(link, ec);
  // Only an absolute target directly in /dev/pts counts as a simulator's; a relative target never
  // matches.
  if (ec || target.parent_path() != "/dev/pts") return false;
  struct stat target_st {};
  // Free only when the target is certainly gone; any other lstat failure leaves the link alone.
  return ::lstat(target.c_str(), &target_st) != 0 && errno == ENOENT;
}

// Registers the pseudo-terminal as COMn in the port map; false with the
// reason in `error` when the number is taken.
bool RegisterCom(int n, const std::string& target, std::string& error) {
  std::error_code ec;
  // A failure here is not reported on its own; it shows as the failure to create the link.
  fs::create_directories(platform::PortMapDir(), ec);
  const fs::path link = platform::ComPortPath(n);
  if (!ComFree(link)) {
    error = link.string() + " is in use (a present device or not a link of a simulator)";
    return false;
  }
  // The error_code overloads clear ec on success, so after create_symlink ec reports only that
  // call.
  fs::remove(link, ec);
  fs::create_symlink(target, link, ec);
  if (ec) error = "cannot register " + link.string() + ": " + ec.message();
  return !ec;
}

// Removes the link only while it still points to this pseudo-terminal, so a link placed there
// since by another process stays.
void UnregisterCom(int n, const std::string& target) {
  std::error_code ec;
  const fs::path link = platform::ComPortPath(n);
  if (fs::is_symlink(link, ec) && fs::read_symlink(link, ec) == target) fs::remove(link, ec);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (const int rc = ParseOptions(argc, argv, o); rc >= 0) return rc;

  sim::VarnekModel model;
  model.SetFirmware(o.firmware);
  model.Fault() = o.faults;
  try {
    // The settings file is read after the programme, into the same data; a file problem ends the
    // run with 1 before any pseudo-terminal exists.
    if (!o.load.empty()) ReadProgramme(o.load, model.Data());
    if (!o.cfg.empty()) ReadSettings(o.cfg, model.Data());
  } catch (const FileError& e) {
    std::cerr << "varnek-sim: " << cli::InEnglish(e.Problem()) << "\n";
    return 1;
  }

  auto pty = platform::PtyDevice::Create();
  if (!pty) {
    std::cerr << "varnek-sim: cannot create a pseudo-terminal\n";
    return 1;
  }
  // Registration comes before the path is printed, so a reader of the first line finds COMn
  // already in place.
  if (std::string error; o.com > 0 && !RegisterCom(o.com, pty->Path(), error)) {
    std::cerr << "varnek-sim: " << error << "\n";
    return 1;
  }

  // No SA_RESTART is set; the handler only sets the flag, which the poll in Run sees within its
  // timeout.
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  // With SIGPIPE ignored, writing to a port the peer has closed fails with an error instead of
  // ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  // Wake up on time when pacing: the default timer slack is 50 us.
  if (o.pace > 0) prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);

  // endl flushes, so a process reading through a pipe gets the path at once.
  std::cout << pty->Path() << std::endl;

  Simulator(o, *pty, model).Run();
  // Copied before the pseudo-terminal is destroyed, since UnregisterCom needs it afterwards.
  const std::string path = pty->Path();
  pty.reset();  // hang up
  if (o.com > 0) UnregisterCom(o.com, path);

  int rc = 0;
  // Each pair holds a reference to an output path and a captureless lambda converted to a function
  // pointer; an empty path skips that save, and a failed save is reported without stopping the
  // other and makes the exit code 1.
  for (const auto& [file, write] :
       {std::pair<const std::string&, void (*)(const std::string&, DeviceData&)>{
            o.save, [](const std::string& p, DeviceData& d) { WriteProgramme(p, d); }},
        {o.save_cfg, [](const std::string& p, DeviceData& d) { WriteSettings(p, d); }}}) {
    if (file.empty()) continue;
    try {
      write(file, model.Data());
    } catch (const std::exception& e) {
      std::cerr << "varnek-sim: " << e.what() << "\n";
      rc = 1;
    }
  }
  return rc;
}
