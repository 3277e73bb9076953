#include "app/MiniGameStart.h"

#include "data/SaveDataManager.h"
#include "minigames/MgCommon.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_LoadBaseControl.h"

namespace app {
namespace {
using Links = scr_00_00_SystemBaseLinks;

void StartBonusStage(int bonus) {
  using Kind = scr_10_00_LoadBaseControl::eNATIVE_CM_TYPE;
  scr_10_00_LoadBaseControl* overlay = scr_10_00_LoadBaseControl::_Instantiate(Kind::NONE, false);
  if (!overlay) return;
  overlay->m_FadeControlEventHandler += [bonus](zorvFadeControl*, zorvFadeControl::eFadeEvent e) {
    if (e != zorvFadeControl::eFadeEvent::FadeOutEND) return;
    // As the world map leaves for a bonus stage: the menu bar in mode None.
    if (Links::_SetMenuMainMode) Links::_SetMenuMainMode(0);
    MgCommon::StartMiniGame(static_cast<MgCommon::eBonusSTAGE>(bonus));
    SaveDataManager::Save();
  };
  const auto& check = Links::WorldMapFadeInWaitCheckI();
  overlay->_AddInWaitCheckI(check, true);
  overlay->_Kick(0.1f, 0.1f);
}
}  // namespace

void InstallMiniGameStart(const Options& o) {
  if (!o.miniGame) return;
  const int bonus = *o.miniGame;
  // Once, as --field: a later request for the title opens the title.
  Links::DevelopmentStart = [bonus](engine::Ref<zorvFadeControl> fade) {
    if (zorvFadeControl* f = fade.Get()) f->m_FadeIN_Enable = true;
    StartBonusStage(bonus);
    Links::DevelopmentStart = nullptr;
    return true;
  };
}

}  // namespace app
