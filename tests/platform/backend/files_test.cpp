// Files: store, fetch, query and delete by name under access lists; the public area.
#include <gtest/gtest.h>

#include "platform/net/Http.h"
#include "tests/platform/backend/BackendTestUtil.h"

using namespace engine;
using namespace engine::backend;

namespace {
// The helpers turn calls with callbacks into plain ones: Await returns only after the answer, so
// the lambdas may capture locals by reference.
class FilesTest : public wftest::BackendTest {
 protected:
  // Leaving out the list has two meanings: a new file is open to everyone, and a file already
  // stored keeps the list it has.
  Error Store(Client& c, const std::string& name, const std::string& bytes, std::optional<Acl> acl = std::nullopt) {
    auto v = crypto::AsBytes(bytes);
    return Await([&](Done d) { c.SaveFile(name, crypto::Bytes(v.begin(), v.end()), acl, d); });
  }
  // The output is also overwritten when the fetch fails, so read it only after checking the
  // returned error.
  Error Load(Client& c, const std::string& name, std::string* out = nullptr) {
    return Await([&](Done d) {
      c.FetchFile(name, [out, d](const Error& e, crypto::Bytes bytes) {
        if (out) *out = crypto::ToString(bytes);
        d(e);
      });
    });
  }
  // A failed query fails the test here and gives an empty list. Callers that expect no match rely
  // on this to tell the two apart.
  std::vector<FileInfo> Query(Client& c, const FileQuery& q) {
    std::vector<FileInfo> out;
    EXPECT_FALSE(Await([&](Done d) {
      c.FindFiles(q, [&out, d](const Error& e, std::vector<FileInfo> infos) {
        out = std::move(infos);
        d(e);
      });
    }));
    return out;
  }
  // One frame is enough because the host answers inside the process. An operation still open after
  // it fails the test.
  net::HttpOperationPtr Get(const std::string& url) {
    auto op = net::Http::Get(url, net::HttpKind::Bytes);
    RunFrames(1);
    EXPECT_TRUE(op->done);
    return op;
  }
};
}  // namespace

TEST_F(FilesTest, MissingFileAnswersE404001) {
  Error e = Load(*a, "InheritanceData_ABC_XYZ234.json");
  EXPECT_EQ(e.kind, ErrorKind::Service);
  EXPECT_EQ(e.code, "E404001");
  EXPECT_TRUE(Await([&](Done d) { a->DeleteFile("nothing.txt", d); }).Is(codes::kNotFound));
}

TEST_F(FilesTest, StoreFetchQueryAndDelete) {
  // The length is given because the text holds a zero byte: 6 + 1 + 5 + 1 = 13. Without it the
  // string would end after "sealed", and binary content would go untested.
  const std::string content("sealed\0bytes\xff", 13);
  ASSERT_FALSE(Store(*a, "InheritanceData_S1_C1.json", content));
  ASSERT_FALSE(Store(*a, "dbgInfo_20260101_000000.txt", "log"));
  std::string got;
  ASSERT_FALSE(Load(*b, "InheritanceData_S1_C1.json", &got));  // no list: other accounts read it
  EXPECT_EQ(got, content);

  auto found = Query(*b, FileQuery::ByName("InheritanceData_S1_C1.json"));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "InheritanceData_S1_C1.json");
  EXPECT_EQ(found[0].size, content.size());
  EXPECT_EQ(found[0].createDate.Kind(), DateTimeKind::Utc);
  // Names match as a whole, so a name that lacks only the last part finds nothing.
  EXPECT_TRUE(Query(*b, FileQuery::ByName("InheritanceData_S1_.json")).empty());
  auto all = Query(*b, FileQuery::All());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].name, "dbgInfo_20260101_000000.txt");  // creation order

  ASSERT_FALSE(Store(*a, "InheritanceData_S1_C1.json", "v2"));  // replaced in place
  ASSERT_FALSE(Load(*a, "InheritanceData_S1_C1.json", &got));
  EXPECT_EQ(got, "v2");
  // A replaced file keeps its place in creation order and stays ahead of the log stored after it.
  EXPECT_EQ(Query(*b, FileQuery::All())[0].name, "InheritanceData_S1_C1.json");

  // A file without a list may also be deleted by a client other than the one that stored it.
  ASSERT_FALSE(Await([&](Done d) { b->DeleteFile("InheritanceData_S1_C1.json", d); }));
  EXPECT_TRUE(Load(*a, "InheritanceData_S1_C1.json").Is(codes::kNotFound));
}

TEST_F(FilesTest, NamesAreCheckedLikePackageNames) {
  // Names are refused, not cleaned up, and "a..b" is refused even though it has no separator.
  // Fetching checks the name before looking it up, so the answer is a bad request and not a
  // missing file.
  for (const char* bad : {"", ".", "..", "../secret", "a/b", "a\\b", "a..b", "x y", "semi;colon", "caf\xc3\xa9",
                          "/abs", "name?q"}) {
    EXPECT_TRUE(Store(*a, bad, "x").Is(codes::kBadRequest)) << bad;
    EXPECT_TRUE(Load(*a, bad).Is(codes::kBadRequest)) << bad;
  }
  EXPECT_TRUE(Store(*a, std::string(256, 'a'), "x").Is(codes::kBadRequest));
  EXPECT_FALSE(Store(*a, "ok_name-1.2.json", "x"));
}

TEST_F(FilesTest, AccessListsGuardFiles) {
  ASSERT_FALSE(SignUp(*a, "alice"));
  ASSERT_FALSE(SignUp(*b, "bob"));
  // Naming a single user shuts out everyone else. The second file below adds reading for all, but
  // writing stays with the owner.
  Acl ownerOnly = Acl().SetUser(a->CurrentUser()->ObjectId(), true, true);
  ASSERT_FALSE(Store(*a, "private.txt", "mine", ownerOnly));
  ASSERT_FALSE(Store(*a, "shared.txt", "read me", Acl::PublicRead().SetUser(a->CurrentUser()->ObjectId(), true, true)));

  EXPECT_TRUE(Load(*b, "private.txt").Is(codes::kForbidden));
  EXPECT_TRUE(Store(*b, "private.txt", "overwrite").Is(codes::kForbidden));
  EXPECT_TRUE(Await([&](Done d) { b->DeleteFile("private.txt", d); }).Is(codes::kForbidden));
  // A query leaves out files the caller may not read instead of failing, while a fetch by name is
  // answered as forbidden.
  EXPECT_TRUE(Query(*b, FileQuery::ByName("private.txt")).empty());
  EXPECT_FALSE(Load(*b, "shared.txt"));
  EXPECT_TRUE(Store(*b, "shared.txt", "overwrite").Is(codes::kForbidden));

  std::string got;
  ASSERT_FALSE(Load(*a, "private.txt", &got));
  EXPECT_EQ(got, "mine");
  // No list is sent here. If that reset the file to open, the load by the other account below
  // would succeed.
  ASSERT_FALSE(Store(*a, "private.txt", "mine v2"));  // keeps its list
  EXPECT_TRUE(Load(*b, "private.txt").Is(codes::kForbidden));
}

TEST_F(FilesTest, InProcessHostServesPublicFilesOnly) {
  ASSERT_TRUE(server->PutFile("newslist_en.json", crypto::AsBytes("{\"news\":[]}"), Acl::PublicRead()).Ok());
  ASSERT_TRUE(server->PutFile("pkg_stage01_android", crypto::AsBytes("PKG"), Acl::PublicRead()).Ok());
  ASSERT_TRUE(server->PutFile("secret.txt", crypto::AsBytes("no"), Acl().SetRole("admin", true, true)).Ok());

  auto news = Get(server->PublicFileUrl("newslist_en.json"));
  ASSERT_TRUE(news->Succeeded()) << news->error;
  EXPECT_EQ(news->status, 200);
  EXPECT_EQ(news->Text(), "{\"news\":[]}");
  // The game's prefix ends in "/", so its addresses hold two slashes.
  auto pkg = Get(server->Options().publicFilesPrefix + "//pkg_stage01_android");
  ASSERT_TRUE(pkg->Succeeded()) << pkg->error;
  EXPECT_EQ(pkg->Text(), "PKG");

  const std::string prefix = server->Options().publicFilesPrefix;
  const std::string host = kPublicFilesHost;
  // A private file and an absent one give the same 404, so the answer does not tell whether a name
  // exists. An encoded slash, a path outside the prefix and another app's folder end the same way.
  for (const std::string& url : {server->PublicFileUrl("secret.txt"), server->PublicFileUrl("absent.json"),
                                 server->PublicFileUrl("..%2fsecret.txt"), host + "/secret.txt",
                                 host + "/apps/other/publicFiles/newslist_en.json"}) {
    auto op = Get(url);
    EXPECT_TRUE(op->httpError) << url;
    EXPECT_EQ(op->status, 404) << url;
  }
  // Dropping the 5 letters of "https" and putting "http" in front gives the same address without
  // TLS. It fails as a network error, not with a status.
  auto plain = Get("http" + server->PublicFileUrl("newslist_en.json").substr(5));
  EXPECT_TRUE(plain->networkError);
}
