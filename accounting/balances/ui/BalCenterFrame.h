// The account balance window: the one place every account trial balance is
// opened from. It keeps the voucher choice all its reports share (period,
// modules with their kinds and states, departments, voucher-line
// conditions), reads the balance dataset once (the sums of the chosen lines
// per operational account, four or eight columns), shows what was chosen,
// and lists the report kinds. It also keeps the conditions of the last
// report of each family, so that the next one starts from them.
//
//   ShowBal4Center();   // facility 225, the range dialog, the read, docked
//
// A cancelled range dialog at creation leaves the window unopened.
#pragma once

#include "accounting/balances/ui/BalCondDlg.h"
#include "accounting/balances/ui/BalanceQueries.h"
#include "ui/framework/ChildFrame.h"

#include <QStringList>

#include <memory>
#include <vector>

class TArtParams;
class TBal4Dlg;
class TBitBtn;
class TClientDataSet;
class TComboBox;
class TFilterDef;
class TLabel;
class TPanel;
class TParentForm;
class TRadioGroup;

inline constexpr char SBalNoForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SBalCondNone[] = "تعيين نشده است.";

// Facilities of the window and its report list.
enum : int {
  FacBal4Center = 225,
  FacBal8Center = 227,
  FacBalFreeRep = 229,
  FacBalSetRep = 230,
  FacBalCodeSetRep = 231,
  FacBalTree = 232,
  FacBalSummaryVoucher = 233,
  FacBalPrint = 237,
  FacBalMDPrint = 238,
  FacBalMDDPrint = 239,
  FacRcvPayInh = 572,
};

// Facilities of the detail balance window and its report list (the free
// report and the prints share the account window's).
enum : int {
  FacDBal4Center = 226,
  FacDBal8Center = 228,
  FacDBalSetRep = 234,
  FacDBalCodeSetRep = 235,
  FacDBalTree = 236,
};

// The last choices of the receipts, payments and balance summary (item 10
// of eight columns), by side (receipts, payments, balance): the show modes
// and the account sets, none chosen -1.
struct TRcvPayInhChoice {
  int ShowModes[3] = {0, 0, 0};
  int SetKeys[3] = {-1, -1, -1};
};

// The texts shown after each read.
struct TBalShownTexts {
  QString Period, StartDate, EndDate, BeforeStart, BeforeEnd, Kinds, States, Depts, Conds, CalcTime, Breakdown,
      SWSummary, SWDetail;
  // The detail window's account and detail numbers.
  QString Acc, DetNums;
};

class TBalCenterFrame : public TChildFrame {
  VIVUR_CLASS(TBalCenterFrame)
 public:
  // cols8 0 four columns, 1 eight.
  TBalCenterFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int cols8);
  ~TBalCenterFrame() override;
  void AfterConstruction() override;

  TRadioGroup* rg_Category = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TBitBtn *btn_Change = nullptr, *btn_Refresh = nullptr, *btn_Print = nullptr, *btn_View = nullptr;
  TLabel *lbl_Int = nullptr, *lbl_Kind = nullptr, *lbl_State = nullptr, *lbl_Dept = nullptr, *lbl_Cond = nullptr,
         *lbl_CalcTime = nullptr, *lbl_SWInf = nullptr, *lbl_Untotalized = nullptr;
  // The detail window only.
  TLabel* lbl_AccDetNums = nullptr;

  int Cols8() const { return cols8_; }
  TArtParams& ArtParams() const { return *artParams_; }
  TFilterDef* ArtConds() const { return conds_; }
  // One row per operational account: acc_Code and the money sums.
  TClientDataSet* BalCDS() const { return balCDS_.get(); }
  const TBalShownTexts& ShownTexts() const { return texts_; }

  // The stored conditions of the last report of each family.
  TBalRowConds FlatConds;
  int CodeSetKey = -1, CodeSetAppCtrl = 0;
  bool CodeSetKeepZeroed = false;
  QString CodeSetSort;
  QString MDStartCode, MDEndCode, MDSort, MDDetSort;
  int MDAppCtrl = 0, MDLevel = 0, MDDetLevel = 0;
  bool MDKeepZeroed = false;
  QString MDDStartCode, MDDEndCode, MDDSort, MDDDetSort, MDDSubSort;
  int MDDAppCtrl = 0, MDDLevel = 0;
  bool MDDKeepZeroed = false;
  TRcvPayInhChoice RcvPayInhChoice;

  // ---- virtual operations, in this order ----
  virtual bool EditParams();
  virtual void LoadBalances();
  virtual void ShowParams();
  virtual void FillFormDefs();
  virtual void CheckFormChosen();

  void DoCreate() override;
  void GetCloseAction(TCloseAction& action) override { action = caFree; }
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  void StoreRepSettings(const QString& startCode, const QString& endCode, const QString& nameSearch,
                        const QString& codePattern, int showMode, bool keepZeroed, int treeCtrl, int level,
                        bool earlierLeaves, int setKey, const QString& sort);
  void StoreCodeSetSettings(int showMode, bool keepZeroed, int codeSetKey, const QString& sort);
  void StoreMDSettings(const QString& startCode, const QString& endCode, int showMode, bool keepZeroed, int masterLevel,
                       int detailLevel, const QString& masterSort, const QString& detailSort);
  void StoreMDDSettings(const QString& startCode, const QString& endCode, int showMode, bool keepZeroed,
                        int masterLevel, const QString& masterSort, const QString& detailSort,
                        const QString& subDetailSort);

  // The report kind of the chosen item (item 10 of eight columns is kind 12).
  virtual int ItemKind(int item) const;
  // The form-definition kind of an item.
  virtual int FormKindOf(int item) const;
  // The facility an item needs besides the print's 237, 0 none.
  virtual int ItemFacility(int item) const;
  // The detail balance window answers true.
  virtual bool IsDetail() const { return false; }
  // The department of the voucher choice, -1 when all are chosen.
  int ChosenDept() const;
  // The form-definition number chosen in the form list; -1 none.
  int ChosenFormDef() const;
  // Asks before a summary voucher over vouchers that are not all final;
  // anything but Yes aborts silently.
  void CheckSummaryVoucherStates();
  // Applies the chosen item: view, print and the form list.
  void rg_CategoryClick(TObject* Sender);
  void btn_ChangeClick(TObject* Sender);
  void btn_RefreshClick(TObject* Sender);

 protected:
  // The detail window's: its tree image and report list.
  TBalCenterFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int cols8, int imageIndex);
  // The texts of rg_Category, and the items out of reach without usable
  // access to accounting.
  virtual QStringList CategoryItems() const;
  virtual std::vector<int> UnusableItems() const;
  // The balance statement of the window's parameters, and its code column.
  virtual QString BalanceStatement();
  virtual QString BalanceCodeField() const { return QStringLiteral("acc_Code"); }
  // The range dialog of the window's parameters.
  virtual TBal4Dlg* CreateParamsDlg();
  TBalShownTexts texts_;

 private:
  void build();
  void openBalances(const QString& sql);
  int cols8_ = 0;
  std::unique_ptr<TArtParams> artParams_;
  TComponent* holder_ = nullptr;
  TFilterDef* conds_ = nullptr;
  std::unique_ptr<TClientDataSet> balCDS_;
  int formKind_ = -1;
};

// The main window's entries: facility 225 or 227, then the window.
void ShowBal4Center();
void ShowBal8Center();
void ShowBalanceCenter(int cols8);
// Runs a balance window's creation step (its range dialog and read) and
// docks it; on failure the window is freed and the error passes on.
void OpenBalanceWindow(TBalCenterFrame* window);
void RegisterBalanceCommands();
