#include "engine/inpututil/inpututil.h"
#include "engine/key.h"
#include "internal/scenes/menuservices/menu_services.h"

namespace lq::menuservices {

bool KeyboardActions::JustPressed(GameAction action) {
  using engine::inpututil::IsKeyJustPressed;
  switch (action) {
    case GameAction::Confirm: return IsKeyJustPressed(engine::KeyEnter) || IsKeyJustPressed(engine::KeySpace);
    case GameAction::Cancel: return IsKeyJustPressed(engine::KeyEscape);
    case GameAction::NavUp: return IsKeyJustPressed(engine::KeyArrowUp);
    case GameAction::NavDown: return IsKeyJustPressed(engine::KeyArrowDown);
    case GameAction::NavLeft: return IsKeyJustPressed(engine::KeyArrowLeft);
    case GameAction::NavRight: return IsKeyJustPressed(engine::KeyArrowRight);
  }
  return false;
}

}  // namespace lq::menuservices
