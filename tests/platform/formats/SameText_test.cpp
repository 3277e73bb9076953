#include "platform/formats/SameText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every length up to past the library-call limit, equal and differing at each place:
// the word reads overlap at the end, so a difference anywhere must still show.
TEST(SameText, AgreesWithPlainEqualityAtEveryLengthAndPlace) {
  for (std::size_t n = 0; n <= 40; ++n) {
    std::string a(n, 'a');
    for (std::size_t i = 0; i < n; ++i) a[i] = char('a' + i % 26);
    const std::string same = a;
    EXPECT_TRUE(engine::SameText(a, same)) << n;
    for (std::size_t at = 0; at < n; ++at) {
      std::string b = a;
      b[at] = char(b[at] ^ 0x20);
      EXPECT_FALSE(engine::SameText(a, b)) << n << " at " << at;
    }
    EXPECT_FALSE(engine::SameText(a, a + "x")) << n;
  }
}

// Views into a longer text: bytes past a view's end do not count.
TEST(SameText, ReadsNoMoreThanTheViewsHold) {
  const std::string x = "Obj/Group_0/obj_12|tail-one";
  const std::string y = "Obj/Group_0/obj_12#tail-two";
  EXPECT_TRUE(engine::SameText(std::string_view(x).substr(0, 18), std::string_view(y).substr(0, 18)));
  EXPECT_TRUE(engine::SameText(std::string_view(x).substr(4, 5), std::string_view(y).substr(4, 5)));
  EXPECT_FALSE(engine::SameText(std::string_view(x).substr(0, 19), std::string_view(y).substr(0, 19)));
}

}  // namespace
