#include "internal/data/id_table.h"

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"

namespace lq::data {
namespace {

struct Record {
  std::string ID;
  int Value = 0;
};

TEST(IDTableTest, FindsRecordsByTheirOwnIdentifier) {
  IDTable<Record> table;
  const Record& added = table.Add({.ID = "alpha", .Value = 1}, "record");
  table.Add({.ID = "beta", .Value = 2}, "record");
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(table.Find("alpha"), &added);
  EXPECT_EQ(table.Find("beta")->Value, 2);
  EXPECT_EQ(table.Find("gamma"), nullptr);
  EXPECT_EQ(table.Find(""), nullptr);
}

TEST(IDTableTest, FindAllocatesNothing) {
  IDTable<Record> table;
  table.Add({.ID = "a_rather_long_identifier_beyond_small_strings", .Value = 1}, "record");
  base::testing::AllocationProbe probe;
  const Record* hit = table.Find("a_rather_long_identifier_beyond_small_strings");
  const Record* miss = table.Find("another_rather_long_identifier_beyond_small_strings");
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_NE(hit, nullptr);
  EXPECT_EQ(miss, nullptr);
}

TEST(IDTableDeathTest, SecondRecordWithTheSameIdentifierStopsStartUp) {
  IDTable<Record> table;
  table.Add({.ID = "alpha"}, "widget");
  EXPECT_DEATH(table.Add({.ID = "alpha"}, "widget"), "duplicate widget \"alpha\"");
}

}  // namespace
}  // namespace lq::data
