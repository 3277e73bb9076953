#include "content/stages/ParkLoaders.h"

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"

namespace content::standin {
namespace {
constexpr const char* kSheetPath = "Field/Park/spr_03_01_Park_Objects";
constexpr const char* kSheetAsset = "Assets/Resources/Field/Park/spr_03_01_Park_Objects.png";
}  // namespace

void AddParkLoaders(engine::SceneBuilder& b) {
  engine::render::Placeholders::DeclareSheet(kSheetPath,
                                             {{"spr_03_01_Park_Flower", {64, 64}}, {"spr_03_01_Park_Stone", {64, 48}}});
  auto root = b.Root("ParkLoaders");
  float x = -3.0f;
  for (const char* name : {"spr_03_01_Park_Flower", "spr_03_01_Park_Stone", "spr_03_01_Park_Missing"}) {
    const std::string nodeName = std::string(name) == "spr_03_01_Park_Missing" ? "Missing" : name;
    auto n = root.Child(nodeName).Pos({x, 1.0f, 7.0f});
    n.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) { v.SetSize({0.8f, 0.8f}); });
    n.Add<scr_03_00_FieldSpriteLoader>([name](scr_03_00_FieldSpriteLoader& l) {
      l.m_pSprInfo = scr_03_00_FiledSpriteInfoI(kSheetAsset, "", name, 64, 64);
    });
    x += 3.0f;
  }
  using L = scr_03_00_FieldAudioClipLoader;
  auto sound = root.Child("MissingSound");
  sound.Add<scr_03_00_FieldAudioClipData>();
  sound.Add<L>([](L& l) {
    l.m_eType = L::eTYPE::AUDIO_CLIP_DATA;
    l.m_lstAudioClipInfoI = {{{"", "field_audio_03_01_missing", "se_03_01_Park_Bell"}, L::eAUDIO_TYPE::SE}};
  });
}

}  // namespace content::standin
