#pragma once
// The gallery in the booted game: a save with chosen release bits and clears, the
// entrance reached through the system base's gallery request, the viewer through an
// object's button, and the gallery's trace lines with their frames.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/scenes/Scenes.h"
#include "content/templates/ShutterTemplate.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject.h"
#include "platform/core/Find.h"
#include "platform/render/RenderSystem.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "screens/scr_10_07_00_Gallery_EntranceController.h"
#include "screens/scr_10_07_01_Gallery_MainController.h"
#include "tests/system/SystemBaseFixture.h"

namespace gallerytest {
using Entrance = scr_10_07_00_Gallery_EntranceController;
using Viewer = scr_10_07_01_Gallery_MainController;
using ObjId = Entrance::eGALLERY_OBJ_ID;

inline int Bit(ObjId id) { return 1 << static_cast<int>(id); }

class Gallery : public sysbasetest::SystemBaseTest {
 protected:
  void SetUp() override {
    SystemBaseTest::SetUp();
    BootToTitle();
    scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
    ASSERT_NE(rsrc, nullptr);
    rsrc->m_InstancePrf_ShutterON = {content::kShutterONTemplate};
    rsrc->m_HomeBgmCntrol = {content::kHomeBgmTemplate};
    // The screenshot overlay captures a drawn frame.
    ASSERT_TRUE(engine::render::Backend::Open(true, 320, 180));
  }
  void TearDown() override {
    engine::render::Backend::Close();
    SystemBaseTest::TearDown();
  }
  // The save: release bits and the field stages (0..8) cleared once.
  void Save(int bits, std::vector<int> cleared) {
    info->_order_SetGalleryReleaseFlag(bits);
    for (int s = 0; s < 9; ++s) info->_order_SetStageClearParam(s, 0);
    for (int s : cleared) info->_order_SetStageClearParam(s, 1);
  }
  // The entrance as the gallery request brings it, its fade still clearing.
  Entrance* OpenEntrance() {
    trace.clear();
    scr_00_00_SystemBaseControl::_RequestToGallery();
    Entrance* e = nullptr;
    EXPECT_TRUE(RunUntil([&] { return (e = engine::FindFirst<Entrance>()) != nullptr; }, 300));
    return e;
  }
  // Waits until no fade is left (the screen takes clicks).
  bool Settle(int frames = 300) { return RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, frames); }
  // The viewer opened from the entrance on the object, settled.
  Viewer* OpenViewer(ObjId id) {
    Entrance* e = OpenEntrance();
    if (!e || !Settle() || !RunUntil([&] { return e->m_lstPlayRelSeqID.empty(); }, 300)) return nullptr;
    RunFrames(30);
    Entrance::_RequestToGalleryHome(id);
    Viewer* v = nullptr;
    EXPECT_TRUE(RunUntil([&] { return (v = engine::FindFirst<Viewer>()) != nullptr; }, 300));
    Settle();
    return v;
  }
  // Gallery trace lines ("gallery ..."), each with its frame.
  std::vector<std::pair<int, std::string>> GalleryLines() const {
    std::vector<std::pair<int, std::string>> out;
    for (const std::string& l : trace) {
      const auto at = l.find(": gallery ");
      if (at == std::string::npos) continue;
      out.emplace_back(std::stoi(l.substr(6, at - 6)), l.substr(at + 2));
    }
    return out;
  }
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& [frame, text] : GalleryLines()) {
      if (text.rfind(prefix, 0) == 0) out.push_back(text);
    }
    return out;
  }
  int FrameOf(const std::string& text) const {
    for (const auto& [frame, t] : GalleryLines()) {
      if (t == text) return frame;
    }
    return -1;
  }
  static std::string Focus(zorvTouchPushActGroup* g) {
    auto* f = g ? g->m_RefNowFocusObject() : nullptr;
    return f ? f->m_CtrlName : "";
  }
  static std::vector<std::string> Names(zorvTouchPushActGroup* g) {
    std::vector<std::string> out;
    for (const auto& o : g->m_AtachActionObjects) out.push_back(o ? o->m_CtrlName : "?");
    return out;
  }
};
}  // namespace gallerytest
