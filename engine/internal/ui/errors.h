// Two failures of one step reported together, the first cause first.
#pragma once

#include "base/error.h"

namespace engine::ui {

// The two texts on separate lines. A normal end of the run hides whatever is
// joined to it, so a first error that is (or wraps) the regular termination
// is kept as it is.
base::Error joinErrors(base::Error first, const base::Error& second);

}  // namespace engine::ui
