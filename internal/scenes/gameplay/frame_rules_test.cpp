// The battlefield frame's rules that need no display: budgets, culling,
// interpolation, the lattice's pixel arithmetic, core integrity, the combat
// feedback gateways and the explosion and splash-ring pools. Layers are
// drawn into no target, which the drawing vocabulary ignores, so their
// bookkeeping can be checked headless.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "internal/scenes/gameplay/build_actions_test_util.h"
#include "internal/scenes/gameplay/cores_draw.h"
#include "internal/scenes/gameplay/grid_render.h"
#include "internal/scenes/gameplay/presentation.h"
#include "internal/scenes/gameplay/render_capacity.h"
#include "internal/scenes/gameplay/scene_test_util.h"
#include "internal/scenes/gameplay/visibility.h"

namespace lq::gameplay {
namespace {

using testing::RecordingSaveManager;

TEST(RenderCapacity, BudgetsFollowThePlanAboveTheirFloors) {
  struct row {
    std::int64_t towers, enemies, shots;
    RenderBudget want;
  };
  const row rows[] = {
      {0, 0, 0, {98'304, 147'456, 1'024, 276'480, 32'768}},
      {100, 500, 2000, {99'968, 149'952, 3'924, 801'816, 32'768}},
      {-5, -1, -9, {98'304, 147'456, 1'024, 276'480, 32'768}},
  };
  for (const row& r : rows) {
    EncounterCapacityPlan plan;
    plan.Towers = r.towers;
    plan.Enemies = r.enemies;
    plan.Projectiles = r.shots;
    EXPECT_EQ(renderCapacityForEncounter(plan), r.want) << r.towers << " " << r.enemies << " " << r.shots;
  }
}

TEST(Visibility, CirclesAreCulledAgainstTheGrownGameArea) {
  EXPECT_TRUE(gameplayCircleVisible(300 - 10, 500, 10));
  EXPECT_FALSE(gameplayCircleVisible(300 - 10.5, 500, 10));
  EXPECT_FALSE(gameplayCircleVisible(std::nan(""), 500, 10));
  EXPECT_FALSE(gameplaySegmentVisible(400, 0, 900, 10, 24));
  EXPECT_TRUE(gameplaySegmentVisible(0, 500, 1920, 500, 0));
}

TEST(Visibility, VisualRadiiReachAsFarAsTheDrawing) {
  data::TowerDef def;
  def.ProjectileSize = 4;
  Projectile missile, spray, singularity;
  missile.TowerDef = spray.TowerDef = singularity.TowerDef = &def;
  missile.IsMissile = true;
  spray.IsSpray = true;
  singularity.IsGravitySingularity = true;
  singularity.GravityScale = 0.5;
  EXPECT_DOUBLE_EQ(projectileVisualRadius(&missile), 84);
  EXPECT_DOUBLE_EQ(projectileVisualRadius(&spray), 34);
  EXPECT_DOUBLE_EQ(projectileVisualRadius(&singularity), 48);
  EXPECT_DOUBLE_EQ(projectileVisualRadius(nullptr), 0);

  data::EnemyDef boss, auraEnemy;
  boss.Size = 30;
  boss.IsBoss = true;
  auraEnemy.Size = 12;
  auraEnemy.AuraRadius = 120;
  Enemy b, a;
  b.Def = &boss;
  a.Def = &auraEnemy;
  EXPECT_DOUBLE_EQ(enemyVisualRadius(&b), 360);
  EXPECT_DOUBLE_EQ(enemyVisualRadius(&a), 156);
}

std::chrono::steady_clock::time_point heldNow;
std::chrono::steady_clock::time_point heldClock() { return heldNow; }

TEST(Interpolation, TheFactorIsOneBeforeTheFirstTickAndSaturatesAfterATick) {
  Scene s;
  s.interpolationClock = &heldClock;
  heldNow = std::chrono::steady_clock::time_point{} + std::chrono::seconds(100);
  EXPECT_EQ(s.computeInterpAlpha(), 1);
  s.snapshotInterpolationState();
  EXPECT_EQ(s.computeInterpAlpha(), 0);
  heldNow += std::chrono::microseconds(8'333);
  EXPECT_NEAR(s.computeInterpAlpha(), 0.5, 1e-4);
  heldNow += std::chrono::milliseconds(25);
  EXPECT_EQ(s.computeInterpAlpha(), 1);
}

TEST(Interpolation, ARecordWithoutAPreviousSampleIsDrawnWhereItIs) {
  Scene s;
  s.frameInterpAlpha = 0;
  Projectile p;
  p.Pos = {50, 60};
  EXPECT_EQ(s.interpProjectilePos(p), (geom::Vec2{50, 60}));
  p.PrevPos = {40, 60};
  p.HasPrevPos = true;
  s.frameInterpAlpha = 0.25;
  EXPECT_EQ(s.interpProjectilePos(p), (geom::Vec2{42.5, 60}));
}

class PresetManager : public RecordingSaveManager, public PresentationPresetReader {
 public:
  std::int64_t preset = 0;
  bool shake = true;
  bool calm = false;
  std::int64_t GetPresentationPreset() override { return preset; }
  bool IsScreenShake() override { return shake; }
  bool IsPhotosensitiveMode() override { return calm; }
};

TEST(Presentation, StoredPresetsOutsideTheThreeReadAsCustom) {
  Scene s;
  EXPECT_EQ(s.presentationPreset(), kPresetCustom);
  PresetManager m;
  s.SetSaveManager(&m);
  for (const auto& [stored, read] : {std::pair{0, 0}, {1, 1}, {2, 2}, {7, 0}, {-1, 0}}) {
    m.preset = stored;
    EXPECT_EQ(s.presentationPreset(), read) << stored;
  }
  EXPECT_EQ(battlefieldReadabilityStyleForPreset(1), (ReadabilityStyle{{222, 205, 150, 32}, false}));
  EXPECT_EQ(battlefieldReadabilityStyleForPreset(2), (ReadabilityStyle{{212, 175, 165, 68}, true}));
  EXPECT_EQ(battlefieldReadabilityStyleForPreset(9), (ReadabilityStyle{{218, 190, 158, 50}, true}));
}

TEST(Grid, SpacingAndScrollAreWholePhysicalPixels) {
  EXPECT_EQ(gameplayGridPhysicalSpacing(1.5, 80), 120);
  EXPECT_EQ(gameplayGridPhysicalSpacing(0.333, 80), 27);
  EXPECT_EQ(gameplayGridPhysicalSpacing(0, 80), 80);
  EXPECT_EQ(gameplayGridPhysicalSpacing(0.001, 80), 1);
  EXPECT_EQ(gameplayGridPhysicalOffset(1, 79.9, 80), 0);
  EXPECT_EQ(gameplayGridPhysicalOffset(1, -10, 80), 70);
  EXPECT_EQ(gameplayGridPhysicalOffset(1, 0, 80), 0);
}

TEST(Cores, IntegrityColoursAndBarsFollowTheLivesLeft) {
  const CoreIntegrity none = coreIntegrityVisualState(0, 20);
  EXPECT_EQ(none.Fraction, 0);
  EXPECT_EQ(none.LivesLost, 20);
  EXPECT_EQ(coreColorForIntegrity(none.Fraction), (data::RGBA{250, 0, 0, 255}));
  EXPECT_EQ(coreBarFillColor(coreIntegrityVisualState(12, 20).Fraction), (data::RGBA{255, 150, 0, 230}));
  EXPECT_EQ(coreBarFillColor(coreIntegrityVisualState(6, 20).Fraction), (data::RGBA{255, 50, 50, 230}));
  EXPECT_EQ(coreBarFillColor(coreIntegrityVisualState(13, 20).Fraction), (data::RGBA{0, 255, 100, 230}));
  // Without a start value the larger of the lives and 20 is the whole.
  EXPECT_EQ(coreIntegrityVisualState(10, 0).Fraction, 0.5);
  EXPECT_EQ(coreIntegrityVisualState(30, -1).Fraction, 1);
  EXPECT_EQ(coreIntegrityVisualState(15, 20).Brightness, 0.86);

  EXPECT_EQ(layoutCoreHealthBar(1000, 500, 304, 74, 1896, 994), (BarRect{974, 566, 52, 6}));
  EXPECT_EQ(layoutCoreHealthBar(1000, 950, 304, 74, 1896, 994), (BarRect{974, 878, 52, 6}));
  EXPECT_EQ(layoutCoreHealthBar(310, 500, 304, 74, 334, 994), (BarRect{304, 566, 30, 6}));
}

// The recording audio player with a voice budget of its own.
class BudgetedAudio : public testing::RecordingAudio, public PrioritySoundPlayer {
 public:
  bool take = true;
  bool TryPlaySound(std::int64_t sound) override {
    if (take) sounds.push_back(sound);
    return take;
  }
};

TEST(Feedback, TheNinthSoundOfAStepIsDroppedUntilTheNextStep) {
  Scene s;
  testing::RecordingAudio audio;
  s.SetAudio(&audio);
  for (int i = 0; i < 9; ++i) s.playSound(2);
  EXPECT_EQ(audio.sounds.size(), 8u);
  EXPECT_EQ(s.perf.soundsThisFrame, 8);
  s.perf.soundsThisFrame = 0;
  s.playSound(2);
  EXPECT_EQ(audio.sounds.size(), 9u);
}

TEST(Feedback, APrioritySoundPlayerDecidesAndOnlyTakenSoundsCount) {
  Scene s;
  BudgetedAudio audio;
  s.SetAudio(&audio);
  for (int i = 0; i < 12; ++i) s.playSound(1);
  EXPECT_EQ(audio.sounds.size(), 12u);
  audio.take = false;
  s.playSound(1);
  EXPECT_EQ(s.perf.soundsThisFrame, 12);
}

TEST(Feedback, TowerSoundsByIdentifierWithThePlainShotForTheRest) {
  Scene s;
  testing::RecordingAudio audio;
  s.SetAudio(&audio);
  s.playTowerSound("hero_overture");
  s.playTowerSound("missile");
  s.playTowerSound("nexus");
  EXPECT_EQ(audio.sounds, (std::vector<std::int64_t>{0, 20, 28}));
}

TEST(Feedback, TheTacticalPresetSoftensOnlyTheSmallShakes) {
  Scene s;
  PresetManager m;
  m.preset = kPresetTactical;
  s.SetSaveManager(&m);
  s.triggerScreenShake(6, 0.3);
  EXPECT_DOUBLE_EQ(s.shake.Magnitude, 3.3);
  EXPECT_DOUBLE_EQ(s.shake.Duration, 0.216);
  s.clearScreenShake();
  s.triggerScreenShake(8, 0.4);
  EXPECT_EQ(s.shake.Magnitude, 8);
  EXPECT_EQ(s.shake.Duration, 0.4);
  s.triggerScreenShake(6, 1);  // weaker: the running shake stays
  EXPECT_EQ(s.shake.Magnitude, 8);
}

TEST(Feedback, ComfortSettingsStopEveryShake) {
  for (const auto& [shakeOn, calm] : {std::pair{false, false}, {true, true}}) {
    Scene s;
    PresetManager m;
    m.shake = shakeOn;
    m.calm = calm;
    s.SetSaveManager(&m);
    s.triggerScreenShake(12, 0.3);
    EXPECT_EQ(s.shake.Timer, 0);
    EXPECT_EQ(s.ScreenShakeOffset(), (std::pair<double, double>{0, 0}));
  }
}

class RecordingHaptics : public HapticsPlayer {
 public:
  std::vector<std::int64_t> presets;
  void Perform(std::int64_t preset) override { presets.push_back(preset); }
};

TEST(Feedback, HapticKindsMapToThreePresets) {
  Scene s;
  RecordingHaptics h;
  PresetManager m;
  s.haptics = &h;
  s.SetSaveManager(&m);
  for (std::int64_t kind : {0, 1, 2, 3, 4, 5, -1}) s.haptic(kind);
  EXPECT_EQ(h.presets, (std::vector<std::int64_t>{0, 0, 1, 2, 2}));
}

TEST(Explosions, TheSixtyFifthReplacesTheOldest) {
  explosionPool pool;
  EXPECT_EQ(pool.ActiveCount(), 0);
  for (int i = 0; i < 64; ++i) {
    pool.Spawn(i, 0, 1, {});
    pool.Update(0.001);
  }
  EXPECT_EQ(pool.ActiveCount(), 64);
  EXPECT_TRUE(pool.Spawn(999, 0, 0.7, {255, 255, 255, 255}));
  EXPECT_EQ(pool.effects[0].X, 999);  // the first spawned had aged longest
  EXPECT_EQ(pool.effects[0].Timer, 0);
  pool.Update(1);
  EXPECT_EQ(pool.ActiveCount(), 0);
}

TEST(SplashRings, AnExpiredRingIsReusedInPlace) {
  Scene s;
  for (int i = 0; i < 5; ++i) s.spawnSplashRing(i, 0, 10, {});
  s.splashRings[3].Timer = 0;
  s.spawnSplashRing(77, 0, 10, {});
  EXPECT_EQ(s.splashRings.size(), 5u);
  EXPECT_EQ(s.splashRings[3].X, 77);
  EXPECT_EQ(s.splashRings[3].Timer, 0.25);
}

TEST(BossPass, ThirtyThreeBossesQueueThirtyTwoAndDrawTheLastInTheCrowd) {
  Scene s;
  data::EnemyDef boss;
  boss.ID = "boss";
  boss.Size = 30;
  boss.IsBoss = true;
  std::vector<std::unique_ptr<Enemy>> bosses;
  for (int i = 0; i < 33; ++i) {
    bosses.push_back(std::make_unique<Enemy>());
    bosses.back()->Def = &boss;
    bosses.back()->Pos = {400.0 + 30 * i, 500};
    s.enemies.push_back(bosses.back().get());
  }
  s.ensureGameplayBatches();
  s.drawEnemyBodies(nullptr);
  EXPECT_EQ(s.bossDraw.drawCount, 32);
  EXPECT_EQ(s.bossDraw.drawEnemies[31], bosses[31].get());
  s.enemies.clear();
}

}  // namespace
}  // namespace lq::gameplay
