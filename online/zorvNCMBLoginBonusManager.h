#pragma once
// The daily login bonus: decides once per automatic login whether today's bonus is due
// and which entry of the packaged cyclic table it is, and records the day. The login
// day changes at the change hour of local time, not at midnight. The gift itself is the
// access sequencer's. One instance, kept across scene changes; it does nothing per frame.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/SingletonComponent.h"
#include "platform/core/Task.h"
#include "platform/formats/DateTime.h"
#include "platform/formats/RecordFields.h"

namespace zorvNCMB {

// One entry of the table; `kind` is a pigment id (0 to 7 the colours, 8 the rare one).
struct LoginBonusData {
  // Declared with the entry but used nowhere: the table numbers `kind` as pigment ids.
  enum class eKIND_LIST : int { RARE = 0, PIG1 = 1, PIG2 = 2, PIG3 = 3, PIG4 = 4, PIG5 = 5, PIG6 = 6, PIG7 = 7, PIG8 = 8 };
  int kind = 0;
  int num = 0;
};
ENGINE_RECORD(LoginBonusData, kind, num)

struct LoginBonusListData {
  std::vector<LoginBonusData> bonus;
};
ENGINE_RECORD(LoginBonusListData, bonus)

class LoginBonusManager : public SingletonComponent<LoginBonusManager> {
 public:
  enum class eERROR_LIST : int { NONE = 0, FILE = 1, DATE = 2, SETTING = 3 };
  // The entry with NONE, none otherwise.
  using ResultCallBack = std::function<void(std::optional<LoginBonusData> bonusData, eERROR_LIST eError)>;

  static constexpr std::string_view kTableResource = "login_bonus";
  // The change hour while the server is not used.
  static constexpr int kBuiltInChangeHour = 4;

  int m_TotalDay = 0;
  engine::DateTime m_LastDate;

  // Answers once, in a later frame unless the server settings fail at once. Run it as a
  // task of this component. DATE, FILE and SETTING change nothing stored.
  engine::Task Check(ResultCallBack resultCallBack);

  // Whether the login day of `now` is later than the login day of `last`, the login day
  // running from hour `changeHour` of one calendar day to that hour of the next.
  static bool IsBonusDue(const engine::DateTime& last, const engine::DateTime& now, int changeHour);
  // "LastLoginDate" as stored; a missing or unreadable text counts as `now` minus one
  // calendar month (unreadable with a Warning).
  static engine::DateTime ReadLastDate(const engine::DateTime& now);

 protected:
  void OnCreate() override;
};

}  // namespace zorvNCMB
