#include "inventory/tempreceipts/InvQrtRules.h"

#include "platform/data/DataTypes.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Variant.h"
#include "server/AccArtProcs.h"

#include <memory>

namespace {

QString qcol(const char* name) { return QString::fromLatin1(name); }

[[noreturn]] void qrefuse(const char* name) { throw EDbError(QString::fromLatin1(name), DbErrorKind::Raised); }

bool qnull(const QVariant& v) { return VarIsNull(v); }

bool exists(DbConnection& conn, const char* sql, const QVector<DbValue>& params) {
  return conn.scalar(QString::fromLatin1(sql), params).toInt() > 0;
}

// The key a written row has: the one the database gave a new row.
DbValue keyOf(const TRowRuleRow& row, const char* key) {
  const QVariant v = row.Kind() == TUpdateKind::ukInsert ? row.New(qcol(key)) : row.Old(qcol(key));
  return DbValue::fromVariant(v);
}

// A node of the goods or centres' tree that takes no sub-level.
bool operational(DbConnection& conn, const char* table, const char* prefix, const QVariant& key) {
  return conn
             .scalar(QStringLiteral("select %2_CDC from %1 where %2_Key = ?")
                         .arg(QString::fromLatin1(table), QString::fromLatin1(prefix)),
                     {DbValue::fromVariant(key)})
             .toInt() == 0;
}

// ---- the sheets ----

class TQrtArtsRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    const bool fresh = row.Kind() == TUpdateKind::ukInsert;
    const QString center = qcol("iqart_InvCenterKey"), date = qcol("iqart_Date"), series = qcol("iqart_Series"),
                  num = qcol("iqart_Num");
    if ((fresh || row.Changed(center)) && !qnull(row.New(center)) &&
        !operational(conn, "_InvCenters", "ic", row.New(center)))
      qrefuse("_InvQrtArtICShouldBeLeaf");
    const QVariant at = row.New(date);
    if (!qnull(at) && (fresh || row.Changed(date))) {
      const DbValue start = conn.scalar(QStringLiteral("select orvsys_StartDate from _orva_SysInf"));
      if (!start.isNull() && int(DbValue::fromVariant(at).toDateTime()) < int(start.toDateTime()))
        qrefuse("_InvQrtArtDateLTStDate");
    }
    const QVariant given = row.New(num);
    if (!fresh && row.Assigned(num) && qnull(given))
      qrefuse("_InvQrtArtNumIsNull");
    if (!fresh && !row.Changed(num) && !row.Changed(series))
      return;
    // Numbers are given and judged one session at a time.
    AccArts::LockNumbering(conn);
    const DbValue ser = DbValue::fromVariant(qnull(row.New(series)) ? QVariant(0) : row.New(series));
    if (qnull(given)) {
      row.SetNew(num, conn.scalar(QStringLiteral("select coalesce(max(iqart_Num), 0) + 1 from _InvQrtArts where "
                                                 "iqart_Series = ?"),
                                  {ser})
                          .toInt());
      return;
    }
    if (exists(conn,
               "select count(*) from _InvQrtArts where iqart_Series = ? and iqart_Num = ? and iqart_Key <> ?",
               {ser, DbValue::fromVariant(given), DbValue(fresh ? 0 : row.Old(qcol("iqart_Key")).toInt())}))
      qrefuse("_InvQrtArtNumRepeated");
  }

  // A sheet moved to another date keeps its received lines and the request
  // lines it fulfils in its fiscal year.
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    if (row.Kind() != TUpdateKind::ukModify || !row.Changed(qcol("iqart_Date")))
      return;
    const QVector<DbValue> sheet{keyOf(row, "iqart_Key")};
    if (exists(conn,
               "select count(*) from _InvQrtArts inner join _InvQrtTranses on iqtr_InvQrtArtKey = iqart_Key "
               "inner join _InvTranses on itr_InvQrtTransKey = iqtr_Key where iqart_Key = ? and "
               "zsf_DatesInSameFY(itr_Date, iqart_Date) = 0",
               sheet))
      qrefuse("_InvTransInvQrtTransDiffFY");
    if (exists(conn,
               "select count(*) from _InvQrtArts inner join _InvQrtTranses on iqtr_InvQrtArtKey = iqart_Key "
               "inner join _InvPreTranses on iptr_Key = iqtr_InvPreTransKey inner join _InvPreArts on ipart_Key = "
               "iptr_InvPreArtKey where iqart_Key = ? and zsf_DatesInSameFY(ipart_Date, iqart_Date) = 0",
               sheet))
      qrefuse("_InvQrtTransInvPreTransDiffFY");
  }
};

// ---- what a request line covers ----

// A request line's amount is not below its inventory lines and its open
// temporary receipt lines (neither rejected, nor returned, nor received).
void checkRequestCovered(DbConnection& conn, const DbValue& request) {
  if (request.isNull())
    return;
  if (exists(conn,
             "select count(*) from _InvPreTranses where iptr_Key = ? and iptr_Amount < "
             "coalesce((select sum(itr_Amount) from _InvTranses where itr_InvPreTransKey = iptr_Key), 0) + "
             "coalesce((select sum(iqtr_Amount) from _InvQrtTranses where iqtr_InvPreTransKey = iptr_Key and "
             "iqtr_State <> 2 and iqtr_Returned = 0 and not exists (select 1 from _InvTranses where "
             "itr_InvQrtTransKey = iqtr_Key)), 0)",
             {request}))
    qrefuse("_PreTransAmountLessThanTranses");
}

// ---- the lines ----

// A received line and the inventory line that received it agree: kind
// (the same, or 12 more for the returns), goods, warehouse, centre, amount,
// request line, minor unit and batch where the temporary line has them,
// and for a return its reference (the inventory line's price reference).
const char* const kReceivedMismatch =
    "select count(*) from _InvTranses inner join _InvQrtTranses on iqtr_Key = itr_InvQrtTransKey where %1 = ? and "
    "not (iqtr_MatKey = itr_MatKey and iqtr_StockKey = itr_StockKey and iqtr_Amount = itr_Amount "
    "and (itr_TransKind = iqtr_TransKind or (iqtr_TransKind >= 18 and itr_TransKind = iqtr_TransKind + 12)) "
    "and (iqtr_InvCenterKey = itr_InvCenterKey) "
    "and (iqtr_MinorUnit is null or iqtr_MinorUnit = itr_MinorUnit) "
    "and (iqtr_InvBatchKey is null or iqtr_InvBatchKey = itr_InvBatchKey) "
    "and ((iqtr_InvPreTransKey is null and itr_InvPreTransKey is null) or iqtr_InvPreTransKey = itr_InvPreTransKey) "
    "and (iqtr_ReturnRefKey is null or iqtr_ReturnRefKey = itr_PriceRefKey))";

bool receivedMismatch(DbConnection& conn, const char* column, const DbValue& key) {
  return conn.scalar(QString::fromLatin1(kReceivedMismatch).arg(QString::fromLatin1(column)), {key}).toInt() > 0;
}

class TQrtTransesRule : public TRowRule {
 public:
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    const bool fresh = row.Kind() == TUpdateKind::ukInsert;
    const auto changed = [&](const char* c) { return fresh || row.Changed(qcol(c)); };
    const DbValue key = keyOf(row, "iqtr_Key");
    const QVector<DbValue> line{key};
    if (changed("iqtr_MatKey")) {
      auto cur = conn.query(QStringLiteral("select mat_CDC, mat_IsService from _Mats inner join _InvQrtTranses on "
                                           "iqtr_MatKey = mat_Key where iqtr_Key = ?"),
                            line);
      if (cur->next()) {
        if (cur->value(0).toInt() != 0)
          qrefuse("_InvQrtTransMatShouldBeLeaf");
        if (cur->value(1).toInt() != 1)
          qrefuse("_InvQrtTransMatShouldBeMat");
      }
    }
    if (changed("iqtr_InvCenterKey") &&
        exists(conn,
               "select count(*) from _InvQrtTranses inner join _InvCenters on ic_Key = iqtr_InvCenterKey where "
               "iqtr_Key = ? and ic_CDC <> 0",
               line))
      qrefuse("_InvQrtTransICShouldBeLeaf");
    if ((changed("iqtr_MatKey") || changed("iqtr_MinorUnit")) &&
        exists(conn,
               "select count(*) from _InvQrtTranses where iqtr_Key = ? and iqtr_MinorUnit is not null and not "
               "exists (select 1 from _MatMinorUnits where mmu_MatKey = iqtr_MatKey and mmu_Unit = iqtr_MinorUnit)",
               line))
      qrefuse("_InvalidInvQrtTransMinorUnit");
    checkRequest(conn, row, line, fresh);
    checkReturnRef(conn, row, line, fresh);
    checkReceived(conn, row, key);
  }

 private:
  // The request line the line fulfils: not cancelled, of the line's kind,
  // goods and (where it sets them) warehouse, minor unit, centre and return
  // reference, its sheet in the line's fiscal year; it covers its lines.
  void checkRequest(DbConnection& conn, TRowRuleRow& row, const QVector<DbValue>& line, bool fresh) {
    const QString link = qcol("iqtr_InvPreTransKey");
    const bool linkChanged = fresh || row.Changed(link);
    bool agreementChanged = linkChanged;
    for (const char* c : {"iqtr_TransKind", "iqtr_MatKey", "iqtr_StockKey", "iqtr_MinorUnit", "iqtr_InvCenterKey",
                          "iqtr_ReturnRefKey", "iqtr_InvQrtArtKey"})
      agreementChanged |= row.Changed(qcol(c));
    if (!qnull(row.New(link)) && agreementChanged) {
      if (exists(conn,
                 "select count(*) from _InvQrtTranses inner join _InvPreTranses on iptr_Key = iqtr_InvPreTransKey "
                 "where iqtr_Key = ? and iptr_State = 2",
                 line))
        qrefuse("_InvQrtTransLinkedToCanceledInvPreTrans");
      if (exists(conn,
                 "select count(*) from _InvQrtTranses inner join _InvPreTranses on iptr_Key = iqtr_InvPreTransKey "
                 "where iqtr_Key = ? and not (iptr_TransKind = iqtr_TransKind and iptr_MatKey = iqtr_MatKey "
                 "and (iptr_StockKey is null or iptr_StockKey = iqtr_StockKey) "
                 "and (iptr_MinorUnit is null or iptr_MinorUnit = iqtr_MinorUnit) "
                 "and (iptr_InvCenterKey is null or iptr_InvCenterKey = iqtr_InvCenterKey) "
                 "and (iptr_ReturnRefKey is null or iqtr_ReturnRefKey is null or iptr_ReturnRefKey = "
                 "iqtr_ReturnRefKey))",
                 line))
        qrefuse("_InvQrtTransInvPreTransMismatch");
      if (exists(conn,
                 "select count(*) from _InvQrtTranses inner join _InvQrtArts on iqart_Key = iqtr_InvQrtArtKey "
                 "inner join _InvPreTranses on iptr_Key = iqtr_InvPreTransKey inner join _InvPreArts on ipart_Key "
                 "= iptr_InvPreArtKey where iqtr_Key = ? and zsf_DatesInSameFY(ipart_Date, iqart_Date) = 0",
                 line))
        qrefuse("_InvQrtTransInvPreTransDiffFY");
    }
    // What the request lines cover: the one the line fulfils now, and the
    // one it left.
    bool coverChanged = linkChanged;
    for (const char* c : {"iqtr_Amount", "iqtr_State", "iqtr_Returned"})
      coverChanged |= row.Changed(qcol(c));
    if (!coverChanged)
      return;
    checkRequestCovered(conn, DbValue::fromVariant(row.New(link)));
    if (!fresh && row.Changed(link))
      checkRequestCovered(conn, DbValue::fromVariant(row.Old(link)));
  }

  // A return names an inventory line of the issue kind it returns (its
  // kind less 12) with the line's goods, warehouse, centre and batch.
  void checkReturnRef(DbConnection& conn, TRowRuleRow& row, const QVector<DbValue>& line, bool fresh) {
    const QString ref = qcol("iqtr_ReturnRefKey");
    if (qnull(row.New(ref)))
      return;
    bool changed = fresh || row.Changed(ref);
    for (const char* c : {"iqtr_TransKind", "iqtr_MatKey", "iqtr_StockKey", "iqtr_InvCenterKey", "iqtr_InvBatchKey"})
      changed |= row.Changed(qcol(c));
    if (!changed)
      return;
    if (exists(conn,
               "select count(*) from _InvQrtTranses inner join _InvTranses on itr_Key = iqtr_ReturnRefKey where "
               "iqtr_Key = ? and not (itr_MatKey = iqtr_MatKey and itr_StockKey = iqtr_StockKey and "
               "itr_InvCenterKey = iqtr_InvCenterKey and (iqtr_InvBatchKey is null or itr_InvBatchKey = "
               "iqtr_InvBatchKey))",
               line))
      qrefuse("_InvQrtTransReturnRefMatStockBatchMismatch");
    if (exists(conn,
               "select count(*) from _InvQrtTranses inner join _InvTranses on itr_Key = iqtr_ReturnRefKey where "
               "iqtr_Key = ? and itr_TransKind <> iqtr_TransKind - 12",
               line))
      qrefuse("_InvQrtTransReturnRefTransKindMismatch");
  }

  // A received line stays confirmed and in its year, and keeps agreeing
  // with the inventory line that received it.
  void checkReceived(DbConnection& conn, TRowRuleRow& row, const DbValue& key) {
    if (row.Kind() != TUpdateKind::ukModify)
      return;
    if (!exists(conn, "select count(*) from _InvTranses where itr_InvQrtTransKey = ?", {key}))
      return;
    if (row.New(qcol("iqtr_State")).toInt() != 1 || row.New(qcol("iqtr_MovedToNFY")).toInt() != 0)
      qrefuse("_InvTransedInvQrtTransShouldBeConfirmedNotMovedToNFY");
    if (receivedMismatch(conn, "iqtr_Key", key))
      qrefuse("_InvTransInvQrtTransMismatch");
    if (row.Changed(qcol("iqtr_InvQrtArtKey")) &&
        exists(conn,
               "select count(*) from _InvQrtTranses inner join _InvQrtArts on iqart_Key = iqtr_InvQrtArtKey inner "
               "join _InvTranses on itr_InvQrtTransKey = iqtr_Key where iqtr_Key = ? and "
               "zsf_DatesInSameFY(itr_Date, iqart_Date) = 0",
               {key}))
      qrefuse("_InvTransInvQrtTransDiffFY");
  }
};

// ---- inventory lines and sheets ----

// An inventory line that receives a temporary receipt line: the line is
// confirmed and not carried over, no other inventory line received it,
// both agree and lie in one fiscal year. Judged on the stored line once
// the view has written it.
class TQrtInvLineRule : public TRowRule {
 public:
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    const QVariant itr = row.Kind() == TUpdateKind::ukInsert ? row.New(qcol("itr_Key")) : row.Old(qcol("itr_Key"));
    if (qnull(itr))
      return;
    const DbValue key = DbValue::fromVariant(itr);
    const DbValue link = conn.scalar(QStringLiteral("select itr_InvQrtTransKey from _InvTranses where itr_Key = ?"), {key});
    if (link.isNull())
      return;
    if (exists(conn,
               "select count(*) from _InvQrtTranses where iqtr_Key = ? and (iqtr_State <> 1 or iqtr_MovedToNFY <> 0)",
               {link}))
      qrefuse("_InvTransInvQrtTransShouldBeConfirmedNotMovedToNFY");
    // A second session receiving the same line waits here for the first
    // to end, then counts the first's line (PostgreSQL; SQLite's write
    // transaction holds the file). The lines' foreign keys take KEY SHARE
    // locks, which do not conflict with this one.
    if (conn.backend() == DbBackend::PostgreSQL) {
      auto cur = conn.query(QStringLiteral("select iqtr_Key from _InvQrtTranses where iqtr_Key = ? for no key update"),
                            {link});
      while (cur->next()) {
      }
    }
    if (exists(conn, "select count(*) from _InvTranses where itr_InvQrtTransKey = ? and itr_Key <> ?", {link, key}))
      qrefuse("_InvTransDuplicateInvQrtTrans");
    if (receivedMismatch(conn, "itr_Key", key))
      qrefuse("_InvTransInvQrtTransMismatch");
    if (exists(conn,
               "select count(*) from _InvTranses inner join _InvQrtTranses on iqtr_Key = itr_InvQrtTransKey inner "
               "join _InvQrtArts on iqart_Key = iqtr_InvQrtArtKey where itr_Key = ? and "
               "zsf_DatesInSameFY(itr_Date, iqart_Date) = 0",
               {key}))
      qrefuse("_InvTransInvQrtTransDiffFY");
  }
};

// An inventory sheet moved to another date keeps its received lines in the
// fiscal year of their temporary receipts.
class TQrtInvSheetRule : public TRowRule {
 public:
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    if (row.Kind() != TUpdateKind::ukModify || !row.Changed(qcol("art_Date")))
      return;
    if (exists(conn,
               "select count(*) from _InvTranses inner join _InvQrtTranses on iqtr_Key = itr_InvQrtTransKey inner "
               "join _InvQrtArts on iqart_Key = iqtr_InvQrtArtKey where itr_ArtKey = ? and "
               "zsf_DatesInSameFY(itr_Date, iqart_Date) = 0",
               {DbValue::fromVariant(row.Old(qcol("art_Key")))}))
      qrefuse("_InvTransInvQrtTransDiffFY");
  }
};

// ---- what the lines lean on ----

// A centre that temporary receipts use stays operational.
class TQrtCenterRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() != TUpdateKind::ukModify || !row.Changed(qcol("ic_CDC")) || row.New(qcol("ic_CDC")).toInt() == 0)
      return;
    const QVector<DbValue> center{DbValue::fromVariant(row.Old(qcol("ic_Key")))};
    if (exists(conn, "select count(*) from _InvQrtTranses where iqtr_InvCenterKey = ?", center))
      qrefuse("_ICWithInvQrtTransShouldBeLeaf");
    if (exists(conn, "select count(*) from _InvQrtArts where iqart_InvCenterKey = ?", center))
      qrefuse("_ICWithInvQrtArtShouldBeLeaf");
  }
};

// Goods that temporary receipt lines use stay goods, operational, in
// their main unit and batch-based or not as they were.
class TQrtMatRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() != TUpdateKind::ukModify)
      return;
    const bool service = row.Changed(qcol("mat_IsService"));
    const bool shape = row.Changed(qcol("mat_CDC")) || row.Changed(qcol("mat_Unit")) ||
                       row.Changed(qcol("mat_BatchBased"));
    if (!service && !shape)
      return;
    if (!exists(conn, "select count(*) from _InvQrtTranses where iqtr_MatKey = ?",
                {DbValue::fromVariant(row.Old(qcol("mat_Key")))}))
      return;
    qrefuse(service ? "_MatWithInvQrtTransShouldRemainMat" : "_MatCDC_Unit_BatchReadOnlyQrtTrans");
  }
};

// A minor unit that temporary receipt lines count in is neither changed
// nor deleted.
class TQrtMinorUnitRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukInsert)
      return;
    const bool del = row.Kind() == TUpdateKind::ukDelete;
    if (!del) {
      bool changed = false;
      for (const char* c : {"mmu_MatKey", "mmu_Unit", "mmu_PerMainUnit", "mmu_Factor", "mmu_Approx"})
        changed |= row.Changed(qcol(c));
      if (!changed)
        return;
    }
    // The stored row decides which lines count, whatever the change says.
    if (exists(conn,
               "select count(*) from _MatMinorUnits inner join _InvQrtTranses on iqtr_MatKey = mmu_MatKey and "
               "iqtr_MinorUnit = mmu_Unit where mmu_Key = ?",
               {DbValue::fromVariant(row.Old(qcol("mmu_Key")))}))
      qrefuse(del ? "_MatMinorUnitHasInvQrtTransDelError" : "_MatMinorUnitHasInvQrtTransReadOnly");
  }
};

// A request line that temporary receipt lines fulfil is not cancelled, and
// keeps covering them.
class TQrtRequestLineRule : public TRowRule {
 public:
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    if (row.Kind() != TUpdateKind::ukModify)
      return;
    const DbValue key = DbValue::fromVariant(row.Old(qcol("iptr_Key")));
    if (row.Changed(qcol("iptr_State")) && row.New(qcol("iptr_State")).toInt() == 2 &&
        exists(conn, "select count(*) from _InvQrtTranses where iqtr_InvPreTransKey = ?", {key}))
      qrefuse("_InvPreTransWithQrtTransShouldNotCancel");
    if (row.Changed(qcol("iptr_Amount")))
      checkRequestCovered(conn, key);
  }
};

// A new start of the books comes before every temporary receipt and
// separates no linked lines into two fiscal years. Judged once the new
// date is stored, as the fiscal years then count from it.
class TQrtStartDateRule : public TRowRule {
 public:
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    const QString start = qcol("orvsys_StartDate");
    if (row.Kind() != TUpdateKind::ukModify || !row.Changed(start) || qnull(row.New(start)))
      return;
    const DbValue first = conn.scalar(QStringLiteral("select min(iqart_Date) from _InvQrtArts"));
    if (!first.isNull() && int(DbValue::fromVariant(row.New(start)).toDateTime()) > int(first.toDateTime()))
      qrefuse("_StDateGTMinInvQrtArtDate");
    if (exists(conn,
               "select count(*) from _InvQrtTranses inner join _InvQrtArts on iqart_Key = iqtr_InvQrtArtKey inner "
               "join _InvPreTranses on iptr_Key = iqtr_InvPreTransKey inner join _InvPreArts on ipart_Key = "
               "iptr_InvPreArtKey where zsf_DatesInSameFY(ipart_Date, iqart_Date) = 0",
               {}))
      qrefuse("_StartDateBetweenInvQrtTransInvPreTrans");
    if (exists(conn,
               "select count(*) from _InvTranses inner join _InvQrtTranses on iqtr_Key = itr_InvQrtTransKey inner "
               "join _InvQrtArts on iqart_Key = iqtr_InvQrtArtKey where zsf_DatesInSameFY(itr_Date, iqart_Date) = 0",
               {}))
      qrefuse("_StartDateBetweenInvTransInvQrtTrans");
  }
};

// ---- the caller ----

// A stored sheet another session edits changes neither itself nor its
// lines, nor goes; a line's writers are the session's user.
class TQrtCallerRule : public TRowRule {
 public:
  TQrtCallerRule(std::shared_ptr<const TQrtCaller> caller, bool lines) : caller_(std::move(caller)), lines_(lines) {}

  void BeforeRow(DbConnection&, TRowRuleRow& row, bool&) override {
    const bool fresh = row.Kind() == TUpdateKind::ukInsert;
    const char* sheetKey = lines_ ? "iqtr_InvQrtArtKey" : "iqart_Key";
    if (!fresh || lines_) {
      checkLock(row.Old(qcol(sheetKey)));
      if (lines_ && row.Kind() != TUpdateKind::ukDelete && row.Changed(qcol(sheetKey)))
        checkLock(row.New(qcol(sheetKey)));
    }
    const QVariant me = callerNum();
    if (!lines_ || qnull(me) || row.Kind() == TUpdateKind::ukDelete)
      return;
    if (fresh)
      row.SetNew(qcol("iqtr_Inserter"), me);
    else
      row.SetNew(qcol("iqtr_Modifier"), me);
  }
  // A row sent without the column is stamped where it is stored.
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    const QVariant me = callerNum();
    if (!lines_ || qnull(me) || row.Kind() == TUpdateKind::ukDelete)
      return;
    const char* column = row.Kind() == TUpdateKind::ukInsert ? "iqtr_Inserter" : "iqtr_Modifier";
    conn.execute(QStringLiteral("update _InvQrtTranses set %1 = ? where iqtr_Key = ?").arg(qcol(column)),
                 {DbValue::fromVariant(me), keyOf(row, "iqtr_Key")});
    row.SetNew(qcol(column), me);
  }

 private:
  QVariant callerNum() const {
    const int num = caller_->UserNum ? caller_->UserNum() : -1;
    return num == -1 ? QVariant() : QVariant(num);
  }
  void checkLock(const QVariant& key) const {
    QString holder;
    if (!qnull(key) && caller_->LockedByOther && caller_->LockedByOther(key.toInt(), holder))
      throw EDbError(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SInvQrtArtEditLockedByOther), holder),
                     DbErrorKind::Raised);
  }

  std::shared_ptr<const TQrtCaller> caller_;
  bool lines_;
};

}  // namespace

namespace InvQrtRules {

void AddRules(TRowRules& rules, TQrtCaller caller) {
  auto shared = std::make_shared<const TQrtCaller>(std::move(caller));
  rules.Add(QStringLiteral("_InvQrtArts"), std::make_shared<TQrtCallerRule>(shared, false));
  rules.Add(QStringLiteral("_InvQrtTranses"), std::make_shared<TQrtCallerRule>(shared, true));
  rules.Add(QStringLiteral("_InvQrtArts"), std::make_shared<TQrtArtsRule>());
  rules.Add(QStringLiteral("_InvQrtTranses"), std::make_shared<TQrtTransesRule>());
  rules.Add(QStringLiteral("nv_InvTranses"), std::make_shared<TQrtInvLineRule>());
  rules.Add(QStringLiteral("nv_InvArts"), std::make_shared<TQrtInvSheetRule>());
  rules.Add(QStringLiteral("_InvCenters"), std::make_shared<TQrtCenterRule>());
  rules.Add(QStringLiteral("_Mats"), std::make_shared<TQrtMatRule>());
  rules.Add(QStringLiteral("_MatMinorUnits"), std::make_shared<TQrtMinorUnitRule>());
  rules.Add(QStringLiteral("_InvPreTranses"), std::make_shared<TQrtRequestLineRule>());
  rules.Add(QStringLiteral("_orva_SysInf"), std::make_shared<TQrtStartDateRule>());
}

}  // namespace InvQrtRules
