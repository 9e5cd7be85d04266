#pragma once

#include "core/model/ProjectRecords.h"

#include <sqlite3.h>
