"""Connects COUNT times to the Unix socket at PATH and sends nothing, as a process of the same user flooding it
would; connections the queue refuses for now are tried again. Prints how many it made, then holds them until it
is ended.

Usage: /usr/bin/python3 idle_connections.py PATH COUNT
"""

import resource
import socket
import sys
import time

path, count = sys.argv[1], int(sys.argv[2])
hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
held = []
deadline = time.monotonic() + 120
while len(held) < count and time.monotonic() < deadline:
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.setblocking(False)
    try:
        s.connect(path)
        held.append(s)
    except BlockingIOError:
        s.close()
        time.sleep(0.005)
print(len(held), flush=True)
while True:
    time.sleep(60)
