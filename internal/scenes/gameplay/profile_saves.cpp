#include "internal/scenes/gameplay/profile_saves.h"

#include <string>

#include "internal/save/endless.h"

namespace lq::gameplay {

void ProfileSaves::SaveActiveEndlessRun(const save::EndlessSaveData* run) {
  if (run == nullptr) return;
  manager_.UpdateProfile([&](save::PlayerData& d) {
    d.ActiveEndlessRun = *run;
    return true;
  });
}

}  // namespace lq::gameplay
