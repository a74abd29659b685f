#include "engine/blend.h"

#include <fmt/format.h>

#include "base/fatal.h"
#include "engine/internal/graphicsdriver/graphics.h"

namespace engine {

namespace gd = graphicsdriver;

gd::BlendFactor internalBlendFactor(BlendFactor f, bool source) {
  if (f == BlendFactorDefault) return source ? gd::BlendFactorOne : gd::BlendFactorOneMinusSourceAlpha;
  if (f > BlendFactorOneMinusDestinationAlpha) {
    base::Fatal(fmt::format("engine: invalid blend factor: {}", static_cast<int>(f)));
  }
  return static_cast<gd::BlendFactor>(f - 1);
}

gd::BlendOperation internalBlendOperation(BlendOperation o) {
  if (o > BlendOperationMax) base::Fatal(fmt::format("engine: invalid blend operation: {}", static_cast<int>(o)));
  return static_cast<gd::BlendOperation>(o);
}

BlendFactor internalBlendFactorToBlendFactor(gd::BlendFactor f) {
  if (f > gd::BlendFactorOneMinusDestinationAlpha) {
    base::Fatal(fmt::format("engine: invalid blend factor: {}", static_cast<int>(f)));
  }
  return static_cast<BlendFactor>(f + 1);
}

BlendOperation internalBlendOperationToBlendOperation(gd::BlendOperation o) {
  if (o > gd::BlendOperationMax) base::Fatal(fmt::format("engine: invalid blend operation: {}", static_cast<int>(o)));
  return static_cast<BlendOperation>(o);
}

Blend internalBlendToBlend(gd::Blend b) {
  return {internalBlendFactorToBlendFactor(b.BlendFactorSourceRGB),
          internalBlendFactorToBlendFactor(b.BlendFactorSourceAlpha),
          internalBlendFactorToBlendFactor(b.BlendFactorDestinationRGB),
          internalBlendFactorToBlendFactor(b.BlendFactorDestinationAlpha),
          internalBlendOperationToBlendOperation(b.BlendOperationRGB),
          internalBlendOperationToBlendOperation(b.BlendOperationAlpha)};
}

namespace {

// The zero Blend's driver record.
constexpr gd::Blend kZeroBlendInternal = {gd::BlendFactorOne, gd::BlendFactorOne, gd::BlendFactorOneMinusSourceAlpha,
                                      gd::BlendFactorOneMinusSourceAlpha, gd::BlendOperationAdd,
                                      gd::BlendOperationAdd};

}  // namespace

gd::Blend Blend::internalBlend() const {
  if (*this == Blend{}) return kZeroBlendInternal;
  return {internalBlendFactor(BlendFactorSourceRGB, true), internalBlendFactor(BlendFactorSourceAlpha, true),
          internalBlendFactor(BlendFactorDestinationRGB, false), internalBlendFactor(BlendFactorDestinationAlpha, false),
          internalBlendOperation(BlendOperationRGB), internalBlendOperation(BlendOperationAlpha)};
}

Blend compositeModeBlend(CompositeMode mode) {
  switch (mode) {
    case CompositeModeSourceOver: return BlendSourceOver;
    case CompositeModeClear: return BlendClear;
    case CompositeModeCopy: return BlendCopy;
    case CompositeModeDestination: return BlendDestination;
    case CompositeModeDestinationOver: return BlendDestinationOver;
    case CompositeModeSourceIn: return BlendSourceIn;
    case CompositeModeDestinationIn: return BlendDestinationIn;
    case CompositeModeSourceOut: return BlendSourceOut;
    case CompositeModeDestinationOut: return BlendDestinationOut;
    case CompositeModeSourceAtop: return BlendSourceAtop;
    case CompositeModeDestinationAtop: return BlendDestinationAtop;
    case CompositeModeXor: return BlendXor;
    case CompositeModeLighter: return BlendLighter;
    case CompositeModeMultiply:
      return {BlendFactorDestinationColor, BlendFactorDestinationColor, BlendFactorZero, BlendFactorZero,
              BlendOperationAdd, BlendOperationAdd};
    default: base::Fatal(fmt::format("engine: invalid composite mode: {}", static_cast<int>(mode)));
  }
}

gd::Blend drawBlend(CompositeMode mode, const Blend& blend) {
  if (mode == CompositeModeCustom) return blend.internalBlend();
  return compositeModeBlend(mode).internalBlend();
}

}  // namespace engine
