// The encounter's event log for the developer automation: the last 1024
// events ("wave_start", "kill", "victory", ...), numbered by one sequence.
// Kinds are the game's own constant texts; details are copied into fixed
// room, so logging an event in the middle of a tick never allocates.
#pragma once

#include <array>
#include <cstdint>
#include <algorithm>
#include <string_view>

namespace lq::gameplay {

struct mcpEvent {
  std::uint32_t Tick = 0;
  std::uint64_t Seq = 0;
  std::string_view Kind;
  std::array<char, 40> detail{};
  std::uint8_t detailLen = 0;

  std::string_view Detail() const { return {detail.data(), detailLen}; }
};

class EventRing {
 public:
  static constexpr std::size_t kCapacity = 1024;

  // Appends while below capacity, then overwrites the oldest record. Details
  // longer than the room are cut.
  void Record(std::uint32_t tick, std::string_view kind, std::string_view detail) {
    mcpEvent& ev = events[count < kCapacity ? count : head];
    ev.Tick = tick;
    ev.Seq = ++seq;
    ev.Kind = kind;
    ev.detailLen = static_cast<std::uint8_t>(std::min(detail.size(), ev.detail.size()));
    detail.copy(ev.detail.data(), ev.detailLen);
    if (count < kCapacity) {
      ++count;
      head = count % kCapacity;
    } else {
      head = (head + 1) % kCapacity;
    }
  }

  std::size_t size() const { return count; }
  std::size_t Head() const { return head; }
  std::uint64_t Seq() const { return seq; }
  const mcpEvent& operator[](std::size_t i) const { return events[i]; }

 private:
  std::array<mcpEvent, kCapacity> events{};
  std::size_t count = 0;
  std::size_t head = 0;
  std::uint64_t seq = 0;
};

}  // namespace lq::gameplay
