#pragma once
// The frog queue at the bank: five frogs waiting 0.5 apart; taking the front one brings a
// new frog in at the back and walks every waiting frog one place forward.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"

class Mg01FrogController;

class Mg01FrogManager : public engine::Component {
 public:
  static constexpr int kQueue = 5;
  static constexpr float kEnterX = -6.0f;

  engine::TemplateRef m_FrogTemplate;
  std::vector<engine::Ref<Mg01FrogController>> m_FrogList;  // front first
  bool m_IsNextBig = false;

  void Create();
  void MoveNextPos(bool isMove);
  // A new frog at the back, the queue walks forward, the front frog leaves the list.
  Mg01FrogController* GetNextFrog();
  bool IsReadyNextFrog() const { return true; }
  void SetChangeBig() { m_IsNextBig = true; }

 protected:
  void OnCreate() override;

 private:
  bool m_WarnedNoSplash = false;
};
