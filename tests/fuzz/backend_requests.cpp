// The backend stand-in's records and files from outside: a class name, the fields as the
// stored JSON form, a query value and a file. Whatever is accepted is stored, found by
// its fields, fetched back unchanged and deleted; nothing else crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/backend/Server.h"
#include "platform/formats/Json.h"
#include "tests/fuzz/support/FuzzInput.h"

namespace {
std::shared_ptr<engine::backend::Server> g_server;
std::string g_session;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  engine::backend::ServerOptions o;
  o.passwordIterations = 1;
  g_server = engine::backend::Server::InMemory(o);
  auto in = g_server->SignUp("fuzzer", "fuzz-password");
  if (!in.Ok()) std::abort();
  g_session = in.value.session;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace engine::backend;
  const auto parts = fuzz::Parts(fuzz::Text(data, size), 4);
  const std::string className(parts[0]);
  auto json = engine::json::Parse(parts[1], 16);
  if (json) {
    if (auto fields = FieldsFromJson(*json)) {
      Record r(className);
      r.ReplaceFields(*fields);
      auto saved = g_server->SaveRecord(g_session, r);
      if (saved.Ok()) {
        const std::string id = saved.value.ObjectId();
        auto back = g_server->FetchRecord(g_session, className, id);
        if (!back.Ok() || back.value.AllFields() != *fields) std::abort();
        Query q(className);
        if (!fields->empty()) q.WhereEqualTo(fields->begin()->first, fields->begin()->second);
        auto found = g_server->FindRecords(g_session, q);
        if (!found.Ok()) std::abort();
        if (g_server->DeleteRecord(g_session, className, id).Failed()) std::abort();
      }
    }
  }
  Query q(className);
  q.WhereEqualTo(std::string(parts[2]), Value(std::string(parts[3])));
  (void)g_server->FindRecords(g_session, q);
  const std::string fileName(parts[2]);
  auto file = g_server->SaveFile(g_session, fileName, engine::crypto::AsBytes(parts[3]), std::nullopt);
  if (file.Ok()) {
    auto bytes = g_server->FetchFile(g_session, fileName);
    if (!bytes.Ok() || engine::crypto::ToString(bytes.value) != parts[3]) std::abort();
    (void)g_server->DeleteFile(g_session, fileName);
  }
  return 0;
}
