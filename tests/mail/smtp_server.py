#!/usr/bin/env python3
"""A mail server on the loopback interface for the mail tests.

    smtp_server.py MODE FOLDER [CERT KEY]

MODE is "starttls" (STARTTLS offered and required before AUTH and MAIL, login "tidewell" with
the password "s3cret"), "plain" (no STARTTLS at all), "silent" (accepts the connection and never
answers) or "drop" (accepts and closes at once). Every command the server sees goes to
FOLDER/events.log, every accepted message to FOLDER/message-N.eml. The first line on standard
output is "READY PORT PID"; the server runs until it is terminated.
"""
import asyncio
import os
import signal
import socket
import ssl
import sys
import threading

mode, folder = sys.argv[1], sys.argv[2]
events = open(os.path.join(folder, "events.log"), "a", buffering=1)


def note(line):
    events.write(line + "\n")


def serve_raw(close_at_once):
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen()
    print("READY", listener.getsockname()[1], os.getpid(), flush=True)
    held = []
    while True:
        connection, _ = listener.accept()
        note("CONNECT")
        if close_at_once:
            connection.close()
        else:
            held.append(connection)


if mode in ("silent", "drop"):
    serve_raw(mode == "drop")
    sys.exit(0)

from aiosmtpd.controller import Controller  # noqa: E402
from aiosmtpd.smtp import AuthResult, LoginPassword, SMTP  # noqa: E402


class Handler:
    count = 0

    async def handle_MAIL(self, server, session, envelope, address, options):
        note("MAIL %s tls=%s" % (address, session.ssl is not None))
        envelope.mail_from = address
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, options):
        note("RCPT %s" % address)
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        Handler.count += 1
        path = os.path.join(folder, "message-%d.eml" % Handler.count)
        with open(path, "wb") as out:
            out.write(envelope.original_content)
        note("DATA %s" % path)
        return "250 Message accepted"


def authenticate(server, session, envelope, mechanism, data):
    ok = isinstance(data, LoginPassword) and data.login == b"tidewell" and data.password == b"s3cret"
    note("AUTH %s tls=%s ok=%s" % (mechanism, session.ssl is not None, ok))
    return AuthResult(success=ok)


context = None
if mode == "starttls":
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(sys.argv[3], sys.argv[4])

port_probe = socket.socket()
port_probe.bind(("127.0.0.1", 0))
port = port_probe.getsockname()[1]
port_probe.close()

controller = Controller(
    Handler(), hostname="127.0.0.1", port=port, tls_context=context,
    require_starttls=context is not None, authenticator=authenticate,
    auth_require_tls=True, decode_data=False)
controller.start()
print("READY", port, os.getpid(), flush=True)
stop = threading.Event()
signal.signal(signal.SIGTERM, lambda *_: stop.set())
stop.wait()
controller.stop()
