#include "internal/haptics/haptics.h"

#include <mutex>

namespace lq::haptics {
namespace {

class noLayer final : public Layer {
 public:
  void Init() override {}
  void Perform(float, float) override {}
};

struct state {
  std::mutex m;
  Layer* layer = new noLayer;
  bool initialised = false;
};

state& shared() {
  static state* s = new state;
  return *s;
}

struct preset {
  float intensity, sharpness;
};
constexpr preset kPresets[] = {{0.4f, 0.3f}, {0.7f, 0.6f}, {1.0f, 0.8f}};

}  // namespace

void Perform(std::int64_t pattern) {
  state& s = shared();
  std::lock_guard lock(s.m);
  if (!s.initialised) {
    s.layer->Init();
    s.initialised = true;
  }
  if (pattern < 0 || pattern > 2) return;
  const preset& p = kPresets[pattern];
  s.layer->Perform(p.intensity, p.sharpness);
}

void UseLayer(Layer* layer) {
  state& s = shared();
  std::lock_guard lock(s.m);
  s.layer = layer;
  s.initialised = false;
}

}  // namespace lq::haptics
