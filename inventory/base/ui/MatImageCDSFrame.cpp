/*
 * Shows and edits the picture of one goods row in a report frame whose dataset is narrowed to
 * MatKey. PrepareReport reads the row and then decides whether it may be changed at all; the edit
 * hook checks the user's right, and the two buttons write or drop the change. MatKey must be set
 * before the parameters are applied, because the condition is built from its value at that moment.
 */
#include "inventory/base/ui/MatImageCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBImage.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

VIVUR_DEFINE_CLASS(TMatImageCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TMatImageCDSFrame>& b) {
  using F = TMatImageCDSFrame;
  b.MemberField("sb_Image", &F::sb_Image);
  b.MemberField("img_Main", &F::img_Main);
  b.MemberField("pnl_Buttons", &F::pnl_Buttons);
  b.MemberField("btn_OK", &F::btn_OK);
  b.MemberField("btn_Cancel", &F::btn_Cancel);
  b.Method("btn_OKClick", &TMatImageCDSFrame::btn_OKClick);
  b.Method("btn_CancelClick", &TMatImageCDSFrame::btn_CancelClick);
})

namespace {

// Goods pictures have no form setting of their own.
std::unique_ptr<TReportParams> matImageParams() {
  return std::make_unique<TReportParams>(RequireMatsDD().dd_MatImage, 0, 0, false, nullptr);
}

// Either one is enough; the picture becomes read-only only when both fail.
bool matImageFullUse() {
  TAccCltApp& a = RequireInvApp();
  return a.IsSWFullUse(2) || a.IsSWFullUse(3);
}

}  // namespace

TMatImageCDSFrame::TMatImageCDSFrame() : TReportCDSFrame(matImageParams()) {}

QStringList TMatImageCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvBaseFormText("TMatImageCDSFrame");
}

void TMatImageCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(RequireMatsDD().dd_MatImage->Desc());
}

void TMatImageCDSFrame::DoCreate() {
  // The picture is bound before the base step looks its controls up.
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
}

void TMatImageCDSFrame::ApplyParams() { DynCDS->SetWhereStr(FormatV(QStringLiteral("mat_Key = %d"), MatKey)); }

bool TMatImageCDSFrame::PrepareReport(bool askParams) {
  if (!TReportCDSFrame::PrepareReport(askParams))
    return false;
  DynCDS->ReadOnly = !matImageFullUse();
  return true;
}

// Aborting in both hooks keeps the set of rows as it was read: the picture of an existing row can
// change, but no row is added or removed.
void TMatImageCDSFrame::DynCDSBeforeInsert(TDataSet*) { Abort(); }
void TMatImageCDSFrame::DynCDSBeforeDelete(TDataSet*) { Abort(); }

void TMatImageCDSFrame::DynCDSBeforeEdit(TDataSet* ds) {
  TReportCDSFrame::DynCDSBeforeEdit(ds);
  RequireInvApp().RequireRight(FacMatImageEdit);
}

void TMatImageCDSFrame::btn_OKClick(TObject*) { ApplyUpdates(); }

void TMatImageCDSFrame::btn_CancelClick(TObject*) {
  // An edit still open in the row is ended first, so that CancelUpdates deals with posted changes
  // only.
  if (DynCDS->Active())
    DynCDS->Cancel();
  CancelUpdates(true);
}
