#pragma once
// Makes the peer for a control of any kind.
#include <memory>

#include "platform/qt/QtControlPeer.h"

namespace qtui {

// The widget goes into container; a tab sheet goes into its page control's tabs instead.
std::unique_ptr<QtControlPeer> CreateControlPeer(QtBackend& backend, TControl& control,
                                                 QWidget* container, QtControlPeer* parentPeer);

}  // namespace qtui
