#pragma once
// Numbered access to the COM ports 1..16. A number stands for the link
// COMn in the port map, the folder "ports" in the config folder, whose
// links point at serial devices.

#include <string>
#include <vector>

#include "core/link/serial_port.h"

namespace varnel::platform {

inline constexpr int kMaxComPort = 16;

// The port map folder: ConfigDir()/ports.
std::string PortMapDir();
// The path that stands for COMn in the port map.
std::string ComPortPath(int n);

// Lists the ports present: the links COM1..COM16 of the port map (names
// spelt exactly so) whose serial device (a character device) exists,
// and every USB serial device (/dev/ttyACM*, /dev/ttyUSB*); a USB device not
// yet in the map gets the lowest free number and a link, so it keeps it.
// Entries are the number alone, or the number, ": " and the friendly name,
// sorted by number. Returns the count; `list` (when given) is replaced.
int EnumComPorts(std::vector<std::string>* list, bool with_names);

// The same over given folders: the port map, the device folder (/dev) and
// the sysfs tty class folder (/sys/class/tty).
struct PortRoots {
  std::string map_dir;
  std::string dev_dir = "/dev";
  std::string sys_tty_dir = "/sys/class/tty";
};
int EnumComPortsIn(const PortRoots& roots, std::vector<std::string>* list, bool with_names);

// The number an entry stands for: its text before the first ":" read as a
// decimal integer, 0 when it is not one.
int ComPortEntryNumber(const std::string& entry);
// The first entry of a list of ports, standing for no port (the options
// dialog and `varnel ports`).
inline constexpr const char* kNoPortItem = "なし";
// Index of the entry standing for port n (n = 0: the entry kNoPortItem); -1
// when none matches or n is negative.
int SelectComPortItem(const std::vector<std::string>& items, int n);

// How the device's line is opened, by the window and the command line
// alike: 19200 baud as a speed code (SpeedFromCode), and the format byte for
// 8 data bits, no parity, one stop bit.
inline constexpr int kLinkSpeedCode = 13;
inline constexpr unsigned kLinkFormatByte = 0;

// The port table. Numbers outside 1..16 are refused.
bool OpenComPort(int n, int speed_code, unsigned format_byte);
void CloseComPort(int n);
bool WriteComText(int n, const std::string& text);
void PurgeComInput(int n);
int ComInputCount(int n);
int ReadComByte(int n);
// The open port n for the device link; null when it is not open.
SerialPort* ComPort(int n);

// Whether the system refuses the device at path (or behind COMn) to this
// user for reading and writing: the user is not in the device's group.
bool DeviceAccessDenied(const std::string& path);
bool ComPortAccessDenied(int n);

}  // namespace varnel::platform
