#include "internal/devmcp/tools.h"

#include <fmt/format.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "base/quote.h"
#include "internal/devmcp/image.h"
#include "internal/devmcp/records.h"

namespace lq::devmcp {
namespace {

constexpr std::string_view kScreenshotDescription =
    "Capture the exact frame the player currently sees (post-bloom, including HUD, overlays, and toasts) as a PNG "
    "image. Pair with set_time_mode('frozen') + step_ticks to capture specific simulation moments.";
constexpr std::string_view kStateDescription =
    "Structured JSON snapshot of the current game state: scene, mode, level, wave, lives, currency, game speed, sim "
    "tick, seed, placed towers, and enemy counts. The authoritative way to verify simulation logic; use screenshot "
    "for visuals.";
constexpr std::string_view kBurstDescription =
    "Capture N screenshots spaced K simulation ticks apart and return them labeled in order — for verifying "
    "animations, projectile motion, VFX timing, and transitions instead of guessing from a single still. Freeze the "
    "sim first for exact tick spacing (otherwise frames fall back to wall-clock pacing).";
constexpr std::string_view kScrollDescription =
    "Synthetic mouse-wheel scrolling at a normalized screen position (cursor pinned there so the list under it "
    "scrolls). Positive dy scrolls up/away, negative down/toward — same semantics as hardware Wheel().";
constexpr std::string_view kMouseDownDescription =
    "Press and HOLD a mouse button at a normalized position until mouse_up. Drag = mouse_down at the start point, "
    "move_cursor to the end point, mouse_up. Right button supported (map-editor delete, placement cancel).";
constexpr std::string_view kMouseUpDescription = "Release a mouse button held by mouse_down.";
constexpr std::string_view kKeyDownDescription =
    "Press and HOLD a key until key_up — for modifiers, held navigation, and anything that distinguishes tap from "
    "hold. just-pressed fires once; IsKeyPressed stays true across ticks.";
constexpr std::string_view kKeyUpDescription = "Release a key held by key_down.";
constexpr std::string_view kTypeTextDescription =
    "Type unicode text into the focused text field (profile names, seeds, editor fields) through the exact "
    "input-rune stream hardware keyboards feed. Use press_key enter/backspace for editing keys.";
constexpr std::string_view kGamepadDescription =
    "Drive a VIRTUAL standard-layout gamepad: set one button (0/1, triggers 0..1) or axis (-1..1) per call; state "
    "persists until changed, so press = set 1, wait a tick, set 0. The pad registers on first use and binds through "
    "the game's normal gamepad manager, so controller navigation is testable without hardware.";
constexpr std::string_view kUIDescription =
    "Current scene, focused control, and interactive items with NORMALIZED 0-1 bounds (JSON) — pass an item's center "
    "(x+w/2, y+h/2) straight to click. Menus report their buttons, tabs and cards; the content of the hub's tabs "
    "(stage cards, codex, options rows) is reached with the keyboard instead (arrows and enter, see the hint field). "
    "In gameplay use get_state.";
constexpr std::string_view kClickDescription =
    "Click at a normalized screen position (0-1 fractions — measure from a screenshot as pixel/image_dimension). "
    "Drives menus, the hub, roguelike drafting and every interface through the real input path, with correct "
    "just-pressed and just-released transitions. In frozen gameplay use the semantic tools instead: the scene skips "
    "input while frozen.";
constexpr std::string_view kMoveCursorDescription =
    "Pin the cursor at a normalized screen position for N ticks without clicking — for hover states and tooltips. "
    "Take a screenshot during the hold to see them.";
constexpr std::string_view kPressKeyDescription =
    "Press a keyboard key for one tick (e.g. 'escape' to back out of a menu, 'enter' to confirm, 'space' to start a "
    "wave, '1'-'8' to select towers).";

constexpr std::string_view kCleanCaptureDescription =
    "Enable or disable trailer-safe gameplay presentation. While enabled, blocking ZAVO transmissions and "
    "tutorial/showcase spotlights are automatically acknowledged and hidden, while the real HUD, waveform, combat, "
    "bosses, and VFX remain visible. Disable it for intentional narrative-overlay shots.";
constexpr std::string_view kCaptureModeDescription =
    "Mark an MCP-controlled recording session active or inactive. While active, single-player gameplay does not "
    "pause just because the capture or controller application holds the window focus, and the transient alert "
    "banners for flying, hive and support enemies are hidden. Pair it with set_clean_capture for combat shots, or "
    "keep clean capture off for shots meant to show companion panels.";
constexpr std::string_view kShowTransmissionDescription =
    "Stage a fully revealed authored ZAVO/Reprise transmission over the current gameplay. The id supplies the "
    "portrait's emotion and identity; text_override may shorten the body for a recording. Disable clean capture "
    "first; the panel is visible at once, even while gameplay is paused or frozen.";
constexpr std::string_view kDigestDescription =
    "Canonical SHA-256 over the core sim state (tick, currency, lives, score, wave, towers sorted by id, per-enemy "
    "type/pos/HP/path rows, enemy HP sums; floats quantized). Two identical runs produce identical digests at the "
    "same tick — the divergence probe for determinism and replay verification.";
constexpr std::string_view kDigestRowsDescription =
    "The pre-hash row table behind get_state_digest (one line per tower/enemy). When two runs' digests differ at a "
    "tick, diffing their row tables localizes exactly which entity diverged and by how much.";
constexpr std::string_view kResolveBlockerDescription =
    "Resolve a modal/blocking state from get_state's blockers list (synergy discovery, crescendo choice, escalation "
    "pick, enemy intro, Reprise intro prompt, endscreen, pause menu) through the same side-effect functions the "
    "input handlers call. This is the way out of modals that would otherwise wait for live device input in a frozen "
    "run; cinematics (boss_entrance, boss_death, reprise_rewind) resolve by themselves through step_ticks.";
constexpr std::string_view kPlaceTowerDescription =
    "Place a tower at a world position through the same validation as a real player click: placement collision, "
    "cost check, and — on real (record_stats) runs — roster legality (save unlocks, mode/challenge restrictions, "
    "hero selection) plus tutorial/showcase placement gates. Test runs (loaded without record_stats) skip only the "
    "roster and gate checks. Answers with the new tower's instance id, or the reason it was refused.";
constexpr std::string_view kUpgradeTowerDescription =
    "Upgrade a placed tower one level (0-3) by its numeric instance ID, with the same cost rules and validation as "
    "the upgrade button.";
constexpr std::string_view kUltimateDescription =
    "Fire a tower's charged ultimate by instance ID through the exact hotkey path — requires the tier-5 skill "
    "unlocked (get_skills) and a full charge.";
constexpr std::string_view kUndoTowerDescription =
    "Undo the most recent tower placement for a full refund, within the same short window as the player's undo "
    "hotkey.";
constexpr std::string_view kSellTowerDescription = "Sell a placed tower by its numeric instance ID (from get_state).";
constexpr std::string_view kStartWaveDescription =
    "Start the next enemy wave (same rules as the WAVE button, including early-send bonus credit).";
constexpr std::string_view kGameSpeedDescription =
    "Set the wall-clock game speed by ladder index (0=0.5x ... 9=100x, clamped per mode). Note: this scales dt per "
    "tick; for tick-faithful fast-forward use set_time_mode('frozen') + step_ticks instead.";
constexpr std::string_view kTimeModeDescription =
    "Freeze or resume the simulation clock. While frozen the game keeps rendering (screenshots work) but sim time "
    "only advances via step_ticks/advance_until — enabling deterministic, faster-than-realtime test runs.";
constexpr std::string_view kPressContinueDescription =
    "Acknowledge a blocking ZAVO transmission (the CLICK/ENTER/SPACE prompts that freeze the sim — get_state reports "
    "overlay_blocking). One virtual confirm press per call, consumed on the next tick: the first press completes the "
    "text reveal and the second dismisses the panel, so press, step ~30 ticks, and press again while the overlay is "
    "still shown.";
constexpr std::string_view kStepTicksDescription =
    "Synchronously advance the simulation by N 1/60s ticks (batched inside one frame, wall-clock independent — a "
    "game-minute resolves in well under a second). Use with set_time_mode('frozen') for deterministic stepping.";
constexpr std::string_view kAdvanceUntilDescription =
    "Advance the simulation until a condition is met or max_ticks elapse, then report what happened. Much faster "
    "than polling get_state in realtime.";
constexpr std::string_view kActivateAriaDescription =
    "Activate the ZAVO ability in slot 0-3 (same path as the Q/W/E/R hotkeys). Instant abilities (Fermata EMP) cast "
    "immediately; targeted ones arm targeting — follow with aria_target. Check readiness in get_state 'aria'.";
constexpr std::string_view kAriaTargetDescription =
    "Deliver the targeting click for an armed ZAVO ability at world coordinates. Dissonance firewalls take two calls "
    "(start point, then end point). get_state 'aria_targeting_slot' shows what's armed.";
constexpr std::string_view kActivateRepriseDescription =
    "Fire the Reprise rewind (undo recent damage/breaches) through the same path as the hotkey. get_state 'reprise' "
    "shows uses and cooldown.";
constexpr std::string_view kCycleTowerModeDescription =
    "Cycle a tower to its next unlocked mode (deferred through the standard 1.5s reconfigure). Fails if the tower has "
    "no alternate modes unlocked.";
constexpr std::string_view kTargetingDescription =
    "Set a tower's targeting priority and air/ground filter (requires the tower's manual-targeting unlock).";
constexpr std::string_view kLoadLevelDescription =
    "Jump directly into a level with optional deterministic seed and currency/lives overrides, skipping menus. "
    "Defaults to a perf-test run that never writes to the player's save. The scene fades in over ~0.5s; poll "
    "get_state to confirm arrival.";
constexpr std::string_view kSetPausedDescription =
    "Pause or resume via the real game-state pause (StatePaused — sim logic knows about it, unlike set_time_mode's "
    "MCP-only freeze). No pause-menu overlay is opened.";

// set_time_mode's two words; anything else is refused before the game is asked.
base::Result<std::string> SetTimeMode(Bridge& bridge, std::stop_token ctx, const timeModeArgs& a) {
  if (a.mode != "frozen" && a.mode != "realtime") {
    return base::Failf("mode must be 'frozen' or 'realtime', got {}", base::Quote(a.mode));
  }
  return bridge.SetTimeMode(ctx, a.mode == "frozen");
}

// load_level's difficulty name (any letter case) as its tier, absent
// currency and lives as -1, and skip intro as the negation of play_intro.
base::Result<std::string> LoadLevel(Bridge& bridge, std::stop_token ctx, const loadLevelArgs& a) {
  std::string name(a.difficulty);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::int64_t tier = 0;
  if (name == "easy") {
    tier = 0;
  } else if (name == "normal" || name.empty()) {
    tier = 1;
  } else if (name == "hard") {
    tier = 2;
  } else if (name == "extreme") {
    tier = 3;
  } else {
    return base::Failf("difficulty must be easy, normal, hard, or extreme; got {}", base::Quote(a.difficulty));
  }
  return bridge.LoadLevel(ctx, a.level, a.mode, a.seed, a.currency.value_or(-1), a.lives.value_or(-1), a.start_wave,
                          tier, !a.play_intro, a.record_stats, a.start_frozen);
}

ContentItem ImageItem(std::vector<std::uint8_t> png) {
  return ContentItem{ContentItem::Kind::Image, {}, std::move(png)};
}

ContentItem TextItem(std::string text) { return ContentItem{ContentItem::Kind::Text, std::move(text), {}}; }

// Registers a tool that builds its own result (the image tools).
template <class R, std::size_t N, class Handler>
void imageTool(ToolRegistry& registry, std::string_view name, std::string_view description,
               const std::array<Field<R>, N>& fields, Handler handler) {
  registry.Add(Tool{std::string(name), std::string(description), SpecsOf<R>(fields),
                    [&fields, handler](std::stop_token ctx, std::span<const ArgValue> values) {
                      return handler(ctx, RecordFrom<R>(fields, values));
                    }});
}

std::int64_t CapOf(std::int64_t maxDim, std::int64_t fallback) {
  if (maxDim < 1) return fallback;
  return std::max<std::int64_t>(maxDim, 320);
}

ToolResult Screenshot(Bridge& bridge, std::stop_token ctx, const screenshotArgs& a) {
  auto frame = bridge.ScreenshotRGBA(ctx);
  if (!frame) return ToolResult::Error(frame.error().Text());
  if (a.region_w > 0 || a.region_h > 0) {
    auto cropped = cropRGBA(frame->pixels, frame->width, frame->height, a.region_x, a.region_y, a.region_w, a.region_h);
    if (!cropped) return ToolResult::Error(cropped.error().Text());
    frame = std::move(cropped);
  }
  auto png = encodeFramePNG(frame->pixels, frame->width, frame->height, CapOf(a.max_dim, 1600));
  if (!png) return ToolResult::Error(png.error().Text());
  std::string label = fmt::format("frame captured ({}x{})", png->width, png->height);
  return ToolResult{{ImageItem(std::move(png->bytes)), TextItem(std::move(label))}, false};
}

// Waits the wall-clock stand-in for a step that could not run; a cancelled
// call stops waiting at once.
void WaitTicksOfWallClock(std::stop_token ctx, std::int64_t ticks) {
  std::mutex m;
  std::condition_variable_any cv;
  std::unique_lock lock(m);
  cv.wait_for(lock, ctx, std::chrono::microseconds(ticks * 1'000'000 / 60), [] { return false; });
}

ToolResult CaptureBurst(Bridge& bridge, std::stop_token ctx, const burstArgs& a) {
  std::int64_t count = a.frames < 1 ? 6 : std::min<std::int64_t>(a.frames, 12);
  std::int64_t spacing = a.every_ticks < 1 ? 30 : std::min<std::int64_t>(a.every_ticks, 600);
  std::int64_t cap = CapOf(a.max_dim, 800);
  ToolResult result;
  for (std::int64_t i = 0; i < count; ++i) {
    std::string label = fmt::format("frame {}/{} (t+{} ticks)", i + 1, count, i * spacing);
    if (i > 0 && !bridge.StepTicks(ctx, spacing)) {
      WaitTicksOfWallClock(ctx, spacing);
      label += " [wall-clock spacing]";
    }
    auto frame = bridge.ScreenshotRGBA(ctx);
    if (!frame) return ToolResult::Error(fmt::format("frame {}: {}", i + 1, frame.error().Text()));
    auto png = encodeFramePNG(frame->pixels, frame->width, frame->height, cap);
    if (!png) return ToolResult::Error(png.error().Text());
    result.content.push_back(TextItem(std::move(label)));
    result.content.push_back(ImageItem(std::move(png->bytes)));
  }
  return result;
}

}  // namespace

void registerTools(ToolRegistry& registry, Bridge& bridge) {
  Bridge* b = &bridge;
  using ctx_t = std::stop_token;
  imageTool(registry, "screenshot", kScreenshotDescription, screenshotArgs::kFields,
            [b](ctx_t ctx, const screenshotArgs& a) { return Screenshot(*b, ctx, a); });
  stringTool(registry, "get_state", kStateDescription, stateArgs::kFields, [b](ctx_t ctx, const stateArgs& a) {
    return b->StateJSON(ctx, a.include_enemies, a.max_enemies <= 0 ? 50 : a.max_enemies);
  });
  stringTool(registry, "set_clean_capture", kCleanCaptureDescription, cleanCaptureArgs::kFields,
             [b](ctx_t ctx, const cleanCaptureArgs& a) { return b->SetCleanCapture(ctx, a.enabled); });
  stringTool(registry, "set_capture_mode", kCaptureModeDescription, cleanCaptureArgs::kFields,
             [b](ctx_t ctx, const cleanCaptureArgs& a) { return b->SetCaptureMode(ctx, a.enabled); });
  stringTool(registry, "show_transmission", kShowTransmissionDescription, transmissionArgs::kFields,
             [b](ctx_t ctx, const transmissionArgs& a) { return b->ShowTransmission(ctx, a.id, a.text_override); });
  imageTool(registry, "capture_burst", kBurstDescription, burstArgs::kFields,
            [b](ctx_t ctx, const burstArgs& a) { return CaptureBurst(*b, ctx, a); });
  stringTool(registry, "scroll", kScrollDescription, scrollArgs::kFields,
             [b](ctx_t ctx, const scrollArgs& a) { return b->Scroll(ctx, a.x, a.y, a.dx, a.dy); });
  stringTool(registry, "mouse_down", kMouseDownDescription, mouseDownArgs::kFields,
             [b](ctx_t ctx, const mouseDownArgs& a) { return b->MouseDown(ctx, a.x, a.y, a.button); });
  stringTool(registry, "mouse_up", kMouseUpDescription, mouseUpArgs::kFields,
             [b](ctx_t ctx, const mouseUpArgs& a) { return b->MouseUp(ctx, a.button); });
  stringTool(registry, "key_down", kKeyDownDescription, keyHoldArgs::kFields,
             [b](ctx_t ctx, const keyHoldArgs& a) { return b->KeyDown(ctx, a.key); });
  stringTool(registry, "key_up", kKeyUpDescription, keyHoldArgs::kFields,
             [b](ctx_t ctx, const keyHoldArgs& a) { return b->KeyUp(ctx, a.key); });
  stringTool(registry, "type_text", kTypeTextDescription, typeTextArgs::kFields,
             [b](ctx_t ctx, const typeTextArgs& a) { return b->TypeText(ctx, a.text); });
  stringTool(registry, "gamepad_input", kGamepadDescription, gamepadArgs::kFields,
             [b](ctx_t ctx, const gamepadArgs& a) { return b->GamepadInput(ctx, a.control, a.value); });
  stringTool(registry, "get_state_digest", kDigestDescription, emptyArgs::kFields,
             [b](ctx_t ctx, const emptyArgs&) { return b->StateDigest(ctx); });
  stringTool(registry, "get_state_digest_rows", kDigestRowsDescription, emptyArgs::kFields,
             [b](ctx_t ctx, const emptyArgs&) { return b->StateDigestRows(ctx); });
  stringTool(registry, "resolve_blocker", kResolveBlockerDescription, resolveBlockerArgs::kFields,
             [b](ctx_t ctx, const resolveBlockerArgs& a) { return b->ResolveBlocker(ctx, a.id, a.choice); });
  stringTool(registry, "get_ui", kUIDescription, emptyArgs::kFields,
             [b](ctx_t ctx, const emptyArgs&) { return b->UIState(ctx); });
  stringTool(registry, "place_tower", kPlaceTowerDescription, placeTowerArgs::kFields,
             [b](ctx_t ctx, const placeTowerArgs& a) { return b->PlaceTower(ctx, a.tower_id, a.x, a.y); });
  stringTool(registry, "upgrade_tower", kUpgradeTowerDescription, sellTowerArgs::kFields,
             [b](ctx_t ctx, const sellTowerArgs& a) { return b->UpgradeTower(ctx, a.tower_id); });
  stringTool(registry, "activate_ultimate", kUltimateDescription, sellTowerArgs::kFields,
             [b](ctx_t ctx, const sellTowerArgs& a) { return b->ActivateUltimate(ctx, a.tower_id); });
  stringTool(registry, "undo_tower", kUndoTowerDescription, emptyArgs::kFields,
             [b](ctx_t ctx, const emptyArgs&) { return b->UndoTower(ctx); });
  stringTool(registry, "sell_tower", kSellTowerDescription, sellTowerArgs::kFields,
             [b](ctx_t ctx, const sellTowerArgs& a) { return b->SellTower(ctx, a.tower_id); });
  stringTool(registry, "start_wave", kStartWaveDescription, emptyArgs::kFields,
             [b](ctx_t ctx, const emptyArgs&) { return b->StartWave(ctx); });
  stringTool(registry, "set_game_speed", kGameSpeedDescription, gameSpeedArgs::kFields,
             [b](ctx_t ctx, const gameSpeedArgs& a) { return b->SetGameSpeed(ctx, a.index); });
  stringTool(registry, "set_time_mode", kTimeModeDescription, timeModeArgs::kFields,
             [b](ctx_t ctx, const timeModeArgs& a) { return SetTimeMode(*b, ctx, a); });
  stringTool(registry, "press_continue", kPressContinueDescription, emptyArgs::kFields,
             [b](ctx_t ctx, const emptyArgs&) { return b->PressContinue(ctx); });
  stringTool(registry, "step_ticks", kStepTicksDescription, stepArgs::kFields,
             [b](ctx_t ctx, const stepArgs& a) { return b->StepTicks(ctx, a.ticks); });
  stringTool(registry, "advance_until", kAdvanceUntilDescription, advanceArgs::kFields,
             [b](ctx_t ctx, const advanceArgs& a) { return b->AdvanceUntil(ctx, a.condition, a.max_ticks); });
  stringTool(registry, "activate_aria", kActivateAriaDescription, ariaSlotArgs::kFields,
             [b](ctx_t ctx, const ariaSlotArgs& a) { return b->ActivateARIA(ctx, a.slot); });
  stringTool(registry, "aria_target", kAriaTargetDescription, ariaTargetArgs::kFields,
             [b](ctx_t ctx, const ariaTargetArgs& a) { return b->AriaTarget(ctx, a.x, a.y); });
  stringTool(registry, "activate_reprise", kActivateRepriseDescription, emptyArgs::kFields,
             [b](ctx_t ctx, const emptyArgs&) { return b->ActivateReprise(ctx); });
  stringTool(registry, "cycle_tower_mode", kCycleTowerModeDescription, towerModeArgs::kFields,
             [b](ctx_t ctx, const towerModeArgs& a) { return b->CycleTowerMode(ctx, a.tower_id); });
  stringTool(registry, "set_targeting_mode", kTargetingDescription, targetingArgs::kFields,
             [b](ctx_t ctx, const targetingArgs& a) { return b->SetTargeting(ctx, a.tower_id, a.mode, a.filter); });
  stringTool(registry, "set_paused", kSetPausedDescription, pausedArgs::kFields,
             [b](ctx_t ctx, const pausedArgs& a) { return b->SetPaused(ctx, a.paused); });
  stringTool(registry, "click", kClickDescription, clickArgs::kFields,
             [b](ctx_t ctx, const clickArgs& a) { return b->Click(ctx, a.x, a.y, a.button); });
  stringTool(registry, "move_cursor", kMoveCursorDescription, moveCursorArgs::kFields,
             [b](ctx_t ctx, const moveCursorArgs& a) { return b->MoveCursor(ctx, a.x, a.y, a.ticks); });
  stringTool(registry, "press_key", kPressKeyDescription, pressKeyArgs::kFields,
             [b](ctx_t ctx, const pressKeyArgs& a) { return b->PressKey(ctx, a.key); });
  stringTool(registry, "load_level", kLoadLevelDescription, loadLevelArgs::kFields,
             [b](ctx_t ctx, const loadLevelArgs& a) { return LoadLevel(*b, ctx, a); });
}

}  // namespace lq::devmcp
