// Every button of every message-window template is labelled with one of the language
// table's button texts, never with a question or a notice, and the label fits on its
// button in each of the six languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/templates/MessageWindows.h"
#include "data/AssetBundleManager.h"
#include "data/ChangeLanguageCommonText.h"
#include "data/LangugeResourceManager.h"
#include "framework/zorvTouchPushTransition.h"
#include "platform/core/Node.h"
#include "platform/render/Text.h"
#include "platform/scene/Content.h"
#include "platform/scene/Spawn.h"
#include "platform/storage/Package.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

using Msg = LanguageCommonData::eMSG_LIST;
using eLANG_LIST = LangugeResourceManager::eLANG_LIST;

// The messages of the language table that are button captions.
const Msg kButtonTexts[] = {
    Msg::POPUP_OK,
    Msg::POPUP_CANCEL,
    Msg::POPUP_NETWORK_ERROR_RETRY,
    Msg::POPUP_BNS_PIG_OK,
    Msg::POPUP_BNS_PIG_CANCEL,
    Msg::POPUP_TERMS_BTN,
    Msg::POPUP_TERMS_OK,
    Msg::POPUP_TERMS_CANCEL,
    Msg::POPUP_TAKEOVER_SEL_TEXT_SAVE_BTN,
    Msg::POPUP_TAKEOVER_SEL_TEXT_LOAD_BTN,
    Msg::POPUP_TAKEOVER_ISSUE_COPY,
    Msg::POPUP_TAKEOVER_ISSUE_COPY_OK,
    Msg::POPUP_TAKEOVER_CANCEL,
    Msg::POPUP_MODIFY_SAVE,
    Msg::POPUP_MODIFY_NOT_SAVE,
    Msg::POPUP_WORLDMAP_PLAY_FIRST,
    Msg::POPUP_WORLDMAP_PLAY_CONTINUE,
    Msg::WORLDMAP_EX_STAGE_BTN,
    Msg::WORLDMAP_EX_STAGE_PLAY_BTN,
    Msg::POPUP_GDPR_NO_USE_AGREE,
    Msg::POPUP_GDPR_NO_USE_NOT_AGREE,
    Msg::POPUP_REVIEW_AGREE,
    Msg::POPUP_REVIEW_DISAGREE,
    Msg::POPUP_REVIEW_AFTER,
    Msg::MINIGAME_ABORT,
    Msg::MINIGAME_NEXT,
};

const eLANG_LIST kLanguages[] = {eLANG_LIST::JAPANESE,  eLANG_LIST::ENGLISH,   eLANG_LIST::SPAIN,
                                 eLANG_LIST::CHINA_KAN, eLANG_LIST::CHINA_HAN, eLANG_LIST::HANGUL};

// A button's caption: the language-table message on it and the room it has.
struct Caption {
  std::string where;  // template/button
  Msg msg;
  // The width of the button's rect, not of the text's own. It is 0 when the button has no
  // RectLayout, so a caption with any width then fails the fit test.
  float width;
  float size;
};

class MessageWindowButtonLabels : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    // Cleared before registering, so the only templates to go through are those
    // RegisterMessageWindows adds.
    engine::Content::Clear();
    content::RegisterMessageWindows();
    // The services are in place before any window is spawned. The test bodies rely on `lang` and
    // on the bundle manager being there.
    engine::Node* services = engine::Node::Create("Services");
    services->Add<zorvTouchPushTransition>();
    services->Add<AssetBundleManager>();
    lang = services->Add<LangugeResourceManager>().Get();
  }
  void TearDown() override {
    engine::Content::Clear();
    SourceAssetsTest::TearDown();
  }

  // Every button of every message-window template; a caption the code fills in at run
  // time (no language-table message on it) is left to that code.
  std::vector<Caption> Captions() {
    std::vector<Caption> out;
    for (const std::string& name : engine::Content::Names<engine::TemplateKind>()) {
      // rfind with position 0 is a starts-with test: a template whose name merely contains the
      // prefix further on is skipped.
      if (name.rfind(content::kMsgWinPrefix, 0) != 0) continue;
      engine::Node* root = engine::Spawn(engine::TemplateRef{name});
      if (!root) {
        // Recorded as a failure without ending the test, so the remaining windows are still
        // examined.
        ADD_FAILURE() << name << " does not spawn";
        continue;
      }
      for (engine::ui::Button* b : root->FindAllInSubtree<engine::ui::Button>(true)) {
        const auto* rect = b->node()->Get<engine::ui::RectLayout>();
        // Searches the button's whole subtree, not just its children. A button with two fixed
        // texts gives two captions, each held against the full width of the button.
        for (engine::ui::Text* t : b->node()->FindAllInSubtree<engine::ui::Text>(true)) {
          const auto* fixed = t->node()->Get<ChangeLanguageCommonText>();
          if (!fixed) continue;
          out.push_back({name + "/" + b->node()->Name(), fixed->m_eMsg, rect ? rect->Size().x : 0.0f, t->Size()});
        }
      }
    }
    return out;
  }

  LangugeResourceManager* lang = nullptr;
};

}  // namespace

TEST_F(MessageWindowButtonLabels, EveryCaptionIsAButtonTextOfTheLanguageTable) {
  const std::vector<Caption> captions = Captions();
  // Guards the loop below against passing on an empty or nearly empty list: at least 21 captions
  // must be found.
  ASSERT_GT(captions.size(), 20u);
  for (const Caption& c : captions) {
    // A result equal to the end of the table means the message is not among the button texts.
    // Giving a button a new message therefore requires adding it to kButtonTexts.
    EXPECT_NE(std::find(std::begin(kButtonTexts), std::end(kButtonTexts), c.msg), std::end(kButtonTexts))
        << c.where << " is labelled with " << engine::EnumName(c.msg);
  }
}

TEST_F(MessageWindowButtonLabels, EveryCaptionFitsItsButtonInEveryLanguage) {
  // Without a font no width can be measured, so the test is skipped instead of failing.
  if (!engine::render::Fonts::Available()) GTEST_SKIP() << "no text font";
  // Collected once for all languages, since a caption holds the message id, width and size, and
  // none of its text. The text is looked up anew in each round.
  const std::vector<Caption> captions = Captions();
  for (eLANG_LIST l : kLanguages) {
    SCOPED_TRACE(LangugeResourceManager::PackageName(l));
    lang->LoadAssetBundle(l);
    ASSERT_TRUE(lang->IsReady());
    for (const Caption& c : captions) {
      const std::string text = LangugeResourceManager::GetCommonMessage(c.msg);
      // A caption has to be a single line, because its width is compared with the button as one
      // run of text.
      EXPECT_EQ(text.find('\n'), std::string::npos) << c.where << ": " << text;
      engine::render::TextStyle style;
      style.size = c.size;
      // Only the font size is taken from the window's text; the rest of the style stays at its
      // defaults. A text exactly as wide as the button still fits.
      EXPECT_LE(engine::render::Fonts::PreferredWidth(text, style), c.width) << c.where << ": " << text;
    }
    // Closes this language's package before the next round loads another.
    lang->m_LanguageAssetBundle->Close(false);
  }
}
