#pragma once

// A calculation header pulling in a widget.
#include <QWidget>
