// Training lessons as the profile keeps them.
#pragma once

namespace lq::save {

// One lesson's state.
struct TrainingLessonProgress {
  bool Introduced = false;  // offered at least once
  bool Practiced = false;   // practised at least once; never cleared
  bool Deferred = false;    // put off at its latest record and not completed
  bool Completed = false;   // never cleared

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("introduced", self.Introduced, kOmitEmpty);
    f("practiced", self.Practiced, kOmitEmpty);
    f("deferred", self.Deferred, kOmitEmpty);
    f("completed", self.Completed, kOmitEmpty);
  }

  friend bool operator==(const TrainingLessonProgress&, const TrainingLessonProgress&) = default;
};

}  // namespace lq::save
