#include "internal/scenes/gameplay/combattest/armed_encounter.h"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#include "internal/data/enemies.h"
#include "internal/data/init.h"
#include "internal/data/skills.h"
#include "internal/scenes/gameplay/state_digest.h"

namespace lq::combattest {
namespace {

using gameplay::Enemy;
using gameplay::Projectile;
using gameplay::Tower;

constexpr double kFieldWidth = 1920;
constexpr double kFieldHeight = 1080;
constexpr double kEnemyCell = 64;
constexpr double kHealthScale = 30;

constexpr std::array<std::string_view, 6> kEnemyKinds = {"basic", "fast",   "tank",
                                                         "shielded", "flying", "swarm"};

// The standard towers and the Tempo, each with its whole tree and, where
// named, an alternate mode, so pierce, chains, bursts, splash, crits, clouds,
// storms and pulses all happen.
struct towerKind {
  std::string_view id;
  std::string_view mode;
};
constexpr std::array<towerKind, 9> kTowerKinds = {{
    {"pulse", ""},
    {"splash", "carpet"},
    {"rapid", ""},
    {"missile", ""},
    {"slowing", "ice_storm"},
    {"poison", "acid_cloud"},
    {"sniper", ""},
    {"gravity", ""},
    {"tempo", ""},
}};

gameplay::towerEncounterLoadout fullTree(std::string_view tower, std::string_view modeName) {
  gameplay::towerEncounterLoadout l;
  for (const data::SkillDef* s : data::GetTowerSkills(tower)) {
    l.skills.push_back(s->ID);
    if (s->IsAlternateMode && s->ModeID == modeName) {
      l.activeMode = gameplay::ParseTowerMode(modeName).first;
    }
  }
  return l;
}

class hasher {
 public:
  void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
  void add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h_ ^= (v >> (8 * i)) & 0xFF;
      h_ *= 0x100000001B3ULL;
    }
  }
  void add(std::int64_t v) { add(static_cast<std::uint64_t>(v)); }
  void add(bool v) { add(static_cast<std::uint64_t>(v)); }
  void add(std::string_view s) {
    for (char c : s) add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
  }
  void add(geom::Vec2 v) {
    add(v.X);
    add(v.Y);
  }
  std::uint64_t sum() const { return h_; }

 private:
  std::uint64_t h_ = 0xCBF29CE484222325ULL;
};

}  // namespace

struct enemyStepJob {
  static void run(void* ctx, std::int64_t, std::int64_t start, std::int64_t end) {
    static_cast<ArmedEncounter*>(ctx)->advanceEnemies(start, end);
  }
};

ArmedEncounter::ArmedEncounter(std::int64_t workerSlots, std::optional<bool> forcePooled,
                               ArmedEncounterSize size)
    : size_(size),
      enemyGrid_(spatial::NewSpatialGridWithCapacity(kFieldWidth, kFieldHeight, kEnemyCell,
                                                     size.enemies)) {
  data::Init();
  enemyStore_.resize(static_cast<std::size_t>(size.enemies));
  enemies_.reserve(enemyStore_.size());
  respawned_.resize(enemyStore_.size());
  pooledEnemies_ = forcePooled.value_or(true) && workerSlots > 1;
  for (std::size_t i = 0; i < enemyStore_.size(); ++i) {
    spawnEnemy(enemyStore_[i], static_cast<std::int64_t>(i));
    enemies_.push_back(&enemyStore_[i]);
  }
  enemyGrid_.FreezeCapacity();
  rebuildEnemyGrid();

  gameplay::CombatWorld& w = combat_.world;
  w.enemies = &enemies_;
  w.enemyGrid = &enemyGrid_;
  w.simRNG = &rng_;
  w.canvasWidth = kFieldWidth;
  w.canvasHeight = kFieldHeight;
  combat_.forcePooledSteps(forcePooled);
  combat_.prepareCapacity({.towers = size.towers,
                           .towerGenerations = size.towers,
                           .projectiles = size.shots,
                           .enemies = size.enemies},
                          workerSlots);
  for (const towerKind& k : kTowerKinds) combat_.setTowerLoadout(k.id, fullTree(k.id, k.mode));
  combat_.armCapacityFreeze();

  for (std::int64_t i = 0; i < size.towers; ++i) {
    const towerKind& k = kTowerKinds[static_cast<std::size_t>(i) % kTowerKinds.size()];
    const double x = 30 + static_cast<double>(i % 32) * 59;
    const double y = 40 + static_cast<double>(i / 32) * 64;
    combat_.placeTowerCore(data::GetTower(k.id), 0, x, y, currency_);
  }
  refillShots();
  combat_.startWorkers();
}

ArmedEncounter::~ArmedEncounter() {
  combat_.stopWorkers();
  combat_.releaseAll();
}

void ArmedEncounter::spawnEnemy(Enemy& e, std::int64_t index) {
  const data::EnemyDef* def =
      data::GetEnemy(kEnemyKinds[static_cast<std::size_t>(index) % kEnemyKinds.size()]);
  e = Enemy{};
  e.Def = def;
  e.MaxHealth = def->Health * kHealthScale;
  e.Health = e.MaxHealth;
  e.Shield = def->ShieldHealth;
  e.MaxShield = def->ShieldHealth;
  e.Armor = def->Armor;
  e.SpeedMult = 1;
  e.Generation = gameplay::NextEnemyGeneration();
  e.Pos = {10 + static_cast<double>((index * 37) % 1900),
           60 + static_cast<double>((index * 53) % 960)};
  e.PathProgress = e.Pos.X;
}

void ArmedEncounter::stepEnemies() {
  for (std::size_t i = 0; i < enemies_.size(); ++i) {
    Enemy& e = *enemies_[i];
    respawned_[i] = e.Dead;
    if (!e.Dead) continue;
    score_ += 10;
    currency_ += e.Def->CurrencyDrop;
    spawnEnemy(e, static_cast<std::int64_t>(i));
    e.Pos.X = 0;
  }
  const auto n = static_cast<std::int64_t>(enemies_.size());
  const gameplay::WorkerJob job{enemyStepJob::run, this};
  if (pooledEnemies_) {
    combat_.workers.Run(gameplay::WorkerPhase::EnemyMovement, n, job);
  } else {
    advanceEnemies(0, n);
  }
  rebuildEnemyGrid();
}

void ArmedEncounter::advanceEnemies(std::int64_t start, std::int64_t end) {
  for (auto i = static_cast<std::size_t>(start); i < static_cast<std::size_t>(end); ++i) {
    if (respawned_[i]) continue;
    Enemy& e = *enemies_[i];
    if (e.PoisonTimer > 0) {
      e.Health -= e.PoisonDamage * kDt;
      if (e.Health <= 0) e.Dead = true;
    }
    for (double* timer : {&e.SlowTimer, &e.PoisonTimer, &e.BurnTimer, &e.MarkedTimer,
                          &e.VulnerabilityTimer, &e.ShieldDisruptTimer, &e.AccretionTimer,
                          &e.SplashHitTimer}) {
      if (*timer > 0) *timer = std::max(*timer - kDt, 0.0);
    }
    e.InIceStorm = false;
    e.Pos.X += e.GetSpeed() * kDt;
    if (e.Pos.X > kFieldWidth - 10) e.Pos.X -= kFieldWidth - 20;
    e.PathProgress = e.Pos.X;
  }
}

void ArmedEncounter::rebuildEnemyGrid() {
  enemyGrid_.Clear();
  for (const Enemy* e : enemies_) enemyGrid_.InsertPrepared(e->Pos.X, e->Pos.Y);
}

void ArmedEncounter::BeginTick() {
  ++tick_;
  combat_.world.replayTick = tick_;
  combat_.world.time = static_cast<double>(tick_) * kDt;
  stepEnemies();
  refillShots();
}

// Keeps the field full of shots: towers in turn fire extra volleys at
// enemies across the field until the encounter holds as many as planned.
void ArmedEncounter::refillShots() {
  const auto& towers = combat_.towers;
  if (towers.empty()) return;
  for (std::int64_t k = 0; k < 2 * size_.shots; ++k) {
    if (static_cast<std::int64_t>(combat_.projectiles.size()) >= size_.shots) break;
    Tower* t = towers[static_cast<std::size_t>(refillCursor_++) % towers.size()];
    Enemy* e = enemies_[static_cast<std::size_t>(refillCursor_ * 7) % enemies_.size()];
    if (e->Dead) continue;
    Enemy* kept = t->Target;
    const std::uint64_t keptGen = t->TargetGeneration;
    t->Target = e;
    t->TargetGeneration = e->Generation;
    combat_.fireProjectileTrigger(t, false);
    t->Target = kept;
    t->TargetGeneration = keptGen;
  }
}

void ArmedEncounter::Tick() {
  BeginTick();
  combat_.updateTowers(kDt);
  combat_.updateProjectiles(kDt);
  combat_.updatePoisonClouds(kDt);
}

std::string ArmedEncounter::StateDigest() {
  const gameplay::digestHeader header{.tick = tick_,
                                      .currency = currency_,
                                      .score = score_,
                                      .projectiles = static_cast<std::int64_t>(combat_.projectiles.size())};
  gameplay::writeDigestRows(digestRows_, digestSort_, header, combat_.towers, enemies_);
  return gameplay::sha256Hex(digestRows_);
}

std::uint64_t ArmedEncounter::Digest() const {
  hasher h;
  auto enemyIndex = [&](const Enemy* e) -> std::int64_t {
    if (e == nullptr) return -1;
    return e - enemyStore_.data();
  };
  for (const Tower* t : combat_.towers) {
    h.add(static_cast<std::int64_t>(t->ID));
    h.add(enemyIndex(t->Target));
    h.add(t->CoolDown);
    h.add(t->Rotation);
    h.add(t->IdleTime);
    h.add(t->XP);
    h.add(t->Damage);
  }
  for (const Enemy* e : enemies_) {
    h.add(e->Pos);
    h.add(e->Health);
    h.add(e->Shield);
    h.add(e->Armor);
    h.add(e->Dead);
    h.add(e->SlowAmount);
    h.add(e->SlowTimer);
    h.add(e->PoisonDamage);
    h.add(e->PoisonTimer);
    h.add(e->BurnDamage);
    h.add(e->BurnTimer);
    h.add(e->BurnStacks);
    h.add(e->MarkedTimer);
    h.add(e->VulnerabilityTimer);
    h.add(e->PermafrostMult);
    h.add(e->AccretionTimer);
    h.add(e->SplashHitTimer);
    for (const auto& d : e->DamageSources.entries()) h.add(d.Damage);
  }
  for (const Projectile* p : combat_.projectiles) {
    h.add(p->Pos);
    h.add(p->Vel);
    h.add(p->Damage);
    h.add(p->Pierce);
    h.add(p->ChainCount);
    h.add(p->FlightTime);
    h.add(p->TowerDef->ID);
    h.add(enemyIndex(p->Target));
    h.add(static_cast<std::int64_t>(p->HitEnemies ? p->HitEnemies->Size() : 0));
  }
  for (const gameplay::PoisonCloud* c : combat_.poisonClouds) {
    h.add(c->Pos);
    h.add(c->Duration);
    h.add(c->TickTimer);
  }
  h.add(currency_);
  h.add(score_);
  h.add(combat_.admission.projCapFizzlesFrame);
  return h.sum();
}

}  // namespace lq::combattest
