// The sound effects by number, as the audio manager's table holds them.
#pragma once

#include <cstdint>

namespace lq::audio {

enum class SoundType : std::int64_t {
  TowerFire = 0,
  EnemyDeath = 1,
  Impact = 2,
  WaveStart = 3,
  WaveComplete = 4,
  Victory = 5,
  Defeat = 6,
  Upgrade = 7,
  Place = 8,
  Ultimate = 9,
  TransmissionTick = 10,
  UIConfirm = 11,
  UICancel = 12,
  PulseFire = 13,
  BeamFire = 14,
  RapidFire = 15,
  SplashFire = 16,
  SlowingFire = 17,
  PoisonFire = 18,
  SniperFire = 19,
  MissileFire = 20,
  TeslaFire = 21,
  GravityFire = 22,
  DisruptorFire = 23,
  DroneFire = 24,
  SentinelFire = 25,
  TempoFire = 26,
  PrismFire = 27,
  NexusFire = 28,
  AriaDaCapo = 29,
  AriaDissonance = 30,
  AriaFortissimo = 31,
  AriaFermata = 32,
  AriaSforzando = 33,
  EnemyDeathHeavy = 34,
  EnemyDeathSwarm = 35,
  EnemyDeathElite = 36,
  BossDeath = 37,
};

}  // namespace lq::audio
