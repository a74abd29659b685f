#include "internal/data/levels_common.h"

namespace lq::data {

std::vector<LevelDef> CommonLevels() {
  // Every segment is straight. Some routes keep short 5-unit jogs; they are
  // part of the authored ground.
  std::vector<LevelDef> levels = {
      {.ID = 9, .Name = "Data Stream", .Description = "Defend the northern relay.",
       .Paths = {{.Points = {{320, 565}, {620, 565}, {620, 765}, {920, 765}, {920, 465},
                             {1220, 465}, {1220, 270}, {1100, 270}, {1100, 170}}},
                 {.Points = {{320, 910}, {720, 910}, {720, 710}, {1020, 710}, {1020, 565},
                             {1320, 565}, {1320, 370}, {1100, 370}, {1100, 170}}}},
       .CorePosition = {1100, 170},
       .StartingCurrency = 350, .StartingLives = 18, .DifficultyMult = 3.1},
      {.ID = 10, .Name = "Binary Fork", .Description = "Defend both data centers.",
       .Paths = {{.Points = {{520, 980}, {520, 810}, {770, 810}, {770, 565}, {570, 565},
                             {570, 420}, {500, 420}, {500, 270}}},
                 {.Points = {{320, 860}, {670, 860}, {670, 665}, {970, 665}, {970, 415},
                             {1270, 415}, {1270, 420}, {1700, 420}, {1700, 270}}},
                 {.Points = {{320, 465}, {620, 465}, {620, 470}, {650, 470}, {650, 270},
                             {500, 270}}}},
       .CorePositions = {{500, 270}, {1700, 270}},
       .StartingCurrency = 300, .StartingLives = 17, .DifficultyMult = 3.5},
      {.ID = 11, .Name = "Packet Storm", .Description = "Protect the southern hub.",
       .Paths = {{.Points = {{320, 220}, {720, 220}, {720, 470}, {1020, 470}, {1020, 665},
                             {770, 665}, {770, 760}, {1100, 760}, {1100, 960}}},
                 {.Points = {{1200, 150}, {1200, 370}, {900, 370}, {900, 565}, {1300, 565},
                             {1300, 810}, {1100, 810}, {1100, 960}}}},
       .CorePosition = {1100, 960},
       .StartingCurrency = 300, .StartingLives = 16, .DifficultyMult = 3.6},
      {.ID = 12, .Name = "Overflow", .Description = "The marathon begins. Extra tough enemies.",
       .Paths = {{.Points = {{1820, 565}, {1650, 565}, {1650, 270}, {1400, 270}, {1400, 520},
                             {1150, 520}, {1150, 270}, {900, 270}, {900, 565}, {700, 565},
                             {700, 660}, {920, 660}, {920, 860}, {500, 860}}}},
       .CorePosition = {500, 860},
       .StartingCurrency = 350, .StartingLives = 15, .DifficultyMult = 4.5},
      {.ID = 13, .Name = "Cache Miss", .Description = "Defend the central nexus.",
       .Paths = {{.Points = {{320, 415}, {720, 415}, {720, 665}, {1020, 665}, {1020, 565},
                             {1100, 565}}},
                 {.Points = {{1300, 150}, {1300, 370}, {1000, 370}, {1000, 415}, {1100, 415},
                             {1100, 565}}},
                 {.Points = {{950, 980}, {950, 810}, {1250, 810}, {1250, 765}, {1100, 765},
                             {1100, 565}}}},
       .CorePosition = {1100, 565},
       .StartingCurrency = 500, .StartingLives = 18, .DifficultyMult = 4.2},
      {.ID = 14, .Name = "Deadlock", .Description = "Guard the eastern archives.",
       .Paths = {{.Points = {{320, 565}, {670, 565}, {670, 320}, {1020, 320}, {1020, 715},
                             {1370, 715}, {1370, 710}, {1700, 710}, {1700, 860}}},
                 {.Points = {{320, 220}, {570, 220}, {570, 470}, {820, 470}, {820, 765},
                             {1120, 765}, {1120, 810}, {1550, 810}, {1550, 860}, {1700, 860}}}},
       .CorePosition = {1700, 860},
       .StartingCurrency = 350, .StartingLives = 14, .DifficultyMult = 4.5},
      {.ID = 15, .Name = "Memory Leak", .Description = "The first breach. Something is coming.",
       .Paths = {{.Points = {{320, 220}, {620, 220}, {620, 470}, {920, 470}, {920, 465},
                             {1220, 465}, {1220, 565}, {1100, 565}}},
                 {.Points = {{320, 860}, {670, 860}, {670, 660}, {970, 660}, {970, 715},
                             {1220, 715}, {1220, 565}, {1100, 565}}},
                 {.Points = {{1820, 270}, {1600, 270}, {1600, 520}, {1350, 520}, {1350, 465},
                             {1150, 465}, {1150, 565}, {1100, 565}}}},
       .CorePosition = {1100, 565},
       .StartingCurrency = 400, .StartingLives = 15, .DifficultyMult = 4.9},
  };
  // A layout with several cores names the first of them as its core position.
  for (LevelDef& level : levels) {
    if (!level.CorePositions.empty()) level.CorePosition = level.CorePositions.front();
  }
  return levels;
}

}  // namespace lq::data
