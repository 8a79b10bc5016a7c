"""A local SMTP server for the mail tests, on 127.0.0.1 only.

Prints "READY <port>" once it listens, stores every message it accepts as <n>.eml with a
<n>.json beside it (envelope, whether TLS was on, the log-in used), records every log-in attempt
in auth.log, and ends when its standard input closes or after a time limit.

Options: --tls CERT KEY offers STARTTLS; --login USER PASSWORD asks for a log-in (only over TLS
unless --login-in-clear); --refuse-recipients answers every RCPT with 550; --drop closes the
connection when the message text begins.

Misbehaviour: --silent-at EHLO|MAIL|RCPT|END never answers that command (END: the end of the
message); --slow SECONDS waits that long before each of those answers; --drip answers EHLO with
continuation lines that never end; --long-reply answers EHLO with a line of 100,000 characters;
--strict-lines refuses a message line over 998 octets with "500 Line too long".
"""
import argparse
import asyncio
import json
import os
import socket
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

TIME_LIMIT_SECONDS = 60
DRIP_INTERVAL_SECONDS = 0.05
MAX_LINE_OCTETS = 998


class Handler:
    def __init__(self, folder, options):
        self.folder = folder
        self.refuse = options.refuse_recipients
        self.drop = options.drop
        self.silent_at = options.silent_at
        self.slow = options.slow
        self.drip = options.drip
        self.long_reply = options.long_reply
        self.count = 0

    async def misbehave(self, server, command):
        if self.silent_at == command:
            await asyncio.sleep(TIME_LIMIT_SECONDS)
        if self.slow:
            await asyncio.sleep(self.slow)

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
    p.add_argument("--silent-at", choices=["EHLO", "MAIL", "RCPT", "END"])
    p.add_argument("--slow", type=float, default=0)
    p.add_argument("--drip", action="store_true")
    p.add_argument("--long-reply", action="store_true")
    p.add_argument("--strict-lines", action="store_true")
    a = p.parse_args()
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
    controller = Controller(Handler(a.folder, a), hostname="127.0.0.1", port=port,
                            ready_timeout=10, **kwargs)
    controller.start()
    print("READY %d" % port, flush=True)
    done = threading.Event()
    threading.Thread(target=lambda: (sys.stdin.read(), done.set()), daemon=True).start()
    done.wait(TIME_LIMIT_SECONDS)
    controller.stop()


if __name__ == "__main__":
    main()
