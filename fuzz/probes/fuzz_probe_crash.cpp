// A fuzz target with a deliberate fault: its seed already reads past the end
// of a buffer. The test scripts run it to show that a finding fails the run.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size >= 4 && std::memcmp(data, "BOOM", 4) == 0) {
    std::vector<uint8_t> copy(data, data + 4);
    volatile uint8_t past_end = copy.data()[size];  // size >= 4: out of bounds
    (void)past_end;
  }
  return 0;
}
