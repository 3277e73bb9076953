#pragma once
// The mini games' countdown, a plain object owned by the flow: remaining, total and full
// time, the stop for a fever, added time and the difficulty ratio. The flow ticks it once
// per frame on scaled time, so a pause (time scale 0) stands it still.
#include <vector>

#include "platform/core/Object.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Image;
}
class scr_10_00_CmnNumImageControl;

class MgTimmer {
 public:
  static constexpr float TOTAL_MAX_TIME = 180.0f;
  static constexpr float kAddedTimeCap = 999.0f;

  engine::Ref<scr_10_00_CmnNumImageControl> m_TimeNum;
  std::vector<engine::Ref<engine::ui::Image>> m_ImageList;
  engine::Ref<engine::anim::Animator> m_EffectTimeAnim;
  engine::Ref<engine::anim::Animator> m_EffectAnim;
  int m_IsStart = 0;  // 0 stopped, 1 running, 2 stopped for fever
  float m_MaxTime = 0.0f;
  float m_AddMaxTime = TOTAL_MAX_TIME;
  float m_NowTime = 0.0f;
  float m_TotalTime = 0.0f;
  float m_TotalMaxTime = 0.0f;

  void Tick();
  void SetTime(float seconds);
  void TimmerStart(bool isRestart);
  void TimmerStop(bool fevStop);
  void AddTime(float seconds);
  void SetAddMaxTime(float seconds) { m_AddMaxTime = seconds; }
  bool IsAddTime() const { return m_TotalTime + m_NowTime < m_AddMaxTime; }
  float GetTotalNowRatio() const { return m_TotalTime / TOTAL_MAX_TIME; }
  float GetNowRatio() const;
  float GetNowTime() const { return m_NowTime; }
  bool IsEnd() const { return m_NowTime == 0.0f; }
  bool IsPlayTimmer() const { return m_IsStart == 1; }
  void Test() { m_NowTime = 0.1f; }

 private:
  void Show(int seconds) const;
  void Tint(bool running) const;
};
