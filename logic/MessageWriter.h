#pragma once
// Messages written over those a list already holds, for a caller that rewrites the same list
// calculation after calculation: each message, argument and text is assigned over the one in its
// place, and what the list no longer needs waits in a MessageSpare for the next. Once the list
// and the spare have grown, writing allocates nothing. Writing into an empty list with an empty
// spare makes the same messages as building them afresh.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "logic/Fields.h"
#include "logic/Message.h"

struct MessageSpare {
  std::vector<Message> messages;  // with no arguments, their storage kept
  std::vector<std::string> texts;
};

class MessageWriter {
 public:
  MessageWriter(std::vector<Message>& list, MessageSpare& spare) : list_(list), spare_(spare) {}
  // The list is left holding the messages written, no more.
  ~MessageWriter();
  MessageWriter(const MessageWriter&) = delete;
  MessageWriter& operator=(const MessageWriter&) = delete;

  // Starts the next message; its arguments follow in their order.
  MessageWriter& Start(MessageId id);
  MessageWriter& Text(std::string_view text);
  MessageWriter& Number(double x);                   // as TextOf(x)
  MessageWriter& Significant(double x, int digits);  // as TextOfSignificant(x, digits)
  MessageWriter& Arg(Field field);
  MessageWriter& Arg(GasArg gas);
  void Copy(const Message& m);

 private:
  MessageArg& NextArg();
  void Keep(MessageArg& arg);  // its text, if it holds one, into the spare
  void EndMessage();

  std::vector<Message>& list_;
  MessageSpare& spare_;
  std::size_t messages_ = 0, args_ = 0;
};

// What `write` writes, as a list of its own.
template <typename Write>
std::vector<Message> WrittenMessages(const Write& write) {
  std::vector<Message> list;
  MessageSpare spare;
  {
    MessageWriter writer(list, spare);
    write(writer);
  }
  return list;
}
