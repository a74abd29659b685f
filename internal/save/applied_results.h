// The ledgers of networked match results already applied to a profile (co-op
// and versus alike), each entry the identity of one result.
#pragma once

#include <cstddef>
#include <string>

#include "internal/save/record_types.h"

namespace lq::save {

// The identity of one networked match result: its session and the nonce the
// host gave the result.
struct AppliedResult {
  std::string SessionID;
  std::string ResultNonce;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("session_id", self.SessionID);
    f("result_nonce", self.ResultNonce);
  }

  friend bool operator==(const AppliedResult&, const AppliedResult&) = default;
};

inline constexpr std::size_t kMaxAppliedResults = 256;

// Canonical form of a ledger: walking from the newest entry, keeps each valid
// identity once (at its newest place) until 256 are kept, and leaves them
// oldest first. An absent ledger stays absent.
void canonicalAppliedResults(List<AppliedResult>& ledger);

}  // namespace lq::save
