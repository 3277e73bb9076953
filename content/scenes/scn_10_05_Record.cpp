// The records pop-up "scn_10_05_Record" on the shared pop-up frame: the achievement rate and a scroll list of nine rows with four in view. Each row
// "Row_<record>" has its get button "GetButton" (disabled, enabled and complete
// pictures), the comment, the reward picture and count, the progress count over the
// threshold with a slider, and the trophy with its overlay. Per row three timelines: the
// first trophy coming in, the upgrade, and the comment refresh whose animation event
// "evCommReflesh" falls half way.
#include <string>

#include "content/scenes/MenuPopups.h"
#include "content/scenes/PopupFrame.h"
#include "content/templates/MsgWinFamily.h"
#include "content/templates/NumberDisplay.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/audio/Clips.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_05_RecordController.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::NodeBuilder;
using engine::Vec2;
using engine::Vec3;
using engine::anim::ClipBuilder;
using engine::anim::Curve;
using engine::anim::Curve3;
using engine::ui::Anchors;
using Ctl = scr_10_05_RecordController;
using Row = scr_10_05_RecordSetCtrl;
using Type = Ctl::eRecordTYPE;

constexpr const char* kScene = "scn_10_05_Record";
constexpr float kRowHeight = 190.0f;  // nine rows, four in the view
constexpr float kRowWidth = 1600.0f;
// Four rows of 190 give a view of 760. The full list of nine is 1710 high, which leaves 950 to
// scroll.
constexpr float kViewHeight = kRowHeight * 4.0f;
constexpr float kTrophyIn = 0.6f;
constexpr float kRefresh = 0.6f;

constexpr const char* kSeqGet00 = "seq_10_05_Record_Get00";
constexpr const char* kSeqGet01 = "seq_10_05_Record_Get01";
constexpr const char* kSeqRefresh = "seq_10_05_Record_Refresh";
constexpr const char* kTrack = "Target";
constexpr const char* kTrophySound = "Sounds/SE/snd_10_05_Se_TrophyGet";

constexpr const char* kBtnDisable = "Sprites/Img/spr_10_05_Btn_Get_Disable";
constexpr const char* kBtnEnable = "Sprites/Img/spr_10_05_Btn_Get_Enable";
constexpr const char* kBtnComplete = "Sprites/Img/spr_10_05_Btn_Get_Complete";
constexpr const char* kTrophy = "Sprites/Img/spr_10_05_Img_Trophy_0";  // + level 0..3
constexpr const char* kRateMark = "Sprites/Img/spr_10_05_Img_Rate";

constexpr Color kRowColor{0.98f, 0.96f, 0.90f, 1.0f};
constexpr Color kTrack_{0.75f, 0.70f, 0.60f, 1.0f};
constexpr Color kFill{0.95f, 0.70f, 0.25f, 1.0f};
constexpr Color kInk{0.25f, 0.20f, 0.15f, 1.0f};

// Defines the three timelines once; each row later gets its own directors for them. The names and
// the track name must match what BuildRow passes to Seq.
void Timelines() {
  // The trophy grows in; the upgrade shows the overlay growing over the old trophy.
  for (const char* name : {kSeqGet00, kSeqGet01}) {
    engine::Content::Timeline(name, [name](engine::timeline::TimelineBuilder& t) {
      ClipBuilder k(kTrophyIn, false);
      // Starts at a fifth of the full size, not at zero, and grows to full size in 0.6 seconds.
      k.Scale("", Curve3::EaseInOut(0.0f, Vec3(0.2f), kTrophyIn, Vec3(1.0f)));
      // A single key switches the node on at the start and nothing switches it off. The overlay,
      // which starts hidden, therefore stays visible after the upgrade and must be hidden by other
      // code.
      k.Active("", {{0.0f, true}});
      t.Duration(kTrophyIn);
      t.Animation(kTrack).Clip(0.0, kTrophyIn, k.Build(name));
    });
  }
  // The comment fades out, changes half way and fades in.
  engine::Content::Timeline(kSeqRefresh, [](engine::timeline::TimelineBuilder& t) {
    ClipBuilder k(kRefresh, false);
    // Only the height is animated; width and depth keep the constant 1. The text seems to fold
    // flat and open again.
    Curve3 squash = Curve3::Constant(Vec3(1.0f));
    // The height goes from 1 to 0 at 0.3 seconds and back to 1 at 0.6.
    squash.y = Curve({{0.0f, 1.0f}, {kRefresh * 0.5f, 0.0f}, {kRefresh, 1.0f}});
    k.Scale("", squash);
    // Fires at the very moment the height is 0, so the text can be exchanged unseen. If the middle
    // key of the curve moves, this time must move with it.
    k.Event(kRefresh * 0.5f, "evCommReflesh");
    t.Duration(kRefresh);
    t.Animation(kTrack).Clip(0.0, kRefresh, k.Build(kSeqRefresh));
  });
}

// The first name is that of the child node, the second that of the timeline to play. Rows can thus
// share a timeline while each has its own director and target.
engine::Ref<engine::timeline::Director> Seq(NodeBuilder holder, const std::string& name, const char* timeline,
                                            engine::Node* target) {
  return holder.Child(name).With(engine::timeline::DirectorSetup(timeline).Bind(kTrack, target))
      .Get<engine::timeline::Director>();
}

// What Build needs from a finished row: its controller and its get button, which go into separate
// fields of the scene controller.
struct RowParts {
  engine::Ref<Row> row;
  engine::Ref<engine::ui::Button> button;
};

// Builds one complete row and wires its controller. The parts come first and the controller last,
// because the directors and the fields refer to nodes that must already exist.
RowParts BuildRow(NodeBuilder content, int index) {
  // The node name comes from the enum entry at this index, so the index has to be a valid record
  // type and renaming an entry renames the node.
  const std::string name = "Row_" + std::string(engine::EnumName(static_cast<Type>(index)));
  // Row centres lie half a row below each row's upper edge: -95 for index 0, -285 for index 1,
  // -1615 for index 8. The height of 178 leaves 12 between neighbours.
  auto r = content.Child(name)
               .With(ub::Rect(Anchors::Top, {0, -kRowHeight * (float(index) + 0.5f)}, {kRowWidth, kRowHeight - 12}))
               .With(ub::Image("", kRowColor));
  auto trophy = r.Child("Img_Trophy").With(ub::Rect(Anchors::Center, {-700, 0}, {150, 150})).With(ub::Image(kTrophy + std::string("0")));
  // Lies exactly on the trophy and starts hidden, so the upgrade can grow the new picture over the
  // old one.
  auto over = r.Child("Img_TrophyOverWrite").With(ub::Rect(Anchors::Center, {-700, 0}, {150, 150}))
                  .With(ub::Image(kTrophy + std::string("0"))).Active(false);
  auto comment = r.Child("Txt_Comment").With(ub::Rect(Anchors::Center, {-230, 40}, {740, 80}))
                     .With(ub::Text("", 40, engine::ui::TextAlign::MiddleLeft));
  if (auto* t = comment.Get<engine::ui::Text>().Get()) t->SetColor(kInk);
  // This slider only shows progress from 0 to 1, the count over the threshold. It is given a fill
  // but no handle.
  auto track = r.Child("Slider").With(ub::Rect(Anchors::Center, {-320, -45}, {560, 26})).With(ub::Image("", kTrack_))
                   .With(ub::Slider(0.0f, 1.0f));
  auto fill = track.Child("Fill").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kFill));
  if (auto* s = track.Get<engine::ui::Slider>().Get()) s->SetFill(fill.Get<engine::ui::RectLayout>().Get());
  auto cnt = DigitNumber(r, "Num_ChkCnt", {60, -45}, 44.0f, 3);
  // Stands at 150, midway between the count at 60 and the threshold at 240.
  msgwin::Label(r, "Txt_Slash", {150, -45}, {40, 50}, 40, "/")->SetColor(kInk);
  auto max = DigitNumber(r, "Num_ChkMax", {240, -45}, 44.0f, 3);
  auto item = r.Child("Img_Item").With(ub::Rect(Anchors::Center, {360, 10}, {120, 120})).With(ub::Image());
  auto itemNum = DigitNumber(r, "Num_Item", {360, -60}, 40.0f, 2);
  // Starts with the disabled picture. The three pictures have one size, so exchanging them does
  // not disturb the layout.
  auto get = r.Child("GetButton").With(ub::Rect(Anchors::Center, {620, 0}, {260, 120})).With(ub::Image(kBtnDisable))
                 .With(ub::Button());
  auto seqs = r.Child("Seq");
  // The first timeline moves the trophy itself, the second the overlay and the third the comment.
  // Mixing up the targets would, for example, leave the overlay hidden during an upgrade.
  auto get00 = Seq(seqs, "PD_Get00", kSeqGet00, trophy.node());
  auto get01 = Seq(seqs, "PD_Get01", kSeqGet01, over.node());
  auto refresh = Seq(seqs, "PD_Refresh", kSeqRefresh, comment.node());
  RowParts p;
  p.button = get.Get<engine::ui::Button>();
  auto button = p.button;
  p.row = r.Add<Row>([&](Row& c) {
    using engine::render::Sprites;
    c.m_AtachGiftButtonComp = get.Get<engine::ui::Image>();
    c.m_AtachGiftButton = button;
    c.m_AtachiSprite_BtnDisable = Sprites::Load(kBtnDisable);
    c.m_AtachiSprite_BtnEnable = Sprites::Load(kBtnEnable);
    c.m_AtachiSprite_BtnComplete = Sprites::Load(kBtnComplete);
    c.m_AtachCommentText = comment.Get<engine::ui::Text>();
    c.m_AtachItemImage = item.Get<engine::ui::Image>();
    c.m_AtachNumCtrl_Item = itemNum;
    c.m_AtachNumCtrl_ChkCnt = cnt;
    c.m_AtachNumCtrl_ChkMax = max;
    c.m_AtachCheckSlider = track.Get<engine::ui::Slider>();
    c.m_AtachiImage_Trophy = trophy.Get<engine::ui::Image>();
    c.m_AtachiImage_TrophyOverWrite = over.Get<engine::ui::Image>();
    // The sprites are appended from level 0 upwards, so the list index is the trophy level.
    for (int l = 0; l < Ctl::kLevelCount; ++l) c.m_ArryLevSprites.push_back(Sprites::Load(kTrophy + std::to_string(l)));
    c.m_AtachPD_Get00 = get00;
    c.m_AtachPD_Get01 = get01;
    c.m_AtachPD_Refresh = refresh;
    // The same node that the refresh director squashes, so the text changed at the event is the
    // one folded flat at that moment.
    c.m_AtachiObject_TextOverW = comment.node();
  });
  return p;
}

// Puts the rate and the scroll list on the pop-up's body, builds the rows into the list, and
// finally hands rows and buttons to the scene controller.
void Build(engine::SceneBuilder& b) {
  const PopupFrame frame = BuildPopupFrame(b, kScene, {1760, 990});
  auto body = frame.body;
  body.Child("Img_Rate").With(ub::Rect(Anchors::Center, {-720, 420}, {110, 110})).With(ub::Image(kRateMark));
  auto rate = DigitNumber(body, "Num_AchievementRate", {-540, 420}, 80.0f, 3);
  msgwin::Label(body, "Txt_Percent", {-400, 420}, {80, 90}, 72, "%")->SetColor(kInk);
  // Rows 1600 wide leave a margin of 20 on each side of the view.
  auto view = body.Child("ScrollView").With(ub::Rect(Anchors::Center, {0, -60}, {kRowWidth + 40, kViewHeight}))
                  .With(ub::ScrollView(false, true));
  // Cuts off what lies outside the view; without it the rows below the fourth would be drawn over
  // the rest of the pop-up.
  view.Add<engine::ui::ClipRect>();
  // Anchored to the upper edge over the full width with its pivot at the top, so the list starts
  // at row 0 and extends downwards. Its height comes from the number of record types and grows
  // when one is added.
  auto content = view.Child("Content").With(
      ub::Rect(Anchors{{0.0f, 1.0f}, {1.0f, 1.0f}}, {0, 0}, {0, kRowHeight * float(Ctl::kTypeCount)}, {0.5f, 1.0f}));
  // The scroll view moves only the layout it is given here, so the rows have to be children of
  // this node.
  if (auto* s = view.Get<engine::ui::ScrollView>().Get()) s->SetContent(content.Get<engine::ui::RectLayout>().Get());
  RowParts rows[Ctl::kTypeCount];
  // The loop index is both the record type and the place in the list, so the enum order decides
  // the order on screen.
  for (int i = 0; i < Ctl::kTypeCount; ++i) rows[i] = BuildRow(content, i);

  frame.root.Add<Ctl>([&](Ctl& c) {
    frame.Wire(c);
    // The fields are named by record while the rows are numbered, so each index must be the enum
    // value of that record. A new entry in the middle of the enum shifts all the later lines, here
    // and in the button list below.
    c.m_AtachCheckRecordSet_0 = rows[0].row;
    c.m_AtachCheckRecordSet_1 = rows[1].row;
    c.m_AtachCheckRecordSet_2 = rows[2].row;
    c.m_AtachCheckRecordSet_3 = rows[3].row;
    c.m_AtachCheckRecordSet_ChgClothPlay = rows[4].row;
    c.m_AtachCheckRecordSet_GetGift = rows[5].row;
    c.m_AtachCheckRecordSet_WatchMovCM = rows[6].row;
    c.m_AtachCheckRecordSet_ExtraStage = rows[7].row;
    c.m_AtachCheckRecordSet_AchieveRecord = rows[8].row;
    // Uses the same indexes as the rows above, so that for example row 4 and button 4 both belong
    // to the cloth record.
    c.m_AtachButton_Seal = rows[0].button;
    c.m_AtachButton_Share = rows[1].button;
    c.m_AtachButton_Stage = rows[2].button;
    c.m_AtachButton_BnsStage = rows[3].button;
    c.m_AtachButton_Cloth = rows[4].button;
    c.m_AtachButton_Gift = rows[5].button;
    c.m_AtachButton_MovCM = rows[6].button;
    c.m_AtachButton_Extra = rows[7].button;
    c.m_AtachButton_Record = rows[8].button;
    c.m_AtachAudioClip_TorophyGet = engine::audio::Clips::Load(kTrophySound);
    c.m_ScrollRect = view.Get<engine::ui::ScrollView>();
    c.m_AtachNum_AchievementRate = rate;
  });
}
}  // namespace

// Declares placeholders for the three button pictures at the size of the button's rectangle, then
// the timelines, and last the scene whose rows refer to both.
void RegisterRecordScene() {
  engine::render::Placeholders::Declare(kBtnDisable, {260, 120});
  engine::render::Placeholders::Declare(kBtnEnable, {260, 120});
  engine::render::Placeholders::Declare(kBtnComplete, {260, 120});
  Timelines();
  engine::Content::Scene(kScene, Build);
}

}  // namespace content
