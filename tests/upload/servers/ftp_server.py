#!/usr/bin/python3
"""FTP or explicit-TLS FTP server for the upload tests, on 127.0.0.1 only.

Prints the port it listens on as the first line of stdout, then serves until
--lifetime seconds have passed. One user with a password and a home folder.
"""
import argparse
import sys
import threading
import os

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--root", required=True)
parser.add_argument("--user", default="web")
parser.add_argument("--password-file", required=True)
parser.add_argument("--cert", help="PEM file with certificate and key: serve explicit FTPS")
parser.add_argument("--implicit", action="store_true", help="with --cert: TLS from the first byte")
parser.add_argument("--rate", type=int, default=0, help="bytes per second the server reads")
parser.add_argument("--no-mlsd", action="store_true", help="answer MLSD as an old server does")
parser.add_argument("--connections-per-address", type=int, default=0,
                    help="refuse further connections from one address, as many hosts do")
parser.add_argument("--read-only", action="store_true", help="the user may list and read only")
parser.add_argument("--answer-stor", help="reply line for every STOR, e.g. '552 Disk full.'")
parser.add_argument("--drop-first", type=int, default=0,
                    help="close this many control connections at once, as a failing network does")
parser.add_argument("--connection-log", help="file that gets a line for each control connection")
parser.add_argument("--port", type=int, default=0)
parser.add_argument("--lifetime", type=int, default=300)
args = parser.parse_args()

with open(args.password_file) as f:
    password = f.read().strip()
authorizer = DummyAuthorizer()
authorizer.add_user(args.user, password, args.root, perm="elr" if args.read_only else "elradfmwMT")

handler = FTPHandler
if args.cert:
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

    class DataHandler(TLS_DTPHandler):
        # Debian's 1.5.7 closes a data connection that is not yet receiving
        # while its TLS handshake is still going on; keep it in the loop.
        def readable(self):
            if self._ssl_accepting:
                return True
            return super().readable()

    class Handler(TLS_FTPHandler):
        certfile = args.cert
        tls_control_required = True
        tls_data_required = True
        dtp_handler = DataHandler

    handler = Handler
    if args.implicit:
        class ImplicitHandler(Handler):
            # The handshake comes first; the greeting follows once it is done.
            def handle(self):
                self.secure_connection(self.ssl_context)

            def handle_ssl_established(self):
                Handler.handle(self)

        handler = ImplicitHandler
elif args.rate:
    class Throttled(ThrottledDTPHandler):
        read_limit = args.rate

    class Handler(FTPHandler):
        dtp_handler = Throttled

    handler = Handler

if args.no_mlsd:
    proto = dict(handler.proto_cmds)
    proto.pop("MLSD", None)
    proto.pop("MLST", None)
    handler = type("OldHandler", (handler,), {"proto_cmds": proto})

if args.answer_stor:
    # The lock still goes up: the refusal meets the site's files.
    refused = handler

    def refuse(self, file, mode="w"):
        if file.endswith(".htvelorin.lock"):
            return refused.ftp_STOR(self, file, mode)
        self.respond(args.answer_stor)

    handler = type("RefusingHandler", (refused,), {"ftp_STOR": refuse})

dropped = [0]
if args.drop_first or args.connection_log:
    base = handler

    def handle(self):
        if args.connection_log:
            with open(args.connection_log, "a") as log:
                log.write("dropped\n" if dropped[0] < args.drop_first else "served\n")
        if dropped[0] < args.drop_first:
            dropped[0] += 1
            self.close()
            return
        base.handle(self)

    handler = type("DroppingHandler", (base,), {"handle": handle})

handler.authorizer = authorizer
handler.passive_ports = None
handler.masquerade_address = None
server = FTPServer(("127.0.0.1", args.port), handler)
server.max_cons = 16
server.max_cons_per_ip = args.connections_per_address
print(server.socket.getsockname()[1], flush=True)
threading.Timer(args.lifetime, lambda: os._exit(0)).start()
server.serve_forever(handle_exit=False)
