// The goods and services list: a report over the goods tree chosen by its
// dialog (level, code range and pattern, a text searched in one of six
// columns, batch-based and standard-price goods, price methods, unit, kind,
// one warehouse with a location pattern, sellable only, free conditions and
// a sort), printed with its own template. The same frame picks one goods
// item for the goods tree picker, and finds the bar codes that more than
// one goods item carries.
//
//   OpenMatList();                                   // facility 432, docked
//   QString code; int key = 0;
//   if (SelectMatByList(code, key, true, true, stockKey)) ...
#pragma once

#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "inventory/base/ui/MatListDD_DM.h"
#include "inventory/base/ui/MatListParams.h"
#include "ui/framework/BaseInfoDlg.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <functional>
#include <memory>

class TCheckListBox;
class TClientDataSet;
class TEdit;
class TLabel;
class TRadioButton;
class TZfdCodeEdit;
class TZfdNumEdit;

inline constexpr int FacGoodsList = 432, FacGoodsListPrint = 555, FacGoodsBarCodes = 1165;
inline constexpr char SMatListCaption[] = "فهرست کالاها و خدمات";
inline constexpr char SMatListPrintCaption[] = "چاپ فهرست کالاها و خدمات";
inline constexpr char SMatBarCodesCaption[] = "کدهاي ميلهاي تکراري";
inline constexpr char SMatListBadCodeRange[] = "کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد.";
inline constexpr char SMatListNoPriceMethod[] = "هيچ يک از انواع روشهاي تعيين بها انتخاب نشده است.";
inline constexpr char SMatListNoUnit[] = "\"واحد\" تعيين نشده است.";
inline constexpr char SMatListNoStock[] = "انبار تعيين نشده است.";

// The controls of the list's conditions, shared by the report dialog, the
// print dialog and the goods-set multi-add.
class TMatListContentFrame : public TFrame {
  VIVUR_CLASS(TMatListContentFrame)
 public:
  explicit TMatListContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_MatMode = nullptr;
  TComboBox *cb_IsServiceCond = nullptr, *cb_MatMode = nullptr;
  TLabel* lbl_MatLevel = nullptr;
  TZfdNumEdit* edt_MatLevel = nullptr;
  TCheckBox* cb_MatIPL = nullptr;
  TZfdCodeEdit *edt_MatStCode = nullptr, *edt_MatEndCode = nullptr, *edt_MatCodePat = nullptr;
  TComboBox* cb_SearchIn = nullptr;
  TEdit* edt_SrchStr = nullptr;
  TCheckBox *cb_BatchedOnly = nullptr, *cb_StdOnly = nullptr, *cb_SellableOnly = nullptr;
  TCheckListBox* clb_PriceMethod = nullptr;
  TRadioButton *rb_AllUnits = nullptr, *rb_SingleUnit = nullptr;
  TComboBox* cb_Unit = nullptr;
  TRadioButton *rb_AllStocks = nullptr, *rb_SingleStock = nullptr;
  TComboBox* cb_Stocks = nullptr;
  TLabel* lbl_Location = nullptr;
  TEdit* edt_Location = nullptr;

  // The five refusals, in the order the dialog checks them.
  virtual void Validate();
  virtual void ToParams(TMatListParams& p);
  virtual void FromParams(const TMatListParams& p);
  // The level's controls with the one-level mode, the location with one
  // warehouse, the search edit's direction with its column.
  void UpdateControls();
};

class TMatListCDSFrame : public TPickListCDSFrame, public IMatListVDataSource {
  VIVUR_CLASS(TMatListCDSFrame)
 public:
  // stockKey > 0: that warehouse only; operationalOnly: the last level.
  TMatListCDSFrame(bool selectMode, bool sellableOnly, bool operationalOnly, int stockKey);
  QStringList DfmResources() const override;

  TToolButton *btn_MatTrans = nullptr, *btn_MatDL = nullptr, *btn_MatInfo = nullptr;

  TMatListParams& MatParams() const { return static_cast<TMatListParams&>(*Params); }
  int CurrentMatKey() const;

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;
  QVariant GetMatListVData(int contentId) const override { return MatParams().GetReportVariable(contentId); }

  void btn_MatInfoClick(TObject* Sender);
  void btn_MatTransClick(TObject* Sender);
  void btn_MatDLClick(TObject* Sender);
  // The bar codes shared by goods of the current conditions.
  void btn_ViewClick(TObject* Sender);
};

class TMatListDlg : public TListDlgBase {
  VIVUR_CLASS(TMatListDlg)
 public:
  explicit TMatListDlg(TComponent* owner) : TListDlgBase(owner) {}
  void AfterConstruction() override;

  TMatListContentFrame* ContentFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TMatListPrnTmpl : public TSimpleTemplate, public IMatListVDataSource {
  VIVUR_CLASS(TMatListPrnTmpl)
 public:
  // Needs facilities 432 and 555.
  explicit TMatListPrnTmpl(TComponent* owner);
  TMatListPrnTmpl(TComponent* owner, TDataDef*) : TMatListPrnTmpl(owner) {}
  ~TMatListPrnTmpl() override;
  // The spreadsheet path: the rights as exceptions, fresh parameters.
  void CreateParams(TDataDef* dataDef) override;
  // Joins, condition, order and the report texts of this run.
  void ApplyParamsToTemplate();
  QVariant GetMatListVData(int contentId) const override {
    return Params ? Params->GetReportVariable(contentId) : QVariant();
  }
  std::unique_ptr<TMatListParams> Params;
};

class TMatListPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TMatListPrnDlg)
 public:
  explicit TMatListPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TMatListContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The bar codes that more than one goods item of the list's conditions
// carries, each followed by " (تکراري)". The statement is read through the
// list's definition, so its FROM clause is translated for the backend.
class TMatBarCodeMissingDlg : public TBaseNumMissingDlg {
  VIVUR_CLASS(TMatBarCodeMissingDlg)
 public:
  // Needs facility 1165.
  explicit TMatBarCodeMissingDlg(TComponent* owner);
  ~TMatBarCodeMissingDlg() override;
  void AfterConstruction() override;
  // The list's FROM clause and condition; shows the dialog.
  int Execute(const QString& fromClause, const QString& where);
  // Sets both texts without showing the dialog.
  void SetSource(const QString& fromClause, const QString& where);
  QString ReportSQL() const;
  void BuildReport() override;
  TDataSet* ReportRows() override;

 private:
  QString from_, where_;
  std::unique_ptr<TClientDataSet> rows_;
};

// Facility 432, the dialog, then docked in the main window.
TMatListCDSFrame* OpenMatList();
// The list as a picker (facility 432): true with the chosen row's code and
// key.
bool SelectMatByList(QString& code, int& key, bool sellableOnly, bool operationalOnly, int stockKey);

// The goods information (key) and the goods transaction report (key, form:
// 0 the detail, 4 the summary) come with their own screens; until they
// register, the picker's buttons for them stay hidden.
void SetMatListInfoOpener(std::function<void(int matKey)> opener);
void SetMatListTransOpener(std::function<void(int matKey, int form)> opener);
