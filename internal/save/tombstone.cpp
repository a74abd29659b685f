#include "internal/save/tombstone.h"

#include <ctime>

#include <fmt/format.h>

namespace lq::save {

std::string FormatRFC3339NanoUTC(std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  auto nanos = duration_cast<nanoseconds>(when.time_since_epoch()).count();
  long long seconds = nanos / 1'000'000'000;
  long long fraction = nanos % 1'000'000'000;
  if (fraction < 0) {
    fraction += 1'000'000'000;
    seconds -= 1;
  }
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char base[32];
  std::size_t n = std::strftime(base, sizeof base, "%Y-%m-%dT%H:%M:%S", &tm);
  std::string text(base, n);
  if (fraction != 0) {
    std::string digits = fmt::format("{:09d}", fraction);
    while (digits.back() == '0') digits.pop_back();
    text += '.';
    text += digits;
  }
  text += 'Z';
  return text;
}

base::Status markCloudDeletePending(const FileOps& ops, const std::string& profilePath,
                                    std::chrono::system_clock::time_point when) {
  std::string tombstone = profilePath + ".cloud-delete";
  std::string tmp = tombstone + ".tmp";
  std::string content = FormatRFC3339NanoUTC(when) + "\n";
  if (base::Status written = ops.writeAndSync(tmp, content, 0600); !written) {
    (void)ops.removeFile(tmp);
    return std::unexpected(base::Wrap(written.error(), "persist cloud-delete tombstone"));
  }
  if (base::Status renamed = ops.renameFile(tmp, tombstone); !renamed) {
    (void)ops.removeFile(tmp);
    return std::unexpected(base::Wrap(renamed.error(), "commit cloud-delete tombstone"));
  }
  (void)ops.syncFolder(FolderOf(tombstone));
  return {};
}

}  // namespace lq::save
