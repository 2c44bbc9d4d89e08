// The payroll definition dialogs of display forms. Payroll screens build
// their data definitions at run time from the users' fields (TWDDMngr),
// optionally for one event kind, so each dialog owns a manager made by the
// factory its screen kind passes, names stored data only through
// "WDDDataDef", "WDDMstDSD" and "WDDDetDSD", lists and stores the rows of
// its event kind, and keeps the kinds it depends on from being defined
// while it is open (IWActivityOwner).
//
//   TWZfdDefDlg     forms of payroll record dialogs and record views
//   TWMstZfdDefDlg  forms of worksheets and reports, each bound to an
//                   optional other program whose variables become fields
//                   (TWZfdForm carries the key, TceWFormVisualFrame picks it)
//   TWZfdCopier, TWMstZfdCopier  the copy command of the two
//
//   ShowWZfdDefDlg(main, {depSet, kind, ...}, &TWMstZfdDefDlg::StaticClassInfo());
#pragma once

#include "client/ui/ActMngr.h"
#include "controls/ZfdContainers.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/forms/ui/FormPages.h"
#include "payroll/runtime/ui/WDDMngr.h"

#include <functional>
#include <memory>

class TButton;
class TComboBox;
class TDataSet;
class TField;
class TLabel;
class TPrnTemplate;

inline constexpr char SWNoCreateWDDMngrZfd[] = "Sys Error: CreateWDDMngr not provided in TWZfdDefDlg.Create!";
inline constexpr char SWNoCreateWDDMngrZpd[] = "Sys Error: CreateWDDMngr not provided in TWZpdDefDlg.Create!";
inline constexpr char SWNoCreateWDDMngrMD[] = "Sys Error: CreateWDDMngr not provided in TWMDDefDlg.Create!";
inline constexpr char SWZfdOtherTransKind[] = "فايل xml حاوي تعريف فرم نمايش مربوط به \"نوع رخداد\" ديگري است.";
inline constexpr char SWZpdOtherTransKind[] = "فايل xml حاوي تعريف فرم چاپي مربوط به \"نوع رخداد\" ديگري است.";
inline constexpr char SWMDOtherTransKind[] = "فايل xml حاوي مجموعه ستون چاپي مربوط به \"نوع رخداد\" ديگري است.";
inline constexpr char SWNoProgram[] = "بدون برنامه";
inline constexpr char SWProgramCaption[] = "برنامه";
inline constexpr char SWProgramsButton[] = "تعریف برنامهها";
inline constexpr char SWPrgCodeName[] = "(%1)  %2";

// The manager of a dialog for an event kind (0: none).
using TWDDMngrFactory = std::function<std::unique_ptr<TWDDMngr>(int transKindKey)>;

// What a payroll definition dialog is opened with.
struct TWDefDlgArgs {
  int DepSet = 0;  // the payroll definitions the screen's data rest on
  int Kind = 0;    // the screen kind
  QString GroupName, FormCaption;
  TWDDMngrFactory CreateWDDMngr;
  TComponent* DataModule = nullptr;  // owns the factory
  int TransKindKey = 0;              // 0 or less: none
  // Forms: the screen the defaults are built from.
  TFormDefFrameClass FrameClass;
  // A screen of one event kind: made for the kind the dialog opens for
  // (FrameClass then gives the class alone).
  std::function<TBaseCDSFrame*(int transKindKey)> FrameForKind;
  bool IsMasterDetail = false;
  // Print templates and column sets: the report's template class.
  std::function<TPrnTemplate*(TComponent* owner, TDataDef* dataDef)> TemplateClass;
};

// The state every payroll definition dialog adds to its base: the opening
// checks, the manager, the event kind and the name resolver.
class TWDefDlgState {
 public:
  // The opening checks in order: the factory, no payroll definition the
  // set depends on being defined, the event kind read (missing: refused;
  // restricted: the user's item); then the manager made. `noFactory` is the
  // dialog's own Sys Error text.
  TWDefDlgState(const TWDefDlgArgs& args, const char* noFactory);
  int DepSet = 0, TransKindKey = 0, TransKindCode = 0;
  QString TransKindName;
  std::unique_ptr<TWDDMngr> Mngr;
  TComponent* DataModule = nullptr;
  TFindComponentInstanceEvent Resolver() const;
  // " (name)" for an event kind, else empty.
  QString KindSuffix() const;
  // The event-kind column's value: the key, or null without one.
  void WriteTransKind(TField* field) const;
  // An exchange file's element of another event kind (or of none, or with a
  // code that is no integer) is refused with `message`.
  void CheckTransKind(const TDOMNode& element, const char* message) const;
  void WriteTransKindAttr(TDOMNode& element) const;
  // Loads the program's variables into the manager before a design.
  void LoadProgramVars(int prgKey) const;
};

// A program key and its shown columns on a definition row: key above 0
// found sets all three, not found clears code and name, 0 clears all.
void WriteProgramColumns(TField* key, TField* code, TField* codeName, int prgKey);
// The program of an imported element's `PrgCode` (an integer or refused),
// looked up by code: found stores it; absent or unknown clears the three
// columns when replacing, else leaves them.
void ReadProgramAttr(const TDOMNode& element, bool replacing, TField* key, TField* code, TField* codeName);
// "(code)  name".
QString WPrgCodeName(int code, const QString& name);

class TWZfdCopier;

class TWZfdDefDlg : public TZfdDefDlg, public IWActivityOwner {
  VIVUR_CLASS(TWZfdDefDlg)
 public:
  TWZfdDefDlg(TComponent* owner, const TWDefDlgArgs& args, IAppServer* broker);
  ~TWZfdDefDlg() override;
  void AfterConstruction() override;

  TWDefDlgState W;
  int WActFlags() const override { return W.DepSet; }
  int TransKindKey() const { return W.TransKindKey; }

  TCustomForm* CreateDataTree(TComponent* owner, TDataDef* dataDef) override;
  void SetKind(int kind) override;
  void SaveForm(TZfdForm* form) override;
  void WriteXMLAttributes(TDOMNode& element) override;
  void SetExtraFields(bool replacing, TDOMNode& element) override;
  void CheckXMLImport(TDOMDocument& document) override;
  virtual std::unique_ptr<TWZfdCopier> CopierClass();
  void btn_CopyClick(TObject* sender);

 protected:
  TWZfdDefDlg(TComponent* owner, const TWDefDlgArgs& args, IAppServer* broker, const char* provider);
};

// The form a master-form dialog designs: the chosen program travels with it.
class TWZfdForm : public TZfdForm {
  VIVUR_CLASS(TWZfdForm)
 public:
  explicit TWZfdForm(TComponent* owner);
  int PrgKey = 0;
};

class TWMstZfdDefDlg : public TWZfdDefDlg {
  VIVUR_CLASS(TWMstZfdDefDlg)
 public:
  TWMstZfdDefDlg(TComponent* owner, const TWDefDlgArgs& args, IAppServer* broker);
  void AfterConstruction() override;

  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override;
  TZfdForm* CreateNewForm() override;
  void SaveForm(TZfdForm* form) override;
  void WriteXMLAttributes(TDOMNode& element) override;
  void SetExtraFields(bool replacing, TDOMNode& element) override;
  void LoadForm(TZfdForm* form, TDOMDocument* document) override;
  std::unique_ptr<TWZfdCopier> CopierClass() override;
  // The program's variables are loaded before the area is designed.
  void btn_AreaClick(TObject* sender);
};

class TWZfdCopier {
 public:
  virtual ~TWZfdCopier() = default;
  virtual void ReadSource(TDataSet* list);
  virtual void WriteCopy(TDataSet* list, TWZfdDefDlg* dlg);
  // The current row appended again as a copy and posted; cancelled when
  // anything fails.
  void Run(TOrvaCDS* list, TWZfdDefDlg* dlg);

 protected:
  QString name_;
  QString parts_[6];
};

class TWMstZfdCopier : public TWZfdCopier {
 public:
  void ReadSource(TDataSet* list) override;
  void WriteCopy(TDataSet* list, TWZfdDefDlg* dlg) override;

 private:
  int prgKey_ = 0;
};

// The visual page of a master form: the program choice beside the look.
class TceWFormVisualFrame : public TceFormVisualFrame {
  VIVUR_CLASS(TceWFormVisualFrame)
 public:
  TceWFormVisualFrame(TComponent* owner, TCompEditDlg* editor);
  TLabel* lbl_Prg = nullptr;
  TComboBox* cb_Prg = nullptr;
  TButton* btn_Prgs = nullptr;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void btn_PrgsClick(TObject* sender);
  // The selected entry's program key (0: none).
  int SelectedPrgKey() const;
  // "بدون برنامه" first, then the other programs; `key` selected (the
  // first entry when it is below 1 or not listed).
  void FillPrograms(int key);
};

void RegisterWDefCeFrames();

// The application's connection broker (none without an application).
IAppServer* WDefDlgBroker();
// The open payroll definition dialog of the class, screen kind and event
// kind on the main window, brought forward; none when there is none.
TCustomForm* ActivateWDefDlg(TParentMainForm* mainWindow, const TClassInfo* dlgClass, int kind, int transKindKey);
// One payroll definition dialog per class, screen kind and event kind: an
// open one comes forward; else `make` creates it, `title` names it (a
// failure frees it), and it is registered with the main window and shown
// modeless (modally and freed without a main window, answering none).
template <class Dlg>
Dlg* OpenWDefDlg(TParentMainForm* mainWindow, const TClassInfo* dlgClass, int kind, int transKindKey,
                 const std::function<Dlg*(IAppServer*)>& make, const std::function<void(Dlg*)>& title) {
  if (auto* open = dynamic_cast<Dlg*>(ActivateWDefDlg(mainWindow, dlgClass, kind, transKindKey)))
    return open;
  Dlg* dlg = make(WDefDlgBroker());
  try {
    title(dlg);
  } catch (...) {
    dlg->Free();
    throw;
  }
  dlg->MainWindow = mainWindow;
  if (!mainWindow) {
    dlg->ShowModal();
    dlg->Free();
    return nullptr;
  }
  mainWindow->AddChildForm(dlg);
  ShowOverModal(dlg);
  return dlg;
}

// The payroll definition dialogs of a class (TWZfdDefDlg, TWMstZfdDefDlg)
// open one per class, screen kind and event kind: an open one comes
// forward; else it is made, titled, registered with the main window and
// shown modeless (modally and freed without a main window). A failed
// opening frees what was made and raises.
TWZfdDefDlg* ShowWZfdDefDlg(TParentMainForm* mainWindow, const TWDefDlgArgs& args, const TClassInfo* dlgClass);
