#pragma once
// Keeps the last N messages of the engine log, each stamped with the local time and the
// log type, and hands them out as numbered lines or writes them to a text file.
// Captured lines may leave the device in debug reports, so every credential is masked
// before a line is stored: the account's support id, user name and password as the
// preference store holds them, and any value registered with AddSecret.
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/zorvUtilRingBuffer.h"
#include "platform/core/Log.h"

class zorvUtilLogger {
 public:
  explicit zorvUtilLogger(int _logSize);
  virtual ~zorvUtilLogger();
  zorvUtilLogger(const zorvUtilLogger&) = delete;
  zorvUtilLogger& operator=(const zorvUtilLogger&) = delete;

  zorvUtilRingBuffer<std::string> m_LogRingBuffer;
  bool m_NewLineCode_Cut = false;

  // "a log was written while the log was being listed"
  static constexpr std::string_view kWarnLine = "ログ出力中にログ書き込みがありました。";
  static constexpr std::string_view kMask = "****";

  void AttachLogger();
  void DetachLogger();
  // The log-message handler: masks, formats and enqueues one line.
  void Logger(const std::string& logString, const std::string& stackTrace, engine::LogType type);

  // The newest line, unformatted; empty while nothing was captured.
  std::string GetLastLog() const;
  // The listed lines oldest first, then the warning line when a write hit the listing.
  std::vector<std::string> GetLogList();
  // The same lines, one per line, to a file created or overwritten; false on failure.
  bool WriteFile(const std::filesystem::path& _filepath);
  // One listed line; a negative index gives no prefix.
  virtual std::string PrintLogFormat(const std::string& _log, int _idx) const;

  // Values masked in every captured line from now on (the empty text is ignored).
  static void AddSecret(std::string_view value);
  static void ClearSecrets();
  // The text with every known secret replaced by kMask (main thread: reads the store).
  std::string Mask(std::string text);

 private:
  void Capture(const std::string& logString, const std::string& stackTrace, engine::LogType type);
  void RefreshStoreSecrets();
  std::string Masked(std::string text) const;

  mutable std::recursive_mutex m_mutex;
  std::thread::id m_mainThread;
  bool m_Attached = false;
  bool m_InLogger = false;
  struct Pending {
    std::string message, stack;
    engine::LogType type;
  };
  std::vector<Pending> m_Pending;  // lines logged while a line was being captured
  std::vector<std::string> m_StoreSecrets;
};
