// A machine without a sound device: one warning of our own, and none of the sound
// library's lines on the terminal.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/audio/Backend.h"
#include "tests/support/EngineFixture.h"

using namespace engine::audio;

namespace {

// Everything written to the process's stderr while it lives goes to a file instead.
class StderrCapture {
 public:
  explicit StderrCapture(const std::filesystem::path& file) : m_file(file) {
    std::fflush(stderr);
    m_saved = dup(2);
    FILE* f = std::fopen(file.c_str(), "w");
    dup2(fileno(f), 2);
    std::fclose(f);
  }
  ~StderrCapture() { Restore(); }
  std::string Restore() {
    if (m_saved >= 0) {
      std::fflush(stderr);
      dup2(m_saved, 2);
      close(m_saved);
      m_saved = -1;
    }
    std::ifstream in(m_file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path m_file;
  int m_saved = -1;
};

class NoSoundDevice : public wftest::EngineTest {
 protected:
  void TearDown() override {
    unsetenv("AUDIODEV");
    EngineTest::TearDown();
  }
};

TEST_F(NoSoundDevice, OneWarningAndNoLibraryLines) {
  // A device name no card answers to, so the probe fails on machines with sound too.
  setenv("AUDIODEV", "wf_no_such_device", 1);
  StderrCapture capture(std::filesystem::path(DataDir()) / "stderr.txt");
  auto device = OpenDeviceBackend("alsa");
  const std::string printed = capture.Restore();
  EXPECT_FALSE(device);
  EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;

  const std::vector<std::string> log = LogLines();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].starts_with("Warning: Audio: no sound device (")) << log[0];
  EXPECT_TRUE(log[0].ends_with("); the game goes on without sound")) << log[0];
}

}  // namespace
