#include "cmd/desktop/game_scenes.h"

#include <memory>
#include <optional>

#include "cmd/desktop/app_views.h"
#include "cmd/desktop/hub_saves.h"
#include "internal/audio/manager.h"
#include "internal/data/init.h"
#include "internal/desktopapp/placeholder_scene.h"
#include "internal/haptics/haptics.h"
#include "internal/scenes/gameplay/manager_audio_player.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/profile_saves.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/screen_presentation.h"
#include "internal/scenes/mainmenu/mainmenu.h"
#include "internal/scenes/menuservices/menu_services.h"
#include "internal/scenes/profileselect/profileselect.h"
#include "internal/scenes/stageselect/stageselect.h"

namespace lq::desktop {
namespace {

// The title's and the profile screen's clicks and music through the audio
// manager. The waveform's screen size belongs to the music's analysis, which
// has nothing to size yet.
class menuAudio final : public menuservices::Audio {
 public:
  explicit menuAudio(audio::Manager* m) : m_(m) {}
  void PlaySound(int sound) override { m_->PlaySound(sound); }
  void PlayMusic(int track) override { m_->PlayMusic(track); }
  void SetScreenDimensions(int64_t, int64_t) override {}

 private:
  audio::Manager* m_;
};

// The encounter's taps on the platform's haptic layer.
class hapticTaps final : public gameplay::HapticsPlayer {
 public:
  void Perform(std::int64_t preset) override { haptics::Perform(preset); }
};

// The views the scenes are given, alive as long as the program runs.
struct programViews {
  programViews(game::Game& app, gameplay::Scene& encounter)
      : scenes(app),
        settings(*app.Save()),
        actions(app.Input() != nullptr ? app.Input()->Actions() : nullptr),
        gamepad(app.Input() != nullptr ? app.Input()->Gamepad() : nullptr),
        saves(*app.Save()),
        hub(*app.Save()),
        launcher(encounter),
        presentation(encounter) {
    if (audio::Manager* m = app.Audio() != nullptr ? app.Audio()->Manager() : nullptr) {
      encounterAudio.emplace(m);
      menus.emplace(m);
    }
  }
  desktop::sceneSwitch scenes;
  desktop::settingsView settings;
  input::Actions* actions;  // absent without controller support
  input::Gamepad* gamepad;
  gameplay::ProfileSaves saves;
  desktop::hubSaves hub;
  desktop::gameplayLauncher launcher;
  gameplay::ScreenPresentation presentation;
  // Absent in a silent game.
  std::optional<gameplay::ManagerAudioPlayer> encounterAudio;
  std::optional<menuAudio> menus;
  hapticTaps taps;
};

// The views outlive every scene: the scenes are released with the
// application object (the encounter before the save manager it writes to),
// the views only when the process ends.
programViews& views(game::Game& app, gameplay::Scene& encounter) {
  static programViews v(app, encounter);
  return v;
}

std::shared_ptr<game::Scene> makeTitle(programViews& v) {
  std::shared_ptr<mainmenu::Scene> title = mainmenu::Scene::New(&v.scenes);
  title->SetAudioManager(v.menus ? &*v.menus : nullptr);
  title->SetSaveManager(&v.settings);
  title->SetGamepad(v.gamepad);
  title->SetActions(v.actions);
  return title;
}

std::shared_ptr<game::Scene> makeProfileSelect(game::Game& app, programViews& v) {
  auto profiles = std::make_shared<profileselect::Scene>(&v.scenes);
  profiles->SetAudioManager(v.menus ? &*v.menus : nullptr);
  profiles->SetGameplayScene(&v.launcher);
  profiles->SetGamepad(v.gamepad);
  profiles->SetActions(v.actions);
  profiles->SetAchievements(nullptr);
  profiles->SetSaveManager(app.Save());
  return profiles;
}

std::shared_ptr<game::Scene> makeHub(programViews& v) {
  auto hub = std::make_shared<stageselect::Scene>(&v.scenes, &v.launcher);
  hub->SetSaveManager(&v.hub);
  hub->SetAudioManager(nullptr);
  hub->SetGamepad(v.gamepad);
  hub->SetActions(v.actions);
  return hub;
}

}  // namespace

desktopapp::SceneList GameScenes(game::Game& app) {
  // The encounter's tables come from the catalogue, before any scene exists.
  data::Init();
  gameplay::Init();
  auto encounter = std::make_shared<gameplay::Scene>();
  programViews& v = views(app, *encounter);
  encounter->SetSaveManager(&v.saves);
  encounter->SetInput(v.actions, v.gamepad);
  encounter->sceneSetter = &v.scenes;  // the report's and the menu's way out
  encounter->drawScratchPreparer = &v.scenes;
  encounter->SetPresentation(&v.presentation);
  if (v.encounterAudio) encounter->SetAudio(&*v.encounterAudio);
  encounter->haptics = &v.taps;
  desktopapp::SceneList scenes;
  scenes.emplace_back(game::SceneMainMenu, makeTitle(v));
  scenes.emplace_back(game::SceneProfileSelect, makeProfileSelect(app, v));
  scenes.emplace_back(game::SceneStageSelect, makeHub(v));
  scenes.emplace_back(game::SceneGameplay, encounter);
  for (game::SceneID id : {game::SceneRogue, game::SceneCredits}) {
    scenes.emplace_back(id, std::make_shared<desktopapp::PlaceholderScene>(id));
  }
  return scenes;
}

}  // namespace lq::desktop
