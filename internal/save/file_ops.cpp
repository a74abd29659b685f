#include "internal/save/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace lq::save {
namespace {

std::string ErrnoText(int err) {
  std::string text = std::strerror(err);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

constexpr std::string_view kTooLarge = "file too large";

base::Error TooLarge(const std::string& path, std::uint64_t size) {
  return base::Error(fmt::format("read {}", path),
                     base::Error(std::string(kTooLarge),
                                 base::Error(fmt::format("{} bytes, over the limit of {}", size, kMaxSaveFileBytes))));
}

base::Result<std::string> ReadWholeFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(PathError("open", path, errno));
  std::string data;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    if (st.st_size > kMaxSaveFileBytes) {
      ::close(fd);
      return std::unexpected(TooLarge(path, static_cast<std::uint64_t>(st.st_size)));
    }
    data.reserve(static_cast<std::size_t>(st.st_size));
  }
  char chunk[16384];
  for (;;) {
    // A file that grows while it is read, or reports no size, is held to
    // the same limit.
    if (data.size() > static_cast<std::size_t>(kMaxSaveFileBytes)) {
      ::close(fd);
      return std::unexpected(TooLarge(path, data.size()));
    }
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return std::unexpected(PathError("read", path, err));
    }
    if (n == 0) break;
    data.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return data;
}

base::Status WriteAll(int fd, const std::string& path, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(PathError("write", path, errno));
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

base::Status WriteFile(const std::string& path, std::string_view data, mode_t perm, bool sync) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, perm);
  if (fd < 0) return std::unexpected(PathError("open", path, errno));
  base::Status written = WriteAll(fd, path, data);
  if (!written) {
    ::close(fd);
    return written;
  }
  if (sync && ::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    return std::unexpected(PathError("sync", path, err));
  }
  if (::close(fd) != 0 && !sync) return std::unexpected(PathError("close", path, errno));
  return {};
}

base::Status Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    return std::unexpected(base::Error(fmt::format("rename {} {}", from, to), base::Error(ErrnoText(errno))));
  }
  return {};
}

base::Status Remove(const std::string& path) {
  if (::remove(path.c_str()) != 0) return std::unexpected(PathError("remove", path, errno));
  return {};
}

base::Status SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(PathError("open", folder, errno));
  int rc = ::fsync(fd);
  int err = errno;
  ::close(fd);
  if (rc != 0) return std::unexpected(PathError("sync", folder, err));
  return {};
}

base::Result<bool> PathExists(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return true;
  if (errno == ENOENT) return false;
  return std::unexpected(PathError("stat", path, errno));
}

base::Status MakeFolders(const std::string& path, mode_t perm) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return {};
    return std::unexpected(PathError("mkdir", path, ENOTDIR));
  }
  std::string parent = FolderOf(path);
  if (parent != path && parent != "." && parent != "/") {
    if (base::Status made = MakeFolders(parent, perm); !made) return made;
  }
  if (::mkdir(path.c_str(), perm) != 0 && errno != EEXIST) {
    return std::unexpected(PathError("mkdir", path, errno));
  }
  return {};
}

}  // namespace

base::Status writeAndSync(const std::string& path, std::string_view data, mode_t perm) {
  return WriteFile(path, data, perm, true);
}

FileOps DefaultFileOps() {
  FileOps ops;
  ops.readFile = ReadWholeFile;
  ops.writeFile = [](const std::string& path, std::string_view data, mode_t perm) {
    return WriteFile(path, data, perm, false);
  };
  ops.renameFile = Rename;
  ops.removeFile = Remove;
  ops.writeAndSync = writeAndSync;
  ops.syncFolder = SyncFolder;
  ops.pathExists = PathExists;
  ops.makeFolders = MakeFolders;
  return ops;
}

base::Error PathError(std::string_view op, std::string_view path, int err) {
  return base::Error(fmt::format("{} {}", op, path), base::Error(ErrnoText(err)));
}

bool IsNotExist(const base::Error& err) { return err.Is(ErrnoText(ENOENT)); }

bool IsTooLarge(const base::Error& err) { return err.Is(kTooLarge); }

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace lq::save
