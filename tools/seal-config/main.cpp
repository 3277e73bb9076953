// seal-config: seals a plain backend settings file into the packaged resource.
//   seal-config [--pass-file SETTINGS] IN OUT
// The pass phrase comes from SETTINGS ({"Def":"..."}) or else from the game's
// packaged settings under the assets folder ($WF_ASSETS, else the source tree's).
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "online/zorvNCMBSettingSeal.h"
#include "online/zorvUtilCryption.h"
#include "platform/storage/Assets.h"

namespace {

int Usage() {
  std::cerr << "usage: seal-config [--pass-file SETTINGS] IN OUT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string passFile;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pass-file" && i + 1 < args.size()) {
      passFile = args[++i];
    } else if (!args[i].empty() && args[i][0] == '-') {
      return Usage();
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) return Usage();

  if (!passFile.empty()) {
    std::ifstream in(passFile, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto pass = zorvUtilCryption::ParseDefSettings(text);
    if (!pass) {
      std::cerr << "seal-config: " << passFile << " holds no valid pass phrase\n";
      return 1;
    }
    zorvUtilCryption::SetDef(*pass);
  } else {
    const char* root = std::getenv("WF_ASSETS");
    engine::Assets::SetRoot(root && *root ? root : WF_SOURCE_ASSETS);
  }
  if (zorvUtilCryption::Def().empty()) {
    std::cerr << "seal-config: no pass phrase is configured\n";
    return 1;
  }
  std::string error;
  if (!zorvNCMBSettingSeal::SealFile(files[0], files[1], {}, &error)) {
    std::cerr << "seal-config: " << error << "\n";
    return 1;
  }
  return 0;
}
