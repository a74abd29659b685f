#include "engine/internal/graphics/bytes.h"

#include <mutex>
#include <utility>

namespace engine::graphics {
namespace {

class BytesPool {
 public:
  std::vector<uint8_t> Get(size_t size) {
    {
      std::lock_guard lock(m_);
      for (size_t i = 0; i < pool_.size(); ++i) {
        if (pool_[i].capacity() < size) continue;
        std::vector<uint8_t> b = std::move(pool_[i]);
        pool_[i] = std::move(pool_.back());
        pool_.pop_back();
        b.resize(size);
        return b;
      }
    }
    return std::vector<uint8_t>(size);
  }

  void Put(std::vector<uint8_t> b) {
    std::lock_guard lock(m_);
    pool_.push_back(std::move(b));
  }

  void trimMemory() {
    std::lock_guard lock(m_);
    std::vector<std::vector<uint8_t>>().swap(pool_);
  }

  size_t Size() {
    std::lock_guard lock(m_);
    return pool_.size();
  }

 private:
  std::mutex m_;
  std::vector<std::vector<uint8_t>> pool_;
};

BytesPool& bytesPool() {
  static BytesPool* pool = new BytesPool;  // lives until exit, used from both threads
  return *pool;
}

}  // namespace

ManagedBytes::ManagedBytes(ManagedBytes&& other) noexcept
    : bytes_(std::move(other.bytes_)), held_(std::exchange(other.held_, false)) {}

ManagedBytes& ManagedBytes::operator=(ManagedBytes&& other) noexcept {
  if (this != &other) {
    Release();
    bytes_ = std::move(other.bytes_);
    held_ = std::exchange(other.held_, false);
  }
  return *this;
}

ManagedBytes::~ManagedBytes() { Release(); }

void ManagedBytes::Release() {
  if (!held_) return;
  held_ = false;
  bytesPool().Put(std::move(bytes_));
  bytes_ = {};
}

ManagedBytes TakeManagedBytes(size_t size) {
  ManagedBytes b(bytesPool().Get(size));
  b.held_ = true;
  return b;
}

void TrimManagedBytesPool() { bytesPool().trimMemory(); }

size_t ManagedBytesPoolSize() { return bytesPool().Size(); }

}  // namespace engine::graphics
