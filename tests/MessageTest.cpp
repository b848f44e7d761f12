// The command line's English: each message's template filled with its arguments.

#include <gtest/gtest.h>

#include <set>

#include "EnglishMessages.h"
#include "logic/Message.h"

namespace {

TEST(Messages, EachReadsAsWrittenOutInTheTable) {
  for (const EnglishCase& c : EnglishCases()) {
    EXPECT_EQ(EnglishText(c.message), c.english) << static_cast<int>(c.message.id);
  }
}

TEST(Messages, TheTableHoldsEveryIdOnce) {
  std::multiset<MessageId> rows;
  for (const EnglishCase& c : EnglishCases()) rows.insert(c.message.id);
  const std::vector<MessageId> ids = AllMessageIds();
  // An id without a template would end the walk early.
  ASSERT_EQ(ids.back(), MessageId::ChartTitle);
  for (MessageId id : ids) EXPECT_EQ(rows.count(id), 1u) << static_cast<int>(id);
  EXPECT_EQ(rows.size(), ids.size());
}

TEST(Messages, PlaceholdersAreFilledInOnePass) {
  EXPECT_EQ(FillPlaceholders("%2 then %1", {"a", "b"}), "b then a");
  // A typed "%1" is text, not a placeholder to fill again.
  EXPECT_EQ(FillPlaceholders("%1: %2", {"%2", "x"}), "%2: x");
  EXPECT_EQ(FillPlaceholders("100% of %1", {"it"}), "100% of it");
}

}  // namespace
