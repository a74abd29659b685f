#include "base/detmath.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/embed.h"

namespace base::testdata {
std::span<const EmbeddedFile> Files();
}

namespace base::detmath {
namespace {

struct Row {
  std::string name;
  std::vector<std::uint64_t> args;
  std::uint64_t result = 0;
};

std::vector<Row> GoldenRows() {
  const EmbeddedFile* file = FindEmbedded(testdata::Files(), "detmath_golden.txt");
  if (file == nullptr) return {};
  std::string_view text(reinterpret_cast<const char*>(file->data.data()), file->data.size());
  std::vector<Row> rows;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string_view> fields;
    while (!line.empty()) {
      std::size_t space = line.find(' ');
      fields.push_back(line.substr(0, space));
      line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
    }
    Row row{std::string(fields.front()), {}, 0};
    for (std::size_t i = 1; i + 1 < fields.size(); ++i) {
      row.args.push_back(std::stoull(std::string(fields[i]), nullptr, 16));
    }
    row.result = std::stoull(std::string(fields.back()), nullptr, 16);
    rows.push_back(row);
  }
  return rows;
}

struct Function {
  const char* name;
  double (*unary)(double);
  double (*binary)(double, double);
  double (*libUnary)(double);
  double (*libBinary)(double, double);
};

double LibSin(double x) { return std::sin(x); }
double LibCos(double x) { return std::cos(x); }
double LibTan(double x) { return std::tan(x); }
double LibAsin(double x) { return std::asin(x); }
double LibAcos(double x) { return std::acos(x); }
double LibAtan(double x) { return std::atan(x); }
double LibExp(double x) { return std::exp(x); }
double LibLog(double x) { return std::log(x); }
double LibLog2(double x) { return std::log2(x); }
double LibLog10(double x) { return std::log10(x); }
double LibAtan2(double y, double x) { return std::atan2(y, x); }
double LibPow(double x, double y) { return std::pow(x, y); }
double LibHypot(double x, double y) { return std::hypot(x, y); }

constexpr Function kFunctions[] = {
    {"sin", Sin, nullptr, LibSin, nullptr},
    {"cos", Cos, nullptr, LibCos, nullptr},
    {"tan", Tan, nullptr, LibTan, nullptr},
    {"asin", Asin, nullptr, LibAsin, nullptr},
    {"acos", Acos, nullptr, LibAcos, nullptr},
    {"atan", Atan, nullptr, LibAtan, nullptr},
    {"exp", Exp, nullptr, LibExp, nullptr},
    {"log", Log, nullptr, LibLog, nullptr},
    {"log2", Log2, nullptr, LibLog2, nullptr},
    {"log10", Log10, nullptr, LibLog10, nullptr},
    {"atan2", nullptr, Atan2, nullptr, LibAtan2},
    {"pow", nullptr, Pow, nullptr, LibPow},
    {"hypot", nullptr, Hypot, nullptr, LibHypot},
};

const Function* Find(std::string_view name) {
  for (const Function& f : kFunctions) {
    if (name == f.name) return &f;
  }
  return nullptr;
}

double Arg(const Row& row, std::size_t i) { return std::bit_cast<double>(row.args.at(i)); }

double Ours(const Function& f, const Row& row) {
  return f.unary != nullptr ? f.unary(Arg(row, 0)) : f.binary(Arg(row, 0), Arg(row, 1));
}

double Library(const Function& f, const Row& row) {
  return f.libUnary != nullptr ? f.libUnary(Arg(row, 0)) : f.libBinary(Arg(row, 0), Arg(row, 1));
}

// Distance in representable doubles between two finite values of one sign.
std::uint64_t UlpDistance(double a, double b) {
  auto ordered = [](double d) {
    auto bits = std::bit_cast<std::int64_t>(d);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
  };
  std::int64_t x = ordered(a), y = ordered(b);
  return x > y ? static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(y)
               : static_cast<std::uint64_t>(y) - static_cast<std::uint64_t>(x);
}

std::string Hex(std::uint64_t bits) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
  return text;
}

TEST(DetMath, EveryFunctionHasAFewHundredPinnedResults) {
  std::vector<Row> rows = GoldenRows();
  for (const Function& f : kFunctions) {
    std::size_t count = 0;
    for (const Row& row : rows) count += row.name == f.name;
    EXPECT_GE(count, 300u) << f.name;
  }
  for (const Row& row : rows) {
    const Function* f = Find(row.name);
    ASSERT_NE(f, nullptr) << "golden row for unknown function " << row.name;
    EXPECT_EQ(row.args.size(), f->unary != nullptr ? 1u : 2u) << row.name;
  }
}

// The same bits on every processor: the table was made on one machine, and
// CTest runs this again with the C library's fused multiply-add paths off.
TEST(DetMath, ResultsEqualThePinnedBits) {
  for (const Row& row : GoldenRows()) {
    const Function* f = Find(row.name);
    ASSERT_NE(f, nullptr);
    std::uint64_t got = std::bit_cast<std::uint64_t>(Ours(*f, row));
    std::string inputs;
    for (std::uint64_t a : row.args) inputs += " " + Hex(a);
    EXPECT_EQ(Hex(got), Hex(row.result)) << row.name << inputs;
  }
}

// A wrong entry point (cosine behind Sin, the low-accuracy variant) would pin
// wrong bits just as faithfully; the C library says what the values must be.
TEST(DetMath, ResultsAgreeWithTheCLibraryWithinTwoUnitsInTheLastPlace) {
  for (const Row& row : GoldenRows()) {
    const Function* f = Find(row.name);
    ASSERT_NE(f, nullptr);
    double ours = Ours(*f, row), theirs = Library(*f, row);
    if (std::isnan(theirs)) {
      EXPECT_TRUE(std::isnan(ours)) << row.name << " " << Hex(row.args[0]);
    } else if (std::isinf(theirs) || theirs == 0) {
      EXPECT_EQ(ours, theirs) << row.name << " " << Hex(row.args[0]);
    } else {
      EXPECT_LE(UlpDistance(ours, theirs), 2u)
          << row.name << " " << Hex(row.args[0]) << ": " << ours << " vs " << theirs;
    }
  }
}

}  // namespace
}  // namespace base::detmath
