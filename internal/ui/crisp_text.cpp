#include "internal/ui/crisp_text.h"

namespace lq::ui {

// No crisp frame can run yet: every draw goes straight to its target.
bool queueReadableUIText(engine::Image*, std::string_view, double, double, double, Color) { return false; }

}  // namespace lq::ui
