/*
 * Turns the user's choices for request sheets and request lines into SQL: join tables, field
 * expressions and where conditions on a data set definition. Defaults come from the user settings
 * in the constructors, and Assign copies a whole choice from another object. AddJoins supplies the
 * derived tables whose columns BuildWhere tests, so both must run on the same field values, and a
 * flag tested in one needs its join in the other. BuildCaptions stores the texts that
 * GetPrintVarValue later returns, so it comes first. The line class extends each step of the sheet
 * class by calling it before adding its own part.
 */
#include "inventory/base/ui/InvPreArtsParams.h"

#include "controls/OrvaFormatter.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvParams_p.h"

namespace {

QString ippText(const char* s) { return QString::fromUtf8(s); }

// The captions of the chosen states of a line field of the shared groups.
QString ippPickText(TDataSetDef* group, const char* field, int bits) {
  QString text;
  // Without the shared group or the field the text stays empty, so a caption can still be built
  // before the data module exists.
  if (group)
    if (const TDDField* f = group->FindField(QString::fromUtf8(field)))
      BitSetToPickText(f, text, bits);
  return text;
}

// The request lines of the bits of the chosen states.
int ippSettingsStates(const TSettings* s) { return s && s->InvPreTransParamsStateCtrl ? 1 : InvPreAllStates; }

}  // namespace

// ---- TInvPreArtsParams ----

TInvPreArtsParams::TInvPreArtsParams() {
  if (const TSettings* s = InvParamsSettings()) {
    // The stored choice of all fiscal years counts only while the user holds right 215, and all
    // departments only with 216; otherwise the list stays within one year and one department.
    SingleFY = !(s->InvPreTransParamsAllFYs && InvParamsHasRight(215));
    AllDepts = s->InvPreTransParamsAllDepts && InvParamsHasRight(216);
    HideClosedArts = s->InvPreTransParamsHideClosedArts;
    IncQrtArts = s->InvPreTransParamsIncQrts;
    FactoredCtrl = s->InvPreTransParamsFactoredCtrl;
  }
}

// Copies field by field, so a field added to the class must be added here too or it silently keeps
// its old value in the copy.
void TInvPreArtsParams::Assign(const TInvPreArtsParams& s) {
  AssignDocFields(s);
  PreArtKindKeys = s.PreArtKindKeys;
  StockCtrl = s.StockCtrl;
  HideClosedArts = s.HideClosedArts;
  IncQrtArts = s.IncQrtArts;
  SRevDisabled = s.SRevDisabled;
  FactoredCtrlFixed = s.FactoredCtrlFixed;
  FactoredCtrl = s.FactoredCtrl;
  FactoredCustomer = s.FactoredCustomer;
  ICStrict = s.ICStrict;
  PrePeriodStDate = s.PrePeriodStDate;
}

// Counts, for each request sheet, its lines in state 0 that ask for more than has been delivered.
// Deliveries are summed per request line before the join, so a line with several deliveries is
// still counted once.
QString TInvPreArtsParams::OpenIPASQL() const {
  const QString qrt = IncQrtArts ? QStringLiteral(" + IsNull(QAmount, 0)") : QString();
  // Only _InvQrtTranses lines that no inventory line refers to yet are added; one that has become
  // an inventory line is already in PAmount and would count twice.
  const QString qrtJoin =
      IncQrtArts ? QStringLiteral(
                       "left outer join ( select QKey = iqtr_InvPreTransKey, QAmount = Sum(iqtr_Amount) from "
                       "_InvQrtTranses left outer join _InvTranses on itr_InvQrtTransKey = iqtr_Key where "
                       "(iqtr_InvPreTransKey is not null) and (iqtr_State < 2) and (iqtr_Returned = 0) and (itr_Key is "
                       "null) group by iqtr_InvPreTransKey) _IQTRSQ on QKey = iptr_Key ")
                 : QString();
  // A line of 100 with 60 delivered is open, since 100 > 60; with another 40 in _InvQrtTranses and
  // IncQrtArts on, 100 > 100 fails and it counts as 0.
  return QStringLiteral(
             "(select OpenKey = iptr_InvPreArtKey, OpenTransCnt = Sum(case when (iptr_State = 0) and (iptr_Amount > "
             "(IsNull(PAmount, 0)%1)) then 1 else 0 end) from _InvPreTranses left outer join ( select PKey = "
             "itr_InvPreTransKey, PAmount = Sum(itr_Amount) from _InvTranses where itr_InvPreTransKey is not null "
             "group "
             "by itr_InvPreTransKey) PA on PKey = iptr_Key %2group by iptr_InvPreArtKey) OIPA ")
      .arg(qrt, qrtJoin);
}

// Counts, for each request sheet, the lines that still have something to invoice. ATAmnt is what
// inventory lines delivered for a request line, and ATNFAmnt the part of it that no sales line
// invoices.
QString TInvPreArtsParams::NFCSQL() const {
  // The customer narrows the count only where the system doesn't allow the customer and the centre
  // to differ.
  const bool customer = FactoredCustomer > 0 && !App().SysInf().AllowCustICMismatch;
  QString issued = InvParamsNotInvoicedCond();
  if (customer)
    AddAndCondition(
        issued, QStringLiteral("(itr_TransKind not in (6, 18, 30)) or (itr_InvCenterKey = %1)").arg(FactoredCustomer));
  // A line qualifies when delivered goods are not invoiced or, unless sales reversal is disabled
  // here or system-wide, when it is in state 0 and not fully delivered. With 100 requested, 40
  // delivered and all 40 invoiced, only the second test keeps it.
  QString open = QStringLiteral("(IsNull(ATNFAmnt, 0) > 0)");
  if (!SRevDisabled && !App().IsSalesRevDisabled())
    AddOrCondition(open, QStringLiteral("(iptr_State = 0) and (iptr_Amount > IsNull(ATAmnt, 0))"));
  // The brackets hold the two alternatives together before the kind condition is joined to them
  // with "and".
  open = QLatin1Char('(') + open + QLatin1Char(')');
  // A request line without a centre passes for any customer, because its null is replaced by the
  // customer's own key.
  const QString c = customer ? QStringLiteral("IsNull(iptr_InvCenterKey, %1) = %1").arg(FactoredCustomer) : QString();
  // The customer's centre limits the issue kinds only; the return kinds are added after it with
  // "or" and pass for every centre.
  auto kinds = [&](const QString& issue, const QString& ret) {
    QString k = issue;
    AddAndCondition(k, c);
    k = QLatin1Char('(') + k + QLatin1Char(')');
    AddOrCondition(k, ret);
    return k;
  };
  QString k;
  switch (FactoredCtrl) {
    case 2: k = kinds(QStringLiteral("(iptr_TransKind = 6)"), QStringLiteral("iptr_TransKind = 7")); break;
    case 3: k = kinds(QStringLiteral("(iptr_TransKind = 18)"), QStringLiteral("iptr_TransKind = 19")); break;
    default: k = kinds(QStringLiteral("(iptr_TransKind in (6, 18))"), QStringLiteral("iptr_TransKind in (7, 19)"));
  }
  AddAndCondition(open, k);
  return QStringLiteral(
             "(select NFKey = iptr_InvPreArtKey, NFTC = count(iptr_Key) from _InvPreTranses left outer join (select "
             "ATKey = itr_InvPreTransKey, ATAmnt = Sum(itr_Amount), ATNFAmnt = Sum(case when %1 then itr_Amount else "
             "cast(0 as money) end) from _InvTranses %3where itr_InvPreTransKey is not null group by "
             "itr_InvPreTransKey) ATSQ on ATKey = iptr_Key where %2 group by iptr_InvPreArtKey) NFTCSQ ")
      .arg(issued, open, InvParamsSalesJoins());
}

// Each join is forced by the same flag that makes BuildWhere use its columns. The SQL is set even
// when the flag is off, because InvParamsJoin returns the table either way.
void TInvPreArtsParams::AddJoins(TDataSetDef* dsd, bool) {
  if (!dsd)
    return;
  InvParamsJoin(dsd, "_InvCenters ica", HasCenterCodes());
  if (TDSDJoinTable* open = InvParamsJoin(dsd, "_OpenIPA", HideClosedArts))
    open->TableSQL = OpenIPASQL();
  if (TDSDJoinTable* nf = InvParamsJoin(dsd, "_NFCSQ", FactoredCtrl != 0))
    nf->TableSQL = NFCSQL();
}

void TInvPreArtsParams::BuildWhere(QString& where, bool withPrePeriod) const {
  // An empty list means no filter, while a list without a single valid integer comes back as "-1"
  // and matches no sheet.
  const QString keys = InvParamsKeyList(PreArtKindKeys);
  if (!keys.isEmpty())
    AddAndCondition(where, QStringLiteral("ipart_InvPreArtKindKey in (%1)").arg(keys));
  if (HasCenterCodes()) {
    QString codes;
    AddCodeRangeCond(codes, GetCenterCodeCol(), ICStCode, ICEndCode, ICCodePat);
    // Unless ICStrict is set, sheets without a centre code stay in the list whatever range was
    // chosen.
    AddAndCondition(where, ICStrict ? codes : QStringLiteral("(%1 is null) or (%2)").arg(GetCenterCodeCol(), codes));
  }
  if (!AllDepts)
    AddAndCondition(where, QStringLiteral("ipart_Dept = %1").arg(Dept));
  // The fiscal year is a limit of its own beside the date range below, so a range reaching outside
  // the year is cut to it.
  if (SingleFY)
    AddDateRangeCond(where, QStringLiteral("ipart_Date"), FYDate, FYEndDate());
  AddSeriesNumBoundCond(where, StSeriesNum, QStringLiteral("ipart_Series"), QStringLiteral("ipart_Num"), false);
  AddSeriesNumBoundCond(where, EndSeriesNum, QStringLiteral("ipart_Series"), QStringLiteral("ipart_Num"), true);
  // With the pre-period the rows start at PrePeriodStDate instead of StDate; the end is the same.
  AddDateRangeCond(where, QStringLiteral("ipart_Date"), withPrePeriod ? PrePeriodStDate : StDate, EndDate);
  // A sheet with no row in the derived table has a null count, which fails the comparison, so it
  // is hidden as well.
  if (HideClosedArts)
    AddAndCondition(where, QStringLiteral("OpenTransCnt > 0"));
  // Bit 1 of StockCtrl takes rows with a stock and bit 2 rows without one; 3 with all stocks needs
  // no condition. StockCtrl 3 with stock 5 gives rows of stock 5 or rows whose stock is null.
  if (StockCtrl != 3 || !AllStocks) {
    const QString col = GetStockKeyCol();
    QString stock;
    if (StockCtrl & 1)
      stock = QStringLiteral("(%1 is not null)").arg(col);
    if (!AllStocks)
      AddAndCondition(stock, QStringLiteral("%1 = %2").arg(col).arg(Stock));
    if (!stock.isEmpty())
      stock = QLatin1Char('(') + stock + QLatin1Char(')');
    if (StockCtrl & 2)
      AddOrCondition(stock, QStringLiteral("%1 is null").arg(col));
    AddAndCondition(where, stock);
  }
  if (FactoredCtrl != 0)
    AddAndCondition(where, QStringLiteral("IsNull(NFTC, 0) > 0"));
}

void TInvPreArtsParams::DeclarePrintVars(TDataDef* dd) const {
  // The ids 302, 303 and 306 must match those GetPrintVarValue hands to GetDocVar; 135 and 136 are
  // declared as dates by InvParamsDeclareVars, the others as text.
  InvParamsDeclareVars(dd, {{300, "سال مالي اخذ گزارش"},
                            {301, "محدوده تاريخ گزارش"},
                            {135, "تاريخ شروع محدوده گزارش"},
                            {136, "تاريخ خاتمه محدوده گزارش"},
                            {302, "محدوده شماره/سري برگهها"},
                            {303, "انبار گزارش"},
                            {306, "بخش (شعبه) برگههاي درخواست"}});
}

void TInvPreArtsParams::GetPrintVarValue(int id, QVariant& value) const { GetDocVar(id, 302, 303, 306, value); }

void TInvPreArtsParams::BuildCaptions(bool withPrePeriod) { BuildDocCaptions(withPrePeriod, PrePeriodStDate); }

TDateTime TInvPreArtsParams::LastDateInFY() const {
  const TDateTime next = App().SysInf().NextFiscalYearStart(FYDate);
  // The upper bound is one millisecond before the next fiscal year, as a day has 86400000 of them,
  // so the last day is covered in full.
  return App().GetLastInvPreArtDateBetween(AllDepts ? 0 : Dept, FYDate, next - 1.0 / 86400000.0);
}

TDateTime TInvPreArtsParams::LastDate() const { return App().GetLastInvPreArtDate(AllDepts ? 0 : Dept); }

QString TInvPreArtsParams::RangeCaption() const {
  QString end = ippText("انتها");
  // An open end is worded as the end, followed by the date of the last sheet in brackets when
  // there is one.
  if (EndDate > 0)
    end = SolarDateText(EndDate);
  else if (const TDateTime last = SingleFY ? LastDateInFY() : LastDate(); last > 0)
    end += QStringLiteral(" (") + SolarDateText(last) + QLatin1Char(')');
  const QString year =
      SingleFY ? ippText("سال مالي ") + App().SysInf().GetYearText(FYDate) : ippText("تمام سالهاي مالي");
  return ippText("از %1 تا %2 (%3)").arg(StDate > 0 ? SolarDateText(StDate) : ippText("ابتدا"), end, year);
}

// ---- TInvPreTransParams ----

TInvPreTransParams::TInvPreTransParams() {
  // The base constructor has already read these from the settings. They filter whole sheets, so
  // they are cleared here, and the line's own fields below take their values from the settings
  // instead.
  HideClosedArts = false;
  IncQrtArts = false;
  FactoredCtrl = 0;
  const TSettings* s = InvParamsSettings();
  States = ippSettingsStates(s);
  if (s) {
    // 1 keeps confirmed lines only; 3 adds no condition in BuildWhere.
    ConfirmedCtrl = s->InvPreTransParamsConfirmedOnly ? 1 : 3;
    HasRemain = s->InvPreTransParamsHideNoRemains;
    LineIncQrtArts = s->InvPreTransParamsIncQrts;
    NotInvoiced = s->InvPreTransParamsHideSolds;
  }
}

// Accepts a plain sheet choice too: the sheet fields are copied and the line fields keep their
// present values. The captions are not copied, so BuildCaptions has to run on the copy.
void TInvPreTransParams::Assign(const TInvPreArtsParams& source) {
  TInvPreArtsParams::Assign(source);
  const auto* s = dynamic_cast<const TInvPreTransParams*>(&source);
  if (!s)
    return;
  MatStCode = s->MatStCode;
  MatEndCode = s->MatEndCode;
  MatCodePat = s->MatCodePat;
  TransKinds = s->TransKinds;
  BatchCtrl = s->BatchCtrl;
  BatchStCode = s->BatchStCode;
  BatchEndCode = s->BatchEndCode;
  States = s->States;
  ReservedCtrl = s->ReservedCtrl;
  ConfirmedCtrl = s->ConfirmedCtrl;
  HasRemain = s->HasRemain;
  LineIncQrtArts = s->LineIncQrtArts;
  SingleUnit = s->SingleUnit;
  Unit = s->Unit;
  ExclInvTransKey = s->ExclInvTransKey;
  ExclQrtTransKey = s->ExclQrtTransKey;
  ExclSalesTransKey = s->ExclSalesTransKey;
  ExclSalesAuxTransKey = s->ExclSalesAuxTransKey;
  NotInvoiced = s->NotInvoiced;
}

void TInvPreTransParams::BuildWhere(QString& where, bool withPrePeriod) const {
  TInvPreArtsParams::BuildWhere(where, withPrePeriod);
  AddCodeRangeCond(where, QStringLiteral("mat_Code"), MatStCode, MatEndCode, MatCodePat);
  if (TransKinds != InvPreAllTransKinds)
    AddAndCondition(where, InvParamsKindCond(QStringLiteral("iptr_TransKind"), TransKinds));
  // The condition comes back empty for every line, and as "1 = 0" when neither batch bit is set,
  // which lists nothing.
  AddAndCondition(where, InvParamsBatchCond(QStringLiteral("iptr_InvBatchKey"), BatchCtrl, BatchStCode, BatchEndCode));
  if (States != InvPreAllStates)
    AddAndCondition(where, InvParamsBitCond(QStringLiteral("iptr_State"), States));
  // 1 asks for rows with the flag set and 2 for rows with it clear; other values leave the column
  // untested.
  auto flag = [&](const char* column, int ctrl) {
    if (ctrl == 1 || ctrl == 2)
      AddAndCondition(where, QStringLiteral("%1 = %2").arg(QLatin1String(column)).arg(ctrl == 1 ? 1 : 0));
  };
  flag("iptr_Reserved", ReservedCtrl);
  flag("iptr_Confirmed", ConfirmedCtrl);
  // The totals are null for a line without deliveries, so IsNull makes them 0 and the whole
  // requested amount counts as remaining.
  if (HasRemain)
    AddAndCondition(where, LineIncQrtArts
                               ? QStringLiteral("iptr_Amount > (IsNull(iptrm_Amount, 0) + IsNull(iqtrm_Amount, 0))")
                               : QStringLiteral("iptr_Amount > IsNull(iptrm_Amount, 0)"));
  // Keeps a line delivered beyond what sales lines refer to, or not fully delivered and not in
  // state 1. With 100 requested, 60 delivered and 60 invoiced it stays in state 0 but drops out in
  // state 1.
  if (NotInvoiced)
    AddAndCondition(where, QStringLiteral("(IsNull(iptrm_Amount, 0) > IsNull(iptrm_FcAmount, 0)) or ((iptr_State <> "
                                          "1) and (iptr_Amount > IsNull(iptrm_Amount, 0)))"));
  // The unit may be the main unit of the goods, the minor unit of the line or another minor unit
  // of the goods; lines that can't be expressed in it are left out.
  if (SingleUnit)
    AddAndCondition(where, QStringLiteral("(mat_Unit = %1) or (iptr_MinorUnit = %1) or (mmu_Unit = %1)").arg(Unit));
}

// Totals the inventory lines of each request line, with the part sales lines refer to in the Fc
// columns. Excluding the inventory line being edited frees its amount: a line of 40 on a request
// of 100 leaves 100, not 60. The sales exclusions lower the Fc columns only.
QString TInvPreTransParams::IPTRemainSQL() const {
  const QString inv = ExclInvTransKey > 0 ? QStringLiteral("and (itr_Key <> %1) ").arg(ExclInvTransKey) : QString();
  return QStringLiteral(
             "(select iptrm_Key = itr_InvPreTransKey, iptrm_Amount = Sum(itr_Amount), iptrm_MinorAmount = "
             "Sum(itr_MinorAmount), iptrm_FcAmount = Sum(case when itr_SalesRefedKey is null then cast(0 as money) "
             "else itr_Amount end), iptrm_FcMinorAmount = Sum(case when itr_SalesRefedKey is null then cast(0 as "
             "money) else itr_MinorAmount end) from _InvTranses left outer join %1 _STRefedSQ on itr_Key = "
             "itr_SalesRefedKey where (itr_InvPreTransKey is not null) %2group by itr_InvPreTransKey) X")
      .arg(InvParamsSalesRefsSQL(ExclSalesTransKey, 0, ExclSalesAuxTransKey), inv);
}

// Totals the _InvQrtTranses lines with no inventory line yet, so that their amounts can be added
// to those of IPTRemainSQL without overlap.
QString TInvPreTransParams::IQTRemainSQL() const {
  const QString excl = ExclQrtTransKey > 0 ? QStringLiteral("and (iqtr_Key <> %1) ").arg(ExclQrtTransKey) : QString();
  return QStringLiteral(
             "(select iqtrm_Key = iqtr_InvPreTransKey, iqtrm_Amount = Sum(iqtr_Amount), iqtrm_MinorAmount = "
             "Sum(iqtr_MinorAmount) from _InvQrtTranses left outer join _InvTranses on itr_InvQrtTransKey = iqtr_Key "
             "where (iqtr_InvPreTransKey is not null) and (iqtr_State < 2) and (iqtr_Returned = 0) and (itr_Key is "
             "null) %1group by iqtr_InvPreTransKey) XQ")
      .arg(excl);
}

void TInvPreTransParams::AddJoins(TDataSetDef* dsd, bool withPrePeriod) {
  if (!dsd)
    return;
  TInvPreArtsParams::AddJoins(dsd, withPrePeriod);
  // Any code bound or pattern needs mat_Code, and a single unit needs mat_Unit, so either one
  // forces the goods table.
  const bool goods = !MatStCode.isEmpty() || !MatEndCode.isEmpty() || !MatCodePat.isEmpty();
  InvParamsJoin(dsd, "_Mats", goods || SingleUnit);
  // The minor units are matched only when neither the main unit nor the line's own minor unit is
  // the chosen one; otherwise goods with several minor units would repeat the line.
  if (TDSDJoinTable* mu = InvParamsJoin(dsd, "_MatMinorUnits", SingleUnit))
    mu->JoinExp = SingleUnit ? QStringLiteral(
                                   "(mmu_MatKey = mat_Key) and (mat_Unit <> %1) and "
                                   "(IsNull(iptr_MinorUnit, -1) <> %1)")
                                   .arg(Unit)
                             : QStringLiteral("Something wrong!");
  // Amounts already held in the chosen unit are taken as they are, the rest converted. For an
  // amount of 10 and a factor of 2.5 the result is 25 when mmu_PerMainUnit is 0 and 4 otherwise; a
  // zero factor gives null.
  InvParamsFieldExpr(dsd, "iptr_EffAmount",
                     SingleUnit ? QStringLiteral("(case when mat_Unit = %1 then iptr_Amount when iptr_MinorUnit = %1 "
                                                 "then iptr_MinorAmount when mmu_PerMainUnit = 0 then iptr_Amount * "
                                                 "{factor} else iptr_Amount / {factor} end)")
                                      .arg(Unit)
                                : QStringLiteral("cast(NULL as money)"));
  InvParamsFieldExpr(dsd, "iptr_EffUnit", SingleUnit ? QString::number(Unit) : QStringLiteral("NULL"));
  // Both HasRemain and NotInvoiced read the iptrm columns in BuildWhere, so either one forces this
  // join.
  if (TDSDJoinTable* rem = InvParamsJoin(dsd, "_IPTRemain", HasRemain || NotInvoiced)) {
    rem->JoinExp = QStringLiteral("iptr_Key = iptrm_Key");
    rem->JoinKind = jkLeftOuter;
    rem->TableSQL = IPTRemainSQL();
  }
  if (TDSDJoinTable* q = InvParamsJoin(dsd, "_IQTRemain", LineIncQrtArts)) {
    q->JoinExp = QStringLiteral("iptr_Key = iqtrm_Key");
    q->JoinKind = jkLeftOuter;
    q->TableSQL = IQTRemainSQL();
    // The remainder fields name _IQTRemain as their join table but read the iptrm columns as well,
    // so _IPTRemain is tied to it here.
    q->NestedJTName = LineIncQrtArts ? QStringLiteral("_IPTRemain") : QString();
  }
  // Sets the expression and its join table together, since each expression reads columns of the
  // table named with it. For 100 requested, 30 delivered and 20 in _InvQrtTranses the remainder is
  // 50 with LineIncQrtArts and 70 without.
  auto remain = [&](const char* name, const QString& withQrt, const QString& without) {
    if (TDDField* f = dsd->FindField(QString::fromUtf8(name))) {
      f->SQLExpr = LineIncQrtArts ? withQrt : without;
      f->SetJoinTableName(LineIncQrtArts ? QStringLiteral("_IQTRemain") : QStringLiteral("_IPTRemain"));
    }
  };
  remain("iptr_Remain", QStringLiteral("iptr_Amount - IsNull(iptrm_Amount, 0) - IsNull(iqtrm_Amount, 0)"),
         QStringLiteral("iptr_Amount - IsNull(iptrm_Amount, 0)"));
  // A line without a minor unit gets null rather than 0, which would read as fully delivered.
  remain("iptr_MinorRemain",
         QStringLiteral("(case when iptr_MinorUnit is null then cast(null as money) else iptr_MinorAmount - "
                        "IsNull(iptrm_MinorAmount, 0) - IsNull(iqtrm_MinorAmount, 0) end)"),
         QStringLiteral("(case when iptr_MinorUnit is null then cast(null as money) else iptr_MinorAmount - "
                        "IsNull(iptrm_MinorAmount, 0) end)"));
  InvParamsJoin(dsd, "_InvCenters ica", true);
  InvParamsJoin(dsd, "_InvCenters ict", true);
  // Mirrors InvParamsBatchCond, which tests ib_Code only when bit 1 is set and a code bound is
  // above 0.
  InvParamsJoin(dsd, "_InvBatches", (BatchCtrl & 1) && (BatchStCode > 0 || BatchEndCode > 0));
}

void TInvPreTransParams::DeclarePrintVars(TDataDef* dd) const {
  TInvPreArtsParams::DeclarePrintVars(dd);
  InvParamsDeclareVars(dd, {{304, "وضعيت رخدادها"}, {305, "وضعيت واحد سنجش مقدار"}});
}

// The two line texts are those stored by the last BuildCaptions; other ids go to the sheet class.
void TInvPreTransParams::GetPrintVarValue(int id, QVariant& value) const {
  switch (id) {
    case 304: value = StatesCaption; break;
    case 305: value = UnitCaptionText; break;
    default: TInvPreArtsParams::GetPrintVarValue(id, value);
  }
}

// Names the chosen states and adds in brackets which limits apply, joined by a comma when both
// HasRemain and NotInvoiced are on. Call it again after a change of the choices, or the printed
// texts keep the old ones.
void TInvPreTransParams::BuildCaptions(bool withPrePeriod) {
  TInvPreArtsParams::BuildCaptions(withPrePeriod);
  StatesCaption =
      ippPickText(InvCommonDD_DM ? InvCommonDD_DM->dsd_InvPreTransesComplete : nullptr, "iptr_State", States);
  QStringList only;
  if (HasRemain)
    only << ippText("داراي مانده");
  if (NotInvoiced)
    only << ippText("فاكتور نشده");
  if (!only.isEmpty())
    StatesCaption += ippText(" (فقط رخدادهاي درخواست %1)").arg(only.join(ippText("، ")));
  UnitCaptionText = UnitCaption(SingleUnit, Unit);
}
