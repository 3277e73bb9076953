// The answer: its checks and records, the picture or video, and the panel.
#include "online/AppLovinNative.h"
#include "online/AppLovinNativeImage.h"
#include "platform/anim/video/Player.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/device/Device.h"
#include "platform/formats/Numbers.h"
#include "platform/formats/Xml.h"
#include "platform/net/Http.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHooks.h"
#include "platform/ui/RectLayout.h"

namespace {
using Self = AppLovinNative;

// Media and click addresses come from outside: only https ones are taken.
bool IsHttps(const std::string& url) { return url.rfind("https://", 0) == 0 && url.size() > 8; }

// Text that is all whitespace becomes empty, which IsHttps then refuses. Without trimming, an
// address on its own line inside its element would fail the prefix test.
std::string Trimmed(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// A missing or unreadable number gives 0, which FitSize takes as an unknown size.
int IntAttribute(const engine::xml::Element& e, const char* name) {
  auto v = e.Attribute(name);
  if (!v) return 0;
  return engine::ParseInt(*v).value_or(0);
}
}  // namespace

// Returns true on error, and then m_NativeData is untouched, because the records are filled only
// after the whole document has parsed. False means the media load has been started, not finished;
// m_IsLoadEnd reports that later.
bool Self::AnalyzeNast(const std::string& text) {
  // Catches a cut-off answer or a different kind of reply before parsing.
  if (text.find("</NAST>") == std::string::npos) {
    engine::Log::Info("Error!! xml");
    return true;
  }
  engine::xml::Document doc = engine::xml::Document::Parse(text, kMaxAnswerBytes);
  // A document that does not read is a failed answer, not an empty ad.
  if (!doc.Ok()) {
    engine::Log::Info("Error!! xml: {}", doc.Error());
    return true;
  }
  ParseXML(doc);
  if (m_IsVideo) {
    if (engine::video::Player* player = m_VideoPlayer.Get()) {
      player->SetAddress(m_NativeData.m_MainVideo ? m_NativeData.m_MainVideo->m_Url : std::string());
    }
    PlayVideo();
  } else {
    StartTask(GetTexture(m_NativeData.m_MainImage ? m_NativeData.m_MainImage->m_Url : std::string()));
  }
  return false;
}

// Records are replaced one by one, so a kind that this answer lacks keeps its value from an
// earlier answer. When an answer holds several elements of the same type, the last accepted one
// wins.
void Self::ParseXML(const engine::xml::Document& doc) {
  NativeData& d = m_NativeData;
  for (const auto& e : doc.ElementsByTagName("Image")) {
    auto r = std::make_shared<NativeImageData>();
    r->m_Url = Trimmed(e.InnerText());
    r->m_Width = IntAttribute(e, "width");
    r->m_Height = IntAttribute(e, "height");
    // Skips the element before its type is looked at, so a refused address leaves the earlier
    // image in place.
    if (!IsHttps(r->m_Url)) continue;
    const std::string type = e.Attribute("type", "");
    if (type == "main") {
      r->m_eType = NativeImageData::eTYPE::MAIN;
      d.m_MainImage = r;
    } else if (type == "icon") {
      r->m_eType = NativeImageData::eTYPE::ICON;
      d.m_IconImage = r;
    }
  }
  for (const auto& e : doc.ElementsByTagName("Video")) {
    auto r = std::make_shared<NativeVideoData>();
    r->m_Url = Trimmed(e.InnerText());
    r->m_Width = IntAttribute(e, "width");
    r->m_Height = IntAttribute(e, "height");
    if (IsHttps(r->m_Url) && e.Attribute("type", "") == "main") d.m_MainVideo = r;
  }
  for (const auto& e : doc.ElementsByTagName("Text")) {
    auto r = std::make_shared<NativeTextData>();
    // Kept untrimmed, unlike the addresses, so spaces and line breaks reach the panel.
    r->m_Text = e.InnerText();
    engine::Log::Info("{}", r->m_Text);
    const std::string type = e.Attribute("type", "");
    using T = NativeTextData::eTYPE;
    // The comma joins both assignments into one statement, which keeps them in the same branch
    // without braces.
    if (type == "headline") (r->m_eType = T::HEADLINE), d.m_HeadlineText = r;
    else if (type == "main") (r->m_eType = T::MAIN), d.m_MainText = r;
    else if (type == "cta") (r->m_eType = T::CTA), d.m_CtaText = r;
    else if (type == "rating") (r->m_eType = T::RATING), d.m_RatingText = r;
  }
  for (const auto& e : doc.ElementsByTagName("Action")) {
    auto r = std::make_shared<NativeActionData>();
    r->m_Url = Trimmed(e.InnerText());
    // A click address that is not https clears the record, so a tap on the new ad cannot open the
    // address of an earlier one.
    if (e.Attribute("type", "") == "click") d.m_ClickAction = IsHttps(r->m_Url) ? r : nullptr;
  }
  for (const auto& e : doc.ElementsByTagName("Tracker")) {
    auto r = std::make_shared<NativeTrackerData>();
    r->m_Url = Trimmed(e.InnerText());
    const std::string type = e.Attribute("type", "");
    using T = NativeTrackerData::eTYPE;
    if (type == "impression") (r->m_eType = T::IMPRESSION), d.m_ImpressionTracker = r;
    else if (type == "completion") (r->m_eType = T::COMPLETION), d.m_CompletionTracker = r;
    else if (type == "optout") (r->m_eType = T::OPTOUT), d.m_Optout = r;
  }
}

// The address is taken by value because the coroutine outlives the caller's temporary string; a
// reference could dangle once the task is suspended.
engine::Task Self::GetTexture(std::string address) {
  engine::net::HttpOptions options;
  options.owner = engine::Ref<engine::Object>(this);
  auto op = engine::net::Http::Get(address, engine::net::HttpKind::Image, std::move(options));
  co_await op;
  std::shared_ptr<engine::render::Texture> texture;
  if (op->Succeeded()) texture = engine::render::Texture::Decode("AppLovinNativeMain", op->body);
  // Covers both a failed request and a body that does not decode. An empty error text means the
  // request itself went through, hence the wording of the log.
  if (!texture) {
    engine::Log::Info("{}", op->error.empty() ? std::string("the picture does not decode") : op->error);
    // Makes the same choice as the player's error handler in StartOnce: the stored answer has no
    // further fallback, while a fresh one is retried.
    if (m_eStep == eSTEP_LIST::PREV_AD_WAIT) {
      Fail();
    } else {
      m_eStep = eSTEP_LIST::RELOAD_START;
    }
    co_return;
  }
  m_LoadTexture = texture;
  m_IsLoadEnd = true;
  // Clearing the count here makes the limit of five apply to failures in a row. The player's
  // prepared handler does the same for video.
  m_ErrorCount = 0;
}

// Only prepares the player; playback starts in Show. The outcome arrives through the prepared and
// errorReceived handlers that StartOnce added.
void Self::PlayVideo() {
  engine::Log::Info("prepare:native");
  engine::video::Player* player = m_VideoPlayer.Get();
  if (!player) {
    m_FailEvent();
    return;
  }
  player->Prepare();
}

// Keeps the picture's proportions inside the box. A 600 by 300 picture in a 300 by 200 box needs a
// height of 150 at full width, so the result is 300 by 150. In a 300 by 100 box the height is the
// limit and the result is 200 by 100. A size of zero or less returns the box unchanged.
engine::Vec2 Self::FitSize(engine::Vec2 box, int width, int height) {
  if (width <= 0 || height <= 0) return box;
  const float atFullWidth = box.x / float(width) * float(height);
  if (box.y > atFullWidth) return {box.x, atFullWidth};
  return {box.y / float(height) * float(width), box.y};
}

void Self::Show() {
  AppLovinNativeImage* panel = m_NativeImage.Get();
  if (!panel) {
    m_FailEvent();
    return;
  }
  // With nothing ready, the caller is told of the failure at once and a new request starts; its
  // result serves a later Show, not this one.
  if (!m_IsLoadEnd) {
    m_FailEvent();
    LoadNAST();
    return;
  }
  engine::ui::TextureImage* raw = panel->m_RawImage.Get();
  if (raw && m_NativeData.m_MainImage) {
    if (auto* rect = raw->node()->Get<engine::ui::RectLayout>()) {
      const engine::Rect r = rect->LocalRect();
      rect->SetSizeDelta(FitSize({r.width, r.height}, m_NativeData.m_MainImage->m_Width,
                                 m_NativeData.m_MainImage->m_Height));
    }
  }
  if (m_IsVideo) {
    if (engine::video::Player* player = m_VideoPlayer.Get()) {
      // Video is drawn through the same picture element, as the player's output texture.
      if (raw) raw->SetTexture(player->OutputTexture());
      player->Play();
    }
  } else if (raw) {
    raw->SetTexture(m_LoadTexture);
  }
  panel->SetText(m_NativeData.m_HeadlineText ? m_NativeData.m_HeadlineText->m_Text : std::string(),
                 m_NativeData.m_MainText ? m_NativeData.m_MainText->m_Text : std::string());
  // Hide does not reset this. The scroll still stops then, because OnFrame also checks that the
  // picture is enabled.
  m_IsMove = true;
  panel->SetEnable(true);
  // Marks the loaded ad as used, so the next Show needs newly loaded media.
  m_IsLoadEnd = false;
}

void Self::Hide() {
  if (AppLovinNativeImage* panel = m_NativeImage.Get()) panel->SetEnable(false);
}

// Accepts null, which just leaves the source without a panel, and Show then reports a failure.
// Call it once per panel: the disable callback is replaced, but the click handler is added again
// on each call.
void Self::SetNativeImage(AppLovinNativeImage* panel) {
  m_NativeImage = panel;
  if (!panel) return;
  engine::Ref<Self> self = this;
  panel->m_DisableEvent = [self] {
    if (Self* s = self.Get()) s->DisableEvent();
  };
  if (auto* hooks = panel->node()->FindInSubtree<engine::ui::PointerHooks>(true)) {
    hooks->Add(engine::ui::PointerEventKind::Click, [self](engine::ui::PointerEventData&) {
      if (Self* s = self.Get()) s->ImageClick();
    });
  }
  // The panel stays hidden until Show has something to display.
  panel->SetEnable(false);
}

void Self::ImageClick() {
  const auto& click = m_NativeData.m_ClickAction;
  // The address is checked again right before it is opened, since m_NativeData is public and can
  // be filled by code other than ParseXML.
  if (!click || !IsHttps(click->m_Url)) return;
  engine::device::Device::OpenUrl(click->m_Url);
}
