// The events worksheet's and list's parameter dialog: the event part
// (TWTransParamsFrame), the persons, the list's form and the worksheet's
// record-dialog form, the last row per person and, in the list, the voucher
// mode; then the departments and units, the conditions and the order.
#pragma once

#include "ui/framework/ReportDlg.h"

class TCheckBox;
class TComboBox;
class TFilterCDSFrame;
class TLabel;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;
class TWDeptOUParamsFrame;
class TWFixParamsFrame;
class TWTransParamsFrame;

inline constexpr char SWTransVoucherOneDept[] =
    "تنظيم سند دستمزد، فقط در صورتي ميسر است که گزارش \"فقط براي يک بخش خاص\" تنظيم شده باشد.\rفهرست بخشها در "
    "صفحه \"بخش و سازمان\" قرار دارد.";
inline constexpr char SWTransNoListForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SWTransNoDlgForm[] = "فرم محاوره انتخاب نشده است.";

// The stored forms of a form kind made for an event kind, the wanted one
// chosen (the first when it is not among them); a negative number wants a
// form by its shipped id. The items carry the form numbers.
void FillWTRFormDefCombo(int transKindKey, int formKind, TComboBox* combo, int wanted);
// The form number of the chosen item; 0 when none is chosen.
int WTRComboFormNum(const TComboBox* combo);

class TWTransListDlg : public TReportDlg {
  VIVUR_CLASS(TWTransListDlg)
 public:
  explicit TWTransListDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TWTransParamsFrame* TransFrame = nullptr;
  TWFixParamsFrame* FixFrame = nullptr;
  TLabel *lbl_Zfd = nullptr, *lbl_DlgZfd = nullptr, *lbl_ArtMode = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_DlgZfd = nullptr, *cb_ArtMode = nullptr;
  TCheckBox* cb_LastRowPerFix = nullptr;
  TWDeptOUParamsFrame* DeptOUFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
  // Voucher mode 1 lists confirmed events without voucher whatever the
  // states: their lists are disabled.
  void cb_ArtModeChange(TObject* Sender);

 private:
  bool listMode_ = false;
};
