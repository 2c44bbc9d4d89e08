// The two free lists of wage programs: other programs (_WOtherPrgs, which
// forms, prints and export definitions attach and run) and additional
// processes (_WProcessDef, which worksheets run over their rows). One
// design serves both, told by a table of their differences (TWPrgListDef);
// each list is a docked screen or a modal chooser, fixed when it is made,
// with the dialog of one row and the print of the list. Editing needs full
// use of payroll and the list's facilities; the server judges the same.
//
//   int key = 0, code = 0;
//   if (TWOtherPrgsCDSFrame::SelectProgram(key, code)) ...   // chooser, on OK
//   TWProcessDefCDSFrame::ShowList(key);                     // docked, on key
#pragma once

#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <functional>

class TDataDef;
class TToolButton;
class TZfdDBGrid;

// What distinguishes the two lists.
struct TWPrgListDef {
  const char* KeyColumn;
  const char* CodeColumn;
  const char* NameColumn;
  const char* InserterColumn;  // the creator checked on delete
  int ListFormKind;            // also the print's kind
  int DlgFormKind;
  int PrgKind;  // the program kind of the editor and the symbols
  int FacView, FacDelete, FacNew, FacEdit, FacOthersDelete;
  const char* Title;
  const char* DeleteConfirm;
  const char* PrintCaption;
  const char* EditPrgHint;
  const char* SymbolsHint;
  TDataDef* (*DataDef)();
};

extern const TWPrgListDef WOtherPrgsListDef;
extern const TWPrgListDef WProcessDefListDef;

// The program editor of a kind on a row, modal or not; installed by the
// editor's screens. Without it the edit command stays hidden.
using TWPrgEditorOpener = std::function<void(int kind, int key, bool modal)>;
void SetWPrgEditorOpener(TWPrgEditorOpener opener);
// The installed opener; empty until the editor's screens install it.
const TWPrgEditorOpener& WPrgEditorOpener();

class TWPrgListDlgFrame;

class TWPrgListCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TWPrgListCDSFrame)
 public:
  TWPrgListCDSFrame(const TWPrgListDef& def, bool chooser);
  ~TWPrgListCDSFrame() override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton *btn_Select = nullptr, *btn_EditPrg = nullptr, *btn_Symbols = nullptr;
  TWPrgListDlgFrame* DlgFrame = nullptr;

  const TWPrgListDef& Def;
  bool IsChooser() const { return chooser_; }
  bool RefreshOnActivate = false;

  int CurrentKey() const;
  int CurrentCode() const;

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  void DoCreate() override;
  void Activate() override;
  void GetCloseAction(TCloseAction& action) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void btn_SelectClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_EditPrgClick(TObject* Sender);
  void btn_SymbolsClick(TObject* Sender);

 protected:
  // The dialog of one row of the list's kind.
  virtual TWPrgListDlgFrame* CreateDlgFrame() = 0;
  // The open docked list of a definition, none when there is none.
  static TWPrgListCDSFrame* OpenList(const TWPrgListDef& def);
  // The docked list (the open one brought forward), on the key above 0.
  static TWPrgListCDSFrame* ShowListOf(const TWPrgListDef& def, int key,
                                       const std::function<TWPrgListCDSFrame*()>& make);
  // The chooser on the key; on OK the row's key and code.
  static bool SelectOf(const TWPrgListDef& def, int& key, int& code, const std::function<TWPrgListCDSFrame*()>& make);
  static void MarkForRefreshOf(const TWPrgListDef& def);

 private:
  bool chooser_ = false;
};

class TWOtherPrgsCDSFrame : public TWPrgListCDSFrame {
  VIVUR_CLASS(TWOtherPrgsCDSFrame)
 public:
  explicit TWOtherPrgsCDSFrame(bool chooser);
  QStringList DfmResources() const override;
  TPrnTemplate* CreatePrnTemplate() override;

  static TWOtherPrgsCDSFrame* ShowList(int key);
  static bool SelectProgram(int& key, int& code);
  static void MarkForRefresh();

 protected:
  TWPrgListDlgFrame* CreateDlgFrame() override;
};

class TWProcessDefCDSFrame : public TWPrgListCDSFrame {
  VIVUR_CLASS(TWProcessDefCDSFrame)
 public:
  explicit TWProcessDefCDSFrame(bool chooser);
  QStringList DfmResources() const override;
  TPrnTemplate* CreatePrnTemplate() override;

  static TWProcessDefCDSFrame* ShowList(int key);
  static bool SelectProcess(int& key, int& code);
  static void MarkForRefresh();

 protected:
  TWPrgListDlgFrame* CreateDlgFrame() override;
};

// The dialog of one row, on the list's dataset.
class TWPrgListDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TWPrgListDlgFrame)
 public:
  explicit TWPrgListDlgFrame(TWPrgListCDSFrame* list);
  void DoCreate() override;

 protected:
  TWPrgListCDSFrame* list_ = nullptr;
};

class TWOtherPrgsDlgFrame : public TWPrgListDlgFrame {
  VIVUR_CLASS(TWOtherPrgsDlgFrame)
 public:
  using TWPrgListDlgFrame::TWPrgListDlgFrame;
  QStringList DfmResources() const override;
  // The designers' default dialog, on a list of its own that it frees.
  static TWOtherPrgsDlgFrame* CreateForDefinitions();
};

class TWProcessDefDlgFrame : public TWPrgListDlgFrame {
  VIVUR_CLASS(TWProcessDefDlgFrame)
 public:
  using TWPrgListDlgFrame::TWPrgListDlgFrame;
  QStringList DfmResources() const override;
  static TWProcessDefDlgFrame* CreateForDefinitions();
};

// The prints of the lists (kinds 815 and 819), in code order; making one
// with data needs the list's view facility.
class TWPrgListPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TWPrgListPrnTmpl)
 public:
  TWPrgListPrnTmpl(TComponent* owner, const TWPrgListDef& def);
  // Unbound: the designer's.
  TWPrgListPrnTmpl(TComponent* owner, const TWPrgListDef& def, TDataDef* dataDef);
  void CreateParams(TDataDef* dataDef) override;
  // The order of the template's own dataset definition.
  void PrepareQuery();
  const TWPrgListDef& Def;
};

class TWOtherPrgsPrnTmpl : public TWPrgListPrnTmpl {
  VIVUR_CLASS(TWOtherPrgsPrnTmpl)
 public:
  explicit TWOtherPrgsPrnTmpl(TComponent* owner) : TWPrgListPrnTmpl(owner, WOtherPrgsListDef) {}
  TWOtherPrgsPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWPrgListPrnTmpl(owner, WOtherPrgsListDef, dataDef) {}
};

class TWProcessDefPrnTmpl : public TWPrgListPrnTmpl {
  VIVUR_CLASS(TWProcessDefPrnTmpl)
 public:
  explicit TWProcessDefPrnTmpl(TComponent* owner) : TWPrgListPrnTmpl(owner, WProcessDefListDef) {}
  TWProcessDefPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWPrgListPrnTmpl(owner, WProcessDefListDef, dataDef) {}
};
