#pragma once
// Plays a named sequence motion on the character. Bound to the character's model object
// (its parent carries the character); the fire states live in the sequence object's
// clip-state store, which the field's sequence player resets at every start. The queue
// also reads this track as the mark of a timeline that leaves the character its animator.
#include <string>

#include "field/tracks/tlt_TrackKindBase.h"

class tlt_03_94_ChageReqCharMotBehaviour : public engine::timeline::BehaviourBase {
 public:
  std::string m_strSeqMotName;
};

class tlt_03_94_ChageReqCharMotClip : public tlt_ClipBase<tlt_03_94_ChageReqCharMotBehaviour> {};

class tlt_03_94_ChageReqCharMotMixerBehaviour : public engine::timeline::Mixer<tlt_03_94_ChageReqCharMotClip> {
 public:
  void Process(const engine::timeline::Frame& f, engine::Object* bound) override;
  void OnTeardown(engine::timeline::Director&) override {}

  engine::Node* m_TrackBinding = nullptr;
};

class tlt_03_94_ChageReqCharMotTrack
    : public tlt_TrackBase<tlt_03_94_ChageReqCharMotClip, tlt_03_94_ChageReqCharMotMixerBehaviour> {};
