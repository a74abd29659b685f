#include "engine/internal/ui/window_record.h"

#include <mutex>

namespace engine::ui {

bool WindowRecord::isInitFullscreen() {
  std::shared_lock lock(m_);
  return initFullscreen_;
}

void WindowRecord::setInitFullscreen(bool fullscreen) {
  std::unique_lock lock(m_);
  initFullscreen_ = fullscreen;
}

bool WindowRecord::isInitWindowDecorated() {
  std::shared_lock lock(m_);
  return initWindowDecorated_;
}

void WindowRecord::setInitWindowDecorated(bool decorated) {
  std::unique_lock lock(m_);
  initWindowDecorated_ = decorated;
}

std::pair<int64_t, int64_t> WindowRecord::getInitWindowPositionInDIP() {
  std::shared_lock lock(m_);
  if (initWindowPositionXInDIP_ == kInvalidPos || initWindowPositionYInDIP_ == kInvalidPos) {
    return {kInvalidPos, kInvalidPos};
  }
  return {initWindowPositionXInDIP_, initWindowPositionYInDIP_};
}

void WindowRecord::setInitWindowPositionInDIP(int64_t x, int64_t y) {
  std::unique_lock lock(m_);
  initWindowPositionXInDIP_ = x;
  initWindowPositionYInDIP_ = y;
}

std::pair<int64_t, int64_t> WindowRecord::getInitWindowSizeInDIP() {
  std::shared_lock lock(m_);
  return {initWindowWidthInDIP_, initWindowHeightInDIP_};
}

void WindowRecord::setInitWindowSizeInDIP(int64_t width, int64_t height) {
  std::unique_lock lock(m_);
  initWindowWidthInDIP_ = width;
  initWindowHeightInDIP_ = height;
}

bool WindowRecord::isInitWindowFloating() {
  std::shared_lock lock(m_);
  return initWindowFloating_;
}

void WindowRecord::setInitWindowFloating(bool floating) {
  std::unique_lock lock(m_);
  initWindowFloating_ = floating;
}

bool WindowRecord::isInitWindowMaximized() {
  std::shared_lock lock(m_);
  return initWindowMaximized_;
}

void WindowRecord::setInitWindowMaximized(bool maximized) {
  std::unique_lock lock(m_);
  initWindowMaximized_ = maximized;
}

bool WindowRecord::isInitWindowMousePassthrough() {
  std::shared_lock lock(m_);
  return initWindowMousePassthrough_;
}

void WindowRecord::setInitWindowMousePassthrough(bool enabled) {
  std::unique_lock lock(m_);
  initWindowMousePassthrough_ = enabled;
}

std::vector<std::shared_ptr<const NRGBAImage>> WindowRecord::getAndResetIconImages() {
  std::unique_lock lock(m_);
  return std::exchange(iconImages_, {});
}

void WindowRecord::setIconImages(std::vector<std::shared_ptr<const NRGBAImage>> images) {
  std::unique_lock lock(m_);
  iconImages_ = std::move(images);
}

bool WindowRecord::isWindowClosingHandled() {
  std::shared_lock lock(m_);
  return windowClosingHandled_;
}

void WindowRecord::setWindowClosingHandled(bool handled) {
  std::unique_lock lock(m_);
  windowClosingHandled_ = handled;
}

WindowRecord::sizeLimits WindowRecord::getWindowSizeLimitsInDIP() {
  std::shared_lock lock(m_);
  return limits_;
}

bool WindowRecord::setWindowSizeLimitsInDIP(sizeLimits limits) {
  std::unique_lock lock(m_);
  if (limits == limits_) return false;
  limits_ = limits;
  return true;
}

std::string WindowRecord::title() {
  std::shared_lock lock(m_);
  return title_;
}

void WindowRecord::setTitle(const std::string& title) {
  std::unique_lock lock(m_);
  title_ = title;
}

WindowResizingMode WindowRecord::resizingMode() {
  std::shared_lock lock(m_);
  return windowResizingMode_;
}

void WindowRecord::setResizingMode(WindowResizingMode mode) {
  std::unique_lock lock(m_);
  windowResizingMode_ = mode;
}

bool WindowRecord::changeResizingMode(WindowResizingMode mode) {
  std::unique_lock lock(m_);
  if (mode == windowResizingMode_) return false;
  windowResizingMode_ = mode;
  return true;
}

bool WindowRecord::hasIconImages() {
  std::shared_lock lock(m_);
  return !iconImages_.empty();
}

}  // namespace engine::ui
