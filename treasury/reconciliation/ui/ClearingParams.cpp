/*
 * Turns the worksheet's choices of account, detail, currency, number kind and range into one SQL
 * request over the voucher lines, and keeps the captions that the screen and the prints show.
 * Apply drives it: it fixes the number column, builds the line conditions through LinesWhere,
 * wraps them in a grouped subquery joined as _FNSQ, sets the currency-dependent expressions and
 * then fills the captions and currency data. The order inside Apply matters, because later steps
 * read NumColumn and the data set definition's TableSQL. GetVirtualValue and CurrencyText then
 * answer largely from what the last Apply stored, so they follow it, not precede it.
 */
#include "treasury/reconciliation/ui/ClearingParams.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

TAccCltApp& cpApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the clearing worksheet needs the application object"));
  return *a;
}

QString cpu(const char* s) { return QString::fromUtf8(s); }

// Indexed by NumKind, so the order here must match the cases of NumKindName.
constexpr const char* kCLRNumColumns[] = {"tr_DueNum", "tr_RefNum", "tr_OtherNum"};

// A definition without the field is passed over silently, so one call list serves definitions that
// carry only part of the columns.
void cpExpr(TDataSetDef* dsd, const char* field, const QString& expr) {
  if (TDDField* f = dsd->FindField(QString::fromLatin1(field)))
    f->SQLExpr = expr;
}

// The joins of `from` the text names (by alias, or by table without one)
// or that are always made: the subquery's FROM clause over its own
// conditions.
QString cpFromClause(TDataSetDef* dsd, const QString& source, const QString& conditions) {
  QString s = QStringLiteral("from ") + source;
  TDSDJoinTables* joins = dsd->JoinTables();
  for (int i = 0; i < joins->Count(); ++i) {
    const TDSDJoinTable* jt = joins->GetItem(i);
    // From the second Apply on, the definition already holds _FNSQ with AlwaysJoint set. Without
    // this skip the new subquery would contain the previous one.
    if (!jt->TableSQL.isEmpty() || jt->TableName.compare(QLatin1String("_FNSQ"), Qt::CaseInsensitive) == 0)
      continue;  // a run-time table (the numbers' own)
    // For a table written as "name alias" this takes the second word; with a single word it falls
    // back to the whole name.
    const QString alias = jt->TableName.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(1, jt->TableName);
    const QRegularExpression named(QStringLiteral("\\b%1\\.").arg(QRegularExpression::escape(alias)),
                                   QRegularExpression::CaseInsensitiveOption);
    bool used = jt->AlwaysJoint || conditions.contains(named);
    // A table without an alias is named by its columns' prefix.
    if (!used && !jt->TableName.contains(QLatin1Char(' ')) && jt->TableName.startsWith(QLatin1Char('_'))) {
      // Drops the underscore and takes three letters: a table named _Articles would give "art", so
      // a condition on art_Num pulls in its join.
      const QString prefix = jt->TableName.mid(1).left(3).toLower();
      used = conditions.contains(
          QRegularExpression(QStringLiteral("\\b%1_").arg(prefix), QRegularExpression::CaseInsensitiveOption));
    }
    if (used)
      s += QLatin1Char(' ') + jt->GetJoinClause();
  }
  return s;
}

}  // namespace

// Out-of-range kinds are clamped, not rejected: -1 gives tr_DueNum and 9 gives tr_OtherNum. The
// result is always one of the fixed names, which lets it be put straight into SQL text.
const char* CLRNumColumn(int numKind) { return kCLRNumColumns[std::clamp(numKind, 0, 2)]; }

TCLRTransParams::TCLRTransParams()
    : TReportParams(RequireReconDD().dd_CLRTranses, CLRTransesKind, 0, true, nullptr),
      artParams_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)) {
  // The filter and the sort are created with holder_ as owner, so the destructor frees only
  // holder_ and must not free them separately.
  holder_ = Create<TComponent>(nullptr);
  filter_ = Create<TFilterDef>(holder_);
  filter_->Kind = CLRTransFilterKind;
  sort_ = Create<TSortDef>(holder_);
  if (TAccCltApp* a = AccCltApp(); a && a->GetSettings())
    FNumsZfdNum = a->GetSettings()->GetFormDefNum(CLRFNumsKind);
}

TCLRTransParams::~TCLRTransParams() { holder_->Free(); }

// Copying is written out by hand because the copy constructor is deleted. A new field has to be
// added here too, or the prints, which work on a copy, keep their old value for it. The range,
// filter and sort are copied by content, so each side goes on owning its own objects.
void TCLRTransParams::Assign(const TCLRTransParams& s) {
  NumKind = s.NumKind;
  ExcludedArtKey = s.ExcludedArtKey;
  AccCode = s.AccCode;
  AccName = s.AccName;
  AccKey = s.AccKey;
  DetCode = s.DetCode;
  DetName = s.DetName;
  DetKey = s.DetKey;
  MainCurr = s.MainCurr;
  CurrUnit = s.CurrUnit;
  ClearingKind = s.ClearingKind;
  IncludeCleared = s.IncludeCleared;
  IncludeWithoutNum = s.IncludeWithoutNum;
  CurrFracDigits = s.CurrFracDigits;
  CurrName = s.CurrName;
  CurrCode = s.CurrCode;
  ZfdNum = s.ZfdNum;
  FNumsZfdNum = s.FNumsZfdNum;
  NumColumn = s.NumColumn;
  NumKindText = s.NumKindText;
  PeriodText = s.PeriodText;
  KindsText = s.KindsText;
  StatesText = s.StatesText;
  DeptText = s.DeptText;
  FilterText = s.FilterText;
  SortText = s.SortText;
  ClearedText = s.ClearedText;
  StartDate = s.StartDate;
  EndDate = s.EndDate;
  artParams_->Assign(*s.artParams_);
  filter_->Assign(s.filter_);
  sort_->Assign(s.sort_);
}

// Clears the choice first and fills it only after a successful lookup, reading into locals so that
// a lookup that throws halfway leaves no partial account. A key of 0 or less skips the lookup.
void TCLRTransParams::SetAccountByKey(int key) {
  AccKey = 0;
  AccCode.clear();
  AccName.clear();
  int level = 0, childDigits = 0, dept = 0;
  bool deptFree = false;
  QString code, name;
  try {
    if (key > 0 && cpApp().GetAccInf(key, code, level, childDigits, dept, name, deptFree)) {
      AccKey = key;
      AccCode = code;
      AccName = name;
    }
  } catch (const Exception&) {
    // An account the user cannot see leaves the choice empty.
  }
}

// Works as SetAccountByKey does. A failed lookup leaves DetKey at 0, which LinesWhere reads as no
// restriction on the detail.
void TCLRTransParams::SetDetailByKey(int key) {
  DetKey = 0;
  DetCode.clear();
  DetName.clear();
  int level = 0, childDigits = 0, dept = 0;
  bool deptFree = false;
  QString code, name;
  try {
    if (key > 0 && cpApp().GetDetInf(key, code, level, childDigits, dept, name, deptFree)) {
      DetKey = key;
      DetCode = code;
      DetName = name;
    }
  } catch (const Exception&) {
  }
}

QString TCLRTransParams::LinesWhere() const {
  // The range's conditions are built on a copy: the builder prepares the
  // slots' kinds.
  TArtParams range;
  range.Assign(*artParams_);
  QString where;
  range.AddTransWhere(where);
  // Added whatever the key is, so an empty account choice looks for key 0 and does not widen the
  // request to other accounts.
  AddAndCondition(where, QStringLiteral("tr_AccKey = %1").arg(AccKey));
  // A line can carry the detail in any of its five detail columns, hence the reversed "in".
  if (DetKey > 0)
    AddAndCondition(where,
                    QStringLiteral("%1 in (tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key)").arg(DetKey));
  // Lines in the main currency are marked by a null tr_Curr, which an equality test would never
  // match.
  AddAndCondition(where, MainCurr ? QStringLiteral("tr_Curr is null") : QStringLiteral("tr_Curr = %1").arg(CurrUnit));
  // Null and 0 both count as "no number". NumColumn must already match NumKind here; Apply sets it
  // before calling.
  if (!IncludeWithoutNum)
    AddAndCondition(where, QStringLiteral("coalesce(%1, 0) <> 0").arg(NumColumn));
  if (ExcludedArtKey > 0)
    AddAndCondition(where, QStringLiteral("tr_ArtKey <> %1").arg(ExcludedArtKey));
  return where;
}

void TCLRTransParams::Apply(TDataSetDef* dsd, bool withOrder, QString& where, QString& order) {
  if (!dsd)
    throw Exception(QStringLiteral("Sys Error: the clearing lines have no definition"));
  // The kind becomes a bit position in the tr_CLRChecked expression below, so only 0 to 7 are let
  // through.
  if (ClearingKind < 0 || ClearingKind > 7)
    throw ERangeError(QStringLiteral("Clearing kind %1 out of range").arg(ClearingKind));
  // 1 and 2. The number column and the row source.
  NumColumn = QString::fromLatin1(CLRNumColumn(NumKind));
  const QString& n = NumColumn;
  dsd->TableSQL = artParams_->GetTransesBySWSource();
  // 3. The numbers' totals over the same lines.
  const QString deb =
      MainCurr ? QStringLiteral("tr_Deb") : QStringLiteral("(case when tr_Deb > 0 then tr_CurrAmount else 0 end)");
  // In another currency tr_CurrAmount carries no side; the positive one of tr_Deb and tr_Cre
  // decides it. A line with tr_Cre 500 and tr_CurrAmount 10 gives debit 0, credit 10,
  // tr_CLREffDebPos -10 and tr_CLREffCrePos 10.
  const QString cre =
      MainCurr ? QStringLiteral("tr_Cre") : QStringLiteral("(case when tr_Cre > 0 then tr_CurrAmount else 0 end)");
  const QString lines = LinesWhere();
  QString subquery =
      QStringLiteral(
          "select coalesce(%1, 0) as FN, sum(%2) as FND, sum(%3) as FNC %4 where %5 group by coalesce(%1, 0)")
          .arg(n, deb, cre, cpFromClause(dsd, dsd->TableSQL, lines), lines);
  // Drops settled numbers: debits of 100 against credits of 60 stay, and a further credit of 40
  // removes the number. Because the join is inner, its lines disappear with it.
  if (!IncludeCleared)
    subquery += QStringLiteral(" having sum(%1) <> sum(%2)").arg(deb, cre);
  // 4. The join, made once and then brought up to date.
  TDSDJoinTable* jt = dsd->FindJoinTable(QStringLiteral("_FNSQ"));
  if (!jt) {
    jt = dsd->JoinTables()->Add();
    jt->TableName = QStringLiteral("_FNSQ");
    jt->JoinKind = jkInner;
    jt->AlwaysJoint = true;
  }
  jt->TableSQL = QStringLiteral("(") + subquery + QStringLiteral(") _FNSQ");
  // Both sides use coalesce, so lines without a number meet in the group of number 0; a bare null
  // would join to nothing.
  jt->JoinExp = QStringLiteral("coalesce(%1, 0) = _FNSQ.FN").arg(n);
  cpExpr(dsd, "tr_CLREffDeb", deb);
  cpExpr(dsd, "tr_CLREffCre", cre);
  cpExpr(dsd, "tr_CLREffDebPos",
         MainCurr ? QStringLiteral("tr_Deb - tr_Cre")
                  : QStringLiteral("(case when tr_Deb > 0 then tr_CurrAmount else -tr_CurrAmount end)"));
  cpExpr(dsd, "tr_CLREffCrePos",
         MainCurr ? QStringLiteral("tr_Cre - tr_Deb")
                  : QStringLiteral("(case when tr_Cre > 0 then tr_CurrAmount else -tr_CurrAmount end)"));
  // Clearing kind 3 tests mask 8, that is 1 << 3.
  cpExpr(dsd, "tr_CLRChecked",
         QStringLiteral("(case when tr_CheckMarks & %1 <> 0 then 1 else 0 end)").arg(1 << ClearingKind));
  cpExpr(dsd, "art_CalcNum", artParams_->AllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"));
  // 5. The lines' conditions, then the filter's.
  where = lines;
  // The filter is added after the subquery was built from the same conditions, so it hides lines
  // without changing the number's totals shown beside the remaining ones.
  AddAndCondition(where, filter_->AsWhereStr(dsd, false));
  // 6. The order, for the print only; the screen sorts on the client.
  order.clear();
  // Stays outside the test below, since the sort's fields are needed in the selection even when no
  // order is returned.
  const QString sortList = sort_->AsOrderStr(dsd, false, true);
  if (withOrder) {
    // The number leads so that the lines of one number print together; the user's sort works only
    // within a number.
    order = sortList.isEmpty() ? QStringLiteral("tr_CLRNum") : QStringLiteral("tr_CLRNum, ") + sortList;
    order = MergeOrderByLists(order, QStringLiteral("art_Date, art_Num, tr_Order"));
  }
  // 7. Captions, currency, units.
  NumKindText = NumKindName(NumKind);
  PeriodText = artParams_->GetPeriodText();
  StartDate = artParams_->GetStartDate();
  EndDate = artParams_->GetEndDate();
  KindsText = artParams_->GetSWKindsText();
  StatesText = artParams_->GetSWStatesText();
  DeptText = artParams_->GetDeptText();
  FilterText = filter_->AsCaptionStr();
  SortText = sort_->AsCaptionStr(dsd);
  ClearedText = IncludeCleared ? cpu("شامل رخدادهاي تسويه شده") : QString();
  QString abbrev;
  if (MainCurr)
    cpApp().GetMainCurrInf(CurrFracDigits, abbrev, CurrName, CurrCode);
  else
    cpApp().GetCurrUnitInf(CurrUnit, CurrFracDigits, abbrev, CurrName, CurrCode);
  TReconDD_DM::SetCLRTransAmountUnits(dsd, MainCurr);
}

QString TCLRTransParams::CurrencyText() const {
  return MainCurr ? cpu("واحد پول (ارز) اصلي سيستم (%1)").arg(CurrName) : cpu("واحد پول دلخواه (%1)").arg(CurrName);
}

// Clamps like CLRNumColumn, so the caption and the column agree even for an out-of-range kind.
QString TCLRTransParams::NumKindName(int numKind) {
  switch (std::clamp(numKind, 0, 2)) {
    case 0: return cpu("شماره سررسيد");
    case 1: return cpu("شماره عطف");
    default: return cpu("شماره ارجاع");
  }
}

// An id that is not listed leaves `value` as the caller passed it. An unset date gives a null
// value, so the header prints no zero date.
void TCLRTransParams::GetVirtualValue(int contentId, QVariant& value) const {
  auto date = [](TDateTime d) { return d == 0 ? QVariant() : QVariant(double(d)); };
  switch (contentId) {
    case 1: value = AccCode; break;
    case 2: value = AccName; break;
    case 3: value = DetCode; break;
    case 4: value = DetName; break;
    case 5: value = CurrencyText(); break;
    case 6: value = cpApp().GetClearingKindName(ClearingKind); break;
    case 7: value = ClearedText; break;
    case 8: value = NumKindText; break;
    case 101: value = PeriodText; break;
    case 102: value = KindsText; break;
    case 103: value = StatesText; break;
    case 104: value = DeptText; break;
    case 121: value = FilterText; break;
    case 122: value = SortText; break;
    case 135: value = date(StartDate); break;
    case 136: value = date(EndDate); break;
    default: break;
  }
}
