#pragma once
// The later stages' script tests: the get fixture (hub, HUD carousel, quest steps, a
// queue that keeps requests) with the real field sound over a sound manager, and helpers
// for the field touch tracker, effect counts and the "field ..." lines.
#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "platform/audio/Source.h"
#include "tests/field/FieldGetFixture.h"
#include "tests/support/TestClips.h"

namespace fieldtest {

class StageScriptTest : public FieldGetTest {
 protected:
  using Q = scr_03_91_FieldQueStepMngCtrl;
  using TchState = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;
  void SetUp() override {
    FieldGetTest::SetUp();
    engine::Node::Create("SoundManager")->Add<zorvUtil::SoundManager>();
    snd = std::make_shared<scr_03_91_FieldSoundMngCtrl>();
    hub->SoundMngCtrl = snd;
    snd->Init(hub.Get());
    hub->m_pQueStepMngCtrl = std::make_shared<scr_03_91_FieldQueStepMngCtrl>(hub.Get(), nullptr);
    RunFrames(1);
  }
  // A sound of the given length on a node of its own.
  scr_03_00_FieldAudioClipData* Se(const std::string& name, float seconds = 20.0f) {
    auto* d = engine::Node::Create(name)->Add<scr_03_00_FieldAudioClipData>().Get();
    d->AudioClipData = wftest::MakeClip("Sounds/" + name, seconds);
    d->UseAudioMixer = false;
    return d;
  }
  // Players of the sound the field keeps listed.
  int Playing(const scr_03_00_FieldAudioClipData* d) const {
    int n = 0;
    for (const auto& p : snd->m_arySndPlayerSE)
      if (p && p->m_Source && p->m_Source->GetClip() == d->AudioClipData && p->IsPlay()) ++n;
    return n;
  }
  void Touch(TchState s, engine::Vec2 pos = engine::Vec2(0.0f)) {
    hub->m_pTchMngCtrl->m_pTchCtrl->m_eState = s;
    hub->m_pTchMngCtrl->m_pTchCtrl->m_vPos = pos;
  }
  // The "field <prefix>..." lines, from the prefix on.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : trace)
      if (auto i = l.find("field " + prefix); i != std::string::npos) out.push_back(l.substr(i + 6));
    return out;
  }
  Q& Quests() { return *hub->m_pQueStepMngCtrl; }
  // Selects the item (0: an empty slot) in the carousel.
  void Select(int code) {
    if (code != 0) {
      ui->SelectItemCodeEX_StoreObject(code);
      return;
    }
    for (size_t i = 0; i < ui->m_lstStoreObjects.size(); ++i)
      if (ui->m_lstStoreObjects[i]->IsEmpty()) ui->SetSelStoreObjIdx(static_cast<int>(i));
  }

  std::shared_ptr<scr_03_91_FieldSoundMngCtrl> snd;
};

}  // namespace fieldtest
