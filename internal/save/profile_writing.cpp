// The worker's write of the active profile: encoded under the shared data
// lock into the manager's own writer, then put on disk as a snapshot with
// rolling backups (persistence.h).
#include "base/json/bind.h"
#include "base/log.h"
#include "internal/save/manager.h"
#include "internal/save/persistence.h"

namespace lq::save {

bool Manager::doSave() {
  std::lock_guard io(saveMu_);
  if (saveObserver_) saveObserver_(true);
  struct TellEnd {
    const std::function<void(bool)>& observer;
    ~TellEnd() {
      if (observer) observer(false);
    }
  } tellEnd{saveObserver_};

  std::string path;
  std::string_view bytes;
  {
    std::shared_lock lock(mu_);
    if (hermetic_ || activeSlot_ < 0) return true;
    path = filePath_;
    base::Result<std::string_view> encoded = base::json::Encode(profileEncoder_, *data_);
    if (!encoded) {
      LQ_LOG("[SAVE] marshal error: {}", encoded.error());
      return false;
    }
    bytes = *encoded;  // the encoder's buffer, used only under saveMu
  }
  return persistProfileSnapshot(fileOps_, path, bytes);
}

}  // namespace lq::save
