#pragma once
// The root of one room scene, attached to the home one at a time. It owns what the player
// decorates: one wallpaper, one floor and the interiors under eight layer bases on a grid
// of 36 by 18 cells of 0.25 units, cell (0, 0) at (-4.5, -1.75) of a layer base.
//
// Life: creation builds the layer bases under the scene's child "Interior" and rebuilds
// the saved decoration; start marks m_IsStart, which the home screen waits for; then mode
// requests (Idle while the player looks, the edit modes while the editor is open). The
// room writes nothing to the save record: the home screen copies the layout out through
// _GetSearchSealSetteingInfo and the wall and floor queries.
//
// Placement: _LayerSetCheck lists where an interior could stand at a cell (on a layer base
// or on another interior); the drag handler, which every interior the room makes reports
// its presses to, asks it for the cell under the finger and puts the interior on the last
// Tenmen candidate, else the first.
#include <glm/vec2.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/HomeEnums.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Node;
}
class scr_01_00_RoomCharaControl;
class scr_01_00_RoomCatControl;
struct scr_01_00_RoomCatInfo;
class scr_01_01_RoomWallFloorCtrl;

class scr_01_01_RoomBaseCtrl : public engine::Component {
 public:
  using eROOMID = scr_01_00_HomeBaseControl_eROOMID;
  using InteriorSealSettingI = scr_GameDataInfo::InteriorSealSettingI;
  using eSetBaseLayer = InteriorSealSettingI::eSetBaseLayer;
  using SealDataInfo = scr_SealInteriorInfo::SealDataInfo;
  using CatList = std::vector<engine::Ref<scr_01_00_RoomCatControl>>;
  using PointerCode = scr_01_01_RoomInteriorCtrl::InteriorPointerActionCode;

  ENGINE_NESTED_ENUM(eRoomCtrlMode, Unknow = 0, Close = 1, Idle = 2, ModeChange = 3, Edit_Move = 4, Edit_Delete = 5)
  ENGINE_NESTED_ENUM(eRESULT_LIST, NONE = 0, SUC = 1)

  static constexpr int kLayerCount = static_cast<int>(eSetBaseLayer::_nMax);
  // The member name of the layer, which its layer base also carries; "" outside 0..7.
  static const char* LayerName(eSetBaseLayer layer);

  // One placement candidate of an interior at a cell.
  class LayerSetCheckRES_I {
   public:
    ENGINE_NESTED_ENUM(eOKTYPE, Unknow = 0, Default = 1, Tenmen = 2)

    LayerSetCheckRES_I(int32_t x, int32_t y) : m_CheckUpx(x), m_CheckUpy(y) {}
    // The rank against the point (px, py): corner to point with isDirect, else centre.
    void _CalcSortDistance(int32_t px, int32_t py, engine::Vec2 size, bool isDirect);

    eOKTYPE m_OkType = eOKTYPE::Unknow;
    eSetBaseLayer m_SetBaseLayer = eSetBaseLayer::Unknow;
    engine::Ref<scr_01_01_RoomInteriorCtrl> m_TenmenParentCtrl;  // the support of a Tenmen candidate
    int32_t m_CheckUpx = 0;
    int32_t m_CheckUpy = 0;
    float m_SortDistacne = 0.0f;
  };

  // Scene data.
  eROOMID m_AtachRoomID = eROOMID::No101;
  std::vector<engine::Ref<engine::Node>> m_HintList;
  engine::Ref<engine::Node> m_AnsSeal;

  std::array<engine::Ref<engine::Node>, kLayerCount> m_ArryItrSetBase;
  engine::Ref<engine::Node> m_PaperWallBase;
  engine::Ref<engine::Node> m_PaperFloorBase;
  inline static int32_t m_EditUnitWidth = 36;
  inline static int32_t m_EditUnitHeight = 18;
  engine::Ref<scr_01_00_RoomCharaControl> m_Chara;
  // Shared with every cat of the room.
  std::shared_ptr<CatList> m_CatList = std::make_shared<CatList>();
  eRESULT_LIST m_eResult = eRESULT_LIST::NONE;
  eRoomCtrlMode m_priv_RoomCtrlMode = eRoomCtrlMode::Unknow;
  bool m_IsFlipEnable = false;
  bool m_IsStart = false;
  engine::Ref<scr_01_01_RoomInteriorCtrl> m_MoveCtrl_AtachRoomItrCtrl;
  glm::ivec2 m_MoveCtrl_StartUnitWorldPosition{0};
  engine::Ref<engine::Node> m_MoveCtrl_StartParentNode;
  engine::Vec2 m_MoveCtrl_StartTouchPoint{0.0f};
  eSetBaseLayer m_MoveCtrl_StartLayer = eSetBaseLayer::Unknow;

  // The live layout as a new list of top-level nodes, layer by layer in hierarchy order.
  std::vector<std::shared_ptr<InteriorSealSettingI>> _GetSearchSealSetteingInfo() const;
  // Destroys every interior (stacks included); their names, supports before what stands on them.
  std::vector<std::string> ClearInteriorSeal();
  // Replaces the wallpaper or the floor; none when the record is none or has no picture.
  scr_01_01_RoomWallFloorCtrl* _ReqChangeWallSeal(const SealDataInfo* info);
  scr_01_01_RoomWallFloorCtrl* _ReqChangeFloorSeal(const SealDataInfo* info);
  scr_01_01_RoomWallFloorCtrl* _GetNowWallBaseCtrl() const;
  scr_01_01_RoomWallFloorCtrl* _GetNowFloorBaseCtrl() const;
  // A new interior at room cell (x, y) under parent, showing spr or else the record's bound
  // picture; none without either.
  scr_01_01_RoomInteriorCtrl* _NewCreateRoomInteriorCtrl(const SealDataInfo* info, engine::Node* parent, int32_t x,
                                                         int32_t y);
  scr_01_01_RoomInteriorCtrl* _NewCreateRoomInteriorCtrl(const SealDataInfo* info,
                                                         std::shared_ptr<engine::render::Sprite> spr,
                                                         engine::Node* parent, int32_t x, int32_t y);
  void _RoomItrCtrl_NewPut(scr_01_01_RoomInteriorCtrl* ctrl, int32_t x, int32_t y, eSetBaseLayer layer, bool IsFix,
                           engine::Node* support);
  // Puts the interior on the support (when it is an interior) or the layer base; while not
  // fixed it draws in front of its layer.
  void _RoomItrCtrl_PotisonUpdate(scr_01_01_RoomInteriorCtrl* ctrl, int32_t x, int32_t y, eSetBaseLayer layer,
                                  bool IsFix, engine::Node* support);
  // Index of the first layer base above the object; 0 when none.
  int _RoomItrCtrl_GetNowSetLayer(const engine::Node* t) const;
  // b when b is an ancestor of a, else none.
  static engine::Node* CheckParentInterior(const engine::Node* a, engine::Node* b);

  void _ChangeReq_RoomCtrlMode(eRoomCtrlMode mode);
  eRoomCtrlMode _GetRoomCtrlMode() const { return m_priv_RoomCtrlMode; }
  // Makes the room's character from the template once; HOME in No102, NORMAL elsewhere.
  void CreateChara(const engine::TemplateRef& charaTemplate);
  // Makes a cat from the placement's template unless a cat of the room holds its depth
  // slot, on a slot no cat of its room stands on.
  void CreateCat(const scr_01_00_RoomCatInfo& info);
  void SetVisibleChara(bool visible);
  void SetVisibleHintList(bool visible);
  void SetVisibleAnsSeal(bool visible);
  // The hint at index (0 or 1) shows faint, the others opaque; -1 makes all opaque.
  void HintImgColorUpdate(int index);
  eRESULT_LIST GetResult() const { return m_eResult; }
  // Sets m_eResult to SUC when every question row of the room is met; never unsets it.
  void CheckAnswer();

  // Where the interior could stand at room cell (x, y), possibly none; moves it to the cell.
  std::vector<LayerSetCheckRES_I> _LayerSetCheck(int32_t x, int32_t y, scr_01_01_RoomInteriorCtrl* ctrl);
  // The interiors that overlap it on that layer, in hierarchy order.
  std::vector<scr_01_01_RoomInteriorCtrl*> _DupliCheck(eSetBaseLayer layer, const scr_01_01_RoomInteriorCtrl* ctrl) const;
  // Whether a question room being solved keeps an interior of that counted size out of the
  // cell (a hint area); the second form names the area (0 or 1, else -1).
  bool IsQuestionItrCheck(int32_t x, int32_t y, engine::Vec2 size) const;
  bool IsQuestionItrCheck(int32_t x, int32_t y, engine::Vec2 size, int& area) const;
  // The drag, drop, flip and delete handler of the room's interiors.
  void _InteriorPointerActionCallBackFunc(PointerCode code, scr_01_01_RoomInteriorCtrl* ctrl, engine::Vec2 point);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override {}

 private:
  scr_01_01_RoomWallFloorCtrl* _local_ReqChangeWallFloorSeal(int kind, const SealDataInfo* info);
  void _SetSealItrObject_for_ssi(engine::Node* parent, const InteriorSealSettingI& node);
  engine::Node* LayerBase(eSetBaseLayer layer) const;
  // The grid fit of a cell: a stack of group rectangle (lo, span) kept within 0..end.
  static int32_t FitToGrid(int32_t v, int32_t lo, int32_t span, int32_t end);
  void _DragStep(PointerCode code, scr_01_01_RoomInteriorCtrl* ctrl, engine::Vec2 point, bool pasting, bool question);
};
