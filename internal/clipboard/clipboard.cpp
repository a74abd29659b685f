#include "internal/clipboard/clipboard.h"

#include <string>

#include "base/log.h"
#include "engine/clipboard.h"

namespace lq::clipboard {

// Other desktops pipe the text into a helper program and wait for it with
// no time-out, so a hung helper would freeze the game; here the window
// takes the text itself and nothing outside the game runs.
void Write(std::string_view text) {
  if (base::Status s = engine::SetClipboardText(std::string(text)); !s) {
    LQ_LOG("clipboard: write failed: {}", s.error());
  }
}

}  // namespace lq::clipboard
