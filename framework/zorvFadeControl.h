#pragma once
// The screen fade: darkens to black, reports, holds until every wait check is done, then
// clears, reports again and removes itself.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/LiveSet.h"
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Enum.h"
#include "platform/math/Color.h"

namespace engine::ui {
class Image;
}

class zorvFadeControl : public engine::Component, private LiveSet<zorvFadeControl> {
 public:
  ENGINE_NESTED_ENUM(eFadeEvent, FadeOutEND = 0, FadeInST = 1, FadeInEND = 2)

  class InWaitCHECK_I {
   public:
    explicit InWaitCHECK_I(std::string comment = {}) : m_CheckComment(std::move(comment)) {}
    std::string m_CheckComment;
    bool m_IsCheckOK = false;
    bool m_IsFadeInRedy = false;
    bool m_IsFadeInSt = false;
    bool m_IsFadeInEnd = false;
    void _CheckOK() { m_IsCheckOK = true; }
    void _CheckCLEAR() { m_IsCheckOK = false; }
  };
  using CheckPtr = std::shared_ptr<InWaitCHECK_I>;
  using FadeControlEventHandler = engine::Delegate<void(zorvFadeControl*, eFadeEvent)>;

  engine::Ref<engine::ui::Image> m_comp_FadePanel;
  int m_CtrlStatus = 0;
  float m_FadeValu = 0.0f;
  float m_FadeSpeedOUT = 0.1f;
  float m_FadeSpeedIN = 0.1f;
  bool m_FadeIN_Enable = false;
  bool m_FadeIN_Wait = false;
  FadeControlEventHandler m_FadeControlEventHandler;
  std::vector<CheckPtr> m_ArryInWaitCheckIList;

  // A new idle fade from the template the framework service holds.
  static zorvFadeControl* _Instantiate();
  // Whether a fade is found in the loaded scenes, as engine::Exists<zorvFadeControl>()
  // answers, asking only the live fades.
  static bool Exists();

  void _AddInWaitCheckI(const CheckPtr& _CheckI);
  void _AddInWaitCheckI(const CheckPtr& _CheckI, bool IsClear);
  void _Kick();
  void _Kick(float _FadeSpeedOUT, float _FadeSpeedIN);
  virtual void _SetFadeColor(engine::Color color);
  void _SetFadeColor(uint8_t r, uint8_t g, uint8_t b);
  void SetRaycastTarget(bool bFLAG);

 protected:
  // Creation hook: finds the panel. Overlays replace it.
  void OnCreate() override;
  // Frame hook: one step of the state machine, then the panel's alpha.
  void OnFrame() override;
  void Raise(eFadeEvent e);
  void StepState();

 private:
  bool AllChecksOK() const;
};
