#!/usr/bin/env python3
"""The preview's lines through a real IRC server: what another user receives is what the preview predicts.

Starts Debian's ngircd on loopback on a free port with a configuration of its own, connects two plain socket
clients (the list's nickname and a receiver), has the first send every line the preview gives (NOTICE to the
receiver, PRIVMSG to a channel for what /play sends) and compares, line by line, what the receiver gets with the
preview's prediction for the prefix the server really uses. The server is ended by its process id.

Two habits of ngircd are part of the comparison: it drops the blanks that end a line it reads, and it writes
"[CUT]" over the last five bytes of a line it cuts. Where the cut falls is the server's 512 bytes either way.

Usage: test_relay.py NGIRCD PREVIEW_LINES
"""

import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SENDER = "PackwiseOfferWithANickOf30Byte"  # the longest nickname the test's server takes
RECEIVER = "receiver"
CHANNEL = "#pkwrelay"
LINE_LIMIT = 512
DEADLINE = time.monotonic() + 90
CUT_MARK = b"[CUT]"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def config(port):
    return f"""[Global]
    Name = irc.packwise.test
    Info = Packwise relay test
    Listen = 127.0.0.1
    Ports = {port}
    MotdPhrase = "relay test"
[Limits]
    MaxNickLength = 30
    PingTimeout = 120
    IdleTimeout = 60
[Options]
    PAM = no
    Ident = no
    DNS = no
"""


class Client:
    """One IRC connection that reads whole lines and answers the server's PING."""

    def __init__(self, port, nick):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=10)
        self.buffer = b""
        self.send(f"NICK {nick}".encode())
        self.send(b"USER pkw 0 * :Packwise relay test")
        self.mask = None
        while True:
            line = self.line()
            words = line.split(b" ")
            if len(words) > 1 and words[1] == b"001":
                self.mask = words[-1].decode()  # nick!user@host as the server names this client
            if len(words) > 1 and words[1] in (b"376", b"422"):  # end of (or no) MOTD: registered
                break
        if self.mask is None:
            sys.exit(f"{nick}: the server sent no welcome")

    def send(self, line):
        self.sock.sendall(line + b"\r\n")

    def line(self):
        while b"\r\n" not in self.buffer:
            if time.monotonic() > DEADLINE:
                sys.exit("the test ran out of time")
            data = self.sock.recv(65536)
            if not data:
                sys.exit("the server closed a connection")
            self.buffer += data
        line, self.buffer = self.buffer.split(b"\r\n", 1)
        if line.startswith(b"PING "):
            self.send(b"PONG " + line[5:])
            return self.line()
        return line

    def wait_for(self, piece):
        while piece not in (line := self.line()):
            pass
        return line


def start_server(ngircd, folder):
    for _ in range(5):
        port = free_port()
        conf = folder / "ngircd.conf"
        conf.write_text(config(port))
        log = open(folder / "ngircd.log", "wb")
        server = subprocess.Popen([ngircd, "-n", "-f", str(conf)], stdout=log, stderr=subprocess.STDOUT)
        until = time.monotonic() + 10
        while time.monotonic() < until and server.poll() is None:
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                return server, port
            except OSError:
                time.sleep(0.05)
        end_server(server)
    sys.exit("ngircd did not start:\n" + (folder / "ngircd.log").read_text(errors="replace"))


def end_server(server):
    if server.poll() is None:
        os.kill(server.pid, signal.SIGTERM)
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.kill(server.pid, signal.SIGKILL)
            server.wait()


def predicted(driver, mask, mode):
    nick, _, rest = mask.partition("!")
    user, _, host = rest.partition("@")
    output = subprocess.run([driver, nick, RECEIVER, CHANNEL, user, host, mode], check=True, capture_output=True,
                            timeout=30).stdout.decode()
    rows = []
    for row in output.splitlines():
        command, text, arrives, cut, relayed, sent = row.split("\t")
        rows.append({"command": command.encode(), "text": bytes.fromhex(text), "arrives": bytes.fromhex(arrives),
                     "cut": cut == "cut", "relayed": int(relayed), "sent": int(sent)})
    return rows


def relay(sender, receiver, rows, mode):
    """Sends each row and compares what arrives; returns the number of lines that were really cut."""
    prefix = b":" + sender.mask.encode() + b" "
    failures, cut = [], 0
    for number, row in enumerate(rows, 1):
        target = RECEIVER.encode() if row["command"] == b"NOTICE" else CHANNEL.encode()
        own = row["command"] + b" " + target + b" :" + row["text"]
        assert len(own) + 2 == row["sent"], f"{mode} line {number}: the client's line has {len(own) + 2} bytes"
        assert row["sent"] <= LINE_LIMIT, f"{mode} line {number}: the server would drop the sender"
        sender.send(own)
        got = receiver.line()
        head = prefix + row["command"] + b" " + target + b" :"
        if row["cut"]:
            expected = row["arrives"][: -len(CUT_MARK)] + CUT_MARK
            length = LINE_LIMIT
            cut += 1
        else:
            expected = row["text"].rstrip(b" ")
            length = row["relayed"] - (len(row["text"]) - len(expected))
        if got != head + expected:
            failures.append(f"{mode} line {number}:\n  expected {head + expected!r}\n  got      {got!r}")
        elif len(got) + 2 != length:
            failures.append(f"{mode} line {number}: {len(got) + 2} bytes relayed, {length} predicted")
    if failures:
        sys.exit("\n".join(failures))
    return cut


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    ngircd, driver = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="pkw-irc-") as folder:
        server, port = start_server(ngircd, Path(folder))
        try:
            sender = Client(port, SENDER)
            receiver = Client(port, RECEIVER)
            receiver.send(f"JOIN {CHANNEL}".encode())
            receiver.wait_for(b" 366 ")  # end of the channel's names
            sender.send(f"JOIN {CHANNEL}".encode())
            receiver.wait_for(b"JOIN")
            print(f"sender as the server names it: {sender.mask}")
            for mode in ("one-line", "multi-line"):
                rows = predicted(driver, sender.mask, mode)
                cut_notices = [row for row in rows if row["cut"] and row["command"] == b"NOTICE"]
                if mode == "one-line" and not cut_notices:
                    sys.exit("the relay test's list must have a one-line answer that the server cuts")
                cut = relay(sender, receiver, rows, mode)
                print(f"{mode}: {len(rows)} lines arrived as predicted, {cut} of them cut")
        finally:
            end_server(server)


if __name__ == "__main__":
    main()
