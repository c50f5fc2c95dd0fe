#!/usr/bin/python3
"""Clicks on a wlroots compositor's screen through a virtual pointer (zwlr_virtual_pointer_v1), where the seat has
no pointer of its own. Usage: wlpointer.py WIDTH HEIGHT X Y: a left click at device point X,Y of a screen of
WIDTH x HEIGHT. Exits non-zero with one line when the compositor offers no virtual pointer."""
import socket
import struct
import sys
import time

from wlwire import Connection

BUTTON_LEFT = 0x110
width, height, x, y = (int(arg) for arg in sys.argv[1:5])
try:
    wayland = Connection()
    manager = wayland.require('zwlr_virtual_pointer_manager_v1', 1, 'wlpointer')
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
except socket.timeout:
    sys.exit('wlpointer: no answer from the compositor')
