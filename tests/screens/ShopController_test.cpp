// The shop showcase: the Option tab first, the tiles of each group with their numbers and
// icons, owned tiles that ignore taps, and the catalogue packages released only by the
// screen that loaded them, against a recording double of the catalogue's package calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "screens/scr_10_04_ShopController.h"
#include "system/scr_10_00_CmnNumImageControl.h"
#include "tests/screens/MenuPopupFixture.h"

namespace {
using Ctl = scr_10_04_ShopController;
using Load = Ctl::eLOAD_LIST;

// Stands in for the catalogue with three functions: one answers whether a package is already held,
// one delivers the load, and one records each release. The tests steer them through modelHeld,
// iconHeld and release, which are read when the functions run.
class ShopControllerTest : public menupopuptest::MenuPopupTest {
 protected:
  void SetUp() override {
    MenuPopupTest::SetUp();
    Ctl::s_Catalogue.isLoaded = [this](Load t) { return t == Load::MODEL ? modelHeld : iconHeld; };
    Ctl::s_Catalogue.load = [this](scr_CharaModelInfo::LoadCallBack cb, Load) -> engine::Task {
      return Deliver(std::move(cb), &release);
    };
    Ctl::s_Catalogue.unload = [this](Load t) { unloads.push_back(std::string(engine::EnumName(t))); };
  }
  // A separate coroutine with its own parameters, so the callback and the pointer stay in its
  // frame while it waits. It reads the flag through the pointer, so a test can hold the load back
  // and let it through later.
  static engine::Task Deliver(scr_CharaModelInfo::LoadCallBack cb, const bool* release) {
    co_await engine::Until{[release] { return *release; }};
    cb(nullptr, nullptr);
  }
  Ctl* OpenShop() { return Open<Ctl>("scn_10_04_Shop"); }
  // Returns the numbers of one group's tiles in list order, picked by the parent object they hang
  // on. Group 0 is Motion and group 2 is Option.
  static std::vector<int> Numbers(Ctl* c, int group) {
    std::vector<int> out;
    for (auto& bag : c->m_ShopBagCtrlList) {
      if (bag && bag->m_AtachParentGrpCtrl == c->m_ArryGroupObject[size_t(group)]) {
        out.push_back(bag->mAtachNumCtrl_Number->m_iNumber);
      }
    }
    return out;
  }
  static bool Shown(const engine::Ref<engine::Node>& n) { return n && n->IsOwnActive(); }

  bool modelHeld = false;
  bool iconHeld = false;
  bool release = true;
  std::vector<std::string> unloads;
};

TEST_F(ShopControllerTest, OpensOnOptionAndListsThreeEightAndOneOwnedTiles) {
  Ctl* c = OpenShop();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Ctl::Instance.Get(), c);
  EXPECT_TRUE(Shown(c->m_ATach_GameObj_02_Option));
  EXPECT_FALSE(Shown(c->m_ATach_GameObj_00_Motion));
  EXPECT_EQ(c->m_BtnOptionImage->GetSprite(), c->m_BtnSpriteList[size_t(Ctl::eBTN_SPRITE_LIST::OPT_ON)]);
  EXPECT_EQ(c->m_BtnMotionImage->GetSprite(), c->m_BtnSpriteList[size_t(Ctl::eBTN_SPRITE_LIST::MOT_OFF)]);

  EXPECT_EQ(Numbers(c, 0), (std::vector<int>{8, 9, 10}));
  EXPECT_EQ(Numbers(c, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Numbers(c, 2), (std::vector<int>{1}));
  for (auto& bag : c->m_ShopBagCtrlList) {
    EXPECT_TRUE(bag->m_IsOwned);
    EXPECT_TRUE(Shown(bag->m_Atach_SelectedMask));
  }
  // The groups are filled in order, so the last tile in the list is the single Option tile.
  auto* option = c->m_ShopBagCtrlList.back().Get();
  ASSERT_NE(option->m_IconImage->GetSprite(), nullptr);
  EXPECT_EQ(option->m_IconImage->GetSprite()->Name(), "spr_10_04_Img_Bag_02_Opt_00");
  EXPECT_EQ(option->m_ItemIndex(), 46);

  c->_OnClick_GrpChangeBtn_Motion();
  EXPECT_TRUE(Shown(c->m_ATach_GameObj_00_Motion));
  EXPECT_FALSE(Shown(c->m_ATach_GameObj_02_Option));
  EXPECT_EQ(c->m_BtnMotionImage->GetSprite(), c->m_BtnSpriteList[size_t(Ctl::eBTN_SPRITE_LIST::MOT_ON)]);
  EXPECT_EQ(c->m_BtnOptionImage->GetSprite(), c->m_BtnSpriteList[size_t(Ctl::eBTN_SPRITE_LIST::OPT_OFF)]);

  // A tap on an owned tile leads nowhere: the screen stays as it is.
  const std::size_t tiles = c->m_ShopBagCtrlList.size();
  engine::ui::PointerEventData e;
  // Calls the tile's handler directly, without going through touch input. If the tap had started
  // something, the action flag would no longer be set or the tile list would have changed.
  c->m_ShopBagCtrlList.front()->OnPointerClick(e);
  RunFrames(2);
  EXPECT_EQ(c->m_ShopBagCtrlList.size(), tiles);
  EXPECT_TRUE(c->m_IsActionEnable);
}

TEST_F(ShopControllerTest, TheTabSpritesStayWithoutExactlySixInTheList) {
  Ctl* c = OpenShop();
  ASSERT_NE(c, nullptr);
  auto before = c->m_BtnMotionImage->GetSprite();
  // Leaves five sprites. The handler must then keep the old picture instead of reading by position
  // from a list of the wrong length.
  c->m_BtnSpriteList.pop_back();
  c->_OnClick_GrpChangeBtn_Motion();
  EXPECT_EQ(c->m_BtnMotionImage->GetSprite(), before);
}

TEST_F(ShopControllerTest, PackagesAreReleasedOnlyByTheScreenThatLoadedThem) {
  struct Case {
    bool modelHeld, iconHeld;
    std::vector<std::string> released;
  };
  // What was already held when the shop opened belongs to someone else. With nothing held the shop
  // releases both, with the model held only ICON, and with both held nothing.
  const Case cases[] = {{false, false, {"MODEL", "ICON"}}, {true, false, {"ICON"}}, {true, true, {}}};
  for (const auto& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.modelHeld << k.iconHeld);
    // Both flags have to be set before the shop opens, since it asks then what is already loaded.
    modelHeld = k.modelHeld;
    iconHeld = k.iconHeld;
    unloads.clear();
    Ctl* c = OpenShop();
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(c->m_ShopBagCtrlList.empty());
    c->m_AtachCloseButton->Click();
    // Compared straight after the click with no frame in between, so the release has to happen
    // within the click itself. The icons must be switched off by then too, as their pictures come
    // from the packages.
    EXPECT_EQ(unloads, k.released);
    for (auto& bag : c->m_ShopBagCtrlList) EXPECT_FALSE(bag->m_IconImage->enabled());
    // Ends this shop before the next case, so every case opens a new screen that asks again what
    // is held.
    engine::Scenes::Unload("scn_10_04_Shop");
    RunFrames(2);
  }
}

// Covers a load that is still under way when the shop goes, in two forms: closed but with the
// scene still there, where the late callback does the release, and with the scene gone, where the
// callback doesn't arrive at all.
TEST_F(ShopControllerTest, AClosingBeforeTheLoadHasCalledBackReleasesNothing) {
  release = false;
  Ctl* c = OpenShop();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->m_ShopBagCtrlList.empty());  // tabs may switch, groups are empty
  c->m_AtachCloseButton->Click();
  EXPECT_TRUE(unloads.empty());
  // The screen still counts the load as its own after the click, and so the release can be made up
  // for when the callback comes.
  EXPECT_TRUE(c->m_IsLoadAssetBundle);
  // The load arriving while the scene closes releases what this screen asked for and
  // shows no tiles.
  release = true;
  RunFrames(2);
  EXPECT_EQ(unloads, (std::vector<std::string>{"MODEL", "ICON"}));
  EXPECT_TRUE(c->m_ShopBagCtrlList.empty());

  // After the scene has gone the callback never comes.
  unloads.clear();
  release = false;
  engine::Scenes::Unload("scn_10_04_Shop");
  RunFrames(2);
  c = OpenShop();
  ASSERT_NE(c, nullptr);
  engine::Scenes::Unload("scn_10_04_Shop");
  RunFrames(2);
  // Lets the load through only after the scene is gone. The frames that follow give a stray
  // callback time to show itself as an entry in unloads.
  release = true;
  RunFrames(3);
  EXPECT_TRUE(unloads.empty());
}

}  // namespace
