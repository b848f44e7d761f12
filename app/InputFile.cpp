#include "app/InputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/Texts.h"

namespace {

constexpr std::size_t BufferBytes = 1 << 16;

}  // namespace

InputFile::InputFile(std::string_view path)
    : name_(path == "-" ? std::string("standard input") : Quoted(path)) {
  if (path == "-") {
    if (fcntl(STDIN_FILENO, F_GETFD) == -1) {
      Fail("it is closed");
    } else {
      fd_ = STDIN_FILENO;
    }
    return;
  }
  fd_ = open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ == -1) {
    Fail(std::strerror(errno));
  } else {
    owned_ = true;
  }
}

InputFile::~InputFile() {
  if (owned_) close(fd_);
}

void InputFile::Fail(std::string_view why) {
  problem_ = Concat("cannot read ", name_, ": ", why);
}

InputFile::int_type InputFile::underflow() {
  if (!problem_.empty() || fd_ == -1) return traits_type::eof();
  buffer_.resize(BufferBytes);
  ssize_t got = 0;
  do {
    got = read(fd_, buffer_.data(), buffer_.size());
  } while (got == -1 && errno == EINTR);
  if (got == -1) Fail(std::strerror(errno));
  if (got <= 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
  return traits_type::to_int_type(buffer_.front());
}
