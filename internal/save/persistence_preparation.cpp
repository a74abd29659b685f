// Persistence preparation: makes the next profile write free of allocation
// by reserving room in the profile's maps, sizing the writer's key lists for
// the largest top-level maps and growing its buffer to twice the current
// document. Runs whenever a profile becomes active.
#include "base/json/bind.h"
#include "internal/save/manager.h"

namespace lq::save {

void Manager::PreparePersistence() {
  {
    std::lock_guard io(saveMu_);
    preparePersistenceLocked();
  }
  settings_.prepareSettingsPersistence();
}

void Manager::preparePersistenceLocked() {
  std::unique_lock lock(mu_);
  if (hermetic_ || activeSlot_ < 0) return;
  reserveProgressCapacityLocked(0, 0);
  auto [textKeys, intKeys] = progressRootKeyCapacityLocked(0, 0);
  reserveRootKeys(textKeys, intKeys);
  // A dry run; a failure here is reported by the next real write.
  if (base::json::Encode(profileEncoder_, *data_)) profileEncoder_.ReserveTwiceLength();
}

void Manager::reserveRootKeys(std::int64_t textKeys, std::int64_t intKeys) {
  // The profile's own maps are written at depth 1. Lists only ever grow.
  profileEncoder_.ReserveKeys(1, static_cast<std::size_t>(std::max<std::int64_t>(textKeys, 0)),
                              static_cast<std::size_t>(std::max<std::int64_t>(intKeys, 0)));
}

}  // namespace lq::save
