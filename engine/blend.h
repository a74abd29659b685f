// How a draw's colour combines with the destination: a factor for source and
// destination, for colour and alpha apart, and an operation for each. The
// zero Blend is source-over for premultiplied colours.
#pragma once

#include <cstdint>

namespace engine {

namespace graphicsdriver {
enum BlendFactor : uint8_t;
enum BlendOperation : uint8_t;
struct Blend;
}  // namespace graphicsdriver

enum BlendFactor : uint8_t {
  BlendFactorDefault = 0,  // one as a source factor, one minus source alpha as a destination factor
  BlendFactorZero = 1,
  BlendFactorOne = 2,
  BlendFactorSourceColor = 3,
  BlendFactorOneMinusSourceColor = 4,
  BlendFactorSourceAlpha = 5,
  BlendFactorOneMinusSourceAlpha = 6,
  BlendFactorDestinationColor = 7,
  BlendFactorOneMinusDestinationColor = 8,
  BlendFactorDestinationAlpha = 9,
  BlendFactorOneMinusDestinationAlpha = 10,
};

enum BlendOperation : uint8_t {
  BlendOperationAdd = 0,
  BlendOperationSubtract = 1,
  BlendOperationReverseSubtract = 2,
  BlendOperationMin = 3,
  BlendOperationMax = 4,
};

struct Blend {
  BlendFactor BlendFactorSourceRGB = BlendFactorDefault;
  BlendFactor BlendFactorSourceAlpha = BlendFactorDefault;
  BlendFactor BlendFactorDestinationRGB = BlendFactorDefault;
  BlendFactor BlendFactorDestinationAlpha = BlendFactorDefault;
  BlendOperation BlendOperationRGB = BlendOperationAdd;
  BlendOperation BlendOperationAlpha = BlendOperationAdd;

  graphicsdriver::Blend internalBlend() const;

  friend bool operator==(const Blend&, const Blend&) = default;
};

graphicsdriver::BlendFactor internalBlendFactor(BlendFactor f, bool source);
graphicsdriver::BlendOperation internalBlendOperation(BlendOperation o);
Blend internalBlendToBlend(graphicsdriver::Blend b);
BlendFactor internalBlendFactorToBlendFactor(graphicsdriver::BlendFactor f);
BlendOperation internalBlendOperationToBlendOperation(graphicsdriver::BlendOperation o);

// The presets, all with both operations add. Each holds explicit factors:
// BlendSourceOver blends like the zero Blend but does not equal it. Each
// converts to the driver's record of the same meaning.
namespace blend_internal {
constexpr Blend Preset(BlendFactor src, BlendFactor dst) {
  return {src, src, dst, dst, BlendOperationAdd, BlendOperationAdd};
}
}  // namespace blend_internal
inline constexpr Blend BlendSourceOver = blend_internal::Preset(BlendFactorOne, BlendFactorOneMinusSourceAlpha);
inline constexpr Blend BlendClear = blend_internal::Preset(BlendFactorZero, BlendFactorZero);
inline constexpr Blend BlendCopy = blend_internal::Preset(BlendFactorOne, BlendFactorZero);
inline constexpr Blend BlendDestination = blend_internal::Preset(BlendFactorZero, BlendFactorOne);
inline constexpr Blend BlendDestinationOver =
    blend_internal::Preset(BlendFactorOneMinusDestinationAlpha, BlendFactorOne);
inline constexpr Blend BlendSourceIn = blend_internal::Preset(BlendFactorDestinationAlpha, BlendFactorZero);
inline constexpr Blend BlendDestinationIn = blend_internal::Preset(BlendFactorZero, BlendFactorSourceAlpha);
inline constexpr Blend BlendSourceOut = blend_internal::Preset(BlendFactorOneMinusDestinationAlpha, BlendFactorZero);
inline constexpr Blend BlendDestinationOut = blend_internal::Preset(BlendFactorZero, BlendFactorOneMinusSourceAlpha);
inline constexpr Blend BlendSourceAtop =
    blend_internal::Preset(BlendFactorDestinationAlpha, BlendFactorOneMinusSourceAlpha);
inline constexpr Blend BlendDestinationAtop =
    blend_internal::Preset(BlendFactorOneMinusDestinationAlpha, BlendFactorSourceAlpha);
inline constexpr Blend BlendXor =
    blend_internal::Preset(BlendFactorOneMinusDestinationAlpha, BlendFactorOneMinusSourceAlpha);
inline constexpr Blend BlendLighter = blend_internal::Preset(BlendFactorOne, BlendFactorOne);

// The older way to pick a blend. Custom (0) leaves it to the options' Blend.
enum CompositeMode : int {
  CompositeModeCustom = 0,
  CompositeModeSourceOver = 1,
  CompositeModeClear = 2,
  CompositeModeCopy = 3,
  CompositeModeDestination = 4,
  CompositeModeDestinationOver = 5,
  CompositeModeSourceIn = 6,
  CompositeModeDestinationIn = 7,
  CompositeModeSourceOut = 8,
  CompositeModeDestinationOut = 9,
  CompositeModeSourceAtop = 10,
  CompositeModeDestinationAtop = 11,
  CompositeModeXor = 12,
  CompositeModeLighter = 13,
  CompositeModeMultiply = 14,
};

// The Blend of a composite mode from 1 to 14.
Blend compositeModeBlend(CompositeMode mode);

// The driver blend of a draw's options: the composite mode unless it is
// Custom, else the Blend.
graphicsdriver::Blend drawBlend(CompositeMode mode, const Blend& blend);

}  // namespace engine
