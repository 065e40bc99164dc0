#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# The end-to-end tests' hands and eyes in a private headless mutter, through mutter's own D-Bus
# services, as a remote desktop client uses them: a RemoteDesktop session with ScreenCast
# streams of the whole monitor, whose PipeWire nodes give the screen's frames, and whose pointer
# and keyboard are the seat's. Bare mutter has no other way in: no virtual input protocol, no
# screenshot tool.
#
#   mutter_driver.py CONNECTOR [SCALE]
#
# With SCALE, the monitor is set to it (as "scale" below) before the sessions start.
#
# Reads one command a line on stdin and answers each with one line, "ok [VALUE]" or "error WHY":
#   node                  "SCREEN CURSOR": the PipeWire node ids of the monitor's streams, without
#                         and with the cursor
#   move X Y              the pointer to X,Y in the stream's pixels: the screen's device pixels, as
#                         mutter lays out monitors by their physical pixels
#   press B / release B   a button: 1 left, 2 middle, 3 right
#   wheel N               N notches of the wheel toward the user (negative: away)
#   key KEYSYM            a key pressed and released, named by its X keysym number
#   keydown KEYSYM / keyup KEYSYM
#   scale S               the monitor's scale, through DisplayConfig, as a settings panel does:
#                         the one its mode offers nearest S (mutter offers 1.5023, not 1.5, where
#                         1.5 would leave the logical screen a fraction of a pixel); prints it
#   current               the monitor's "WIDTH HEIGHT SCALE", its mode in device pixels
# Each input event is sent when the call returns, in order; mutter takes it on its own thread.

import sys

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

BUS_RD = "org.gnome.Mutter.RemoteDesktop"
BUS_SC = "org.gnome.Mutter.ScreenCast"
BUS_DC = "org.gnome.Mutter.DisplayConfig"
# evdev button codes: BTN_LEFT, BTN_MIDDLE, BTN_RIGHT.
BUTTONS = {1: 0x110, 2: 0x112, 3: 0x111}


def main():
    connector = sys.argv[1]
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    loop = GLib.MainLoop()

    dc = dbus.Interface(bus.get_object(BUS_DC, "/org/gnome/Mutter/DisplayConfig"), BUS_DC)

    def monitors():
        serial, mons, logicals, _ = dc.GetCurrentState()
        return serial, mons, logicals

    def current():
        _, mons, logicals = monitors()
        mode = next(md for md in next(mo for mo in mons if mo[0][0] == connector)[1]
                    if md[6].get("is-current", False))
        scale = next(lm[2] for lm in logicals if any(m[0] == connector for m in lm[5]))
        return "%d %d %g" % (mode[1], mode[2], scale)

    def set_scale(wanted):
        serial, mons, _ = monitors()
        mon = next(mo for mo in mons if mo[0][0] == connector)
        mode = next(md for md in mon[1] if md[6].get("is-current", False))
        # Only a scale from the mode's own list is taken, to the last digit.
        scale = min(mode[5], key=lambda offered: abs(offered - wanted))
        if abs(scale - wanted) > 0.01:
            raise ValueError("scale %g not offered; the mode offers %s"
                             % (wanted, " ".join("%g" % s for s in mode[5])))
        config = [(dbus.Int32(0), dbus.Int32(0), dbus.Double(scale), dbus.UInt32(0), True,
                   [(connector, mode[0], dbus.Dictionary({}, signature="sv"))])]
        # Method 1: temporary, not written to monitors.xml.
        dc.ApplyMonitorsConfig(serial, dbus.UInt32(1), config, dbus.Dictionary({}, signature="sv"))
        return "%g" % scale

    # A scale asked for on the command line is set before the streams start: in mutter 48 a
    # stream started before a change to a fractional scale takes no pointer events after it.
    if len(sys.argv) > 2:
        try:
            wanted = set_scale(float(sys.argv[2]))
            for _ in range(100):
                if current().split()[2] == wanted:
                    break
                GLib.usleep(100000)
            else:
                raise ValueError("the monitor stays at " + current())
        except (dbus.DBusException, ValueError, StopIteration) as error:
            print("error " + str(error).replace("\n", " "), flush=True)
            return 1

    rd = dbus.Interface(bus.get_object(BUS_RD, "/org/gnome/Mutter/RemoteDesktop"), BUS_RD)
    rd_path = rd.CreateSession()
    rd_session = dbus.Interface(bus.get_object(BUS_RD, rd_path), BUS_RD + ".Session")
    session_id = rd_session.Get(BUS_RD + ".Session", "SessionId",
                                dbus_interface="org.freedesktop.DBus.Properties")
    sc = dbus.Interface(bus.get_object(BUS_SC, "/org/gnome/Mutter/ScreenCast"), BUS_SC)
    sc_path = sc.CreateSession({"remote-desktop-session-id": session_id})
    sc_session = dbus.Interface(bus.get_object(BUS_SC, sc_path), BUS_SC + ".Session")
    # The cursor is left out of the frames the tests read the windows on; a second stream shows
    # it, which tells when the seat takes the pointer's events.
    nodes = {}
    stream_path = None
    for mode in (0, 1):
        path = sc_session.RecordMonitor(connector, {"cursor-mode": dbus.UInt32(mode)})
        stream_path = stream_path or path

        def added(node_id, mode=mode):
            nodes[mode] = int(node_id)
            if len(nodes) == 2:
                loop.quit()

        bus.get_object(BUS_SC, path).connect_to_signal("PipeWireStreamAdded", added,
                                                       dbus_interface=BUS_SC + ".Stream")
    rd_session.Start()
    GLib.timeout_add_seconds(20, loop.quit)
    loop.run()
    if len(nodes) != 2:
        print("error no PipeWire streams within 20 s", flush=True)
        return 1

    print("ok", flush=True)
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        try:
            command, args = words[0], words[1:]
            reply = "ok"
            if command == "node":
                reply = "ok %d %d" % (nodes[0], nodes[1])
            elif command == "move":
                rd_session.NotifyPointerMotionAbsolute(stream_path, float(args[0]), float(args[1]))
            elif command in ("press", "release"):
                rd_session.NotifyPointerButton(BUTTONS[int(args[0])], command == "press")
            elif command == "wheel":
                # Axis 0 is vertical; positive steps turn toward the user, as a notch down.
                rd_session.NotifyPointerAxisDiscrete(dbus.UInt32(0), dbus.Int32(int(args[0])))
            elif command in ("key", "keydown", "keyup"):
                keysym = dbus.UInt32(int(args[0], 0))
                if command != "keyup":
                    rd_session.NotifyKeyboardKeysym(keysym, True)
                if command != "keydown":
                    rd_session.NotifyKeyboardKeysym(keysym, False)
            elif command == "scale":
                reply = "ok " + set_scale(float(args[0]))
            elif command == "current":
                reply = "ok " + current()
            else:
                reply = "error unknown command " + command
        except (dbus.DBusException, IndexError, ValueError, KeyError, StopIteration) as error:
            reply = "error " + str(error).replace("\n", " ")
        print(reply, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
