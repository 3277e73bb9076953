#pragma once
// The empty cup: once handed out, quest 4 rises to the get's own step as well.
#include "field/interaction/scr_03_95_GetItemAddProcBaseCtrl.h"

class scr_03_05_Que01_GetEmptyCupAddProcCtrl : public scr_03_95_GetItemAddProcBaseCtrl {
 public:
  void Func_OnComplete(scr_03_95_GetItemCtrl* getItem);

 protected:
  void OnCreate() override;
};
