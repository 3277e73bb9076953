// The source's life: the single instance, the start, the per-frame steps, the request
// and the stored answer.
#include "online/AppLovinNative.h"

#include "online/AdsManager.h"
#include "online/AppLovinNativeImage.h"
#include "platform/anim/video/Player.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/device/Files.h"
#include "platform/formats/Xml.h"
#include "platform/net/Http.h"
#include "platform/ui/Image.h"

namespace {
using Self = AppLovinNative;
// A function-local static is built on first use, so it does not depend on the order in which other
// statics are initialized.
engine::Ref<Self>& Live() {
  static engine::Ref<Self> live;
  return live;
}
// The text is dropped when no AdsManager is found.
void Debug(const std::string& text) {
  if (AdsManager* m = engine::FindFirst<AdsManager>()) m->DispDebugInfo(text);
}
}  // namespace

void Self::OnCreate() { ServiceCheck(Live()); }

void Self::OnStart() { StartOnce(); }

void Self::StartOnce() {
  // StartOnce may be called ahead of OnStart. Without this guard the later OnStart would put the
  // step back to AGREE_WAIT after consent had arrived and add the player handlers twice.
  if (m_Started) return;
  m_Started = true;
  m_eStep = eSTEP_LIST::AGREE_WAIT;
  if (!m_VideoPlayer) m_VideoPlayer = node()->FindInSubtree<engine::video::Player>(true);
  if (engine::video::Player* player = m_VideoPlayer.Get()) {
    // The handlers hold a Ref and test it on each event, so an event that arrives after this
    // component is gone does nothing.
    engine::Ref<Self> self = this;
    player->prepared += [self](engine::video::Player&) {
      Self* s = self.Get();
      if (!s) return;
      engine::Log::Info("load end:native");
      s->m_IsLoadEnd = true;
      s->m_ErrorCount = 0;
    };
    player->errorReceived += [self](engine::video::Player&, const std::string& message) {
      Self* s = self.Get();
      if (!s) return;
      engine::Log::Info("error:{}", message);
      // An error on the stored answer ends in Fail, since there is nothing older to fall back on.
      // In other steps it goes to the counted retry.
      if (s->m_eStep == eSTEP_LIST::PREV_AD_WAIT) {
        s->Fail();
      } else {
        s->m_eStep = eSTEP_LIST::RELOAD_START;
      }
    };
  }
  engine::Ref<Self> self = this;
  if (AppLovinNativeImage* panel = m_NativeImage.Get()) panel->m_DisableEvent = [self] {
    if (Self* s = self.Get()) s->DisableEvent();
  };
}

// Detaches the callback so that the panel's own later deactivation does not start a request
// through this source.
void Self::OnDeactivate() {
  if (AppLovinNativeImage* panel = m_NativeImage.Get()) panel->m_DisableEvent = nullptr;
}

// Starts the first request only from AGREE_WAIT. A call before StartOnce stores the two flags but
// moves nothing, so StartOnce has to come first. Later calls change what the next request sends.
void Self::SetSetting(bool agreed, bool child) {
  m_IsGdpr = agreed;
  m_IsChild = child;
  if (m_eStep == eSTEP_LIST::AGREE_WAIT) m_eStep = eSTEP_LIST::START;
}

void Self::Fail() {
  m_FailEvent();
  m_ErrorCount = 0;
  // Set after the event, so it overrides a step that a listener may have set. OnFrame has no case
  // for FAIL, so retries stop here, but Show or DisableEvent can still start a new request.
  m_eStep = eSTEP_LIST::FAIL;
}

// Steps without a case, such as AGREE_WAIT, MAIN, NONE and PREV_AD_WAIT, idle until SetSetting, a
// finished download or a player event changes them.
void Self::OnFrame() {
  AppLovinNativeImage* panel = m_NativeImage.Get();
  if (m_IsMove && panel && panel->m_RawImage && panel->m_RawImage->IsEnabledInTree()) panel->MoveHeadline();
  switch (m_eStep) {
    case eSTEP_LIST::START:
      LoadNAST();
      m_eStep = eSTEP_LIST::MAIN;
      break;
    case eSTEP_LIST::RELOAD_START:
      // Failures 1 to 4 each wait a second and ask again; the fifth makes the count 5 and turns to
      // the stored answer. The count returns to 0 once media is ready or Fail runs.
      if (++m_ErrorCount > 4) {
        m_eStep = eSTEP_LIST::PREV_AD_LOAD;
      } else {
        m_WaitTime = 1.0f;
        m_eStep = eSTEP_LIST::WAIT;
      }
      break;
    case eSTEP_LIST::WAIT:
      m_WaitTime -= engine::Engine::Current().Time().delta;
      if (m_WaitTime < 0.0f) m_eStep = eSTEP_LIST::RELOAD;
      break;
    case eSTEP_LIST::RELOAD:
      LoadNAST();
      // Idles while the request runs; GetNAST or the media load sets RELOAD_START again if it
      // fails.
      m_eStep = eSTEP_LIST::NONE;
      break;
    case eSTEP_LIST::PREV_AD_LOAD: {
      const auto file = engine::device::Files::TemporaryCacheFolder() / kNastFileName;
      auto text = engine::device::Files::ReadText(file);
      const bool closed = text && text->find("</NAST>") != std::string::npos;
      if (!text || (closed && !engine::xml::Document::Parse(*text, kMaxAnswerBytes).Ok())) {
        Fail();
      } else {
        // Must be set before AnalyzeNast, which starts the media load. The error paths read this
        // step to choose Fail over another retry.
        m_eStep = eSTEP_LIST::PREV_AD_WAIT;
        if (AnalyzeNast(*text)) m_eStep = eSTEP_LIST::FAIL;
      }
      break;
    }
    default:
      break;
  }
}

std::string Self::RequestUrl() const {
  // Consent counts only for a player who is not a child: agreed and child together still send
  // huc=false and dnt=1.
  const bool adult = m_IsGdpr && !m_IsChild;
  std::string url = "https://" + m_EndpointHost + "/ad?sdk_key=" + m_SDKKey + "&package_name=" + m_PackageName +
                    "&format=nast&size=NATIVE&platform=ios";
  url += adult ? "&huc=true&dnt=0" : "&huc=false&dnt=1";
  url += "&network=wifi&locale=ja_JP";
  if (m_IsVideo) url += "&accept=video&require=video";
  return url;
}

void Self::LoadNAST() {
  Debug(std::string("RequestNative:") + (m_IsGdpr ? "True" : "False") + ":" + (m_IsChild ? "True" : "False"));
  StartTask(GetNAST());
}

engine::Task Self::GetNAST() {
  const std::string url = RequestUrl();
  engine::Log::Info("{}", url);
  engine::net::HttpOptions options;
  options.maxBytes = kMaxAnswerBytes;
  options.owner = engine::Ref<engine::Object>(this);
  auto op = engine::net::Http::Get(url, engine::net::HttpKind::Text, std::move(options));
  co_await op;
  if (op->networkError || op->httpError) {
    engine::Log::Info("{}", op->error);
    // Only asks for a retry; OnFrame does the counting and the waiting.
    m_eStep = eSTEP_LIST::RELOAD_START;
    co_return;
  }
  const std::string answer = op->Text();
  Debug(answer);
  // True means error. An answer is stored only once it has parsed, so a broken one does not
  // replace the last good file that PREV_AD_LOAD reads. Its picture or video may still fail
  // afterwards.
  if (AnalyzeNast(answer)) {
    m_eStep = eSTEP_LIST::RELOAD_START;
  } else {
    SaveNASTFile(answer);
  }
}

void Self::SaveNASTFile(const std::string& text) {
  const auto folder = engine::device::Files::TemporaryCacheFolder();
  if (folder.empty() || !engine::device::Files::WriteText(folder / kNastFileName, text)) {
    // A failed write is only logged, because the current ad is already loading from memory; what
    // is lost is the update of the fallback.
    engine::Log::Warning("AppLovinNative: the answer could not be stored");
  }
}

void Self::DisableEvent() {
  // Fetches the next ad once the panel has gone away, but not while this source's own node is
  // inactive.
  if (node() && node()->IsActiveInTree()) LoadNAST();
}
