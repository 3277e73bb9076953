#pragma once
// A placement snapshot of a stage's objects: one entry per object with its activity,
// local pose, sprite and audio distances. Taking and comparing snapshots comes with the
// stage-record issue.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"

class scr_03_96_StgPlacementObjInfoI {
 public:
  std::string m_strPath;
  bool m_bIsEnable = false;
  engine::Vec3 m_vPos{0.0f};
  engine::Quat m_qRot = engine::QuatIdentity;
  engine::Vec3 m_vScal{1.0f};
  std::optional<std::string> m_strSprName;
  engine::Vec2 m_vSprSize{0.0f};
  engine::Color m_colSpr = engine::Color::White;
  float m_fAcMaxDistance = 0.0f;
  float m_fAcMinDistance = 0.0f;
};

class scr_03_96_StgPlacementObjMng {
 public:
  std::vector<std::shared_ptr<scr_03_96_StgPlacementObjInfoI>> m_lstInfos;
};
