// The designer's command window: the small tool window that stays above a
// design form while one part or template is designed.
//
//   TDsgnrCmdForm     both designers' window: a palette bar and a command
//                     bar; it makes the designer, keeps the commands enabled
//                     by the selection and turns each into a designer call.
//                     The print designer's window derives from it too: the
//                     operations it introduces are that window's interface.
//   TZfdCmdForm       the screen-part designer's window: the palette of
//                     designable controls, the tree windows' answers, and
//                     fields dragged from the data tree made bound controls.
//   TClassSelectForm  the choice of a control kind for a dropped field.
//   TAlignDlg, TSizeDlg  the align and same-size questions.
#pragma once

#include "designer/forms/ui/DefDlg.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

#include <functional>
#include <memory>
#include <vector>

class TBaseDesigner;
class TButton;
class TDataDef;
class TLabel;
class TListBox;
class TDDField;
class TMenuItem;
class TPopupMenu;
class TRadioGroup;
class TToolBar;
class TToolButton;

inline constexpr char SCmdFormCaption[] = "ابزار طراحي";
inline constexpr char SCmdFormSaveChanges[] =
    "خروج بدون ذخيره سازي، منجربه حذف تغييرات خواهد شد. تغييرات انجام شده ذخيره شوند؟";
inline constexpr char SCmdFormEditOneOnly[] = "اصلاح مشخصات چند مولفه بطور همزمان ميسر نيست.";
inline constexpr char SCmdFormMultiDropChoice[] =
    "درج يکباره تعدادي مولفه فقط در صورتي ميسر است که يکي از گزينههاي \"بازنمايي متني فيلد\" يا "
    "\"ويرايشگر يک سطري\"  (در صورت عدم تشخيص نوع مولفه) انتخاب شده باشند.";
inline constexpr char SCmdFormNothingDropped[] = "هيچيک از موارد انتخاب شده براي درج مناسب نيستند.";
inline constexpr char SClassSelectNone[] = "هيچيك از مولفهها انتخاب نشدهاند.";

class TDsgnrCmdForm : public TForm {
  VIVUR_CLASS(TDsgnrCmdForm)
 public:
  TDsgnrCmdForm(TComponent* owner, TBaseDefDlg* defDlg);
  ~TDsgnrCmdForm() override;
  void AfterConstruction() override;

  TToolButton* PressedButton = nullptr;
  TDataDef* FormDataDef = nullptr;
  TCustomForm* DataTreeForm = nullptr;  // owned by this window
  TBaseDefDlg* DefDlg = nullptr;
  TBaseDesigner* Designer = nullptr;

  TToolBar *tb_Components = nullptr, *tb_Edit = nullptr;
  TToolButton* btn_Arrow = nullptr;
  TToolButton *btn_EditControl = nullptr, *btn_EditContainer = nullptr, *btn_Cut = nullptr, *btn_Copy = nullptr,
              *btn_Paste = nullptr, *btn_Delete = nullptr, *btn_Align = nullptr, *btn_Size = nullptr,
              *btn_AlignToGrid = nullptr, *btn_TabOrder = nullptr, *btn_TreeView = nullptr,
              *btn_DataTree = nullptr, *btn_FlipChildren = nullptr, *btn_ZoomIn = nullptr, *btn_Zoom = nullptr,
              *btn_ZoomOut = nullptr, *btn_Preview = nullptr, *btn_Save = nullptr, *btn_Exit = nullptr;
  // The separators after the container, delete, grid, flip and zoom-out
  // buttons.
  TToolButton *sep_Container = nullptr, *sep_Delete = nullptr, *sep_Grid = nullptr, *sep_Flip = nullptr,
              *sep_Zoom = nullptr;
  TPopupMenu *menu_FlipChildren = nullptr, *menu_Zoom = nullptr;
  TMenuItem *mi_FlipAll = nullptr, *mi_FlipSelected = nullptr, *mi_ZoomTo100 = nullptr, *mi_ZoomToFit = nullptr,
            *mi_ZoomWidth = nullptr, *mi_ZoomIn = nullptr, *mi_ZoomOut = nullptr;

  // ---- introduced operations, in slot order
  virtual void UpdateButtons();
  virtual TBaseDesigner* CreateDesigner() = 0;
  virtual void DesignerDragOver(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DesignerDragDrop(TObject* sender, TObject* source, int x, int y);
  virtual void ComponentInserted();
  virtual void DropFromTree(TObject* sender, TObject* source, int x, int y) {}
  virtual const TClassInfo* ToolButtonClass(TToolButton* button) { return nullptr; }
  virtual void GetTreeItemInfo(TComponent* component, QString& caption, int& imageIndex, bool& hidden,
                               bool& noChildren) {}
  virtual void GetComponentHint(TControl* control, QString& hint, bool& inTabOrder, bool& canBeActive,
                                bool& isActive) {}
  virtual void GetListItemInfo(TComponent* component, QString& caption, int& imageIndex, bool& hidden,
                               bool& noChildren) {}
  virtual TComponent* GetDesignForm();
  virtual void PressToolButton(TToolButton* button);
  virtual void ReleaseToolButton();
  virtual void GetClassCaption(const TClassInfo* cls, QString& caption, int& imageIndex);

  // A component button of tb_Components: a click arms the class the window
  // answers for it (ToolButtonClass), a left press starts dragging it.
  TToolButton* AddComponentButton(const char* name, int image, const QString& hint);
  void btn_AddControlClick(TObject* sender);
  void btn_ControlMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  // A drag that ends on nothing away from its button leaves insert mode.
  void btn_ControlEndDrag(TObject* sender, TObject* target, int x, int y);

  // The tab-order and control-tree windows, opened modally over the design
  // form by their buttons (the designer is marked modified afterwards).
  std::function<void(TDsgnrCmdForm* window)> ShowTabOrderWindow, ShowControlTreeWindow;

  // ---- handlers
  void btn_ArrowClick(TObject* sender);
  void btn_EditControlClick(TObject* sender);
  void btn_CutClick(TObject* sender);
  void btn_CopyClick(TObject* sender);
  void btn_PasteClick(TObject* sender);
  void btn_DeleteClick(TObject* sender);
  void btn_AlignClick(TObject* sender);
  void btn_SizeClick(TObject* sender);
  void btn_AlignToGridClick(TObject* sender);
  void btn_TabOrderClick(TObject* sender);
  void btn_TreeViewClick(TObject* sender);
  void btn_DataTreeClick(TObject* sender);
  void mi_FlipAllClick(TObject* sender);
  void mi_FlipSelectedClick(TObject* sender);
  void btn_ExitClick(TObject* sender);
  void DfmModified();
  void FormActivate();
  // The paste button: enabled exactly when the clipboard holds components.
  void UpdatePasteButton();

 protected:
  void DoShow() override;
  void DoClose(TCloseAction& action) override;
  bool event(QEvent* e) override;
  // Asks the close question: false keeps the window open.
  bool AskSave();

 private:
  TToolButton* addButton(TToolBar* bar, const char* name, int image, const char* hint, bool enabled,
                         void (TDsgnrCmdForm::*handler)(TObject*));
  TToolButton* addSeparator(TToolBar* bar, const char* name);
};

class TZfdCmdForm : public TDsgnrCmdForm, public IZfdCmdWindow {
  VIVUR_CLASS(TZfdCmdForm)
 public:
  TZfdCmdForm(TComponent* owner, int partKind, TBaseDefDlg* defDlg, TBiDiMode hostBiDiMode, TColor hostColor,
              const TFont* hostFont, bool hostCtl3D);
  ~TZfdCmdForm() override;
  void AfterConstruction() override;

  int PartKind = 0;
  TBiDiMode HostBiDiMode = bdRightToLeft;
  TColor HostColor = clBtnFace;
  std::unique_ptr<TFont> HostFont;  // none: the form keeps its own
  bool HostCtl3D = true;
  QString DfmText;
  TObject* DropItem = nullptr;
  int DropTop = 0;
  // The palette, in the bar's order.
  std::vector<TToolButton*> Palette;
  TToolButton* btn_PanelGroup = nullptr;

  TBaseDesigner* CreateDesigner() override;
  void DropFromTree(TObject* sender, TObject* source, int x, int y) override;
  const TClassInfo* ToolButtonClass(TToolButton* button) override;
  void GetTreeItemInfo(TComponent* component, QString& caption, int& imageIndex, bool& hidden,
                       bool& noChildren) override;
  void GetComponentHint(TControl* control, QString& hint, bool& inTabOrder, bool& canBeActive,
                        bool& isActive) override;
  void GetListItemInfo(TComponent* component, QString& caption, int& imageIndex, bool& hidden,
                       bool& noChildren) override;
  void GetClassCaption(const TClassInfo* cls, QString& caption, int& imageIndex) override;

  // The palette button of a control's class (none for other classes).
  TToolButton* ButtonOfControl(TControl* control);
  // A dropped node of the data tree: a data set definition, a field
  // definition or a virtual field; false when it was skipped. Raises EAbort
  // when the user cancels the class choice.
  bool DropTreeNode(TTreeNode* node, TObject* sender, int x, bool multi, int choice, bool editAfter);
  void BindDroppedControl(TComponent* control);

  void btn_EditContainerClick(TObject* sender);

  // ---- what the definition dialog asks
  void SetDfmText(const QString& text) override;
  QString GetDfmTextOfPart() override;
  void SetOnSave(std::function<void()> onSave) override;
  void SetSaveEnabled(bool enabled) override;

 private:
  std::function<void()> onSave_;
};

// The control classes a field may be shown with (Choice 0 all of them, 1
// the first, 2 the second of two or more).
std::vector<const TClassInfo*> FieldControlClasses(const TDDField* field, int choice);

class TClassSelectForm : public TForm {
  VIVUR_CLASS(TClassSelectForm)
 public:
  explicit TClassSelectForm(TComponent* owner);
  void AfterConstruction() override;
  TLabel* lbl_Note = nullptr;
  TListBox* lst_Classes = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr;
  // Shows the classes (owner: a command window) and answers the chosen one.
  static bool Execute(TDsgnrCmdForm* owner, const std::vector<const TClassInfo*>& classes,
                      const TClassInfo*& chosen);
  void lst_ClassesDblClick(TObject* sender);
  // The chosen item (-1: none).
  int SelectedRow() const;

 protected:
  void FormCloseQuery(TObject* sender, bool& canClose);
};

class TAlignDlg : public TForm {
  VIVUR_CLASS(TAlignDlg)
 public:
  explicit TAlignDlg(TComponent* owner);
  void AfterConstruction() override;
  TRadioGroup *rg_Horizontal = nullptr, *rg_Vertical = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr;
  // The designer's align flags of the two choices.
  int GetAlignFlags() const;

 protected:
  void DoShow() override;
};

class TSizeDlg : public TForm {
  VIVUR_CLASS(TSizeDlg)
 public:
  explicit TSizeDlg(TComponent* owner);
  void AfterConstruction() override;
  TRadioGroup *rg_Width = nullptr, *rg_Height = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr;
  int WidthMode() const;
  int HeightMode() const;

 protected:
  void DoShow() override;
};
