#pragma once
// Account take-over between devices. The old device uploads its credentials and save
// record as a sealed file and writes a code into its contact record; the new device
// fetches the file by support id and code, logs in with the credentials, clears the
// code, deletes the file, gives the account a fresh password and logs out; its next
// automatic login hands the record on. The step persists under "InheritanceStep".
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/SingletonComponent.h"
#include "online/zorvNCMBAutoLogin.h"
#include "online/zorvNCMBInheritanceSaveData.h"
#include "platform/core/Task.h"
#include "platform/crypto/Bytes.h"
#include "platform/formats/DateTime.h"

namespace zorvNCMB {

class ServerPlayerData;

class InheritanceManager : public SingletonComponent<InheritanceManager> {
 public:
  enum class eSTEP_LIST : int { NONE = 0, ISSUE = 1, WAIT = 2, CHECK = 3, EXEC = 4, COMPLETE = 5 };
  enum class eTRANSITION_TYPE_LIST : int { UPDATE = 0, CLEAR = 1, FORCE_CLEAR = 2 };
  enum class eERROR_LIST : int {
    NONE = 0, NOT_LOGIN = 1, LOAD_FILE = 2, CREATE_FILE = 3, DELETE_FILE = 4, EXPIRED = 5,
    SERVER = 6, EXEC = 7, ANALYZED = 8, SUPPORTID = 9, LOGOUT = 10, CODE = 11,
  };
  using StatusCallBack = std::function<void(bool isPlay, std::shared_ptr<InheritanceSaveData> record,
                                            std::shared_ptr<ServerPlayerData> serverData, eERROR_LIST error)>;
  using CodeCallBack = std::function<void(const std::string& code, eERROR_LIST error)>;
  using EndCallBack = std::function<void(eERROR_LIST error)>;

  static constexpr int CODE_LENGTH = 6;
  static constexpr int NEW_PASSWORD_LENGTH = 16;

  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  std::shared_ptr<InheritanceSaveData> m_SaveData;
  std::string m_SupportID;
  std::string m_Code;
  std::string m_TempUserName;
  std::string m_TempPassword;
  std::string m_TempSupportID;
  EndCallBack m_SaveDataCallBack;

  bool IsInheritance() const { return m_eStep != eSTEP_LIST::NONE; }
  // Stores the step and saves the save record.
  void SetStep(eSTEP_LIST eStep);
  // ISSUE, CHECK and EXEC become NONE.
  void ResetStep();
  // Now (UTC) and a day later.
  static void GetInheritanceDate(engine::DateTime& startDate, engine::DateTime& lastDate);
  static std::string CreateInheritanceCode();
  std::string GetInheritanceFileName(const std::string& code) const;
  static std::string GetInheritanceFileName(const std::string& supportID, const std::string& code);

  // Issue on this device: the record (its save record set by the caller) is completed,
  // sealed and uploaded, then the code written. Reports (code, NONE) or ("", error).
  void CreateInheritanceData(std::shared_ptr<InheritanceSaveData> saveData, const std::string& code,
                             CodeCallBack endCallBack);
  // Take-over on this device. Reports once.
  void StartInheritance(const std::string& supportID, const std::string& code, EndCallBack endCallBack);
  // The status check every automatic login ends with. Run as a task of this component.
  engine::Task CheckStatus(StatusCallBack resultCallBack);
  void UpdateTransitionCode(eTRANSITION_TYPE_LIST eType, CodeCallBack endCallBack, const std::string& code);
  // The record text of a sealed container when it validates; null otherwise (logged).
  static std::optional<std::string> ConvertDataToString(engine::crypto::ByteView src, const std::string& pass);
  // Deletes the take-over file named by the stored support id and m_Code, then with
  // isLogout logs out.
  void DeleteInheritanceFile(bool isLogout);
  void TestLogout();

  // --- the record and the file form ---
  static std::string ToJson(const InheritanceSaveData& data);
  // Null unless every key is there and the save record reads whole.
  static std::shared_ptr<InheritanceSaveData> FromJson(std::string_view json);
  // ISO 8601 in UTC ("2026-12-26T10:00:00Z").
  static std::string FormatCreateDate(const engine::DateTime& utc);
  // ISO 8601 and the older general forms; a text without an offset is UTC.
  static std::optional<engine::DateTime> ParseCreateDate(std::string_view text);
  static engine::crypto::Bytes SealFile(const std::string& recordJson, const std::string& supportID);
  // Sum byte, container, header, record and date; ANALYZED or NONE.
  static std::shared_ptr<InheritanceSaveData> OpenFile(engine::crypto::ByteView file, const std::string& supportID,
                                                       std::string* json = nullptr);
  // NONE, EXPIRED (not under one day old) for the record at the current time.
  static eERROR_LIST CheckAge(const InheritanceSaveData& data);

  // The pending record ("InheritanceSaveData", protected), "" when none.
  static std::string GetPendingRecord();
  static void SetPendingRecord(const std::string& json);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Task IssueTask(std::shared_ptr<InheritanceSaveData> saveData, std::string code, CodeCallBack endCallBack);
  engine::Task TakeOverTask(std::string supportID, std::string code, EndCallBack endCallBack);
  engine::Task UpdateCodeTask(eTRANSITION_TYPE_LIST eType, CodeCallBack endCallBack, std::string code);
  // Queries the exact name, deletes what matches and waits for the answers.
  engine::Task DeleteFileTask(std::string supportID, std::string code, std::shared_ptr<bool> done);
  engine::Task DeleteAndLogoutTask();
  void OnInheritanceLogin(AutoLogin::eERROR_LIST error);
  void Report(eERROR_LIST error);
  // Puts the device's own credentials back (stored and in the login's memory).
  void RestoreCredentials();

  std::optional<AutoLogin::eERROR_LIST> m_LoginAnswer;
};

}  // namespace zorvNCMB
