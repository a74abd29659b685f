#include "internal/spatial/grid.h"

#include <algorithm>
#include <cmath>

#include "base/fatal.h"

namespace lq::spatial {
namespace {

constexpr std::int64_t kDefaultEntityCapacity = 4096;
// Far beyond any play field; it only keeps nonsense sizes (a cell size of
// 1e-300, say) from asking for terabytes.
constexpr std::int64_t kMaxCells = std::int64_t{1} << 20;

// A position scaled to cells, truncated toward zero and clamped into
// [0, n - 1]. The comparisons come first so that NaN and values beyond the
// integer range never reach the conversion; NaN lands in the first cell.
std::int64_t clampedCell(double v, std::int64_t n) {
  if (!(v > 0)) return 0;
  if (v >= static_cast<double>(n - 1)) return n - 1;
  return static_cast<std::int64_t>(v);
}

// First column or row of a query: truncated toward zero and raised to 0, but
// never lowered, so a query starting beyond the grid covers nothing.
std::int64_t firstCell(double v, std::int64_t n) {
  if (std::isnan(v) || v >= static_cast<double>(n)) return n;
  if (v <= 0) return 0;
  return static_cast<std::int64_t>(v);
}

// Last column or row of a query: truncated toward zero and lowered to n - 1,
// but never raised. Truncation turns anything in (-1, 0) into 0, so a query
// ending less than one cell before the grid still covers its first cell.
std::int64_t lastCell(double v, std::int64_t n) {
  if (std::isnan(v) || v <= -1) return -1;
  if (v >= static_cast<double>(n - 1)) return n - 1;
  return static_cast<std::int64_t>(v);
}

// Most chunks that n identifiers can take over the given cells: a cell's
// first chunk costs 33 identifiers (a full window plus one), every further
// chunk of that cell 64 more.
std::int64_t worstCaseChunks(std::int64_t n, std::int64_t cells) {
  constexpr std::int64_t firstChunkCost = 33;
  constexpr std::int64_t nextChunkCost = 64;
  if (n < firstChunkCost || cells == 0) return 0;
  const std::int64_t firstChunks = std::min(n / firstChunkCost, cells);
  return firstChunks + (n - firstChunkCost * firstChunks) / nextChunkCost;
}

}  // namespace

SpatialGrid NewSpatialGridWithCapacity(double worldWidth, double worldHeight, double cellSize,
                                       std::int64_t entityCapacity) {
  const double cols = worldWidth / cellSize;
  const double rows = worldHeight / cellSize;
  const double limit = static_cast<double>(kMaxCells);
  if (!(cellSize > 0) || !std::isfinite(cellSize) || !(cols >= 0 && cols < limit) ||
      !(rows >= 0 && rows < limit)) {
    base::Fatal("spatial: invalid grid dimensions");
  }
  const std::int64_t width = static_cast<std::int64_t>(cols) + 1;
  const std::int64_t height = static_cast<std::int64_t>(rows) + 1;
  if (width * height > kMaxCells) base::Fatal("spatial: invalid grid dimensions");

  SpatialGrid grid(1 / cellSize, width, height);
  grid.prepareStorage(entityCapacity);
  return grid;
}

SpatialGrid NewSpatialGrid(double worldWidth, double worldHeight, double cellSize) {
  return NewSpatialGridWithCapacity(worldWidth, worldHeight, cellSize, kDefaultEntityCapacity);
}

SpatialGrid::SpatialGrid(double invCellSize, std::int64_t width, std::int64_t height)
    : invCellSize(invCellSize),
      width(width),
      height(height),
      cells(static_cast<std::size_t>(width * height), 0),
      inlineArena(static_cast<std::size_t>(width * height * kWindowSlots)),
      overflowHeads(static_cast<std::size_t>(width * height), -1),
      overflowTails(static_cast<std::size_t>(width * height), -1) {}

void SpatialGrid::Clear() {
  resetCells();
  overflowCount = 0;
  entityCell.clear();  // keeps its reserved capacity
}

void SpatialGrid::resetCells() {
  std::fill(cells.begin(), cells.end(), 0);
  std::fill(overflowHeads.begin(), overflowHeads.end(), -1);
  std::fill(overflowTails.begin(), overflowTails.end(), -1);
}

void SpatialGrid::PrepareCapacity(std::int64_t count) {
  if (!entityCell.empty()) base::Fatal("spatial: PrepareCapacity requires an empty grid");
  frozen = false;
  prepareStorage(count);
}

void SpatialGrid::Prepare(std::int64_t count, std::int64_t /*unused*/) { PrepareCapacity(count); }

void SpatialGrid::EnsureCapacity(std::int64_t count) {
  if (count <= entityCapacity()) return;
  if (frozen) base::Fatal("spatial: frozen grid capacity exceeded");
  prepareStorage(count);
}

void SpatialGrid::prepareStorage(std::int64_t count) {
  count = std::max<std::int64_t>(count, 0);
  if (count > entityCapacity()) entityCell.reserve(static_cast<std::size_t>(count));
  const std::int64_t chunks = worstCaseChunks(entityCapacity(), static_cast<std::int64_t>(cells.size()));
  if (chunks > static_cast<std::int64_t>(overflow.size())) {
    // Exactly the worst case, in one allocation; chunks in use move along.
    overflow.reserve(static_cast<std::size_t>(chunks));
    overflow.resize(static_cast<std::size_t>(chunks));
  }
}

Capacity SpatialGrid::StorageCapacity() const {
  return {
      .Entities = entityCapacity(),
      .CellCapacity = entityCapacity(),
      .BucketEntries = kWindowSlots * static_cast<std::int64_t>(cells.size()) +
                       kChunkEntries * static_cast<std::int64_t>(overflow.size()),
  };
}

std::int64_t SpatialGrid::cellIndex(double x, double y) const {
  return clampedCell(y * invCellSize, height) * width + clampedCell(x * invCellSize, width);
}

std::int64_t SpatialGrid::Insert(double x, double y) {
  if (!frozen && entityCount() == entityCapacity()) {
    prepareStorage(entityCapacity() == 0 ? 1 : 2 * entityCapacity());
  }
  return InsertPrepared(x, y);
}

std::int64_t SpatialGrid::InsertPrepared(double x, double y) {
  // Past the capacity the pool could run out of chunks; stop rather than
  // write beyond it.
  if (entityCount() >= entityCapacity()) base::Fatal("spatial: InsertPrepared beyond entity capacity");
  return fileEntity(cellIndex(x, y));
}

std::pair<std::int64_t, bool> SpatialGrid::TryInsert(double x, double y) {
  if (entityCount() >= entityCapacity()) return {-1, false};
  const std::int64_t cell = cellIndex(x, y);
  if (cells[cell] == kWindowSlots) {
    const std::int64_t tail = overflowTails[cell];
    const bool needsChunk = tail < 0 || overflow[tail].count == kChunkEntries;
    if (needsChunk && overflowCount == static_cast<std::int64_t>(overflow.size())) return {-1, false};
  }
  return {fileEntity(cell), true};
}

std::int64_t SpatialGrid::fileEntity(std::int64_t cell) {
  const std::int64_t id = entityCount();
  appendToCellPrepared(cell, id);
  entityCell.push_back(cell);
  return id;
}

void SpatialGrid::appendToCellPrepared(std::int64_t cell, std::int64_t id) {
  std::int64_t& used = cells[cell];
  if (used < kWindowSlots) {
    inlineArena[cell * kWindowSlots + used] = id;
    ++used;
    return;
  }
  std::int64_t tail = overflowTails[cell];
  if (tail < 0 || overflow[tail].count == kChunkEntries) {
    const std::int64_t fresh = overflowCount++;
    overflow[fresh].next = -1;
    overflow[fresh].count = 0;
    if (tail < 0) {
      overflowHeads[cell] = fresh;
    } else {
      overflow[tail].next = fresh;
    }
    overflowTails[cell] = fresh;
    tail = fresh;
  }
  overflowChunk& chunk = overflow[tail];
  chunk.entries[chunk.count] = id;
  ++chunk.count;
}

SpatialGrid::cellRange SpatialGrid::coveredCells(double minX, double minY, double maxX,
                                                 double maxY) const {
  return {
      .minCX = firstCell(minX * invCellSize, width),
      .minCY = firstCell(minY * invCellSize, height),
      .maxCX = lastCell(maxX * invCellSize, width),
      .maxCY = lastCell(maxY * invCellSize, height),
  };
}

void SpatialGrid::checkQueryBuffer(const std::vector<std::int64_t>& buf) const {
  // A frozen grid promises not to allocate, so the caller's buffer must be
  // able to take every entity, whatever this query happens to find.
  if (frozen && entityCount() > static_cast<std::int64_t>(buf.capacity())) {
    base::Fatal("spatial: frozen query result capacity exceeded");
  }
}

void SpatialGrid::collect(const cellRange& r, std::vector<std::int64_t>& buf) const {
  for (std::int64_t cy = r.minCY; cy <= r.maxCY; ++cy) {
    for (std::int64_t cx = r.minCX; cx <= r.maxCX; ++cx) {
      const std::int64_t cell = cy * width + cx;
      const auto window = inlineArena.begin() + cell * kWindowSlots;
      buf.insert(buf.end(), window, window + cells[cell]);
      for (std::int64_t c = overflowHeads[cell]; c >= 0; c = overflow[c].next) {
        const overflowChunk& chunk = overflow[c];
        buf.insert(buf.end(), chunk.entries.begin(), chunk.entries.begin() + chunk.count);
      }
    }
  }
}

std::vector<std::int64_t>& SpatialGrid::QueryRadius(double x, double y, double radius,
                                                    std::vector<std::int64_t>& buf) const {
  checkQueryBuffer(buf);
  collect(coveredCells(x - radius, y - radius, x + radius, y + radius), buf);
  return buf;
}

std::vector<std::int64_t>& SpatialGrid::QueryRect(double minX, double minY, double maxX,
                                                  double maxY,
                                                  std::vector<std::int64_t>& buf) const {
  checkQueryBuffer(buf);
  collect(coveredCells(minX, minY, maxX, maxY), buf);
  return buf;
}

RadiusIterator SpatialGrid::IterateRadius(double x, double y, double radius) const {
  const cellRange r = coveredCells(x - radius, y - radius, x + radius, y + radius);
  RadiusIterator it;
  it.grid = this;
  it.minCX = r.minCX;
  it.cx = r.minCX;
  it.cy = r.minCY;
  it.maxCX = r.maxCX;
  it.maxCY = r.maxCY;
  it.done = r.minCX > r.maxCX || r.minCY > r.maxCY;
  return it;
}

std::pair<std::int64_t, bool> RadiusIterator::Next() {
  if (done) return {0, false};
  for (;;) {
    const std::int64_t cell = cy * grid->width + cx;
    if (inlinePos < grid->cells[cell]) {
      return {grid->inlineArena[cell * SpatialGrid::kWindowSlots + inlinePos++], true};
    }
    if (overflowIdx == -1) {
      overflowIdx = grid->overflowHeads[cell];
      overflowPos = 0;
    }
    while (overflowIdx >= 0) {
      const SpatialGrid::overflowChunk& chunk = grid->overflow[overflowIdx];
      if (overflowPos < chunk.count) return {chunk.entries[overflowPos++], true};
      overflowIdx = chunk.next;
      overflowPos = 0;
    }
    if (++cx > maxCX) {
      cx = minCX;
      if (++cy > maxCY) {
        done = true;
        return {0, false};
      }
    }
    inlinePos = 0;
    overflowIdx = -1;
  }
}

}  // namespace lq::spatial
