// Recovery of a profile file from its rolling backups ".1" (newest) to ".3".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "internal/save/file_ops.h"

namespace lq::save {

// Decodes a profile's bytes and keeps the record; an error when the bytes do
// not make a profile.
using ProfileDecoder = std::function<base::Status(std::string_view bytes)>;

// Tries path.1, .2, .3 in turn: a missing backup or one that does not decode
// is skipped, one that cannot be read ends the search with "read backup
// <path>: <cause>". The first that decodes is restored as the profile file
// (through a flushed temporary file and a rename; a failed restore is not
// reported, the record is still used) and its number is returned; 0 when no
// backup decodes, in which case decode holds no record from a backup.
//
// When the profile file exists but does not decode (corrupt), it is first
// renamed aside to "<path>.corrupt.<stamp>" so the backup never overwrites
// it; when that rename fails the backup is not restored and an error is
// returned, leaving the file as it was.
base::Result<int> tryRecoverProfile(const FileOps& ops, const std::string& path, bool corrupt,
                                    const ProfileDecoder& decode);

}  // namespace lq::save
