#!/usr/bin/python3
"""SMTP servers for the mail tests (aiosmtpd).

Two listeners on loopback, both with the certificate given:
  - the submission one: STARTTLS required, then AUTH PLAIN or LOGIN
    required (the one user and password given);
  - the implicit-TLS one: TLS from the first byte, AUTH required as above.
Every accepted message is stored in the spool folder as NNNNNN.eml (the
bytes as received) with NNNNNN.json (envelope sender and recipients).

  smtp-test-server.py SPOOL CERT KEY USER PASSWORD PORT TLSPORT READYFILE
Creates READYFILE once both listeners accept connections; runs until killed.
"""
import asyncio
import json
import os
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Store:
    def __init__(self, spool):
        self.spool = spool
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.spool, "%06d" % self.count)
        with open(base + ".tmp", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(base + ".json", "w") as f:
            json.dump({"from": envelope.mail_from, "to": envelope.rcpt_tos}, f)
        os.rename(base + ".tmp", base + ".eml")
        return "250 Message accepted"


def authenticator_for(user, password):
    def authenticate(server, session, envelope, mechanism, auth_data):
        if mechanism not in ("PLAIN", "LOGIN") or not isinstance(auth_data, LoginPassword):
            return AuthResult(success=False, handled=False)
        ok = auth_data.login == user.encode() and auth_data.password == password.encode()
        return AuthResult(success=ok, handled=False)
    return authenticate


def main():
    spool, cert, key, user, password, port, tls_port, ready = sys.argv[1:9]
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    store = Store(spool)
    auth = authenticator_for(user, password)
    # The controller gives its listener a few seconds to come up by default;
    # a machine busy with a full parallel test run can need more.
    common = dict(hostname="127.0.0.1", authenticator=auth, auth_required=True,
                  ready_timeout=60.0)
    submission = Controller(store, port=int(port), tls_context=context,
                            require_starttls=True, auth_require_tls=True, **common)
    # The listener wraps every connection in TLS before SMTP starts, which
    # aiosmtpd does not count as STARTTLS: AUTH is allowed at once.
    implicit = Controller(store, port=int(tls_port), ssl_context=context,
                          auth_require_tls=False, **common)
    submission.start()
    implicit.start()
    with open(ready + ".tmp", "w") as f:
        f.write("%s %s\n" % (port, tls_port))
    os.rename(ready + ".tmp", ready)
    try:
        asyncio.new_event_loop().run_forever()
    finally:
        submission.stop()
        implicit.stop()


if __name__ == "__main__":
    main()
