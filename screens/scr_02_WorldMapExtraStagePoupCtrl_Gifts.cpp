// The extra-stage reward tables and the choice between them.
#include "data/scr_GameDataInfo.h"
#include "screens/scr_02_WorldMapExtraStagePoupCtrl.h"
#include "system/scr_00_00_SystemBaseLinks.h"

namespace {
using Ctl = scr_02_WorldMapExtraStagePoupCtrl;
using M = scr_CharaModelInfo::eCharaModelID;
using Type = scr_GameDataInfo::eItemTYPE;
using Pair = Ctl::GiftPair;

// Colour index of the second reward in both pair builders; the first rewards in the tables use
// colours 0 to 7.
constexpr int kRare = 8;

// Pig(0, 20) makes 20 of pigment 0 plus one of pigment 8.
Pair Pig(int colour, int count) {
  return {Ctl::Config::Gift(Type::Pigment, colour, count), Ctl::Config::Gift(Type::Pigment, kRare, 1)};
}
// The index is a position in ArrayGiftModelList, not a costume id: Cloth(7) stands for the costume
// with id 16.
Pair Cloth(int index) {
  return {Ctl::Config::Gift(Type::Clothes, index, 1), Ctl::Config::Gift(Type::Pigment, kRare, 1)};
}

int ClearCount(int stage, int exStage) {
  const scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  return info ? info->_order_GetExtraStageClearParam(stage, exStage) : 0;
}
}  // namespace

// The order is part of the data, since Cloth refers to entries by position. The ids have gaps, so
// they cannot be computed from the index; inserting an entry would shift the rewards after it.
const std::array<M, Ctl::kGiftModelCount> Ctl::ArrayGiftModelList = {
    static_cast<M>(8),  static_cast<M>(9),  static_cast<M>(10), static_cast<M>(11), static_cast<M>(12),
    static_cast<M>(13), static_cast<M>(14), static_cast<M>(16), static_cast<M>(17), static_cast<M>(19),
    static_cast<M>(21), static_cast<M>(22), static_cast<M>(24), static_cast<M>(25), static_cast<M>(26),
    static_cast<M>(28), static_cast<M>(30), static_cast<M>(31),
};

// Rows are zero-based stages and columns extra stages. Columns 1 and 3 hold the costumes, so a
// costume's index is twice the stage, plus 1 for column 3: stage 3, column 3 gives 7.
const std::array<std::array<Pair, Ctl::kExStageCount>, Ctl::kStageCount> Ctl::ArrayBefClearGifts = {{
    {{Pig(0, 20), Cloth(0), Pig(0, 30), Cloth(1)}},
    {{Pig(1, 30), Cloth(2), Pig(1, 30), Cloth(3)}},
    {{Pig(2, 30), Cloth(4), Pig(2, 40), Cloth(5)}},
    {{Pig(3, 30), Cloth(6), Pig(3, 50), Cloth(7)}},
    {{Pig(4, 50), Cloth(8), Pig(4, 50), Cloth(9)}},
    {{Pig(5, 50), Cloth(10), Pig(5, 60), Cloth(11)}},
    {{Pig(6, 60), Cloth(12), Pig(6, 60), Cloth(13)}},
    {{Pig(7, 60), Cloth(14), Pig(7, 60), Cloth(15)}},
    {{Pig(0, 60), Cloth(16), Pig(2, 60), Cloth(17)}},
}};

// Stage 9's row (pigment 0) is never read: its later clears take the table below.
const std::array<Pair, Ctl::kStageCount> Ctl::ArrayAftClearGifts = {{
    Pig(0, 30), Pig(1, 30), Pig(2, 30), Pig(3, 30), Pig(4, 30), Pig(5, 30), Pig(6, 30), Pig(7, 30), Pig(0, 30),
}};

// The first index follows the parity of the stage's total clears: row 0 for an odd total, row 1
// for an even one.
const std::array<std::array<Pair, Ctl::kExStageCount>, 2> Ctl::ArrayAftClearGifts_Stg09 = {{
    {{Pig(0, 30), Pig(1, 30), Pig(2, 30), Pig(3, 30)}},
    {{Pig(4, 30), Pig(5, 30), Pig(6, 30), Pig(7, 30)}},
}};

std::vector<Ctl::GiftPARAM_I> Ctl::GetExStageGift(int stage, int exStage) {
  // Checked before the casts, as a negative number would become a huge index.
  if (stage < 0 || stage >= kStageCount || exStage < 0 || exStage >= kExStageCount) return {};
  const auto s = static_cast<std::size_t>(stage), ex = static_cast<std::size_t>(exStage);
  const Pair* pair = nullptr;
  // The count is read at each call, so code paying for a clear has to ask before it raises the
  // count, or it gets the after-clear reward.
  if (ClearCount(stage, exStage) < 1) {
    pair = &ArrayBefClearGifts[s][ex];
  } else if (stage == kStageCount - 1) {
    // The clears of all four extra stages count together. With one clear each the sum is 4, odd is
    // 0 and row 1 is used, so extra stage 2 pays 30 of pigment 6; one more clear of any of them
    // switches to row 0.
    int sum = 0;
    for (int e = 0; e < kExStageCount; ++e) sum += ClearCount(stage, e);
    // In C++ -3 % 2 is -1; adding 2 and taking the remainder again gives 1.
    const int odd = ((sum % 2) + 2) % 2;  // a damaged negative count stays in the table
    pair = &ArrayAftClearGifts_Stg09[static_cast<std::size_t>(1 - odd)][ex];
  } else {
    pair = &ArrayAftClearGifts[s];
  }
  return {(*pair)[0], (*pair)[1]};
}

scr_CharaModelInfo::eCharaModelID Ctl::GiftModel(int index) {
  if (index < 0 || index >= kGiftModelCount) return M::_nMAX;
  return ArrayGiftModelList[static_cast<std::size_t>(index)];
}

void Ctl::InstallLinks() {
  using Links = scr_00_00_SystemBaseLinks;
  Links::GetExStageGift = &GetExStageGift;
  // The link passes the costume as a plain int, so GiftModel's result is converted here, including
  // its no-costume value.
  Links::ArrayGiftModelList = [](int index) { return static_cast<int>(GiftModel(index)); };
}
