#pragma once
// The second native-ad source. It shows nothing: every operation is empty, and nothing
// in the game creates one.
#include <string>
#include <vector>

#include "online/IAdNative.h"

class NendNative : public IAdNative {
 public:
  std::string m_iOSId;
  std::string m_AndroidId;
  std::vector<std::string> m_TestDeviceList;

  void Init() {}
  void Update() {}
  void Show() override {}
  void Hide() override {}
  void SetAlpha(float) override {}
  void SetPos(engine::Vec2) override {}
};
