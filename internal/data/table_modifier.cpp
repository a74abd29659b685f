#include "internal/data/table_modifier.h"

namespace lq::data {

Modifier tableModifier(const char* id, const char* name, const char* description,
                       std::initializer_list<ModifierFactor> factors) {
  Modifier m = NeutralModifier();
  m.ID = id;
  m.Name = name;
  m.Description = description;
  m.TowerFireRateMult = 0;
  for (const auto& [factor, value] : factors) m.*factor = value;
  return m;
}

}  // namespace lq::data
