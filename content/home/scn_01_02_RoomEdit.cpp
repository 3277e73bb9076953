// The room editor's scene over the home: the controller with its five buttons, the guide
// line, the brush picture, the range picture, the sounds, the selected cell's material,
// the seal sheets and the making window (slid in by Change), the renderers of the old wall
// and floor, and the editor's stand-in timelines.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "content/home/HomeScenes.h"
#include "content/home/SealPictures.h"
#include "content/home/SealSheetContent.h"
#include "content/templates/SealEffectTemplates.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_02_RoomEditSealMakeWindowController.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/audio/Clip.h"
#include "platform/audio/Clips.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
namespace tl = engine::timeline;
using Editor = scr_01_02_RoomEditController;
using engine::ui::Anchors;

constexpr int kEditorOrder = 120;
constexpr float kButtonSide = 170.0f;
constexpr int kRoomCount = 9;  // one brush per room id

// The stand-in timelines: name, seconds, and what their one activation track ("Show")
// leaves behind: the panels stay out after an IN and go after an OUT; the old wall or
// floor shows only while its change plays.
using tl::AfterPlay;
struct TimelineRow {
  const char* name;
  float seconds;
  AfterPlay show;  // Leave: no track
};
constexpr TimelineRow kTimelines[] = {
    {"seq_01_02_RoomEdit_BgIN", 0.5f, AfterPlay::Leave},
    {"seq_01_02_RoomEdit_Fin", 0.5f, AfterPlay::Leave},
    {"seq_01_02_RoomEdit_SelectDEL", 0.0f, AfterPlay::Leave},
    {"seq_01_02_RoomEdit_SelectCHG", 0.0f, AfterPlay::Leave},
    {"seq_01_02_RoomEdit_ChgFrameWHT", 0.3f, AfterPlay::Leave},
    {"seq_01_02_RoomEdit_ChgFrameRED", 0.3f, AfterPlay::Leave},
    {"seq_01_02_RoomEdit_SealTabIN", 0.4f, AfterPlay::Active},
    {"seq_01_02_RoomEdit_SealTabOUT", 0.4f, AfterPlay::Inactive},
    {"seq_01_02_RoomEdit_SealTabFadeOUT", 0.3f, AfterPlay::Inactive},
    {"seq_01_02_RoomEdit_MakeTabIN", 0.4f, AfterPlay::Active},
    {"seq_01_02_RoomEdit_MakeTabOUT", 0.4f, AfterPlay::Inactive},
    {"seq_01_02_RoomEdit_MakeTabFadeOUT", 0.3f, AfterPlay::Inactive},
    {"seq_01_02_RoomEdit_ChangeWall", 1.0f, AfterPlay::Inactive},
    {"seq_01_02_RoomEdit_ChangeFloor", 1.0f, AfterPlay::Inactive},
    {"seq_01_02_RoomEdit_QuestionSuc", 1.0f, AfterPlay::Leave},
};
// Track and binding meet through this name: the timelines give it to their activation track, and
// Director binds the shown node to it.
constexpr const char* kShowTrack = "Show";
// The sheets and the making window sit above the button row, a little smaller than drawn.
constexpr engine::Vec2 kPanelsAt{0.0f, 200.0f};
// Scaled, the sheet frame's centre (440, -40) lands at (352, 168) on the canvas and its height of
// 760 becomes 608, so its lower edge is at -136, above the button row's top edge at -165. A larger
// scale or a lower position has only 29 units to spare.
constexpr float kPanelsScale = 0.8f;

std::shared_ptr<engine::audio::Clip> Tone(const std::string& name, float seconds, float pitch) {
  const int rate = engine::audio::Clips::kToneRate;
  return engine::audio::Clip::Tone(name, engine::audio::ClipFormat{seconds, 1, rate}, pitch, false);
}

// Adds a child named "PD_" plus the timeline's name to play it. Pass shows only for a timeline
// whose row has Active or Inactive, since rows with Leave get no track to bind.
engine::Ref<tl::Director> Director(engine::NodeBuilder& root, const char* name, engine::Node* shows = nullptr) {
  tl::DirectorSetup setup(name);
  if (shows) setup.Bind(kShowTrack, shows);
  return root.Child(std::string("PD_") + name).With(setup).Get<tl::Director>();
}

// A node of the making window, as the window's controller finds it.
engine::ui::Button* WindowButton(engine::NodeBuilder& tab, const char* name) {
  // The path repeats the names used by BuildSealMakeWindow, so it finds a button only after that
  // has run, and renaming a node there makes this return null.
  engine::Node* n = tab.node()->FindPath(std::string(kSealMakeWindow) + "/spr_01_02_Wnd_Pig/" + name);
  return n ? n->Get<engine::ui::Button>() : nullptr;
}

// A null button is passed over, which lets callers hand on a failed WindowButton lookup unchecked;
// that click is then simply left unconnected.
void Connect(engine::ui::Button* button, Editor* editor, void (Editor::*click)()) {
  if (!button) return;
  // The handler keeps a Ref instead of the raw pointer and tests it at each click, so it does
  // nothing when the editor is no longer there.
  engine::Ref<Editor> self(editor);
  button->Clicked().Connect([self, click] {
    if (Editor* e = self.Get()) (e->*click)();
  });
}

// A renderer of the old wall or floor, hidden until its change plays.
engine::Ref<engine::render::SpriteView> Before(engine::NodeBuilder& root, const char* name) {
  // The new view gets no sprite here; the caller keeps the Ref in the editor and binds the node to
  // a change timeline.
  auto n = root.Child(name);
  auto view = n.Add<engine::render::SpriteView>();
  n.node()->Activate(false);
  return view;
}

// The name gives both the node and its picture: Btn_Fin draws "Sprites/Img/spr_01_02_Btn_Fin".
// With a null click the button is made but left unconnected.
engine::Ref<engine::ui::Button> AddButton(engine::NodeBuilder& canvas, const std::string& name, engine::Vec2 at,
                                          Editor* editor, void (Editor::*click)()) {
  auto b = canvas.Child(name).With(ub::Rect(Anchors::Center, at, {kButtonSide, kButtonSide}))
               .With(ub::Image("Sprites/Img/spr_01_02_" + name)).With(ub::Button());
  engine::Ref<engine::ui::Button> button = b.Get<engine::ui::Button>();
  if (click) Connect(button.Get(), editor, click);
  return button;
}

void BuildRoomEditScene(engine::SceneBuilder& b) {
  auto root = b.Root(Editor::kSceneName);
  // The editor comes before the canvas because the later steps fill its fields and connect clicks
  // to it.
  Editor* editor = root.Add<Editor>().Get();
  if (!editor) return;
  auto canvas = root.Child("Canvas_RoomEdit").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kEditorOrder))
                    .With(ub::Fit(2048, 1152));
  // Above the banner, right: Delete, Change, Fin; left Back; top left Hint (question mode).
  editor->m_Button_Delete = AddButton(canvas, "Btn_Delete", {460, -250}, editor, &Editor::_OnClick_Delete);
  editor->m_Button_Change = AddButton(canvas, "Btn_Change", {650, -250}, editor, &Editor::_OnClick_Change);
  editor->m_Button_Fin = AddButton(canvas, "Btn_Fin", {840, -250}, editor, &Editor::_OnClick_Fin);
  editor->m_Button_Back = AddButton(canvas, "Btn_Back", {-840, -250}, editor, &Editor::_OnClick_Back);
  editor->m_Button_Hint = AddButton(canvas, "Btn_Hint", {-840, 400}, editor, &Editor::_OnClick_Hint);
  editor->m_Button_Back.Get()->node()->Activate(false);
  auto guide = canvas.Child("Img_GuidLine").With(ub::Rect(Anchors::Center, {0, 0}, {1800, 8}))
                   .With(ub::Image("Sprites/Img/spr_01_02_Img_GuidLine"));
  editor->m_GuidLine = guide.node();
  guide.node()->Activate(false);
  auto brush = canvas.Child("Img_QueBrush").With(ub::Rect(Anchors::Center, {0, 200}, {300, 300}))
                   .With(ub::Image("Sprites/Img/spr_01_02_Img_Brush_00"));
  brush.node()->Activate(false);
  editor->m_QueBrushImage = brush.Get<engine::ui::Image>();
  // Pushed in id order so that the list index equals the room id: entry 0 holds Brush_00 and entry
  // 8 holds Brush_08.
  for (int room = 0; room < kRoomCount; ++room) {
    editor->m_QueBrushSpriteList.push_back(
        engine::render::Sprites::Load(fmt::format("Sprites/Img/spr_01_02_Img_Brush_{:02}", room)));
  }
  engine::Spawn(engine::TemplateRef{kSealImageEffectTemplate}, canvas.node());
  editor->m_SE_Itm_Select = Tone("se_01_02_Itm_Select", 0.12f, 880.0f);
  editor->SE_Btn_Select = Tone("se_01_02_Btn_Select", 0.1f, 660.0f);
  editor->m_SE_Page = Tone("se_01_02_Page", 0.1f, 520.0f);
  editor->m_SE_PeelMode_Select = Tone("se_01_02_PeelMode_Select", 0.1f, 440.0f);
  editor->m_SeStickSeal = Tone("se_01_02_StickSeal", 0.15f, 990.0f);
  editor->m_HSV_Material = std::make_shared<engine::render::Material>("mat_01_02_HSV");
  // DeclareSealPictures declares this picture with its size, so it has to run before this scene is
  // built.
  editor->m_InstanceSprImg_01_02_Img_Range = engine::render::Sprites::Load(kRangePicture);
  // The sheets and the making window, out of sight until Change slides them in.
  auto panels = canvas.Child("Panels").With(ub::Rect(Anchors::Center, kPanelsAt, {2048, 1152}));
  // Scaling the shared parent shrinks both panels together, and their builders keep working in
  // unscaled units.
  panels.node()->SetLocalScale({kPanelsScale, kPanelsScale, 1.0f});
  auto sealTab = panels.Child("SealTab").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  BuildSealSheetFrame(sealTab);
  // The tab itself is switched off, not its contents, because the SealTab timelines switch this
  // same node.
  sealTab.node()->Activate(false);
  auto makeTab = panels.Child("MakeTab").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  BuildSealMakeWindow(makeTab);
  makeTab.node()->Activate(false);
  // The controller sits on the SealMakeWindow node itself; if the node is not found, the editor's
  // field is left as it was.
  if (engine::Node* w = makeTab.node()->FindPath(kSealMakeWindow)) {
    editor->m_SealMakeWindowCtrl = w->Get<scr_01_02_RoomEditSealMakeWindowController>();
  }
  // The window's builder leaves these three buttons unconnected, since it is given no editor to
  // call.
  Connect(WindowButton(makeTab, "Btn_Make"), editor, &Editor::_OnClick_SealMake);
  Connect(WindowButton(makeTab, "Btn_Copy"), editor, &Editor::_OnClick_SealDupl);
  Connect(WindowButton(makeTab, "Btn_Put"), editor, &Editor::_OnClick_SealStick);
  // Both have to exist before the ChangeWall and ChangeFloor directors below, which take their
  // nodes from these Refs.
  editor->m_BeforeSprRender_Wall = Before(root, "BeforeSprRender_Wall");
  editor->m_BeforeSprRender_Floor = Before(root, "BeforeSprRender_Floor");
  editor->m_AtachPD_BgIN = Director(root, "seq_01_02_RoomEdit_BgIN");
  editor->m_AtachPD_Fin = Director(root, "seq_01_02_RoomEdit_Fin");
  editor->m_AtachPD_ChgFrameWHT = Director(root, "seq_01_02_RoomEdit_ChgFrameWHT");
  editor->m_AtachPD_ChgFrameRED = Director(root, "seq_01_02_RoomEdit_ChgFrameRED");
  // Three directors share each tab node: IN leaves it active at the end, OUT and FadeOUT leave it
  // inactive.
  editor->m_AtachPD_SealTabIN = Director(root, "seq_01_02_RoomEdit_SealTabIN", sealTab.node());
  editor->m_AtachPD_SealTabOUT = Director(root, "seq_01_02_RoomEdit_SealTabOUT", sealTab.node());
  editor->m_AtachPD_SealTabFadeOUT = Director(root, "seq_01_02_RoomEdit_SealTabFadeOUT", sealTab.node());
  editor->m_AtachPD_MakeTabIN = Director(root, "seq_01_02_RoomEdit_MakeTabIN", makeTab.node());
  editor->m_AtachPD_MakeTabOUT = Director(root, "seq_01_02_RoomEdit_MakeTabOUT", makeTab.node());
  editor->m_AtachPD_MakeTabFadeOUT = Director(root, "seq_01_02_RoomEdit_MakeTabFadeOUT", makeTab.node());
  // Bound to the old wall's node, which is active for the one second the timeline runs and
  // inactive after it.
  editor->m_AtachPD_ChangeWall =
      Director(root, "seq_01_02_RoomEdit_ChangeWall", editor->m_BeforeSprRender_Wall.Get()->node());
  editor->m_AtachPD_ChangeFloor =
      Director(root, "seq_01_02_RoomEdit_ChangeFloor", editor->m_BeforeSprRender_Floor.Get()->node());
  editor->m_AtachPD_QuestionSuc = Director(root, "seq_01_02_RoomEdit_QuestionSuc");
}
}  // namespace

void RegisterRoomEditScene() {
  for (const TimelineRow& row : kTimelines) {
    engine::Content::Timeline(row.name, [row](tl::TimelineBuilder& t) {
      t.Duration(row.seconds);
      // The clip spans the whole timeline, so the bound node is active throughout and After
      // settles what remains: SealTabOUT shows its tab for 0.4 seconds and then hides it, while
      // BgIN, a Leave row, has a length and no track.
      if (row.show != AfterPlay::Leave) t.Activation(kShowTrack).Clip(0.0, row.seconds).After(row.show);
    });
  }
  engine::Content::Scene(Editor::kSceneName, &BuildRoomEditScene);
}
}  // namespace content
