/*
 * Shows and edits the replacement pairs of one goods item, held in MatKey. SetMat stores the key,
 * ApplyParams turns it into the list's condition and each new row is stamped with it, so SetMat
 * has to come before the list is read. Changes are applied at once, and after an insert or edit
 * the list is read again. DoCreate decides whether the list is writable at all, and the
 * before-handlers then ask for the right on each operation.
 */
#include "inventory/base/ui/MatReplCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/MatInfoDlg.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ToolBar.h"

VIVUR_DEFINE_CLASS(TMatReplCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TMatReplCDSFrame>& b) {
  b.MemberField("dbg_Repl", &TMatReplCDSFrame::dbg_Repl);
  b.Method("btn_ViewClick", &TMatReplCDSFrame::btn_ViewClick);
})

namespace {

// Runs while the base constructor's argument is built, so the goods data module has to exist
// before the frame is created.
std::unique_ptr<TReportParams> matReplParams() {
  return std::make_unique<TReportParams>(RequireMatsDD().dd_MatRepl, MatReplFormKind, 0, false, nullptr);
}

bool matReplFullUse() {
  TAccCltApp& a = RequireInvApp();
  return a.IsSWFullUse(2) || a.IsSWFullUse(3);
}

constexpr quint16 kMatReplVkInsert = 45;
// The key the server puts in place of a new pair's.
constexpr int kMatReplNewKey = 1;

}  // namespace

TMatReplCDSFrame::TMatReplCDSFrame() : TReportCDSFrame(matReplParams()) {
  DynCDS->AfterInsert = [this](TDataSet* ds) {
    ds->FieldByName(QStringLiteral("nmtrp_Key"))->SetAsInteger(kMatReplNewKey);
    ds->FieldByName(QStringLiteral("nmtrp_MatKey1"))->SetAsInteger(MatKey);
    ds->FieldByName(QStringLiteral("nmtrp_IsRev"))->SetAsInteger(0);
    // Comes after the default values, so that they alone do not make the new row count as changed.
    DynCDS->ClearModified();
  };
  // The server gives a new pair its own key and the joined columns their
  // values: the list is read again, on the pair just written, so that a
  // later change or delete names the stored row.
  DynCDS->OnAfterAutoApply = [](TOrvaCDS* ds, bool afterDelete) {
    if (afterDelete)
      return;
    // Taken before the refresh replaces the rows. The second goods' key finds the pair again,
    // because nmtrp_Key may still be the placeholder.
    const int other = ds->FieldByName(QStringLiteral("nmtrp_MatKey2"))->AsInteger();
    // Merged first, so the refresh meets no pending changes.
    ds->MergeChanges();
    ds->RefreshData();
    ds->Locate(QStringLiteral("nmtrp_MatKey2"), other);
  };
}

QStringList TMatReplCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvBaseFormText("TMatReplCDSFrame");
}

void TMatReplCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(RequireMatsDD().dd_MatRepl->Desc());
}

// Only stores the key and words the hints; a list already open is not read again.
void TMatReplCDSFrame::SetMat(int key, int kind) {
  MatKey = key;
  const bool service = kind == 2;
  if (btn_Delete)
    btn_Delete->SetHint(
        QString::fromUtf8(service ? "حذف خدمت تحت مكان نما (Ctrl+Del)" : "حذف کالاي تحت مكان نما (Ctrl+Del)"));
  if (btn_Insert)
    btn_Insert->SetHint(QString::fromUtf8(service ? "افزودن خدمت جديد (Ins)" : "افزودن کالاي جديد (Ins)"));
}

void TMatReplCDSFrame::ApplyParams() {
  // For MatKey 57 this gives "nmtrp_MatKey1 = 57".
  DynCDS->SetWhereStr(FormatV(QStringLiteral("nmtrp_MatKey1 = %d"), MatKey));
  DynCDS->SetOrderByStr(QStringLiteral("nmtrp_MatCode"));
}

void TMatReplCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  const bool full = matReplFullUse();
  DynCDS->ReadOnly = !full;
  DynCDS->SetAutoApply(true);
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    if (b)
      b->SetEnabled(full);
  // Edited in the grid from the start.
  if (full)
    EnterGridEdit();
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(QString::fromUtf8("خلاصه اطلاعات كالا (Alt+F11)"));
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
}

void TMatReplCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Takes Ins only without modifiers and with the button enabled; otherwise the key goes on to the
  // base. Setting it to 0 marks it as handled.
  if (key == kMatReplVkInsert && OnlyModifier(shift, -1) && btn_Insert && btn_Insert->Enabled()) {
    btn_Insert->Click();
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TMatReplCDSFrame::DynCDSBeforeInsert(TDataSet* ds) {
  TReportCDSFrame::DynCDSBeforeInsert(ds);
  RequireInvApp().RequireRight(FacMatReplEdit);
}

void TMatReplCDSFrame::DynCDSBeforeEdit(TDataSet* ds) {
  TReportCDSFrame::DynCDSBeforeEdit(ds);
  RequireInvApp().RequireRight(FacMatReplEdit);
}

void TMatReplCDSFrame::DynCDSBeforeDelete(TDataSet* ds) {
  TReportCDSFrame::DynCDSBeforeDelete(ds);
  // The right comes before the question, so a user without it is never asked to confirm. Any
  // answer but Yes ends in Abort, which cancels the delete without an error message.
  RequireInvApp().RequireRight(FacMatReplEdit);
  if (ShowMessageDlg(QString::fromUtf8(SMatReplConfirmDelete), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TMatReplCDSFrame::btn_ViewClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TField* other = DynCDS->FieldByName(QStringLiteral("nmtrp_MatKey2"));
  // A new row may not name its second goods yet, and then nothing opens.
  if (!other->IsNull() && other->AsInteger() > 0)
    TMatInfoDlg::Execute(other->AsInteger());
}
