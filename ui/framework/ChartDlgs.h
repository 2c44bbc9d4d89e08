// The report chart dialogs: they ask how to draw a report's result grid
// (values absolute, signed or negated; report columns or rows along the
// horizontal axis; bars side by side; legend; scale factors; values per
// page) and open a chart frame with bar series filled from the grid.
//
//   ShowTwoDimChartDlg<TMyLedgerChartDlg>(cds, floating, this, false, params, Caption());
//
// Amounts are plotted as the grid shows them (as stored) divided by the main
// factor; quantities divided by the auxiliary factor.
#pragma once

#include "platform/ui/Forms.h"

#include <functional>
#include <vector>

class TBaseCDSFrame;
class TButton;
class TCheckBox;
class TCheckListBox;
class TChartFrame;
class TChildFrame;
class TColumn;
class TDataSet;
class TField;
class TLabel;
class TParentForm;
class TRadioGroup;
class TZfdDBGrid;
class TZfdNumEdit;
struct TChartData;

inline constexpr char SChartNoData[] = "گزارش فاقد اطلاعات است.";
inline constexpr char SChartBadInput[] = "\"%s\" تعيين نشده يا نادرست است.";
inline constexpr char SChartNoColumnChosen[] = "هيچکدام از ستونها انتخاب نشده است.";
inline constexpr char SChartNoFields[] =
    "فيلدهاي قابل نمايش در نمودار در تعريف فرم گزارش وجود ندارند. (رسم نمودار از ستونهاي \"مقداري\" فقط در صورت اخذ "
    "گزارش از \"يک واحد خاص\" ميسر است).";
inline constexpr char SChartFactorText[] = "هر واحد معادل %s";
inline constexpr char SChartAuxFactorText[] = "هر واحد مقدار معادل %s %s";
inline constexpr char SChartRange[] = "محدوده: %s";

class TBaseChartDlg : public TForm {
  VIVUR_CLASS(TBaseChartDlg)
 public:
  explicit TBaseChartDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TLabel* lbl_Factor = nullptr;
  TZfdNumEdit* edt_Factor = nullptr;
  TCheckBox* cb_MultiPage = nullptr;
  TLabel* lbl_ValuesInPage = nullptr;
  TZfdNumEdit* edt_ValuesInPage = nullptr;
  TButton* btn_OK = nullptr;
  TButton* btn_Cancel = nullptr;

  bool OpenFloating = false;
  TDataSet* DataSet = nullptr;
  QString FrameCaption;
  QString SubTitle;
  TChildFrame* ParentFrame = nullptr;
  // The main window the chart frame opens in.
  TParentForm* MainForm = nullptr;
  // The frame opened by OK (it lives on as a frame of the main window).
  TChartFrame* ChartFrame = nullptr;

  virtual int DefaultValuesInPage() { return 13; }
  // Amounts are divided by a power of ten that brings them below this.
  virtual qint64 MaxChartValue() { return 1000; }
  virtual void ApplyToChart(TChartData& chart);
  virtual void FillChart(TChartData& chart) {}
  virtual void GetFactorText(QString& text);
  virtual void CheckInput();
  // The company name of the logged-in database (the chart's title).
  virtual QString CompanyName();

  void btn_OKClick(TObject* Sender);
  void cb_MultiPageClick(TObject* Sender);

 protected:
  void CheckFactor(TLabel* label, TZfdNumEdit* edit);
};

class TVivURBaseChartDlg : public TBaseChartDlg {
  VIVUR_CLASS(TVivURBaseChartDlg)
 public:
  using TBaseChartDlg::TBaseChartDlg;
  void GetFactorText(QString& text) override;
  // The main currency's name (from the application object).
  virtual QString MainCurrName();
};

enum TChartKind { ckAbsolute, ckSigned, ckNegated };
enum TChartXAxis { xaColumns, xaRows };

class TTwoDimChartDlg : public TVivURBaseChartDlg {
  VIVUR_CLASS(TTwoDimChartDlg)
 public:
  using TVivURBaseChartDlg::TVivURBaseChartDlg;
  ~TTwoDimChartDlg() override;
  QStringList DfmResources() const override;

  TRadioGroup* rg_ChartKind = nullptr;
  TRadioGroup* rg_XAxis = nullptr;
  TCheckBox* cb_Stacked = nullptr;
  TCheckBox* cb_Legend = nullptr;
  TLabel* lbl_AuxFactor = nullptr;
  TZfdNumEdit* edt_AuxFactor = nullptr;

  bool UseDetailGrid = false;
  TBaseCDSFrame* ReportFrame = nullptr;
  // The grid columns drawn, in grid order (the grid owns the columns).
  std::vector<TColumn*> ChartColumns;

  virtual bool IsChartableColumn(const QString& fieldName) = 0;
  virtual bool AcceptRecord() { return true; }
  virtual void LoadColumns();
  virtual TField* LabelField() = 0;
  virtual qint64 QuantityLimit() { return 1000; }
  // The main factor, an amount as typed.
  virtual double GetFactor();
  virtual void Setup(TDataSet* dataSet, bool floating, TBaseCDSFrame* reportFrame, bool useDetailGrid,
                     const QString& subTitle, const QString& frameCaption);
  void CalcScaleFactors();
  void ApplyToChart(TChartData& chart) override;
  void FillChart(TChartData& chart) override;
  void CheckInput() override;

  // The grid the dialog draws from (null when the report has none).
  TZfdDBGrid* ChartGrid() const;
  bool IsQuantityColumn(const TColumn* column) const;
  // A cell as plotted: by the chart kind, over the factor of its kind.
  double CellValue(const TColumn* column) const;

  void cb_StackedClick(TObject* Sender);

 protected:
  // Runs `visit` on every record AcceptRecord takes, in dataset order.
  void ForEachAcceptedRecord(const std::function<void()>& visit);
};

class TInvTwoDimChartDlg : public TTwoDimChartDlg {
  VIVUR_CLASS(TInvTwoDimChartDlg)
 public:
  using TTwoDimChartDlg::TTwoDimChartDlg;
  QStringList DfmResources() const override;

  TLabel* lbl_Cols = nullptr;
  TCheckListBox* clb_Cols = nullptr;
  TCheckBox* cb_AllCols = nullptr;
  TButton* btn_RefreshScales = nullptr;
  TLabel* lbl_MainCurrName = nullptr;
  TLabel* lbl_UnitName = nullptr;
  TLabel* lbl_SingleUnit = nullptr;

  virtual void GetAuxFactorText(QString& text);
  virtual void UpdateAuxFactorControls();
  virtual void GetAuxUnitName(QString& text) = 0;
  virtual bool UsesAuxUnit() = 0;
  [[noreturn]] virtual void NoChartFieldsError();

  void Setup(TDataSet* dataSet, bool floating, TBaseCDSFrame* reportFrame, bool useDetailGrid,
             const QString& subTitle, const QString& frameCaption) override;
  void LoadColumns() override;
  void ApplyToChart(TChartData& chart) override;
  void FillChart(TChartData& chart) override;

  void cb_AllColsClick(TObject* Sender);
  void btn_RefreshFactorsClick(TObject* Sender);
  void clb_ColsClickCheck(TObject* Sender);

 private:
  // The grid columns listed in clb_Cols, in its order.
  std::vector<TColumn*> listed_;
};

// What the inventory report frames give their chart dialogs: the grouping
// level (0 or 1 goods, 2 centres, 3 batches), the description line, the
// range text, the unit chosen for quantities and whether the report is
// taken for that one unit.
class IInvChartReport {
 public:
  virtual ~IInvChartReport() = default;
  virtual int ChartGrouping() const = 0;
  virtual QString ChartDescription() const = 0;
  virtual QString ChartRangeText() const = 0;
  virtual int ChartAuxUnit() const = 0;
  virtual bool ChartForOneUnit() const = 0;
};

// The inventory dialogs read their report through IInvChartReport.
class TInvReportChartDlg : public TInvTwoDimChartDlg {
  VIVUR_CLASS(TInvReportChartDlg)
 public:
  using TInvTwoDimChartDlg::TInvTwoDimChartDlg;
  const IInvChartReport* Report() const;
  void GetAuxUnitName(QString& text) override;
  bool UsesAuxUnit() override;
  void ApplyToChart(TChartData& chart) override;
  // The unit's name (from the application object).
  virtual QString UnitName(int unit);
};

class TInvPreBalTwoDimChartDlg : public TInvReportChartDlg {
  VIVUR_CLASS(TInvPreBalTwoDimChartDlg)
 public:
  using TInvReportChartDlg::TInvReportChartDlg;
  void AfterConstruction() override;
  bool IsChartableColumn(const QString& fieldName) override;
  TField* LabelField() override;
};

class TInvBalTwoDimChartDlg : public TInvReportChartDlg {
  VIVUR_CLASS(TInvBalTwoDimChartDlg)
 public:
  using TInvReportChartDlg::TInvReportChartDlg;
  bool IsChartableColumn(const QString& fieldName) override;
  TField* LabelField() override;
};

// The four choices every chart dialog starts from, kept for the run.
struct TChartChoices {
  bool Set = false;
  int ChartKind = ckAbsolute;
  int XAxis = xaColumns;
  bool Stacked = false;
  bool Legend = false;
};
TChartChoices& LastChartChoices();

// Opens the dialog made by `create` over the report's grid; raises
// SChartNoData when the chosen grid does not exist.
void ShowTwoDimChartDlg(const std::function<TTwoDimChartDlg*()>& create, TDataSet* dataSet, bool floating,
                        TBaseCDSFrame* reportFrame, bool useDetailGrid, const QString& subTitle,
                        const QString& frameCaption);
template <class D>
void ShowTwoDimChartDlg(TDataSet* dataSet, bool floating, TBaseCDSFrame* reportFrame, bool useDetailGrid,
                        const QString& subTitle, const QString& frameCaption) {
  ShowTwoDimChartDlg([] { return static_cast<TTwoDimChartDlg*>(Create<D>(nullptr)); }, dataSet, floating,
                     reportFrame, useDetailGrid, subTitle, frameCaption);
}
