#!/usr/bin/python3
"""Asks the Wayland compositor for an activation token, as a launcher does before it starts a program, and prints
it. Usage: wltoken.py APP_ID. Exits non-zero with one line when the compositor offers no xdg_activation_v1 or does
not answer within five seconds."""
import socket
import struct
import sys

from wlwire import Connection, read_string, string

try:
    wayland = Connection()
    activation = wayland.require('xdg_activation_v1', 1, 'wltoken')
    token = wayland.new_id()
    wayland.send(activation, 1, struct.pack('<I', token))  # get_activation_token
    wayland.send(token, 1, string(sys.argv[1]))  # set_app_id
    wayland.send(token, 3)  # commit
    for target, opcode, payload in wayland.events():
        if target == token and opcode == 0:  # done
            print(read_string(payload)[0])
            break
except socket.timeout:
    sys.exit('wltoken: no answer from the compositor')
