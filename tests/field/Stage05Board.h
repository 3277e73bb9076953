#pragma once
// A power board on plain nodes: 16 panels of given types and places (a touch event each,
// a click animator only when asked), lamps L0-L3 on (r, 0) LEFT and R0-R2 on (r, 3)
// RIGHT, every wire piece under its lit parent, a reset button; the board initialised.
#include <array>
#include <memory>
#include <string>

#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_01.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"

namespace fieldtest {

struct TestBoard {
  using Board = scr_03_05_PzlAddProc_Que03PowerBoard_01;
  using Panel = Board::SwitchInfo;
  using Type = Panel::eTYPE;

  // types: one letter a panel, row-major: L line, D dogleg, T trident.
  TestBoard(const char* types, const std::array<int, 16>& places,
            std::shared_ptr<engine::anim::Controller> animator = nullptr) {
    root = engine::Node::Create("pzl_Board01");
    board = root->Add<Board>().Get();
    for (int i = 0; i < 16; ++i) {
      engine::Node* n = engine::Node::Create("pnl_" + std::to_string(i / 4) + "_" + std::to_string(i % 4), root);
      Panel* p = n->Add<Panel>().Get();
      p->TouchEvent = n->Add<scr_03_95_TouchEventCtrl>().Get();
      p->PanelType = types[i] == 'L' ? Type::LINE : types[i] == 'D' ? Type::DOGLEG : Type::TRIDENT;
      p->DefaultPanelIndex = places[size_t(i)];
      p->RotateTargetObject = engine::Node::Create("Picture", n);
      if (animator) {
        auto a = n->Add<engine::anim::Animator>();
        a->SetController(animator);
        p->ClickAnimator = a.Get();
      }
      board->ArraySwitchInfos[size_t(i)] = p;
    }
    auto lamp = [&](const std::string& name, int panel, Panel::eELECTRIC_LINE side) {
      auto* l = engine::Node::Create(name, root)->Add<Board::LmpCtrl>().Get();
      l->TargetPanel = board->ArraySwitchInfos[size_t(panel)];
      l->TargetLine = side;
      board->ArrayLampCtrls.emplace_back(l);
    };
    for (int r = 0; r < 4; ++r) lamp("L" + std::to_string(r), r * 4, Panel::eELECTRIC_LINE::LEFT);
    for (int r = 0; r < 3; ++r) lamp("R" + std::to_string(r), r * 4 + 3, Panel::eELECTRIC_LINE::RIGHT);
    auto wire = [&](const std::string& name) {
      engine::Node* lit = engine::Node::Create(name, root);
      lit->Activate(false);
      return engine::Node::Create("ctl", lit)->Add<Board::EleLineCtrl>();
    };
    for (int i = 0; i < 20; ++i) board->ArrayElectricLines_HORI.push_back(wire("wire_h_" + std::to_string(i)));
    for (int i = 0; i < 12; ++i) board->ArrayElectricLines_VERT.push_back(wire("wire_v_" + std::to_string(i)));
    reset = engine::Node::Create("btn_Reset", root)->Add<scr_03_95_TouchEventCtrl>().Get();
    board->TchEvResetBtn = reset;
  }
  Panel* At(int r, int c) const { return board->ArraySwitchInfos[size_t(r * 4 + c)].Get(); }
  // "1" for each powered panel, row-major.
  std::string Powered() const {
    std::string s;
    for (const auto& p : board->ArraySwitchInfos) s += p->m_bIsElectricON ? '1' : '0';
    return s;
  }
  std::string Lit(const std::vector<engine::Ref<Board::EleLineCtrl>>& pieces) const {
    std::string s;
    for (const auto& w : pieces) s += w->m_bIsElectricON ? '1' : '0';
    return s;
  }
  std::string Lamps() const {
    std::string s;
    for (const auto& l : board->ArrayLampCtrls) s += l->m_bIsElectricON ? '1' : '0';
    return s;
  }

  engine::Node* root = nullptr;
  Board* board = nullptr;
  scr_03_95_TouchEventCtrl* reset = nullptr;
};

}  // namespace fieldtest
