#pragma once
// The status-line wording of every Fault, in English; the window passes it through its
// translation step.

#include <string>

#include "core/Outcome.h"

std::string FaultMessage(Fault fault);
