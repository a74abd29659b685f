#include "engine/text/v2/cache.h"

#include "engine/internal/ui/ui.h"

namespace engine::text {

int64_t engineTick() { return ui::UserInterface::Get().Tick(); }

}  // namespace engine::text
