#pragma once

#include "app/JAutoResize.h"

namespace tessarin {

// The selection view's table: the lists and their group boxes grow, the project summary and
// buttons keep to the right edge, and the work item area sits at half the added height.
class VAAutoResize : public JAutoResize {
protected:
    unsigned flagsFuer(int id) const override;
};

} // namespace tessarin
