// Table tests of the manager's progression operations: each step runs one
// operation on the active profile and names what it answers (as text) and
// by how much it raised the presentation revision, the count the hub
// rebuilds on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/save/manager.h"
#include "internal/save/test_folder.h"

namespace lq::save::testing {

struct Step {
  std::string operation;  // the call, as the table shows it
  std::function<std::string(Manager&)> run;
  std::string result;  // "" for an operation without one
  std::uint64_t revisions;
};

// An answer as a step's result text.
template <class T>
std::string Show(const T& value) {
  return fmt::format("{}", value);
}

// Runs the steps in order on m, checking each one's result and revision delta.
inline void RunSteps(Manager& m, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    SCOPED_TRACE(step.operation);
    const std::uint64_t before = m.PresentationRevision();
    EXPECT_EQ(step.run(m), step.result);
    EXPECT_EQ(m.PresentationRevision() - before, step.revisions);
  }
}

// A hermetic manager with a fresh profile active in slot 0.
class ProgressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data::Init();
    manager = Manager::NewHermeticManagerWithDir(folder.path());
    ASSERT_TRUE(manager->LoadProfile(0));
  }
  // Changes the active profile directly, for a starting state.
  template <class F>
  void Given(F&& change) {
    manager->WriteProfile(std::forward<F>(change));
  }

  TempFolder folder;
  std::unique_ptr<Manager> manager;
};

}  // namespace lq::save::testing
