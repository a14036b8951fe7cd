#pragma once
// Runs the handler of a user action: through the application object when there is one, so an
// exception escaping the handler is shown and the program goes on; directly otherwise.
#include "platform/ui/Types.h"

namespace ui_detail {

void RunUserHandler(const TNotifyEvent& handler, TObject* sender);

}  // namespace ui_detail
