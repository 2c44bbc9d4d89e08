/*
 * Turns the filters of the temporary-receipt lists into SQL pieces and print texts: joins and
 * computed fields on a run-time definition, conditions added to a where text, and captions behind
 * the print variables. The sheet class covers the sheet's own columns; the line class runs the
 * sheet version of a step first and then adds what concerns the lines. AddJoins and BuildWhere
 * read the same members, so both must run with the same settings: several conditions name columns
 * that exist in the query only after AddJoins has switched their table on. Print values come from
 * stored captions, so BuildCaptions has to run before they are asked for.
 */
#include "inventory/base/ui/InvQrtArtsParams.h"

#include "controls/OrvaFormatter.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvParams_p.h"

namespace {

QString iqpText(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// ---- TInvQrtArtsParams ----

TInvQrtArtsParams::TInvQrtArtsParams() {
  // Without settings the members keep the values they were declared with.
  if (const TSettings* s = InvParamsSettings()) {
    // A saved wish for every fiscal year counts only together with right 215; lacking either, the
    // list stays within one year. The department choice below works the same way with right 216.
    SingleFY = !(s->InvQrtTransParamsAllFYs && InvParamsHasRight(215));
    AllDepts = s->InvQrtTransParamsAllDepts && InvParamsHasRight(216);
    StateCntCtrl = s->InvQrtTransParamsStateCntCtrl;
  }
}

void TInvQrtArtsParams::Assign(const TInvQrtArtsParams& s) {
  AssignDocFields(s);
  StateCntCtrl = s.StateCntCtrl;
  StateCntCtrlLocked = s.StateCntCtrlLocked;
}

// Gives one row per sheet that has lines, with its lines counted by state. The outer join keeps
// lines without an inventory line, and a null itr_Key then marks a line still to be received. A
// sheet with two lines in state 1, one of them already received, and one unreturned line in state
// 0 gives IQSRctCnt 1 and IQSInspCnt 1, if none was moved to the next year.
QString TInvQrtArtsParams::IQSSQL() {
  // Lines moved to the next fiscal year count for none of the needs.
  return QStringLiteral(
      "(select IQSArtKey = iqtr_InvQrtArtKey, IQSRctCnt = Sum(case when (iqtr_State = 1) and (itr_Key is null) and "
      "(iqtr_MovedToNFY = 0) then 1 else 0 end), IQSInspCnt = Sum(case when (iqtr_State = 0) and (iqtr_Returned = 0) "
      "and (iqtr_MovedToNFY = 0) then 1 else 0 end), IQSRetCnt = Sum(case when (iqtr_State = 2) and (iqtr_Returned = "
      "0) and (iqtr_MovedToNFY = 0) then 1 else 0 end), IQSRetedCnt = Sum(case when iqtr_Returned = 1 then 1 else 0 "
      "end), IQSCnt = Count(iqtr_Key) from _InvQrtTranses left outer join _InvTranses on itr_InvQrtTransKey = "
      "iqtr_Key group by iqtr_InvQrtArtKey) _IQSSQ");
}

void TInvQrtArtsParams::AddJoins(TDataSetDef* dsd) {
  if (!dsd)
    return;
  InvParamsJoin(dsd, "_InvCenters ica", HasCenterCodes());
  // The grouped count table is switched on just for a count filter, and its text is set here
  // because BuildWhere tests its columns.
  if (TDSDJoinTable* j = InvParamsJoin(dsd, "_IQSSQ", StateCntCtrl != 0))
    j->TableSQL = IQSSQL();
}

void TInvQrtArtsParams::BuildWhere(QString& where) const {
  // The column comes from a virtual method, so the same call filters the sheet's centre here and
  // the line's centre in the derived class. The stock condition below works the same way.
  AddCodeRangeCond(where, GetCenterCodeCol(), ICStCode, ICEndCode, ICCodePat);
  if (!AllDepts)
    AddAndCondition(where, QStringLiteral("(iqart_Dept = %1)").arg(Dept));
  // The year's bounds are added beside StDate and EndDate, not instead of them, so a sheet must
  // satisfy both ranges.
  if (SingleFY)
    AddDateRangeCond(where, QStringLiteral("iqart_Date"), FYDate, FYEndDate());
  // The last argument tells the lower bound (false) from the upper one (true).
  AddSeriesNumBoundCond(where, StSeriesNum, QStringLiteral("iqart_Series"), QStringLiteral("iqart_Num"), false);
  AddSeriesNumBoundCond(where, EndSeriesNum, QStringLiteral("iqart_Series"), QStringLiteral("iqart_Num"), true);
  AddDateRangeCond(where, QStringLiteral("iqart_Date"), StDate, EndDate);
  if (!AllStocks)
    AddAndCondition(where, QStringLiteral("(%1 = %2)").arg(GetStockKeyCol()).arg(Stock));
  // The order follows StateCntCtrl from 1 on: value 2 picks counts[1], the sheets with a line
  // waiting for inspection. Value 0 adds no condition.
  static const char* const counts[] = {"(IQSRctCnt > 0)", "(IQSInspCnt > 0)", "(IQSRetCnt > 0)", "(IQSRetedCnt > 0)"};
  if (StateCntCtrl >= 1 && StateCntCtrl <= 4)
    AddAndCondition(where, QLatin1String(counts[StateCntCtrl - 1]));
}

void TInvQrtArtsParams::DeclarePrintVars(TDataDef* dd) const {
  // The ids 302 to 304 declared here must agree with those GetPrintVarValue hands to GetDocVar.
  InvParamsDeclareVars(dd, {{300, "سال مالي اخذ گزارش"},
                            {301, "محدوده تاريخ گزارش"},
                            {135, "تاريخ شروع محدوده گزارش"},
                            {136, "تاريخ خاتمه محدوده گزارش"},
                            {302, "محدوده شماره/سري برگهها"},
                            {303, "انبار گزارش"},
                            {304, "بخش (شعبه) برگههاي رسيد موقت"}});
}

void TInvQrtArtsParams::GetPrintVarValue(int id, QVariant& value) const { GetDocVar(id, 302, 303, 304, value); }

void TInvQrtArtsParams::BuildCaptions() { BuildDocCaptions(false, 0); }

QString TInvQrtArtsParams::RangeCaption() const {
  QString end = iqpText("انتها");
  // Department 0 asks the date lookups below for the last sheet without a department limit.
  const int dept = AllDepts ? 0 : Dept;
  if (EndDate > 0) {
    end = SolarDateText(EndDate);
  } else {
    const TDateTime next = App().SysInf().NextFiscalYearStart(FYDate);
    // Dates count in days, and a day has 86400000 milliseconds, so the upper bound is one
    // millisecond before the next fiscal year starts. A sheet dated at that start belongs to the
    // next year.
    const TDateTime last = SingleFY ? App().GetLastInvQrtArtDateBetween(dept, FYDate, next - 1.0 / 86400000.0)
                                    : App().GetLastInvQrtArtDate(dept);
    // A zero date means no sheet was found, and the open end then stays without a date in
    // brackets.
    if (last > 0)
      end += QStringLiteral(" (") + SolarDateText(last) + QLatin1Char(')');
  }
  const QString year =
      SingleFY ? iqpText("سال مالي ") + App().SysInf().GetYearText(FYDate) : iqpText("تمام سالهاي مالي");
  return iqpText("از %1 تا %2 (%3)").arg(StDate > 0 ? SolarDateText(StDate) : iqpText("ابتدا"), end, year);
}

// ---- TInvQrtTransParams ----

TInvQrtTransParams::TInvQrtTransParams() {
  // The base constructor has just loaded this from the settings of the sheet list; the line list
  // starts without a count filter.
  StateCntCtrl = 0;
  if (const TSettings* s = InvParamsSettings()) {
    States = s->IQTPStateCtrl;
    RctCtrl = s->IQTPRctCtrl;
    ReturnedCtrl = s->IQTPRetCtrl;
    MovedCtrl = s->IQTPMNFYCtrl;
  }
}

void TInvQrtTransParams::Assign(const TInvQrtArtsParams& source) {
  TInvQrtArtsParams::Assign(source);
  // A source that is only a sheet parameter set passes on the shared fields and leaves the line
  // filters here as they were. StatesCaption and UnitCaptionText are not copied, so the copy needs
  // its own BuildCaptions.
  const auto* s = dynamic_cast<const TInvQrtTransParams*>(&source);
  if (!s)
    return;
  MatStCode = s->MatStCode;
  MatEndCode = s->MatEndCode;
  MatCodePat = s->MatCodePat;
  TransKinds = s->TransKinds;
  AllowedTransKinds = s->AllowedTransKinds;
  BatchCtrl = s->BatchCtrl;
  BatchStCode = s->BatchStCode;
  BatchEndCode = s->BatchEndCode;
  States = s->States;
  SingleUnit = s->SingleUnit;
  Unit = s->Unit;
  ExclInvTransKey = s->ExclInvTransKey;
  RctCtrl = s->RctCtrl;
  ReturnedCtrl = s->ReturnedCtrl;
  MovedCtrl = s->MovedCtrl;
}

void TInvQrtTransParams::BuildWhere(QString& where) const {
  TInvQrtArtsParams::BuildWhere(where);
  AddCodeRangeCond(where, QStringLiteral("mat_Code"), MatStCode, MatEndCode, MatCodePat);
  // A full mask adds no condition, which also keeps the where text short for the default settings.
  if (TransKinds != InvQrtAllTransKinds)
    AddAndCondition(where, InvParamsKindCond(QStringLiteral("iqtr_TransKind"), TransKinds));
  AddAndCondition(where, InvParamsBatchCond(QStringLiteral("iqtr_InvBatchKey"), BatchCtrl, BatchStCode, BatchEndCode));
  if (States != InvQrtAllStates)
    AddAndCondition(where, InvParamsBitCond(QStringLiteral("iqtr_State"), States));
  // For this control and MovedCtrl, 1 asks for the marked lines, 2 for the unmarked ones, and 3
  // leaves both in.
  if (ReturnedCtrl != 3)
    AddAndCondition(where, QStringLiteral("iqtr_Returned = %1").arg(ReturnedCtrl == 2 ? 0 : 1));
  // The tested column is produced by the derived table of RctTransesArtsSQL, which AddJoins
  // switches on for these same two values.
  if (RctCtrl == 1)
    AddAndCondition(where, QStringLiteral("iqtr_InvRctTransKey is not null"));
  else if (RctCtrl == 2)
    AddAndCondition(where, QStringLiteral("iqtr_InvRctTransKey is null"));
  if (MovedCtrl != 3)
    AddAndCondition(where, QStringLiteral("iqtr_MovedToNFY = %1").arg(MovedCtrl == 2 ? 0 : 1));
  // Keeps the lines that can be stated in the wanted unit: it is the main unit of the goods, the
  // line's own minor unit or a further minor unit of the goods.
  if (SingleUnit)
    AddAndCondition(where, QStringLiteral("(mat_Unit = %1) or (iqtr_MinorUnit = %1) or (mmu_Unit = %1)").arg(Unit));
}

QString TInvQrtTransParams::RctTransesArtsSQL() const {
  // Inner joins drop inventory lines without a sheet. With ExclInvTransKey set, that one inventory
  // line is left out, so a temporary line received by it alone counts as not yet received, as is
  // needed while that receipt is being edited.
  return QStringLiteral(
             "(select IRTAKey = itr_InvQrtTransKey, iqtr_InvRctArtKey = iart_Key, iqtr_InvRctArtKindKey = "
             "iart_InvArtKindKey, iqtr_InvRctTransKey = itr_Key, iqtr_InvRctArtNum = art_Num, "
             "iqtr_InvRctArtNumInDept = art_NumInDept, iqtr_InvRctDate = art_Date, iqtr_InvRctSeriesNum = "
             "cast(iart_Series as varchar(10)) + '/' + cast(iart_Num as varchar(10)) from _InvTranses inner join "
             "_InvArts on itr_ArtKey = iart_ArtKey inner join _Arts on itr_ArtKey = art_Key %1) IRTA ")
      .arg(ExclInvTransKey > 0 ? QStringLiteral("where itr_Key <> %1").arg(ExclInvTransKey) : QString());
}

void TInvQrtTransParams::AddJoins(TDataSetDef* dsd) {
  if (!dsd)
    return;
  TInvQrtArtsParams::AddJoins(dsd);
  // The code conditions of BuildWhere name mat_Code and the unit expressions name mat_Unit, so
  // either need brings in the goods table.
  const bool goods = !MatStCode.isEmpty() || !MatEndCode.isEmpty() || !MatCodePat.isEmpty();
  InvParamsJoin(dsd, "_Mats", goods || SingleUnit);
  // The minor unit table is matched just for lines whose main and own minor unit both differ from
  // the wanted one. IsNull turns a missing minor unit into -1, since a comparison with null would
  // not be true and would lose the match.
  if (TDSDJoinTable* mu = InvParamsJoin(dsd, "_MatMinorUnits", SingleUnit))
    mu->JoinExp = SingleUnit ? QStringLiteral(
                                   "(mmu_MatKey = mat_Key) and (mat_Unit <> %1) and "
                                   "(IsNull(iqtr_MinorUnit, -1) <> %1)")
                                   .arg(Unit)
                             : QStringLiteral("Something wrong!");
  // The amount in the wanted unit is taken from the line where one of its own units fits, and is
  // converted otherwise. For amount 10 and factor 4, mmu_PerMainUnit 0 gives 40 and another value
  // gives 2.5. Without a single unit the field is a typed null.
  InvParamsFieldExpr(dsd, "iqtr_EffAmount",
                     SingleUnit ? QStringLiteral("(case when mat_Unit = %1 then iqtr_Amount when iqtr_MinorUnit = %1 "
                                                 "then iqtr_MinorAmount when mmu_PerMainUnit = 0 then iqtr_Amount * "
                                                 "{factor} else iqtr_Amount / {factor} end)")
                                      .arg(Unit)
                                : QStringLiteral("cast(NULL as money)"));
  InvParamsFieldExpr(dsd, "iqtr_EffUnit", SingleUnit ? QString::number(Unit) : QStringLiteral("NULL"));
  // The receipt condition reads the receipt of each line.
  if (TDSDJoinTable* rct = InvParamsJoin(dsd, "_InvRctTransesArts", RctCtrl == 1 || RctCtrl == 2))
    rct->TableSQL = RctTransesArtsSQL();
  // The base step uses the alias ica for the sheet's centre; ict is the line's centre, which
  // GetCenterCodeCol names here.
  InvParamsJoin(dsd, "_InvCenters ict", HasCenterCodes());
  InvParamsJoin(dsd, "_InvBatches", (BatchCtrl & 1) && (BatchStCode > 0 || BatchEndCode > 0));
}

void TInvQrtTransParams::DeclarePrintVars(TDataDef* dd) const {
  TInvQrtArtsParams::DeclarePrintVars(dd);
  InvParamsDeclareVars(dd, {{305, "وضعيت رخدادها"}, {306, "وضعيت واحد سنجش مقدار"}});
}

void TInvQrtTransParams::GetPrintVarValue(int id, QVariant& value) const {
  switch (id) {
    case 305: value = StatesCaption; break;
    case 306: value = UnitCaptionText; break;
    default: TInvQrtArtsParams::GetPrintVarValue(id, value);
  }
}

void TInvQrtTransParams::BuildCaptions() {
  TInvQrtArtsParams::BuildCaptions();
  StatesCaption.clear();
  // Without the module or the field the caption stays empty instead of keeping the text of an
  // earlier call.
  if (InvCommonDD_DM && InvCommonDD_DM->dsd_InvQrtTransesComplete)
    if (const TDDField* f = InvCommonDD_DM->dsd_InvQrtTransesComplete->FindField(QStringLiteral("iqtr_State")))
      BitSetToPickText(f, StatesCaption, States);
  UnitCaptionText = UnitCaption(SingleUnit, Unit);
}
