// Enemy bodies filled with an animated storm, drawn from each kind's cached
// filled-glow texture so the storm follows the hull. Enemies are grouped by
// kind; each group is one draw per 512 enemies. Storage is fixed at Init.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/error.h"
#include "engine/image.h"
#include "internal/render/shapes/shapes.h"
#include "internal/shapetype/shapetype.h"

namespace lq::shapes {

class EnemyLiquidBatch {
 public:
  static constexpr int kKinds = 32, kBucketQuads = 512, kInstances = 3000;

  explicit EnemyLiquidBatch(std::unique_ptr<engine::Shader> shader);

  // Starts a frame; freeze (photosensitive mode) holds the time at 0, where
  // every enemy sits in the calm part of its cycle.
  void Begin(engine::Image* target, double time, bool freeze);
  // False (the caller draws the enemy some other way) without a target, a
  // shape cache or the kind's filled-glow texture, for kinds of 32 and more,
  // or past 3,000 enemies this frame.
  bool Add(shapetype::ShapeType shape, double cx, double cy, double size, double rotation, double phase, Color col);
  // Draws every recorded enemy by kind, in order of adding, and ends the frame.
  void Draw();
  engine::Shader* Shader() const { return shader_.get(); }
  // Triangle draws issued so far, for tests and frame statistics.
  int64_t Flushes() const { return flushes_; }

 private:
  struct Bucket {
    std::vector<engine::Vertex> vertices;
    std::vector<uint32_t> indices;
    int count = 0;
  };
  struct Instance {
    shapetype::ShapeType shape;
    double cx, cy, size, rotation, phase;
    Color col;
    int next;
  };

  void addGeometry(int kind, const Instance& in);
  void flush(int kind);

  std::unique_ptr<engine::Shader> shader_;
  std::array<Bucket, kKinds> buckets_;
  engine::DrawTrianglesShaderOptions opts_;
  engine::Image* target_ = nullptr;
  float time_ = 0;
  std::vector<Instance> instances_;
  std::array<int, kKinds> head_, tail_;
  int instanceCount_ = 0;
  int64_t flushes_ = 0;
};

base::Status InitEnemyLiquidShader();
EnemyLiquidBatch* EnemyLiquid();
void ClearEnemyLiquid();

}  // namespace lq::shapes
