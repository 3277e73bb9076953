#pragma once
// Stand-in native ads: a loader per ad unit answers each Load with a generated ad (texts,
// placeholder images, a choices logo) or a failure. The game lays the ad out itself and
// tells the ad which of its nodes show the images and the choices logo.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/Request.h"
#include "platform/core/Delegate.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace engine::ads {

// A generated picture: the renderer makes a labelled placeholder of this size and colour.
struct AdImage {
  int width = 0;
  int height = 0;
  std::string label;
  uint32_t rgba = 0;
};

class NativeAd {
 public:
  NativeAd(int serial, std::string unit, std::vector<std::shared_ptr<const AdImage>> images,
           std::shared_ptr<const AdImage> choicesLogo);

  const std::string& Headline() const { return m_headline; }
  const std::string& Body() const { return m_body; }
  const std::string& Advertiser() const { return m_advertiser; }
  const std::string& CallToAction() const { return m_callToAction; }
  const std::vector<std::shared_ptr<const AdImage>>& Images() const { return m_images; }
  // None when the ad came without one.
  const std::shared_ptr<const AdImage>& ChoicesLogo() const { return m_choicesLogo; }

  void RegisterChoicesLogo(Ref<Node> node) { m_choicesNode = node; }
  void RegisterImages(std::vector<Ref<Node>> nodes) { m_imageNodes = std::move(nodes); }
  const Ref<Node>& ChoicesLogoNode() const { return m_choicesNode; }
  const std::vector<Ref<Node>>& ImageNodes() const { return m_imageNodes; }

  void Destroy() { m_destroyed = true; }
  bool IsDestroyed() const { return m_destroyed; }
  // Distinct for every ad the stand-in made.
  int HashCode() const { return m_hash; }

 private:
  std::string m_headline, m_body, m_advertiser, m_callToAction;
  std::vector<std::shared_ptr<const AdImage>> m_images;
  std::shared_ptr<const AdImage> m_choicesLogo;
  Ref<Node> m_choicesNode;
  std::vector<Ref<Node>> m_imageNodes;
  int m_hash;
  bool m_destroyed = false;
};

class NativeLoader : public std::enable_shared_from_this<NativeLoader> {
 public:
  static std::shared_ptr<NativeLoader> Create(std::string unit);

  // Every call is a request of its own.
  void Load(const Request& request);
  const std::string& Unit() const { return m_unit; }

  Delegate<void(std::shared_ptr<NativeAd>)> Loaded;
  Delegate<void(const std::string&)> LoadFailed;

 private:
  explicit NativeLoader(std::string unit) : m_unit(std::move(unit)) {}
  std::string m_unit;
};

}  // namespace engine::ads
