#pragma once
// A file, or standard input, read through its descriptor as a stream. Unlike std::ifstream it
// keeps what the system said when a read failed, and it reads standard input whatever that is
// (a pipe, a socket), not through /dev/stdin.

#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

class InputFile : public std::streambuf {
 public:
  // "-" is standard input.
  explicit InputFile(std::string_view path);
  ~InputFile() override;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // "cannot read 'states.csv': Input/output error" once opening or a read has failed, after
  // which the stream ends; empty until then.
  const std::string& Problem() const { return problem_; }

 protected:
  int_type underflow() override;

 private:
  void Fail(std::string_view why);

  std::string name_;  // as a message names it
  int fd_ = -1;
  bool owned_ = false;
  std::string problem_;
  std::vector<char> buffer_;
};
