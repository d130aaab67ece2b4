#include "platform/a11y/glib_wait.h"

#include <algorithm>

namespace a11y {

GLibWait::GLibWait() : context_(g_main_context_default()) {
  g_main_context_acquire(context_);
}

GLibWait::~GLibWait() {
  g_main_context_release(context_);
}

void GLibWait::Prepare(std::vector<Descriptor>& fds, int& timeoutMs) {
  const bool ready = g_main_context_prepare(context_, &priority_) != 0;
  gint timeout = -1;
  polls_.resize(std::max<std::size_t>(polls_.size(), 4));
  for (;;) {
    const gint n = g_main_context_query(context_, priority_, &timeout, polls_.data(),
                                        static_cast<gint>(polls_.size()));
    if (static_cast<std::size_t>(n) <= polls_.size()) {
      polls_.resize(static_cast<std::size_t>(n));
      break;
    }
    polls_.resize(static_cast<std::size_t>(n));
  }
  prepared_ = true;
  for (const GPollFD& p : polls_) {
    fds.push_back({p.fd, static_cast<short>(p.events), 0});
  }
  if (ready) timeout = 0;
  if (timeout >= 0 && (timeoutMs < 0 || timeout < timeoutMs)) timeoutMs = timeout;
}

void GLibWait::Dispatch(std::span<const Descriptor> fds) {
  if (!prepared_) return;
  prepared_ = false;
  for (std::size_t i = 0; i < polls_.size() && i < fds.size(); ++i) {
    polls_[i].revents = static_cast<gushort>(fds[i].revents);
  }
  if (g_main_context_check(context_, priority_, polls_.data(), static_cast<gint>(polls_.size()))) {
    g_main_context_dispatch(context_);
  }
}

}  // namespace a11y
