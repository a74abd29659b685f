#include "engine/internal/graphicsdriver/cachetool/cachetool.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "base/log.h"
#include "base/rfc3339.h"

namespace engine::cachetool {
namespace {

std::string StampPath(const std::string& path) { return path + ".stamp"; }

std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

void RemoveQuietly(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

}  // namespace

std::optional<timespec> ExecutableModTime() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::nullopt;
  struct stat st {};
  if (::stat(exe.c_str(), &st) != 0) return std::nullopt;
  return st.st_mtim;
}

std::string FormatStamp(timespec t) {
  // "2006-01-02T15:04:05" + zone; the fraction goes between the two.
  std::string text = base::FormatRFC3339(static_cast<long long>(t.tv_sec));
  text.insert(19, fmt::format(".{:09}", t.tv_nsec));
  return text;
}

bool EvictStaleCache(const std::string& path) { return EvictStaleCacheFor(path, ExecutableModTime()); }

bool EvictStaleCacheFor(const std::string& path, std::optional<timespec> exe_time) {
  const std::optional<std::string> stamp = ReadWhole(StampPath(path));
  if (!stamp) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
      LQ_LOG("[cache] no stamp file, removing stale {}", path);
      RemoveQuietly(path);
    }
    return true;
  }
  if (!exe_time) {
    RemoveQuietly(path);
    RemoveQuietly(StampPath(path));
    return true;
  }
  if (*stamp == FormatStamp(*exe_time)) return false;
  LQ_LOG("[cache] stale (binary recompiled), removing {}", path);
  RemoveQuietly(path);
  RemoveQuietly(StampPath(path));
  return true;
}

void WriteStamp(const std::string& path) { WriteStampFor(path, ExecutableModTime()); }

void WriteStampFor(const std::string& path, std::optional<timespec> exe_time) {
  if (!exe_time) return;
  const std::string text = FormatStamp(*exe_time);
  const int fd = ::open(StampPath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const ssize_t written = ::write(fd, text.data(), text.size());
  (void)written;  // a short stamp simply fails the next comparison
  ::close(fd);
}

}  // namespace engine::cachetool
