/*
 * Turns a gift into one line of text and back, for keeping it in the preference store. SaveText in
 * the header fixes the field order that the reader here must follow.
 */
#include "data/SaveKey.h"
#include "data/SaveText.h"
#include "data/scr_GiftInfo_OneGiftDATA_I.h"

namespace {

using Info = scr_GameDataInfo;

}  // namespace

// Returns a copy, because the text is put together in a local that ends with the call.
std::string scr_GiftInfo::OneGiftDATA_I::_GetSaveString() const {
  SaveKey text;
  return std::string(SaveText(text));
}

std::optional<scr_GiftInfo::OneGiftDATA_I> scr_GiftInfo::OneGiftDATA_I::_Read_from_SaveStr(std::string_view _SaveStr) {
  const auto split = savetext::SplitExactly<5>(_SaveStr, kSeparator);
  if (!split) return std::nullopt;
  const auto& parts = *split;
  const auto code = savetext::Int(parts[0]);
  const auto type = savetext::Int(parts[1]);
  const auto id = savetext::Int(parts[2]);
  const auto num = savetext::Int(parts[3]);
  // A zero is a valid value here; only an unreadable number refuses the gift.
  if (!code || !type || !id || !num) return std::nullopt;
  // An unreadable message falls back to 0 instead of losing the gift.
  return OneGiftDATA_I(*code, static_cast<Info::eItemTYPE>(*type), *id, *num,
                       static_cast<LanguageCommonData::eMSG_LIST>(savetext::Int(parts[4]).value_or(0)));
}

std::shared_ptr<scr_GiftInfo::OneGiftDATA_I> scr_GiftInfo::OneGiftDATA_I::_Create_from_SaveStr(
    std::string_view _SaveStr) {
  auto values = _Read_from_SaveStr(_SaveStr);
  return values ? std::make_shared<OneGiftDATA_I>(*values) : nullptr;
}
