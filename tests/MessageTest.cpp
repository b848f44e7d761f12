// The command line's English: each message's template filled with its arguments.

#include <gtest/gtest.h>

#include <set>

#include "EnglishMessages.h"
#include "logic/Message.h"
#include "logic/MessageWriter.h"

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

// One list written over again and again, as the batch writes each row's notes, holds what was
// written last and nothing of before, whatever argument stood in each place until then.
TEST(MessageWriter, AListWrittenOverHoldsOnlyTheLastMessages) {
  std::vector<Message> table;
  for (const EnglishCase& c : EnglishCases()) table.push_back(c.message);
  std::vector<Message> kept;
  MessageSpare spare;
  const std::size_t sizes[] = {3, 0, 1, 4, 2, 0, 4, 1};
  std::size_t from = 0;
  for (std::size_t turn = 0; turn < 3 * table.size(); ++turn) {
    std::vector<Message> wanted;
    for (std::size_t i = 0; i < sizes[turn % std::size(sizes)]; ++i) {
      wanted.push_back(table[(from + 7 * i) % table.size()]);
    }
    from = (from + 5) % table.size();
    {
      MessageWriter writer(kept, spare);
      for (const Message& m : wanted) writer.Copy(m);
    }
    ASSERT_EQ(kept, wanted) << "turn " << turn;
  }
}

TEST(Messages, PlaceholdersAreFilledInOnePass) {
  EXPECT_EQ(FillPlaceholders("%2 then %1", {"a", "b"}), "b then a");
  // A typed "%1" is text, not a placeholder to fill again.
  EXPECT_EQ(FillPlaceholders("%1: %2", {"%2", "x"}), "%2: x");
  EXPECT_EQ(FillPlaceholders("100% of %1", {"it"}), "100% of it");
}

}  // namespace
