#pragma once
// The developer overlay of the backend account: the stored login and the backend's
// current user, forgetting the stored login, the recent engine log and a debug report
// uploaded to the backend's file store. One instance, kept across scene changes; only
// debug-interface builds draw it. The account password and the login token are never
// read here, so they can be neither shown nor uploaded.
#include <memory>
#include <string>
#include <string_view>

#include "framework/SingletonComponent.h"
#include "framework/zorvUtilLogger.h"
#include "platform/math/Rect.h"

class BackendDebugger : public SingletonComponent<BackendDebugger> {
 public:
  // The label style; its line height, cut to a whole number, spaces the rows.
  struct LabelStyle {
    float lineHeight = 22.0f;
  };

  static constexpr const char* DBG_MYNAME = "DBG_MYNAME";
  static constexpr const char* kDefaultMyName = "774";
  static constexpr const char* kReportFileName = "/dbgUplodeTemp.txt";
  static constexpr int kLogLines = 1024;
  static constexpr const char* kUploadSucceeded = "アップロードに成功";
  static constexpr const char* kUploadFailed = "アップロードに失敗";

  // Window rectangles are in interface coordinates: x right, y down from the top left.
  LabelStyle customStyle_label;
  std::unique_ptr<zorvUtilLogger> m_DebugLogger;
  int windowMode = 0;    // 0 info window, 1 upload window
  int uploadStatus = 0;  // 0 idle, 1 uploading, 2 succeeded, 3 failed
  bool doWindow0 = false;
  bool doDetail = false;
  engine::Rect windowRect{20.0f, 0.0f, 500.0f, 100.0f};
  engine::Rect windowRectDetail{20.0f, 20.0f, 440.0f, 400.0f};
  engine::Rect windowRectUpload{20.0f, 20.0f, 320.0f, 400.0f};
  std::string dbginfo_UserName;
  std::string dbginfo_SupportId;
  std::string dbginfo_NCMB_UserName;
  std::string dbgdisp_UserName;
  std::string dbgdisp_SupportId;
  std::string dbgdisp_NCMB_UserName;
  std::string dbgdisp_LastMessage;
  std::string dbgprofile_myName;
  std::string dbgreport_datetime;
  std::string dbgreport_saffix;
  std::string dbgreport_description;

  void UpdateInfo();
  // Forgets the stored login: the next start signs up a new account.
  void DeleteUser();
  void DispMessage(const std::string& disp) { dbgdisp_LastMessage = disp; }
  // "l" red and "I" green, so that the two can be told apart on screen.
  static std::string ColoringCharacter(std::string_view input);

  // The info window's "open upload window": the date text now, then the upload window.
  void OpenUploadWindow();
  // The upload window's "upload debug info"; the status follows the upload.
  void UploadDebugInfo();
  // "close" after an upload: back to the info window, status 0.
  void CloseUploadWindow();
  // "copy": the last message to the device clipboard.
  void CopyLastMessage();

  // The report's file name in the file store; empty when a part is not [A-Za-z0-9_-]
  // (1 to 32 characters; the suffix may be empty).
  static std::string ReportFileName(std::string_view myName, std::string_view datetime, std::string_view suffix);
  int LineHeight() const { return int(customStyle_label.lineHeight); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 private:
  void UploadFailed(const std::string& why);
  // The interface pass: drawn only in debug-interface builds, a no-op elsewhere.
  void StartGui();
  void StopGui();
  void OnGUI();
  void InfoWindow();
  void UploadWindow();
  int m_GuiPass = -1;
};
