#pragma once
// The idle motions of the field cat and the character, one per line of an idle-motion
// list: a name, the loop seconds and, per stage of the hub's stage table, one weight a
// sub-stage ("name,min,max,w00,w10,w11,w12,w20,...").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextAsset;
}

class scr_03_00_IdolingMotionInfo {
 public:
  scr_03_00_IdolingMotionInfo() = default;
  // From one line of comma-separated fields; fewer than four fields give no weights.
  explicit scr_03_00_IdolingMotionInfo(std::string_view line);

  // The weight of a stage's sub-stage; a sub-stage past the stage's last one reads the
  // sub-stage minus the stage's count. 0 outside the stage, the table or the weights; a
  // sub-stage still outside after that one reduction also warns.
  int GetArrayRatio(int stageNo, int subStageNo) const;

  std::string m_strName;
  float m_fLoopSecMin = -1.0f;
  float m_fLoopSecMax = -1.0f;
  std::vector<int> m_aryRatio;
};

class scr_03_00_IdolingMotionInfoMng {
 public:
  // One entry a line, in line order, to the end of the text; none without a text asset.
  // A non-empty line needs three fields, and a line with weights all of them as integers;
  // a list with a line that breaks this is rejected whole with an Error naming the line.
  static std::vector<std::shared_ptr<scr_03_00_IdolingMotionInfo>> LoadIdolMotList(
      const std::shared_ptr<engine::TextAsset>& txtAsset);
};
