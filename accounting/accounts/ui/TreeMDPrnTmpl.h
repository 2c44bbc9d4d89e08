// The master-detail prints of the two code trees: the rows of one level as
// group heads with their children under each head (the two-level print),
// and the children's children under those (the three-level print). Each
// level has its own conditions and sort order; the department choice holds
// on every level, the level only on the heads, whose children come through
// the parent-key link of the print's definition module (DetMD_DD_DM.h,
// AccMD_DD_DM.h).
//
//   auto* t = CreateTreeMDPrnTmpl(false, 3, settings->GetMDDef(DetMDDPrnKind));
//   t->SetOptions(1, true, detailSort, masterSort, false, dept, subDetailSort);
//   RunPrnTemplate(...);   // or a TDetMDDPrnDlg: LoadSetup, CheckSetup, ApplySetup
#pragma once

#include "accounting/accounts/ui/TreePrnTmpl.h"

// The kinds (stored forms, column sets) of the master-detail prints.
inline constexpr int DetMDPrnKind = 117;
inline constexpr int DetMDDPrnKind = 118;
inline constexpr int AccMDPrnKind = 114;
inline constexpr int AccMDDPrnKind = 115;

class TBRBand;
class TBRSubDetail;
class TDataSet;
class TPageControl;

class TTreeMDPrnTmpl : public TMDTemplate, public ITreePrnVars {
  VIVUR_CLASS(TTreeMDPrnTmpl)
 public:
  // The print itself: the refusal message and a silent abort without the
  // rights of the side.
  TTreeMDPrnTmpl(TComponent* owner, const TTreePrnSide& side, int levels, int mdNum);
  // The design-only instance: no data, the bands bound to the definitions
  // of the data definition's module.
  TTreeMDPrnTmpl(TComponent* owner, TDataDef* dataDef, const TTreePrnSide& side, int levels);
  ~TTreeMDPrnTmpl() override;
  QStringList DfmResources() const override;

  const TTreePrnSide& Side;
  // 2 or 3.
  const int Levels;

  // The three-level bands (none in the two-level print).
  TBRBand* SubDetailHdrBnd = nullptr;
  TBRSubDetail* SubDetailBnd = nullptr;
  TBRBand* SubDetailtFtrBnd = nullptr;

  int LevelNum = 1;
  bool AllDepts = true;
  int Dept = 0;
  bool HideFree = false;
  TFilterDef *MasterFilterDef = nullptr, *DetailFilterDef = nullptr, *SubDetailFilterDef = nullptr;
  TSortDef *MasterSortDef = nullptr, *DetailSortDef = nullptr, *SubDetailSortDef = nullptr;
  // The template dataset's run-time definitions of the levels (none in the
  // design-only instance; no sub-detail in the two-level print).
  TDataSetDef *MasterDSD = nullptr, *DetailDSD = nullptr, *SubDetailDSD = nullptr;
  QString Title, DeptCaption;

  // The highest level of the heads: the last level of the print is 20.
  int MaxLevel() const { return 21 - Levels; }
  // The sort lists go into the IndexList of each level's sort definition;
  // then BuildWhere, ApplyOrder and BuildTitles.
  void SetOptions(int levelNum, bool allDepts, const QString& detailSort, const QString& masterSort, bool hideFree,
                  int dept, const QString& subDetailSort = QString());
  void BuildWhere();
  void ApplyOrder();
  void BuildTitles();
  void GetReportVariable(int id, QVariant& value) const override;
  void PrepareTheReport(bool background) override;
  // The status text: the name of the current row of the dataset the
  // report passes.
  void ReportZpdGetStatMsg(TDataSet* ADataSet, bool& UpdateMsg, QString& AMsg);
  QString Field(const char* stem) const;

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  void setDefaults();
  // The module's definitions of the detail and sub-detail levels.
  TDataSetDef* levelDef(TDataDef* dataDef, int level) const;
  TDataDef* dataDef_ = nullptr;
};

#define VIVUR_TREE_MD_PRN_TMPL(Name, SideFn, Levels)                                                                  \
  class Name : public TTreeMDPrnTmpl {                                                                                \
    VIVUR_CLASS(Name)                                                                                                 \
   public:                                                                                                            \
    Name(TComponent* owner, int mdNum) : TTreeMDPrnTmpl(owner, SideFn(), Levels, mdNum) {}                            \
    Name(TComponent* owner, TDataDef* dataDef) : TTreeMDPrnTmpl(owner, dataDef, SideFn(), Levels) {}                  \
    static TPrnTemplate* CreateUnbound(TComponent* owner, TDataDef* dataDef) { return Create<Name>(owner, dataDef); } \
  };

VIVUR_TREE_MD_PRN_TMPL(TDetMDPrnTmpl, DetTreePrnSide, 2)
VIVUR_TREE_MD_PRN_TMPL(TDetMDDPrnTmpl, DetTreePrnSide, 3)
VIVUR_TREE_MD_PRN_TMPL(TAccMDPrnTmpl, AccTreePrnSide, 2)
VIVUR_TREE_MD_PRN_TMPL(TAccMDDPrnTmpl, AccTreePrnSide, 3)
#undef VIVUR_TREE_MD_PRN_TMPL

// ---- the dialogs ----

// The level of the heads and the departments; a page of conditions and a
// page of sort orders, each with a page per level.
class TTreeMDPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TTreeMDPrnDlg)
 public:
  TTreeMDPrnDlg(TComponent* owner, bool accs, int levels);
  ~TTreeMDPrnDlg() override;
  void AfterConstruction() override;

  TTabSheet *ts_Bounds = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TPageControl *pc_Filter = nullptr, *pc_SortOrder = nullptr;
  TTabSheet *ts_MasterFilter = nullptr, *ts_DetailFilter = nullptr, *ts_SubDetailFilter = nullptr;
  TTabSheet *ts_MasterOrder = nullptr, *ts_DetailOrder = nullptr, *ts_SubDetailOrder = nullptr;
  TFilterCDSFrame *MasterFilterFrame = nullptr, *DetailFilterFrame = nullptr, *SubDetailFilterFrame = nullptr;
  TSortOrderFrame *MasterSortFrame = nullptr, *DetailSortFrame = nullptr, *SubDetailSortFrame = nullptr;
  TLabel *lbl_LevelNum = nullptr, *lbl_Level2 = nullptr, *lbl_Dept = nullptr;
  TZfdNumEdit* edt_LevelNum = nullptr;
  std::unique_ptr<TListDeptBox> DeptBox;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
  // The levels the print covers beside the edit: "و 3" ("و 3 و 4"), or
  // "!!" for an entry that is not a level of the heads.
  void edt_LevelNumChange();

 private:
  // The level in the edit; 0 when it holds no whole number.
  int enteredLevel() const;
  bool accs_;
  int levels_;
};

#define VIVUR_TREE_MD_PRN_DLG(Name, Accs, Levels, Caption)                   \
  class Name : public TTreeMDPrnDlg {                                        \
    VIVUR_CLASS(Name)                                                        \
   public:                                                                   \
    explicit Name(TComponent* owner) : TTreeMDPrnDlg(owner, Accs, Levels) {} \
    void AfterConstruction() override {                                      \
      TTreeMDPrnDlg::AfterConstruction();                                    \
      SetText(QString::fromUtf8(Caption));                                   \
    }                                                                        \
  };

VIVUR_TREE_MD_PRN_DLG(TDetMDPrnDlg, false, 2, "چاپ فهرست دوسطحي تفصيليها")
VIVUR_TREE_MD_PRN_DLG(TDetMDDPrnDlg, false, 3, "چاپ فهرست سه سطحي تفصيليها")
VIVUR_TREE_MD_PRN_DLG(TAccMDPrnDlg, true, 2, "چاپ فهرست دوسطحي حسابها")
VIVUR_TREE_MD_PRN_DLG(TAccMDDPrnDlg, true, 3, "چاپ فهرست سه سطحي حسابها")
#undef VIVUR_TREE_MD_PRN_DLG

// The template and dialog of a tree's two-level (levels 2) or three-level
// (levels 3) print menu entry.
TTreeMDPrnTmpl* CreateTreeMDPrnTmpl(bool accs, int levels, int mdNum);
TTreeMDPrnDlg* CreateTreeMDPrnDlg(bool accs, int levels);
