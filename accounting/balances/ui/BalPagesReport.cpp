/*
 * Gives the balance reports' dialogs their common frame around pages a derived class builds, and
 * prepares their screen, row writing and opening. In both dialogs AfterConstruction lets the base
 * set itself up, then calls BuildPages and opens on the content page it returns. LoadForm,
 * CheckForm and SaveForm carry the report form between the parameters and the combo; all three
 * look at ReportCreated, so the form can change only until the report is shown.
 */
#include "accounting/balances/ui/BalPagesReport.h"

#include "accounting/balances/ui/MLBalDlg.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"

namespace {

// The pages' width and common height.
constexpr int kBprWidth = 480, kBprHeight = 330;

}  // namespace

// ---- the report's dialog ----

TBalPagesDlgBase::TBalPagesDlgBase(TComponent* owner, const char* caption, int extraHeight)
    : TReportDlg(owner), caption_(caption), extraHeight_(extraHeight) {}

// Runs after the constructors, so the virtual BuildPages reaches the derived class; the base
// constructor could not call it.
void TBalPagesDlgBase::AfterConstruction() {
  TReportDlg::AfterConstruction();
  // With extraHeight 0 the height is 330: the client area is 420 high, the page control 366, and
  // the buttons stand at 382 to 410.
  const int height = kBprHeight + extraHeight_;
  SetCaption(u(caption_));
  SetClientWidth(kBprWidth + 20);
  SetClientHeight(height + 90);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kBprWidth + 8, height + 36);
  // BuildPages puts its pages into PageCtrl, so the control has to exist by now. The form row ends
  // at 30, above the 34 from which the pages lay out their own controls.
  TTabSheet* content = BuildPages();
  lbl_Zfd = PlaceCaptioned<TLabel>(this, content, "lbl_Zfd", "فرم گزارش ", kBprWidth - 90, 8, 80);
  cb_Zfd = PlaceControl<TComboBox>(this, content, "cb_Zfd", 10, 6, kBprWidth - 110, 24);
  cb_Zfd->SetStyle(csDropDownList);
  if (btn_OK)
    btn_OK->SetBounds(kBprWidth - 86, height + 52, 96, 28);
  if (btn_Cancel)
    btn_Cancel->SetBounds(kBprWidth - 190, height + 52, 96, 28);
  PageCtrl->SetActivePage(content);
}

void TBalPagesDlgBase::LoadForm(const TReportParams& params) {
  if (TAccCltApp* a = AccCltApp())
    a->FillFormDefCombo(params.FormIndex, cb_Zfd, params.ZfdNum);
  // A report opened on a fixed form keeps it.
  cb_Zfd->SetEnabled(!ReportCreated);
  lbl_Zfd->SetEnabled(!ReportCreated);
}

void TBalPagesDlgBase::CheckForm() const {
  // An empty combo passes, as there is nothing to choose; -1 over a filled one is a missing
  // choice.
  if (!ReportCreated && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(u(SMLBalNoForm));
}

void TBalPagesDlgBase::SaveForm(TReportParams& params) const {
  const int i = cb_Zfd->ItemIndex();
  // The form's number travels in the item's object pointer, not in its text. With nothing chosen
  // ZfdNum keeps its value.
  if (!ReportCreated && i >= 0)
    params.ZfdNum = int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(i)));
}

TReportParams* TBalPagesDlgBase::ParamsOfFrame(TComponent* reportFrame) {
  // Null for another kind of frame; TBalPagesDlg then ends in NotItsReport. The frame keeps
  // ownership of the parameters.
  auto* f = dynamic_cast<TReportCDSFrame*>(reportFrame);
  return f ? f->Params.get() : nullptr;
}

void TBalPagesDlgBase::NotItsReport() {
  throw Exception(QStringLiteral("Sys Error: the balance's dialog is not run by its report"));
}

// ---- the print's dialog ----

TBalPagesPrnDlgBase::TBalPagesPrnDlgBase(TComponent* owner, const char* caption)
    : TZpdPrintDlg(owner), caption_(caption) {}

void TBalPagesPrnDlgBase::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetCaption(u(caption_));
  TTabSheet* content = BuildPages();
  // Moved only after BuildPages, since the last index depends on the pages just added: with two of
  // them and the setup page it is 2.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(content);
}

// ---- the screen ----

void PrepareBalRowsScreen(TReportCDSFrame* frame, TPopupMenu* menu, const char* viewHint,
                          std::function<void(TObject*)> view) {
  for (TToolButton* b : {frame->btn_Delete, frame->btn_Insert, frame->btn_GridEdit, frame->btn_EditByDlg,
                         frame->btn_CancelUpdates, frame->btn_ApplyUpdates})
    if (b)
      b->SetVisible(false);
  if (TToolButton* b = frame->btn_View) {
    b->SetStyle(tbsDropDown);
    b->SetDropdownMenu(menu);
    b->SetHint(u(viewHint));
    // The button takes a copy here because the grid below moves from `view`; the other way round
    // the button would get an empty handler.
    b->OnClick = view;
  }
  if (TZfdDBGrid* grid = frame->GetMstGrid())
    grid->OnDblClick = std::move(view);
  ApplyBalMenuRights({menu});
}

// ---- the calculation ----

void WriteBalRows(TDataSet* dataSet, const std::function<void()>& write) {
  // A client dataset would otherwise record each calculated row as a pending insert. The log stays
  // off after the write.
  if (auto* cds = dynamic_cast<TClientDataSet*>(dataSet))
    cds->SetLogChanges(false);
  dataSet->ReadOnly = false;
  dataSet->DisableControls();
  // The destructor runs on a normal return and when `write` throws, so the controls are not left
  // disabled. ReadOnly ends true whatever it was before.
  struct Restore {
    TDataSet* ds;
    ~Restore() {
      ds->EnableControls();
      ds->ReadOnly = true;
    }
  } restore{dataSet};
  write();
}

// ---- the opener ----

void RequireBalReportRight(int facility) {
  // ShowBalPagesReport calls this before it creates the frame, so a refused user leaves nothing to
  // free.
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the balance reports need the accounting application"));
  a->RequireRight(facility);
}
