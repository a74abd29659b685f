#include "internal/save/hermetic.h"

#include <atomic>
#include <cstdint>

namespace lq::save {
namespace {

std::atomic<std::int32_t> hermeticFlag{0};

}  // namespace

void SetHermetic(bool on) { hermeticFlag.store(on ? 1 : 0); }

bool HermeticMode() { return hermeticFlag.load() != 0; }

}  // namespace lq::save
