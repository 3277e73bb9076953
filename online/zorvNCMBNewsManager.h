#pragma once
// The news list of the player's language from the backend's file store: each item new
// or not and read or unread, and any further file (an item's detail text) by name. The
// read marks stay on the device. A service that a screen can call; it does nothing per
// frame. One instance, kept across scene changes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LangugeResourceManager.h"
#include "framework/SingletonComponent.h"
#include "platform/core/Task.h"
#include "platform/formats/RecordFields.h"

namespace zorvNCMB {

// One item of a news file.
struct NewsJsonData {
  enum class eSTATUS_LIST : int { ENABLE = 0, DISABLE = 1 };
  enum class eDISP_LIST : int { NONE = 0, NOREAD_EVERY = 1, NOREAD_NEW = 2, READ_EVERY = 3, READ_NEW = 4 };
  int index = 0;
  std::string title;
  // Date and time of the item (engine::DateTime::Parse forms).
  std::string update;
  int status = 0;
  int disp = 0;
  int style = 0;
  std::string url;
  std::string text;
};
ENGINE_RECORD(NewsJsonData, index, title, update, status, disp, style, url, text)

struct NewsJsonListData {
  std::vector<NewsJsonData> news;
};
ENGINE_RECORD(NewsJsonListData, news)

// The stored read marks: the `index` of every item that has been read. Storing the read
// ones (not the unread) lets an item added to the file after a save show as unread.
struct NewsIsReadListData {
  std::optional<std::vector<int>> list;
};
ENGINE_RECORD(NewsIsReadListData, list)

class NewsData {
 public:
  NewsJsonData m_JsonData;
  bool m_IsRead = true;
  bool m_IsNew = false;

  // Whether the item must be shown without being asked for, by its `disp`.
  bool IsForceNews() const;
};

class NewsListData {
 public:
  std::vector<NewsData> m_List;

  NewsListData() = default;
  // Every item read; new while now is earlier than its date plus `newDay` days. An
  // unreadable date counts as a month ago (Warning).
  NewsListData(const std::vector<NewsJsonData>& arrayData, int newDay);

  // Never saved: every item unread. Else each stored index marks the first item with
  // that index not yet marked read; every other item is unread.
  void LoadIsRead();
  // Stores the indices of the read items, in list order, and commits the save.
  void SaveIsRead() const;
};

class NewsManager : public SingletonComponent<NewsManager> {
 public:
  // INFO_NONE is never produced.
  enum class eERROR_LIST : int { NONE = 0, INFO_NONE = 1, FILE = 2, ANALYZE = 3, SETTING = 4 };
  // The list with NONE, none otherwise.
  using ReadEndCallBack = std::function<void(std::shared_ptr<NewsListData> list, eERROR_LIST eError)>;
  // The text with NONE, none with FILE.
  using DetailEndCallBack = std::function<void(std::optional<std::string> text, eERROR_LIST eError)>;

  // "jp", "en", "es", "ch_kan", "ch_han", "ko"; "en" for any other value.
  static const char* GetLanguageCode(LangugeResourceManager::eLANG_LIST eLang);
  // "newslist_" + code + ".json".
  static std::string NewsFileName(LangugeResourceManager::eLANG_LIST eLang);

  // Switch off: an empty list with NONE before it returns. Else answers once in a later
  // frame.
  void ReadNewsListData(ReadEndCallBack readEndCallBack, LangugeResourceManager::eLANG_LIST eLang);
  // The backend file named `url`, whatever the switch; answers in a later frame.
  void ReadNewsDetailData(const std::string& url, DetailEndCallBack readEndCallBack);

  // A news file's text as a list (read marks loaded), or the error it gives.
  static eERROR_LIST ParseNewsList(std::string_view text, int newDay, std::shared_ptr<NewsListData>& out);

 protected:
  void OnCreate() override;

 private:
  engine::Task ReadTask(ReadEndCallBack readEndCallBack, std::string fileName);
};

}  // namespace zorvNCMB
