// The bases of the small reports many item kinds need, run on the
// application's request dataset with SQL their descendants supply:
// TBaseInfoDlg, the summary of an account-like item; TBaseUsageDlg, where
// one item is used (counts and a tree of places); TBaseArtMissingDlg, the
// document numbers (series/number) of a range no document uses; and
// TBaseNumMissingDlg, the numbers of a range nothing uses and those used
// more than once.
//
// The gap reports walk their ranges without building them in memory and
// stop at GapReportMaxLines lines, closing with a line that says the list
// was cut: an open range or a huge number would otherwise list billions.
#pragma once

#include "platform/ui/Forms.h"

#include <QStringList>
#include <cstdint>

class TBitBtn;
class TCheckBox;
class TComboBox;
class TDataSet;
class TLabel;
class TListBox;
class TMemo;
class TPageControl;
class TTabSheet;
class TTreeNode;
class TTreeView;
class TZfdCodeEdit;
class TZfdNumEdit;

inline constexpr char SInfoLevel[] = "سطح %d";
inline constexpr char SInfoOperational[] = "عملياتي";
inline constexpr char SInfoDeptFree[] = "غيروابسته به بخش";
inline constexpr char SUsageCountInSheets[] = "%d (در %d برگه)";
inline constexpr char SArtRangeError[] = "شماره/سري شروع بايد كوچكتر يا مساوي شماره/سري خاتمه باشد.";
inline constexpr char SArtMissingSeries[] = "سري %d";
inline constexpr char SArtMissingNumber[] = "شماره %d";
inline constexpr char SNumNoOption[] =
    "هيچ يک از گزينههاي \"شمارههاي استفاده نشده\" يا \"شمارههاي تکراري\" انتخاب نشدهاند.";
inline constexpr char SNumRangeError[] = "شماره شروع بايد كوچكتر يا مساوي شماره خاتمه باشد.";
inline constexpr char SNumRepeatedSuffix[] = " (تکراري)";
inline constexpr char SGapReportCut[] = "فهرست بيش از %d سطر است و در اينجا قطع شد.";
// The most lines a gap report writes before it says it was cut.
inline constexpr int GapReportMaxLines = 100000;

class TBaseInfoDlg : public TForm {
  VIVUR_CLASS(TBaseInfoDlg)
 public:
  explicit TBaseInfoDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TPageControl* pc_Info = nullptr;
  TTabSheet *ts_Tree = nullptr, *ts_AllInf = nullptr, *ts_Sets = nullptr, *ts_OtherUsage = nullptr;
  TLabel *lbl_Code_Name = nullptr, *lbl_TreeState = nullptr, *lbl_Dept = nullptr, *lbl_TransCount = nullptr,
         *lbl_CostTransCount = nullptr, *lbl_CostOppCount = nullptr;
  TListBox* lb_Sets = nullptr;
  TBitBtn* btn_DelFromSets = nullptr;
  TTreeView* trv_OtherUsage = nullptr;
  TBitBtn* btn_Close = nullptr;

  // "سطح n", " - عملياتي" for an item without children, and the caption of
  // the children's digit count.
  virtual QString GetLevelText(int childrenDigitCount, int level);
  // The caption of a transaction-control value (descendants add the
  // blocked note).
  virtual QString GetTransCtrlCaption(int transCtrl, bool blocked);
  QString GetDeptText(bool deptFree, int dept);
};

// "سطح n", " - عملياتي" without children, then " - " and the caption of the
// children's digit count (the accounts' pick list).
QString InfoLevelText(int childrenDigitCount, int level);

class TBaseUsageDlg : public TForm {
  VIVUR_CLASS(TBaseUsageDlg)
 public:
  explicit TBaseUsageDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel* msg_Usage = nullptr;
  TTreeView* trv_Usage = nullptr;
  TBitBtn* btn_Exit = nullptr;
  int UsageKey = 0;

  // Stores the key and fills the labels and the tree (descendants).
  virtual void FillUsage(int key) = 0;

  // The request dataset with UsageKey as its one parameter, opened.
  void OpenUsageQuery();
  // The count (column 0), or with sheets "n (در m برگه)", into label.
  void ShowUsageCount(TLabel* label, const QString& sql, bool withSheets);
  // A group node with one child per row of the current command text (name
  // before code); no node at all without rows.
  void AddUsageNodes(const QString& title, int groupImage, int itemImage);
};

// Creates the dialog of cls, fills it for key (hourglass meanwhile), shows
// it modally and frees it.
void ShowUsageDlg(const TClassInfo& cls, int key);
// The same with a dialog made by the caller, which it frees.
void ShowUsageDlg(TBaseUsageDlg* dlg, int key);

// Lines of a gap report up to the limit, then one line saying it was cut.
// Kept until Flush writes them into the memo in one go.
class TGapLines {
 public:
  int MaxLines = GapReportMaxLines;
  // False once the report is full (the cut line then stands last).
  bool Add(const QString& line);
  bool Full() const { return full_; }
  void Clear();
  const QStringList& Lines() const { return lines_; }
  void Flush(TMemo* memo) const;

 private:
  QStringList lines_;
  bool full_ = false;
};

class TBaseArtMissingDlg : public TForm {
  VIVUR_CLASS(TBaseArtMissingDlg)
 public:
  explicit TBaseArtMissingDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_ArtKind = nullptr, *lbl_Stock = nullptr, *lbl_Range = nullptr, *lbl_To = nullptr;
  TComboBox *cb_ArtKind = nullptr, *cb_Stock = nullptr;
  TZfdCodeEdit *edt_StSeriesNum = nullptr, *edt_EndSeriesNum = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  TMemo* mem_Result = nullptr;

  int StartSeries = -1, StartSeriesNum = 0, EndSeries = -1, EndSeriesNum = 0;
  int CurSeries = -1, CurNum = 0;
  bool CurSeen = false;
  // The lines written (and the cut); tests may lower the limit.
  TGapLines Lines;

  virtual void InitDialog() = 0;
  // Checks the descendant's inputs and sets the request dataset's query of
  // the used (series, number) pairs of the range, in order.
  virtual void FillMissingList() = 0;

  void ReadSeriesRange();
  void StepTo(int series, int64_t number);
  void ReportMissing(int series, int64_t number);
  // After the last row: the gaps up to the end of the range.
  void FinishWalk();
  void btn_OKClick(TObject* Sender);
};

// Creates the dialog of cls, starts its range at "1/", lets it fill its
// lists, shows it modally and frees it.
void ShowArtMissingDlg(const TClassInfo& cls);

class TBaseNumMissingDlg : public TForm {
  VIVUR_CLASS(TBaseNumMissingDlg)
 public:
  explicit TBaseNumMissingDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_Range = nullptr, *lbl_To = nullptr;
  TZfdNumEdit *edt_StNum = nullptr, *edt_EndNum = nullptr;
  TCheckBox *cb_ShowUselessNumbers = nullptr, *cb_ShowRepeatedNumbers = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  TMemo* mem_Result = nullptr;

  // Set by descendants whose values are texts: only repeats are listed.
  bool TextMode = false;
  int64_t StartNum = 0, EndNum = 0, NextNum = 0;
  bool ShowUnused = true, ShowRepeated = true;
  TGapLines Lines;

  virtual void CheckOptions();
  virtual void ReadOptions();
  // Sets the request dataset's query: one row per used value with the
  // number of its uses, ordered by the value.
  virtual void BuildReport() = 0;
  // The rows BuildReport prepared (value, count), opened when closed and
  // closed after the report: the request dataset unless a descendant reads
  // them otherwise.
  virtual TDataSet* ReportRows();

  void StepNumber(int64_t value, int count);
  void ReportNumber(int64_t number, bool repeated);
  // Reports the numbers NextNum..last not used (stops when the report is full).
  void ReportUnusedUpTo(int64_t last);
  // After the last row: the unused numbers up to the end of the range.
  void FinishReport();
  void btn_OKClick(TObject* Sender);
};
