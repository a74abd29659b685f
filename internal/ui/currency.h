// The crystal currency icon and currency amounts.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Image;
}

namespace lq::ui {

void DrawCrystalIcon(engine::Image* dst, double cx, double cy, double size);
// Nothing for size 0 or less or alpha 0.
void DrawCrystalIconAlpha(engine::Image* dst, double cx, double cy, double size, uint8_t alpha);
// "$" and the amount in decimal ("$-5" for a negative amount).
std::string FormatCurrency(int64_t amount);

}  // namespace lq::ui
