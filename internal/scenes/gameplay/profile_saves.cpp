#include "internal/scenes/gameplay/profile_saves.h"

#include <string>

#include "internal/save/endless.h"
#include "internal/save/profile_maps.h"

namespace lq::gameplay {

bool ProfileSaves::IsMasteryCompleted(std::int64_t level) {
  return manager_.ReadProfile([&](const save::PlayerData& d) { return save::isMarked(d.MasteryCompleted, level); });
}

void ProfileSaves::SaveActiveEndlessRun(const save::EndlessSaveData* run) {
  if (run == nullptr) return;
  manager_.UpdateProfile([&](save::PlayerData& d) {
    d.ActiveEndlessRun = *run;
    return true;
  });
}

}  // namespace lq::gameplay
