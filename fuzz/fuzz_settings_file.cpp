// Any bytes as a general settings file: either the seven fields are read
// (and written out again they read back the same) or nothing changes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/data/settings_file.h"
#include "core/io/file_error.h"
#include "core/io/text_codec.h"
#include "core/io/text_file.h"

namespace {

using namespace varnel;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool SameFields(const HdrInfo& a, const HdrInfo& b) {
  return a.Ser1Baud == b.Ser1Baud && a.Ser1Prty == b.Ser1Prty && a.Ser1Stop == b.Ser1Stop &&
         a.Ser2Baud == b.Ser2Baud && a.Ser2Prty == b.Ser2Prty && a.Ser2Stop == b.Ser2Stop && a.Area == b.Area;
}

void Put(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) __builtin_trap();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::string ScratchFile() {
  const std::filesystem::path dir = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
  return (dir / ("varnel-fuzz-" + std::to_string(::getpid()) + ".cfg")).string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const std::string path = ScratchFile();
  const std::string input(reinterpret_cast<const char*>(bytes), size);
  Put(path, input);

  HdrInfo hdr;
  hdr.Ser1Baud = 0xEE;  // a value no file gives by default
  const HdrInfo before = hdr;
  try {
    ReadSettingsFile(path, hdr);
  } catch (const FileError&) {
    Check(SameFields(hdr, before) && !hdr.HdrInfoChanged);
    return 0;
  }
  Check(hdr.HdrInfoChanged);
  Check(SplitLines(DecodeFileBytes(input).text).size() == 1);

  Put(path, SettingsLine(hdr) + "\r\n");
  HdrInfo again;
  ReadSettingsFile(path, again);  // a FileError here ends the run as a finding
  Check(SameFields(hdr, again));
  return 0;
}
