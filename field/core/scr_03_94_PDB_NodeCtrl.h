#pragma once
// Binds output i of a sequence to the active object named by entry i (a name or a path);
// an empty entry, or an output past the list, keeps its binding.
#include <string>
#include <vector>

#include "field/core/scr_03_94_PlayableDirectorBiderBaseCtrl.h"

class scr_03_94_PDB_NodeCtrl : public scr_03_94_PlayableDirectorBiderBaseCtrl {
 public:
  void BindObjects() override;

  std::vector<std::string> ArrayBindObjectNames;
};
