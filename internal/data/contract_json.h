// Helpers for the JSON form of catalogue records that networked peers
// compare. Those records have a wire form where a list the record does not
// have is written as null rather than as [].
#pragma once

#include "base/json/bind.h"

namespace lq::data {

// Writes the list it refers to, or null when that list is empty. Used inside
// a record's Describe:  NullWhenEmpty effects{self.Effects}; f("Effects", effects);
template <class L>
struct NullWhenEmpty {
  const L& list;

  friend void JsonWrite(base::json::Writer& w, const NullWhenEmpty& n) {
    if (n.list.empty()) {
      w.Null();
    } else {
      base::json::Write(w, n.list);
    }
  }
};
template <class L>
NullWhenEmpty(const L&) -> NullWhenEmpty<L>;

}  // namespace lq::data
