/*
 * Numbers COM ports by the symlinks in the port map folder, adding links for USB serial devices it
 * has not seen before, and keeps a process-wide table of open termios ports indexed by number.
 * EnumComPortsIn first claims the numbers of existing links, then gives unmapped devices the
 * lowest free numbers, so a device keeps its number across runs. The write, read and purge helpers
 * act only after OpenComPort has filled a slot; for an empty or out-of-range slot they return
 * false, 0, -1 or do nothing.
 */
#include "platform/serial/com_ports.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include <unistd.h>

#include "platform/config_dir.h"
#include "platform/serial/termios_port.h"

namespace varnel::platform {
namespace fs = std::filesystem;

namespace {

// A function-local static, so the table exists on first use; index 0 stays empty because every
// caller refuses numbers below 1.
std::array<std::unique_ptr<TermiosPort>, kMaxComPort + 1>& PortTable() {
  static std::array<std::unique_ptr<TermiosPort>, kMaxComPort + 1> table;
  return table;
}

TermiosPort* Slot(int n) {
  if (n < 1 || n > kMaxComPort) return nullptr;
  return PortTable()[n].get();
}

std::string ReadFirstLine(const fs::path& p) {
  std::ifstream in(p);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

// "product manufacturer (/dev/ttyACM0)" from sysfs; the device path alone
// for a device without USB descriptions (a pseudo-terminal, for instance).
std::string FriendlyName(const std::string& sys_tty_dir, const std::string& dev_path) {
  const std::string name = fs::path(dev_path).filename();
  std::error_code ec;
  // The tty's device link resolves into the sysfs device tree; the loop climbs at most four levels
  // from there, looking for the product and manufacturer files.
  fs::path dir = fs::canonical(fs::path(sys_tty_dir) / name / "device", ec);
  std::string product, maker;
  for (int up = 0; !ec && up < 4 && !dir.empty(); ++up, dir = dir.parent_path()) {
    if (fs::exists(dir / "product", ec)) {
      product = ReadFirstLine(dir / "product");
      maker = ReadFirstLine(dir / "manufacturer");
      break;
    }
  }
  std::string text = product;
  // Example: product "X" with no manufacturer gives "X (/dev/ttyACM0)"; with neither file, the
  // result is just the path.
  if (!maker.empty()) text += (text.empty() ? "" : " ") + maker;
  if (text.empty()) return dev_path;
  return text + " (" + dev_path + ")";
}

// Number n of a link named exactly COMn (n 1..16, no leading zero), 0
// otherwise: each number has one name, so no port is listed twice.
int LinkNumber(const std::string& name) {
  // Example: COM3 gives 3, while COM03, COM17 and COM1x all give 0.
  if (name.rfind("COM", 0) != 0) return 0;
  const std::string digits = name.substr(3);
  if (digits.empty() || digits.size() > 2 || digits[0] == '0' ||
      !std::all_of(digits.begin(), digits.end(), ::isdigit)) {
    return 0;
  }
  const int n = std::atoi(digits.c_str());
  return n <= kMaxComPort ? n : 0;
}

// Only a character device can be a serial port; a regular file, a folder
// or a pipe behind a name would block or fail when opened as one, and the
// memory devices (major 1: /dev/null, /dev/zero, ...) are never one.
bool IsCharDevice(const fs::path& p) {
  struct stat st {};
  // stat follows links, so a map entry is judged by its target.
  return ::stat(p.c_str(), &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) != 1;
}

std::vector<std::string> UsbSerialDevices(const std::string& dev_dir) {
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dev_dir, ec)) {
    const std::string name = e.path().filename();
    if ((name.rfind("ttyACM", 0) == 0 || name.rfind("ttyUSB", 0) == 0) && IsCharDevice(e.path())) {
      found.push_back(e.path());
    }
  }
  // Sorted so that new devices take free numbers in name order, e.g. ttyACM0 before ttyUSB0.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

std::string PortMapDir() {
  return ConfigDir() + "/ports";
}

std::string ComPortPath(int n) {
  return PortMapDir() + "/COM" + std::to_string(n);
}

int EnumComPorts(std::vector<std::string>* list, bool with_names) {
  PortRoots roots;
  roots.map_dir = PortMapDir();
  return EnumComPortsIn(roots, list, with_names);
}

int EnumComPortsIn(const PortRoots& roots, std::vector<std::string>* list, bool with_names) {
  struct Found {
    int number;
    std::string device;
  };
  std::vector<Found> ports;
  std::set<int> taken;
  std::set<std::string> mapped;
  std::error_code ec;
  const fs::path dir = roots.map_dir;
  // A missing or unreadable map folder sets ec and yields no entries, so only USB devices are
  // listed.
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const int n = LinkNumber(e.path().filename());
    if (n <= 0) continue;
    taken.insert(n);  // a dangling link still holds its number for its device
    std::error_code ec2;
    const fs::path target = fs::canonical(e.path(), ec2);
    if (ec2 || !IsCharDevice(target)) continue;  // the device is not present
    mapped.insert(target.string());
    ports.push_back({n, target.string()});
  }
  for (const std::string& dev : UsbSerialDevices(roots.dev_dir)) {
    std::error_code ec2;
    const std::string real = fs::canonical(dev, ec2).string();
    // Canonical paths are compared, so a device already reached through a map link under any name
    // is skipped.
    if (ec2 || mapped.count(real)) continue;
    int n = 1;
    while (taken.count(n)) ++n;
    if (n > kMaxComPort) break;  // every number is taken
    // The map folder is created only when a link is needed; if the link cannot be made, the device
    // is left out of the list.
    fs::create_directories(dir, ec2);
    fs::create_symlink(dev, dir / ("COM" + std::to_string(n)), ec2);
    if (ec2) continue;
    taken.insert(n);
    mapped.insert(real);
    ports.push_back({n, dev});
  }
  // Numbers are distinct, so this only puts map entries, which arrive in directory order, among
  // the new ones.
  std::stable_sort(ports.begin(), ports.end(), [](const Found& a, const Found& b) { return a.number < b.number; });
  if (list) {
    list->clear();
    for (const auto& p : ports) {
      list->push_back(with_names ? std::to_string(p.number) + ": " + FriendlyName(roots.sys_tty_dir, p.device)
                                 : std::to_string(p.number));
    }
  }
  return static_cast<int>(ports.size());
}

int ComPortEntryNumber(const std::string& entry) {
  // Example: "3: Board (/dev/ttyACM0)" gives the head "3"; an entry without a colon is read whole.
  // At most nine digits keeps atoi within int.
  const std::string head = entry.substr(0, entry.find(':'));
  if (head.empty() || head.size() > 9 || !std::all_of(head.begin(), head.end(), ::isdigit)) return 0;
  return std::atoi(head.c_str());
}

int SelectComPortItem(const std::vector<std::string>& items, int n) {
  if (n < 0) return -1;
  for (size_t i = 0; i < items.size(); ++i) {
    // n of 0 is matched by exact text, because ComPortEntryNumber returns 0 for any entry that is
    // not a number.
    if (n == 0 ? items[i] == kNoPortItem : ComPortEntryNumber(items[i]) == n) return static_cast<int>(i);
  }
  return -1;
}

bool OpenComPort(int n, int speed_code, unsigned format_byte) {
  if (n < 1 || n > kMaxComPort || speed_code <= 0) return false;
  // A port this program holds already stays as it is; the open fails.
  if (PortTable()[n]) return false;
  auto port = TermiosPort::Open(ComPortPath(n), speed_code, format_byte);
  if (!port) return false;
  // The table owns the port; CloseComPort releases it by resetting the slot, which runs the port's
  // destructor.
  PortTable()[n] = std::move(port);
  return true;
}

void CloseComPort(int n) {
  if (n >= 1 && n <= kMaxComPort) PortTable()[n].reset();
}

bool WriteComText(int n, const std::string& text) {
  TermiosPort* p = Slot(n);
  return p && p->Write(text);
}

void PurgeComInput(int n) {
  if (TermiosPort* p = Slot(n)) p->PurgeInput();
}

int ComInputCount(int n) {
  TermiosPort* p = Slot(n);
  return p ? p->InputCount() : 0;
}

int ReadComByte(int n) {
  TermiosPort* p = Slot(n);
  return p ? p->ReadByte() : -1;
}

SerialPort* ComPort(int n) {
  return Slot(n);
}

bool DeviceAccessDenied(const std::string& path) {
  // errno is read only when access fails; other errors, such as a missing device, count as not
  // denied.
  return ::access(path.c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM);
}

bool ComPortAccessDenied(int n) {
  // Checks the map path, which access resolves through the link to the device.
  return n >= 1 && n <= kMaxComPort && DeviceAccessDenied(ComPortPath(n));
}

}  // namespace varnel::platform
