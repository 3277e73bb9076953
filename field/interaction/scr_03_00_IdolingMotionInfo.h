#pragma once
// The idle motions of the field cat and the character, one per line of an idle-motion
// list. Parsing the lists comes with the cat-and-icons issue.
#include <string>
#include <vector>

class scr_03_00_IdolingMotionInfo {
 public:
  std::string m_strName;
  float m_fLoopSecMin = -1.0f;
  float m_fLoopSecMax = -1.0f;
  std::vector<int> m_aryRatio;
};

class scr_03_00_IdolingMotionInfoMng {};
