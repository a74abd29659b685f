#include "base/log.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "base/testing/scoped_time_zone.h"

namespace base {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

TEST(LogHeader, LocalDateAndTime) {
  testing::ScopedTimeZone zone("XST-02");
  char header[kLogHeaderSize];
  FormatLogHeader(1700000000, header);  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(std::string_view(header, kLogHeaderSize), "2023/11/15 00:13:20 ");
}

TEST(LogHeader, AllocatesNothing) {
  char header[kLogHeaderSize];
  FormatLogHeader(0, header);  // the zone is read on first use
  testing::AllocationProbe probe;
  FormatLogHeader(1700000000, header);
  EXPECT_EQ(probe.Count(), 0u);
}

TEST(Log, LineGoesToStderrThenToEverySinkInOrder) {
  std::vector<std::string> seen;
  int first = AddLogSink([&](std::string_view line) { seen.push_back("1 " + std::string(line)); });
  int second = AddLogSink([&](std::string_view line) { seen.push_back("2 " + std::string(line)); });

  ::testing::internal::CaptureStderr();
  LQ_LOG("[SAVE] wrote profile {}", 1);
  std::string err = ::testing::internal::GetCapturedStderr();

  const char* kLine = "[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} \\[SAVE\\] wrote profile 1";
  EXPECT_THAT(err, MatchesRegex(std::string(kLine) + "\n"));
  EXPECT_THAT(seen, ElementsAre(MatchesRegex(std::string("1 ") + kLine),
                                MatchesRegex(std::string("2 ") + kLine)));

  RemoveLogSink(first);
  seen.clear();
  SetLogToStderr(false);
  ::testing::internal::CaptureStderr();
  LQ_LOG("[SAVE] quiet");
  err = ::testing::internal::GetCapturedStderr();
  SetLogToStderr(true);
  RemoveLogSink(second);

  EXPECT_EQ(err, "");
  EXPECT_THAT(seen, ElementsAre(MatchesRegex("2 .*\\[SAVE\\] quiet")));
  LQ_LOG("[SAVE] after removal");
  EXPECT_EQ(seen.size(), 1u);
}

TEST(Log, PreformattedLinesGoToStderrAndToEverySinkOneByOne) {
  std::vector<std::string> seen;
  seen.reserve(4);
  int handle = AddLogSink([&](std::string_view line) { seen.emplace_back(line); });
  const std::string_view lines = "2026/12/17 07:00:00 [FRAME-STALL] a\n2026/12/17 07:00:00 [FLUSH-PHASE] b\n";

  ::testing::internal::CaptureStderr();
  LogWrite(lines);
  std::string err = ::testing::internal::GetCapturedStderr();
  RemoveLogSink(handle);

  EXPECT_EQ(err, lines);
  EXPECT_THAT(seen, ElementsAre("2026/12/17 07:00:00 [FRAME-STALL] a",
                                "2026/12/17 07:00:00 [FLUSH-PHASE] b"));
}

TEST(Log, PreformattedWriteAllocatesNothing) {
  SetLogToStderr(false);
  int handle = AddLogSink([](std::string_view) {});
  testing::AllocationProbe probe;
  LogWrite("2026/12/17 07:00:00 [FRAME-STALL] a\n");
  std::uint64_t allocations = probe.Count();
  RemoveLogSink(handle);
  SetLogToStderr(true);
  EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace base
