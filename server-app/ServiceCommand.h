// "vivur-server service <word> ...": the privileged work of the
// administration window on vivur-server's systemd service (install, remove,
// start, stop, restart, the account it runs as, the server parameters).
// It runs as root (or below a test root, admin/ServerService.h) and accepts
// nothing but its words, an existing account and the known parameters.
#pragma once

#include <QStringList>

// args: what follows "service"; the program's exit code. Errors go to
// standard error as one line.
int RunServiceCommand(const QStringList& args);
