// What a plug-in of the framework writes to standard output, which may be
// carrying the graph, goes to standard error while its code runs; our own
// layouts write nothing there.
#ifndef VELMOR_TOOLS_MESSAGESTOSTANDARDERROR_H
#define VELMOR_TOOLS_MESSAGESTOSTANDARDERROR_H

#include <iostream>
#include <streambuf>

namespace vmr::tools {

class MessagesToStandardError {
public:
  MessagesToStandardError() : saved(std::cout.rdbuf(std::cerr.rdbuf())) {}
  ~MessagesToStandardError() { std::cout.rdbuf(saved); }
  MessagesToStandardError(const MessagesToStandardError&) = delete;
  MessagesToStandardError& operator=(const MessagesToStandardError&) = delete;

private:
  std::streambuf* saved;
};

} // namespace vmr::tools

#endif
