#include "internal/save/manager.h"

#include "base/log.h"
#include "internal/appdir/appdir.h"
#include "internal/data/init.h"
#include "internal/save/hermetic.h"

namespace lq::save {
namespace {

constexpr std::size_t kProfileBufferBytes = 65536;
constexpr std::size_t kKeyScratch = 256;
// The settings of the desktop game are those of the macOS platform.
constexpr std::string_view kSettingsPlatform = "darwin";

}  // namespace

Manager::Manager(std::string folder, bool hermetic, ManagerOptions options)
    : ProfileStore(defaultPlayerData()),
      TowerProgression(static_cast<ProfileStore&>(*this)),
      CampaignProgression(static_cast<ProfileStore&>(*this)),
      ModeRecords(static_cast<ProfileStore&>(*this)),
      HeroProgression(static_cast<ProfileStore&>(*this)),
      TowerSkills(static_cast<ProfileStore&>(*this)),
      FiringModes(static_cast<ProfileStore&>(*this)),
      TowerSkillCount(static_cast<ProfileStore&>(*this)),
      StarEconomy(static_cast<ProfileStore&>(*this)),
      ARIAAbilities(static_cast<ProfileStore&>(*this)),
      MasteryEconomy(static_cast<ProfileStore&>(*this)),
      SideRecords(static_cast<ProfileStore&>(*this)),
      EvolutionLoadouts(static_cast<ProfileStore&>(*this)),
      EvolutionSelection(static_cast<ProfileStore&>(*this)),
      EvolutionRewards(static_cast<ProfileStore&>(*this)),
      Codex(static_cast<ProfileStore&>(*this)),
      MatchStatistics(static_cast<ProfileStore&>(*this)),
      EndlessSnapshots(static_cast<ProfileStore&>(*this)),
      TrainingProgress(static_cast<ProfileStore&>(*this)),
      settings_(folder, hermetic, options.fileOps, kSettingsPlatform),
      saveDir_(std::move(folder)),
      hermetic_(hermetic),
      fileOps_(std::move(options.fileOps)),
      homeDir_(std::move(options.homeDir)),
      profileEncoder_(kProfileBufferBytes),
      worker_([this] { return doSave(); }, options.timings, std::move(options.clock)) {
  // Activating a profile unlocks towers by their catalogue levels, where a
  // tower without an entry counts as level 0: without the catalogue every
  // tower would be unlocked for good. Later calls do nothing.
  data::Init();

  // The depths at which the profile's maps occur: text keys at 1 to 3,
  // signed keys at 1 and 2, unsigned keys at 4.
  profileEncoder_.ReserveKeys(1, kKeyScratch, kKeyScratch);
  profileEncoder_.ReserveKeys(2, kKeyScratch, kKeyScratch);
  profileEncoder_.ReserveKeys(3, kKeyScratch, 0);
  profileEncoder_.ReserveKeys(4, 0, kKeyScratch);

  if (!hermetic_) {
    if (base::Status made = fileOps_.makeFolders(saveDir_, 0755); !made) {
      LQ_LOG("[SAVE] failed to create save dir {}: {}", saveDir_, made.error());
    }
    handleMigration();
    migrateToProfiles();
    settings_.loadSettingsForPlatform(kSettingsPlatform);
  }
  settings_.prepareSettingsPersistence();
  worker_.Start();
}

std::unique_ptr<Manager> Manager::newManagerWithDir(const std::string& folder, bool hermetic, ManagerOptions options) {
  return std::unique_ptr<Manager>(new Manager(folder, hermetic, std::move(options)));
}

std::unique_ptr<Manager> Manager::NewHermeticManagerWithDir(const std::string& folder) {
  return newManagerWithDir(folder, true);
}

std::unique_ptr<Manager> Manager::NewManager() { return newManagerWithDir(appdir::LanternquillDir(), HermeticMode()); }

Manager::~Manager() { Close(); }

void Manager::Close() { worker_.Close(); }

bool Manager::flushCurrent() { return worker_.flushCurrent(); }

void Manager::FlushNow() { (void)flushCurrent(); }

void Manager::SetSaveObserver(std::function<void(bool)> observer) {
  std::lock_guard io(saveMu_);
  saveObserver_ = std::move(observer);
}

void Manager::queueSave() {
  if (hermetic_) return;
  worker_.requestSave();
}

}  // namespace lq::save
