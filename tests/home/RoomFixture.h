#pragma once
// A headless engine with a live save owner, the seals' stand-in pictures declared and
// bound, and stand-in rooms built from the save record's layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/home/SealPictures.h"
#include "content/home/StandInRoom.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "home/scr_01_01_RoomCmnCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/TemplateRef.h"
#include "tests/data/SaveDataFixture.h"
#include "tests/support/SourceAssetsFixture.h"

namespace roomtest {

using Room = scr_01_01_RoomBaseCtrl;
using Interior = scr_01_01_RoomInteriorCtrl;
using Setting = scr_GameDataInfo::InteriorSealSettingI;
using Layer = Setting::eSetBaseLayer;
using RoomId = scr_01_00_HomeBaseControl_eROOMID;
using Info = scr_SealInteriorInfo;
using SettingPtr = std::shared_ptr<Setting>;
using Layout = std::vector<SettingPtr>;

inline std::string Seal(const std::string& item) { return "spr_01_01_Img_Itr_" + item; }

// A layout node of a seal ("Bed_00_Rug") at a room cell.
inline SettingPtr Put(const std::string& item, Layer layer, int x, int y, bool flip = false, Layout children = {}) {
  auto n = std::make_shared<Setting>();
  n->m_SetBaseLyaer = layer;
  n->m_ItrSealObjName = Seal(item);
  n->m_set_upx = x;
  n->m_set_upy = y;
  n->m_IsFlip = flip;
  n->m_Children = std::move(children);
  return n;
}

// The tree as text: "name layer (x,y) flip [children]" per node, siblings in order.
inline std::string Describe(const Layout& list) {
  std::string out;
  for (const auto& n : list) {
    out += n->m_ItrSealObjName.substr(18) + " " + std::to_string(static_cast<int>(n->m_SetBaseLyaer)) + " (" +
           std::to_string(n->m_set_upx) + "," + std::to_string(n->m_set_upy) + ")" + (n->m_IsFlip ? " flip" : "");
    if (!n->m_Children.empty()) out += " [" + Describe(n->m_Children) + "]";
    out += "; ";
  }
  return out;
}

class RoomTest : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    SaveDataManager::SetStore(&store);
    owner = engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
    ASSERT_TRUE(content::DeclareSealPictures());
    content::BindSealPictures();
  }
  void TearDown() override {
    engine::Content::Clear();
    SaveDataManager::SetStore(nullptr);
    SourceAssetsTest::TearDown();
  }

  scr_GameDataInfo& G() { return *owner; }

  // A stand-in room built from what the save record holds for it.
  scr_01_01_RoomCmnCtrl* MakeRoom(RoomId id = RoomId::No101) {
    const std::string name = "prf_TestRoom_" + std::to_string(static_cast<int>(id));
    if (!engine::Content::Find<engine::TemplateKind>(name)) {
      engine::Content::Template(name, [id](engine::TemplateBuilder& b) { content::BuildStandInRoom(b.Root(), id); });
    }
    engine::Node* n = engine::Spawn(engine::TemplateRef{name});
    return n ? n->Get<scr_01_01_RoomCmnCtrl>() : nullptr;
  }
  scr_01_01_RoomCmnCtrl* MakeRoom(const Layout& layout, RoomId id = RoomId::No101) {
    auto list = std::make_shared<scr_GameDataInfo::ItrSealList>(layout);
    G()._gdiUtil_SetItrSealSettingIList(static_cast<int>(id), list);
    return MakeRoom(id);
  }

  // A picture of that many pixels under the seal's name.
  static std::shared_ptr<engine::render::Sprite> Picture(const std::string& item, float w, float h) {
    auto tex = std::make_shared<engine::render::Texture>("test", 4, 4);
    return std::make_shared<engine::render::Sprite>(Seal(item), tex, engine::Rect{0, 0, w, h});
  }
  static const Info::SealDataInfo* Record(const std::string& item) { return Info::_GetSearchSealDataInfo(Seal(item)); }

  // Every interior of the room, in hierarchy order.
  static std::vector<Interior*> Interiors(const Room& r) {
    return r.node() ? r.node()->FindAllInSubtree<Interior>(true) : std::vector<Interior*>{};
  }

  savetest::RecordingStore store;
  engine::Ref<scr_GameDataInfo> owner;
};

}  // namespace roomtest
