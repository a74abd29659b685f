#include "internal/save/settings_runtime.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "internal/save/test_folder.h"

namespace lq::save {
namespace {

using testing::Exists;
using testing::LogCapture;
using testing::ReadAll;
using testing::StampAfter;
using testing::TempFolder;
using testing::WriteAll;

// File operations that count settings writes and can be made to fail.
struct CountingOps {
  int writes = 0;
  bool failWrite = false;
  bool failRename = false;

  FileOps Make() {
    FileOps ops = DefaultFileOps();
    FileOps real = DefaultFileOps();
    ops.writeAndSync = [this, real](const std::string& path, std::string_view data, mode_t perm) {
      ++writes;
      if (failWrite) {
        (void)real.writeFile(path, "partial", perm);  // a half-written temporary file
        return base::Status(base::Fail("disk full"));
      }
      return real.writeAndSync(path, data, perm);
    };
    ops.renameFile = [this, real](const std::string& from, const std::string& to) {
      if (failRename) return base::Status(base::Fail("rename refused"));
      return real.renameFile(from, to);
    };
    return ops;
  }
};

std::string SettingsFile(const TempFolder& dir) { return dir / "settings.json"; }

TEST(SettingsStoreTest, FirstChangeWritesTheFreshFile) {
  TempFolder dir;
  SettingsStore store(dir.path(), false);
  store.loadSettingsForPlatform("darwin");
  EXPECT_FALSE(store.HasSavedSettings());
  EXPECT_FALSE(Exists(SettingsFile(dir)));
  store.SetMusicVolume(80);  // the value it already holds: still one write
  EXPECT_EQ(ReadAll(SettingsFile(dir)), ReadAll("testdata/fresh_settings.json"));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"settings.json"});  // no .tmp left
}

TEST(SettingsStoreTest, SavedSettingsLoadBack) {
  TempFolder dir;
  {
    SettingsStore store(dir.path(), false);
    store.SetMusicVolume(33);
    store.SetLowLatency(false);
    store.SetFullscreenResolutionForMonitor("Display 2", 5120, 2880, 3840, 2160);
  }
  SettingsStore again(dir.path(), false);
  again.loadSettingsForPlatform("darwin");
  EXPECT_TRUE(again.HasSavedSettings());
  EXPECT_EQ(again.GetMusicVolume(), 33);
  EXPECT_FALSE(again.IsLowLatency());
  EXPECT_EQ(again.GetFullscreenResolutionForMonitor("Display 2", 5120, 2880),
            (std::pair<std::int64_t, std::int64_t>{3840, 2160}));
  EXPECT_NE(ReadAll(SettingsFile(dir)).find("\"low_latency\": false"), std::string::npos);
}

TEST(SettingsStoreTest, EverySetterCallWritesOnce) {
  TempFolder dir;
  CountingOps counting;
  SettingsStore store(dir.path(), false, counting.Make());
  store.SetShowFPS(false);
  store.SetShowFPS(false);
  store.SetUIScale(125);
  store.SetAudioDevice("id", "name");
  EXPECT_EQ(counting.writes, 4);
}

TEST(SettingsStoreTest, SettersKeepTheirRanges) {
  TempFolder dir;
  SettingsStore s(dir.path(), false);
  struct IntCase {
    void (SettingsStore::*set)(std::int64_t);
    std::int64_t (SettingsStore::*get)() const;
    std::int64_t in, want;
  };
  const IntCase ints[] = {
      {&SettingsStore::SetMusicVolume, &SettingsStore::GetMusicVolume, 150, 100},
      {&SettingsStore::SetMusicVolume, &SettingsStore::GetMusicVolume, -5, 0},
      {&SettingsStore::SetSFXVolume, &SettingsStore::GetSFXVolume, 101, 100},
      {&SettingsStore::SetShapeQuality, &SettingsStore::GetShapeQuality, 0, 1},
      {&SettingsStore::SetShapeQuality, &SettingsStore::GetShapeQuality, 9, 4},
      {&SettingsStore::SetBloomQuality, &SettingsStore::GetBloomQuality, 0, 1},
      {&SettingsStore::SetEmissiveBloomBrightness, &SettingsStore::GetEmissiveBloomBrightness, 500, 200},
      {&SettingsStore::SetEmissiveBloomDarkness, &SettingsStore::GetEmissiveBloomDarkness, -1, 0},
      {&SettingsStore::SetHDRBrightness, &SettingsStore::GetHDRBrightness, 500, 500},
      {&SettingsStore::SetHDRDarkness, &SettingsStore::GetHDRDarkness, -7, -7},
      {&SettingsStore::SetColorblindMode, &SettingsStore::GetColorblindMode, 4, 3},
      {&SettingsStore::SetUIScale, &SettingsStore::GetUIScale, 112, 100},
      {&SettingsStore::SetUIScale, &SettingsStore::GetUIScale, 113, 125},
      {&SettingsStore::SetUIScale, &SettingsStore::GetUIScale, 137, 125},
      {&SettingsStore::SetUIScale, &SettingsStore::GetUIScale, 138, 150},
      {&SettingsStore::SetUIScale, &SettingsStore::GetUIScale, 400, 150},
      {&SettingsStore::SetUIScale, &SettingsStore::GetUIScale, -20, 100},
      {&SettingsStore::SetGamepadCursorSpeed, &SettingsStore::GetGamepadCursorSpeed, 5, 4},
      {&SettingsStore::SetMouseCursorStyle, &SettingsStore::GetMouseCursorStyle, 9, 5},
      {&SettingsStore::SetMetalFXQuality, &SettingsStore::GetMetalFXQuality, 4, 3},
      {&SettingsStore::SetWaveformRenderer, &SettingsStore::GetWaveformRenderer, 2, 1},
      {&SettingsStore::SetGraphicsPreset, &SettingsStore::GetGraphicsPreset, 4, 0},
      {&SettingsStore::SetGraphicsPreset, &SettingsStore::GetGraphicsPreset, 3, 3},
      {&SettingsStore::SetLaneStyle, &SettingsStore::GetLaneStyle, 2, 0},
      {&SettingsStore::SetMaxReplays, &SettingsStore::GetMaxReplays, 100000, 100000},
  };
  for (const IntCase& c : ints) {
    (s.*c.set)(c.in);
    EXPECT_EQ((s.*c.get)(), c.want) << "argument " << c.in;
  }
  struct ScaleCase {
    double in, want;
  };
  const ScaleCase scales[] = {{1.74, 1.5}, {1.75, 2.0}, {1.2, 1.0}, {1.25, 1.5},
                              {5, 2.0},    {-1, 1.0},   {std::nan(""), 1.0}};
  for (const ScaleCase& c : scales) {
    s.SetRenderScale(c.in);
    EXPECT_EQ(s.GetRenderScale(), c.want) << c.in;
  }
  s.SetRemoteLogTarget("  host:9000\t\n");
  EXPECT_EQ(s.GetRemoteLogTarget(), "host:9000");
  s.SetAudioDevice(" dev ", " Speakers ");  // device texts are kept as given
  EXPECT_EQ(s.GetAudioDevice(), (std::pair<std::string, std::string>{" dev ", " Speakers "}));
}

TEST(SettingsStoreTest, AntiAliasingModeAndFxaaFlagStayInStep) {
  TempFolder dir;
  SettingsStore s(dir.path(), false);
  EXPECT_EQ(s.GetAAMode(), 1);  // fresh: mode 0 with FXAA on
  s.SetAAMode(3);
  EXPECT_FALSE(s.IsFXAAEnabled());
  EXPECT_EQ(s.GetAAMode(), 3);
  s.SetAAMode(1);
  EXPECT_TRUE(s.IsFXAAEnabled());
  s.SetAAMode(0);
  EXPECT_EQ(s.GetAAMode(), 0);
  s.SetFXAAEnabled(true);  // leaves the mode alone
  EXPECT_EQ(s.GetAAMode(), 1);
  s.SetAAMode(7);
  EXPECT_EQ(s.GetAAMode(), 7);
}

TEST(SettingsStoreTest, HandEditedValuesReadThroughTheReadingRules) {
  TempFolder dir;
  WriteAll(SettingsFile(dir), R"({"music_volume": 250, "shape_quality": 0, "bloom_quality": 0,
      "render_scale": 1.75, "ui_scale": 130, "mouse_cursor_style": 6, "metalfx_quality": -1,
      "graphics_preset": 4, "waveform_renderer": 2, "lane_style": 5, "presentation_preset": 3,
      "emissive_bloom_enabled": false, "emissive_bloom_brightness": 0,
      "remote_log_target": "  spaced  "})");
  SettingsStore s(dir.path(), false);
  s.loadSettingsForPlatform("darwin");
  EXPECT_TRUE(s.HasSavedSettings());
  EXPECT_EQ(s.GetMusicVolume(), 250);
  EXPECT_EQ(s.GetShapeQuality(), 2);
  EXPECT_EQ(s.GetBloomQuality(), 2);
  EXPECT_EQ(s.GetRenderScale(), 1.0);
  EXPECT_EQ(s.GetUIScale(), 125);
  EXPECT_EQ(s.GetMouseCursorStyle(), 1);
  EXPECT_EQ(s.GetMetalFXQuality(), 0);
  EXPECT_EQ(s.GetGraphicsPreset(), 0);
  EXPECT_EQ(s.GetWaveformRenderer(), 0);
  EXPECT_EQ(s.GetLaneStyle(), 0);
  EXPECT_EQ(s.GetPresentationPreset(), 0);
  EXPECT_EQ(s.GetEmissiveBloomBrightness(), 100);  // 0 with emissive bloom off
  EXPECT_EQ(s.GetEmissiveBloomDarkness(), 100);
  EXPECT_EQ(s.GetAAMode(), 0);
  EXPECT_FALSE(s.IsLowLatency());
  EXPECT_EQ(s.GetRemoteLogTarget(), "spaced");
  s.SetEmissiveBloomEnabled(true);
  EXPECT_EQ(s.GetEmissiveBloomBrightness(), 0);
}

TEST(SettingsStoreTest, ManualGraphicsChangesMakeThePresetCustom) {
  TempFolder dir;
  SettingsStore s(dir.path(), false);
  using Setter = void (*)(SettingsStore&);
  const Setter marking[] = {
      [](SettingsStore& x) { x.SetShapeQuality(3); },
      [](SettingsStore& x) { x.SetRenderScale(1.5); },
      [](SettingsStore& x) { x.SetBloomEnabled(false); },
      [](SettingsStore& x) { x.SetBloomQuality(2); },
      [](SettingsStore& x) { x.SetDualThresholdBloomEnabled(true); },
      [](SettingsStore& x) { x.SetEmissiveBloomEnabled(false); },
      [](SettingsStore& x) { x.SetFXAAEnabled(false); },
      [](SettingsStore& x) { x.SetAAMode(2); },
      [](SettingsStore& x) { x.SetMetalFXQuality(1); },
      [](SettingsStore& x) { x.SetHDREnabled(true); },
      [](SettingsStore& x) { x.SetHDRBrightness(120); },
      [](SettingsStore& x) { x.SetHDRDarkness(80); },
      [](SettingsStore& x) { x.SetChromaticAberrationEnabled(true); },
      [](SettingsStore& x) { x.SetScanlinesEnabled(true); },
      [](SettingsStore& x) { x.SetRCASEnabled(true); },
      [](SettingsStore& x) { x.SetReflectionsEnabled(true); },
      [](SettingsStore& x) { x.SetRayLightingEnabled(true); },
      [](SettingsStore& x) { x.SetWaveformRenderer(1); },
      [](SettingsStore& x) { x.SetAdaptiveQualityEnabled(true); },
  };
  for (Setter set : marking) {
    s.SetGraphicsPreset(2);
    set(s);
    EXPECT_EQ(s.GetGraphicsPreset(), 0);
    EXPECT_NE(ReadAll(SettingsFile(dir)).find("\"graphics_preset\": 0"), std::string::npos);
    s.SetGraphicsPreset(2);
    {
      SettingsStore::PresetApplication applying(s);
      set(s);
    }
    EXPECT_EQ(s.GetGraphicsPreset(), 2);
  }
  const Setter neutral[] = {
      [](SettingsStore& x) { x.SetEmissiveBloomBrightness(150); },
      [](SettingsStore& x) { x.SetLowLatency(true); },
      [](SettingsStore& x) { x.SetColorblindMode(1); },
      [](SettingsStore& x) { x.SetUIScale(150); },
      [](SettingsStore& x) { x.SetShowDamageNums(false); },
  };
  for (Setter set : neutral) {
    set(s);
    EXPECT_EQ(s.GetGraphicsPreset(), 2);
  }
}

TEST(SettingsStoreTest, DamageNumbersMakeThePresentationPresetCustom) {
  TempFolder dir;
  WriteAll(SettingsFile(dir), R"({"presentation_preset": 1})");
  SettingsStore s(dir.path(), false);
  s.loadSettingsForPlatform("darwin");
  s.SetScreenShake(false);
  EXPECT_EQ(s.GetPresentationPreset(), 1);
  {
    SettingsStore::PresetApplication applying(s);  // does not protect this one
    s.SetShowDamageNums(true);
  }
  EXPECT_EQ(s.GetPresentationPreset(), 0);
}

TEST(SettingsStoreTest, WindowAndFullscreenSizes) {
  TempFolder dir;
  SettingsStore s(dir.path(), false);
  using Size = std::pair<std::int64_t, std::int64_t>;
  s.SetWindowedResolution(1000, 400);
  EXPECT_EQ(s.GetWindowedResolution(), (Size{1000, 480}));
  EXPECT_DOUBLE_EQ(s.GetWindowScale(), 1000 / 1920.0);
  s.SetWindowedResolution(100, 100);
  EXPECT_EQ(s.GetWindowedResolution(), (Size{640, 480}));
  EXPECT_DOUBLE_EQ(s.GetWindowScale(), 640 / 1920.0);

  struct ScaleCase {
    double in;
    double scale;
    Size size;
  };
  const ScaleCase scales[] = {{0.25, 0.5, {960, 540}}, {2.0, 2.0, {3840, 2160}}, {5.0, 3.0, {5760, 3240}}};
  for (const ScaleCase& c : scales) {
    s.SetWindowScale(c.in);
    EXPECT_EQ(s.GetWindowScale(), c.size.first / 1920.0);
    EXPECT_EQ(s.GetWindowedResolution(), c.size);
    EXPECT_NE(ReadAll(SettingsFile(dir)).find(fmt::format("\"window_scale\": {},", c.scale)), std::string::npos);
  }

  EXPECT_EQ(s.GetFullscreenResolution(), (Size{0, 0}));
  s.SetFullscreen(true);
  EXPECT_EQ(s.GetFullscreenResolution(), (Size{5760, 3240}));  // from the scale of 3
  s.SetFullscreenResolution(0, -5);
  EXPECT_EQ(s.GetFullscreenResolution(), (Size{1, 1}));
}

TEST(SettingsStoreTest, LegacyWindowSizeFromTheScaleAlone) {
  struct Case {
    const char* file;
    std::pair<std::int64_t, std::int64_t> size;
    double scale;
  };
  // With no stored width the getters fall back on the scale; the display
  // repair on reading fills the size in the same way.
  const Case cases[] = {
      {R"({"window_scale": 2.0})", {3840, 2160}, 2.0},
      {R"({"window_scale": 5.0})", {5760, 3240}, 5.0},
      {R"({"window_scale": 0.25, "window_width": 1440, "window_height": 810})", {1440, 810}, 0.75},
      {R"({"window_scale": 0.25, "window_width": 1440})", {1920, 1080}, 1.0},
      {R"({"window_scale": 1.1})", {2112, 1188}, 1.1},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    WriteAll(SettingsFile(dir), c.file);
    SettingsStore s(dir.path(), false);
    s.loadSettingsForPlatform("darwin");
    EXPECT_EQ(s.GetWindowedResolution(), c.size) << c.file;
    EXPECT_DOUBLE_EQ(s.GetWindowScale(), c.size.first / 1920.0) << c.file;
  }
}

TEST(SettingsStoreTest, FullscreenSizesPerMonitor) {
  TempFolder dir;
  SettingsStore s(dir.path(), false);
  using Size = std::pair<std::int64_t, std::int64_t>;
  s.SetFullscreenResolution(2560, 1440);
  // With no monitor entries the single size answers for every monitor.
  EXPECT_EQ(s.GetFullscreenResolutionForMonitor("Anything", 1, 1), (Size{2560, 1440}));

  s.SetFullscreenResolutionForMonitor("Display 2", 5120, 2880, 5120, 2880);
  EXPECT_EQ(s.GetFullscreenResolutionForMonitor("  Display 2 ", 5120, 2880), (Size{5120, 2880}));
  EXPECT_EQ(s.GetFullscreenResolutionForMonitor("Display 2", 2560, 1440), (Size{0, 0}));
  EXPECT_EQ(s.GetFullscreenResolutionForMonitor("display 2", 5120, 2880), (Size{0, 0}));
  EXPECT_EQ(s.GetFullscreenResolution(), (Size{2560, 1440}));  // untouched

  s.SetFullscreenResolutionForMonitor("Display 2", 5120, 2880, 3840, 2160);  // same monitor: updated
  s.SetFullscreenResolutionForMonitor("Display 2", 2560, 1440, 2560, 1440);  // other size: added
  s.SetFullscreenResolutionForMonitor("", -1, -1, 0, 0);
  EXPECT_EQ(s.GetFullscreenResolutionForMonitor("Display 2", 5120, 2880), (Size{3840, 2160}));
  EXPECT_EQ(s.GetFullscreenResolutionForMonitor("", 0, 0), (Size{1, 1}));
  std::string file = ReadAll(SettingsFile(dir));
  std::size_t entries = 0;
  for (std::size_t at = file.find("\n    {"); at != file.npos; at = file.find("\n    {", at + 1)) ++entries;
  EXPECT_EQ(entries, 3u);

  s.SetMonitorPreference("  Studio  ", -3, 900);
  SettingsStore::MonitorPreference pref = s.GetMonitorPreference();
  EXPECT_EQ(pref.name, "Studio");
  EXPECT_EQ(pref.width, 0);
  EXPECT_EQ(pref.height, 900);
}

TEST(SettingsStoreTest, PreferredMonitorGainsItsEntryOnReading) {
  TempFolder dir;
  WriteAll(SettingsFile(dir), R"({"fullscreen": true, "window_scale": 1.5, "monitor_name": "  Main  "})");
  SettingsStore s(dir.path(), false);
  s.loadSettingsForPlatform("darwin");
  using Size = std::pair<std::int64_t, std::int64_t>;
  EXPECT_EQ(s.GetFullscreenResolution(), (Size{2880, 1620}));
  EXPECT_EQ(s.GetFullscreenResolutionForMonitor("Main", 0, 0), (Size{2880, 1620}));
  EXPECT_EQ(s.GetFullscreenResolutionForMonitor("Other", 0, 0), (Size{0, 0}));
}

TEST(SettingsStoreTest, MalformedFileIsMovedAsideNotDestroyed) {
  const char* bad[] = {"{\"music_volume\": 10,", R"({"music_volume": "loud"})", R"({"music_volume": 1} trailing)"};
  for (const char* text : bad) {
    TempFolder dir;
    WriteAll(SettingsFile(dir), text);
    LogCapture log;
    SettingsStore s(dir.path(), false);
    s.loadSettingsForPlatform("darwin");
    EXPECT_TRUE(log.Contains("[SAVE] settings unmarshal error: json: ")) << text;
    EXPECT_FALSE(s.HasSavedSettings());
    EXPECT_EQ(s.GetMusicVolume(), 80);  // the defaults apply
    s.SetMusicVolume(20);

    std::vector<std::string> names = dir.Names();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_FALSE(StampAfter(names[1], "settings.json.corrupt.").empty()) << names[1];
    EXPECT_EQ(ReadAll(dir / names[1]), text);
    EXPECT_NE(ReadAll(SettingsFile(dir)).find("\"music_volume\": 20"), std::string::npos);
  }
}

TEST(SettingsStoreTest, MalformedFileThatCannotBeMovedIsNeverReplaced) {
  TempFolder dir;
  WriteAll(SettingsFile(dir), "{broken");
  CountingOps counting;
  counting.failRename = true;
  LogCapture log;
  SettingsStore s(dir.path(), false, counting.Make());
  s.loadSettingsForPlatform("darwin");
  s.SetMusicVolume(20);
  EXPECT_EQ(ReadAll(SettingsFile(dir)), "{broken");
  EXPECT_TRUE(log.Contains("[SAVE] refusing to replace unreadable settings"));
  EXPECT_EQ(s.GetMusicVolume(), 20);  // in memory all the same
}

// A file that exists but cannot be read now is not a first run: this run
// uses the defaults and leaves the player's file exactly as it was.
TEST(SettingsStoreTest, AFileThatCannotBeReadIsNeverReplaced) {
  const int errors[] = {EACCES, EIO, EMFILE};
  for (int err : errors) {
    SCOPED_TRACE(err);
    TempFolder dir;
    const std::string saved = R"({"music_volume": 10, "show_fps": true})";
    WriteAll(SettingsFile(dir), saved);
    FileOps ops = DefaultFileOps();
    ops.readFile = [err](const std::string& path) -> base::Result<std::string> {
      return std::unexpected(PathError("open", path, err));
    };
    LogCapture log;
    SettingsStore s(dir.path(), false, ops);
    s.loadSettingsForPlatform("darwin");
    EXPECT_EQ(log.Count("[SAVE] "), 1);
    EXPECT_EQ(log.Count(fmt::format("[SAVE] settings read error: {}", PathError("open", SettingsFile(dir), err))), 1);
    EXPECT_FALSE(s.HasSavedSettings());
    EXPECT_EQ(s.GetMusicVolume(), 80);  // the defaults, in memory

    s.SetMusicVolume(20);
    s.SetShowFPS(false);
    s.saveSettings();
    EXPECT_EQ(s.GetMusicVolume(), 20);
    EXPECT_EQ(ReadAll(SettingsFile(dir)), saved);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"settings.json"});
  }
}

// The same with the file's permissions, for a user they deny (not root).
TEST(SettingsStoreTest, AFileWithoutReadPermissionIsNeverReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 000";
  TempFolder dir;
  const std::string saved = R"({"music_volume": 10})";
  WriteAll(SettingsFile(dir), saved);
  std::filesystem::permissions(SettingsFile(dir), std::filesystem::perms::none);
  LogCapture log;
  SettingsStore s(dir.path(), false);
  s.loadSettingsForPlatform("darwin");
  EXPECT_EQ(log.Count("[SAVE] settings read error: open " + SettingsFile(dir) + ": permission denied"), 1);
  EXPECT_EQ(s.GetMusicVolume(), 80);
  s.SetMusicVolume(20);
  std::filesystem::permissions(SettingsFile(dir), std::filesystem::perms::owner_read);
  EXPECT_EQ(ReadAll(SettingsFile(dir)), saved);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"settings.json"});
}

TEST(SettingsStoreTest, FailedWritesKeepTheOldFileAndTheNewValue) {
  TempFolder dir;
  CountingOps counting;
  SettingsStore s(dir.path(), false, counting.Make());
  s.SetMusicVolume(10);
  std::string before = ReadAll(SettingsFile(dir));

  LogCapture log;
  counting.failWrite = true;
  s.SetMusicVolume(20);
  EXPECT_TRUE(log.Contains("[SAVE] settings temp write error: disk full"));
  counting.failWrite = false;
  counting.failRename = true;
  s.SetMusicVolume(30);
  EXPECT_TRUE(log.Contains("[SAVE] settings atomic rename error: rename refused"));

  EXPECT_EQ(ReadAll(SettingsFile(dir)), before);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"settings.json"});  // temporary file removed
  EXPECT_EQ(s.GetMusicVolume(), 30);

  counting.failRename = false;
  s.SetShowFPS(true);  // the next write carries every change
  EXPECT_NE(ReadAll(SettingsFile(dir)).find("\"music_volume\": 30"), std::string::npos);
}

TEST(SettingsStoreTest, HermeticStoreTouchesNoFile) {
  TempFolder dir;
  WriteAll(SettingsFile(dir), R"({"music_volume": 5})");
  WriteAll(dir / "other.json", "{broken");
  SettingsStore s(dir.path(), true);
  s.loadSettingsForPlatform("darwin");
  s.prepareSettingsPersistence();
  EXPECT_FALSE(s.HasSavedSettings());
  EXPECT_EQ(s.GetMusicVolume(), 80);
  s.SetMusicVolume(50);
  s.SetWindowScale(2);
  EXPECT_EQ(s.GetMusicVolume(), 50);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"other.json", "settings.json"}));
  EXPECT_EQ(ReadAll(SettingsFile(dir)), R"({"music_volume": 5})");

  TempFolder empty;
  SettingsStore fresh(empty.path(), true);
  fresh.SetShowFPS(true);
  EXPECT_TRUE(empty.Names().empty());
}

TEST(SettingsStoreTest, HermeticStoreLeavesAMalformedFileInPlace) {
  TempFolder dir;
  WriteAll(SettingsFile(dir), "{broken");
  SettingsStore s(dir.path(), true);
  s.loadSettingsForPlatform("darwin");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"settings.json"});
}

TEST(SettingsStoreTest, WritingAllocatesNothingOnceWarm) {
  TempFolder dir;
  SettingsStore s(dir.path(), false);
  s.prepareSettingsPersistence();
  s.SetMusicVolume(10);
  base::testing::AllocationProbe probe;
  s.SetMusicVolume(20);
  s.SetBloomEnabled(false);
  EXPECT_EQ(probe.Count(), 0u);
}

}  // namespace
}  // namespace lq::save
