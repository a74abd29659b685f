#include "engine/internal/mipmap/mipmap.h"

namespace engine::mipmap {

void Mipmap::PrepareAsSource() {
  orig_->PrepareAsSource();
  for (auto& e : imgs_) {
    if (e.img) e.img->PrepareAsSource();
  }
}

// Only the base image is written; levels are redrawn from it when needed.
void Mipmap::PrepareForRepeatedWrites() { orig_->atlasImage().PrepareForRepeatedWrites(); }

}  // namespace engine::mipmap
