#include "internal/save/file_stamp.h"

namespace lq::save {

std::string FileStamp(std::time_t when) {
  std::tm tm{};
  localtime_r(&when, &tm);
  char text[32];
  std::size_t n = std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &tm);
  return std::string(text, n);
}

std::string FileStampNow() { return FileStamp(std::time(nullptr)); }

}  // namespace lq::save
