// Screen elements that take the current language's text or picture when they start.
#include <gtest/gtest.h>

#include <fstream>

#include "data/ChangeLanguageCommonText.h"
#include "data/ChangeLanguageSprite.h"
#include "data/LangugeResourceManager.h"
#include "platform/core/Node.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "platform/storage/Packages.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/data/LanguageTestPackages.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using eMSG_LIST = LanguageCommonData::eMSG_LIST;
using SpritePtr = std::shared_ptr<engine::render::Sprite>;

namespace {

// The stream is a temporary, so the file is flushed and closed when this statement ends and can be
// read straight afterwards.
void WriteBytes(const fs::path& p, const engine::crypto::Bytes& b) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}
// Three bytes per pixel, all 200, so Png(4, 2) encodes 24 bytes. Only the size tells two of these
// pictures apart.
engine::crypto::Bytes Png(int w, int h) {
  return engine::render::EncodePng({w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 3, 200)});
}
// The sprite and its texture share one name, so a lookup by either finds the same asset. The 1 by
// 1 texture differs in size from the packaged pictures.
SpritePtr LooseSprite(const std::string& name) {
  return engine::render::Sprite::Whole(name, std::make_shared<engine::render::Texture>(name, 1, 1));
}

// SetUp opens the package but does not attach it to the manager; a test that wants it in use calls
// UsePackage first.
class LanguageSwapTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    lang = engine::Node::Create("LanguageService")->Add<LangugeResourceManager>().Get();
    // A language package with 100 messages, a picture and a sheet of two pictures.
    const fs::path root = fs::path(DataDir()) / "packages";
    const fs::path dir = langtest::WritePackage(root, "language_test",
                                                {{"LanguageCommonData", langtest::MessageTable(100, "m")}});
    // This manifest overwrites the one WritePackage left in the folder, which named the text asset
    // alone, so LanguageCommonData has to be listed again.
    engine::Manifest m;
    m.assets = {{"LanguageCommonData", "text", "LanguageCommonData.xml"},
                {"spr_title", "sprite", "spr_title.png"},
                {"spr_words", "sheet", "spr_words.png"}};
    std::ofstream(dir / "manifest.json") << m.ToJson();
    WriteBytes(dir / "spr_title.png", Png(4, 2));
    WriteBytes(dir / "spr_words.png", Png(8, 4));
    std::ofstream(dir / "spr_words.sheet.json")
        << R"({"sprites":[{"name":"word_a","x":0,"y":0,"w":4,"h":4},{"name":"word_b","x":4,"y":0,"w":4,"h":4}]})";
    package = engine::Packages::Open(dir);
    ASSERT_NE(package, nullptr);
  }
  // The package is assigned before LoadCommonData, which takes no argument and so depends on what
  // the manager already holds.
  void UsePackage() {
    lang->m_LanguageAssetBundle = package;
    lang->LoadCommonData();
  }

  LangugeResourceManager* lang = nullptr;
  std::shared_ptr<engine::Package> package;
};

}  // namespace

TEST_F(LanguageSwapTest, TextTakesTheMessageNamedOrChosen) {
  UsePackage();
  struct Case {
    const char* name;
    eMSG_LIST msg;
    const char* shown;
  };
  // Message i of the table reads "m" followed by i, so "m67" proves that entry 67 was taken. A
  // name that matches nothing leaves the text alone and does not fall back to the chosen id, while
  // an id of 150 in a table of 100 gives empty text.
  const Case cases[] = {
      {"POPUP_OK", eMSG_LIST::POPUP_CANCEL, "m67"},  // the name wins over the chosen id
      {"", eMSG_LIST::POPUP_CANCEL, "m66"},
      {"POPUP_OK_TYPO", eMSG_LIST::POPUP_CANCEL, "as built"},
      {"", static_cast<eMSG_LIST>(150), ""},  // beyond this table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Node* n = engine::Node::Create("Label");
    auto text = n->Add<engine::ui::Text>();
    text->SetText("as built");
    auto swap = n->Add<ChangeLanguageCommonText>();
    swap->m_Text = c.name;
    swap->m_eMsg = c.msg;
    // The fields are set before the first frame because the component takes its message when it
    // starts.
    RunFrames(1);
    EXPECT_EQ(text->GetText(), c.shown);
  }
}

TEST_F(LanguageSwapTest, SpriteViewTakesThePictureOfTheSameName) {
  UsePackage();
  auto make = [](const std::string& sprite) {
    engine::Node* n = engine::Node::Create("Picture");
    auto view = n->Add<engine::render::SpriteView>();
    if (!sprite.empty()) view->SetSprite(LooseSprite(sprite));
    n->Add<ChangeLanguageSprite>();
    return view;
  };
  auto known = make("spr_title");
  auto absent = make("spr_missing");
  auto empty = make("");
  RunFrames(1);
  ASSERT_NE(known->GetSprite(), nullptr);
  // This compares pointers, so it also requires a repeated load of the same name to return the
  // same sprite object.
  EXPECT_EQ(known->GetSprite(), lang->LoadSpriteLanguageAsset("spr_title"));
  EXPECT_EQ(known->GetSprite()->PixelSize(), engine::Vec2(4, 2));
  EXPECT_EQ(absent->GetSprite(), nullptr);  // absent from the package: no picture
  EXPECT_EQ(empty->GetSprite(), nullptr);
}

TEST_F(LanguageSwapTest, ImagesTakePicturesByTextureOrSheetName) {
  UsePackage();
  engine::Node* n = engine::Node::Create("Image");
  auto image = n->Add<engine::ui::Image>();
  image->SetSprite(LooseSprite("spr_title"));
  lang->ChangeImageSprite(image.Get());
  EXPECT_EQ(image->GetSprite(), lang->LoadSpriteLanguageAsset("spr_title"));

  lang->ChangeImageMultipleSprite(image.Get(), "spr_words", "word_b");
  ASSERT_NE(image->GetSprite(), nullptr);
  EXPECT_EQ(image->GetSprite()->Name(), "word_b");
  // word_b is the right half of the 8 by 4 sheet, so its rectangle starts at x = 4.
  EXPECT_EQ(image->GetSprite()->PixelRect().x, 4.0f);
  EXPECT_EQ(lang->LoadSpriteLanguageAsset("spr_words", "word_c"), nullptr);
}

// The sprite bears a name the package does contain, but nothing attached that package. The picture
// therefore stays, unlike the attached case, where a name that is not found clears it.
TEST_F(LanguageSwapTest, WithoutAPackageElementsStayAsBuilt) {
  engine::Node* n = engine::Node::Create("Picture");
  auto view = n->Add<engine::render::SpriteView>();
  auto original = LooseSprite("spr_title");
  view->SetSprite(original);
  n->Add<ChangeLanguageSprite>();
  RunFrames(1);
  EXPECT_EQ(view->GetSprite(), original);
  EXPECT_EQ(lang->LoadSpriteLanguageAsset("spr_title"), nullptr);
}
