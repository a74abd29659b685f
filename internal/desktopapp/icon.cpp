// The window icon from the embedded PNG files.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <memory>
#include <span>
#include <vector>

#include "base/embed.h"
#include "base/log.h"
#include "engine/window.h"
#include "internal/desktopapp/display_setup.h"

namespace lq::assets {
std::span<const base::EmbeddedFile> Icons();
}

namespace lq::desktopapp {
namespace {

constexpr const char* kIconFiles[] = {"icon_16.png", "icon_32.png", "icon_48.png", "icon_256.png"};

base::Result<std::shared_ptr<const engine::NRGBAImage>> decodeIcon(const char* name) {
  const base::EmbeddedFile* file = base::FindEmbedded(assets::Icons(), name);
  if (!file) return base::Failf("{}: not embedded", name);
  int w = 0, h = 0, channels = 0;
  stbi_uc* px = stbi_load_from_memory(file->data.data(), static_cast<int>(file->data.size()), &w, &h, &channels, 4);
  if (!px) return base::Failf("{}: {}", name, stbi_failure_reason());
  auto img = std::make_shared<engine::NRGBAImage>();
  img->width = w;
  img->height = h;
  img->pix.assign(px, px + static_cast<size_t>(4 * w * h));
  stbi_image_free(px);
  return img;
}

}  // namespace

void setWindowIcon() {
  std::vector<std::shared_ptr<const engine::NRGBAImage>> icons;
  for (const char* name : kIconFiles) {
    base::Result<std::shared_ptr<const engine::NRGBAImage>> icon = decodeIcon(name);
    if (!icon) {
      LQ_LOG("[ICON] Failed to decode icon: {}", icon.error().Text());
      continue;
    }
    icons.push_back(std::move(*icon));
  }
  if (!icons.empty()) engine::SetWindowIcon(std::move(icons));
}

}  // namespace lq::desktopapp
