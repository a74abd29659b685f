#include "engine/internal/ui/hooks.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(AudioHooks, OnlyAChangeOfTheSuspendedStateReachesTheHooks) {
  int suspends = 0, resumes = 0;
  OnSuspendAudio([&]() -> base::Status {
    ++suspends;
    return {};
  });
  OnResumeAudio([&]() -> base::Status {
    ++resumes;
    return {};
  });
  ASSERT_TRUE(resumeAudio());
  EXPECT_EQ(resumes, 0) << "a resume without a suspend before it";
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(suspendAudio());
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(resumeAudio());
  EXPECT_EQ(suspends, 1);
  EXPECT_EQ(resumes, 1);
  ASSERT_TRUE(suspendAudio());
  EXPECT_EQ(suspends, 2);
  ASSERT_TRUE(resumeAudio());
  EXPECT_EQ(resumes, 2);
  OnSuspendAudio(nullptr);
  OnResumeAudio(nullptr);
}

TEST(AudioHooks, ANewRegistrationReplacesTheOldOne) {
  int first = 0, second = 0;
  OnSuspendAudio([&]() -> base::Status {
    ++first;
    return {};
  });
  OnSuspendAudio([&]() -> base::Status {
    ++second;
    return {};
  });
  ASSERT_TRUE(suspendAudio());
  ASSERT_TRUE(resumeAudio());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  OnSuspendAudio(nullptr);
}

}  // namespace
}  // namespace engine::ui
