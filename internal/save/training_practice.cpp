// The practice copy a training lesson is played against: whatever the lesson
// changes stays in the copy and is gone when it is closed; only the lesson's
// progress is recorded on the player's own manager.
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "internal/save/manager.h"

namespace lq::save {

std::unique_ptr<Manager> Manager::NewTrainingPractice() const {
  std::unique_ptr<Manager> practice = newManagerWithDir("", true);
  {
    std::shared_lock lock(mu_);
    // The practice is not shared yet: its own lock guards nothing here.
    practice->data_ = std::make_shared<PlayerData>(*data_);
    practice->activeSlot_ = activeSlot_;
  }
  // The settings have a lock of their own, never held with the profile's.
  practice->settings_.CopyFrom(settings_);
  return practice;
}

}  // namespace lq::save
