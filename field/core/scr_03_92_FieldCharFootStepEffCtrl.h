#pragma once
// A foot-step effect of a stage: the character takes the stage's list at stage start and
// plays its sounds by ground tag (the character-animation issue).
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace engine::audio {
class Clip;
}

class scr_03_92_FieldCharFootStepEffCtrl : public engine::Component {
 public:
  // Copies the clips as its foot-step sound list.
  void SetFootStepSEList(const std::vector<std::shared_ptr<engine::audio::Clip>>& arySEList) {
    m_arySEList = arySEList;
  }

  std::vector<std::shared_ptr<engine::audio::Clip>> m_arySEList;
};
