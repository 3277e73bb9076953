#pragma once
// Carries the gift-box record (completed in scr_GiftInfo_OneGiftDATA_I.h, since its item
// kind belongs to the save owner).
#include "platform/core/Component.h"

class scr_GiftInfo : public engine::Component {
 public:
  class OneGiftDATA_I;
};
