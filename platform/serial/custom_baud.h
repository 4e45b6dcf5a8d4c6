#pragma once
// Speeds the plain termios table lacks (31250 baud) through termios2/BOTHER.
// Kept apart because <asm/termbits.h> and <termios.h> do not mix.

namespace varnel::platform {

// Sets input and output speed of an open tty to `baud`; false on failure.
bool SetCustomBaud(int fd, int baud);
// The output speed of an open tty in baud; -1 on failure.
int ReadBaud(int fd);

}  // namespace varnel::platform
