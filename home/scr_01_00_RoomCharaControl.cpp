/*
 * Dresses the roaming character in the saved costume and sets the animator up for each idle motion
 * or move. The base's step machine calls the overrides here. Idle starts and move starts both
 * restart the object first and write their parameters afterwards, because a restart wipes them.
 */
#include "home/scr_01_00_RoomCharaControl.h"

#include <cstdlib>

#include "data/scr_GameDataInfo.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Events.h"
#include "platform/core/Node.h"
#include "screens/scr_CharaModelInfo.h"

using Chara = scr_01_00_RoomCharaControl;
using Step = Chara::eSTEP_LIST;

namespace {
constexpr const char* kCharaAnimator = "Models/Animators/ant_10_00_Chr";
constexpr float kModelYaw = 200.0f;
}  // namespace

void scr_01_00_RoomCharaEvent::OnCreate() {
  engine::anim::OnEvent(this, "OnFootStep", &scr_01_00_RoomCharaEvent::OnFootStep);
}

void Chara::ChangeModel(CharaModelCatalogue::eCharaModelID id) {
  auto controller = engine::anim::Controllers::Load(kCharaAnimator);
  engine::Node* model = scr_CharaModelInfo::CreateModel(m_ModelAssetBundle, id, nullptr);
  if (!model || !node()) return;
  if (auto* a = model->FindInSubtree<engine::anim::Animator>(true)) a->SetController(controller);
  model->Reparent(node(), false);
  Face(kModelYaw);
  model->Add<scr_01_00_RoomCharaEvent>();
}

void Chara::SetUpStart() {
  if (const scr_GameDataInfo* save = scr_GameDataInfo::refacc.Get()) ChangeModel(save->_order_GetNowCharaModelID());
  m_MoveSize = 0.1f;
  scr_01_00_RoomCharaBase::SetUpStart();
  SetParam("IsHome", true);
}

void Chara::Restart() {
  scr_01_00_RoomCharaBase::Restart();
  // The restart clears the parameters; the home's loops need this one.
  SetParam("IsHome", true);
}

void Chara::IdlingStart() {
  Restart();
  std::vector<int> weights;
  for (const auto& row : m_CharaMotionDataInfoTable) weights.push_back(row.m_AppearanceProbability);
  // Rand leaves out its upper bound, so r stays below the weight sum. The picked row number is
  // both the animator's iIdlePtn and the row for the loop time, so the table order must match the
  // animator's patterns.
  int row = WeightedPick(weights, Rand(0, m_MotionProbability()));
  if (row < 0) row = 0;
  SetParam("iIdlePtn", row);
  SetIdleTime();
  SetLoopTime(row);
}

void Chara::MoveStart() {
  const int old = m_Pos;
  Restart();
  SetParam("IsMove", true);
  m_Pos = DrawOtherSlot();
  // Slot 0 to slot 3 is a distance of 3 and runs; slot 1 to slot 3 walks.
  const bool run = std::abs(old - m_Pos) >= 3;
  SetParam("Blend", run ? 1.0f : 0.0f);
  m_MoveSize = run ? m_MoveSizeRun : m_MoveSizeWalk;
  m_MoveBlend = run ? 1.0f : 0.0f;
}
