#pragma once
// The hub room No102: the touch objects of its furniture (easel, treasure box, closet,
// gift box, sketch book), the record player that changes the home music once every field
// stage is cleared, the mini games' trophy displays and the bear of the last stage's extras.
#include <array>
#include <memory>
#include <vector>

#include "data/HomeEnums.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvTouchPushActGroup.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
namespace render {
class Sprite;
}
namespace timeline {
class Director;
}
namespace ui {
class Image;
}
}  // namespace engine

class scr_01_01_Room102Ctrl : public scr_01_01_RoomBaseCtrl {
 public:
  using eBGM_LIST = scr_01_00_HomeBgmControl_eBGM_LIST;
  ENGINE_NESTED_ENUM(eTOUCH_PUSH_ACT, NONE = -1, SKETCH_BOOK = 0, TRE_BOX = 1, GIFT = 2, EASEL = 3, CLOSET = 4)
  ENGINE_NESTED_ENUM(eTORPHY, FROG_NONE = 0, FROG_1 = 1, FROG_2 = 2, FROG_3 = 3, BEAR_NONE = 4, BEAR_1 = 5, BEAR_2 = 6,
                     BEAR_3 = 7, SQU_NONE = 8, SQU_1 = 9, SQU_2 = 10, SQU_3 = 11, nMAX = 12)
  static constexpr int kTrophyCount = static_cast<int>(eTORPHY::nMAX);

  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_Room102;
  engine::Ref<engine::Node> m_Gramophone;
  engine::Ref<engine::timeline::Director> m_GramophoneIn, m_GramophoneOut;
  std::vector<std::shared_ptr<engine::render::Sprite>> m_RecordList;  // by eBGM_LIST
  engine::Ref<zorvPlayableDirector> m_PpdOut, m_PpdIn;  // the running players, none when idle
  eBGM_LIST m_eNowBgm = eBGM_LIST::COMP;
  engine::Ref<engine::ui::Image> m_SpriteRenderer;  // the record's label
  bool m_b_isRecordChanging = false;
  engine::Ref<engine::Node> m_BearIcon, m_BearIcon_Clear;
  std::array<engine::Ref<engine::Node>, kTrophyCount> m_AryTrophy{};
  engine::Ref<engine::Node> m_GiftNewIcon;  // nothing reads it
  engine::Ref<engine::Node> m_SketchBookIcon, m_SketchBookIcon_New;
  engine::Ref<engine::Node> m_TreBoxIcon, m_TreBoxIcon_New;
  engine::Ref<engine::Node> m_ClosetIcon, m_ClosetIcon_New;
  engine::Ref<engine::Node> m_GiftIcon, m_GiftIcon_New;

  // A record change runs from the click to the end of the in animation.
  bool IsRecordChanging() const { return (m_PpdOut || m_PpdIn) && m_b_isRecordChanging; }
  // Shows each icon pair's variant by its new mark and puts the shown one in its slot.
  void SetIconState();
  // Starts a record change; a click during one restarts the out animation.
  void ClickGramophone();

 protected:
  void OnCreate() override { scr_01_01_RoomBaseCtrl::OnCreate(); }
  void OnStart() override;
  void OnFrame() override { scr_01_01_RoomBaseCtrl::OnFrame(); }

 private:
  void ShowLabel(eBGM_LIST track);
  void OutEnded();
  void InEnded();
};
