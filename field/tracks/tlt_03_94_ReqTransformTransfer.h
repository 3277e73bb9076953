#pragma once
// Copies a transform onto a target (Obj clips: from a source object) or sets it to fixed
// values (Pos clips), when the track first plays. Clip times play no part: every clip of
// the track is applied at that moment.
#include <memory>

#include "field/tracks/tlt_TrackKindBase.h"
#include "platform/math/Vec.h"

class tlt_03_94_ReqTransformTransferBaseBehaviour : public engine::timeline::BehaviourBase {
 public:
  virtual void SetPos() {}
  virtual void SetRot() {}
  virtual void SetSca() {}

  engine::Ref<engine::Node> TransformTargetObj;
  bool m_bTransPos = false;
  bool m_bTransRot = false;
  bool m_bTransSca = false;
};

// World position and rotation, and local scale, of the source.
class tlt_03_94_ReqTransformTransferObjBehaviour : public tlt_03_94_ReqTransformTransferBaseBehaviour {
 public:
  void SetPos() override;
  void SetRot() override;
  void SetSca() override;

  engine::Ref<engine::Node> TransformSourceObj;
};

// Local position, Euler angles (degrees) and scale.
class tlt_03_94_ReqTransformTransferPosBehaviour : public tlt_03_94_ReqTransformTransferBaseBehaviour {
 public:
  void SetPos() override;
  void SetRot() override;
  void SetSca() override;

  engine::Vec3 Pos{0.0f};
  engine::Vec3 Rot{0.0f};
  engine::Vec3 Sca{1.0f};
};

// The base has no template; only the Obj and Pos clips are placed on timelines. Each
// graph build resolves the references and copies the flags into the template, which the
// mixer reads.
class tlt_03_94_ReqTransformTransferBaseClip : public engine::timeline::ClipAsset {
 public:
  using BehaviourType = tlt_03_94_ReqTransformTransferBaseBehaviour;
  static constexpr int kClipCaps = 0;
  int clipCaps() const { return kClipCaps; }

  std::shared_ptr<engine::timeline::BehaviourBase> CreateBehaviour(engine::timeline::Director& d) override;
  tlt_03_94_ReqTransformTransferBaseBehaviour* Template() { return m_Template.get(); }
  const tlt_03_94_ReqTransformTransferBaseBehaviour* Template() const { return m_Template.get(); }

  bool m_bTransPos = false;
  bool m_bTransRot = false;
  bool m_bTransSca = false;
  engine::timeline::ExposedRef<engine::Node> TransformTargetObj;

 protected:
  // Into the template, then the graph's behaviour is copied from it.
  virtual void ResolveTemplate(engine::timeline::Director& d);
  virtual std::shared_ptr<engine::timeline::BehaviourBase> CopyTemplate() const { return nullptr; }

  std::shared_ptr<tlt_03_94_ReqTransformTransferBaseBehaviour> m_Template;
};

class tlt_03_94_ReqTransformTransferObjClip : public tlt_03_94_ReqTransformTransferBaseClip {
 public:
  tlt_03_94_ReqTransformTransferObjClip();
  engine::timeline::ExposedRef<engine::Node> TransformSourceObj;

 protected:
  void ResolveTemplate(engine::timeline::Director& d) override;
  std::shared_ptr<engine::timeline::BehaviourBase> CopyTemplate() const override;
};

class tlt_03_94_ReqTransformTransferPosClip : public tlt_03_94_ReqTransformTransferBaseClip {
 public:
  tlt_03_94_ReqTransformTransferPosClip();
  engine::Vec3 Pos{0.0f};
  engine::Vec3 Rot{0.0f};
  engine::Vec3 Sca{1.0f};

 protected:
  void ResolveTemplate(engine::timeline::Director& d) override;
  std::shared_ptr<engine::timeline::BehaviourBase> CopyTemplate() const override;
};

// Applies every clip once per graph, on its first play: the play hook runs again when a
// paused director resumes, and a second application would throw the objects back to
// where the sequence began.
class tlt_03_94_ReqTransformTransferMixerBehaviour
    : public engine::timeline::Mixer<tlt_03_94_ReqTransformTransferBaseClip> {
 public:
  void OnPlay(engine::timeline::Director& d) override;
  void OnTeardown(engine::timeline::Director&) override {}

 private:
  bool m_bApplied = false;
};

class tlt_03_94_ReqTransformTransferTrack
    : public tlt_TrackBase<tlt_03_94_ReqTransformTransferBaseClip, tlt_03_94_ReqTransformTransferMixerBehaviour> {
 public:
  // The clips content places (their times do not matter).
  tlt_03_94_ReqTransformTransferObjClip* AddObjClip(double start, double end) {
    return PlaceClip(std::make_shared<tlt_03_94_ReqTransformTransferObjClip>(), start, end);
  }
  tlt_03_94_ReqTransformTransferPosClip* AddPosClip(double start, double end) {
    return PlaceClip(std::make_shared<tlt_03_94_ReqTransformTransferPosClip>(), start, end);
  }
};
