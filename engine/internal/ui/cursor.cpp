#include "engine/internal/ui/cursor.h"

#include <GLFW/glfw3.h>
#include <openssl/sha.h>

#include "base/fatal.h"
#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {
namespace {

constexpr size_t kCustomCursorCacheLimit = 32;

// The window layer's standard cursor for each shape; 0 for the system arrow
// and for shapes this version of the window layer does not have, which then
// show the arrow too.
constexpr std::array<int, kCursorShapeCount> kStandardCursorShapes = {
    0,
    GLFW_IBEAM_CURSOR,
    GLFW_CROSSHAIR_CURSOR,
#ifdef GLFW_POINTING_HAND_CURSOR
    GLFW_POINTING_HAND_CURSOR,
    GLFW_RESIZE_EW_CURSOR,
    GLFW_RESIZE_NS_CURSOR,
    GLFW_RESIZE_NESW_CURSOR,
    GLFW_RESIZE_NWSE_CURSOR,
    GLFW_RESIZE_ALL_CURSOR,
    GLFW_NOT_ALLOWED_CURSOR,
#else
    GLFW_HAND_CURSOR,
    GLFW_HRESIZE_CURSOR,
    GLFW_VRESIZE_CURSOR,
    0,
    0,
    0,
    0,
#endif
};

int glfwCursorMode(CursorMode mode) {
  switch (mode) {
    case CursorModeVisible:
      return GLFW_CURSOR_NORMAL;
    case CursorModeHidden:
      return GLFW_CURSOR_HIDDEN;
    case CursorModeCaptured:
      return GLFW_CURSOR_DISABLED;
  }
  base::Fatal(fmt::format("ui: invalid CursorMode: {}", static_cast<int>(mode)));
}

CursorMode cursorModeFromGLFW(int mode) {
  switch (mode) {
    case GLFW_CURSOR_NORMAL:
      return CursorModeVisible;
    case GLFW_CURSOR_HIDDEN:
      return CursorModeHidden;
    case GLFW_CURSOR_DISABLED:
      return CursorModeCaptured;
  }
  base::Fatal(fmt::format("ui: invalid GLFW cursor mode: {}", mode));
}

}  // namespace

CursorMode CursorControl::getInitCursorMode() {
  std::shared_lock lock(m_);
  return initCursorMode_;
}

void CursorControl::setInitCursorMode(CursorMode mode) {
  std::unique_lock lock(m_);
  initCursorMode_ = mode;
}

CursorShape CursorControl::GetCursorShape() {
  std::shared_lock lock(m_);
  return cursorShape_;
}

CursorShape CursorControl::setCursorShape(CursorShape shape) {
  std::unique_lock lock(m_);
  CursorShape old = cursorShape_;
  cursorShape_ = shape;
  return old;
}

base::Status CursorControl::createStandardCursors() {
  standardCursors_[CursorShapeDefault] = nullptr;
  for (int shape = 1; shape < kCursorShapeCount; ++shape) {
    if (kStandardCursorShapes[shape] == 0) continue;
    standardCursors_[shape] = glfwCreateStandardCursor(kStandardCursorShapes[shape]);
    if (base::Status s = takeGLFWError(); !s) return s;
  }
  return {};
}

GLFWcursor* CursorControl::platformCursor() {
  if (customCursor_ != nullptr) return customCursor_;
  return standardCursors_[GetCursorShape()];
}

void CursorControl::destroyCustomCursors() {
  if (customCursors_ == nullptr) return;
  for (auto& [key, cursor] : *customCursors_) glfwDestroyCursor(cursor);
  customCursors_.reset();
}

CursorMode CursorControl::GetCursorMode() {
  if (ui_.isTerminated()) return CursorModeVisible;
  if (!ui_.isRunning()) return getInitCursorMode();
  CursorMode mode = getInitCursorMode();
  ui_.onMainThreadWhileRunning([&] {
    int m = glfwGetInputMode(ui_.Native().handle(), GLFW_CURSOR);
    if (base::Status s = takeGLFWError(); !s) {
      // The last mode applied stands.
      ui_.setError(s.error());
      return;
    }
    mode = cursorModeFromGLFW(m);
    setInitCursorMode(mode);
  });
  return mode;
}

void CursorControl::SetCursorMode(CursorMode mode) {
  int glfwMode = glfwCursorMode(mode);
  // A mode already applied costs no trip to the main thread.
  if (ui_.isRunning() && mode == getInitCursorMode()) return;
  ui_.changeWindow([&] { setInitCursorMode(mode); },
                   [&]() -> base::Status {
                     if (mode == getInitCursorMode()) return {};
                     auto apply = [&] {
                       glfwSetInputMode(ui_.Native().handle(), GLFW_CURSOR, glfwMode);
                       if (mode == CursorModeVisible) glfwSetCursor(ui_.Native().handle(), platformCursor());
                     };
                     if (base::Status s = glfwCall(apply); !s) return s;
                     setInitCursorMode(mode);
                     return {};
                   });
}

void CursorControl::SetCursorShape(CursorShape shape) {
  if (ui_.isTerminated()) return;
  CursorShape old = setCursorShape(shape);
  if (old == shape) return;
  ui_.changeWindow([] {},
                   [&]() -> base::Status {
                     // A custom image stays until it is cleared.
                     if (customCursor_ != nullptr) return {};
                     return glfwCall([&] { glfwSetCursor(ui_.Native().handle(), standardCursors_[shape]); });
                   });
}

bool CursorControl::SetCursorImage(const NRGBAImage* image, int64_t hotspotX, int64_t hotspotY) {
  if (ui_.isTerminated()) return false;
  if (!ui_.isRunning()) return image == nullptr;

  customCursorKey key;
  if (image != nullptr) {
    if (image->width <= 0 || image->height <= 0) return false;
    if (hotspotX < 0 || hotspotX >= image->width || hotspotY < 0 || hotspotY >= image->height) return false;
    SHA256(image->pix.data(), image->pix.size(), key.digest.data());
    key = customCursorKey{key.digest, image->width, image->height, hotspotX, hotspotY};
  }

  bool ok = false;
  ui_.onMainThreadWhileRunning([&] {
    if (ui_.Native().handle() == nullptr) return;
    if (image == nullptr) {
      if (!glfwCall([&] { glfwSetCursor(ui_.Native().handle(), standardCursors_[GetCursorShape()]); })) return;
      customCursor_ = nullptr;
      ok = true;
      return;
    }
    GLFWcursor* cursor = nullptr;
    bool created = false;
    if (customCursors_ != nullptr) {
      if (auto it = customCursors_->find(key); it != customCursors_->end()) cursor = it->second;
    }
    if (cursor == nullptr) {
      GLFWimage img{static_cast<int>(image->width), static_cast<int>(image->height),
                    const_cast<unsigned char*>(image->pix.data())};
      cursor = glfwCreateCursor(&img, static_cast<int>(hotspotX), static_cast<int>(hotspotY));
      if (!takeGLFWError() || cursor == nullptr) return;
      created = true;
    }
    if (!glfwCall([&] { glfwSetCursor(ui_.Native().handle(), cursor); })) {
      if (created) glfwDestroyCursor(cursor);
      return;
    }
    if (created) {
      if (customCursors_ == nullptr) customCursors_ = std::make_unique<std::map<customCursorKey, GLFWcursor*>>();
      // No recency order: any entry may go, but never the one just shown,
      // which is stored after the eviction.
      if (customCursors_->size() >= kCustomCursorCacheLimit) {
        auto victim = customCursors_->begin();
        glfwDestroyCursor(victim->second);
        customCursors_->erase(victim);
      }
      customCursors_->emplace(key, cursor);
    }
    customCursor_ = cursor;
    ok = true;
  });
  return ok;
}

base::Status CursorControl::applyToNewWindow(GLFWwindow* window) {
  CursorMode mode = getInitCursorMode();
  return glfwCall([&] {
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_NORMAL + mode);
    glfwSetCursor(window, platformCursor());
  });
}

void CursorControl::release(GLFWwindow* window) {
  if (customCursor_ != nullptr) {
    if (window != nullptr) glfwSetCursor(window, standardCursors_[GetCursorShape()]);
    customCursor_ = nullptr;
  }
  destroyCustomCursors();
}

}  // namespace engine::ui
