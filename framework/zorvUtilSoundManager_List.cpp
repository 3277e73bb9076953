// The packaged sound list: paths of sound files, read into name -> resource path tables.
#include <fmt/format.h>

#include "framework/zorvUtilSoundManager.h"
#include "platform/core/Log.h"
#include "platform/formats/JsonRecord.h"
#include "platform/storage/Assets.h"

namespace zorvUtil {

ENGINE_RECORD(SoundPathData, m_PathArray)

namespace {

// The search goes on at the erase position, so a match formed across the seam stays: removing "ab"
// from "aabb" leaves "ab". An empty what would match without shortening the text, and the loop
// would never end.
void RemoveAll(std::string& text, std::string_view what) {
  if (what.empty()) return;
  for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos)) text.erase(pos, what.size());
}

std::string_view FileName(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// With the dot; empty when the file name has none.
std::string_view Extension(std::string_view path) {
  // Looks in the file name alone, so a dot in a folder is not taken for an extension: "v1.2/hit"
  // gives none.
  const std::string_view file = FileName(path);
  const auto dot = file.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : file.substr(dot);
}

bool Fail(std::string_view message) {
  engine::Log::Error("error!! SerachSoundFile:{}", message);
  return false;
}

}  // namespace

// A failure returns at once, and entries added before it stay in table. When no entry matches, the
// result is true with nothing added.
bool SoundManager::ReadSoundList(std::string_view pathSetting, std::unordered_map<std::string, std::string>& table) {
  auto asset = engine::Assets::LoadText(kSoundListPath);
  if (!asset) return Fail(fmt::format("{} is missing", kSoundListPath));
  SoundPathData data;
  if (!engine::json::FromJson(asset->text(), data)) return Fail(fmt::format("{} is not a JSON object", kSoundListPath));
  for (const std::string& entry : data.m_PathArray) {
    if (entry.find(pathSetting) == std::string::npos) continue;
    const auto at = pathSetting.find("Resources");
    // The 10 covers "Resources" and the separator after it. For "Assets/Resources/Sound/" at is 7,
    // so the 17 characters of "Assets/Resources/" are cut from the entry.
    if (at == std::string_view::npos || at + 10 > pathSetting.size()) {
      return Fail(fmt::format("no Resources/ folder in the path setting '{}'", pathSetting));
    }
    const std::string_view ext = Extension(entry);
    if (ext.size() < 2) return Fail(fmt::format("no file extension in '{}'", entry.substr(0, 200)));
    std::string path = entry;
    RemoveAll(path, pathSetting.substr(0, at + 10));
    RemoveAll(path, ext);
    std::string_view file = FileName(entry);
    // ext is the tail of file, so this cannot cut too much: "Assets/Resources/Sound/hit.wav" gives
    // the name "hit" and the path "Sound/hit".
    file.remove_suffix(ext.size());
    table.try_emplace(std::string(file), std::move(path));  // the first entry of a name wins
  }
  return true;
}

}  // namespace zorvUtil
