#pragma once
// The English status-line wording of a Fault, for the command line and logs; the window
// translates the message itself (logic/Message.h).

#include <string>

#include "core/Outcome.h"

std::string FaultMessage(Fault fault);
