#pragma once
// A message of the session as the window shows it: its template and its field and gas names
// through the translations, its other arguments (numbers, the user's own text) as they stand.

#include <QString>

#include "logic/Message.h"

QString MessageText(const Message& m);
