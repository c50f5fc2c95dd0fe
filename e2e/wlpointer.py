#!/usr/bin/python3
"""Clicks on a compositor's screen through its input protocol for tools, where the seat has no pointer of its own
or none can be driven from outside: wlroots' virtual pointer (sway), KWin's fake input. Usage: wlpointer.py WIDTH
HEIGHT X Y: a left click at device point X,Y of a screen of WIDTH x HEIGHT. Exits non-zero with one line when the
compositor offers neither."""
import socket
import struct
import sys
import time

from wlwire import Connection, string

BUTTON_LEFT = 0x110
width, height, x, y = (int(arg) for arg in sys.argv[1:5])


def fixed(value):
    return struct.pack('<i', int(value * 256))


def click_virtual(wayland, manager):
    pointer = wayland.new_id()
    wayland.send(manager, 0, struct.pack('<II', 0, pointer))  # create_virtual_pointer on the default seat
    wayland.roundtrip()
    # The program binds the seat's new pointer before it can hear it.
    time.sleep(0.3)
    moment = int(time.monotonic() * 1000) & 0xffffffff
    wayland.send(pointer, 1, struct.pack('<IIIII', moment, x, y, width, height))  # motion_absolute
    wayland.send(pointer, 4)  # frame
    wayland.roundtrip()
    time.sleep(0.1)
    for state in (1, 0):
        wayland.send(pointer, 2, struct.pack('<III', moment + 100 + state, BUTTON_LEFT, state))  # button
        wayland.send(pointer, 4)
        wayland.roundtrip()
        time.sleep(0.1)
    wayland.send(pointer, 8)  # destroy
    wayland.roundtrip()


def click_fake(wayland, fake):
    wayland.send(fake, 0, string('kivora-e2e') + string('end-to-end test'))  # authenticate
    wayland.send(fake, 9, fixed(x) + fixed(y))  # pointer_motion_absolute
    wayland.roundtrip()
    time.sleep(0.15)
    for state in (1, 0):
        wayland.send(fake, 2, struct.pack('<II', BUTTON_LEFT, state))  # button
        wayland.roundtrip()
        time.sleep(0.1)


try:
    wayland = Connection()
    manager = wayland.bind('zwlr_virtual_pointer_manager_v1', 1)
    if manager is not None:
        click_virtual(wayland, manager)
    else:
        click_fake(wayland, wayland.require('org_kde_kwin_fake_input', 4, 'wlpointer'))
except socket.timeout:
    sys.exit('wlpointer: no answer from the compositor')
