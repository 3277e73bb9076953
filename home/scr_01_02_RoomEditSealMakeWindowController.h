#pragma once
// The seal-making window beside the sheets: the selected seal's picture, one pigment panel
// per cost, the held count and the count left to put, and the Make, Copy and Put buttons
// under the editor's limits (9 held at most, every cost covered, in question mode only a
// seal not yet held). The buttons' handlers are the editor's.
#include <array>
#include <memory>

#include "data/scr_SealInteriorInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class scr_01_02_PigmentPanelController;
class scr_10_00_CmnNumBaseControl;

class scr_01_02_RoomEditSealMakeWindowController : public engine::Component {
 public:
  static constexpr int kPanelCount = 9;
  static constexpr int kHeldMax = 9;
  // The panels' names by pigment id.
  static constexpr const char* kPanelNames[kPanelCount] = {"Blue",  "Red",   "Yellow", "Orange", "Green",
                                                           "LBlue", "White", "Purple", "Rare"};

  engine::Ref<engine::ui::Text> m_text_SealHaveNum;
  engine::Ref<engine::ui::Text> m_text_SealUsedNum;
  engine::Ref<scr_10_00_CmnNumBaseControl> m_CmnNumCtrl_SealHaveNum;
  engine::Ref<scr_10_00_CmnNumBaseControl> m_CmnNumCtrl_SealUsedNum;
  engine::Ref<engine::ui::Button> m_btn_Make;
  engine::Ref<engine::ui::Button> m_btn_Dupl;
  engine::Ref<engine::ui::Button> m_btn_Put;
  std::array<engine::Ref<scr_01_02_PigmentPanelController>, kPanelCount> m_PigPanels;
  engine::Ref<engine::ui::Image> m_AtachInteriorImage;  // set in the scene

  // Refills the window for the seal (none: the selection was cleared).
  void _ChangeSealParams(const scr_SealInteriorInfo::SealDataInfo* record,
                         std::shared_ptr<engine::render::Sprite> picture);
  bool IsEnableMake() const;
  bool IsEnableDupl() const;
  bool IsEnablePut() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
};
