#pragma once
// The frame every menu pop-up scene shares: the main canvas with the sliding panel the
// pop-up base moves ("Canvas_Main_Pup/RectMask/Canvas_Main_Pup_Ctrl"), the close button
// ("Canvas_UI/UI_Back/Icn/prf_10_01_Icn_T_Batu") at the panel's top right, and the
// opening and closing timelines that slide the panel in and out.
//   auto f = content::BuildPopupFrame(b, "scn_10_06_PigList", {1500, 800});
//   ... children of f.body ...
//   f.root.Add<MyPopup>([&](MyPopup& c) { f.Wire(c); ... });
#include <string>

#include "data/LanguageCommonData.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Component.h"
#include "platform/scene/SceneBuilder.h"

class scr_10_00_PopUpWindowController;

namespace content {

struct PopupFrame {
  engine::NodeBuilder root;
  engine::NodeBuilder body;  // the panel, centred; its children slide with it
  engine::Ref<engine::timeline::Director> in;
  engine::Ref<engine::timeline::Director> out;
  void Wire(scr_10_00_PopUpWindowController& c) const;
};

PopupFrame BuildPopupFrame(engine::SceneBuilder& b, const std::string& sceneName, engine::Vec2 panelSize);

// A label whose text is a common message in the player's language, set at start.
class MessageText : public engine::Component {
 public:
  LanguageCommonData::eMSG_LIST m_Message = LanguageCommonData::eMSG_LIST::BGM_INTRO_TEXT;

 protected:
  void OnStart() override;
};

// A stretched label child "Text" of n showing that message.
void MessageLabel(engine::NodeBuilder n, LanguageCommonData::eMSG_LIST message, float size);

// The two slide timelines; registered once with the other content.
void RegisterPopupFrameTimelines();

}  // namespace content
