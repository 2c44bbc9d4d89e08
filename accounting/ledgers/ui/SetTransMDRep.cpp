/*
 * Lists and prints the voucher lines of the members of an account set or a detail set, with one
 * parameter class behind both screen and paper. An opener asks for the right, makes the frame and
 * gives it the set key, voucher choice and filter; the parameters then write the join from lines
 * to members, and the frame confirms that the set still exists. For printing, the frame's
 * parameters are copied into a template, which recalculates the current master as it steps through
 * the data. The definitions come from SetTransDD, so that module must be created first.
 */
#include "accounting/ledgers/ui/SetTransMDRep.h"

#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/SetMemberJoin.h"
#include "accounting/ledgers/ui/SetReports_p.h"
#include "accounting/ledgers/ui/SetTransDD_DM.h"
#include "accounting/ledgers/ui/SetTransMDRepDlg.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TSetTransMDRepCDSFrame, TTransMDRepCDSFrame, nullptr, [](TClassBuilder<TSetTransMDRepCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TAccSetTransMDRepCDSFrame, TSetTransMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TAccSetTransMDRepCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetSetTransMDRepCDSFrame, TSetTransMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TDetSetTransMDRepCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TSetTransMDRepPrnTmpl, TSetMemberPrnTmpl, nullptr, [](TClassBuilder<TSetTransMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccSetTransMDRepPrnTmpl, TSetTransMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TAccSetTransMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetSetTransMDRepPrnTmpl, TSetTransMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TDetSetTransMDRepPrnTmpl>&) {})

using namespace transmdreps;

namespace {

constexpr int StmrAccSetImage = 30, StmrDetSetImage = 44;

TDataDef* stmrDataDefOf(bool detail) {
  TSetTransDD_DM& m = SetTransDD();
  return detail ? m.dd_DetSetTrans : m.dd_AccSetTrans;
}

TDataSetDef* stmrLinesDefOf(bool detail) {
  TSetTransDD_DM& m = SetTransDD();
  return detail ? m.dsd_DetSetTranses : m.dsd_AccSetTranses;
}

template <class Dlg>
Dlg* stmrCaptioned(const char* caption) {
  auto* d = Create<Dlg>(nullptr);
  d->SetText(u(caption));
  return d;
}

}  // namespace

// ---- parameters ----

TSetTransMDRepParams::TSetTransMDRepParams(bool detail)
    : TTransMDRepParams(stmrDataDefOf(detail), stmrLinesDefOf(detail), false,
                        detail ? StmrDetSetImage : StmrAccSetImage, detail ? DetSetTransKind : AccSetTransKind),
      Detail(detail) {
  // A set prints even without lines; the user's option for other reports
  // is left alone.
  ForcePrintEmptyMasters();
}

// The unchecked cast holds because CreateMasterParams makes nothing but set masters; an override
// returning another kind would break it.
TMstSetParams& TSetTransMDRepParams::Set() { return static_cast<TMstSetParams&>(MasterParams()); }

// Depends on Detail, which is initialized after the base class, so the master must not be
// requested from a base constructor.
std::unique_ptr<TBaseMstParams> TSetTransMDRepParams::CreateMasterParams() {
  if (Detail)
    return std::make_unique<TMstDetSetParams>();
  return std::make_unique<TMstAccSetParams>();
}

// Adjusts the inherited lines statement so that a line appears once for each member covering it.
// With members "11" and "1101", a line on account "110105" is listed twice; if the set lists "11"
// two times, that member still counts once.
void TSetTransMDRepParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  TTransMDRepParams::SetDetailTableSQL(linesDef);
  SetDistinctSetLines(linesDef, Detail, false);
  if (!Detail) {
    SetJoinExpression(linesDef, QStringLiteral("_Accs ast"),
                      SetMemberCodeJoin(QStringLiteral("ac.acc_Code"), QStringLiteral("ast.acc_Code")));
    return;
  }
  const TArtParams& a = ArtParams();
  // The accounts are needed here for a group-account restriction, whose condition AddDetailFilter
  // adds. The flag is written both ways, so a restriction removed since the last run also drops
  // its forced join.
  setAlwaysJoint(linesDef, QStringLiteral("_Accs ac"), a.IsGroupAcc());
  // The member join below names the alias of every chosen level, so each of those tables must be
  // joined even if no column or filter uses it.
  for (int n = 1; n <= 5; ++n)
    setAlwaysJoint(linesDef, QStringLiteral("_Dets d%1").arg(n), a.HasDetLevel(n));
  // DetLevels of 5 (binary 101) means levels 1 and 3, giving "(d1 ...) or (d3 ...)". With no level
  // chosen the condition is "1 = 0" and no line matches.
  SetJoinExpression(linesDef, QStringLiteral("_Dets dst"), DetSetMemberJoin(a.DetLevels, QStringLiteral("dst.det_Code")));
}

void TSetTransMDRepParams::AddDetailFilter(QString& where) {
  TTransMDRepParams::AddDetailFilter(where);
  // An account set already selects its accounts by membership, so the account restriction applies
  // to detail sets alone.
  if (Detail)
    ArtParams().AddAccWhere(where);
}

// Sets the key to itself to have it looked up again: SetSetKey turns a key no set has into 0. If
// set 12 has been deleted, MstKey goes from 12 to 0 and the exception follows. A key that was 0 or
// negative from the start is refused too.
void TSetTransMDRepParams::CheckMaster() {
  TMstSetParams& m = Set();
  const int key = m.MstKey;
  m.SetSetKey(key);
  if (key <= 0 || m.MstKey <= 0)
    throw Exception(u(Detail ? SDetSetDeleted : SAccSetDeleted));
}

// ---- the report frame ----

TSetTransMDRepCDSFrame::TSetTransMDRepCDSFrame(std::unique_ptr<TSetTransMDRepParams> params)
    : TTransMDRepCDSFrame(std::move(params)) {}

void TSetTransMDRepCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TTransMDRepCDSFrame::DoCreate();
  if (btn_NextPage)
    btn_NextPage->SetHint(u("مجموعه بعدي (Ctrl+PgDn)"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(u("مجموعه قبلي (Ctrl+PgUp)"));
  if (!DesignInstance)
    SetCaption(u(SetParams().Detail ? SDetSetTransCaption : SAccSetTransCaption));
}

void TSetTransMDRepCDSFrame::ApplyParams() {
  useCommandFields(masterDef(), linesDef(), SetParams().Detail ? "ds_" : "as_");
  TTransMDRepCDSFrame::ApplyParams();
  // Checked at every application of the parameters, not just at opening, so a set deleted while
  // the report is open is refused the next time.
  SetParams().CheckMaster();
}

TReportDlg* TSetTransMDRepCDSFrame::CreateReportDlg() {
  if (SetParams().Detail)
    return stmrCaptioned<TDetSetTransMDRepDlg>(SDetSetTransCaption);
  return stmrCaptioned<TAccSetTransMDRepDlg>(SAccSetTransCaption);
}

TPrnTemplate* TSetTransMDRepCDSFrame::CreatePrnTemplate() {
  if (SetParams().Detail)
    return Create<TDetSetTransMDRepPrnTmpl>(nullptr);
  return Create<TAccSetTransMDRepPrnTmpl>(nullptr);
}

void TSetTransMDRepCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // Copies the screen's parameters over the ones the template made in its constructor, so the
  // print starts from what the screen shows.
  if (auto* t = dynamic_cast<TSetTransMDRepPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TSetTransMDRepCDSFrame::CreatePrnDlg() {
  if (SetParams().Detail)
    return stmrCaptioned<TDetSetTransMDRepPrnDlg>(SDetSetTransCaption);
  return stmrCaptioned<TAccSetTransMDRepPrnDlg>(SAccSetTransCaption);
}

int TSetTransMDRepCDSFrame::GetCurrentAccKey() { return currentInt(LinesCDS(), "tr_AccKey"); }

// Takes the first filled level of the line: keys 0, 0, 34, 0, 71 give 34. This may differ from the
// detail that brought the line into the set, as the set's members and chosen levels are not
// consulted.
int TSetTransMDRepCDSFrame::GetCurrentDetKey() {
  for (const char* name : {"tr_Det1Key", "tr_Det2Key", "tr_Det3Key", "tr_Det4Key", "tr_Det5Key"})
    if (const int key = currentInt(LinesCDS(), name); key != 0)
      return key;
  return 0;
}

TAccSetTransMDRepCDSFrame::TAccSetTransMDRepCDSFrame()
    : TSetTransMDRepCDSFrame(std::make_unique<TAccSetTransMDRepParams>()) {}

TDetSetTransMDRepCDSFrame::TDetSetTransMDRepCDSFrame()
    : TSetTransMDRepCDSFrame(std::make_unique<TDetSetTransMDRepParams>()) {}

// ---- openers ----

TSetTransMDRepCDSFrame* ShowAccSetTrans(const TSetTransFrameMaker& make, const TArtParams* artParams,
                                        const TFilterDef* filter, bool floating, int setKey) {
  // Asked before the frame exists, so a refusal leaves nothing to clean up. An empty maker gives
  // the standard frame.
  app().RequireRight(FacAccSetTrans);
  TSetTransMDRepCDSFrame* f = make ? make() : Create<TAccSetTransMDRepCDSFrame>();
  return setreports::ShowSetReport(f, f->SetParams(), f->SetParams().Set(), artParams, filter, floating, setKey);
}

TSetTransMDRepCDSFrame* ShowDetSetTrans(const TSetTransFrameMaker& make, const TArtParams* artParams,
                                        const TFilterDef* filter, bool floating, int setKey) {
  app().RequireRight(FacDetSetTrans);
  TSetTransMDRepCDSFrame* f = make ? make() : Create<TDetSetTransMDRepCDSFrame>();
  return setreports::ShowSetReport(f, f->SetParams(), f->SetParams().Set(), artParams, filter, floating, setKey);
}

// ---- the print templates ----

namespace {

// Holds function pointers, not definitions, so SetTransDD is first needed when a template is made
// and not during static initialization. Templates keep a reference to this constant.
const TSetMemberPrnKind SetTransPrnKind = {AccSetTransKind, DetSetTransKind, FacAccSetTrans, FacDetSetTrans,
                                           FacPrintLedgers, stmrLinesDefOf,  stmrDataDefOf};

}  // namespace

TSetTransMDRepPrnTmpl::TSetTransMDRepPrnTmpl(TComponent* owner, bool detail)
    : TSetMemberPrnTmpl(owner, detail, SetTransPrnKind) {
  // Made here and not in a base constructor, where the virtual call would not yet reach this
  // class's version. Detail is already set by the base at this point.
  Params = CreateParams();
}

TSetTransMDRepPrnTmpl::TSetTransMDRepPrnTmpl(TComponent* owner, bool detail, TDataDef* dataDef)
    : TSetMemberPrnTmpl(owner, detail, SetTransPrnKind, dataDef) {}

std::unique_ptr<TBaseTransMDRepParams> TSetTransMDRepPrnTmpl::CreateParams() {
  // Must pick the same twin as the lines and data definitions that SetTransPrnKind gave the base
  // for this Detail.
  if (Detail)
    return std::make_unique<TDetSetTransMDRepParams>();
  return std::make_unique<TAccSetTransMDRepParams>();
}

// The inherited move comes first, so the master is calculated for the row the dataset has just
// reached; DSNext keeps the same order.
void TSetTransMDRepPrnTmpl::DSFirst(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSFirst(dataSet);
  calcCurrentMaster(this, dataSet, SetParams());
}

void TSetTransMDRepPrnTmpl::DSNext(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSNext(dataSet);
  calcCurrentMaster(this, dataSet, SetParams());
}

// ---- registration ----

void RegisterSetTransReports() {
  // The key -1 stands for no set, so a menu command opens the report's dialog first; the null
  // choice and filter leave the new frame's own parameters as they are.
  RegisterMainCommand(QStringLiteral("mi_AccSetTrans"), [] { ShowAccSetTrans(nullptr, nullptr, nullptr, false, -1); });
  RegisterMainCommand(QStringLiteral("mi_DetSetTrans"), [] { ShowDetSetTrans(nullptr, nullptr, nullptr, false, -1); });
}
