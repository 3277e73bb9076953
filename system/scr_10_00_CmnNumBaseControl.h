#pragma once
// Numbers drawn with digit sprites: the digit count and its clamp, the split into digits,
// leading-zero suppression and optional signs before and after the number. The slots
// (and their layout) come from a kind; position 0 is the rightmost slot on screen.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
namespace engine::render {
class Material;
class Sprite;
}  // namespace engine::render

class scr_10_00_CmnNumBaseControl : public engine::Component {
 public:
  enum class eALIGN_LR : int { RIGHT = 0, LEFT = 1, CENTER = 2 };
  enum class eBEF_CHAR : int { NONE = -1, MUL = 0, OP = 1, ED = 2, EX = 3, SP = 4, nMAX = 5 };
  enum class eAFT_CHAR : int { NONE = -1, PER = 0, SLA = 1, nMAX = 2 };

  using SpritePtr = std::shared_ptr<engine::render::Sprite>;

  class CmnNumberCtrl {
   public:
    virtual ~CmnNumberCtrl() = default;
    engine::Ref<engine::Node> m_pObject;
    float m_fWidth = 0.0f;  // canvas units
    virtual void DrawNumber(const SpritePtr& /*sprite*/) {}
  };

  std::vector<SpritePtr> ArrayNumberSprite;   // digits 0 to 9
  std::vector<SpritePtr> ArrayBefCharSprite;  // by eBEF_CHAR
  std::vector<SpritePtr> ArrayAftCharSprite;  // by eAFT_CHAR
  int NumOfDigits = 4;
  eALIGN_LR AlignLR = eALIGN_LR::RIGHT;
  bool bIsFillZero = false;
  std::shared_ptr<engine::render::Material> MaterialAdd;
  eBEF_CHAR BefChar = eBEF_CHAR::NONE;
  eAFT_CHAR AftChar = eAFT_CHAR::NONE;
  int m_iNumber = 0;
  std::vector<int> m_aryNumbers;  // index 0 = units
  int m_iNumberMax = 0;
  std::vector<std::shared_ptr<CmnNumberCtrl>> m_lstNumberCtrls;
  bool m_bIsInit = false;

  // Values above the maximum show the maximum; values below 0 show 0.
  void SetNumber(int setNum);
  // Both count the slots, so they only take effect before the one-time set-up.
  void SetNumDigit(int newDigit) { NumOfDigits = newDigit; }
  void SetBefChar(eBEF_CHAR bef) { BefChar = bef; }

  virtual void Init();
  virtual void ReplaceNumbers() {}

 protected:
  void OnCreate() override { Init(); }
  static bool IsShown(const CmnNumberCtrl& slot);

 private:
  void Show(CmnNumberCtrl& slot, const SpritePtr& sprite);
};
