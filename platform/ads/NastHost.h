#pragma once
// The stand-in for the ad network's native-ad endpoint, an in-process host: GET /ad
// answers a NAST document (an image ad, a video ad, no fill, malformed XML, or a text
// cut before "</NAST>"), GET /img/main.png the ad's picture and GET /video/main.mp4 a
// placeholder for the video address. Every query of /ad is recorded; while the network
// is simulated offline every request fails as unreachable.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::ads {

class NastHost {
 public:
  static constexpr const char* kHost = "ads.wispfell.local";
  // "image", "video", "nofill", "malformed", "unterminated".
  enum class Answer : int { Image = 0, Video = 1, NoFill = 2, Malformed = 3, Unterminated = 4 };

  // Registers the host; the answer comes from the "nast" key of the stand-in ads
  // settings file in the data folder ("image" when absent or unknown).
  static void Install(const std::filesystem::path& dataFolder);
  static void Install(Answer answer);
  static void Remove();
  static void SetAnswer(Answer answer);
  static std::vector<std::string> Queries();
  static void ClearQueries();
  // The document the host gives for an answer.
  static std::string Document(Answer answer);
};

}  // namespace engine::ads
