#pragma once

// A core header reaching up into the store.
#include "store/CDb.h"
