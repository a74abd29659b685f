// The process-wide hermetic switch: a save manager created while it is on
// reads and writes no profile or settings file. The application shell turns
// it on for automated runs (LANTERNQUILL_AGENT).
#pragma once

namespace lq::save {

void SetHermetic(bool on);
bool HermeticMode();

}  // namespace lq::save
