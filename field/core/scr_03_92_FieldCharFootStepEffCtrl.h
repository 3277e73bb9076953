#pragma once
// One ground kind's foot steps in a stage scene: the tag of the ground it answers to
// ("Untagged" marks the stage's default), the effect made under the character while the
// feet are on it and the clips a step plays. The stage manager lists them for the
// character; the audio-clip loader fills the clips when they are loaded.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TemplateRef.h"

namespace engine::audio {
class Clip;
}

// Marks ColliderTag as a tag for the editor's tag picker; nothing at run time.
struct scr_03_92_FieldCharFootStepColTagAttr {};

class scr_03_92_FieldCharFootStepEffCtrl : public engine::Component {
 public:
  using ClipPtr = std::shared_ptr<engine::audio::Clip>;

  const std::string& GetColliderTag() const { return ColliderTag; }
  const engine::TemplateRef& GetFootStepEffObj() const { return FootStepEffObj; }
  const std::vector<ClipPtr>& GetFootStepSEList() const { return FootStepSEList; }
  // Copies the clips as its foot-step sound list.
  void SetFootStepSEList(const std::vector<ClipPtr>& arySEList) { FootStepSEList = arySEList; }
  // Empties every slot and keeps the count, so the loader can fill them again.
  void ResetFootStepSEList() {
    for (auto& c : FootStepSEList) c = nullptr;
  }

  std::string ColliderTag = "Untagged";  // scr_03_92_FieldCharFootStepColTagAttr
  engine::TemplateRef FootStepEffObj;     // may be empty
  std::vector<ClipPtr> FootStepSEList;    // may be empty
};
