# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the scripts that run the desktop's screen reader, Orca, beside the program (the
# end-to-end suite, the soak benchmark), after session-bus.sh: a private home for its settings
# and speech-dispatcher's, a silent sound card, Orca itself, and what it has said, read from its
# debug log. The caller has started the display and both buses, and ends Orca with them.

# shellcheck disable=SC2034 # read by the sourcing scripts
screen_reader_pid=""

# screen_reader_home WORK: a home in WORK for Orca and speech-dispatcher, exported as HOME and
# the XDG folders, with a sound card that plays nothing (Orca waits for each utterance to be
# played, and stops speaking after the first when none can be) and speech through espeak-ng.
screen_reader_home() {
  export HOME=$1/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
  export XDG_CACHE_HOME=$HOME/.cache GSETTINGS_BACKEND=memory
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule espeak-ng
CONF
}

# other_screen_reader: whether an Orca of this user already runs, in any session: Orca will not
# start beside it, and "orca --replace" would end it, the user's own screen reader among them.
other_screen_reader() { pgrep -u "$(id -u)" -x orca >/dev/null; }

# start_screen_reader LOG: starts Orca with its debug log in LOG; sets screen_reader_pid. Orca
# writes that log a block at a time to a file but a line at a time to a terminal, so it writes to
# one that script(1) keeps in LOG. Returns 1 when Orca has not spoken within ten seconds.
start_screen_reader() {
  local i
  setpriv --pdeathsig TERM script -qfec "orca --debug-file=/dev/tty" "$1" >/dev/null 2>&1 &
  screen_reader_pid=$!
  for ((i = 0; i < 100; i++)); do
    grep -q "SPEECH OUTPUT: 'Screen reader on." "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# spoken LOG: every utterance in the log so far, one a line, as Orca 43 and 48 both write it
# ("SPEECH OUTPUT: 'TEXT'", then the voice).
spoken() {
  tr -d '\r' <"$1" | awk '
    /SPEECH OUTPUT: \x27/ {
      text = substr($0, index($0, "SPEECH OUTPUT: \x27") + 16)
      sub(/\x27 ?\{.*$/, "", text)
      print text
    }'
}
