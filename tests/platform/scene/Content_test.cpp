// The registry of builders by kind and name, and the release of unused assets.
#include <gtest/gtest.h>

#include "platform/scene/AssetRelease.h"
#include "tests/platform/scene/SceneFixture.h"

using namespace engine;
using scenetest::SceneTest;

namespace {

// Checks the registry that stores builder functions by kind and name, and the release of unused
// assets. A kind is a small struct giving the function type of its builders and the word used for
// it in messages, so NumberKind, whose builders return a number, is enough to try the registry
// without scenes. Registering, finding and listing happen at once, while a release waits for the
// next frame.
struct NumberKind {
  using Builder = std::function<int()>;
  static constexpr const char* kName = "number";
};

TEST_F(SceneTest, RegistryKeepsKindsApartAndNamesInRegistrationOrder) {
  Content::Register<NumberKind>("two", [] { return 2; });
  // Timeline and Controller file their builders in the same place as Register: all three are found
  // and listed under NumberKind.
  Content::Timeline<NumberKind>("one", [] { return 1; });
  Content::Controller<NumberKind>("Models/Animators/three", [] { return 3; });
  Content::Scene("scn_B", [](SceneBuilder&) {});
  Content::Scene("scn_A", [](SceneBuilder&) {});
  Content::Template("prf_A", [](TemplateBuilder&) {});

  ASSERT_NE(Content::Find<NumberKind>("one"), nullptr);
  EXPECT_EQ((*Content::Find<NumberKind>("one"))(), 1);
  EXPECT_EQ((*Content::Find<NumberKind>("Models/Animators/three"))(), 3);
  // Lookup goes by kind first, so a name known to one kind is unknown to the others.
  EXPECT_EQ(Content::Find<NumberKind>("scn_A"), nullptr);
  EXPECT_EQ(Content::Find<SceneKind>("prf_A"), nullptr);
  EXPECT_NE(Content::Find<TemplateKind>("prf_A"), nullptr);
  // B is registered before A, so this order shows that names are not sorted.
  EXPECT_EQ(Content::SceneNames(), (std::vector<std::string>{"scn_B", "scn_A"}));
  EXPECT_EQ(Content::Names<NumberKind>(), (std::vector<std::string>{"two", "one", "Models/Animators/three"}));
}

TEST_F(SceneTest, RegisteringANameAgainReplacesItWithAWarning) {
  Content::Register<NumberKind>("n", [] { return 1; });
  Content::Register<NumberKind>("n", [] { return 2; });
  // The later builder wins, and the name is listed once.
  EXPECT_EQ((*Content::Find<NumberKind>("n"))(), 2);
  EXPECT_EQ(Content::Names<NumberKind>().size(), 1u);
  auto lines = LogLines();
  // Searching backwards from position 0 matches only at the start of the line. The word "number"
  // in the message comes from kName.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.rfind("Warning: number 'n'", 0) == 0; }));
}

TEST_F(SceneTest, ClearForgetsBuildersAndTheBootScene) {
  Content::Scene("scn_Boot", [](SceneBuilder&) {});
  Content::SetBootScene("scn_Boot");
  EXPECT_EQ(Content::BootScene(), "scn_Boot");
  Content::Clear();
  EXPECT_EQ(Content::BootScene(), "");
  EXPECT_TRUE(Content::SceneNames().empty());
  EXPECT_EQ(Scenes::Load("scn_Boot"), nullptr);
}

TEST_F(SceneTest, ReleaseOfUnusedAssetsCallsEveryReleaserNextFrame) {
  std::vector<std::string> calls;
  RegisterAssetReleaser([&] { calls.push_back("textures"); });
  // The returned number identifies this releaser, so it can be taken out again without touching
  // its neighbours.
  int clips = RegisterAssetReleaser([&] { calls.push_back("clips"); });
  RegisterAssetReleaser([&] { calls.push_back("fonts"); });
  UnregisterAssetReleaser(clips);
  auto op = ReleaseUnusedAssets();
  // The request alone calls nothing; the releasers run in the next frame, in the order they were
  // registered, without the one taken out.
  EXPECT_TRUE(calls.empty());
  RunFrames(1);
  EXPECT_TRUE(op->done);
  EXPECT_EQ(calls, (std::vector<std::string>{"textures", "fonts"}));
}

}  // namespace
