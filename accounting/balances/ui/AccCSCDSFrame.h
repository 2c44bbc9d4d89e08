// The code-set balances: one row per line of a code-pattern set, each
// with the turnover of every operational account (TAccCSCDSFrame) or
// detail (TDetCSCDSFrame) whose code matches the line's pattern, in four
// or eight columns. A balance row that matches several lines counts in
// each of them, so the lines' total may exceed the balance's. The view
// command opens the free report of the line's pattern; the set buttons
// step through the code sets by their order.
//
//   ShowCodeSet(window);   // the window's last code set, its dialog, read, docked
#pragma once

#include "ui/framework/MasterCDSFrame.h"

#include "platform/ui/Graphics.h"

#include <QVariant>

class TBalCenterFrame;
class TBalCondDlg;
class TColumn;
class TComponent;
class TLabel;
class TPanel;
class TSortDef;
class TToolButton;
class TZfdDBGrid;

inline constexpr char SAccCodeSetDeleted[] = "مجموعه الگوي كد حساب مورد نظر يافت نشد (حذف شده است).";
inline constexpr char SAccCodeSetCaption[] = "نام مجموعه الگوي كد حساب: ";
inline constexpr char SDetCodeSetCaption[] = "نام مجموعه الگوي كد تفصيلي: ";
// Said beside the set's name: the lines may share rows.
inline constexpr char SCodeSetOverlapNote[] = "كدي كه با چند الگو منطبق است، در هر يك از آن سطرها جمع مي شود.";

class TCodeSetRepFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TCodeSetRepFrame)
 public:
  // detail: the detail window's report; cols8 0 four columns, 1 eight.
  TCodeSetRepFrame(bool detail, int formDef, TBalCenterFrame* window, int cols8, TChildFrame* parentFrame);
  ~TCodeSetRepFrame() override;
  QStringList DfmResources() const override;

  TZfdDBGrid* dbg_Rep = nullptr;
  TPanel* pnl_SetName = nullptr;
  TLabel* lbl_SetName = nullptr;
  TToolButton *sep_Filter = nullptr, *btn_Filter = nullptr, *btn_Chart = nullptr;

  bool IsDetail() const { return detail_; }
  int Cols8() const { return cols8_; }
  TBalCenterFrame* BalWindow() const { return window_; }
  TSortDef* Sort() const { return sort_; }
  TDataSetDef* ReportDef() const;
  int ShowMode = 0;
  bool KeepZeroed = true;
  int CodeSetKey = -1;
  QString SetName;
  int SetOrder = 0;
  QString OrderText;
  bool Calculating = false;

  // The choices only, before the conditions dialog.
  void SetState(int showMode, bool keepZeroed, int codeSetKey, const QString& sort);
  // The set looked up (a deleted one refused), the window's defaults, the
  // fields, the order and the WHERE.
  void SetParams(int showMode, bool keepZeroed, int codeSetKey, const QString& sort);
  void GetVirtualValue(int contentId, QVariant& value) const;
  // The key of the current line; the zeroed-lines row has -2.
  int CurrentLineKey() const;

  // ---- virtual operations ----
  virtual bool EditConditions();
  virtual void CalculateBalances();
  virtual void ApplySortIndex();
  virtual void ClearSortIndex();
  // The free report of the current line's pattern.
  virtual void ViewLine();

  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GridToExcelRow(bool& Export, TColor& Color) override;
  // The code-set print of the side and width with this report's choices,
  // through the flat print dialog of kind 5.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  void btn_ViewClick(TObject* Sender);
  void btn_FilterClick(TObject* Sender);
  void btn_ChartClick(TObject* Sender);
  void btn_NextPrevSetClick(TObject* Sender);

 protected:
  QString field(const char* stem) const;        // dcsl_ or acsl_
  QString amountField(const char* stem) const;  // det_ or acc_
  void stepSet(bool next);
  void showSetName();

 private:
  void dataOpened();
  void drawCell(const QRect& rect, int col, TColumn* column, unsigned state);
  bool detail_ = false;
  int cols8_ = 0;
  TBalCenterFrame* window_ = nullptr;
  TComponent* holder_ = nullptr;
  TSortDef* sort_ = nullptr;
};

class TAccCSCDSFrame : public TCodeSetRepFrame {
  VIVUR_CLASS(TAccCSCDSFrame)
 public:
  TAccCSCDSFrame(int formDef, TBalCenterFrame* window, int cols8, TChildFrame* parentFrame)
      : TCodeSetRepFrame(false, formDef, window, cols8, parentFrame) {}
};

class TDetCSCDSFrame : public TCodeSetRepFrame {
  VIVUR_CLASS(TDetCSCDSFrame)
 public:
  TDetCSCDSFrame(int formDef, TBalCenterFrame* window, int cols8, TChildFrame* parentFrame)
      : TCodeSetRepFrame(true, formDef, window, cols8, parentFrame) {}
};

// The window's code-set report: the frame with the window's remembered
// code-set choices, its dialog (cancel frees it silently), read, docked.
void ShowCodeSet(TBalCenterFrame* window);
// Both windows' report lists learn the code-set report (kind 5) and its
// print.
void RegisterCodeSetReports();
