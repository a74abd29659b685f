#include "internal/desktopapp/placeholder_scene.h"

#include "internal/game/layout.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tronfont.h"

namespace lq::desktopapp {

void PlaceholderScene::Draw(engine::Image* target) {
  constexpr double kSize = 32;
  auto [w, h] = ui::MeasureText(name_, kSize);
  ui::drawUITextTwinned(target, name_, (static_cast<double>(game::RefWidth) - w) / 2,
                        (static_cast<double>(game::RefHeight) - h) / 2, kSize, {200, 220, 255, 255});
}

}  // namespace lq::desktopapp
