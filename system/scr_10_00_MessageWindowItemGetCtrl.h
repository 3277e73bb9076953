#pragma once
// The list of pigments just received, one row per entry, closed by the first touch
// after its IN timeline.
#include <vector>

#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine {
class Node;
}

class scr_10_00_MessageWindowItemGetCtrl : public scr_10_00_MessageWindowBaseCtrl {
 public:
  int m_priv_CtrlStatus = 0;                   // 16 open, 32 closed by a touch
  engine::Ref<engine::Node> m_AtachGetPig_00;  // editor references only
  engine::Ref<engine::Node> m_AtachGetPig_01;
  // Each row holds a number display and a raw image among its children.
  std::vector<engine::Ref<engine::Node>> m_AtachGetPigList;

  // Row _idx shown or hidden, showing _num_next and the sprite's texture; _pigid and
  // _num_before are the caller's bookkeeping. Rows out of range are ignored.
  void _SetPigInfo(int _idx, bool IsEnalbe, int _pigid, int _num_before, int _num_next, SpritePtr _imgSprite);
  // Shown or hidden, with the number 0.
  void _SetPigInfo(int _idx, bool IsEnalbe);

 protected:
  void _ReqOpen_SeqEndFunc(zorvPlayableDirector* wrapper) override;
  void _InputUpdateEventFunc_MsgWinMain(zorvTouchPushActGroup* group) override;

 private:
  engine::Node* Row(int idx) const;
};
