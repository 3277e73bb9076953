#pragma once
// The real world map over the booted system scene: a prepared save is written into the
// live record, the map is requested as home does (or in a mode set after the request),
// and taps go through the pointer at an icon's centre.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/templates/MessageWindows.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvUtilSoundManager.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "platform/audio/Clip.h"
#include "platform/audio/Source.h"
#include "platform/core/Find.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"
#include "screens/scr_02_WorldMapController.h"
#include "screens/scr_02_WorldMapIcons.h"
#include "tests/system/SystemBaseFixture.h"

namespace worldmaptest {

using Map = scr_02_WorldMapController;
using Mode = Map::eMODE_LIST;
using Stage = Map::eFieldSTAGE;
using Bonus = Map::eBonusSTAGE;
using Record = scr_GameDataInfo;
using SM = zorvUtil::SoundManager;

// Every stage id below `count` cleared once.
inline void ClearStagesOf(Record& g, int count) {
  for (int s = 0; s < count; ++s) g._order_SetStageClearParam(s, 1);
}

class WorldMapTest : public sysbasetest::SystemBaseTest {
 protected:
  Record& G() { return *scr_GameDataInfo::refacc; }

  void ClearStages(int count) { ClearStagesOf(G(), count); }

  // Boots, prepares the save, requests the map and runs until it has faded in (or, with
  // fadedIn false, until it has started).
  void Enter(const std::function<void(Record&)>& prepare, bool newRoad = false,
             std::optional<Mode> mode = std::nullopt, bool fadedIn = true) {
    BootToTitle();
    // The fixture's common resources stand in for the system scene's.
    scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
    content::SetMessageWindowTemplates(*rsrc);
    rsrc->m_HomeBgmCntrol = engine::TemplateRef{content::kHomeBgmTemplate};
    if (prepare) prepare(G());
    scr_00_00_SystemBaseControl::_RequestToWorldMap(newRoad, false);
    if (mode) Map::m_eNowMode = *mode;
    ASSERT_TRUE(RunUntil([] { return MapCtl() && MapCtl()->HasStarted(); }, 300));
    if (fadedIn) {
      ASSERT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 300));
    }
  }

  static Map* MapCtl() { return engine::FindFirst<Map>(); }
  Map& M() { return *MapCtl(); }

  // Which stage icons and road slots are shown.
  std::vector<int> ShownStages() {
    std::vector<int> out;
    for (int i = 0; i < Map::kStageCount; ++i) {
      auto* icon = M().m_StageIconList[static_cast<size_t>(i)].Get();
      if (icon && icon->node()->IsActiveInTree()) out.push_back(i);
    }
    return out;
  }
  std::vector<int> ShownRoads() {
    std::vector<int> out;
    for (int j = 0; j < Map::kRoadCount; ++j) {
      auto* icon = M().m_RoadIconList[static_cast<size_t>(j)].Get();
      if (icon && icon->node()->IsActiveInTree()) out.push_back(j);
    }
    return out;
  }

  engine::Node* StageIcon(int s) { return M().m_StageIconList[static_cast<size_t>(s)]->node(); }
  engine::Node* BonusIcon(int b) {
    int seen = 0;
    for (auto& slot : M().m_RoadIconList) {
      if (slot && seen++ == b) return slot->node();
    }
    return nullptr;
  }

  // A press and a release a frame apart at the node's centre, as a finger gives them.
  void Tap(const engine::Node* n) {
    auto at = engine::ui::NodeScreenCenter(n);
    ASSERT_TRUE(at.has_value());
    engine::input::Touches::InjectPress(0, *at);
    RunFrames(1);
    engine::input::Touches::InjectRelease(0, *at);
    RunFrames(1);
  }

  // The clip name on a music channel, or "" when it is silent.
  static std::string Playing(SM::eBGM_LIST channel) {
    SM* sm = SM::Instance();
    auto p = sm ? sm->GetBgmSoundPlayer(channel) : nullptr;
    engine::audio::Source* s = p ? p->m_Source.Get() : nullptr;
    if (!s || !s->IsPlaying() || !s->GetClip()) return "";
    return SM::ClipName(s->GetClip());
  }

  // Trace lines containing the text, in order.
  std::vector<std::string> TraceWith(const std::string& text) const {
    std::vector<std::string> out;
    for (auto& l : trace) {
      if (l.find(text) != std::string::npos) out.push_back(l.substr(l.find(": ") + 2));
    }
    return out;
  }
};

}  // namespace worldmaptest
