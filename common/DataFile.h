// Data files: a 32-bit version word followed by one record or by a count and
// that many records.
#pragma once

#include "common/Serial.h"

// OpenDataFile, CreateDataFile and CloseDataFile are declared with the record
// base. A file made by CreateDataFile is written beside its target and takes
// the target's place only when CloseDataFile finds every byte written.
