/*
 * Puts a one-shot start into the shared Links::DevelopmentStart hook, which spawns the pop-up
 * template and gives the pop-up a play handler. The handler runs later, at the player's click, so
 * whatever it needs is captured by value.
 */
#include "app/ExtraStagePopupStart.h"

#include <fmt/format.h>

#include "content/templates/ExtraStagePopup.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"
#include "screens/scr_02_WorldMapExtraStagePoupCtrl.h"
#include "system/scr_00_00_SystemBaseLinks.h"

namespace app {
namespace {
using Popup = scr_02_WorldMapExtraStagePoupCtrl;
using Links = scr_00_00_SystemBaseLinks;

void Trace(const std::string& text) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent("extra-stage popup " + text);
}
}  // namespace

void InstallExtraStagePopupStart(const Options& o) {
  if (!o.extraStagePopup) return;
  const int stage = *o.extraStagePopup;
  Links::DevelopmentStart = [stage](engine::Ref<zorvFadeControl> fade) {
    if (zorvFadeControl* f = fade.Get()) f->m_FadeIN_Enable = true;
    engine::Node* n = engine::Spawn(engine::TemplateRef{content::kExtraStagePopupTemplate});
    if (Popup* p = n ? n->Get<Popup>() : nullptr) {
      // The click comes long after this start returns, so the handler keeps a Ref and asks it
      // again instead of trusting p.
      engine::Ref<Popup> self = p;
      p->_CallExtraStagePopup(static_cast<Popup::eFieldSTAGE>(stage), [self](Popup::Config* panel) {
        Trace(fmt::format("play stage {} ex {}", static_cast<int>(panel->m_eFieldID), panel->m_eExStageID));
        if (Popup* q = self.Get()) q->_ReqCloseStagePopup();
      });
    }
    // Cleared last, so a later request for the title is not answered with the pop-up again.
    Links::DevelopmentStart = nullptr;
    return true;
  };
}

}  // namespace app
