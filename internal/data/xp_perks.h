// The named perks a standard tower earns at XP levels 3 and 4. Texts only:
// the tower code carries the effects; screens and peers read these.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lq::data {

struct XPPerk {
  std::string Name;
  std::string Description;
  std::string TowerID;

  // Peers compare this form: the field names as keys, in field order.
  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("Name", self.Name);
    f("Description", self.Description);
    f("TowerID", self.TowerID);
  }
};

// The perk of a tower type at level 3 or 4; nothing for the drone, the
// heroes and unknown towers. Handed out by value.
std::optional<XPPerk> GetXPPerk(std::string_view towerID);
std::optional<XPPerk> GetXPLevel4Perk(std::string_view towerID);

// Each table by tower type, in the order peers serialise it.
using XPPerkTable = std::map<std::string, XPPerk, std::less<>>;
XPPerkTable XPPerks();
XPPerkTable XPLevel4Perks();

}  // namespace lq::data
