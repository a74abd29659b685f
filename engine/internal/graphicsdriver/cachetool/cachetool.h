// Staleness stamps of the drivers' cache files. Beside each cache file lies
// "<cache>.stamp" holding the modification time of the executable that wrote
// the cache; a cache whose stamp is missing or names another executable time
// was written by another build and is deleted before anyone reads it.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace engine::cachetool {

// The modification time of the running executable; none when it cannot be
// determined.
std::optional<timespec> ExecutableModTime();

// The stamp text of a time: local time with nine fraction digits and the zone
// offset, "2006-01-02T15:04:05.000000000+02:00" ("Z" for UTC).
std::string FormatStamp(timespec t);

// Deletes the cache at path (and its stamp) unless its stamp holds the
// running executable's time. Returns true when the cache was not valid.
bool EvictStaleCache(const std::string& path);
// The same against a given executable time (none: never trusted).
bool EvictStaleCacheFor(const std::string& path, std::optional<timespec> exe_time);

// Writes the running executable's stamp beside the cache at path; writes
// nothing when its time is unknown. Failures are ignored: the next start
// then finds no stamp and rebuilds the cache.
void WriteStamp(const std::string& path);
void WriteStampFor(const std::string& path, std::optional<timespec> exe_time);

}  // namespace engine::cachetool
