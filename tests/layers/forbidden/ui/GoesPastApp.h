#pragma once

// A window that reads the store itself instead of asking app.
#include "store/CDb.h"
