/*
 * Turns a tap on a piece of hub furniture into a request for its screen, followed by its sound.
 * Taps are refused during a fade, a scene load or a record change. The two static checks are
 * separate so that the record player can use the weaker one.
 */
#include "home/scr_01_01_Room102TouchObjectCtrl.h"

#include <string>

#include "framework/zorvFadeControl.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvUtilSoundManager.h"
#include "home/HomeTrace.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_Room102Ctrl.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "system/scr_00_00_SystemBaseControl.h"

namespace {
using Touch = scr_01_01_Room102TouchObjectCtrl;
using Id = Touch::eR102TouchObjectID;
using Ctl = scr_00_00_SystemBaseControl;
}  // namespace

bool Touch::IsFadeOrLoad() {
  // The mere existence of a fade control counts as a fade.
  if (engine::Exists<zorvFadeControl>()) return true;
  zorvSceneManager* sm = zorvSceneManager::refacc.Get();
  return sm && sm->IsLoadScene();
}

bool Touch::IsTouchBlocked() {
  if (IsFadeOrLoad()) return true;
  // In a room other than the hub the cast gives null, and only a fade or load blocks.
  auto* hub = dynamic_cast<scr_01_01_Room102Ctrl*>(scr_01_00_HomeBaseControl::_GetNowRoomBaselCtrl());
  return hub && hub->IsRecordChanging();
}

void Touch::OnCreate() {
  engine::Ref<Touch> self(this);
  m_AtachOnClickEvent.Connect([self] {
    if (Touch* t = self.Get()) t->OnClickTouchObject();
  });
}

void Touch::OnClickTouchObject() {
  if (IsTouchBlocked()) return;
  engine::Log::Info("Touch Object {}", engine::EnumName(m_TouchObjectID));
  home::TraceLine("hub touch " + std::string(engine::EnumName(m_TouchObjectID)));
  switch (m_TouchObjectID) {
    case Id::Canvas: Ctl::_RequestToWorldMap(false, false); break;
    case Id::Gallery: Ctl::_RequestToGallery(); break;
    case Id::Closet: Ctl::_RequestToCloset(); break;
    case Id::Gift: Ctl::_RequestToGift(); break;
    case Id::SketchBook: Ctl::_RequestToSketchBook(); break;
    // Unknow and Gramophone open no screen but still reach the sound below.
    default: break;
  }
  if (auto* sound = zorvUtil::SoundManager::Instance(); sound && m_AudioClip_Touch) {
    sound->PlaySE(m_AudioClip_Touch, 0.0f, nullptr, false);
  }
}
