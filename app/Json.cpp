#include "app/Json.h"

std::string JsonLine(const JsonObject& object) {
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}
