/*
 * Registers its own OnComplete as the base's completion callback; OnComplete then asks the first
 * pot manager found to put off the configured goods.
 */
#include "field/stages/stage07/scr_03_07_Que01_UseItmAddProc_UnlockCtrl.h"

#include "platform/core/Find.h"
#include "platform/core/Object.h"

void scr_03_07_Que01_UseItmAddProc_UnlockCtrl::OnCreate() {
  scr_03_95_UseItemAddProcBaseCtrl::OnCreate();
  m_fpOnComplete = [self = engine::Ref(this)] {
    if (auto* s = self.Get()) s->OnComplete();
  };
}

void scr_03_07_Que01_UseItmAddProc_UnlockCtrl::OnComplete() {
  if (scr_03_07_Que01_PotMng* mng = engine::FindFirst<scr_03_07_Que01_PotMng>()) mng->GoodsPutOFF(Pot, PutOffGoods);
}
