// The product's mode catalogue: the play modes as the menus name and
// describe them, one fixed table.
#pragma once

#include <array>
#include <string_view>

namespace lq::productcatalog {

struct Mode {
  std::string_view ID;
  std::string_view UILabel;
  std::string_view Summary;
};

// The ten modes in catalogue order.
const std::array<Mode, 10>& Modes();
// The mode with this ID, or null.
const Mode* FindMode(std::string_view id);

}  // namespace lq::productcatalog
