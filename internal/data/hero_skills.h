// The five hero towers' skill trees, laid out like every standard tree.
#pragma once

namespace lq::data {

// Start-up step, after the standard trees: enters the hero trees in hero
// order.
void RegisterHeroSkillTrees();

}  // namespace lq::data
