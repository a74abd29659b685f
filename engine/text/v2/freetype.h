// The process's FreeType library. FreeType wants the creation and release of
// faces, and rendering, serialised on one library: hold freetypeMutex().
#pragma once

#include <mutex>
#include <string>

typedef struct FT_LibraryRec_* FT_Library;

namespace engine::text {

FT_Library freetypeLibrary();
std::mutex& freetypeMutex();
// FreeType's description of an error code ("unknown file format").
std::string freetypeErrorText(int error);

}  // namespace engine::text
