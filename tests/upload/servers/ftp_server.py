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
parser.add_argument("--rate", type=int, default=0, help="bytes per second the server reads")
parser.add_argument("--no-mlsd", action="store_true", help="answer MLSD as an old server does")
parser.add_argument("--connections-per-address", type=int, default=0,
                    help="refuse further connections from one address, as many hosts do")
parser.add_argument("--port", type=int, default=0)
parser.add_argument("--lifetime", type=int, default=300)
args = parser.parse_args()

with open(args.password_file) as f:
    password = f.read().strip()
authorizer = DummyAuthorizer()
authorizer.add_user(args.user, password, args.root, perm="elradfmwMT")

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

handler.authorizer = authorizer
handler.passive_ports = None
handler.masquerade_address = None
server = FTPServer(("127.0.0.1", args.port), handler)
server.max_cons = 16
server.max_cons_per_ip = args.connections_per_address
print(server.socket.getsockname()[1], flush=True)
threading.Timer(args.lifetime, lambda: os._exit(0)).start()
server.serve_forever(handle_exit=False)
