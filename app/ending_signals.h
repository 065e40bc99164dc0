// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace app {

// The signals by which a session or a terminal ends a program: SIGTERM (logout, kill), SIGINT
// (Ctrl+C) and SIGHUP (the terminal closed). Each ends the program as "End" does, through the
// event loop, so that everything the program made is taken away; then the process ends by the
// same signal, so that whoever started it sees how it ended (a shell stops its script on a
// Ctrl+C that its child passed on, and not on an exit status). A signal that was ignored when
// the program started stays ignored, as nohup expects.
// Made once, first of all, so that no signal finds the program without it; the handler only
// writes the signal's number to a pipe, which the event loop reads.
class EndingSignals {
 public:
  EndingSignals();
  ~EndingSignals();
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

  // From now on, and for a signal that came before, the event loop ends the program. Needs the
  // application object, which owns what watches the pipe.
  void EndProgramOnArrival();

  // Called when everything else has been taken away: ends the process by the signal that came,
  // with its default action. Returns when none came.
  void PassOn();

 private:
  int read_end_ = -1;
  int received_ = 0;  // the signal that ended the program, once the event loop has read it
};

}  // namespace app
