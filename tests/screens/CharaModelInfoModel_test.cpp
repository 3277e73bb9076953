// Costume models: the template a costume builds and the textures laid over its parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/models/CharaModels.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Spawn.h"
#include "screens/scr_CharaModelInfo.h"
#include "tests/support/EngineFixture.h"

namespace {
using Chara = scr_CharaModelInfo;
using M = Chara::eCharaModelID;

// Registers the animator and the models but leaves the textures to each test. With them registered
// a costume's textures replace those of the template parts; without them the parts must keep their
// own. The tests tell the two apart by comparing texture names part by part.
class CharaModelInfoModel : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content::RegisterCharaAnimator();
    content::RegisterCharaModels();
  }

  // The name of the part's main texture; "none" without one.
  static std::string TexOf(engine::Node* model, std::string_view path) {
    engine::Node* part = model->FindPath(path);
    // Missing part, view, material or texture all come out as "none", so a mistyped path shows up
    // as a wrong name and not as a crash.
    auto* view = part ? part->Get<engine::render::SkinnedMeshView>() : nullptr;
    auto tex = view && view->SharedMaterial() ? view->SharedMaterial()->GetTexture("_MainTex") : nullptr;
    return tex ? tex->Name() : "none";
  }
  // Only the declared textures can be applied, so a name on a part also says it was
  // looked for in its own folder.
  static std::string Packaged(const std::string& path) {
    // Not fatal: an undeclared path is reported and the name is still returned for the comparison.
    EXPECT_TRUE(engine::render::Placeholders::IsDeclared(path)) << path;
    return path.substr(path.rfind('/') + 1);
  }
  // The texture a template part starts with.
  static std::string Own(const std::string& model, std::string_view path) {
    // Template textures are named after model and part: "Mesh/body" on mdl_10_00_Chr_Mdl_09_Kit
    // gives mdl_10_00_Chr_Mdl_09_Kit_body. A path without a slash is taken whole, since npos + 1
    // wraps to 0.
    return model + "_" + std::string(path.substr(path.rfind('/') + 1));
  }
};

// The row of this costume has a cap and a body texture but no face. The body texture goes to five
// parts, the cap to one, and face and leg keep what the template gave them.
TEST_F(CharaModelInfoModel, KitCostumeWearsItsBodyTextureFromTheRootFolder) {
  content::RegisterCharaTextures();
  engine::Node* parent = engine::Node::Create("parent");
  engine::Node* model = Chara::CreateModel(nullptr, M::_09_kit, parent);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Name(), "mdl_10_00_Chr_Mdl_09_Kit(Clone)");
  EXPECT_EQ(model->Parent(), parent);
  const auto wear = Packaged("Models/Textures/mdl_10_00_Chr_Tex_09_Kit_Blu_Wear");
  for (const char* part : {"body", "cat_body", "cat_leg", "cat_ribon", "model_tail"}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(TexOf(model, std::string("Mesh/") + part), wear);
  }
  for (const char* part : {"face", "leg"}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(TexOf(model, std::string("Mesh/") + part), std::string("mdl_10_00_Chr_Mdl_09_Kit_") + part);
  }
  EXPECT_EQ(TexOf(model, "Mesh/cat_cap"), Packaged("Models/Textures/mdl_10_00_Chr_Tex_09_Kit_Blu_Cap"));
}

// On the kit model the tail wears the body texture, but on the cat model it takes the face. Both
// models have a part at the same path, so the model makes the difference.
TEST_F(CharaModelInfoModel, TailTakesTheFaceOffTheKitModel) {
  content::RegisterCharaTextures();
  // Costume 46 has no textures of its own; lay costume 6's over the cat model's parts.
  engine::Node* cat = Chara::CreateModel(M::_08_Cat, nullptr);
  ASSERT_NE(cat, nullptr);
  Chara::ChangeMaterial(nullptr, cat, M::_40_Lg0);
  EXPECT_EQ(TexOf(cat, "Mesh/model_tail"), Packaged("Models/Textures/40_Lg0/mdl_10_00_Chr_Tex_40_Lg0_Jns_Face"));
  EXPECT_EQ(TexOf(cat, "Mesh/cat_cap"), Packaged("Models/Textures/mdl_10_00_Chr_Tex_00_Def_Cap"));
}

// The costume builds the 80_Sg0 model from textures named 40_Lg0. The folder therefore has to come
// from the texture's name; taken from the model it would point to 80_Sg0, where these are not
// declared.
TEST_F(CharaModelInfoModel, SmallFigureWithLargeFigureTextures) {
  content::RegisterCharaTextures();
  engine::Node* model = Chara::CreateModel(M::_69_Lg0, nullptr);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Name(), "mdl_10_00_Chr_Mdl_80_Sg0(Clone)");
  const std::string dir = "Models/Textures/40_Lg0/mdl_10_00_Chr_Tex_40_Lg0_Prt_";
  EXPECT_EQ(TexOf(model, "Mesh/body"), Packaged(dir + "Wear"));
  EXPECT_EQ(TexOf(model, "Mesh/face"), Packaged(dir + "Face"));
  // This model has the leg on the face texture, while the kit costume leaves its leg alone.
  EXPECT_EQ(TexOf(model, "Mesh/leg"), Packaged(dir + "Face"));
  EXPECT_EQ(TexOf(model, "Mesh/head"), Packaged(dir + "Cap"));
}

TEST_F(CharaModelInfoModel, CostumeSixHeadFromTheRootFolderAndOnlyBackpackPiecesTakeTheFace) {
  content::RegisterCharaTextures();
  engine::Node* model = Chara::CreateModel(M::_40_Lg0, nullptr);
  ASSERT_NE(model, nullptr);
  const auto face = Packaged("Models/Textures/40_Lg0/mdl_10_00_Chr_Tex_40_Lg0_Jns_Face");
  // The cap's name has neither folder marker, so it is looked for in the root although face and
  // body lie in 40_Lg0.
  EXPECT_EQ(TexOf(model, "Mesh/head"), Packaged("Models/Textures/mdl_10_00_Chr_Tex_00_Def_Cap"));
  EXPECT_EQ(TexOf(model, "Mesh/face"), face);
  EXPECT_EQ(TexOf(model, "Mesh/body"), Packaged("Models/Textures/40_Lg0/mdl_10_00_Chr_Tex_40_Lg0_Jns_Wear"));
  for (const char* part : {"pCylinder1", "backpack_pCube6", "pCube9"}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(TexOf(model, std::string("Mesh/backpack/") + part), face);
  }
  // The pCube9 under backpack took the face above, while the one directly under Mesh keeps its
  // own, so the place in the tree decides and not the part's name.
  EXPECT_EQ(TexOf(model, "Mesh/pCube9"), Own("mdl_10_00_Chr_Mdl_40_Lg0", "Mesh/pCube9"));
}

TEST_F(CharaModelInfoModel, TextureNobodyDeclaredKeepsThePartsOwn) {
  // No texture content: every name is missing, though the texture kind would hand out
  // a generated panel for it.
  engine::Node* model = Chara::CreateModel(M::_09_kit, nullptr);
  ASSERT_NE(model, nullptr);
  for (const char* part : {"Mesh/body", "Mesh/cat_cap", "Mesh/model_tail"}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(TexOf(model, part), Own("mdl_10_00_Chr_Mdl_09_Kit", part));
  }
}

TEST_F(CharaModelInfoModel, InactivePartIsSkipped) {
  content::RegisterCharaTextures();
  // Spawned directly rather than with CreateModel, which would lay the textures on before the part
  // can be switched off.
  engine::Node* model = engine::Spawn(engine::TemplateRef{"Models/mdl_10_00_Chr_Mdl_09_Kit"});
  // Noted before the change, to compare with afterwards.
  const auto own = TexOf(model, "Mesh/body");
  model->FindPath("Mesh/body")->Activate(false);
  Chara::ChangeMaterial(nullptr, model, M::_09_kit);
  EXPECT_EQ(TexOf(model, "Mesh/body"), own);
  // An active part did change, so the skipped one is not just a call that did nothing.
  EXPECT_EQ(TexOf(model, "Mesh/cat_body"), Packaged("Models/Textures/mdl_10_00_Chr_Tex_09_Kit_Blu_Wear"));
}

// An id past the end, a negative one and one far outside: two calls that build and one that only
// changes textures. Each has to leave one warning and touch nothing.
TEST_F(CharaModelInfoModel, IdWithoutRowBuildsNothingAndWarns) {
  content::RegisterCharaTextures();
  EXPECT_EQ(Chara::CreateModel(M::_nMAX, nullptr), nullptr);
  EXPECT_EQ(Chara::CreateModel(static_cast<M>(-1), nullptr), nullptr);
  // CreateModel gives no node for such an id, so the model for the texture call comes from its
  // template.
  engine::Node* model = engine::Spawn(engine::TemplateRef{"Models/mdl_10_00_Chr_Mdl_09_Kit"});
  const auto own = TexOf(model, "Mesh/body");
  Chara::ChangeMaterial(nullptr, model, static_cast<M>(99));
  EXPECT_EQ(TexOf(model, "Mesh/body"), own);
  int warnings = 0;
  // rfind with position 0 matches only at the start of the line, and the result counts as 0 or 1.
  for (const auto& l : LogLines()) warnings += l.rfind("Warning: scr_CharaModelInfo.", 0) == 0;
  EXPECT_EQ(warnings, 3);
}

}  // namespace
