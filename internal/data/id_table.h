// A catalogue table keyed by its records' own string identifiers. Records
// are entered once at start-up, never change afterwards, and are handed out
// as shared pointers to const that stay valid for the life of the process.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/fatal.h"

namespace lq::data {

template <typename Def>
class IDTable {
 public:
  using Map = std::map<std::string, std::unique_ptr<const Def>, std::less<>>;

  // The record with this identifier, or nullptr. Allocates nothing.
  const Def* Find(std::string_view id) const {
    auto it = records_.find(id);
    return it == records_.end() ? nullptr : it->second.get();
  }

  // Enters a record under its ID. A second record with the same identifier
  // is a broken start-up and ends the program; `what` names the table.
  const Def& Add(Def def, std::string_view what) {
    std::string id = def.ID;
    auto [it, inserted] =
        records_.try_emplace(std::move(id), std::make_unique<const Def>(std::move(def)));
    if (!inserted) {
      base::Fatal("[DATA] duplicate " + std::string(what) + " \"" + it->first + "\"");
    }
    return *it->second;
  }

  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  typename Map::const_iterator begin() const { return records_.begin(); }
  typename Map::const_iterator end() const { return records_.end(); }

 private:
  Map records_;
};

}  // namespace lq::data
