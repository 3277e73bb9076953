#pragma once
// A placement snapshot of a stage's objects: one entry per object with its own activity,
// local pose, sprite and audio distances, compared with the on-load one to find what the
// player changed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
}

class scr_03_96_StgPlacementObjInfoI {
 public:
  scr_03_96_StgPlacementObjInfoI() = default;
  // The object's values now; sprite values are empty (size and colour 0) without a sprite
  // view, distances 0 without an audio source.
  scr_03_96_StgPlacementObjInfoI(std::string path, const engine::Node& node);
  // The same values read again into this entry, its text storage reused.
  void Read(const std::string& path, const engine::Node& node);

  std::string m_strPath;
  bool m_bIsEnable = false;
  engine::Vec3 m_vPos{0.0f};
  engine::Quat m_qRot = engine::QuatIdentity;
  engine::Vec3 m_vScal{1.0f};
  std::optional<std::string> m_strSprName;
  engine::Vec2 m_vSprSize{0.0f};
  engine::Color m_colSpr{0.0f, 0.0f, 0.0f, 0.0f};
  float m_fAcMaxDistance = 0.0f;
  float m_fAcMinDistance = 0.0f;
  // A balloon a touch outside closed: dismissing it is no change the record keeps.
  bool m_bDismissed = false;
  // The pose channels an animator drives (bits 1 position, 2 rotation, 4 scale): what
  // they show now is a moment of an animation, not a pose to keep.
  int m_iAnimatedChannels = 0;

 private:
  void ReadValues(const engine::Node& node);
};

class scr_03_96_StgPlacementObjMng {
 public:
  void Clear() {
    m_lstInfos.clear();
    m_iInfoCnt = 0;
  }
  void AddPlacementObj(std::string path, const engine::Node& node);

  std::vector<std::shared_ptr<scr_03_96_StgPlacementObjInfoI>> m_lstInfos;
  int m_iInfoCnt = 0;
};
