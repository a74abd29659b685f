// The competitive kit a roster tower carries into a live versus match: its
// alternate firing modes and its ultimate, read from its skill tree.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lq::data {

struct ProductionVersusTowerKit {
  std::string Tower;
  std::array<std::string, 3> ModeSkills;  // the first ModeCount are used, in tree order
  std::array<std::string, 3> Modes;
  std::uint8_t ModeCount = 0;
  std::string UltimateSkill;

  // The mode skills in order, then the ultimate.
  std::vector<std::string> SkillIDs() const;
};

// The kit of a standard tower; nothing for a hero, an unknown tower or a
// tree that breaks the kit rules (a fourth mode, a repeated mode, a second
// or misplaced ultimate, no mode or no ultimate).
std::optional<ProductionVersusTowerKit> ProductionVersusTowerKitFor(std::string_view tower);

}  // namespace lq::data
