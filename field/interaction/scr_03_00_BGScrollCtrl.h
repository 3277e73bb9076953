#pragma once
// A background layer moved against the field camera for depth: a multiple of 1 keeps it
// in place, 0 moves it with the camera. The layer's absolute position is clamped to the
// limits, and it moves down when the camera moves up, so content sets the limits around
// where the layer is authored.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

class scr_03_93_FieldCameraCtrl;

class scr_03_00_BGScrollCtrl : public engine::Component {
 public:
  float ScrollMulitipleX = 1.0f;
  float ScrollMaxX = 10.0f;
  float ScrollMinX = -10.0f;
  float ScrollMulitipleY = 1.0f;
  float ScrollMaxY = 10.0f;
  float ScrollMinY = -10.0f;
  engine::Ref<scr_03_93_FieldCameraCtrl> m_pCameraCtrl;
  engine::Vec2 vCamDefPos{0.0f};
  engine::Vec2 vDefPos{0.0f};

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  bool FindCamera();

  // The position the last frame set and the node's transform version after it: setting
  // it again with nothing moved since finds the node there.
  bool m_bPlaced = false;
  engine::Vec3 m_vPlaced{0.0f};
  uint64_t m_uPlacedMoves = 0;
};
