/*
 * Chooses the picture for a gift from its kind, and for costumes and pigments also from its id.
 * Costumes are answered by the model catalogue before the common resources are needed, so they
 * work without them.
 */
#include "data/CharaModelCatalogue.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_GiftInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "platform/render/Sprite.h"

template <typename ItemType>
scr_GiftInfo::SpritePtr scr_GiftInfo::_GetImageSprite(ItemType _ItemTYPE, int _ItemID, bool& _IsMulti) {
  using Type = scr_GameDataInfo::eItemTYPE;
  // Cleared first, so every early return reports no count.
  _IsMulti = false;
  if (_ItemTYPE == Type::Clothes) {
    return CharaModelCatalogue::GetIconSprite(static_cast<CharaModelCatalogue::eCharaModelID>(_ItemID));
  }
  if (_ItemTYPE != Type::Pigment && _ItemTYPE != Type::SealSheet && _ItemTYPE != Type::Motion) return nullptr;
  const scr_SysCommonRsrcInfo* common = scr_SysCommonRsrcInfo::Instance();
  if (!common) return nullptr;
  if (_ItemTYPE == Type::SealSheet) return common->m_InstanceImgSpr_ViewGftSeal;
  if (_ItemTYPE == Type::Motion) return common->m_InstanceImgSpr_ViewGftClothe;
  const auto& pigments = common->m_InstanceImgSpr_ViewGftPigments;
  // The id is an index into the pigment sprites; a negative or too large one gives no picture.
  if (_ItemID < 0 || _ItemID >= static_cast<int>(pigments.size())) return nullptr;
  _IsMulti = true;
  return pigments[static_cast<std::size_t>(_ItemID)];
}

// The template body is visible only here, so callers elsewhere link against this instantiation.
template scr_GiftInfo::SpritePtr scr_GiftInfo::_GetImageSprite<scr_GameDataInfo::eItemTYPE>(scr_GameDataInfo::eItemTYPE,
                                                                                            int, bool&);
