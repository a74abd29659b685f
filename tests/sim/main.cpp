// Runs the headless encounters of one suite and prints them; the golden file
// of the suite pins everything but the lines that start with "timing".
//   simharness <suite> [--workers N] [--pooled]
// Suites: idle (campaign levels 1-7 without a tower), pulse (level 2 won by a
// pulse build), busy (level 14 with a full build for 10,000 ticks).
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "internal/data/init.h"
#include "tests/sim/scripts.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: simharness idle|pulse|busy [--workers N] [--pooled]\n");
    return 2;
  }
  lq::sim::SuiteOptions options;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--pooled") {
      options.forcePooled = true;
    } else if (arg == "--workers" && i + 1 < argc) {
      options.workers = std::atoll(argv[++i]);
    } else {
      std::fprintf(stderr, "simharness: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  lq::data::Init();
  const std::string_view suite = argv[1];
  bool ok = false;
  if (suite == "idle") {
    ok = lq::sim::RunIdleSuite(stdout, options);
  } else if (suite == "pulse") {
    ok = lq::sim::RunPulseSuite(stdout, options);
  } else if (suite == "busy") {
    ok = lq::sim::RunBusySuite(stdout, options);
  } else {
    std::fprintf(stderr, "simharness: unknown suite %s\n", argv[1]);
    return 2;
  }
  return ok ? 0 : 1;
}
