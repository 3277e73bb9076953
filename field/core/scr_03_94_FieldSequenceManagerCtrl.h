#pragma once
// Plays one timeline on a sequence object (an object with a director) from its start to
// its end, and reports start, completion (the timeline reached its end) and end. A stop
// jumps to the end, so the next update completes the sequence as if it had run there.
// Each sequence controller of the event-sequence queue owns one.
#include <functional>

#include "platform/core/Object.h"

namespace engine {
class Node;
namespace timeline {
class Director;
}
}  // namespace engine

class scr_03_94_FieldSequenceManagerCtrl {
 public:
  using Callback = std::function<void()>;

  scr_03_94_FieldSequenceManagerCtrl(Callback fpStartSeq, Callback fpEndSeq, Callback fpCompSeq);

  // Binds, resets the clip fire states and plays from 0; an object without a director
  // plays nothing and calls nothing.
  void PlaySequence(engine::Node* seqObject);
  // Once per frame: completion, then end, once the time has reached the duration.
  void CallUpdate();
  void ReqStopSequence();
  void ReqSkipSequence();
  void ReqPauseSequence();
  void ReqRelasePauseSequence();
  engine::Node* GetNowPlaySeqObject() const;

  bool IsPlaying() const { return m_bIsPlaying; }
  void SetPlaying(bool on) { m_bIsPlaying = on; }

  engine::Ref<engine::timeline::Director> m_pNowPlayableDirector;
  bool m_bReqStop = false;
  bool m_bReqPause = false;
  bool m_bIsPlaying = false;
  Callback m_fpStartSeq;
  Callback m_fpEndSeq;
  Callback m_fpCompSeq;
};
