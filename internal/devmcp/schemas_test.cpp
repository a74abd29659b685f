// The published input schema of every tool, one golden row per tool in
// registration order: the argument records are a wire format that agents
// read, so any change to a key, a type, a bound, a required flag or a
// description shows up here. A new tool adds its row at its position.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "internal/devmcp/fake_bridge_test.h"
#include "internal/devmcp/tools.h"

namespace lq::devmcp {
namespace {

struct GoldenRow {
  std::string_view name, schema;
};

constexpr GoldenRow
    kSchemas[] =
        {
            {"screenshot",
             R"json({"type":"object","properties":{"max_dim":{"type":"integer","description":"optional long-edge pixel cap for the returned image (default 1600, min 320); the frame is box-downscaled by an integer factor to fit"},"region_x":{"type":"number","description":"optional crop: left edge as a 0-1 fraction of the screen"},"region_y":{"type":"number","description":"optional crop: top edge as a 0-1 fraction"},"region_w":{"type":"number","description":"optional crop: width as a 0-1 fraction (0 = full width). Cropping first, then downscaling, yields full-resolution detail of small UI regions"},"region_h":{"type":"number","description":"optional crop: height as a 0-1 fraction (0 = full height)"}},"additionalProperties":false})json"},
            {"get_state",
             R"json({"type":"object","properties":{"include_enemies":{"type":"boolean","description":"include a per-enemy list (position, health) in addition to the per-type counts"},"max_enemies":{"type":"integer","description":"cap on the per-enemy list length (default 50)"}},"additionalProperties":false})json"},
            {"set_clean_capture",
             R"json({"type":"object","properties":{"enabled":{"type":"boolean","description":"true suppresses ZAVO transmissions, tutorials, spotlights, and related capture-obscuring UI while automatically advancing their gameplay gates; false restores normal presentation"}},"required":["enabled"],"additionalProperties":false})json"},
            {"set_capture_mode",
             R"json({"type":"object","properties":{"enabled":{"type":"boolean","description":"true suppresses ZAVO transmissions, tutorials, spotlights, and related capture-obscuring UI while automatically advancing their gameplay gates; false restores normal presentation"}},"required":["enabled"],"additionalProperties":false})json"},
            {"show_transmission",
             R"json({"type":"object","properties":{"id":{"type":"string","description":"authored transmission id, e.g. 'reprise_brace', 'reprise_warning', or an overlay transmission id"},"text_override":{"type":"string","description":"optional shorter capture-specific body copy; empty uses the authored transmission text while retaining its label/emotion"}},"required":["id"],"additionalProperties":false})json"},
            {"capture_burst",
             R"json({"type":"object","properties":{"frames":{"type":"integer","description":"number of frames to capture (default 6, max 12)"},"every_ticks":{"type":"integer","description":"simulation ticks between frames (default 30 = 0.5s of game time; 1-600). With the sim frozen the spacing is exact; otherwise it falls back to wall-clock pacing"},"max_dim":{"type":"integer","description":"long-edge pixel cap per frame (default 800, min 320) — keep small, every frame is a full image"}},"additionalProperties":false})json"},
            {"scroll",
             R"json({"type":"object","properties":{"x":{"type":"number","description":"horizontal position as a 0-1 fraction of the screen (cursor is pinned here while scrolling)"},"y":{"type":"number","description":"vertical position as a 0-1 fraction of the screen"},"dx":{"type":"number","description":"horizontal wheel delta"},"dy":{"type":"number","description":"vertical wheel delta; positive scrolls up/away, negative down/toward"}},"required":["x","y","dy"],"additionalProperties":false})json"},
            {"mouse_down",
             R"json({"type":"object","properties":{"x":{"type":"number","description":"0-1 fraction of the screen"},"y":{"type":"number","description":"0-1 fraction of the screen"},"button":{"type":"string","description":"'left' (default), 'right', or 'middle'"}},"required":["x","y"],"additionalProperties":false})json"},
            {"mouse_up",
             R"json({"type":"object","properties":{"button":{"type":"string","description":"'left' (default), 'right', or 'middle'"}},"additionalProperties":false})json"},
            {"key_down",
             R"json({"type":"object","properties":{"key":{"type":"string","description":"key name — same names as press_key (letters, digits, arrows, shift, ctrl, ...)"}},"required":["key"],"additionalProperties":false})json"},
            {"key_up",
             R"json({"type":"object","properties":{"key":{"type":"string","description":"key name — same names as press_key (letters, digits, arrows, shift, ctrl, ...)"}},"required":["key"],"additionalProperties":false})json"},
            {"type_text",
             R"json({"type":"object","properties":{"text":{"type":"string","description":"unicode text delivered to the focused text field via the input-rune stream (max 256 bytes)"}},"required":["text"],"additionalProperties":false})json"},
            {"gamepad_input",
             R"json({"type":"object","properties":{"control":{"type":"string","description":"standard-layout control — buttons: a,b,x,y,lb,rb,lt,rt,select,start,guide,l3,r3,dpad_up/down/left/right; axes: left_x,left_y,right_x,right_y"},"value":{"type":"number","description":"buttons: 0=released, 1=pressed (triggers 0..1); axes: -1..1"}},"required":["control","value"],"additionalProperties":false})json"},
            {"get_state_digest", R"json({"type":"object","additionalProperties":false})json"},
            {"get_state_digest_rows", R"json({"type":"object","additionalProperties":false})json"},
            {"resolve_blocker",
             R"json({"type":"object","properties":{"id":{"type":"string","description":"blocker id from get_state's blockers list, e.g. 'synergy_badge', 'crescendo_choice', 'enemy_intro'"},"choice":{"type":"string","description":"choice from the blocker's choices list (or its 1-based number); omit for single-choice blockers"}},"required":["id"],"additionalProperties":false})json"},
            {"get_ui", R"json({"type":"object","additionalProperties":false})json"},
            {"place_tower",
             R"json({"type":"object","properties":{"tower_id":{"type":"string","description":"tower definition ID, e.g. 'pulse' (see get_state or the codex for valid IDs)"},"x":{"type":"number","description":"world X coordinate (same space as tower positions in get_state); values in 0-1 are treated as screen fractions like click. Use get_placement_map for valid spots"},"y":{"type":"number","description":"world Y coordinate (0-1 treated as a screen fraction)"}},"required":["tower_id","x","y"],"additionalProperties":false})json"},
            {"upgrade_tower",
             R"json({"type":"object","properties":{"tower_id":{"type":"integer","minimum":0,"maximum":4294967295,"description":"numeric tower instance ID from get_state"}},"required":["tower_id"],"additionalProperties":false})json"},
            {"activate_ultimate",
             R"json({"type":"object","properties":{"tower_id":{"type":"integer","minimum":0,"maximum":4294967295,"description":"numeric tower instance ID from get_state"}},"required":["tower_id"],"additionalProperties":false})json"},
            {"undo_tower", R"json({"type":"object","additionalProperties":false})json"},
            {"sell_tower",
             R"json({"type":"object","properties":{"tower_id":{"type":"integer","minimum":0,"maximum":4294967295,"description":"numeric tower instance ID from get_state"}},"required":["tower_id"],"additionalProperties":false})json"},
            {"start_wave", R"json({"type":"object","additionalProperties":false})json"},
            {"set_game_speed",
             R"json({"type":"object","properties":{"index":{"type":"integer","description":"index into the game speed ladder [0.5, 1.0, 1.5, 2.0, 2.5, 5.0, 10.0, 25.0, 50.0, 100.0]; clamped to the active mode's maximum"}},"required":["index"],"additionalProperties":false})json"},
            {"set_time_mode",
             R"json({"type":"object","properties":{"mode":{"type":"string","description":"'frozen' halts the simulation while rendering continues (use step_ticks/advance_until to advance deterministically); 'realtime' resumes normal wall-clock simulation"}},"required":["mode"],"additionalProperties":false})json"},
            {"press_continue", R"json({"type":"object","additionalProperties":false})json"},
            {"step_ticks",
             R"json({"type":"object","properties":{"ticks":{"type":"integer","description":"number of 1/60s simulation ticks to advance synchronously (1-10800); independent of wall-clock time"}},"required":["ticks"],"additionalProperties":false})json"},
            {"advance_until",
             R"json({"type":"object","properties":{"condition":{"type":"string","description":"stop condition: 'victory_or_defeat' (reliable match terminal), 'wave_number_change' (next wave began — the per-wave loop primitive), 'overlay_blocking' (an ZAVO transmission froze the sim — press_continue to proceed), 'enemies_cleared', 'wave_complete', or 'lives_lost'. NOTE: waves auto-advance and stragglers overlap them, so enemies_cleared/wave_complete may never fire mid-match — prefer chunked step_ticks + get_state for reactive play"},"max_ticks":{"type":"integer","description":"safety cap on ticks to advance (default 3600 = 1 game-minute, max 36000)"}},"required":["condition"],"additionalProperties":false})json"},
            {"activate_aria",
             R"json({"type":"object","properties":{"slot":{"type":"integer","description":"ZAVO ability slot 0-3 (see get_state 'aria' for what's equipped and ready)"}},"required":["slot"],"additionalProperties":false})json"},
            {"aria_target",
             R"json({"type":"object","properties":{"x":{"type":"number","description":"world X coordinate for the cast (same space as tower positions)"},"y":{"type":"number","description":"world Y coordinate"}},"required":["x","y"],"additionalProperties":false})json"},
            {"activate_reprise", R"json({"type":"object","additionalProperties":false})json"},
            {"cycle_tower_mode",
             R"json({"type":"object","properties":{"tower_id":{"type":"integer","minimum":0,"maximum":4294967295,"description":"numeric tower instance ID from get_state"}},"required":["tower_id"],"additionalProperties":false})json"},
            {"set_targeting_mode",
             R"json({"type":"object","properties":{"tower_id":{"type":"integer","minimum":0,"maximum":4294967295,"description":"numeric tower instance ID from get_state"},"mode":{"type":"string","description":"targeting priority: default, first, last, strongest, closest, weakest, fastest, farthest, armored, shielded"},"filter":{"type":"integer","description":"air/ground filter: 0 any (default), 1 ground first, 2 air first, 3 air only (rogue)"}},"required":["tower_id","mode"],"additionalProperties":false})json"},
            {"set_paused",
             R"json({"type":"object","properties":{"paused":{"type":"boolean","description":"true to pause (real game-state pause, no menu overlay), false to resume"}},"required":["paused"],"additionalProperties":false})json"},
            {"click",
             R"json({"type":"object","properties":{"x":{"type":"number","description":"horizontal position as a 0-1 fraction of the screen (pixel_x / image_width from a screenshot)"},"y":{"type":"number","description":"vertical position as a 0-1 fraction of the screen"},"button":{"type":"string","description":"'left' (default), 'right', or 'middle'"}},"required":["x","y"],"additionalProperties":false})json"},
            {"move_cursor",
             R"json({"type":"object","properties":{"x":{"type":"number","description":"horizontal position as a 0-1 fraction of the screen"},"y":{"type":"number","description":"vertical position as a 0-1 fraction of the screen"},"ticks":{"type":"integer","description":"how many 1/60s ticks to hold the cursor there (default 30, max 600) — long enough for hover states and tooltips"}},"required":["x","y"],"additionalProperties":false})json"},
            {"press_key",
             R"json({"type":"object","properties":{"key":{"type":"string","description":"key name: a-z, 0-9, f1-f12, enter, escape, space, tab, backspace, delete, up/down/left/right, shift, ctrl, alt, meta, backquote, minus, equal, comma, period, slash, pageup, pagedown, home, end"}},"required":["key"],"additionalProperties":false})json"},
            {"load_level",
             R"json({"type":"object","properties":{"level":{"type":"integer","description":"campaign level number (1-75)"},"mode":{"type":"string","description":"'campaign' (default), 'endless', or 'maze'"},"seed":{"type":"integer","description":"simulation RNG seed for deterministic runs; omit for random"},"difficulty":{"type":"string","description":"'easy', 'normal' (default), 'hard', or 'extreme'"},"currency":{"type":["null","integer"],"description":"starting currency override (0 is honored); omit for the level default"},"lives":{"type":["null","integer"],"description":"starting lives override (0 is honored: next breach ends the run); omit for the level default"},"start_wave":{"type":"integer","description":"endless/maze only: start with the wave counter pre-advanced to this wave"},"play_intro":{"type":"boolean","description":"play the ZAVO briefing / tower showcase preamble instead of skipping straight to gameplay"},"record_stats":{"type":"boolean","description":"write victory rewards / high scores to the real save file (default false: test runs leave the save untouched)"},"start_frozen":{"type":"boolean","description":"freeze the simulation on the stage's very first tick, so no realtime elapses before your first step_ticks — the fully deterministic start"}},"required":["level"],"additionalProperties":false})json"},
};

TEST(ToolSchemas, EveryToolPublishesItsGoldenRow) {
  testing::FakeBridge bridge;
  ToolRegistry tools;
  registerTools(tools, bridge);
  ASSERT_EQ(tools.Tools().size(), std::size(kSchemas));
  for (std::size_t i = 0; i < std::size(kSchemas); ++i) {
    const Tool& tool = tools.Tools()[i];
    EXPECT_EQ(tool.name, kSchemas[i].name) << i;
    EXPECT_EQ(nlohmann::ordered_json::parse(SchemaJSON(tool.fields)), nlohmann::ordered_json::parse(kSchemas[i].schema))
        << tool.name;
  }
}

}  // namespace
}  // namespace lq::devmcp
