// The gateways through which the simulation reports striking moments: sound
// effects, controller haptics and screen shake. They apply the player's
// comfort settings and a per-step sound budget, so the simulation can report
// freely without flooding the mixer, buzzing a controller the player turned
// off, or shaking the picture for a player who asked for calm.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "internal/audio/sound_type.h"
#include "internal/scenes/gameplay/presentation.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

using Sound = audio::SoundType;

// Sounds started per update step when the player has no voice budget of its
// own.
constexpr std::int64_t kSoundsPerStep = 8;

constexpr std::array<std::pair<std::string_view, Sound>, 16> kTowerFireSounds = {{
    {"pulse", Sound::PulseFire},
    {"beam", Sound::BeamFire},
    {"rapid", Sound::RapidFire},
    {"splash", Sound::SplashFire},
    {"slowing", Sound::SlowingFire},
    {"poison", Sound::PoisonFire},
    {"sniper", Sound::SniperFire},
    {"missile", Sound::MissileFire},
    {"tesla", Sound::TeslaFire},
    {"gravity", Sound::GravityFire},
    {"disruptor", Sound::DisruptorFire},
    {"drone", Sound::DroneFire},
    {"sentinel", Sound::SentinelFire},
    {"tempo", Sound::TempoFire},
    {"prism", Sound::PrismFire},
    {"nexus", Sound::NexusFire},
}};

}  // namespace

Sound enemyDeathSound(const data::EnemyDef& d) {
  if (d.IsBoss) return Sound::BossDeath;
  const std::string_view id = d.ID;
  if (id == "fast" || id == "basic" || id == "swarm") return Sound::EnemyDeathSwarm;
  if (id == "tank" || id == "warden" || id == "bulwark" || id == "shielded") return Sound::EnemyDeathHeavy;
  if (id == "shade" || id == "mirage" || id == "phantom" || id == "corruptor") return Sound::EnemyDeathElite;
  return Sound::EnemyDeath;
}

std::int64_t enemyDeathBurstCount(const data::EnemyDef& d, std::int64_t qualityLevel) {
  std::int64_t n = d.IsBoss ? 40 : d.ID == "boss" ? 30 : (d.ID == "spawner" || d.ID == "carrier") ? 20 : 12;
  if (qualityLevel >= 2) n = 2 * n / 3;
  if (qualityLevel >= 4) n /= 2;
  return std::max<std::int64_t>(n, 3);
}

void Scene::playSound(SoundType sound) {
  if (audio == nullptr) return;
  if (priorityAudio != nullptr) {
    if (priorityAudio->TryPlaySound(sound)) ++perf.soundsThisFrame;
    return;
  }
  if (perf.soundsThisFrame >= kSoundsPerStep) return;
  audio->PlaySound(sound);
  ++perf.soundsThisFrame;
}

// Hero towers and any type without a voice of its own use the plain shot.
void Scene::playTowerSound(std::string_view towerID) {
  Sound sound = Sound::TowerFire;
  for (const auto& [id, s] : kTowerFireSounds) {
    if (id == towerID) sound = s;
  }
  playSound(static_cast<SoundType>(sound));
}

bool Scene::hapticsAllowed() {
  return haptics != nullptr && saveManager != nullptr && saveManager->IsHapticsEnabled();
}

// Light touches and routine actions get the light preset, a breached core
// the medium one, bosses, defeat, upgrades and victory the strong one.
void Scene::haptic(std::int64_t kind) {
  if (!hapticsAllowed()) return;
  static constexpr std::array<std::int64_t, 5> kPresetForKind = {0, 0, 1, 2, 2};
  if (kind < 0 || kind >= static_cast<std::int64_t>(kPresetForKind.size())) return;
  haptics->Perform(kPresetForKind[static_cast<std::size_t>(kind)]);
}

void Scene::hapticFeedback(std::int64_t pattern) {
  if (hapticsAllowed()) haptics->Perform(pattern);
}

// The tactical preset softens the small shakes; the big moments (8 px and
// more) keep their full strength.
void Scene::triggerScreenShake(double magnitude, double duration) {
  if (saveManager != nullptr && (!saveManager->IsScreenShake() || saveManager->IsPhotosensitiveMode())) return;
  if (presentationPreset() == kPresetTactical && magnitude < 8) {
    magnitude *= 0.55;
    duration *= 0.72;
  }
  shake.Trigger(magnitude, duration);
}

void Scene::clearScreenShake() { shake.Clear(); }

}  // namespace lq::gameplay
