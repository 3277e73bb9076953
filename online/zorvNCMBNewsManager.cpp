/*
 * Fetches a language's news file, turns it into a list and keeps track of which items were read.
 * ReadNewsListData starts ReadTask, which waits for the game settings, fetches the file and hands
 * its text to ParseNewsList. That builds the NewsListData, where the settings' day count decides
 * what is new, and then applies the read marks from the preferences. A caller changes m_IsRead on
 * the items and must call SaveIsRead to keep the change. Detail files take a shorter path,
 * straight from the backend to the callback.
 */
#include "online/zorvNCMBNewsManager.h"

#include <utility>

#include "data/ConstantDefines.h"
#include "data/SaveDataManager.h"
#include "online/BackendManager.h"
#include "online/zorvNCMBGameSettingManager.h"
#include "online/zorvNCMBPlayerPrefsUtils.h"
#include "platform/backend/Backend.h"
#include "platform/core/Log.h"
#include "platform/crypto/Bytes.h"
#include "platform/formats/DateTime.h"

namespace zorvNCMB {
namespace {

using Key = ConstantDefines::PlayerPrefsKey;
using eDISP = NewsJsonData::eDISP_LIST;
using engine::DateTime;

// Unreadable: a month ago, as a missing date of the login bonus counts.
DateTime ItemDate(const NewsJsonData& item, const DateTime& now) {
  if (std::optional<DateTime> d = DateTime::Parse(item.update)) return d->ToLocal();
  engine::Log::Warning("NewsManager: the date of item {} is not readable; it counts as a month ago", item.index);
  return now.AddMonths(-1);
}

// Shared by the backend's callback, which fills it, and the task that polls `done`.
struct Fetched {
  bool done = false;
  bool failed = false;
  engine::crypto::Bytes data;
};

std::shared_ptr<Fetched> Fetch(const std::string& name) {
  auto f = std::make_shared<Fetched>();
  // The callback holds its own reference, so the result has a place to go even if the waiting task
  // has ended. `done` is set last because ReadTask reads the other two fields as soon as it sees
  // it.
  engine::backend::Backend::Instance().FetchFile(name, [f](const engine::backend::Error& e, engine::crypto::Bytes b) {
    f->failed = bool(e);
    f->data = std::move(b);
    f->done = true;
  });
  return f;
}

}  // namespace

bool NewsData::IsForceNews() const {
  // `disp` comes from the file as a plain number; a value outside the enum matches no case and
  // gives false. The two READ kinds ignore the read mark, so such an item is forced again after it
  // was read.
  switch (static_cast<eDISP>(m_JsonData.disp)) {
    case eDISP::NOREAD_EVERY: return !m_IsRead;
    case eDISP::NOREAD_NEW: return !m_IsRead && m_IsNew;
    case eDISP::READ_EVERY: return true;
    case eDISP::READ_NEW: return m_IsNew;
    case eDISP::NONE: break;
  }
  return false;
}

NewsListData::NewsListData(const std::vector<NewsJsonData>& arrayData, int newDay) {
  const DateTime now = DateTime::Now();
  m_List.reserve(arrayData.size());
  for (const NewsJsonData& item : arrayData) {
    NewsData d;
    d.m_JsonData = item;
    d.m_IsRead = true;
    // With `newDay` 3, an item dated 1 May 10:00 is new until just before 4 May 10:00. With 0,
    // only an item dated in the future is new.
    d.m_IsNew = now < ItemDate(item, now).AddDays(newDay);
    m_List.push_back(std::move(d));
  }
}

void NewsListData::LoadIsRead() {
  const std::optional<NewsIsReadListData> stored = PlayerPrefsUtils::GetObject<NewsIsReadListData>(Key::NCMB_NEWS_READ_FLAG);
  // Clears the constructor's "read" state before the early return, so a device without stored
  // marks shows the items as unread.
  for (NewsData& d : m_List) d.m_IsRead = false;
  if (!stored || !stored->list) return;
  for (int index : *stored->list) {
    for (NewsData& d : m_List) {
      // Skipping items already marked lets a repeated index reach the next item: stored 5, 5 marks
      // two items numbered 5, a single 5 only the first. An index that matches no item is ignored
      // and is gone after the next SaveIsRead.
      if (d.m_JsonData.index == index && !d.m_IsRead) {
        d.m_IsRead = true;
        break;
      }
    }
  }
}

void NewsListData::SaveIsRead() const {
  NewsIsReadListData marks;
  // The optional must hold a vector before push_back; with nothing read, an empty list is stored.
  marks.list.emplace();
  for (const NewsData& d : m_List) {
    if (d.m_IsRead) marks.list->push_back(d.m_JsonData.index);
  }
  PlayerPrefsUtils::SetObject(Key::NCMB_NEWS_READ_FLAG, marks);
  SaveDataManager::Save();
}

void NewsManager::OnCreate() { ServiceCheck(instance); }

const char* NewsManager::GetLanguageCode(LangugeResourceManager::eLANG_LIST eLang) {
  using L = LangugeResourceManager::eLANG_LIST;
  switch (eLang) {
    case L::JAPANESE: return "jp";
    case L::ENGLISH: return "en";
    case L::SPAIN: return "es";
    case L::CHINA_KAN: return "ch_kan";
    case L::CHINA_HAN: return "ch_han";
    case L::HANGUL: return "ko";
  }
  return "en";
}

std::string NewsManager::NewsFileName(LangugeResourceManager::eLANG_LIST eLang) {
  return std::string("newslist_") + GetLanguageCode(eLang) + ".json";
}

NewsManager::eERROR_LIST NewsManager::ParseNewsList(std::string_view text, int newDay,
                                                    std::shared_ptr<NewsListData>& out) {
  std::optional<engine::json::Value> v = engine::json::Parse(text);
  // The key is looked for before it is indexed, and it must be an array. An empty array is a valid
  // list and gives NONE.
  const bool hasList = v && v->is_object() && v->contains("news") && (*v)["news"].is_array();
  NewsJsonListData parsed;
  if (!hasList || !engine::json::ReadValue(*v, parsed)) {
    engine::Log::Warning("NewsManager: the news file is not a news list");
    return eERROR_LIST::ANALYZE;
  }
  // `out` is assigned only from here on, so on ANALYZE the caller's pointer is unchanged.
  out = std::make_shared<NewsListData>(parsed.news, newDay);
  out->LoadIsRead();
  return eERROR_LIST::NONE;
}

void NewsManager::ReadNewsListData(ReadEndCallBack readEndCallBack, LangugeResourceManager::eLANG_LIST eLang) {
  if (!BackendManager::UseServer()) {
    if (readEndCallBack) readEndCallBack(std::make_shared<NewsListData>(), eERROR_LIST::NONE);
    return;
  }
  StartTask(ReadTask(std::move(readEndCallBack), NewsFileName(eLang)));
}

// Both parameters are taken by value, so they live in the coroutine's frame across the waits;
// `answer` refers to that copy of the callback.
engine::Task NewsManager::ReadTask(ReadEndCallBack readEndCallBack, std::string fileName) {
  auto answer = [&readEndCallBack](std::shared_ptr<NewsListData> list, eERROR_LIST e) {
    if (readEndCallBack) readEndCallBack(std::move(list), e);
  };
  bool isLoadEnd = false;
  co_await GameSettingManager::WaitLoadEnd(isLoadEnd);
  GameSettingManager* settings = isLoadEnd ? GameSettingManager::Instance() : nullptr;
  if (!settings) {
    answer(nullptr, eERROR_LIST::SETTING);
    co_return;
  }
  // Copied before the fetch, so the settings object is not needed once the file arrives.
  const int newDay = settings->m_NewDay;
  auto fetched = Fetch(fileName);
  engine::Until arrived{[fetched] { return fetched->done; }};
  co_await arrived;
  if (fetched->failed) {
    answer(nullptr, eERROR_LIST::FILE);
    co_return;
  }
  std::shared_ptr<NewsListData> list;
  const eERROR_LIST e = ParseNewsList(engine::crypto::ToString(fetched->data), newDay, list);
  answer(e == eERROR_LIST::NONE ? list : nullptr, e);
}

void NewsManager::ReadNewsDetailData(const std::string& url, DetailEndCallBack readEndCallBack) {
  engine::backend::Backend::Instance().FetchFile(
      url, [cb = std::move(readEndCallBack)](const engine::backend::Error& e, engine::crypto::Bytes b) {
        if (!cb) return;
        if (e) {
          cb(std::nullopt, eERROR_LIST::FILE);
        } else {
          cb(engine::crypto::ToString(b), eERROR_LIST::NONE);
        }
      });
}

}  // namespace zorvNCMB
