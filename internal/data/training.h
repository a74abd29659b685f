// Training lessons: short practice runs the hub lists and the encounter's
// training mode plays, free of cost and of campaign progress.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lq::data {

struct TrainingLesson {
  std::string ID;
  std::string Title;
  std::string Description;
  std::string Kind;   // "basic", "controls", "ability", "hero" or "specialist"
  std::string Tower;  // the tower the lesson is about; empty for the first three
};

// The lessons in page order: eight authored, then one per specialist tower.
std::span<const TrainingLesson> TrainingLessons();

// The first lesson with this ID, or nullptr.
const TrainingLesson* GetTrainingLesson(std::string_view id);

// Start-up step, after the towers and showcases: appends the specialist
// lessons built from each tower's name and showcase hint.
void RegisterTrainingLessons();

}  // namespace lq::data
