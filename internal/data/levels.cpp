#include "internal/data/levels.h"

#include <string>
#include <string_view>
#include <utility>

#include "base/fatal.h"

namespace lq::data {

namespace {

// Layouts 1 to 8 are authored with straight segments only, so a route is a
// plain list of corners.
struct Point {
  double X;
  double Y;
};

constexpr Point kLayout1Route1[] = {{320, 540}, {520, 540}, {520, 250}, {820, 250}, {820, 650}, {1220, 650}, {1220, 400}, {1520, 400}, {1820, 400}, {1820, 540}};
constexpr Point kLayout2Route1[] = {{320, 200}, {620, 200}, {620, 500}, {420, 500}, {420, 800}, {920, 800}, {920, 350}, {1220, 350}, {1220, 700}, {1520, 700}, {1520, 540}, {1820, 540}};
constexpr Point kLayout3Route1[] = {{320, 540}, {470, 540}, {470, 150}, {770, 150}, {770, 400}, {570, 400}, {570, 700}, {870, 700}, {870, 900}, {1170, 900}, {1170, 500}, {1370, 500}, {1370, 600}, {1820, 600}, {1820, 540}};
constexpr Point kLayout4Route1[] = {{320, 900}, {720, 900}, {720, 600}, {520, 600}, {520, 300}, {920, 300}, {920, 150}, {1220, 150}, {1220, 450}, {1420, 450}, {1420, 540}, {1820, 540}};
constexpr Point kLayout5Route1[] = {{320, 200}, {620, 200}, {620, 400}, {920, 400}, {920, 300}, {1220, 300}, {1220, 540}, {1820, 540}};
constexpr Point kLayout5Route2[] = {{320, 880}, {620, 880}, {620, 680}, {920, 680}, {920, 780}, {1220, 780}, {1220, 540}, {1820, 540}};
constexpr Point kLayout6Route1[] = {{320, 150}, {1420, 150}, {1420, 350}, {520, 350}, {520, 550}, {1420, 550}, {1420, 750}, {520, 750}, {520, 900}, {1020, 900}, {1020, 540}, {1820, 540}};
constexpr Point kLayout6Route2[] = {{320, 540}, {720, 540}, {720, 350}, {1020, 350}, {1020, 540}, {1820, 540}};
constexpr Point kLayout7Route1[] = {{320, 150}, {720, 150}, {720, 350}, {1020, 350}, {1020, 200}, {1320, 200}, {1320, 540}, {1820, 540}};
constexpr Point kLayout7Route2[] = {{320, 540}, {570, 540}, {570, 400}, {820, 400}, {820, 680}, {1070, 680}, {1070, 540}, {1820, 540}};
constexpr Point kLayout7Route3[] = {{320, 930}, {720, 930}, {720, 730}, {1020, 730}, {1020, 880}, {1320, 880}, {1320, 540}, {1820, 540}};
constexpr Point kLayout8Route1[] = {{320, 80}, {570, 80}, {570, 220}, {770, 220}, {770, 120}, {1020, 120}, {1020, 320}, {1270, 320}, {1270, 540}, {1820, 540}};
constexpr Point kLayout8Route2[] = {{720, 80}, {720, 200}, {920, 200}, {920, 350}, {1120, 350}, {1120, 200}, {1320, 200}, {1320, 400}, {1520, 400}, {1520, 540}, {1820, 540}};
constexpr Point kLayout8Route3[] = {{1120, 80}, {1120, 180}, {1370, 180}, {1370, 300}, {1570, 300}, {1570, 450}, {1670, 450}, {1670, 540}, {1820, 540}};
constexpr Point kLayout8Route4[] = {{320, 540}, {520, 540}, {520, 650}, {720, 650}, {720, 450}, {920, 450}, {920, 540}, {1170, 540}, {1820, 540}};
constexpr Point kLayout8Route5[] = {{320, 1000}, {520, 1000}, {520, 850}, {720, 850}, {720, 950}, {970, 950}, {970, 750}, {1220, 750}, {1220, 540}, {1820, 540}};
constexpr Point kLayout8Route6[] = {{820, 1000}, {820, 880}, {1070, 880}, {1070, 780}, {1270, 780}, {1270, 900}, {1470, 900}, {1470, 700}, {1620, 700}, {1620, 540}, {1820, 540}};

constexpr std::span<const Point> kLayout1Routes[] = {kLayout1Route1};
constexpr std::span<const Point> kLayout2Routes[] = {kLayout2Route1};
constexpr std::span<const Point> kLayout3Routes[] = {kLayout3Route1};
constexpr std::span<const Point> kLayout4Routes[] = {kLayout4Route1};
constexpr std::span<const Point> kLayout5Routes[] = {kLayout5Route1, kLayout5Route2};
constexpr std::span<const Point> kLayout6Routes[] = {kLayout6Route1, kLayout6Route2};
constexpr std::span<const Point> kLayout7Routes[] = {kLayout7Route1, kLayout7Route2, kLayout7Route3};
constexpr std::span<const Point> kLayout8Routes[] = {kLayout8Route1, kLayout8Route2, kLayout8Route3, kLayout8Route4, kLayout8Route5, kLayout8Route6};

struct AuthoredLayout {
  std::int64_t ID;
  std::string_view Name;
  std::string_view Description;
  std::int64_t StartingCurrency;
  std::int64_t StartingLives;
  double DifficultyMult;
  std::span<const std::span<const Point>> Routes;
};

constexpr AuthoredLayout kCampaignLayouts[] = {
    {1, "Grid Alpha", "The training grounds. Learn the basics.", 225, 20, 0.8,
     kLayout1Routes},
    {2, "Neon Circuit", "A winding path through the circuit.", 175, 20, 1.6,
     kLayout2Routes},
    {3, "Cyber Maze", "Navigate the maze of data streams.", 200, 18, 1.8,
     kLayout3Routes},
    {4, "The Crucible", "A gauntlet of pure challenge.", 225, 15, 2.1,
     kLayout4Routes},
    {5, "Dual Assault", "Enemies attack from two directions!", 250, 18, 2.25,
     kLayout5Routes},
    {6, "Firewall", "Breach the final defense layer.", 275, 15, 2.5,
     kLayout6Routes},
    {7, "Tri-Force", "Three paths converge on the core.", 325, 12, 2.8,
     kLayout7Routes},
    {8, "Singularity", "The ultimate test. Six paths converge. No mercy.", 1000, 12, 3.5,
     kLayout8Routes},
};

// Every campaign layout of this set guards the same core at the right edge.
constexpr Point kCampaignCore = {1820, 540};

LevelDef BuildLayout(const AuthoredLayout& a) {
  LevelDef def;
  def.ID = a.ID;
  def.Name = a.Name;
  def.Description = a.Description;
  def.Paths.reserve(a.Routes.size());
  for (std::span<const Point> route : a.Routes) {
    EnemyPath path;
    path.Points.reserve(route.size());
    for (const Point& p : route) path.Points.push_back(PathPoint{.X = p.X, .Y = p.Y});
    def.Paths.push_back(std::move(path));
  }
  def.CorePosition = PathPoint{.X = kCampaignCore.X, .Y = kCampaignCore.Y};
  def.StartingCurrency = a.StartingCurrency;
  def.StartingLives = a.StartingLives;
  def.DifficultyMult = a.DifficultyMult;
  return def;
}

LevelTable& MutableLevels() {
  static LevelTable table;
  return table;
}

}  // namespace

std::span<const PathPoint> LevelDef::GetCorePositions() const {
  if (!CorePositions.empty()) return CorePositions;
  return {&CorePosition, 1};
}

const LevelTable& Levels() { return MutableLevels(); }

void AddLevel(LevelDef def) {
  const std::int64_t id = def.ID;
  auto [it, inserted] =
      MutableLevels().try_emplace(id, std::make_unique<const LevelDef>(std::move(def)));
  if (!inserted) base::Fatal("[DATA] duplicate level layout " + std::to_string(id));
}

void RegisterCampaignLevels() {
  for (const AuthoredLayout& a : kCampaignLayouts) AddLevel(BuildLayout(a));
}

const LevelDef& GetLevel(std::int64_t level) {
  const LevelTable& table = Levels();
  if (auto it = table.find(level); it != table.end()) return *it->second;
  if (auto it = table.find(1); it != table.end()) return *it->second;
  base::Fatal("[DATA] level table has no layout 1");
}

std::int64_t TotalLevels() { return static_cast<std::int64_t>(Levels().size()); }

}  // namespace lq::data
