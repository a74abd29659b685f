#include "internal/data/wave_enemy_id.h"

#include <algorithm>
#include <ostream>

#include <fmt/format.h>

#include "base/fatal.h"
#include "base/quote.h"

namespace lq::data {

WaveEnemyID::WaveEnemyID(std::string_view id) {
  if (id.size() > kInlineIDCapacity) {
    base::Fatal(fmt::format("data: enemy id {} is longer than {} bytes", base::Quote(id),
                            kInlineIDCapacity));
  }
  std::copy(id.begin(), id.end(), bytes_.begin());
  size_ = static_cast<std::uint8_t>(id.size());
}

std::ostream& operator<<(std::ostream& out, const WaveEnemyID& id) { return out << id.view(); }

}  // namespace lq::data
