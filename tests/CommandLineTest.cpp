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

TEST(CommandLine, AnythingElseIsATwoLineUsageErrorOnStandardError) {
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
  for (const Case& c : cases) {
    const std::optional<CommandLineReply> reply = Answer(c.args);
    ASSERT_TRUE(reply) << c.named;
    EXPECT_EQ(reply->status, 2) << c.named;
    EXPECT_TRUE(reply->toStandardError) << c.named;
    EXPECT_EQ(reply->text, "gaseos: " + c.named + "\nTry 'gaseos --help'\n");
  }
}

using Environment = std::map<std::string, std::string>;

EnvironmentLookup Lookup(const Environment& env) {
  return [&env](const char* name) -> const char* {
    const auto found = env.find(name);
    return found == env.end() ? nullptr : found->second.c_str();
  };
}

TEST(CommandLine, TheWindowNeedsADisplayUnlessItsPlatformDrawsOffScreen) {
  struct Case {
    Environment env;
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
    const std::optional<std::string> why =
        NoDisplayReason(static_cast<int>(args.size()), args.data(), Lookup(c.env));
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

// When Qt gives up on the platform, the one line names the plugin the installation lacks, or the
// display of the first plugin it has.
TEST(CommandLine, APlatformQtCannotStartIsNamedWithWhatIsWrong) {
  struct Case {
    Environment env;
    std::vector<const char*> args;
    std::string why;
  };
  const std::vector<std::string> installed{"xcb", "offscreen", "eglfs"};
  const std::vector<Case> cases{
      {{{"DISPLAY", ":999"}}, {}, "gaseos: cannot open the display ':999'\n"},
      {{{"DISPLAY", ":0"}}, {"-display", ":5"}, "gaseos: cannot open the display ':5'\n"},
      {{{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "XCB:nograb"}},
       {},
       "gaseos: cannot open the display ':0'\n"},
      {{{"WAYLAND_DISPLAY", "w-1"}, {"QT_QPA_PLATFORM", "bogus"}},
       {},
       "gaseos: no platform plugin 'bogus'; available: eglfs, offscreen, xcb\n"},
      {{{"QT_QPA_PLATFORM", "offscreen"}},
       {"-platform=wayland;vnc"},
       "gaseos: no platform plugin 'wayland;vnc'; available: eglfs, offscreen, xcb\n"},
      {{{"DISPLAY", ":3"}}, {"-platform", "wayland;xcb"}, "gaseos: cannot open the display ':3'\n"},
      {{{"QT_QPA_PLATFORM", "eglfs"}}, {}, "gaseos: the platform plugin 'eglfs' cannot start\n"},
  };
  for (const Case& c : cases) {
    std::vector<const char*> args = c.args;
    args.insert(args.begin(), "gaseos");
    EXPECT_EQ(PlatformFailure(static_cast<int>(args.size()), args.data(), Lookup(c.env), installed),
              c.why);
  }
}

}  // namespace
