/*
 * Turns the choices of an inventory report into SQL conditions, subqueries, field expressions and
 * captions. The sheet parameters handle vouchers, dates, numbers and stocks; the line parameters
 * add materials, transaction kinds, units, estimates and merged differences. BuildWhere appends to
 * the caller's text and returns false when a part has nothing to select. AddJoins supplies the
 * joined columns that several of those conditions read, so both must work from the same settings.
 * GetPrintVarValue hands out texts stored by BuildCaptions, which therefore has to run first.
 */
#include "inventory/base/ui/InvArtsParams.h"

#include "accounting/vouchers/ui/ArtBaseDD_DM.h"
#include "controls/OrvaFormatter.h"
#include "inventory/base/ui/InvParams_p.h"

namespace {

QString iapText(const char* s) { return QString::fromUtf8(s); }

// The correction kinds whose voucher amounts are the change itself.
const char kIapCorrKinds[] = "48, 51, 43, 40, 42";

// The voucher-state captions of the chosen states.
QString iapArtStatesText(int states) {
  // Gives an empty text while the voucher module is not yet there or does not know the field.
  QString text;
  if (ArtBaseDD_DM && ArtBaseDD_DM->dsd_Art)
    if (const TDDField* f = ArtBaseDD_DM->dsd_Art->FindField(QStringLiteral("art_State")))
      BitSetToPickText(f, text, states);
  return text;
}

}  // namespace

// ---- TInvArtsParams ----

TInvArtsParams::TInvArtsParams() {
  if (const TSettings* s = InvParamsSettings()) {
    // Reports start within one fiscal year unless the setting asks for all years and the user also
    // holds right 215. With no settings the defaults from the class declaration stay.
    SingleFY = !(s->InvTransParamsAllFYs && InvParamsHasRight(215));
    AllDepts = s->GetInvTransParamsAllDepts();
    FactoredCtrl = s->InvTransParamsFactoredCtrl;
  }
}

void TInvArtsParams::Assign(const TInvArtsParams& s) {
  // The copy is made field by field, so a field added to the class must be added here too or a
  // copied set of choices silently keeps the old value.
  AssignDocFields(s);
  ArtKindKeys = s.ArtKindKeys;
  StArtNum = s.StArtNum;
  EndArtNum = s.EndArtNum;
  ArtStates = s.ArtStates;
  StockLocked = s.StockLocked;
  ProcessOpenning = s.ProcessOpenning;
  PrePeriodStDate = s.PrePeriodStDate;
  PrePeriod = s.PrePeriod;
  FactoredCtrlFixed = s.FactoredCtrlFixed;
  FactoredCtrl = s.FactoredCtrl;
  FactoredCustomer = s.FactoredCustomer;
}

QString TInvArtsParams::CustomerCond(const QString& column) const {
  // An empty text means no restriction: either no customer was given or the system allows invoices
  // whose customer differs from that of the sheet.
  if (FactoredCustomer <= 0 || App().SysInf().AllowCustICMismatch)
    return QString();
  return QStringLiteral("%1 = %2").arg(column).arg(FactoredCustomer);
}

QString TInvArtsParams::FactoredKindsCond() const {
  const QString c = CustomerCond(QStringLiteral("itr_InvCenterKey"));
  auto kinds = [&](const QString& issued, const QString& returned) {
    // The customer restricts only the issues. For control 2 and customer 15 the result reads: kind
    // 6 with centre 15, or kind 7 of whichever centre. The brackets around the issue part keep its
    // "and" together before the returns are joined with "or".
    QString issue = issued;
    AddAndCondition(issue, c);
    QString cond = QLatin1Char('(') + issue + QLatin1Char(')');
    AddOrCondition(cond, returned);
    return cond;
  };
  switch (FactoredCtrl) {
    case 2: return kinds(QStringLiteral("(itr_TransKind = 6)"), QStringLiteral("itr_TransKind = 7"));
    case 3: return kinds(QStringLiteral("(itr_TransKind in (18, 30))"), QStringLiteral("itr_TransKind in (19, 31)"));
    default:
      return kinds(QStringLiteral("(itr_TransKind in (6, 18, 30))"), QStringLiteral("itr_TransKind in (7, 19, 31)"));
  }
}

void TInvArtsParams::AddJoins(TDataSetDef* dsd, bool) {
  if (!dsd)
    return;
  // The centre table is joined only when a code range needs it, matching the test BuildWhere makes
  // before it names the centre code.
  InvParamsJoin(dsd, "_InvCenters ica", HasCenterCodes());
  TDSDJoinTable* nf = InvParamsJoin(dsd, "_NFCSQ", FactoredCtrl != 0);
  if (!nf)
    return;
  // The subquery counts the lines of each sheet that are not invoiced and of the chosen kinds,
  // giving the sheet key as NFKey and the count as NFTC. BuildWhere then asks for a count above 0,
  // reading a sheet without a row here as 0.
  QString cond = InvParamsNotInvoicedCond();
  AddAndCondition(cond, FactoredKindsCond());
  nf->TableSQL =
      QStringLiteral(
          "(select NFKey = itr_ArtKey, NFTC = count(itr_Key) from _InvTranses %1where %2 group by itr_ArtKey) "
          "NFCSQ ")
          .arg(InvParamsSalesJoins(), cond);
}

bool TInvArtsParams::BuildWhere(QString& where, int part) const {
  // Nothing can lie before the range when it has no start date and no usable start number. This
  // returns before the text is touched, so the caller's condition is unchanged. A start number
  // alone counts only within a single fiscal year.
  if (part == iapPrePeriod && StDate <= 0 && !(SingleFY && StArtNum > 0))
    return false;
  const QString keys = InvParamsKeyList(ArtKindKeys);
  if (!keys.isEmpty())
    AddAndCondition(where, QStringLiteral("iart_InvArtKindKey in (%1)").arg(keys));
  if (HasCenterCodes()) {
    // The range is built on its own first, so that its parts stay together as one side of the "or"
    // below.
    QString codes;
    AddCodeRangeCond(codes, GetCenterCodeCol(), ICStCode, ICEndCode, ICCodePat);
    // Sheets without a centre always pass.
    AddAndCondition(where, QStringLiteral("(%1 is null) or (%2)").arg(GetCenterCodeCol(), codes));
  }
  // The column that voucher numbers are compared on depends on the parameters, so it is asked for
  // once and used in all the number bounds below.
  const QString num = NumCol();
  if (!AllDepts)
    AddAndCondition(where, QStringLiteral("art_Dept = %1").arg(Dept));
  // The three parts differ in their dates: the range runs from StDate to EndDate, the pre-period
  // covers what lies before it from PrePeriodStDate, and the default spans both at once.
  switch (part) {
    case iapRange: AddDateRangeCond(where, QStringLiteral("art_Date"), StDate, EndDate); break;
    case iapPrePeriod: {
      AddDateRangeCond(where, QStringLiteral("art_Date"), PrePeriodStDate, 0);
      // This is the exact opposite of the start of the range. The range wants date >= StDate and
      // number >= StArtNum, so here either one being lower is enough. With a start number of 50,
      // sheet 40 dated after StDate belongs to the pre-period and is not lost between the two.
      QString before;
      if (StDate > 0)
        AddOrCondition(before, QStringLiteral("art_Date < %1").arg(SqlDate(StDate)));
      if (SingleFY && StArtNum > 0)
        AddOrCondition(before, QStringLiteral("%1 < %2").arg(num).arg(StArtNum));
      // The alternatives are gathered in their own text and added as one condition, so the "or"
      // cannot loosen the conditions added earlier.
      AddAndCondition(where, before);
      break;
    }
    default: AddDateRangeCond(where, QStringLiteral("art_Date"), PrePeriodStDate, EndDate); break;
  }
  // The two calls share one helper; the last argument tells the lower bound (false) from the upper
  // (true).
  AddSeriesNumBoundCond(where, StSeriesNum, QStringLiteral("iart_Series"), QStringLiteral("iart_Num"), false);
  AddSeriesNumBoundCond(where, EndSeriesNum, QStringLiteral("iart_Series"), QStringLiteral("iart_Num"), true);
  // Within one year the dates are also held to the fiscal year. Voucher numbers are compared only
  // here, and the start number only for the range itself, because the other parts reach back
  // before it.
  if (SingleFY) {
    AddDateRangeCond(where, QStringLiteral("art_Date"), FYDate, FYEndDate());
    if (part == iapRange && StArtNum > 0)
      AddAndCondition(where, QStringLiteral("%1 >= %2").arg(num).arg(StArtNum));
    if (part != iapPrePeriod && EndArtNum > 0)
      AddAndCondition(where, QStringLiteral("%1 <= %2").arg(num).arg(EndArtNum));
  } else if (ProcessOpenning) {
    // Across years: no closing sheets, and opening sheets only of the
    // first year (its whole last day).
    const TDateTime first = (part != iapRange || PrePeriod) ? PrePeriodStDate : StDate;
    const TDateTime lastDay = InvParamsFYEnd(first);
    AddAndCondition(where, QStringLiteral("iak_Class <> 3"));
    // Cutting off the time and adding 1 gives the start of the following day: a last day of
    // 45000.99 becomes 45001, so an opening sheet at whatever hour of that last day still passes.
    AddAndCondition(where,
                    QStringLiteral("(iak_Class <> 2) or (art_Date < %1)").arg(SqlDate(TDateTime(int(lastDay) + 1))));
  }
  // Value 7 has all three state bits set, so no condition is needed.
  if (ArtStates != 7)
    AddAndCondition(where, InvParamsBitCond(QStringLiteral("art_State"), ArtStates));
  if (!AllStocks)
    AddAndCondition(where, QStringLiteral("%1 = %2").arg(GetStockKeyCol()).arg(Stock));
  // NFTC comes from the subquery set up in AddJoins, which is switched on by the same test of
  // FactoredCtrl.
  if (FactoredCtrl != 0)
    AddAndCondition(where, QStringLiteral("IsNull(NFTC, 0) > 0"));
  return true;
}

void TInvArtsParams::DeclarePrintVars(TDataDef* dd) const {
  // The numbers are the link to GetPrintVarValue: a variable declared here gets its text there
  // under the same number.
  InvParamsDeclareVars(dd, {{300, "سال مالي اخذ گزارش"},
                            {301, "محدوده تاريخ گزارش"},
                            {135, "تاريخ شروع محدوده گزارش"},
                            {136, "تاريخ خاتمه محدوده گزارش"},
                            {302, "محدوده شماره سند"},
                            {303, "محدوده شماره/سري برگهها"},
                            {304, "وضعيت اسناد گزارش"},
                            {305, "بخش (شعبه) اسناد گزارش"},
                            {306, "انبار گزارش"}});
}

void TInvArtsParams::GetPrintVarValue(int id, QVariant& value) const {
  // The shared document variables are tried first. For an id that nobody here knows, value is left
  // as the caller passed it.
  if (GetDocVar(id, 303, 306, 305, value))
    return;
  if (id == 302)
    value = ArtNumCaption;
  else if (id == 304)
    value = StatesCaption;
}

void TInvArtsParams::BuildCaptions(bool withPrePeriod) {
  // The texts are worked out once and stored, so they show the choices as they were at this call;
  // later changes to the fields need another call.
  BuildDocCaptions(withPrePeriod || PrePeriod, PrePeriodStDate);
  ArtNumCaption = NumRangeCaption(StArtNum, EndArtNum);
  StatesCaption = iapArtStatesText(ArtStates);
}

TDateTime TInvArtsParams::LastDateInFY() const {
  // One 86400000th of a day is a millisecond, so the search ends a millisecond before the next
  // fiscal year begins. A department of 0 is passed when all departments are wanted.
  const TDateTime next = App().SysInf().NextFiscalYearStart(FYDate);
  // Up to the last moment of the year's last day.
  return App().GetLastArtDateBetween(AllDepts ? 0 : Dept, 4, FYDate, next - 1.0 / 86400000.0);
}

TDateTime TInvArtsParams::LastDate() const { return App().GetLastArtDate(AllDepts ? 0 : Dept, 4); }

QString TInvArtsParams::RangeCaption(bool withPrePeriod) const {
  // The pre-period is described when either the caller or the parameters themselves ask for it.
  const bool pre = withPrePeriod || PrePeriod;
  const QString beginning = iapText("ابتدا");
  auto date = [&](TDateTime d) { return d > 0 ? SolarDateText(d) : beginning; };
  // An end left open is shown as a word, followed in brackets by the date of the last voucher when
  // there is one.
  auto end = [&](TDateTime last) {
    if (EndDate > 0)
      return SolarDateText(EndDate);
    QString s = iapText("انتها");
    if (last > 0)
      s += QStringLiteral(" (") + SolarDateText(last) + QLatin1Char(')');
    return s;
  };
  if (SingleFY) {
    const QString year = App().SysInf().GetYearText(FYDate);
    // The last date is looked up within the fiscal year here, while the branch for several years
    // looks over all dates.
    const QString e = end(LastDateInFY());
    if (!pre)
      return iapText("عمليات سال مالي %1 از %2 تا %3").arg(year, date(StDate), e);
    return iapText("عمليات سال مالي %1 از %2 - محدوده گزارش از %3 تا %4")
        .arg(year, date(PrePeriodStDate), date(StDate), e);
  }
  // Across years an open start is shown with the system's start date behind it, so the reader can
  // see how far back the report goes.
  const QString sysStart = QStringLiteral(" (") + SolarDateText(App().SysInf().StartDate) + QLatin1Char(')');
  auto open = [&](TDateTime d) { return d > 0 ? SolarDateText(d) : beginning + sysStart; };
  const QString e = end(LastDate());
  if (!pre)
    return iapText("برگههاي چند سال مالي از %1 تا %2").arg(open(StDate), e);
  return iapText("برگههاي چند سال مالي از %1 - محدوده گزارش از %2 تا %3").arg(open(PrePeriodStDate), date(StDate), e);
}

// ---- TInvTransParams ----

TInvTransParams::TInvTransParams() {
  // The base constructor may just have taken a value from the settings; line reports start with
  // this control off. The AddJoins of this class does not set up the count that the base
  // BuildWhere reads when the control is on.
  FactoredCtrl = 0;
  if (const TSettings* s = InvParamsSettings()) {
    HideNoRemains = s->InvTransParamsHideNoRemains;
    HideSolds = s->InvTransParamsHideSolds;
    CostAbsorbCtrl = s->InvTransParamsCostAbsorbCtrl;
    MergeRets = s->InvTransParamsMergeRets;
    MergeAdjPrices = s->InvTransParamsMergeAdjPrices;
    MergeAdjAmounts = s->InvTransParamsMergeAdjAmounts;
    UseArtRangeInDiffs = s->InvTransParamsUseArtRangeInDiffs;
  }
}

void TInvTransParams::Assign(const TInvArtsParams& source) {
  TInvArtsParams::Assign(source);
  // The source may be a plain set of sheet choices. Then only the shared part is copied and the
  // line choices here keep their values.
  const auto* s = dynamic_cast<const TInvTransParams*>(&source);
  if (!s)
    return;
  MatStCode = s->MatStCode;
  MatEndCode = s->MatEndCode;
  MatCodePat = s->MatCodePat;
  MatKey = s->MatKey;
  TransKinds = s->TransKinds;
  AllowedTransKinds = s->AllowedTransKinds;
  BatchCtrl = s->BatchCtrl;
  BatchStCode = s->BatchStCode;
  BatchEndCode = s->BatchEndCode;
  HideNoRemains = s->HideNoRemains;
  HideSolds = s->HideSolds;
  HideSoldsLocked = s->HideSoldsLocked;
  CostAbsorbCtrl = s->CostAbsorbCtrl;
  SingleUnit = s->SingleUnit;
  Unit = s->Unit;
  ExclInvTransKey = s->ExclInvTransKey;
  EstPriceCtrl = s->EstPriceCtrl;
  OppKinds = s->OppKinds;
  MergeRets = s->MergeRets;
  MergeAdjPrices = s->MergeAdjPrices;
  MergeAdjAmounts = s->MergeAdjAmounts;
  UseArtRangeInDiffs = s->UseArtRangeInDiffs;
  ExclSalesTransKey = s->ExclSalesTransKey;
  ExclSalesAuxTransKey = s->ExclSalesAuxTransKey;
  ExclSalesArtKey = s->ExclSalesArtKey;
}

// Shared by the sum of returned amounts in DiffSQL. The text holds a bare "or", so it has to be
// bracketed or stand alone as a case condition.
QString TInvTransParams::GetRetKindsCond() {
  return QStringLiteral("(itr_TransKind between 12 and 23) or (itr_TransKind = 48)");
}

QString TInvTransParams::GetAdjKindsCond() { return QStringLiteral("itr_TransKind in (49, 50, 51)"); }

QString TInvTransParams::GetMergedKindsCond() const {
  // These are the kinds shown inside the line they refer to instead of as lines of their own.
  // BuildWhere drops them from the list and DiffSQL adds up their prices under the same condition,
  // so the two must agree or amounts would be counted twice or lost.
  QStringList kinds;
  if (MergeRets)
    kinds << QStringLiteral("48");
  if (MergeAdjAmounts)
    kinds << QStringLiteral("49") << QStringLiteral("50") << QStringLiteral("51");
  if (MergeAdjPrices)
    kinds << QStringLiteral("40") << QStringLiteral("42") << QStringLiteral("43");
  if (MergesOpenPriceCorr())
    kinds << QStringLiteral("41");
  // With nothing merged the text is empty, which callers test for before they use it.
  if (kinds.isEmpty())
    return QString();
  // With only returns merged and no merged correction of the opening price, this gives
  // "(itr_TransKind between 12 and 23) or (itr_TransKind in (48))". There are no outer brackets,
  // so callers add them before joining it with "and" or "not".
  QString cond = MergeRets ? QStringLiteral("(itr_TransKind between 12 and 23) or ") : QString();
  return cond + QStringLiteral("(itr_TransKind in (%1))").arg(kinds.join(QStringLiteral(", ")));
}

bool TInvTransParams::BuildWhere(QString& where, int part) const {
  // The sheet conditions come first, and a part that has nothing to select ends here with the text
  // unchanged.
  if (!TInvArtsParams::BuildWhere(where, part))
    return false;
  // A chosen material wins over the code range, which is then ignored.
  if (MatKey > 0)
    AddAndCondition(where, QStringLiteral("itr_MatKey = %1").arg(MatKey));
  else
    AddCodeRangeCond(where, QStringLiteral("mat_Code"), MatStCode, MatEndCode, MatCodePat);
  // Kinds are a bit set; the full set needs no condition.
  if (TransKinds != InvAllTransKinds)
    AddAndCondition(where, InvParamsKindCond(QStringLiteral("itr_TransKind"), TransKinds));
  AddAndCondition(where, InvParamsBatchCond(QStringLiteral("itr_InvBatchKey"), BatchCtrl, BatchStCode, BatchEndCode));
  // What is left of a line is its amount less returns, adjustments and the amount already taken
  // from it. Of 100 with 10 returned and 90 taken, 0 is left and the line is hidden; with 80
  // taken, 10 is left and it stays. The columns come from the joins in AddJoins.
  if (HideNoRemains)
    AddAndCondition(where, QStringLiteral("itr_Amount - IsNull(itr_DiffRetAmount, 0) - IsNull(itr_DiffAdjAmount, 0) "
                                          "- IsNull(itr_SpDetAmount, 0) > 0"));
  // The sales references are joined as a left outer join, so null means that no sales line refers
  // to this one.
  if (HideSolds)
    AddAndCondition(where, QStringLiteral("itr_SalesRefedKey is null"));
  if (CostAbsorbCtrl != 0) {
    // Here p is the net price and f is what remains of it after its cost parts: a net price of 100
    // with parts of 15 gives 85, which is compared with the absorbed price.
    const QString p = CostNetPriceExpr();
    const QString f = QStringLiteral("(%1 - %2)").arg(p, CostPricePartsExpr());
    // Case 1 compares totals only, while case 2 compares share by share and so also finds a cost
    // booked under the wrong heading with the total still right. A null total fails the <> of case
    // 1; the last case turns null into 0 first and so lists lines with nothing absorbed.
    switch (CostAbsorbCtrl) {
      case 1: AddAndCondition(where, QStringLiteral("%1 <> SumACIPrice").arg(p)); break;
      case 2:
        AddAndCondition(where, QStringLiteral("(%1 <> ACIPrice) or (itrpp_Transport <> ACITransport) or "
                                              "(itrpp_Release <> ACIRelease) or (itrpp_Custom <> ACICustom) or "
                                              "(itrpp_Other <> ACIOther) or (itrpp_Discount <> ACIDiscount)")
                                   .arg(f));
        break;
      default: AddAndCondition(where, QStringLiteral("IsNull(SumACIPrice, 0) = 0")); break;
    }
    // Costs are absorbed by receipts only.
    AddAndCondition(where, InvParamsKindCond(QStringLiteral("itr_TransKind"), TransKinds & 0x3F));
  }
  // The unit may be the material's main unit, the line's own minor unit or another minor unit of
  // the material. The third test also picks the right row of the mmum join, whose own condition
  // does not name the unit.
  if (SingleUnit)
    AddAndCondition(where, QStringLiteral("(mat_Unit = %1) or (itr_MinorUnit = %1) or (mmum.mmu_Unit = %1)").arg(Unit));
  const QString merged = GetMergedKindsCond();
  // The brackets are needed because the merged condition can contain an "or" that "not" has to
  // cover as a whole.
  if (!merged.isEmpty())
    AddAndCondition(where, QStringLiteral("not (") + merged + QLatin1Char(')'));
  if (OppKinds != InvAllOppKinds)
    AddAndCondition(where, InvParamsBitCond(QStringLiteral("itr_OppKind"), OppKinds));
  // Four bits choose the states of the estimated price, and 15 chooses them all. A line at -1 with
  // a difference of 1 adds up to 0, so it passes for bit 2 as well as for bit 8.
  if (EstPriceCtrl != 15) {
    QString est;
    if (EstPriceCtrl & 1)
      AddOrCondition(est, QStringLiteral("itr_EstimatedPrice + IsNull(itr_DiffEstPrice, 0) = -1"));
    if (EstPriceCtrl & 2)
      AddOrCondition(est, QStringLiteral("itr_EstimatedPrice + IsNull(itr_DiffEstPrice, 0) = 0"));
    if (EstPriceCtrl & 4)
      AddOrCondition(est, QStringLiteral("itr_EstimatedPrice = 1"));
    if (EstPriceCtrl & 8)
      AddOrCondition(est, QStringLiteral("(itr_EstimatedPrice = -1) and (IsNull(itr_DiffEstPrice, 0) = 1)"));
    // With no bit set the condition "1 = 0" selects no line; leaving it out would have selected
    // all of them.
    AddAndCondition(where, est.isEmpty() ? QStringLiteral("1 = 0") : est);
  }
  return true;
}

QString TInvTransParams::DiffRangeCond(bool withPrePeriod) const {
  // Decides which referring lines count towards the differences. The voucher states apply in every
  // case; department, dates and numbers apply only when the report's range is to bind the
  // differences too. Otherwise a return made after the end of the report still reduces its line.
  QString r = InvParamsBitCond(QStringLiteral("art_State"), ArtStates);
  r = QLatin1Char('(') + r + QLatin1Char(')');
  if (UseArtRangeInDiffs) {
    if (!AllDepts)
      AddAndCondition(r, QStringLiteral("art_Dept = %1").arg(Dept));
    // With the pre-period included, the start moves back to PrePeriodStDate and the start number
    // is dropped, in line with the default part of BuildWhere.
    AddDateRangeCond(r, QStringLiteral("art_Date"), withPrePeriod ? PrePeriodStDate : StDate, EndDate);
    if (SingleFY) {
      if (!withPrePeriod && StArtNum > 0)
        AddAndCondition(r, QStringLiteral("%1 >= %2").arg(NumCol()).arg(StArtNum));
      if (EndArtNum > 0)
        AddAndCondition(r, QStringLiteral("%1 <= %2").arg(NumCol()).arg(EndArtNum));
    }
  }
  // The outer brackets let the subqueries place this text straight after an "and".
  return QLatin1Char('(') + r + QLatin1Char(')');
}

QString TInvTransParams::SpDetSQL(bool withPrePeriod) const {
  // For each line this sums what other lines have taken from it by price reference. The inner
  // query first nets each taking line: an issue of 30 with a return of 5 counts as 25. Lines that
  // are differences themselves are skipped as takers, since they already reduce the line they
  // refer to.
  const QString r = DiffRangeCond(withPrePeriod);
  // The excluded line counts with an amount of 0, so its own quantity does not use up the
  // remainder that is being worked out.
  const QString a =
      ExclInvTransKey > 0
          ? QStringLiteral("(case when itr_Key = %1 then cast(0 as money) else itr_Amount end)").arg(ExclInvTransKey)
          : QStringLiteral("itr_Amount");
  return QStringLiteral(
             "(select SpDetKey, itr_SpDetAmount = IsNull(Sum(IsNull(SpDetAmnt, 0)), 0) from ( select SpDetKey = "
             "itr_PriceRefKey, SpDetAmnt = %1 - IsNull(Sum(IsNull(SubAmnt, 0)), 0) from _InvTranses inner join _Arts "
             "on itr_ArtKey = art_Key left outer join ( select SubDiffKey = itr_DiffRefKey, SubAmnt = itr_Amount from "
             "_InvTranses inner join _Arts on itr_ArtKey = art_Key where (itr_DiffRefKey is not null) and %2) SubSpD "
             "on itr_Key = SubDiffKey where (itr_DiffRefKey is null) and (itr_PriceRefKey is not null) and %2 group "
             "by itr_Key, itr_PriceRefKey, itr_Amount, art_State) XSpDet group by SpDetKey ) SpDet")
      .arg(a, r);
}

QString TInvTransParams::STRefedSQL() const {
  // The three excluded keys are handed on to the shared query, and the alias appended here closes
  // the text as a joined table.
  return InvParamsSalesRefsSQL(ExclSalesTransKey, ExclSalesArtKey, ExclSalesAuxTransKey) +
         QStringLiteral(" _STRefedSQ");
}

// The differences of the lines: the lines referring to another (returns,
// adjustments, price corrections) summed by the line they refer to. A
// reference is a line's key, above 0 as every key is: written "is not
// null", SQLite took the test for one that most lines pass and, to group
// by key without a sort, read every line of the table each time the
// statement ran (every packet of a print), where the reference's index
// finds the few that refer.
QString TInvTransParams::DiffSQL(bool withPrePeriod) const {
  // The statement has two levels: the inner one makes a row for each referring line, netted with
  // the corrections to that line, and the outer one adds these rows up by the line referred to.
  const QString r = DiffRangeCond(withPrePeriod);
  // Only merged kinds enter the combined amount, while returns and adjustments are also given
  // separately. With returns of 10 and adjustments of 3 and only returns merged, itr_DiffAmount is
  // 10, itr_DiffRetAmount 10 and itr_DiffAdjAmount 3.
  QString da = QStringLiteral("cast(0 as money)");
  if (MergeRets)
    da += QStringLiteral(" + IsNull(Sum(RetAmnt), 0)");
  if (MergeAdjAmounts)
    da += QStringLiteral(" + IsNull(Sum(AdjAmnt), 0)");
  const QString m = GetMergedKindsCond();
  const QString zero = QStringLiteral("cast(0 as money)");
  // Price, in-hand and in-deviation differences stay 0 unless some kind is merged, because
  // unmerged lines still appear in the list with their own values.
  QString dp = zero, ih = zero, id = zero;
  if (!m.isEmpty()) {
    // The price of a merged line is reduced by the corrections made to it: a return priced 500
    // with a correction of 20 counts as 480.
    dp = QStringLiteral("(case when %1 then itr_Price - IsNull(Sum(SubPrice), 0) else cast(0 as money) end)").arg(m);
    // In hand counts the voucher amount of merged lines. The kinds in kIapCorrKinds give 0 here
    // because their voucher amount goes to the deviation below.
    ih = QStringLiteral(
             "(case when (%1) and not (itr_TransKind in (%2)) then tr_Deb - tr_Cre else cast(0 as money) end)")
             .arg(m, QLatin1String(kIapCorrKinds));
    // The deviation is the gap between price and voucher, signed as a debit. A merged receipt
    // priced 100 and debited 90 gives 10; an issue priced 100 and credited 90 gives -10.
    // Corrections give their voucher amount itself, and lines in draft vouchers give 0.
    id = QStringLiteral(
             "(case when not (%1) or (art_State = 0) then cast(0 as money) when itr_TransKind in (%2) then tr_Deb - "
             "tr_Cre else (case when dbo.zsf_TransKindIsExt(itr_TransKind) = 1 then -(itr_Price - (tr_Cre - tr_Deb)) "
             "else itr_Price - (tr_Deb - tr_Cre) end) + IsNull(Sum(SubDiffInDevDebPos), 0) end)")
             .arg(m, QLatin1String(kIapCorrKinds));
  }
  // These are the correction kinds that are netted inside the line they correct, one for each
  // merge choice.
  QStringList kc;
  if (MergeRets)
    kc << QStringLiteral("48");
  if (MergeAdjAmounts)
    kc << QStringLiteral("51");
  if (MergeAdjPrices)
    kc << QStringLiteral("43");
  // With nothing merged the inner join still needs a valid condition, as "in ()" is not valid SQL;
  // -1 is used so that no line is matched.
  const QString kcCond = kc.isEmpty() ? QStringLiteral("(itr_TransKind = -1)")
                                      : QStringLiteral("(itr_TransKind in (%1))").arg(kc.join(QStringLiteral(", ")));
  // The excluded line is left out only as a referring line; the join of its corrections does not
  // carry this condition.
  const QString excl = ExclInvTransKey > 0 ? QStringLiteral(" and (itr_Key <> %1)").arg(ExclInvTransKey) : QString();
  // The nine texts are put in by one arg call, which replaces them in a single pass, so a percent
  // sign inside an inserted text is not taken for a marker. Nine is also the most that call takes,
  // so a tenth value would need another way in.
  return QStringLiteral(
             "(select DiffKey, itr_DiffAmount = %1, itr_DiffRetAmount = IsNull(Sum(RetAmnt), 0), itr_DiffAdjAmount = "
             "IsNull(Sum(AdjAmnt), 0), itr_DiffPrice = IsNull(Sum(DiffPrice), 0), itr_DiffInHandDebPos = "
             "IsNull(Sum(DiffInHandDebPos), 0), itr_DiffInDevDebPos = IsNull(Sum(DiffInDevDebPos), 0), "
             "itr_PriceChanges = IsNull(Sum(IsNull(PrcChange, 0)), 0), itr_DiffEstPrice = "
             "IsNull(Sum(IsNull(DiffEstPrc, 0)), 0) from (select DiffKey = itr_DiffRefKey, RetAmnt = (case when %2 "
             "then itr_Amount else cast(0 as money) end), AdjAmnt = (case when %3 then itr_Amount else cast(0 as "
             "money) end), DiffPrice = %4, DiffInHandDebPos = %5, DiffInDevDebPos = %6, PrcChange = (case when "
             "itr_TransKind in (40, 41, 42) then itr_Price else cast(0 as money) end), DiffEstPrc = "
             "itr_EstimatedPrice from _InvTranses inner join _Transes on itr_TransKey = tr_Key inner join _Arts on "
             "itr_ArtKey = art_Key left outer join ( select SubDiffKey = itr_DiffRefKey, SubPrice = itr_Price, "
             "SubDiffInDevDebPos = tr_Deb - tr_Cre from _InvTranses inner join _Transes on itr_TransKey = tr_Key "
             "inner join _Arts on itr_ArtKey = art_Key where %7 and %8) Sub on itr_Key = SubDiffKey where "
             "(itr_DiffRefKey > 0) and %8%9 group by itr_Key, itr_DiffRefKey, itr_PriceRefKey, itr_Amount, "
             "itr_TransKind, itr_Price, itr_EstimatedPrice, art_State, tr_Deb, tr_Cre ) XDiff group by DiffKey) Diff")
      .arg(da, GetRetKindsCond(), GetAdjKindsCond(), dp, ih, id, kcCond, r, excl);
}

void TInvTransParams::AddJoins(TDataSetDef* dsd, bool withPrePeriod) {
  if (!dsd)
    return;
  // The centre table is joined here under an alias of its own; the base version of this method is
  // not called.
  InvParamsJoin(dsd, "_InvCenters ict", HasCenterCodes());
  InvParamsJoin(dsd, "_Mats", true);
  // The extra minor unit is needed only when neither the main unit nor the line's own minor unit
  // is the wanted one, and the join matches only then. The placeholder text belongs to the case
  // where the join is not wanted.
  if (TDSDJoinTable* mu = InvParamsJoin(dsd, "_MatMinorUnits mmum", SingleUnit))
    mu->JoinExp = SingleUnit ? QStringLiteral(
                                   "(mmum.mmu_MatKey = itr_MatKey) and (mat_Unit <> %1) and "
                                   "(IsNull(itr_MinorUnit, -1) <> %1)")
                                   .arg(Unit)
                             : QStringLiteral("Something wrong!");
  // The subquery text is rebuilt on each call because it holds the current states, dates and keys;
  // a change of the choices needs a new call before the data is read.
  if (TDSDJoinTable* sp = InvParamsJoin(dsd, "_ITSpDet", HideNoRemains)) {
    sp->JoinExp = QStringLiteral("itr_Key = SpDetKey");
    sp->JoinKind = jkLeftOuter;
    sp->TableSQL = SpDetSQL(withPrePeriod);
  }
  if (TDSDJoinTable* st = InvParamsJoin(dsd, "_STRefed", HideSolds)) {
    st->JoinExp = QStringLiteral("itr_Key = itr_SalesRefedKey");
    st->JoinKind = jkLeftOuter;
    st->TableSQL = STRefedSQL();
  }
  // This join is always wanted, since the expressions below read its columns whatever is merged.
  // As a left outer join it keeps lines without differences, which is why its columns are wrapped
  // in IsNull(..., 0).
  if (TDSDJoinTable* diff = InvParamsJoin(dsd, "_ITDiff", true)) {
    diff->JoinExp = QStringLiteral("itr_Key = DiffKey");
    diff->JoinKind = jkLeftOuter;
    diff->TableSQL = DiffSQL(withPrePeriod);
  }
  // Batches are joined only when the control asks for a range and at least one bound is given.
  InvParamsJoin(dsd, "_InvBatches", (BatchCtrl & 1) && (BatchStCode >= 1 || BatchEndCode >= 1));

  // The remainder is kept in use even when the report does not show it as a column.
  if (HideNoRemains)
    if (TDDField* f = dsd->FindField(QStringLiteral("itr_SpDetRemain")))
      f->AlwaysUsed = true;
  // A flag of 0 means multiply by the factor, otherwise divide. With a factor of 12, a difference
  // of 24 becomes 288 or 2. A line without a minor unit gets null rather than 0.
  InvParamsFieldExpr(dsd, "itr_DiffMinorAmount",
                     QStringLiteral("(case when itr_MinorUnit is null then cast(null as money) when "
                                    "mmut.mmu_PerMainUnit = 0 then IsNull(itr_DiffAmount, 0) * {factor:mmut} else "
                                    "IsNull(itr_DiffAmount, 0) / {factor:mmut} end)"));
  InvParamsFieldExpr(dsd, "itr_EffMinorAmount",
                     QStringLiteral("(case when itr_MinorUnit is null then cast(null as money) when "
                                    "mmut.mmu_PerMainUnit = 0 then itr_MinorAmount - (IsNull(itr_DiffAmount, 0) * "
                                    "{factor:mmut}) else itr_MinorAmount - (IsNull(itr_DiffAmount, 0) / "
                                    "{factor:mmut}) end)"));

  // Without a single unit these columns still get an expression, a typed null, so that one from an
  // earlier call with a unit does not remain.
  const QString none = QStringLiteral("cast(NULL as money)");
  const QString u = QString::number(Unit);
  // The branches run from the cheapest match to the conversion: main unit, the line's own minor
  // unit, then the joined unit. For the last, an amount of 30 with a difference of 6 and a
  // multiplying factor of 12 gives 24 * 12 = 288. The order matters, as mmum has no row for the
  // first two.
  const QString e =
      QStringLiteral(
          "(case when mat_Unit = %1 then itr_Amount - IsNull(itr_DiffAmount, 0) when (itr_MinorUnit = %1) and "
          "(mmut.mmu_PerMainUnit = 0) then itr_MinorAmount - IsNull(itr_DiffAmount, 0) * {factor:mmut} when "
          "(itr_MinorUnit = %1) and (mmut.mmu_PerMainUnit = 1) then itr_MinorAmount - IsNull(itr_DiffAmount, 0) / "
          "{factor:mmut} when mmum.mmu_PerMainUnit = 0 then (itr_Amount - IsNull(itr_DiffAmount, 0)) * "
          "{factor:mmum} else (itr_Amount - IsNull(itr_DiffAmount, 0)) / {factor:mmum} end)")
          .arg(u);
  auto su = [&](const char* field, const QString& expr) { InvParamsFieldExpr(dsd, field, SingleUnit ? expr : none); };
  su("itr_SUAmount",
     QStringLiteral("(case when mat_Unit = %1 then itr_Amount when itr_MinorUnit = %1 then itr_MinorAmount when "
                    "mmum.mmu_PerMainUnit = 0 then itr_Amount * {factor:mmum} else itr_Amount / "
                    "{factor:mmum} end)")
         .arg(u));
  su("itr_SUDiffAmount",
     QStringLiteral(
         "(case when mat_Unit = %1 then IsNull(itr_DiffAmount, 0) when (itr_MinorUnit = %1) and "
         "(mmut.mmu_PerMainUnit = 0) then IsNull(itr_DiffAmount, 0) * {factor:mmut} when (itr_MinorUnit = %1) and "
         "(mmut.mmu_PerMainUnit = 1) then IsNull(itr_DiffAmount, 0) / {factor:mmut} when "
         "mmum.mmu_PerMainUnit = 0 then IsNull(itr_DiffAmount, 0) * {factor:mmum} else IsNull(itr_DiffAmount, 0) "
         "/ {factor:mmum} end)")
         .arg(u));
  su("itr_SUEffAmount", e);
  // A line whose differences exceed its amount moves to the opposite column with its sign turned,
  // so that neither column goes negative. A receipt of 5 with a difference of 8 shows 0 as debit
  // and 3 as credit.
  auto debCre = [&](const char* ext) {
    return QStringLiteral(
               "(case when dbo.zsf_TransKindIsExt(itr_TransKind) = %1 then (case when itr_Amount > "
               "IsNull(itr_DiffAmount, 0) then %2 else cast(0 as money) end) else (case when itr_Amount < "
               "IsNull(itr_DiffAmount, 0) then -%2 else cast(0 as money) end) end)")
        .arg(QLatin1String(ext), e);
  };
  su("itr_DebSUAmount", debCre("0"));
  su("itr_CreSUAmount", debCre("1"));
  // The signed variants keep such a line on its own side: the same receipt gives -3 here as debit
  // and 3 as credit.
  auto pos = [&](const char* ext) {
    return QStringLiteral("(case when dbo.zsf_TransKindIsExt(itr_TransKind) = %1 then %2 else -%2 end)")
        .arg(QLatin1String(ext), e);
  };
  su("itr_DebPosSUAmount", pos("0"));
  su("itr_CrePosSUAmount", pos("1"));
  InvParamsFieldExpr(dsd, "itr_SU", SingleUnit ? u : QStringLiteral("NULL"));

  // In hand and in deviation: a draft voucher counts nothing; a pattern
  // without a standard price keeps its deviation in hand.
  const QString k = QLatin1String(kIapCorrKinds);
  // The credit texts are the debit texts with every sign turned, and the "all" pair adds the
  // deviation to the in-hand amount. A change to one of them has to be made to its mirror as well.
  const QString handDeb = QStringLiteral("tr_Deb - tr_Cre + IsNull(itr_DiffInHandDebPos, 0)");
  const QString handCre = QStringLiteral("tr_Cre - tr_Deb - IsNull(itr_DiffInHandDebPos, 0)");
  const QString allDeb = handDeb + QStringLiteral(" + IsNull(itr_DiffInDevDebPos, 0)");
  const QString allCre = handCre + QStringLiteral(" - IsNull(itr_DiffInDevDebPos, 0)");
  // Cuts negative values to 0; the amount then appears in the mirrored column. The text has no
  // outer brackets, so it is used only as a whole branch of another case.
  auto pos0 = [](const QString& x) {
    return QStringLiteral("case when %1 > 0 then %1 else cast(0 as money) end").arg(x);
  };
  // For a receipt debited 90 with a merged deviation of 10, a pattern with a standard price shows
  // 90 in hand and one without shows 100. Corrections count in hand only where there is no
  // standard price.
  auto inHand = [&](const QString& all, const QString& hand) {
    return QStringLiteral(
               "(case when art_State = 0 then cast(0 as money) when mfp_HasStd = 0 then %1 else case when "
               "itr_TransKind in (%3) then cast(0 as money) else %2 end end)")
        .arg(all, hand, k);
  };
  InvParamsFieldExpr(dsd, "itr_DebPosInHand", inHand(allDeb, handDeb));
  InvParamsFieldExpr(dsd, "itr_CrePosInHand", inHand(allCre, handCre));
  InvParamsFieldExpr(dsd, "itr_DebInHand", inHand(pos0(allDeb), pos0(handDeb)));
  InvParamsFieldExpr(dsd, "itr_CreInHand", inHand(pos0(allCre), pos0(handCre)));

  // Six texts for three situations (correction, receipt, issue), each as debit and as credit.
  // Within a situation one is the exact negative of the other, which keeps the debit and credit
  // columns in balance.
  const QString devDebCorr = QStringLiteral("tr_Deb - tr_Cre + IsNull(itr_DiffInDevDebPos, 0)");
  const QString devCreCorr = QStringLiteral("tr_Cre - tr_Deb - IsNull(itr_DiffInDevDebPos, 0)");
  // A receipt priced 100 and debited 90 leaves 10 in deviation, to which the merged differences
  // are added.
  const QString devRcv = QStringLiteral("itr_Price - (tr_Deb - tr_Cre) + IsNull(itr_DiffInDevDebPos, 0)");
  const QString devExt = QStringLiteral("itr_Price - (tr_Cre - tr_Deb) - IsNull(itr_DiffInDevDebPos, 0)");
  const QString devDebExt = QStringLiteral("-(itr_Price - (tr_Cre - tr_Deb)) + IsNull(itr_DiffInDevDebPos, 0)");
  const QString devCreRcv = QStringLiteral("-(itr_Price - (tr_Deb - tr_Cre)) - IsNull(itr_DiffInDevDebPos, 0)");
  // Without a standard price the deviation is 0, because inHand has already counted it there;
  // giving it here too would count it twice.
  auto inDev = [&](const QString& corr, const QString& rcv, const QString& ext) {
    return QStringLiteral(
               "(case when (art_State = 0) or (mfp_HasStd = 0) then cast(0 as money) when itr_TransKind in (%4) then "
               "%1 when dbo.zsf_TransKindIsExt(itr_TransKind) = 0 then %2 else %3 end)")
        .arg(corr, rcv, ext, k);
  };
  const QString zero = QStringLiteral("cast(0 as money)");
  // Receipts into deviation: issues give 0, and a correction counts only when its voucher line is
  // a debit.
  InvParamsFieldExpr(
      dsd, "itr_RcvInDev",
      inDev(
          QStringLiteral("case when tr_Deb > 0 then tr_Deb + IsNull(itr_DiffInDevDebPos, 0) else cast(0 as money) end"),
          devRcv, zero));
  // The mirror of the one above: a correction counts when its voucher line is a credit, and
  // receipts give 0.
  InvParamsFieldExpr(
      dsd, "itr_ExtInDev",
      QStringLiteral("(case when (art_State = 0) or (mfp_HasStd = 0) then cast(0 as money) when itr_TransKind in "
                     "(%1) then case when tr_Cre > 0 then tr_Cre - IsNull(itr_DiffInDevDebPos, 0) else cast(0 as "
                     "money) end when dbo.zsf_TransKindIsExt(itr_TransKind) = 1 then %2 else cast(0 as money) end)")
          .arg(k, devExt));
  // The first pair is signed and the second cut at 0. A receipt priced 100 but debited 110 gives
  // -10 as signed debit, then 0 as debit and 10 as credit.
  InvParamsFieldExpr(dsd, "itr_DebPosInDev", inDev(devDebCorr, devRcv, devDebExt));
  InvParamsFieldExpr(dsd, "itr_CrePosInDev", inDev(devCreCorr, devCreRcv, devExt));
  InvParamsFieldExpr(dsd, "itr_DebInDev", inDev(pos0(devDebCorr), pos0(devRcv), pos0(devDebExt)));
  InvParamsFieldExpr(dsd, "itr_CreInDev", inDev(pos0(devCreCorr), pos0(devCreRcv), pos0(devExt)));

  // The cost conditions of BuildWhere read absorbed amounts under this same test, so the two joins
  // have to be switched on together with them.
  if (CostAbsorbCtrl != 0) {
    InvParamsJoin(dsd, "_InvATCIPriceSQ", true);
    InvParamsJoin(dsd, "_ACISQ", true);
  }
  // Only a definition that carries the cost fields has their expressions.
  if (dsd->FindField(QStringLiteral("icc_Amount")))
    SetCostCrossFieldExprs(dsd);
}

void TInvTransParams::DeclarePrintVars(TDataDef* dd) const {
  // The inherited variables are declared first, then the one for the unit, which only line reports
  // have.
  TInvArtsParams::DeclarePrintVars(dd);
  InvParamsDeclareVars(dd, {{307, "وضعيت واحد سنجش مقدار"}});
}

void TInvTransParams::GetPrintVarValue(int id, QVariant& value) const {
  // Only the unit text is answered here; every other id goes on to the base.
  if (id == 307)
    value = UnitCaptionText;
  else
    TInvArtsParams::GetPrintVarValue(id, value);
}

void TInvTransParams::BuildCaptions(bool withPrePeriod) {
  // The unit text is stored alongside the inherited captions, so one call prepares everything that
  // GetPrintVarValue reads from stored text.
  TInvArtsParams::BuildCaptions(withPrePeriod);
  UnitCaptionText = UnitCaption(SingleUnit, Unit);
}
