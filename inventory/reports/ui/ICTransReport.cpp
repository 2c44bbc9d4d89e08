/*
 * Fits the shared master-detail transaction frame to a consumption or supply centre and connects
 * it to the menus, the goods card and the voucher editors. The kind's shape selects definition,
 * detail set, tree image and form index, which SetMode and the print preparation rely on being
 * consistent. Requests arrive through main commands or through two hooks; they end in
 * NewICTransReport, which goes through the dialog, or in OpenICTransReport, which takes a ready
 * centre and parameters. RegisterICTransReports has to run before the commands and hooks can be
 * used.
 */
#include "inventory/reports/ui/ICTransReport.h"

#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/reports/ui/InvTransFamilyPrn.h"
#include "inventory/reports/ui/InvTransFamily_p.h"
#include "inventory/reports/ui/InvTransMDHooks.h"
#include "inventory/reports/ui/InvTransMDRepDlg.h"
#include "platform/data/Field.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

VIVUR_DEFINE_CLASS(TICTransCDSFrame, TInvTransMDRepCDSFrame, nullptr, [](TClassBuilder<TICTransCDSFrame>&) {})

namespace {

// SetIC reports an unknown centre by leaving MstKey at zero or below, so the key is tested after
// the call. Raising here keeps the direct and modal openers from going on without a master.
void ictSetMaster(TICTransCDSFrame* f, int centreKey) {
  TMstICParams& m = f->ICParams().ICMaster();
  m.SetIC(centreKey);
  if (m.MstKey <= 0)
    throw Exception(QString::fromUtf8(SICPickedNotFound));
}

}  // namespace

TICTransCDSFrame::TICTransCDSFrame(int aggKind)
    : TInvTransMDRepCDSFrame(InvTransFamily::NewParams<TICTransCDSFrame, TICTransParams>(aggKind)) {}

// Shapes other than 0 and 1 fall through to the date ledger. A new shape needs its own branch
// here, in DetailOfKind and in TreeImageOfKind.
TDataDef* TICTransCDSFrame::DataDefOfKind(int aggKind) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const int shape = InvTransFamily::Shape(aggKind);
  return shape == 0 ? dm.dd_InvCenterTranses : shape == 1 ? dm.dd_InvCenterAggedTranses : dm.dd_InvCenterDateLedger;
}

TDataSetDef* TICTransCDSFrame::DetailDataSetDef(int aggKind) const { return DetailOfKind(aggKind); }

TDataSetDef* TICTransCDSFrame::DetailOfKind(int aggKind) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const int shape = InvTransFamily::Shape(aggKind);
  return shape == 0 ? dm.dsd_ICTTranses : shape == 1 ? dm.dsd_ICATTranses : dm.dsd_ICDLDateLedger;
}

TDataSetDef* TICTransCDSFrame::DayTotalsDSD() const { return RequireInvTransRepDD().dsd_ICDLDayLedger; }

// Unlike the batch card, the image varies: 82 for plain lines, 83 for the date ledger (shape 2),
// and 3 for the summed lines and anything else.
int TICTransCDSFrame::TreeImageOfKind(int aggKind) {
  const int shape = InvTransFamily::Shape(aggKind);
  return shape == 0 ? 82 : shape == 2 ? 83 : 3;
}

int TICTransCDSFrame::FormSettingIndex(int aggKind) const { return FormIndexOfKind(aggKind); }

int TICTransCDSFrame::FormIndexOfKind(int aggKind) {
  // A quantity-only user keeps forms of his own, without money columns.
  TAccCltApp* a = AccCltApp();
  // Without an application object the test is false and the ordinary forms from 415 are used. For
  // kind 4, shape 2 gives 417, or 429 for a quantity-only user, as registered below.
  const bool qtyOnly = a && a->IsNonFinInvReps();
  return (qtyOnly ? 427 : 415) + InvTransFamily::Shape(aggKind);
}

void TICTransCDSFrame::SetMode(int aggKind) { ApplyModeOf(aggKind, DataDefOfKind(aggKind), TreeImageOfKind(aggKind)); }

QString TICTransCDSFrame::GetMasterCaption() {
  const TField* f = DynCDS && DynCDS->Active() ? DynCDS->FindField(QStringLiteral("ic_Name")) : nullptr;
  return f ? f->AsString() : QString();
}

TInvTransMDRepCDSFrame* TICTransCDSFrame::CreateSameFrame() { return Create<TICTransCDSFrame>(); }

TReportDlg* TICTransCDSFrame::CreateReportDlg() { return Create<TICTransDlg>(nullptr); }

TPrnTemplate* TICTransCDSFrame::CreatePrnTemplate() { return Create<TICTransPrnTmpl>(nullptr); }

void TICTransCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // The kind is read once so that the definition and the detail set handed to the print are of the
  // same kind.
  const int kind = AggKind();
  PrepareInvTransPrint(this, tmpl, DataDefOfKind(kind), DetailOfKind(kind));
}

TZpdPrintDlg* TICTransCDSFrame::CreatePrnDlg() { return Create<TICTransPrnDlg>(nullptr); }

void TICTransCDSFrame::DoCreate() {
  TInvTransMDRepCDSFrame::DoCreate();
  if (btn_NextPage)
    btn_NextPage->SetHint(QStringLiteral("مركز بعدي (Ctrl+PgDn)"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(QStringLiteral("مركز قبلي (Ctrl+PgUp)"));
  if (!DesignInstance)
    SetCaption(QString::fromUtf8(AggKind() == 4 ? SICDLCaption : SICTransCaption));
}

// ---- openers ----

TICTransCDSFrame* NewICTransReport(int centreKey, int aggKind) {
  InvTransFamily::App().RequireRight(FacICTrans);
  return InvTransFamily::Run<TICTransCDSFrame>(
      [&](TICTransCDSFrame* f) {
        f->SetMode(aggKind);
        // Zero or a negative key means no centre yet; the dialog then starts without one.
        if (centreKey > 0)
          f->ICParams().ICMaster().SetIC(centreKey);
        // The parameters hold the kind as well, so it is stored there to agree with the mode set
        // above.
        f->GetParams().TransParams.AggKind = aggKind;
      },
      true, false);
}

// Offers the request to the active frame first; a true answer means that frame has opened the
// report and nothing more is done. Otherwise the frame is asked for a centre key, and the dialog
// opens on it: an answer of 57 opens on centre 57, while 0 or a missing main window opens with
// none. The right is required at the top so that a user without it is refused before any frame is
// asked.
void ICTransReportForActive(int aggKind) {
  InvTransFamily::App().RequireRight(FacICTrans);
  TParentForm* w = TReportParams::MainWindow;
  if (w && w->AskActiveFrame(aggKind == 4 ? fmICDateLedger : fmICTrans))
    return;
  const int key = w ? int(w->AskActiveFrameResult(fmICKey)) : -1;
  NewICTransReport(key > 0 ? key : -1, aggKind);
}

TICTransCDSFrame* OpenICTransReport(int centreKey, int aggKind, int lineKey, bool prePeriod, bool floating,
                                    const TFilterDef* filter, const TInvAggedTransParams* trans) {
  return InvTransFamily::Open<TICTransCDSFrame>(
      FacICTrans, aggKind, [centreKey](TICTransCDSFrame* f) { ictSetMaster(f, centreKey); }, lineKey, prePeriod,
      floating, filter, trans);
}

void ShowICTransReport(int centreKey, int aggKind) {
  InvTransFamily::ShowModal<TICTransCDSFrame>(FacICTrans, aggKind,
                                              [centreKey](TICTransCDSFrame* f) { ictSetMaster(f, centreKey); });
}

void RegisterICTransFormKinds() {
  // Each pair is a form number and its kind; the numbers must equal what FormIndexOfKind computes,
  // so a changed base has to be changed in both places.
  InvTransFamily::RegisterFormKinds<TICTransCDSFrame>({{415, 0}, {416, 1}, {417, 4}, {427, 0}, {428, 1}, {429, 4}});
}

void RegisterICTransReports() {
  RegisterMainCommand(QStringLiteral("mi_ICTrans"), [] { NewICTransReport(-1, 0); });
  RegisterMainCommand(QStringLiteral("mi_ICDL"), [] { NewICTransReport(-1, 4); });
  RegisterMainCommand(QStringLiteral("btn_ICTrans"), [] { ICTransReportForActive(0); });
  RegisterMainCommand(QStringLiteral("btn_ICDL"), [] { ICTransReportForActive(4); });
  // The goods card's rows name their centre (Ctrl+F12 on a line).
  InvTransMDHooks::OpenICTransReport = [](int key, int aggKind, int lineKey, bool prePeriod, bool floating,
                                          const TFilterDef* filter, const TInvAggedTransParams* trans) {
    // The new frame is not returned through the hook, so callers get no handle to it.
    OpenICTransReport(key, aggKind, lineKey, prePeriod, floating, filter, trans);
  };
  // The voucher editors, the lists and the pickers: the centre of their
  // line with their year and department choice.
  TModuleArtHooks::OpenICTransReport = [](int centreKey, int mode, int lineKey, bool floating,
                                          const TInvTransRepParams& from) {
    InvTransFamily::App().RequireRight(FacICTrans);
    TInvAggedTransParams trans;
    // FromEditor must fill trans before the next line reads PrePeriod from it. Passing the address
    // of this local is possible because the opener copies the transaction parameters and keeps no
    // pointer to them.
    InvTransFamily::FromEditor<TICTransParams>(from, trans);
    OpenICTransReport(centreKey, mode, lineKey, trans.PrePeriod, floating, nullptr, &trans);
  };
}
