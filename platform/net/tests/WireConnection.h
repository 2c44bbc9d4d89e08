// One keep-alive connection to the endpoint speaking the wire format as it
// stands: unlike the client, it never logs in again by itself, and what it
// sends is exactly what a test says.
#pragma once

#include "platform/net/AppServerEndpoint.h"
#include "platform/net/WireFormat.h"

#include <httplib.h>
#include <gtest/gtest.h>

struct WireConnection {
  httplib::Client http;
  // A login through PAM on a loaded machine can outlast the library's
  // five-second read time; the server's own limits are what a test checks.
  explicit WireConnection(int port) : http("127.0.0.1", port) {
    http.set_keep_alive(true);
    http.set_read_timeout(60, 0);
  }
  // The answer's status (Error when none came); a token of an answer Ok goes to token.
  TWireStatus post(const QByteArray& body, QByteArray* token = nullptr) {
    auto res = http.Post(AppServerPath, std::string(body.constData(), size_t(body.size())), "application/octet-stream");
    if (!res)
      return TWireStatus::Error;
    TWireReader r(QByteArray(res->body.data(), qsizetype(res->body.size())), true);
    const TWireStatus status = TWireStatus(r.u8());
    if (status == TWireStatus::Ok && token)
      *token = r.bytes();
    return status;
  }
  QByteArray login(const QString& user, const QString& password) {
    TWireWriter w(false);
    w.u8(uint8_t(TWireCall::Login));
    w.bytes(QByteArray());
    w.str(user);
    w.str(password);
    QByteArray token;
    EXPECT_EQ(post(w.data(), &token), TWireStatus::Ok);
    return token;
  }
  // A call without values after the token (names, logout, join, keep-alive);
  // the token of a join's answer goes to answer.
  TWireStatus call(const QByteArray& token, TWireCall kind = TWireCall::GetProviderNames, QByteArray* answer = nullptr) {
    TWireWriter w(false);
    w.u8(uint8_t(kind));
    w.bytes(token);
    return post(w.data(), answer);
  }
};
