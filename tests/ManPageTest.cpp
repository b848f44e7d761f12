// The manual page quotes the status line; every text it quotes there must be one the window
// shows, word for word, or a reader searching for the message finds nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logic/Message.h"

namespace {

std::string ManPage() {
  std::ifstream file(MANPAGE);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

// The section's text as a reader sees it: its lines joined, roff's escapes undone.
std::string Section(const std::string& page, const std::string& name) {
  const std::size_t start = page.find(".SH " + name);
  if (start == std::string::npos) return {};
  std::string text = page.substr(start, page.find("\n.SH ", start + 1) - start);
  ReplaceAll(text, "\n", " ");
  ReplaceAll(text, "\\(de", "°");
  ReplaceAll(text, "\\-", "-");
  return text;
}

std::vector<std::string> Quoted(const std::string& text) {
  std::vector<std::string> quotes;
  for (std::size_t open = text.find('"'); open != std::string::npos;) {
    const std::size_t close = text.find('"', open + 1);
    if (close == std::string::npos) break;
    quotes.push_back(text.substr(open + 1, close - open - 1));
    open = text.find('"', close + 1);
  }
  return quotes;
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
  const std::vector<std::string> quotes = Quoted(diagnostics);
  for (const std::string& quote : quotes) {
    EXPECT_TRUE(shown.count(quote)) << "not a message of the window: " << quote;
  }
  EXPECT_GE(quotes.size(), 3U);
}
