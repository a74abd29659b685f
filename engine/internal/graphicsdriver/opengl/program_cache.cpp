#include "engine/internal/graphicsdriver/opengl/program_cache.h"

#include <epoxy/gl.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/log.h"
#include "engine/internal/graphicsdriver/cachetool/cachetool.h"

namespace engine::opengl {

SourceHash sourceHashOf(const std::string& vs, const std::string& fs) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
  EVP_DigestUpdate(ctx, vs.data(), vs.size());
  // A separator that cannot occur in a source keeps (a, bc) and (ab, c) apart.
  EVP_DigestUpdate(ctx, "\0", 1);
  EVP_DigestUpdate(ctx, fs.data(), fs.size());
  EVP_DigestFinal_ex(ctx, digest, &len);
  EVP_MD_CTX_free(ctx);
  SourceHash hash{};
  std::memcpy(hash.data(), digest, hash.size());
  return hash;
}

std::string userCacheDir() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/') return xdg;
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return std::string(home) + "/.cache";
  }
  return {};
}

void ProgramCache::InitProgramCache(gl::Context& ctx, const std::string& path) {
  if (!ctx.SupportsProgramBinary()) {
    LQ_LOG("[opengl] program cache: GL program binary not supported");
    return;
  }
  if (ctx.GetInteger(GL_NUM_PROGRAM_BINARY_FORMATS) == 0) {
    LQ_LOG("[opengl] program cache: no program binary formats available");
    return;
  }
  path_ = path;
  entries_.clear();
  enabled_ = true;
  cachetool::EvictStaleCache(path);

  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LQ_LOG("[opengl] program cache: starting empty (open {}: {})", path, std::strerror(errno));
    loaded_ = true;
    return;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto decoded = DecodeProgramCache(bytes);
  if (!decoded) {
    LQ_LOG("[opengl] program cache: corrupt file, starting empty ({})", decoded.error());
  } else {
    entries_ = std::move(*decoded);
    LQ_LOG("[opengl] program cache: loaded {} entries from {}", entries_.size(), path);
  }
  loaded_ = true;
}

const programCacheEntry* ProgramCache::Lookup(const SourceHash& hash) const {
  if (!active()) return nullptr;
  auto it = entries_.find(hash);
  return it == entries_.end() ? nullptr : &it->second;
}

void ProgramCache::StoreProgramBinary(gl::Context& ctx, uint32_t program, const SourceHash& hash) {
  if (!active()) return;
  gl::ProgramBinaryData data = ctx.GetProgramBinary(program);
  if (data.binary.empty()) return;
  entries_[hash] = {data.format, std::move(data.binary)};
  dirty_ = true;
  quietFrames_ = 0;
}

void ProgramCache::SaveProgramCacheIfNeeded() {
  if (!active() || !dirty_) return;
  if (++quietFrames_ < kProgramCacheQuietFrames) return;

  const std::string tmp = path_ + ".tmp";
  const int fd = ::open(tmp.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    LQ_LOG("[opengl] program cache: failed to create temp file: open {}: {}", tmp, std::strerror(errno));
    return;
  }
  const std::vector<uint8_t> bytes = EncodeProgramCache(entries_);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      LQ_LOG("[opengl] program cache: failed to encode: write {}: {}", tmp, std::strerror(err));
      return;
    }
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    LQ_LOG("[opengl] program cache: failed to rename: rename {} {}: {}", tmp, path_, std::strerror(err));
    return;
  }
  LQ_LOG("[opengl] program cache: saved {} entries to {}", entries_.size(), path_);
  cachetool::WriteStamp(path_);
  dirty_ = false;
}

}  // namespace engine::opengl
