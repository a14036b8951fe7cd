#pragma once
// Keeping a window on the screen: a placement that would put part of it beyond the work area
// is moved, as little as it takes, so that the whole window lies on it.
#include "platform/ui/Types.h"

// wanted when it lies on area; otherwise wanted moved (not resized) until it does. A window
// wider or taller than the area starts at the area's left or top edge. An empty area (no screen
// known) keeps wanted.
TRect MovedOntoArea(const TRect& wanted, const TRect& area);
