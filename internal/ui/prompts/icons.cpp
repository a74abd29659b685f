// The prompt icons kept in the program: decoded once into GPU images, by
// name, and only read afterwards.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "base/embed.h"
#include "base/log.h"
#include "engine/image.h"
#include "internal/ui/prompts/icons.h"
#include "internal/ui/prompts/prompts.h"

namespace lq::assets {
std::span<const base::EmbeddedFile> PromptIcons();
}

namespace lq::prompts {
namespace {

constexpr std::string_view kFolder = "icons/";
constexpr std::string_view kExtension = ".png";

// Looked up by views of names, every frame, without allocating.
using iconMap = std::map<std::string, std::unique_ptr<engine::Image>, std::less<>>;

iconMap& icons() {
  static iconMap* map = new iconMap();
  return *map;
}

std::once_flag& loaded() {
  static std::once_flag once;
  return once;
}

std::unique_ptr<engine::Image> decode(std::span<const uint8_t> bytes) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* px = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (px == nullptr) return nullptr;
  std::vector<uint8_t> premultiplied(px, px + static_cast<size_t>(4 * w * h));
  stbi_image_free(px);
  for (size_t i = 0; i < premultiplied.size(); i += 4) {
    const unsigned a = premultiplied[i + 3];
    for (size_t c = 0; c < 3; ++c) premultiplied[i + c] = static_cast<uint8_t>((premultiplied[i + c] * a + 127) / 255);
  }
  return engine::NewImageFromPixelsWithOptions(engine::image::Rect(0, 0, w, h), premultiplied, nullptr);
}

}  // namespace

void loadIconsFrom(std::span<const base::EmbeddedFile> files) {
  iconMap& map = icons();
  bool any = false;
  for (const base::EmbeddedFile& f : files) {
    std::string_view name = f.name;
    if (!name.starts_with(kFolder) || !name.ends_with(kExtension)) continue;
    any = true;
    name.remove_prefix(kFolder.size());
    name.remove_suffix(kExtension.size());
    // A picture that does not decode is left out; its prompts fall back.
    if (std::unique_ptr<engine::Image> img = decode(f.data)) map.emplace(std::string(name), std::move(img));
  }
  if (!any) LQ_LOG("prompts: read embedded icons: {}", "open icons: file does not exist");
}

void InitIcons() {
  std::call_once(loaded(), [] { loadIconsFrom(assets::PromptIcons()); });
}

int IconCount() {
  InitIcons();
  return static_cast<int>(icons().size());
}

engine::Image* iconByName(std::string_view name) {
  InitIcons();
  auto it = icons().find(name);
  return it == icons().end() ? nullptr : it->second.get();
}

}  // namespace lq::prompts
