#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

std::optional<CommandLineReply> Answer(std::vector<const char*> args) {
  args.insert(args.begin(), "gaseos");
  return CommandLineAnswer(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, WindowOpensWithoutArgumentsOrWithQtsOwnOptions) {
  const std::vector<std::vector<const char*>> cases{
      {},
      {"-platform", "offscreen"},
      {"-style=fusion", "-reverse"},
      {"-session", "1234abcd", "-qwindowtitle", "--help"},
  };
  for (const auto& args : cases) {
    EXPECT_EQ(Answer(args), std::nullopt) << args.size() << " arguments, first " << args[0];
  }
}

TEST(CommandLine, HelpIsTheUsageOnStandardOutput) {
  const std::optional<CommandLineReply> reply = Answer({"-platform", "offscreen", "--help"});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 0);
  EXPECT_FALSE(reply->toStandardError);
  EXPECT_TRUE(reply->text.starts_with("Usage: gaseos [--help | --version]\n")) << reply->text;
  EXPECT_NE(reply->text.find("  --version  "), std::string::npos);
  EXPECT_NE(reply->text.find("man gaseos"), std::string::npos);
}

TEST(CommandLine, VersionIsOneLineWithTheProjectVersion) {
  const std::optional<CommandLineReply> reply = Answer({"--version"});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 0);
  EXPECT_FALSE(reply->toStandardError);
  EXPECT_EQ(reply->text, std::string("gaseos ") + EXPECTED_VERSION + "\n");
}

TEST(CommandLine, AnythingElseIsAUsageErrorOnStandardError) {
  struct Case {
    std::vector<const char*> args;
    std::string named;
  };
  const std::vector<Case> cases{
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-h"}, "unknown option '-h'"},
      {{"--version=2"}, "unknown option '--version=2'"},
      {{"-platformx"}, "unknown option '-platformx'"},
      {{"nitrogen.txt"}, "unexpected argument 'nitrogen.txt'"},
      {{"-platform"}, "missing value after '-platform'"},
      {{"--bogus", "--help"}, "unknown option '--bogus'"},
  };
  const std::optional<CommandLineReply> help = Answer({"--help"});
  ASSERT_TRUE(help);
  for (const Case& c : cases) {
    const std::optional<CommandLineReply> reply = Answer(c.args);
    ASSERT_TRUE(reply) << c.named;
    EXPECT_EQ(reply->status, 2) << c.named;
    EXPECT_TRUE(reply->toStandardError) << c.named;
    EXPECT_EQ(reply->text, "gaseos: " + c.named + "\n" + help->text);
  }
}

TEST(CommandLine, TheWindowNeedsADisplayUnlessItsPlatformDrawsOffScreen) {
  struct Case {
    std::map<std::string, std::string> env;
    std::vector<const char*> args;
    bool opens;
  };
  const std::vector<Case> cases{
      {{}, {}, false},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, false},
      {{{"DISPLAY", ":0"}}, {}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
      {{}, {"-display", ":1"}, true},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
      {{{"QT_QPA_PLATFORM", "minimal"}}, {}, true},
      {{{"QT_QPA_PLATFORM", "xcb"}}, {}, false},
      {{{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", ":0"}}, {}, true},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, {}, false},
      {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, {}, true},
      {{{"QT_QPA_PLATFORM", "wayland;xcb"}}, {}, false},
      {{}, {"-platform", "offscreen"}, true},
      {{}, {"-platform=offscreen"}, true},
      // The command line's platform wins over the environment's, as in Qt.
      {{{"QT_QPA_PLATFORM", "offscreen"}}, {"-platform", "xcb"}, false},
      {{{"DISPLAY", ":0"}}, {"-platform", "wayland"}, false},
  };
  for (const Case& c : cases) {
    std::vector<const char*> args = c.args;
    args.insert(args.begin(), "gaseos");
    const EnvironmentLookup env = [&c](const char* name) -> const char* {
      const auto found = c.env.find(name);
      return found == c.env.end() ? nullptr : found->second.c_str();
    };
    const std::optional<std::string> why =
        NoDisplayReason(static_cast<int>(args.size()), args.data(), env);
    std::string described;
    for (const auto& [name, value] : c.env) described += name + "=" + value + " ";
    for (const char* arg : c.args) described += std::string(arg) + " ";
    EXPECT_EQ(!why.has_value(), c.opens) << described;
    if (why) {
      EXPECT_EQ(*why,
                "gaseos: no display: the window needs a graphical session (DISPLAY or "
                "WAYLAND_DISPLAY)\n");
    }
  }
}

}  // namespace
