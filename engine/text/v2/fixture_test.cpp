#include "engine/text/v2/fixture_test.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "base/fatal.h"

namespace engine::text::testing {
namespace {

constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Glyph images are engine images; the tests make them without a window.
class HeadlessEngine : public ::testing::Environment {
 public:
  void SetUp() override { setenv("ENGINE_HEADLESS", "1", 1); }
};

[[maybe_unused]] ::testing::Environment* const kHeadless = ::testing::AddGlobalTestEnvironment(new HeadlessEngine);

}  // namespace

std::span<const uint8_t> DejaVuSansBytes() {
  static const std::vector<uint8_t>* bytes = [] {
    std::ifstream in(kDejaVuSans, std::ios::binary);
    if (!in) base::Fatal("test font missing; install fonts-dejavu-core");
    return new std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  return *bytes;
}

const std::shared_ptr<GoTextFaceSource>& DejaVuSans() {
  static const auto* source = [] {
    auto s = NewGoTextFaceSource(DejaVuSansBytes());
    if (!s) base::Fatal(s.error().Text());
    return new std::shared_ptr<GoTextFaceSource>(*s);
  }();
  return *source;
}

GoTextFace DejaVuFace(double size, Direction direction) {
  GoTextFace f;
  f.Source = DejaVuSans();
  f.Size = size;
  f.Direction = direction;
  return f;
}

}  // namespace engine::text::testing
