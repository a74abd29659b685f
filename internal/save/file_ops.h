// The file operations of the save service. The manager holds them as
// replaceable functions so tests can make a write fail or count writes; the
// defaults talk to the operating system directly.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace lq::save {

// The largest file the save service reads. A profile with every table fuller
// than play can make it comes to about 4 MB, so anything bigger than this is
// damaged or not ours, and is handled like a file that does not decode;
// reading it whole could exhaust the memory of the machine.
inline constexpr std::int64_t kMaxSaveFileBytes = std::int64_t{32} << 20;

struct FileOps {
  // Reads a whole file; one larger than kMaxSaveFileBytes is an error that
  // IsTooLarge recognises, found before its bytes are read.
  std::function<base::Result<std::string>(const std::string& path)> readFile;
  // Writes a whole file, creating or truncating it, without flushing.
  std::function<base::Status(const std::string& path, std::string_view data, mode_t perm)> writeFile;
  // Renames, replacing the target.
  std::function<base::Status(const std::string& from, const std::string& to)> renameFile;
  // Removes one file (a folder only when it is empty).
  std::function<base::Status(const std::string& path)> removeFile;
  // Writes a whole file and flushes it to the storage device.
  std::function<base::Status(const std::string& path, std::string_view data, mode_t perm)> writeAndSync;
  // Flushes a folder's entries, so that a rename inside it survives a power cut.
  std::function<base::Status(const std::string& folder)> syncFolder;
  // Whether a file or folder exists: false only when it is missing; any
  // other failure of the status query is an error.
  std::function<base::Result<bool>(const std::string& path)> pathExists;
  // Creates a folder and its missing parents with the given permission
  // bits; an existing folder is fine.
  std::function<base::Status(const std::string& path, mode_t perm)> makeFolders;
};

// The operating system's own operations.
FileOps DefaultFileOps();

// Opens, writes and fsyncs path; the error of a failed close is ignored.
base::Status writeAndSync(const std::string& path, std::string_view data, mode_t perm);

// An error for a failed system call in the form "open /x: no such file or
// directory"; the cause's text is the lower-case errno text.
base::Error PathError(std::string_view op, std::string_view path, int err);

// True when err, or one of its causes, says that a file does not exist.
bool IsNotExist(const base::Error& err);

// True when err, or one of its causes, says that a file is larger than
// kMaxSaveFileBytes.
bool IsTooLarge(const base::Error& err);

// The folder part of a path ("." when it has none).
std::string FolderOf(const std::string& path);

}  // namespace lq::save
