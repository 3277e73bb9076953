// Libraries loaded on first use: a present one resolves, a missing library or symbol
// is one reason to report, never a crash.
#include <gtest/gtest.h>

#include "platform/core/SharedLibrary.h"

namespace engine {
namespace {

TEST(SharedLibraryTest, APresentLibraryResolvesItsFunctions) {
  SharedLibrary lib("libc.so.6");
  size_t (*len)(const char*) = nullptr;
  lib.Resolve(len, "strlen");
  ASSERT_TRUE(lib.Ok()) << lib.Error();
  ASSERT_NE(len, nullptr);
  EXPECT_EQ(len("four"), 4u);
}

TEST(SharedLibraryTest, AMissingLibraryOrSymbolGivesItsReason) {
  SharedLibrary missing("libwf-not-there.so.9");
  void (*fn)() = nullptr;
  missing.Resolve(fn, "anything");
  EXPECT_FALSE(missing.Ok());
  EXPECT_EQ(fn, nullptr);
  EXPECT_NE(missing.Error().find("cannot load libwf-not-there.so.9"), std::string::npos) << missing.Error();

  SharedLibrary libc("libc.so.6");
  libc.Resolve(fn, "wf_no_such_function");
  EXPECT_FALSE(libc.Ok());
  EXPECT_EQ(libc.Error(), "libc.so.6 lacks wf_no_such_function");
}

}  // namespace
}  // namespace engine
