// The display tests' shared support and main: the tests run inside the first
// frame of a real run loop on the OpenGL driver.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/internal/ui/uitest/uitest.h"
#include "internal/render/shapes/display_testing.h"

namespace lq::shapes::testing {

Pixels Read(engine::Image& img) {
  auto [w, h] = img.Size();
  Pixels p{w, h, std::vector<uint8_t>(static_cast<size_t>(4 * w * h))};
  img.ReadPixels(p.px);
  return p;
}

void WritePNG(const std::string& name, engine::Image& img, int zoom) {
  auto [sw, sh] = img.Size();
  auto big = engine::NewImage(zoom * sw, zoom * sh);
  engine::DrawImageOptions o;
  o.GeoM.Scale(zoom, zoom);
  big->DrawImage(&img, &o);
  const Pixels p = Read(*big);
  stbi_write_png((engine::uitest::PictureFolder() / name).c_str(), static_cast<int>(p.w), static_cast<int>(p.h), 4,
                 p.px.data(), static_cast<int>(4 * p.w));
}

}  // namespace lq::shapes::testing

int main(int argc, char** argv) {
  engine::uitest::FrameGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "internal_render_shapes", game);
}
