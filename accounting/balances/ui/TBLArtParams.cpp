/*
 * Builds the grouped SQL statement that feeds the trial balance and renames the report's fields so
 * that their settings can be read back from the names. UseField has to run first: it appends a
 * column's level or condition to the field name and collects the distinct active conditions in
 * AmntConds. BuildSQL then takes AmntConds, the definition's parts and the two tag masks to decide
 * what is selected and grouped. A condition added after BuildSQL would have an index that the
 * statement does not return.
 */
#include "accounting/balances/ui/TBLArtParams.h"

#include "accounting/balances/ui/TBLDef.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ATTagsDef.h"
#include "client/Settings.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/FilterDef.h"

namespace {

// The account tag line tag n falls back to (0 none).
int parallelTag(int n) {
  const TATTagsDef* def = TMLBalCond::TagsDef();
  const TATTag* tag = def ? def->TransTags()->GetTag(n) : nullptr;
  return tag ? tag->ParallelTagNum : 0;
}

void tapAppendItem(QString& list, const QString& item) {
  if (!list.isEmpty())
    list += QStringLiteral(", ");
  list += item;
}

}  // namespace

TAccCltApp& TBLApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the trial balance needs the accounting application"));
  return *a;
}

TTBLArtParams::TTBLArtParams() : Def(Create<TTBLDef>(nullptr)) {
  // The opening vouchers always come apart: the report's opening columns.
  OpeningSpecial = true;
  if (const TAccCltApp* a = AccCltApp())
    HideNoRems = a->GetSettings()->MLBHideNoRems;
}

TTBLArtParams::~TTBLArtParams() { Def->Free(); }

// The base copy may bring in another OpeningSpecial, so it is forced back on. Def's contents are
// copied, not the pointer, so both objects keep and free their own definition.
void TTBLArtParams::Assign(const TArtParams& source) {
  TBaseLBalArtParams::Assign(source);
  OpeningSpecial = true;
  if (const auto* other = dynamic_cast<const TTBLArtParams*>(&source))
    Def->Assign(other->Def);
}

void TTBLArtParams::AddUsedJoins(int& joins) const {
  TBaseLBalArtParams::AddUsedJoins(joins);
  TTBLPartMask parts = 0;
  Def->GetUsedParts(parts);
  joins |= parts;
  AmntConds.AddUsedJoins(joins);
}

// With level 3, "tbl_AccPatCode" becomes "tbl_AccPatCode_IPL3" or "tbl_AccPatCode_L3"; mode 0
// gives "_M".
void TTBLArtParams::UseField(QString& fieldName, const QString& xmlText, bool& changed) {
  if (fieldName.left(10) == QLatin1String("tbl_AccPat")) {
    if (xmlText.isEmpty()) {
      fieldName += QStringLiteral("_Null");
    } else {
      const TTBLAccPatCond c(xmlText);
      if (c.Mode == 0)
        fieldName += QStringLiteral("_M");
      else
        fieldName += (c.IPL ? QStringLiteral("_IPL%1") : QStringLiteral("_L%1")).arg(c.Level);
    }
    changed = true;
  } else if (fieldName == QLatin1String("tbl_Amnt")) {
    if (xmlText.isEmpty()) {
      fieldName += QStringLiteral("_Null");
    } else {
      auto cond = std::make_unique<TTBLCond>(xmlText);
      fieldName += QStringLiteral("_%1").arg(cond->ColIndex());
      if (cond->CondsActive) {
        // Equal conditions share one index, so column index 7 with the first active condition
        // becomes "tbl_Amnt_7_0".
        int index = AmntConds.IndexOfSame(*cond);
        if (index < 0)
          index = AmntConds.Add(std::move(cond));
        fieldName += QStringLiteral("_%1").arg(index);
      }
    }
    changed = true;
  }
}

QStringList TTBLArtParams::SourceAmountColumns() {
  return {QStringLiteral("tbl_Deb1"), QStringLiteral("tbl_Cre1"), QStringLiteral("tbl_Deb2"),
          QStringLiteral("tbl_Cre2"), QStringLiteral("tbl_Deb4"), QStringLiteral("tbl_Cre4")};
}

QString TTBLArtParams::BuildSQL(const TFilterDef* filter) {
  QString select, columns;
  Def->GetSelectLists(select, columns);
  if (columns.isEmpty())
    throw Exception(QString::fromUtf8(STBLNoParts));
  // Bit i of the mask stands for tag i, so bit 0 is unused. A tag with a parallel account tag is
  // selected under its own name, for example "tr_Tag3 = IsNull(tr_Tag3, acc_Tag5)", and the outer
  // grouping therefore sees the value after the fallback.
  for (int i = 1; i <= 15; ++i) {
    if (!(TransTagCols & (1 << i)))
      continue;
    const QString tag = QStringLiteral("tr_Tag%1").arg(i);
    tapAppendItem(columns, tag);
    const int p = parallelTag(i);
    tapAppendItem(select, p ? QStringLiteral("%1 = IsNull(%1, acc_Tag%2)").arg(tag, QString::number(p)) : tag);
  }
  for (int i = 1; i <= 30; ++i) {
    if (!(AccTagCols & (1 << i)))
      continue;
    const QString tag = QStringLiteral("acc_Tag%1").arg(i);
    tapAppendItem(columns, tag);
    tapAppendItem(select, tag);
  }
  QString outer;
  // A constant cannot be grouped by, so without conditions ColNum0 is added to the outer select
  // alone; otherwise it is computed inside and becomes a grouping column.
  if (AmntConds.Count() == 0) {
    outer = columns + QStringLiteral(", ColNum0 = 0");
  } else {
    columns += QStringLiteral(", ColNum0");
    outer = columns;
  }
  const TAmountSumExprs e = GetAmountSumExprs();
  QString inner = QStringLiteral("art_Kind, art_Date, art_Num, art_NumInDept, art_OwnerSW, tr_Deb, tr_Cre, ");
  if (AmntConds.Count() > 0)
    inner += AmntConds.GetColNumSQL() + QStringLiteral(", ");
  inner += select;
  // These sums pair by position with SourceAmountColumns; both orders must change together.
  const QString sums[] = {e.OpeningDeb, e.OpeningCre, e.BeforeDeb, e.BeforeCre, e.PeriodDeb, e.PeriodCre};
  const QStringList amounts = SourceAmountColumns();
  for (int i = 0; i < amounts.size(); ++i)
    outer += QStringLiteral(", %1 = %2").arg(amounts[i], sums[i]);

  // Every voucher from the start of the fiscal year to the end of the period.
  QString where;
  // This call also fills where, so it must precede the formatting below, whose single
  // multi-argument arg leaves any percent signs in the inserted texts alone.
  const QString from = RowSourceFrom(filter, where, true);
  return QStringLiteral("_tmp_Order = 0, %1 from (select %2 %3%4) _MainSQ group by %5")
      .arg(outer, inner, from, where, columns);
}
