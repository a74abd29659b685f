#include "internal/save/applied_results.h"

#include <string_view>
#include <utility>
#include <vector>

#include "absl/container/flat_hash_set.h"
#include "internal/save/bounded_id.h"

namespace lq::save {
namespace {

constexpr std::size_t kResultIDBytes = 128;

}  // namespace

void canonicalAppliedResults(List<AppliedResult>& ledger) {
  if (!ledger) return;
  std::vector<AppliedResult>& all = *ledger;
  absl::flat_hash_set<std::pair<std::string_view, std::string_view>> seen;
  std::vector<bool> keep(all.size(), false);
  std::size_t kept = 0;
  for (std::size_t i = all.size(); i-- > 0 && kept < kMaxAppliedResults;) {
    const AppliedResult& r = all[i];
    if (!validBoundedID(r.SessionID, kResultIDBytes) || !validBoundedID(r.ResultNonce, kResultIDBytes)) continue;
    if (!seen.insert({r.SessionID, r.ResultNonce}).second) continue;
    keep[i] = true;
    ++kept;
  }
  std::vector<AppliedResult> out;
  out.reserve(kept);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (keep[i]) out.push_back(std::move(all[i]));
  }
  all = std::move(out);
}

}  // namespace lq::save
