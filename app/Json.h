#pragma once
// The JSON the command line writes: objects whose members keep the order they are added in.

#include <nlohmann/json.hpp>
#include <string>

using JsonObject = nlohmann::ordered_json;

// The object on one line. A byte that is not UTF-8 (a batch's copied column may hold any) is
// written as U+FFFD, so every line is JSON that a parser takes.
std::string JsonLine(const JsonObject& object);
