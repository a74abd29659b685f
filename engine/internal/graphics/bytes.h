// Pixel byte arrays shared by uploads and read-backs. Arrays come from one
// process-wide pool and go back to it when their holder is done, so steady
// frames reuse them instead of allocating.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::graphics {

class ManagedBytes {
 public:
  ManagedBytes() = default;
  ManagedBytes(ManagedBytes&& other) noexcept;
  ManagedBytes& operator=(ManagedBytes&& other) noexcept;
  ManagedBytes(const ManagedBytes&) = delete;
  ManagedBytes& operator=(const ManagedBytes&) = delete;
  // Gives the array back to the pool.
  ~ManagedBytes();

  std::span<uint8_t> Bytes() { return {bytes_.data(), bytes_.size()}; }
  std::span<const uint8_t> Bytes() const { return {bytes_.data(), bytes_.size()}; }
  size_t Len() const { return bytes_.size(); }

  // Returns the array to the pool now; the holder is left empty.
  void Release();

 private:
  friend ManagedBytes TakeManagedBytes(size_t size);
  explicit ManagedBytes(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::vector<uint8_t> bytes_;
  bool held_ = false;
};

// An array of exactly `size` bytes from the pool, with unspecified contents.
ManagedBytes TakeManagedBytes(size_t size);

// An array of `size` bytes from the pool, filled by fill(bytes) at once.
template <typename Fill>
ManagedBytes NewManagedBytes(size_t size, Fill&& fill) {
  ManagedBytes b = TakeManagedBytes(size);
  fill(b.Bytes());
  return b;
}

// Lets every pooled array go; the pool's list gives up its storage too.
void TrimManagedBytesPool();

// The number of arrays waiting in the pool.
size_t ManagedBytesPoolSize();

}  // namespace engine::graphics
