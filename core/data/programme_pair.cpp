#include "core/data/programme_pair.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/data/programme_files.h"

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

bool WriteProgrammePair(const std::string& dat, const std::string& cfg, DeviceData& data, std::string& error) {
  const fs::path dat_target = Target(dat);
  const fs::path dat_temp = Temporary(dat_target);
  const fs::path cfg_target = cfg.empty() ? fs::path() : Target(cfg);
  const fs::path cfg_temp = cfg.empty() ? fs::path() : Temporary(cfg_target);
  std::error_code ec;
  auto discard = [&] {
    fs::remove(dat_temp, ec);
    if (!cfg.empty()) fs::remove(cfg_temp, ec);
  };
  if (!WriteProgramme(dat_temp.string(), data, error) || (!cfg.empty() && !WriteSettings(cfg_temp.string(), data, error))) {
    discard();
    return false;
  }
  // A temporary file takes the target's permission bits.
  if (const auto st = fs::status(dat_target, ec); !ec && fs::exists(st)) fs::permissions(dat_temp, st.permissions(), ec);
  if (!cfg.empty()) {
    if (const auto st = fs::status(cfg_target, ec); !ec && fs::exists(st)) fs::permissions(cfg_temp, st.permissions(), ec);
  }
  if (!cfg.empty()) {
    fs::rename(cfg_temp, cfg_target, ec);
    if (ec) {
      error = "ファイル「" + cfg + "」を書けません: " + ec.message();
      discard();
      return false;
    }
  }
  fs::rename(dat_temp, dat_target, ec);
  if (ec) {
    error = "ファイル「" + dat + "」を書けません: " + ec.message();
    discard();
    return false;
  }
  return true;
}

}  // namespace varnel
