#include "internal/ui/letters.h"

namespace lq::ui {
namespace {

using L = std::array<double, 4>;
using T = std::array<double, 6>;

constexpr L kPauseRects[] = {{0.2, 0.1, 0.2, 0.8}, {0.6, 0.1, 0.2, 0.8}};
constexpr T kPlayTris[] = {{0.15, 0.1, 0.85, 0.5, 0.15, 0.9}};
constexpr L kLessLines[] = {{0.8, 0.1, 0.2, 0.5}, {0.2, 0.5, 0.8, 0.9}};
constexpr L kGreaterLines[] = {{0.2, 0.1, 0.8, 0.5}, {0.8, 0.5, 0.2, 0.9}};
constexpr L kStarRects[] = {{0.35, 0.38, 0.3, 0.24}};
constexpr T kStarTris[] = {{0.5, 0, 0.62, 0.38, 0.38, 0.38},
                           {0.38, 0.38, 0, 0.38, 0.28, 0.62},
                           {0.62, 0.38, 1, 0.38, 0.72, 0.62},
                           {0.28, 0.62, 0.72, 0.62, 0.5, 1},
                           {0.38, 0.38, 0.62, 0.38, 0.72, 0.62}};
constexpr L kDotRects[] = {{0.15, 0.15, 0.7, 0.7}};
constexpr L kRingLines[] = {{0.5, 0.1, 0.85, 0.3},  {0.85, 0.3, 0.85, 0.7}, {0.85, 0.7, 0.5, 0.9},
                            {0.5, 0.9, 0.15, 0.7},  {0.15, 0.7, 0.15, 0.3}, {0.15, 0.3, 0.5, 0.1}};
constexpr L kArrowLines[] = {{0.1, 0.5, 0.9, 0.5}, {0.6, 0.2, 0.9, 0.5}, {0.6, 0.8, 0.9, 0.5}};
constexpr L kShieldLines[] = {{0.1, 0, 0.9, 0},       {0.1, 0, 0.1, 0.55}, {0.9, 0, 0.9, 0.55},
                              {0.1, 0.55, 0.5, 1},    {0.9, 0.55, 0.5, 1}};

const LetterDef kPause{{}, kPauseRects, {}, 0};
const LetterDef kPlay{{}, {}, kPlayTris, 0};
const LetterDef kLess{kLessLines, {}, {}, 0.5};
const LetterDef kGreater{kGreaterLines, {}, {}, 0.5};
const LetterDef kStar{{}, kStarRects, kStarTris, 0};
const LetterDef kDot{{}, kDotRects, {}, 0.6};
const LetterDef kRing{kRingLines, {}, {}, 0.6};
const LetterDef kArrow{kArrowLines, {}, {}, 0};
const LetterDef kShield{kShieldLines, {}, {}, 0};

}  // namespace

const LetterDef* lineDrawnLetter(char32_t c) {
  switch (c) {
    case U'\u23F8': return &kPause;
    case U'\u25B8': return &kPlay;
    case U'<': return &kLess;
    case U'>': return &kGreater;
    case U'\u2605': return &kStar;
    case U'\u25CF': return &kDot;
    case U'\u25CB': return &kRing;
    case U'\u2192': return &kArrow;
    case U'\u26E8': return &kShield;
    default: return nullptr;
  }
}

}  // namespace lq::ui
