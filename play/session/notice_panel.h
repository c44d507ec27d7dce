#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

// The root of a notice made from a resource ("Registrationerror"): its OK button closes it.
class NoticePanel : public engine::Behaviour {
  public:
    void Close();

    static void declare(engine::TypeBuilder<NoticePanel>& t) { t.op("Close", &NoticePanel::Close); }
};
