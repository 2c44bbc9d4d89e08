// The list of event kinds (_WTransKinds): a docked screen or a modal chooser,
// fixed when it is made, with the dialog of one row and the print of the
// list. Editing needs full use of payroll and the list's facilities (994
// view, 995 delete, 996 new, 997 edit), which the server judges again; a
// kind that event fields name is not deleted. Every read and save of the
// list rebuilds the main window's event menus, so a new, renamed or deleted
// kind shows there at once.
//
//   int key = 0, code = 125;
//   if (TWTransKindsCDSFrame::SelectKind(key, code)) ...   // 12 when 125 is not there
//   TWTransKindsCDSFrame::ShowList();
#pragma once

#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TDataSetDef;
class TFilterCDSFrame;
class TFilterDef;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TToolButton;
class TZfdDBGrid;
class TZfdNumEdit;
class TWTransKindsDlgFrame;

inline constexpr char SWTransKindsTitle[] = "انواع رخدادهاي دستمزد";
inline constexpr char SWTransKindHasFieldsCantDelete[] =
    "%d فيلد با اين نوع رخداد تعريف شده است. نوع رخداد قابل حذف نيست.";
inline constexpr char SWTransKindDeleteConfirm[] = "تاييد حذف نوع رخداد تحت مکان نما";
inline constexpr char SWTransKindsPrintCaption[] = "چاپ انواع رخداد";
inline constexpr char SBadWTransKindsPrnCodes[] = "کد \"%s\" شروع بايد كوچكتر يا مساوي کد خاتمه آن باشد.";
inline constexpr char SWTransKindWord[] = "نوع رخداد";
// The kind under which the print's named condition sets are stored.
inline constexpr int WTransKindsFilterKind = 48;

// The form kinds: the list and its print (919), the dialog of one row (805).
inline constexpr int WTransKindsListKind = 919;
inline constexpr int WTransKindsDlgKind = 805;

class TWTransKindsCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TWTransKindsCDSFrame)
 public:
  explicit TWTransKindsCDSFrame(bool chooser);
  ~TWTransKindsCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton* btn_Select = nullptr;
  TWTransKindsDlgFrame* DlgFrame = nullptr;

  bool IsChooser() const { return chooser_; }
  int CurrentKey() const;
  int CurrentCode() const;
  // Locates the code, else the code without its last digit, and so on;
  // false when none is found (the cursor stays).
  bool LocateCode(int code);

  static TWTransKindsCDSFrame* ShowList();
  // The chooser on the code; on OK the row's key and code. False when the
  // list cannot be prepared or the user cancels.
  static bool SelectKind(int& key, int& code);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  void DoCreate() override;
  void GetCloseAction(TCloseAction& action) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void btn_SelectClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);

 private:
  bool chooser_ = false;
};

// The dialog of one row, on the list's dataset.
class TWTransKindsDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TWTransKindsDlgFrame)
 public:
  explicit TWTransKindsDlgFrame(TWTransKindsCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  // The designers' default dialog, on a list of its own that it frees.
  static TWTransKindsDlgFrame* CreateForDefinitions();
};

// What the print of the list reads: the conditions and order of its
// dialog and a code range (0 is open).
class TWTransKindsPrnParams {
 public:
  // The filter and sort definitions are owned by `owner`.
  explicit TWTransKindsPrnParams(TComponent* owner);
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  int StCode = 0, EndCode = 0;
  QString WhereText(TDataSetDef* dsd) const;
  QString OrderText(TDataSetDef* dsd) const;
};

// The print of the list (kind 919), in the order and range of its
// parameters; making one with data needs facilities 994 and 973.
class TWTransKindsPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TWTransKindsPrnTmpl)
 public:
  explicit TWTransKindsPrnTmpl(TComponent* owner);
  // Unbound: the designer's.
  TWTransKindsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TWTransKindsPrnTmpl() override;
  void CreateParams(TDataDef* dataDef) override;
  // The parameters' conditions and order on the template's dataset.
  void PrepareQuery();
  std::unique_ptr<TWTransKindsPrnParams> Params;
};

// "محدوده کد از ... تا".
class TWTransKindsPrnContentFrame : public TFrame {
  VIVUR_CLASS(TWTransKindsPrnContentFrame)
 public:
  explicit TWTransKindsPrnContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;
  TZfdNumEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  void LoadFrom(const TWTransKindsPrnParams& params);
  void Check() const;
  void ApplyTo(TWTransKindsPrnParams& params) const;
};

class TWTransKindsPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWTransKindsPrnDlg)
 public:
  explicit TWTransKindsPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TWTransKindsPrnContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
