/*
 * Holds the rules checked as rows of sheets, lines, goods and pricing patterns are written; a
 * broken rule throws an EDbError of kind Raised. TCntCallerRule ties changes of sheets and lines
 * to the session's edit lock, asked for through callbacks. The other rules guard the data from
 * both sides: a line must suit its goods, and goods or their pattern may not change so that stored
 * lines no longer suit them. AddRules registers them by table.
 */
#include "inventory/stocktaking/InvCntRules.h"

#include "platform/data/DataTypes.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Variant.h"

#include <memory>

namespace {

QString ccol(const char* name) { return QString::fromLatin1(name); }

[[noreturn]] void crefuse(const char* name) { throw EDbError(QString::fromLatin1(name), DbErrorKind::Raised); }

bool cnull(const QVariant& v) { return VarIsNull(v); }

// Expects a query that yields one number; above 0 means yes. The price reference test relies on
// this by selecting count(*) - 1.
bool cexists(DbConnection& conn, const char* sql, const QVector<DbValue>& params) {
  return conn.scalar(QString::fromLatin1(sql), params).toInt() > 0;
}

// The key a written row has: the one the database gave a new row.
DbValue cntKeyOf(const TRowRuleRow& row, const char* key) {
  const QVariant v = row.Kind() == TUpdateKind::ukInsert ? row.New(ccol(key)) : row.Old(ccol(key));
  return DbValue::fromVariant(v);
}

// ---- the sheets ----

class TCntArtsRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    // Inserts and deletes pass, as does a change that leaves the warehouse alone. A sheet with no
    // lines may still change its warehouse.
    if (row.Kind() != TUpdateKind::ukModify || !row.Changed(ccol("icart_StockKey")))
      return;
    if (cexists(conn, "select count(*) from _InvCntTranses where ictr_InvCntArtKey = ?",
                {DbValue::fromVariant(row.Old(ccol("icart_Key")))}))
      crefuse("_ICAWithTransesStockUnchangable");
  }
};

// ---- the lines ----

class TCntTransesRule : public TRowRule {
 public:
  void BeforeRow(DbConnection&, TRowRuleRow& row, bool&) override {
    // TCntCallerRule tests the lock of the sheet a stored line is in, so a move would write to
    // another sheet whose lock was not checked.
    if (row.Kind() == TUpdateKind::ukModify && row.Changed(ccol("ictr_InvCntArtKey")))
      throw EDbError(QStringLiteral("Sys Error: ictr_InvCntArtKey is unchangable."), DbErrorKind::Raised);
  }

  // Judged once the line is stored, so that the line itself is among the
  // rows the tests count.
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    const bool fresh = row.Kind() == TUpdateKind::ukInsert;
    const QString matCol = ccol("ictr_MatKey"), batchCol = ccol("ictr_InvBatchKey"), refCol = ccol("ictr_PriceRefKey");
    // On an insert the three columns count as changed, so none of the tests below is skipped for
    // lack of a change.
    const bool matChanged = fresh || row.Changed(matCol), refChanged = fresh || row.Changed(refCol),
               batchChanged = fresh || row.Changed(batchCol);
    const DbValue mat = DbValue::fromVariant(row.New(matCol)), ref = DbValue::fromVariant(row.New(refCol)),
                  sheet = DbValue::fromVariant(row.New(ccol("ictr_InvCntArtKey")));
    // The line itself is already stored and counted: 1 row gives 0 and passes, 2 rows give 1 and
    // are refused.
    if (refChanged && !ref.isNull() &&
        cexists(conn, "select count(*) - 1 from _InvCntTranses where ictr_PriceRefKey = ?", {ref}))
      crefuse("_ICTDuplicatePriceRefKey");
    // The line's own sheet is left out, so this test lets goods have several lines there. The
    // bound values are the goods, then the sheet twice.
    if (matChanged && cexists(conn,
                              "select count(*) from _InvCntTranses inner join _InvCntArts on icart_Key = "
                              "ictr_InvCntArtKey where ictr_MatKey = ? and icart_Key <> ? and icart_StockKey = "
                              "(select icart_StockKey from _InvCntArts where icart_Key = ?)",
                              {mat, sheet, sheet}))
      crefuse("_ICTMatUsedInOtherCntArt");
    // A change of goods counts too, since a kept reference may not suit the new goods. Goods
    // without a pattern read as 0 through the outer join and are refused.
    if ((refChanged || matChanged) && !ref.isNull() &&
        conn.scalar(QStringLiteral("select coalesce(mfp_PriceMethod, 0) from _Mats left outer join _MatFinPats on "
                                   "mfp_Key = mat_FinPatKey where mat_Key = ?"),
                    {mat})
                .toInt() != 4)
      crefuse("_ICTPriceRefKeyOnlyForSpecialDetectMats");
    // As above, a kept batch is tested again when the goods change.
    if ((batchChanged || matChanged) && !cnull(row.New(batchCol)) &&
        conn.scalar(QStringLiteral("select coalesce(mat_BatchBased, 0) from _Mats where mat_Key = ?"), {mat}).toInt() !=
            1)
      crefuse("_ICTBatchOnlyForBatchBasedMats");
  }
};

// ---- what the lines lean on ----

// A pattern whose goods have a counted line with a price reference keeps
// pricing by specific identification.
class TCntMatFinPatRule : public TRowRule {
 public:
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    const QString method = ccol("mfp_PriceMethod");
    // Changing to 4 satisfies the rule, so just a change to another method needs the query.
    if (row.Kind() != TUpdateKind::ukModify || !row.Changed(method) || row.New(method).toInt() == 4)
      return;
    if (cexists(conn,
                "select count(*) from _InvCntTranses inner join _Mats on mat_Key = ictr_MatKey where mat_FinPatKey = ? "
                "and ictr_PriceRefKey is not null",
                {cntKeyOf(row, "mfp_Key")}))
      crefuse("_MatFinPatWithICTShouldRemainSpecialDetect");
  }
};

// Goods with a counted line that names a batch stay batch-based.
class TCntMatRule : public TRowRule {
 public:
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    const QString based = ccol("mat_BatchBased");
    // Just a change to a value other than 1 can break the rule.
    if (row.Kind() != TUpdateKind::ukModify || !row.Changed(based) || row.New(based).toInt() == 1)
      return;
    if (cexists(conn, "select count(*) from _InvCntTranses where ictr_MatKey = ? and ictr_InvBatchKey is not null",
                {cntKeyOf(row, "mat_Key")}))
      crefuse("_MatWithBatchedICTShouldRemainBatched");
  }
};

// ---- the caller ----

// A stored sheet and its lines change only under the caller's edit lock
// on the sheet; a sheet another session holds does not go.
class TCntCallerRule : public TRowRule {
 public:
  // One class serves both tables: lines tells whether the rows are lines, which name their sheet,
  // or sheets, whose own key is used.
  TCntCallerRule(std::shared_ptr<const TCntCaller> caller, bool lines) : caller_(std::move(caller)), lines_(lines) {}

  void BeforeRow(DbConnection&, TRowRuleRow& row, bool&) override {
    // Writes with no session behind them are not tied to locks.
    if (!caller_->HasSession || !caller_->HasSession())
      return;
    if (!lines_) {
      if (row.Kind() == TUpdateKind::ukInsert)
        return;
      const QVariant key = row.Old(ccol("icart_Key"));
      refuseHeldByOther(key);
      // Deleting a sheet is refused here just when another session holds it; the caller needs no
      // lock of its own.
      if (row.Kind() == TUpdateKind::ukModify)
        needLock(key);
      return;
    }
    // A new line is written under the sheet it names; a stored one under
    // the sheet it is stored in.
    const QVariant sheet =
        row.Kind() == TUpdateKind::ukInsert ? row.New(ccol("ictr_InvCntArtKey")) : row.Old(ccol("ictr_InvCntArtKey"));
    // Tested first so that the message can name the holder.
    refuseHeldByOther(sheet);
    needLock(sheet);
  }

 private:
  void refuseHeldByOther(const QVariant& key) const {
    QString holder;
    if (!cnull(key) && caller_->LockedByOther && caller_->LockedByOther(key.toInt(), holder))
      throw EDbError(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SInvCntArtEditLockedByOther), holder),
                     DbErrorKind::Raised);
  }
  // Refuses on a null key or an unset callback, whereas refuseHeldByOther lets both pass.
  void needLock(const QVariant& key) const {
    if (cnull(key) || !caller_->HoldsLock || !caller_->HoldsLock(key.toInt()))
      crefuse(SInvCntArtEditNotLocked);
  }

  std::shared_ptr<const TCntCaller> caller_;
  bool lines_;
};

}  // namespace

namespace InvCntRules {

void AddRules(TRowRules& rules, TCntCaller caller) {
  // The two caller rules share one copy, so both ask the same callbacks. The flag marks the table
  // of lines.
  auto shared = std::make_shared<const TCntCaller>(std::move(caller));
  rules.Add(QStringLiteral("_InvCntArts"), std::make_shared<TCntCallerRule>(shared, false));
  rules.Add(QStringLiteral("_InvCntTranses"), std::make_shared<TCntCallerRule>(shared, true));
  rules.Add(QStringLiteral("_InvCntArts"), std::make_shared<TCntArtsRule>());
  rules.Add(QStringLiteral("_InvCntTranses"), std::make_shared<TCntTransesRule>());
  rules.Add(QStringLiteral("_MatFinPats"), std::make_shared<TCntMatFinPatRule>());
  rules.Add(QStringLiteral("_Mats"), std::make_shared<TCntMatRule>());
}

}  // namespace InvCntRules
