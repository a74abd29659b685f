#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "assets/shaders/shaders.h"
#include "base/log.h"
#include "internal/gscale/gscale.h"
#include "internal/render/shapes/beams.h"
#include "internal/render/shapes/capacity.h"
#include "internal/render/shapes/depth_plate.h"
#include "internal/render/shapes/display_testing.h"
#include "internal/render/shapes/draw_counters.h"
#include "internal/render/shapes/effect_loader.h"
#include "internal/render/shapes/enemy_liquid.h"
#include "internal/render/shapes/explosion_cache.h"
#include "internal/render/shapes/impact_effects.h"
#include "internal/render/shapes/instanced_effects.h"
#include "internal/render/shapes/lane_sdf.h"
#include "internal/render/shapes/level_end.h"
#include "internal/render/shapes/rect_effects.h"
#include "internal/render/shapes/shader_table.h"
#include "internal/render/shapes/status_effects.h"
#include "internal/render/shapes/status_rings.h"
#include "internal/render/shapes/texture_cache.h"

namespace lq::shapes {
namespace {

using testing::Read;
using testing::WritePNG;

// Log lines of the test's own span.
class LogCapture {
 public:
  LogCapture() : sink_(base::AddLogSink([this](std::string_view l) { lines_.emplace_back(l.substr(base::kLogHeaderSize)); })) {}
  ~LogCapture() { base::RemoveLogSink(sink_); }
  bool Has(std::string_view prefix) const {
    for (const std::string& l : lines_) {
      if (l.starts_with(prefix)) return true;
    }
    return false;
  }

 private:
  std::vector<std::string> lines_;
  int sink_;
};

class EffectsDisplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (ShapeCache() == nullptr) InitShapeCacheWithQuality(2);
    InitStatusRingShader();
  }
  void SetUp() override {
    if (collectShaders().size() < 22) {
      LogCapture log;
      InitAllGameShaders();
      ASSERT_FALSE(log.Has("Warning")) << "an effect failed to load";
    }
  }
  void TearDown() override { gscale::SetLayoutScale(1); }
};

// Every carried program compiles on this driver and matches its record.
TEST_F(EffectsDisplayTest, EveryProgramLoadsWithItsWordCount) {
  EXPECT_EQ(collectShaders().size(), 22u);
  const std::pair<engine::Shader*, int64_t> words[] = {{Aura()->Shader(), 8},
                                                       {Aura()->BatchShader(), 1},
                                                       {BlastOrb()->Shader(), 4},
                                                       {BlastOrb()->BatchShader(), 1},
                                                       {Fortissimo()->Shader(), 33},
                                                       {AccretionDisk()->fx.shader(), 5},
                                                       {ChaosPulse()->fx.shader(), 9},
                                                       {DaCapo()->fx.shader(), 9},
                                                       {Fermata()->fx.shader(), 8},
                                                       {PlasmaCharge()->fx.shader(), 9},
                                                       {Portal()->fx.shader(), 9},
                                                       {Hair()->fx.shader(), 22},
                                                       {EnergyBeam()->fx.shader(), 21},
                                                       {PhaseDisrupt()->fx.shader(), 11},
                                                       {FrostBarrier()->fx.shader(), 15},
                                                       {EnemyLiquid()->Shader(), 1},
                                                       {LaneSDF()->Shader(), 228},
                                                       {LevelEndProgram(), 5},
                                                       {PulseOrb()->Shader(), 1},
                                                       {Shockwave()->Shader(), 1},
                                                       {ToxicPool()->Shader(), 1},
                                                       {StatusEffects()->Shader(), 1}};
  for (auto [shader, count] : words) EXPECT_EQ(shader->UniformDwordCount(), count);
  WarmUpShaders();
}

struct MismatchCase {
  const char* file;
  base::Status (*init)();
  const char* message;
};

// One word more than the record, effect by effect: the program stops.
TEST_F(EffectsDisplayTest, WordCountMismatchStopsWithTheTag) {
  const MismatchCase cases[] = {
      {"aura.glsl", InitAuraShader, "aura: uniform struct size mismatch with shader"},
      {"aura_batched.glsl", InitAuraShader, "aura_batched: uniform"},
      {"blast_orb.glsl", InitBlastOrbShader, "blast_orb: uniform"},
      {"blast_orb_batched.glsl", InitBlastOrbShader, "blast_orb_batched: uniform"},
      {"fortissimo_batched.glsl", InitFortissimoShader, "fortissimo_batched: uniform"},
      {"accretion_disk.glsl", InitAccretionDiskShader, "accretion_disk: uniform"},
      {"chaos_pulse.glsl", InitChaosPulseShader, "chaos_pulse: uniform"},
      {"dacapo.glsl", InitDaCapoShader, "dacapo: uniform"},
      {"fermata.glsl", InitFermataShader, "fermata: uniform"},
      {"plasma_charge.glsl", InitPlasmaChargeShader, "plasma_charge: uniform"},
      {"hair.glsl", InitHairShader, "hair: uniform"},
      {"energy_beam.glsl", InitEnergyBeamShader, "energy_beam: uniform"},
      {"phase_disrupt.glsl", InitPhaseDisruptShader, "phase_disrupt: uniform"},
      {"frost_barrier.glsl", InitFrostBarrierShader, "frost_barrier: uniform"},
      {"enemy_liquid.glsl", InitEnemyLiquidShader, "enemy_energy: uniform"},
      {"lane_sdf.glsl", InitLaneSDFShader, "lane sdf: uniform"},
      {"explosion.glsl", [] { return InitExplosionCache(1); }, "explosion: uniform"},
  };
  for (const MismatchCase& c : cases) {
    SCOPED_TRACE(c.file);
    const base::EmbeddedFile* f = base::FindEmbedded(assets::Shaders(), c.file);
    ASSERT_NE(f, nullptr);
    std::string source(reinterpret_cast<const char*>(f->data.data()), f->data.size());
    SetEffectSourceForTest(c.file, source + "\nuniform float OneWordTooMany;\n");
    if (std::string_view(c.file) == "level_end.glsl") ClearLevelEndProgram();
    EXPECT_DEATH((void)c.init(), c.message);
    SetEffectSourceForTest(c.file, "");
  }
  SetEffectSourceForTest("level_end.glsl", "uniform float Progress;\nvec4 Fragment(vec4 d, vec2 s, vec4 c) { return vec4(0.0); }\n");
  engine::Shader* kept = LevelEndProgram();
  ClearLevelEndProgram();
  EXPECT_DEATH((void)InitLevelEndShader(), "level_end: uniform struct size mismatch with shader");
  SetEffectSourceForTest("level_end.glsl", "");
  ASSERT_TRUE(InitLevelEndShader());
  EXPECT_NE(LevelEndProgram(), nullptr);
  (void)kept;
}

TEST_F(EffectsDisplayTest, PortalMismatchWarnsAndStaysAbsent) {
  const base::EmbeddedFile* f = base::FindEmbedded(assets::Shaders(), "portal.glsl");
  std::string source(reinterpret_cast<const char*>(f->data.data()), f->data.size());
  SetEffectSourceForTest("portal.glsl", source + "\nuniform float OneWordTooMany;\n");
  ClearEffectForTest("Portal");
  LogCapture log;
  EXPECT_TRUE(InitPortalShader());
  EXPECT_TRUE(log.Has("Warning: portal shader uniform count mismatch: got 10, want 9"));
  EXPECT_EQ(Portal(), nullptr);
  SetEffectSourceForTest("portal.glsl", "");
  ASSERT_TRUE(InitPortalShader());
  EXPECT_NE(Portal(), nullptr);
}

// A source the engine cannot take leaves only its effect absent.
TEST_F(EffectsDisplayTest, BrokenSourceLeavesOnlyThatEffectAbsent) {
  SetEffectSourceForTest("chaos_pulse.glsl", "uniform float Time;\nvec4 NotTheEntry() { return vec4(0.0); }\n");
  ClearEffectForTest("ChaosPulse");
  LogCapture log;
  InitAllGameShaders();
  SetEffectSourceForTest("chaos_pulse.glsl", "");
  EXPECT_TRUE(log.Has("Warning: could not init ChaosPulse shader: "));
  EXPECT_FALSE(log.Has("Warning: could not init Aura"));
  EXPECT_EQ(ChaosPulse(), nullptr);
  EXPECT_NE(DaCapo(), nullptr);
  EXPECT_EQ(collectShaders().size(), 21u);
  ASSERT_TRUE(InitChaosPulseShader());
}

TEST_F(EffectsDisplayTest, EmptyBatchIssuesNoDraw) {
  Aura()->ResetBatch();
  const int64_t before = DrawCounters().aura;
  auto img = engine::NewImage(8, 8);
  Aura()->DrawBatch(img.get(), 1);
  EXPECT_EQ(DrawCounters().aura, before);
  // Orbs and rings whose side truncates below 4 are not added.
  BlastOrb()->ResetBatch();
  BlastOrb()->AddToBatch(10, 10, -0.5);  // side trunc(2.5)
  EXPECT_EQ(BlastOrb()->Batch().Len(), 0);
}

TEST_F(EffectsDisplayTest, BeamBoxesAndDegenerateBeams) {
  auto img = engine::NewImage(300, 200);
  EnergyBeamStyle style;
  style.BeamColor = {80, 200, 255, 255};
  style.OutlineColor = {255, 255, 255, 255};
  EnergyBeam()->lastBox = {};
  EnergyBeam()->DrawEnergyBeam(img.get(), 0, 100, 100, 100, 1, style);
  const StripBox box = EnergyBeam()->lastBox;
  EXPECT_DOUBLE_EQ(box.x, -10);
  EXPECT_DOUBLE_EQ(box.y, 66);
  EXPECT_EQ(box.w, 140);
  EXPECT_EQ(box.h, 68);
  EnergyBeam()->lastBox = {};
  EnergyBeam()->DrawEnergyBeam(img.get(), 10, 10, 10.5, 10, 1, style);
  EXPECT_EQ(EnergyBeam()->lastBox.w, 0);
  style.Progress = 0.005;
  EnergyBeam()->DrawEnergyBeam(img.get(), 0, 10, 100, 10, 1, style);
  EXPECT_EQ(EnergyBeam()->lastBox.w, 0);
  FrostBarrier()->lastBox = {};
  FrostBarrier()->DrawFrostBarrier(img.get(), 0, 0, 2000, 0, 1, Color{}, Color{}, 1, 0.5);
  EXPECT_EQ(FrostBarrier()->lastBox.w, 1024 + 20);
}

TEST_F(EffectsDisplayTest, LiquidFlushesPer512AndFreezesCalm) {
  EnemyLiquidBatch& liquid = *EnemyLiquid();
  auto img = engine::NewImage(400, 300);
  EXPECT_FALSE(liquid.Add(3, 10, 10, 10, 0, 0, Color{255, 0, 0, 255}));  // before Begin
  liquid.Begin(img.get(), 1.0, false);
  for (int i = 0; i < 600; ++i) ASSERT_TRUE(liquid.Add(3, 20 + (i % 30) * 12, 20 + (i / 30) * 12, 5, 0, i, Color{0, 200, 255, 255}));
  EXPECT_FALSE(liquid.Add(28, 10, 10, 10, 0, 0, Color{}));  // no filled-glow texture
  const int64_t before = liquid.Flushes();
  liquid.Draw();
  EXPECT_EQ(liquid.Flushes() - before, 2);  // 512, then 88
  EXPECT_FALSE(liquid.Add(3, 10, 10, 10, 0, 0, Color{}));  // after Draw
  // One destination for every frame: images at other places on the engine's
  // atlas can round a few edge pixels differently.
  auto f = engine::NewImage(200, 120);
  auto frame = [&](double time) {
    f->Clear();
    liquid.Begin(f.get(), time, true);
    for (int k = 0; k < 6; ++k) liquid.Add(k * 3, 30 + 30 * k, 60, 14, 0.3 * k, k, Color{255, 80, 200, 255});
    liquid.Draw();
    return Read(*f).px;
  };
  EXPECT_EQ(frame(1.0), frame(7.3));
}

TEST_F(EffectsDisplayTest, LaneTilesSplitAndImpossibleLanesDrawNothing) {
  LaneSDFRenderer& lane = *LaneSDF();
  const LanePalette palette = {Color{0, 255, 255, 60}, Color{0, 0, 0, 120},   Color{20, 40, 80, 255}, Color{0, 200, 255, 255},
                               Color{30, 60, 110, 255}, Color{10, 20, 40, 255}, Color{0, 255, 200, 200}};
  auto img = engine::NewImage(320, 240);
  gscale::SetLayoutScale(0.1);
  const std::vector<LanePoint> two = {{200, 300}, {2800, 2000}};
  EXPECT_TRUE(lane.DrawLane(img.get(), two, palette));
  EXPECT_EQ(lane.LastTileSide(), 32);
  gscale::SetLayoutScale(1);
  EXPECT_FALSE(lane.DrawLane(img.get(), std::vector<LanePoint>{{5, 5}}, palette));
  // 49 short segments in one tile: it splits until each half sees at most 48.
  std::vector<LanePoint> zigzag;
  for (int i = 0; i < 50; ++i) zigzag.push_back({40.0 + 4 * i, i % 2 == 0 ? 100.0 : 104.0});
  EXPECT_TRUE(lane.DrawLane(img.get(), zigzag, palette));
  EXPECT_GT(lane.LastTiles(), 1);
  // 60 segments over the same two pixels can never be split apart.
  std::vector<LanePoint> knot;
  for (int i = 0; i < 61; ++i) knot.push_back({100.0 + (i % 2), 100.0});
  auto clean = engine::NewImage(320, 240);
  EXPECT_FALSE(lane.DrawLane(clean.get(), knot, palette));
  for (uint8_t b : Read(*clean).px) ASSERT_EQ(b, 0);
  auto pic = engine::NewImage(480, 320);
  pic->Fill(engine::Color{0, 0, 3000, 65535});
  const std::vector<LanePoint> route = {{-10, 60}, {160, 60}, {160, 220}, {380, 220}, {420, 120}, {470, 120}};
  lane.DrawSpawnLane(pic.get(), route, palette);
  WritePNG("effect_lane_sdf.png", *pic);
}

TEST_F(EffectsDisplayTest, ExplosionFramesAndSheet) {
  for (auto [quality, side] : {std::pair{0, 64}, {5, 64}, {4, 128}, {1, 32}}) {
    ASSERT_TRUE(InitExplosionCache(quality));
    EXPECT_EQ(Explosions()->FrameSide(), side);
    EXPECT_EQ(Explosions()->Strip()->Size(), (std::pair<int64_t, int64_t>{24 * side, side}));
  }
  EXPECT_EQ(ExplosionCache::FrameFor(0.5), 12);
  EXPECT_EQ(ExplosionCache::FrameFor(1.7), 23);
  EXPECT_EQ(ExplosionCache::FrameFor(1.0), 23);
  EXPECT_EQ(ExplosionCache::FrameFor(-0.2), 0);
  EXPECT_EQ(Explosions()->Duration(), 0.5);
  auto sheet = engine::NewImage(24 * 32, 32);
  sheet->Fill(engine::Color{0, 0, 3000, 65535});
  sheet->DrawImage(Explosions()->Strip(), nullptr);
  WritePNG("effect_explosion_strip.png", *sheet, 2);
}

TEST_F(EffectsDisplayTest, LevelEndEndsOpaqueBlack) {
  auto sweep = NewLevelEndShader();
  ASSERT_TRUE(sweep);
  auto img = engine::NewImage(96, 64);
  (*sweep)->Draw(img.get(), 1.0, true, 3.0);
  const auto p = Read(*img);
  for (int64_t y = 0; y < 64; ++y) {
    for (int64_t x = 0; x < 96; ++x) ASSERT_EQ(p.at(x, y), (engine::RGBA{0, 0, 0, 255})) << x << "," << y;
  }
}

TEST_F(EffectsDisplayTest, CapacityReservesAndTrimRestoresStartSize) {
  const size_t fortissimoBefore = Fortissimo()->Batch().VertexCapacity();
  PrepareEncounterBatchCapacity(1000, 500, -5);
  EXPECT_GE(Aura()->Batch().VertexCapacity(), 4000u);
  EXPECT_GE(Aura()->Batch().IndexCapacity(), 6000u);
  EXPECT_GE(BlastOrb()->Batch().VertexCapacity(), 2000u);
  EXPECT_GE(BlastOrb()->Batch().IndexCapacity(), 3000u);
  EXPECT_GE(PulseOrb()->Batch().VertexCapacity(), 2000u);
  EXPECT_GE(PulseOrb()->Batch().IndexCapacity(), 3000u);
  EXPECT_EQ(Fortissimo()->Batch().VertexCapacity(), fortissimoBefore);
  EXPECT_GE(StatusRings()->entries.capacity(), 1000u);
  PrepareEncounterBatchCapacity(10, 10, 10);  // smaller counts change nothing
  EXPECT_GE(Aura()->Batch().VertexCapacity(), 4000u);
  trimEncounterRenderMemory();
  EXPECT_EQ(Aura()->Batch().VertexCapacity(), 256u);
  EXPECT_EQ(Aura()->Batch().IndexCapacity(), 384u);
  EXPECT_EQ(StatusRings()->entries.capacity(), 256u);
  EXPECT_EQ(PulseOrb()->Batch().VertexCapacity(), 256u);
  EXPECT_EQ(Aura()->Batch().Len(), 0);
  // 256 vertices keep their storage; 257 are replaced by a fresh 256.
  ShaderBatch exact(Aura()->BatchShader(), 1), over(Aura()->BatchShader(), 1);
  for (int i = 0; i < 64; ++i) exact.AddQuad(0, 0, 1, 1, 0, 0, 0, 0);
  over.ReserveQuads(65);
  EXPECT_EQ(exact.VertexCapacity(), 256u);
  exact.TrimEncounterMemory();
  over.TrimEncounterMemory();
  EXPECT_EQ(exact.VertexCapacity(), 256u);
  EXPECT_EQ(exact.Len(), 0);
  EXPECT_EQ(over.VertexCapacity(), 256u);
  EXPECT_DEATH(exact.ReserveQuads(-1), "shapes: negative shader batch capacity");
}

TEST_F(EffectsDisplayTest, DepthPlateMeshAndWashes) {
  AtmosphericDepthPlate plate;
  EXPECT_EQ(plate.Indices()[480], 97u);  // the second wash's fan starts at its centre
  auto img = engine::NewImage(320, 200);
  plate.Draw(img.get(), DepthWash{100, 100, 90, 60, Color{40, 120, 255, 255}}, DepthWash{250, 80, 0, 50, Color{255, 0, 0, 255}});
  EXPECT_EQ(plate.Vertices()[97].ColorA, 0.f);  // a zero radius writes alpha 0
  const auto p = Read(*img);
  EXPECT_GE(p.at(100, 100).A, 250);  // the opaque centre vertex
  EXPECT_EQ(p.at(250, 80).A, 0);
  WritePNG("effect_depth_plate.png", *img);
}

// Every effect at three progress values, to be looked at.
TEST_F(EffectsDisplayTest, PicturesOfEveryEffect) {
  if (Explosions() == nullptr) ASSERT_TRUE(InitExplosionCache(2));
  const Color cyan{0, 220, 255, 255}, magenta{255, 40, 200, 255};
  for (double progress : {0.15, 0.5, 0.9}) {
    const std::string tag = std::to_string(static_cast<int>(progress * 100));
    auto img = engine::NewImage(960, 540);
    img->Fill(engine::Color{0, 0, 3000, 65535});
    const double t = 4 * progress;
    AccretionDisk()->DrawAccretionDisk(img.get(), 80, 80, 50, t, 1);
    ChaosPulse()->DrawChaosPulse(img.get(), 220, 80, progress, 60, static_cast<int64_t>(progress * 5), magenta, t);
    DaCapo()->DrawDaCapo(img.get(), 360, 80, 60, 1, cyan, 2, t);
    PlasmaCharge()->DrawPlasmaCharge(img.get(), 500, 80, 40, 0.3, progress, magenta, t);
    Portal()->DrawPortal(img.get(), 620, 80, t, Color{160, 60, 255, 255}, 1 - progress, progress);
    EnergyBeamStyle beam{2, 3, 4, 3, 2, 0.12, 0.08, 1, cyan, magenta};
    EnergyBeam()->DrawEnergyBeam(img.get(), 40, 200, 420, 240, t, beam);
    PhaseDisrupt()->DrawPhaseDisrupt(img.get(), 40, 290, 420, 290, magenta, 1, t);
    FrostBarrier()->DrawFrostBarrier(img.get(), 40, 370, 420, 330, t, Color{200, 240, 255, 255}, Color{80, 160, 255, 255}, 1, progress);
    EnemyLiquidBatch& liquid = *EnemyLiquid();
    liquid.Begin(img.get(), t, false);
    for (int k = 0; k < 8; ++k) liquid.Add(k * 3, 500 + 55 * (k % 4), 210 + 70 * (k / 4), 24, 0.2 * k, k, Color{255, 90, 60, 255});
    liquid.Draw();
    StatusRings()->entries = {StatusRingEntry{760, 80, 30, 3, {cyan, magenta, Color{255, 255, 0, 255}}}};
    StatusRings()->Draw(img.get(), t);
    Explosions()->Draw(img.get(), 860, 80, 2, progress, Color{255, 255, 255, 255});
    auto fermata = engine::NewImage(300, 160);
    Fermata()->DrawFermata(fermata.get(), cyan, progress, 1, t);
    engine::DrawImageOptions o;
    o.GeoM.Translate(640, 360);
    img->DrawImage(fermata.get(), &o);
    WritePNG("effects_p" + tag + ".png", *img);
    for (bool victory : {true, false}) {
      auto sweep = NewLevelEndShader();
      auto end = engine::NewImage(480, 270);
      (*sweep)->Draw(end.get(), progress, victory, t);
      WritePNG(std::string("effect_level_end_") + (victory ? "victory_p" : "defeat_p") + tag + ".png", *end);
    }
  }
}

}  // namespace
}  // namespace lq::shapes
