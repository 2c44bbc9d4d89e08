// What the sheet and line parameter classes of the inventory lists share:
// the user settings their defaults come from, the join tables they switch
// on, key lists rebuilt from integers, the set conditions and the print
// variables' declaration.
#pragma once

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvVQParams.h"
#include "ui/framework/VivURParams.h"

#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <utility>

// The user settings, or none before a session.
inline const TSettings* InvParamsSettings() {
  TAccCltApp* a = AccCltApp();
  return a ? a->GetSettings() : nullptr;
}

// Whether the user may see other departments' documents (216) or other
// fiscal years' (215); false without a session.
inline bool InvParamsHasRight(int facility) {
  TAccCltApp* a = AccCltApp();
  return a && a->HasRight(facility);
}

// The user's department, 0 without a session.
inline int InvParamsUserDept() {
  TAccCltApp* a = AccCltApp();
  return a ? a->GetUserInf().Dept : 0;
}

// The start of the current fiscal year, 0 without a session.
inline TDateTime InvParamsCurFYStart() {
  TAccCltApp* a = AccCltApp();
  return a ? a->SysInf().CurFYStart : TDateTime(0);
}

// The join table of the definition, always joined when `on` (a table the
// definition lacks is none of the caller's business: null).
inline TDSDJoinTable* InvParamsJoin(TDataSetDef* dsd, const char* name, bool on) {
  TDSDJoinTable* j = dsd ? dsd->FindJoinTable(QString::fromUtf8(name)) : nullptr;
  if (j && on)
    j->AlwaysJoint = true;
  return j;
}

inline QString InvParamsFactor(const char* alias);

// The expression of a field of the definition, when it has the field; a
// minor unit's factor is written "{factor}" ("{factor:mmut}" of the
// alias mmut).
inline void InvParamsFieldExpr(TDataSetDef* dsd, const char* name, QString expr) {
  TDDField* f = dsd ? dsd->FindField(QString::fromUtf8(name)) : nullptr;
  if (!f)
    return;
  expr.replace(QStringLiteral("{factor:mmut}"), InvParamsFactor("mmut."));
  expr.replace(QStringLiteral("{factor:mmum}"), InvParamsFactor("mmum."));
  expr.replace(QStringLiteral("{factor}"), InvParamsFactor(""));
  f->SQLExpr = expr;
}

// A comma-separated list of keys rebuilt from its integers ("3, 5"); other
// entries are dropped. A list that held entries but no integer becomes
// "-1", which no key matches: a choice never widens to every key.
inline QString InvParamsKeyList(const QString& keys) {
  QStringList out;
  bool any = false;
  for (const QString& part : keys.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString t = part.trimmed();
    if (t.isEmpty())
      continue;
    any = true;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (ok && v >= INT32_MIN && v <= INT32_MAX)
      out << QString::number(v);
  }
  if (out.isEmpty())
    return any ? QStringLiteral("-1") : QString();
  return out.join(QStringLiteral(", "));
}

// "Power(cast(2 as bigint), column) & cast(mask as bigint) <> 0": the
// 64-bit sets of transaction kinds.
inline QString InvParamsKindCond(const QString& column, uint64_t mask) {
  return QStringLiteral("Power(cast(2 as bigint), %1) & cast(%2 as bigint) <> 0")
      .arg(column)
      .arg(qulonglong(mask & ((uint64_t(1) << 63) - 1)));
}

// "Power(2, column) & mask <> 0": the 32-bit sets of other choices.
inline QString InvParamsBitCond(const QString& column, int mask) {
  return QStringLiteral("Power(2, %1) & %2 <> 0").arg(column).arg(mask);
}

// "(column is not null) and batch codes" OR "column is null" of the batch
// choice; empty when it is every line.
inline QString InvParamsBatchCond(const QString& column, int batchCtrl, int fromCode, int toCode) {
  if (batchCtrl == 3 && fromCode <= 0 && toCode <= 0)
    return QString();
  QString cond;
  if (batchCtrl & 1) {
    QString with = QStringLiteral("(%1 is not null)").arg(column);
    if (fromCode > 0)
      TOrvaVQParams::AddAndCondition(with, QStringLiteral("ib_Code >= %1").arg(fromCode));
    if (toCode > 0)
      TOrvaVQParams::AddAndCondition(with, QStringLiteral("ib_Code <= %1").arg(toCode));
    cond = QLatin1Char('(') + with + QLatin1Char(')');
  }
  if (batchCtrl & 2)
    TOrvaVQParams::AddOrCondition(cond, QStringLiteral("%1 is null").arg(column));
  return cond.isEmpty() ? QStringLiteral("1 = 0") : cond;
}

// The last day of the fiscal year that holds `date` (the first year for
// 0).
inline TDateTime InvParamsFYEnd(TDateTime date) {
  const TSysInf& inf = TVivURParams::App().SysInf();
  const TDateTime start = inf.GetFiscalYearStartOf(date > 0 ? date : inf.StartDate);
  return TDateTime(int(inf.NextFiscalYearStart(start)) - 1);
}

// The print variables of a parameter class: (id, caption) as visible texts
// usable everywhere, the two range dates as dates.
inline void InvParamsDeclareVars(TDataDef* dd, std::initializer_list<std::pair<int, const char*>> vars) {
  if (!dd)
    return;
  for (const auto& [id, caption] : vars) {
    const bool date = id == 135 || id == 136;
    TVivURParams::AddDataDefVirtualField(dd, QString::fromUtf8(caption), id, true, false, 0,
                                         date ? dftDateTime : dftWideString, ducFree);
  }
}

// A range date as a print value: empty for 0.
inline QVariant InvParamsDateValue(TDateTime d) { return int(d) == 0 ? QVariant() : QVariant(double(d)); }

// A minor unit's factor as the definitions' SQL multiplies and divides an
// amount by it: the column is an amount, which the translation knows only
// of declared fields, so it is read as the number it stores; a zero
// factor is no factor (an empty amount on both backends).
inline QString InvParamsFactor(const char* alias) {
  return QStringLiteral("NullIf(cast(%1mmu_Factor as float) / 10000, 0)").arg(QLatin1String(alias));
}

// The inventory lines that sales lines refer to, as a derived table's
// select of itr_SalesRefedKey (without its alias); the sales line, sales
// sheet and auxiliary line being edited left out when above 0.
inline QString InvParamsSalesRefsSQL(int exclSalesTrans, int exclSalesArt, int exclSalesAuxTrans) {
  if (!TInvVQParams::SalesLinesKept)
    return QStringLiteral("(select itr_SalesRefedKey = itr_Key from _InvTranses where 1 = 0)");
  QString excl;
  if (exclSalesTrans > 0)
    TOrvaVQParams::AddAndCondition(excl, QStringLiteral("str_Key <> %1").arg(exclSalesTrans));
  if (exclSalesArt > 0)
    TOrvaVQParams::AddAndCondition(excl, QStringLiteral("str_ArtKey <> %1").arg(exclSalesArt));
  QString aux = QStringLiteral("where (satr_External = 0)");
  if (exclSalesAuxTrans > 0)
    aux += QStringLiteral(" and (satr_Key <> %1)").arg(exclSalesAuxTrans);
  return QStringLiteral(
             "(select itr_SalesRefedKey = str_InvTransKey from _SalesTranses %1union all select itr_SalesRefedKey = "
             "satr_InvTransKey from _SalesAuxTranses %2)")
      .arg(excl.isEmpty() ? QString() : QStringLiteral("where ") + excl + QLatin1Char(' '), aux);
}

// The joins of an inventory line to the sales lines that refer to it
// (with a trailing space), and the condition of a line no sales line
// invoices.
inline QString InvParamsSalesJoins() {
  return TInvVQParams::SalesLinesKept
             ? QStringLiteral(
                   "left outer join _SalesTranses on str_InvTransKey = itr_Key left outer join "
                   "_SalesAuxTranses on satr_InvTransKey = itr_Key ")
             : QString();
}
inline QString InvParamsNotInvoicedCond() {
  return TInvVQParams::SalesLinesKept
             ? QStringLiteral("(str_Key is null) and ((satr_Key is null) or (satr_External = 1))")
             : QStringLiteral("(1 = 1)");
}
