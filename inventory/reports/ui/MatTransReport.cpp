/*
 * Gives the card of a single goods item its definitions, form index, captions and print objects,
 * and holds the ways to open it. As in the goods-set card, the kind is reduced to a shape that
 * picks the definitions and the saved form. The openers differ in where the goods item comes from:
 * a caller's key, the active frame, or an editor's line. They pass the work to the InvTransFamily
 * helpers, with a callback that sets the goods item on the frame's parameters. The register
 * functions tie these openers to menu commands, the goods picker and the voucher editors.
 */
#include "inventory/reports/ui/MatTransReport.h"

#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/base/ui/MatListCDSFrame.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/reports/ui/InvTransFamily_p.h"
#include "inventory/reports/ui/InvTransMDRepDlg.h"
#include "inventory/reports/ui/InvTransMDRepPrnDlg.h"
#include "inventory/reports/ui/InvTransMDRepPrnTmpl.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

VIVUR_DEFINE_CLASS(TMatTransCDSFrame, TInvTransMDRepCDSFrame, nullptr, [](TClassBuilder<TMatTransCDSFrame>&) {})

namespace {

using InvTransFamily::Shape;

// Used by the openers that must have a goods item. The check comes after SetMat because the result
// shows in MstKey: a key that leaves it at 0 or below raises the not-found message instead of
// going on with no goods item.
void mtSetMaster(TMatTransCDSFrame* f, int matKey) {
  TMstMatParams& m = f->MatParams().MatMaster();
  m.SetMat(matKey);
  if (m.MstKey <= 0)
    throw Exception(QString::fromUtf8(SMatNotFound));
}

}  // namespace

TMatTransCDSFrame::TMatTransCDSFrame(int aggKind)
    : TInvTransMDRepCDSFrame(InvTransFamily::NewParams<TMatTransCDSFrame, TMatTransParams>(aggKind)) {}

// Must branch on the shape exactly as DetailOfKind does, since SetMode takes the master from here
// and the base gets the detail through DetailDataSetDef.
TDataDef* TMatTransCDSFrame::DataDefOfKind(int aggKind) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const int shape = Shape(aggKind);
  return shape == 0 ? dm.dd_MatTranses : shape == 1 ? dm.dd_MatAggedTranses : dm.dd_MatDateLedger;
}

TDataSetDef* TMatTransCDSFrame::DetailDataSetDef(int aggKind) const { return DetailOfKind(aggKind); }

TDataSetDef* TMatTransCDSFrame::DetailOfKind(int aggKind) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  const int shape = Shape(aggKind);
  return shape == 0 ? dm.dsd_MTTranses : shape == 1 ? dm.dsd_MATTranses : dm.dsd_MDLDateLedger;
}

TDataSetDef* TMatTransCDSFrame::DayTotalsDSD() const { return RequireInvTransRepDD().dsd_MDLDayLedger; }

int TMatTransCDSFrame::TreeImageOfKind(int aggKind) {
  const int shape = Shape(aggKind);
  // The summed shape shares image 3 with the goods-set card; only the plain lines and the date
  // ledger have images of their own.
  return shape == 0 ? 80 : shape == 2 ? 81 : 3;
}

int TMatTransCDSFrame::FormSettingIndex(int aggKind) const { return FormIndexOfKind(aggKind); }

int TMatTransCDSFrame::FormIndexOfKind(int aggKind) {
  // A quantity-only user keeps forms of his own, without money columns.
  TAccCltApp* a = AccCltApp();
  const bool qtyOnly = a && a->IsNonFinInvReps();
  // The shape is the offset within the user's group of three: shape 2 gives 412 + 2 = 414, or 424
  // + 2 = 426 for a quantity-only user.
  return (qtyOnly ? 424 : 412) + Shape(aggKind);
}

TPrnTemplate* TMatTransCDSFrame::CreatePrnTemplate() { return Create<TMatTransPrnTmpl>(nullptr); }

void TMatTransCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // A template of another type is left untouched.
  auto* t = dynamic_cast<TMatTransPrnTmpl*>(tmpl);
  if (!t)
    return;
  t->Params->Assign(GetParams());
  // The kind is read once, so the form index and both definitions handed to the template belong to
  // the same shape.
  const int kind = AggKind();
  t->SetDataDefs(FormSettingIndex(kind), DataDefOfKind(kind), DetailOfKind(kind));
}

TZpdPrintDlg* TMatTransCDSFrame::CreatePrnDlg() { return Create<TMatTransPrnDlg>(nullptr); }

void TMatTransCDSFrame::SetMode(int aggKind) { ApplyModeOf(aggKind, DataDefOfKind(aggKind), TreeImageOfKind(aggKind)); }

QString TMatTransCDSFrame::GetMasterCaption() {
  // Reads the goods name from the open master data; a closed data set or a missing field gives an
  // empty caption.
  const TField* f = DynCDS && DynCDS->Active() ? DynCDS->FindField(QStringLiteral("mat_Name")) : nullptr;
  return f ? f->AsString() : QString();
}

TInvTransMDRepCDSFrame* TMatTransCDSFrame::CreateSameFrame() { return Create<TMatTransCDSFrame>(); }

TReportDlg* TMatTransCDSFrame::CreateReportDlg() { return Create<TMatTransDlg>(nullptr); }

void TMatTransCDSFrame::DoCreate() {
  TInvTransMDRepCDSFrame::DoCreate();
  if (btn_NextPage)
    btn_NextPage->SetHint(QStringLiteral("كالاي بعدي (Ctrl+PgDn)"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(QStringLiteral("كالاي قبلي (Ctrl+PgUp)"));
  // Only kind 4 has the date-ledger caption; the summed kinds share the plain card's. A design
  // instance keeps the caption it has.
  if (!DesignInstance)
    SetCaption(QString::fromUtf8(AggKind() == 4 ? SMatDLCaption : SMatTransCaption));
}

// ---- openers ----

TMatTransCDSFrame* NewMatTransReport(int matKey, int aggKind) {
  InvTransFamily::App().RequireRight(FacMatTrans);
  return InvTransFamily::Run<TMatTransCDSFrame>(
      [&](TMatTransCDSFrame* f) {
        f->SetMode(aggKind);
        // A key of 0 or below, such as the -1 of the menu commands, leaves the goods item unset
        // here.
        if (matKey > 0)
          f->MatParams().MatMaster().SetMat(matKey);
        f->GetParams().TransParams.AggKind = aggKind;
      },
      true, false);
}

// The active frame gets the first chance: if it answers the request for this kind of card, nothing
// more is opened. Otherwise it is asked for its goods key, and a new card starts from that key.
void MatTransReportForActive(int aggKind) {
  InvTransFamily::App().RequireRight(FacMatTrans);
  TParentForm* w = TReportParams::MainWindow;
  if (w && w->AskActiveFrame(aggKind == 4 ? fmMatDateLedger : fmMatTrans))
    return;
  // With no main window, or an answer of 0 or below, the card is opened with -1, meaning no goods
  // item is preset.
  const int key = w ? int(w->AskActiveFrameResult(fmMatKey)) : -1;
  NewMatTransReport(key > 0 ? key : -1, aggKind);
}

// The key must lead to a goods item, as mtSetMaster throws otherwise. The line key, period flag,
// filter and parameters go on to the shared opener unchanged; the hook below passes a null filter.
TMatTransCDSFrame* OpenMatTransReport(int matKey, int aggKind, int lineKey, bool prePeriod, bool floating,
                                      const TFilterDef* filter, const TInvAggedTransParams* trans) {
  return InvTransFamily::Open<TMatTransCDSFrame>(
      FacMatTrans, aggKind, [matKey](TMatTransCDSFrame* f) { mtSetMaster(f, matKey); }, lineKey, prePeriod, floating,
      filter, trans);
}

void ShowMatTransReport(int matKey, int aggKind) {
  InvTransFamily::ShowModal<TMatTransCDSFrame>(FacMatTrans, aggKind,
                                               [matKey](TMatTransCDSFrame* f) { mtSetMaster(f, matKey); });
}

void RegisterMatTransFormKinds() {
  // These pairs must agree with FormIndexOfKind in both groups. Kind 4, not 2, stands beside 414
  // and 426, because the second number is a kind while the index is built from its shape.
  InvTransFamily::RegisterFormKinds<TMatTransCDSFrame>({{412, 0}, {413, 1}, {414, 4}, {424, 0}, {425, 1}, {426, 4}});
}

// The mi_ commands start without a goods item, while the btn_ ones first turn to the active frame.
void RegisterMatTransReports() {
  RegisterMainCommand(QStringLiteral("mi_MatTrans"), [] { NewMatTransReport(-1, 0); });
  RegisterMainCommand(QStringLiteral("mi_MatDL"), [] { NewMatTransReport(-1, 4); });
  RegisterMainCommand(QStringLiteral("btn_MatTrans"), [] { MatTransReportForActive(0); });
  RegisterMainCommand(QStringLiteral("btn_MatDL"), [] { MatTransReportForActive(4); });
  // The goods list as a picker: the card of the item under its cursor,
  // modal over the picker.
  SetMatListTransOpener([](int matKey, int form) { ShowMatTransReport(matKey, form); });
  // The voucher editors, the lists and the pickers: the goods of their
  // line with their year and department choice.
  TModuleArtHooks::OpenMatTransReport = [](int matKey, int mode, int lineKey, bool floating,
                                           const TInvTransRepParams& from) {
    // The right is required before the editor's choices are read. FromEditor must run before the
    // opener call, which takes PrePeriod from the filled parameters as well as their address.
    InvTransFamily::App().RequireRight(FacMatTrans);
    TInvAggedTransParams trans;
    InvTransFamily::FromEditor<TMatTransParams>(from, trans);
    OpenMatTransReport(matKey, mode, lineKey, trans.PrePeriod, floating, nullptr, &trans);
  };
}
