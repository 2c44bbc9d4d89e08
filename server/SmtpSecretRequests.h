// The SMTP passwords of the settings, kept by the server: request
// SmtpPasswordRequest (client/SmtpSecret.h) stores the system's password
// (facility 12) or the caller's own (facility 13 and a user record) in
// _SmtpSecrets, sealed with libsodium's secretbox under a key that only the
// server's account can read, and answers whether one is set. No reply
// carries a password; the server's own mail sending (SendMailRequest, which
// the mail module registers) opens it with ReadSmtpPassword.
//
// The key is one file of 32 random bytes, made on first use with mode 0600
// in a folder of mode 0700: by default the running account's settings
// folder ($XDG_CONFIG_HOME/vivur/smtp-secret.key: vivur-server's account,
// or in local mode the user's own). A key file that others can read, or of
// another size, is refused.
#pragma once

#include <QString>

class TOrvaVQSrvDM;

QString DefaultSmtpKeyPath();
// Where the key is kept from now on (tests); empty: the default.
void SetSmtpKeyPath(const QString& path);

// Seals and opens one password with the key; Open raises when the stored
// text was not sealed with this key.
QString SealSmtpPassword(const QString& password);
QString OpenSmtpPassword(const QString& sealed);

// The stored password of the system (userNum 0) or of a user; empty: none.
QString ReadSmtpPassword(TOrvaVQSrvDM& dm, int userNum);

void RegisterSmtpSecretRequest(TOrvaVQSrvDM& dm);
