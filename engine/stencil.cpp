#include "engine/stencil.h"

#include <memory>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "base/fatal.h"

namespace engine {
namespace {

// Green counts front-facing triangles over a pixel, red back-facing ones,
// one step of 1/255 each (drawn with additive blending).
constexpr const char* kWindingSource = R"(//esl:unit pixels
vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  if (gl_FrontFacing) return vec4(0.0, 1.0 / 255.0, 0.0, 0.0);
  return vec4(1.0 / 255.0, 0.0, 0.0, 0.0);
}
)";

// Source 0 is the stencil, source 1 the content at the same place.
std::string MaskSource(const char* rule) {
  return fmt::format(R"(//esl:unit pixels
vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {{
  vec4 s = imageSrc0UnsafeAt(srcPos);
  vec4 c = imageSrc1UnsafeAt(srcPos - imageSrc0Origin() + imageSrc1Origin());
  float w = abs(floor(s.g * 255.0 + 0.5) - floor(s.r * 255.0 + 0.5));
  float v = {};
  return v * c * color;
}}
)",
                     rule);
}

struct stencilState {
  std::mutex mu;
  std::unique_ptr<Shader> winding, nonZero, evenOdd;
  std::unique_ptr<Image> stencil, offscreen1, offscreen2;
  std::vector<Vertex> scratch;
};

stencilState& state() {
  static stencilState* s = new stencilState;
  return *s;
}

base::Result<Shader*> ensureShader(std::unique_ptr<Shader>& slot, std::string_view source) {
  if (slot == nullptr) {
    auto s = NewShader(source);
    if (!s) return std::unexpected(s.error());
    slot = std::move(*s);
  }
  return slot.get();
}

base::Result<Shader*> ensureStencilBufferShaders() { return ensureShader(state().winding, kWindingSource); }
base::Result<Shader*> ensureStencilBufferNonZeroShader() {
  return ensureShader(state().nonZero, MaskSource("min(w, 1.0)"));
}
base::Result<Shader*> ensureStencilBufferEvenOddShader() {
  return ensureShader(state().evenOdd, MaskSource("mod(w, 2.0)"));
}

Shader* shaderFromFillRule(FillRule rule) {
  if (rule == FillRuleNonZero) {
    auto s = ensureStencilBufferNonZeroShader();
    if (!s) base::Fatal(fmt::format("engine: failed to ensure stencil buffer non-zero shader: {}", s.error()));
    return *s;
  }
  if (rule == FillRuleEvenOdd) {
    auto s = ensureStencilBufferEvenOddShader();
    if (!s) base::Fatal(fmt::format("engine: failed to ensure stencil buffer even-odd shader: {}", s.error()));
    return *s;
  }
  base::Fatal("engine: not reached");
}

// The shared image, cleared, covering at least r; it only grows.
Image* ensureImage(std::unique_ptr<Image>& img, image::Rectangle r) {
  if (img != nullptr && (r.Empty() || r.In(img->Bounds()))) {
    img->Clear();
    return img.get();
  }
  image::Rectangle bounds = r;
  if (img != nullptr) {
    const image::Rectangle old = img->Bounds();
    bounds = {{std::min(r.Min.X, old.Min.X), std::min(r.Min.Y, old.Min.Y)},
              {std::max(r.Max.X, old.Max.X), std::max(r.Max.Y, old.Max.Y)}};
    img->Deallocate();
  }
  img = NewImageWithOptions(bounds, nullptr);
  return img.get();
}

image::Rectangle Doubled(image::Rectangle b) { return {{2 * b.Min.X, 2 * b.Min.Y}, {2 * b.Max.X, 2 * b.Max.Y}}; }

// The caller's vertices with doubled destination positions.
std::span<const Vertex> ScaledVertices(std::span<const Vertex> vertices) {
  std::vector<Vertex>& scratch = state().scratch;
  if (scratch.capacity() < vertices.size()) scratch.reserve(vertices.size());
  scratch.assign(vertices.begin(), vertices.end());
  for (Vertex& v : scratch) {
    v.DstX *= 2;
    v.DstY *= 2;
  }
  return scratch;
}

bool IsSourceOver(CompositeMode mode, const Blend& blend) {
  if (mode != CompositeModeCustom) return mode == CompositeModeSourceOver;
  return blend == BlendSourceOver;
}

void doDrawTrianglesWithAntialias(Image* dst, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                                  Image* src, const DrawTrianglesOptions* triOptions, Shader* shader,
                                  const DrawTrianglesShaderOptions* shaderOptions) {
  std::lock_guard lock(state().mu);
  if (dst->isDisposed()) base::Fatal("engine: the image is already disposed");
  const std::span<const Vertex> scaled = ScaledVertices(vertices);
  const bool sourceOver = triOptions != nullptr ? IsSourceOver(triOptions->CompositeMode, triOptions->Blend)
                                                : IsSourceOver(shaderOptions->CompositeMode, shaderOptions->Blend);
  const image::Rectangle b2 = Doubled(dst->Bounds());
  std::shared_ptr<Image> offscreen = ensureImage(state().offscreen1, b2)->SubImage(b2);
  if (!sourceOver) {
    DrawImageOptions in;
    in.GeoM.Scale(2, 2);
    in.Blend = BlendCopy;
    offscreen->DrawImage(dst, &in);
  }
  if (triOptions != nullptr) {
    DrawTrianglesOptions o = *triOptions;
    o.FillRule = FillRuleFillAll;
    o.AntiAlias = false;
    offscreen->DrawTriangles(scaled, indices, src, &o);
  } else {
    DrawTrianglesShaderOptions o = *shaderOptions;
    o.FillRule = FillRuleFillAll;
    o.AntiAlias = false;
    offscreen->DrawTrianglesShader(scaled, indices, shader, &o);
  }
  DrawImageOptions out;
  out.GeoM.Scale(0.5, 0.5);
  out.Filter = FilterLinear;
  if (!sourceOver) out.Blend = BlendCopy;
  dst->DrawImage(offscreen.get(), &out);
}

void doDrawTrianglesShaderWithStencilBuffer(Image* dst, std::span<const Vertex> vertices,
                                            std::span<const uint32_t> indices, Image* src,
                                            const DrawTrianglesOptions* triOptions, Shader* shader,
                                            const DrawTrianglesShaderOptions* shaderOptions) {
  std::lock_guard lock(state().mu);
  if (dst->isDisposed()) base::Fatal("engine: the image is already disposed");
  const bool antiAlias = triOptions != nullptr ? triOptions->AntiAlias : shaderOptions->AntiAlias;
  image::Rectangle b = dst->Bounds();
  if (antiAlias) {
    vertices = ScaledVertices(vertices);
    b = Doubled(b);
  }

  std::shared_ptr<Image> content = ensureImage(state().offscreen1, b)->SubImage(b);
  if (triOptions != nullptr) {
    DrawTrianglesOptions o;
    o.ColorM = triOptions->ColorM;
    o.ColorScaleMode = triOptions->ColorScaleMode;
    o.Filter = triOptions->Filter;
    o.Address = triOptions->Address;
    o.DisableMipmaps = triOptions->DisableMipmaps;
    content->DrawTriangles(vertices, indices, src, &o);
  } else {
    DrawTrianglesShaderOptions o;
    o.Uniforms = shaderOptions->Uniforms;
    o.Images = shaderOptions->Images;
    content->DrawTrianglesShader(vertices, indices, shader, &o);
  }

  auto winding = ensureStencilBufferShaders();
  if (!winding) base::Fatal(winding.error().Text());
  std::shared_ptr<Image> stencil = ensureImage(state().stencil, b)->SubImage(b);
  DrawTrianglesShaderOptions counting;
  counting.Blend = BlendLighter;
  stencil->DrawTrianglesShader(vertices, indices, *winding, &counting);

  std::shared_ptr<Image> masked = ensureImage(state().offscreen2, b)->SubImage(b);
  const FillRule rule = triOptions != nullptr ? triOptions->FillRule : shaderOptions->FillRule;
  Shader* mask = shaderFromFillRule(rule);
  DrawRectShaderOptions ro;
  ro.Images = {stencil.get(), content.get(), nullptr, nullptr};
  masked->DrawRectShader(b.Dx(), b.Dy(), mask, &ro);

  DrawImageOptions co;
  co.CompositeMode = triOptions != nullptr ? triOptions->CompositeMode : shaderOptions->CompositeMode;
  co.Blend = triOptions != nullptr ? triOptions->Blend : shaderOptions->Blend;
  if (antiAlias) {
    co.GeoM.Scale(0.5, 0.5);
    co.Filter = FilterLinear;
  }
  dst->DrawImage(masked.get(), &co);
}

}  // namespace

void drawTrianglesWithStencilBuffer(Image* dst, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                                    Image* src, const DrawTrianglesOptions* options) {
  if (options->FillRule != FillRuleFillAll) {
    doDrawTrianglesShaderWithStencilBuffer(dst, vertices, indices, src, options, nullptr, nullptr);
  } else if (options->AntiAlias) {
    doDrawTrianglesWithAntialias(dst, vertices, indices, src, options, nullptr, nullptr);
  } else {
    base::Fatal("not reached");
  }
}

void drawTrianglesShaderWithStencilBuffer(Image* dst, std::span<const Vertex> vertices,
                                          std::span<const uint32_t> indices, Shader* shader,
                                          const DrawTrianglesShaderOptions* options) {
  if (options->FillRule != FillRuleFillAll) {
    doDrawTrianglesShaderWithStencilBuffer(dst, vertices, indices, nullptr, nullptr, shader, options);
  } else if (options->AntiAlias) {
    doDrawTrianglesWithAntialias(dst, vertices, indices, nullptr, nullptr, shader, options);
  } else {
    base::Fatal("not reached");
  }
}

}  // namespace engine
