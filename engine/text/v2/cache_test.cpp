#include "engine/text/v2/cache.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/v2/view_key.h"

namespace engine::text {
namespace {

int64_t fakeTick = 0;
int64_t FakeTick() { return fakeTick; }

struct IntKey {
  int v;
  auto tie() const { return std::tuple(v); }
};

using IntCache = cache<IntKey, int, viewKeyHash, viewKeyEq>;

class CacheTest : public ::testing::Test {
 protected:
  void SetUp() override { fakeTick = 100; }

  // Inserts key (or hits it), counting creations.
  int Get(IntCache& c, int key, bool canExpire = true) {
    return c.getOrCreate(IntKey{key}, [&] {
      ++creations;
      return std::pair{key * 10, canExpire};
    });
  }

  int creations = 0;
};

TEST_F(CacheTest, HitReturnsTheStoredValueWithoutCreating) {
  IntCache c(8, FakeTick);
  EXPECT_EQ(Get(c, 3), 30);
  EXPECT_EQ(Get(c, 3), 30);
  EXPECT_EQ(creations, 1);
  EXPECT_EQ(c.len(), 1);
}

TEST_F(CacheTest, AgePassWaitsForANewTickAndCapPassTrimsAtTwiceTheLimit) {
  IntCache c(512, FakeTick);
  for (int i = 0; i < 513; ++i) Get(c, i);
  EXPECT_EQ(c.len(), 513);  // all in one tick: the age pass does not run
  for (int i = 513; i < 1024; ++i) Get(c, i);
  EXPECT_EQ(c.len(), 1024);
  Get(c, 1024);  // the 1,025th insertion
  EXPECT_EQ(c.len(), 512);
}

TEST_F(CacheTest, EntriesUnusedForMoreThanSixtyTicksAgeOut) {
  IntCache c(2, FakeTick);
  Get(c, 1);  // used at 100
  fakeTick = 101;
  Get(c, 2);  // used at 101
  Get(c, 3);
  fakeTick = 161;  // entry 1 is 61 ticks old, entry 2 is 60
  Get(c, 4);
  EXPECT_EQ(c.len(), 3);
  creations = 0;
  Get(c, 2);
  EXPECT_EQ(creations, 0) << "the entry used 60 ticks ago survives";
  Get(c, 1);
  EXPECT_EQ(creations, 1) << "the entry used 61 ticks ago was dropped";
}

TEST_F(CacheTest, AgePassRunsOnlyAboveTheSoftLimit) {
  IntCache c(4, FakeTick);
  Get(c, 1);
  Get(c, 2);
  fakeTick += 1000;
  Get(c, 3);
  EXPECT_EQ(c.len(), 3);
}

TEST_F(CacheTest, NeverExpiringEntriesSurviveAgeingButNotTheCap) {
  IntCache c(2, FakeTick);
  Get(c, 1, /*canExpire=*/false);
  Get(c, 2);
  Get(c, 3);
  fakeTick += 1000;
  Get(c, 4);  // age pass: 2 and 3 go, 1 stays
  EXPECT_EQ(c.len(), 2);
  creations = 0;
  Get(c, 1);
  EXPECT_EQ(creations, 0);

  IntCache capped(2, FakeTick);
  for (int i = 0; i < 5; ++i) Get(capped, i, /*canExpire=*/false);
  EXPECT_LE(capped.len(), 4) << "the cap pass drops entries of any kind";
}

TEST_F(CacheTest, TheNewValueIsReturnedEvenWhenTheCapDropsIt) {
  IntCache c(1, FakeTick);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Get(c, i), i * 10);
  EXPECT_LE(c.len(), 2);
}

TEST_F(CacheTest, ClearDropsEverythingAndTheNextRequestCreatesAgain) {
  IntCache c(8, FakeTick);
  Get(c, 1);
  bool ranUnderLock = false;
  c.clear([&] { ranUnderLock = true; });
  EXPECT_TRUE(ranUnderLock);
  EXPECT_EQ(c.len(), 0);
  Get(c, 1);
  EXPECT_EQ(creations, 2);
}

TEST_F(CacheTest, UncachedCreationStoresNothing) {
  IntCache c(8, FakeTick);
  Get(c, 1);
  EXPECT_EQ(c.createUncached([] { return std::pair{7, true}; }), 7);
  EXPECT_EQ(c.len(), 1);
}

TEST_F(CacheTest, StoredKeysAreLookedUpThroughViews) {
  struct View {
    std::string_view s;
    auto tie() const { return std::tuple(s); }
  };
  struct Stored {
    explicit Stored(const View& v) : s(v.s) {}
    View view() const { return {s}; }
    std::string s;
  };
  cache<Stored, int, viewKeyHash, viewKeyEq> c(8, FakeTick);
  std::string text = "a string longer than any small-string buffer";
  c.getOrCreate(View{text}, [] { return std::pair{1, true}; });
  text[0] = 'A';  // the cache kept its own copy
  EXPECT_EQ(c.getOrCreate(View{"a string longer than any small-string buffer"}, [] { return std::pair{2, true}; }),
            1);
}

TEST_F(CacheTest, ConcurrentRequestsForOneKeyCreateOnce) {
  IntCache c(8, FakeTick);
  std::atomic<int> made{0};
  std::vector<std::jthread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) c.getOrCreate(IntKey{i % 4}, [&] {
          ++made;
          return std::pair{i, true};
        });
    });
  }
  threads.clear();
  EXPECT_EQ(made.load(), 4);
}

}  // namespace
}  // namespace engine::text
