#include "internal/audioreact/key.h"

#include <gtest/gtest.h>

namespace lq::audioreact {
namespace {

TEST(Key, Scales) {
  using S = std::array<std::int64_t, 7>;
  EXPECT_EQ((Key{0, false}.Scale()), (S{0, 2, 4, 5, 7, 9, 11}));
  EXPECT_EQ((Key{9, true}.Scale()), (S{9, 11, 0, 2, 4, 5, 7}));
  EXPECT_EQ((Key{7, false}.Scale()), (S{7, 9, 11, 0, 2, 4, 6}));
}

TEST(Key, SnapMovesOutOfScalePitchesByWholeSemitones) {
  struct Case {
    Key key;
    double in, want;
  };
  const Key cMajor{0, false}, aMinor{9, true}, cSharpMajor{1, false}, dMajor{2, false};
  for (const Case& c : {
           Case{cMajor, 440, 440},            // A is in C major
           Case{cMajor, 466.16, 440.0},       // A♯ moves down to A
           Case{cMajor, 277.18, 261.62},      // C♯ moves down to C
           Case{aMinor, 415.30, 440.0},       // G♯ below the minor root goes up
           Case{cMajor, 450, 450},            // nearest note A: not tempered
           Case{cMajor, 10, 10},              // below hearing
           Case{dMajor, 25000, 25000},        // above it
           Case{cMajor, 1100, 1038.26},       // C♯6 down
           Case{cMajor, 180, 169.90},         // F♯3 down
           Case{cMajor, 80, 75.51},           // D♯2 down
           Case{cSharpMajor, 300, 283.16},    // D in C♯ major down
           Case{cSharpMajor, 1100, 1100},     // C♯6 is the root
           Case{Key{6, false}, 800, 755.10},  // F♯ major
       }) {
    EXPECT_NEAR(c.key.SnapToScale(c.in), c.want, 0.01) << c.key.Root << (c.key.Minor ? "m " : " ") << c.in;
  }
}

}  // namespace
}  // namespace lq::audioreact
