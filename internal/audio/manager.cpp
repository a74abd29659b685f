#include "internal/audio/manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/quote.h"

namespace lq::audio {
namespace {

constexpr std::int64_t kTickNanos = 16'666'666;
constexpr std::size_t kRecentCapacity = 64;

}  // namespace

Manager::Manager(std::string deviceID, std::string deviceName, ManagerOptions options)
    : deviceID_(std::move(deviceID)), deviceName_(std::move(deviceName)), options_(std::move(options)) {
  recentSounds_.reserve(kRecentCapacity);
  activeSFX_.reserve(kMaxVoices);
}

// The voices read the pool's buffers on the mixer's thread: they are closed
// before the buffers go.
Manager::~Manager() { Close(); }

std::unique_ptr<Manager> Manager::NewManagerWithDevice(std::string deviceID, std::string deviceName,
                                                       ManagerOptions options) {
  std::unique_ptr<Manager> m(new Manager(std::move(deviceID), std::move(deviceName), std::move(options)));
  if (base::Status s = m->initContext(); !s) {
    LQ_LOG("[AUDIO] NewManager: failed to initialize audio context: {}", s.error());
    m->initError_ = s.error();
    return m;
  }
  m->initialized_ = true;
  if (base::Status s = m->prepareSFXVoicePool(); !s) {
    LQ_LOG("[AUDIO] NewManager: failed to prewarm SFX voices: {}", s.error());
    m->initError_ = s.error();
    m->initialized_ = false;
    return m;
  }
  if (base::Status s = m->templates_.Prepare(); !s) {
    LQ_LOG("[AUDIO] NewManager: failed to prepare SFX templates: {}", s.error());
    m->closeSFXVoicePool();
    m->initError_ = s.error();
    m->initialized_ = false;
    return m;
  }
  // The music's analysers come with the music; until then none runs.
  LQ_LOG("[AUDIO] NewManager: created manager with analyzer=false, gridPulse=false, analysis_backend=none");
  return m;
}

base::Status Manager::initContext() {
  try {
    context_ = engine::audio::Context::NewContextWithDevice(48000, deviceID_, options_.platform);
  } catch (const std::exception& e) {
    return base::Failf("audio context panic: {}", e.what());
  }
  if (!context_) return base::Fail("failed to create audio context");
  return {};
}

base::Status Manager::prepareSFXVoicePool() {
  if (!context_) return base::Fail("audio: nil context while preparing SFX voices");
  sfxVoicePool_ = std::vector<sfxVoicePoolSlot>(kMaxVoices);
  sfxPCMArena_.assign(kMaxVoices * std::size_t(kSFXMaxBytes), 0);
  for (std::size_t i = 0; i < kMaxVoices; ++i) {
    sfxVoicePoolSlot& slot = sfxVoicePool_[i];
    slot.source.SetBuffer(std::span(sfxPCMArena_).subspan(i * std::size_t(kSFXMaxBytes), std::size_t(kSFXMaxBytes)),
                          kSFXMaxBytes);
    slot.player = context_->NewPlayer(&slot.source);
    slot.player->SetBufferSize(audioBufferSize_);
    slot.player->SetReusable(true);
    slot.player->SetVolume(0);
    // Started and paused once at volume 0, the voice joins the mixer before
    // the first request.
    slot.player->Play();
    slot.player->Pause();
    slot.source.beginWrite();
    std::span<std::uint8_t> buf = slot.source.Buffer();
    std::fill(buf.begin(), buf.end(), 0);
    slot.source.endWrite(0);
    if (base::Status s = slot.player->SetPosition(0); !s) {
      closeSFXVoicePool();
      return s;
    }
  }
  return {};
}

void Manager::closeSFXVoicePool() {
  for (sfxVoicePoolSlot& slot : sfxVoicePool_) {
    if (!slot.player) continue;
    slot.player->Pause();
    (void)slot.player->Close();
    slot.player.reset();
  }
  sfxVoicePool_.clear();
  sfxPCMArena_ = {};
  templates_.Clear();
}

void Manager::SetEnabled(bool on) {
  enabled_ = on;
  if (on) return;
  StopMusic();
  while (!activeSFX_.empty()) removeSFXVoice(activeSFX_.size() - 1);
  sfxMix_ = sfxMixState{};
}

void Manager::SetSFXVolume(double v) {
  sfxVolume_ = std::clamp(v, 0.0, 1.0);
  applySFXVoiceVolumes();
}

void Manager::SetMusicVolume(double v) { musicVolume_ = std::clamp(v, 0.0, 1.0); }

std::pair<std::string, std::string> Manager::GetStartupDevice() {
  std::lock_guard lock(mu_);
  return {deviceID_, deviceName_};
}

base::Status Manager::SwitchDevice(const std::string& deviceID, const std::string& deviceName) {
  std::lock_guard lock(mu_);
  LQ_LOG("[AUDIO] SwitchDevice: user selected {} ({}) - will apply on restart", base::Quote(deviceID), deviceName);
  return {};
}

void Manager::SetAudioBufferSize(std::int64_t ns) { audioBufferSize_ = ns <= 0 ? 200'000'000 : ns; }

void Manager::Close() {
  StopMusic();
  while (!activeSFX_.empty()) removeSFXVoice(activeSFX_.size() - 1);
  closeSFXVoicePool();
}

void Manager::Update() {
  if (!enabled_) return;
  updateSFXMix(kTickNanos);
}

// ------------------------------------------------------------ effects

bool Manager::TryPlaySound(std::int64_t sound) {
  if (!enabled_ || !context_) return false;
  if (recentSounds_.size() < kRecentCapacity) recentSounds_.push_back(sound);
  auto [mix, known] = soundMixSpecFor(sound);
  if (!known) return false;
  if (sfxVolume_ <= 0) return false;
  const sfxClock::time_point now = options_.now();
  if (!sfxMix_.cooldownAllows(mix, now)) return false;
  pruneSFXVoices();
  std::array<voiceRank, kMaxVoices> ranks{};
  for (std::size_t i = 0; i < activeSFX_.size(); ++i) ranks[i] = {activeSFX_[i].priority, activeSFX_[i].sequence};
  admission a = chooseSFXAdmission(std::span(ranks).first(activeSFX_.size()), mix.priority);
  if (!a.admitted) return false;
  if (a.victim >= 0) removeSFXVoice(std::size_t(a.victim));

  std::int64_t slotIndex = -1;
  for (std::size_t i = 0; i < sfxVoicePool_.size(); ++i) {
    if (!sfxVoicePool_[i].inUse && sfxVoicePool_[i].player) {
      slotIndex = std::int64_t(i);
      break;
    }
  }
  if (slotIndex < 0) return false;
  sfxVoicePoolSlot& slot = sfxVoicePool_[std::size_t(slotIndex)];
  slot.inUse = true;
  slot.player->Pause();
  slot.source.beginWrite();
  std::uint32_t code = currentKey_.load();
  audioreact::Key key{.Root = std::int64_t(code >> 1), .Minor = (code & 1) != 0};
  std::span<std::uint8_t> buf = slot.source.Buffer();
  std::optional<std::span<std::uint8_t>> pcm = templates_.CopyPrepared(buf, sound, key);
  if (!pcm) {
    // Into the voice's own buffer, which fits every sound: no render allocates.
    if (std::optional<PCM> fresh = renderSoundPCMInto(buf, sound, key); fresh && fresh->own.empty()) {
      pcm = fresh->bytes;
    }
  }
  if (!pcm) {
    slot.source.endWrite(0);
    slot.inUse = false;
    return false;
  }
  applyStereoPan16(*pcm, mix.panSpread > 0 ? sfxPan(sfxMix_.sequence, sound, mix.panSpread) : 0);
  slot.source.endWrite(std::int64_t(pcm->size()));
  if (!slot.player->SetPosition(0)) {
    slot.inUse = false;
    return false;
  }
  if (mix.duck.hold > 0 && sfxMix_.triggerDuck(mix.duck)) applySFXVoiceVolumes();
  sfxVoice v{slot.player.get(), mix.priority, mix.gain, sfxMix_.sequence, slotIndex};
  slot.player->SetVolume(voiceVolume(v));
  slot.player->Play();
  activeSFX_.push_back(v);
  sfxMix_.lastPlayed[mix.cooldownClass] = now;
  ++sfxMix_.sequence;
  return true;
}

void Manager::DrainRecentSounds(std::vector<std::int64_t>& out) {
  out.insert(out.end(), recentSounds_.begin(), recentSounds_.end());
  recentSounds_.clear();
}

double Manager::voiceVolume(const sfxVoice& v) const {
  double vol = kEffectMasterScale * sfxVolume_ * v.gain;
  if (sfxMix_.duckPriority > v.priority) vol *= sfxMix_.foregroundGain;
  return vol;
}

std::vector<double> Manager::VoiceVolumes() const {
  std::vector<double> out;
  for (const sfxVoice& v : activeSFX_) out.push_back(voiceVolume(v));
  return out;
}

void Manager::applySFXVoiceVolumes() {
  for (const sfxVoice& v : activeSFX_) {
    if (v.player) v.player->SetVolume(voiceVolume(v));
  }
}

void Manager::removeSFXVoice(std::size_t index) {
  const sfxVoice& v = activeSFX_[index];
  if (v.player) v.player->Pause();
  if (v.poolSlot >= 0 && std::size_t(v.poolSlot) < sfxVoicePool_.size())
    sfxVoicePool_[std::size_t(v.poolSlot)].inUse = false;
  activeSFX_.erase(activeSFX_.begin() + std::ptrdiff_t(index));
}

void Manager::pruneSFXVoices() {
  for (std::size_t i = activeSFX_.size(); i-- > 0;) {
    if (!activeSFX_[i].player || !activeSFX_[i].player->IsPlaying()) removeSFXVoice(i);
  }
}

void Manager::updateSFXMix(std::int64_t dt) {
  pruneSFXVoices();
  if (sfxMix_.updateDuck(dt)) applySFXVoiceVolumes();
}

}  // namespace lq::audio
