/*
 * Places the Park's picture objects and sets up the loading of their sprites and of the stage's
 * sound. A table gives each object its parent, sheet, sprite, place and size. AddParkLoaders
 * declares the placeholder sheets, then walks the table and gives each node a view and a loader
 * through AddParkSpriteLoader. The music and the ambient loop share one loader on the stage
 * manager's node.
 */
#include "content/stages/ParkLoaders.h"

#include "content/stages/FieldStageStandIn.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"

namespace content::standin {
namespace {
using L = scr_03_00_FieldAudioClipLoader;

// Places and sizes are in stage units. The lift is added to the ground height at z; in the rows
// below, except the cloud's, it is half the picture's height, so a picture placed by its centre
// stands on the ground.
struct SpriteRow {
  const char* root;
  const char* name;
  const char* sheet;
  const char* sprite;
  float x, z, lift;
  engine::Vec2 size;
};

// Sizes in pixels are the sprite-info list's; on stage 64 pixels are 0.8 units.
const SpriteRow kSprites[] = {
    {"Obj", "Flower_00", kParkObjectsSheet, "spr_03_01_Park_Flower", -6.0f, 1.0f, 0.4f, {0.8f, 0.8f}},
    {"Obj", "Flower_01", kParkObjectsSheet, "spr_03_01_Park_Flower", -5.2f, 1.6f, 0.4f, {0.8f, 0.8f}},
    {"Obj", "Stone", kParkObjectsSheet, "spr_03_01_Park_Stone", 5.5f, 1.2f, 0.3f, {0.8f, 0.6f}},
    {"Obj", "Tree_00", kParkObjectsSheet, "spr_03_01_Park_Tree", -7.0f, 6.5f, 1.5f, {1.6f, 3.0f}},
    {"Obj", "Tree_01", kParkObjectsSheet, "spr_03_01_Park_Tree", 7.0f, 6.0f, 1.5f, {1.6f, 3.0f}},
    {"Obj", "Fence", kParkObjectsSheet, "spr_03_01_Park_Fence", 0.0f, 7.5f, 0.5f, {4.0f, 1.0f}},
    {"Obj", "Bush", kParkObjectsSheet, "spr_03_01_Park_Bush", 6.5f, 3.0f, 0.4f, {1.2f, 0.8f}},
    {"BG", "Sky", kParkBGSheet, "spr_03_01_Park_BG_Sky", 0.0f, 9.5f, 4.0f, {20.0f, 8.0f}},
    {"BG", "Hill_00", kParkBGSheet, "spr_03_01_Park_BG_Hill", -5.0f, 9.4f, 1.5f, {8.0f, 3.0f}},
    {"BG", "Hill_01", kParkBGSheet, "spr_03_01_Park_BG_Hill", 5.0f, 9.4f, 1.5f, {8.0f, 3.0f}},
    {"BG", "Cloud", kParkBGSheet, "spr_03_01_Park_BG_Cloud", -2.0f, 9.3f, 4.5f, {2.4f, 1.2f}},
};

// The sheets have no picture: placeholders of the sizes the sprite-info list gives.
void DeclareParkSheets() {
  // These pixel sizes have to agree with the table's units times 80: the tree's 1.6 by 3.0 is 128
  // by 240 here.
  engine::render::Placeholders::DeclareSheet(kParkObjectsSheet, {{"spr_03_01_Park_Flower", {64, 64}},
                                                                 {"spr_03_01_Park_Stone", {64, 48}},
                                                                 {"spr_03_01_Park_Tree", {128, 240}},
                                                                 {"spr_03_01_Park_Fence", {320, 80}},
                                                                 {"spr_03_01_Park_Bush", {96, 64}},
                                                                 {"spr_03_01_Park_Crate", {80, 80}},
                                                                 {"spr_03_01_Park_Windmill", {128, 192}}});
  engine::render::Placeholders::DeclareSheet(kParkBGSheet, {{"spr_03_01_Park_BG_Sky", {1600, 640}},
                                                            {"spr_03_01_Park_BG_Hill", {640, 240}},
                                                            {"spr_03_01_Park_BG_Cloud", {192, 96}}});
}
}  // namespace

// The sprite loaders use this path, while the placeholder sheets are declared under the bare sheet
// name.
std::string ParkSheetAsset(const char* sheet) { return std::string("Assets/Resources/") + sheet + ".png"; }

// Takes the size in units and hands it on in two measures: the view gets it as it is, the loader
// gets pixels, so a width of 0.8 becomes 64.
void AddParkSpriteLoader(engine::NodeBuilder n, const char* sheet, const char* sprite, engine::Vec2 size) {
  n.Add<engine::render::SpriteView>([size](engine::render::SpriteView& v) { v.SetSize(size); });
  n.Add<scr_03_00_FieldSpriteLoader>([&](scr_03_00_FieldSpriteLoader& l) {
    // The width and height are the list's, in pixels (80 per unit).
    l.m_pSprInfo = scr_03_00_FiledSpriteInfoI(ParkSheetAsset(sheet), "", sprite, size.x * 80.0f, size.y * 80.0f);
  });
}

void AddParkLoaders(engine::SceneBuilder& b, engine::NodeBuilder stageMng) {
  // Done first so that the sheets are declared before a loader refers to them.
  DeclareParkSheets();
  const StageLayout l;
  for (const SpriteRow& r : kSprites) {
    auto n = b.Node(r.root).Child(r.name).Pos({r.x, GroundHeight(l, r.z) + r.lift, r.z});
    AddParkSpriteLoader(n, r.sheet, r.sprite, r.size);
  }
  stageMng.Add<L>([](L& ld) {
    ld.m_eType = L::eTYPE::STAGE_MNG;
    // Both clips come from one package and are told apart by their audio type.
    ld.m_lstAudioClipInfoI = {{{"", kParkAudioPackage, kParkBgmClip}, L::eAUDIO_TYPE::BGM},
                              {{"", kParkAudioPackage, kParkEnvClip}, L::eAUDIO_TYPE::BGM_ENV}};
  });
}

}  // namespace content::standin
