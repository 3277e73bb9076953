#pragma once
// One interior seal stuck into a room: its picture, touch box, grid cell and counted size,
// with the interiors stacked on it as child objects. It places itself from its cell and
// its support, answers the placement rules' geometric questions and turns presses, drags
// and clicks into pointer actions for the room's handlers.
//
// Life: made by the room (_NewCreateRoomInteriorCtrl, then _CreateSetting) under a layer
// base or a supporting interior; moved by _PotisonUpdate; destroyed with its stack when
// the room clears it. One press at a time: m_TouchStatus is 16 from press to release, and
// every frame in between the held pointer is followed.
#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/scr_SealInteriorInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
}
namespace engine::ui {
struct PointerEventData;
}

class scr_01_01_RoomInteriorCtrl : public engine::Component {
 public:
  enum class InteriorPointerActionCode : int { Down = 0, Up = 1, Move = 2, Click = 3 };
  using PointerActionHandler = engine::Delegate<void(InteriorPointerActionCode, scr_01_01_RoomInteriorCtrl*, engine::Vec2)>;
  // One word per room row, bit c for column c.
  using ArrangementBits = std::array<uint64_t, 18>;
  struct RectInt {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RectInt&) const = default;
  };

  static constexpr float kCell = 0.25f;      // world units per grid cell (25 pixels)
  static constexpr int32_t kTouching = 16;   // m_TouchStatus from press to release

  engine::Ref<engine::Node> m_SpriteTransform;
  std::string m_ItrSealObjName;
  int32_t m_priv_local_upx = 0;
  int32_t m_priv_local_upy = 0;
  int32_t m_priv_LocalIndex = 0;
  engine::Vec2 m_Priv_SprSize{0.0f};   // picture size in world units
  glm::ivec2 m_Priv_UnitSize{0};       // picture size in cells
  scr_SealInteriorInfo::eSetType m_Priv_SetType = scr_SealInteriorInfo::eSetType::Unknow;
  engine::Ref<engine::Node> m_priv_ParentNode;
  PointerActionHandler m_InteriorPointerActionHandller;
  int32_t m_TouchStatus = 0;
  engine::Vec2 m_LastTouchPoint{0.0f};
  bool m_priv_IsPasteNow = false;
  engine::Ref<engine::Node> m_prv_RectFillObject;

  // The seal's catalogue record.
  const scr_SealInteriorInfo::SealDataInfo* m_SealInfo() const { return m_priv_SealInfo; }
  void m_SealInfo(const scr_SealInteriorInfo::SealDataInfo* info) { m_priv_SealInfo = info; }
  bool _IsPasteNow() const { return m_priv_IsPasteNow; }
  void _IsPasteNow(bool on) { m_priv_IsPasteNow = on; }

  glm::ivec2 m_UnitLocalPosition() const { return {m_priv_local_upx, m_priv_local_upy}; }
  // Room cell: the local cell plus the support's room cell.
  glm::ivec2 m_UnitWorldPosition() const;
  // Picture size in cells with the height replaced by the record's m_JudgeGridUp when set.
  glm::ivec2 m_UnitSize() const;
  scr_SealInteriorInfo::eSetType m_SetType() const { return m_Priv_SetType; }
  engine::Node* m_ParentNode() const { return m_priv_ParentNode.Get(); }

  void _CreateSetting(engine::Node* parent, std::string imageName, int32_t x, int32_t y,
                      std::shared_ptr<engine::render::Sprite> spr, int32_t localIndex,
                      const scr_SealInteriorInfo::SealDataInfo* info);
  // Re-parents under parent when given, then positions at room cell (x, y).
  void _PotisonUpdate(engine::Node* parent, int32_t x, int32_t y);
  void _PotisonUpdate(int32_t x, int32_t y);

  // Whether other interiors may ever stand on it.
  bool IsSetObj() const;
  // Whether room row y is one of its carrying rows.
  bool IsSetObj(float y) const;

  ArrangementBits _GetArrangementBits() const;
  // Leaves out the excluded interior and its stack; this interior's stack only when asked.
  ArrangementBits _GetArrangementBits(const scr_01_01_RoomInteriorCtrl* excluded, bool withChildren) const;
  RectInt _GetGroupRectSize() const;

  // Whether the other interior's object is a proper ancestor of this one's.
  bool _IsParentCheck(const scr_01_01_RoomInteriorCtrl* other) const;
  // False when candidate is start or one of start's supports.
  static bool IsParentCheck(const scr_01_01_RoomInteriorCtrl* candidate, const scr_01_01_RoomInteriorCtrl* start);
  bool IsParent(const scr_01_01_RoomInteriorCtrl* candidate) const { return IsParentCheck(candidate, this); }

  // Mirrors the picture only; what stands on it is not mirrored.
  void Flip();
  engine::Node* GetSpriteTransform();
  engine::Vec3 _GetWorldPositionCenter() const;
  bool IsMove() const { return m_TouchStatus != 0; }

  void _ReqRectFill_ON(bool placeable);
  void _ReqRectFill_PASTE();
  void _ReqRectFill_CLEAR();
  // 0 removes the rectangles; 1 green, 2 red, 3 paste colour; the stack follows.
  void _local_recursive_ReqRectFill_ORDER(int order);

  // The interiors standing directly on this one, in child order.
  std::vector<scr_01_01_RoomInteriorCtrl*> ChildInteriors() const;

  // Pointer reports on the touch box, in the receiver's slot order.
  void OnPointerClick(engine::ui::PointerEventData& e);
  void OnPointerDown(engine::ui::PointerEventData& e);
  void OnPointerUp(engine::ui::PointerEventData& e);

  void OnFrame() override;

 private:
  scr_01_01_RoomInteriorCtrl* Support() const;
  void _local_RecurcveArrangementBits(ArrangementBits& bits, const scr_01_01_RoomInteriorCtrl* excluded,
                                      bool withChildren) const;
  void MarkCells(ArrangementBits& bits, const scr_01_01_RoomInteriorCtrl* excluded, bool withChildren,
                 glm::ivec2 cell) const;
  void GroupBounds(glm::ivec2& lo, glm::ivec2& hi) const;
  void Raise(InteriorPointerActionCode code);

  const scr_SealInteriorInfo::SealDataInfo* m_priv_SealInfo = nullptr;
};
