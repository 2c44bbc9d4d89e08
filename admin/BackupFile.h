// The backup file of an information system (".obk"): our own container,
// readable without the program.
//
//   offset 0   "VIVUROBK"
//          8   format version, 4 bytes big-endian (1)
//         12   length H of the header, 4 bytes big-endian (at most 64 KiB)
//         16   the header: one XML element <OBK .../> in UTF-8, H bytes
//     16 + H   the payload in chunks: each a 4-byte big-endian length and
//              that many bytes, ended by a chunk of length 0
//   end - 32   SHA-256 of every byte before it
//
// The payload of an SQLite database is the zlib stream of a consistent copy
// of its file (the engine's online backup); of a PostgreSQL database, the
// archive of pg_dump -Fc. A protected backup encrypts it: the key comes
// from the password through Argon2id (crypto_pwhash, its salt and limits in
// the header), and each chunk is one message of libsodium's secretstream
// (XChaCha20-Poly1305; its stream header in the header, the header's own
// bytes authenticated with the first message). No password is stored.
//
// Header attributes (texts escaped as EscapeXMLText writes them): Title,
// Desc (the description lines, separated by carriage returns), DBName,
// Server (host name of the server machine), Created (yyyy-mm-dd), Taken
// (yyyy-mm-ddThh:mm:ss, UTC), Engine ("SQLite", "PostgreSQL"), Major (the
// engine's major version), and for a protected payload Salt, Ops, Mem and
// Stream (base64).
#pragma once

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>

// A file that is not a sound backup of this program: the text says why.
VIVUR_DECLARE_EXCEPTION(EBackupFile, Exception);
// The password of a protected backup is missing or wrong.
VIVUR_DECLARE_EXCEPTION(EBackupPassword, Exception);

inline constexpr char SBackupWrongPassword[] = "کلمه عبور نادرست است.";

// The longest title of a backup.
inline constexpr int BackupTitleMax = 127;

struct TBackupHeader {
  QString Title;
  QString Description;
  QString DBName;
  QString ServerName;
  QDate Created;
  QDateTime Taken;
  QString Engine;
  int EngineMajor = 0;
  bool Protected = false;
  // Of a protected payload.
  QByteArray Salt;
  quint64 OpsLimit = 0;
  quint64 MemLimit = 0;
  QByteArray Stream;
};

// The description's value of a key ("PN" of "PN=1"); empty when missing.
QString BackupDescriptionValue(const QString& description, const QString& key);

// Writes a backup file: the header, then the payload as it is given, then
// the digest. A failure removes the file.
class TBackupWriter {
 public:
  // password: empty for an unprotected backup.
  TBackupWriter(const QString& path, TBackupHeader header, const QString& password);
  ~TBackupWriter();
  TBackupWriter(const TBackupWriter&) = delete;
  void write(const char* data, qint64 size);
  // The last chunk and the digest; the file is complete only after it.
  void finish();

 private:
  struct State;
  std::unique_ptr<State> d_;
};

// The header of a backup file, checked for what a header must be; raises
// EBackupFile for a file that is not one of ours.
TBackupHeader ReadBackupHeader(const QString& path);

// Reads the payload through sink, checking the digest and, for a protected
// backup, decrypting with the password. The sink must not act on what it
// got until this returns: a digest that does not match raises EBackupFile
// at the end. A wrong password raises EBackupPassword (only when the rest
// of the file is sound).
void ReadBackupPayload(const QString& path, const QString& password,
                       const std::function<void(const char*, qint64)>& sink);

// zlib streams of a payload.
class TDeflater {
 public:
  explicit TDeflater(std::function<void(const char*, qint64)> out);
  ~TDeflater();
  void write(const char* data, qint64 size);
  void finish();

 private:
  struct State;
  std::unique_ptr<State> d_;
};

class TInflater {
 public:
  explicit TInflater(std::function<void(const char*, qint64)> out);
  ~TInflater();
  void write(const char* data, qint64 size);
  // Raises EBackupFile when the stream did not end.
  void finish();

 private:
  struct State;
  std::unique_ptr<State> d_;
};
