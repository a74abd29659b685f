// SDL's audio device as a sink: SDL_INIT_AUDIO only, the output opened at the
// stream's format with no changes allowed, its callback pulling from the queue.
#pragma once

#include <memory>

#include "audioout/sink_queue.h"
#include "base/error.h"

namespace audioout {

base::Result<std::unique_ptr<Sink>> OpenSDLSink(Puller* puller, const StreamFormat& format,
                                                std::uint32_t framesPerPull);

}  // namespace audioout
