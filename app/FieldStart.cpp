// The development start of a field stage, as the world map's stage start does it.
#include "app/FieldStart.h"

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_91_FieldBootManagerCtrl.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_LoadBaseControl.h"

namespace app {
namespace {
using Boot = scr_03_91_FieldBootManagerCtrl;
using Links = scr_00_00_SystemBaseLinks;

// As the stage-start window's Beginning: the stage's (or extra stage's) record and play time.
void ResetStage(int stage, int exStage) {
  scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  if (!info) return;
  if (exStage < 0) {
    info->_order_field_Init(stage);
    info->_order_SetStagePlayTime(stage, 0.0f);
  } else {
    info->_order_omake_Init(stage, exStage);
    info->_order_SetExStagePlayTime(stage, exStage, 0.0f);
  }
}

void StartStage(int stage, int exStage) {
  if (stage == static_cast<int>(Boot::eFieldStageID::_Tutorial)) {
    Boot::BootTutorialFieldMain(nullptr);
    return;
  }
  using Kind = scr_10_00_LoadBaseControl::eNATIVE_CM_TYPE;
  scr_10_00_LoadBaseControl* overlay = scr_10_00_LoadBaseControl::_Instantiate(Kind::NONE, false);
  if (!overlay) return;
  overlay->m_FadeControlEventHandler += [stage, exStage](zorvFadeControl*, zorvFadeControl::eFadeEvent e) {
    if (e != zorvFadeControl::eFadeEvent::FadeOutEND) return;
    Boot::BootFieldMain(static_cast<Boot::eFieldStageID>(stage), static_cast<Boot::eFieldExStageID>(exStage));
    SaveDataManager::Save();
  };
  const auto& check = Links::WorldMapFadeInWaitCheckI();
  check->_CheckCLEAR();
  overlay->_AddInWaitCheckI(check, true);
  overlay->_Kick(0.1f, 0.1f);
}
}  // namespace

void InstallFieldStart(const Options& o) {
  if (!o.fieldStage) return;
  const int stage = *o.fieldStage;
  const int exStage = o.fieldExStage;
  const bool begin = o.fieldBegin;
  // Once: a later request for the title (after a reset, say) opens the title. The system
  // base calls a copy, so the entry may clear itself.
  Links::DevelopmentStart = [stage, exStage, begin](engine::Ref<zorvFadeControl> fade) {
    if (zorvFadeControl* f = fade.Get()) f->m_FadeIN_Enable = true;
    if (begin) ResetStage(stage, exStage);
    StartStage(stage, exStage);
    Links::DevelopmentStart = nullptr;
    return true;
  };
}

}  // namespace app
