// One bounded cache serves every cache of the text layer (shaped lines,
// glyph data, glyph images). Entries are stamped with the engine tick of
// their last use; once a cache holds more than its soft limit, entries
// unused for a second's worth of ticks (60) are dropped, and past twice the
// limit entries are dropped regardless of age, so no cache grows without
// bound however many distinct strings the game draws.
//
// Keys are stored owned but may be looked up through a view type: the hash
// and equality types must be transparent, and the stored key constructible
// from the view, so that a hit allocates nothing.
#pragma once

#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

#include <absl/container/flat_hash_map.h>

namespace engine::text {

// The engine's update tick, raised by one after every game update.
int64_t engineTick();

using tickSource = int64_t (*)();

template <typename Key, typename Value, typename Hash, typename Eq>
class cache {
 public:
  // Entries that never age out carry this stamp.
  static constexpr int64_t kNeverExpires = std::numeric_limits<int64_t>::max();
  // Entries unused for more ticks than this go in the age pass.
  static constexpr int64_t kExpiryTicks = 60;

  explicit cache(int64_t softLimit, tickSource tick = engineTick) : softLimit_(softLimit), tick_(tick) {}
  cache(const cache&) = delete;
  cache& operator=(const cache&) = delete;

  // The value for key, made by create() on a miss. create returns the value
  // and whether its entry may age out. It runs under the cache's lock, so
  // concurrent requests for one missing key make it once.
  template <typename K, typename Create>
  Value getOrCreate(const K& key, Create&& create) {
    const int64_t n = tick_();
    std::lock_guard lock(m_);
    if (values_) {
      if (auto it = values_->find(key); it != values_->end()) {
        it->second.atime = n;
        return it->second.value;
      }
    } else {
      values_.emplace();
    }
    auto [value, canExpire] = create();
    values_->insert_or_assign(Key(key), entry{value, canExpire ? n : kNeverExpires});
    const auto size = [&] { return static_cast<int64_t>(values_->size()); };
    // The age pass runs at most once per tick.
    if (atime_ < n && size() > softLimit_) {
      absl::erase_if(*values_, [&](const auto& kv) { return kv.second.atime < n - kExpiryTicks; });
    }
    if (2 * softLimit_ > 0 && size() > 2 * softLimit_) {
      for (auto it = values_->begin(); it != values_->end() && size() > softLimit_;) values_->erase(it++);
    }
    atime_ = n;
    return value;
  }

  // A value made by create() under the cache's lock and not stored.
  template <typename Create>
  Value createUncached(Create&& create) {
    std::lock_guard lock(m_);
    return create().first;
  }

  // Drops every entry and the map itself, then runs alsoUnderLock while the
  // lock is still held (state that only creations touch can go with it).
  template <typename F>
  void clear(F&& alsoUnderLock) {
    std::lock_guard lock(m_);
    values_.reset();
    atime_ = 0;
    alsoUnderLock();
  }
  void clear() {
    clear([] {});
  }

  int64_t len() const {
    std::lock_guard lock(m_);
    return values_ ? static_cast<int64_t>(values_->size()) : 0;
  }

 private:
  struct entry {
    Value value;
    int64_t atime;
  };

  const int64_t softLimit_;
  const tickSource tick_;
  std::optional<absl::flat_hash_map<Key, entry, Hash, Eq>> values_;
  int64_t atime_ = 0;  // tick of the last insertion
  mutable std::mutex m_;
};

}  // namespace engine::text
