// The developer tools, registered in their fixed order.
#pragma once
#include "internal/devmcp/bridge.h"
#include "internal/devmcp/tool.h"

namespace lq::devmcp {

// Registers every tool on the registry; each handler keeps the bridge, which
// must outlive the registry.
void registerTools(ToolRegistry& registry, Bridge& bridge);

}  // namespace lq::devmcp
