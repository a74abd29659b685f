#include <GLFW/glfw3.h>

#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/native_window.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {

base::Status NativeWindow::SetClipboardText(const std::string& text) {
  if (!ui_.isRunning()) return base::Fail("no window");
  base::Status result = base::Fail("no window");
  ui_.onMainThreadWhileRunning([&] {
    if (window_ == nullptr) return;
    result = glfwCall([&] { glfwSetClipboardString(window_, text.c_str()); });
  });
  return result;
}

}  // namespace engine::ui
