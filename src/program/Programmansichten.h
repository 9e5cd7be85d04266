#pragma once

#include "ui/CMainFrame.h"

namespace tessarin {

// The evaluation and the sheet view as the window program hosts them; a frame made without them
// shows placeholders (the frame's own tests).
ViewFactories programmansichten();

} // namespace tessarin
