#include "logic/MessageWriter.h"

#include <utility>
#include <variant>

#include "core/NumberText.h"

MessageWriter::~MessageWriter() {
  EndMessage();
  for (std::size_t i = messages_; i < list_.size(); ++i) {
    for (MessageArg& arg : list_[i].args) Keep(arg);
    list_[i].args.clear();
    spare_.messages.push_back(std::move(list_[i]));
  }
  list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(messages_), list_.end());
}

MessageWriter& MessageWriter::Start(MessageId id) {
  EndMessage();
  if (messages_ == list_.size()) {
    if (spare_.messages.empty()) {
      list_.emplace_back();
    } else {
      list_.push_back(std::move(spare_.messages.back()));
      spare_.messages.pop_back();
    }
  }
  list_[messages_++].id = id;
  args_ = 0;
  return *this;
}

MessageWriter& MessageWriter::Text(std::string_view text) {
  MessageArg& arg = NextArg();
  if (auto* held = std::get_if<std::string>(&arg)) {
    held->assign(text);
  } else if (!spare_.texts.empty()) {
    spare_.texts.back().assign(text);
    arg = std::move(spare_.texts.back());
    spare_.texts.pop_back();
  } else {
    arg = std::string(text);
  }
  return *this;
}

MessageWriter& MessageWriter::Number(double x) {
  char text[TextOfChars];
  return Text({text, WriteTextOf(text, x)});
}

MessageWriter& MessageWriter::Significant(double x, int digits) {
  char text[TextOfChars];
  return Text({text, WriteTextOfSignificant(text, x, digits)});
}

MessageWriter& MessageWriter::Arg(Field field) {
  MessageArg& arg = NextArg();
  Keep(arg);
  arg = field;
  return *this;
}

MessageWriter& MessageWriter::Arg(GasArg gas) {
  MessageArg& arg = NextArg();
  Keep(arg);
  arg = gas;
  return *this;
}

void MessageWriter::Copy(const Message& m) {
  Start(m.id);
  for (const MessageArg& arg : m.args) {
    if (const auto* text = std::get_if<std::string>(&arg)) {
      Text(*text);
    } else if (const auto* field = std::get_if<Field>(&arg)) {
      Arg(*field);
    } else {
      Arg(std::get<GasArg>(arg));
    }
  }
}

MessageArg& MessageWriter::NextArg() {
  std::vector<MessageArg>& args = list_[messages_ - 1].args;
  // A new place holds no text, so that a text written there takes one from the spare.
  if (args_ == args.size()) args.emplace_back(Field{});
  return args[args_++];
}

void MessageWriter::Keep(MessageArg& arg) {
  if (auto* held = std::get_if<std::string>(&arg)) spare_.texts.push_back(std::move(*held));
}

void MessageWriter::EndMessage() {
  if (messages_ == 0) return;
  std::vector<MessageArg>& args = list_[messages_ - 1].args;
  for (std::size_t i = args_; i < args.size(); ++i) Keep(args[i]);
  args.erase(args.begin() + static_cast<std::ptrdiff_t>(args_), args.end());
}
