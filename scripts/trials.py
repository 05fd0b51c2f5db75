"""Hostile trials of the real program, from outside it, on loopback.

The test server stands behind two proxies that log every request, serve documents and pictures in
hostile forms, lie about lengths, inject mutated messages and drop the link. Listeners on further
loopback ports catch any request that a document merely names. See docs/testing.md.
"""

import argparse
import os
import random
import re
import shutil
import signal
import socket
import subprocess
import sys
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LOCK = threading.Lock()


def log(*words):
    with LOCK:
        print("trials:", *words, flush=True)


def listener(port=0):
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", port))
    server.listen(64)
    return server


def serve(server, handle):
    def loop():
        while True:
            try:
                client, _ = server.accept()
            except OSError:
                return
            threading.Thread(target=handle, args=(client,), daemon=True).start()

    threading.Thread(target=loop, daemon=True).start()


def pump(source, sink, seen=None):
    try:
        while data := source.recv(65536):
            if seen:
                seen(data)
            sink.sendall(data)
    except OSError:
        pass
    for end in (source, sink):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Trap:
    """Loopback ports that nobody should reach: a document names them as other hosts."""

    def __init__(self, count=2, what="REQUEST TO A NAMED HOST"):
        self.what = what
        self.hits = []
        self.ports = []
        for _ in range(count):
            server = listener()
            self.ports.append(server.getsockname()[1])
            serve(server, self.hit)

    def hit(self, client):
        client.settimeout(2)
        try:
            first = client.recv(4096).split(b"\r\n", 1)[0]
        except OSError:
            first = b""
        self.hits.append(first.decode("latin-1"))
        log(self.what + ":", first)
        client.close()


class DataProxy:
    """The data port: forwards both ways, records heartbeats, injects, drops and refuses."""

    def __init__(self, upstream):
        self.upstream = upstream
        self.server = listener()
        self.port = self.server.getsockname()[1]
        self.pairs = []
        self.refusing = False
        self.heard = b""
        self.last_heartbeat = 0.0
        self.connections = 0
        serve(self.server, self.accept)

    def accept(self, client):
        if self.refusing:
            client.close()
            return
        self.connections += 1
        far = socket.create_connection(("127.0.0.1", self.upstream))
        pair = {"client": client, "far": far, "lock": threading.Lock(), "boundary": True}
        self.pairs.append(pair)

        def from_client(data):
            if b"\0" in data:
                self.last_heartbeat = time.monotonic()
            self.heard = (self.heard + data)[-200000:]

        def from_server(data):
            pair["boundary"] = data.endswith(b"\0")

        threading.Thread(target=pump, args=(client, far, from_client), daemon=True).start()

        def down():
            try:
                while data := far.recv(65536):
                    with pair["lock"]:
                        from_server(data)
                        client.sendall(data)
            except OSError:
                pass
            self.close(pair)

        threading.Thread(target=down, daemon=True).start()

    def close(self, pair):
        for end in (pair["client"], pair["far"]):
            try:
                end.shutdown(socket.SHUT_RDWR)
                end.close()
            except OSError:
                pass
        if pair in self.pairs:
            self.pairs.remove(pair)

    def drop(self):
        for pair in list(self.pairs):
            self.close(pair)

    def inject(self, message):
        for pair in list(self.pairs):
            with pair["lock"]:
                try:
                    pair["client"].sendall((b"" if pair["boundary"] else b"\0") + message + b"\0")
                    pair["boundary"] = True
                except OSError:
                    pass

    def take_heard(self):
        heard, self.heard = self.heard, b""
        return heard


class WebProxy:
    """The web port: logs each path, forwards it, or answers it with raw bytes of a hostile form."""

    def __init__(self, upstream, rewrites):
        self.upstream = upstream
        self.rewrites = rewrites
        self.server = listener()
        self.port = self.server.getsockname()[1]
        self.paths = []
        self.forms = {}
        serve(self.server, self.handle)

    def handle(self, client):
        client.settimeout(30)
        request = b""
        try:
            while b"\r\n\r\n" not in request:
                data = client.recv(65536)
                if not data:
                    return
                request += data
        except OSError:
            client.close()
            return
        path = request.split(b" ", 2)[1].decode("latin-1")
        self.paths.append(path)
        name = path.rsplit("/", 1)[-1]
        form = self.forms.get(name)
        try:
            if form:
                form(client, self.fetch(path))
            else:
                client.sendall(self.forward(request))
        except OSError:
            pass
        client.close()

    def forward(self, request):
        head, _, rest = request.partition(b"\r\n\r\n")
        lines = [line for line in head.split(b"\r\n") if not line.lower().startswith(b"connection:")]
        far = socket.create_connection(("127.0.0.1", self.upstream))
        far.sendall(b"\r\n".join(lines) + b"\r\nConnection: close\r\n\r\n" + rest)
        answer = b""
        while data := far.recv(65536):
            answer += data
        far.close()
        head, _, body = answer.partition(b"\r\n\r\n")
        for old, new in self.rewrites:
            body = body.replace(old, new)
        head = re.sub(rb"(?i)content-length: *\d+", b"Content-Length: %d" % len(body), head)
        return head + b"\r\n\r\n" + body

    def fetch(self, path):
        answer = self.forward(b"GET " + path.encode() + b" HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
        return answer.partition(b"\r\n\r\n")[2]


# Hostile bodies: each takes the true body and returns another.
NUMBERS = ["1e308", "-1e308", "NaN", "inf", "-9223372036854775809", "99999999999999999999", "-1",
           "2147483648", "4294967296", "0x7fffffff", "", "1.5", "-0"]


def hostile_bodies(name, trap):
    other = f"127.0.0.1:{trap.ports[0]}"
    named = [f"http://{other}/x.png", f"//{other}/x.png", f"https://{other}/x.png",
             "../../../../etc/passwd", "/etc/passwd", "file:///etc/passwd", "..%2F..%2Fsecret.png",
             f"\\\\{other}\\share\\x.png", f"ftp://{other}/x.png", "a/../../b.png", "C:\\x.png"]

    def names(body):
        text = body.decode("utf-8", "replace")
        text = re.sub(r">([^<>]*\.(png|jpg|jpeg|c|s|sc|mp3|html?))<",
                      lambda m: ">" + random.choice(named) + "<", text)
        text = re.sub(r">(https?://[^<]*)<", lambda m: f">http://{other}/cam<", text)
        text = re.sub(r'="(https?://[^"]*)"', f'="http://{other}/cam"', text)
        return text.encode()

    def numbers(body):
        return re.sub(rb">-?\d+(\.\d+)?<", lambda m: b">" + random.choice(NUMBERS).encode() + b"<", body)

    def ids(body):
        return re.sub(rb'id="[^"]*"', lambda m: b'id="' + random.choice(NUMBERS).encode() + b'"', body)

    def flips(body):
        data = bytearray(body)
        for _ in range(max(1, len(data) // 200)):
            data[random.randrange(len(data))] = random.randrange(256)
        return bytes(data)

    def root(body):
        found = re.search(rb"<([a-z][\w-]*)", body[body.find(b"?>") + 2 if b"?>" in body else 0:])
        return found.group(1) if found else b"x"

    picture = name.endswith((".png", ".jpg"))
    forms = {
        "truncated": lambda b: b[: len(b) // 2],
        "empty": lambda b: b"",
        "flipped": flips,
        "garbage": lambda b: os.urandom(5000),
    }
    if picture:
        forms |= {
            "huge picture header": lambda b: b[:16] + (65000).to_bytes(4, "big") * 2 + b[24:],
            "huge": lambda b: b + os.urandom(60 << 20),
            "not a picture": lambda b: b"<html>no</html>",
            "wrong kind": lambda b: b"\xff\xd8\xff\xe0" + os.urandom(4000),
        }
        return forms
    forms |= {
        "huge": lambda b: b.replace(b"<label>", b"<label>" + b"A" * (40 << 20), 1) or b + b" " * (40 << 20),
        "nested": lambda b: b"<" + root(b) + b">" + b"<a>" * 200000 + b"</a>" * 200000 + b"</" + root(b) + b">",
        "entities": lambda b: b'<?xml version="1.0"?><!DOCTYPE r [<!ENTITY a "aaaaaaaaaa">'
        + b"".join(b'<!ENTITY %c "&%c;&%c;&%c;&%c;&%c;&%c;&%c;&%c;&%c;&%c;">' % ((98 + i,) + (97 + i,) * 10)
                   for i in range(8))
        + b"]><" + root(b) + b"><label>&i;</label></" + root(b) + b">",
        "external entity": lambda b: b'<?xml version="1.0"?><!DOCTYPE r [<!ENTITY x SYSTEM "http://'
        + other.encode() + b'/e">]>' + b.split(b"?>", 1)[-1].replace(b"<label>", b"<label>&x;", 1),
        "utf-16": lambda b: b.decode("utf-8", "replace").encode("utf-16"),
        "latin-1 as utf-8": lambda b: re.sub(rb"<label>", b"<label>\xe8\xff\xfe\xc3(", b),
        "numbers": numbers,
        "ids": ids,
        "names": names,
        "duplicated": lambda b: b.replace(b"</" + root(b) + b">", b"") * 3,
        "nul inside": lambda b: b[: len(b) // 3] + b"\0" + b[len(b) // 3:],
    }
    return forms


# Hostile answers: each takes the socket and the true body and writes raw bytes.
def raw(head, body=b"", then=None):
    def answer(client, true_body):
        data = body(true_body) if callable(body) else body
        client.sendall(head(true_body, data) + data)
        if then:
            then(client)

    return answer


def stall(client):
    time.sleep(15)


HTTP_LIES = {
    "longer, then closed": raw(lambda t, d: b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % (len(d) + 5000),
                               lambda t: t),
    "longer, then stalled": raw(lambda t, d: b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % (len(d) + 10),
                                lambda t: t, stall),
    "shorter": raw(lambda t, d: b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % (len(d) // 2), lambda t: t),
    "absent": raw(lambda t, d: b"HTTP/1.1 200 OK\r\n\r\n", lambda t: t),
    "absurd": raw(lambda t, d: b"HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n", lambda t: t),
    "negative": raw(lambda t, d: b"HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\n", lambda t: t),
    "two lengths": raw(lambda t, d: b"HTTP/1.1 200 OK\r\nContent-Length: 10\r\nContent-Length: %d\r\n\r\n" % len(d),
                       lambda t: t),
    "chunked, bad size": raw(lambda t, d: b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                             lambda t: b"zz\r\n" + t + b"\r\n0\r\n\r\n"),
    "chunked, cut": raw(lambda t, d: b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                        lambda t: b"%x\r\n" % (len(t) * 2) + t),
    "chunked, huge size": raw(lambda t, d: b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                              lambda t: b"ffffffffffffffff\r\n" + t),
    "no status": raw(lambda t, d: b"garbage\r\n\r\n", lambda t: t),
    "headers never end": raw(lambda t, d: b"HTTP/1.1 200 OK\r\n" + b"X: " + b"y" * (1 << 20), then=stall),
    "silent": raw(lambda t, d: b"", then=stall),
    "gzip that is not": raw(lambda t, d: b"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: %d\r\n\r\n"
                            % len(d), lambda t: t),
}


def redirect(elsewhere):
    """The server's own answer may send the client elsewhere: that is no name in a document."""
    target = f"http://127.0.0.1:{elsewhere.ports[0]}/elsewhere".encode()
    return raw(lambda t, d: b"HTTP/1.1 302 Found\r\nLocation: " + target + b"\r\nContent-Length: 0\r\n\r\n")


def mutate(message, rng):
    data = bytearray(message)
    kind = rng.randrange(9)
    if kind == 0:
        for _ in range(rng.randrange(1, 8)):
            data[rng.randrange(len(data))] = rng.randrange(1, 256)
    elif kind == 1:
        del data[rng.randrange(len(data)):]
    elif kind == 2:
        at = rng.randrange(len(data))
        data[at:at] = bytes(rng.randrange(1, 256) for _ in range(rng.randrange(1, 40)))
    elif kind == 3:
        data = re.sub(rb">[^<]*<", lambda m: b">" + rng.choice(NUMBERS).encode() + b"<", bytes(data), count=3)
    elif kind == 4:
        data = re.sub(rb'id="[^"]*"', lambda m: b'id="' + rng.choice(NUMBERS).encode() + b'"', bytes(data))
    elif kind == 5:
        data = b"<a>" * 5000 + bytes(data) + b"</a>" * 5000
    elif kind == 6:
        data = bytes(data).replace(b"<statevalue>", b"<statevalue>" + b"9" * rng.randrange(1, 200000), 1)
    elif kind == 7:
        data = bytes(data) * rng.randrange(2, 50)
    else:
        data = bytes(data).replace(b">", b">\xff\xfe", 2)
    return bytes(data).replace(b"\0", b"")


SEEDS = [
    b'<qodv-state><device id="3"><statetype>0</statetype><statevalue>1</statevalue></device></qodv-state>',
    b'<qodv-state><device id="1"><statetype>1</statetype><statevalue>40</statevalue><timefleeting>0</timefleeting>'
    b"<endvalue>0</endvalue><speed>0</speed></device><device id=\"7\"><statetype>0</statetype>"
    b"<statevalue>0</statevalue></device></qodv-state>",
    b"<qokx-stats><cpu>10</cpu><memory>20</memory><uptime>300</uptime></qokx-stats>",
    b'<qoscene-config-list><scene id="1"><label>X</label></scene></qoscene-config-list>',
    b"<qodv-iot-state><device id=\"3\"><service>1</service></device></qodv-iot-state>",
    b"<qosynch-ask></qosynch-ask>",
]


class Program:
    """The program under Xvfb on its own display, with its own folders."""

    def __init__(self, args, data_port, web_port, camera_port, music_port):
        self.args = args
        self.home = Path(args.folder) / "run"
        shutil.rmtree(self.home, ignore_errors=True)
        config = self.home / "config" / "Tesmora"
        config.mkdir(parents=True)
        (self.home / "runtime").mkdir(mode=0o700)
        (config / "settings.ini").write_text(
            f"defaultServerAddress=127.0.0.1\ndoorCameraHost=127.0.0.1:{camera_port}\n"
            f"authUrl=http://127.0.0.1:{music_port}/authorize\nendPointToken=http://127.0.0.1:{music_port}/api/token\n"
            f"webApiBase=http://127.0.0.1:{music_port}\nredirect_uri=http://127.0.0.1:{music_port}/callback\n"
            "client_id=any\nclientSecret=any\n")
        (config / "Tesmora.json").write_text(
            '{"systemsArray":[{"descrizione":"Casa","ipIn":"127.0.0.1","port1":%d,"port2":%d,'
            '"userID":"1","userPwd":"3333"}]}' % (data_port, web_port))
        self.env = dict(os.environ, DISPLAY=args.display, HOME=str(self.home),
                        XDG_CONFIG_HOME=str(self.home / "config"), XDG_DATA_HOME=str(self.home / "data"),
                        XDG_RUNTIME_DIR=str(self.home / "runtime"), QT_QPA_PLATFORM="xcb",
                        DBUS_SESSION_BUS_ADDRESS="disabled:", QT_LOGGING_RULES=os.environ.get("TRIALS_LOG", ""),
                        # A small quarantine, so that the sanitizers' own memory does not pass for growth.
                        ASAN_OPTIONS="detect_leaks=0:quarantine_size_mb=16")
        self.log = open(Path(args.folder) / "tesmora.log", "ab")
        self.process = subprocess.Popen(args.wrap.split() + [str(args.program)], env=self.env, stdout=self.log,
                                        stderr=self.log)

    def alive(self):
        return self.process.poll() is None

    def status(self):
        pid = self.process.pid
        try:
            rss = re.search(r"VmRSS:\s+(\d+)", Path(f"/proc/{pid}/status").read_text())
            return (int(rss.group(1)), len(os.listdir(f"/proc/{pid}/fd"))) if rss else None
        except OSError:
            return None

    def cpu(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stop(self):
        if self.alive():
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return self.process.returncode


def x(args, *words):
    subprocess.run(["xdotool", *map(str, words)], env=dict(os.environ, DISPLAY=args.display), check=False)


def tap(args, px, py, hold=0.0):
    if hold:
        x(args, "mousemove", px, py, "mousedown", 1)
        time.sleep(hold)
        x(args, "mouseup", 1)
    else:
        x(args, "mousemove", px, py, "click", 1)


def screen(args, name="screen.png"):
    path = Path(args.folder) / name
    subprocess.run(["import", "-display", args.display, "-window", "root", str(path)], check=False)
    return path


def pixel(path, px, py):
    out = subprocess.run(["convert", str(path), "-format", f"%[fx:int(255*p{{{px},{py}}}.r)],"
                          f"%[fx:int(255*p{{{px},{py}}}.g)],%[fx:int(255*p{{{px},{py}}}.b)]", "info:"],
                         capture_output=True, text=True).stdout
    return tuple(int(v) for v in out.split(","))


def lit(colour):
    """A lamp that is on shows an orange disc."""
    red, green, blue = colour
    return red > 200 and green > 100 and blue < 90


def answers_tap(args):
    """The drop-down opens and closes again, or, under a popup, the stage follows a new window
    size: either way the event loop is not stuck."""
    before = screen(args, "before.png").read_bytes()
    tap(args, 40, 40)
    time.sleep(1.2)
    after = screen(args, "after.png").read_bytes()
    tap(args, 40, 40)
    time.sleep(1.0)
    if before != after:
        return True
    window = subprocess.run(["xdotool", "search", "--name", "^Tesmora$"], capture_output=True, text=True,
                            env=dict(os.environ, DISPLAY=args.display)).stdout.split()
    if not window:
        return False
    x(args, "windowsize", window[0], 800, 600)
    time.sleep(1.5)
    after = screen(args, "after.png").read_bytes()
    x(args, "windowsize", window[0], 1024, 768)
    time.sleep(1.0)
    return before != after


def wait(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


class Rig:
    def __init__(self, args):
        self.args = args
        self.faults = []
        self.figures = []
        Path(args.folder).mkdir(parents=True, exist_ok=True)
        self.trap = Trap()
        # The house's cameras, on a port of the rig's own; the server points the house at its own pages.
        self.camera_port = free_port()
        self.music_port = free_port()
        self.elsewhere = Trap(1, "a redirect")
        self.server = subprocess.Popen(
            [str(args.server), "--port", "0", "--web-port", "0", "--camera-port", str(self.camera_port),
             "--music-port", str(self.music_port), "--logger-port", "0", "--page-port", "0"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        line = self.server.stdout.readline()
        while "Listening" not in line:
            line = self.server.stdout.readline()
        data_port, web_port = map(int, re.findall(r"port (\d+)", line))
        threading.Thread(target=self.drain, daemon=True).start()
        self.data = DataProxy(data_port)
        self.web = WebProxy(web_port, [(b"127.0.0.1:8081", b"127.0.0.1:%d" % self.camera_port)])
        self.xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                                      "-noreset"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)

    def drain(self):
        with open(Path(self.args.folder) / "server.log", "w") as out:
            for line in self.server.stdout:
                out.write(line)
                out.flush()

    def tell(self, line):
        self.server.stdin.write(line + "\n")
        self.server.stdin.flush()

    def fault(self, text):
        self.faults.append(text)
        log("FAULT:", text)

    def start(self):
        program = Program(self.args, self.data.port, self.web.port, self.camera_port, self.music_port)
        time.sleep(self.args.pace * 2.5)
        return program

    def connect(self, program):
        for _ in range(5):
            tap(self.args, 420, 340)
            if wait(lambda: b"<qosynch-ask" in self.data.heard, self.args.pace * 6):
                return True
            if not program.alive():
                return False
        return False

    def end(self, program, what):
        if not program.alive():
            self.fault(f"{what}: the program died with {program.process.returncode}")
            return
        code = program.stop()
        if code not in (0, -signal.SIGTERM):
            self.fault(f"{what}: ended with {code}")

    # Every chain document and map picture, in every hostile form, and the lying HTTP answers.
    def documents(self):
        names = ["qogeo-map.c", "qofunction-map.c", "qodv-config-list.s", "qoui-settings.c", "piano-terra.png"]
        cases = []
        for name in names:
            for form, make in hostile_bodies(name, self.trap).items():
                cases.append((name, form, lambda client, true, make=make: client.sendall(
                    b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % len(body := make(true)) + body)))
            if name != "piano-terra.png" or self.args.quick is False:
                for form, answer in HTTP_LIES.items():
                    cases.append((name, "HTTP " + form, answer))
            cases.append((name, "HTTP redirect elsewhere", redirect(self.elsewhere)))
        cases = [case for case in cases if re.search(self.args.only, f"{case[0]} {case[1]}")]
        if self.args.quick:
            random.shuffle(cases)
            cases = cases[: self.args.quick]
        for name, form, answer in cases:
            what = f"{name} {form}"
            self.web.forms = {name: answer}
            self.data.take_heard()
            hits = len(self.trap.hits)
            program = self.start()
            tap(self.args, 420, 340)
            time.sleep(self.args.pace * 5)
            if program.alive() and program.status():
                before = program.cpu()
                time.sleep(2)
                busy = program.cpu() - before
                if busy > 1.6:
                    self.fault(f"{what}: spins the processor ({busy:.1f} s in 2 s)")
                if not answers_tap(self.args):
                    self.fault(f"{what}: a tap does not answer")
                rss, fds = program.status()
                log(f"{what}: alive, {rss} kB, {fds} descriptors")
            if len(self.trap.hits) > hits:
                self.fault(f"{what}: asked a host that the document names: {self.trap.hits[hits:]}")
            self.end(program, what)
        self.web.forms = {}

    def lamps(self, path):
        return lit(pixel(path, 343, 278)), lit(pixel(path, 58, 355))

    # Link drops with states changed during each outage, mutated messages between them.
    def link(self):
        rng = random.Random(self.args.seed)
        program = self.start()
        if not self.connect(program):
            self.fault("link: never connected")
            return self.end(program, "link")
        time.sleep(self.args.pace * 2)
        tap(self.args, 157, 310)
        time.sleep(self.args.pace * 2)
        for round_ in range(self.args.drops):
            for _ in range(self.args.messages):
                self.data.inject(mutate(rng.choice(SEEDS), rng))
            refusing = self.data.refusing = rng.random() < 0.5
            before = self.data.connections
            self.data.drop()
            self.data.take_heard()
            lamps = (rng.random() < 0.5, rng.random() < 0.5)
            time.sleep(self.args.pace * rng.choice([0.2, 1, 4]))
            self.tell(f"state 3 0 {int(lamps[0])}")
            self.tell(f"state 4 0 {int(lamps[1])}")
            self.data.refusing = False
            if not wait(lambda: b"<qosynch-ask" in self.data.heard or b"<qogeo" in self.data.heard, 30):
                if not program.alive():
                    break
                screen(self.args, f"round-{round_}.png")
                log(f"refused {refusing}, connections during the outage {self.data.connections - before}")
                self.fault(f"link round {round_}: no synchronisation within 30 s after the outage")
                continue
            time.sleep(self.args.pace * 2)
            shown = self.lamps(screen(self.args))
            if shown != lamps:
                time.sleep(3)
                shown = self.lamps(screen(self.args, f"round-{round_}.png"))
                if shown != lamps:
                    self.fault(f"link round {round_}: shows {shown}, the server holds {lamps}")
            if not program.alive():
                break
            self.measure("link", round_, program)
        if program.alive() and not answers_tap(self.args):
            self.fault("link: a tap does not answer after the drops")
        self.growth("link")
        self.end(program, "link")

    # Sections, floors and detail views, opened and closed again and again.
    def rounds(self):
        rng = random.Random(self.args.seed + 1)
        program = self.start()
        if not self.connect(program):
            self.fault("rounds: never connected")
            return self.end(program, "rounds")
        time.sleep(self.args.pace * 2)
        bar = [146, 250, 354, 458, 562, 770]
        for round_ in range(self.args.rounds):
            section = rng.choice(bar)
            tap(self.args, section, 730)
            time.sleep(self.args.pace * 0.8)
            screen(self.args, f"rounds-{round_ % 4}.png")
            log(f"rounds {round_}: section at {section}")
            tap(self.args, 146, 730)
            time.sleep(self.args.pace * 0.8)
            tap(self.args, 912, rng.choice([150, 217, 284, 351]))
            time.sleep(self.args.pace * 0.8)
            tap(self.args, 912, 150)
            time.sleep(self.args.pace * 0.8)
            tap(self.args, 71, 355, hold=1.2)
            time.sleep(self.args.pace * 1.2)
            tap(self.args, 600, 650)
            time.sleep(self.args.pace * 0.8)
            if not program.alive():
                break
            if round_ % 10 == 0:
                self.measure("rounds", round_, program)
        if program.alive() and not answers_tap(self.args):
            self.fault("rounds: a tap does not answer")
        self.growth("rounds")
        self.end(program, "rounds")

    def measure(self, phase, round_, program):
        rss, fds = program.status()
        self.figures.append((phase, round_, rss, fds))
        log(f"{phase} round {round_}: {rss} kB, {fds} descriptors")
        return rss, fds

    def growth(self, phase):
        rows = [row for row in self.figures if row[0] == phase]
        if len(rows) < 6:
            return
        third = len(rows) // 3
        early = rows[third]
        late = rows[-1]
        if late[3] > early[3] + 4:
            self.fault(f"{phase}: descriptors grew from {early[3]} to {late[3]}")
        if late[2] > early[2] * 1.25 + 8000:
            self.fault(f"{phase}: memory grew from {early[2]} kB to {late[2]} kB")

    def finish(self):
        for process in (self.server, self.xvfb):
            process.terminate()
            process.wait()
        stray = [path for path in self.web.paths if not re.match(r"^/client/", path)]
        if stray:
            self.fault(f"asked the server for paths outside its client folder: {sorted(set(stray))}")
        log(f"{len(self.web.paths)} requests to the web port, {self.data.connections} connections,"
            f" {len(self.trap.hits)} to named hosts")
        for fault in self.faults:
            log("FAULT:", fault)
        return 1 if self.faults else 0


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--program", type=Path, default=ROOT / "build/release/bin/tesmora")
    options.add_argument("--server", type=Path, default=ROOT / "build/release/bin/tesmora-test-server")
    options.add_argument("--display", default=":98")
    options.add_argument("--folder", default="/tmp/tesmora-trials")
    options.add_argument("--phases", default="documents,link,rounds")
    options.add_argument("--quick", type=int, default=0, help="only this many document cases, at random")
    options.add_argument("--wrap", default="", help="a command that runs the program, such as strace")
    options.add_argument("--only", default="", help="only the document cases that match")
    options.add_argument("--drops", type=int, default=200)
    options.add_argument("--messages", type=int, default=50, help="mutated messages before each drop")
    options.add_argument("--rounds", type=int, default=1000)
    options.add_argument("--pace", type=float, default=1.0, help="longer for a sanitizer build")
    options.add_argument("--seed", type=int, default=random.randrange(1 << 16))
    args = options.parse_args()
    random.seed(args.seed)
    log(f"seed {args.seed}")
    rig = Rig(args)
    try:
        for phase in args.phases.split(","):
            getattr(rig, phase)()
    finally:
        code = rig.finish()
    sys.exit(code)


if __name__ == "__main__":
    main()
