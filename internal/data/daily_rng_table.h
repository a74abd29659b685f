// The daily generator's fixed table of 607 pre-mixed seeding words.
#pragma once

#include <array>
#include <cstdint>

namespace lq::data {

const std::array<std::int64_t, 607>& dailyRNGTable();

}  // namespace lq::data
