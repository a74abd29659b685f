#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/vector/path.h"

namespace engine::vector {
namespace {

using Triangles = std::vector<std::uint32_t>;

TEST(VectorFlattening, AClosedUnitSquareAfterTenVertices) {
  Path p;
  p.MoveTo(0, 0);
  p.LineTo(1, 0);
  p.LineTo(1, 1);
  p.LineTo(0, 1);
  p.Close();
  std::vector<Vertex> vertices(10);
  Triangles indices;
  p.AppendVerticesAndIndicesForFilling(vertices, indices);
  ASSERT_EQ(vertices.size(), 15u);
  const float xy[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
  for (int i = 0; i < 5; ++i) {
    const Vertex& v = vertices[10 + static_cast<std::size_t>(i)];
    EXPECT_EQ(v.DstX, xy[i][0]);
    EXPECT_EQ(v.DstY, xy[i][1]);
    EXPECT_EQ(v.ColorA, 1);
    EXPECT_EQ(v.SrcX, 0);
  }
  EXPECT_EQ(indices, (Triangles{10, 11, 12, 10, 12, 13, 10, 13, 14}));
}

TEST(VectorFlattening, FansPerSubPathSkippingShortOnes) {
  Path p;
  p.MoveTo(0, 0);
  p.LineTo(5, 0);
  p.LineTo(5, 5);
  p.LineTo(0, 5);
  p.MoveTo(20, 0);
  p.LineTo(20.005f, 0.005f);  // merged into the point before
  p.MoveTo(30, 0);
  p.LineTo(35, 0);
  p.LineTo(35, 5);
  std::vector<Vertex> vertices;
  Triangles indices;
  p.AppendVerticesAndIndicesForFilling(vertices, indices);
  EXPECT_EQ(vertices.size(), 7u);
  EXPECT_EQ(indices, (Triangles{0, 1, 2, 0, 2, 3, 4, 5, 6}));

  Path empty;
  empty.AppendVerticesAndIndicesForFilling(vertices, indices);
  EXPECT_EQ(vertices.size(), 7u);
}

TEST(VectorFlattening, CurvesSplitUntilFlatAndBrokenCurvesAddNothing) {
  Path gentle;
  gentle.MoveTo(0, 0);
  gentle.QuadTo(5, 0.4f, 10, 0);
  gentle.LineTo(10, 10);
  std::vector<Vertex> vertices;
  Triangles indices;
  gentle.AppendVerticesAndIndicesForFilling(vertices, indices);
  EXPECT_EQ(vertices.size(), 3u) << "a control point within 0.5 of the chord gives the end only";

  Path steep;
  steep.MoveTo(0, 0);
  steep.QuadTo(50, 100, 100, 0);
  vertices.clear();
  indices.clear();
  steep.AppendVerticesAndIndicesForFilling(vertices, indices);
  EXPECT_GT(vertices.size(), 8u);
  for (const Vertex& v : vertices) EXPECT_LE(v.DstY, 50.0f) << "piece ends lie on the curve";

  Path broken;
  broken.MoveTo(0, 0);
  broken.LineTo(10, 0);
  broken.QuadTo(std::numeric_limits<float>::infinity(), 5, 10, 10);
  broken.LineTo(0, 10);
  vertices.clear();
  indices.clear();
  broken.AppendVerticesAndIndicesForFilling(vertices, indices);
  EXPECT_EQ(vertices.size(), 3u);
}

TEST(VectorFlattening, ChangingThePathFlattensAgain) {
  Path p;
  p.MoveTo(0, 0);
  p.LineTo(5, 0);
  p.LineTo(5, 5);
  std::vector<Vertex> vertices;
  Triangles indices;
  p.AppendVerticesAndIndicesForFilling(vertices, indices);
  EXPECT_EQ(p.flatPathCount(), 1u);
  p.LineTo(0, 5);
  EXPECT_EQ(p.flatPathCount(), 0u);
  vertices.clear();
  indices.clear();
  p.AppendVerticesAndIndicesForFilling(vertices, indices);
  EXPECT_EQ(vertices.size(), 4u);
}

TEST(VectorFlattening, StrokeGeometry) {
  Path p;
  p.MoveTo(0, 0);
  p.LineTo(10, 0);
  std::vector<Vertex> vertices;
  Triangles indices;
  p.AppendVerticesAndIndicesForStroke(vertices, indices, nullptr);
  StrokeOptions none;
  p.AppendVerticesAndIndicesForStroke(vertices, indices, &none);
  EXPECT_TRUE(vertices.empty());
  StrokeOptions two{.Width = 2};
  p.AppendVerticesAndIndicesForStroke(vertices, indices, &two);
  EXPECT_EQ(vertices.size(), 5u);
  EXPECT_EQ(indices.size(), 9u);
}

}  // namespace
}  // namespace engine::vector
