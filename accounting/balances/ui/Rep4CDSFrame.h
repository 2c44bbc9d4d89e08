// The flat account trial balances: the screen of every list of accounts
// that the balance window opens (general, operational, one level, the free
// report, a set, the summary voucher, the sub-accounts of one account), in
// four columns (TRep4CDSFrame) and in eight (TRep8CDSFrame). The frame
// reads the accounts its kind and conditions choose, lets the calculator
// write their amounts from the balance window's balance dataset, sorts the
// rows on the client and keeps the header texts its forms show. From the
// current account it drills down to the sub-accounts and, through the
// openers the other report modules register, to the ledgers and
// breakdowns; an item whose report is not registered is hidden.
//
//   ShowFlat4(window, brkOperational);   // conditions dialog, read, docked
//
// The report's rows are findings, never written back: deleting rows of the
// free report only drops them from the list, a refresh brings them back.
#pragma once

#include "accounting/balances/ui/BalCondDlg.h"
#include "ui/framework/MasterCDSFrame.h"

#include "platform/ui/Graphics.h"

#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TArtParams;
class TBalCenterFrame;
class TColumn;
class TComponent;
class TDataDef;
class TFilterDef;
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TToolButton;
class TSortDef;
class TVirtualField;
class TZfdDBGrid;

inline constexpr char SBalSetDeleted[] = "مجموعه حساب مورد نظر يافت نشد (حذف شده است).";
inline constexpr char SBalNoChildren[] = "حساب فاقد زيرگروه است.";
inline constexpr char SBalNoNextSet[] = "مجموعه بعدي وجود ندارد.";
inline constexpr char SBalNoPrevSet[] = "مجموعه قبلي وجود ندارد.";
inline constexpr char SBalParentCaption[] = "حساب سرگروه: ";
inline constexpr char SBalSetCaption[] = "نام مجموعه حساب: ";
inline constexpr char SBalDeleteMarked[] =
    "تاييد حذف %d سطر علامتگذاري شده.\r\rتوجه: سطر(هاي) مزبور فقط از فهرست يافتههاي گزارش حذف خواهد شد. جستجوي "
    "دوباره يا بازخواني اطلاعات منجر به ظهور سطرهاي حذف شده خواهند شد.";
inline constexpr char SBalDeleteCurrent[] =
    "تاييد حذف سطر مكان نما.\r\rتوجه: سطر مزبور فقط از فهرست يافتههاي گزارش حذف خواهد شد. جستجوي دوباره يا "
    "بازخواني اطلاعات منجر به ظهور سطرهاي حذف شده خواهند شد.";

// The key of the row that sums the accounts dropped for a zero remainder.
inline constexpr int BalZeroedRowKey = -2;
// The colour of that row on screen and in the spreadsheet ("clMoneyGreen").
inline constexpr TColor BalSumRowColor = 0xC0DCC0;

// What the display menu opens for the current account: the item's name
// ("mi_AccDet_1"), the account, the voucher choice (cumulative for eight
// columns), the voucher conditions, and whether the calling frame floats.
struct TBalAccountDrill {
  int AccKey = 0;
  // The detail reports' items: the current detail (AccKey 0).
  int DetKey = 0;
  const TArtParams* ArtParams = nullptr;
  const TFilterDef* ArtConds = nullptr;
  bool Floating = false;
};
using TBalAccountDrillOpener = std::function<void(const TBalAccountDrill& drill)>;
// The breakdown reports register the items they answer; the ledgers answer
// through their own openers. Registering an empty opener removes it.
void RegisterBalanceAccountDrill(const QString& item, TBalAccountDrillOpener opener);
// The item's opener; null when none is registered.
const TBalAccountDrillOpener* FindBalanceAccountDrill(const QString& item);
// The pie chart of kinds 4, 6 and 11 and of the code sets: the rows, the
// two titles, the period text, the calling frame, the label and value
// fields.
using TBalChartOpener = std::function<void(TDataSet* rows, bool floating, const QString& subTitle, const QString& title,
                                           const QString& periodText, TChildFrame* frame, const QString& labelField,
                                           const QString& valueField)>;
void RegisterBalanceChart(TBalChartOpener opener);
// The registered chart; null when none is.
const TBalChartOpener* FindBalanceChart();
// Captions the breakdown items of the display menu with the concepts that
// match the account's code.
using TBalMenuCaptioner = std::function<void(const QString& accCode, TPopupMenu* menu)>;
void RegisterBalanceMenuCaptioner(TBalMenuCaptioner captioner);
// The registered captioner; null when none is.
const TBalMenuCaptioner* FindBalanceMenuCaptioner();

// What differs between the account reports and the detail reports that
// share this frame: the field prefix, the main window's messages, the
// ledger key and the texts.
struct TBalRepSide {
  bool Detail;
  const char* Prefix;  // "acc_", "det_"
  int ImageIndex;
  unsigned AskKey, Trans, DateLedger, Ledger;
  quint16 LedgerKey;  // F7, F8
  const char *NoChildren, *ParentCaption, *SetCaption, *SetDeleted;
  int ChildTreeCtrl;  // the tree control of the sub-accounts' (sub-details') list
};
const TBalRepSide& AccBalRepSide();
const TBalRepSide& DetBalRepSide();

// What the four- and eight-column frames share, of accounts and (through
// the detail side) of details; the columns decide the definition, the
// calculator and the drill-downs' voucher choice.
class TAccBalRepFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TAccBalRepFrame)
 public:
  // cols8 0 four columns, 1 eight; formDef the form-definition number.
  TAccBalRepFrame(int cols8, int kind, TBalCenterFrame* window, TChildFrame* parentFrame, int formDef);
  ~TAccBalRepFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Rep = nullptr;
  TPanel *pnl_Parent = nullptr, *pnl_SetName = nullptr;
  TLabel *lbl_Parent = nullptr, *lbl_SetName = nullptr;
  TToolButton *sep_Filter = nullptr, *btn_Filter = nullptr, *btn_Chart = nullptr, *sep_Set = nullptr;
  TPopupMenu *menu_Display = nullptr, *menu_Print = nullptr;
  TMenuItem *mi_DisplaySubAcc = nullptr, *mi_AccTrans = nullptr, *mi_AccDateLedger = nullptr, *mi_AccLedger = nullptr,
            *mi_AccDueDateLedger = nullptr, *mi_AccDoc = nullptr, *mi_AccTransDoc = nullptr, *mi_PrintList = nullptr,
            *mi_PrintReport = nullptr;

  int Cols8() const { return cols8_; }
  int Kind() const { return kind_; }
  const TBalRepSide& Side() const { return *side_; }
  // The side's field: "Key" is acc_Key or det_Key.
  QString SideField(const char* stem) const;
  TBalCenterFrame* BalWindow() const { return window_; }
  TFilterDef* AccConds() const { return accConds_; }
  TFilterDef* AmountConds() const { return amountConds_; }
  TSortDef* Sort() const { return sort_; }
  TDataSetDef* ReportDef() const;
  // The report's conditions as the last SetCaptions left them (the sort
  // text is the sort definition's).
  TBalRowConds Conds() const;
  int ParentKey = -1;
  QString ParentCode, ParentName;
  QString SetName;
  int SetOrder = 0;
  // The header texts, taken after each read.
  QString RowDesc, CodeRangeText, OrderText, AccCondText;
  // 0 print the list as it stands, 1 the report with its own conditions.
  int PrintChoice = 0;
  bool Calculating = false;
  bool DeletingMarked = false;

  void SetCaptions(const TBalRowConds& c);
  // The conditions dialog's way in: the set looked up (a deleted one
  // refused), the window's defaults, the fields and the WHERE.
  void SetParams(const TBalRowConds& c);
  void SetParent(int key, const QString& code, const QString& name);
  bool IsNotAccountRow() const;
  int CurrentAccKey() const;
  // The header value of a virtual field of the definition.
  virtual void GetVirtualValue(int contentId, QVariant& value) const;

  // ---- virtual operations ----
  virtual void BuildQuery();
  virtual void AddRequiredFields();
  virtual void Calculate() = 0;
  virtual void ApplySortIndex();
  virtual void DropReportIndex();
  virtual void DrillDown();
  virtual bool EditConditions();
  // The conditions dialog's exchange for this frame's columns.
  virtual void loadConds(TBalCondDlg* dlg) = 0;
  virtual void applyConds(TBalCondDlg* dlg) = 0;
  // The voucher choice the display menu's reports get.
  // Eight columns: from the start of the fiscal year to the end of the
  // period.
  virtual const TArtParams& DrillArtParams();

  // ---- overrides ----
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;
  bool DeleteRecord() override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  // The flat print of the frame's kind; kind 3 printed as a list (print
  // choice 0) prints the rows as they stand, through the plain dialog.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- handlers ----
  void btn_ViewClick(TObject* Sender);
  void btn_FilterClick(TObject* Sender);
  void btn_ChartClick(TObject* Sender);
  void btn_NextSetClick(TObject* Sender);
  void btn_PrevSetClick(TObject* Sender);
  void mi_DisplaySubAccClick(TObject* Sender);
  void menu_DisplayPopup(TObject* Sender);

 protected:
  // The detail reports' frame over their own definition.
  TAccBalRepFrame(const TBalRepSide& side, int cols8, int kind, TBalCenterFrame* window, TChildFrame* parentFrame,
                  int formDef, TDataDef* def);
  // The window remembers the report's conditions for the next one.
  virtual void storeSettings();
  // The header texts, after each read.
  virtual void takeCaptions();
  // The display menu of the side.
  virtual void buildMenus();
  // Adds an item of the display menu; drill items open through openDrill.
  TMenuItem* addMenuItem(const QString& name, const QString& caption, int tag, quint16 shortCut, bool drill);
  // Kind 3's list print: the rows on screen, not a new report.
  bool printsList() const;
  // Opens an item of the display menu for the current account.
  void openDrill(TMenuItem* item);
  // The ledger messages (0x8065, 0x8069, 0x806B) through the ledgers'
  // openers; false on a non-account row or without an opener.
  bool openLedger(unsigned message);
  // The sub-accounts' frame: same window, this frame as parent.
  virtual TAccBalRepFrame* makeChild(int formDef) = 0;
  virtual int childFormDef() const { return ZfdNum(); }
  void dataOpened();
  void stepSet(bool next);

 private:
  void drawCell(const QRect& rect, int col, TColumn* column, unsigned state);
  const TBalRepSide* side_ = nullptr;
  int cols8_ = 0;
  int kind_ = 0;
  TBalCenterFrame* window_ = nullptr;
  TComponent* holder_ = nullptr;
  TFilterDef *accConds_ = nullptr, *amountConds_ = nullptr;
  TSortDef* sort_ = nullptr;
  TBalRowConds conds_;
  std::vector<std::pair<TMenuItem*, QString>> drillItems_;
  std::unique_ptr<TArtParams> cumulative_;
};

class TRep4CDSFrame : public TAccBalRepFrame {
  VIVUR_CLASS(TRep4CDSFrame)
 public:
  TRep4CDSFrame(int kind, TBalCenterFrame* window, TChildFrame* parentFrame, int formDef);

  void Calculate() override;
  bool EditConditions() override;
  void GridToExcelRow(bool& Export, TColor& Color) override;

 protected:
  TAccBalRepFrame* makeChild(int formDef) override;
  int childFormDef() const override;
  void loadConds(TBalCondDlg* dlg) override { dlg->LoadFromRep4Frame(this); }
  void applyConds(TBalCondDlg* dlg) override { dlg->ApplyToRep4Frame(this); }
};

class TRep8CDSFrame : public TAccBalRepFrame {
  VIVUR_CLASS(TRep8CDSFrame)
 public:
  TRep8CDSFrame(int kind, TBalCenterFrame* window, TChildFrame* parentFrame, int formDef);

  // The eight-column names of the shared operations.
  void CalculateBalances() { Calculate(); }
  void ClearSortIndex() { DropReportIndex(); }
  void ShowChildren() { DrillDown(); }

  void Calculate() override;
  bool EditConditions() override;

 protected:
  TAccBalRepFrame* makeChild(int formDef) override;
  void loadConds(TBalCondDlg* dlg) override { dlg->LoadFromRep8Frame(this); }
  void applyConds(TBalCondDlg* dlg) override { dlg->ApplyToRep8Frame(this); }
};

// The header values every balance report takes from its window: 101 to
// 105, 130 to 132, the period's dates 135 and 136 and, in eight columns,
// the range before the period 137 and 138. False for any other id.
bool GetBalanceWindowValue(const TBalCenterFrame* window, bool cols8, int contentId, QVariant& value);

// Keeps a report grid to one row buffer while a calculator walks the
// rows, and gives the grid its buffers back after.
class TBalGridHold {
 public:
  explicit TBalGridHold(TZfdDBGrid* grid);
  ~TBalGridHold();
  TBalGridHold(const TBalGridHold&) = delete;
  TBalGridHold& operator=(const TBalGridHold&) = delete;

 private:
  TZfdDBGrid* grid_;
  int buffers_ = 0;
};

// Routes a header value to the balance frame that owns the asking control.
void BalanceRepGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value);

// The window's flat reports: the form chosen, the summary voucher's
// question, the frame made with the window's last conditions, its dialog
// (a refusal frees it silently), read and docked.
void ShowFlat4(TBalCenterFrame* window, int kind);
// A made report opened the window's way: the window's last conditions,
// the dialog (a refusal frees the frame silently), read and docked.
void OpenBalanceReport(TBalCenterFrame* window, TAccBalRepFrame* frame);
void ShowFlat8(TBalCenterFrame* window, int kind);
// The window's report list learns the flat reports.
void RegisterBalanceReports();
