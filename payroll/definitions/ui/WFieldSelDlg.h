// The payroll field choosers. Wherever a user names payroll fields (a
// program's field, a report column, a determinant of a condition, an
// export column, a reference source) he picks them from a payroll data
// definition in one of two modal choosers:
// - TWFieldSelDlg ("انتخاب فیلد"): a flat list filtered by category, data
//   type and field kinds, searched as one types by a worker thread (the
//   text as typed, then as a prefix, inside, with blanks as "*", every
//   word anywhere);
// - TWFieldSelTreeDlg ("انتخاب فیلد از درخت فیلدها"): the same fields as a
//   tree (WFieldTreeMaker.h) with a find-next and find-previous search.
// Both take the caller's TWFSParams, fill the caller's list with the
// chosen columns and write the filters back into the parameters, so that
// the next call starts from them.
//
//   TWFSParams p;
//   p.Mngr = mngr;
//   QList<TDDField*> chosen;
//   if (TWFieldSelDlg::SelectFields(p, chosen)) ...
#pragma once

#include "payroll/definitions/ui/WFieldTreeMaker.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Thread.h"

#include <QList>
#include <functional>
#include <memory>
#include <vector>

class TBitBtn;
class TButton;
class TCheckBox;
class TCheckListBox;
class TDDField;
class TEdit;
class TLabel;
class TListBox;
class TTimer;
class TTreeNode;
class TTreeView;
class TWDataSetDef;
class TWDDField;
class TWFSParams;
class TZfdCheckListBox;

inline constexpr char SWFieldSelCaption[] = "انتخاب فیلد";
inline constexpr char SWFieldSelTreeCaption[] = "انتخاب فیلد از درخت فیلدها";
inline constexpr char SWNoFieldSelected[] = "هيچيک از فيلدها انتخاب نشدهاند";
inline constexpr char SWFieldSrchNotFound[] = "عبارت جستجو (%s) يافت نشد.";

// The editor of an other program (kind 5) by its key; the program editor
// registers it. Unset, the choosers offer no "ویرایش برنامه".
using TWOtherPrgEditor = std::function<void(int prgKey)>;
void SetWOtherPrgEditor(TWOtherPrgEditor editor);

// The filters of one search: the text upper-cased and the five ticked sets.
struct TWFieldSrchSnapshot {
  QString Text;
  unsigned Categories = 0, DataTypes = 0, FixKinds = 0, MainKinds = 0, MainRefKinds = 0;
  bool operator==(const TWFieldSrchSnapshot& o) const {
    return Text == o.Text && Categories == o.Categories && DataTypes == o.DataTypes && FixKinds == o.FixKinds &&
           MainKinds == o.MainKinds && MainRefKinds == o.MainRefKinds;
  }
};

// A candidate of the list chooser: its caption and column.
struct TWFieldCand {
  QString Caption;
  TWDDField* Field = nullptr;
};

// The categories a manager's definition offers (bit n: category n), from
// the record kind of its base group and its further groups.
unsigned WFieldSelCategories(const TWFSParams& params);
// The caption of a category in the list chooser.
QString WFieldCategoryCaption(int category, bool fieldsOnly, bool plainCategoryCaptions);
// Whether the list chooser shows a candidate under the filters (the search
// text aside).
bool WFieldSelAccepts(const TWDDField* field, const TWFieldSrchSnapshot& filters, int enumGroupKey, bool fieldsOnly);
// The captions found for a text: exact, prefix, inside, blanks as "*",
// every word anywhere; each once, in candidate order within a pass.
std::vector<TWFieldCand> WFieldSearch(const std::vector<TWFieldCand>& candidates, const QString& upperText,
                                      const std::function<bool(const TWFieldCand&)>& accepted);

class TWFieldSelDlg : public TForm {
  VIVUR_CLASS(TWFieldSelDlg)
 public:
  // The search on a worker thread: it reads the chooser's candidates and
  // filters, never changed while it runs, and hands its result and its end
  // to the user-interface thread.
  class TIncSrchThread : public TThread {
   public:
    TIncSrchThread(TWFieldSelDlg* dialog, TWFieldSrchSnapshot filters);
    ~TIncSrchThread() override;

   protected:
    void Execute() override;

   private:
    TWFieldSelDlg* dialog_;
    TWFieldSrchSnapshot filters_;
    std::vector<TWFieldCand> found_;
  };

  explicit TWFieldSelDlg(TComponent* owner);
  ~TWFieldSelDlg() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  TLabel* lbl_SrchStr = nullptr;
  TEdit* edt_SrchStr = nullptr;
  TLabel* lbl_Res = nullptr;
  TListBox* lb_Res = nullptr;
  TLabel *lbl_FieldCats = nullptr, *lbl_DataTypes = nullptr, *lbl_FixKinds = nullptr, *lbl_MainKinds = nullptr,
         *lbl_MainRefKinds = nullptr;
  TZfdCheckListBox *clb_FieldCats = nullptr, *clb_DataTypes = nullptr, *clb_FixKinds = nullptr,
                   *clb_MainKinds = nullptr, *clb_MainRefKinds = nullptr;
  TCheckBox *cb_AllFieldCats = nullptr, *cb_AllDataTypes = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  TButton *btn_WFieldSelByTree = nullptr, *btn_EditPrg = nullptr;
  TTimer* TheTimer = nullptr;

  // Builds the chooser from the parameters (the caller keeps both).
  void Setup(TWFSParams& params, QList<TDDField*>& result);
  // The search the timer would start now, run on this thread to its end
  // (the tests' way to wait for one).
  void RunPendingSearch();
  bool Searching() const { return running_; }
  const std::vector<TWFieldCand>& Candidates() const { return cands_; }
  // The categories and data types of the check lists' entries.
  std::vector<int> ListedCategories() const;
  // The filters as the check lists show them now.
  TWFieldSrchSnapshot CurrentFilters() const;

  void TheTimerTimer();
  void edt_SrchStrKeyDown(quint16& key);
  void cb_AllFieldCatsClick();
  void cb_AllDataTypesClick();
  void btn_WFieldSelByTreeClick();
  void btn_EditPrgClick();
  void FormCloseQuery(bool& canClose);

  // A caption given replaces the chooser's own.
  static bool SelectFields(TWFSParams& params, QList<TDDField*>& result, const QString& caption = QString());

 protected:
  // Slow candidate sources in the tests: runs in the worker for each
  // candidate the search looks at.
  virtual void SearchStep() {}

 private:
  friend class TIncSrchThread;
  void buildCandidates();
  void showResults(std::vector<TWFieldCand> found);
  void searchEnded();
  void waitForSearch();
  void storeFilters();
  TWDataSetDef* shownDef() const;
  bool accepted(const TWFieldCand& c, const TWFieldSrchSnapshot& filters) const;

  TWFSParams* params_ = nullptr;
  QList<TDDField*>* result_ = nullptr;
  std::vector<TWFieldCand> cands_;
  std::vector<TWFieldCand> shown_;
  TWFieldSrchSnapshot last_;
  bool running_ = false, force_ = true, hasVars_ = false, ready_ = false;
  std::unique_ptr<TIncSrchThread> thread_;
  std::unique_ptr<TWTransKindNames> kinds_;
};

class TWFieldSelTreeDlg : public TForm {
  VIVUR_CLASS(TWFieldSelTreeDlg)
 public:
  explicit TWFieldSelTreeDlg(TComponent* owner);
  void AfterConstruction() override;

  TTreeView* trv_Data = nullptr;
  TLabel* lbl_SrchStr = nullptr;
  TEdit* edt_SrchStr = nullptr;
  TButton *btn_FindNext = nullptr, *btn_FindPrior = nullptr, *btn_FindTop = nullptr;
  TLabel* lbl_WField = nullptr;
  TButton* btn_EditPrg = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Setup(TWFSParams& params, QList<TDDField*>& result);
  // The tree's search from the selected node (none: the first), forwards or
  // backwards; the message when nothing matches.
  void Find(bool forward);
  void btn_FindTopClick();
  void btn_EditPrgClick();
  void FormCloseQuery(bool& canClose);
  // Whether the tree chooser shows a column under the stored filters.
  bool Accepts(const TWDDField* field) const;

  static bool SelectFields(TWFSParams& params, QList<TDDField*>& result);

 private:
  void rebuild();
  void takeResult();
  bool anyFieldSelected() const;
  QString fullCaption(const TTreeNode* node) const;
  TWDataSetDef* shownDef() const;

  TWFSParams* params_ = nullptr;
  QList<TDDField*>* result_ = nullptr;
  QStringList listNames_;
  std::unique_ptr<TWTransKindNames> kinds_;
  bool hasVars_ = false;
};

// The program variables among the caller's offered columns replaced by the
// manager's current ones (after the program was edited).
void WReplaceVarItems(TWFSParams& params);

// The tree node after (or before) node in the tree's order; null at the end.
TTreeNode* WFieldTreeStep(TTreeView* tree, TTreeNode* node, bool forward);
