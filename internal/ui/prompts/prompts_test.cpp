// Prompt glyphs on a real display: the tests run inside a frame of the game
// thread, where the embedded icons become GPU images and pixel reads
// complete at once.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "internal/input/gamepad.h"
#include "internal/ui/prompts/icons.h"
#include "internal/ui/prompts/prompt_text.h"
#include "internal/ui/prompts/prompts.h"
#include "internal/ui/text_measure.h"

namespace lq::prompts {
namespace {

using input::FamilyGeneric;
using input::FamilyNintendo;
using input::FamilyNone;
using input::FamilyPlayStation;
using input::FamilyXbox;

std::vector<uint8_t> read(engine::Image& img) {
  auto [w, h] = img.Size();
  std::vector<uint8_t> px(static_cast<size_t>(4 * w * h));
  img.ReadPixels(px);
  return px;
}

TEST(PromptIcons, AllThirtyFourLoadAtSixtyFourPixels) {
  InitIcons();
  EXPECT_EQ(IconCount(), 34);
  for (std::string_view name : {"kb_return", "kb_x", "ps_share", "xb_view", "xb_y", "ps_l3"}) {
    engine::Image* icon = iconByName(name);
    ASSERT_NE(icon, nullptr) << name;
    EXPECT_EQ(icon->Size(), (std::pair<int64_t, int64_t>{64, 64})) << name;
  }
  EXPECT_EQ(iconByName("kb_y"), nullptr);
}

TEST(PromptGlyphs, IconsAndFallbacksByDeviceAndFamily) {
  struct {
    Action action;
    Source source;
    input::ControllerFamily family;
    std::string_view icon, text;
  } cases[] = {
      {ActionConfirm, SourceKeyboard, FamilyNone, "kb_return", ""},
      {ActionConfirm, SourceGamepad, FamilyPlayStation, "ps_cross", ""},
      {ActionConfirm, SourceGamepad, FamilyNintendo, "xb_a", ""},
      {ActionConfirm, SourceGamepad, FamilyGeneric, "xb_a", ""},
      {ActionCancel, static_cast<Source>(7), FamilyXbox, "kb_escape", ""},  // any other source is keyboard
      {ActionYes, SourceKeyboard, FamilyNone, "", "Y"},
      {ActionNo, SourceKeyboard, FamilyPlayStation, "", "N"},
      {ActionYes, SourceGamepad, FamilyPlayStation, "ps_cross", "CROSS"},
      {ActionAbility3, SourceGamepad, FamilyXbox, "", "LT"},
      {ActionAbility3, SourceGamepad, FamilyPlayStation, "", "L2"},
      {ActionAbility4, SourceKeyboard, FamilyNone, "kb_r", "R"},
      {ActionUp, SourceKeyboard, FamilyNone, "kb_arrow_up", ""},
      {ActionUp, SourceGamepad, FamilyXbox, "", "\u2191"},
      {ActionInventory, SourceKeyboard, FamilyNone, "", "I"},
      {static_cast<Action>(23), SourceKeyboard, FamilyNone, "", ""},
      {static_cast<Action>(-1), SourceGamepad, FamilyXbox, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(iconNameFor(c.action, c.source, c.family), c.icon) << c.action << " " << c.source;
    EXPECT_EQ(textFallback(c.action, c.source, c.family), c.text) << c.action << " " << c.source;
  }
}

TEST(PromptGlyphs, SourceFollowsThePadInCharge) {
  EXPECT_EQ(SourceFromGamepad(nullptr), SourceKeyboard);
  input::Gamepad pad(1920, 1080);
  pad.Family = FamilyPlayStation;
  pad.Connected = true;
  EXPECT_EQ(SourceFromGamepad(&pad), SourceKeyboard);
  pad.CursorActive = true;
  EXPECT_EQ(SourceFamily(&pad).source, SourceGamepad);
  EXPECT_EQ(SourceFamily(&pad).family, FamilyPlayStation);
}

TEST(ConfirmationButtons, GlyphSizesAndChoices) {
  const std::pair<double, double> sizes[] = {{30, 18}, {20, 14}, {60, 24}, {36, 24}, {26, 14}};
  for (const auto& [h, g] : sizes) EXPECT_EQ(confirmationGlyphSize(h), g) << h;
  EXPECT_EQ(ConfirmationAction(ChoiceYes), ActionYes);
  EXPECT_EQ(ConfirmationAction(ChoiceNo), ActionNo);
  struct {
    ConfirmationChoice choice;
    Source source;
    bool focused, shown;
    Action action;
  } cases[] = {
      {ChoiceYes, SourceGamepad, true, true, ActionConfirm},  {ChoiceNo, SourceGamepad, true, true, ActionConfirm},
      {ChoiceNo, SourceGamepad, false, true, ActionCancel},   {ChoiceYes, SourceGamepad, false, false, ActionConfirm},
      {ChoiceYes, SourceKeyboard, false, true, ActionYes},    {ChoiceNo, SourceKeyboard, true, true, ActionNo},
  };
  for (const auto& c : cases) {
    const confirmationGlyph g = confirmationPromptAction(c.choice, c.source, c.focused);
    EXPECT_EQ(g.shown, c.shown);
    if (c.shown) EXPECT_EQ(g.action, c.action);
  }
}

TEST(InlinePrompts, WidthsCountTheGlyphAndTouchSaysTap) {
  const double label = ui::MeasureText("CONTINUE", 18).first;
  EXPECT_DOUBLE_EQ(InlineWidth(ActionContinue, "CONTINUE", SourceKeyboard, FamilyNone, 30), 30 + 9 + label);
  EXPECT_DOUBLE_EQ(InlineWidth(static_cast<Action>(99), "", SourceGamepad, FamilyXbox, 30), 30);
  EXPECT_DOUBLE_EQ(InlineWidth(ActionContinue, "CONTINUE", SourceTouch, FamilyNone, 30),
                   ui::MeasureText("TAP  ", 18).first + label);
  EXPECT_DOUBLE_EQ(InlineWidth(ActionContinue, "", SourceTouch, FamilyNone, 30), ui::MeasureText("TAP", 18).first);
}

// The alpha of the brightest pixel whose colour is near the given one.
int maxAlphaNear(const std::vector<uint8_t>& px, engine::RGBA c) {
  int best = 0;
  for (size_t i = 0; i < px.size(); i += 4) {
    const int a = px[i + 3];
    if (a == 0) continue;
    const auto near = [&](int v, int want) { return std::abs(v * 255 / a - want) <= 3; };
    if (near(px[i], c.R) && near(px[i + 1], c.G) && near(px[i + 2], c.B)) best = std::max(best, a);
  }
  return best;
}

TEST(PromptDrawing, AKeyboardYesIsALetteredKeyCapAndTouchDrawsNothing) {
  auto img = engine::NewImage(64, 64);
  EXPECT_EQ(DrawPromptWithAlpha(img.get(), ActionYes, SourceTouch, FamilyNone, 8, 8, 48, 1), 0);
  EXPECT_EQ(maxAlphaNear(read(*img), {140, 160, 190, 255}), 0);
  EXPECT_EQ(DrawPromptWithAlpha(img.get(), static_cast<Action>(40), SourceKeyboard, FamilyNone, 8, 8, 48, 1), 0);
  EXPECT_EQ(DrawPrompt(img.get(), ActionYes, SourceKeyboard, FamilyNone, 8, 8, 48), 48);
  const std::vector<uint8_t> px = read(*img);
  // The outline at the cap's inset, 0.12 x 48 in from the square's corner.
  const size_t edge = 4 * (static_cast<size_t>(8 + 6) * 64 + 32);
  EXPECT_EQ(px[edge + 3], 230);
  EXPECT_EQ(px[edge], 140 * 230 / 255);
  // The "Y" inside the cap in its text colour.
  int ink = 0;
  for (int y = 20; y < 44; ++y) {
    for (int x = 20; x < 44; ++x) ink += px[4 * static_cast<size_t>(y * 64 + x) + 3] > 128;
  }
  EXPECT_GT(ink, 20);
  stbi_write_png((engine::uitest::PictureFolder() / "prompt_yes_keycap.png").c_str(), 64, 64, 4, px.data(), 256);
}

TEST(PromptDrawing, AHalfFadedKeyCapAndTheIconAtItsSize) {
  auto img = engine::NewImage(64, 64);
  drawKeyCapAlpha(img.get(), "N", 8, 8, 48, 0.5);
  const std::vector<uint8_t> faded = read(*img);
  EXPECT_EQ(faded[4 * (static_cast<size_t>(14) * 64 + 32) + 3], 115);
  auto icon = engine::NewImage(64, 64);
  EXPECT_EQ(DrawPrompt(icon.get(), ActionConfirm, SourceGamepad, FamilyXbox, 16, 16, 32), 32);
  const std::vector<uint8_t> px = read(*icon);
  EXPECT_EQ(px[4 * (static_cast<size_t>(8) * 64 + 8) + 3], 0) << "outside the 32-px square";
  EXPECT_GT(px[4 * (static_cast<size_t>(32) * 64 + 32) + 3], 200) << "inside the button";
}

TEST(PromptDrawing, EveryIconAndAConfirmationRowLookedAt) {
  auto img = engine::NewImage(9 * 72, 6 * 72);
  img->Fill({30, 34, 44, 255});
  const char* names[] = {"kb_arrow_down", "kb_arrow_left", "kb_arrow_right", "kb_arrow_up", "kb_e", "kb_escape",
                         "kb_q",          "kb_r",          "kb_return",      "kb_space",    "kb_t", "kb_tab",
                         "kb_w",          "kb_x",          "ps_circle",      "ps_cross",    "ps_l1", "ps_l3",
                         "ps_options",    "ps_r1",         "ps_r3",          "ps_share",    "ps_square", "ps_triangle",
                         "xb_a",          "xb_b",          "xb_lb",          "xb_ls",       "xb_menu", "xb_rb",
                         "xb_rs",         "xb_view",       "xb_x",           "xb_y"};
  for (size_t i = 0; i < std::size(names); ++i) {
    engine::DrawImageOptions o;
    o.GeoM.Translate(static_cast<double>(4 + 72 * (i % 9)), static_cast<double>(4 + 72 * (i / 9)));
    img->DrawImage(iconByName(names[i]), &o);
  }
  const double y = 4 * 72 + 10;
  DrawConfirmationButton(img.get(), ChoiceYes, SourceKeyboard, FamilyNone, 10, y, 140, 30, {20, 40, 30, 255},
                         ui::SurfaceNormal, {0, 255, 100, 255}, {255, 255, 255, 255}, true);
  DrawConfirmationButton(img.get(), ChoiceNo, SourceGamepad, FamilyPlayStation, 170, y, 140, 30, {40, 20, 20, 255},
                         ui::SurfaceNormal, {255, 80, 80, 255}, {255, 255, 255, 255}, false);
  DrawConfirmationButton(img.get(), ChoiceYes, SourceGamepad, FamilyXbox, 330, y, 140, 60, {20, 40, 30, 255},
                         ui::SurfaceNormal, {0, 255, 100, 255}, {255, 255, 255, 255}, true);
  DrawInline(img.get(), ActionContinue, "CONTINUE", SourceTouch, FamilyNone, 10, y + 80, 30, {255, 255, 255, 255});
  DrawInline(img.get(), ActionAbility3, "ZAVO", SourceGamepad, FamilyPlayStation, 200, y + 80, 30,
             {255, 255, 255, 255});
  const std::vector<uint8_t> px = read(*img);
  stbi_write_png((engine::uitest::PictureFolder() / "prompt_icons.png").c_str(), 9 * 72, 6 * 72, 4, px.data(),
                 4 * 9 * 72);
}

}  // namespace
}  // namespace lq::prompts

int main(int argc, char** argv) {
  engine::uitest::FrameGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "internal_ui_prompts", game);
}
