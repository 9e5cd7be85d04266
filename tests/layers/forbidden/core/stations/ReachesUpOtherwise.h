#pragma once

// The same reach into the store, written as a system include and as a path from here.
#include "../../store/CDb.h"

#include <store/CDb.h>
