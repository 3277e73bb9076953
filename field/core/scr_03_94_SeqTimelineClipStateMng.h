#pragma once
// How often each timeline clip of a sequence object has fired in the current play, so a
// track kind fires its action once per clip. Clips are told apart by identity; every
// play resets the counts.
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace engine::timeline {
class ClipAsset;
}

class scr_03_94_SeqTimelineClipStateMng : public engine::Component {
 public:
  class cStateCtrl {
   public:
    explicit cStateCtrl(const engine::timeline::ClipAsset* clip) : m_pTimeLineClip(clip) {}
    const engine::timeline::ClipAsset* m_pTimeLineClip = nullptr;
    int m_iStates = 0;  // 0: not fired yet in this play
  };

  // An empty list.
  void Init() { m_lstStateCtrls.clear(); }
  cStateCtrl* AddStateCtrl(const engine::timeline::ClipAsset* clip) {
    m_lstStateCtrls.push_back(std::make_shared<cStateCtrl>(clip));
    return m_lstStateCtrls.back().get();
  }
  // The clip's record; null when it has none yet.
  cStateCtrl* FindStateCtrl(const engine::timeline::ClipAsset* clip) const {
    for (const auto& s : m_lstStateCtrls) {
      if (s->m_pTimeLineClip == clip) return s.get();
    }
    return nullptr;
  }
  void ResetState() {
    for (auto& s : m_lstStateCtrls) s->m_iStates = 0;
  }

  std::vector<std::shared_ptr<cStateCtrl>> m_lstStateCtrls;
};
