"""A local SMTP server for the mail tests, on 127.0.0.1 only.

Prints "READY <port>" once it listens, stores every message it accepts as <n>.eml with a
<n>.json beside it (envelope, whether TLS was on, the log-in used), records every log-in attempt
in auth.log, and ends when its standard input closes or after a time limit.

Options: --tls CERT KEY offers STARTTLS; --login USER PASSWORD asks for a log-in (only over TLS
unless --login-in-clear); --refuse-recipients answers every RCPT with 550; --drop closes the
connection when the message text begins.

Misbehaviour: --silent-at GREETING|STARTTLS|EHLO|MAIL|RCPT|END never answers that command
(GREETING: sends no greeting; STARTTLS: agrees and then takes no part in the handshake; END: the
end of the message); --hang-up-at STEP closes the connection there instead; --refuse-message answers the
end of the message with 554; --slow SECONDS waits that long before every reply of the session (the
greeting, EHLO, MAIL, each RCPT, DATA, the end of the message and QUIT); --drip answers EHLO with
continuation lines that never end; --long-reply answers EHLO with a line of 100,000 characters;
--strict-lines refuses a message line over 998 octets with "500 Line too long"; --stop-reading
takes the commands up to DATA with a small receive buffer and then reads no more of the message;
--read-slowly OCTETS_PER_SECOND does the same but reads the message at that pace and takes it;
--full-backlog never accepts, and fills its backlog so that a further connection is never made.

A server that falls silent within its SMTP session (--silent-at EHLO, MAIL, RCPT or END, and
--stop-reading) writes into the file "silent-since" of its folder the moment from which the
client has heard nothing more of it: the time.monotonic_ns() taken just before it wrote its last
reply (for --stop-reading, the 354 to DATA, after which it reads nothing). The client receives
that reply, or sends the message bytes the reply asked for, only after that moment, so a client's
silence limit cannot start counting before it. On Linux time.monotonic_ns() reads
CLOCK_MONOTONIC, the clock of QElapsedTimer and of clock_gettime(CLOCK_MONOTONIC) in the tests.
"""
import argparse
import asyncio
import json
import os
import socket
import ssl
import sys
import threading
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

TIME_LIMIT_SECONDS = 60
# How long aiosmtpd may take to start its thread and answer its own first connection: as long as
# the server may live, so that a busy machine does not make it give up.
READY_TIMEOUT_SECONDS = TIME_LIMIT_SECONDS
SILENT_SINCE_FILE = "silent-since"
RECEIVE_BUFFER_OCTETS = 4096
DRIP_INTERVAL_SECONDS = 0.05
MAX_LINE_OCTETS = 998


def write_silent_since(folder, moment_ns):
    """Writes the moment the silence began; renamed into place so that it is never read half."""
    path = os.path.join(folder, SILENT_SINCE_FILE)
    with open(path + ".part", "w") as f:
        f.write("%d\n" % moment_ns)
    os.replace(path + ".part", path)


class PacedSMTP(SMTP):
    """aiosmtpd's session, which notes when it last wrote a reply and, with --slow, waits before
    every reply it writes: the greeting, each command's answer (also those aiosmtpd gives
    without asking the handler: 354 to DATA, 221 to QUIT), once per reply however many lines it
    has."""

    def __init__(self, handler, slow, **kwargs):
        super().__init__(handler, **kwargs)
        self.slow = slow
        self.last_reply_ns = None
        self.within_reply = False

    async def push(self, status):
        line = status if isinstance(status, str) else status.decode("ascii", "replace")
        if self.slow and not self.within_reply:
            await asyncio.sleep(self.slow)
        # "250-..." is followed by more lines of the same reply.
        self.within_reply = line[3:4] == "-"
        # Taken before the write: the client cannot have the reply before this moment.
        self.last_reply_ns = time.monotonic_ns()
        await super().push(status)


class PacedController(Controller):
    def __init__(self, handler, slow, **kwargs):
        self.slow = slow
        super().__init__(handler, **kwargs)

    def factory(self):
        return PacedSMTP(self.handler, self.slow, **self.SMTP_kwargs)


class Handler:
    def __init__(self, folder, options):
        self.folder = folder
        self.refuse = options.refuse_recipients
        self.drop = options.drop
        self.silent_at = options.silent_at
        self.hang_up_at = options.hang_up_at
        self.refuse_message = options.refuse_message
        self.drip = options.drip
        self.long_reply = options.long_reply
        self.count = 0

    async def misbehave(self, server, command):
        if self.hang_up_at == command:
            server.transport.abort()
            await asyncio.sleep(TIME_LIMIT_SECONDS)
        if self.silent_at == command:
            write_silent_since(self.folder, server.last_reply_ns)
            await asyncio.sleep(TIME_LIMIT_SECONDS)

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        await self.misbehave(server, "EHLO")
        if self.drip:
            for _ in range(int(TIME_LIMIT_SECONDS / DRIP_INTERVAL_SECONDS)):
                await server.push("250-still here")
                await asyncio.sleep(DRIP_INTERVAL_SECONDS)
        if self.long_reply:
            await server.push("250-" + "x" * 100000)
        session.host_name = hostname
        return responses

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        await self.misbehave(server, "MAIL")
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        await self.misbehave(server, "RCPT")
        if self.refuse:
            return "550 5.1.1 Recipient refused"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        await self.misbehave(server, "END")
        if self.refuse_message:
            return "554 5.7.1 Message refused"
        if self.drop:
            server.transport.abort()
            return "451 dropped"
        self.count += 1
        base = os.path.join(self.folder, str(self.count))
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        auth = session.auth_data
        login = auth.login.decode() if isinstance(auth, LoginPassword) else None
        with open(base + ".json", "w") as f:
            json.dump({"from": envelope.mail_from, "to": envelope.rcpt_tos,
                       "tls": session.ssl is not None, "login": login}, f)
        return "250 Message accepted"


def authenticator(folder, user, password):
    def check(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and \
            auth_data.login == user.encode() and auth_data.password == password.encode()
        with open(os.path.join(folder, "auth.log"), "a") as f:
            f.write("%s tls=%s ok=%s\n" % (mechanism, session.ssl is not None, ok))
        return AuthResult(success=ok, handled=False, auth_data=auth_data)
    return check


def answer_until_data(client):
    """Answers every command with success up to DATA, whose 354 it sends last; returns the
    moment taken just before that 354, or None when the client left before DATA."""
    client.sendall(b"220 localhost ESMTP\r\n")
    reader = client.makefile("rb", buffering=0)
    while True:
        line = reader.readline()
        if not line:
            return None
        verb = line[:4].upper()
        if verb == b"DATA":
            before_reply_ns = time.monotonic_ns()
            client.sendall(b"354 End data with <CR><LF>.<CR><LF>\r\n")
            return before_reply_ns
        client.sendall(b"250 localhost\r\n" if verb in (b"EHLO", b"HELO") else b"250 OK\r\n")


def read_slowly(client, folder, octets_per_second):
    """Reads the message at that pace to its end, stores it as 1.eml and confirms it."""
    message = bytearray()
    start = time.monotonic()
    while not message.endswith(b"\r\n.\r\n"):
        allowed = int((time.monotonic() - start) * octets_per_second) - len(message)
        if allowed <= 0:
            time.sleep(0.01)
            continue
        chunk = client.recv(min(allowed, 1 << 16))
        if not chunk:
            return
        message += chunk
    with open(os.path.join(folder, "1.eml"), "wb") as f:
        f.write(message[:-3])
    client.sendall(b"250 Message accepted\r\n")
    client.recv(1 << 10)
    client.sendall(b"221 Bye\r\n")


def talk_scripted(client, step, options, done):
    """Talks to one client up to the step, then reads the message slowly, or holds the
    connection without a word."""
    client.settimeout(TIME_LIMIT_SECONDS)
    try:
        if step == "MESSAGE":
            before_data_reply_ns = answer_until_data(client)
            if before_data_reply_ns is None:
                return
            if options.read_slowly:
                read_slowly(client, options.folder, options.read_slowly)
            else:
                write_silent_since(options.folder, before_data_reply_ns)
                done.wait(TIME_LIMIT_SECONDS)
            return
        if step == "STARTTLS":
            client.sendall(b"220 localhost ESMTP\r\n")
            reader = client.makefile("rb")
            reader.readline()
            client.sendall(b"250-localhost\r\n250 STARTTLS\r\n")
            reader.readline()
            client.sendall(b"220 Ready to start TLS\r\n")
        client.recv(1 << 16)
        while client.recv(1 << 16):
            pass
    except OSError:
        pass
    finally:
        client.close()


def serve_scripted(step, options, done):
    """A scripted server for what aiosmtpd cannot do: silences before its SMTP session, and a
    message read slowly or not at all."""
    listener = socket.socket()
    if step == "MESSAGE":
        # Accepted connections inherit the buffer, so a large message fills it at once.
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, RECEIVE_BUFFER_OCTETS)
    listener.bind(("127.0.0.1", 0))
    listener.listen(5)
    listener.settimeout(0.2)
    print("READY %d" % listener.getsockname()[1], flush=True)
    while not done.is_set():
        try:
            client, _ = listener.accept()
        except socket.timeout:
            continue
        threading.Thread(target=talk_scripted, args=(client, step, options, done), daemon=True).start()
    listener.close()


def serve_full_backlog(done):
    """A listener that never accepts: its one place in the queue is taken by a connection of
    its own, so the kernel drops every further connection request."""
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(0)
    port = listener.getsockname()[1]
    queued = socket.create_connection(("127.0.0.1", port), timeout=5)
    # A moment for the kernel to queue the connection made above; the queue is then full.
    time.sleep(0.1)
    print("READY %d" % port, flush=True)
    done.wait()
    queued.close()
    listener.close()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("folder")
    p.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    p.add_argument("--login", nargs=2, metavar=("USER", "PASSWORD"))
    p.add_argument("--login-in-clear", action="store_true")
    p.add_argument("--refuse-recipients", action="store_true")
    p.add_argument("--drop", action="store_true")
    p.add_argument("--silent-at", choices=["GREETING", "STARTTLS", "EHLO", "MAIL", "RCPT", "END"])
    p.add_argument("--hang-up-at", choices=["EHLO", "MAIL", "RCPT", "END"])
    p.add_argument("--refuse-message", action="store_true")
    p.add_argument("--slow", type=float, default=0)
    p.add_argument("--drip", action="store_true")
    p.add_argument("--long-reply", action="store_true")
    p.add_argument("--strict-lines", action="store_true")
    p.add_argument("--stop-reading", action="store_true")
    p.add_argument("--read-slowly", type=int, default=0, metavar="OCTETS_PER_SECOND")
    p.add_argument("--full-backlog", action="store_true")
    a = p.parse_args()
    done = threading.Event()
    threading.Thread(target=lambda: (sys.stdin.read(), done.set()), daemon=True).start()
    timer = threading.Timer(TIME_LIMIT_SECONDS, done.set)
    timer.daemon = True
    timer.start()
    if a.silent_at in ("GREETING", "STARTTLS"):
        serve_scripted(a.silent_at, a, done)
        return
    if a.stop_reading or a.read_slowly:
        serve_scripted("MESSAGE", a, done)
        return
    if a.full_backlog:
        serve_full_backlog(done)
        return
    if a.strict_lines:
        # The limit counts the line end too.
        SMTP.line_length_limit = MAX_LINE_OCTETS + 2

    kwargs = {}
    if a.tls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(a.tls[0], a.tls[1])
        kwargs["tls_context"] = context
    if a.login:
        kwargs["authenticator"] = authenticator(a.folder, a.login[0], a.login[1])
        kwargs["auth_required"] = True
        kwargs["auth_require_tls"] = not a.login_in_clear
    port = free_port()
    controller = PacedController(Handler(a.folder, a), a.slow, hostname="127.0.0.1", port=port,
                                 ready_timeout=READY_TIMEOUT_SECONDS, **kwargs)
    controller.start()
    print("READY %d" % port, flush=True)
    done.wait()
    controller.stop()


if __name__ == "__main__":
    main()
