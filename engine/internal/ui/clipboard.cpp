#include <GLFW/glfw3.h>

#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {

base::Status UserInterface::SetClipboardText(const std::string& text) {
  if (!isRunning()) return base::Fail("no window");
  base::Status result = base::Fail("no window");
  onMainThreadWhileRunning([&] {
    if (window_ == nullptr) return;
    result = glfwCall([&] { glfwSetClipboardString(window_, text.c_str()); });
  });
  return result;
}

}  // namespace engine::ui
