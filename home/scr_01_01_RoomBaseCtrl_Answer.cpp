// The question room's answer check over the live layout.
#include <fmt/format.h>

#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_02_QuestionData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void scr_01_01_RoomBaseCtrl::CheckAnswer() {
  const auto rows = scr_01_02_QuestionData::GetQustionData(m_AtachRoomID);
  if (rows.empty()) return;
  auto layout = _GetSearchSealSetteingInfo();
  for (const scr_01_02_QuestionData* row : rows) {
    // The first copy found decides, layer by layer in hierarchy order.
    const InteriorSealSettingI* found = nullptr;
    for (const auto& top : layout) {
      if ((found = top->GetInteriorSeal(row->m_Name))) break;
    }
    if (!found || !row->IsCheckAnswer(found->m_set_upx, found->m_set_upy, found->m_IsFlip, found->m_SetBaseLyaer)) {
      return;
    }
  }
  m_eResult = eRESULT_LIST::SUC;
  engine::Log::Info("正解！！");
  if (engine::Engine& e = engine::Engine::Current(); e.Tracing()) {
    e.TraceEvent(fmt::format("room {} solved", engine::EnumName(m_AtachRoomID)));
  }
}
