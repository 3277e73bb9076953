// The costume textures are placeholders: every name the costume table lays over a model
// is declared in the folder the catalogue loads it from.
#include <set>
#include <string>

#include "content/models/CharaModels.h"
#include "platform/render/Sprites.h"
#include "screens/scr_CharaModelInfo.h"

namespace content {

void RegisterCharaTextures() {
  std::set<std::string> names;
  for (const auto& row : scr_CharaModelInfo::m_CharaModelDataInfoTable) {
    for (const std::string* n : {&row.m_MaterialFaceName, &row.m_MaterialHeadName, &row.m_MaterialBodyName}) {
      if (!n->empty()) names.insert(*n);
    }
  }
  for (const std::string& n : names) {
    engine::render::Placeholders::Declare("Models/Textures/" + scr_CharaModelInfo::GetTexDirName(n) + n, {128, 128});
  }
}

}  // namespace content
