// An event a control raises to its host. Arguments pass by reference: a handler may change them
// and the raiser reads them back after Raise returns (the host's handlers run before it returns).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace forms {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args&...)>;

  // Adds a handler; handlers run in the order they were connected.
  void Connect(Handler handler) { handlers_.push_back(std::move(handler)); }

  // Runs every handler now. A handler that throws stops the raise; the error reaches the raiser.
  void Raise(Args&... args) const {
    if (handlers_.empty()) return;  // most events of most controls: a move costs no copy
    // A copy, so that a handler may connect or disconnect while the event runs.
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& handler : handlers) handler(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace forms
