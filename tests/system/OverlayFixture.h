#pragma once
// A headless engine with the ads stand-in and what the system overlays need: their
// templates, the common resources that name them, and the utilities that hand them the
// ads manager.
#include <gtest/gtest.h>

#include "content/templates/OverlayTemplates.h"
#include "content/templates/Templates.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvUtils.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "tests/online/AdsFixture.h"

namespace overlaytest {

class OverlayTest : public adstest::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    content::RegisterOverlayTemplates();
    rsrc = engine::Node::Create("SysCommonRsrcInfo")->Add<scr_SysCommonRsrcInfo>();
    utils = engine::Node::Create("zorvUtils")->Add<zorvUtils>();
  }
  void TearDown() override {
    engine::Content::Clear();
    AdsTest::TearDown();
  }
  // The director template the overlays' opening timelines run in.
  void UsePlayableDirector() {
    content::RegisterPlayableDirectorTemplate();
    utils->m_InstancePrf_PlayableDirector = {"prf_zorvPlayableDirector"};
  }
  AdsManager& StartAds() {
    AdsManager& m = MakeManager(3);
    utils->m_RefAdsManager = &m;
    RunUntilMain();
    return m;
  }

  engine::Ref<scr_SysCommonRsrcInfo> rsrc;
  engine::Ref<zorvUtils> utils;
};

}  // namespace overlaytest
