// Training lessons: each lesson's progress as the profile keeps it. A lesson
// is played against a practice copy of the profile (the manager's
// NewTrainingPractice); only its progress is recorded on the player's own
// profile.
#pragma once

#include <string_view>

#include "internal/save/profile.h"
#include "internal/save/profile_store.h"
#include "internal/save/training.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the data lock.

// Introduced, practised and completed only ever turn on; deferred follows
// the latest record and never holds for a completed lesson.
void recordTrainingLessonLocked(PlayerData& d, std::string_view lesson, bool practiced, bool completed, bool deferred);

// ---- The manager's operations.
class TrainingProgress : ProfileArea {
 public:
  // A copy of the stored state; all false when none is stored.
  TrainingLessonProgress GetTrainingLessonProgress(std::string_view lesson) const;
  // An empty lesson does nothing; otherwise always requests a save.
  void RecordTrainingLesson(std::string_view lesson, bool practiced, bool completed, bool deferred);

 protected:
  explicit TrainingProgress(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
