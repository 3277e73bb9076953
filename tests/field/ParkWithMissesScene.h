#pragma once
// Test content: the Park with two loaders that cannot load, "Obj/Missing" (a sprite its
// sheet lacks) and "Objects/MissingSound" (a sound of a package that does not exist).
// The shipped Park has neither, so normal play logs no ERR_END.
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkLoaders.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace fieldtest {

inline constexpr const char* kParkWithMisses = "scn_test_03_01_ParkWithMisses";
inline constexpr const char* kParkMissingSprite = "spr_03_01_Park_Missing";

// Registers kParkWithMisses: the registered Park scene, then the two misses.
inline void RegisterParkWithMisses() {
  const auto* park = engine::Content::Find<engine::SceneKind>("scn_03_01_Park");
  if (!park) return;
  engine::Content::Scene(kParkWithMisses, [build = *park](engine::SceneBuilder& b) {
    build(b);
    const content::standin::StageLayout l;
    auto sprite = b.Node("Obj").Child("Missing").Pos({1.5f, content::standin::GroundHeight(l, 7.0f) + 1.0f, 7.0f});
    content::standin::AddParkSpriteLoader(sprite, content::standin::kParkObjectsSheet, kParkMissingSprite, {0.8f, 0.8f});
    using L = scr_03_00_FieldAudioClipLoader;
    auto sound = b.Node("Objects").Child("MissingSound");
    sound.Add<scr_03_00_FieldAudioClipData>();
    sound.Add<L>([](L& ld) {
      ld.m_eType = L::eTYPE::AUDIO_CLIP_DATA;
      ld.m_lstAudioClipInfoI = {{{"", "field_audio_03_01_missing", "se_03_01_Park_Bell"}, L::eAUDIO_TYPE::SE}};
    });
  });
}

}  // namespace fieldtest
