/*
 * Loads native ads and lays the last one out on a panel. One loader made by Init serves all loads,
 * and its callbacks go through m_Inbox to the handlers, which replace or drop m_NativeAd. Show
 * fills the panel from that ad, sizing the pictures before the panel arranges its parts around
 * them. When the panel reports that it was disabled, LoadStart fetches the next ad, so a later
 * Show has new content. Failures wait in Update and are retried there.
 */
#include "online/AdMobNative.h"

#include <fmt/format.h>

#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

void AdMobNative::DispDebugInfo(const std::string& text) {
  if (m_DebugPrint) m_DebugPrint(text);
}

// Must run before LoadStart: without a loader LoadStart does nothing, and no failure comes back to
// start a retry.
void AdMobNative::Init() {
  m_AdLoader = engine::ads::NativeLoader::Create(m_AndroidId);
  auto inbox = m_Inbox;
  m_AdLoader->Loaded += [inbox, this](std::shared_ptr<engine::ads::NativeAd> ad) {
    inbox->Push([this, ad] { HandleNativeAdLoaded(ad); });
  };
  m_AdLoader->LoadFailed += [inbox, this](const std::string& message) {
    inbox->Push([this, message] { HandleAdFailedToLoad(message); });
  };
}

void AdMobNative::LoadStart() {
  m_Inbox->Run();
  engine::ads::Request request = AdMobBuildRequest(m_IsGdpr, m_IsChild);
  DispDebugInfo("Native Load Start");
  if (m_AdLoader) m_AdLoader->Load(request);
}

void AdMobNative::HandleNativeAdLoaded(std::shared_ptr<engine::ads::NativeAd> ad) {
  DispDebugInfo("Native ad loaded.");
  // The old ad is destroyed as soon as its successor arrives, but the panel keeps the old texts
  // and pictures until the next Show.
  if (m_NativeAd) m_NativeAd->Destroy();
  m_NativeAd = std::move(ad);
  m_RetryNum = 0;
}

void AdMobNative::HandleAdFailedToLoad(const std::string& message) {
  DispDebugInfo("HandleAdFailedToLoad:" + message);
  // A failed load also drops the ad held so far, so a Show before the next success hides the
  // panel.
  if (m_NativeAd) m_NativeAd->Destroy();
  m_NativeAd.reset();
  m_eStep = AdMobScheduleRetry(m_RetryNum, m_RetryTime, kRetryMax, kRetryWait) ? eSTEP_LIST::WAIT : eSTEP_LIST::FAIL;
}

void AdMobNative::Update() {
  m_Inbox->Run();
  switch (m_eStep) {
    case eSTEP_LIST::WAIT:
      if (AdMobRetryDue(m_RetryTime)) m_eStep = eSTEP_LIST::RELOAD;
      break;
    case eSTEP_LIST::RELOAD:
      // While the reload is under way a Show does not start yet another one.
      m_eStep = eSTEP_LIST::NONE;
      // The step is set to NONE before this call because LoadStart runs the inbox: a failure
      // handled there sets WAIT or FAIL, which must survive.
      LoadStart();
      break;
    default:
      break;
  }
}

std::shared_ptr<engine::render::Texture> AdMobNative::TextureOf(const std::shared_ptr<const engine::ads::AdImage>& image,
                                                                int slot) {
  // Pictures are compared by pointer, not by content. Keeping the source pointer also keeps its
  // address from being reused by a later picture. The image must not be null and the slot must be
  // 0 or 1.
  if (m_TextureSource[slot] != image) {
    m_TextureSource[slot] = image;
    m_Texture[slot] = engine::render::Placeholders::MakeTexture(
        image->label, {static_cast<float>(image->width), static_cast<float>(image->height)});
  }
  return m_Texture[slot];
}

void AdMobNative::Show() {
  m_Inbox->Run();
  if (!m_NativeAd) {
    Hide();
    DispDebugInfo("m_NativeAd none!!");
    // The automatic retries have ended, so Show asks again and, with the count back at 0, allows
    // another full round of ten.
    if (m_eStep == eSTEP_LIST::FAIL) {
      LoadStart();
      m_RetryNum = 0;
    }
    return;
  }
  AdmobNativeImage* panel = m_AdmobNativeImage.Get();
  if (panel) {
    panel->node()->Activate(true);
  } else {
    DispDebugInfo("m_AdmobNativeImage is null!!");
  }
  // Undoes a fade left by an earlier SetAlpha.
  SetAlpha(1.0f);
  engine::ads::NativeAd& ad = *m_NativeAd;
  const auto& images = ad.Images();
  const auto& logo = ad.ChoicesLogo();
  std::vector<engine::Ref<engine::Node>> imageObjects;
  // Only the first picture is drawn, and its node is registered only when it really got a texture
  // target.
  if (!images.empty() && panel && panel->m_RawImage) {
    SetTexture(TextureOf(images.front(), 0), panel->m_RawImage.Get(), kImageBox);
    imageObjects.push_back(panel->m_RawImage->node());
  }
  std::shared_ptr<engine::render::Texture> logoTexture;
  if (logo) {
    // The logo texture is made even without a panel, since the debug line below prints its name.
    logoTexture = TextureOf(logo, 1);
    if (panel && panel->m_AdChoiceImage) SetTexture(logoTexture, panel->m_AdChoiceImage.Get(), kChoicesBox);
  } else {
    DispDebugInfo("adChoiceTexture none!!");
  }
  DispDebugInfo("headLine:" + ad.Headline());
  DispDebugInfo(fmt::format("imageTextureList:{}", images.size()));
  DispDebugInfo("adChoiceTexture:" + (logoTexture ? logoTexture->Name() : std::string("null")));
  DispDebugInfo("adText:" + ad.Advertiser());
  DispDebugInfo("bodyText:" + ad.Body());
  DispDebugInfo("callText:" + ad.CallToAction());
  DispDebugInfo(fmt::format("hashCode:{}", ad.HashCode()));
  if (panel) {
    panel->SetText(ad.Headline(), ad.Body());
    panel->SetCallToAction(ad.CallToAction());
    // Has to follow SetTexture, because the layout is worked out from the picture sizes set there.
    panel->AdjustPosition();
    if (panel->m_AdChoiceImage) ad.RegisterChoicesLogo(panel->m_AdChoiceImage->node());
  }
  // The list is empty when the ad has no picture or the panel cannot draw it.
  ad.RegisterImages(std::move(imageObjects));
}

void AdMobNative::Hide() {
  if (AdmobNativeImage* panel = m_AdmobNativeImage.Get()) panel->node()->Activate(false);
}

void AdMobNative::SetAlpha(float alpha) {
  if (AdmobNativeImage* panel = m_AdmobNativeImage.Get()) panel->SetAlpha(alpha);
}

void AdMobNative::SetPos(engine::Vec2 pos) {
  AdmobNativeImage* panel = m_AdmobNativeImage.Get();
  // Moves the main child found by path, not the panel's own node, and keeps its z.
  engine::Node* main = panel ? panel->node()->FindPath(AdmobNativeImage::kImageMainPath) : nullptr;
  if (!main) return;
  glm::vec3 p = main->LocalPosition();
  main->SetLocalPosition({pos.x, pos.y, p.z});
}

engine::Vec2 AdMobNative::FitSize(engine::Vec2 texture, engine::Vec2 box) {
  // Tries the full box width first, and falls back to the full height when that would be too tall.
  // In a 540 x 384 box a 1200 x 628 texture becomes 540 x 282.6, while a 600 x 600 one would be
  // 540 high and so becomes 384 x 384. Small textures are enlarged too. Both texture sides must be
  // above zero.
  const float height = box.x / texture.x * texture.y;
  if (height < box.y) return {box.x, height};
  return {box.y / texture.y * texture.x, box.y};
}

void AdMobNative::SetTexture(const std::shared_ptr<engine::render::Texture>& texture, engine::ui::TextureImage* image,
                             engine::Vec2 box) {
  if (!texture || !image) return;
  image->SetTexture(texture);
  const engine::Vec2 size = FitSize(texture->Size(), box);
  if (auto* rect = image->node()->Get<engine::ui::RectLayout>()) rect->SetSize(size);
  DispDebugInfo(fmt::format("{},{}:({}, {})", texture->Width(), texture->Height(), size.x, size.y));
}

void AdMobNative::SetNativeImage(AdmobNativeImage* panel) {
  m_AdmobNativeImage = panel;
  if (!panel) return;
  // The panel holds only a weak pointer, so it neither keeps this object alive nor calls into it
  // once it is gone. This works only if the object is owned by a shared_ptr; otherwise the event
  // does nothing.
  std::weak_ptr<AdMobNative> weak = weak_from_this();
  panel->m_DisableEvent = [weak] {
    if (auto self = weak.lock()) self->DisableEvent();
  };
}
