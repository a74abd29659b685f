// Test fixture for tests that need the catalogue as start-up leaves it.
#pragma once

#include <gtest/gtest.h>

#include "internal/data/init.h"

namespace lq::data {

class InitializedCatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Init(); }
};

}  // namespace lq::data
