#pragma once
// A source of native ads, as the ads manager drives it on the loading overlays.
#include "platform/math/Vec.h"

class IAdNative {
 public:
  virtual ~IAdNative() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetAlpha(float alpha) = 0;
  virtual void SetPos(engine::Vec2 pos) = 0;
};
