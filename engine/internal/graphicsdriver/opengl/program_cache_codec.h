// The byte form of the program-binary cache file: one self-describing typed
// value stream holding the whole map. The stream is a sequence of messages,
// each its byte length followed by its bytes: first one definition per type
// the value uses (the map, its 16-byte key, its entry record), then the map
// itself. The reader accepts exactly the type definitions this writer
// produces; anything else is a corrupt file, rebuilt at the next save.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "base/error.h"

namespace engine::opengl {

using SourceHash = std::array<uint8_t, 16>;

struct programCacheEntry {
  uint32_t BinaryFormat = 0;
  std::vector<uint8_t> Binary;

  friend bool operator==(const programCacheEntry&, const programCacheEntry&) = default;
};

using ProgramCacheMap = std::map<SourceHash, programCacheEntry>;

std::vector<uint8_t> EncodeProgramCache(const ProgramCacheMap& entries);
base::Result<ProgramCacheMap> DecodeProgramCache(std::span<const uint8_t> bytes);

// The integer forms of the stream, exposed for tests: an unsigned integer
// below 128 is one byte; a larger one is the negated byte count, then the
// value big-endian without leading zeros. A signed integer i travels as the
// unsigned 2i (i ≥ 0) or 2(−i−1)+1 (i < 0).
void AppendUint(std::vector<uint8_t>& out, uint64_t v);
void AppendInt(std::vector<uint8_t>& out, int64_t v);

}  // namespace engine::opengl
