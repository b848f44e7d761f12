// The manual page quotes the status line; every text it quotes there must be one the window
// shows, word for word, or a reader searching for the message finds nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "logic/FaultText.h"

namespace {

std::string ManPage() {
  std::ifstream file(MANPAGE);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The section's text as a reader sees it: its lines joined, roff's escapes undone.
std::string Section(const std::string& page, const std::string& name) {
  const std::size_t start = page.find(".SH " + name);
  if (start == std::string::npos) return {};
  std::string text = page.substr(start, page.find("\n.SH ", start + 1) - start);
  text = std::regex_replace(text, std::regex("\n"), " ");
  text = std::regex_replace(text, std::regex(R"(\\\(de)"), "°");
  return std::regex_replace(text, std::regex(R"(\\-)"), "-");
}

std::set<std::string> Messages() {
  std::set<std::string> all;
  for (int f = 0; f <= static_cast<int>(Fault::NoStopPossible); ++f) {
    all.insert(FaultMessage(static_cast<Fault>(f)));
  }
  return all;
}

}  // namespace

TEST(ManPage, QuotesOnlyMessagesTheStatusLineShows) {
  const std::string diagnostics = Section(ManPage(), "DIAGNOSTICS");
  ASSERT_FALSE(diagnostics.empty());
  const std::set<std::string> shown = Messages();
  const std::regex quoted("\"([^\"]+)\"");
  int quotes = 0;
  for (auto m = std::sregex_iterator(diagnostics.begin(), diagnostics.end(), quoted);
       m != std::sregex_iterator(); ++m) {
    ++quotes;
    EXPECT_TRUE(shown.count((*m)[1].str())) << "not a message of the window: " << (*m)[1];
  }
  EXPECT_GE(quotes, 3);
}
