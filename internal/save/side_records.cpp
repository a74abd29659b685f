#include "internal/save/side_records.h"

#include "internal/save/go_int.h"
#include "internal/save/profile_maps.h"

namespace lq::save {
namespace {

template <class M>
bool marked(const ProfileStore& store, std::optional<M> PlayerData::*set, std::string_view key) {
  return store.ReadProfile([&](const PlayerData& d) { return isMarked(d.*set, key); });
}

template <class M>
void mark(ProfileStore& store, std::optional<M> PlayerData::*set, std::string_view key) {
  store.UpdateProfile([&](PlayerData& d) { return markLocked(d.*set, key); });
}

template <class M>
std::int64_t best(const ProfileStore& store, std::optional<M> PlayerData::*field, std::string_view key) {
  return store.ReadProfile([&](const PlayerData& d) { return valueAt(d.*field, key); });
}

template <class M>
void keepHigher(ProfileStore& store, std::optional<M> PlayerData::*field, std::string_view key, std::int64_t value) {
  store.UpdateProfile([&](PlayerData& d) { return raiseLocked(d.*field, key, value); });
}

}  // namespace

bool SideRecords::IsGauntletCompleted(std::string_view gauntlet) const {
  return marked(store_, &PlayerData::GauntletCompleted, gauntlet);
}
void SideRecords::CompleteGauntlet(std::string_view gauntlet) {
  mark(store_, &PlayerData::GauntletCompleted, gauntlet);
}
bool SideRecords::IsChallengeCompleted(std::string_view challenge) const {
  return marked(store_, &PlayerData::CompletedChallenges, challenge);
}
void SideRecords::CompleteChallenge(std::string_view challenge) {
  mark(store_, &PlayerData::CompletedChallenges, challenge);
}

std::int64_t SideRecords::GetCustomHighScore(std::string_view level) const {
  return best(store_, &PlayerData::CustomHighScores, level);
}
void SideRecords::SetCustomHighScore(std::string_view level, std::int64_t score) {
  keepHigher(store_, &PlayerData::CustomHighScores, level, score);
}
std::int64_t SideRecords::GetCustomStarRating(std::string_view level) const {
  return best(store_, &PlayerData::CustomStarRatings, level);
}
void SideRecords::SetCustomStarRating(std::string_view level, std::int64_t stars) {
  keepHigher(store_, &PlayerData::CustomStarRatings, level, stars);
}
std::int64_t SideRecords::GetCustomBestWave(std::string_view level) const {
  return best(store_, &PlayerData::CustomBestWaves, level);
}
void SideRecords::SetCustomBestWave(std::string_view level, std::int64_t wave) {
  keepHigher(store_, &PlayerData::CustomBestWaves, level, wave);
}

std::int64_t SideRecords::GetCustomXP() const {
  return store_.ReadProfile([](const PlayerData& d) { return d.CustomXP; });
}

void SideRecords::AddCustomXP(std::int64_t amount) {
  if (amount <= 0) return;
  store_.WriteProfile([&](PlayerData& d) { d.CustomXP = wrapAdd(d.CustomXP, amount); });
  store_.requestSave();
}

}  // namespace lq::save
