#include "engine/text/v2/freetype.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "base/fatal.h"

namespace engine::text {
namespace {

struct freetypeError {
  int code;
  const char* message;
};

// FreeType's own table of error texts, built from its error list.
#undef FTERRORS_H_
#define FT_ERRORDEF(e, v, s) {v, s},
#define FT_ERROR_START_LIST {
#define FT_ERROR_END_LIST \
  { 0, nullptr }          \
  }                       \
  ;
const freetypeError kErrors[] =
#include FT_ERRORS_H

}  // namespace

FT_Library freetypeLibrary() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Error err = FT_Init_FreeType(&l); err != 0) base::Fatal("text: FreeType: " + freetypeErrorText(err));
    return l;
  }();
  return library;
}

std::mutex& freetypeMutex() {
  static auto* m = new std::mutex;
  return *m;
}

std::string freetypeErrorText(int error) {
  for (const freetypeError& e : kErrors) {
    if (e.message != nullptr && e.code == error) return e.message;
  }
  return fmt::format("FreeType error {:#x}", error);
}

}  // namespace engine::text
