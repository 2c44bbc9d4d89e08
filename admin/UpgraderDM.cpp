#include "admin/UpgraderDM.h"

#include "admin/ShippedDefinitions.h"

#include "platform/db/DbConnection.h"
#include "platform/rtl/SysUtils.h"
#include "server/ServerSchema.h"

#include <QStorageInfo>

namespace {

QString megabytes(int64_t bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); }

// The connection's statements may run as long as they need while the
// upgrade runs; its own time-out comes back afterwards.
class TNoTimeout {
 public:
  explicit TNoTimeout(DbConnection& c) : c_(c), saved_(c.commandTimeout()) { c_.setCommandTimeout(0); }
  ~TNoTimeout() { c_.setCommandTimeout(saved_); }

 private:
  DbConnection& c_;
  int saved_;
};

}  // namespace

int64_t TUpgraderDM::DatabaseSize(DbConnection& connection) {
  if (connection.dialect().isSQLite())
    return connection.scalar(QStringLiteral("SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()"))
        .toInt64();
  return connection.scalar(QStringLiteral("SELECT pg_database_size(current_database())")).toInt64();
}

void TUpgraderDM::Shrink(DbConnection& connection) {
  TNoTimeout unlimited(connection);
  connection.executeBatch(QStringLiteral("VACUUM"));
  if (connection.dialect().isSQLite()) {
    // The log keeps what a reader still sees; it is emptied only when no
    // other connection reads.
    auto row = connection.query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    if (row->next() && row->value(0).toInt() != 0)
      throw Exception(QStringLiteral("Sys Error: the write-ahead log was not emptied: another connection is reading "
                                     "the database"));
  }
}

bool TUpgraderDM::IsStale(DbConnection& connection) {
  return ServerSchema::version(connection) < ServerSchema::DatabaseVersion ||
         !ServerSchema::missingObjects(connection).isEmpty() || !StaleRegisteredShippedForms(connection).isEmpty() ||
         !StaleRegisteredShippedPrints(connection).isEmpty();
}

TUpgradeResult TUpgraderDM::Upgrade(DbConnection& connection, const TUpgradeOptions& options) {
  TUpgradeResult result;
  result.FromVersion = result.Version = ServerSchema::version(connection);
  // The write-ahead log and the shrink each need about the database's size.
  if (!options.IgnoreSpace && !options.DataFolder.isEmpty()) {
    const int64_t size = DatabaseSize(connection);
    const QStorageInfo disk(options.DataFolder);
    if (disk.isValid() && disk.bytesAvailable() < size) {
      result.SpaceWarning =
          FormatV(QString::fromUtf8(SSpaceShort), megabytes(disk.bytesAvailable()), megabytes(size));
      return result;
    }
  }
  TUpgradeContext context;
  context.AskContinue = [&](TUpgradeConvertor convertor, const QString& question) {
    if (options.GoOnAfter & (1 << int(convertor)))
      return true;
    result.Question = question;
    result.Convertor = int(convertor);
    return false;
  };
  {
    TNoTimeout unlimited(connection);
    try {
      result.Version = ServerSchema::upgrade(connection, &context, &result.Added);
      DbTransaction t(connection);
      result.ShippedForms = UpdateRegisteredShippedForms(connection);
      result.ShippedPrints = UpdateRegisteredShippedPrints(connection);
      t.commit();
    } catch (const EUpgradeAbort&) {
      // Rolled back; a question or a refusal's memo says why.
      result.Aborted = result.Question.isEmpty();
      result.Memos = context.Memos;
      return result;
    }
  }
  result.Memos = context.Memos;
  // After the commit: a failing shrink leaves the upgrade in place.
  try {
    Shrink(connection);
  } catch (const Exception& e) {
    result.Warning = FormatV(QString::fromUtf8(SShrinkFailed), e.message());
  }
  return result;
}
