/*
 * Decides whether a login earns a bonus, picks the entry from a table used in rotation and stores
 * the new total and date. Check first waits for the server's change hour when the server is in
 * use, then compares the stored date with the present, and loads the table only if a bonus is due.
 * The stored total selects the entry before it is raised. Both values are committed before the
 * callback hears NONE, while a failed step answers with its own error and leaves the store alone.
 */
#include "online/zorvNCMBLoginBonusManager.h"

#include <memory>
#include <string>

#include "data/ConstantDefines.h"
#include "data/SaveDataManager.h"
#include "online/BackendManager.h"
#include "online/zorvNCMBGameSettingManager.h"
#include "platform/core/Log.h"
#include "platform/formats/JsonRecord.h"
#include "platform/storage/Asset.h"
#include "platform/storage/Assets.h"

namespace zorvNCMB {
namespace {

using Key = ConstantDefines::PlayerPrefsKey;
using engine::DateTime;

// The table, or none when it is missing, empty or unreadable (Warning).
std::optional<LoginBonusListData> ParseTable(const engine::TextAsset* text) {
  if (!text || text->text().empty()) {
    engine::Log::Warning("LoginBonusManager: no table '{}'", LoginBonusManager::kTableResource);
    return std::nullopt;
  }
  LoginBonusListData table;
  // An empty table is refused here because Check divides by the number of entries.
  if (!engine::json::FromJson(text->text(), table) || table.bonus.empty()) {
    engine::Log::Warning("LoginBonusManager: the table '{}' holds no entries", LoginBonusManager::kTableResource);
    return std::nullopt;
  }
  return table;
}

}  // namespace

void LoginBonusManager::OnCreate() { ServiceCheck(instance); }

bool LoginBonusManager::IsBonusDue(const DateTime& last, const DateTime& now, int changeHour) {
  // Shifting both times back by the change hour turns the login day into a calendar day. With hour
  // 4 and a last bonus on 1 May 05:00, `lastDay` is 2 May; 2 May 03:00 shifts to 1 May and is not
  // due, 2 May 04:00 is. A clock set back before the last bonus gives false.
  const DateTime lastDay = last.AddHours(-changeHour).AddDays(1).Date();
  const DateTime nowDay = now.AddHours(-changeHour).Date();
  return !(lastDay > nowDay);
}

DateTime LoginBonusManager::ReadLastDate(const DateTime& now) {
  const std::string text = SaveDataManager::GetString(Key::NCMB_LAST_LOGIN, "");
  if (text.empty()) return now.AddMonths(-1);
  // IsBonusDue compares calendar dates, so the stored time must be local like `now`.
  if (std::optional<DateTime> parsed = DateTime::Parse(text)) return parsed->ToLocal();
  engine::Log::Warning("LoginBonusManager: '{}' is not a date; the last bonus counts as a month ago",
                       Key::NCMB_LAST_LOGIN);
  return now.AddMonths(-1);
}

engine::Task LoginBonusManager::Check(ResultCallBack resultCallBack) {
  // The component can be destroyed while the task is suspended, so `self` is tested after the
  // waits before members are touched.
  engine::Ref<LoginBonusManager> self(this);
  auto answer = [&resultCallBack](std::optional<LoginBonusData> data, eERROR_LIST e) {
    if (resultCallBack) resultCallBack(std::move(data), e);
  };

  int changeHour = kBuiltInChangeHour;
  if (BackendManager::UseServer()) {
    bool isLoadEnd = false;
    co_await GameSettingManager::WaitLoadEnd(isLoadEnd);
    if (!isLoadEnd) {
      answer(std::nullopt, eERROR_LIST::SETTING);
      co_return;
    }
    if (GameSettingManager* settings = GameSettingManager::Instance()) changeHour = settings->m_ChangeHour;
  }
  if (!self) co_return;

  // Read once, after the wait, so the day that is judged is also the day that gets stored.
  const DateTime now = DateTime::Now();
  self->m_TotalDay = SaveDataManager::GetInt(Key::NCMB_TOTAL_LOGIN, 0);
  self->m_LastDate = ReadLastDate(now);
  if (!IsBonusDue(self->m_LastDate, now, changeHour)) {
    answer(std::nullopt, eERROR_LIST::DATE);
    co_return;
  }

  auto load = engine::Assets::LoadAsync(engine::TextAsset::kKind, kTableResource);
  co_await load;
  if (!self) co_return;
  const std::optional<LoginBonusListData> table = ParseTable(load->As<engine::TextAsset>().get());
  if (!table) {
    answer(std::nullopt, eERROR_LIST::FILE);
    co_return;
  }

  const int count = static_cast<int>(table->bonus.size());
  // A negative stored total (a damaged store) still picks an entry of the table.
  const int index = ((self->m_TotalDay % count) + count) % count;
  const LoginBonusData entry = table->bonus[static_cast<std::size_t>(index)];
  // Raised only after the index is taken, so a first login with total 0 receives entry 0.
  self->m_TotalDay += 1;
  self->m_LastDate = now;
  SaveDataManager::SetInt(Key::NCMB_TOTAL_LOGIN, self->m_TotalDay);
  SaveDataManager::SetString(Key::NCMB_LAST_LOGIN, self->m_LastDate.ToText());
  SaveDataManager::Save();
  answer(entry, eERROR_LIST::NONE);
}

}  // namespace zorvNCMB
