// Records kept beside the campaign: completed gauntlets and authored
// challenges (set once), and the best score, stars and wave of each custom
// level with the experience earned on custom levels (only ever rising).
// Identifiers are recorded as given.
#pragma once

#include <cstdint>
#include <string_view>

#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

class SideRecords : ProfileArea {
 public:
  bool IsGauntletCompleted(std::string_view gauntlet) const;
  // A save only the first time.
  void CompleteGauntlet(std::string_view gauntlet);
  bool IsChallengeCompleted(std::string_view challenge) const;
  void CompleteChallenge(std::string_view challenge);

  // Keep the higher value; a save only when it rose.
  std::int64_t GetCustomHighScore(std::string_view level) const;
  void SetCustomHighScore(std::string_view level, std::int64_t score);
  std::int64_t GetCustomStarRating(std::string_view level) const;
  void SetCustomStarRating(std::string_view level, std::int64_t stars);
  std::int64_t GetCustomBestWave(std::string_view level) const;
  void SetCustomBestWave(std::string_view level, std::int64_t wave);

  std::int64_t GetCustomXP() const;
  // Positive amounts only; others are ignored.
  void AddCustomXP(std::int64_t amount);

 protected:
  explicit SideRecords(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
