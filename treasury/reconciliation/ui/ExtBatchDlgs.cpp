#include "treasury/reconciliation/ui/ExtBatchDlgs.h"

#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

VIVUR_DEFINE_CLASS(TDelExtBatchLinesDlg, TForm, CreatableFactory<TDelExtBatchLinesDlg>(),
                   [](TClassBuilder<TDelExtBatchLinesDlg>& b) {
                     b.Method("FormCloseQuery", &TDelExtBatchLinesDlg::FormCloseQuery);
                   })

namespace {

QString dbu(const char* s) { return QString::fromUtf8(s); }

}  // namespace

void TDelExtBatchLinesDlg::AfterConstruction() {
  TForm::AfterConstruction();
  const int width = 420, height = 300;
  SetDialogFrame(this, width, height);
  SetCaption(dbu("حذف سطرهاي يك صورتحساب"));
  lbl_Title = PlaceCaptioned<TLabel>(this, this, "lbl_Title", "درخواست حذف سطرهاي يك صورتحساب", 10, 10, width - 20);
  lbl_Desc = PlaceControl<TLabel>(this, this, "lbl_Desc", 10, 36, width - 20, 20);
  lbl_Count = PlaceControl<TLabel>(this, this, "lbl_Count", 10, 60, width - 20, 20);
  lbl_Range = PlaceControl<TLabel>(this, this, "lbl_Range", 10, 84, width - 20, 20);
  lbl_From = PlaceCaptioned<TLabel>(this, this, "lbl_From", "محدوده تاريخ از ", width - 110, 116, 100);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, this, "edt_StDate", width - 210, 114, 96, 24);
  lbl_To = PlaceCaptioned<TLabel>(this, this, "lbl_To", "تا ", width - 240, 116, 26);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, this, "edt_EndDate", width - 340, 114, 96, 24);
  cb_CheckedOnly =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CheckedOnly", "فقط سطرهاي تصفيه شده حذف شوند", 10, 148, width - 20);
  rg_AmountKind = PlaceControl<TRadioGroup>(this, this, "rg_AmountKind", 10, 174, width - 20, 76);
  for (const char* c : {"سطرهاي بدهكار و بستانكار حذف شوند", "فقط سطرهاي بدهكار حذف شوند", "فقط سطرهاي بستانكار حذف شوند"})
    rg_AmountKind->Items()->Add(dbu(c));
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  // As the dialog opens: no dates, cleared lines only, both sides.
  cb_CheckedOnly->SetChecked(true);
  rg_AmountKind->SetItemIndex(dakBoth);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TDelExtBatchLinesDlg::ShowStatement(const QString& desc, int lineCount, TDateTime start, TDateTime end) {
  lbl_Desc->SetCaption(dbu("شرح صورتحساب: %1").arg(desc));
  lbl_Count->SetCaption(dbu("تعداد سطرها: %1").arg(lineCount));
  lbl_Range->SetCaption(dbu("محدوده صورتحساب: %1 - %2")
                            .arg(SolarDateToStr(DateTimeToSolar(start)), SolarDateToStr(DateTimeToSolar(end))));
}

void TDelExtBatchLinesDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  CanClose = RunDialogCheck([this] {
    const TDateTime from = edt_StDate->GetDate(), to = edt_EndDate->GetDate();
    if (from != 0 && to != 0 && int(to) < int(from))
      throw Exception(dbu("تاريخ شروع بايد كوچكتر يا مساوي تاريخ خاتمه باشد."));
  });
}

bool ExecuteDelExtBatchLinesDlg(const QString& desc, int lineCount, TDateTime start, TDateTime end, int& amountKind,
                                bool& checkedOnly, TDateTime& from, TDateTime& to) {
  return RunDialog<TDelExtBatchLinesDlg>(
      [&](TDelExtBatchLinesDlg* d) {
        d->ShowStatement(desc, lineCount, start, end);
        d->cb_CheckedOnly->SetChecked(checkedOnly);
        d->rg_AmountKind->SetItemIndex(amountKind >= dakBoth && amountKind <= dakCredit ? amountKind : dakBoth);
        if (from != 0)
          d->edt_StDate->SetDate(from);
        if (to != 0)
          d->edt_EndDate->SetDate(to);
      },
      [&](TDelExtBatchLinesDlg* d) {
        amountKind = d->rg_AmountKind->ItemIndex();
        checkedOnly = d->cb_CheckedOnly->Checked();
        from = d->edt_StDate->GetDate();
        to = d->edt_EndDate->GetDate();
      });
}
