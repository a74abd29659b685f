#include "internal/save/training_lessons.h"

#include "internal/save/profile_maps.h"

namespace lq::save {

void recordTrainingLessonLocked(PlayerData& d, std::string_view lesson, bool practiced, bool completed, bool deferred) {
  TrainingLessonProgress& p = entryLocked(d.TrainingLessons, lesson);
  p.Introduced = true;
  p.Practiced = p.Practiced || practiced;
  p.Completed = p.Completed || completed;
  p.Deferred = deferred && !p.Completed;
}

TrainingLessonProgress TrainingProgress::GetTrainingLessonProgress(std::string_view lesson) const {
  return store_.ReadProfile([&](const PlayerData& d) { return valueAt(d.TrainingLessons, lesson); });
}

void TrainingProgress::RecordTrainingLesson(std::string_view lesson, bool practiced, bool completed, bool deferred) {
  if (lesson.empty()) return;
  store_.WriteProfile([&](PlayerData& d) { recordTrainingLessonLocked(d, lesson, practiced, completed, deferred); });
  store_.requestSave();
}

}  // namespace lq::save
