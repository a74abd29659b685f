// The active profile behind the manager's data lock, and the one way a change
// of it is counted. The save manager is a ProfileStore; the progression areas
// (crystals and towers, campaign records, the codex, ...) are bases of the
// manager that each reach the profile through it, so each area's operations
// live in a header of their own.
//
// A change is counted by requestSave: it raises the presentation revision,
// which the hub and page caches compare, and asks the manager to queue a
// write. It takes no lock and never blocks, so it may run with or without the
// data lock held.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "internal/save/profile.h"

namespace lq::save {

class ProfileStore {
 public:
  ProfileStore(const ProfileStore&) = delete;
  ProfileStore& operator=(const ProfileStore&) = delete;

  // Runs fn(const PlayerData&) under the shared data lock.
  template <class F>
  decltype(auto) ReadProfile(F&& fn) const {
    std::shared_lock lock(mu_);
    return std::forward<F>(fn)(std::as_const(*data_));
  }
  // Runs fn(PlayerData&) under the exclusive data lock and answers its
  // result; counts no change: the caller requests its saves.
  template <class F>
  decltype(auto) WriteProfile(F&& fn) {
    std::unique_lock lock(mu_);
    return std::forward<F>(fn)(*data_);
  }
  // Runs fn(PlayerData&) under the exclusive data lock; when it returns true
  // a save is requested after the lock is released.
  template <class F>
  void UpdateProfile(F&& fn) {
    if (WriteProfile(std::forward<F>(fn))) requestSave();
  }

  // Counts a profile change: raises the presentation revision and queues a
  // write unless the manager keeps its changes off the disk. Never waits.
  void requestSave() {
    presentationRevision_.fetch_add(1);
    queueSave();
  }
  // Raised on every profile change; presentation caches compare it.
  std::uint64_t PresentationRevision() const { return presentationRevision_.load(); }

 protected:
  explicit ProfileStore(PlayerData initial) : data_(std::make_shared<PlayerData>(std::move(initial))) {}
  virtual ~ProfileStore() = default;

  // Counts a save request and wakes the writer; a hermetic manager does
  // nothing here.
  virtual void queueSave() = 0;

  mutable std::shared_mutex mu_;
  // Guarded by mu_; replaced as a whole when another profile is activated,
  // so no rule keeps a reference to it across calls.
  std::shared_ptr<PlayerData> data_;
  std::atomic<std::uint64_t> presentationRevision_{0};
};

// A group of the manager's operations: reaches the profile through the store
// it is a part of.
class ProfileArea {
 protected:
  explicit ProfileArea(ProfileStore& store) : store_(store) {}
  ~ProfileArea() = default;
  ProfileArea(const ProfileArea&) = delete;
  ProfileArea& operator=(const ProfileArea&) = delete;

  ProfileStore& store_;
};

}  // namespace lq::save
