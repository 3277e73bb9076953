/*
 * Gives tests a throwaway folder, file helpers, a log recorder and ready-made packages.
 * MakePackageFolder writes the files and their manifest through WriteFile, and PackedBytes packs
 * that folder into bytes that a test can store wherever it wants. TempDir and LogCapture do their
 * cleanup in their destructors, so both have to outlive the code they serve.
 */
#pragma once
// Temporary folders and log capture for the storage tests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/crypto/Bytes.h"

namespace engine::testing {

namespace fs = std::filesystem;

// A fresh folder under the system temp folder, removed with its contents.
class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the X's in place with a unique suffix, so it needs this writable copy,
    // which afterwards holds the real path.
    std::string tmpl = (fs::temp_directory_path() / "wf-storage-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
    m_path = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    fs::remove_all(m_path, ec);
  }
  const fs::path& path() const { return m_path; }
  fs::path operator/(const std::string& s) const { return m_path / s; }

 private:
  fs::path m_path;
};

inline void WriteFile(const fs::path& p, std::string_view data) {
  // An ofstream does not create missing folders.
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
}
inline void WriteFile(const fs::path& p, const crypto::Bytes& data) {
  WriteFile(p, crypto::ToString(data));
}
inline std::string ReadFile(const fs::path& p) {
  // A file that cannot be opened reads as an empty string, not as an error.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct LogMessage {
  std::string text;
  LogType type;
};

// Records every log message while alive and keeps stderr quiet.
class LogCapture {
 public:
  LogCapture() {
    Log::SetEcho(false);
    Log::MessageReceived() += Bind(this, &LogCapture::OnMessage);
  }
  ~LogCapture() {
    // Has to name the same object and method as the constructor did, or the log would keep calling
    // a destroyed object.
    Log::MessageReceived() -= Bind(this, &LogCapture::OnMessage);
    Log::SetEcho(true);
  }
  const std::vector<LogMessage>& messages() const { return m_messages; }
  size_t Count(LogType t) const {
    size_t n = 0;
    for (auto& m : m_messages) n += m.type == t;
    return n;
  }
  bool Contains(std::string_view needle) const {
    for (auto& m : m_messages) {
      if (m.text.find(needle) != std::string::npos) return true;
    }
    return false;
  }
  void Clear() { m_messages.clear(); }

 private:
  void OnMessage(const std::string& text, const std::string&, LogType type) {
    m_messages.push_back({text, type});
  }
  std::vector<LogMessage> m_messages;
};

}  // namespace engine::testing

#include "platform/storage/Manifest.h"
#include "platform/storage/PackFile.h"

namespace engine::testing {

struct PackageFile {
  std::string name, kind, file, content;
};

// Writes "<parent>/<name>/" with a manifest listing the files and returns its path.
inline fs::path MakePackageFolder(const fs::path& parent, const std::string& name,
                                  const std::vector<PackageFile>& files,
                                  const std::vector<std::string>& scenes = {}) {
  Manifest m;
  for (const auto& f : files) {
    m.assets.push_back({f.name, f.kind, f.file});
    // The file path is relative to the package folder and may contain subfolders.
    WriteFile(parent / name / f.file, f.content);
  }
  m.scenes = scenes;
  WriteFile(parent / name / "manifest.json", m.ToJson());
  return parent / name;
}

// The packed form of a folder made by MakePackageFolder.
inline crypto::Bytes PackedBytes(const fs::path& folder) {
  // A failed pack is reported as a test failure with its reason, and the caller goes on with empty
  // bytes.
  std::string error;
  auto bytes = pack::PackFolder(folder, error);
  EXPECT_TRUE(bytes) << error;
  return bytes ? *bytes : crypto::Bytes{};
}

}  // namespace engine::testing
