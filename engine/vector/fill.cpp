#include "engine/vector/fill.h"

#include <fmt/format.h>

#include <array>
#include <mutex>

#include "base/fatal.h"
#include "engine/internal/graphicsmem/trim.h"
#include "engine/vector/fill_state.h"

namespace engine::vector {
namespace {

struct stencilSample {
  float offsetX;
  float offsetY;
  std::array<float, 4> channelMask;
  int stencilHalf;
};

constexpr std::array<stencilSample, 1> singleSampleTable = {{{0, 0, {1, 0, 0, 0}, 0}}};

// The common 8-sample pattern, in sixteenths of a pixel.
constexpr std::array<stencilSample, 8> antialiasSampleTable = {{
    {0.0625f, -0.1875f, {1, 0, 0, 0}, 0},
    {-0.0625f, 0.1875f, {0, 1, 0, 0}, 0},
    {0.3125f, 0.0625f, {0, 0, 1, 0}, 0},
    {-0.1875f, -0.3125f, {0, 0, 0, 1}, 0},
    {-0.3125f, 0.3125f, {1, 0, 0, 0}, 1},
    {-0.4375f, -0.0625f, {0, 1, 0, 0}, 1},
    {0.1875f, 0.4375f, {0, 0, 1, 0}, 1},
    {0.4375f, -0.4375f, {0, 0, 0, 1}, 1},
}};

// Releases the atlas's pages; with no fill pending, also the batch maps and
// the pooled batches.
void trimAtlasMemory() {
  fillGlobals& g = globals();
  std::lock_guard lock(g.fillPathsM);
  g.theAtlas.trimMemory();
  if (g.fillPathCallbackIDs.empty() && g.fillPathsStates.empty()) {
    g.fillPathCallbackIDs.renew(9);
    g.fillPathsStates.renew(9);
    std::vector<std::unique_ptr<fillPathsState>>().swap(g.fillPathsStatePool);
    g.pooledStatesMade = 0;
  }
}

Shader* mustShader(base::Result<Shader*> shader, const char* what) {
  if (!shader) base::Fatal(fmt::format("vector: failed to create {}: {}", what, shader.error()));
  return *shader;
}

Vertex vertexAt(float x, float y, const stencilSample& sample, float u = 0, float v = 0) {
  return {x, y, 0, 0, sample.channelMask[0], sample.channelMask[1], sample.channelMask[2], sample.channelMask[3],
          u, v, 0, 0};
}

}  // namespace

fillGlobals& globals() {
  static fillGlobals* g = [] {
    auto* made = new fillGlobals;  // lives as long as the process
    made->fillPathsStates.reserve(9);
    made->fillPathCallbackIDs.reserve(9);
    return made;
  }();
  static std::once_flag hook;
  std::call_once(hook, [] { graphicsmem::RegisterTrimHook(trimAtlasMemory); });
  return *g;
}

void fillPathsState::reset() {
  for (std::size_t i = 0; i < pathCount; ++i) paths[i]->Reset();
  pathCount = 0;
  bounds.clear();
  colors.clear();
}

void fillPathsState::addPath(const Path* path, image::Rectangle dstBounds, const ColorScale& color) {
  if (path == nullptr) return;
  if (pathCount == paths.size()) paths.push_back(std::make_unique<Path>());
  paths[pathCount++]->assignFrom(*path);
  bounds.push_back(dstBounds);
  colors.push_back(color);
}

void fillPathsState::fillPaths(Image* dst) {
  if (pathCount != colors.size()) base::Fatal("vector: the number of paths and colors must be the same");
  vertices.clear();
  indices.clear();
  std::array<ImageView, 2>* views = context != nullptr ? &context->stencilViews : nullptr;
  atlas& at = globals().theAtlas;
  at.setPaths(dst->Bounds(), paths, pathCount, antialias, bounds);
  const std::span<const stencilSample> samples = antialias ? std::span<const stencilSample>(antialiasSampleTable)
                                                           : std::span<const stencilSample>(singleSampleTable);

  DrawTrianglesShaderOptions additive;
  additive.Blend = BlendLighter;

  // The stencil and curve passes: for every path and every sample, the
  // lists are filled in stencil coordinates (the sample's offset plus the
  // move from the path's render rectangle to its stencil region) and drawn
  // into the stencil region additively, even when empty.
  auto stencilPass = [&](Shader* shader, auto&& appendPath) {
    for (std::size_t i = 0; i < pathCount; ++i) {
      for (const stencilSample& sample : samples) {
        vertices.clear();
        indices.clear();
        stencilImage s = at.stencilBufferImageAt(static_cast<std::int64_t>(i), antialias, sample.stencilHalf, views);
        if (s.image == nullptr) continue;
        const image::Point corner = s.image->Bounds().Min;
        const image::Point render = at.pathBounds[i].Min;
        const float dx = sample.offsetX + static_cast<float>(corner.X - render.X);
        const float dy = sample.offsetY + static_cast<float>(corner.Y - render.Y);
        Path& path = *paths[i];
        for (std::size_t k = 0; k < path.subPathCount(); ++k) {
          subPath& sp = path.subPathAt(k);
          if (sp.isValid()) appendPath(sp, sample, dx, dy);
        }
        s.image->DrawTrianglesShader32(vertices, indices, shader, &additive);
      }
    }
  };

  // A triangle fan from the sub-path's start over the operations' end points.
  stencilPass(mustShader(ensureStencilBufferShaders(), "stencil buffer shader"),
              [&](const subPath& sp, const stencilSample& sample, float dx, float dy) {
                const auto b = static_cast<std::uint32_t>(vertices.size());
                vertices.push_back(vertexAt(sp.start.x + dx, sp.start.y + dy, sample));
                point cur = sp.start;
                for (std::size_t j = 0; j < sp.ops.size(); ++j) {
                  point end = sp.endAtOp(j);
                  const auto n = static_cast<std::uint32_t>(vertices.size());
                  vertices.push_back(vertexAt(cur.x + dx, cur.y + dy, sample));
                  vertices.push_back(vertexAt(end.x + dx, end.y + dy, sample));
                  indices.insert(indices.end(), {n, b, n + 1});
                  cur = end;
                }
              });
  // One Loop-Blinn triangle per quadratic curve.
  stencilPass(mustShader(ensureStencilBufferBezierShader(), "stencil buffer bezier shader"),
              [&](const subPath& sp, const stencilSample& sample, float dx, float dy) {
                point cur = sp.start;
                for (const op& o : sp.ops) {
                  if (o.typ != opTypeQuadTo) {
                    cur = o.p1;
                    continue;
                  }
                  const auto n = static_cast<std::uint32_t>(vertices.size());
                  vertices.push_back(vertexAt(cur.x + dx, cur.y + dy, sample, 0, 0));
                  vertices.push_back(vertexAt(o.p1.x + dx, o.p1.y + dy, sample, 0.5f, 0));
                  vertices.push_back(vertexAt(o.p2.x + dx, o.p2.y + dy, sample, 1, 1));
                  indices.insert(indices.end(), {n, n + 1, n + 2});
                  cur = o.p2;
                }
              });

  Shader* coverShader = fillRule == FillRuleEvenOdd
                            ? mustShader(ensureStencilBufferEvenOddShader(antialias), "stencil buffer even-odd shader")
                            : mustShader(ensureStencilBufferNonZeroShader(antialias), "stencil buffer non-zero shader");
  const image::Rectangle dstBounds = dst->Bounds();
  for (std::size_t i = 0; i < pathCount; ++i) {
    vertices.clear();
    indices.clear();
    stencilImage s0 = at.stencilBufferImageAt(static_cast<std::int64_t>(i), antialias, 0, views);
    if (s0.image == nullptr) continue;
    const image::Rectangle r0 = s0.image->Bounds();
    float ox = 0;
    float oy = 0;
    if (antialias) {
      stencilImage s1 = at.stencilBufferImageAt(static_cast<std::int64_t>(i), antialias, 1, views);
      if (s1.image != nullptr) {
        ox = static_cast<float>(s1.image->Bounds().Min.X - r0.Min.X);
        oy = static_cast<float>(s1.image->Bounds().Min.Y - r0.Min.Y);
      }
    }
    const image::Point at0 = at.pathBounds[i].Min;
    const ColorScale& c = colors[i];
    auto corner = [&](std::int64_t x, std::int64_t y) {
      return Vertex{static_cast<float>(at0.X + x),
                    static_cast<float>(at0.Y + y),
                    static_cast<float>(r0.Min.X + x),
                    static_cast<float>(r0.Min.Y + y),
                    c.R(),
                    c.G(),
                    c.B(),
                    c.A(),
                    ox,
                    oy,
                    0,
                    0};
    };
    vertices.push_back(corner(0, 0));
    vertices.push_back(corner(r0.Dx(), 0));
    vertices.push_back(corner(0, r0.Dy()));
    vertices.push_back(corner(r0.Dx(), r0.Dy()));
    indices.insert(indices.end(), {0, 1, 2, 1, 2, 3});
    DrawTrianglesShaderOptions cover;
    cover.Blend = blend;
    cover.Images[0] = s0.image;
    if (bounds[i] == dstBounds) {
      dst->DrawTrianglesShader32(vertices, indices, coverShader, &cover);
    } else if (context != nullptr) {
      if (Image* clipped = dst->SubImageInto(&destinationView, bounds[i])) {
        clipped->DrawTrianglesShader32(vertices, indices, coverShader, &cover);
      }
    } else {
      std::shared_ptr<Image> clipped = dst->SubImage(bounds[i]);
      if (clipped != nullptr) clipped->DrawTrianglesShader32(vertices, indices, coverShader, &cover);
    }
  }
}

void finishFillPaths(Image* dst) {
  fillGlobals& g = globals();
  if (std::int64_t* id = g.fillPathCallbackIDs.find(dst)) {
    dst->removeUsageCallback(*id);
    g.fillPathCallbackIDs.erase(dst);
  }
  fillPathsState** found = g.fillPathsStates.find(dst);
  if (found == nullptr) base::Fatal("vector: fillPathsState must exist here");
  fillPathsState* state = *found;
  state->fillPaths(dst);
  state->reset();
  g.fillPathsStates.erase(dst);
  if (state->context != nullptr) {
    state->context->activeDst = nullptr;
  } else {
    g.fillPathsStatePool.emplace_back(state);
  }
}

void fillPathCallback(Image* dst) {
  if (dst->isSubImage()) base::Fatal("vector: dst must be the original image");
  std::lock_guard lock(globals().fillPathsM);
  finishFillPaths(dst);
}

void FillContext::init() {
  if (self != nullptr && self != this) base::Fatal("vector: FillContext must not be copied");
  self = this;
  state.context = this;
}

void FillPath(Image* dst, const Path& path, const FillOptions* fillOptions, const DrawPathOptions* drawOptions) {
  const DrawPathOptions none;
  const DrawPathOptions& o = drawOptions != nullptr ? *drawOptions : none;
  const FillRule rule = fillOptions != nullptr ? fillOptions->FillRule : FillRuleNonZero;
  const image::Rectangle dstBounds = dst->Bounds();
  Image* orig = dst->originalImage();

  fillGlobals& g = globals();
  std::lock_guard lock(g.fillPathsM);
  FillContext* ctx = o.FillContext;
  if (ctx != nullptr) {
    ctx->init();
    if (ctx->activeDst != nullptr && ctx->activeDst != orig) finishFillPaths(ctx->activeDst);
  }
  if (fillPathsState** existing = g.fillPathsStates.find(orig); existing != nullptr && (*existing)->context != ctx) {
    finishFillPaths(orig);
  }
  if (std::int64_t* id = g.fillPathCallbackIDs.find(orig)) {
    orig->removeUsageCallback(*id);
    g.fillPathCallbackIDs.erase(orig);
  }
  fillPathsState* state;
  if (fillPathsState** existing = g.fillPathsStates.find(orig)) {
    state = *existing;
  } else {
    if (ctx != nullptr) {
      ctx->activeDst = orig;
      state = &ctx->state;
    } else if (!g.fillPathsStatePool.empty()) {
      state = g.fillPathsStatePool.back().release();
      g.fillPathsStatePool.pop_back();
    } else {
      state = new fillPathsState;
      // Room for every batch ever made, so returning one never grows the pool.
      g.fillPathsStatePool.reserve(++g.pooledStatesMade);
    }
    g.fillPathsStates.set(orig, state);
  }
  if (state->antialias != o.AntiAlias || state->blend != o.Blend || state->fillRule != rule) {
    state->fillPaths(orig);
    state->reset();
  }
  state->antialias = o.AntiAlias;
  state->blend = o.Blend;
  state->fillRule = rule;
  state->addPath(&path, dstBounds, o.ColorScale);
  g.fillPathCallbackIDs.set(orig, orig->addUsageCallback(fillPathCallback));
}

}  // namespace engine::vector
