#pragma once
// One gift waiting in the gift box, with its text form for the preference store.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/LanguageCommonData.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_GiftInfo.h"

class scr_GiftInfo::OneGiftDATA_I {
 public:
  // Gift codes: the upper 16 bits group the origins.
  static constexpr int32_t kCodeInstallOrClear = 0x70000000;
  static constexpr int32_t kCodeDailyLogin = 0x70010000;
  // Between two fields of the text form: backslash, comma, backslash.
  static constexpr std::string_view kSeparator = "\\,\\";

  OneGiftDATA_I() = default;
  OneGiftDATA_I(int32_t code, scr_GameDataInfo::eItemTYPE type, int32_t id, int32_t num,
                LanguageCommonData::eMSG_LIST msg)
      : m_GiftCode(code), m_GiftItemTYPE(type), m_GiftItemID(id), m_GiftItemNUM(num), m_eMsg(msg) {}

  std::string _GetSaveString() const;
  // The same text put together in `text` (a SaveKey, data/SaveKey.h).
  template <typename Text>
  std::string_view SaveText(Text& text) const {
    return text(m_GiftCode, kSeparator, static_cast<int>(m_GiftItemTYPE), kSeparator, m_GiftItemID, kSeparator,
                m_GiftItemNUM, kSeparator, static_cast<int>(m_eMsg));
  }
  // A new gift, or none when the text is not a gift's text form. A kind or id this
  // client does not know still parses; the record's reader refuses what the gift box
  // could not hand out (savecheck::GiftTakeable).
  static std::shared_ptr<OneGiftDATA_I> _Create_from_SaveStr(std::string_view _SaveStr);
  // The same values without a new holder.
  static std::optional<OneGiftDATA_I> _Read_from_SaveStr(std::string_view _SaveStr);

  bool operator==(const OneGiftDATA_I&) const = default;

  int32_t m_GiftCode = 0;
  scr_GameDataInfo::eItemTYPE m_GiftItemTYPE = scr_GameDataInfo::eItemTYPE::Pigment;
  int32_t m_GiftItemID = 0;
  int32_t m_GiftItemNUM = 0;
  LanguageCommonData::eMSG_LIST m_eMsg = LanguageCommonData::eMSG_LIST{};
};
