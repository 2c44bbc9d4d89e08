// The prints of the per-goods lists: a range of goods, each with its minor
// units, warehouses or standard prices, on the column set of the list's
// settings index, and their print dialogs with the goods content page
// (TMatMDRepPrnContentFrame), the goods' conditions and their order. A
// goods item without rows prints nothing when the goods without details
// are hidden, not even its master band.
//
//   TMatRelListPrnTmpl* t = CreateMatListPrnTmpl(MatMinorUnitsDef());  // 390
//   t->Params->Mst.StCode = "01";
//   t->ApplyParams();
#pragma once

#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TBRCustomBand;
class TCheckBox;
class TDataSet;
class TComboBox;
class TFilterCDSFrame;
class TLabel;
class TMatRelListParams;
class TMstInvTreeParams;
class TMstMatParams;
class TSortOrderFrame;
class TTabSheet;
class TZfdCodeEdit;
class TZfdNumEdit;
struct TMatRelListDef;

inline constexpr char SMatLevelRange[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SMatCodeRangeOrder[] = "کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد.";
inline constexpr char SMatIndentRange[] = "ميزان فرورفتگي بايد بين %d و %d ميليمتر باشد.";

// What tells one coded tree's content page from another's (goods,
// centres): the captions, the names of the two per-master boxes and the
// message of the codes' order.
struct TInvTreePrnPageKind {
  const char *Range, *DuringPrint, *Leaves, *OneLevel, *Level, *OrEarlier;
  const char *HideEmptyName, *HideEmpty, *EachName, *Each, *Reset;
  const char* CodeOrder;
};

// The content page of the master-detail prints over a coded tree: the
// code range, the level mode and level, the three print options (the
// restart of page numbers only with a new page per master) and the indent.
class TInvTreeMDRepPrnContentFrame : public TFrame {
  VIVUR_CLASS(TInvTreeMDRepPrnContentFrame)
 public:
  TInvTreeMDRepPrnContentFrame(TComponent* owner, const TInvTreePrnPageKind& kind) : TFrame(owner), kind_(kind) {}
  void AfterConstruction() override;

  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  TComboBox* cb_LedgerMode = nullptr;
  TZfdNumEdit* edt_LevelNum = nullptr;
  TCheckBox *cb_IPL = nullptr, *cb_ResetPageNum = nullptr;
  // The masters without details hidden, a page for each master.
  TCheckBox *cb_HideEmpty = nullptr, *cb_EachInNewPage = nullptr;
  TZfdNumEdit* edt_CreLineIndent = nullptr;
  TLabel* lbl_CreLineIndent = nullptr;

  void LoadFrom(const TMstInvTreeParams& mst, bool printEmpty, bool eachInNewPage, bool resetPageNum);
  // The level, the codes' order and (when shown) the indent.
  void CheckSetup() const;
  void ApplyTo(TMstInvTreeParams& mst, bool& printEmpty, bool& eachInNewPage, bool& resetPageNum) const;
  // The lists of one master print no indented lines.
  void HideIndent();
  void UpdateControls();

 protected:
  // The tree's picker for a code box.
  virtual void PickCode(TZfdCodeEdit* edit) = 0;

 private:
  const TInvTreePrnPageKind& kind_;
};

// The goods' content page. A goods item without rows prints nothing when
// the goods without details are hidden.
class TMatMDRepPrnContentFrame : public TInvTreeMDRepPrnContentFrame {
  VIVUR_CLASS(TMatMDRepPrnContentFrame)
 public:
  explicit TMatMDRepPrnContentFrame(TComponent* owner);
  void AfterConstruction() override;

  TCheckBox *cb_HideEmptyMats = nullptr, *cb_EachMatInNewPage = nullptr;

  void btn_MatCodeClick(TObject* Sender);

 protected:
  void PickCode(TZfdCodeEdit* edit) override;
};

class TMatRelListPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TMatRelListPrnTmpl)
 public:
  TMatRelListPrnTmpl(TComponent* owner, const TMatRelListDef& def, bool showWait, int mdNum, TOrvaCDS* mdDataSet,
                     TOrvaCDS* templateDataSet, IAppServer* broker);
  // The design only (the print designer): the two bands bound.
  TMatRelListPrnTmpl(TComponent* owner, const TMatRelListDef& def, TDataDef* dataDef);
  ~TMatRelListPrnTmpl() override;

  const TMatRelListDef& Def;
  // Range mode.
  std::unique_ptr<TMatRelListParams> Params;

  // The goods' WHERE and order, the list's order.
  void ApplyParams();
  // The goods' definition of the template's dataset.
  TDataSetDef* MatsDSD() const;
  void PrepareTheReport(bool background) override;
  // Then the unit names of the minor units from this program's units.
  void OpenData(bool inThread) override;
  void MasterBndBeforePrint(TBRCustomBand* Sender, bool& PrintBand);
  void ReportZpdGetStatMsg(TDataSet* dataSet, bool& update, QString& msg);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
  TDataSet* detailDataSet() const;

 private:
  // Whether the current goods item printed: its column-set rows follow it.
  bool masterPrinted_ = true;
};

class TMatMinorUnitsPrnTmpl : public TMatRelListPrnTmpl {
  VIVUR_CLASS(TMatMinorUnitsPrnTmpl)
 public:
  using TMatRelListPrnTmpl::TMatRelListPrnTmpl;
  TMatMinorUnitsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  QStringList DfmResources() const override;
};

class TMatStocksPrnTempl : public TMatRelListPrnTmpl {
  VIVUR_CLASS(TMatStocksPrnTempl)
 public:
  using TMatRelListPrnTmpl::TMatRelListPrnTmpl;
  TMatStocksPrnTempl(TComponent* owner, TDataDef* dataDef);
  QStringList DfmResources() const override;
};

class TMatStdPricesPrnTmpl : public TMatRelListPrnTmpl {
  VIVUR_CLASS(TMatStdPricesPrnTmpl)
 public:
  using TMatRelListPrnTmpl::TMatRelListPrnTmpl;
  TMatStdPricesPrnTmpl(TComponent* owner, TDataDef* dataDef);
  QStringList DfmResources() const override;
};

// Pages "محتوي", "شرايط" and "ترتيب" before the printer's.
class TMatRelListPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TMatRelListPrnDlg)
 public:
  TMatRelListPrnDlg(TComponent* owner, const TMatRelListDef& def) : TZpdPrintDlg(owner), Def(def) {}
  void AfterConstruction() override;

  const TMatRelListDef& Def;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TMatMDRepPrnContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

class TMatMinorUnitsPrnDlg : public TMatRelListPrnDlg {
  VIVUR_CLASS(TMatMinorUnitsPrnDlg)
 public:
  explicit TMatMinorUnitsPrnDlg(TComponent* owner);
};
class TMatStocksPrnDlg : public TMatRelListPrnDlg {
  VIVUR_CLASS(TMatStocksPrnDlg)
 public:
  explicit TMatStocksPrnDlg(TComponent* owner);
};
class TMatStdPricesPrnDlg : public TMatRelListPrnDlg {
  VIVUR_CLASS(TMatStdPricesPrnDlg)
 public:
  explicit TMatStdPricesPrnDlg(TComponent* owner);
};

// The list's print on the column set of the settings (its facility asked
// where it has one).
TMatRelListPrnTmpl* CreateMatListPrnTmpl(const TMatRelListDef& def);
TMatRelListPrnDlg* CreateMatListPrnDlg(const TMatRelListDef& def);
