#include "treasury/reconciliation/ui/ExtBatchDlgs.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ValEdit.h"
#include "ui/framework/ReconParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TValidDatesDlg, TForm, CreatableFactory<TValidDatesDlg>(), [](TClassBuilder<TValidDatesDlg>& b) {
  b.Method("vle_RangesDblClick", &TValidDatesDlg::vle_RangesDblClick);
})
VIVUR_DEFINE_CLASS(TDelExtBatchLinesDlg, TForm, CreatableFactory<TDelExtBatchLinesDlg>(),
                   [](TClassBuilder<TDelExtBatchLinesDlg>& b) {
                     b.Method("FormCloseQuery", &TDelExtBatchLinesDlg::FormCloseQuery);
                   })

namespace {

QString dbu(const char* s) { return QString::fromUtf8(s); }

QString solarText(TDateTime d) { return SolarDateToStr(DateTimeToSolar(d)); }

}  // namespace

const char* const SNoFreeStatementRange = "محدوده مجازي براي اين فايل وجود ندارد.";

std::vector<TDateRange> FreeStatementRanges(TDateTime start, TDateTime end, const std::vector<TDateRange>& taken) {
  std::vector<TDateRange> free;
  int cursor = int(start);
  for (const TDateRange& t : taken) {
    if (int(t.first) - 1 >= cursor)
      free.emplace_back(cursor, int(t.first) - 1);
    cursor = std::max(cursor, int(t.second) + 1);
  }
  if (int(end) >= cursor)
    free.emplace_back(cursor, int(end));
  return free;
}

std::vector<TDateRange> TakenStatementRanges(TDateTime start, TDateTime end, const TReconParams& params) {
  TOrvaCDS* ds = AccCltApp()->ReqCDS();
  ds->Close();
  QString sql = QStringLiteral(
      "eb_StDate, eb_EndDate from _ExtBatches where (eb_AccKey = ?) and (eb_StDate <= ?) and (eb_EndDate >= ?)");
  ds->Params().Clear();
  ds->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = params.AccKey;
  ds->Params().CreateParam(TFieldType::ftDateTime, QStringLiteral("P2")).Value = double(int(end));
  ds->Params().CreateParam(TFieldType::ftDateTime, QStringLiteral("P3")).Value = double(int(start));
  int next = 4;
  if (params.DetKey > 0) {
    sql += QStringLiteral(" and ((eb_DetKey is null) or (eb_DetKey = ?))");
    ds->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P%1").arg(next++)).Value = params.DetKey;
  }
  if (params.MainCurr) {
    sql += QStringLiteral(" and (eb_CurrUnit is null)");
  } else {
    sql += QStringLiteral(" and (eb_CurrUnit = ?)");
    ds->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P%1").arg(next++)).Value = params.CurrUnit;
  }
  ds->CommandText = sql + QStringLiteral(" order by eb_StDate");
  ds->Open();
  std::vector<TDateRange> taken;
  for (ds->First(); !ds->Eof(); ds->Next())
    taken.emplace_back(ds->Fields()[0]->AsDateTime(), ds->Fields()[1]->AsDateTime());
  ds->Close();
  return taken;
}

void TValidDatesDlg::AfterConstruction() {
  TForm::AfterConstruction();
  const int width = 320, height = 280;
  SetDialogFrame(this, width, height);
  SetCaption(dbu("محدودههاي زماني مجاز"));
  vle_Ranges = PlaceControl<TValueListEditor>(this, this, "vle_Ranges", 10, 10, width - 20, height - 60);
  vle_Ranges->SetOptions(vle_Ranges->Options() | (1u << goRowSelect));
  vle_Ranges->TitleCaptions()->Clear();
  vle_Ranges->TitleCaptions()->Add(dbu("از تاريخ"));
  vle_Ranges->TitleCaptions()->Add(dbu("تا تاريخ"));
  vle_Ranges->OnDblClick = [this](TObject* s) { vle_RangesDblClick(s); };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

void TValidDatesDlg::ShowRanges(const std::vector<TDateRange>& ranges) {
  ranges_ = ranges;
  vle_Ranges->Strings()->Clear();
  for (const TDateRange& r : ranges)
    vle_Ranges->Strings()->Add(solarText(r.first) + QLatin1Char('=') + solarText(r.second));
  vle_Ranges->RefreshGrid();
  if (!ranges.empty())
    vle_Ranges->SetRow(1);
}

bool TValidDatesDlg::CurrentRange(TDateRange& range) const {
  const int i = vle_Ranges->Row() - 1;
  if (i < 0 || i >= int(ranges_.size()))
    return false;
  range = ranges_[size_t(i)];
  return true;
}

void TValidDatesDlg::vle_RangesDblClick(TObject*) {
  TDateRange r;
  if (CurrentRange(r))
    SetModalResult(mrOk);
}

bool ChooseFreeRange(TDateTime& start, TDateTime& end, const TReconParams& params) {
  if (start == 0 && end == 0)
    throw Exception(QString::fromUtf8(SNoFreeStatementRange));
  const std::vector<TDateRange> free = FreeStatementRanges(start, end, TakenStatementRanges(start, end, params));
  if (free.empty())
    throw Exception(QString::fromUtf8(SNoFreeStatementRange));
  TDateRange picked;
  if (!RunDialog<TValidDatesDlg>([&](TValidDatesDlg* d) { d->ShowRanges(free); },
                                 [&](TValidDatesDlg* d) { d->CurrentRange(picked); }) ||
      picked.first == 0)
    return false;
  start = picked.first;
  end = picked.second;
  return true;
}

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
  lbl_Range->SetCaption(dbu("محدوده صورتحساب: %1 - %2").arg(solarText(start), solarText(end)));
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
