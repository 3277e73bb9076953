// One full grid search of the room editor: _LayerSetCheck at all 648 cells (36 x 18) for a
// chair in a room of 25 interiors (bookshelves with books, wall shelves with items, rugs),
// against the same 648 cells asked of the fit test alone (the group rectangle and the grid
// fit) in the same run. The target is absolute: a search under 5 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/Paired.h"
#include "content/home/StandInRoom.h"
#include "home/scr_01_01_RoomCmnCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/TemplateRef.h"

namespace {

using Interior = scr_01_01_RoomInteriorCtrl;
using Layer = scr_01_01_RoomBaseCtrl::eSetBaseLayer;
constexpr double kTargetMs = 5.0;

struct Room {
  Room() {
    engine::Log::SetEcho(false);
    engine::Content::Template("prf_BenchSearchRoom", [](engine::TemplateBuilder& b) {
      content::BuildStandInRoom(b.Root(), scr_01_00_HomeBaseControl_eROOMID::No101);
    });
    room = engine::Spawn(engine::TemplateRef{"prf_BenchSearchRoom"})->Get<scr_01_01_RoomCmnCtrl>();
    auto tex = std::make_shared<engine::render::Texture>("bench", 4, 4);
    auto make = [&](const char* item, float w, float h, engine::Node* parent, int x, int y) {
      const std::string name = std::string("spr_01_01_Img_Itr_") + item;
      const auto* info = scr_SealInteriorInfo::_GetSearchSealDataInfo(name);
      auto picture = std::make_shared<engine::render::Sprite>(name, tex, engine::Rect{0, 0, w, h});
      return room->_NewCreateRoomInteriorCtrl(info, picture, parent, x, y);
    };
    auto base = [&](Layer l) { return room->m_ArryItrSetBase[static_cast<std::size_t>(l)].Get(); };
    // Five bookshelves (carrying at 3, 6 and the top) with two books each: 15.
    for (int i = 0; i < 5; ++i) {
      const int x = i * 7;
      Interior* shelf = make("Stu_02_Bookshelf", 125, 225, base(i % 2 ? Layer::FloorPiece_01 : Layer::FloorPiece_03), x, i % 2 ? 3 : 1);
      const int y = shelf->m_UnitWorldPosition().y;
      make("Bed_00_Book", 50, 50, shelf->node(), x, y + 3);
      make("Stu_00_Book_B", 50, 50, shelf->node(), x + 2, y + 6);
    }
    // Four wall shelves with an item each: 8; two rugs: 2.
    for (int i = 0; i < 4; ++i) {
      Interior* shelf = make("Bed_00_Shelf_A", 150, 50, base(Layer::Wall), i * 9, 14);
      make("Bed_00_Alarm", 50, 50, shelf->node(), i * 9 + 1, 16);
    }
    make("Bed_00_Rug", 260, 54, base(Layer::FloorPiece_04), 2, 0);
    make("Bed_02_Rug", 260, 54, base(Layer::FloorPiece_02), 20, 2);
    chair = make("Bed_00_Chair", 50, 75, base(Layer::NoPlace), 18, 0);
    interiors = static_cast<int>(room->node()->FindAllInSubtree<Interior>(true).size()) - 1;
  }
  engine::Engine e;
  scr_01_01_RoomBaseCtrl* room = nullptr;
  Interior* chair = nullptr;
  int interiors = 0;
};

void BM_RoomGridSearch(benchmark::State& state) {
  static Room r;
  std::size_t found = 0;
  bench::TimePaired(
      state, benchmark::kMillisecond, kTargetMs,
      [&] {
        for (int y = 0; y < 18; ++y) {
          for (int x = 0; x < 36; ++x) found += r.room->_LayerSetCheck(x, y, r.chair).size();
        }
        benchmark::DoNotOptimize(found);
      },
      [&] {
        for (int y = 0; y < 18; ++y) {
          for (int x = 0; x < 36; ++x) {
            const Interior::RectInt g = r.chair->_GetGroupRectSize();
            const bool fits = x >= g.x && x + g.width - g.x <= 36 && y >= g.y && y + g.height - g.y <= 18;
            found += fits;
          }
        }
        benchmark::DoNotOptimize(found);
      });
  state.counters.erase("target");
  state.counters["target_ms"] = kTargetMs;
  state.counters["interiors"] = r.interiors;
}

}  // namespace

BENCHMARK(BM_RoomGridSearch)->UseManualTime()->Unit(benchmark::kMillisecond);
