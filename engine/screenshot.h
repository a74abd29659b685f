// The screenshot key: when "ENGINE_SCREENSHOT_KEY" (else
// "LEGACY_ENGINE_SCREENSHOT_KEY") names a key, pressing it saves the game's
// offscreen image as "screenshot_<local time>.png" in the working directory.
#pragma once

#include <cstdint>
#include <string>

#include "base/error.h"
#include "engine/key.h"

namespace engine {

class Image;

class imageDumper {
 public:
  // Once per tick, after the game's update.
  base::Status update();
  // Once per frame, after the game has drawn into the offscreen.
  base::Status dump(Image* offscreen, bool transparent);

 private:
  bool started_ = false;
  bool hasScreenshotKey_ = false;
  Key screenshotKey_ = KeyA;
  int64_t keyHeldTicks_ = 0;
  bool toTakeScreenshot_ = false;
};

// Writes the image as a PNG file; with transparent clear, every alpha byte
// becomes opaque.
base::Status takeScreenshot(Image* image, bool transparent);

// The local time as "20060102150405".
std::string datetimeForFilename();

}  // namespace engine
