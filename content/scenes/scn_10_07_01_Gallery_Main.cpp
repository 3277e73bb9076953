// The gallery viewer "scn_10_07_01_Gallery_Main". The main canvas holds one backdrop per
// object (its pages share it), one framed picture per page ("Img_<id>_<page>": OPENING 1,
// STAGE_08 5 and every other object 2 pages), the picture button "Image" over the frame
// and the arrows "L" and "R" beside it. Pages the movie table leaves empty have an
// enlarged picture ("Sel_<id>_<page>") on the enlarged-picture panel, which its IN and OUT
// timelines bring in and take away; a tap anywhere on it closes it. "BackButton" and
// "ScrnShotButton" sit on a canvas of their own above the movies.
#include <string>

#include "content/scenes/GalleryScenes.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Curve.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/audio/Clip.h"
#include "platform/audio/Clips.h"
#include "platform/core/Enum.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_07_01_Gallery_MainController.h"
#include "screens/scr_10_07_01_Gallery_Main_TchObjCtrl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
namespace anim = engine::anim;
using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Anchors;
using Ctl = scr_10_07_01_Gallery_MainController;
using ObjId = Ctl::eGALLERY_OBJ_ID;
using Touch = scr_10_07_01_Gallery_Main_TchObjCtrl;

constexpr const char* kScene = "scn_10_07_01_Gallery_Main";
constexpr const char* kBtnL = "Sprites/Img/spr_10_07_01_Btn_L";
constexpr const char* kBtnR = "Sprites/Img/spr_10_07_01_Btn_R";
constexpr const char* kPageSound = "Sounds/SE/snd_10_07_Se_Page";
constexpr const char* kSelInTimeline = "seq_10_07_01_SelImgIN";
constexpr const char* kSelOutTimeline = "seq_10_07_01_SelImgOUT";
constexpr const char* kPanelTrack = "Panel";
constexpr const char* kDimTrack = "Dim";
constexpr const char* kFrameTrack = "Frame";

constexpr int kMainOrder = 10;
constexpr int kButtonsOrder = 30;  // above the movies (20)
constexpr Vec2 kPictureSize{1300, 780};
constexpr Vec2 kEnlargedSize{1500, 850};
constexpr Vec2 kArrowSize{160, 240};
constexpr float kArrowX = 860.0f;
constexpr float kSelInSeconds = 0.35f;
constexpr float kSelOutSeconds = 0.3f;
// One value for the panel's own colour, the end of the IN fade and the start of the OUT fade. If
// they differed, the dimming would jump when one timeline follows the other.
constexpr float kDimAlpha = 0.8f;
constexpr float kMovieBgmSeconds = 3.0f;

// Both Build and the registration count pages with this, so the nodes made and the pictures
// declared stay in step. A new object gets two pages unless it has a case here.
int PagesOf(ObjId id) {
  switch (id) {
    case ObjId::OPENING: return 1;
    case ObjId::STAGE_08: return 5;
    default: return 2;
  }
}

std::string IdName(ObjId id) { return std::string(engine::EnumName(id)); }
// Pages count from zero, so STAGE_08's five pages end in _0 to _4. The node names and both picture
// paths are built on this.
std::string PageName(ObjId id, int page) { return IdName(id) + "_" + std::to_string(page); }
std::string BackdropSprite(ObjId id) { return "Sprites/Img/spr_10_07_01_BG_" + IdName(id); }
std::string PictureSprite(ObjId id, int page) { return "Sprites/Img/spr_10_07_01_Img_" + PageName(id, page); }
std::string EnlargedSprite(ObjId id, int page) { return "Sprites/Img/spr_10_07_01_Sel_" + PageName(id, page); }

// A picture's or a backdrop's node with the transparency group the cross-fade sets.
engine::NodeBuilder Faded(engine::NodeBuilder n) {
  // Returns the builder of the same node, now inactive, so callers can go on chaining. Backdrops
  // and pictures all pass through here, which means that no page shows until something switches
  // its nodes on.
  n.Add<engine::ui::GroupAlpha>();
  return n.Active(false);
}

// Builds either arrow. The two differ in name, touch id, picture and the sign of x; the touch id
// is what tells the receiver which way was pressed. The button is added before the touch control,
// which fetches it from the node.
engine::Ref<Touch> Arrow(const engine::NodeBuilder& canvas, const char* name, Touch::eTOUCH_ID id, float x,
                         const char* sprite) {
  auto n = canvas.Child(name).With(ub::Rect(Anchors::Center, {x, 0}, kArrowSize)).With(ub::Image(sprite)).With(ub::Button());
  return n.Add<Touch>([&](Touch& t) {
    t.m_AtachButton = n.Get<engine::ui::Button>();
    t.m_eTouchID = id;
    t.m_CtrlName = name;
  });
}

// A silent clip of the given name: the movies' sounds are stand-ins.
Ctl::ClipPtr SilentClip(const char* name, float seconds) {
  const int rate = engine::audio::Clips::kToneRate;
  return engine::audio::Clip::Tone(name, engine::audio::ClipFormat{seconds, 1, rate}, 0.0f, false);
}

void Build(engine::SceneBuilder& b) {
  auto root = b.Root(kScene);
  auto main = root.Child("MainCanvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kMainOrder)).With(ub::Fit(2048, 1152));
  auto backdrops = main.Child("Backdrops").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  auto pictures = main.Child("Pictures").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  // Fully transparent and exactly as large as a page picture, this one button takes the taps for
  // whichever page is showing, so the pictures need none of their own.
  auto image = main.Child("Image").With(ub::Rect(Anchors::Center, {0, 0}, kPictureSize))
                   .With(ub::Image("", Color{0, 0, 0, 0})).With(ub::Button());
  auto imageTouch = image.Add<Touch>([&](Touch& t) {
    t.m_AtachButton = image.Get<engine::ui::Button>();
    t.m_eTouchID = Touch::eTOUCH_ID::IMAGE;
    t.m_CtrlName = "Image";
  });
  auto left = Arrow(main, "L", Touch::eTOUCH_ID::L, -kArrowX, kBtnL);
  auto right = Arrow(main, "R", Touch::eTOUCH_ID::R, kArrowX, kBtnR);

  // Stretched over the whole canvas and itself a button, so a tap beside the enlarged picture
  // counts as well. It starts inactive, as it would otherwise cover the picture button and the
  // arrows.
  auto panel = main.Child("SelectImage").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}))
                   .With(ub::Image("", Color{0.05f, 0.05f, 0.08f, kDimAlpha})).With(ub::Button()).Active(false);
  // The enlarged pictures hang under this node so that the timelines can scale them without
  // scaling the dimmed panel around them.
  auto frame = panel.Child("Frame").With(ub::Rect(Anchors::Center, {0, -20}, kEnlargedSize));

  // The table is used twice: here to decide which pages get an enlarged picture, and further down
  // to fill the controller's movie templates.
  const Ctl::MovieTable movies = Ctl::BuildMovieTable();
  std::array<Ctl::cGelleyImageCtrl, Ctl::kObjCount> pages;
  for (int i = 0; i < Ctl::kObjCount; ++i) {
    const auto id = static_cast<ObjId>(i);
    // Made once per object, outside the page loop; each page of the object then stores this same
    // node. Hiding it for one page hides it for the others too.
    auto backdrop = Faded(backdrops.Child("BG_" + IdName(id)).With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}))
                              .With(ub::Image(BackdropSprite(id))));
    const auto& movieList = movies[static_cast<size_t>(i)];
    for (int p = 0; p < PagesOf(id); ++p) {
      Ctl::cGelleyImage page;
      page.m_pTreObj = backdrop.node();
      page.m_pCvsObj = Faded(pictures.Child("Img_" + PageName(id, p)).With(ub::Rect(Anchors::Center, {0, 0}, kPictureSize))
                                 .With(ub::Image(PictureSprite(id, p))))
                           .node();
      // The length is tested first because an object's list may be shorter than its page count; an
      // absent entry counts as no movie, just like an empty one. With one movie listed for a
      // two-page object, page 0 is a movie, while page 1 fails 1 < 1 and gets an enlarged picture.
      const bool movie = static_cast<size_t>(p) < movieList.size() && movieList[static_cast<size_t>(p)];
      if (!movie) {
        // Only pages without a movie set this member; on a movie page it keeps its default. The
        // pictures start inactive because they all fill the same frame.
        page.m_pSelImg = frame.Child("Sel_" + PageName(id, p)).With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}))
                             .With(ub::Image(EnlargedSprite(id, p))).Active(false).node();
      }
      // Pages are appended in order, so a page's index in the list equals the number in its node
      // and picture names.
      pages[static_cast<size_t>(i)].m_aryImgs.push_back(page);
    }
  }
  // The panel is bound to two tracks, one for its active state and one for its alpha, and the
  // frame to the third for its scale. The OUT director binds the same nodes to the same names, so
  // the two timelines act on the same things and shouldn't play at once.
  auto selIn = root.Child("Seq_SelectImageIN")
                   .With(engine::timeline::DirectorSetup(kSelInTimeline).Bind(kPanelTrack, panel.node())
                             .Bind(kDimTrack, panel.node()).Bind(kFrameTrack, frame.node()))
                   .Get<engine::timeline::Director>();
  auto selOut = root.Child("Seq_SelectImageOUT")
                    .With(engine::timeline::DirectorSetup(kSelOutTimeline).Bind(kPanelTrack, panel.node())
                              .Bind(kDimTrack, panel.node()).Bind(kFrameTrack, frame.node()))
                    .Get<engine::timeline::Director>();

  // The corner buttons get a canvas of their own because the main canvas, at order 10, lies below
  // the movies.
  auto ui = root.Child("ButtonCanvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kButtonsOrder)).With(ub::Fit(2048, 1152));
  auto back = gallery::CornerButton(ui, "BackButton", false);
  auto shot = gallery::CornerButton(ui, "ScrnShotButton", true);

  root.Add<scr_03_00_FieldAudioClipManager>();
  root.Add<Ctl>([&](Ctl& c) {
    c.m_AtachButton_L = left;
    c.m_AtachButton_R = right;
    c.m_AtachButton_Image = imageTouch;
    c.m_AtachButton_Close = back;
    c.m_AtachButton_ScreenShot = shot;
    // The panel hands over its plain button, while the arrows and the picture hand over touch
    // controls that carry an id.
    c.m_AtachButton_SelectImage = panel.Get<engine::ui::Button>();
    c.ArrayGalleryImageCtrls = pages;
    c.Seq_SelelctImageIN = selIn;
    c.Seq_SelelctImageOUT = selOut;
    c.MainCanvas = main.node();
    c.SE_PageMove = engine::audio::Clips::Load(kPageSound);
    for (const auto& list : movies) {
      for (const auto& movie : list) {
        // Stored by movie type, not by object or page. Empty entries are skipped, and if two
        // movies had the same type the later one in the table would win. Each type's number must
        // lie within the template array.
        if (movie) c.EventMovieTemplates[static_cast<size_t>(movie->m_eMovType)] = {movie->m_strMovTemplateName};
      }
    }
    // The sound names come from the shared gallery constants, so whoever looks the clips up by
    // name must use those too.
    c.EventMovieSounds = {SilentClip(gallery::kMovieBgmClip, kMovieBgmSeconds),
                          SilentClip(gallery::kMovieSeClip, engine::audio::Clips::kToneSeconds)};
  });
}

// The two timelines mirror each other: IN takes the alpha from 0 to 0.8 and the frame from 0.6 to
// full size in 0.35 s, OUT takes both back in 0.3 s. Within each, the clips run side by side and
// the activation lasts as long as they do.
void SelectTimelines() {
  engine::Content::Timeline(kSelInTimeline, [](engine::timeline::TimelineBuilder& t) {
    anim::ClipBuilder dim(kSelInSeconds, false), grow(kSelInSeconds, false);
    dim.Alpha("", anim::Curve::Linear(0.0f, 0.0f, kSelInSeconds, kDimAlpha));
    grow.Scale("", anim::Curve3::Linear(0.0f, Vec3(0.6f), kSelInSeconds, Vec3(1.0f)));
    t.Duration(kSelInSeconds);
    // Leaves the panel active at the end, so the enlarged picture stays up until something closes
    // it.
    t.Activation(kPanelTrack).Clip(0.0, kSelInSeconds).After(engine::timeline::AfterPlay::Active);
    t.Animation(kDimTrack).Clip(0.0, kSelInSeconds, dim.Build("mot_10_07_01_SelImgIN_Dim"));
    t.Animation(kFrameTrack).Clip(0.0, kSelInSeconds, grow.Build("mot_10_07_01_SelImgIN_Frame"));
  });
  engine::Content::Timeline(kSelOutTimeline, [](engine::timeline::TimelineBuilder& t) {
    anim::ClipBuilder dim(kSelOutSeconds, false), shrink(kSelOutSeconds, false);
    dim.Alpha("", anim::Curve::Linear(0.0f, kDimAlpha, kSelOutSeconds, 0.0f));
    shrink.Scale("", anim::Curve3::Linear(0.0f, Vec3(1.0f), kSelOutSeconds, Vec3(0.6f)));
    t.Duration(kSelOutSeconds);
    // Switches the panel off at the end. A fade alone would leave an invisible button lying over
    // the picture button and the arrows.
    t.Activation(kPanelTrack).Clip(0.0, kSelOutSeconds).After(engine::timeline::AfterPlay::Inactive);
    t.Animation(kDimTrack).Clip(0.0, kSelOutSeconds, dim.Build("mot_10_07_01_SelImgOUT_Dim"));
    t.Animation(kFrameTrack).Clip(0.0, kSelOutSeconds, shrink.Build("mot_10_07_01_SelImgOUT_Frame"));
  });
}
}  // namespace

void RegisterGalleryMainScene() {
  engine::render::Placeholders::Declare(kBtnL, kArrowSize);
  engine::render::Placeholders::Declare(kBtnR, kArrowSize);
  for (int i = 0; i < Ctl::kObjCount; ++i) {
    const auto id = static_cast<ObjId>(i);
    engine::render::Placeholders::Declare(BackdropSprite(id), {2048, 1152});
    for (int p = 0; p < PagesOf(id); ++p) {
      engine::render::Placeholders::Declare(PictureSprite(id, p), kPictureSize);
      // Declared for every page without asking the movie table, so a page that changes from movie
      // to picture needs nothing new here.
      engine::render::Placeholders::Declare(EnlargedSprite(id, p), kEnlargedSize);
    }
  }
  // Registers the two names that the directors in Build refer to, ahead of the scene itself.
  SelectTimelines();
  engine::Content::Scene(kScene, Build);
}

}  // namespace content
