// Shared by the text layer's tests: the font they shape with.
#pragma once

#include <memory>
#include <span>

#include "engine/text/v2/face.h"
#include "engine/text/v2/source.h"

namespace engine::text::testing {

// DejaVu Sans from Debian's fonts-dejavu-core: 2048 units per em, ascender
// 1901, descender -483, no vertical metrics.
std::span<const uint8_t> DejaVuSansBytes();
// One source for the whole test program.
const std::shared_ptr<GoTextFaceSource>& DejaVuSans();
GoTextFace DejaVuFace(double size, Direction direction = DirectionHorizontalLTR);

}  // namespace engine::text::testing
