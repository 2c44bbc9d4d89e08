// The payroll definition dialogs of print templates and column sets: as
// the form dialogs (WZfdDefDlg.h) they own the manager of their event kind,
// list and store the rows of that kind beside the general templates, and
// carry the kind's code in exchange files. A template may be bound to an
// other program whose variables the design offers (`btn_Prg`); a column
// set designs on its template's program.
//
//   ShowWZpdDefDlg(main, {depSet, kind, ...});
//   ShowWMDDefDlg(main, {depSet, kind, ...});
#pragma once

#include "designer/print/ui/MDDefDlg.h"
#include "designer/print/ui/ZpdDefDlg.h"
#include "payroll/definitions/ui/WZfdDefDlg.h"

inline constexpr char SWZpdPrgButton[] = "تعیین برنامه";
inline constexpr char SWZpdSelectPrg[] = "انتخاب برنامه براي فرم چاپي";
inline constexpr char SWZpdPrgLabel[] = "برنامه: ";

class TWZpdDefDlg : public TZpdDefDlg, public IWActivityOwner {
  VIVUR_CLASS(TWZpdDefDlg)
 public:
  TWZpdDefDlg(TComponent* owner, const TWDefDlgArgs& args, IAppServer* broker);
  ~TWZpdDefDlg() override;
  void AfterConstruction() override;

  TWDefDlgState W;
  int WActFlags() const override { return W.DepSet; }
  int TransKindKey() const { return W.TransKindKey; }

  TToolButton* btn_Prg = nullptr;
  TLabel* lbl_Prg = nullptr;

  TCustomForm* CreateDataTree(TComponent* owner, TDataDef* dataDef) override;
  void FillTree() override;
  bool DuplicateTemplate() override;
  int AppendTemplate(const QVariant& parentNum, const QString& desc, const QString& dfm) override;
  void WriteXMLAttributes(TDOMNode& element) override;
  void ReadXMLAttributes(bool isMakerRow, TDOMNode& element) override;
  void CheckXMLImport(TDOMDocument& document) override;

  void btn_ModifyContentClick(TObject* sender);
  void btn_PrgClick(TObject* sender);
  void TheTreeViewChange(TObject* sender, TTreeNode* node);
  void TheTreeViewDblClick(TObject* sender);
  // The chooser of a template's program (TWOtherPrgDlg by default; tests
  // set their own): false on Cancel, the key (0: none) on OK.
  std::function<bool(const QString& message, int& key)> SelectOtherPrg;

 private:
  // The program a row appended next takes, instead of its parent's.
  std::optional<int> copyPrg_;
};

class TWMDEditDlg : public TMDEditDlg {
  VIVUR_CLASS(TWMDEditDlg)
 public:
  TWMDEditDlg(TComponent* owner, int transKindKey, int kind, IAppServer* broker);
  // Only the templates of the event kind (and the general ones) are offered.
  void SetKind(int kind) override;

 private:
  int transKindKey_ = 0;
};

class TWMDDefDlg : public TMDDefDlg, public IWActivityOwner {
  VIVUR_CLASS(TWMDDefDlg)
 public:
  TWMDDefDlg(TComponent* owner, const TWDefDlgArgs& args, TOrvaCDS* templates, IAppServer* broker);
  ~TWMDDefDlg() override;
  void AfterConstruction() override;

  TWDefDlgState W;
  int WActFlags() const override { return W.DepSet; }
  int TransKindKey() const { return W.TransKindKey; }

  void SetKind(int kind) override;
  void SetRecordFields(const QString& name, int templateNum) override;
  void WriteXMLAttributes(TDOMNode& element) override;
  void SetExtraFields(bool replacing, TDOMNode& element) override;
  void CheckXMLImport(TDOMDocument& document) override;
  TMDEditDlg* CreateEditDlg() override;
  // The template's program variables are loaded before the design.
  void btn_ModifyContentClick(TObject* sender);
  void dbg_MDDefDblClick(TObject* sender);
};

TWZpdDefDlg* ShowWZpdDefDlg(TParentMainForm* mainWindow, const TWDefDlgArgs& args);
TWMDDefDlg* ShowWMDDefDlg(TParentMainForm* mainWindow, const TWDefDlgArgs& args);

// A payroll screen kind's definition commands as module rows of the main
// window's dispatchers: its forms in `formDlgClass` (TWZfdDefDlg or
// TWMstZfdDefDlg) and, when the kind prints, its templates and column sets;
// each opens for the event kind the command passes. `args` is asked at
// every opening (the factory's data module may come later).
void RegisterWDefKind(int kind, const TClassInfo* formDlgClass, bool prints, std::function<TWDefDlgArgs()> args);

// A payroll pattern screen's kind (823 to 858, WPatKindOf) registered so:
// a list screen's forms in TWMstZfdDefDlg (TWZfdDefDlg for a kind whose
// forms bind no program), their defaults built from
// `frame`, the kind's mask and manager factory over the patterns' data
// module; when `tmpl` makes the screen's print template (and the kind is
// not forms only) its templates and column sets too. An event kind's
// screen is made by `frameForKind` for the kind the command passes.
void RegisterWPatDefKind(int formKind, TFormDefFrameClass frame,
                         std::function<TPrnTemplate*(TComponent* owner, TDataDef* dataDef)> tmpl = {},
                         std::function<TBaseCDSFrame*(int transKindKey)> frameForKind = {});
// A pattern screen's record dialog kind (824, 829, 831, 833, 836): its
// forms in TWZfdDefDlg over the list's mask and manager (`listKind`), their
// defaults built from `frame` (of an event kind: `frameForKind`), the
// dialog made on a list of its own.
void RegisterWPatDlgDefKind(int dlgKind, int listKind, TFormDefFrameClass frame,
                            std::function<TBaseCDSFrame*(int transKindKey)> frameForKind = nullptr);
