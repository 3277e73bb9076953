// Each stage icon of the world map shows the name of the stage its tap starts: the place
// the stage table's row for that stage is (its data package), in all six languages.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/RegisterAll.h"
#include "data/AssetBundleManager.h"
#include "data/LangugeResourceManager.h"
#include "field/core/scr_03_91_FieldStageTables.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Package.h"
#include "platform/ui/Text.h"
#include "screens/scr_02_WorldMapController.h"
#include "screens/scr_02_WorldMapIcons.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

using Map = scr_02_WorldMapController;
using eLANG_LIST = LangugeResourceManager::eLANG_LIST;

// The place of each data package of the stage table, in each language.
struct PlaceNames {
  // The order matters: kPlaces fills these by position, and since all six are strings, a
  // reordering would still compile and mix up the languages. In the table kan holds the simplified
  // Chinese forms and han the traditional ones, as 火车 and 火車 for the train.
  std::string ja, en, es, kan, han, ko;
  // Returns a reference into the entry, without a copy. English is reached through the default
  // case, so a language with no case of its own reads as English too.
  const std::string& In(eLANG_LIST l) const {
    switch (l) {
      case eLANG_LIST::JAPANESE: return ja;
      case eLANG_LIST::SPAIN: return es;
      case eLANG_LIST::CHINA_KAN: return kan;
      case eLANG_LIST::CHINA_HAN: return han;
      case eLANG_LIST::HANGUL: return ko;
      default: return en;
    }
  }
};

// Keyed by data package and not by stage number, so the expected name follows whatever package the
// stage table gives a stage. If two stages were exchanged in the table, their icons would have to
// change names with them.
const std::map<std::string, PlaceNames> kPlaces = {
    {"field_data_03_01_park", {"公園", "The Park", "El parque", "公园", "公園", "공원"}},
    {"field_data_03_02_house", {"おうち", "The House", "La casa", "房子", "房子", "집"}},
    {"field_data_03_03_prairie", {"草原", "The Prairie", "La pradera", "草原", "草原", "초원"}},
    {"field_data_03_04_train", {"汽車", "The Train", "El tren", "火车", "火車", "기차"}},
    {"field_data_03_05_city", {"街", "The City", "La ciudad", "城市", "城市", "도시"}},
    {"field_data_03_06_avenue", {"大通り", "The Avenue", "La avenida", "大街", "大街", "큰길"}},
    {"field_data_03_07_clocktower", {"時計塔", "The Clock Tower", "La torre del reloj", "钟楼", "鐘樓", "시계탑"}},
    {"field_data_03_08_cave", {"洞窟", "The Cave", "La cueva", "洞窟", "洞窟", "동굴"}},
    {"field_data_03_09_flowers", {"花畑", "The Flower Garden", "El jardín de flores", "花田", "花田", "꽃밭"}},
};

// English is listed here although PlaceNames::In has no case for it; it takes the default there.
const eLANG_LIST kLanguages[] = {eLANG_LIST::JAPANESE,  eLANG_LIST::ENGLISH,   eLANG_LIST::SPAIN,
                                 eLANG_LIST::CHINA_KAN, eLANG_LIST::CHINA_HAN, eLANG_LIST::HANGUL};

// Registers the content and creates one node that carries the package manager and the language
// manager, so that texts can be loaded without the system scene. The test loads the map scene,
// then goes through every language and every stage icon, asking the controller to show a stage and
// comparing its text with the place of that stage's data package.
class WorldMapStageNames : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    content::RegisterAll();
    engine::Node* n = engine::Node::Create("LanguageServices");
    n->Add<AssetBundleManager>();
    // A plain pointer that does not own the manager; it is good only while the node created above
    // lives.
    lang = n->Add<LangugeResourceManager>().Get();
  }
  void TearDown() override {
    engine::Content::Clear();
    SourceAssetsTest::TearDown();
  }
  LangugeResourceManager* lang = nullptr;
};

}  // namespace

// Follows each icon through three steps: its stage id gives a row of the stage table, the row's
// data package gives a place in kPlaces, and the place gives the name expected in the current
// language.
TEST_F(WorldMapStageNames, EachStageIconNamesThePlaceItsStageTableRowIs) {
  ASSERT_TRUE(engine::Scenes::Load(Map::kSceneName));
  RunFrames(1);
  Map* m = engine::FindFirst<Map>();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->m_priv_AtachStageText);
  for (eLANG_LIST l : kLanguages) {
    SCOPED_TRACE(LangugeResourceManager::PackageName(l));
    // The language must be loaded before any name is requested. Readiness is checked with no frame
    // in between, so the load has to be finished when this call returns.
    lang->LoadAssetBundle(l);
    ASSERT_TRUE(lang->IsReady());
    for (const auto& ref : m->m_StageIconList) {
      ASSERT_TRUE(ref);
      // The id comes from the icon and not from its position in the list, so the check holds for
      // any order of icons.
      const int stage = static_cast<int>(ref->m_AtachStageID);
      SCOPED_TRACE(stage);
      const st_03_91_FieldStageScnInfo* row = fieldtables::Row(fieldtables::StageScnInfoList(), stage, 0);
      ASSERT_NE(row, nullptr);
      const auto place = kPlaces.find(row->m_strDataAssetBundleName);
      // A package that kPlaces does not know fails here by name, before the missing entry could be
      // dereferenced.
      ASSERT_NE(place, kPlaces.end()) << row->m_strDataAssetBundleName;
      // One text object serves all the stages, so the request and the reading must stay paired
      // inside the loop.
      m->_ReqSetCatIcon_Stage(ref->m_AtachStageID);
      EXPECT_EQ(m->m_priv_AtachStageText->GetText(), place->second.In(l)) << row->m_strStageScnName;
    }
    // Each pass closes its own language package before the next language is loaded.
    lang->m_LanguageAssetBundle->Close(false);
  }
}
