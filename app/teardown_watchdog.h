// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace app {

// Ends the process with the event loop's status when taking the toolkit down, after the loop
// has returned, does not finish in time. The toolkit's Wayland plugin can deadlock there: when
// the program ends just after the main thread prepared a read for the plugin's event thread,
// and before that thread woke, the read is never cancelled, and stopping the plugin's other
// event thread then waits for it forever. A busy machine makes that likely. By then every window
// is gone and nothing is left to save, so the program ends as it would have.
class TeardownWatchdog {
 public:
  using Ending = std::function<void(int status)>;

  // `end` ends the process with the status it is given, without returning.
  explicit TeardownWatchdog(Ending end, std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Stops watching: the teardown has finished.
  ~TeardownWatchdog();
  TeardownWatchdog(const TeardownWatchdog&) = delete;
  TeardownWatchdog& operator=(const TeardownWatchdog&) = delete;

  // From now on the teardown has the limit to finish; `status` is the event loop's.
  void Watch(int status);

 private:
  const Ending end_;
  const std::chrono::milliseconds limit_;
  std::mutex mutex_;
  std::condition_variable finished_changed_;
  bool finished_ = false;
  std::thread watcher_;
};

}  // namespace app
