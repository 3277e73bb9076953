// The field's fixed scenes: the boot scene, the hub's scene with its text assets, and
// stand-ins of the character, field UI and treasure-box scenes that later issues fill.
// Registering them also installs the field's entries the system base calls.
//   "03_91_FieldBootMain"        root "scr_03_91_FieldBootManagerCtrl": boot manager + its loader
//   "03_91_FieldMain"            root "scr_03_91_FieldManagerCtrl": the hub ("mng_*" roots beside it)
//                                with the nine pigment pickup templates
//   "03_92_FieldChar"            built in scn_03_92_FieldChar.cpp
//   "scn_10_01_UI_Icn_Field_ex"  roots "Canvas_UI" and "UI_Icn_Field_ex": the field HUD with
//                                the carousel, built in field/scn_10_01_UI_Icn_Field_ex.cpp
//   "scn_03_00_TreBox"           the treasure-box manager, its sequences and window, built in
//                                field/scn_03_00_TreBox.cpp
#include "content/scenes/Scenes.h"
#include "content/scenes/field/scn_03_00_TreBox.h"
#include "content/scenes/field/scn_10_01_UI_Icn_Field_ex.h"
#include "content/templates/PigmentTemplates.h"
#include "field/core/scr_03_91_FieldBootManagerCtrl.h"
#include "field/core/scr_03_91_FieldLoadScnMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPigmentReplaceMangerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/storage/Assets.h"
#include "system/scr_00_00_SystemBaseLinks.h"

namespace content {
namespace {
using Hub = scr_03_91_FieldManagerCtrl;
using Boot = scr_03_91_FieldBootManagerCtrl;

void BuildBootMain(engine::SceneBuilder& b) {
  auto root = b.Root("scr_03_91_FieldBootManagerCtrl");
  root.Add<scr_03_91_FieldLoadScnMngCtrl>();
  root.Add<Boot>();
}

void BuildFieldMain(engine::SceneBuilder& b) {
  b.Root("scr_03_91_FieldManagerCtrl").Add<Hub>([](Hub& h) {
    h.SpriteListFile = engine::Assets::LoadText(kFieldSpriteList);
    h.ItemCodeListFile = engine::Assets::LoadText(kFieldItemCodeList);
    h.QueClearStepListFile = engine::Assets::LoadText(kFieldQueClearStepList);
    h.StageAssetBundleList = engine::Assets::LoadText(kFieldStageAssetBundleList);
    for (size_t kind = 0; kind < kPigmentTemplates.size(); ++kind) {
      h.PigmentReplaceMngCtrl->ArrayPigmentTemplates[kind] = engine::TemplateRef{kPigmentTemplates[kind]};
    }
  });
}
}  // namespace

void RegisterFieldScenes() {
  engine::Content::Scene("03_91_FieldBootMain", BuildBootMain);
  engine::Content::Scene("03_91_FieldMain", BuildFieldMain);
  RegisterFieldItemHudTemplates();
  RegisterPigmentTemplates();
  engine::Content::Scene("scn_10_01_UI_Icn_Field_ex", BuildFieldItemHud);
  engine::Content::Scene("scn_03_00_TreBox", BuildTreBoxScene);

  // The field answers neutrally while none is loaded.
  using Links = scr_00_00_SystemBaseLinks;
  Links::ShutdownFieldMain = &Boot::ShutdownFieldMain;
  Links::CallOnApplicationPause = &Hub::CallOnApplicationPause;
  Links::IsPlayFieldSequence = &Hub::IsPlayFieldSequence;
}
}  // namespace content
