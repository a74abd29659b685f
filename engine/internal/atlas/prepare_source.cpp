// Hints from the layers above about how an image will be used.
#include "engine/internal/atlas/image.h"
#include "engine/internal/atlas/state.h"
#include "engine/internal/graphicscommand/image.h"

namespace engine::atlas {

void prepareSourceScratch() {
  State& s = state();
  s.sourceBackendsScratch.clear();
  s.sourceBackendsScratch.reserve(s.allBackends.size() + 1);
}

void Internal::prepareAsSource(Image& i) {
  i.impl_->sourcePromotionDisabled = false;
  if (canBePutOnAtlas(i)) {
    putOnSourceBackend(i);
    resetUsedAsSourceCount(i);
  }
  // Pixels written to the page and not yet read are recorded now, so the
  // first draw that reads the image has nothing more to send.
  if (Backend* b = i.impl_->backend.get(); b != nullptr && b->backendImage) b->backendImage->flushBufferedWritePixels();
  prepareSourceScratch();
}

void Internal::prepareForRepeatedWrites(Image& i) {
  i.impl_->sourcePromotionDisabled = true;
  resetUsedAsSourceCount(i);
  prepareSourceScratch();
}

void Image::PrepareAsSource() {
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  if (!s.inFrame) {
    appendDeferred([self = shared_from_this()] { Internal::prepareAsSource(*self); });
    return;
  }
  Internal::prepareAsSource(*this);
}

void Image::PrepareForRepeatedWrites() {
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  if (!s.inFrame) {
    appendDeferred([self = shared_from_this()] { Internal::prepareForRepeatedWrites(*self); });
    return;
  }
  Internal::prepareForRepeatedWrites(*this);
}

}  // namespace engine::atlas
