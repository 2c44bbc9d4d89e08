// The events worksheet's and list's parameter dialog: the event part
// (TWTransParamsFrame), the persons, the list's form and the worksheet's
// record-dialog form, the last row per person and, in the list, the voucher
// mode; then the departments and units, the conditions and the order.
#pragma once

#include "payroll/screens/ui/WPrnTmpl.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/XLExport.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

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
inline constexpr char SWTransListPrnDlgCaption[] = "چاپ کاربرگ رخدادهای دستمزد";

// The stored forms of a form kind made for an event kind, the wanted one
// chosen (the first when it is not among them); a negative number wants a
// form by its shipped id. The items carry the form numbers.
void FillWTRFormDefCombo(int transKindKey, int formKind, TComboBox* combo, int wanted);
// The form number of the chosen item; 0 when none is chosen.
int WTRComboFormNum(const TComboBox* combo);
// The stored column sets of a form kind made for an event kind, as
// FillWTRFormDefCombo lists forms; a negative number wants the kind's
// effective one.
void FillWTRMDDefCombo(int transKindKey, int formKind, TComboBox* combo, int wanted);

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

// The print of the events worksheet or list: one band of the events the
// screen's parameters choose, in the kind's effective column set; the
// list needs 962 and 973, the worksheet 925 and 929.
//
//   auto* t = Create<TWTransListPrnTmpl>(nullptr, kindKey, true);
//   t->ListParams()->Assign(*frame->ListParams());
//   t->PrepareQuery();
class TWTransListPrnTmpl : public TWSimpleTmpl, public IWPatVDataSource {
  VIVUR_CLASS(TWTransListPrnTmpl)
 public:
  TWTransListPrnTmpl(TComponent* owner, int transKindKey, bool listMode);
  // The print designer's: the design only.
  TWTransListPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWSimpleTmpl(owner, dataDef) {}

  TWTransListParams* ListParams() const { return static_cast<TWTransListParams*>(RepParams.get()); }
  TWRepPrgRunnerClass PrgRunnerClass() override { return &TWRepPrgRunner::New<TWMMRepPrgRunner>; }
  // The list made for a workbook: the comment of its events table (the
  // list's base name, digits after it allowed) names the event kind by
  // WTK= and may name a program by WP=; 962 and 973 are required. The
  // person, department and event filters travel with the workbook.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef, const TXLListObjects& listObjects);
  // The parameters' joins, conditions, order and captions on the rows.
  void PrepareQuery();
  void DynCDSAfterOpenTR(TDataSet* DataSet);

  TWPatScreen WPatScreen() const override { return TWPatScreen::TransList; }
  bool IsWPatTemplate() const override { return true; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;
};

// The print's choices: the events, the persons, the last row per person;
// the departments and units, the conditions and the order. The print forms
// listed are the column sets of the kind.
class TWTransListPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWTransListPrnDlg)
 public:
  explicit TWTransListPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TWTransParamsFrame* TransFrame = nullptr;
  TWFixParamsFrame* FixFrame = nullptr;
  TCheckBox* cb_LastRowPerFix = nullptr;
  TWDeptOUParamsFrame* DeptOUFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
