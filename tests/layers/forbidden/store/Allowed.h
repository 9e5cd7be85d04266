#pragma once

#include "core/model/BaumassnahmeRecords.h"

#include <sqlite3.h>
