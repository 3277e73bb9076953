// The options pop-up from its scene: volumes applied at once and written at the close end,
// the hidden rows, the version displays, deleting all user data and the pad.
#include <gtest/gtest.h>

#include "data/ConstantDefines.h"
#include "data/SaveDataManager.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvPadManager.h"
#include "online/zorvNCMBAutoLogin.h"
#include "online/zorvNCMBInheritanceManager.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/input/Gamepad.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/Slider.h"
#include "screens/scr_10_02_OptionController.h"
#include "system/scr_10_00_CmnNumImageControl.h"
#include "tests/screens/MenuPopupFixture.h"

namespace {
using Ctl = scr_10_02_OptionController;
using Prefs = ConstantDefines::PlayerPrefsKey;
using msgwintest::Res;
using msgwintest::Win;

// Opens the options scene, works its sliders, buttons and pad focus, and reads the outcome from
// the save owner, the sound manager and the recording store. A slider change reaches the owner and
// the sound at once, but the store is written only when the pop-up closes. A test that waits for
// that write therefore notes the commit count before closing, and the close helper steps until the
// count has grown. Before the scene is opened again it is unloaded and frames are run, because the
// lookup takes the first controller it finds.
class OptionControllerTest : public menupopuptest::MenuPopupTest {
 protected:
  Ctl* OpenOptions() { return Open<Ctl>("scn_10_02_Option"); }
  // The caller must set commitsBefore first; left at 0, any earlier commit would end the wait at
  // once. A timeout leaves only this helper, so the test itself goes on to its own checks.
  void CloseAndEnd(Ctl* c) {
    c->m_AtachCloseButton->Click();
    ASSERT_TRUE(RunUntil([this] { return store.commits > commitsBefore; }, 60));
  }
  int commitsBefore = 0;
};

TEST_F(OptionControllerTest, SlidersApplyAtOnceAndTheCloseEndWritesBothVolumes) {
  // Set before the scene opens, because the sliders take their starting values from the owner.
  game->_SetParam_LocalOptionSoundBGMValue(0.3f);
  game->_SetParam_LocalOptionSoundSEValue(0.8f);
  Ctl* c = OpenOptions();
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->m_AtachSliderBGM->Value(), 0.3f);
  EXPECT_FLOAT_EQ(c->m_AtachSliderSE->Value(), 0.8f);

  c->m_AtachSliderBGM->SetValue(0.6f);
  EXPECT_FLOAT_EQ(sound->GetBGMVolume(), 0.6f);  // the same frame
  EXPECT_FLOAT_EQ(game->_GetParam_LocalOptionSoundBGMValue(), 0.6f);
  c->m_AtachSliderSE->SetValue(0.25f);
  EXPECT_FLOAT_EQ(sound->GetSEVolume(), 0.25f);

  store.writes.clear();
  commitsBefore = store.commits;
  CloseAndEnd(c);
  // The default of -1 lies outside the slider's range, so a key that was never written cannot pass
  // for a stored volume.
  EXPECT_FLOAT_EQ(SaveDataManager::GetFloat("OptBgmVol", -1.0f), 0.6f);
  EXPECT_FLOAT_EQ(SaveDataManager::GetFloat("OptSeVol", -1.0f), 0.25f);

  engine::Scenes::Unload("scn_10_02_Option");
  RunFrames(2);
  Ctl* again = OpenOptions();
  ASSERT_NE(again, nullptr);
  EXPECT_FLOAT_EQ(again->m_AtachSliderBGM->Value(), 0.6f);
}

TEST_F(OptionControllerTest, WithoutASaveOwnerTheSlidersKeepTheirValuesAndNothingIsStored) {
  // With the owner gone the sliders have nothing to read from or write to: BGM starts at the
  // scene's 0.0, and moving it to 0.4 leaves the sound at 1.0.
  engine::Destroy(static_cast<engine::Component*>(game));
  RunFrames(1);
  Ctl* c = OpenOptions();
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->m_AtachSliderBGM->Value(), 0.0f);  // the scene's value
  c->m_AtachSliderBGM->SetValue(0.4f);
  EXPECT_FLOAT_EQ(sound->GetBGMVolume(), 1.0f);
  const int commits = store.commits;
  // CloseAndEnd would wait for a commit that must not come here, so a fixed number of frames is
  // run instead.
  c->m_AtachCloseButton->Click();
  RunFrames(30);
  EXPECT_EQ(store.commits, commits);
  EXPECT_FLOAT_EQ(SaveDataManager::GetFloat("OptBgmVol", -1.0f), -1.0f);
}

TEST_F(OptionControllerTest, VersionTextsGiveThreeWholeNumbersAndTheThirdIsShownAsItIs) {
  struct Case {
    const char* text;
    std::array<int, 3> parts;
  };
  const Case cases[] = {{"1.2.10", {1, 2, 10}}, {"3.0", {3, 0, 0}}, {"x.y", {0, 0, 0}},
                        {"", {0, 0, 0}},        {"2.x.5", {2, 0, 5}}, {"1.-2.3", {1, 0, 3}}};
  for (const auto& k : cases) EXPECT_EQ(Ctl::VersionParts(k.text), k.parts) << k.text;
  // The digits are turned round as a number, so a trailing zero is lost: 12 becomes 21, but 10
  // becomes 01, which is 1. Negative input gives 0.
  EXPECT_EQ(Ctl::ReverseNumber(12), 21);
  EXPECT_EQ(Ctl::ReverseNumber(10), 1);
  EXPECT_EQ(Ctl::ReverseNumber(0), 0);
  EXPECT_EQ(Ctl::ReverseNumber(-7), 0);

  // The third part is 10 on purpose: reversed it would show as 1, so the display tells the two
  // apart.
  engine::device::DeviceSystem::Get().SetAppVersion("1.2.10");
  Ctl* c = OpenOptions();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->m_AtachCmnNum_Ver00->m_iNumber, 1);
  EXPECT_EQ(c->m_AtachCmnNum_Ver01->m_iNumber, 2);
  EXPECT_EQ(c->m_AtachCmnNum_Ver02->m_iNumber, 10);
}

// The two passes differ only in the stored record, written before the scene opens. It decides
// whether the button can be used, while the rows stay hidden either way.
TEST_F(OptionControllerTest, TheTakeOverAndCacheRowsStayHiddenAndAStoredTakeOverLocksItsButton) {
  for (bool stored : {false, true}) {
    SCOPED_TRACE(stored);
    SaveDataManager::SetString(Prefs::NCMB_INHERITANCE_SAVE, stored ? "record" : "");
    Ctl* c = OpenOptions();
    ASSERT_NE(c, nullptr);
    // The row is the button's parent, and the own-active flag does not take parents into account,
    // so the check has to be made on the row.
    EXPECT_FALSE(c->m_AtachButton_TakeOver->node()->Parent()->IsOwnActive());
    EXPECT_FALSE(c->m_AtachButton_CacheClear->node()->Parent()->IsOwnActive());
    EXPECT_EQ(c->m_AtachButton_TakeOver->Interactable(), !stored);
    engine::Scenes::Unload("scn_10_02_Option");
    RunFrames(2);
  }
}

// Puts data in each place the wipe must reach: the login, the take-over step, the owner and the
// store. Cancel comes first and must leave the count at 42.
TEST_F(OptionControllerTest, DeletingAsksFirstAndOkWipesEverythingThenRestartsAtTheTerms) {
  auto* login = engine::Node::Create("AutoLogin")->Add<zorvNCMB::AutoLogin>().Get();
  auto* inherit = engine::Node::Create("Inheritance")->Add<zorvNCMB::InheritanceManager>().Get();
  login->SaveUserData("player", "secret-pass", "S123");
  inherit->SetStep(zorvNCMB::InheritanceManager::eSTEP_LIST::WAIT);
  game->_order_SetPigmentNum(0, 42);
  // Stored before the wipe, so the later 0 for PigmentNum0 replaces a saved 42. The default of -1
  // would show up if the key were merely gone.
  SaveDataManager::Save();
  Ctl* c = OpenOptions();
  ASSERT_NE(c, nullptr);

  c->m_AtachButton_DelUserData->Click();
  Win* ask = engine::FindFirst<Win>();
  ASSERT_TRUE(MessageWindowTest::Open(ask));
  EXPECT_EQ(ask->m_AtachText_Title->GetText(), "msg" + std::to_string(int(LanguageCommonData::eMSG_LIST::POPUP_DELUSER_TEXT)));
  ask->_ReqClose(Res::Cancel);
  RunFrames(30);
  EXPECT_EQ(game->_order_GetNowPigmentNum(0), 42);
  EXPECT_TRUE(c->m_IsActionEnable);

  c->m_AtachButton_DelUserData->Click();
  // Looked up again, so the test does not depend on the first window outliving its close.
  ask = engine::FindFirst<Win>();
  ASSERT_TRUE(MessageWindowTest::Open(ask));
  ask->_ReqClose(Res::Ok);
  // The screen stops taking actions once OK is carried out; after the cancel it was still active.
  ASSERT_TRUE(RunUntil([c] { return !c->m_IsActionEnable; }, 60));
  EXPECT_EQ(game->_order_GetNowPigmentNum(0), 0);
  EXPECT_EQ(SaveDataManager::GetString(Prefs::NCMB_USERNAME), "");
  EXPECT_EQ(SaveDataManager::GetString(Prefs::NCMB_PASSWORD), "");
  EXPECT_EQ(SaveDataManager::GetInt("PigmentNum0", -1), 0);
  EXPECT_EQ(inherit->m_eStep, zorvNCMB::InheritanceManager::eSTEP_LIST::NONE);
  EXPECT_EQ(Ctl::m_ConnectingObject.Get(), nullptr);
  for (const auto& line : LogLines()) EXPECT_EQ(line.find("secret-pass"), std::string::npos) << line;
}

TEST_F(OptionControllerTest, ThePadMovesBetweenColumnsAndAdjustsAVolumeByTheKeyStep) {
  engine::Node::Create("zorvPadManager")->Add<zorvPadManager>();
  Ctl* c = OpenOptions();
  ASSERT_NE(c, nullptr);
  zorvTouchPushActGroup* g = c->m_AtachTouchPushActGrp_PopUpMain.Get();
  // One frame held and one released, so each call counts as a single new press and the same key
  // can be used twice in a row.
  auto press = [this](engine::PadButton b) {
    engine::Gamepad::Inject(engine::PadState{}.Hold(b));
    RunFrames(1);
    engine::Gamepad::Inject(engine::PadState{});
    RunFrames(1);
  };
  using engine::PadButton;
  ASSERT_TRUE(menupopuptest::MenuPopupTest::Focused(g, "BGM"));
  press(PadButton::DpadRight);
  EXPECT_TRUE(Focused(g, "PriPolicy"));
  press(PadButton::DpadLeft);
  EXPECT_TRUE(Focused(g, "BGM"));
  g->_SetFocusObject("SE", false);
  press(PadButton::DpadRight);  // the take-over row is hidden and not in the group
  EXPECT_TRUE(Focused(g, "SE"));
  // With a take-over row shown, the same key goes there.
  auto* takeOver = zorvTouchPushActObject_Button::_AtachComponent(c->m_AtachButton_TakeOver.Get(), [] {}, "TakeOver");
  // Adding the object to the group is the only change, so the differing result of the same key
  // shows that the move looks at group membership.
  g->_Add(takeOver);
  press(PadButton::DpadRight);
  EXPECT_TRUE(Focused(g, "TakeOver"));
  press(PadButton::DpadRight);
  EXPECT_TRUE(Focused(g, "SE"));

  // Starts the steps of 0.1 from the slider's value: 0.85 goes to 0.95, then 1.05 is held at 1.0.
  c->m_AtachSliderSE->SetValueSilently(0.85f);
  // While adjusting is on, left and right change the volume instead of the focus, and the image is
  // darkened to 0.7. The same button switches it off again and restores the colour.
  press(PadButton::South);  // A: adjust
  EXPECT_TRUE(c->m_bIsArrageVol);
  EXPECT_FLOAT_EQ(c->m_AtachImg_SE->GetColor().r, 0.7f);
  press(PadButton::DpadRight);
  EXPECT_NEAR(game->_GetParam_LocalOptionSoundSEValue(), 0.95f, 1e-5);
  press(PadButton::DpadRight);
  EXPECT_FLOAT_EQ(c->m_AtachSliderSE->Value(), 1.0f);  // up to the maximum
  press(PadButton::DpadLeft);
  // The step down starts from the capped 1.0, not from 1.05, hence 0.9.
  EXPECT_NEAR(c->m_AtachSliderSE->Value(), 0.9f, 1e-5);
  press(PadButton::South);
  EXPECT_FALSE(c->m_bIsArrageVol);
  EXPECT_FLOAT_EQ(c->m_AtachImg_SE->GetColor().r, 1.0f);
  EXPECT_FLOAT_EQ(c->m_AtachImg_BGM->GetColor().r, 1.0f);
}

}  // namespace
