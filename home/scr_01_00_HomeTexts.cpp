/*
 * Builds window texts by joining translated pieces around a number, in an order chosen by
 * language. The pieces come through the msg callback, so the joining functions never touch the
 * live table themselves; CommonMessage is a callback that reads it. Some message ids are computed
 * from a pigment or room number, which ties this code to the numbering of the message enum.
 */
#include "home/scr_01_00_HomeTexts.h"

#include <string>

#include "data/LangugeResourceManager.h"
#include "platform/core/Find.h"

namespace home {
namespace {
using Msg = LanguageCommonData::eMSG_LIST;
using Lang = LangugeResourceManager::eLANG_LIST;

// The id sums below rely on these numbers: 149 plus pigment 7 must land on 156, and room 0 on 165.
// A shifted enum stops the build here instead of showing a wrong text.
static_assert(static_cast<int>(Msg::POPUP_MODIFY_TITLE) == 143);
static_assert(static_cast<int>(Msg::POPUP_MODIFY_WARNING_TEXT) == 146);
static_assert(static_cast<int>(Msg::POPUP_MODIFY_WARNING_TEXT_BLU) == 149);
static_assert(static_cast<int>(Msg::POPUP_MODIFY_WARNING_TEXT_PUR) == 156);
static_assert(static_cast<int>(Msg::POPUP_MODIFY_LEVEL1) == 165);
static_assert(static_cast<int>(Msg::POPUP_MODIFY_GET_SHEET_0_2) == 176);
static_assert(static_cast<int>(Msg::POPUP_MODIFY_GET_SHEET_1_2) == 178);

Msg At(int id) { return static_cast<Msg>(id); }
bool Is(int lang, Lang l) { return lang == static_cast<int>(l); }
}  // namespace

std::string CommonMessage(Msg id) { return LangugeResourceManager::GetCommonMessage(id); }

int CurrentLanguage() {
  const auto* m = engine::FindFirst<LangugeResourceManager>();
  return static_cast<int>(m ? m->m_eLang : Lang::ENGLISH);
}

std::string NewSheetText(int lang, int n, const MessageFn& msg) {
  const std::string a = msg(Msg::POPUP_MODIFY_GET_SHEET_0_2), b = msg(Msg::POPUP_MODIFY_GET_SHEET_1_2);
  const std::string count = std::to_string(n);
  if (Is(lang, Lang::ENGLISH) || Is(lang, Lang::SPAIN)) return count + a + b;
  if (Is(lang, Lang::CHINA_KAN) || Is(lang, Lang::CHINA_HAN)) return b + count + a;
  if (Is(lang, Lang::JAPANESE) || Is(lang, Lang::HANGUL)) return a + count + b;
  return {};
}

std::string ShortageText(int lang, int pigment, int n, const MessageFn& msg) {
  const int base = static_cast<int>(Msg::POPUP_MODIFY_WARNING_TEXT_BLU);
  // Pigment 3 gives id 152; 0, a negative number or one above 7 falls back to 149.
  const std::string c = msg(At(pigment >= 1 && pigment <= 7 ? base + pigment : base));
  const std::string t1 = msg(Msg::POPUP_MODIFY_WARNING_TEXT), t2 = msg(Msg::POPUP_MODIFY_WARNING_TEXT1),
                    t3 = msg(Msg::POPUP_MODIFY_WARNING_TEXT2);
  const std::string count = std::to_string(n);
  // Exactly 1 takes t1, and 0 takes t2 like the larger counts. Only the English and Spanish orders
  // use this choice.
  const std::string& one = n == 1 ? t1 : t2;
  if (Is(lang, Lang::ENGLISH)) return t3 + count + c + one;
  if (Is(lang, Lang::CHINA_KAN) || Is(lang, Lang::CHINA_HAN)) return t3 + count + c + t2;
  if (Is(lang, Lang::JAPANESE) || Is(lang, Lang::HANGUL)) return c + t2 + count + t3;
  if (Is(lang, Lang::SPAIN)) return t3 + count + one + c;
  return {};
}

// Room 5 gives id 169. The room is not range-checked, so the caller must keep it within the ids
// named below.
std::string ChallengeTitle(int room, const MessageFn& msg) {
  // No101's level is 165; rooms 2 to 8 take 164 + room id.
  const int level = room == 0 ? static_cast<int>(Msg::POPUP_MODIFY_LEVEL1) : 164 + room;
  return msg(Msg::POPUP_MODIFY_TITLE) + msg(At(level));
}

}  // namespace home
