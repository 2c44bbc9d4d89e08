// The personnel worksheet: the base records of the persons (_WFixInf, one
// row each) with the user-defined personnel fields, and beside them the main
// salary data of a chosen month. Rows are listed under the person,
// department, main-salary and back-pay filters and the user's conditions
// and order, added with the next free personnel and card numbers, copied,
// changed in the grid or the record dialog, deleted one or many at a time,
// and printed; from a row the person's record view opens, and the additional
// processes and the record editors run over the rows. The screens of one
// person's month (its monthly variables, main record, pay slip, monthly
// report), the images and the file import are other screens': they register
// their openers in WFixInfLinks, and their commands stay hidden until then.
//
//   TWFixInfCDSFrame::ShowWorksheet(-1);    // from the menu: the dialog first
//   TWFixInfCDSFrame::ShowWorksheet(key);   // standing on the person
#pragma once

#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WPrnTmpl.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <functional>
#include <memory>

class TComboBox;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TToolButton;
class TWBP_Fix_Params;
class TWBP_Fix_ParamsFrame;
class TWDeptOUParams;
class TWDeptOUParamsFrame;
class TWFixInfDlgFrame;
class TWFixParams;
class TWFixParamsFrame;
class TWMainParams;
class TWMainParamsFrame;
class TWMonthFrame;
class TZfdDBGrid;

inline constexpr char SWFixInfTitle[] = "مشخصات پايه پرسنلي";
inline constexpr char SWFixInfDlgCaption[] = "مشخصات پایه پرسنلی";
inline constexpr char SWFixInfPrnDlgCaption[] = "چاپ مشخصات پایه پرسنلی";
inline constexpr char SWFixInfConfirm[] = "تاييد ";
inline constexpr char SWFixInfDeleteMarked[] = "حذف %d رکورد مشخصات پايه پرسنلي انتخاب شده";
inline constexpr char SWFixInfDeleteCurrent[] = "حذف رکورد مشخصات پايه پرسنلي تحت مکاننما";
inline constexpr char SWFixInfRunCurrent[] = "اجراي پردازه اضافي براي رکورد تحت مکان نما";
inline constexpr char SWFixInfRunMarked[] = "اجراي پردازه اضافي براي %d رکورد انتخاب شده";
inline constexpr char SWFixInfNoListForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SWFixInfNoDlgForm[] = "فرم محاوره انتخاب نشده است.";
inline constexpr char SWFixInfDlgInsert[] = "افزودن پرسنل جديد";
inline constexpr char SWFixInfDlgDelete[] = "حذف پرسنل (Ctrl+Del)";

// The screen's identifiers: the list's form kind (and its prints'), the
// record dialog's, the frames-tree image and the stored conditions' kind.
inline constexpr int WFixInfFormKind = 823;
inline constexpr int WFixInfDlgFormKind = 824;
inline constexpr int WFixInfImageIndex = 99;
inline constexpr int WFixInfFilterKind = 46;

// The worksheet's facilities.
struct WFixInfRights {
  static constexpr int View = 908, Delete = 909, Insert = 910, Edit = 911, Print = 912, RunProcess = 913, Import = 914,
                       OtherDeptDelete = 1072, OtherDeptInsert = 1073, OtherDeptEdit = 1074;
};

// The screens the worksheet opens for a row and that other modules own;
// each command shows only once its opener is set.
struct WFixInfLinks {
  // Person key, month, the worksheet's departments and main-salary
  // choices, whether the worksheet floats.
  using TMonthScreen =
      std::function<void(int fixKey, int month, const TWDeptOUParams* depts, const TWMainParams* main, bool floating)>;
  static TMonthScreen ShowWRRec, ShowMainRec, ShowPayBill, ShowFixMain;
  // The back-pay history of the person's salary of the month.
  static TMonthScreen ShowMainBP;
  // The pictures of a person, with the worksheet's departments.
  static std::function<void(int fixKey, const TWDeptOUParams* depts)> ShowImages;
  // Corrects the worksheet's rows from a file; RunWRImport the monthly
  // variables worksheet's, RunBPWRImport the back-pay worksheet's.
  static std::function<void(TWRepCDSFrame*frame)> RunImport, RunWRImport, RunBPWRImport;
};

class TWFixInfParams : public TWRepParams {
 public:
  TWFixInfParams();
  ~TWFixInfParams() override;

  std::unique_ptr<TWFixParams> FixParams;
  std::unique_ptr<TWDeptOUParams> DeptOUParams;
  std::unique_ptr<TWMainParams> MainParams;
  std::unique_ptr<TWBP_Fix_Params> BPParams;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  int DlgZfdNum = 0;
  QString MonthText, FilterText, SortText;

  void Assign(const TWRepParams& source) override;
  // The personnel manager, its definition carrying this screen's variables.
  static std::unique_ptr<TWDDMngr> CreateDDMngr();
  // The four steps on the master definition, in this order.
  void AddJoins(TDataSetDef* def);
  void BuildWhere(TDataSetDef* def);
  void BuildOrder(TDataSetDef* def);
  void BuildCaptions(TDataSetDef* def);
  void ApplyTo(TDataSetDef* def);
  void GetReportVariable(int contentId, QVariant& value);
  static void DeclareReportVariables(TDataDef* dataDef);

 protected:
  // A sheet of the persons over another manager, with its own list and
  // dialog form kinds (the monthly variables' worksheet).
  TWFixInfParams(std::unique_ptr<TWDDMngr> mngr, int formKind, int imageIndex, int dlgFormKind);

 private:
  TComponent* holder_ = nullptr;
};

class TWFixInfCDSFrame : public TWRepCDSFrame, public IWPatVDataSource {
  VIVUR_CLASS(TWFixInfCDSFrame)
 public:
  TWFixInfCDSFrame();
  ~TWFixInfCDSFrame() override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton *btn_FixImages = nullptr, *btn_RunProcess = nullptr, *btn_WImp = nullptr;
  TPopupMenu *ViewMenu = nullptr, *ProcessMenu = nullptr;
  TMenuItem *mi_WFixRec = nullptr, *mi_WWRRec = nullptr, *mi_WMainRec = nullptr, *mi_WPayBill = nullptr,
            *mi_WFixMain = nullptr, *mi_RunProcess = nullptr, *mi_RunProcessAll = nullptr, *mi_CopyCurrLine = nullptr,
            *mi_Insert = nullptr;
  TWFixInfDlgFrame* DlgFrame = nullptr;
  bool FullUse = false;

  TWFixInfParams& FixInfParams() const { return static_cast<TWFixInfParams&>(*Params); }
  int CurrentFixKey() const;
  int MarkedCount() const;

  // Requires 908; the dialog only without a person (key -1), docked; with
  // a person, standing on its row.
  static TWFixInfCDSFrame* ShowWorksheet(int fixKey);

  // ---- IWPatVDataSource ----
  TWPatScreen WPatScreen() const override { return TWPatScreen::FixInf; }
  bool IsWPatTemplate() const override { return false; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

  // ---- overrides ----
  TReportDlg* CreateReportDlg() override;
  void ApplyParams() override;
  void DoCreate() override;
  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void UpdateOnIdle() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSBeforePostFix(TDataSet* DataSet);

  // ---- commands ----
  void btn_EditByDlgClick(TObject* Sender);
  void btn_DeleteClick(TObject* Sender);
  void mi_CopyCurrLineClick(TObject* Sender);
  void mi_WFixRecClick(TObject* Sender);
  void mi_MonthScreenClick(const WFixInfLinks::TMonthScreen& screen);
  void btn_FixImagesClick(TObject* Sender);
  void RunProcess(bool allRows);
  void btn_WImpClick(TObject* Sender);

 private:
  // Whether the row's department is one the user may work with.
  bool isOwnDept(TDataSet* ds) const;
  void buildDefaultGrid();
  void refreshCaptions();
  bool filling() const;
};

// The parameter dialog and the print dialog share their pages.
class TWFixInfDlg : public TReportDlg {
  VIVUR_CLASS(TWFixInfDlg)
 public:
  explicit TWFixInfDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  // The kinds of the forms the combos offer.
  int ListFormKind = WFixInfFormKind, DlgFormKind = WFixInfDlgFormKind;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_BP = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TWFixParamsFrame* FixFrame = nullptr;
  TWMonthFrame* MonthFrame = nullptr;
  TWMainParamsFrame* MainFrame = nullptr;
  TLabel *lbl_Zfd = nullptr, *lbl_DlgZfd = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_DlgZfd = nullptr;
  TWDeptOUParamsFrame* DeptOUFrame = nullptr;
  TWBP_Fix_ParamsFrame* BPFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void ParamsToControls(TComponent* reportFrame) override;
  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TWFixInfPrnTmpl : public TWSimpleTmpl, public IWPatVDataSource {
  VIVUR_CLASS(TWFixInfPrnTmpl)
 public:
  explicit TWFixInfPrnTmpl(TComponent* owner);
  TWFixInfPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWSimpleTmpl(owner, dataDef) {}
  // The facilities the print needs, checked again as its parameters are made.
  int ViewRight = WFixInfRights::View, PrintRight = WFixInfRights::Print;
  TWFixInfParams* FixInfParams() const { return static_cast<TWFixInfParams*>(RepParams.get()); }
  void CreateParams(TDataDef* dataDef) override;
  void PrepareQuery();

  TWPatScreen WPatScreen() const override { return TWPatScreen::FixInf; }
  bool IsWPatTemplate() const override { return true; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

 protected:
  // The print of another sheet of the persons: its kind's column set, with
  // its two facilities required first.
  TWFixInfPrnTmpl(TComponent* owner, int formKind, int viewRight, int printRight, const TParamsFactory& makeParams);
};

class TWFixInfPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWFixInfPrnDlg)
 public:
  explicit TWFixInfPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_BP = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TWFixParamsFrame* FixFrame = nullptr;
  TWMonthFrame* MonthFrame = nullptr;
  TWMainParamsFrame* MainFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUFrame = nullptr;
  TWBP_Fix_ParamsFrame* BPFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// One person's record in a dialog over the worksheet's datasets.
class TWFixInfDlgFrame : public TMstDlgFrame, public IWPatRecordDialog {
  VIVUR_CLASS(TWFixInfDlgFrame)
 public:
  explicit TWFixInfDlgFrame(TWFixInfCDSFrame* worksheet);
  void DoCreate() override;
  TComponent* WPatOpener() const override { return worksheet_; }

 private:
  void buildDefaultEdits();
  TWFixInfCDSFrame* worksheet_;
};

// The list's and dialog's columns without a stored form: the fixed
// personnel columns, then the editable fields of the group the users
// defined.
QStringList WFixSheetColumns(TDataSetDef* def, int group);

// A record dialog's own edits when no dialog form is chosen: one edit
// "edt_<field>" per field, one under the other, each with its field's
// description beside it ("lbl_<field>"), and below them the OK
// ("btn_OK", posting the row) and Cancel ("btn_Cancel", dropping it).
inline constexpr char SWDlgOKCaption[] = "تصويب";
inline constexpr char SWDlgCancelCaption[] = "لغو";
void WPlaceDlgEdits(TFrame* dlg, TDataSetDef* def, const QStringList& names);

// The worksheet's menu command joining the program.
void RegisterWFixInfScreens();
// The list's kind (823) in the payroll definition dialogs: its forms over
// the worksheet's defaults, its print templates and column sets.
void RegisterWFixInfDefKinds();
