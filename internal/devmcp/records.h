// The argument records of the developer tools, each with its field table.
// The records are the tools' published input schemas: names, descriptions and
// field order are a wire format that agents read.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "internal/devmcp/args.h"

namespace lq::devmcp {

struct emptyArgs {
  static constexpr std::array<Field<emptyArgs>, 0> kFields{};
};

struct screenshotArgs {
  std::int64_t max_dim = 0;
  double region_x = 0, region_y = 0, region_w = 0, region_h = 0;
  static constexpr std::array<Field<screenshotArgs>, 5> kFields{{
      {"max_dim", false,
       "optional long-edge pixel cap for the returned image (default 1600, min 320); the frame is box-downscaled by "
       "an integer factor to fit",
       &screenshotArgs::max_dim},
      {"region_x", false, "optional crop: left edge as a 0-1 fraction of the screen", &screenshotArgs::region_x},
      {"region_y", false, "optional crop: top edge as a 0-1 fraction", &screenshotArgs::region_y},
      {"region_w", false,
       "optional crop: width as a 0-1 fraction (0 = full width). Cropping first, then downscaling, yields "
       "full-resolution detail of small UI regions",
       &screenshotArgs::region_w},
      {"region_h", false, "optional crop: height as a 0-1 fraction (0 = full height)", &screenshotArgs::region_h},
  }};
};

struct burstArgs {
  std::int64_t frames = 0, every_ticks = 0, max_dim = 0;
  static constexpr std::array<Field<burstArgs>, 3> kFields{{
      {"frames", false, "number of frames to capture (default 6, max 12)", &burstArgs::frames},
      {"every_ticks", false,
       "simulation ticks between frames (default 30 = 0.5s of game time; 1-600). With the sim frozen the spacing is "
       "exact; otherwise it falls back to wall-clock pacing",
       &burstArgs::every_ticks},
      {"max_dim", false,
       "long-edge pixel cap per frame (default 800, min 320) — keep small, every frame is a full image",
       &burstArgs::max_dim},
  }};
};

struct stateArgs {
  bool include_enemies = false;
  std::int64_t max_enemies = 0;
  static constexpr std::array<Field<stateArgs>, 2> kFields{{
      {"include_enemies", false, "include a per-enemy list (position, health) in addition to the per-type counts",
       &stateArgs::include_enemies},
      {"max_enemies", false, "cap on the per-enemy list length (default 50)", &stateArgs::max_enemies},
  }};
};

struct scrollArgs {
  double x = 0, y = 0, dx = 0, dy = 0;
  static constexpr std::array<Field<scrollArgs>, 4> kFields{{
      {"x", true, "horizontal position as a 0-1 fraction of the screen (cursor is pinned here while scrolling)",
       &scrollArgs::x},
      {"y", true, "vertical position as a 0-1 fraction of the screen", &scrollArgs::y},
      {"dx", false, "horizontal wheel delta", &scrollArgs::dx},
      {"dy", true, "vertical wheel delta; positive scrolls up/away, negative down/toward", &scrollArgs::dy},
  }};
};

struct mouseDownArgs {
  double x = 0, y = 0;
  std::string button;
  static constexpr std::array<Field<mouseDownArgs>, 3> kFields{{
      {"x", true, "0-1 fraction of the screen", &mouseDownArgs::x},
      {"y", true, "0-1 fraction of the screen", &mouseDownArgs::y},
      {"button", false, "'left' (default), 'right', or 'middle'", &mouseDownArgs::button},
  }};
};

struct mouseUpArgs {
  std::string button;
  static constexpr std::array<Field<mouseUpArgs>, 1> kFields{{
      {"button", false, "'left' (default), 'right', or 'middle'", &mouseUpArgs::button},
  }};
};

struct keyHoldArgs {
  std::string key;
  static constexpr std::array<Field<keyHoldArgs>, 1> kFields{{
      {"key", true, "key name — same names as press_key (letters, digits, arrows, shift, ctrl, ...)",
       &keyHoldArgs::key},
  }};
};

struct typeTextArgs {
  std::string text;
  static constexpr std::array<Field<typeTextArgs>, 1> kFields{{
      {"text", true, "unicode text delivered to the focused text field via the input-rune stream (max 256 bytes)",
       &typeTextArgs::text},
  }};
};

struct gamepadArgs {
  std::string control;
  double value = 0;
  static constexpr std::array<Field<gamepadArgs>, 2> kFields{{
      {"control", true,
       "standard-layout control — buttons: a,b,x,y,lb,rb,lt,rt,select,start,guide,l3,r3,dpad_up/down/left/right; "
       "axes: left_x,left_y,right_x,right_y",
       &gamepadArgs::control},
      {"value", true, "buttons: 0=released, 1=pressed (triggers 0..1); axes: -1..1", &gamepadArgs::value},
  }};
};

struct clickArgs {
  double x = 0, y = 0;
  std::string button;
  static constexpr std::array<Field<clickArgs>, 3> kFields{{
      {"x", true, "horizontal position as a 0-1 fraction of the screen (pixel_x / image_width from a screenshot)",
       &clickArgs::x},
      {"y", true, "vertical position as a 0-1 fraction of the screen", &clickArgs::y},
      {"button", false, "'left' (default), 'right', or 'middle'", &clickArgs::button},
  }};
};

struct moveCursorArgs {
  double x = 0, y = 0;
  std::int64_t ticks = 0;
  static constexpr std::array<Field<moveCursorArgs>, 3> kFields{{
      {"x", true, "horizontal position as a 0-1 fraction of the screen", &moveCursorArgs::x},
      {"y", true, "vertical position as a 0-1 fraction of the screen", &moveCursorArgs::y},
      {"ticks", false,
       "how many 1/60s ticks to hold the cursor there (default 30, max 600) — long enough for hover states and "
       "tooltips",
       &moveCursorArgs::ticks},
  }};
};

struct pressKeyArgs {
  std::string key;
  static constexpr std::array<Field<pressKeyArgs>, 1> kFields{{
      {"key", true,
       "key name: a-z, 0-9, f1-f12, enter, escape, space, tab, backspace, delete, up/down/left/right, shift, ctrl, "
       "alt, meta, backquote, minus, equal, comma, period, slash, pageup, pagedown, home, end",
       &pressKeyArgs::key},
  }};
};

struct placeTowerArgs {
  std::string tower_id;
  double x = 0, y = 0;
  static constexpr std::array<Field<placeTowerArgs>, 3> kFields{{
      {"tower_id", true, "tower definition ID, e.g. 'pulse' (see get_state or the codex for valid IDs)",
       &placeTowerArgs::tower_id},
      {"x", true,
       "world X coordinate (same space as tower positions in get_state); values in 0-1 are treated as screen "
       "fractions like click. Use get_placement_map for valid spots",
       &placeTowerArgs::x},
      {"y", true, "world Y coordinate (0-1 treated as a screen fraction)", &placeTowerArgs::y},
  }};
};

inline constexpr std::string_view kTowerInstanceDescription = "numeric tower instance ID from get_state";

struct sellTowerArgs {
  std::uint32_t tower_id = 0;
  static constexpr std::array<Field<sellTowerArgs>, 1> kFields{{
      {"tower_id", true, kTowerInstanceDescription, &sellTowerArgs::tower_id},
  }};
};

struct towerModeArgs {
  std::uint32_t tower_id = 0;
  static constexpr std::array<Field<towerModeArgs>, 1> kFields{{
      {"tower_id", true, kTowerInstanceDescription, &towerModeArgs::tower_id},
  }};
};

struct targetingArgs {
  std::uint32_t tower_id = 0;
  std::string mode;
  std::int64_t filter = 0;
  static constexpr std::array<Field<targetingArgs>, 3> kFields{{
      {"tower_id", true, kTowerInstanceDescription, &targetingArgs::tower_id},
      {"mode", true,
       "targeting priority: default, first, last, strongest, closest, weakest, fastest, farthest, armored, shielded",
       &targetingArgs::mode},
      {"filter", false, "air/ground filter: 0 any (default), 1 ground first, 2 air first, 3 air only (rogue)",
       &targetingArgs::filter},
  }};
};

struct transmissionArgs {
  std::string id, text_override;
  static constexpr std::array<Field<transmissionArgs>, 2> kFields{{
      {"id", true, "authored transmission id, e.g. 'reprise_brace', 'reprise_warning', or an overlay transmission id",
       &transmissionArgs::id},
      {"text_override", false,
       "optional shorter capture-specific body copy; empty uses the authored transmission text while retaining its "
       "label/emotion",
       &transmissionArgs::text_override},
  }};
};

struct gameSpeedArgs {
  std::int64_t index = 0;
  static constexpr std::array<Field<gameSpeedArgs>, 1> kFields{{
      {"index", true,
       "index into the game speed ladder [0.5, 1.0, 1.5, 2.0, 2.5, 5.0, 10.0, 25.0, 50.0, 100.0]; clamped to the "
       "active mode's maximum",
       &gameSpeedArgs::index},
  }};
};

struct pausedArgs {
  bool paused = false;
  static constexpr std::array<Field<pausedArgs>, 1> kFields{{
      {"paused", true, "true to pause (real game-state pause, no menu overlay), false to resume",
       &pausedArgs::paused},
  }};
};

struct ariaSlotArgs {
  std::int64_t slot = 0;
  static constexpr std::array<Field<ariaSlotArgs>, 1> kFields{{
      {"slot", true, "ZAVO ability slot 0-3 (see get_state 'aria' for what's equipped and ready)",
       &ariaSlotArgs::slot},
  }};
};

struct ariaTargetArgs {
  double x = 0, y = 0;
  static constexpr std::array<Field<ariaTargetArgs>, 2> kFields{{
      {"x", true, "world X coordinate for the cast (same space as tower positions)", &ariaTargetArgs::x},
      {"y", true, "world Y coordinate", &ariaTargetArgs::y},
  }};
};

struct timeModeArgs {
  std::string mode;
  static constexpr std::array<Field<timeModeArgs>, 1> kFields{{
      {"mode", true,
       "'frozen' halts the simulation while rendering continues (use step_ticks/advance_until to advance "
       "deterministically); 'realtime' resumes normal wall-clock simulation",
       &timeModeArgs::mode},
  }};
};

struct stepArgs {
  std::int64_t ticks = 0;
  static constexpr std::array<Field<stepArgs>, 1> kFields{{
      {"ticks", true,
       "number of 1/60s simulation ticks to advance synchronously (1-10800); independent of wall-clock time",
       &stepArgs::ticks},
  }};
};

struct advanceArgs {
  std::string condition;
  std::int64_t max_ticks = 0;
  static constexpr std::array<Field<advanceArgs>, 2> kFields{{
      {"condition", true,
       "stop condition: 'victory_or_defeat' (reliable match terminal), 'wave_number_change' (next wave began — the "
       "per-wave loop primitive), 'overlay_blocking' (an ZAVO transmission froze the sim — press_continue to "
       "proceed), 'enemies_cleared', 'wave_complete', or 'lives_lost'. NOTE: waves auto-advance and stragglers "
       "overlap them, so enemies_cleared/wave_complete may never fire mid-match — prefer chunked step_ticks + "
       "get_state for reactive play",
       &advanceArgs::condition},
      {"max_ticks", false, "safety cap on ticks to advance (default 3600 = 1 game-minute, max 36000)",
       &advanceArgs::max_ticks},
  }};
};

struct cleanCaptureArgs {
  bool enabled = false;
  static constexpr std::array<Field<cleanCaptureArgs>, 1> kFields{{
      {"enabled", true,
       "true suppresses ZAVO transmissions, tutorials, spotlights, and related capture-obscuring UI while "
       "automatically advancing their gameplay gates; false restores normal presentation",
       &cleanCaptureArgs::enabled},
  }};
};

struct resolveBlockerArgs {
  std::string id, choice;
  static constexpr std::array<Field<resolveBlockerArgs>, 2> kFields{{
      {"id", true, "blocker id from get_state's blockers list, e.g. 'synergy_badge', 'crescendo_choice', 'enemy_intro'",
       &resolveBlockerArgs::id},
      {"choice", false,
       "choice from the blocker's choices list (or its 1-based number); omit for single-choice blockers",
       &resolveBlockerArgs::choice},
  }};
};

struct loadLevelArgs {
  std::int64_t level = 0;
  std::string mode;
  std::int64_t seed = 0;
  std::string difficulty;
  std::optional<std::int64_t> currency, lives;
  std::int64_t start_wave = 0;
  bool play_intro = false, record_stats = false, start_frozen = false;
  static constexpr std::array<Field<loadLevelArgs>, 10> kFields{{
      {"level", true, "campaign level number (1-75)", &loadLevelArgs::level},
      {"mode", false, "'campaign' (default), 'endless', or 'maze'", &loadLevelArgs::mode},
      {"seed", false, "simulation RNG seed for deterministic runs; omit for random", &loadLevelArgs::seed},
      {"difficulty", false, "'easy', 'normal' (default), 'hard', or 'extreme'", &loadLevelArgs::difficulty},
      {"currency", false, "starting currency override (0 is honored); omit for the level default",
       &loadLevelArgs::currency},
      {"lives", false, "starting lives override (0 is honored: next breach ends the run); omit for the level default",
       &loadLevelArgs::lives},
      {"start_wave", false, "endless/maze only: start with the wave counter pre-advanced to this wave",
       &loadLevelArgs::start_wave},
      {"play_intro", false, "play the ZAVO briefing / tower showcase preamble instead of skipping straight to gameplay",
       &loadLevelArgs::play_intro},
      {"record_stats", false,
       "write victory rewards / high scores to the real save file (default false: test runs leave the save "
       "untouched)",
       &loadLevelArgs::record_stats},
      {"start_frozen", false,
       "freeze the simulation on the stage's very first tick, so no realtime elapses before your first step_ticks "
       "— the fully deterministic start",
       &loadLevelArgs::start_frozen},
  }};
};

}  // namespace lq::devmcp
