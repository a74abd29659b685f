#include "internal/save/settings_codec.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "internal/save/test_folder.h"

namespace lq::save {
namespace {

std::string Encoded(const Settings& s) {
  base::json::Writer w(kSettingsBufferCapacity);
  auto out = encodeSettings(w, &s);
  return out ? std::string(*out) : "error: " + out.error().Text();
}

int CountKeys(std::string_view text) {
  int n = 0;
  for (std::size_t at = text.find("\": "); at != text.npos; at = text.find("\": ", at + 1)) ++n;
  return n;
}

TEST(SettingsCodecTest, FreshDesktopRecordMatchesTheGoldenFile) {
  std::string golden = testing::ReadAll("testdata/fresh_settings.json");
  ASSERT_FALSE(golden.empty());
  std::string text = Encoded(defaultSettingsForPlatform("darwin"));
  EXPECT_EQ(text, golden);
  EXPECT_EQ(text.size(), 1343u);
  EXPECT_EQ(CountKeys(text), 50);
  EXPECT_TRUE(text.starts_with("{\n  \"audio_enabled\": true,\n"));
  EXPECT_TRUE(text.ends_with("\n  \"graphics_preset\": 0\n}"));
}

TEST(SettingsCodecTest, IosRecordStartsWithTheUpscaler) {
  std::string text = Encoded(defaultSettingsForPlatform("ios"));
  EXPECT_NE(text.find("\"fxaa_enabled\": false,\n  \"aa_mode\": 4,"), std::string::npos);
}

TEST(SettingsCodecTest, OptionalKeysAreLeftOutOnlyWhenEmpty) {
  Settings s = defaultSettingsForPlatform("darwin");
  s.WindowScale = 0.75;
  s.RenderScale = 1.5;
  s.WindowWidth = 0;
  s.MonitorWidth = 2560;
  s.LowLatency = false;
  std::string text = Encoded(s);
  EXPECT_NE(text.find("\"window_scale\": 0.75,"), std::string::npos);
  EXPECT_NE(text.find("\"render_scale\": 1.5,"), std::string::npos);
  EXPECT_EQ(text.find("\"window_width\""), std::string::npos);
  EXPECT_NE(text.find("\"window_height\": 1080,"), std::string::npos);
  EXPECT_EQ(text.find("\"monitor_name\""), std::string::npos);
  EXPECT_NE(text.find("\"monitor_width\": 2560,"), std::string::npos);
  EXPECT_NE(text.find("\"low_latency\": false,"), std::string::npos);
  EXPECT_EQ(text.find("monitor_fullscreen_targets"), std::string::npos);

  s.WindowWidth = -1;  // only zero is left out
  EXPECT_NE(Encoded(s).find("\"window_width\": -1,"), std::string::npos);
}

TEST(SettingsCodecTest, MonitorTargetsAreNestedRecords) {
  Settings s = defaultSettingsForPlatform("darwin");
  s.MonitorFullscreenTargets = {{"", 0, 0, 1, 1}, {"A<B>&", 2560, 1440, 2560, 1440}};
  std::string text = Encoded(s);
  EXPECT_NE(text.find("  \"monitor_fullscreen_targets\": [\n"
                      "    {\n"
                      "      \"monitor_name\": \"\",\n"
                      "      \"monitor_width\": 0,\n"
                      "      \"monitor_height\": 0,\n"
                      "      \"fullscreen_width\": 1,\n"
                      "      \"fullscreen_height\": 1\n"
                      "    },\n"
                      "    {\n"
                      "      \"monitor_name\": \"A\\u003cB\\u003e\\u0026\",\n"
                      "      \"monitor_width\": 2560,\n"
                      "      \"monitor_height\": 1440,\n"
                      "      \"fullscreen_width\": 2560,\n"
                      "      \"fullscreen_height\": 1440\n"
                      "    }\n"
                      "  ],\n"
                      "  \"shape_quality\""),
            std::string::npos);
}

TEST(SettingsCodecTest, NanScaleFailsTheEncode) {
  Settings s = defaultSettingsForPlatform("darwin");
  s.RenderScale = std::nan("");
  base::json::Writer w(kSettingsBufferCapacity);
  auto out = encodeSettings(w, &s);
  ASSERT_FALSE(out.has_value());
  EXPECT_EQ(out.error().Text(), "json: unsupported value: NaN");
  EXPECT_EQ(*encodeSettings(w, nullptr), "null");
}

TEST(SettingsCodecTest, PreparationLeavesRoomForTwiceTheText) {
  Settings s = defaultSettingsForPlatform("darwin");
  base::json::Writer w(kSettingsBufferCapacity);
  prepareSettings(w, s);
  EXPECT_EQ(w.Capacity(), kSettingsBufferCapacity);  // 1,343 bytes fit twice over

  s.AudioDeviceName = std::string(5000, 'x');
  prepareSettings(w, s);
  EXPECT_EQ(w.Capacity(), 2 * w.Bytes().size());
}

TEST(SettingsCodecTest, EncodingAllocatesNothingOnceWarm) {
  Settings s = defaultSettingsForPlatform("darwin");
  s.MonitorFullscreenTargets = {{"Display 2", 5120, 2880, 5120, 2880}};
  base::json::Writer w(kSettingsBufferCapacity);
  prepareSettings(w, s);
  base::testing::AllocationProbe probe;
  ASSERT_TRUE(encodeSettings(w, &s).has_value());
  EXPECT_EQ(probe.Count(), 0u);
}

TEST(SettingsCodecTest, WriteReadWriteIsIdentical) {
  Settings s = defaultSettingsForPlatform("darwin");
  s.MonitorFullscreenTargets = {{"Display 2", 5120, 2880, 3840, 2160}};
  s.MonitorName = "Display 2";
  s.MonitorWidth = 5120;
  s.MonitorHeight = 2880;
  s.FullscreenWidth = 3840;
  s.FullscreenHeight = 2160;
  s.LowLatency = true;
  s.RemoteLogTarget = "host:9000";
  std::string first = Encoded(s);
  auto back = decodeSettings(first, "darwin");
  ASSERT_TRUE(back.has_value()) << back.error().Text();
  EXPECT_EQ(Encoded(*back), first);
}

TEST(SettingsCodecTest, EmptyObjectReadsAsZerosWithThreeDefaults) {
  auto s = decodeSettings("{}", "darwin");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->MusicVolume, 0);
  EXPECT_FALSE(s->AudioEnabled);
  EXPECT_EQ(s->HDRBrightness, 100);
  EXPECT_EQ(s->HDRDarkness, 100);
  EXPECT_EQ(s->UIScale, 100);
  EXPECT_EQ(s->WindowWidth, 1920);
  EXPECT_EQ(s->WindowHeight, 1080);
  EXPECT_EQ(s->WindowScale, 1.0);
  EXPECT_FALSE(s->LowLatency.has_value());
}

TEST(SettingsCodecTest, ReadingIsLenientAboutKeysAndStrictAboutValues) {
  auto s = decodeSettings(R"({"Music_Volume": 55, "no_such_key": [1, 2], "hdr_brightness": 0,
                              "low_latency": null})",
                          "darwin");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->MusicVolume, 55);
  EXPECT_EQ(s->HDRBrightness, 0);  // present: kept
  EXPECT_FALSE(s->LowLatency.has_value());

  const char* bad[] = {
      R"({"music_volume": "loud"})",
      R"({"music_volume": 80} {})",
      R"({"music_volume": 80,})",
      R"({"monitor_fullscreen_targets": {}})",
      "not json",
  };
  for (const char* text : bad) EXPECT_FALSE(decodeSettings(text, "darwin").has_value()) << text;
}

TEST(SettingsCodecTest, UiScaleSnapsOnReading) {
  struct Case {
    const char* text;
    std::int64_t want;
  };
  const Case cases[] = {
      {R"({"ui_scale": 112})", 100}, {R"({"ui_scale": 113})", 125}, {R"({"ui_scale": 137})", 125},
      {R"({"ui_scale": 138})", 150}, {R"({"ui_scale": 0})", 100},   {R"({"ui_scale": -40})", 100},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeSettings(c.text, "darwin")->UIScale, c.want) << c.text;
}

TEST(SettingsCodecTest, IosPresetMovesFxaaToTheUpscaler) {
  const char* text = R"({"graphics_preset": 2, "aa_mode": 1, "fxaa_enabled": true})";
  auto ios = decodeSettings(text, "ios");
  EXPECT_EQ(ios->AAMode, 4);
  EXPECT_FALSE(ios->FXAAEnabled);
  auto desktop = decodeSettings(text, "darwin");
  EXPECT_EQ(desktop->AAMode, 1);
  EXPECT_TRUE(desktop->FXAAEnabled);
}

}  // namespace
}  // namespace lq::save
