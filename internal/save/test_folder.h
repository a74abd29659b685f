// Test helpers of the save package: a temporary folder that cleans up after
// itself, whole-file helpers, file operations with a failing rename or that
// note their steps, and a log capture.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "base/testing/file_bytes.h"
#include "internal/save/file_ops.h"

namespace lq::save::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lq-save-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    path_ = made ? made : "";
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

  // Names in the folder, or in one of its subfolders, sorted.
  std::vector<std::string> Names(std::string_view subfolder = "") const {
    std::vector<std::string> names;
    std::string folder = subfolder.empty() ? path_ : *this / subfolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The names that start with prefix, sorted.
  std::vector<std::string> NamesStartingWith(std::string_view prefix, std::string_view subfolder = "") const {
    std::vector<std::string> names = Names(subfolder);
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
  }

 private:
  std::string path_;
};

inline std::string ReadAll(const std::string& path) { return base::testing::ReadFileBytes(path); }

inline void WriteAll(const std::string& path, std::string_view data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// The stamp of a file moved aside when name is prefix followed by a stamp
// YYYYMMDD_HHMMSS ("settings.json.corrupt.20250307_140509"); "" otherwise.
inline std::string StampAfter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return "";
  std::string_view stamp = name.substr(prefix.size());
  if (stamp.size() != 15 || stamp[8] != '_') return "";
  for (std::size_t i = 0; i < stamp.size(); ++i) {
    if (i != 8 && (stamp[i] < '0' || stamp[i] > '9')) return "";
  }
  return std::string(stamp);
}

// The operating system's file operations, except that renaming the file at
// path fails with text.
inline FileOps RenameOfFails(const std::string& path, std::string text) {
  FileOps ops = DefaultFileOps();
  ops.renameFile = [path, text = std::move(text), real = ops.renameFile](const std::string& from,
                                                                         const std::string& to) -> base::Status {
    if (from == path) return base::Fail(text);
    return real(from, to);
  };
  return ops;
}

// The operating system's file operations, each write, rename and folder
// flush first noted in steps ("unflushed write p", "flushed write p",
// "rename from to", "sync folder f") so a test can check their order.
inline FileOps RecordingFileOps(std::vector<std::string>& steps) {
  FileOps ops = DefaultFileOps();
  ops.writeFile = [&steps, real = ops.writeFile](const std::string& p, std::string_view data, mode_t perm) {
    steps.push_back("unflushed write " + p);
    return real(p, data, perm);
  };
  ops.writeAndSync = [&steps, real = ops.writeAndSync](const std::string& p, std::string_view data, mode_t perm) {
    steps.push_back("flushed write " + p);
    return real(p, data, perm);
  };
  ops.renameFile = [&steps, real = ops.renameFile](const std::string& from, const std::string& to) {
    steps.push_back("rename " + from + " " + to);
    return real(from, to);
  };
  ops.syncFolder = [&steps, real = ops.syncFolder](const std::string& folder) {
    steps.push_back("sync folder " + folder);
    return real(folder);
  };
  return ops;
}

// Collects log lines while alive.
class LogCapture {
 public:
  LogCapture() {
    handle_ = base::AddLogSink([this](std::string_view line) {
      std::lock_guard lock(mu_);
      lines_.emplace_back(line);
    });
  }
  ~LogCapture() { base::RemoveLogSink(handle_); }

  // True when some line contains text.
  bool Contains(std::string_view text) const {
    std::lock_guard lock(mu_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
  int Count(std::string_view text) const {
    std::lock_guard lock(mu_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    }));
  }

 private:
  mutable std::mutex mu_;
  std::vector<std::string> lines_;
  int handle_ = 0;
};

}  // namespace lq::save::testing
