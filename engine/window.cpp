#include "engine/window.h"

#include "base/fatal.h"
#include "engine/detail/nrgba_image.h"
#include "engine/internal/ui/ui.h"

namespace engine {
namespace {

ui::UserInterface& theUI() { return ui::UserInterface::Get(); }

static_assert(WindowResizingModeDisabled == static_cast<int>(ui::WindowResizingModeDisabled));
static_assert(WindowResizingModeOnlyFullscreenEnabled ==
              static_cast<int>(ui::WindowResizingModeOnlyFullscreenEnabled));
static_assert(WindowResizingModeEnabled == static_cast<int>(ui::WindowResizingModeEnabled));

}  // namespace

void SetWindowTitle(const std::string& title) { theUI().GetWindow().SetTitle(title); }

void SetWindowIcon(std::vector<std::shared_ptr<const NRGBAImage>> images) {
  std::vector<std::shared_ptr<const ui::NRGBAImage>> icons;
  icons.reserve(images.size());
  for (const auto& img : images) {
    icons.push_back(img ? std::make_shared<const ui::NRGBAImage>(toUIImage(*img)) : nullptr);
  }
  theUI().GetWindow().SetIcon(std::move(icons));
}

void SetWindowResizingMode(WindowResizingModeType mode) { theUI().GetWindow().SetResizingMode(static_cast<ui::WindowResizingMode>(mode)); }

std::pair<int64_t, int64_t> WindowSize() { return theUI().GetWindow().Size(); }

void SetWindowSize(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) base::Fatal("engine: width and height must be positive");
  theUI().GetWindow().SetSize(width, height);
}

void SetFullscreen(bool fullscreen) { theUI().Native().SetFullscreen(fullscreen); }
bool IsFullscreen() { return theUI().Native().IsFullscreen(); }
bool IsFocused() { return theUI().Native().IsFocused(); }
void SetRunnableOnUnfocused(bool runnable) { theUI().Loop().SetRunnableOnUnfocused(runnable); }
bool IsRunnableOnUnfocused() { return theUI().Loop().IsRunnableOnUnfocused(); }

void initializeWindowPositionIfNeeded(int64_t width, int64_t height) {
  const ui::Monitor* m = theUI().Monitors().GetMonitor();
  auto [mw, mh] = m->Size();
  auto [x, y] = ui::InitialWindowPosition(mw, mh, width, height);
  theUI().GetWindow().SetPosition(x, y);
}

}  // namespace engine
