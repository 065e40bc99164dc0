// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "app/teardown_watchdog.h"

#include <utility>

namespace app {

TeardownWatchdog::TeardownWatchdog(Ending end, std::chrono::milliseconds limit)
    : end_(std::move(end)), limit_(limit) {}

TeardownWatchdog::~TeardownWatchdog() {
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  finished_changed_.notify_one();
  if (watcher_.joinable()) watcher_.join();
}

void TeardownWatchdog::Watch(int status) {
  // Started only now, so that the thread costs nothing while the program runs.
  watcher_ = std::thread([this, status] {
    std::unique_lock lock(mutex_);
    if (finished_changed_.wait_for(lock, limit_, [this] { return finished_; })) return;
    lock.unlock();
    end_(status);
  });
}

}  // namespace app
