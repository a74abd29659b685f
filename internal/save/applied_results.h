// The ledgers of networked match results already applied to a profile (co-op
// and versus alike), each entry the identity of one result.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "absl/container/flat_hash_set.h"
#include "internal/save/bounded_id.h"
#include "internal/save/record_types.h"

namespace lq::save {

inline constexpr std::size_t kMaxAppliedResults = 256;
inline constexpr std::size_t kResultIDBytes = 128;

// Canonical form of a ledger: walking from the newest entry, keeps each valid
// identity once (at its newest place) until 256 are kept, and leaves them
// oldest first. An absent ledger stays absent.
template <typename Result>
void canonicalAppliedResults(List<Result>& ledger) {
  if (!ledger) return;
  std::vector<Result>& all = *ledger;
  absl::flat_hash_set<std::pair<std::string_view, std::string_view>> seen;
  std::vector<bool> keep(all.size(), false);
  std::size_t kept = 0;
  for (std::size_t i = all.size(); i-- > 0 && kept < kMaxAppliedResults;) {
    const Result& r = all[i];
    if (!validBoundedID(r.SessionID, kResultIDBytes) || !validBoundedID(r.ResultNonce, kResultIDBytes)) continue;
    if (!seen.insert({r.SessionID, r.ResultNonce}).second) continue;
    keep[i] = true;
    ++kept;
  }
  std::vector<Result> out;
  out.reserve(kept);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (keep[i]) out.push_back(std::move(all[i]));
  }
  all = std::move(out);
}

}  // namespace lq::save
