#pragma once
// The editor's sheet frame: three tab groups (interiors, wallpapers, floors), each a sheet
// browser, and the question group that replaces them in question mode. Tabs change only
// while the editor's click gate is open; a tab change clears the editor's selection.
#include <array>
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

namespace engine::render {
class Sprite;
}
class scr_01_02_RoomEditSealSheetBaseContolloer;

class scr_01_02_RoomEditSealSheetFrameController : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eTabGroupID, Interior = 0, Wall = 1, Floor = 2, _nMAX = 3)
  static constexpr int kTabCount = 3;

  // Set in the scene.
  std::array<engine::Ref<scr_01_02_RoomEditSealSheetBaseContolloer>, kTabCount> m_ArryTabGroups;
  engine::Ref<engine::Node> m_QuestionGroup;

  // Every browser's page counter and cells again.
  void RefreshPage();
  // The picture of the first UI image under the frame named so, inactive ones included.
  std::shared_ptr<engine::render::Sprite> GetSprite(std::string_view name) const;
  // The first active tab group; Interior when none is.
  eTabGroupID GetNowTabType() const;
  scr_01_02_RoomEditSealSheetBaseContolloer* GetNowSheet() const;
  void _SetActiveTab(eTabGroupID id, bool isStartPage);
  void _OnClick_Tab_Interior();
  void _OnClick_Tab_Wall();
  void _OnClick_Tab_Floor();
  void _OnClick_PrevTab();
  void _OnClick_NextTab();

 protected:
  void OnStart() override;

 private:
  void RequestTab(int id);
};
