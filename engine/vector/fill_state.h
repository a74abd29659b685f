// The fill code's shared state, all guarded by the fill lock: the batch of
// every destination with pending fills, their usage callbacks, the pool of
// batches for fills without a context, and the stencil atlas. Lock order:
// the fill lock, then the shader lock, then an image's callback lock.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/image.h"
#include "engine/vector/atlas.h"
#include "engine/vector/fill.h"

namespace engine::vector {

// A small map kept in one reserved list: destinations with pending fills are
// few, and a lookup must not allocate.
template <typename V>
class flatMap {
 public:
  V* find(Image* key) {
    for (auto& [k, v] : entries_) {
      if (k == key) return &v;
    }
    return nullptr;
  }
  void set(Image* key, V value) {
    if (V* v = find(key)) {
      *v = value;
      return;
    }
    entries_.emplace_back(key, value);
  }
  void erase(Image* key) {
    std::erase_if(entries_, [key](const auto& e) { return e.first == key; });
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // Room for `entries` entries; existing entries are kept.
  void reserve(std::size_t entries) { entries_.reserve(entries); }
  // A fresh map: the old storage is dropped.
  void renew(std::size_t entries) {
    entries_ = {};
    entries_.reserve(entries);
  }

 private:
  std::vector<std::pair<Image*, V>> entries_;
};

struct fillGlobals {
  std::mutex fillPathsM;
  flatMap<fillPathsState*> fillPathsStates;
  flatMap<std::int64_t> fillPathCallbackIDs;
  // Free batches for fills without a context; taken batches are owned by
  // fillPathsStates until they come back.
  std::vector<std::unique_ptr<fillPathsState>> fillPathsStatePool;
  std::size_t pooledStatesMade = 0;
  atlas theAtlas;
};

// The state, made on first use; the first use also registers the memory-trim
// hook.
fillGlobals& globals();

// Renders and retires the batch of an original image. The fill lock is held.
void finishFillPaths(Image* dst);
// The usage callback registered on every destination with a pending batch.
void fillPathCallback(Image* dst);

// The shader getters; failures come back as errors.
base::Result<Shader*> ensureStencilBufferShaders();
base::Result<Shader*> ensureStencilBufferBezierShader();
base::Result<Shader*> ensureStencilBufferNonZeroShader(bool antialias);
base::Result<Shader*> ensureStencilBufferEvenOddShader(bool antialias);

}  // namespace engine::vector
