#include <gtest/gtest.h>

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

}  // namespace
