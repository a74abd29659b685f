#include "engine/internal/ui/errors.h"

#include "engine/internal/ui/ui.h"

namespace engine::ui {

base::Error joinErrors(base::Error first, const base::Error& second) {
  if (first.Is(kRegularTermination)) return first;
  return base::Error(first.Text() + "\n" + second.Text());
}

}  // namespace engine::ui
