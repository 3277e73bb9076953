// The persistent menu scene: the top bar with the tab and the field icons, three anchors
// for a screen's top set, the right menu with its position nodes, the bottom bar of the
// screenshot overlay, the dimming board, one badge, the seven timelines and the five
// top-set templates. Button nodes carry the control names of the icon table.
#include <array>
#include <string>

#include "content/scenes/Scenes.h"
#include "framework/zorvTouchPushActGroup.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_01_MenuIconController.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::NodeBuilder;
using engine::Vec2;
using engine::ui::Anchors;
using Ctl = scr_10_01_MenuIconController;

constexpr int kCanvasOrder = 120;  // above the screens, below pop-ups and message windows
constexpr float kSlide = 0.25f;    // every timeline is far shorter than the Imm jump
constexpr Color kBoardColor{0.0f, 0.0f, 0.0f, 0.5f};
constexpr Color kBadgeColor{0.90f, 0.20f, 0.20f, 1.0f};
// The clip's track and the director's binding are matched by this name, so Slide and Seq must go
// on sharing the one constant; with two different names the animation would have no node to move.
constexpr const char* kTrack = "Target";
// The screen fit's bars are 52 pixels deep, more than 52 units on a small screen; an
// icon is 150 wide, so its centre sits this far in from the edges.
constexpr float kInset = 170.0f;

// Runs in step with kTopSetNames, and the index matters elsewhere: entry 0 gets the badge in
// BuildTopSetTemplate, and BuildMenuBar hands entries 0 to 4 to the controller's template fields
// one by one. A new entry belongs at the end of both tables.
constexpr const char* kTopSetTemplates[] = {"prf_10_01_Icn_T_RoomSelect", "prf_10_01_Icn_T_MakeSeal",
                                            "prf_10_01_Icn_T_MakeSealQue", "prf_10_01_Icn_T_ScreenShot",
                                            "prf_10_01_Icn_T_Home"};
// The picture name for the template at the same index. Spellings differ from the template names,
// so "RoomEdit" is the picture of the MakeSeal template, and they must match the sprite files.
constexpr const char* kTopSetNames[] = {"RoomSelect", "RoomEdit", "RoomEditQue", "ScreeShot", "HomeT"};

// Shows (or hides) the bound node, growing it in from 80 % (or shrinking it out).
void Slide(const char* name, bool open) {
  // Both captures are by value because the builder may run after Slide has returned. Only the
  // pointer of the name is copied, so callers must pass a string that lives on, such as a literal.
  engine::Content::Timeline(name, [name, open](engine::timeline::TimelineBuilder& t) {
    engine::anim::ClipBuilder k(kSlide, false);
    // The empty path means the bound node itself. Opening scales it from 0.8 to 1.0 and closing
    // from 1.0 to 0.8, both within the 0.25 seconds of kSlide.
    k.Scale("", engine::anim::Curve3::EaseInOut(0.0f, engine::Vec3(open ? 0.8f : 1.0f), kSlide,
                                                engine::Vec3(open ? 1.0f : 0.8f)));
    // The node is switched on at time 0 in both directions, so that the scaling can be seen. The
    // key at kSlide then sets the final state: still on after opening, off after closing.
    k.Active("", {{0.0f, true}, {kSlide, open}});
    t.Duration(kSlide);
    t.Animation(kTrack).Clip(0.0, kSlide, k.Build(name));
  });
}

// Makes a child that carries one director and binds the target to the timeline's track. The
// director sits under the holder and not on the target, so a closing timeline can switch its
// target off without switching off the director that plays it.
engine::Ref<engine::timeline::Director> Seq(NodeBuilder holder, const char* name, engine::Node* target) {
  return holder.Child(name).With(engine::timeline::DirectorSetup(name).Bind(kTrack, target))
      .Get<engine::timeline::Director>();
}

// The icon's picture, from the picture table when no file draws it.
std::string IconSprite(const std::string& name) { return "Sprites/Img/spr_10_01_Icn_" + name; }

// One name serves as node name and picture name, so renaming an icon node also changes the sprite
// it looks for. The size is fixed at 150 by 150, which the spacing in BuildMenuBar counts on.
NodeBuilder Icon(NodeBuilder parent, const std::string& name, Vec2 pos, Anchors anchors = Anchors::Center) {
  return parent.Child(name).With(ub::Rect(anchors, pos, {150, 150})).With(ub::Image(IconSprite(name))).With(ub::Button());
}

// The index is captured by value and looks up both tables when the template is built. The size
// equals that of the TopIconPos anchors, so an instance fills an anchor exactly.
void BuildTopSetTemplate(size_t i) {
  engine::Content::Template(kTopSetTemplates[i], [i](engine::TemplateBuilder& t) {
    auto root = t.Root().With(ub::Rect(Anchors::Center, {0, 0}, {150, 150})).With(ub::Image(IconSprite(kTopSetNames[i])))
                    .With(ub::Button());
    // Only the room-select icon has a badge. It starts hidden and has to be switched on by code
    // that finds it under this child name.
    if (i == 0) {
      root.Child("spr_10_00_Img_New").With(ub::Rect(Anchors::TopRight, {-10, -10}, {40, 40}))
          .With(ub::Image("", kBadgeColor)).Active(false);
    }
  });
}

// Works in three steps that depend on each other: first the visible nodes, then the directors,
// which need those nodes as targets, and last the controller, which receives references to both. A
// new node must therefore exist before the Seq call or the controller field that uses it.
void BuildMenuBar(engine::SceneBuilder& b) {
  auto root = b.Root("UI_Icn_Base");
  auto canvas = root.Child("Canvas_UI").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kCanvasOrder))
                    .With(ub::Fit(2048, 1152));
  auto mask = canvas.Child("RectMask").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  auto board = mask.Child("BlackBoard").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kBoardColor))
                   .Active(false);
  auto base = mask.Child("UI_Base").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  // Centres kInset in from the corners: the icons clear the bars the screen fit draws.
  auto tab = Icon(base, "TabMenu", {-kInset, -kInset}, Anchors::TopRight);
  // Each icon is placed 160 further left than the one before: centres at -170, -330 and -490 from
  // the right edge. With icons 150 wide this leaves gaps of 10.
  auto shotField = Icon(base, "ScreeShotField", {-kInset - 160, -kInset}, Anchors::TopRight);
  auto hint = Icon(base, "HintField", {-kInset - 320, -kInset}, Anchors::TopRight);
  std::array<NodeBuilder, 3> anchors;
  for (int i = 0; i < 3; ++i) {
    // The three anchors stand at x 170, 340 and 510 from the left edge, 20 apart. They have no
    // picture or button of their own and only mark where top-set icons go.
    anchors[size_t(i)] = base.Child("TopIconPos_" + std::to_string(i))
                             .With(ub::Rect(Anchors::TopLeft, {kInset + 170.0f * float(i), -kInset}, {150, 150}));
  }
  // UI_Right stays shown (the capture hides it); its column slides in and out.
  auto rightArea = mask.Child("UI_Right").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  // Starts inactive, so the column is hidden until the open timeline switches it on.
  auto right = rightArea.Child("RMenu").With(ub::Rect(Anchors::Right, {-kInset, 0}, {160, 1000})).Active(false);
  constexpr const char* kRightNames[] = {"Option", "ScreeShotFieldMenu", "Shop", "Trophy", "PigList"};
  std::array<NodeBuilder, 5> pos, rightIcons;
  for (size_t i = 0; i < 5; ++i) {
    // The centres step down by 160: -90, -250, -410, -570 and -730. Pos_ nodes and icons are
    // separate so that moving a position node carries its icon along.
    pos[i] = right.Child(std::string("Pos_") + kRightNames[i])
                 .With(ub::Rect(Anchors::Top, {0, -90.0f - 160.0f * float(i)}, {150, 150}));
    rightIcons[i] = Icon(pos[i], kRightNames[i], {0, 0});
  }
  // Continues the same step, since -90 - 160 * 5 is -890, and its lower edge at -965 still fits
  // the column's height of 1000. It hangs directly on the column and has no entry in the list of
  // position nodes.
  auto home2 = Icon(right, "HomeR", {0, -890}, Anchors::Top);
  // Index 3 is "Trophy" in kRightNames. Reordering that table would move the badge to another icon
  // without any error.
  auto badge = rightIcons[3].Child("spr_10_00_Img_New").With(ub::Rect(Anchors::TopRight, {-10, -10}, {40, 40}))
                   .With(ub::Image("", kBadgeColor)).Active(false);
  // Starts inactive like the right column. The three icons at -220, 0 and 220 reach from -295 to
  // 295 and so stay within the width of 700.
  auto bottom = mask.Child("UI_Bottom").With(ub::Rect(Anchors::Bottom, {0, kInset + 10}, {700, 180})).Active(false);
  auto back = Icon(bottom, "Back", {-220, 0});
  auto save = Icon(bottom, "Save", {0, 0});
  auto share = Icon(bottom, "Share", {220, 0});
  // A white plate over the whole screen, hidden until the flush timeline switches it on and, 0.25
  // seconds later, off again.
  auto flash = mask.Child("Flush").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", Color::White))
                   .Active(false);
  auto seqs = root.Child("Timelines");
  auto rOpen = Seq(seqs, "seq_10_01_RMenu_Open", right.node());
  auto rClose = Seq(seqs, "seq_10_01_RMenu_Close", right.node());
  // The top timelines act on UI_Base, so the tab, the two field icons and the three anchors grow
  // and shrink as one. The right menu and the bottom bar lie outside it and are not affected.
  auto tOpen = Seq(seqs, "seq_10_01_Top_Open", base.node());
  auto tClose = Seq(seqs, "seq_10_01_Top_Close", base.node());
  auto bOpen = Seq(seqs, "seq_10_01_Bottom_Open", bottom.node());
  auto bClose = Seq(seqs, "seq_10_01_Bottom_Close", bottom.node());
  auto flush = Seq(seqs, "seq_10_01_Flush", flash.node());
  auto top = root.Child("MenuTop").Add<zorvTouchPushActGroup>();
  auto rightGrp = root.Child("MenuRight").Add<zorvTouchPushActGroup>();
  // The lambda takes the nodes above by reference, so it must run before this function returns and
  // must not be stored.
  root.Add<Ctl>([&](Ctl& c) {
    engine::Ref<Ctl> self(&c);
    const auto bind = [self](NodeBuilder n, void (Ctl::*f)()) {
      // The handler keeps a reference and asks it for the controller at each click, so a click
      // that comes when the controller is gone does nothing.
      n.Get<engine::ui::Button>()->Clicked().Connect([self, f] {
        if (Ctl* bar = self.Get()) (bar->*f)();
      });
    };
    bind(back, &Ctl::_BottomBar_onClick_Back);
    bind(save, &Ctl::_BottomBar_onClick_Save);
    bind(share, &Ctl::_BottomBar_onClick_Share);
    c.m_SE_Itm_Select = "snd_10_01_Se_Itm_Select";
    // The indexes here are tied to the order of kTopSetTemplates; swapping two entries there would
    // give a field the wrong template.
    c.m_InstancePrf_10_01_Icn_T_RoomSelect = engine::TemplateRef{kTopSetTemplates[0]};
    c.m_InstancePrf_10_01_Icn_T_MakeSeal = engine::TemplateRef{kTopSetTemplates[1]};
    c.m_InstancePrf_10_01_Icn_T_MakeSealQue = engine::TemplateRef{kTopSetTemplates[2]};
    c.m_InstancePrf_10_01_Icn_T_ScreenShot = engine::TemplateRef{kTopSetTemplates[3]};
    c.m_InstancePrf_10_01_Icn_T_Home = engine::TemplateRef{kTopSetTemplates[4]};
    c.m_tl_RMenu_Open = rOpen;
    c.m_tl_RMenu_Close = rClose;
    c.m_tl_Top_Open = tOpen;
    c.m_tl_Top_Close = tClose;
    c.m_AtachPD_BottomOP = bOpen;
    c.m_AtachPD_BottomCL = bClose;
    c.m_AtachPD_Flush = flush;
    for (size_t i = 0; i < 3; ++i) c.m_ArryTopIconsPosObject[i] = anchors[i].node();
    // Appended in kRightNames order, so index 0 is Option and index 4 is PigList.
    for (size_t i = 0; i < 5; ++i) c.m_ArryRightIconsPosObject.emplace_back(pos[i].node());
    using I = Ctl::eMenuIcon;
    // The slot comes from the enum value, so the order of the calls below is free, but the icon
    // index in each call must follow kRightNames.
    const auto set = [&c](I i, NodeBuilder n) { c.m_ArryButtons[size_t(i)] = n.Get<engine::ui::Button>(); };
    set(I::MenuTab, tab);
    set(I::ScreenShotField, shotField);
    set(I::Hint, hint);
    set(I::Option, rightIcons[0]);
    set(I::ScreenShotFieldMenu, rightIcons[1]);
    set(I::Shop, rightIcons[2]);
    set(I::Trophy, rightIcons[3]);
    set(I::PigList, rightIcons[4]);
    set(I::Home2, home2);
    c.m_ATachButton_TabMenu = tab.Get<engine::ui::Button>();
    c.m_AtachTouchPushActGrp_MenuTop = top;
    c.m_AtachTouchPushActGrp_MenuRight = rightGrp;
    c.m_NewIconList.emplace_back(badge.node());
    c.m_BlackBoard = board.node();
  });
}
}  // namespace

// Registers by name everything the scene refers to, then the scene itself. The timeline names must
// be the same strings that BuildMenuBar passes to Seq, because the director finds its timeline by
// name.
void RegisterMenuBarScene() {
  Slide("seq_10_01_RMenu_Open", true);
  Slide("seq_10_01_RMenu_Close", false);
  Slide("seq_10_01_Top_Open", true);
  Slide("seq_10_01_Top_Close", false);
  Slide("seq_10_01_Bottom_Open", true);
  Slide("seq_10_01_Bottom_Close", false);
  // The flash reuses the closing form: it is switched on at once, shrinks to 80 % and is switched
  // off at the end.
  Slide("seq_10_01_Flush", false);
  for (size_t i = 0; i < std::size(kTopSetTemplates); ++i) BuildTopSetTemplate(i);
  engine::Content::Scene("scn_10_01_UI_Icn_Base", BuildMenuBar);
}
}  // namespace content
