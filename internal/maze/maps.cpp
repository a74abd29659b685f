#include "internal/maze/maps.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "base/fatal.h"
#include "internal/maze/map_building.h"

namespace lq::maze {
namespace {

using Builder = MazeMapDef (*)();

constexpr std::array<Builder, 30> builders = {
    mazeMap1,  mazeMap2,  mazeMap3,  mazeMap4,  mazeMap5,  mazeMap6,  mazeMap7,  mazeMap8,  mazeMap9,  mazeMap10,
    mazeMap11, mazeMap12, mazeMap13, mazeMap14, mazeMap15, mazeMap16, mazeMap17, mazeMap18, mazeMap19, mazeMap20,
    mazeMap21, mazeMap22, mazeMap23, mazeMap24, mazeMap25, mazeMap26, mazeMap27, mazeMap28, mazeMap29, mazeMap30,
};

// The builders take no input, so building on first use under a once-flag
// gives the same registry as building at start-up.
const std::vector<MazeMapDef>& registry() {
  static std::once_flag once;
  static std::vector<MazeMapDef> maps;
  std::call_once(once, [] {
    maps.reserve(builders.size());
    for (Builder build : builders) maps.push_back(build());
  });
  return maps;
}

}  // namespace

const MazeMapDef* GetMazeMap(std::int64_t id) {
  const std::vector<MazeMapDef>& maps = registry();
  if (id < 1 || id > static_cast<std::int64_t>(maps.size())) return nullptr;
  return &maps[static_cast<std::size_t>(id - 1)];
}

std::int64_t TotalMazeMaps() { return static_cast<std::int64_t>(registry().size()); }

std::vector<GridCell> waterLine(CellBlock run) {
  if (run.ColFrom != run.ColTo && run.RowFrom != run.RowTo) {
    base::Fatal("maze: waterLine needs a run one cell wide or high");
  }
  return waterRect(run);
}

std::vector<GridCell> waterRect(CellBlock rect) {
  std::vector<GridCell> cells;
  cells.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, rect.ColTo - rect.ColFrom + 1) *
                                         std::max<std::int64_t>(0, rect.RowTo - rect.RowFrom + 1)));
  for (std::int64_t row = rect.RowFrom; row <= rect.RowTo; ++row) {
    for (std::int64_t col = rect.ColFrom; col <= rect.ColTo; ++col) cells.push_back({col, row});
  }
  return cells;
}

WaterList& WaterList::line(CellBlock run) {
  std::vector<GridCell> cells = waterLine(run);
  cells_.insert(cells_.end(), cells.begin(), cells.end());
  return *this;
}

WaterList& WaterList::rect(CellBlock block) {
  std::vector<GridCell> cells = waterRect(block);
  cells_.insert(cells_.end(), cells.begin(), cells.end());
  return *this;
}

WaterList& WaterList::cell(GridCell c) {
  cells_.push_back(c);
  return *this;
}

WaterList& WaterList::outline(CellBlock box) {
  line({box.ColFrom, box.ColTo, box.RowFrom, box.RowFrom});
  line({box.ColFrom, box.ColTo, box.RowTo, box.RowTo});
  line({box.ColFrom, box.ColFrom, box.RowFrom, box.RowTo});
  return line({box.ColTo, box.ColTo, box.RowFrom, box.RowTo});
}

WaterList& WaterList::cut(std::initializer_list<CellBlock> gaps) {
  std::erase_if(cells_, [&](GridCell c) {
    return std::ranges::any_of(gaps, [c](const CellBlock& gap) { return gap.contains(c); });
  });
  return *this;
}

WaterList& WaterList::keepInsideGrid() {
  std::erase_if(cells_,
                [](GridCell c) { return c.Col < 0 || c.Col >= kAuthoredCols || c.Row < 0 || c.Row >= kAuthoredRows; });
  return *this;
}

MazeMapDef authoredMap(const MapFacts& facts, WaterList water) {
  return MazeMapDef{
      .ID = facts.id,
      .Name = std::string(facts.name),
      .Description = std::string(facts.description),
      .Cols = kAuthoredCols,
      .Rows = kAuthoredRows,
      .CellSize = kAuthoredCellSize,
      .Water = water.take(),
      .Spawns = std::vector<GridCell>(facts.spawns),
      .Cores = std::vector<GridCell>(facts.cores),
      .Currency = facts.currency,
      .Lives = facts.lives,
      .Waves = facts.waves,
      .Difficulty = facts.difficulty,
  };
}

}  // namespace lq::maze
