/*
 * Turns the choices of the instrument list into SQL text for its dataset definition and into the
 * header texts of its print. The constructor takes its starting values from the user's settings
 * and the system's fiscal year; a caller or a dialog then changes the fields. ApplyRemainderJoin,
 * ApplyWhere and ApplyOrder write their part of the definition from the fields as they stand, so a
 * later change needs them run again. Two of the state conditions test the remainder, so the join
 * and the WHERE belong together.
 */
#include "treasury/receipts/ui/CFCDocsParams.h"

#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

namespace {

void cdpAdd(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

constexpr int kCdpFacAllFYs = 215;

// Money as the definitions' SQL compares it with a stored amount: the
// server scales the cast to the stored ten-thousandths, whatever decimal
// separator the client's locale has.
QString moneyText(Currency c) { return QStringLiteral("cast(%1 as money)").arg(c.toFixed(4, QLatin1Char('.'))); }

QString keysText(const QList<int>& keys) {
  QStringList out;
  for (int k : keys)
    out << QString::number(k);
  return out.join(QStringLiteral(", "));
}

}  // namespace

// holder_ is the owner of the conditions and the order, so the destructor frees both by freeing
// it. Without a client application the header's field defaults stay. A saved choice of all years
// counts only while the user has the right to it.
TCFCDocsParams::TCFCDocsParams(TDataDef* dataDef) : TReportParams(dataDef, 0, 0, false, nullptr) {
  holder_ = Create<TComponent>(nullptr);
  Conditions = Create<TFilterDef>(holder_);
  Conditions->Kind = CFCDocsFilterKind;
  SortOrder = Create<TSortDef>(holder_);
  if (TAccCltApp* a = AccCltApp()) {
    TSettings* s = a->GetSettings();
    AllDepts = s->GetCFCDocsAllDepts();
    AllFYs = s->CFCDocsAllFYs && a->HasRight(kCdpFacAllFYs);
    Dept = a->GetUserInf().Dept;
    FYStDate = a->SysInf().CurFYStart;
    FYEndDate = a->SysInf().GetFiscalYearEnd();
  }
}

TCFCDocsParams::~TCFCDocsParams() { holder_->Free(); }

// The fields are copied one by one, so a new field has to be added here too. Conditions and
// SortOrder are copied by content: each object keeps its own pair under its own holder_.
void TCFCDocsParams::Assign(const TCFCDocsParams& s) {
  ZfdNum = s.ZfdNum;
  AllCBs = s.AllCBs;
  AllFYs = s.AllFYs;
  AllBanks = s.AllBanks;
  AllDepts = s.AllDepts;
  BankKey = s.BankKey;
  Types = s.Types;
  CBKey = s.CBKey;
  Scope = s.Scope;
  DlgFormNum = s.DlgFormNum;
  Dept = s.Dept;
  AccPackKey = s.AccPackKey;
  States = s.States;
  Kinds = s.Kinds;
  AccCode = s.AccCode;
  DetCodes = s.DetCodes;
  BankCode = s.BankCode;
  CBDesc = s.CBDesc;
  AccPackCode = s.AccPackCode;
  StDate = s.StDate;
  EndDate = s.EndDate;
  FYStDate = s.FYStDate;
  FYEndDate = s.FYEndDate;
  SelectMode = s.SelectMode;
  MultiSelect = s.MultiSelect;
  TypesFixed = s.TypesFixed;
  ScopeFixed = s.ScopeFixed;
  StatesFixed = s.StatesFixed;
  KindsFixed = s.KindsFixed;
  NoInsert = s.NoInsert;
  NewCurrAmount = s.NewCurrAmount;
  NewAmount = s.NewAmount;
  NewCurr = s.NewCurr;
  NewDate = s.NewDate;
  NewType = s.NewType;
  AmountFilter = s.AmountFilter;
  ExcludedKeys = s.ExcludedKeys;
  IncludedKeys = s.IncludedKeys;
  DetStCode = s.DetStCode;
  DetEndCode = s.DetEndCode;
  DetCodePattern = s.DetCodePattern;
  Captions = s.Captions;
  Conditions->Assign(s.Conditions);
  SortOrder->Assign(s.SortOrder);
}

void TCFCDocsParams::SetAllDepts(bool value) {
  AllDepts = value;
  if (TAccCltApp* a = AccCltApp()) {
    a->GetSettings()->CFCDocsAllDepts = value;
    a->SaveUserSettings();
  }
}

void TCFCDocsParams::SetAllFYs(bool value) {
  AllFYs = value;
  if (TAccCltApp* a = AccCltApp()) {
    a->GetSettings()->CFCDocsAllFYs = value;
    a->SaveUserSettings();
  }
}

// ---- the remainders of the scope ----

QString TCFCDocsParams::RemainderSource() const {
  // The call takes eleven arguments in a fixed order: the account code, five detail codes, the
  // department (0 for all), the window of the events and the window of the opening vouchers. A
  // scope fills only the codes it needs, and the others go as empty text.
  QString acc;
  QStringList dets(5);
  if (Scope == 1) {
    TAccCltApp* a = AccCltApp();
    if (!a || !a->GetCFCAccPackCodes(AccPackKey, acc, dets))
      throw Exception(u(SCFCAccPackGone));
  } else if (Scope == 2) {
    acc = AccCode;
  } else if (Scope == 3) {
    acc = AccCode;
    for (int n = 0; n < 5; ++n)
      dets[n] = DetCodes[size_t(n)];
  }
  QStringList args{QuotedText(acc)};
  for (const QString& d : dets)
    args << QuotedText(d);
  args << QString::number(AllDepts ? 0 : Dept);
  TDateTime obFrom = FYStDate, obTo = FYEndDate;
  if (AllFYs) {
    args << QStringLiteral("0") << QStringLiteral("0");
    // Opening vouchers count in the system's first fiscal year.
    if (TAccCltApp* a = AccCltApp()) {
      obFrom = a->SysInf().StartDate;
      // One day before the next year starts, so that the window ends on the last day of the first
      // year.
      obTo = a->SysInf().NextFiscalYearStart(obFrom) - 1;
    }
  } else {
    args << DateLiteral(FYStDate) << DateLiteral(FYEndDate);
  }
  args << DateLiteral(obFrom) << DateLiteral(obTo);
  return QStringLiteral("zsf_CFCDocRemains(%1) X").arg(args.join(QStringLiteral(", ")));
}

void TCFCDocsParams::ApplyRemainderJoin(TDataSetDef* dsd) const {
  if (!dsd)
    return;
  for (int i = 0; i < dsd->JoinTables()->Count(); ++i) {
    TDSDJoinTable* j = dsd->JoinTables()->GetItem(i);
    if (j->TableName.compare(QLatin1String("DocRemFunc"), Qt::CaseInsensitive) == 0)
      j->TableSQL = RemainderSource();
  }
}

// ---- conditions and order ----

void TCFCDocsParams::BuildWhere(TDataSetDef* dsd, bool AStatic, QString& where) const {
  where = Conditions->AsWhereStr(dsd, AStatic);
  AddDateRangeCond(where, QStringLiteral("cfcd_Date"), StDate, EndDate);
  // Bit n of the mask admits type n. With Types = 5, type 2 gives 4 & 5 = 4 and stays, while type
  // 1 gives 2 & 5 = 0 and drops out. A full mask needs no condition.
  if (Types != CFCAllTypes)
    cdpAdd(where, QStringLiteral("Power(2, cfcd_Type) & %1 <> 0").arg(Types));
  if (Kinds != CFCAllKinds)
    cdpAdd(where, QStringLiteral("Power(2, cfcd_Kind) & %1 <> 0").arg(Kinds));
  // New: no line names it at all, in any scope.
  QString states;
  const auto state = [&](int s, const char* cond) {
    if (States & (1 << s))
      AddOrCondition(states, QString::fromLatin1(cond));
  };
  state(CFCStateHeld, "cfcdr_Rem <> 0");
  state(CFCStateOut, "cfcdr_Rem = 0");
  state(CFCStateNew, "not exists(select tr_Key from _Transes where tr_CFCDocKey = cfcd_Key)");
  state(CFCStateVoid, "cfcd_Void = 1");
  if (!states.isEmpty())
    cdpAdd(where, states);
  // The states are joined by OR, and a void instrument can also match a remainder state, so
  // without the void bit a condition of its own shuts it out.
  if (!(States & (1 << CFCStateVoid)))
    cdpAdd(where, QStringLiteral("cfcd_Void = 0"));
  const bool issued = (Kinds & (1 << CFCKindCheque)) && (Types & ((1 << CFCTypePayable) | (1 << CFCTypeCashPayment)));
  // Instruments without a book have null here and must stay in the list. A chosen book takes the
  // place of the bank condition, which is then not added.
  if (issued && !AllCBs)
    cdpAdd(where, QStringLiteral("(cfcd_ChequeBookKey is null) or (cfcd_ChequeBookKey = %1)").arg(CBKey));
  else if (issued && !AllBanks)
    cdpAdd(where, QStringLiteral("(op_Key is null) or (op_Key = %1)").arg(BankKey));
  if (!AmountFilter.isZero())
    cdpAdd(where, QStringLiteral("cfcd_Amount = %1").arg(moneyText(AmountFilter)));
  // An empty list adds nothing, since in () is not valid SQL. An empty IncludedKeys therefore
  // means no limit, not no rows.
  if (!ExcludedKeys.isEmpty())
    cdpAdd(where, QStringLiteral("not (cfcd_Key in (%1))").arg(keysText(ExcludedKeys)));
  if (!IncludedKeys.isEmpty())
    cdpAdd(where, QStringLiteral("cfcd_Key in (%1)").arg(keysText(IncludedKeys)));
  AddCodeRangeCond(where, QStringLiteral("cfcdd.det_Code"), DetCodePattern, DetEndCode, DetStCode);
}

void TCFCDocsParams::ApplyWhere(TDataSetDef* dsd) const {
  if (!dsd)
    return;
  QString where;
  BuildWhere(dsd, false, where);
  dsd->WhereClause = where;
}

void TCFCDocsParams::ApplyOrder(TDataSetDef* dsd) const {
  if (!dsd)
    return;
  QString order = SortOrder->AsOrderStr(dsd, false, true);
  // The instruments' own order follows the user's, each field once.
  for (const char* field : {"cfcd_Date", "cfcd_Type", "cfcd_Kind", "cfcd_Num", "cfcd_Key"}) {
    const QStringList parts = order.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const bool has = std::any_of(parts.begin(), parts.end(), [&](const QString& p) {
      // Compares the bare field name, without its direction. A user order such as cfcd_Num desc
      // keeps its place, and cfcd_Date, cfcd_Type, cfcd_Kind and cfcd_Key are added after it.
      return p.trimmed().section(QLatin1Char(' '), 0, 0).compare(QLatin1String(field), Qt::CaseInsensitive) == 0;
    });
    if (!has)
      AddOrderByField(order, QString::fromLatin1(field), false);
  }
  dsd->OrderByClause = order;
}

// ---- header texts ----

void TCFCDocsParams::PrepareCaptions(TDataSetDef* dsd) {
  TCFCDocsDD_DM& dm = RequireCFCDocsDD();
  Captions[0] = FormatDateRangeText(StDate, EndDate);
  Captions[1] = dm.GetDocKindsText(Kinds);
  Captions[2] = dm.GetDocTypesText(Types);
  Captions[3] = dm.GetDocStatesText(States);
  Captions[4] = AllBanks ? u("مدارك تمام بانكها (مراكز عمليات مالي)")
                         : FormatV(u("چكهاي صادره از يك بانك خاص (كد مركز %s)"), BankCode);
  Captions[5] = AllCBs ? u("مدارك تمام دسته چكها") : FormatV(u("چكهاي صادره از يك دسته چك - %s"), CBDesc);
  Captions[6] = Conditions->AsCaptionStr();
  Captions[7] = SortOrder->AsCaptionStr(dsd);
}

void TCFCDocsParams::GetVirtualValue(int content, QVariant& value) const {
  // Content 245 gives Captions[5]; a content outside the range leaves value as it came. The texts
  // are those of the last PrepareCaptions.
  if (content >= 240 && content <= 247)
    value = Captions[size_t(content - 240)];
}
