// The server-side deletion of the player's account, one step at a time; the first
// failure reports and ends it.
#include <string>

#include "data/ConstantDefines.h"
#include "online/zorvNCMBAnswer.h"
#include "online/zorvNCMBDataStoreManager.h"
#include "online/zorvNCMBServerPlayerData.h"
#include "platform/backend/Backend.h"

namespace zorvNCMB {
namespace {

using eERROR_LIST = DataStoreManager::eERROR_LIST;
using engine::backend::Backend;
using engine::backend::Query;
using engine::backend::Record;
using Class = ConstantDefines::NCMBDataStoreClass;
using Key = ConstantDefines::NCMBDataStoreKey;

// Looked up at every step: the client may have been replaced meanwhile.
engine::backend::Client& Cl() { return Backend::Instance(); }

// Sends the request and hands back its answer slot, to be awaited.
template <typename F>
AnswerPtr Ask(F&& send) {
  auto a = std::make_shared<Answer>();
  send(a);
  return a;
}

void Report(const DataStoreManager::RemoveCallBack& cb, eERROR_LIST e, const std::string& supportId,
            const AnswerPtr& answer) {
  if (answer && answer->error) engine::Log::Info("RemovePlayerData: {}", answer->error.ToString());
  cb(e, supportId);
}

}  // namespace

engine::Task DataStoreManager::RemoveTask(RemoveCallBack cb) {
  std::string supportId;

  // 1. The push installation, when this device has saved one.
  if (Cl().CurrentInstallation()->IsSaved()) {
    auto a = Ask([&](const AnswerPtr& p) { Cl().DeleteInstallation(Fill(p)); });
    co_await WaitFor(a);
    if (a->error) co_return Report(cb, eERROR_LIST::DEL_RETRY, "", a);
  }

  // 2. The player record.
  auto user = Cl().CurrentUser();
  auto ref = user ? PlayerDataReference(*user) : std::nullopt;
  if (!ref) co_return Report(cb, eERROR_LIST::DEL_RETRY, "", nullptr);
  auto player = Record::FromReference(*ref);
  {
    auto a = Ask([&](const AnswerPtr& p) { Cl().Fetch(player, Fill(p)); });
    co_await WaitFor(a);
    if (a->error) co_return Report(cb, eERROR_LIST::DEL_RETRY, "", a);
  }

  // 3. Its contact record, whose object id is the support id.
  auto contactRef = player->GetReference(Key::SUPPORT_ID);
  if (!contactRef) {
    engine::Log::Warning("RemovePlayerData: the player record's '{}' is not a reference", Key::SUPPORT_ID);
    co_return Report(cb, eERROR_LIST::DEL_RETRY, "", nullptr);
  }
  auto contact = Record::FromReference(*contactRef);
  {
    auto a = Ask([&](const AnswerPtr& p) { Cl().Fetch(contact, Fill(p)); });
    co_await WaitFor(a);
    if (a->error) co_return Report(cb, eERROR_LIST::DEL_RETRY, "", a);
  }
  supportId = contact->ObjectId();

  // 4. Every log record of the player, all deletes at once.
  {
    auto found = Ask([&](const AnswerPtr& p) {
      Cl().Find(Query(Class::LOG_DATA).WhereEqualTo(Key::PLAYER_ID, player->ObjectId()), FillRecords(p));
    });
    co_await WaitFor(found);
    if (found->error) co_return Report(cb, eERROR_LIST::DEL_RETRY, "", found);
    std::vector<AnswerPtr> deletes;
    for (const auto& log : found->records) {
      deletes.push_back(Ask([&](const AnswerPtr& p) { Cl().Delete(log, Fill(p)); }));
    }
    for (const auto& d : deletes) co_await WaitFor(d);
    bool failed = false;
    for (const auto& d : deletes) {
      if (!d->error) continue;
      Report(cb, eERROR_LIST::DEL_FAIL, supportId, d);
      failed = true;
    }
    if (failed) co_return;
  }

  // 5. The player record.
  {
    auto a = Ask([&](const AnswerPtr& p) { Cl().Delete(player, Fill(p)); });
    co_await WaitFor(a);
    if (a->error) co_return Report(cb, eERROR_LIST::DEL_FAIL, supportId, a);
  }

  // 6. The contact record, found by its object id.
  {
    auto found = Ask([&](const AnswerPtr& p) {
      Cl().Find(Query(Class::CONTACT_DATA).WhereEqualTo(Key::OBJECT_ID, supportId), FillRecords(p));
    });
    co_await WaitFor(found);
    if (found->error || found->records.empty()) co_return Report(cb, eERROR_LIST::DEL_FAIL, supportId, found);
    auto a = Ask([&](const AnswerPtr& p) { Cl().Delete(found->records.front(), Fill(p)); });
    co_await WaitFor(a);
    if (a->error) co_return Report(cb, eERROR_LIST::DEL_FAIL, supportId, a);
  }

  // 7. The user.
  {
    auto a = Ask([&](const AnswerPtr& p) { Cl().DeleteCurrentUser(Fill(p)); });
    co_await WaitFor(a);
    if (a->error) co_return Report(cb, eERROR_LIST::DEL_FAIL, supportId, a);
  }

  m_RemoveCallBack = nullptr;
  cb(eERROR_LIST::NONE, "");
}

}  // namespace zorvNCMB
