/*
 * Builds the node trees of the seal sheet frame and the making window, attaching each group's
 * controller after its sheets exist. Group lays out a tab's counter and its run of catalogue
 * sheets, and Sheet places the seals of one sheet on the grid; the question group uses Counter and
 * Sheet directly, with seals picked from the question data. Seal images are read from the
 * catalogue records while the tree is built, so the pictures have to be bound to those records
 * beforehand.
 */
#include "content/home/SealSheetContent.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/templates/NumberDisplay.h"
#include "data/scr_SealInteriorInfo.h"
#include "home/scr_01_02_PigmentPanelController.h"
#include "home/scr_01_02_QuestionData.h"
#include "home/scr_01_02_RoomEditSealMakeWindowController.h"
#include "home/scr_01_02_RoomEditSealSheetBaseContolloer.h"
#include "home/scr_01_02_RoomEditSealSheetFrameController.h"
#include "home/scr_01_02_SealSheetNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_10_00_CmnNumImageControl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::Vec2;
using engine::ui::Anchors;
using Info = scr_SealInteriorInfo;
using Room = scr_01_02_QuestionData::eROOMID;
using Frame = scr_01_02_RoomEditSealSheetFrameController;

constexpr int kColumns = 6;
constexpr float kCell = 120.0f;
constexpr Vec2 kFramePos{440, -40};
constexpr Vec2 kFrameSize{860, 760};
constexpr const char* kSheetBack = "Sprites/Img/spr_01_02_Img_SheetBase";
constexpr const char* kPanelBack = "Sprites/Img/spr_01_02_Img_PigBase";
constexpr const char* kWindowBack = "Sprites/Img/spr_01_02_Wnd_Pig";
// Buttons draw the picture named "spr_01_02_" and the button's name.
constexpr const char* kButtonPictures = "Sprites/Img/spr_01_02_";
// The position in this list gives the question sheet's number: index 0 becomes Q001 and index 7
// becomes Q008, so reordering it moves rooms to other sheets.
constexpr Room kQuestionRooms[] = {Room::No101, Room::No103, Room::No201, Room::No202,
                                   Room::No203, Room::No301, Room::No302, Room::No303};

void Counter(const engine::NodeBuilder& n) {
  for (auto [name, x] : {std::pair{"Txt_Count_Left", -60.0f}, std::pair{"Txt_Count_Right", 60.0f}}) {
    n.Child(name).With(ub::Rect(Anchors::Center, {x, -340}, {10, 10})).With(ub::Text("", 10)).Active(false);
  }
  for (auto [name, x] : {std::pair{"prf_10_00_Cmn_Num_Left", -60.0f}, std::pair{"prf_10_00_Cmn_Num_Right", 60.0f}}) {
    DigitNumber(n, name, {x, -330}, 56.0f, 2);
  }
}

// One sheet: its seals' images (and frames) on the sheet's grid.
void Sheet(const engine::NodeBuilder& set, const std::string& name, const std::vector<const Info::SealDataInfo*>& seals) {
  auto sheet = set.Child("prf_01_02_Seat_" + name).With(ub::Rect(Anchors::Center, {0, 20}, {kFrameSize.x - 60, 620}));
  for (size_t i = 0; i < seals.size(); ++i) {
    // Rows fill from the left and from the top, centred on x: seal 0 lands at (-300, 240), seal 5
    // at (300, 240), and seal 7, in column 1 of row 1, at (-180, 120).
    const Vec2 pos{(float(i % kColumns) - (kColumns - 1) / 2.0f) * kCell, 240.0f - float(i / kColumns) * kCell};
    const std::string& seal = seals[i]->m_SealObjectName;
    // The pictures the home bound to the seal, when the sheets are built over it.
    sheet.Child(seal + "_F").With(ub::Rect(Anchors::Center, pos, {kCell - 10, kCell - 10})).With(ub::Image())
        .With([&](engine::NodeBuilder& n) { n.Get<engine::ui::Image>()->SetSprite(seals[i]->m_RefSprRsrcFrame); });
    // At 100 against the frame's 110, the picture leaves 5 units of frame on each side.
    sheet.Child(seal).With(ub::Rect(Anchors::Center, pos, {kCell - 20, kCell - 20})).With(ub::Image())
        .With([&](engine::NodeBuilder& n) {
          n.Get<engine::ui::Image>()->SetSprite(seals[i]->m_RefSprRsrcBase);
          // Seals of type Itr get their picture without a button, so they cannot be clicked here.
          if (seals[i]->m_SealType != Info::eSealType::Itr) n.With(ub::Button());
        });
  }
}

// Keeps the table's order, which thus fixes each seal's cell on the sheet. The pointers refer into
// the table itself, so no records are copied.
std::vector<const Info::SealDataInfo*> SealsOf(Info::eSealSheetGrpID grp) {
  std::vector<const Info::SealDataInfo*> out;
  for (const auto& r : Info::m_SearDataInfoTable) {
    if (r.m_GrpID == grp) out.push_back(&r);
  }
  return out;
}

// B is the tab's controller type, added once the counters and the sheets from first to last, both
// included, are in place. The numbers are cast straight to the enum, so they have to be valid
// eSealSheetGrpID values.
template <typename B>
engine::Ref<scr_01_02_RoomEditSealSheetBaseContolloer> Group(const engine::NodeBuilder& root, const char* name,
                                                             int first, int last) {
  auto g = root.Child(name).With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  Counter(g);
  auto set = g.Child("SheetSet").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  for (int i = first; i <= last; ++i) {
    const auto grp = static_cast<Info::eSealSheetGrpID>(i);
    Sheet(set, std::string(sealsheet::NameOf(grp)), SealsOf(grp));
  }
  return g.Add<B>();
}

// The name picks both the node and its picture. Because fn is a plain function pointer, only
// lambdas without captures fit; the frame reaches them as the argument.
void Button(const engine::NodeBuilder& parent, const char* name, Vec2 pos, void (*fn)(Frame*), Frame* frame) {
  auto b = parent.Child(name).With(ub::Rect(Anchors::Center, pos, {150, 90}))
               .With(ub::Image(std::string(kButtonPictures) + name)).With(ub::Button());
  // The handler holds a Ref and asks it again at each click, so a click does nothing when the Ref
  // no longer yields a frame.
  engine::Ref<Frame> ref = frame;
  b.Get<engine::ui::Button>()->Clicked().Connect([ref, fn] {
    if (Frame* f = ref.Get()) fn(f);
  });
}
}  // namespace

void BuildSealSheetFrame(const engine::NodeBuilder& parent) {
  auto root = parent.Child(kSealSheetFrame).With(ub::Rect(Anchors::Center, kFramePos, kFrameSize)).With(ub::Image(kSheetBack));
  // The three ranges join up without gap or overlap and cover sheets 1 to 38, so a new sheet
  // number needs one of them widened.
  auto interior = Group<scr_01_02_RoomEditSealSheetTypeIntrContolloer>(root, "Tab_Interior", 1, 26);
  auto floor = Group<scr_01_02_RoomEditSealSheetTypeFloorContolloer>(root, "Tab_Floor", 27, 32);
  auto wall = Group<scr_01_02_RoomEditSealSheetTypeWallContolloer>(root, "Tab_Wall", 33, 38);
  auto question = root.Child("Question").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  Counter(question);
  auto qset = question.Child("SheetSet").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  for (size_t q = 0; q < std::size(kQuestionRooms); ++q) {
    std::vector<const Info::SealDataInfo*> seals;
    for (const auto* row : scr_01_02_QuestionData::GetQustionData(kQuestionRooms[q])) {
      // Only rows with the start position (-1, -1) are for the player to make; a row with a real
      // position is left off the sheet.
      if (row->m_StartPos != glm::ivec2(-1, -1)) continue;
      // A name the catalogue lacks is dropped, and the later seals move up a cell.
      if (const auto* rec = Info::_GetSearchSealDataInfo(row->m_Name)) seals.push_back(rec);
    }
    Sheet(qset, fmt::format("Q{:03}", q + 1), seals);
  }
  question.Add<scr_01_02_RoomEditSealSheetTypeIntrContolloer>();
  wall.Get()->node()->Activate(false);
  floor.Get()->node()->Activate(false);
  auto* frame = root.Add<Frame>([&](Frame& f) {
    // The array order is interior, wall, floor, not the order of the sheet numbers, where floor
    // comes before wall.
    f.m_ArryTabGroups = {interior, wall, floor};
    f.m_QuestionGroup = question.node();
  }).Get();
  auto tabs = root.Child("Tabs").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  Button(tabs, "Btn_Tab_Interior", {-250, 330}, [](Frame* f) { f->_OnClick_Tab_Interior(); }, frame);
  Button(tabs, "Btn_Tab_Wall", {-80, 330}, [](Frame* f) { f->_OnClick_Tab_Wall(); }, frame);
  Button(tabs, "Btn_Tab_Floor", {90, 330}, [](Frame* f) { f->_OnClick_Tab_Floor(); }, frame);
  // The sheet is looked up at click time, so one pair of buttons pages whichever group is current,
  // and does nothing when there is none.
  Button(tabs, "Btn_Prev", {-300, -330}, [](Frame* f) { if (auto* b = f->GetNowSheet()) b->_OnClick_Prev(); }, frame);
  Button(tabs, "Btn_Next", {300, -330}, [](Frame* f) { if (auto* b = f->GetNowSheet()) b->_OnClick_Next(); }, frame);
}

void BuildSealMakeWindow(const engine::NodeBuilder& parent) {
  auto root = parent.Child(kSealMakeWindow).With(ub::Rect(Anchors::Center, {-520, -40}, {760, 760}));
  auto w = root.Child("spr_01_02_Wnd_Pig").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image(kWindowBack));
  auto picture = root.Child("Img_Interior").With(ub::Rect(Anchors::Center, {0, 230}, {240, 240})).With(ub::Image());
  w.Child("Txt_Count_Right").With(ub::Rect(Anchors::Center, {150, 80}, {120, 70})).With(ub::Text("0", 48));
  w.Child("Txt_Count_Left").With(ub::Rect(Anchors::Center, {-150, 80}, {120, 70})).With(ub::Text("0", 48));
  for (auto [name, x] : {std::pair{"prf_10_00_Cmn_Num_Left", 150.0f}, std::pair{"prf_10_00_Cmn_Num_Right", -150.0f}}) {
    w.Child(name).With(ub::Rect(Anchors::Center, {x, 80}, {10, 10})).Add<scr_10_00_CmnNumImageControl>();
  }
  // Make and Copy share a place: exactly one of them shows.
  for (auto [b, bx] : {std::pair{"Btn_Make", -180.0f}, std::pair{"Btn_Copy", -180.0f}, std::pair{"Btn_Put", 180.0f}}) {
    w.Child(b).With(ub::Rect(Anchors::Center, {bx, -310}, {220, 100}))
        .With(ub::Image(std::string(kButtonPictures) + b)).With(ub::Button());
  }
  auto content = w.Child("Content").With(ub::Rect(Anchors::Center, {0, -110}, {700, 260}));
  for (int i = 0; i < scr_01_02_RoomEditSealMakeWindowController::kPanelCount; ++i) {
    // Five panels go in the upper row and the rest below: panel 0 at (-270, 60), panel 4 at (270,
    // 60), panel 5 back at (-270, -60).
    const Vec2 pos{(float(i % 5) - 2.0f) * 135.0f, i < 5 ? 60.0f : -60.0f};
    auto p = content.Child(std::string("prf_01_02_PigList_") + scr_01_02_RoomEditSealMakeWindowController::kPanelNames[i])
                 .With(ub::Rect(Anchors::Center, pos, {125, 110})).With(ub::Image(kPanelBack));
    p.Child("spr_01_02_Img_Slash").With(ub::Rect(Anchors::Center, {14, -28}, {12, 30}))
        .With(ub::Image(std::string(kButtonPictures) + "Img_Slash"));
    // Held pigment (up to 9999) left of the slash, the cost right of it.
    DigitNumber(p, "prf_10_00_Cmn_Num_Left", {-26, -28}, 26.0f, 4);
    DigitNumber(p, "prf_10_00_Cmn_Num_Right", {42, -28}, 26.0f, 2);
    p.Child("Img_Pig").With(ub::Rect(Anchors::Center, {0, 22}, {56, 56}))
        .With(ub::Image(std::string(kButtonPictures) + "Img_Pig_" +
                        scr_01_02_RoomEditSealMakeWindowController::kPanelNames[i]));
    p.Child("spr_01_02_Img_PigBase_Bk").With(ub::Rect(Anchors::Center, {42, -28}, {40, 34}))
        .With(ub::Image(std::string(kButtonPictures) + "Img_PigBase_Bk")).Active(false);
    p.Add<scr_01_02_PigmentPanelController>();
  }
  // The picture is handed over here; it lies directly under the root, outside the
  // spr_01_02_Wnd_Pig node that holds the other parts.
  root.Add<scr_01_02_RoomEditSealMakeWindowController>([&](scr_01_02_RoomEditSealMakeWindowController& c) {
    c.m_AtachInteriorImage = picture.Get<engine::ui::Image>();
  });
}

}  // namespace content
