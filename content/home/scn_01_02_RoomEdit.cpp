// The room editor's scene over the home: the controller with its five buttons, the guide
// line, the brush picture, the range picture, the sounds, the selected cell's material and
// the editor's stand-in timelines.
#include <memory>
#include <string>

#include "content/home/HomeScenes.h"
#include "home/SealImageEffect.h"
#include "home/scr_01_02_RoomEditController.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/audio/Clip.h"
#include "platform/audio/Clips.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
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

// The stand-in timelines: name, seconds.
struct TimelineRow {
  const char* name;
  float seconds;
};
constexpr TimelineRow kTimelines[] = {
    {"seq_01_02_RoomEdit_BgIN", 0.5f},        {"seq_01_02_RoomEdit_Fin", 0.5f},
    {"seq_01_02_RoomEdit_SelectDEL", 0.0f},   {"seq_01_02_RoomEdit_SelectCHG", 0.0f},
    {"seq_01_02_RoomEdit_ChgFrameWHT", 0.3f}, {"seq_01_02_RoomEdit_ChgFrameRED", 0.3f},
    {"seq_01_02_RoomEdit_SealTabIN", 0.4f},   {"seq_01_02_RoomEdit_SealTabOUT", 0.4f},
    {"seq_01_02_RoomEdit_SealTabFadeOUT", 0.3f}, {"seq_01_02_RoomEdit_MakeTabIN", 0.4f},
    {"seq_01_02_RoomEdit_MakeTabOUT", 0.4f},  {"seq_01_02_RoomEdit_MakeTabFadeOUT", 0.3f},
    {"seq_01_02_RoomEdit_ChangeWall", 1.0f},  {"seq_01_02_RoomEdit_ChangeFloor", 1.0f},
    {"seq_01_02_RoomEdit_QuestionSuc", 1.0f},
};

std::shared_ptr<engine::audio::Clip> Tone(const std::string& name, float seconds, float pitch) {
  const int rate = engine::audio::Clips::kToneRate;
  return std::make_shared<engine::audio::Clip>(name, engine::audio::MakeToneWav(seconds, pitch, rate),
                                               engine::audio::ClipFormat{seconds, 1, rate});
}

engine::Ref<tl::Director> Director(engine::NodeBuilder& root, const char* name) {
  return root.Child(std::string("PD_") + name).With(tl::DirectorSetup(name)).Get<tl::Director>();
}

engine::Ref<engine::ui::Button> AddButton(engine::NodeBuilder& canvas, const std::string& name, engine::Vec2 at,
                                          Editor* editor, void (Editor::*click)()) {
  auto b = canvas.Child(name).With(ub::Rect(Anchors::Center, at, {kButtonSide, kButtonSide}))
               .With(ub::Image("Sprites/Img/spr_01_02_" + name)).With(ub::Button());
  engine::Ref<engine::ui::Button> button = b.Get<engine::ui::Button>();
  if (!click) return button;
  engine::Ref<Editor> self(editor);
  button.Get()->Clicked().Connect([self, click] {
    if (Editor* e = self.Get()) (e->*click)();
  });
  return button;
}

void BuildRoomEditScene(engine::SceneBuilder& b) {
  auto root = b.Root(Editor::kSceneName);
  Editor* editor = root.Add<Editor>().Get();
  if (!editor) return;
  auto canvas = root.Child("Canvas_RoomEdit").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kEditorOrder))
                    .With(ub::Fit(2048, 1152));
  // Above the banner, right: Delete, Change, Fin; left Back; top left Hint (question mode).
  editor->m_Button_Delete = AddButton(canvas, "Btn_Delete", {460, -250}, editor, &Editor::_OnClick_Delete);
  editor->m_Button_Change = AddButton(canvas, "Btn_Change", {650, -250}, editor, &Editor::_OnClick_Change);
  editor->m_Button_Fin = AddButton(canvas, "Btn_Fin", {840, -250}, editor, &Editor::_OnClick_Fin);
  editor->m_Button_Back = AddButton(canvas, "Btn_Back", {-840, -250}, editor, &Editor::_OnClick_Back);
  editor->m_Button_Hint = AddButton(canvas, "Btn_Hint", {-840, 400}, editor, nullptr);
  editor->m_Button_Back.Get()->node()->Activate(false);
  auto guide = canvas.Child("Img_GuidLine").With(ub::Rect(Anchors::Center, {0, 0}, {1800, 8}))
                   .With(ub::Image("Sprites/Img/spr_01_02_Img_GuidLine"));
  editor->m_GuidLine = guide.node();
  guide.node()->Activate(false);
  auto brush = canvas.Child("Img_QueBrush").With(ub::Rect(Anchors::Center, {0, 200}, {300, 300}))
                   .With(ub::Image("Sprites/Img/spr_01_02_Img_Brush_00"));
  brush.node()->Activate(false);
  auto effect = canvas.Child("SealImageEffect").With(ub::Rect(Anchors::Center, {0, 0}, {200, 200})).With(ub::Image());
  effect.Add<SealImageEffect>();
  effect.node()->Activate(false);
  editor->m_SE_Itm_Select = Tone("se_01_02_Itm_Select", 0.12f, 880.0f);
  editor->SE_Btn_Select = Tone("se_01_02_Btn_Select", 0.1f, 660.0f);
  editor->m_SE_Page = Tone("se_01_02_Page", 0.1f, 520.0f);
  editor->m_SE_PeelMode_Select = Tone("se_01_02_PeelMode_Select", 0.1f, 440.0f);
  editor->m_HSV_Material = std::make_shared<engine::render::Material>("mat_01_02_HSV");
  editor->m_AtachPD_BgIN = Director(root, "seq_01_02_RoomEdit_BgIN");
  editor->m_AtachPD_Fin = Director(root, "seq_01_02_RoomEdit_Fin");
  editor->m_AtachPD_ChgFrameWHT = Director(root, "seq_01_02_RoomEdit_ChgFrameWHT");
  editor->m_AtachPD_ChgFrameRED = Director(root, "seq_01_02_RoomEdit_ChgFrameRED");
  editor->m_AtachPD_SealTabIN = Director(root, "seq_01_02_RoomEdit_SealTabIN");
  editor->m_AtachPD_SealTabOUT = Director(root, "seq_01_02_RoomEdit_SealTabOUT");
  editor->m_AtachPD_SealTabFadeOUT = Director(root, "seq_01_02_RoomEdit_SealTabFadeOUT");
}
}  // namespace

void RegisterRoomEditScene() {
  for (const TimelineRow& row : kTimelines) {
    const float seconds = row.seconds;
    engine::Content::Timeline(row.name, [seconds](tl::TimelineBuilder& t) { t.Duration(seconds); });
  }
  engine::Content::Scene(Editor::kSceneName, &BuildRoomEditScene);
}
}  // namespace content
