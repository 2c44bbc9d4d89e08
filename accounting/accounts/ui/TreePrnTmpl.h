// The single-list prints of the two code trees: the whole tree indented by
// level, the rows of one level (for accounts also the general accounts) and
// the operational rows. Each template turns its dialog's choices into the
// WHERE and ORDER BY of its dataset and into the texts of the print's two
// report variables (1 the title, 2 the department caption).
//
//   auto* t = Create<TDetTreePrnTmpl>(nullptr, settings->GetMDDef(DetTreePrnKind));
//   t->SetOptions(...);   // or a TDetTreePrnDlg: LoadSetup, CheckSetup, ApplySetup
//   RunPrnTemplate(...);
//
// Codes enter the SQL only as quoted texts.
#pragma once

#include "ui/framework/PrnTemplate.h"
#include "ui/framework/TreePrnIndent.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>
#include <vector>

class TBRCustomBand;
class TBRPrintable;
class TCheckBox;
class TDataSetDef;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TListDeptBox;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TVirtualField;
class TWinControl;
class TZfdCodeEdit;
class TZfdNumEdit;

// The kinds (stored forms, column sets) of the trees' single-list prints.
inline constexpr int DetTreePrnKind = 109;
inline constexpr int AccTreePrnKind = 107;

inline constexpr char SBadTreePrnLevelRange[] = "شماره \"سطح\" شروع بايد کوچکتر از شماره \"سطح\" خاتمه باشد.";
inline constexpr char SBadTreePrnLevel[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SBadTreePrnDetCodes[] = "\"کد تفصيلي\" شروع بايد کوچکتر از \"کد تفصيلي\" خاتمه باشد.";
inline constexpr char SBadTreePrnAccCodes[] = "\"کد حساب\" شروع بايد کوچکتر از \"کد حساب\" خاتمه باشد.";
inline constexpr char SBadTreePrnIndent[] = "ميزان فرورفتگي بايد بين %d و %d ميليمتر باشد.";
inline constexpr char SNoTreePrnDept[] = "\"بخش\" تعيين نشده است.";

// What tells the detail prints from the account prints.
struct TTreePrnSide {
  bool Accs;
  const char* Prefix;  // "det" or "acc"
  int Kind;
  int ViewRight, PrintRight, OtherDeptsRight, FreeRight;
  int FilterGroup;
};
const TTreePrnSide& DetTreePrnSide();
const TTreePrnSide& AccTreePrnSide();

// What a tree print answers for report variables 1 (the title) and 2
// (the department caption) of dd_DetTree and dd_AccBase.
using ITreePrnVars = IPrnReportVars;

// The department part of a tree print's WHERE, the same on every level:
// with all departments only the hiding of the free rows, else the one
// department with or without them.
QString TreeDeptCondition(const TTreePrnSide& side, bool allDepts, int dept, bool hideFree);

// What the six templates share: the code range, the departments, the
// user's conditions and sort order, the two report variables.
class TTreeListPrnTmpl : public TSimpleTemplate, public ITreePrnVars {
  VIVUR_CLASS(TTreeListPrnTmpl)
 public:
  // The print itself: the refusal message and a silent abort without the
  // rights of the side.
  TTreeListPrnTmpl(TComponent* owner, const TTreePrnSide& side, int mdNum);
  // The spreadsheet path and the designer: the rights are checked later
  // (CreateParams).
  TTreeListPrnTmpl(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
                   TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef, const TTreePrnSide& side);
  // The design-only instance: no data, the band bound to the definition.
  TTreeListPrnTmpl(TComponent* owner, TDataDef* dataDef, const TTreePrnSide& side);
  ~TTreeListPrnTmpl() override;

  const TTreePrnSide& Side;
  QString StCode, EndCode;
  bool AllDepts = true;
  int Dept = 0;
  bool HideFree = false;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  QString Title, DeptCaption;

  // The rights as an exception, then the defaults.
  void CreateParams(TDataDef* dataDef) override;
  void PrepareTheReport(bool background) override;
  virtual void SetDefaults();
  virtual void BuildWhere();
  virtual void ApplyOrder();
  virtual void BuildTitles() = 0;
  void GetReportVariable(int id, QVariant& value) const override;
  // The spreadsheet list objects of the rows and of the parameters.
  virtual QString XL_GetLOName() const = 0;
  QString XL_ParamsLOName() const { return XL_GetLOName() + QLatin1Char('P'); }
  bool XL_IsLOName(const QString& name) const;

  // Where the run's rows come from: the template's run-time definition.
  TDataSetDef* MainDSD() const;
  QString Field(const char* stem) const;

 protected:
  // The level part of the WHERE (step 2).
  virtual void addLevelPart(QString& where) const = 0;
  void setOptionsCommon(const QString& stCode, const QString& endCode, bool allDepts, int dept, bool hideFree);
  void finishOptions();
};

// The whole tree, each level indented further.
class TTreePrnTmpl : public TTreeListPrnTmpl {
  VIVUR_CLASS(TTreePrnTmpl)
 public:
  using TTreeListPrnTmpl::TTreeListPrnTmpl;

  int StLevel = 0, EndLevel = 0;
  double Indent = 0;
  std::vector<TBRPrintable*> IndentControls;

  void SetDefaults() override;
  void SetOptions(int stLevel, int endLevel, const QString& stCode, const QString& endCode, bool allDepts, int dept,
                  bool hideFree, double indent);
  void ApplyOrder() override;
  void BuildTitles() override;
  void PrepareTheReport(bool background) override;
  void DetailBandBeforePrint(TBRCustomBand* band, bool& print);
  // The margin of a row of the level: 1 mm at the first printed level.
  double MarginOf(int level) const;

 protected:
  void addLevelPart(QString& where) const override;
};

// One level, optionally with the operational rows of the levels above.
class TLevelPrnTmpl : public TTreeListPrnTmpl {
  VIVUR_CLASS(TLevelPrnTmpl)
 public:
  using TTreeListPrnTmpl::TTreeListPrnTmpl;

  int LevelNum = 1;
  bool PrintPrevLeaves = false;
  bool MainAccs = false;

  void SetDefaults() override;
  void SetOptions(int levelNum, bool printPrevLeaves, const QString& sortList, const QString& stCode,
                  const QString& endCode, bool allDepts, int dept, bool hideFree);
  void BuildTitles() override;

 protected:
  void addLevelPart(QString& where) const override;
};

// The operational (last-level) rows.
class TLeavesPrnTmpl : public TTreeListPrnTmpl {
  VIVUR_CLASS(TLeavesPrnTmpl)
 public:
  using TTreeListPrnTmpl::TTreeListPrnTmpl;

  void SetOptions(const QString& sortList, const QString& stCode, const QString& endCode, bool allDepts, int dept,
                  bool hideFree);
  void BuildTitles() override;

 protected:
  void addLevelPart(QString& where) const override;
};

#define VIVUR_TREE_PRN_TMPL(Name, Base, SidePtr, LOName)                                                              \
  class Name : public Base {                                                                                          \
    VIVUR_CLASS(Name)                                                                                                 \
   public:                                                                                                            \
    Name(TComponent* owner, int mdNum);                                                                               \
    Name(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet, TOrvaCDS* templateDataSet,       \
         IAppServer* broker, TDataDef* dataDef);                                                                      \
    Name(TComponent* owner, TDataDef* dataDef);                                                                       \
    static TPrnTemplate* CreateUnbound(TComponent* owner, TDataDef* dataDef) { return Create<Name>(owner, dataDef); } \
    QString XL_GetLOName() const override { return QStringLiteral(LOName); }                                          \
  };

VIVUR_TREE_PRN_TMPL(TDetTreePrnTmpl, TTreePrnTmpl, DetTreePrnSide, "OrvaDetTree")
VIVUR_TREE_PRN_TMPL(TDetLevelPrnTmpl, TLevelPrnTmpl, DetTreePrnSide, "OrvaDetLevel")
VIVUR_TREE_PRN_TMPL(TDetLeavesPrnTmpl, TLeavesPrnTmpl, DetTreePrnSide, "OrvaDetLeaves")
VIVUR_TREE_PRN_TMPL(TAccTreePrnTmpl, TTreePrnTmpl, AccTreePrnSide, "OrvaAccTree")
VIVUR_TREE_PRN_TMPL(TAccLeavesPrnTmpl, TLeavesPrnTmpl, AccTreePrnSide, "OrvaAccLeaves")
#undef VIVUR_TREE_PRN_TMPL

// The account level print; with MainAccs the general accounts (the level
// of the system's general accounts and the operational accounts above).
class TAccLevelPrnTmpl : public TLevelPrnTmpl {
  VIVUR_CLASS(TAccLevelPrnTmpl)
 public:
  TAccLevelPrnTmpl(TComponent* owner, int mdNum, bool mainAccs);
  TAccLevelPrnTmpl(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
                   TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef);
  TAccLevelPrnTmpl(TComponent* owner, TDataDef* dataDef);
  static TPrnTemplate* CreateUnbound(TComponent* owner, TDataDef* dataDef) {
    return Create<TAccLevelPrnTmpl>(owner, dataDef);
  }
  QString XL_GetLOName() const override { return QStringLiteral("OrvaAccLevel"); }
  void SetDefaults() override;
};

// Report variables 1 and 2 of dd_DetTree and dd_AccBase for the asking
// template; the definition modules install it.
void TreePrnGetVDataInTmpl(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

// ---- the dialogs ----

// The department box of the tree prints with the print's captions and the
// label of the department list; the label follows the list.
std::unique_ptr<TListDeptBox> MakeTreePrnDeptBox(TComponent* owner, TWinControl* parent, int top, bool accs,
                                                 TLabel*& lbl_Dept);
// Enables the list and its label while one department is chosen and the
// user may see other departments.
void SyncTreePrnDeptLabel(const TListDeptBox& box, TLabel* lbl_Dept, bool accs);

// The bounds page (code range, departments) and the condition page all
// six dialogs have; the level and leaves dialogs add the order page.
class TTreeListPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TTreeListPrnDlg)
 public:
  TTreeListPrnDlg(TComponent* owner, bool accs, bool withSort);
  ~TTreeListPrnDlg() override;
  void AfterConstruction() override;

  TTabSheet *ts_Bounds = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  std::unique_ptr<TListDeptBox> DeptBox;
  TLabel* lbl_Dept = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  // Controls of the dialog's own between the title and the code range.
  virtual int addOwnControls(int top) { return top; }
  // The dialog's own checks before and after the code range.
  virtual void checkOwn() {}
  virtual void checkOwnLast() {}
  virtual void loadOwn(TTreeListPrnTmpl*) {}
  virtual void applyOwn(TTreeListPrnTmpl* t, const QString& sortList, const QString& st, const QString& end,
                        bool allDepts, int dept, bool hideFree) = 0;
  bool accs_, withSort_;
};

class TTreePrnDlg : public TTreeListPrnDlg {
  VIVUR_CLASS(TTreePrnDlg)
 public:
  TTreePrnDlg(TComponent* owner, bool accs) : TTreeListPrnDlg(owner, accs, false) {}
  TZfdNumEdit *edt_StLevel = nullptr, *edt_EndLevel = nullptr, *edt_Indent = nullptr;
  TLabel* lbl_Indent = nullptr;

 protected:
  int addOwnControls(int top) override;
  void checkOwn() override;
  void loadOwn(TTreeListPrnTmpl* t) override;
  void applyOwn(TTreeListPrnTmpl* t, const QString& sortList, const QString& st, const QString& end, bool allDepts,
                int dept, bool hideFree) override;
  void checkOwnLast() override;
};

class TLevelPrnDlg : public TTreeListPrnDlg {
  VIVUR_CLASS(TLevelPrnDlg)
 public:
  TLevelPrnDlg(TComponent* owner, bool accs) : TTreeListPrnDlg(owner, accs, true) {}
  TLabel* lbl_LevelNum = nullptr;
  TZfdNumEdit* edt_LevelNum = nullptr;
  TCheckBox* cb_PrintPrevLeaves = nullptr;
  TLabel* lbl_Main = nullptr;

 protected:
  int addOwnControls(int top) override;
  void checkOwn() override;
  void loadOwn(TTreeListPrnTmpl* t) override;
  void applyOwn(TTreeListPrnTmpl* t, const QString& sortList, const QString& st, const QString& end, bool allDepts,
                int dept, bool hideFree) override;
};

class TLeavesPrnDlg : public TTreeListPrnDlg {
  VIVUR_CLASS(TLeavesPrnDlg)
 public:
  TLeavesPrnDlg(TComponent* owner, bool accs) : TTreeListPrnDlg(owner, accs, true) {}

 protected:
  void applyOwn(TTreeListPrnTmpl* t, const QString& sortList, const QString& st, const QString& end, bool allDepts,
                int dept, bool hideFree) override;
};

#define VIVUR_TREE_PRN_DLG(Name, Base, Accs, Caption)       \
  class Name : public Base {                                \
    VIVUR_CLASS(Name)                                       \
   public:                                                  \
    explicit Name(TComponent* owner) : Base(owner, Accs) {} \
    void AfterConstruction() override {                     \
      Base::AfterConstruction();                            \
      SetText(QString::fromUtf8(Caption));                  \
    }                                                       \
  };

VIVUR_TREE_PRN_DLG(TDetTreePrnDlg, TTreePrnDlg, false, "چاپ درخت تفصيليها")
VIVUR_TREE_PRN_DLG(TDetLevelPrnDlg, TLevelPrnDlg, false, "چاپ تفصيليهاي يک سطح خاص")
VIVUR_TREE_PRN_DLG(TDetLeavesPrnDlg, TLeavesPrnDlg, false, "چاپ فهرست تفصيليهاي عملياتي (سطح آخر)")
VIVUR_TREE_PRN_DLG(TAccTreePrnDlg, TTreePrnDlg, true, "چاپ درخت حسابها")
VIVUR_TREE_PRN_DLG(TAccLeavesPrnDlg, TLeavesPrnDlg, true, "چاپ فهرست حسابهاي عملياتي (سطح آخر)")
#undef VIVUR_TREE_PRN_DLG

// Adapts itself to the general-accounts print when it loads one.
class TAccLevelPrnDlg : public TLevelPrnDlg {
  VIVUR_CLASS(TAccLevelPrnDlg)
 public:
  explicit TAccLevelPrnDlg(TComponent* owner) : TLevelPrnDlg(owner, true) {}
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
};

// The template and dialog of a tree's print menu entry (0 the tree, 1 one
// level, 2 the general accounts, 3 the operational rows, 4 the two-level
// and 5 the three-level print, TreeMDPrnTmpl.h).
TPrnTemplate* CreateTreeListPrnTmpl(bool accs, int printKind, int mdNum);
TZpdPrintDlg* CreateTreeListPrnDlg(bool accs, int printKind);
