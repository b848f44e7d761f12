#pragma once
// The status-line wording of every Fault.

#include "Outcome.h"

const char* FaultMessage(Fault fault);
