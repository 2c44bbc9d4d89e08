/*
 * Stamps and orders the persons' pictures as they are written and limits their size. Attach
 * registers one rule for the table; its BeforeRow lets deletes through, checks the size first and
 * then sets the stamp columns, overriding what the client sent for them.
 */
#include "payroll/definitions/WFixImageRules.h"

#include "client/RequestEval.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/rtl/DateTime.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

#include <memory>

namespace {

QString wfim(const char* column) { return QString::fromLatin1(column); }

class TWFixImageRule : public TRowRule {
 public:
  explicit TWFixImageRule(TOrvaVQSrvDM& module) : module_(module) {}
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const TUpdateKind kind = row.Kind();
    if (kind == TUpdateKind::ukDelete)
      return;
    checkSize(row);
    const QVariant me(module_.RequestEval().UserInf().Num);
    const QVariant now = DbValue::fromDateTime(Now()).toVariant();
    if (kind == TUpdateKind::ukInsert) {
      // The change stamps are cleared as well, so a new picture cannot arrive looking already
      // modified.
      row.SetNew(wfim("fimg_Inserter"), me);
      row.SetNew(wfim("fimg_DateTime"), now);
      row.SetNew(wfim("fimg_Modifier"), QVariant());
      row.SetNew(wfim("fimg_ModifyDateTime"), QVariant());
      if (row.New(wfim("fimg_Order")).isNull()) {
        // After the person's last picture, read in the write's transaction.
        const DbValue last =
            conn.scalar(QStringLiteral("select max(fimg_Order) from _WFixImages where fimg_FixKey = ?"),
                        {DbValue(row.New(wfim("fimg_FixKey")).toLongLong())});
        // With a last order of 3 the new picture gets 4; a person with no pictures starts at 1.
        row.SetNew(wfim("fimg_Order"), QVariant(qlonglong(last.isNull() ? 1 : last.toInt64() + 1)));
      }
      return;
    }
    // Only columns the client assigned need their stored value put back; the others are not being
    // changed.
    for (const char* kept : {"fimg_Inserter", "fimg_DateTime"})
      if (row.Assigned(wfim(kept)))
        row.SetNew(wfim(kept), row.Old(wfim(kept)));
    row.SetNew(wfim("fimg_Modifier"), me);
    row.SetNew(wfim("fimg_ModifyDateTime"), now);
  }

 private:
  static void checkSize(TRowRuleRow& row) {
    // A change that leaves the picture alone is not measured; a picture cleared to null counts as
    // 0 bytes and passes.
    if (!row.Assigned(wfim("fimg_Image")))
      return;
    const QVariant image = row.New(wfim("fimg_Image"));
    const qint64 size = image.isNull() ? 0 : image.toByteArray().size();
    // The limit is 1024 * 1024 = 1048576 bytes, and a picture of exactly that size passes. One
    // byte more is refused; the message then shows 1024KB for both, as the division drops the
    // rest, and only the byte counts differ.
    const qint64 limit = qint64(WFixImageRules::MaxImageKB) * 1024;
    if (size > limit)
      throw EDbError(QString::fromUtf8(WFixImageRules::SWFixImageTooLarge)
                         .arg(WFixImageRules::MaxImageKB)
                         .arg(limit)
                         .arg(size / 1024)
                         .arg(size),
                     DbErrorKind::Raised);
  }
  TOrvaVQSrvDM& module_;
};

}  // namespace

void WFixImageRules::Attach(TModuleSeam& seam) {
  seam.RowRules().Add(wfim("_WFixImages"), std::make_shared<TWFixImageRule>(seam.Module()));
}
