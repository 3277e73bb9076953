#pragma once
// The home's assembled window texts: message pieces and a count joined in each language's
// order. A language value outside 0..5 gives an empty text.
//
//   home::NewSheetText(lang, 3, home::CommonMessage);   // "3 new sticker sheets have arrived!"
#include <functional>
#include <string>

#include "data/LanguageCommonData.h"

namespace home {

using MessageFn = std::function<std::string(LanguageCommonData::eMSG_LIST)>;

// The live language table's text.
std::string CommonMessage(LanguageCommonData::eMSG_LIST id);
// The live language (LangugeResourceManager.m_eLang), ENGLISH without a manager.
int CurrentLanguage();

// The sheet announcement for n new sheets.
std::string NewSheetText(int lang, int n, const MessageFn& msg);
// The shortage comment: n of pigment id missing.
std::string ShortageText(int lang, int pigment, int n, const MessageFn& msg);
// The challenge dialog's title for a question room (message 143 and the room's level).
std::string ChallengeTitle(int room, const MessageFn& msg);

}  // namespace home
