// The simulated device's line reader: any bytes, in any chunks, give one
// answer per CR (until a hang-up), and every answer is silence, one answer
// byte, or a reply line with its terminator.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "sim/model/varnek_model.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  varnel::sim::VarnekModel device;
  auto& f = device.Fault();
  f.crlf = in.ConsumeBool();
  f.hangup_after = in.ConsumeIntegralInRange(0, 40);
  std::vector<std::string>* lists[] = {&f.refuse, &f.silent, &f.garble, &f.cut, &f.wrong_echo};
  for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n) {
    lists[in.ConsumeIntegralInRange(0, 4)]->push_back(in.ConsumeRandomLengthString(4));
  }
  const std::string end = f.crlf ? "\r\n" : "\r";

  while (in.remaining_bytes() > 0) {
    const std::string chunk = in.ConsumeRandomLengthString(120);
    const bool was_hung_up = device.HungUp();
    const int before = device.Exchanges();
    const auto answers = device.Feed(chunk);
    if (was_hung_up) Check(answers.empty());
    const auto crs = static_cast<size_t>(std::count(chunk.begin(), chunk.end(), '\r'));
    Check(answers.size() <= crs);
    if (!device.HungUp()) Check(answers.size() == crs);
    Check(device.Exchanges() >= before);
    for (const auto& a : answers) {
      const std::string& b = a.bytes;
      if (b.empty() || b == "\x06" || b == "\x15") continue;
      // A reply line: printable characters (or NAK first) and the terminator.
      Check(b.size() > end.size() && b.compare(b.size() - end.size(), end.size(), end) == 0);
      for (size_t i = 0; i + end.size() < b.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        Check((c >= 0x20 && c < 0x7F) || (i == 0 && c == 0x15));
      }
    }
  }
  return 0;
}
