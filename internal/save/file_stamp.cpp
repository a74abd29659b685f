#include "internal/save/file_stamp.h"

#include <fmt/format.h>

namespace lq::save {

std::string FileStamp(std::time_t when) {
  std::tm tm{};
  localtime_r(&when, &tm);
  char text[32];
  std::size_t n = std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &tm);
  return std::string(text, n);
}

std::string FileStampNow() { return FileStamp(std::time(nullptr)); }

base::Result<std::string> MoveAside(const FileOps& ops, const std::string& path, std::string_view mark,
                                    std::string_view stamp) {
  std::string aside = fmt::format("{}.{}.{}", path, mark, stamp);
  if (base::Status moved = ops.renameFile(path, aside); !moved) return std::unexpected(moved.error());
  return aside;
}

}  // namespace lq::save
