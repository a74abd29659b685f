// Save files far larger than the game writes: the profile screen, the
// settings and the legacy migration meet them at once, with little memory,
// and lose nothing.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "internal/save/manager.h"
#include "internal/save/manager_test_util.h"
#include "internal/save/settings_runtime.h"

namespace lq::save {
namespace {

using namespace testing;

constexpr std::size_t kFiftyMegabytes = 50u << 20;

// Writes size bytes of c in pieces, so the test itself holds little memory.
void WriteRepeated(const std::string& path, std::size_t size, char c) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string piece(1 << 20, c);
  for (std::size_t left = size; left > 0;) {
    std::size_t n = std::min(left, piece.size());
    out.write(piece.data(), static_cast<std::streamsize>(n));
    left -= n;
  }
}

// Whether the file still holds exactly size bytes of c.
bool HoldsRepeated(const std::string& path, std::size_t size, char c) {
  std::ifstream in(path, std::ios::binary);
  std::string piece(1 << 20, '\0');
  std::size_t total = 0;
  while (in) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    std::size_t n = static_cast<std::size_t>(in.gcount());
    if (piece.find_first_not_of(c) < n) return false;
    total += n;
  }
  return total == size;
}

std::int64_t PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;  // kilobytes on Linux
}

std::string ProfileBytes(std::int64_t crystals) {
  PlayerData record = defaultPlayerData();
  record.Crystals = crystals;
  base::json::Writer w;
  return std::string(*base::json::Encode(w, record));
}

// The largest profile the game can write, and more: every member present,
// numbers at their longest, the bounded lists at their bounds, every map of
// plain values keyed by more entries than the catalogue has, ten years of
// daily trials, and every other list, map and nested record well filled.
template <class T>
constexpr bool kPlain = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

std::int64_t EntriesOf(std::string_view member, int depth, bool plain) {
  if (depth > 0) return depth == 1 ? 24 : depth == 2 ? 12 : 4;
  if (member == "applied_coop_results" || member == "applied_versus_results") return 256;
  if (member == "rogue_run_history") return 50;
  if (member == "rogue_anomaly_log") return 200;
  if (member.starts_with("daily_trial_")) return 3650;
  return plain ? 600 : 64;  // more than any catalogue table
}

template <class T>
void Fill(T& v, std::string_view member, int depth);

struct MemberFiller {
  int depth;
  template <class T, class... Flags>
  void operator()(std::string_view member, T& v, Flags...) {
    Fill(v, member, depth);
  }
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
concept KeyedMap = requires {
  typename T::key_type;
  typename T::mapped_type;
};

template <class T>
void Fill(T& v, std::string_view member, int depth) {
  if constexpr (std::is_same_v<T, bool>) {
    v = true;
  } else if constexpr (std::is_enum_v<T>) {
    // Kept: an enumeration's longest value is a short number.
  } else if constexpr (std::is_integral_v<T>) {
    v = std::numeric_limits<T>::min();
  } else if constexpr (std::is_floating_point_v<T>) {
    v = -1.2345678901234567e-300;
  } else if constexpr (std::is_same_v<T, std::string>) {
    v = std::string(32, 'x');
  } else if constexpr (base::json::detail::IsOptional<T>::value) {
    v.emplace();
    // A record of its own (an active run, the bindings) fills as a nested one.
    Fill(*v, member, base::json::Record<typename T::value_type> ? depth + 1 : depth);
  } else if constexpr (base::json::detail::IsStdArray<T>::value) {
    for (auto& e : v) Fill(e, member, depth + 1);
  } else if constexpr (IsVector<T>::value) {
    v.resize(static_cast<std::size_t>(EntriesOf(member, depth, kPlain<typename T::value_type>)));
    for (auto& e : v) Fill(e, member, depth + 1);
  } else if constexpr (KeyedMap<T>) {
    using Key = typename T::key_type;
    for (std::int64_t i = 0; i < EntriesOf(member, depth, kPlain<typename T::mapped_type>); ++i) {
      typename T::mapped_type value{};
      Fill(value, member, depth + 1);
      if constexpr (std::is_arithmetic_v<Key>) {
        v.emplace(std::numeric_limits<Key>::min() + i, std::move(value));
      } else {
        v.emplace(Key(fmt::format("key-{:06}-{}", i, std::string(21, 'k'))), std::move(value));
      }
    }
  } else {
    static_assert(base::json::Record<T>, "a member this filler does not know");
    MemberFiller f{depth};
    T::Describe(v, f);
  }
}

TEST(SaveFileLimit, IsFarAboveTheLargestProfileTheGameWrites) {
  PlayerData full;
  Fill(full, "", 0);
  base::json::Writer w;
  base::Result<std::string_view> bytes = base::json::Encode(w, full);
  ASSERT_TRUE(bytes) << bytes.error().Text();
  std::fprintf(stderr, "largest profile: %zu bytes; limit %lld bytes\n", bytes->size(),
               static_cast<long long>(kMaxSaveFileBytes));
  EXPECT_GT(bytes->size(), 1000000u) << "the filler reached every table";
  EXPECT_LT(static_cast<std::int64_t>(bytes->size()) * 6, kMaxSaveFileBytes);

  PlayerData back;
  base::Status decoded = base::json::Decode(*bytes, back);
  ASSERT_TRUE(decoded) << decoded.error().Text();
  EXPECT_EQ(back, full);
}

class LargeSaveFiles : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir / "app"); }
  // Times the profile screen's path: the slot's summary, then loading it.
  base::Status PeekThenLoad(Manager& m) {
    auto start = std::chrono::steady_clock::now();
    ProfileSummary summary = m.PeekProfile(0);
    base::Status loaded = m.LoadProfile(0);
    auto took = std::chrono::steady_clock::now() - start;
    peeked = summary.Exists;
    std::fprintf(stderr, "peek and load: %lld ms, peak resident %lld MB\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()),
                 static_cast<long long>(PeakResidentMegabytes()));
    return loaded;
  }

  TempFolder dir;
  std::string profile = dir / "app/profile_1.json";
  bool peeked = true;
};

// A run of "[" is the worst a parser can meet: every byte opens a level.
// Fifty megabytes are over the size limit; fifteen are under it and are
// refused for their depth.
struct Oversized {
  const char* name;
  std::size_t size;
  const char* error;
};
const Oversized kOversized[] = {
    {"over the size limit", kFiftyMegabytes,
     "file too large: 52428800 bytes, over the limit of 33554432"},
    {"under it, too deep", 15u << 20, "json: nested deeper than 512 levels at byte 513"},
};

TEST_F(LargeSaveFiles, AHugeProfileIsMovedAsideAndItsBackupRestored) {
  for (const Oversized& big : kOversized) {
    SCOPED_TRACE(big.name);
    for (const auto& name : dir.Names("app")) std::filesystem::remove(dir / ("app/" + name));
    WriteRepeated(profile, big.size, '[');
    WriteAll(profile + ".1", ProfileBytes(77));
    LogCapture log;
    auto m = ManagerIn(dir);

    base::Status loaded = PeekThenLoad(*m);
    ASSERT_TRUE(loaded) << loaded.error().Text();
    EXPECT_LT(PeakResidentMegabytes(), 200);
    EXPECT_FALSE(peeked) << "the summary of an unreadable slot is empty";
    EXPECT_TRUE(log.Contains(big.error));
    EXPECT_EQ(Crystals(*m), 77);
    EXPECT_EQ(ReadAll(profile), ProfileBytes(77));
    std::vector<std::string> aside = dir.NamesStartingWith("profile_1.json.corrupt.", "app");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(HoldsRepeated(dir / ("app/" + aside[0]), big.size, '['));
  }
}

TEST_F(LargeSaveFiles, AHugeProfileWithoutABackupIsAClearErrorAndStaysAsItIs) {
  for (const Oversized& big : kOversized) {
    SCOPED_TRACE(big.name);
    WriteRepeated(profile, big.size, '[');
    auto m = ManagerIn(dir);

    base::Status loaded = PeekThenLoad(*m);
    EXPECT_LT(PeakResidentMegabytes(), 200);
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(loaded.error().Text().starts_with("profile 0 unmarshal: ")) << loaded.error().Text();
    EXPECT_TRUE(loaded.error().Text().ends_with(big.error)) << loaded.error().Text();
    EXPECT_FALSE(m->IsProfileLoaded());
    m->FlushNow();
    EXPECT_EQ(dir.Names("app"), (std::vector<std::string>{"profile_1.json"}));
    EXPECT_TRUE(HoldsRepeated(profile, big.size, '['));
  }
}

TEST_F(LargeSaveFiles, AHugeBackupIsPassedOverForTheNextGoodOne) {
  WriteAll(profile, "{broken");
  WriteRepeated(profile + ".1", kFiftyMegabytes, '[');
  WriteAll(profile + ".2", ProfileBytes(55));
  auto m = ManagerIn(dir);
  ASSERT_TRUE(m->LoadProfile(0));
  EXPECT_EQ(Crystals(*m), 55);
  EXPECT_TRUE(HoldsRepeated(profile + ".1", kFiftyMegabytes, '['));
}

TEST_F(LargeSaveFiles, HugeSettingsAreMovedAsideAndTheDefaultsUsed) {
  for (const Oversized& big : kOversized) {
    SCOPED_TRACE(big.name);
    TempFolder app;
    WriteRepeated(app / "settings.json", big.size, '[');
    LogCapture log;
    SettingsStore s(app.path(), false);
    auto start = std::chrono::steady_clock::now();
    s.loadSettingsForPlatform("darwin");
    auto took = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "settings: %lld ms, peak resident %lld MB\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()),
                 static_cast<long long>(PeakResidentMegabytes()));
    EXPECT_LT(PeakResidentMegabytes(), 200);
    EXPECT_TRUE(log.Contains("[SAVE] settings unmarshal error: "));
    EXPECT_TRUE(log.Contains(big.error));
    EXPECT_FALSE(s.HasSavedSettings());
    EXPECT_EQ(s.GetMusicVolume(), 80);

    s.SetMusicVolume(20);
    std::vector<std::string> names = app.Names();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_FALSE(StampAfter(names[1], "settings.json.corrupt.").empty()) << names[1];
    EXPECT_TRUE(HoldsRepeated(app / names[1], big.size, '['));
    EXPECT_NE(ReadAll(app / "settings.json").find("\"music_volume\": 20"), std::string::npos);
  }
}

TEST_F(LargeSaveFiles, AHugeLegacySaveIsLeftWhereItIs) {
  WriteRepeated(dir / "app/save.json", kFiftyMegabytes, '[');
  LogCapture log;
  auto m = ManagerIn(dir);
  EXPECT_TRUE(log.Contains("[SAVE] migration read error: read "));
  EXPECT_TRUE(log.Contains("file too large"));
  EXPECT_LT(PeakResidentMegabytes(), 200);
  EXPECT_TRUE(HoldsRepeated(dir / "app/save.json", kFiftyMegabytes, '['));
  EXPECT_FALSE(Exists(profile));
}

}  // namespace
}  // namespace lq::save
