#pragma once
// The field's text assets of one JSON record a line (sprite list, stage package list):
// records in line order; a line that is not a JSON object logs a Warning with its line
// number and is kept as a null entry or left out, as its list wants.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/formats/JsonRecord.h"
#include "platform/formats/Lines.h"
#include "platform/storage/Asset.h"

namespace fieldcore {

enum class BadLine { Keep, Skip };

template <typename T>
std::vector<std::shared_ptr<T>> ReadJsonLines(const engine::TextAsset& txt, const char* what, BadLine bad) {
  std::vector<std::shared_ptr<T>> out;
  const std::vector<std::string> lines = engine::ReadLines(txt.text());
  for (size_t i = 0; i < lines.size(); ++i) {
    auto rec = std::make_shared<T>();
    if (engine::json::FromJson(lines[i], *rec)) {
      out.push_back(std::move(rec));
      continue;
    }
    engine::Log::Warning("{} {} line {}: not a JSON object", what, txt.Name(), i + 1);
    if (bad == BadLine::Keep) out.push_back(nullptr);
  }
  return out;
}

}  // namespace fieldcore
