#include "app/Arguments.h"

#include <algorithm>

#include "app/Texts.h"

namespace {

const KnownOption* FindOption(std::span<const KnownOption> known, std::string_view name) {
  const auto found = std::find_if(known.begin(), known.end(),
                                  [name](const KnownOption& k) { return k.name == name; });
  return found == known.end() ? nullptr : &*found;
}

// One option at args[i]; moves i past its value. Gives the problem, or nothing.
std::string TakeOption(Arguments& out, std::span<const char* const> args, std::size_t& i,
                       std::span<const KnownOption> known) {
  const std::string_view arg = args[i];
  const std::size_t equals = arg.find('=');
  const std::string_view name = arg.substr(0, equals);
  const KnownOption* option = FindOption(known, name);
  if (!option) return Concat("unknown option ", Quoted(name));
  if (out.Has(name)) return Concat(Quoted(name), " is given twice");
  std::string_view value;
  if (equals != std::string_view::npos) {
    if (!option->takesValue) return Concat(Quoted(name), " takes no value");
    value = arg.substr(equals + 1);
  } else if (option->takesValue) {
    if (++i == args.size()) return Concat("missing value after ", Quoted(name));
    value = args[i];
  }
  out.options.emplace_back(name, value);
  return {};
}

}  // namespace

std::optional<std::string_view> Arguments::Value(std::string_view name) const {
  const auto found = std::find_if(options.begin(), options.end(),
                                  [name](const auto& option) { return option.first == name; });
  if (found == options.end()) return std::nullopt;
  return found->second;
}

Arguments ParseArguments(std::span<const char* const> args, std::span<const KnownOption> known) {
  Arguments out;
  for (std::size_t i = 0; i < args.size() && out.problem.empty(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help") {
      out.help = true;
      break;
    }
    if (arg.starts_with('-')) {
      out.problem = TakeOption(out, args, i, known);
    } else {
      out.positional.push_back(arg);
    }
  }
  return out;
}
