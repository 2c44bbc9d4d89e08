// The constants table of one calculation method: its numbered constants
// edited in a local dataset (dd_WTC, no table) and saved whole through
// request 268, which the server judges again (the facilities of adding,
// changing and removing constants, a user of his own, another creator's
// table). A save the server refuses leaves the edits pending; the method
// list is told to read again after a save. One editor per method.
//
//   TWTCCDSFrame::ShowTable(key, month, 3);   // facility 1011, on constant 3
//   int creator = TWTCCDSFrame::LoadConstants(ds, key, month);
#pragma once

#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

class TDynamicCDS;
class TToolButton;
class TZfdDBGrid;

inline constexpr int WTCFormKind = 825;
inline constexpr int WTCDlgFormKind = 826;
inline constexpr int WTCViewFacility = 1011;
inline constexpr char SWTCTitle[] = "جدول مقادير ثابت";
inline constexpr char SWTCSysPrgNotFound[] = "روش محاسبه حقوق %s يافت نشد (يا حذف شده است).";
inline constexpr char SWTCFieldRequired[] = "فيلد '%s' بايد داراي مقدار باشد.";
inline constexpr char SWTCCloseQuestion[] =
    "جدول مقادير ثابت در دست تدوين ذخيره نشده است. آيا مايل به ذخيرهسازي آن ميباشيد؟\r(پاسخ منفي منجر به از "
    "دست رفتن اصلاحات انجام شده در جدول مقادير ثابت خواهد شد)\r";
inline constexpr char SWTCDeleteConfirm[] = "تاييد حذف مقدار ثابت تحت مكان نما.";

class TWTCDlgFrame;

class TWTCCDSFrame : public TReportCDSFrame, public IWTCMonthText {
  VIVUR_CLASS(TWTCCDSFrame)
 public:
  TWTCCDSFrame(int key, int month);
  ~TWTCCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton* btn_Save = nullptr;
  TWTCDlgFrame* DlgFrame = nullptr;

  int Key = 0;
  int Month = 0;
  QString MonthText;
  // Who made the table; 0 while it has none.
  int Creator = 0;

  QString WTCMonthText() const override { return MonthText; }
  QVariant GetVirtualValue(int id) const;
  // Edits not saved yet.
  bool HasChanges() const;
  // Ends the edit and, when there are changes, sends the whole table.
  void Save();

  // The editor of the method (the open one brought forward), on constant
  // `num` when it is above 0.
  static TWTCCDSFrame* ShowTable(int key, int month, int num);
  // The method's table into the dataset, emptied first, without logging
  // the change; the table's creator.
  static int LoadConstants(TDynamicCDS* dataSet, int key, int month);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  void DoCreate() override;
  void OpenData() override;
  bool CanClose() override;
  bool IsSameFrame(TFrameClass frameClass, const QVariant& params) const override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

  // ---- handlers ----
  void btn_SaveClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSBeforePost(TDataSet* DataSet);

 private:
  // The row rights: the facility, a user of his own, another creator's table.
  void requireRowRight(int facility);
  void showCaption();
  bool editable_ = false;
};

// The dialog of one constant (form kind 826), on the editor's dataset.
class TWTCDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TWTCDlgFrame)
 public:
  explicit TWTCDlgFrame(TWTCCDSFrame* editor);
  QStringList DfmResources() const override;
  void DoCreate() override;
  static TWTCDlgFrame* CreateForDefinitions();

 private:
  TWTCCDSFrame* editor_ = nullptr;
};

// The print of a method's constants (kind 825), in number order.
class TWTCPrnTmpl : public TSimpleTemplate, public IWTCMonthText {
  VIVUR_CLASS(TWTCPrnTmpl)
 public:
  TWTCPrnTmpl(TComponent* owner, int month, int key);
  // Unbound: the designer's.
  TWTCPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void OpenData(bool inThread) override;
  QString WTCMonthText() const override { return MonthText; }
  int Month = 0, Key = 0;
  QString MonthText;
};
