#include "engine/clipboard.h"

#include "engine/internal/ui/ui.h"

namespace engine {

base::Status SetClipboardText(const std::string& text) {
  return ui::UserInterface::Get().Native().SetClipboardText(text);
}

}  // namespace engine
