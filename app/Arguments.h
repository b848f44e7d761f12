#pragma once
// The arguments of a subcommand: "--name VALUE" or "--name=VALUE" for an option that takes a
// value (which may start with '-', as a gauge pressure below the atmosphere does), "--name" for
// a flag, and positional arguments, which start with no '-'.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct KnownOption {
  std::string_view name;  // with its dashes
  bool takesValue = true;
};

struct Arguments {
  std::vector<std::string_view> positional;
  std::vector<std::pair<std::string_view, std::string_view>> options;  // a flag's value is ""
  bool help = false;    // --help came before any problem
  std::string problem;  // the first argument that cannot be taken, and why

  std::optional<std::string_view> Value(std::string_view name) const;
  bool Has(std::string_view name) const { return Value(name).has_value(); }
};

Arguments ParseArguments(std::span<const char* const> args, std::span<const KnownOption> known);
