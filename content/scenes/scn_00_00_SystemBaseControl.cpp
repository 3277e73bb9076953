// The system scene with the system base and the services that live beside it for the
// whole run (each on a root of its own, so a second copy removes only itself), and the
// menu-bar scene loaded in the same pack.
#include "content/objects/AdsManagerObject.h"
#include "content/scenes/Scenes.h"
#include "content/templates/MessageWindows.h"
#include "content/templates/NewsTopics.h"
#include "content/templates/OverlayTemplates.h"
#include "content/templates/ShutterTemplate.h"
#include "data/HintManager.h"
#include "data/LangugeResourceManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvUtilSoundManager.h"
#include "online/BackendDebugger.h"
#include "online/BackendManager.h"
#include "online/BackendUseServer.h"
#include "online/NCMBPushNotification.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "online/zorvNCMBAutoLogin.h"
#include "online/zorvNCMBDataStoreManager.h"
#include "online/zorvNCMBGameSettingManager.h"
#include "online/zorvNCMBInheritanceManager.h"
#include "online/zorvNCMBLoginBonusManager.h"
#include "online/zorvNCMBNewsManager.h"
#include "online/zorvNCMBSetting.h"
#include "platform/core/Statics.h"
#include "platform/render/Material.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "system/scr_00_00_SystemBaseControl.h"

namespace content {
namespace {
bool g_useServer = false;
ENGINE_STATICS_RESET([] { g_useServer = false; });

using engine::render::Material;
using engine::render::Sprites;
namespace shaders = engine::render::shaders;

// The pictures of gift and reward views: one per pigment id, and one each for costume
// and seal-sheet items.
void SetGiftSprites(scr_SysCommonRsrcInfo& r) {
  for (std::size_t id = 0; id < r.m_InstanceImgSpr_ViewGftPigments.size(); ++id) {
    r.m_InstanceImgSpr_ViewGftPigments[id] = Sprites::Load("Sprites/Img/spr_10_00_Img_Gft_Pig_0" + std::to_string(id));
  }
  r.m_InstanceImgSpr_ViewGftClothe = Sprites::Load("Sprites/Img/spr_10_00_Img_Gft_Clothe");
  r.m_InstanceImgSpr_ViewGftSeal = Sprites::Load("Sprites/Img/spr_10_00_Img_Gft_Seal");
}

void SetMaterials(scr_SysCommonRsrcInfo& r) {
  r.m_InstanceMat_GrayScale = Material::Create("mat_10_00_GrayScale", shaders::kGreyScale);
  r.m_InstanceMat_SpriteHSV = Material::Create("mat_10_00_SpriteHSV", shaders::kHsvTint);
  r.m_InstanceMat_SpriteGlow = Material::Create("mat_10_00_SpriteGlow", shaders::kOutlineGlow);
}

void BuildSystemBase(engine::SceneBuilder& b) {
  b.Root("scr_00_00_SystemBaseControl").Add<scr_00_00_SystemBaseControl>([](scr_00_00_SystemBaseControl& c) {
    c.m_AtachObjectMWTermsOfServicePrf = engine::TemplateRef{kTermsOfServiceTemplate};
    c.m_AtachObjectMW_GDPREtcInputAge = engine::TemplateRef{kGDPRInputAgeTemplate};
    c.m_AtachObjectMW_GDPREtc = engine::TemplateRef{kGDPREtcTemplate};
    c.m_AtachObjectMW_GDPRNoUse = engine::TemplateRef{kGDPRNoUseTemplate};
  });
  // The backend client settings come first: nothing may reach the backend before them.
  auto backend = b.Root("BackeendManager");
  backend.Add<zorvNCMBSetting>();
  backend.Add<BackendManager>();
  if (g_useServer) backend.Add<BackendUseServer>();
  backend.Add<zorvNCMB::InheritanceManager>();
  // Listens from the start: with push on, the first registration ends a frame later.
  b.Root("NCMBPushNotification").Add<NCMBPushNotification>();
  // The access sequencer drives the login, so it does not start by itself.
  b.Root("AutoLogin").Add<zorvNCMB::AutoLogin>([](zorvNCMB::AutoLogin& a) { a.m_IsAutoLogin = false; });
  b.Root("DataStoreManager").Add<zorvNCMB::DataStoreManager>();
  // After the login, whose event it listens to from its start.
  b.Root("GameSettingManager").Add<zorvNCMB::GameSettingManager>();
  b.Root("LoginBonusManager").Add<zorvNCMB::LoginBonusManager>();
  b.Root("NewsManager").Add<zorvNCMB::NewsManager>();
  // Nothing requests an access until the title screen does.
  b.Root("scr_00_10_BackEndAccessManager").Add<scr_00_10_BackEndAccessManager>();
  b.Root("scr_GameDataInfo").Add<scr_GameDataInfo>();
  b.Root("SoundManager").Add<zorvUtil::SoundManager>();
  b.Root("HintManager").Add<HintManager>();
  b.Root("zorvPadManager").Add<zorvPadManager>();
  b.Root("LangugeResourceManager").Add<LangugeResourceManager>();
  // After the language service, whose language the ads manager reads when it starts.
  BuildAdsManager(b.Root("AdsManagerRoot").Persistent());
  b.Root("zorvTouchPushTransition").Add<zorvTouchPushTransition>();
#ifdef WF_DEBUG_UI
  // The developer overlay of the backend account: debug-interface builds only.
  b.Root("BackendDebugger").Add<BackendDebugger>();
#endif
  b.Root("scr_SysCommonRsrcInfo").Add<scr_SysCommonRsrcInfo>([](scr_SysCommonRsrcInfo& r) {
    SetMessageWindowTemplates(r);
    r.m_InstancePrf_LoadBaseCtrl = engine::TemplateRef{kLoadBaseTemplate};
    r.m_InstancePrf_LoadBase01Ctrl = engine::TemplateRef{kLoadBase01Template};
    r.m_InstancePrf_LoadMoveCtrl = engine::TemplateRef{kLoadMoveTemplate};
    r.m_InstancePrf_LoadMove01Ctrl = engine::TemplateRef{kLoadMove01Template};
    r.m_InstancePrf_LoadSealCtrl = engine::TemplateRef{kLoadSealTemplate};
    r.m_InstancePrf_Nikukyu = engine::TemplateRef{kNikukyuTemplate};
    r.m_InstancePrf_ShutterON = engine::TemplateRef{kShutterONTemplate};
    r.m_InstancePrf_10_00_InterstatialControl = engine::TemplateRef{kInterstatialTemplate};
    r.m_InstancePrf_10_00_RewardViewControl = engine::TemplateRef{kRewardViewTemplate};
    r.m_InstancePrf_EventSkipBtn = engine::TemplateRef{kEventSkipBtnTemplate};
    r.m_HomeBgmCntrol = engine::TemplateRef{kHomeBgmTemplate};
    r.m_InstancePrf_10_00_Pup_09_Topics = engine::TemplateRef{kNewsTopicsTemplate};
    SetGiftSprites(r);
    SetMaterials(r);
  });
}
}  // namespace

void SetUseServer(bool on) { g_useServer = on; }

void RegisterSystemScenes() {
  engine::Content::Scene("scn_00_00_SystemBaseControl", BuildSystemBase);
  RegisterMenuBarScene();
}
}  // namespace content
