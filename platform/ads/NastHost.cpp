/*
 * Serves a native-ad endpoint inside the process. Install picks an answer and registers Serve for
 * the host name; Serve then builds the ad document, the picture or the video placeholder anew from
 * the shared State on each request, except that the picture is encoded once. Because the answer is
 * read per request, SetAnswer takes effect without registering again. Remove unregisters the host
 * and clears the state, and is also hooked into the statics reset.
 */
#include "platform/ads/NastHost.h"

#include <mutex>

#include "platform/ads/Settings.h"
#include "platform/core/Statics.h"
#include "platform/formats/Json.h"
#include "platform/net/Hosts.h"
#include "platform/net/Reachability.h"
#include "platform/render/Image.h"
#include "platform/storage/Files.h"

namespace engine::ads {
namespace {

// A zero token means no host is registered. Assigning a fresh State restores the image answer and
// forgets the recorded queries.
struct State {
  uint64_t token = 0;
  NastHost::Answer answer = NastHost::Answer::Image;
  std::vector<std::string> queries;
};
State& S() {
  static State s;
  return s;
}
ENGINE_STATICS_RESET([] { NastHost::Remove(); });

const std::string kBase = std::string("https://") + NastHost::kHost;

const crypto::Bytes& Picture() {
  static const crypto::Bytes png = [] {
    render::Image img;
    img.width = 120;
    img.height = 63;
    img.rgb.resize(size_t(img.width) * size_t(img.height) * 3);
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        // Three bytes a pixel, row after row: x 2, y 1 starts at (1 * 120 + 2) * 3 = 366.
        uint8_t* p = &img.rgb[(size_t(y) * size_t(img.width) + size_t(x)) * 3];
        // Red peaks at 40 + 119 = 159 and green at 90 + 62 * 2 = 214, so neither wraps in its
        // byte.
        p[0] = uint8_t(40 + x);
        p[1] = uint8_t(90 + y * 2);
        p[2] = 200;
      }
    }
    return render::EncodePng(img);
  }();
  return png;
}

net::HostResponse Serve(const net::HostRequest& r) {
  // Tested before the path, so a request made offline is not added to the recorded queries.
  if (net::Network::SimulatedOffline()) return net::HostResponse::Text(503, "offline");
  if (r.path == "/ad") {
    S().queries.push_back(r.query);
    if (S().answer == NastHost::Answer::NoFill) return net::HostResponse::Text(204, "");
    return net::HostResponse::Text(200, NastHost::Document(S().answer));
  }
  if (r.path == "/img/main.png") return {200, Picture()};
  if (r.path == "/video/main.mp4") return net::HostResponse::Text(200, "stand-in video");
  return net::HostResponse::Text(404, "not found");
}

// Names must match exactly, including case; anything else becomes Image.
NastHost::Answer FromName(const std::string& n) {
  if (n == "video") return NastHost::Answer::Video;
  if (n == "nofill") return NastHost::Answer::NoFill;
  if (n == "malformed") return NastHost::Answer::Malformed;
  if (n == "unterminated") return NastHost::Answer::Unterminated;
  return NastHost::Answer::Image;
}

}  // namespace

std::string NastHost::Document(Answer answer) {
  const std::string media =
      answer == Answer::Video
          ? "<Video type=\"main\" width=\"1280\" height=\"720\"><![CDATA[" + kBase + "/video/main.mp4?standin-length=15]]></Video>"
          : "<Image type=\"main\" width=\"1200\" height=\"627\"><![CDATA[" + kBase + "/img/main.png]]></Image>";
  const std::string body = "<NAST version=\"1.0\"><Ad id=\"standin\">" + media +
                           "<Text type=\"headline\">Wispfell stand-in ad</Text>"
                           "<Text type=\"main\">A native ad served in-process</Text>"
                           "<Text type=\"cta\">Open</Text>"
                           "<Action type=\"click\"><![CDATA[https://www.wispfell.local/ad-click]]></Action>"
                           "<Tracker type=\"impression\"><![CDATA[" + kBase + "/track/impression]]></Tracker>"
                           "</Ad></NAST>";
  switch (answer) {
    case Answer::NoFill: return {};
    // Ad is closed while Image is still open, which an XML parser must reject.
    case Answer::Malformed: return "<NAST><Ad><Image type=\"main\"></Ad></NAST>";
    // Cuts the 7 characters of the closing NAST tag, so the text stops right after the closing Ad
    // tag.
    case Answer::Unterminated: return body.substr(0, body.size() - 7);
    default: return body;
  }
}

void NastHost::Install(Answer answer) {
  // Set before registering, so the first request already sees the chosen answer.
  S().answer = answer;
  S().token = net::hosts::Register(kHost, &Serve);
}

// A file that cannot be read, text that is not a JSON object or a nast value that is not a string
// leaves the image answer, with no error reported.
void NastHost::Install(const std::filesystem::path& dataFolder) {
  Answer answer = Answer::Image;
  if (auto bytes = files::ReadAll(dataFolder / kSettingsFileName, size_t(1) << 20)) {
    auto v = json::Parse(crypto::ToString(*bytes));
    if (v && v->is_object()) {
      auto it = v->find("nast");
      if (it != v->end() && it->is_string()) answer = FromName(it->get<std::string>());
    }
  }
  Install(answer);
}

void NastHost::Remove() {
  // The check lets Remove run without an Install or a second time, since the reset below puts the
  // token back to zero.
  if (S().token) net::hosts::Unregister(kHost, S().token);
  S() = State{};
}

void NastHost::SetAnswer(Answer answer) { S().answer = answer; }
std::vector<std::string> NastHost::Queries() { return S().queries; }
void NastHost::ClearQueries() { S().queries.clear(); }

}  // namespace engine::ads
