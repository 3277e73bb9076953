/*
 * Turns engine log messages into masked, stamped entries in a ring and lists them on request. Once
 * attached, Logger receives each message and passes it to Capture, which masks and enqueues it;
 * messages raised during that work wait in m_Pending. The ring and the logger's state are guarded
 * by m_mutex, the registered secrets by a mutex of their own.
 */
#include "framework/zorvUtilLogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "data/ConstantDefines.h"
#include "platform/core/Statics.h"
#include "platform/formats/DateTime.h"
#include "platform/storage/Prefs.h"

namespace {

// Shared by all loggers, so it needs a lock apart from m_mutex. Masked takes it while m_mutex is
// already held; keep that order, since the reverse could deadlock.
std::mutex g_secretsMutex;
std::vector<std::string> g_secrets;
ENGINE_STATICS_RESET([] { zorvUtilLogger::ClearSecrets(); });

// The credentials of the account as the store keeps them (the password is a protected
// entry; the store resolves it whoever asks).
constexpr const char* kStoreSecretKeys[] = {
    ConstantDefines::PlayerPrefsKey::NCMB_SUPPORT_ID,
    ConstantDefines::PlayerPrefsKey::NCMB_USERNAME,
    ConstantDefines::PlayerPrefsKey::NCMB_PASSWORD,
};

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // An empty pattern matches at every position, so the loop would never end.
  if (what.empty()) return;
  // The search resumes behind the inserted text; otherwise the secret "*" would match inside its
  // own mask for ever.
  for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size())) {
    text.replace(pos, what.size(), with);
  }
}

}  // namespace

zorvUtilLogger::zorvUtilLogger(int _logSize)
    : m_LogRingBuffer(_logSize), m_mainThread(std::this_thread::get_id()) {}

zorvUtilLogger::~zorvUtilLogger() { DetachLogger(); }

void zorvUtilLogger::AttachLogger() {
  std::lock_guard lock(m_mutex);
  if (m_Attached) return;
  m_Attached = true;
  // The attaching thread replaces the constructing one as the main thread, so attach from the
  // thread that may read the store.
  m_mainThread = std::this_thread::get_id();
  engine::Log::MessageReceived() += engine::Bind(this, &zorvUtilLogger::Logger);
}

void zorvUtilLogger::DetachLogger() {
  std::lock_guard lock(m_mutex);
  if (!m_Attached) return;
  m_Attached = false;
  engine::Log::MessageReceived() -= engine::Bind(this, &zorvUtilLogger::Logger);
}

void zorvUtilLogger::Logger(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
  std::lock_guard lock(m_mutex);
  // Reading the store may itself log; such lines follow the one being captured.
  if (m_InLogger) {
    // Only a nested call on the same thread gets here: the mutex is recursive, and other threads
    // wait at the lock above.
    m_Pending.push_back({logString, stackTrace, type});
    return;
  }
  // Resets the flag on every way out, exceptions included; left set, it would send all later
  // messages to m_Pending uncaptured.
  struct Busy {
    bool& flag;
    explicit Busy(bool& f) : flag(f) { flag = true; }
    ~Busy() { flag = false; }
  } busy(m_InLogger);
  Capture(logString, stackTrace, type);
  while (!m_Pending.empty()) {
    // Moved out and erased before the capture, because Capture may log again and grow m_Pending,
    // which would invalidate a reference into it.
    Pending p = std::move(m_Pending.front());
    m_Pending.erase(m_Pending.begin());
    Capture(p.message, p.stack, p.type);
  }
}

void zorvUtilLogger::Capture(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
  // The store is not thread-safe: other threads use what the main thread read last.
  if (std::this_thread::get_id() == m_mainThread) RefreshStoreSecrets();
  const std::string stamp = engine::DateTime::Now().Format(ConstantDefines::DateTimeFormat::DISP_FULL);
  m_LogRingBuffer.Enqueue(fmt::format("{0} | [{1}] {2}\n[<stackTrace>] {3}", stamp, engine::LogTypeName(type),
                                      Masked(logString), Masked(stackTrace)));
}

void zorvUtilLogger::RefreshStoreSecrets() {
  // Rebuilt on each call, so a changed credential is picked up at the next main-thread capture.
  m_StoreSecrets.clear();
  engine::Prefs& store = engine::Prefs::Instance();
  for (const char* key : kStoreSecretKeys) {
    std::string value = store.String(key);
    if (!value.empty()) m_StoreSecrets.push_back(std::move(value));
  }
}

std::string zorvUtilLogger::Mask(std::string text) {
  std::lock_guard lock(m_mutex);
  if (std::this_thread::get_id() == m_mainThread) RefreshStoreSecrets();
  return Masked(std::move(text));
}

std::string zorvUtilLogger::Masked(std::string text) const {
  std::vector<std::string> secrets = m_StoreSecrets;
  {
    std::lock_guard g(g_secretsMutex);
    secrets.insert(secrets.end(), g_secrets.begin(), g_secrets.end());
  }
  // Longest first, so a secret that contains another is masked whole.
  std::sort(secrets.begin(), secrets.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  // With the secrets "ab" and "abcd", the text "abcd" becomes "****"; masking "ab" first would
  // leave "****cd".
  for (const auto& s : secrets) ReplaceAll(text, s, kMask);
  return text;
}

void zorvUtilLogger::AddSecret(std::string_view value) {
  if (value.empty()) return;
  std::lock_guard g(g_secretsMutex);
  if (std::find(g_secrets.begin(), g_secrets.end(), value) == g_secrets.end()) g_secrets.emplace_back(value);
}

void zorvUtilLogger::ClearSecrets() {
  std::lock_guard g(g_secretsMutex);
  g_secrets.clear();
}

std::string zorvUtilLogger::GetLastLog() const {
  std::lock_guard lock(m_mutex);
  // Points into a ring slot that a later write can replace, so the text is copied while the lock
  // is held.
  const std::string* last = m_LogRingBuffer.CurrentItem();
  return last ? *last : std::string();
}

std::string zorvUtilLogger::PrintLogFormat(const std::string& _log, int _idx) const {
  std::string item = _log;
  // Capture puts a line break before the stack trace, so an entry spans several lines unless this
  // flag turns the breaks into visible marks.
  if (m_NewLineCode_Cut) {
    ReplaceAll(item, "\r", "[CR]");
    ReplaceAll(item, "\n", "[LF]");
  }
  if (_idx < 0) return item;
  // Index 7 is padded to "   7 | "; four is a minimum width, so 12345 is printed whole.
  return fmt::format("{:>4} | {}", _idx, item);
}

std::vector<std::string> zorvUtilLogger::GetLogList() {
  std::vector<std::string> lines;
  auto listing = m_LogRingBuffer.GetEnumerator();
  // One step at a time: a line logged meanwhile (by the formatting or another thread)
  // lands in the ring and raises the warning instead of waiting.
  for (int i = 0;; ++i) {
    std::string item;
    {
      std::lock_guard lock(m_mutex);
      if (!listing.MoveNext()) break;
      // Copied under the lock, so the slow formatting below can run without it.
      item = listing.Current();
    }
    lines.push_back(PrintLogFormat(item, i));
  }
  std::lock_guard lock(m_mutex);
  if (m_LogRingBuffer.CheckWarnEnumerator()) lines.emplace_back(kWarnLine);
  return lines;
}

bool zorvUtilLogger::WriteFile(const std::filesystem::path& _filepath) {
  // Collected before the file is opened, so no lock is held during the file writes.
  const std::vector<std::string> lines = GetLogList();
  std::ofstream out(_filepath, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const auto& line : lines) out << line << '\n';
  out.close();  // also when a write failed
  // Closing flushes the buffer, so a write error may show only here.
  return !out.fail();
}
