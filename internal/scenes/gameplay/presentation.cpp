// The settings readers the renderer keys its cosmetic choices on, bound from
// the save manager's optional capabilities; a manager without one (or no
// manager) leaves that reader absent and its setting at the default.
#include "internal/scenes/gameplay/presentation.h"

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

ReadabilityStyle battlefieldReadabilityStyleForPreset(std::int64_t preset) {
  switch (preset) {
    case kPresetTactical:
      return {{222, 205, 150, 32}, false};
    case kPresetCinematic:
      return {{212, 175, 165, 68}, true};
    default:
      return {{218, 190, 158, 50}, true};
  }
}

void Scene::preparePresentationReader() {
  unlockedTowerReader = dynamic_cast<UnlockedTowerReader*>(saveManager);
  presetReader = dynamic_cast<PresentationPresetReader*>(saveManager);
  laneReader = dynamic_cast<LaneStyleReader*>(saveManager);
  phonePreviewReader = dynamic_cast<PhonePreviewReader*>(saveManager);
  presetReaderReady = true;
}

std::int64_t Scene::presentationPreset() {
  if (!presetReaderReady) preparePresentationReader();
  if (presetReader == nullptr) return kPresetCustom;
  const std::int64_t p = presetReader->GetPresentationPreset();
  return p == kPresetTactical || p == kPresetCinematic ? p : kPresetCustom;
}

std::int64_t Scene::laneStyle() {
  if (!presetReaderReady) preparePresentationReader();
  return laneReader != nullptr && laneReader->GetLaneStyle() == 1 ? 1 : 0;
}

}  // namespace lq::gameplay
