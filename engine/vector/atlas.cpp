#include "engine/vector/atlas.h"

#include <algorithm>
#include <cmath>

#include "base/fatal.h"

namespace engine::vector {

std::int64_t roundUpAtlasSize(std::int64_t size) {
  if (size < 16) return 16;
  double n = std::ceil(std::log(static_cast<double>(size)) / std::log(1.5));
  return static_cast<std::int64_t>(std::ceil(std::pow(1.5, n)));
}

std::int64_t atlasPageLimit(image::Rectangle dstBounds) {
  return std::max({std::int64_t{4093}, dstBounds.Dx(), dstBounds.Dy()});
}

namespace {

std::int64_t roundUp16(std::int64_t v) { return (v + 15) & ~std::int64_t{15}; }

// Gives page i at least need, clearing a page that is large enough and
// replacing one that is not by one at least as large in both directions.
void ensurePage(std::vector<std::unique_ptr<Image>>& pages, std::size_t i, std::int64_t needW, std::int64_t needH,
                std::int64_t limit) {
  std::int64_t oldW = 0;
  std::int64_t oldH = 0;
  if (pages[i] != nullptr) {
    auto [w, h] = pages[i]->Size();
    if (w >= needW && h >= needH) {
      pages[i]->Clear();
      return;
    }
    oldW = w;
    oldH = h;
    pages[i]->Deallocate();
    pages[i].reset();
  }
  pages[i] = NewImage(std::min(std::max(roundUpAtlasSize(needW), oldW), limit),
                      std::min(std::max(roundUpAtlasSize(needH), oldH), limit));
}

}  // namespace

void atlas::setPaths(image::Rectangle dstBounds, const std::vector<std::unique_ptr<Path>>& paths, std::size_t pathCount,
                     bool antialias, const std::vector<image::Rectangle>& bounds) {
  pathBounds.clear();
  regions.clear();
  pageExtents.clear();
  regionIndexByPath.clear();
  if (pathCount == 0) return;

  pathBounds.resize(pathCount);
  for (std::size_t i = 0; i < pathCount; ++i) {
    image::Rectangle r = paths[i]->Bounds().Intersect(bounds[i]).Intersect(dstBounds);
    pathBounds[i] = {r.Min, {r.Min.X + roundUp16(r.Dx()), r.Min.Y + roundUp16(r.Dy())}};
    regions.push_back({static_cast<std::int64_t>(i), 0, {}});
  }
  std::sort(regions.begin(), regions.end(), [&](const atlasRegion& a, const atlasRegion& b) {
    const image::Rectangle& ra = pathBounds[static_cast<std::size_t>(a.pathIndex)];
    const image::Rectangle& rb = pathBounds[static_cast<std::size_t>(b.pathIndex)];
    if (ra.Dy() != rb.Dy()) return ra.Dy() > rb.Dy();
    if (ra.Dx() != rb.Dx()) return ra.Dx() < rb.Dx();
    return a.pathIndex < b.pathIndex;
  });
  regionIndexByPath.assign(pathCount, -1);
  for (std::size_t k = 0; k < regions.size(); ++k) {
    regionIndexByPath[static_cast<std::size_t>(regions[k].pathIndex)] = static_cast<std::int64_t>(k);
  }

  const std::int64_t limit = atlasPageLimit(dstBounds);
  pageExtents.push_back({});
  std::int64_t page = 0;
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t rowHeight = 0;
  for (std::size_t k = 0; k < regions.size(); ++k) {
    const image::Rectangle& rb = pathBounds[static_cast<std::size_t>(regions[k].pathIndex)];
    const std::int64_t w = antialias ? 2 * rb.Dx() : rb.Dx();
    const std::int64_t h = rb.Dy();
    if (k == 0) {
      rowHeight = h;
    } else if (x + w > limit) {
      if (y + rowHeight + h <= limit) {
        y += rowHeight;
        rowHeight = std::max(rowHeight, h);
      } else {
        ++page;
        pageExtents.push_back({});
        y = 0;
        rowHeight = h;
      }
      x = 0;
    }
    regions[k].imageIndex = page;
    regions[k].imageBounds = {{x, y}, {x + w, y + h}};
    image::Point& extent = pageExtents.back();
    extent.X = std::max(extent.X, x + w);
    extent.Y = std::max(extent.Y, y + h);
    x += w;
  }

  const auto pages = static_cast<std::size_t>(page + 1);
  if (stencilImages.size() < pages) stencilImages.resize(pages);
  for (std::size_t j = 0; j < pages; ++j) ensurePage(stencilImages, j, pageExtents[j].X, pageExtents[j].Y, limit);
}

stencilImage atlas::stencilBufferImageAt(std::int64_t pathIndex, bool antialias, int half,
                                         std::array<ImageView, 2>* views) {
  if (pathIndex < 0 || pathIndex >= static_cast<std::int64_t>(regionIndexByPath.size())) return {};
  std::int64_t k = regionIndexByPath[static_cast<std::size_t>(pathIndex)];
  if (k < 0) return {};
  const atlasRegion& region = regions[static_cast<std::size_t>(k)];
  image::Rectangle r = region.imageBounds;
  if (r.Empty()) return {};
  Image* page = stencilImages[static_cast<std::size_t>(region.imageIndex)].get();
  if (antialias) {
    const std::int64_t halfWidth = r.Dx() / 2;
    if (half == 0) {
      r.Max.X = r.Min.X + halfWidth;
    } else if (half == 1) {
      r.Min.X += halfWidth;
    } else {
      base::Fatal("not reached");
    }
  }
  if (views != nullptr) {
    if (half != 0 && half != 1) base::Fatal("not reached");
    return {page->SubImageInto(&(*views)[static_cast<std::size_t>(half)], r), nullptr};
  }
  std::shared_ptr<Image> sub = page->SubImage(r);
  return {sub.get(), std::move(sub)};
}

void atlas::trimMemory() {
  for (std::unique_ptr<Image>& page : stencilImages) {
    if (page != nullptr) page->Deallocate();
  }
  std::vector<std::unique_ptr<Image>>().swap(stencilImages);
  pathBounds = {};
  regions = {};
  regionIndexByPath = {};
  pageExtents = {};
  if (warmupImage != nullptr) warmupImage->Deallocate();
  warmupImage.reset();
}

void atlas::prepareRegion(image::Rectangle dstBounds, image::Rectangle region, std::int64_t n, bool antialias) {
  const image::Rectangle r = region.Intersect(dstBounds);
  pathBounds.clear();
  regions.clear();
  pathBounds.reserve(static_cast<std::size_t>(n));
  regions.reserve(static_cast<std::size_t>(n));
  regionIndexByPath = {};
  regionIndexByPath.reserve(static_cast<std::size_t>(std::max<std::int64_t>(n, 9)));
  if (n == 0 || r.Empty()) return;

  const std::int64_t limit = atlasPageLimit(dstBounds);
  const std::int64_t cellW = roundUp16(r.Dx()) * (antialias ? 2 : 1);
  const std::int64_t cellH = roundUp16(r.Dy());
  const std::int64_t columns = std::max<std::int64_t>(limit / cellW, 1);
  const std::int64_t rows = (n + columns - 1) / columns;
  const std::int64_t rowsPerPage = std::max<std::int64_t>(limit / cellH, 1);
  const std::int64_t pages = (rows + rowsPerPage - 1) / rowsPerPage;

  pageExtents.clear();
  pageExtents.reserve(static_cast<std::size_t>(pages));
  if (stencilImages.size() < static_cast<std::size_t>(pages)) stencilImages.resize(static_cast<std::size_t>(pages));
  const std::int64_t w = std::min(limit, cellW * n);
  for (std::int64_t i = 0; i < pages; ++i) {
    const std::int64_t W = std::min(roundUpAtlasSize(w), limit);
    const std::int64_t h = i + 1 < pages ? limit : std::min(limit, (rows - i * rowsPerPage) * cellH);
    const std::int64_t H = std::min(roundUpAtlasSize(h), limit);
    std::unique_ptr<Image>& page = stencilImages[static_cast<std::size_t>(i)];
    if (page != nullptr) {
      auto [pw, ph] = page->Size();
      if (pw >= W && ph >= H) {
        page->Clear();
        continue;
      }
      const std::int64_t keepW = std::max(W, pw);
      const std::int64_t keepH = std::max(H, ph);
      page->Deallocate();
      page = NewImage(keepW, keepH);
    } else {
      page = NewImage(W, H);
    }
    page->Clear();
  }
  if (warmupImage == nullptr) {
    NewImageOptions unmanaged{.Unmanaged = true};
    warmupImage = NewImageWithOptions(image::Rect(0, 0, 1, 1), &unmanaged);
  }
  for (std::int64_t i = 0; i < pages; ++i) {
    warmupImage->DrawImage(stencilImages[static_cast<std::size_t>(i)].get(), nullptr);
  }
}

}  // namespace engine::vector
