// The shop showcase: three tab buttons over three groups of tiles (motions, costumes,
// options); each tile template holds the icon, the display number and the owned mark.
#include <fmt/format.h>

#include "content/scenes/MenuPopups.h"
#include "content/scenes/PopupFrame.h"
#include "content/templates/NumberDisplay.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_04_ShopController.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::NodeBuilder;
using engine::ui::Anchors;
using Ctl = scr_10_04_ShopController;

constexpr const char* kScene = "scn_10_04_Shop";
constexpr const char* kBagMot = "prf_10_04_Bag_01_Mot_xx";
constexpr const char* kBagClo = "prf_10_04_Bag_01_Clo_xx";
constexpr const char* kBagOpt = "prf_10_04_Bag_02_Opt_xx";
constexpr Color kTile{1.0f, 0.98f, 0.93f, 1.0f};
constexpr Color kOwned{0.36f, 0.62f, 0.42f, 1.0f};
// The tab sprites in MOT_OFF, MOT_ON, CLO_OFF, CLO_ON, OPT_OFF, OPT_ON order.
constexpr const char* kTabSprites[] = {"spr_10_04_Btn_Tab_Mot_Off", "spr_10_04_Btn_Tab_Mot_On",
                                       "spr_10_04_Btn_Tab_Clo_Off", "spr_10_04_Btn_Tab_Clo_On",
                                       "spr_10_04_Btn_Tab_Opt_Off", "spr_10_04_Btn_Tab_Opt_On"};

// One layout for each kind of tile. Any type used as Bag must have the three fields filled in
// below: icon image, number control and owned mark.
template <typename Bag>
void BagTemplate(engine::TemplateBuilder& t) {
  auto root = t.Root().With(ub::Rect(Anchors::Top, {0, -150}, {260, 260})).With(ub::Image("", kTile));
  auto icon = root.Child("Img_Icon").With(ub::Rect(Anchors::Center, {0, 20}, {180, 180})).With(ub::Image());
  auto number = DigitNumber(root, "Num_Number", {-70, -95}, 44.0f, 2);
  // The owned mark starts hidden, so a fresh tile counts as not owned until the node is switched
  // on.
  auto mask = root.Child("Img_Owned").With(ub::Rect(Anchors::Center, {90, -95}, {60, 60}))
                  .With(ub::Image("Sprites/Img/spr_10_04_Img_Bag_Owned", kOwned)).Active(false);
  root.Add<Bag>([&](Bag& b) {
    b.m_IconImage = icon.template Get<engine::ui::Image>();
    b.mAtachNumCtrl_Number = number;
    b.m_Atach_SelectedMask = mask.node();
  });
}

// Creates an area with a group controller that is told the number of columns. Cells of 300 leave
// 40 between tiles 260 wide; four columns take 1200 of the 1500 available, and five would fill it
// completely.
NodeBuilder Group(NodeBuilder body, const char* name, int columns) {
  auto g = body.Child(name).With(ub::Rect(Anchors::Center, {0, -60}, {1500, 640}));
  g.Add<scr_10_04_ShopGroupCtrl>([&](scr_10_04_ShopGroupCtrl& c) {
    c.m_Columns = columns;
    c.m_CellWidth = 300.0f;
    c.m_CellHeight = 300.0f;
  });
  return g;
}

// Image and button go on one node. Build relies on this when it fetches the tab's image through
// the button's node.
engine::Ref<engine::ui::Button> Tab(NodeBuilder body, const char* name, float x, const char* sprite) {
  return body.Child(name).With(ub::Rect(Anchors::Center, {x, 340}, {380, 120}))
      .With(ub::Image(fmt::format("Sprites/Img/{}", sprite))).With(ub::Button()).Get<engine::ui::Button>();
}

// Builds the tabs and the groups on the same body. All three groups share one place and none is
// hidden here, so showing a single one is left to the controller.
void Build(engine::SceneBuilder& b) {
  PopupFrame f = BuildPopupFrame(b, kScene, {1640, 900});
  // The sprite index is twice the tab number, plus one for the selected picture. Motion starts
  // with 0 and clothes with 2, both unselected, while the option tab starts with 5, its selected
  // picture.
  auto motion = Tab(f.body, "Motion", -420, kTabSprites[0]);
  auto clothes = Tab(f.body, "Clothes", 0, kTabSprites[2]);
  auto option = Tab(f.body, "Option", 420, kTabSprites[5]);
  // The last argument is the column count: three for motions, four for costumes and one for
  // options.
  auto gMot = Group(f.body, "Grp_00_Motion", 3);
  auto gClo = Group(f.body, "Grp_01_Clothes", 4);
  auto gOpt = Group(f.body, "Grp_02_Option", 1);
  auto ctl = f.root.Add<Ctl>([&](Ctl& c) {
    c.m_PopupWindowID = Ctl::ePOPUPWINDOWID::SHOP;
    f.Wire(c);
    c.m_ATach_GameObj_00_Motion = gMot.node();
    c.m_ATach_GameObj_01_Clothes = gClo.node();
    c.m_ATach_GameObj_02_Option = gOpt.node();
    // These names must be the ones registered in RegisterShopScene, since the tiles are created
    // from them at run time.
    c.m_InstancePrf_Bag_01_Mot_xx = {kBagMot};
    c.m_InstancePrf_Bag_01_Clo_xx = {kBagClo};
    c.m_InstancePrf_Bag_02_Opt_xx = {kBagOpt};
    // Keeps the order of kTabSprites, so the list index follows the same rule: 0 and 1 for motion,
    // 2 and 3 for clothes, 4 and 5 for options.
    for (const char* s : kTabSprites) c.m_BtnSpriteList.push_back(engine::render::Sprites::Load(fmt::format("Sprites/Img/{}", s)));
    c.m_BtnMotionImage = motion->node()->Get<engine::ui::Image>();
    c.m_BtnClothImage = clothes->node()->Get<engine::ui::Image>();
    c.m_BtnOptionImage = option->node()->Get<engine::ui::Image>();
  });
  // The click handlers copy this reference and test it at each click, so they do nothing once the
  // controller is gone. They can only be connected after Add has returned it.
  engine::Ref<Ctl> self = ctl;
  motion->Clicked().Connect([self] { if (Ctl* c = self.Get()) c->_OnClick_GrpChangeBtn_Motion(); });
  clothes->Clicked().Connect([self] { if (Ctl* c = self.Get()) c->_OnClick_GrpChangeBtn_Clothes(); });
  option->Clicked().Connect([self] { if (Ctl* c = self.Get()) c->_OnClick_GrpChangeBtn_Option(); });
}
}  // namespace

// Registers the three tile templates under the names that Build gives to the controller, and then
// the scene.
void RegisterShopScene() {
  engine::Content::Template(kBagMot, BagTemplate<scr_10_04_ShopBag00MotCtrl>);
  engine::Content::Template(kBagClo, BagTemplate<scr_10_04_ShopBag01CloCtrl>);
  // Option tiles use the same controller type as costume tiles and differ only in their template
  // name, so a change to that class affects both groups.
  engine::Content::Template(kBagOpt, BagTemplate<scr_10_04_ShopBag01CloCtrl>);
  engine::Content::Scene(kScene, Build);
}

}  // namespace content
