// Records: fields, dates, access lists enforced by the server, queries in creation order.
#include <gtest/gtest.h>

#include "tests/platform/backend/BackendTestUtil.h"

using namespace engine;
using namespace engine::backend;

namespace {
// Exercises record storage through two clients, a signed in as alice and b as bob. The tests fill
// records locally and save them. Most then read back through a new object made from the reference
// alone, so the checks see what the server holds and not what the test set. The helpers wrap the
// callback calls in Await and hand back the Error, which tests true on failure, so ASSERT_FALSE
// means the call succeeded.
class RecordsTest : public wftest::BackendTest {
 protected:
  // Sign-up has to come before aliceId is read, because CurrentUser is what supplies the id. A
  // failed assertion here returns at once, and gtest then skips the test body.
  void SetUp() override {
    BackendTest::SetUp();
    ASSERT_FALSE(SignUp(*a, "alice"));
    ASSERT_FALSE(SignUp(*b, "bob"));
    aliceId = a->CurrentUser()->ObjectId();
  }
  Error Save(Client& c, const std::shared_ptr<Record>& r) {
    return Await([&](Done d) { c.Save(r, d); });
  }
  Error Fetch(Client& c, const std::shared_ptr<Record>& r) {
    return Await([&](Done d) { c.Fetch(r, d); });
  }
  // The callback writes to out by reference, so the list is stored before d reports the end of the
  // call. A caller that must tell a failed query from an empty one passes err.
  std::vector<std::shared_ptr<Record>> Find(Client& c, const Query& q, Error* err = nullptr) {
    std::vector<std::shared_ptr<Record>> out;
    Error e = Await([&](Done d) {
      c.Find(q, [&out, d](const Error& e, std::vector<std::shared_ptr<Record>> rs) {
        out = std::move(rs);
        d(e);
      });
    });
    if (err) *err = e;
    return out;
  }
  std::string aliceId;
};
}  // namespace

TEST_F(RecordsTest, SaveFetchAndDeleteKeepEveryFieldKind) {
  auto contact = Record::Make("ContactData");
  ASSERT_FALSE(Save(*a, contact));
  auto player = Record::Make("PlayerData");
  player->Set("supID", contact->ToReference());
  player->Set("pig", IntArray{0, 1, 2, 3, 4, 5, 6, -7});
  // 2^40 is 1099511627776, too large for 32 bits, so a narrowed integer anywhere on the way would
  // show.
  player->Set("rare", int64_t{1} << 40);
  // The quote and the SQL after it must come back as plain text, see the matching check on the
  // copy.
  player->Set("note", "x'); DROP TABLE records;--");
  Error e;
  // Calls the client directly instead of the Save helper, so the id can be looked at before a
  // frame has delivered the answer.
  a->Save(player, [&](const Error& err) { e = err; });
  EXPECT_TRUE(player->ObjectId().empty());  // written when the answer arrives
  RunFrames(1);
  ASSERT_FALSE(e) << e.ToString();
  ASSERT_TRUE(IsObjectId(player->ObjectId()));
  EXPECT_EQ(player->CreateDate().Kind(), DateTimeKind::Utc);
  EXPECT_LE(player->CreateDate(), player->UpdateDate());
  EXPECT_GT(player->CreateDate().Year(), 2000);

  // Starts with only a class and an id, so every value checked below was sent by the server.
  auto copy = Record::FromReference(player->ToReference());
  ASSERT_FALSE(Fetch(*a, copy));
  EXPECT_EQ(copy->GetReference("supID"), contact->ToReference());
  EXPECT_EQ(copy->GetIntArray("pig"), (IntArray{0, 1, 2, 3, 4, 5, 6, -7}));
  EXPECT_EQ(copy->GetInt("rare"), int64_t{1} << 40);
  EXPECT_EQ(copy->GetString("note"), "x'); DROP TABLE records;--");
  EXPECT_EQ(copy->CreateDate(), player->CreateDate());

  // A save sends what was set and removed; other stored fields stay.
  auto partial = Record::FromReference(player->ToReference());
  partial->Set("rare", 3);
  ASSERT_FALSE(Save(*a, partial));
  // Only rare was set on this object, so the eight numbers came back with the answer to the save.
  EXPECT_EQ(partial->GetIntArray("pig")->size(), 8u);
  ASSERT_FALSE(Fetch(*a, copy));
  // Remove answers true because the fetch just above brought note in. That fetch also brought rare
  // as 3, so saving copy doesn't put 2^40 back.
  EXPECT_TRUE(copy->Remove("note"));
  ASSERT_FALSE(Save(*a, copy));
  ASSERT_FALSE(Fetch(*a, partial));
  EXPECT_FALSE(partial->Contains("note"));
  EXPECT_EQ(partial->GetInt("rare"), 3);

  ASSERT_FALSE(Await([&](Done d) { a->Delete(player, d); }));
  EXPECT_TRUE(Fetch(*a, copy).Is(codes::kNotFound));
  // Deleting is not idempotent: the second attempt reports that the record is gone.
  EXPECT_TRUE(Await([&](Done d) { a->Delete(player, d); }).Is(codes::kNotFound));
  EXPECT_TRUE(Fetch(*a, Record::FromReference({"ContactData", "NoSuchObject0000"})).Is(codes::kNotFound));
  // Another class under an existing id is not found either.
  EXPECT_TRUE(Fetch(*a, Record::FromReference({"LogData", contact->ObjectId()})).Is(codes::kNotFound));
}

TEST_F(RecordsTest, OwnerOnlyRecordIsRefusedToAnotherUser) {
  auto mine = Record::Make("PlayerData");
  mine->Set("pig", IntArray(8, 0));
  // The two flags are read and write. Public access is not granted, so bob gets in only through
  // the role.
  mine->SetAccessList(Acl().SetUser(aliceId, true, true).SetRole("admin", true, true));
  ASSERT_FALSE(Save(*a, mine));

  auto asBob = Record::FromReference(mine->ToReference());
  EXPECT_TRUE(Fetch(*b, asBob).Is(codes::kForbidden));
  // A refused fetch leaves the local record without the fields.
  EXPECT_FALSE(asBob->Contains("pig"));
  asBob->Set("pig", IntArray(8, 9));
  EXPECT_TRUE(Save(*b, asBob).Is(codes::kForbidden));
  EXPECT_TRUE(Await([&](Done d) { b->Delete(asBob, d); }).Is(codes::kForbidden));
  // A direct fetch is refused, but a query simply lists nothing for a record bob can't read.
  EXPECT_TRUE(Find(*b, Query("PlayerData")).empty());

  // Nobody signs in on this client, so it has neither alice's id nor a role to match.
  auto anonymous = MakeClient();
  EXPECT_TRUE(Fetch(*anonymous, Record::FromReference(mine->ToReference())).Is(codes::kForbidden));

  // The role reads it once the operator puts bob in it; the owner still does.
  ASSERT_FALSE(server->AddUserToRole("admin", b->CurrentUser()->ObjectId()));
  EXPECT_FALSE(Fetch(*b, Record::FromReference(mine->ToReference())));
  ASSERT_FALSE(Fetch(*a, mine));
  // Still zeros: bob's refused save of nines did not reach the stored record.
  EXPECT_EQ(mine->GetIntArray("pig"), IntArray(8, 0));
}

TEST_F(RecordsTest, PublicReadIsReadOnlyForOthers) {
  auto setting = Record::Make("GameSetting");
  setting->Set("changeHour", 4);
  setting->SetAccessList(Acl::PublicRead().SetUser(aliceId, true, true));
  ASSERT_FALSE(Save(*a, setting));

  auto seen = Record::FromReference(setting->ToReference());
  ASSERT_FALSE(Fetch(*b, seen));
  EXPECT_EQ(seen->GetInt("changeHour"), 4);
  EXPECT_EQ(seen->AccessList()->PublicAccess(), (Permission{true, false}));
  // Set changes only bob's local object; the refusal comes when he saves it.
  seen->Set("changeHour", 5);
  EXPECT_TRUE(Save(*b, seen).Is(codes::kForbidden));
  EXPECT_EQ(Find(*b, Query("GameSetting")).size(), 1u);

  auto open = Record::Make("LogData");  // no list: everyone reads and writes
  ASSERT_FALSE(Save(*a, open));
  auto bobsView = Record::FromReference(open->ToReference());
  bobsView->Set("storeLog", IntArray{});
  EXPECT_FALSE(Save(*b, bobsView));
}

TEST_F(RecordsTest, QueriesAnswerInCreationOrder) {
  std::vector<std::string> ids;
  for (int i = 0; i < 6; ++i) {
    auto r = Record::Make("LogData");
    // Even i gets p1 and odd i gets p2, so p1 owns 0, 2, 4 and p2 owns 1, 3, 5.
    r->Set("playerID", i % 2 ? "p2" : "p1");
    r->Set("n", i);
    // Bob saves number 3, so the order has to hold across users and not just within one client's
    // saves.
    ASSERT_FALSE(Save(i == 3 ? *b : *a, r));
    ids.push_back(r->ObjectId());
  }
  // Shares playerID p1 with the log records but has another class, so a query that ignored the
  // class would return it too.
  auto other = Record::Make("ContactData");
  other->Set("playerID", "p1");
  ASSERT_FALSE(Save(*a, other));

  auto numbers = [](const std::vector<std::shared_ptr<Record>>& rs) {
    std::vector<int64_t> out;
    // A record without an integer n shows up as -1 instead of dropping out of the comparison.
    for (const auto& r : rs) out.push_back(r->GetInt("n").value_or(-1));
    return out;
  };
  EXPECT_EQ(numbers(Find(*a, Query("LogData"))), (std::vector<int64_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(numbers(Find(*a, Query("LogData").WhereEqualTo("playerID", "p1"))), (std::vector<int64_t>{0, 2, 4}));
  // Conditions combine with "and": p2 alone matches 1, 3 and 5, and n equal to 3 leaves one.
  EXPECT_EQ(numbers(Find(*a, Query("LogData").WhereEqualTo("playerID", "p2").WhereEqualTo("n", 3))),
            (std::vector<int64_t>{3}));
  // objectId can be queried like a field, though a save that sets it is refused.
  EXPECT_EQ(numbers(Find(*a, Query("LogData").WhereEqualTo("objectId", ids[4]))), (std::vector<int64_t>{4}));
  EXPECT_EQ(numbers(Find(*a, Query("LogData").Limit(2))), (std::vector<int64_t>{0, 1}));
  EXPECT_TRUE(Find(*a, Query("LogData").WhereEqualTo("playerID", "p3")).empty());
  EXPECT_TRUE(Find(*a, Query("LogData").WhereEqualTo("n", "3")).empty());  // kinds must match
  EXPECT_TRUE(Find(*a, Query("NeverSaved")).empty());
}

TEST_F(RecordsTest, NamesAreCheckedByTheServer) {
  // Make accepts each of these names; the refusal arrives with the save or the query.
  for (const char* cls : {"", "1Player", "Player-Data", "Player Data", "x'; --", "_Player"}) {
    auto r = Record::Make(cls);
    EXPECT_TRUE(Save(*a, r).Is(codes::kBadRequest)) << cls;
    Error err;
    Find(*a, Query(cls), &err);
    EXPECT_TRUE(err.Is(codes::kBadRequest)) << cls;
  }
  // The first three are well formed but refused all the same; the rest break the naming rule with
  // a hyphen, a leading digit or no characters.
  for (const char* field : {"objectId", "createDate", "acl", "bad-key", "9lives", ""}) {
    auto r = Record::Make("PlayerData");
    r->Set(field, 1);
    EXPECT_TRUE(Save(*a, r).Is(codes::kBadRequest)) << field;
  }
  Error err;
  Find(*a, Query("PlayerData").WhereEqualTo("bad key", 1), &err);
  EXPECT_TRUE(err.Is(codes::kBadRequest));
  auto badRef = Record::Make("PlayerData");
  // The class name is fine here; the id is what gets the reference refused.
  badRef->Set("supID", Reference{"ContactData", "../x"});
  EXPECT_TRUE(Save(*a, badRef).Is(codes::kBadRequest));
}
