// What the front scenes and the hub ask of the shared services: named input
// actions, menu sounds and music, and the controller's virtual cursor. Each
// is a role an implementation may fill; a scene tolerates any of them being
// absent (no sounds, no actions, mouse only).
#pragma once

#include <cstdint>

namespace lq::menuservices {

// The named actions the menus read, by their index in the action table.
enum class GameAction : int {
  NavUp = 20,
  NavDown = 21,
  Confirm = 18,
  Cancel = 19,
  NavLeft = 22,
  NavRight = 23,
};

class Actions {
 public:
  virtual ~Actions() = default;
  // The action's keyboard or controller binding went down on this tick.
  virtual bool JustPressed(GameAction action) = 0;
};

// Sounds and tracks of the menus.
inline constexpr int kSoundConfirm = 11;  // "ui_confirm"
inline constexpr int kSoundCancel = 12;   // "ui_cancel"
inline constexpr int kMenuMusic = 1;

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlaySound(int sound) = 0;
  // Starts the track unless it already plays.
  virtual void PlayMusic(int track) = 0;
  virtual void SetScreenDimensions(int64_t w, int64_t h) = 0;
};

// The controller as the menus see it.
struct GamepadState {
  bool Connected = false;
  bool CursorActive = false;  // the controller drives the virtual cursor
  double CursorX = 0, CursorY = 0;
  bool Confirm = false;  // its confirm button went down on this tick
  int Family = 0;
};

class Gamepad {
 public:
  virtual ~Gamepad() = default;
  virtual GamepadState State() const = 0;
};

// The default keyboard bindings, read from the engine's key edges: Enter or
// Space confirms, Escape cancels, the arrow keys navigate.
class KeyboardActions final : public Actions {
 public:
  bool JustPressed(GameAction action) override;
};

}  // namespace lq::menuservices
