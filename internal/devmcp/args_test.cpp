#include "internal/devmcp/args.h"

#include <gtest/gtest.h>

#include "internal/devmcp/json_args.h"
#include "internal/devmcp/records.h"

namespace lq::devmcp {
namespace {

// A record with every kind of field, for the decoding rules.
struct allKinds {
  bool flag = false;
  std::int64_t count = 0;
  std::uint32_t tower = 0;
  std::uint64_t enemy = 0;
  double x = 0;
  std::string name;
  std::optional<double> position;
  std::optional<bool> paused;
  static constexpr std::array<Field<allKinds>, 8> kFields{{
      {"flag", false, "a flag", &allKinds::flag},
      {"count", false, "a count", &allKinds::count},
      {"tower", false, "a tower", &allKinds::tower},
      {"enemy", false, "an enemy", &allKinds::enemy},
      {"x", false, "a position", &allKinds::x},
      {"name", true, "a name", &allKinds::name},
      {"position", false, "an optional position", &allKinds::position},
      {"paused", false, "an optional pause", &allKinds::paused},
  }};
};

std::optional<std::string> Decode(std::string_view args, allKinds* out = nullptr) {
  auto specs = SpecsOf<allKinds>(allKinds::kFields);
  std::vector<ArgValue> values;
  auto parsed = nlohmann::json::parse(args);
  auto err = DecodeArguments(specs, JsonArgs(parsed), values);
  if (err) return err->message;
  if (out != nullptr) *out = RecordFrom<allKinds>(allKinds::kFields, values);
  return std::nullopt;
}

TEST(Schema, TypeTextIsPublishedAsItsRecordSays) {
  EXPECT_EQ(SchemaJSON(SpecsOf<typeTextArgs>(typeTextArgs::kFields)),
            R"j({"type":"object","properties":{"text":{"type":"string","description":"unicode text delivered to the )j"
            R"j(focused text field via the input-rune stream (max 256 bytes)"}},"required":["text"],)j"
            R"j("additionalProperties":false})j");
}

TEST(Schema, EmptyRecordHasNoPropertiesAndOptionalOnlyRecordNoRequiredList) {
  EXPECT_EQ(SchemaJSON(SpecsOf<emptyArgs>(emptyArgs::kFields)), R"({"type":"object","additionalProperties":false})");
  EXPECT_EQ(SchemaJSON(SpecsOf<mouseUpArgs>(mouseUpArgs::kFields)).find("required"), std::string::npos);
}

TEST(Schema, EveryKindHasItsType) {
  auto schema = nlohmann::json::parse(SchemaJSON(SpecsOf<allKinds>(allKinds::kFields)));
  auto p = schema["properties"];
  EXPECT_EQ(p["flag"]["type"], "boolean");
  EXPECT_EQ(p["count"]["type"], "integer");
  EXPECT_EQ(p["count"].contains("minimum"), false);
  EXPECT_EQ(p["tower"]["minimum"], 0);
  EXPECT_EQ(p["tower"]["maximum"], 4294967295ULL);
  EXPECT_EQ(p["enemy"]["minimum"], 0);
  EXPECT_EQ(p["enemy"].contains("maximum"), false);
  EXPECT_EQ(p["x"]["type"], "number");
  EXPECT_EQ(p["position"]["type"], nlohmann::json::parse(R"(["null","number"])"));
  EXPECT_EQ(p["paused"]["type"], nlohmann::json::parse(R"(["null","boolean"])"));
  EXPECT_EQ(schema["required"], nlohmann::json::parse(R"(["name"])"));
}

TEST(Decode, RefusesWhatTheSchemaRefuses) {
  struct Case {
    std::string_view args;
    std::string_view message;
  };
  const Case cases[] = {
      {R"({"name":"a","tower":-1})", R"(property "tower": minimum: -1 is less than 0)"},
      {R"({"name":"a","tower":4294967296})", R"(property "tower": maximum: 4294967296 exceeds 4294967295)"},
      {R"({"name":"a","enemy":-5})", R"(property "enemy": minimum: -5 is less than 0)"},
      {R"({"name":"a","count":1.5})", R"(property "count": type: 1.5 has type "number", want "integer")"},
      {R"({"name":"a","count":1e20})", R"(property "count": 1e+20 does not fit a 64-bit integer)"},
      {R"({"name":"a","flag":"true"})", R"(property "flag": type: "true" has type "string", want "boolean")"},
      {R"({"name":"a","Flag":true})", R"(unexpected additional properties ["Flag"])"},
      {R"({"flag":true})", R"(missing properties: ["name"])"},
      {R"([1])", R"(type: [1] has type "array", want "object")"},
  };
  for (const auto& c : cases) {
    auto err = Decode(c.args);
    ASSERT_TRUE(err.has_value()) << c.args;
    EXPECT_EQ(*err, c.message) << c.args;
  }
}

TEST(Decode, FillsTheRecordAndTellsAbsentOptionalsFromZero) {
  allKinds r;
  ASSERT_FALSE(Decode(R"({"name":"n","tower":0,"enemy":18446744073709551614,"count":-9,"x":2,"position":null})", &r));
  EXPECT_EQ(r.name, "n");
  EXPECT_EQ(r.tower, 0u);
  EXPECT_EQ(r.enemy, 18446744073709551614ULL);
  EXPECT_EQ(r.count, -9);
  EXPECT_EQ(r.x, 2.0);
  EXPECT_FALSE(r.position.has_value());
  EXPECT_FALSE(r.paused.has_value());

  ASSERT_FALSE(Decode(R"({"name":"n","position":0,"paused":false,"count":3.0})", &r));
  ASSERT_TRUE(r.position.has_value());
  EXPECT_EQ(*r.position, 0.0);
  ASSERT_TRUE(r.paused.has_value());
  EXPECT_FALSE(*r.paused);
  EXPECT_EQ(r.count, 3);
}

}  // namespace
}  // namespace lq::devmcp
