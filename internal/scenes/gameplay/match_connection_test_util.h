// A match connection for tests: keeps every action it is asked to send.
#pragma once

#include <vector>

#include "internal/scenes/gameplay/roles.h"

namespace lq::gameplay {

class RecordingConnection final : public MatchConnection {
 public:
  void Close() override { ++closes; }
  void SendAction(const Action& action) override { sent.push_back(action); }

  std::vector<Action> sent;
  int closes = 0;
};

}  // namespace lq::gameplay
