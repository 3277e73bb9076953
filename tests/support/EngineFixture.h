#pragma once
// A headless engine at 30 fps with a temporary data folder and seeded randomness.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace wftest {

constexpr float kFrame = 1.0f / 30.0f;

// A fresh folder under the system temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return m_path; }
  std::string Str() const { return m_path.string(); }

 private:
  std::filesystem::path m_path;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::Engine& E() { return *m_engine; }
  void RunFrames(int n);
  // Steps until pred holds; false when maxFrames ran out first.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames);
  std::string DataDir() const { return m_data->Str(); }
  // Log messages seen since SetUp, as "Type: message". A copy: take it once and search
  // that one copy.
  std::vector<std::string> LogLines() const { return *m_log; }

  static constexpr uint64_t kSeed = 12345;

 private:
  std::unique_ptr<TempDir> m_data;
  std::unique_ptr<engine::Engine> m_engine;
  std::shared_ptr<std::vector<std::string>> m_log;
};

}  // namespace wftest
