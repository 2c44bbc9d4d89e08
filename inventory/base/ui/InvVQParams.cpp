/*
 * Supplies the shared parts of the inventory parameter sets: SQL conditions and cost expressions,
 * Persian captions for ranges and choices, and the filling and reading of list controls. An unset
 * bound, such as a zero date or an empty code, adds no condition and appears in captions as the
 * beginning or the end. List items carry their key or kind in the object slot, which ties the fill
 * functions to those that check, enable and read items. Lists read from the database share the
 * application's one request dataset.
 */
#include "inventory/base/ui/InvVQParams.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "controls/OrvaFormatter.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"

#include <QGuiApplication>

namespace {

const QString kBeginning = QStringLiteral("ابتدا");
const QString kEnd = QStringLiteral("انتها");

QString rangeOf(const QString& from, const QString& to) { return QStringLiteral("از %1 تا %2").arg(from, to); }

// The highest transaction kind; kind masks hold bit n for kind n.
constexpr int kLastTransKind = 51;

bool isKindObject(const TStrings* items, int i, int& kind) {
  // The object slot holds the kind itself as an integer, not a pointer to follow. A value outside
  // 0 to 51 is refused, which also keeps the shift in kindBit within 64 bits.
  const intptr_t v = reinterpret_cast<intptr_t>(items->Objects(i));
  if (v < 0 || v > kLastTransKind)
    return false;
  kind = int(v);
  return true;
}

// The one is widened before the shift, since kinds reach 51 and would not fit a 32-bit integer.
uint64_t kindBit(int kind) { return uint64_t(1) << kind; }

// Appends the kinds with their captions; the index of the wanted kind.
template <class Kinds>
int fillKinds(TStrings& list, int wanted, const Kinds& kinds, bool withPeriod) {
  list.Clear();
  // Stays -1 when the wanted kind is not in the list, so the caller can tell that nothing matched.
  int index = -1;
  for (int k : kinds) {
    const int i = list.AddObject(InvArtKindName(k, withPeriod), LookupKeyObject(k));
    if (k == wanted)
      index = i;
  }
  return index;
}

// Lines of the request dataset as (text, key) items; the dataset is closed
// whatever happens.
int fillFromRequest(TStrings& list, int wanted, const QString& sql, const std::function<QString(TDataSet&)>& text,
                    const QString& keyField) {
  list.Clear();
  int index = -1;
  TAccCltApp& a = TVivURParams::App();
  TOrvaCDS* ds = a.ReqCDS();
  try {
    a.OpenReqSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int key = ds->FieldByName(keyField)->AsInteger();
      const int i = list.AddObject(text(*ds), LookupKeyObject(key));
      if (key == wanted)
        index = i;
    }
  } catch (...) {
    // The request dataset is shared, so it is closed on failure too, before the error goes on to
    // the caller.
    ds->Close();
    throw;
  }
  ds->Close();
  return index;
}

}  // namespace

// ---- conditions ----

void TInvVQParams::AddDateRangeCond(QString& where, const QString& column, TDateTime fromDate, TDateTime toDate) {
  // A zero date leaves its side open. For the upper side the time is cut off first: 45000.75
  // becomes 45000, and the condition reads below 45001.
  if (fromDate > 0)
    AddAndCondition(where, QStringLiteral("%1 >= %2").arg(column, SqlDate(fromDate)));
  // Below the next day: a stored time on the last day stays in the range.
  if (toDate > 0)
    AddAndCondition(where, QStringLiteral("%1 < %2").arg(column, SqlDate(TDateTime(int(toDate) + 1))));
}

void TInvVQParams::AddCodeRangeCond(QString& where, const QString& column, const QString& fromCode,
                                    const QString& toCode, const QString& pattern) {
  // The base takes the same parts in the other order.
  TOrvaVQParams::AddCodeRangeCond(where, column, pattern, toCode, fromCode);
}

void TInvVQParams::AddSeriesNumBoundCond(QString& where, const QString& seriesNum, const QString& seriesColumn,
                                         const QString& numColumn, bool upper) {
  // The base takes the bound flag before the columns and the number column before the series
  // column, so the arguments change places here.
  AddSeriesNumRangeCond(where, seriesNum, upper, numColumn, seriesColumn);
}

// Writes the SQL of the cost fields as texts built from one another. The six icc fields must
// exist, otherwise an exception stops the work before an expression is set. The two difference
// fields are optional, but once one is there the field it subtracts from is required.
void TInvVQParams::SetCostCrossFieldExprs(TDataSetDef* def) {
  auto field = [def](const char* name) {
    TDDField* f = def->FindField(QLatin1String(name));
    if (!f)
      throw Exception(QStringLiteral("The definition has no field %1").arg(QLatin1String(name)));
    return f;
  };
  TDDField* amount = field("icc_Amount");
  TDDField* minorAmount = field("icc_MinorAmount");
  TDDField* price = field("icc_Price");
  TDDField* fee = field("icc_Fee");
  TDDField* factorPrice = field("icc_FactorPrice");
  TDDField* factorFee = field("icc_FactorFee");

  // The line's amount less the part held in ATCIAmnt; a missing part counts as zero.
  const QString a = QStringLiteral("(itr_Amount - IsNull(ATCIAmnt, 0))");
  const QString p = CostNetPriceExpr();
  const QString d = CostPricePartsExpr();
  amount->SQLExpr = a;
  minorAmount->SQLExpr = QStringLiteral("(itr_MinorAmount - IsNull(ATCIMnrAmnt, 0))");
  price->SQLExpr = p;
  // Unit fee is net price over net amount, with zero for a zero amount to avoid dividing by it. A
  // net price of 540 for a net amount of 6 gives 90.
  fee->SQLExpr = QStringLiteral("(case when %1 = 0 then cast(0 as money) else %2 / (%1) end)").arg(a, p);
  // Taking the added costs off leaves the factor price: 540 with parts of 60 gives 480, and the
  // factor fee for amount 6 is 80.
  factorPrice->SQLExpr = QStringLiteral("(%1 - %2)").arg(p, d);
  factorFee->SQLExpr =
      QStringLiteral("(case when %1 = 0 then cast(0 as money) else (%2 - %3) / (%1) end)").arg(a, p, d);

  auto difference = [def](const char* target, const char* minuend, const TDDField* subtrahend) {
    TDDField* t = def->FindField(QLatin1String(target));
    if (!t)
      return;
    const TDDField* m = def->FindField(QLatin1String(minuend));
    if (!m)
      throw Exception(QStringLiteral("The definition has no field %1").arg(QLatin1String(minuend)));
    // Copies the expression texts as they are now, so both operands must have their final SQL
    // before this runs. That is why the calls come after the price fields are set.
    t->SQLExpr = QStringLiteral("(IsNull(%1, 0) - %2)").arg(m->SQLExpr, subtrahend->SQLExpr);
  };
  difference("itdc_Price", "itac_SumACPrice", price);
  difference("itdc_FactorPrice", "itac_Price", factorPrice);
}

QString TInvVQParams::CostNetPriceExpr() {
  // Takes ATCIPrice off the price and scales the rest by the share of the amount that remains:
  // price 1000 less 100, with 4 of 10 taken off, gives 900 * 0.6 = 540. A zero amount has no share
  // and keeps the full price. The result is rounded to two digits more than the main currency
  // shows.
  return QStringLiteral(
             "(case when itr_Amount = 0 then itr_Price else Round((itr_Price - "
             "IsNull(ATCIPrice, 0)) * ((itr_Amount - IsNull(ATCIAmnt, 0)) / itr_Amount), %1 + 2) end)")
      .arg(App().GetMainCurrFracCount());
}

QString TInvVQParams::CostPricePartsExpr() {
  // Missing parts count as zero and the discount lowers the sum: transport 50, custom 30 and
  // discount 20 give 60.
  return QStringLiteral(
      "(IsNull(itrpp_Transport, 0) + IsNull(itrpp_Release, 0) + IsNull(itrpp_Custom, 0) + "
      "IsNull(itrpp_Other, 0) - IsNull(itrpp_Discount, 0))");
}

// ---- captions ----

QString TInvVQParams::CodeRangeCaption(const QString& fromCode, const QString& toCode) {
  return rangeOf(fromCode.isEmpty() ? kBeginning : fromCode, toCode.isEmpty() ? kEnd : toCode);
}

QString TInvVQParams::NumRangeCaption(int fromNum, int toNum) {
  return rangeOf(fromNum > 0 ? QString::number(fromNum) : kBeginning, toNum > 0 ? QString::number(toNum) : kEnd);
}

QString TInvVQParams::AmountRangeCaption(Currency fromAmount, Currency toAmount) {
  auto text = [](Currency v, const QString& openEnd) {
    // A zero amount stands for an open side, so a bound of exactly zero cannot be shown as a
    // number.
    if (v == Currency())
      return openEnd;
    QString s;
    // Two more fraction digits than the main currency, as in the rounding of CostNetPriceExpr.
    FormatFeeValue(App().GetMainCurrFracCount() + 2, dsNeutral, s, v);
    return s;
  };
  return rangeOf(text(fromAmount, kBeginning), text(toAmount, kEnd));
}

QString TInvVQParams::DateRangeCaption(TDateTime fromDate, TDateTime toDate) {
  auto text = [](TDateTime d, const QString& openEnd) { return d == 0 ? openEnd : SolarDateToStr(DateTimeToSolar(d)); };
  return rangeOf(text(fromDate, kBeginning), text(toDate, kEnd));
}

QString TInvVQParams::FiscalYearCaption(bool singleYear, TDateTime date) {
  const TSysInf& inf = App().SysInf();
  // The date matters for a single year alone. Otherwise the caption runs from the system's first
  // year to the fiscal year of the last active date.
  if (singleYear)
    return QStringLiteral("برگههاي سال مالي %1").arg(inf.GetYearText(date));
  return QStringLiteral("برگههاي تمام سالهاي مالي (%1 تا %2)")
      .arg(inf.GetYearText(inf.StartDate), inf.GetYearText(inf.GetFiscalYearStartOf(inf.GetLastActiveDate())));
}

QString TInvVQParams::DeptCaption(bool allDepts, int dept) {
  if (allDepts)
    return QStringLiteral("برگههاي تمام بخشها");
  return QStringLiteral("برگههاي بخش \"%1\"").arg(App().GetDeptName(dept));
}

QString TInvVQParams::StockCaption(bool allStocks, int stockKey) {
  if (allStocks)
    return QStringLiteral("عمليات تمام انبارها");
  return QStringLiteral("عمليات انبار \"%1\"").arg(RequireStocksDD().GetStockName(stockKey));
}

QString TInvVQParams::UnitCaption(bool otherUnit, int unit) {
  if (otherUnit)
    return QStringLiteral("فقط عمليات قابل تبديل به واحد \"%1\" بازنمايي شدهاند").arg(App().GetUnitName(unit));
  return QStringLiteral("در هر رخداد، همان واحد اصلي كالا لحاظ شده است");
}

QString TInvVQParams::LevelCaption(bool byLevel, int level, bool orEarlier) {
  // Without a level the caption speaks of the last, operational level, and both other arguments
  // are ignored.
  if (!byLevel)
    return QStringLiteral("عملياتي (سطح آخر)");
  QString s = QStringLiteral("سطح %1").arg(level);
  if (orEarlier)
    s += QStringLiteral(" (يا عملياتي سطوح قبل)");
  return s;
}

QString TInvVQParams::JoinCaptions(int flags, const QString& first, const QString& second) {
  QString s;
  // Bit 1 selects the first text and bit 2 the second. Flags 3 join both with a plus sign, flags 0
  // give an empty text, and an empty first text brings no plus sign.
  if (flags & 1)
    s = first;
  if (flags & 2) {
    if (!s.isEmpty())
      s += QStringLiteral(" + ");
    s += second;
  }
  return s;
}

// ---- lists and controls ----

int TInvVQParams::FillPreArtKindList(TStrings& list, int key) {
  return fillFromRequest(
      list, key, QStringLiteral("ipak_Key, ipak_Name from _InvPreArtKinds order by ipak_Code"),
      [](TDataSet& ds) { return ds.FieldByName(QStringLiteral("ipak_Name"))->AsString(); }, QStringLiteral("ipak_Key"));
}

int TInvVQParams::FillArtKindList(TStrings& list, int key) {
  return fillFromRequest(
      list, key, QStringLiteral("iak_Key, iak_Name, iak_Class from _InvArtKinds order by iak_Class, iak_Code"),
      [](TDataSet& ds) {
        const QString name = ds.FieldByName(QStringLiteral("iak_Name"))->AsString();
        // Classes 0 and 1 are told apart by an arrow before the name; the query sorts by class, so
        // kinds of one class stand together.
        switch (ds.FieldByName(QStringLiteral("iak_Class"))->AsInteger()) {
          case 0: return BackArrowText() + name;
          case 1: return ForwardArrowText() + name;
          default: return name;
        }
      },
      QStringLiteral("iak_Key"));
}

int TInvVQParams::FillTransKindList(TStrings& list, int kind) {
  std::vector<int> kinds;
  // These are the kinds 0 to 23, captioned without their period.
  for (int k = 0; k <= 23; ++k)
    kinds.push_back(k);
  return fillKinds(list, kind, kinds, false);
}

int TInvVQParams::FillQrtTransKindList(TStrings& list, int kind) {
  std::vector<int> kinds;
  // The same kinds as in InvQrtAllTransKinds. The gap means a list index is not a kind: kind 18
  // stands at index 6, so the kind must be read from the item's object.
  for (int k = 0; k <= 5; ++k)
    kinds.push_back(k);
  for (int k = 18; k <= 23; ++k)
    kinds.push_back(k);
  return fillKinds(list, kind, kinds, false);
}

int TInvVQParams::FillAllTransKindList(TStrings& list, int kind) {
  std::vector<int> kinds;
  // The full range includes the same operations in different periods, hence the captions with the
  // period.
  for (int k = 0; k <= kLastTransKind; ++k)
    kinds.push_back(k);
  return fillKinds(list, kind, kinds, true);
}

void TInvVQParams::EnableKindItems(TCheckListBox* list, uint64_t kindMask) {
  for (int i = 0, k; i < list->Items()->Count(); ++i)
    if (isKindObject(list->Items(), i, k))
      list->SetItemEnabled(i, kindMask & kindBit(k));
}

void TInvVQParams::CheckKindItems(TCheckListBox* list, uint64_t kindMask) {
  for (int i = 0, k; i < list->Items()->Count(); ++i)
    if (isKindObject(list->Items(), i, k))
      list->SetChecked(i, kindMask & kindBit(k));
}

uint64_t TInvVQParams::GetCheckedKindMask(const TCheckListBox* list) {
  uint64_t mask = 0;
  // The enabled state is not looked at, so a checked item counts even while it is disabled.
  for (int i = 0, k; i < list->Items()->Count(); ++i)
    if (list->Checked(i) && isKindObject(list->Items(), i, k))
      mask |= kindBit(k);
  return mask;
}

void TInvVQParams::FillFiscalYearCombo(TComboBox* combo, bool singleYear, TDateTime date) {
  int index = -1;
  // The index of the year holding the date comes back through the third argument.
  App().ListFiscalYears(*combo->Items(), QStringLiteral("سال "), index, date);
  combo->Items()->Add(QStringLiteral("تمام سالها"));
  // The entry for every year was added last, so its index is the count less one.
  combo->SetItemIndex(singleYear ? index : combo->Items()->Count() - 1);
}

void TInvVQParams::FillUserCombo(TComboBox* combo, int user) {
  // This index is from before the entry for every user is put in front; InsertAllItem makes up for
  // the shift.
  const int found = fillFromRequest(
      *combo->Items(), user, QStringLiteral("u_Num, u_Name from _Users where u_IsGroup = 0 order by u_Num"),
      [](TDataSet& ds) { return ds.FieldByName(QStringLiteral("u_Name"))->AsString(); }, QStringLiteral("u_Num"));
  InsertAllItem(combo, QStringLiteral("تمام كاربران"), found, user);
}

void TInvVQParams::InsertAllItem(TComboBox* combo, const QString& text, int foundIndex, int selectedKey) {
  combo->Items()->Insert(0, text);
  // Inserting at the top moves the found item down by one, so a found index of 2 becomes 3. A key
  // below 1 or a key not found selects the new first entry.
  const int wanted = foundIndex + 1;
  combo->SetItemIndex(selectedKey >= 1 && foundIndex >= 0 && wanted < combo->Items()->Count() ? wanted : 0);
}

int TInvVQParams::SelectedComboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  // No selection gives 0, the same value that stands for no particular key in InsertAllItem.
  if (i < 0 || i >= combo->Items()->Count())
    return 0;
  return LookupKeyOf(combo->Items(), i);
}

// ---- series/number texts ----

QString TInvVQParams::FormatSeriesNum(int series, int num) {
  // Both zero give an empty text, while a series alone keeps its slash: 5 and 0 give 5/, and 5 and
  // 12 give 5/12.
  if (series == 0 && num == 0)
    return QString();
  QString s = QString::number(series) + QLatin1Char('/');
  if (num != 0)
    s += QString::number(num);
  return s;
}

QString TInvVQParams::ForwardArrowText() {
  // The signs turn with the layout, so forward points left in a right-to-left interface;
  // BackArrowText is the mirror image.
  return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("<< ") : QStringLiteral(">> ");
}

QString TInvVQParams::BackArrowText() {
  return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral(">> ") : QStringLiteral("<< ");
}
