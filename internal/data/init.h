// Start-up of the content catalogue: builds every table once, in the one
// order in which later tables can rely on earlier ones.
#pragma once

namespace lq::data {

// Builds the catalogue. The program calls it once before any scene exists;
// later calls do nothing, so tests may call it from every fixture. It leaves
// the skill index alone: that is built on first use, once the hero trees are
// in the skill table.
void Init();

}  // namespace lq::data
