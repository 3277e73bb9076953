/*
 * Places a background layer each frame from its own start position and the camera's travel since
 * OnStart. The result is clamped and written only when it differs from what the node already
 * holds. The camera is looked up again whenever the reference is empty, and until one is found the
 * layer stays put.
 */
#include "field/interaction/scr_03_00_BGScrollCtrl.h"

#include <cstring>

#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"

namespace {
// Above the upper limit is tested first, so crossed limits give the upper one.
float Limit(float v, float lo, float hi) {
  if (v > hi) return hi;
  if (v < lo) return lo;
  return v;
}
}  // namespace

bool scr_03_00_BGScrollCtrl::FindCamera() {
  if (!m_pCameraCtrl) m_pCameraCtrl = engine::FindFirst<scr_03_93_FieldCameraCtrl>();
  return bool(m_pCameraCtrl);
}

void scr_03_00_BGScrollCtrl::OnStart() {
  FindCamera();
  // Without a camera at this point vCamDefPos keeps its earlier value, and later travel is
  // measured from there.
  if (scr_03_93_FieldCameraCtrl* cam = m_pCameraCtrl.Get()) {
    const engine::Vec3 c = cam->node()->Position();
    vCamDefPos = {c.x, c.y};
  }
  const engine::Vec3 p = node()->Position();
  vDefPos = {p.x, p.y};
}

void scr_03_00_BGScrollCtrl::OnFrame() {
  if (!FindCamera()) return;
  const engine::Vec3 c = m_pCameraCtrl->node()->Position();
  const float dx = c.x - vCamDefPos.x, dy = c.y - vCamDefPos.y;
  // With both multiples at 0.25, a camera 4 units right and 4 up shifts the layer 4 * 0.75 = 3
  // right and 3 down, before the limits.
  const float x = Limit(vDefPos.x + dx * (1.0f - ScrollMulitipleX), ScrollMinX, ScrollMaxX);
  const float y = Limit(vDefPos.y - dy * (1.0f - ScrollMulitipleY), ScrollMinY, ScrollMaxY);
  const engine::Vec3 want{x, y, node()->Position().z};
  // An equal target alone is not enough: the version shows whether something else has moved the
  // node since.
  if (m_bPlaced && std::memcmp(&want, &m_vPlaced, sizeof want) == 0 && node()->TransformVersion() == m_uPlacedMoves) {
    return;
  }
  node()->SetPosition(want);
  m_bPlaced = true;
  m_vPlaced = want;
  // Read after SetPosition, so this write is not taken for a foreign move in the next frame.
  m_uPlacedMoves = node()->TransformVersion();
}
