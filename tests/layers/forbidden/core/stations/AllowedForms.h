#pragma once

// Includes within the layer in every form the compiler accepts: none of them is a breach.
#include "../model/ProjectRecords.h"
#include "core/model/ProjectRecords.h"

#include <core/model/ProjectRecords.h>
#include <string>
