/*
 * Lets the user tick choices in a modal box and turns the ticks into a bit set, either in a data
 * field or in a plain integer. Both entry points fill the list first, since FitTo sizes the form
 * by the number of items, then show it and write a result only on OK.
 */
#include "ui/framework/CheckListDlg.h"

#include "client/ui/FormRoutines.h"
#include "controls/ZfdCheckListBox.h"
#include "core/DataDef.h"
#include "platform/data/DataSet.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

VIVUR_DEFINE_CLASS(TCheckListDlg, TForm, CreatableFactory<TCheckListDlg>(), [](TClassBuilder<TCheckListDlg>& b) {
  b.MemberField("pnl_Main", &TCheckListDlg::pnl_Main);
  b.MemberField("cbZfd", &TCheckListDlg::cbZfd);
  b.MemberField("pnl_Buttons", &TCheckListDlg::pnl_Buttons);
  b.MemberField("btn_OK", &TCheckListDlg::btn_OK);
  b.MemberField("btn_Cancel", &TCheckListDlg::btn_Cancel);
})

QStringList TCheckListDlg::DfmResources() const { return {FrameworkFormText("TCheckListDlg")}; }

// Call it once the items are loaded. 3 choices make 60, under 75, so the list gets 80; 10 choices
// get 205.
void TCheckListDlg::FitTo(QWidget* w) {
  // Twenty pixels a choice; a short list gets room for four.
  const int rows = cbZfd->Count() * 20;
  const int listHeight = rows < 75 ? 80 : rows + 5;
  // What the form needs besides the list. The height is only ever reduced, so a long list keeps
  // the designed height.
  const int extra = Height() - cbZfd->Height();
  SetHeight(std::min(Height(), listHeight + extra));
  if (!w) {
    SetPosition(poDesktopCenter);
    return;
  }
  // Keeps ShowModal from centring the form again after it has been placed.
  SetPosition(poDesigned);
  if (Width() < w->width())
    SetWidth(w->width());
  const QPoint at = w->mapToGlobal(QPoint(0, 0));
  PlaceDropDownForm(this, at.y() - 5, w->height(), at.x() - 2);
}

namespace {

// Owns the form and frees it on every way out, so the checks must be read while this object lives.
struct Dlg {
  TCheckListDlg* form = Create<TCheckListDlg>(nullptr);
  ~Dlg() { form->Free(); }
  TCheckListDlg* operator->() const { return form; }
};

bool runDlg(TCheckListDlg* dlg, QWidget* anchor) {
  dlg->FitTo(anchor);
  return dlg->ShowModal() == mrOk;
}

}  // namespace

bool EditCheckListField(TDDField* fieldDef, TField* field, TControl* inplaceEdit) {
  if (!fieldDef || fieldDef->GetEditStyle() != desCheckList || !field || field->ReadOnly || !field->DataSet() ||
      !field->DataSet()->CanModify())
    return false;
  Dlg dlg;
  dlg->cbZfd->SetFieldDef(fieldDef);
  dlg->cbZfd->LoadPickList();
  // A null field opens with no ticks, but OK then stores 0, not null.
  dlg->cbZfd->SetCheckedBits(field->IsNull() ? 0 : quint32(field->AsInteger()));
  if (!runDlg(dlg.form, inplaceEdit ? inplaceEdit->Widget() : nullptr))
    return false;
  TDataSet* ds = field->DataSet();
  // The record enters edit mode only after OK; a cancel leaves the data set's state alone.
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
  // The casts keep all 32 bits: choice 31 alone is stored as -2147483648 and read back as the same
  // tick.
  field->SetAsInteger(qint32(dlg->cbZfd->GetCheckedBits()));
  return true;
}

bool ShowCheckListDlg(const QStringList& items, qint64& bits, QWidget* anchor) {
  Dlg dlg;
  for (int i = 0; i < items.size(); ++i) {
    dlg->cbZfd->Items()->Add(items[i]);
    // Bits 0 to 62 are used, which keeps the sign bit clear; later choices start unticked and are
    // not returned.
    dlg->cbZfd->SetChecked(i, i < 63 && (bits & (qint64(1) << i)));
  }
  if (!runDlg(dlg.form, anchor))
    return false;
  // Rebuilt from the list alone, so bits without a choice are lost: 13 over three choices comes
  // back as 5.
  bits = 0;
  for (int i = 0; i < dlg->cbZfd->Count() && i < 63; ++i)
    if (dlg->cbZfd->Checked(i))
      bits |= qint64(1) << i;
  return true;
}
