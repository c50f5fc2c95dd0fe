"""The Wayland wire protocol, as much as the end-to-end helpers need to talk to a compositor without a client
library: requests out, events in, the registry's globals bound by name."""
import os
import socket
import struct
import sys


def string(text):
    data = text.encode() + b'\0'
    return struct.pack('<I', len(data)) + data + b'\0' * (-len(data) % 4)


def read_string(payload, at=0):
    length, = struct.unpack_from('<I', payload, at)
    return payload[at + 4:at + 4 + length - 1].decode(), at + 4 + (length + 3) // 4 * 4


class Connection:
    """A connection to the compositor of WAYLAND_DISPLAY; every wait ends after `timeout` seconds."""

    def __init__(self, timeout=5):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(timeout)
        self.sock.connect(os.path.join(os.environ['XDG_RUNTIME_DIR'], os.environ.get('WAYLAND_DISPLAY', 'wayland-0')))
        self.last_id = 1
        self.pending = b''

    def new_id(self):
        self.last_id += 1
        return self.last_id

    def send(self, target, opcode, payload=b''):
        self.sock.sendall(struct.pack('<II', target, (8 + len(payload)) << 16 | opcode) + payload)

    def events(self):
        """Yields (object, opcode, payload) as the compositor sends them; a protocol error ends the program."""
        while True:
            while len(self.pending) < 8 or len(self.pending) < struct.unpack_from('<II', self.pending)[1] >> 16:
                chunk = self.sock.recv(65536)
                if not chunk:
                    sys.exit('the compositor closed the connection')
                self.pending += chunk
            target, word = struct.unpack_from('<II', self.pending)
            size = word >> 16
            message, self.pending = self.pending[8:size], self.pending[size:]
            if target == 1 and word & 0xffff == 0:  # wl_display.error
                sys.exit('protocol error: ' + read_string(message, 8)[0])
            yield target, word & 0xffff, message

    def roundtrip(self):
        """Waits until the compositor has handled every request sent so far."""
        done = self.new_id()
        self.send(1, 0, struct.pack('<I', done))  # wl_display.sync
        for target, _, _ in self.events():
            if target == done:
                return

    def bind(self, interface, version):
        """Binds the global of `interface` at `version` at most; None when the compositor has none."""
        registry, done = self.new_id(), self.new_id()
        self.send(1, 1, struct.pack('<I', registry))  # wl_display.get_registry
        self.send(1, 0, struct.pack('<I', done))
        bound = None
        for target, opcode, payload in self.events():
            if target == registry and opcode == 0 and bound is None:  # wl_registry.global
                name, = struct.unpack_from('<I', payload)
                offered, at = read_string(payload, 4)
                if offered == interface:
                    bound = self.new_id()
                    available, = struct.unpack_from('<I', payload, at)
                    self.send(registry, 0, struct.pack('<I', name) + string(interface) +
                              struct.pack('<II', min(version, available), bound))
            if target == done:
                return bound

    def require(self, interface, version, program):
        """Binds as bind() does; without such a global, ends the program with one line."""
        bound = self.bind(interface, version)
        if bound is None:
            sys.exit(program + ': the compositor offers no ' + interface)
        return bound
