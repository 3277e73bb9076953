// What the HTTP client accepts as an address.
#include <gtest/gtest.h>

#include "platform/net/Url.h"

using engine::net::ParseUrl;

// Scheme and host come back in lower case. The path keeps its double slash, the query loses its
// "?" and the fragment is dropped. A missing path becomes "/", while a missing port stays -1 for
// the caller to handle. IPv6 hosts keep their brackets.
TEST(UrlTest, SplitsSchemeHostPortPathAndQuery) {
  auto u = ParseUrl("HTTPS://Mb.Example.COM:8443/2013-09-01/a//b?x=1&y=2#frag");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->scheme, "https");
  EXPECT_EQ(u->host, "mb.example.com");
  EXPECT_EQ(u->port, 8443);
  EXPECT_EQ(u->path, "/2013-09-01/a//b");
  EXPECT_EQ(u->query, "x=1&y=2");

  auto bare = ParseUrl("https://host");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->path, "/");
  EXPECT_EQ(bare->port, -1);
  auto v6 = ParseUrl("https://[::1]:443/p");
  ASSERT_TRUE(v6);
  EXPECT_EQ(v6->host, "[::1]");
}

// A port must be all digits, not empty, and in range: 0 and 70000 both fail. User names, spaces,
// control characters and backslashes are refused, not repaired.
TEST(UrlTest, RefusesMalformedAddresses) {
  for (const char* bad : {"", "host/path", "https:/host", "https://", "https://user@host/", "https://ho st/",
                          "https://host:/", "https://host:0/", "https://host:70000/", "https://host:12a/",
                          "https://[::1/", "1https://host/", "https://host/\x01", "https://host\\evil/",
                          "https://ho%st/",
                          // forms curl's own parser forgives
                          "https:///path", "https://-host/", "https://.host/", "https://[fe80::1%25eth0]/",
                          "https://h:p@host/", "https://ex\xc3\xa9.com/"}) {
    EXPECT_FALSE(ParseUrl(bad)) << bad;
  }
  EXPECT_FALSE(ParseUrl("https://host/" + std::string(engine::net::kMaxUrlLength, 'a')));
}

// Takes the host alone, without port or path. Underscores pass, and brackets need a closing one
// and hexadecimal content, so "[g::1]" fails.
TEST(UrlTest, HostRule) {
  for (const char* ok : {"host", "mb.example.com", "a_b.example", "1.2.3.4", "[::1]", "[2001:db8::1]"}) {
    EXPECT_TRUE(engine::net::IsValidHost(ok)) << ok;
  }
  for (const char* bad : {"", "-host", ".host", "ho st", "ho%st", "[]", "[::1", "[g::1]", "h@st", "h/st"}) {
    EXPECT_FALSE(engine::net::IsValidHost(bad)) << bad;
  }
}
