// The one crisp UI frame of the process, shared by the queue (crisp_text)
// and the frame end and flushes (crisp_frame). Game thread only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/image.h"
#include "internal/ui/crisp_tiles.h"
#include "internal/ui/text_accessibility.h"

namespace lq::ui {

enum crispUIDrawKind : uint8_t {
  crispUIDrawUIText = 0,
  crispUIDrawUITextGradient = 1,
  crispUIDrawTronText = 2,
  crispUIDrawTronTextGradient = 3,
  crispUIDrawImage = 4,
};

struct crispUIDrawCommand {
  crispUIDrawKind kind = crispUIDrawUIText;
  Rect clip;                // layer pixels the command may touch
  std::string_view text;    // a frame string: valid until the frame is replayed or drained
  double x = 0, y = 0;      // reference pixels
  double size = 0;          // before the UI scale
  double visualScale = 0;   // display text: extra scale when above 0
  double thickness = 0;     // display text: symbol stroke
  Color colorA, colorB;
  engine::Image* image = nullptr;
  engine::DrawImageOptions imageOpts;
  bool hasImgOpts = false;
};

inline constexpr size_t kCrispQueueCapacity = 2048;
inline constexpr size_t kCrispRegionCapacity = 64;

struct crispUIFrame {
  engine::Image* target = nullptr;
  engine::Image* layer = nullptr;
  std::vector<crispUIDrawCommand> queue;
  bool tilesActive = false;
  bool layered = false;
  bool replayPending = false;
  crispTileGrid grid;
  std::vector<Rect> compositeRegions, clearRegions, flushPieces;
  engine::ImageView clearView, drawView, compositeView;
};

crispUIFrame& crispFrame();

// Used by both halves of the frame.
Rect crispUICommandBounds(const crispUIDrawCommand& cmd);
void drainCrispUICommands();
void drawCrispUICommands(engine::Image* destination);
void releaseCrispUICommands();
void buildCrispUIRegions();
// Fills each region of the crisp layer with transparent black.
void clearCrispUIRegions(const std::vector<Rect>& regions);

}  // namespace lq::ui
