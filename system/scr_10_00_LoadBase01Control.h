#pragma once
// The loading overlay of long downloads: a progress number and bar, and clouds that come
// in once and then loop.
#include "system/scr_10_00_LoadBaseControl.h"

namespace engine::timeline {
class Director;
}
namespace engine::ui {
class RectLayout;
}
class scr_10_00_CmnNumBaseControl;
class zorvPlayableDirector;

class scr_10_00_LoadBase01Control : public scr_10_00_LoadBaseControl {
 public:
  engine::Ref<engine::timeline::Director> m_AtachPD_IN;
  engine::Ref<engine::timeline::Director> m_AtachPD_LP;
  engine::Ref<engine::ui::RectLayout> m_AtachRectT_BarProgress;
  engine::Ref<scr_10_00_CmnNumBaseControl> m_AtachNumCtrl_Progress;
  float m_fProgress = 0.0f;  // 0 to 100
  bool m_bCloudLP = false;
  engine::Ref<zorvPlayableDirector> m_Ppd;

  static scr_10_00_LoadBase01Control* _Instantiate();
  void SetProgress(float progress) { m_fProgress = progress; }
  void CloudStart();
  void CloudEnd();
  bool IsCloudLP() const { return m_bCloudLP; }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void _CloundIn_EventEndEventFunc(zorvPlayableDirector* ppd);
  void ShowProgress();
};
