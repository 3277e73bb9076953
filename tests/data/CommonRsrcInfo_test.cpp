// The common resources holder and the scene reference record.
#include "data/scr_SysCommonRsrcInfo.h"

#include <gtest/gtest.h>

#include <set>

#include "data/SceneObject.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/formats/JsonRecord.h"
#include "tests/support/EngineFixture.h"

namespace {
using CommonRsrcTest = wftest::EngineTest;
}  // namespace

// Checks that the common resources holder is unique, outlives the scene it was created in, and
// lists each of its templates under its own name. The first test attaches the holder to a node
// while a system scene is active, then tries a second holder and destroys that scene. The second
// test needs no node: a plain local holder is enough to look at its empty defaults and its
// template list.
TEST_F(CommonRsrcTest, OneInstanceSurvivesSceneChangesAndASecondDestroysItsNode) {
  engine::Scene* system = E().CreateScene("scn_00_00_SystemBaseControl");
  E().SetActiveScene(system);
  engine::Node* node = engine::Node::Create("SysCommonRsrcInfo");
  auto* info = node->Add<scr_SysCommonRsrcInfo>().Get();
  info->m_InstancePrf_MsgWin_10_00_PupMsg_02.name = "prf_10_00_PupMsg_02";
  EXPECT_EQ(node->GetScene(), E().PersistentScene());

  // Held through a Ref, which turns false once its node is destroyed, so the check needs no access
  // to a dead node.
  engine::Ref<engine::Node> second = engine::Node::Create("SysCommonRsrcInfo(Clone)");
  second->Add<scr_SysCommonRsrcInfo>();
  EXPECT_FALSE(second);
  // The node was created while this scene was active, so it lives on only because adding the
  // holder moved it to the persistent scene.
  E().DestroyScene(system);
  RunFrames(1);
  ASSERT_EQ(scr_SysCommonRsrcInfo::Instance(), info);
  EXPECT_EQ(info->m_InstancePrf_MsgWin_10_00_PupMsg_02.name, "prf_10_00_PupMsg_02");
}

TEST_F(CommonRsrcTest, PigmentSpritesHaveNinePlacesAndTemplatesAreListedByField) {
  scr_SysCommonRsrcInfo info;
  EXPECT_EQ(info.m_InstanceImgSpr_ViewGftPigments.size(), 9u);
  for (const auto& s : info.m_InstanceImgSpr_ViewGftPigments) EXPECT_EQ(s, nullptr);

  const auto templates = info.Templates();
  std::set<std::string> names;
  // Field addresses are collected as well as names: two names bound to the same field would leave
  // this set smaller than the list.
  std::set<const engine::TemplateRef*> fields;
  for (const auto& [name, field] : templates) {
    names.insert(name);
    fields.insert(field);
  }
  EXPECT_EQ(templates.size(), 44u);  // 32 message windows among them
  EXPECT_EQ(names.size(), templates.size());
  EXPECT_EQ(fields.size(), templates.size());
  EXPECT_EQ(std::string(templates.front().first), "m_InstancePrf_Nikukyu");
  EXPECT_EQ(std::string(templates.back().first), "m_HomeBgmCntrol");
  EXPECT_TRUE(names.contains("m_InstancePrf_MsgWin_10_00_PupMsg_14_InheritanceError"));
}

TEST(SceneObjectTest, ConvertsToAndFromItsSceneName) {
  SceneObject s = std::string("scn_03_02_Stage02");
  const std::string& name = s;
  EXPECT_EQ(name, "scn_03_02_Stage02");
  EXPECT_EQ(engine::json::ToJson(s), R"({"m_SceneName":"scn_03_02_Stage02"})");
  SceneObject back;
  ASSERT_TRUE(engine::json::FromJson(R"({"m_SceneName":"scn_x"})", back));
  EXPECT_EQ(back, SceneObject("scn_x"));
}
