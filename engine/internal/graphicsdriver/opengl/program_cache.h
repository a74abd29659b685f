// The program-binary cache: linked programs' binaries kept in one file in
// the user cache folder, keyed by the hash of the shader sources, so that a
// later run loads a program instead of compiling and linking it. Render
// thread only.
#pragma once

#include <string>

#include "engine/internal/graphicsdriver/opengl/gl/context.h"
#include "engine/internal/graphicsdriver/opengl/program_cache_codec.h"

namespace engine::opengl {

inline constexpr const char* kProgramCacheFileName = "gl_program_cache.bin";
// Frame ends without a new store before the cache is written.
inline constexpr int kProgramCacheQuietFrames = 10;

// The hash a program is cached under: the same sources give the same hash.
SourceHash sourceHashOf(const std::string& vertex, const std::string& fragment);

class ProgramCache {
 public:
  // Start-up: checks that the GL hands out program binaries, drops a cache
  // left by another build, and loads the file.
  void InitProgramCache(gl::Context& ctx, const std::string& path);
  bool active() const { return enabled_ && loaded_; }
  // The entry for a hash; null when there is none or the cache is off.
  const programCacheEntry* Lookup(const SourceHash& hash) const;
  void StoreProgramBinary(gl::Context& ctx, uint32_t program, const SourceHash& hash);
  // Called at every frame end: saves once ten frame ends passed quietly.
  void SaveProgramCacheIfNeeded();

  size_t size() const { return entries_.size(); }

 private:
  ProgramCacheMap entries_;
  std::string path_;
  bool enabled_ = false;
  bool loaded_ = false;
  bool dirty_ = false;
  int quietFrames_ = 0;
};

// $XDG_CACHE_HOME, else ~/.cache; empty when neither is known.
std::string userCacheDir();

}  // namespace engine::opengl
