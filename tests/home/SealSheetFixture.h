#pragma once
// Seal sheets over the room fixture's save owner: the common grey and HSV materials, an
// editor that records what the sheets tell it, and builders of sheets, browsers and the
// making window under one canvas, named as the scene names them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/scr_SysCommonRsrcInfo.h"
#include "home/scr_01_02_OneSealCtrlBase.h"
#include "home/scr_01_02_OneSealSheetBaseCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_CmnNumBaseControl.h"
#include "tests/home/RoomFixture.h"

namespace sealsheettest {
using Cell = scr_01_02_OneSealCtrlBase;
using Editor = scr_01_02_RoomEditController;
using Code = Editor::eOneSealMakeEditActionCode;

class RecordingEditor : public Editor {
 public:
  void _SealSelectedClear() override { ++clears; }
  void _OneSealMakeEditActioCallBackFunc(Code code, Cell* cell) override { reports.emplace_back(code, cell); }
  int clears = 0;
  std::vector<std::pair<Code, Cell*>> reports;
};

class SealSheetTest : public roomtest::RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    auto* rsrc = engine::Node::Create("Rsrc")->Add<scr_SysCommonRsrcInfo>().Get();
    rsrc->m_InstanceMat_GrayScale = grey;
    rsrc->m_InstanceMat_SpriteHSV = hsv;
    editor = engine::Node::Create("Editor")->Add<RecordingEditor>().Get();
    editor->m_HSV_Material = pulse;
    Editor::m_eNowMode = Editor::eMODE_LIST::NORMAL;
  }
  auto& R() { return *scr_GameDataInfo::Get_AtachUGDI(); }
  void Counts(const std::string& seal, int held, int used) {
    const int i = scr_SealInteriorInfo::_GetSealUniqueIndex(seal);
    ASSERT_GE(i, 0) << seal;
    R().m_data_SealHaveUsedInfos[size_t(i)] = {held, used};
  }
  // A UI node with an image under the parent.
  static engine::Node* ImageNode(engine::Node* parent, const std::string& name) {
    engine::Node* n = engine::Node::Create(name, parent);
    n->Add<engine::ui::RectLayout>();
    n->Add<engine::ui::Image>();
    return n;
  }
  // A sheet object with one image per seal and, for those listed, its "_F" frame.
  static engine::Node* SheetNode(engine::Node* parent, const std::string& name, const std::vector<std::string>& seals,
                                 bool frames = true) {
    engine::Node* sheet = engine::Node::Create(name, parent);
    sheet->Add<engine::ui::RectLayout>();
    for (const std::string& s : seals) {
      ImageNode(sheet, s);
      if (frames) ImageNode(sheet, s + "_F");
    }
    return sheet;
  }
  // The counter children a browser looks for.
  static void Counter(engine::Node* browser) {
    engine::Node::Create("Txt_Count_Left", browser)->Add<engine::ui::Text>();
    engine::Node::Create("Txt_Count_Right", browser)->Add<engine::ui::Text>();
    engine::Node::Create("prf_10_00_Cmn_Num_Left", browser)->Add<scr_10_00_CmnNumBaseControl>();
    engine::Node::Create("prf_10_00_Cmn_Num_Right", browser)->Add<scr_10_00_CmnNumBaseControl>();
  }
  static int Number(engine::Node* browser, const char* name) {
    return browser->FindPath(name)->Get<scr_10_00_CmnNumBaseControl>()->m_iNumber;
  }

  std::shared_ptr<engine::render::Material> grey = engine::render::Material::Create("grey");
  std::shared_ptr<engine::render::Material> hsv = engine::render::Material::Create("hsv");
  std::shared_ptr<engine::render::Material> pulse = engine::render::Material::Create("pulse");
  RecordingEditor* editor = nullptr;
};
}  // namespace sealsheettest
