// The compact, versioned encoding of the application-server calls between
// the HTTP client and the server endpoint. A call and its answer are one
// binary body each: a magic, the format version, the call kind, then the
// call's values in a fixed order (texts as UTF-16 with a length, byte runs
// with a length, 32-bit integers, variants with a type tag). Reading checks
// every length against the body, so a hostile body costs no more memory
// than its own size.
#pragma once

#include "platform/data/AppServer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

inline constexpr uint16_t WireVersion = 1;

// A body that is not a well-formed call or answer of this version.
VIVUR_DECLARE_EXCEPTION(EWireError, EAppServerError);

enum class TWireCall : uint8_t {
  Login = 1,
  GetRecords = 2,
  ApplyUpdates = 3,
  DataRequest = 4,
  RowRequest = 5,
  GetParams = 6,
  Execute = 7,
  GetProviderNames = 8,
  Logout = 9,
  // A second transport connection of a logged-in session (a worker
  // thread's): the token slot carries the token of a connection of that
  // session, no other value follows; the answer is a token of the new
  // connection's own, as a login's is. The session ends when the last of
  // its connections logs out.
  Join = 10,
  // A sign of life of a client that has nothing to ask: the token slot
  // carries its token, nothing follows; answered Ok while the session
  // lives. It keeps an idle client's session from ending for want of a
  // call or a connection, without counting as use (the idle limit).
  KeepAlive = 11,
};

// The kinds run from Login to this one without a gap; a new kind comes
// after it and takes its place here.
inline constexpr TWireCall LastWireCall = TWireCall::KeepAlive;

// How the server answered.
enum class TWireStatus : uint8_t {
  Ok = 0,
  Error = 1,        // the call raised; the text is the server's message
  AuthRefused = 2,  // wrong account or password, the session is not valid on this connection, or a join refused
  Busy = 3,         // no server module became free in time
};

class TWireWriter {
 public:
  TWireWriter(bool answer);
  void u8(uint8_t v);
  void i32(int32_t v);
  void str(const QString& s);
  void bytes(const QByteArray& b);
  void variant(const QVariant& v);
  void strList(const QStringList& l);
  const QByteArray& data() const { return buf_; }

 private:
  void raw(const void* p, size_t n) { buf_.append(static_cast<const char*>(p), qsizetype(n)); }
  QByteArray buf_;
};

class TWireReader {
 public:
  TWireReader(const QByteArray& data, bool answer);
  uint8_t u8();
  int32_t i32();
  QString str();
  QByteArray bytes();
  QVariant variant();
  QStringList strList();
  // Raises when bytes are left over.
  void end() const;

 private:
  const uint8_t* take(size_t n);
  // A shared copy (no bytes are copied): a reader made over a temporary,
  // as a test's answer body often is, stays valid.
  const QByteArray data_;
  size_t pos_ = 0;
};
