#pragma once

// Includes within the layer in every form the compiler accepts: none of them is a breach.
#include "../model/BaumassnahmeRecords.h"
#include "core/model/BaumassnahmeRecords.h"

#include <core/model/BaumassnahmeRecords.h>
#include <string>
