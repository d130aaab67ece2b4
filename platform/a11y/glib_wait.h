// GLib's default main context, where the bridge's D-Bus connection lives, polled in our own
// loops: its descriptors join the display's one poll(), with no thread or timer of its own.
#pragma once

#include <glib.h>

#include <vector>

#include "platform/forms/application/display.h"

namespace a11y {

class GLibWait : public forms::WaitSource {
 public:
  GLibWait();
  ~GLibWait() override;
  GLibWait(const GLibWait&) = delete;
  GLibWait& operator=(const GLibWait&) = delete;

  void Prepare(std::vector<Descriptor>& fds, int& timeoutMs) override;
  void Dispatch(std::span<const Descriptor> fds) override;

 private:
  GMainContext* context_;
  std::vector<GPollFD> polls_;
  gint priority_ = 0;
  bool prepared_ = false;
};

}  // namespace a11y
