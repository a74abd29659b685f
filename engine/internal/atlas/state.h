// The atlas's package state and placement records, shared by its files.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/internal/atlas/image.h"
#include "engine/internal/atlas/set.h"
#include "engine/internal/atlas/shader.h"
#include "engine/internal/graphics/bytes.h"
#include "engine/internal/graphicscommand/image.h"
#include "engine/internal/packing/packing.h"

namespace engine::atlas {

// One GPU texture: a shared page or a texture of its own.
struct Backend {
  int64_t width = 0, height = 0;
  std::unique_ptr<graphicscommand::Image> backendImage;
  std::unique_ptr<packing::Page> page;
  bool screen = false;
  bool source = false;
  bool sourceInThisFrame = false;

  void clear(image::Rectangle region);
};

// Where one image's pixels are.
struct ImageImpl {
  int64_t width = 0, height = 0;
  ImageType imageType = ImageType::Regular;
  std::shared_ptr<Backend> backend;
  bool backendCreatedInThisFrame = false;
  packing::Node* node = nullptr;
  int64_t usedAsSourceCount = 0;
  int64_t usedAsDestinationCount = 0;
  bool sourcePromotionDisabled = false;

  int64_t paddingSize() const { return imageType == ImageType::Regular ? 1 : 0; }
  bool isOnAtlas() const { return node != nullptr; }
  image::Rectangle regionWithPadding() const;
  void deallocateImpl();
};

using Operation = std::move_only_function<void()>;

struct State {
  std::mutex backendsLock;
  bool inFrame = false;
  std::mutex deferredOpsLock;
  std::vector<Operation> deferredOps;

  std::vector<std::shared_ptr<Backend>> allBackends;
  int64_t minSourceSize = 0;
  int64_t minDestinationSize = 0;
  int64_t maxSize = 0;
  imageSmallSet imagesToPutOnSourceBackend;
  imageSmallSet imagesUsedAsDestination;
  std::vector<Backend*> sourceBackendsScratch;
  std::array<float, 48> quadVertices{};
  bool driverInitialized = false;

  State() { sourceBackendsScratch.reserve(16); }
};

State& state();

void appendDeferred(Operation op);
// Runs the queued operations in request order; the caller holds backendsLock.
void flushDeferred();

// Clears a region of a texture to transparent black.
void clearImage(graphicscommand::Image* dst, image::Rectangle region);

// The internal operations, run with backendsLock held.
struct Internal {
  static void allocate(Image& i, std::span<Backend* const> forbidden, bool asSource);
  static bool canBePutOnAtlas(const Image& i);
  static bool isOnSourceBackend(const Image& i);
  static void resetUsedAsSourceCount(Image& i);
  static void ensureIsolatedFromSource(Image& i, std::span<Backend* const> backends);
  static void putOnSourceBackend(Image& i);
  static void moveTo(Image& from, Image& to);
  static void drawTriangles(Image& dst, gd::TriangleDraw<Image, Shader> draw);
  static void gaussianBlur(Image& dst, Image& src, float sigma, image::Rectangle srcRegion,
                           image::Rectangle dstRegion);
  static void writePixels(Image& i, std::span<const uint8_t> pixels, bool absent, image::Rectangle region);
  static void prepareAsSource(Image& i);
  static void prepareForRepeatedWrites(Image& i);
  static ImageImpl& impl(Image& i) { return *i.impl_; }
  static graphicscommand::Shader* ensureShader(Shader& s) { return s.ensureShader(); }
};

std::span<Backend* const> collectSourceBackends(Backend* first);
bool containsBackend(std::span<Backend* const> backends, const Backend* b);
void putImagesOnSourceBackend();
void prepareSourceScratch();

}  // namespace engine::atlas
