#include "app/Arguments.h"

#include <algorithm>

#include "app/Texts.h"

namespace {

const OptionSpec* Spec(std::span<const OptionSpec> specs, std::string_view name) {
  const auto found = std::find_if(specs.begin(), specs.end(),
                                  [name](const OptionSpec& s) { return s.name == name; });
  return found == specs.end() ? nullptr : &*found;
}

// One option at args[i]; moves i past its value. Gives the problem, or nothing.
std::string TakeOption(Arguments& out, std::span<const char* const> args, std::size_t& i,
                       std::span<const OptionSpec> specs) {
  const std::string_view arg = args[i];
  const std::size_t equals = arg.find('=');
  const std::string_view name = arg.substr(0, equals);
  const OptionSpec* spec = Spec(specs, name);
  if (!spec) return Concat("unknown option ", Quoted(name));
  if (out.Has(name)) return Concat(Quoted(name), " is given twice");
  std::string_view value;
  if (equals != std::string_view::npos) {
    if (!spec->takesValue) return Concat(Quoted(name), " takes no value");
    value = arg.substr(equals + 1);
  } else if (spec->takesValue) {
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

Arguments ParseArguments(std::span<const char* const> args, std::span<const OptionSpec> specs) {
  Arguments out;
  for (std::size_t i = 0; i < args.size() && out.problem.empty(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help") {
      out.help = true;
      break;
    }
    if (arg.starts_with('-')) {
      out.problem = TakeOption(out, args, i, specs);
    } else {
      out.positional.push_back(arg);
    }
  }
  return out;
}
