#!/usr/bin/python3
"""A screenshot of KWin's whole workspace through its ScreenShot2 D-Bus interface. Usage: kwinshot.py RAW: writes
the pixels to RAW as rows of blue, green, red and alpha bytes and prints the width and the height."""
import os
import sys

import dbus

bus = dbus.SessionBus()
shooter = bus.get_object('org.kde.KWin', '/org/kde/KWin/ScreenShot2')
reading, writing = os.pipe()
result = shooter.CaptureWorkspace({}, dbus.types.UnixFd(writing), dbus_interface='org.kde.KWin.ScreenShot2',
                                  timeout=10)
os.close(writing)
data = bytearray()
while chunk := os.read(reading, 1 << 20):
    data += chunk
width, height, stride = int(result['width']), int(result['height']), int(result['stride'])
with open(sys.argv[1], 'wb') as out:
    for row in range(height):
        out.write(data[row * stride:row * stride + width * 4])
print(width, height)
