#pragma once
// The message-window family: one frame builder for every window template. A variant
// gives its size, buttons and texts, then adds its window component and wires the
// fields from the parts the frame built:
//
//   msgwin::Register("prf_MsgWin_10_00_PupMsg_02", {.ok = true, .cancel = true},
//                    msgwin::Window<scr_10_00_MessageWindowBaseCtrl>());
//
// Every frame has "Canvas_PupMsg" (the window's canvas), "Canvas_PupMsg/RectMask/Panel"
// (the darkened area, hit by taps around the window), ".../Canvas_PupMsg_Ctrl" (the
// window body the timelines scale) with "Panel_BG_00" (the panel with texts and buttons),
// and the IN and OUT timeline directors.
#include <functional>
#include <string>

#include "data/LanguageCommonData.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine::timeline {
class Director;
}
class scr_10_00_MessageWindowBaseCtrl;

namespace content::msgwin {

using Msg = LanguageCommonData::eMSG_LIST;

enum class Size { Small, Normal, Large };

struct Look {
  Size size = Size::Normal;
  bool ok = false;
  bool cancel = false;
  bool back = false;
  bool title = true;
  bool comment = false;
  bool image = false;   // a picture slot under the title
  bool okSound = true;  // the OK button's sound effect
  Msg okLabel = Msg::POPUP_OK;
  Msg cancelLabel = Msg::POPUP_CANCEL;
};

// What the frame built, for a variant's wiring.
struct Parts {
  engine::NodeBuilder root, canvas, panel, ctrl, body;
  engine::Ref<engine::ui::Button> ok, cancel, back;
  engine::Ref<engine::ui::Text> title, comment;
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::timeline::Director> in, out;
  bool okSound = true;
};

using Wiring = std::function<void(Parts&)>;

// The frame of a window into a template builder.
Parts BuildFrame(engine::TemplateBuilder& t, const Look& look);
// The base fields of a window from the frame.
void WireBase(scr_10_00_MessageWindowBaseCtrl& w, const Parts& p);
// Registers a template built by BuildFrame, then `wire`.
void Register(const std::string& name, const Look& look, Wiring wire);

// A wiring that adds window component T with its base fields, then runs `more` on it.
template <typename T>
Wiring Window(std::function<void(T&, Parts&)> more = {}) {
  return [more](Parts& p) {
    p.root.Add<T>([&](T& w) {
      WireBase(w, p);
      if (more) more(w, p);
    });
  };
}

// Small building blocks for the variants' own parts.
engine::NodeBuilder Box(engine::NodeBuilder parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                        engine::Color color);
engine::Ref<engine::ui::Text> Label(engine::NodeBuilder parent, const std::string& name, engine::Vec2 pos,
                                    engine::Vec2 size, float fontSize, const std::string& text = {});
// A text of the template that shows a fixed message of the language tables.
void Fixed(const engine::Ref<engine::ui::Text>& text, Msg msg);
// A button with a caption from the language tables.
engine::Ref<engine::ui::Button> Button(engine::NodeBuilder parent, const std::string& name, engine::Vec2 pos,
                                       engine::Vec2 size, Msg caption, engine::Color color);

}  // namespace content::msgwin
