// The occupied cells of a room's stacks, as the placement rules ask for them on every
// drag move: _GetArrangementBits with children over a room of 30 interiors (10 supports,
// each carrying two), against a plain loop setting the same cells from a list of cell
// rectangles. BM_RoomArrangementBits reports the ratio (target: at most 4).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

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
using Bits = Interior::ArrangementBits;
constexpr benchmark::TimeUnit kUnit = benchmark::kNanosecond;
constexpr double kTarget = 4.0;

struct Cells {
  int x, y, w, h;
};

struct Room {
  Room() {
    engine::Log::SetEcho(false);
    engine::Content::Template("prf_BenchRoom", [](engine::TemplateBuilder& b) {
      content::BuildStandInRoom(b.Root(), scr_01_00_HomeBaseControl_eROOMID::No101);
    });
    engine::Node* n = engine::Spawn(engine::TemplateRef{"prf_BenchRoom"});
    auto* room = n->Get<scr_01_01_RoomCmnCtrl>();
    auto tex = std::make_shared<engine::render::Texture>("bench", 4, 4);
    auto picture = [&](const char* name, float w, float h) {
      return std::make_shared<engine::render::Sprite>(name, tex, engine::Rect{0, 0, w, h});
    };
    const auto* shelf = scr_SealInteriorInfo::_GetSearchSealDataInfo("spr_01_01_Img_Itr_Stu_02_Bookshelf");
    const auto* book = scr_SealInteriorInfo::_GetSearchSealDataInfo("spr_01_01_Img_Itr_Bed_00_Book");
    for (int i = 0; i < 10; ++i) {
      // Five shelves to a row, 7 columns apart and 5 wide, the last covering columns 28 to 32 of
      // 36. Shelf 6 lands at x = 7, y = 0 on base 5.
      const int x = (i % 5) * 7, y = i < 5 ? 3 : 0;
      engine::Node* base = room->m_ArryItrSetBase[i < 5 ? 2 : 5].Get();
      Interior* s = room->_NewCreateRoomInteriorCtrl(shelf, picture(shelf->m_SealObjectName.c_str(), 125, 225), base, x, y);
      tops.push_back(s);
      // The books hang under the shelf's node, which makes them its children for the query; on
      // shelf 6 they are asked for at (7, 3) and (9, 6).
      for (int k = 0; k < 2; ++k) {
        Interior* b = room->_NewCreateRoomInteriorCtrl(book, picture(book->m_SealObjectName.c_str(), 50, 50), s->node(),
                                                       x + 2 * k, y + 3 * (k + 1));
        cells.push_back({b->m_UnitWorldPosition().x, b->m_UnitWorldPosition().y, 2, 2});
      }
      // The shelf follows its two books, so stack s owns entries 3s to 3s + 2 in the order of
      // tops; the baseline loop relies on that grouping.
      cells.push_back({x, y, 5, 9});
    }
  }
  // Members are built before the constructor body runs, so the engine exists before the template
  // is registered and the room spawned.
  engine::Engine e;
  std::vector<Interior*> tops;
  std::vector<Cells> cells;
};

void BM_RoomArrangementBits(benchmark::State& state) {
  // Static, so the room is built once even if the benchmark function is entered several times.
  static Room room;
  uint64_t sum = 0;
  bench::TimePaired(
      state, kUnit, kTarget,
      [&] {
        for (Interior* t : room.tops) {
          const Bits b = t->_GetArrangementBits();
          // Reading one row keeps the result in use; row 5 is covered by every shelf, those at y 3
          // (rows 3 to 11) and those at y 0 (rows 0 to 8).
          sum += b[5];
        }
        benchmark::DoNotOptimize(sum);
      },
      [&] {
        // The same cells, marked from a flat list in one pass per stack's worth.
        for (std::size_t s = 0; s < room.tops.size(); ++s) {
          Bits b{};
          for (std::size_t k = 0; k < 3; ++k) {
            const Cells& c = room.cells[s * 3 + k];
            for (int i = 0; i < c.h; ++i) {
              // Rows below 0 fold into row 0, while rows from 18 up are dropped: y = -1 with
              // height 2 marks row 0 twice.
              const int r = c.y + i < 0 ? 0 : c.y + i;
              if (r >= 18) continue;
              for (int j = 0; j < c.w; ++j) {
                // One 64-bit word holds a row, bit n for column n, so x = 7 with width 5 sets bits
                // 7 to 11.
                if (c.x + j < 36) b[static_cast<std::size_t>(r)] |= uint64_t{1} << (c.x + j);
              }
            }
          }
          sum += b[5];
        }
        benchmark::DoNotOptimize(sum);
      });
  state.counters["interiors"] = double(room.cells.size());
}

}  // namespace

BENCHMARK(BM_RoomArrangementBits)->UseManualTime()->Unit(kUnit);
