#include "core/data/programme_pair.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/data/programme_files.h"
#include "core/io/file_error.h"

namespace varnel {
namespace fs = std::filesystem;
namespace {

// The file a path ends at: a link is followed, so the link itself stays.
fs::path Target(const std::string& path) {
  std::error_code ec;
  const fs::path t = fs::weakly_canonical(path, ec);
  return ec ? fs::path(path) : t;
}

fs::path Temporary(const fs::path& target) {
  return target.parent_path() / ("." + target.filename().string() + ".part" + std::to_string(::getpid()));
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  return Target(a) == Target(b);
}

void WriteProgrammePair(const std::string& dat, const std::string& cfg, DeviceData& data) {
  const fs::path dat_target = Target(dat);
  const fs::path dat_temp = Temporary(dat_target);
  const fs::path cfg_target = cfg.empty() ? fs::path() : Target(cfg);
  const fs::path cfg_temp = cfg.empty() ? fs::path() : Temporary(cfg_target);
  std::error_code ec;
  auto discard = [&] {
    fs::remove(dat_temp, ec);
    if (!cfg.empty()) fs::remove(cfg_temp, ec);
  };
  try {
    WriteProgramme(dat_temp.string(), data);
    if (!cfg.empty()) WriteSettings(cfg_temp.string(), data);
  } catch (...) {
    discard();
    throw;
  }
  // A temporary file takes the target's permission bits.
  auto keep_mode = [&](const fs::path& target, const fs::path& temp) {
    if (const auto st = fs::status(target, ec); !ec && fs::exists(st)) fs::permissions(temp, st.permissions(), ec);
  };
  keep_mode(dat_target, dat_temp);
  if (!cfg.empty()) {
    keep_mode(cfg_target, cfg_temp);
    fs::rename(cfg_temp, cfg_target, ec);
    if (ec) {
      discard();
      throw FileError(cfg, ec.message());
    }
  }
  fs::rename(dat_temp, dat_target, ec);
  if (ec) {
    discard();
    throw FileError(dat, ec.message());
  }
}

}  // namespace varnel
