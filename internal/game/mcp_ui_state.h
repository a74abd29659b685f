// The get_ui document: the current scene's interactive items with their
// bounds as fractions of the screen, so an agent can click an item's centre.
#pragma once
#include <string>
#include <vector>

namespace lq::game {

struct MCPUIItem {
  std::string label;
  std::string kind;
  double x = 0, y = 0, w = 0, h = 0;
  bool focused = false;
};

struct MCPUIState {
  std::string scene;
  std::string view;
  std::string focus;
  std::vector<MCPUIItem> items;
  std::string hint;
  bool transitioning = false;
};

// An item whose rectangle is given in reference pixels, as fractions of the
// reference screen.
MCPUIItem NormalizedUIItem(std::string label, std::string kind, double x, double y, double w, double h, bool focused);

// Written with the game's JSON writer; empty fields are left out.
std::string MCPUIStateJSON(const MCPUIState& state);

}  // namespace lq::game
