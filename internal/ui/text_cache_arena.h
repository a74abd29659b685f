// Text made for one frame (formatted numbers, page labels, cut labels) lives
// in one 256 KiB arena instead of the heap. While a crisp frame is running,
// FrameString copies into the arena and returns a view that stays valid
// until the next crisp frame starts; outside one, or when the arena is full,
// the text goes to a heap string that lives until that same frame start, so
// a caller never holds a dangling view either way.
#pragma once

#include <cstddef>
#include <string_view>

namespace lq::ui {

inline constexpr size_t kFrameArenaBytes = 262144;

std::string_view FrameString(std::string_view bytes);
// The two texts one after the other, as one frame string.
std::string_view frameStringJoin(std::string_view first, std::string_view second);
// Non-empty and starting inside the arena.
bool isFrameString(std::string_view text);
// Room left in the arena while a frame is running; 0 otherwise.
size_t frameArenaRoom();
// The arena's free tail, to write into before committing n bytes of it with
// commitFrameArena; empty when no frame is running.
char* frameArenaCursor();
std::string_view commitFrameArena(size_t n);

// Frame boundaries, driven by the crisp UI frame: the start empties the
// arena and every overflow string; the end turns the arena off.
void beginFrameArena();
void endFrameArena();
bool frameArenaActive();

}  // namespace lq::ui
