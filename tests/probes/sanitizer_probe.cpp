// A program with a deliberate fault, built only in the sanitizer build. The
// test scripts run it to show that their gates catch each kind of report:
// a failing test, and a report from a program a passing test started.
//   sanitizer_probe heap-overflow | leak | undefined
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// volatile keeps the compiler from seeing through the faults.
volatile int g_index = 8;
volatile int g_big = INT_MAX;

int HeapOverflow() {
  int* numbers = new int[8];
  std::memset(numbers, 0, 8 * sizeof(int));
  int value = 0;
  // One past the end, read by a memcpy the compiler cannot inline, so that
  // AddressSanitizer reports it, not the undefined behaviour sanitizer's
  // object-size check.
  void* (*volatile copy)(void*, const void*, size_t) = std::memcpy;
  copy(&value, numbers + g_index, sizeof value);
  delete[] numbers;
  return value;
}

int Leak() {
  int* lost = new int[64];
  lost[0] = 1;
  lost = nullptr;  // the only pointer is gone
  return 0;
}

int Undefined() {
  const int sum = g_big + 1;  // signed overflow
  return sum == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "heap-overflow") return HeapOverflow();
  if (mode == "leak") return Leak();
  if (mode == "undefined") return Undefined();
  std::fprintf(stderr, "usage: sanitizer_probe heap-overflow|leak|undefined\n");
  return 2;
}
