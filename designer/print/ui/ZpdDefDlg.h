// The print-template definition dialog of one report kind: the general
// templates (kind 0) and the kind's own as one tree, every template under
// the one it refines. Templates are added, renamed in place, duplicated,
// deleted, ordered among their siblings, dragged to another parent,
// designed, previewed and carried in exchange files; every change is
// applied to the server at once.
//
// OpenPrnTemplateDlg opens the dialog of a kind, one per kind.
#pragma once

#include "designer/forms/ui/DefDlg.h"

#include <functional>
#include <memory>

class TDOMDocument;
class TDOMNode;
class TImageList;
class TOrvaCDS;
class TPrnTemplate;
class TTreeNode;
class TTreeView;

inline constexpr char SZpdDefsCaption[] = "تعريف فرمهاي چاپي";
inline constexpr char SZpdEditCaption[] = "تعريف يك فرم چاپي";
inline constexpr char SZpdGeneralGroup[] = "عمومي سيستم";
inline constexpr char SZpdNoGeneralTemplates[] = "فرمهاي چاپي عمومي سيستم تعريف نشدهاند";
inline constexpr char SZpdNewTemplate[] = "فرم جديد";
inline constexpr char SZpdConfirmCopy[] = "تاييد كپي (تكرار) فرم تحت مكان نما.";
inline constexpr char SZpdNoName[] = "نام فرم تعيين نشده (خالي) است";
inline constexpr char SZpdNoDeleteWithChildren[] = "حذف فرم داراي فرزند ميسر نيست";
inline constexpr char SZpdConfirmDelete[] = "تاييد حذف فرم تحت مكان نما.";
inline constexpr char SZpdConfirmReparent[] = "تاييد تغيير فرم چاپي پدر.\r\rاز: %1\rبه: %2\rنام فرم فرزند: %3";
inline constexpr char SZpdRecordNotFound[] = "Unable to find related record";
inline constexpr char SZpdFileDesc[] = "تعريف فرم چاپي\rنوع: %1\rنام فرم چاپي: %2";
inline constexpr char SZpdRootWithKind[] = "Root Element with \"Kind\" detected.";
inline constexpr char SZpdParentNotFound[] = "فرم چاپي سرگروه (پدر) يافت نشد!";
inline constexpr char SZpdFileOtherKind[] = "فايل xml حاوي تعريف فرم چاپي از نوع \"%1\" نيست.";
inline constexpr char SZpdFileNoName[] = "فرم چاپي موجود در فايل xml فاقد \"نام\" است.";
inline constexpr char SZpdFileMakerOtherKind[] =
    "يك فرم چاپي پيش فرض اروا با همين كد در سيستم موجود است ولي مربوط به نوع ديگري از فرمهاي چاپي ميباشد!";
inline constexpr char SZpdFileMakerNotListed[] =
    "فرم چاپي پيش فرض اروای موجود در فايل xml در سيستم موجود است ولي در فهرست فرمهاي چاپي ديده نميشود. لطفا "
    "پنجره تعريف فرمهاي چاپي را ببنديد و مجددا آنرا احضار نماييد.";
inline constexpr char SZpdFileNoMakerParent[] = "فرم چاپي پيش فرض اروای سرگروه (پدر)، در سيستم وجود ندارد.\r\r";
inline constexpr char SZpdFileTemplateName[] = "نام فرم چاپي: %1";
inline constexpr char SZpdFileReplace[] =
    "تاييد \"جايگزيني\" تعريف يك فرم چاپي پيشفرض اروا با محتويات يك فايل صادره XML.\r\r";
inline constexpr char SZpdFileImport[] = "تاييد فراخواني تعريف يك فرم چاپي از فايل صادره XML.\r\r";
// Facility 18: the general system templates; 21: deleting a template.
inline constexpr int ZpdGeneralFacility = 18;
inline constexpr int ZpdDeleteFacility = 21;
// Tree images: a general template, a template of the dialog's kind.
inline constexpr int ZpdGeneralImage = 0;
inline constexpr int ZpdKindImage = 2;

// How a dialog makes instances of its report's print template class: an
// unbound one (the design only) for a data definition.
using TPrnTemplateFactory = std::function<TPrnTemplate*(TComponent* owner, TDataDef* dataDef)>;

// The print components' page catalogue: the page ids of a component in
// their order, the page class of an id (none while its class is not
// registered) and the tab caption of an id.
std::vector<int> ZpdFrameIds(const TPersistent* component);
const TClassInfo* ZpdFrameClass(int id);
QString ZpdFrameCaption(int id);

// Whether `node` is `top` or below it. A template list that a parent cycle
// was written into still makes a tree: a node never moves below itself.
bool IsInSubtree(const TTreeNode* node, const TTreeNode* top);
// The text of a tree node: the name, and a maker row's id.
QString ZpdNodeText(const QString& desc, const QVariant& orvaId);
// A top-level node for the list's current row: its text, number and image.
TTreeNode* AddTemplateNode(TTreeView* tree, TOrvaCDS* list);
// Fills a tree from the whole list: a node per row made by `addNode`, each
// then put under its parent's node in the list's order (the backends sort a
// root's null parent to opposite ends, so parents may come later).
void FillTemplateTree(TTreeView* tree, TOrvaCDS* list, const std::function<TTreeNode*()>& addNode);
// The node carrying a template number; null when none does.
TTreeNode* FindTemplateNode(TTreeView* tree, int num);

// ---- what the print-template and column-set dialogs share

// The toolbar at the top of a definition dialog, with the dialog's images.
TToolBar* AddDefinitionToolBar(TForm* dialog, const char* name);
// A button of that toolbar; its click shows what it raises.
TToolButton* AddDefinitionButton(TToolBar* bar, const char* name, int image, const char* hint,
                                 std::function<void(TObject*)> onClick);
// Writes the fields of the record in insert or edit state with `write` and
// posts it; when either fails the record is cancelled and the error goes on.
void PostDefinitionFields(TOrvaCDS* list, const std::function<void()>& write);

// The keys held now, as the dialogs' chords read them.
TShiftState ModifierKeysHeld();
// Whether a change of the current row may go on: always for a user row;
// for a maker row only behind Ctrl+Alt (`chordHeld`) or when `always`, and
// then after the warning.
bool MayChangeMakerRow(bool makerRow, bool chordHeld, bool always);
// The maker toggle: an unmarked row takes its own number as maker id, a
// marked one loses it; the row is posted.
void ToggleMakerMark(TOrvaCDS* list, const char* idField, const char* numField);
// The hidden kind change of the current row: asks for the kind under
// `title` and `prompt` and posts it; false when the user cancelled.
bool AskRowKind(TOrvaCDS* list, const char* kindField, const QString& title, const QString& prompt);
// A new exchange document: the `_VQXML` root with the file header and
// `desc`.
TDOMNode StartExchangeFile(TDOMDocument& doc, const QString& desc);
// Writes on an exchange file's element the maker id and name of template
// `num` under `idAttr` and `nameAttr` (each only when it has one); raises
// `notFound` when there is no such template.
void WriteTemplateReference(const TDOMNode& element, int num, const char* idAttr, const char* nameAttr,
                            const QString& notFound);
// Ends an exchange file's element: the maker id when above 0, the name, the
// kind, and the text as a `_Dfm` child when there is one.
void WriteDefinitionElement(TDOMDocument& doc, const TDOMNode& element, int nid, const QString& name, int kind,
                            const QString& dfm);
// Loads an exchange file and answers its `element` after the checks every
// definition file passes: the element is there, a kind above 100 comes from
// this program, the kind is the dialog's (else `otherKind`).
TDOMNode OpenExchangeFile(TDOMDocument& doc, const QString& fileName, const QString& element, int kind,
                          const QString& otherKind);
// An imported text must read with `read` (the stored definitions' class
// filter and limits) before anything is stored; else the file is refused.
void CheckImportedText(const QString& dfm, const std::function<void(const QString&)>& read);

class TZpdDefDlg : public TBaseDefDlg {
  VIVUR_CLASS(TZpdDefDlg)
 public:
  // `broker`: the application's connection broker; `templateClass` may be
  // empty (no design, no preview).
  TZpdDefDlg(TComponent* owner, TPrnTemplateFactory templateClass, int kind, TDataDef* dataDef, IAppServer* broker);
  ~TZpdDefDlg() override;
  void AfterConstruction() override;

  // ---- components
  std::unique_ptr<TOrvaCDS> ZpdDefCDS;
  TTreeView* TheTreeView = nullptr;
  TToolBar* tb_OrvaDef = nullptr;
  TToolButton *btn_Add = nullptr, *btn_AddChild = nullptr, *btn_Modify = nullptr, *btn_ModifyContent = nullptr,
              *btn_Delete = nullptr, *btn_Copy = nullptr, *btn_MoveUp = nullptr, *btn_MoveDown = nullptr,
              *btn_Preview = nullptr, *btn_SaveXML = nullptr, *btn_LoadXML = nullptr, *btn_Exit = nullptr;

  TPrnTemplateFactory TemplateClass;
  // The main window told after every change (none: nobody).
  TParentMainForm* MainWindow = nullptr;
  // The keys held, as the chords read them (tests set their own).
  std::function<TShiftState()> KeysHeld;
  const QString& GroupName() const { return groupName_; }

  // ---- the catalogue, in slot order
  int GetKind() const override;
  void SetKind(int kind) override;
  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override;
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override;
  QString GetComponentDesc(TPersistent* component) override;
  QString GetFrameCaption(int id) override;
  QString GetPartCaption(int partKind) override { return QString(); }
  QString GetComponentCaption(TPersistent* component) override;
  QString GetEditCaption(int partKind) override;

  // ---- introduced operations, in slot order
  virtual void SetGroupName(const QString& name);
  virtual void FillTree();
  // A node for the current row.
  virtual TTreeNode* AddTreeNode();
  // Appends a copy of the current row; false when the user declined.
  virtual bool DuplicateTemplate();
  // Appends and posts a row of the dialog's kind; answers its number.
  virtual int AppendTemplate(const QVariant& parentNum, const QString& desc, const QString& dfm);
  // Reads the ancestors' texts onto `form`, root first, and answers the
  // selected template's own text and name; false without a selection.
  virtual bool GetSelectedTemplate(TComponent* form, QString& dfm, QString& desc);
  virtual void WriteXMLAttributes(TDOMNode& element) {}
  virtual void ReadXMLAttributes(bool isMakerRow, TDOMNode& element) {}
  virtual void CheckXMLImport(TDOMDocument& document) {}

  // ---- handlers
  void btn_AddClick(TObject* sender);
  void btn_AddChildClick(TObject* sender);
  void btn_ModifyClick(TObject* sender);
  void btn_ModifyContentClick(TObject* sender);
  void btn_DeleteClick(TObject* sender);
  void btn_CopyClick(TObject* sender);
  void btn_MoveUpClick(TObject* sender);
  void btn_MoveDownClick(TObject* sender);
  void btn_PreviewClick(TObject* sender);
  void btn_SaveXMLClick(TObject* sender);
  void btn_LoadXMLClick(TObject* sender);
  void btn_ExitClick(TObject* sender);
  void TheTreeViewChange(TObject* sender, TTreeNode* node);
  void TheTreeViewDblClick(TObject* sender);
  void TheTreeViewEditing(TObject* sender, TTreeNode* node, bool& allowEdit);
  void TheTreeViewEdited(TObject* sender, TTreeNode* node, QString& text);
  // Dragging: whether `node` may be dragged, whether it may be dropped on
  // `target`, and the drop itself (after its question).
  bool CanDrag(TTreeNode* node) const;
  bool CanDrop(TTreeNode* dragged, TTreeNode* target) const;
  void DropOn(TTreeNode* dragged, TTreeNode* target);
  void ZpdDefCDSBeforeDelete();

  // ---- what the design and preview are built on
  // The base form of the selected template: the template class's built-in
  // form with the ancestors' texts applied; the caller frees it. `dfm` is
  // the template's own text.
  TComponent* CreateBaseForm(QString& dfm);
  // The design window's save: stores a text written against the base form
  // into the selected row.
  void StoreTemplateText(const QString& text);
  // The selected template applied to an unbound instance for preview; the
  // caller frees it.
  TPrnTemplate* CreatePreviewTemplate();
  // ---- exchange files
  void SaveToXMLFile(const QString& fileName);
  void LoadFromXMLFile(const QString& fileName);

  bool IsEditable(TTreeNode* node) const;
  TTreeNode* FindNode(int num) const;
  static int NodeNum(const TTreeNode* node);

 protected:
  void DestroyingHook() override;
  // The design window of a template (TZpdCmdForm): shown modally over the
  // base form with the template's text; its save runs StoreTemplateText.
  virtual void DesignTemplate(TComponent* baseForm, const QString& dfm);
  // The report engine's modal preview of a template.
  virtual void ShowPreview(TPrnTemplate* tmpl);
  // The text window the Exit chord shows the text in.
  virtual void ShowTemplateText(const QString& text);
  // The parent chooser of an import; false on Cancel.
  virtual bool SelectParent(const QString& name, const QString& parentName, int& parentNum);

 private:
  bool held(TShiftState keys) const;
  bool makerRow() const;
  void locate(TTreeNode* node);
  void changed();
  void updateButtons();
  void addNode(TTreeNode* relative, bool asChild);
  void swap(TTreeNode* a, TTreeNode* b);
  bool mayChangeMaker(bool always);
  QString groupName_;
  int kind_ = 0;
};

// Opens the print-template dialog of `kind` on the main window, or brings
// its open one forward; without a main window it runs modally and goes.
// Without a data definition (the general templates) facility 18 is
// required first. An empty group name keeps the data definition's.
TZpdDefDlg* OpenPrnTemplateDlg(TParentMainForm* mainWindow, TDataDef* dataDef, int kind,
                               TPrnTemplateFactory templateClass, const QString& groupName = QString());
