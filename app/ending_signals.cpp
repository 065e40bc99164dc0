// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "app/ending_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "toolkit/application.h"

namespace app {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe: its read end for the event loop, its write end for the handler, which can reach
// nothing else. Set before any handler is.
int pipe_ends[2] = {-1, -1};

void WriteToPipe(int signal) {
  const int saved_errno = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  // A full pipe already holds a signal to act on; losing this one loses nothing.
  [[maybe_unused]] const ssize_t written = write(pipe_ends[1], &number, 1);
  errno = saved_errno;
}

// The first signal waiting in the pipe, or 0.
int ReadSignal(int read_end) {
  unsigned char number = 0;
  return read(read_end, &number, 1) == 1 ? number : 0;
}

}  // namespace

EndingSignals::EndingSignals() {
  if (pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  read_end_ = pipe_ends[0];
  for (const int signal : kEndingSignals) {
    struct sigaction action = {};
    action.sa_handler = WriteToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction before = {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) {
      sigaction(signal, &action, nullptr);
    }
  }
}

EndingSignals::~EndingSignals() {
  if (read_end_ < 0) return;
  for (const int signal : kEndingSignals) {
    struct sigaction current = {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == WriteToPipe) {
      std::signal(signal, SIG_DFL);
    }
  }
  close(pipe_ends[1]);
  close(read_end_);
}

void EndingSignals::EndProgramOnArrival() {
  if (read_end_ < 0) return;
  auto* notifier = new QSocketNotifier(read_end_, QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this, notifier] {
    const int signal = ReadSignal(read_end_);
    if (signal == 0) return;
    received_ = signal;
    notifier->setEnabled(false);
    toolkit::EndProgram();
  });
}

void EndingSignals::PassOn() {
  if (read_end_ < 0) return;
  // One that came while the program was being taken down counts too.
  if (received_ == 0) received_ = ReadSignal(read_end_);
  if (received_ == 0) return;
  std::signal(received_, SIG_DFL);
  std::raise(received_);
}

}  // namespace app
