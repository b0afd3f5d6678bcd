#!/usr/bin/env python3
"""The preview's lines through four real IRC servers: what each does with each answer is what the preview says.

Starts Debian's ngircd, inspircd, ircd-hybrid and ircd-irc2 on loopback, each on a free port with its packaged
limits for ordinary users and nobody exempted, and ends each by its process id. For a list of 6 and one of 22 packs,
in every line mode, a sender writes the lines that the preview predicts (irc_preview_lines), every part as one burst,
and the test compares with the server's verdict as the preview gives it: whole (line for line what the preview
shows), cut at byte N, lines after the 10th dropped, or the sender's connection closed; then how many requests at
once the sender survives. Each connection comes from a loopback address of its own, as users on a network do.
In packed mode the answer by private message is the same as by CTCP: its lines are sent once more under its name,
and each must arrive whole with no line over 512 bytes.

Habits of the servers that the comparison allows for: ngircd drops the blanks that end a line it reads and writes
"[CUT]" over the last five bytes of a line it cuts; the nickname is what the server made of the one asked for.

ircd-irc2 reads only /etc/ircd: it runs in a private mount namespace whose /etc has its configuration laid over.

Usage: test_relay.py NGIRCD INSPIRCD UNPACKED_SERVERS PREVIEW_LINES
PKW_RELAY_SERVERS=kind,kind... runs only those servers.
"""

import os
import select
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

LINE_LIMIT = 512
CUT_MARK = b"[CUT]"
CHANNEL = "#pkwrelay"
QUIET = 2.5  # seconds without a further line once all lines expected have come: none is coming
SETTLE = 2.0  # seconds a connection must stay open after a burst to have survived it
DEADLINE = time.monotonic() + 540
ROOT = os.geteuid() == 0
# The 30-byte nickname of the preview's assumptions; a server may cut it. Each connection puts its number first.
NICK_TAIL = "PackwiseOfferWithANickOf30Byte"


class Failure(Exception):
    pass


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def unprivileged():
    """ircd-hybrid and inspircd refuse to run as root: as root they run as nobody."""
    return ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] if ROOT else []


def namespace(script):
    """The shell script in a private mount namespace (as root, or in a user namespace of its own); the shell execs
    the server, so that the process started is the server."""
    return ["unshare", "-m", "--propagation", "private"] + ([] if ROOT else ["-r"]) + ["sh", "-c", script]


def namespace_refusal():
    """Why no private mount namespace can be made here, or None. The kernel refuses a user namespace inside a chroot
    (as a fresh root for a test is), and without one a user who is not root gets no mount namespace either."""
    probe = subprocess.run(namespace("true"), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=30)
    return None if probe.returncode == 0 else probe.stdout.decode(errors="replace").strip()


class Server:
    kind = ""

    def __init__(self, folder, index):
        self.folder = folder / self.kind
        self.folder.mkdir()
        os.chmod(self.folder, 0o777)
        self.index = index  # the second byte of its clients' loopback addresses
        self.process = None
        self.port = None
        self.connections = 0

    def start(self):
        for _ in range(5):
            self.port = free_port()
            log = open(self.folder / "server.log", "wb")
            self.process = subprocess.Popen(self.command(), stdout=log, stderr=subprocess.STDOUT, cwd=self.folder,
                                            start_new_session=True)
            until = time.monotonic() + 15
            while time.monotonic() < until and self.process.poll() is None:
                try:
                    socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                    return
                except OSError:
                    time.sleep(0.05)
            self.end()
        raise Failure(f"{self.kind} did not start:\n" + (self.folder / "server.log").read_text(errors="replace"))

    def end(self):
        if self.process is not None and self.process.poll() is None:
            os.kill(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.kill(self.process.pid, signal.SIGKILL)
                self.process.wait()

    def address(self):
        """A loopback address of its own for each connection: no per-address limit or throttle counts twice."""
        self.connections += 1
        return f"127.{self.index}.{self.connections // 200 + 1}.{self.connections % 200 + 1}"


class Ngircd(Server):
    kind = "ngircd"

    def __init__(self, folder, index, program):
        super().__init__(folder, index)
        self.program = program

    def command(self):
        conf = self.folder / "ngircd.conf"
        conf.write_text(f"""[Global]
    Name = irc.packwise.test
    Info = Packwise relay test
    Listen = 127.0.0.1
    Ports = {self.port}
    MotdPhrase = "relay test"
[Limits]
    MaxNickLength = 30
    PingTimeout = 120
    IdleTimeout = 600
[Options]
    PAM = no
    Ident = no
    DNS = no
""")
        return [self.program, "-n", "-f", str(conf)]


class Inspircd(Server):
    kind = "inspircd"

    def __init__(self, folder, index, program):
        super().__init__(folder, index)
        self.program = program

    def command(self):
        # Debian's /etc/inspircd/inspircd.conf with the test's port and files, and no host name lookup.
        (self.folder / "motd").write_text("relay test\n")
        conf = self.folder / "inspircd.conf"
        conf.write_text(f"""<server name="irc.packwise.test" description="Packwise relay test" network="Localnet">
<admin name="Root Penguin" nick="Nick" email="root@localhost">
<bind address="127.0.0.1" port="{self.port}" type="clients">
<connect allow="*" timeout="60" threshold="10" pingfreq="120" hardsendq="262144" softsendq="8192" recvq="8192"
         localmax="3" globalmax="3" resolvehostnames="no">
<files motd="{self.folder}/motd">
<channels users="20" opers="60">
<pid file="{self.folder}/inspircd.pid">
<options prefixquit="Quit: " syntaxhints="no" announcets="yes" hostintopic="yes" pingwarning="15" splitwhois="no"
         exemptchanops="">
<security hideserver="" userstats="Pu" customversion="" flatlinks="no" hidesplits="no" hideulines="no" hidebans="no"
          maxtargets="20">
<performance quietbursts="yes" softlimit="1024" somaxconn="128" netbuffersize="10240">
""")
        return unprivileged() + [self.program, "--config", str(conf), "--nofork", "--nolog"]


class Hybrid(Server):
    kind = "ircd-hybrid"

    def __init__(self, folder, index, unpacked):
        super().__init__(folder, index)
        self.unpacked = unpacked

    def command(self):
        # Debian's /etc/ircd-hybrid/ircd.conf for ordinary users: its "users" class and flood settings. Its block
        # for 127.0.0.1 (an operator class that may flood) and its ident requirement are left out.
        conf = self.folder / "ircd.conf"
        conf.write_text(f"""serverinfo {{ name = "hybrid.packwise.test"; description = "relay test"; network_name = "debian";
    network_description = "relay test"; hub = no; default_max_clients = 512; max_nick_length = 15;
    max_topic_length = 300; }};
admin {{ name = "test"; description = "relay test"; email = "<root@localhost>"; }};
class {{ name = "users"; ping_time = 90 seconds; number_per_ip_local = 2; number_per_ip_global = 8; max_number = 100;
    cidr_bitlen_ipv4 = 24; cidr_bitlen_ipv6 = 120; number_per_cidr = 16; sendq = 100 kbytes; recvq = 2560 bytes; }};
listen {{ host = "127.0.0.1"; port = {self.port}; }};
auth {{ user = "*@*"; class = "users"; }};
general {{ default_floodcount = 10; default_floodtime = 1 second; throttle_count = 1; throttle_time = 2 seconds;
    max_targets = 4; no_oper_flood = yes; ping_cookie = no; disable_auth = yes; }};
modules {{ path = "/usr/lib/ircd-hybrid/modules"; path = "/usr/lib/ircd-hybrid/modules/autoload"; }};
""")
        # It loads its core modules from /usr/lib/ircd-hybrid only: the unpacked folder is laid over /usr/lib in a
        # private mount namespace. It refuses to run as root: it runs as nobody (without root, in a user namespace
        # of its own in which it is not root either).
        user = ("setpriv --reuid=nobody --regid=nogroup --clear-groups" if ROOT
                else "unshare -U --map-user=65534 --map-group=65534")
        script = (f"mount -t overlay overlay -o lowerdir={self.unpacked}/usr/lib:/usr/lib /usr/lib && "
                  f"exec {user} {self.unpacked}/usr/sbin/ircd-hybrid -foreground -configfile {conf} "
                  f"-pidfile {self.folder}/ircd.pid")
        return namespace(script)


class Irc2(Server):
    kind = "ircd-irc2"

    def __init__(self, folder, index, unpacked):
        super().__init__(folder, index)
        self.unpacked = unpacked

    def command(self):
        # Debian's /etc/ircd/ircd.conf: its Y (classes) and I (who may connect) lines, a P line for the test's port.
        upper = self.folder / "etc"
        (upper / "ircd").mkdir(parents=True, exist_ok=True)
        (upper / "ircd/ircd.conf").write_text(f"""M%irc.packwise.test%%Packwise relay test%%000A
A%Packwise relay test%test%test%%ExampleNet
Y%1%90%%100%512000%5.5%100.100
Y%2%90%%300%512000%5.5%250.250
I%*%%%0%1
I%127.0.0.1/32%%%0%1
P%127.0.0.1%%%{self.port}%
""")
        (upper / "ircd/ircd.motd").write_text("relay test\n")
        (upper / "ircd/ircd.m4").write_bytes((self.unpacked / "etc/ircd/ircd.m4").read_bytes())
        # /run gets a memory file system of its own for the server's pid and tune files.
        script = (f"mount -t overlay overlay -o lowerdir={upper}:/etc /etc && "
                  f"mount -t tmpfs tmpfs /run && mkdir /run/ircd && exec {self.unpacked}/usr/sbin/ircd -s -t")
        return namespace(script)


class Client:
    """One IRC connection from a loopback address of its own, which reads whole lines and answers PING."""

    def __init__(self, server, tag):
        self.sock = socket.create_connection(("127.0.0.1", server.port), timeout=10,
                                             source_address=(server.address(), 0))
        self.buffer = b""
        self.pending = []
        self.closed = False
        self.error = None
        self.send(f"NICK {tag}{NICK_TAIL}"[:30].encode())
        self.send(b"USER pkw 0 * :Packwise relay test")
        self.mask = None
        until = time.monotonic() + 30
        while time.monotonic() < until:
            line = self.line(until)
            words = line.split(b" ")
            if len(words) > 1 and words[1] == b"001":
                self.mask = words[-1].lstrip(b":").decode()
            if len(words) > 1 and words[1] in (b"376", b"422") and self.mask:
                return
        raise Failure(f"{server.kind}: {tag} was not welcomed")

    @property
    def nick(self):
        return self.mask.partition("!")[0]

    def send(self, data):
        self.sock.sendall(data + b"\r\n")

    def lines_ready(self):
        """The whole lines that have arrived, without waiting; marks the connection closed at its end."""
        lines = []
        while not self.closed:
            ready, _, _ = select.select([self.sock], [], [], 0)
            if not ready:
                break
            try:
                data = self.sock.recv(65536)
            except OSError:
                data = b""
            if not data:
                self.closed = True
                break
            self.buffer += data
        while b"\r\n" in self.buffer:
            line, self.buffer = self.buffer.split(b"\r\n", 1)
            if line.startswith(b"PING ") and not self.closed:
                self.send(b"PONG " + line[5:])
            elif line.startswith(b"ERROR "):
                self.error = line
                self.closed = True
            else:
                lines.append(line)
        return lines

    def line(self, until):
        while time.monotonic() < min(until, DEADLINE):
            self.pending += self.lines_ready()
            if self.pending:
                return self.pending.pop(0)
            if self.closed:
                raise Failure(f"the server closed a connection: {self.error}")
            select.select([self.sock], [], [], 0.2)
        raise Failure("the test ran out of time")

    def wait_for(self, piece, until):
        while piece not in self.line(until):
            pass

    def close(self):
        self.sock.close()


def predicted(driver, sender, receiver, list_size, mode, kind):
    nick, _, rest = sender.mask.partition("!")
    user, _, host = rest.partition("@")
    output = subprocess.run([driver, nick, receiver.nick, CHANNEL, user, host, list_size, mode, kind], check=True,
                            capture_output=True, timeout=30).stdout.decode()
    parts = []
    for row in output.splitlines():
        fields = row.split("\t")
        if fields[0] == "PART":
            _, _, name, command, outcome, line, cut_at, arriving, survives, seconds = fields
            parts.append({"name": name, "command": command.encode(), "outcome": outcome, "line": int(line),
                          "cutAt": int(cut_at), "arriving": int(arriving.rstrip("+")),
                          "atLeast": arriving.endswith("+"), "survives": int(survives),
                          "seconds": float(seconds), "lines": []})
        else:
            _, _, text, arrives, cut, relayed, sent = fields
            parts[-1]["lines"].append({"text": bytes.fromhex(text), "arrives": bytes.fromhex(arrives),
                                       "cut": cut == "cut", "relayed": int(relayed), "sent": int(sent)})
    return parts


def own_lines(part, receiver):
    target = (receiver.nick if part["command"] == b"NOTICE" else CHANNEL).encode()
    lines = []
    for row in part["lines"]:
        own = part["command"] + b" " + target + b" :" + row["text"]
        if len(own) + 2 != row["sent"]:
            raise Failure(f"the client's line has {len(own) + 2} bytes, the preview says {row['sent']}")
        lines.append(own)
    return lines


class Case:
    """A sender and a receiver, new for each burst, so that no earlier burst counts against this one."""

    def __init__(self, server, channel):
        self.server = server
        self.sender = Client(server, f"S{server.connections:03d}")
        self.receiver = Client(server, f"R{server.connections:03d}")
        # A user who offers files has spoken somewhere: ircd-hybrid reads fewer lines at once from then on, 5 a
        # second once a second has passed without a line.
        quiet = 0
        if server.kind == "ircd-hybrid":
            self.sender.send(f"PRIVMSG {self.sender.nick} :spoken".encode())
            quiet = 3
        if channel:
            until = time.monotonic() + 20
            self.receiver.send(f"JOIN {CHANNEL}".encode())
            self.receiver.wait_for(b" 366 ", until)
            self.sender.send(f"JOIN {CHANNEL}".encode())
            self.receiver.wait_for(b"JOIN", until)
            quiet = max(quiet, 1)
        time.sleep(quiet)  # what came before is not part of the burst
        self.sender.lines_ready()
        self.receiver.lines_ready()

    def burst(self, lines, patience, expect=None):
        """Sends the lines at once and gathers what the receiver gets from the sender: until `expect` lines have come
        and no more follow, until the sender's connection closes, or for `patience` seconds. Returns the lines
        received, the seconds to the last, and whether the sender's connection was closed."""
        self.sender.sock.sendall(b"".join(line + b"\r\n" for line in lines))
        start = last = time.monotonic()
        got = []
        head = b":" + self.sender.mask.encode() + b" "
        self.receiver.pending = []
        while time.monotonic() < DEADLINE:
            for line in self.receiver.lines_ready():
                if line.startswith(head):
                    got.append(line)
                    last = time.monotonic()
            self.sender.lines_ready()
            now = time.monotonic()
            if self.sender.closed and now - last > 0.5:
                break
            if expect is not None and len(got) >= expect and now - last > QUIET:
                break
            if now - start > patience:
                break
            time.sleep(0.05)
        return got, last - start, self.sender.closed

    def close(self):
        self.sender.close()
        self.receiver.close()


def closing_patience(server, lines):
    """A receive queue overflows as the burst is read; ngircd closes for a long line when it reaches it, at its pace
    of about 3 lines a second."""
    return SETTLE + (len(lines) / 3 if server.kind == "ngircd" else 0)


def compare_delivery(server, part, got, closed, name, head):
    """The verdict for one request against what the server did."""
    outcome = part["outcome"]
    if outcome == "closed":
        if not closed:
            raise Failure(f"{name}: the preview says the connection is closed; it stayed open")
        return
    if closed:
        raise Failure(f"{name}: the server closed the sender's connection; the preview says {outcome}")
    rows = part["lines"]
    expected_count = part["arriving"]
    if part["atLeast"]:
        # Lines after the first ones may be dropped, and some later ones get through.
        if not expected_count <= len(got) < len(rows):
            raise Failure(f"{name}: {len(got)} of {len(rows)} lines arrived, the preview says {expected_count} or "
                          f"more, not all")
        got = got[:expected_count]
    elif len(got) != expected_count:
        raise Failure(f"{name}: {len(got)} lines arrived, the preview says {expected_count} ({outcome})")
    for number, (row, line) in enumerate(zip(rows, got), 1):
        if not line.startswith(head):
            raise Failure(f"{name} line {number}: {line[:len(head)]!r} where {head!r} was expected")
        text = line[len(head):]
        if row["cut"]:
            if len(line) + 2 != LINE_LIMIT:
                raise Failure(f"{name} line {number}: {len(line) + 2} bytes relayed; the preview cuts at 512")
            if server.kind == "ngircd":
                wanted = row["arrives"][: -len(CUT_MARK)] + CUT_MARK
            else:
                wanted = row["arrives"]
            if not line.endswith(wanted):
                raise Failure(f"{name} line {number}: cut elsewhere:\n  expected ...{wanted[-60:]!r}\n  got"
                              f"      ...{line[-60:]!r}")
        elif text.rstrip(b" ") != row["text"].rstrip(b" "):
            raise Failure(f"{name} line {number}:\n  expected {row['text']!r}\n  got      {text!r}")


def one_answer_to_list(parts, name):
    """In packed mode the rule that answers a private message sends the packed notices too, so the preview shows one
    answer to XDCC LIST for both ways of asking: its lines are sent once more as the answer by private message."""
    if parts[0]["name"] != "list" or any(part["name"] == "message" for part in parts):
        raise Failure(f"{name}, packed: the preview shows an answer by private message that differs from the list's")


def arrives_whole(part, name):
    """A packed answer arrives whole, and no line of it passes 512 bytes as sent or as relayed."""
    if part["outcome"] != "whole":
        raise Failure(f"{name}: the preview says {part['outcome']}, a packed answer should arrive whole")
    for number, row in enumerate(part["lines"], 1):
        if max(row["sent"], row["relayed"]) > LINE_LIMIT:
            raise Failure(f"{name} line {number}: {row['sent']} bytes sent, {row['relayed']} relayed")


def run_server(server, driver, results):
    checked = set()
    for list_size in ("6", "22"):
        for mode in ("one-line", "multi-line", "packed"):
            # The names of the parts come from the first case's preview; each part is sent with clients of its own.
            probe = Case(server, False)
            parts = predicted(driver, probe.sender, probe.receiver, list_size, mode, server.kind)
            probe.close()
            answers = [(index, probed["name"]) for index, probed in enumerate(parts)]
            if mode == "packed":
                one_answer_to_list(parts, f"{server.kind}, {list_size} packs")
                answers.insert(1, (0, "message"))
            for index, label in answers:
                resent = mode == "packed" and label == "message"
                if label != "list" and not resent and (list_size, label) in checked:
                    continue  # the same lines in every line mode
                checked.add((list_size, label))
                played = parts[index]["command"] == b"PRIVMSG"
                name = f"{server.kind}, {list_size} packs, {mode}, {label}"
                case = Case(server, played)
                part = predicted(driver, case.sender, case.receiver, list_size, mode, server.kind)[index]
                target = (case.receiver.nick if not played else CHANNEL).encode()
                head = b":" + case.sender.mask.encode() + b" " + part["command"] + b" " + target + b" :"
                lines = own_lines(part, case.receiver)
                if part["outcome"] == "closed":
                    got, seconds, closed = case.burst(lines, closing_patience(server, lines))
                else:
                    got, seconds, closed = case.burst(lines, part["seconds"] * 1.5 + 10, part["arriving"])
                case.close()
                compare_delivery(server, part, got, closed, name, head)
                if mode == "packed" and label in ("list", "message"):
                    arrives_whole(part, name)
                said = part["outcome"] + (f", last line after {seconds:.0f} s (about {part['seconds']:.0f} s said)"
                                          if part["outcome"] != "closed" else "")
                results.append(f"{name}: {said}")
                if label not in ("list", "offer") or part["outcome"] == "closed":
                    continue
                survives = part["survives"]
                for requests, should_close in ((survives, False), (survives + 1, True)):
                    if requests > 10 or (requests == 0 and not played):
                        continue
                    case = Case(server, played)
                    fresh = predicted(driver, case.sender, case.receiver, list_size, mode, server.kind)
                    mine, list_answer = fresh[index], fresh[0]
                    lines = own_lines(mine, case.receiver) * (1 if played else requests)
                    if played:
                        lines += own_lines(list_answer, case.receiver) * requests
                    wait = closing_patience(server, lines) if should_close else SETTLE
                    _, _, closed = case.burst(lines, wait)
                    case.close()
                    if closed != should_close:
                        what = "answers while it plays" if played else "requests at once"
                        raise Failure(f"{name}: {requests} {what} {'closed' if closed else 'did not close'} the "
                                      f"connection; the preview says it survives {survives}")
                results.append(f"{name}: survives {survives}" + (" or more" if survives == 10 else ""))


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    ngircd, inspircd, unpacked, driver = sys.argv[1], sys.argv[2], Path(sys.argv[3]).resolve(), sys.argv[4]
    with tempfile.TemporaryDirectory(prefix="pkw-irc-") as folder:
        os.chmod(folder, 0o755)
        servers = [Ngircd(Path(folder), 1, ngircd), Inspircd(Path(folder), 2, inspircd),
                   Hybrid(Path(folder), 3, unpacked), Irc2(Path(folder), 4, unpacked)]
        only = os.environ.get("PKW_RELAY_SERVERS")
        servers = [server for server in servers if not only or server.kind in only.split(",")]
        refusal = namespace_refusal()
        if refusal:
            # They read their configuration and modules only from system folders, which only a namespace of their
            # own can lay the test's over: without one they cannot run here, and the others still can.
            print(f"ircd-hybrid and ircd-irc2 not run: no private mount namespace can be made here ({refusal})")
            servers = [server for server in servers if server.kind not in ("ircd-hybrid", "ircd-irc2")]
        failures = {}
        results = {server.kind: [] for server in servers}

        def run(server):
            try:
                server.start()
                run_server(server, driver, results[server.kind])
            except (Failure, OSError, subprocess.SubprocessError) as error:
                failures[server.kind] = str(error)
            finally:
                server.end()

        threads = [threading.Thread(target=run, args=(server,)) for server in servers]
        try:
            for thread in threads:
                thread.start()
            for thread in threads:
                thread.join(timeout=max(1.0, DEADLINE - time.monotonic() + 30))
        finally:
            for server in servers:
                server.end()
        for server in servers:
            for result in results[server.kind]:
                print(result)
        if failures:
            sys.exit("\n".join(f"{kind}: {why}" for kind, why in failures.items()))


if __name__ == "__main__":
    main()
