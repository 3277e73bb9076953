#pragma once
// A hub with a loaded stage, the HUD's get sequence objects and picture, a small item
// list, and a queue that keeps each request with its callbacks for the test to start and
// end: the fixture of the get and use rules and their hosts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "platform/storage/Asset.h"
#include "tests/field/FieldOwnerFixture.h"

namespace fieldtest {

inline std::shared_ptr<engine::TextAsset> List(const std::string& s) {
  return std::make_shared<engine::TextAsset>("ItemCodeList", engine::crypto::Bytes(s.begin(), s.end()));
}

// Rows 0 to 5 as the codes go; row 5 has two uses, row 2 belongs to an extra stage too.
inline const char* kList =
    "{\"m_strStageCode\":\"STAGE00\",\"m_strExStageCode\":\"\",\"m_strCode\":\"NONE\",\"m_strName\":\"\"}\n"
    "{\"m_strStageCode\":\"STAGE01\",\"m_strExStageCode\":\"\",\"m_strCode\":\"CHILD_FROG\",\"m_strName\":\"frog\"}\n"
    "{\"m_strStageCode\":\"STAGE01\",\"m_strExStageCode\":\"EX0101\",\"m_strCode\":\"HASU\",\"m_strName\":\"leaf\"}\n"
    "not a row\n"
    "{\"m_strStageCode\":\"STAGE02\",\"m_strExStageCode\":\"\",\"m_strCode\":\"FOLK\",\"m_strName\":\"fork\"}\n"
    "{\"m_strStageCode\":\"STAGE02\",\"m_strExStageCode\":\"\",\"m_strCode\":\"COIN\",\"m_strName\":\"coin\",\"m_iUseCnt\":2}\n";

// A queue that keeps each request with its callbacks, for the test to start and end.
struct Req {
  std::string seq;
  scr_03_95_TouchEventBaseCtrl* booter = nullptr;
  std::function<void()> start, complete;
  bool proxy = false;
};
struct KeepEvSeq : RecEvSeq {
  std::vector<Req> reqs;
  void ReqPlaySequence(engine::Node* seq, scr_03_95_TouchEventBaseCtrl* ev, Callback fpStart, Callback,
                       Callback fpComplete, bool proxy) override {
    reqs.push_back({seq ? seq->Name() : "none", ev, std::move(fpStart), std::move(fpComplete), proxy});
    Note("play " + reqs.back().seq);
  }
};

class FieldGetTest : public FieldOwnerTest {
 protected:
  using Items = scr_03_91_FieldItemMngCtrl;
  void SetUp() override {
    FieldOwnerTest::SetUp();
    stage->Stage = Hub::eFieldStageID::_02;
    ui->m_pFieldMngCtrl = hub;
    items = hub->m_pItemMngCtrl.Get();
    paints = hub->m_pPaintMngCtrl.Get();
    items->Init(hub.Get(), List(kList));
    hub->EventSequenceMngCtrl = queue = std::make_shared<KeepEvSeq>();
    picture = engine::Node::Create("Get_Item");
    picture->Activate(false);
    ui->GetItemSeqDrawObj = picture;
    ui->GetPaintEffObj = engine::Node::Create("GetPaintEffect");
    ui->GetPaintEffObj->Activate(false);
    ui->SeqObjGetItemIN = engine::Node::Create("ItemIN");
    ui->SeqObjGetItemOUT = engine::Node::Create("ItemOUT");
    ui->SeqObjGetPaintIN = engine::Node::Create("PaintIN");
    ui->SeqObjGetPaintOUT = engine::Node::Create("PaintOUT");
    balloon = engine::Node::Create("bln")->Add<scr_03_95_TEC_BalloonCtrl>().Get();
  }
  // A component made on an inactive node, set up, then switched on (created and enabled
  // with its fields as the scene gives them), started by a frame.
  template <typename T, typename F>
  T* Make(const std::string& name, F&& configure) {
    engine::Node* n = engine::Node::Create(name);
    n->Activate(false);
    T* c = n->Add<T>().Get();
    configure(*c);
    n->Activate(true);
    RunFrames(1);
    return c;
  }
  void Loading(bool on) {
    stage->m_eLoadProcState = on ? scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::LOADING
                                 : scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE;
  }
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (const Req& r : queue->reqs) out.push_back(r.seq);
    return out;
  }
  // Plays the latest request through: its start, then its completion.
  void Finish(const std::string& seq) {
    for (auto it = queue->reqs.rbegin(); it != queue->reqs.rend(); ++it) {
      if (it->seq != seq) continue;
      if (it->start) it->start();
      if (it->complete) it->complete();
      return;
    }
    ADD_FAILURE() << "no request for " << seq;
  }
  std::vector<int> StoreCodes() const {
    std::vector<int> out;
    for (const auto& s : ui->GetStoreObjects()) out.push_back(s->m_iCode);
    return out;
  }

  Items* items = nullptr;
  scr_03_91_FieldPaintMngCtrl* paints = nullptr;
  std::shared_ptr<KeepEvSeq> queue;
  engine::Node* picture = nullptr;
  scr_03_95_TEC_BalloonCtrl* balloon = nullptr;
};

}  // namespace fieldtest
