#pragma once
// A centred number display drawn with the common digit sprites:
//   auto num = content::DigitNumber(parent, "Num", {0, -80}, 60.0f);  // 4 slots
// The node is `name`, its first child "Digit" the slot image the display copies.
#include <string>

#include "platform/render/Sprites.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_10_00_CmnNumImageControl.h"

namespace content {

inline constexpr const char* kDigitSheet = "Sprites/Img/spr_10_00_Num_00";

inline engine::Ref<scr_10_00_CmnNumImageControl> DigitNumber(engine::NodeBuilder parent, const std::string& name,
                                                             engine::Vec2 pos, float digitHeight, int digits = 4) {
  namespace ub = engine::ui::build;
  using engine::ui::Anchors;
  auto n = parent.Child(name).With(ub::Rect(Anchors::Center, pos, {digitHeight * 0.7f * float(digits), digitHeight}));
  auto digit = n.Child("Digit").With(ub::Rect(Anchors::Center, {0, 0}, {digitHeight * 0.66f, digitHeight}));
  auto image = digit.With(ub::Image()).Get<engine::ui::Image>();
  return n.Add<scr_10_00_CmnNumImageControl>([&](scr_10_00_CmnNumImageControl& c) {
    c.ImageNumBase = image;
    c.NumOfDigits = digits;
    c.AlignLR = scr_10_00_CmnNumBaseControl::eALIGN_LR::CENTER;
    for (int d = 0; d < 10; ++d) {
      // Drawn as the digit itself (Placeholders), as tall as the slot.
      engine::render::Placeholders::Declare(std::string(kDigitSheet) + "/" + std::to_string(d), {66, 100});
      c.ArrayNumberSprite.push_back(engine::render::Sprites::FromSheet(kDigitSheet, std::to_string(d)));
    }
    image->SetSprite(c.ArrayNumberSprite[0]);  // shows 0 until a number is set
  });
}

}  // namespace content
