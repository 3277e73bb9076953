#pragma once
// The hint tables: one stage's table from the language package at a time, kept until
// another stage is asked for, with lookups by question number, step and sub-step.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/scr_GameDataInfo.h"
#include "framework/SingletonComponent.h"

class HintData {
 public:
  enum class eTYPE_LIST : int { HINT = 0, ANSWER = 1 };

  // Empty when the list is shorter.
  std::string GetHintText(eTYPE_LIST eType) const;

  int m_QuestionNo = 0;
  int m_Step = 0;
  int m_SubStep = 0;
  int m_ImageId = 0;
  std::vector<std::string> m_HintList;
};

class HintManager : public SingletonComponent<HintManager> {
 public:
  using eFieldSTAGE = scr_GameDataInfo::eFieldSTAGE;

  // "HintStage" and the stage id plus one in at least two digits.
  static std::string TableName(eFieldSTAGE eStage);

  void LoadHintData(eFieldSTAGE eStage);
  // A hint table from its XML text; false (with the reason in `why`) when it is broken.
  static bool ParseHints(std::string_view xml, std::vector<HintData>& out, std::string& why);
  // A copy of the first matching entry in table order; none when nothing matches.
  std::optional<HintData> GetHintData(int questionNo, int step, int subStep) const;
  std::optional<HintData> GetHintData(eFieldSTAGE eStage, int questionNo, int step, int subStep);
  std::string GetHintText(int questionNo, int step, int subStep, HintData::eTYPE_LIST eType) const;
  std::string GetHintText(eFieldSTAGE eStage, int questionNo, int step, int subStep, HintData::eTYPE_LIST eType);
  void Clear();

  void OnCreate() override;
  void OnStart() override;

  std::vector<HintData> m_HintList;
  eFieldSTAGE m_eNowStage = eFieldSTAGE::_nMAX;

 private:
  void ParseTable(eFieldSTAGE eStage);
};
