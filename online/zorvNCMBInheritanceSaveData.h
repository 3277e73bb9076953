#pragma once
// The take-over record: the account's credentials and the whole save record at issue
// time. Sealing, storing and reading it belong to the take-over service.
#include <memory>
#include <string>

#include "data/scr_GameDataInfo.h"

namespace zorvNCMB {

struct InheritanceSaveData {
  std::string username;
  std::string password;
  // Time of issue in UTC.
  std::string createDate;
  bool m_IsClear = false;
  std::shared_ptr<scr_GameDataInfo::UserGameDataI> m_UserGameDataI;
};

}  // namespace zorvNCMB
