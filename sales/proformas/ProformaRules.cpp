/*
 * Refuses inserts, changes and deletions that would break the ties between proforma documents,
 * their lines and the records they lean on. AddRules ties one rule object to each table; its
 * BeforeRow judges a row on its way in, and the rule for lines also has an AfterRow for a sum that
 * needs the stored amount. A rule reads the old and new column values from the row, asks the
 * database about related rows, and refuses by throwing an EDbError. Many ties are guarded from
 * both ends, by one rule on the row that refers and another on the row referred to, so a change to
 * one end usually needs its counterpart changed too. The rule classes declare no fields, so
 * nothing is carried from one row to the next.
 */
#include "sales/proformas/ProformaRules.h"

#include "platform/data/DataTypes.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Variant.h"
#include "server/AccArtProcs.h"

#include <initializer_list>
#include <memory>

namespace {

QString pcol(const char* name) { return QString::fromLatin1(name); }

// The name itself is the error's text. Since this throws, the first failed check ends the rule,
// and the order of the checks decides which refusal is reported.
[[noreturn]] void prefuse(const char* name) { throw EDbError(QString::fromLatin1(name), DbErrorKind::Raised); }

bool pnull(const QVariant& v) { return VarIsNull(v); }

DbValue pval(const QVariant& v) { return DbValue::fromVariant(v); }

// A date as the backends compare it, whichever form the row carries it in.
DbValue pdate(const QVariant& v) { return pnull(v) ? pval(v) : DbValue::fromDateTime(pval(v).toDateTime()); }

int pcount(DbConnection& conn, const char* sql, const QVector<DbValue>& params) {
  return conn.scalar(QString::fromLatin1(sql), params).toInt();
}

// A tree row that has children (the parent column named as in its table).
bool hasChildren(DbConnection& conn, const char* table, const char* parent, const QVariant& key) {
  // An empty key passes every leaf check, so optional references need no null test at the call.
  if (pnull(key))
    return false;
  // Table and column names cannot be bound as parameters, so they are pasted into the text and
  // must come from literals in the code; the key is bound.
  return conn.scalar(QStringLiteral("select count(*) from %1 where %2 = ?")
                         .arg(QString::fromLatin1(table), QString::fromLatin1(parent)),
                     {pval(key)})
             .toInt() > 0;
}

bool sameFiscalYear(DbConnection& conn, const DbValue& a, const DbValue& b) {
  // Any answer other than 1 counts as different years, and the callers then refuse.
  return conn.scalar(QStringLiteral("select zsf_DatesInSameFY(?, ?)"), {a, b}).toInt() == 1;
}

bool beforeStartDate(DbConnection& conn, const QVariant& date) {
  if (pnull(date))
    return false;
  // With no start date stored, no document date is too early.
  const DbValue start = conn.scalar(QStringLiteral("select orvsys_StartDate from _orva_SysInf"));
  // The casts to int drop the part of a day: a start of 45000.75 and a date of 45000.25 both
  // become 45000, so a document on the start day itself is accepted.
  return !start.isNull() && int(pval(date).toDateTime()) < int(start.toDateTime());
}

// What a rule needs of a line's document.
struct TProformaDoc {
  // Tells a missing document from one of kind 0, since Kind is 0 in both cases.
  bool Found = false;
  // 2 is an adjunct contract, 1 the contract it belongs to, and 0 a proforma whose lines contract
  // lines may refer to.
  int Kind = 0;
  DbValue AdjProformaKey, CustKey;
};

// An empty key or an unknown document gives the defaults with Found false, so a caller that acts
// on kind 0 has to test Found as well.
TProformaDoc readDoc(DbConnection& conn, const QVariant& key) {
  TProformaDoc d;
  if (pnull(key))
    return d;
  auto cur = conn.query(
      QStringLiteral("select pr_DocKind, pr_AdjProformaKey, pr_CustKey from _Proformas where pr_Key = ?"), {pval(key)});
  if (!cur->next())
    return d;
  d.Found = true;
  d.Kind = cur->value(0).toInt();
  d.AdjProformaKey = cur->value(1);
  d.CustKey = cur->value(2);
  return d;
}

// The customer a document sells to: an adjunct contract's is its contract's.
DbValue docCustomer(DbConnection& conn, const TProformaDoc& d) {
  // One step up is enough: checkNewAdjunct accepts only a document of kind 1 as the contract, and
  // that kind cannot change later, so its own customer is the answer.
  if (d.Kind != 2 || d.AdjProformaKey.isNull())
    return d.CustKey;
  return conn.scalar(QStringLiteral("select pr_CustKey from _Proformas where pr_Key = ?"), {d.AdjProformaKey});
}

// ---- the documents ----

class TProformasRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    const bool fresh = row.Kind() == TUpdateKind::ukInsert;
    // On an insert every column counts as touched, so a new row gets all the checks; a change runs
    // the queries only for the columns it alters.
    const auto touched = [&](const char* c) { return fresh || row.Changed(pcol(c)); };
    const QString kindCol = pcol("pr_DocKind"), numCol = pcol("pr_Num"), dateCol = pcol("pr_Date"),
                  adjCol = pcol("pr_AdjProformaKey"), calcCol = pcol("pr_CalcState");
    if (!fresh) {
      if (row.Changed(kindCol))
        prefuse("_ProformaDocKindReadOnly");
      // A number may be replaced but not emptied once given. An insert may leave it empty, because
      // number() fills it in.
      if (row.Assigned(numCol) && pnull(row.New(numCol)) && !pnull(row.Old(numCol)))
        prefuse("_ProformaNumIsNull");
    }
    if (touched("pr_Date") && beforeStartDate(conn, row.New(dateCol)))
      prefuse("_ProformaDateLTStDate");
    // From here to the location check, each reference must name a leaf of its tree: a row that is
    // the parent of others is refused.
    if (touched("pr_ContractDetKey") && hasChildren(conn, "_Dets", "det_ParentKey", row.New(pcol("pr_ContractDetKey"))))
      prefuse("_ContractDetShouldBeLeaf");
    if (touched("pr_CustKey") && hasChildren(conn, "_InvCenters", "ic_ParentKey", row.New(pcol("pr_CustKey"))))
      prefuse("_ProformaCustShouldBeLeaf");
    if (touched("pr_SalesRepKey") && hasChildren(conn, "_InvCenters", "ic_ParentKey", row.New(pcol("pr_SalesRepKey"))))
      prefuse("_ProformaSalesRepShouldBeLeaf");
    if (touched("pr_SalesAgentKey") &&
        hasChildren(conn, "_InvCenters", "ic_ParentKey", row.New(pcol("pr_SalesAgentKey"))))
      prefuse("_ProformaSalesAgentShouldBeLeaf");
    if (touched("pr_GeoLocKey") && hasChildren(conn, "_GeoLocs", "gl_ParentKey", row.New(pcol("pr_GeoLocKey"))))
      prefuse("_ProformaGeoLocShouldBeLeaf");
    if (fresh)
      checkNewAdjunct(conn, row);
    else
      checkChange(conn, row);
    // Numbering comes last, so a document refused by a check above never takes the numbering lock.
    number(conn, row, fresh);
  }

 private:
  // Runs for any new document that names a contract, whatever its own kind. The contract must be
  // of kind 1, have a calculation state other than 0 and lie in the same fiscal year.
  static void checkNewAdjunct(DbConnection& conn, TRowRuleRow& row) {
    const QVariant contract = row.New(pcol("pr_AdjProformaKey"));
    if (pnull(contract))
      return;
    auto cur = conn.query(QStringLiteral("select pr_DocKind, pr_CalcState, pr_Date from _Proformas where pr_Key = ?"),
                          {pval(contract)});
    if (!cur->next())
      return;  // the foreign key refuses
    if (cur->value(0).toInt() != 1)
      prefuse("_AdjProformaIsNotContract");
    // checkChange holds the other end: a contract with adjuncts cannot go back to state 0.
    if (cur->value(1).toInt() == 0)
      prefuse("_AdjProformaRefADNonCalced");
    if (!sameFiscalYear(conn, pdate(row.New(pcol("pr_Date"))), cur->value(2)))
      prefuse("_ContractAdjProformaDiffFY");
  }

  static void checkChange(DbConnection& conn, TRowRuleRow& row) {
    const DbValue key = pval(row.Old(pcol("pr_Key")));
    // The old kind is also the new one, because BeforeRow has already refused a change of kind.
    const int kind = row.Old(pcol("pr_DocKind")).toInt();
    // The customer of a kind 0 document is fixed once some line refers to one of its lines. In the
    // query p is a line of this document and c a line that refers to it; the rule for lines
    // compares customers when that link is made, and a later change here would undo the match.
    if (row.Changed(pcol("pr_CustKey")) && kind == 0 &&
        pcount(conn,
               "select count(*) from _ProformaTranses c inner join _ProformaTranses p on p.prtr_Key = "
               "c.prtr_ProformaTransKey where p.prtr_ProformaKey = ?",
               {key}) > 0)
      prefuse("_ProformaWithContractedTransCustReadOnly");
    // The link to the contract is settled at insertion, so the contract's kind is checked only
    // there.
    if (row.Changed(pcol("pr_AdjProformaKey")))
      prefuse("_AdjProformaRefReadOnly");
    const QString dateCol = pcol("pr_Date");
    if (row.Changed(dateCol)) {
      const DbValue date = pdate(row.New(dateCol));
      const QVariant contract = row.New(pcol("pr_AdjProformaKey"));
      // A moved date is compared from both ends: an adjunct with its contract here, a contract
      // with each of its adjuncts below.
      if (kind == 2 && !pnull(contract) &&
          !sameFiscalYear(
              conn, date,
              conn.scalar(QStringLiteral("select pr_Date from _Proformas where pr_Key = ?"), {pval(contract)})))
        prefuse("_ContractAdjProformaDiffFY");
      if (kind == 1) {
        auto cur = conn.query(QStringLiteral("select pr_Date from _Proformas where pr_AdjProformaKey = ?"), {key});
        // The first adjunct in another fiscal year ends the loop, since the refusal throws.
        while (cur->next())
          if (!sameFiscalYear(conn, cur->value(0), date))
            prefuse("_ContractAdjProformaDiffFY");
      }
    }
    const QString calcCol = pcol("pr_CalcState");
    if (row.Changed(calcCol) && row.New(calcCol).toInt() == 0 &&
        pcount(conn, "select count(*) from _Proformas where pr_AdjProformaKey = ?", {key}) > 0)
      prefuse("_AdjProformaRefADNonCalced");
  }

  // A document without a number takes the next of its kind and series; a
  // given one must be free among them.
  static void number(DbConnection& conn, TRowRuleRow& row, bool fresh) {
    const QString numCol = pcol("pr_Num"), seriesCol = pcol("pr_Series");
    // The number has to be free within kind and series, so a new series calls for the check even
    // when the number stays. The kind cannot change on an update.
    if (!fresh && !row.Changed(numCol) && !row.Changed(seriesCol))
      return;
    // The lock comes before any number is read. Otherwise two documents saved at once could both
    // read 7 as the highest and both take 8.
    AccArts::LockNumbering(conn);
    // An empty series or kind is searched for as 0, because an SQL comparison with null matches no
    // row.
    const QVariant series = pnull(row.New(seriesCol)) ? QVariant(0) : row.New(seriesCol);
    const QVariant kind = pnull(row.New(pcol("pr_DocKind"))) ? QVariant(0) : row.New(pcol("pr_DocKind"));
    // A changed document leaves itself out by its key, or it would find its own number taken. A
    // new one has no stored row to leave out and passes 0. The order must follow the placeholders
    // in scope.
    QVector<DbValue> params{pval(kind), pval(series), DbValue(fresh ? 0 : row.Old(pcol("pr_Key")).toInt())};
    const QString scope = QStringLiteral(" from _Proformas where pr_DocKind = ? and pr_Series = ? and pr_Key <> ?");
    const QVariant given = row.New(numCol);
    if (pnull(given)) {
      // The next number is one above the highest, so gaps are not refilled: after 1, 2 and 5 comes
      // 6. The first of a kind and series gets 1 through the coalesce. An update without a number
      // stays without one.
      if (fresh)
        row.SetNew(numCol, conn.scalar(QStringLiteral("select coalesce(max(pr_Num), 0) + 1") + scope, params).toInt());
      return;
    }
    // Appended last to match the extra placeholder that the query below adds after scope.
    params << pval(given);
    if (conn.scalar(QStringLiteral("select count(*)") + scope + QStringLiteral(" and pr_Num = ?"), params).toInt() > 0)
      prefuse("_ProformaNumRepeated");
  }
};

// ---- the lines ----

// The columns that make a line's main data: a referred line keeps them.
const char* const kMainDataColumns[] = {
    "prtr_MatKey",         "prtr_Amount",         "prtr_MinorAmount", "prtr_MinorUnit",
    "prtr_UseMinorUnit",   "prtr_PriceOrg",       "prtr_PriceKind",   "prtr_UnitPrice",
    "prtr_Price",          "prtr_DirectDiscount", "prtr_DirectFare",  "prtr_DirectTax",
    "prtr_Curr",           "prtr_CurrUnitPrice",  "prtr_CurrPrice",   "prtr_CurrDirectDiscount",
    "prtr_CurrDirectFare", "prtr_CurrDirectTax"};

// What a line refers to or is compared with.
struct TRefLine {
  bool Found = false;
  int TransKind = 0, DocKind = 0;
  // Kept as DbValue rather than int, so that sameValue can tell an empty value from 0.
  DbValue ProformaKey, MatKey, MinorUnit, UseMinorUnit, PriceKind, Curr, CustKey, AdjProformaKey;
};

// Reads a line together with its document's kind, customer and contract. An empty or unknown key
// leaves Found false, and the comparisons that use the result are then skipped.
TRefLine readLine(DbConnection& conn, const QVariant& key) {
  TRefLine l;
  if (pnull(key))
    return l;
  // The values are picked up by position below, so the column order here and the indexes 0 to 9
  // must change together.
  auto cur = conn.query(
      QStringLiteral("select prtr_TransKind, pr_DocKind, prtr_ProformaKey, prtr_MatKey, prtr_MinorUnit, "
                     "prtr_UseMinorUnit, prtr_PriceKind, prtr_Curr, pr_CustKey, pr_AdjProformaKey from "
                     "_ProformaTranses inner join _Proformas on pr_Key = prtr_ProformaKey where prtr_Key = ?"),
      {pval(key)});
  if (!cur->next())
    return l;
  l.Found = true;
  l.TransKind = cur->value(0).toInt();
  l.DocKind = cur->value(1).toInt();
  l.ProformaKey = cur->value(2);
  l.MatKey = cur->value(3);
  l.MinorUnit = cur->value(4);
  l.UseMinorUnit = cur->value(5);
  l.PriceKind = cur->value(6);
  l.Curr = cur->value(7);
  l.CustKey = cur->value(8);
  l.AdjProformaKey = cur->value(9);
  return l;
}

// Two optional keys or flags are the same value (both empty included).
bool sameValue(const DbValue& a, const QVariant& b) {
  // Empty matches only empty: null and 0 are different values here.
  if (a.isNull() || pnull(b))
    return a.isNull() && pnull(b);
  // Compared as whole numbers, which suits keys, units and flags but not amounts with decimals.
  return a.toInt64() == pval(b).toInt64();
}

// A contract main line, with its adjustments, may not fall below zero.
void checkEffectiveAmount(DbConnection& conn, const QVariant& mainLine) {
  if (pnull(mainLine))
    return;
  // An empty amount counts as 0. A main line of 10 with adjustments of -4 and -6 comes to 0 and
  // passes; with -4 and -7 it comes to -3 and is refused.
  if (pcount(conn,
             "select count(*) from _ProformaTranses m where m.prtr_Key = ? and coalesce(m.prtr_Amount, 0) + "
             "coalesce((select sum(a.prtr_Amount) from _ProformaTranses a where a.prtr_AdjTransKey = m.prtr_Key), 0) "
             "< 0",
             {pval(mainLine)}) > 0)
    prefuse("_AdjedProformaTransEffAmountNegative");
}

class TProformaTransesRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    const bool fresh = row.Kind() == TUpdateKind::ukInsert;
    const auto touched = [&](const char* c) { return fresh || row.Changed(pcol(c)); };
    if (!fresh) {
      // A line stays in its document and keeps its kind, so later checks that rest on either need
      // to run only at insertion.
      if (row.Changed(pcol("prtr_ProformaKey")))
        throw EDbError(QStringLiteral("Sys Error: prtr_ProformaKey is ReadOnly!"), DbErrorKind::Raised);
      if (row.Changed(pcol("prtr_TransKind")))
        prefuse("_ProformaTransKindReadOnly");
    }
    const QVariant mat = row.New(pcol("prtr_MatKey")), minor = row.New(pcol("prtr_MinorUnit"));
    if (touched("prtr_MatKey") && !pnull(mat)) {
      if (hasChildren(conn, "_Mats", "mat_ParentKey", mat))
        prefuse("_ProformaTransMatShouldBeLeaf");
      // Goods whose mat_IsService is 0 or empty cannot be named on a line. TProformaMatRule then
      // keeps that flag from changing once a line names them.
      if (pcount(conn, "select count(*) from _Mats where mat_Key = ? and coalesce(mat_IsService, 0) = 0", {pval(mat)}) >
          0)
        prefuse("_ProformaTransMatIsServiceNotDefined");
    }
    // Checked when either column changes, since a unit valid for the old goods may not be listed
    // for the new ones. A unit without goods finds no match and is refused.
    if ((touched("prtr_MatKey") || touched("prtr_MinorUnit")) && !pnull(minor) &&
        pcount(conn, "select count(*) from _MatMinorUnits where mmu_MatKey = ? and mmu_Unit = ?",
               {pval(mat), pval(minor)}) == 0)
      prefuse("_InvalidProformaTransMinorUnit");

    const TProformaDoc doc = readDoc(conn, row.New(pcol("prtr_ProformaKey")));
    const int kind = row.New(pcol("prtr_TransKind")).toInt();
    // adjRef names the contract line that this line adjusts; ref names the proforma line that it
    // takes up.
    const QVariant adjRef = row.New(pcol("prtr_AdjTransKey")), ref = row.New(pcol("prtr_ProformaTransKey"));
    const bool adjRefTouched = touched("prtr_AdjTransKey"), refTouched = touched("prtr_ProformaTransKey");
    const TRefLine adjLine = readLine(conn, adjRef), refLine = readLine(conn, ref);
    // The adjusted line must belong to the very contract this line's document supplements: if the
    // adjunct names contract 12, the adjusted line's document must be 12.
    if (adjRefTouched && adjLine.Found &&
        !(doc.Kind == 2 && sameValue(adjLine.ProformaKey, doc.AdjProformaKey.toVariant())))
      prefuse("_AdjTransRefNotInAdjProformaRef");
    // Only needed on an insert, because neither the line's kind, its document nor that document's
    // kind can change afterwards.
    if (fresh && kind == 3 && doc.Found && doc.Kind != 2)
      prefuse("_AdjTransNotInAdjProforma");
    // The line taken up must agree in kind, goods and customer. The customer comes last, so
    // docCustomer's extra query for an adjunct runs only when the rest matches.
    if ((refTouched || touched("prtr_MatKey")) && refLine.Found &&
        (refLine.TransKind != kind || !sameValue(refLine.MatKey, mat) ||
         !sameValue(refLine.CustKey, docCustomer(conn, doc).toVariant())))
      prefuse("_ContractTransProformaTransMatKindCustMismatch");
    // An adjustment must share the goods, units, price kind and currency of the line it adjusts.
    // checkEffectiveAmount adds their amounts as they stand, so a difference in unit would make
    // the sum meaningless.
    if (adjLine.Found &&
        (adjRefTouched || touched("prtr_MatKey") || touched("prtr_MinorUnit") || touched("prtr_UseMinorUnit") ||
         touched("prtr_PriceKind") || touched("prtr_Curr")) &&
        (!sameValue(adjLine.MatKey, mat) || !sameValue(adjLine.MinorUnit, minor) ||
         !sameValue(adjLine.UseMinorUnit, row.New(pcol("prtr_UseMinorUnit"))) ||
         !sameValue(adjLine.PriceKind, row.New(pcol("prtr_PriceKind"))) ||
         !sameValue(adjLine.Curr, row.New(pcol("prtr_Curr")))))
      prefuse("_AdjTransProformaTransMismatch");
    if (refTouched && !pnull(ref)) {
      // Found is tested because a document that could not be read also shows kind 0.
      if (doc.Found && doc.Kind == 0)
        prefuse("_OnlyContractTransCanBeLinkedToProformaTrans");
      // The line referred to must be in a kind 0 document and itself be of kind 0 or 1.
      if (refLine.Found && !(refLine.DocKind == 0 && (refLine.TransKind == 0 || refLine.TransKind == 1)))
        prefuse("_ContractRefTransIsNotMainOrAuxOrProforma");
      // A line that goods or service requests already name directly cannot be taken up by a
      // contract as well. For goods, TInvPreTransProformaRule refuses the same pairing from the
      // request's side.
      if (pcount(conn, "select count(*) from _InvPreTranses where iptr_ProformaTransKey = ?", {pval(ref)}) > 0)
        prefuse("_ContractRefTransAlreadyHasInvPreTrans");
      if (pcount(conn, "select count(*) from _SrvPreTranses where srptr_ProformaTransKey = ?", {pval(ref)}) > 0)
        prefuse("_ContractRefTransAlreadyHasSrvPreTrans");
    }
    // Only a line of kind 0 can be adjusted, so an adjustment of kind 3 cannot be adjusted in
    // turn.
    if (adjRefTouched && adjLine.Found && adjLine.TransKind != 0)
      prefuse("_ProformaTransAdjTransRefShouldBeMain");
    if (!fresh)
      checkReferred(conn, row);
  }

  // Judged once the line is stored, so that its own amount counts.
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    const QString adjCol = pcol("prtr_AdjTransKey");
    switch (row.Kind()) {
      case TUpdateKind::ukInsert: checkEffectiveAmount(conn, row.New(adjCol)); break;
      case TUpdateKind::ukModify:
        // The line left behind is judged too, since losing a positive adjustment can push it below
        // zero: 5 with +3 and -7 gives 1, but without the +3 it gives -2.
        if (row.Changed(adjCol))
          checkEffectiveAmount(conn, row.Old(adjCol));
        if (row.Changed(adjCol) || row.Changed(pcol("prtr_Amount")))
          checkEffectiveAmount(conn, row.New(adjCol));
        break;
      case TUpdateKind::ukDelete:
        // Deleting a positive adjustment lowers the main line in the same way; an administrative
        // job is let through.
        if (!conn.adminJob())
          checkEffectiveAmount(conn, row.Old(adjCol));
        break;
    }
  }

 private:
  // A line others refer to: not cancelled while requested, its main data
  // kept.
  static void checkReferred(DbConnection& conn, TRowRuleRow& row) {
    const DbValue key = pval(row.Old(pcol("prtr_Key")));
    const QString state = pcol("prtr_State");
    // Counts the rows of a table whose given column points to this line. Both names are pasted
    // into the SQL and must be literals.
    const auto requested = [&](const char* table, const char* column) {
      return conn.scalar(QStringLiteral("select count(*) from %1 where %2 = ?")
                             .arg(QString::fromLatin1(table), QString::fromLatin1(column)),
                         {key})
                 .toInt() > 0;
    };
    // State 2 is cancelled. This stands before the test for an administrative job, so such a job
    // cannot cancel a requested line either.
    if (row.Changed(state) && row.New(state).toInt() == 2) {
      if (requested("_InvPreTranses", "iptr_ProformaTransKey"))
        prefuse("_ProformaTransWithInvPreTransShouldNotCancel");
      if (requested("_SrvPreTranses", "srptr_ProformaTransKey"))
        prefuse("_ProformaTransWithSrvPreTransShouldNotCancel");
    }
    // An administrative job may change the main data of a line that others refer to.
    if (conn.adminJob())
      return;
    bool mainData = false;
    for (const char* c : kMainDataColumns)
      mainData = mainData || row.Changed(pcol(c));
    // Changes outside the listed columns end here and cost no further queries.
    if (!mainData)
      return;
    // Four kinds of row can hold the main data fixed: a line that takes this one up, an adjustment
    // of it, a goods request and a service request.
    if (requested("_ProformaTranses", "prtr_ProformaTransKey"))
      prefuse("_ProformaTransWithContractTransMainDataReadOnly");
    if (requested("_ProformaTranses", "prtr_AdjTransKey"))
      prefuse("_ProformaTransWithAdjTransMainDataReadOnly");
    if (requested("_InvPreTranses", "iptr_ProformaTransKey"))
      prefuse("_ProformaTransWithInvPreTransMainDataReadOnly");
    if (requested("_SrvPreTranses", "srptr_ProformaTransKey"))
      prefuse("_ProformaTransWithSrvPreTransMainDataReadOnly");
  }
};

// ---- the goods requests that name a proforma line ----

class TInvPreTransProformaRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    const bool fresh = row.Kind() == TUpdateKind::ukInsert;
    const QString refCol = pcol("iptr_ProformaTransKey"), matCol = pcol("iptr_MatKey"),
                  minorCol = pcol("iptr_MinorUnit"), kindCol = pcol("iptr_TransKind");
    const QVariant ref = row.New(refCol);
    if (pnull(ref))
      return;
    const bool refChanged = fresh || row.Changed(refCol);
    // A change that leaves the link, goods, unit and kind alone cannot break the match, so the
    // line is not read again.
    if (!refChanged && !row.Changed(matCol) && !row.Changed(minorCol) && !row.Changed(kindCol))
      return;
    auto cur = conn.query(
        QStringLiteral("select prtr_MatKey, prtr_MinorUnit, prtr_TransKind, prtr_State, pr_DocKind from "
                       "_ProformaTranses inner join _Proformas on pr_Key = prtr_ProformaKey where prtr_Key = ?"),
        {pval(ref)});
    if (!cur->next())
      return;  // the foreign key refuses
    const int kind = row.New(kindCol).toInt(), lineKind = cur->value(2).toInt();
    // A request of kind 6 goes with a line of kind 0, and one of kind 7 with a line of kind 1; any
    // other pairing is refused.
    const bool kindFits = (kind == 6 && lineKind == 0) || (kind == 7 && lineKind == 1);
    if (!kindFits || !sameValue(cur->value(0), row.New(matCol)) || !sameValue(cur->value(1), row.New(minorCol)))
      prefuse("_InvPreTransProformaTransMismatch");
    // The two checks below apply only when the link is made or moved; a later change to the
    // request does not repeat them.
    if (!refChanged)
      return;
    if (cur->value(3).toInt() == 2)
      prefuse("_InvPreTransProformaTransCanceled");
    // A proforma line already taken up by a contract line cannot be requested directly. This is
    // the other end of the check on requests in TProformaTransesRule.
    if (cur->value(4).toInt() == 0 &&
        pcount(conn, "select count(*) from _ProformaTranses where prtr_ProformaTransKey = ?", {pval(ref)}) > 0)
      prefuse("_InvPreTransProformaTransAlreadyContracted");
  }
};

// ---- what the documents and lines lean on ----

// A centre a document names as customer, representative or agent stays a
// leaf: no centre is put under it.
class TProformaCenterRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const QString parentCol = pcol("ic_ParentKey");
    if (row.Kind() == TUpdateKind::ukDelete || !row.Changed(parentCol) || pnull(row.New(parentCol)))
      return;
    // It is the new parent that must not be in use, since gaining a child is what would stop it
    // being a leaf.
    const DbValue parent = pval(row.New(parentCol));
    // The roles are tried in this order, so a centre used as both customer and agent is reported
    // as customer.
    const struct {
      const char* sql;
      const char* refusal;
    } roles[] = {
        {"select count(*) from _Proformas where pr_CustKey = ?", "_CustICWithProformaShouldBeLeaf"},
        {"select count(*) from _Proformas where pr_SalesRepKey = ?", "_SalesRepICWithProformaShouldBeLeaf"},
        {"select count(*) from _Proformas where pr_SalesAgentKey = ?", "_SalesAgentICWithProformaShouldBeLeaf"}};
    for (const auto& r : roles)
      if (pcount(conn, r.sql, {parent}) > 0)
        prefuse(r.refusal);
  }
};

// Goods a line names keep their goods-or-service kind; a minor unit a line
// counts in keeps its goods and unit and is not deleted.
class TProformaMatRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const QString kindCol = pcol("mat_IsService");
    // Lines were accepted on the strength of this flag, so it stays fixed while any line names the
    // goods.
    if (row.Kind() == TUpdateKind::ukModify && row.Changed(kindCol) &&
        pcount(conn, "select count(*) from _ProformaTranses where prtr_MatKey = ?", {pval(row.Old(pcol("mat_Key")))}) >
            0)
      prefuse("_MatWithProformaTransIsServiceReadOnly");
  }
};

class TProformaMinorUnitRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const bool del = row.Kind() == TUpdateKind::ukDelete;
    // A new unit cannot be in use yet, and a change that keeps both goods and unit leaves the
    // lines' references intact.
    if (row.Kind() == TUpdateKind::ukInsert ||
        (!del && !row.Changed(pcol("mmu_MatKey")) && !row.Changed(pcol("mmu_Unit"))))
      return;
    // Lines name a unit by goods and unit, not by the unit row's key, so the join finds them
    // through the pair as stored before this change.
    if (pcount(conn,
               "select count(*) from _ProformaTranses inner join _MatMinorUnits on mmu_MatKey = prtr_MatKey and "
               "mmu_Unit = prtr_MinorUnit where mmu_Key = ?",
               {pval(row.Old(pcol("mmu_Key")))}) > 0)
      prefuse(del ? "_MatMinorUnitHasProformaTransDelError" : "_MatMinorUnitHasProformaTransReadOnly");
  }
};

// The books may not start after a document's date.
class TProformaStartDateRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const QString start = pcol("orvsys_StartDate");
    if (row.Kind() != TUpdateKind::ukModify || !row.Changed(start) || pnull(row.New(start)))
      return;
    // The earliest date over documents of every kind; with no documents, any start date is
    // accepted.
    const DbValue first = conn.scalar(QStringLiteral("select min(pr_Date) from _Proformas"));
    // The counterpart of beforeStartDate, again by whole days: with a first document on day 100, a
    // start on day 100 passes and day 101 is refused.
    if (!first.isNull() && int(pval(row.New(start)).toDateTime()) > int(first.toDateTime()))
      prefuse("_StDateGTMinProformaDate");
  }
};

}  // namespace

namespace ProformaRules {

// The rules are tied to their tables by name here, so a new rule class has no effect until it is
// added to this list.
void AddRules(TRowRules& rules) {
  rules.Add(QStringLiteral("_Proformas"), std::make_shared<TProformasRule>());
  rules.Add(QStringLiteral("_ProformaTranses"), std::make_shared<TProformaTransesRule>());
  rules.Add(QStringLiteral("_InvPreTranses"), std::make_shared<TInvPreTransProformaRule>());
  rules.Add(QStringLiteral("_InvCenters"), std::make_shared<TProformaCenterRule>());
  rules.Add(QStringLiteral("_Mats"), std::make_shared<TProformaMatRule>());
  rules.Add(QStringLiteral("_MatMinorUnits"), std::make_shared<TProformaMinorUnitRule>());
  rules.Add(QStringLiteral("_orva_SysInf"), std::make_shared<TProformaStartDateRule>());
}

}  // namespace ProformaRules
