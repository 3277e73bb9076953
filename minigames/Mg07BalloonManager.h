#pragma once
// The cannon shot's balloon spawner: while play runs outside the fever a balloon rises
// from below every curve-value-plus-0-to-3 seconds (the first 3 s after the start); a
// fever sends the live ones up at factor 5.
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Node;
}
class MgCommon;
class Mg07Balloon;

class Mg07BalloonManager : public engine::Component {
 public:
  static constexpr float kFirstWait = 3.0f;
  static constexpr float kSpawnY = -3.5f;

  // --- editor ---
  engine::TemplateRef m_TemplateBalloon;
  engine::anim::Curve m_CreateCurve;

  // --- run time ---
  // Every balloon made; a gone one reads as null and is skipped.
  std::vector<engine::Ref<Mg07Balloon>> m_BallonList;
  engine::Ref<MgCommon> m_MgCommon;
  float m_NowTime = kFirstWait;
  bool m_IsFever = false;
  bool m_IsStart = false;

  void SetFever(bool isFever);
  Mg07Balloon* CreateBalloon();
  // The pause after a balloon: the curve at min(total / 180, 1) plus 0 to 3 s.
  float NextWait();
  int LiveBalloons() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};
