// The hint pop-up "scn_10_03_Hint" on the shared pop-up frame: five quest tabs along the
// top (picture and lock mark each), the plain hint text, the text-and-picture group whose
// picture is the answer-picture button (zoomed in and out by two timelines), the cleared
// paint and cat pictures, and the watch button "OkButton" with its label. Every field
// stage has its own tab pictures, selected and not.
#include <string>

#include <fmt/format.h>

#include "content/scenes/MenuPopups.h"
#include "content/scenes/PopupFrame.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_03_HintController.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
namespace tl = engine::timeline;
using engine::Color;
using engine::Vec3;
using engine::ui::Anchors;
using Ctl = scr_10_03_HintController;
using engine::render::Sprites;

constexpr const char* kScene = "scn_10_03_Hint";
constexpr const char* kAnsIn = "seq_10_03_Hint_AnsImg_IN";
constexpr const char* kAnsOut = "seq_10_03_Hint_AnsImg_OUT";
constexpr const char* kTrack = "Target";
// Shared by the timeline length, the clip length and the last curve key in Zoom, so the three end
// together.
constexpr float kZoomSeconds = 0.3f;
// Enlarges the picture from 400 to 640 units. Around its centre at 450 it then reaches from 130 to
// 770, still clear of the text, which ends at 70.
constexpr float kZoom = 1.6f;
constexpr int kHintImages = 4;  // the pictures answers may name by id

constexpr Color kInk{0.22f, 0.18f, 0.16f, 1.0f};
constexpr Color kWatch{0.95f, 0.72f, 0.30f, 1.0f};

// Stage and tab count from 0 in the code but from 1 in the file names. Stage 0, tab 2, selected
// gives "spr_10_03_Btn_Tab_St01_3_On". Declaring and loading both go through here, so their names
// agree.
std::string TabSprite(int stage, int tab, bool selected) {
  return fmt::format("Sprites/Img/spr_10_03_Btn_Tab_St{:02}_{}_{}", stage + 1, tab + 1, selected ? "On" : "Off");
}

// Fills a timeline with one clip that scales the bound node evenly from one size to the other. It
// does not touch the active state, so the picture has to be shown by its group.
void Zoom(tl::TimelineBuilder& t, float from, float to, const char* clip) {
  t.Duration(kZoomSeconds);
  engine::anim::ClipBuilder c(kZoomSeconds, false);
  c.Scale("", engine::anim::Curve3::EaseInOut(0.0f, Vec3(from), kZoomSeconds, Vec3(to)));
  t.Animation(kTrack).Clip(0.0, kZoomSeconds, c.Build(clip));
}

// Creates the text empty, in the common ink colour, and returns it so that the controller can fill
// it in later.
engine::Ref<engine::ui::Text> Label(engine::NodeBuilder parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                                    float fontSize) {
  auto n = parent.Child(name).With(ub::Rect(Anchors::Center, pos, size)).With(ub::Text("", fontSize));
  auto text = n.Get<engine::ui::Text>();
  text->SetColor(kInk);
  return text;
}

// Lays out every form the hint can take on the same spot and shows only the plain text at first.
// The controller gets references to all of them and so can switch between them.
void Build(engine::SceneBuilder& b) {
  PopupFrame f = BuildPopupFrame(b, kScene, {1700, 960});
  std::array<engine::Ref<engine::ui::Button>, Ctl::kTabs> tabs;
  std::array<engine::Ref<engine::ui::Image>, Ctl::kTabs> tabImages;
  std::array<engine::Ref<engine::Node>, Ctl::kTabs> locks;
  for (int q = 0; q < Ctl::kTabs; ++q) {
    // The centres run -640, -340, -40, 260 and 560; tabs 270 wide leave gaps of 30. All tabs start
    // with the unselected picture of the first stage.
    auto tab = f.body.Child(fmt::format("Btn_HintTab_{}", q + 1))
                   .With(ub::Rect(Anchors::Center, {-640.0f + 300.0f * float(q), 360}, {270, 120}))
                   .With(ub::Image(TabSprite(0, q, false))).With(ub::Button());
    tabs[q] = tab.Get<engine::ui::Button>();
    tabImages[q] = tab.Get<engine::ui::Image>();
    // The lock is a child of its tab and starts hidden, so a tab looks open until the lock node is
    // switched on.
    locks[q] = tab.Child("Img_Lock").With(ub::Rect(Anchors::Center, {90, -30}, {70, 70}))
                   .With(ub::Image("Sprites/Img/spr_10_03_Img_Lock")).Active(false).node();
  }
  auto plain = Label(f.body, "Txt_Hint", {0, 20}, {1400, 440}, 52);
  // Takes the same centre as the plain text. It starts inactive, which keeps the two from showing
  // on top of each other.
  auto group = f.body.Child("Grp_HintImage").With(ub::Rect(Anchors::Center, {0, 20}, {1500, 460})).Active(false);
  auto withPicture = Label(group, "Txt_HintImage", {-330, 0}, {800, 440}, 48);
  // The image has no sprite yet. Image and button are on the same node, so the zoom scales the
  // area that can be pressed along with the picture.
  auto picture = group.Child("Btn_AnsImg").With(ub::Rect(Anchors::Center, {450, 0}, {400, 400})).With(ub::Image())
                     .With(ub::Button());
  // Both cleared pictures lie where the hint text is and start hidden; whoever shows one has to
  // hide the text.
  auto clearPaint = f.body.Child("Img_ClearPaint").With(ub::Rect(Anchors::Center, {0, 20}, {420, 420}))
                        .With(ub::Image("Sprites/Img/spr_10_03_Img_ClearPaint")).Active(false);
  auto clearCat = f.body.Child("Img_ClearCat").With(ub::Rect(Anchors::Center, {0, 20}, {420, 420}))
                      .With(ub::Image("Sprites/Img/spr_10_03_Img_ClearCat")).Active(false);
  auto ok = f.body.Child("OkButton").With(ub::Rect(Anchors::Center, {0, -350}, {600, 140}))
                .With(ub::Image("Sprites/Img/spr_10_03_Btn_Watch", kWatch)).With(ub::Button());
  auto okLabel = Label(ok, "Text", {0, 0}, {560, 120}, 52);
  // Both directors drive the same picture node. They hang on the root and not inside the group, so
  // they stay active while the group is hidden.
  auto in = f.root.Child("PD_AnsImg_IN").With(tl::DirectorSetup(kAnsIn).Bind(kTrack, picture.node())).Get<tl::Director>();
  auto out = f.root.Child("PD_AnsImg_OUT").With(tl::DirectorSetup(kAnsOut).Bind(kTrack, picture.node())).Get<tl::Director>();

  f.root.Add<Ctl>([&](Ctl& c) {
    f.Wire(c);
    // The three arrays were filled with the same q, so button, picture and lock at one index
    // belong to one tab.
    for (std::size_t q = 0; q < tabs.size(); ++q) {
      c.m_ArryCateButtons[q] = tabs[q];
      c.m_AtachImg_tabImg[q] = tabImages[q];
      c.m_LockList[q] = locks[q];
    }
    // Loads the selected and unselected picture of each tab for each stage up front, so changing
    // stage needs no further loading here.
    for (int s = 0; s < Ctl::kStages; ++s) {
      for (int q = 0; q < Ctl::kTabs; ++q) {
        c.m_AtachSpr_TabImgEnable[s].m_ImgEnable[q] = Sprites::Load(TabSprite(s, q, true));
        c.m_AtachSpr_TabImgEnable[s].m_ImgDisable[q] = Sprites::Load(TabSprite(s, q, false));
      }
    }
    c.m_AtachOkButton = ok.Get<engine::ui::Button>();
    c.m_AtachOkButtonText = okLabel;
    c.m_AtachImage_ClearPaint = clearPaint.node();
    c.m_AtachImage_ClearCat = clearCat.node();
    c.m_AtachTxt_hintTxt = plain;
    c.m_AtachTxt_hintImgTxt = withPicture;
    c.m_AtachImg_hintImg = picture.Get<engine::ui::Image>();
    c.m_AtachGrp_hintImg = group.node();
    // The file number equals the list index, from _00 to _03, which is what lets a picture be
    // named by its id. Adding a picture means raising kHintImages.
    for (int i = 0; i < kHintImages; ++i) {
      c.m_AtachSpr_hintImages.push_back(Sprites::Load(fmt::format("Sprites/Img/spr_10_03_Img_Hint_{:02}", i)));
    }
    c.m_AtachBtn_AnsImg = picture.Get<engine::ui::Button>();
    c.m_AtachPpd_AnsImgIN = in;
    c.m_AtachPpd_AnsImgOUT = out;
  });
}
}  // namespace

// Declares placeholders for exactly the names that Build will load, then the timelines, then the
// scene that uses them. The placeholder sizes repeat the rectangles in Build, so both must be
// changed together.
void RegisterHintScene() {
  for (int s = 0; s < Ctl::kStages; ++s) {
    for (int q = 0; q < Ctl::kTabs; ++q) {
      engine::render::Placeholders::Declare(TabSprite(s, q, true), {270, 120});
      engine::render::Placeholders::Declare(TabSprite(s, q, false), {270, 120});
    }
  }
  engine::render::Placeholders::Declare("Sprites/Img/spr_10_03_Btn_Watch", {600, 140});
  // The two timelines are mirror images: the first ends at kZoom and the second starts there. With
  // different values the picture would jump when the second one starts.
  engine::Content::Timeline(kAnsIn, [](tl::TimelineBuilder& t) { Zoom(t, 1.0f, kZoom, "mot_10_03_Hint_AnsImg_In"); });
  engine::Content::Timeline(kAnsOut, [](tl::TimelineBuilder& t) { Zoom(t, kZoom, 1.0f, "mot_10_03_Hint_AnsImg_Out"); });
  engine::Content::Scene(kScene, Build);
}

}  // namespace content
