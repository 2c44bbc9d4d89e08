// The definition dialogs:
//
//   TBaseDefDlg   the common base of the screen-form, print-template and
//                 column-set definition dialogs: the screen's data
//                 definition, the lookup handler handed to every read of a
//                 stored definition, and the catalogue the component editor
//                 and the designers ask (names of components and parts).
//   TZfdDefDlg    the form definition dialog of one screen kind: the
//                 `_FormDef` rows of the kind are listed, added, copied,
//                 deleted, ordered, previewed and designed part by part.
//
// OpenFormDefDlg opens the dialog of a kind, one per kind.
#pragma once

#include "controls/ZfdTypes.h"
#include "platform/ui/Forms.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/ParentMainForm.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <vector>

class IAppServer;
class TDataDef;
class TDataSource;
class TDDField;
class TDBGrid;
class TDOMDocument;
class TDOMNode;
class TOrvaCDS;
class TToolBar;
class TToolButton;
class TZfdForm;

inline constexpr char SFormDefsCaption[] = "تعريف فرم ها";
inline constexpr char SFormDefBuiltInNoModify[] =
    "اين فرم جزيي از تعاريف پايه سيستم است و قابل اصلاح نيست. بجاي اصلاح اين تعاريف، فرم جديد تعريف کنيد.";
inline constexpr char SFormDefBuiltInWarning[] =
    "اين فرم جزيي از تعاريف پايه سيستم است. توصيه ميکنيم بجاي اصلاح اين تعاريف، فرم جديد تعريف کنيد.\r"
    "آيا مايل به ادامه عمليات اصلاح ميباشيد؟";
inline constexpr char SFormDefAutoScroll[] = "فرم AutoScroll است. اصلاح شود؟";
inline constexpr char SFormDefNoDeleteBuiltIn[] = "حذف فرمهاي پايه سيستم ميسر نيست.";
inline constexpr char SFormDefConfirmDelete[] = "تاييد حذف فرم تحت مكان نما.";
inline constexpr char SFormDefConfirmCopy[] = "تاييد كپي (تكرار) فرم تحت مكان نما.";
inline constexpr char SFormDefCopyPrefix[] = "تكرار ";
inline constexpr char SFormDefTempFormName[] = "_Temp_Tervalo_Form_";
inline constexpr char SFormDefFileDesc[] = "تعريف فرم نمايش\rنوع: %1\rنام فرم: %2";
inline constexpr char SFormDefFileInvalid[] = "فايل xml نادرست است يا مربوط به اين نرمافزار نيست.";
inline constexpr char SFormDefFileOtherApp[] = "فايل xml مربوط به اين نرمافزار نيست.";
inline constexpr char SFormDefFileOtherKind[] = "فايل xml حاوي تعريف فرم نمايش از نوع \"%1\" نيست.";
inline constexpr char SFormDefFileNoName[] = "فرم نمايش موجود در فايل xml فاقد \"نام\" است.";
inline constexpr char SFormDefFileBuiltInOtherKind[] =
    "يك فرم پيش فرض اروا با همين كد در سيستم موجود است ولي مربوط به نوع ديگري از فرمهاي نمايش ميباشد!";
inline constexpr char SFormDefFileBuiltInNotListed[] =
    "فرم پيش فرض اروای موجود در فايل xml در سيستم موجود است ولي در فهرست فرمها ديده نميشود. لطفا پنجره تعريف "
    "فرمها را ببنديد و مجددا آنرا احضار نماييد.";
inline constexpr char SFormDefFileReplace[] =
    "تاييد \"جايگزيني\" تعريف يك فرم نمايش پيشفرض اروا با محتويات يك فايل صادره XML.\r\r";
inline constexpr char SFormDefFileImport[] = "تاييد فراخواني تعريف يك فرم نمايش از فايل صادره XML.\r\r";
inline constexpr char SFormDefFileFormName[] = "نام فرم: %1";
// Facility 19: deleting a screen form definition.
inline constexpr int FormDefDeleteFacility = 19;

inline constexpr char SFormDefNoCmdWindow[] = "The designer's command window is not available.";

// What the definition dialog asks of a part's designer command window.
class IZfdCmdWindow {
 public:
  virtual ~IZfdCmdWindow() = default;
  // Loads the part's stored text into the design.
  virtual void SetDfmText(const QString& text) = 0;
  // The designed part's text.
  virtual QString GetDfmTextOfPart() = 0;
  // The save button's click.
  virtual void SetOnSave(std::function<void()> onSave) = 0;
  virtual void SetSaveEnabled(bool enabled) = 0;
};

// How a definition dialog makes instances of its screen's frame: the plain
// constructor only (the dialog runs the design constructor and
// AfterConstruction), and for a slave frame a master to hang it on.
struct TFormDefFrameClass {
  const TClassInfo* Class = nullptr;
  std::function<TBaseCDSFrame*()> Construct;
  // Made and freed around a slave frame (AfterConstruction already run).
  std::function<TBaseCDSFrame*()> ConstructMaster;
  explicit operator bool() const { return bool(Construct); }
};

// Posts the current edit of a definition list; a refused one is cancelled
// on the client before the error goes on.
void PostDefinitionEdit(TOrvaCDS* ds);
// Shows a refusal of the server to a definition list, translated, and
// cancels the change.
void ShowDefinitionRefusals(TOrvaCDS* list);
// A definition list's read-only grid filling the dialog, whole rows
// selected: columns of field, title and width.
TDBGrid* AddDefinitionGrid(TForm* dialog, const char* name, TDataSource* source,
                           std::initializer_list<std::tuple<const char*, const char*, int>> columns);

// The hourglass cursor for a scope.
struct THourGlass {
  int old = Screen::Cursor();
  THourGlass() { Screen::SetCursor(crHourGlass); }
  ~THourGlass() { Screen::SetCursor(old); }
};

class TBaseDefDlg : public TForm, public IDefinitionDlg {
  VIVUR_CLASS(TBaseDefDlg)
 public:
  TBaseDefDlg(TComponent* owner, TDataDef* dataDef);

  // Handed to every read of a stored definition; module dialogs set it.
  TFindComponentInstanceEvent FindComponentInstance;
  TDataDef* DataDef = nullptr;  // not owned

  // ---- the catalogue, in slot order
  int GetKind() const override = 0;
  virtual void SetKind(int kind) = 0;
  // Editor page ids and classes of a component; the component editor's
  // pages answer here once they exist.
  virtual void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids);
  virtual const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component);
  virtual QString GetComponentDesc(TPersistent* component) = 0;
  virtual QString GetFrameCaption(int id);
  virtual QString GetPartCaption(int partKind) = 0;
  virtual QString GetComponentCaption(TPersistent* component);
  virtual QString GetComponentTitle(TPersistent* component);
  virtual void FormFieldChanged(TObject* editor, TDDField* field) {}
  // The field definition a column-set cell or a print control now shows
  // (none without one).
  virtual void CellFieldChanged(TObject* editor, TDDField* field) {}
  virtual void PrintFieldChanged(TObject* editor, TDDField* field) {}
  virtual QString GetEditCaption(int partKind) = 0;
  // The data tree tool window of a command window.
  virtual TCustomForm* CreateDataTree(TComponent* owner, TDataDef* dataDef);

 protected:
  // A dialog not shown modally frees itself when closed.
  void DoClose(TCloseAction& action) override;
  // Before a stored definition is deleted: the delete right, no row the
  // program ships, and the user's confirmation; aborts silently otherwise.
  static void CheckDefinitionDelete(int facility, bool builtIn, const QString& confirmation);
};

class TZfdDefDlg : public TBaseDefDlg {
  VIVUR_CLASS(TZfdDefDlg)
 public:
  // `broker`: the application's connection broker.
  TZfdDefDlg(TComponent* owner, IAppServer* broker, TDataDef* dataDef, int kind, bool isMasterDetail,
             TFormDefFrameClass frameClass);
  ~TZfdDefDlg() override;
  void AfterConstruction() override;

  // ---- components
  std::unique_ptr<TOrvaCDS> FormDefCDS;
  TDataSource* ds_FormDef = nullptr;
  TDBGrid* dbg_FormDef = nullptr;
  TToolBar* tb_FormDef = nullptr;
  TToolButton *btn_Add = nullptr, *btn_Modify = nullptr, *btn_Delete = nullptr, *btn_Copy = nullptr,
              *btn_MoveUp = nullptr, *btn_MoveDown = nullptr, *btn_MstHdr = nullptr, *btn_DetHdr = nullptr,
              *btn_Det = nullptr, *btn_DetFtr = nullptr, *btn_MstFtr = nullptr, *btn_Preview = nullptr,
              *btn_SaveXML = nullptr, *btn_LoadXML = nullptr, *btn_Exit = nullptr;

  QString FormCaption;
  bool IsMasterDetail = false;
  TFormDefFrameClass FrameClass;
  // The main window told after every change (none: nobody).
  TParentMainForm* MainWindow = nullptr;

  QString KindCaption() const { return kindCaption_; }
  void SetKindCaption(const QString& caption);

  // ---- the catalogue
  int GetKind() const override;
  void SetKind(int kind) override;
  QString GetComponentDesc(TPersistent* component) override;
  QString GetPartCaption(int partKind) override;
  QString GetComponentCaption(TPersistent* component) override;
  QString GetComponentTitle(TPersistent* component) override;
  QString GetEditCaption(int partKind) override { return GetPartCaption(partKind); }
  // The screen components' pages (CompEdit.h).
  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override;
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override;
  QString GetFrameCaption(int id) override;

  // ---- introduced operations, in slot order
  // The designer's command window of a part, owned by the dialog.
  virtual TCustomForm* CreateCmdForm(int partKind, TBiDiMode biDiMode, TColor color, const TFont* font, bool ctl3D);
  virtual TZfdForm* CreateNewForm();
  virtual void SaveForm(TZfdForm* form);
  virtual void WriteXMLAttributes(TDOMNode& element) {}
  virtual void SetExtraFields(bool replacing, TDOMNode& element) {}
  virtual void CheckXMLImport(TDOMDocument& document) {}
  virtual void BuildDefaultForm(TZfdForm* form);
  virtual void LoadForm(TZfdForm* form, TDOMDocument* document);
  virtual void BeginSave(TZfdForm* form, bool isNew);
  virtual bool GetFrameInfo(bool noDefinition, const TShowForDesignCallback& callback, void* callbackData,
                            TShowForDesignResult& result);

  // ---- the buttons
  void btn_AddModifyClick(TObject* sender);
  void btn_AreaClick(TObject* sender);
  void btn_DeleteClick(TObject* sender);
  void btn_CopyClick(TObject* sender);
  void btn_MoveClick(TObject* sender);
  void btn_PreviewClick(TObject* sender);
  void btn_ExitClick(TObject* sender);
  // Writes a designed part's text into its column of the current row.
  void SavePart(int partKind, const QString& text);
  // Enables the buttons that need a current row.
  void UpdateButtons();
  void FormDefCDSBeforeDelete();

  // The keys held, as the chords read them (tests set their own).
  std::function<TShiftState()> KeysHeld;
  // The component editor's step of Add and Modify: edits the form and its
  // editor data, false on Cancel. By default the component editor on the
  // form.
  std::function<bool(TZfdForm* form, TDOMDocument* document, bool isNew)> EditForm;
  // ---- exchange files
  // Writes the current row as a definition file.
  void SaveToXMLFile(const QString& fileName);
  // Reads a definition file into the kind's list: its checks raise with
  // their messages and store nothing; a built-in definition the list holds
  // is replaced, anything else appended, each after its question.
  void LoadFromXMLFile(const QString& fileName);
  void btn_SaveXMLClick(TObject* sender);
  void btn_LoadXMLClick(TObject* sender);

 protected:
  // The text window the Exit chord shows the parts in.
  virtual void ShowPartsText(const QString& text);

 private:
  bool builtIn() const;
  bool held(TShiftState keys) const;
  // True when a change of a built-in row may go on.
  bool mayChangeBuiltIn();
  void changed();
  QString partsText() const;
  QString kindCaption_;
  int kind_ = 0;
};

// Opens the form definition dialog of `kind` on the main window, or brings
// its open one forward; without a main window it runs modally and goes.
// Empty captions keep the data definition's.
TZfdDefDlg* OpenFormDefDlg(TParentMainForm* mainWindow, TDataDef* dataDef, int kind, bool isMasterDetail,
                           TFormDefFrameClass frameClass, const QString& kindCaption = QString(),
                           const QString& formCaption = QString());
// Shows a window that stays usable over a modal window: `over`, or the
// modal window in charge when none is given (the settings dialog opens
// definition dialogs, a command window shows its design form).
void ShowOverModal(TCustomForm* form, QWidget* over = nullptr);
// Opens the definition dialog of `kind` that `make` creates (owned by the
// main window) or brings the open one of its class and kind forward. With a
// main window the dialog becomes its child window, shown modeless; without
// one it runs modally and goes (nothing is answered then).
template <class TDlg>
TDlg* OpenKindDefinitionDlg(TParentMainForm* mainWindow, int kind, const std::function<TDlg*()>& make) {
  if (mainWindow && mainWindow->ActivateChildForm(&TDlg::StaticClassInfo(), kind)) {
    for (TCustomForm* f : mainWindow->ChildForms)
      if (auto* d = dynamic_cast<TDlg*>(f); d && d->GetKind() == kind) return d;
    return nullptr;
  }
  TDlg* dlg = make();
  dlg->MainWindow = mainWindow;
  // A dialog that fails to register or show goes with the error: none
  // stays behind hidden, or listed as the kind's open one.
  if (!mainWindow) {
    try {
      dlg->ShowModal();
    } catch (...) {
      dlg->Free();
      throw;
    }
    dlg->Free();
    return nullptr;
  }
  try {
    mainWindow->AddChildForm(dlg);
    ShowOverModal(dlg);
  } catch (...) {
    mainWindow->RemoveChildForm(dlg);
    dlg->Free();
    throw;
  }
  return dlg;
}
// The column of a part (0 the form itself, 1..5 the areas).
QString FormDefPartColumn(int partKind);
