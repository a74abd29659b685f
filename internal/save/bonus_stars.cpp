// The save manager's two bonus-star counts. Every addition requests a save,
// even one of zero.
#include "internal/save/manager.h"

namespace lq::save {

void Manager::AddBonusStars(std::int64_t n) {
  UpdateProfile([&](PlayerData& d) {
    d.BonusStars += n;
    return true;
  });
}

void Manager::AddBonusMasteryStars(std::int64_t n) {
  UpdateProfile([&](PlayerData& d) {
    d.BonusMasteryStars += n;
    return true;
  });
}

}  // namespace lq::save
