// The message windows that carry the base component: questions, notices, pictures,
// downloads, errors and the room-open window.
#include <array>

#include "content/templates/MessageWindows.h"
#include "content/templates/MsgWinFamily.h"
#include "content/timelines/MessageWindowTimelines.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/core/Node.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace content::msgwin {
namespace {
using Base = scr_10_00_MessageWindowBaseCtrl;

// Registers the message windows that run on the base component, under names made by
// MsgWinTemplate. Windows that differ only in their look are rows of a table, and
// RegisterBaseWindows turns each row into one Register call without further wiring. The others
// pass a callback that fills in fixed texts, and the room window's callback also builds its
// pictures and their timelines through RoomOpenParts.
struct Plain {
  const char* suffix;
  Look look;
};

// Fields a row leaves out keep the defaults of Look, and the designators must follow its
// declaration order or the row does not compile. For example, _02_S is _02 with Size::Small added.
const Plain kPlain[] = {
    {"_00", {.comment = true}},
    {"_01", {}},
    {"_02", {.ok = true, .cancel = true}},
    {"_02_S", {.size = Size::Small, .ok = true, .cancel = true}},
    {"_02_REditQue_L", {.size = Size::Large, .ok = true, .cancel = true, .comment = true}},
    {"_03_Interiors", {.image = true}},
    {"_11", {.ok = true}},
    {"_11_S", {.size = Size::Small, .ok = true}},
    {"_13_AssetBundleDL", {.ok = true, .cancel = true, .comment = true}},
    {"_14_InheritanceError", {.ok = true, .comment = true}},
    {"_15_REditQue_S", {.size = Size::Small, .ok = true, .comment = true}},
    {"_15_REditQue_S_Img", {.size = Size::Small, .ok = true, .title = false, .image = true}},
};

// The picture of each room, shown by its own room-open timeline, and one shown by the
// unsuffixed timeline.
void RoomOpenParts(Parts& p) {
  constexpr std::array<const char*, 10> kSuffix = {"", "101", "102", "103", "201", "202", "203", "301", "302", "303"};
  // The pictures stretch over this node with zero offsets, so its 480 by 360 sets the size of them
  // all.
  auto rooms = p.body.Child("Rooms").With(engine::ui::build::Rect(engine::ui::Anchors::Center, {0, 20}, {480, 360}));
  // One suffix names the picture node, its sprite and its timeline node, so 101 gives Img_Room101
  // and spr_10_00_PupMsg_Room101.
  for (const char* s : kSuffix) {
    const std::string suffix(s);
    auto picture = rooms.Child("Img_Room" + suffix)
                       .With(engine::ui::build::Rect(engine::ui::Anchors::Stretch, {0, 0}, {0, 0}))
                       .With(engine::ui::build::Image("Sprites/Img/spr_10_00_PupMsg_Room" + suffix))
                       .Active(false);
    // The directors share one sequence and differ only in the picture bound to the room track.
    p.root.Child(Base::kOpenRoomSeqName + suffix)
        .With(engine::timeline::DirectorSetup(kMsgWinSeqOpenRoom).Bind(kMsgWinRoomTrack, picture.node()));
  }
}
}  // namespace

void RegisterBaseWindows() {
  for (const Plain& w : kPlain) Register(MsgWinTemplate(w.suffix), w.look, Window<Base>());

  // The empty look sets no flag, so the title written here has to come from the defaults of Look.
  Register(MsgWinTemplate("_04"), {}, Window<Base>([](Base& w, Parts& p) {
             Fixed(w.m_AtachText_Title, Msg::POPUP_MODIFY_REL_ROOM);
             RoomOpenParts(p);
           }));
  // OK retries, Cancel gives up; the question of going back to the title is a window of its own.
  Register(MsgWinTemplate("_14_NetworkError"),
           {.ok = true, .cancel = true, .comment = true, .okLabel = Msg::POPUP_NETWORK_ERROR_RETRY},
           Window<Base>([](Base& w, Parts&) { Fixed(w.m_AtachText_Comment, Msg::POPUP_NETWORK_ERROR_TEXT); }));
  Register(MsgWinTemplate("_08_TakeOver_Issue_Copy"), {.size = Size::Small, .ok = true, .comment = true},
           Window<Base>([](Base& w, Parts&) {
             Fixed(w.m_AtachText_Title, Msg::POPUP_TAKEOVER_ISSUE_COPY_TITLE);
             Fixed(w.m_AtachText_Comment, Msg::POPUP_TAKEOVER_ISSUE_COPY_TEXT_1);
           }));
}

}  // namespace content::msgwin
