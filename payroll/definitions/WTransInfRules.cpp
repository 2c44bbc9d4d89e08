/*
 * Guards each row written to a wage event table before it is stored, and refuses by throwing a
 * raised EDbError. Attach registers a factory that gives every positive event kind a rule object
 * of its own, bound to the module and that kind. For each row the rule checks the kind's grant
 * first, then the voucher key, then marks back pay from the stored values, and only for inserts
 * and changes goes on to set stamps and the number. An administrative job on the connection passes
 * through none of this.
 */
#include "payroll/definitions/WTransInfRules.h"

#include "client/RequestEval.h"
#include "core/SolarDate.h"
#include "payroll/definitions/WMonthCalendar.h"
#include "payroll/definitions/WRequestArgs.h"
#include "payroll/definitions/WSrvEnv.h"
#include "payroll/runtime/WAffectedMainKeys.h"
#include "payroll/runtime/WDataTables.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/DateTime.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

#include <QStringList>
#include <memory>

namespace {

// An invalid variant and a null one both count as no value.
bool wtrIsNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The texts are read as UTF-8 because one of them is Persian; the plain ASCII ones come out the
// same.
[[noreturn]] void wtrRaise(const char* text) { throw EDbError(QString::fromUtf8(text), DbErrorKind::Raised); }

class TWTransInfRule : public TRowRule {
 public:
  TWTransInfRule(TOrvaVQSrvDM& module, int kind) : module_(module), kind_(kind) {}

  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (conn.adminJob())
      return;
    // Asked for on every row, so the rule keeps no evaluator between calls and judges the one the
    // module gives now.
    TRequestEval& eval = module_.RequestEval();
    checkKindGranted(conn, eval);
    const TUpdateKind kind = row.Kind();
    const QString artKey = QStringLiteral("wtr_ArtKey");
    // The stored voucher key decides, so an event already in a voucher refuses even a change that
    // leaves the key alone. Deletion and change differ only in the message.
    if (kind != TUpdateKind::ukInsert && !wtrIsNull(row.Old(artKey)))
      wtrRaise(kind == TUpdateKind::ukDelete ? WTransInfRules::SWTransInfWithArtCantDelete
                                             : WTransInfRules::SWTransInArtNoEdit);
    // A change that gets here has no stored voucher key, so a changed key would put the event in a
    // voucher.
    if (kind != TUpdateKind::ukDelete && row.Changed(artKey))
      wtrRaise(WTransInfRules::SWTransArtKeyReadOnly);
    // Other changes mark nothing here: an edit of the number alone, for example, leaves the salary
    // records as they are.
    if (kind == TUpdateKind::ukDelete || (kind == TUpdateKind::ukModify && row.Changed(QStringLiteral("wtr_EffDate"))))
      markBackPay(conn, row);
    if (kind == TUpdateKind::ukDelete)
      return;
    stamp(row, eval.UserInf().Num);
    number(conn, row);
  }

 private:
  void checkKindGranted(DbConnection& conn, TRequestEval& eval) {
    auto cur =
        conn.query(QStringLiteral("select trk_Restricted from _WTransKinds where trk_Key = ?"), {DbValue(kind_)});
    // A kind without a row in the kinds table is refused just as an ungranted one is.
    if (!cur->next())
      wreq::refuse();
    if (cur->value(0).toInt() != 0 && !eval.UserInf().HasAuxItem(auxWTransKinds, kind_))
      wreq::refuse();
  }

  // The moments are the server's clock, the users the caller; a value the
  // row carries for them is replaced.
  static void stamp(TRowRuleRow& row, int me) {
    // A caller without a positive number is stored as null, not as user 0.
    const QVariant user = me > 0 ? QVariant(me) : QVariant();
    const QVariant now = DbValue::fromDateTime(Now()).toVariant();
    if (row.Kind() == TUpdateKind::ukInsert) {
      row.SetNew(QStringLiteral("wtr_DateTime"), now);
      row.SetNew(QStringLiteral("wtr_Inserter"), user);
      row.SetNew(QStringLiteral("wtr_ModifyDateTime"), QVariant());
      row.SetNew(QStringLiteral("wtr_Modifier"), QVariant());
    } else {
      // A change keeps who inserted the event and when: the stored values are put back, and only
      // where the row tried to alter them.
      for (const char* kept : {"wtr_DateTime", "wtr_Inserter"})
        if (row.Changed(QString::fromLatin1(kept)))
          row.SetNew(QString::fromLatin1(kept), row.Old(QString::fromLatin1(kept)));
      row.SetNew(QStringLiteral("wtr_ModifyDateTime"), now);
      row.SetNew(QStringLiteral("wtr_Modifier"), user);
    }
    const QVariant confirmed = row.New(QStringLiteral("wtr_Confirmed"));
    const bool isConfirmed = !wtrIsNull(confirmed) && confirmed.toBool();
    const QString confirmer = QStringLiteral("wtr_Confirmer");
    // The confirmer follows the flag. Unconfirmed, or a null flag, clears it; a fresh
    // confirmation, or one stored without a confirmer, names the caller; otherwise the stored name
    // stays. If user 3 confirmed an event and user 7 edits it later, it still shows 3.
    if (!isConfirmed)
      row.SetNew(confirmer, QVariant());
    else if (row.Kind() == TUpdateKind::ukInsert || wtrIsNull(row.Old(confirmer)) ||
             !row.Old(QStringLiteral("wtr_Confirmed")).toBool())
      row.SetNew(confirmer, user);
    else if (row.Changed(confirmer))
      row.SetNew(confirmer, row.Old(confirmer));
  }

  // A new event without a number takes the next of its series.
  void number(DbConnection& conn, TRowRuleRow& row) const {
    const QString numCol = QStringLiteral("wtr_Num"), seriesCol = QStringLiteral("wtr_Series");
    const QString table = WDataTables::TransInfTableName(kind_);
    QVariant num = row.New(numCol);
    const QVariant series = row.New(seriesCol);
    if (wtrIsNull(series))
      return;  // the column's own constraint refuses it
    if (wtrIsNull(num)) {
      // Only an insert may leave the number out; a change that clears it is refused.
      if (row.Kind() != TUpdateKind::ukInsert)
        wtrRaise(WTransInfRules::SWTransNumIsNull);
      // The maximum over an empty series is null, which gives number 1. Gaps are not filled: with
      // 1, 2 and 7 stored the next is 8.
      const DbValue last = conn.scalar(QStringLiteral("select max(wtr_Num) from %1 where wtr_Series = ?").arg(table),
                                       {DbValue(series.toInt())});
      num = (last.isNull() ? 0 : last.toInt()) + 1;
      // Neither half of the pair changed, so the search for a duplicate is skipped. Moving an
      // event to another series does need it, even with the same number.
      row.SetNew(numCol, num);
    } else if (row.Kind() == TUpdateKind::ukModify && !row.Changed(numCol) && !row.Changed(seriesCol)) {
      return;
    }
    // The row's own key is left out of the count, or a changed event could collide with itself. An
    // insert has no stored key and uses 0 instead.
    const QVariant key = row.Old(QStringLiteral("wtr_Key"));
    const int others =
        conn.scalar(QStringLiteral("select count(*) from %1 where wtr_Series = ? and wtr_Num = ? and wtr_Key <> ?")
                        .arg(table),
                    {DbValue(series.toInt()), DbValue(num.toInt()), DbValue(wtrIsNull(key) ? 0 : key.toInt())})
            .toInt();
    if (others > 0)
      wtrRaise(WTransInfRules::SWTransNumRepeated);
  }

  // The records the stored event touched, from its stored date, series and
  // number, as the event screens compute them.
  void markBackPay(DbConnection& conn, TRowRuleRow& row) const {
    TWAffectingEvent e;
    e.TransKindKey = kind_;
    e.IsContract =
        conn.scalar(QStringLiteral("select trk_IsContract from _WTransKinds where trk_Key = ?"), {DbValue(kind_)})
            .toInt() != 0;
    auto value = [&](const char* column) { return row.Old(QString::fromLatin1(column)); };
    // Without a person, an effective date or a recorded moment the affected records cannot be
    // worked out, so nothing is marked.
    if (wtrIsNull(value("wtr_FixKey")) || wtrIsNull(value("wtr_EffDate")) || wtrIsNull(value("wtr_DateTime")))
      return;
    e.FixKey = value("wtr_FixKey").toInt();
    e.Recorded = DbValue::fromVariant(value("wtr_DateTime")).toDateTime();
    e.EffDate = DbValue::fromVariant(value("wtr_EffDate")).toDateTime();
    e.Series = value("wtr_Series").toInt();
    e.Num = value("wtr_Num").toInt();
    // The lambda below holds this calendar by reference, so it has to live until the keys are
    // computed.
    const TWMonthCalendar months(conn);
    // The query factory ties the reads to this connection, so they run in the same transaction as
    // the row being written.
    const QString keys = WAffectedMainKeys(
        [&conn](const QString& sql, const QVariantList& params) -> std::unique_ptr<TDataSet> {
          auto q = std::make_unique<TWSrvQuery>(conn);
          q->SQL = sql;
          q->Params = params;
          return q;
        },
        e, [&months](TDateTime d) { return months.MonthOf(d); });
    // The keys come as comma-separated text: "12,15" gives two updates, an empty text none.
    for (const QString& key : keys.split(QLatin1Char(','), Qt::SkipEmptyParts))
      conn.execute(QStringLiteral("update _WMainInf set mi_NeedsBP = 1 where mi_Key = ?"), {DbValue(key.toInt())});
  }

  TOrvaVQSrvDM& module_;
  int kind_;
};

}  // namespace

namespace WTransInfRules {

// The rules keep a reference to the module, so it must outlive them. A kind of zero or less gets
// no rule.
void Attach(TModuleSeam& seam) {
  TOrvaVQSrvDM& module = seam.Module();
  seam.RowRules().AddKeyed(QStringLiteral("_WTransInf"), [&module](int kind) -> std::shared_ptr<TRowRule> {
    return kind > 0 ? std::make_shared<TWTransInfRule>(module, kind) : nullptr;
  });
}

}  // namespace WTransInfRules
