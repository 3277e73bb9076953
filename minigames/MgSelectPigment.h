#pragma once
// The pigment chooser before a mini game: three slots whose colours depend on the bonus
// stage, a cursor that starts on the stage's last choice, and a closing timeline at whose
// end the result is taken. Set up on its first activation only, so a retry finds the
// earlier result still there.
//
// Life: inactive -> activated by the flow -> choice -> closing timeline -> result set,
// inactive.
#include <memory>
#include <vector>

#include "data/scr_PigmetInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
namespace engine::audio {
class Clip;
}
namespace engine::render {
class Sprite;
}
namespace engine::timeline {
class Director;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class zorvPlayableDirector;

// One slot of the chooser.
class MgSelPigData {
 public:
  using ePigmentID = scr_PigmetInfo::ePigmentID;
  static constexpr const char* kSelectChild = "Select";
  static constexpr const char* kPigmentChild = "Pigment";

  engine::Ref<engine::Node> m_PigObj;
  engine::Ref<engine::Node> m_DotObj;  // the dot before the slot; none for the first
  ePigmentID m_eID = ePigmentID::_00_Blu;
  engine::Ref<engine::ui::Image> m_Image;
  engine::Ref<engine::Node> m_SelObj;

  void Init(engine::Node* pigObj, engine::Node* dotObj);
  void SetPigment(const std::shared_ptr<engine::render::Sprite>& sprite, ePigmentID id);
  ePigmentID GetPigmentID() const { return m_eID; }
  void SetDisable();
  void SetSelect(bool isEnable);
  bool IsSelObjActive() const;
  bool IsEnable() const;
};

class MgSelectPigment : public engine::Component {
 public:
  using ePigmentID = scr_PigmetInfo::ePigmentID;
  static constexpr ePigmentID kNoResult = ePigmentID::_nMAX;

  // --- editor ---
  std::vector<engine::Ref<engine::Node>> m_PigDataList;
  std::vector<engine::Ref<engine::Node>> m_DotObjList;
  std::vector<std::shared_ptr<engine::render::Sprite>> m_PigSpriteList;  // by pigment id 0 to 7
  engine::Ref<engine::timeline::Director> m_EndPlaybleDirector;
  engine::Ref<engine::ui::Text> m_TitleText;
  std::shared_ptr<engine::audio::Clip> m_SE_PigSelect;

  // --- run time ---
  ePigmentID m_eResult = kNoResult;
  std::vector<MgSelPigData> m_PigList;
  int m_CursolPos = 0;

  void ClickPigment1() { Choose(0); }
  void ClickPigment2() { Choose(1); }
  void ClickPigment3() { Choose(2); }
  void ClickStart();
  ePigmentID GetResult() const { return m_eResult; }
  int GetPigmentKindNum() const;

 protected:
  void OnCreate() override;

 private:
  void SetUp();
  void Choose(int slot);
  void ShowCursor();
  void OnClosed(zorvPlayableDirector* player);

  engine::Ref<zorvPlayableDirector> m_Closing;
};
