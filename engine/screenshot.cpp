#include "engine/screenshot.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "base/fatal.h"
#include "engine/detail/gameforui.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/internal/ui/image.h"

namespace engine {
namespace {

std::string_view env(const char* name, const char* legacy) {
  for (const char* n : {name, legacy}) {
    const char* v = std::getenv(n);
    if (v != nullptr && *v != '\0') return v;
  }
  return {};
}

// A sub-image is copied into an image of its own first.
std::unique_ptr<Image> screenshotTarget(Image* image) {
  if (image->originalImage()->isDisposed()) base::Fatal("engine: the image is already disposed");
  auto [w, h] = image->Size();
  NewImageOptions unmanaged{.Unmanaged = true};
  std::unique_ptr<Image> target = NewImageWithOptions(image::Rect(0, 0, w, h), &unmanaged);
  DrawImageOptions o;
  o.Blend = BlendCopy;
  target->DrawImage(image, &o);
  return target;
}

}  // namespace

std::string datetimeForFilename() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
  return buf;
}

base::Status imageDumper::update() {
  if (!started_) {
    started_ = true;
    std::string_view name = env("ENGINE_SCREENSHOT_KEY", "LEGACY_ENGINE_SCREENSHOT_KEY");
    if (std::optional<Key> key = keyNameToKeyCode(name); !name.empty() && key) {
      hasScreenshotKey_ = true;
      screenshotKey_ = *key;
    }
    if (!env("ENGINE_INTERNAL_IMAGES_KEY", "LEGACY_ENGINE_INTERNAL_IMAGES_KEY").empty()) {
      std::fputs("ENGINE_INTERNAL_IMAGES_KEY is disabled. Specify a build tag 'enginedebug' to enable it.\n", stderr);
    }
  }
  if (!hasScreenshotKey_) return {};
  // A held key takes one screenshot, on the tick it goes down.
  if (IsKeyPressed(screenshotKey_)) {
    if (++keyHeldTicks_ == 1) toTakeScreenshot_ = true;
  } else {
    keyHeldTicks_ = 0;
  }
  return {};
}

base::Status imageDumper::dump(Image* offscreen, bool transparent) {
  if (!toTakeScreenshot_) return {};
  toTakeScreenshot_ = false;
  return takeScreenshot(offscreen, transparent);
}

base::Status takeScreenshot(Image* image, bool transparent) {
  std::string name = "screenshot_" + datetimeForFilename() + ".png";
  std::unique_ptr<Image> copy;
  Image* target = image;
  if (image->isSubImage()) {
    copy = screenshotTarget(image);
    target = copy.get();
  }
  base::Result<std::string> path = uiImageOf(target)->DumpScreenshot(name, !transparent);
  if (copy) copy->Deallocate();
  if (!path) return std::unexpected(path.error());
  fmt::print(stderr, "Saved screenshot: {}\n", *path);
  return {};
}

}  // namespace engine
