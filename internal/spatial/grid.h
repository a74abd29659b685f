// Uniform spatial hash of entity identifiers over a rectangular world.
//
// The grid stores no positions: an entity is inserted at a position and gets
// its insertion index since the last Clear as identifier; the caller maps it
// back through its own list. Queries return every identifier filed in the
// cells that overlap a square or a rectangle, so results are candidates that
// the caller still tests for true distance.
//
// Each cell keeps its first 32 identifiers in a fixed window of one shared
// arena and the rest in 64-entry chunks taken from a preallocated pool, so
// once storage is prepared nothing allocates: not Clear, not the inserts, not
// the queries into reused buffers, not the iterator.
//
// Queries and iterators only read and may run on several threads at once;
// everything else must not overlap them.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace lq::spatial {

// What a grid has room for.
struct Capacity {
  std::int64_t Entities = 0;
  std::int64_t CellCapacity = 0;   // same as Entities
  std::int64_t BucketEntries = 0;  // window slots of every cell plus every pool chunk entry
};

class SpatialGrid;

// Walks the candidates of a radius query one at a time without a buffer.
// A plain value; valid while the grid is not changed.
class RadiusIterator {
 public:
  // (identifier, true) for each candidate in QueryRadius order, then
  // (0, false) on this and every later call.
  std::pair<std::int64_t, bool> Next();

 private:
  friend class SpatialGrid;

  const SpatialGrid* grid = nullptr;
  std::int64_t minCX = 0;
  std::int64_t cx = 0;
  std::int64_t cy = 0;
  std::int64_t maxCX = 0;
  std::int64_t maxCY = 0;
  std::int64_t inlinePos = 0;
  std::int64_t overflowIdx = -1;
  std::int64_t overflowPos = 0;
  bool done = true;
};

class SpatialGrid {
 public:
  // Empties every cell; keeps all storage and the frozen flag.
  void Clear();

  // Makes room for count entities and unfreezes. Only on an empty grid.
  void PrepareCapacity(std::int64_t count);
  // PrepareCapacity(count); the second count is not used.
  void Prepare(std::int64_t count, std::int64_t unused);
  // Grows to count entities unless it already fits; a frozen grid that does
  // not fit is a fatal error.
  void EnsureCapacity(std::int64_t count);
  void FreezeCapacity() { frozen = true; }
  bool CapacityFrozen() const { return frozen; }
  Capacity StorageCapacity() const;

  // Inserts at (x, y) and returns the identifier. An unfrozen grid doubles
  // its capacity when full; a frozen one behaves as InsertPrepared.
  std::int64_t Insert(double x, double y);
  // Inserts without ever growing; the caller keeps the count below capacity.
  std::int64_t InsertPrepared(double x, double y);
  // As InsertPrepared, but answers (-1, false) and changes nothing when the
  // grid has no room.
  std::pair<std::int64_t, bool> TryInsert(double x, double y);
  // Marks the end of a rebuild. The grid is complete after each insert, so
  // there is nothing left to do.
  void FinalizeBuild() {}

  // Appends the identifiers of every cell overlapping the square of half
  // edge radius around (x, y) to buf, row by row, column by column, and
  // returns buf. On a frozen grid buf must have reserved room for the whole
  // entity count.
  std::vector<std::int64_t>& QueryRadius(double x, double y, double radius,
                                         std::vector<std::int64_t>& buf) const;
  // The same for the rectangle with corners (minX, minY) and (maxX, maxY).
  std::vector<std::int64_t>& QueryRect(double minX, double minY, double maxX, double maxY,
                                       std::vector<std::int64_t>& buf) const;
  // The candidates of QueryRadius, one at a time.
  RadiusIterator IterateRadius(double x, double y, double radius) const;

 private:
  friend SpatialGrid NewSpatialGridWithCapacity(double, double, double, std::int64_t);
  friend class RadiusIterator;

  static constexpr std::int64_t kWindowSlots = 32;
  static constexpr std::int64_t kChunkEntries = 64;

  struct overflowChunk {
    std::int64_t next = -1;
    std::int64_t count = 0;
    std::array<std::int64_t, kChunkEntries> entries{};
  };

  // Inclusive cell range covered by a query; empty when first > last.
  struct cellRange {
    std::int64_t minCX, minCY, maxCX, maxCY;
  };

  SpatialGrid(double invCellSize, std::int64_t width, std::int64_t height);

  std::int64_t cellIndex(double x, double y) const;
  cellRange coveredCells(double minX, double minY, double maxX, double maxY) const;
  void appendToCellPrepared(std::int64_t cell, std::int64_t id);
  void prepareStorage(std::int64_t count);
  void resetCells();
  std::int64_t fileEntity(std::int64_t cell);
  void checkQueryBuffer(const std::vector<std::int64_t>& buf) const;
  void collect(const cellRange& r, std::vector<std::int64_t>& buf) const;
  std::int64_t entityCapacity() const { return static_cast<std::int64_t>(entityCell.capacity()); }
  std::int64_t entityCount() const { return static_cast<std::int64_t>(entityCell.size()); }

  double invCellSize;  // 1 / cell size; positions become cells by multiplying with it
  std::int64_t width;
  std::int64_t height;
  // Used slots of each cell's window; the window of cell i is
  // inlineArena[i * 32, i * 32 + 32).
  std::vector<std::int64_t> cells;
  std::vector<std::int64_t> inlineArena;
  std::vector<std::int64_t> overflowHeads;
  std::vector<std::int64_t> overflowTails;
  std::vector<overflowChunk> overflow;  // the pool; its size is the pool size
  std::int64_t overflowCount = 0;       // chunks handed out since the last Clear, in pool order
  // Cell of each entity in insertion order; the reserved capacity is the
  // entity capacity.
  std::vector<std::int64_t> entityCell;
  bool frozen = false;
};

// A grid over a world of the given size with square cells of cellSize
// (positive and finite; the world size finite and not negative), prepared
// for entityCapacity entities.
SpatialGrid NewSpatialGridWithCapacity(double worldWidth, double worldHeight, double cellSize,
                                       std::int64_t entityCapacity);
// The same with room for 4096 entities.
SpatialGrid NewSpatialGrid(double worldWidth, double worldHeight, double cellSize);

}  // namespace lq::spatial
