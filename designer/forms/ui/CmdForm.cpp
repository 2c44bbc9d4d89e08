/*
 * Runs the tool window that accompanies a form being designed: a palette for inserting components,
 * commands on the selection, and drops from the palette or the field tree. The base window
 * forwards its commands to Designer, which exists only from the first DoShow on, while the derived
 * window supplies the palette and binds dropped fields to new controls. An insertion sets the
 * class in the designer, then the parent and point, and ends in a callback that releases the
 * pressed button. The enabled state of btn_Save doubles as the mark of unsaved changes. Three
 * small modal dialogs ask for a class, an alignment or a size rule.
 */
#include "designer/forms/ui/CmdForm.h"

#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/CtrlTree.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaImages.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdBoundBtns.h"
#include "controls/ZfdBoundLabel.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdControls.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBImage.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdDrawBox.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdFooter.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdPanelGroup.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/FormDesigners.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Registry.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/RichEditFrame.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QTreeWidget>
#include <QWindow>

VIVUR_DEFINE_CLASS(TDsgnrCmdForm, TForm, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TZfdCmdForm, TDsgnrCmdForm, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TClassSelectForm, TForm, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TAlignDlg, TForm, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TSizeDlg, TForm, nullptr, [](auto&) {})

namespace {

// The palette of the screen-part designer, in the bar's order.
struct PaletteEntry {
  const char* name;
  const char* hint;
  // A function instead of a reference, so the class info is fetched at the time of use and not
  // while the table is initialised.
  const TClassInfo& (*cls)();
  // Index in imgl_Components, the image list of the palette bar.
  int image;
};

// The order counts beyond the look of the bar: Palette holds the buttons at the same indexes, and
// ToolButtonClass and ButtonOfControl map between the two by position. ButtonOfControl takes the
// first entry that the control's class descends from, so the earlier entry wins where two would
// match.
const PaletteEntry kPalette[] = {
    {"btn_Label", "ايجاد مولفه متن", &TZfdLabel::StaticClassInfo, 1},
    {"btn_DBText", "ايجاد مولفه بازنمايي متني فيلد", &TZfdDBText::StaticClassInfo, 2},
    {"btn_DBGrid", "ايجاد مولفه جدول", &TZfdDBGrid::StaticClassInfo, 3},
    {"btn_DBCtrlGrid", "ايجاد مولفه \"شبه جدول\"", &TZfdDBCtrlGrid::StaticClassInfo, 49},
    {"btn_DBEdit", "ايجاد مولفه ويرايشگر يك سطري", &TZfdDBEdit::StaticClassInfo, 4},
    {"btn_DBRadioGroup", "ايجاد مولفه گزينه چندگانه", &TZfdDBRadioGroup::StaticClassInfo, 5},
    {"btn_DBCheckBox", "ايجاد مولفه گزينه دوگانه", &TZfdDBCheckBox::StaticClassInfo, 6},
    {"btn_DBLookUpListBox", "ايجاد مولفه فهرست مراجعهاي (Lookup)", &TZfdDBLookupListBox::StaticClassInfo, 7},
    {"btn_DBLookUpComboBox", "ايجاد مولفه فهرست مراجعهاي كركرهاي (Lookup Combo)",
     &TZfdDBLookupComboBox::StaticClassInfo, 8},
    {"btn_DBListBox", "ايجاد مولفه فهرست", &TZfdDBListBox::StaticClassInfo, 9},
    {"btn_DBComboBox", "ايجاد مولفه فهرست كركرهاي", &TZfdDBComboBox::StaticClassInfo, 10},
    {"btn_CheckListBox", "ايجاد مولفه فهرست - گزينه", &TZfdCheckListBox::StaticClassInfo, 29},
    {"btn_DBImage", "ايجاد مولفه فيلد تصويري", &TZfdDBImage::StaticClassInfo, 11},
    {"btn_DBMemo", "ايجاد مولفه ويرايشگر متن", &TZfdDBMemo::StaticClassInfo, 12},
    {"btn_DBRichEdit", "ايجاد مولفه ويرايشگر rich text", &TDBRichEditFrame::StaticClassInfo, 13},
    {"btn_BitBtn", "ايجاد مولفه تكمه", &TZfdBitBtn::StaticClassInfo, 28},
    {"btn_Panel", "ايجاد مولفه ناحيه (Panel)", &TZfdPanel::StaticClassInfo, 14},
    {"btn_GroupBox", "ايجاد مولفه گروه - ناحيه", &TZfdGroupBox::StaticClassInfo, 15},
    {"btn_PageControl", "ايجاد مولفه ناحيه چند صفحهاي", &TZfdPageControl::StaticClassInfo, 16},
    {"btn_PanelGroup", "ايجاد مولفه ناحيه چند صفحهاي عمودی", &TZfdPanelGroup::StaticClassInfo, 47},
    {"btn_ScrollBox", "ايجاد مولفه ناحيه لغزنده", &TZfdScrollBox::StaticClassInfo, 17},
    {"btn_Bevel", "ايجاد مولفه گونيا", &TZfdBevel::StaticClassInfo, 18},
    {"btn_Splitter", "ايجاد مولفه شكاف (Splitter)", &TZfdSplitter::StaticClassInfo, 19},
    {"btn_Image", "ايجاد مولفه تصوير", &TZfdImage::StaticClassInfo, 20},
    {"btn_DrawBox", "ايجاد مولفه \"رسم جدول\"", &TZfdDrawBox::StaticClassInfo, 42},
    {"btn_FieldGrid", "ایجاد مولفه \"فهرست فیلد\"", &TZfdFieldGrid::StaticClassInfo, 44},
};

// The captions of the classes a dropped field is offered as.
struct ClassCaption {
  const TClassInfo& (*cls)();
  const char* caption;
};
// Covers the classes that FieldControlClasses can return in a list of two or more. One missing
// here would appear in the selection dialog without caption and icon. Image, memo and rich text
// controls come as single candidates and are not offered there.
const ClassCaption kClassCaptions[] = {
    {&TZfdDBText::StaticClassInfo, "بازنمايي متني فيلد"},
    {&TZfdDBEdit::StaticClassInfo, "ويرايشگر يك سطري"},
    {&TZfdDBLookupListBox::StaticClassInfo, "فهرست مراجعه اي"},
    {&TZfdDBLookupComboBox::StaticClassInfo, "فهرست مراجعه اي كركره اي"},
    {&TZfdDBCheckBox::StaticClassInfo, "گزينه دوگانه"},
    {&TZfdDBRadioGroup::StaticClassInfo, "گزينه چندگانه"},
    {&TZfdDBListBox::StaticClassInfo, "فهرست"},
    {&TZfdCheckListBox::StaticClassInfo, "فهرست - گزينه"},
    {&TZfdDBComboBox::StaticClassInfo, "فهرست كركره اي"},
};

// Compares the class itself and not its ancestors; -1 means no image.
int PaletteImageOf(const TClassInfo* cls) {
  for (const PaletteEntry& e : kPalette)
    if (&e.cls() == cls) return e.image;
  return -1;
}

// Sets a published property when the class has it.
void SetPublished(TPersistent* obj, const char* path, const QVariant& v) {
  // The path may go through a sub-object, as in "BoundLabel.Caption". The holder is then that
  // sub-object, and the value has to be set on it instead of on obj. A missing property is skipped
  // silently, which lets BindDroppedControl use the same names for several classes.
  TPersistent* holder = nullptr;
  if (const TPropInfo* p = FindPropPath(obj, QString::fromLatin1(path), holder); p && holder && p->Set)
    p->Set(holder, v);
}

void SetPublishedRef(TPersistent* obj, const char* name, TComponent* ref) {
  // Properties that refer to a component, such as DataSetDef, are written through SetComponent and
  // not through Set.
  TPersistent* holder = nullptr;
  if (const TPropInfo* p = FindPropPath(obj, QString::fromLatin1(name), holder); p && holder && p->SetComponent)
    p->SetComponent(holder, ref);
}

// The owner's radio group or check box of that name.
template <class T>
T* Sibling(TComponent* owner, const char* name) {
  // Null for no owner, no such name or another type; DropFromTree takes that as the option not
  // being offered.
  return owner ? dynamic_cast<T*>(owner->FindComponent(QString::fromLatin1(name))) : nullptr;
}

TRadioGroup* AddRadioGroup(TForm* form, const char* name, const char* caption,
                           std::initializer_list<const char*> items, int top) {
  auto* g = Create<TRadioGroup>(form);
  g->SetName(QString::fromLatin1(name));
  g->SetParent(form);
  g->SetCaption(u8(caption));
  // The height grows by 22 for each item: four items give 24 + 88 = 112, so a group at top 8 ends
  // at 120. Callers choose the top of the next group by this sum.
  g->SetBounds(8, top, 240, 24 + 22 * int(items.size()));
  for (const char* i : items) g->Items()->Add(u8(i));
  return g;
}

// Both buttons are handed back so that the caller can move them, as TClassSelectForm does. Their
// modal results close the dialog, and Enter and Esc reach them as default and cancel button.
void AddOkCancel(TForm* form, TButton*& ok, TButton*& cancel, int top) {
  ok = Create<TButton>(form);
  ok->SetName(QStringLiteral("btn_OK"));
  ok->SetParent(form);
  ok->SetCaption(u8("تصويب"));
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  ok->SetBounds(88, top, 75, 25);
  cancel = Create<TButton>(form);
  cancel->SetName(QStringLiteral("btn_Cancel"));
  cancel->SetParent(form);
  cancel->SetCaption(u8("لغو"));
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  cancel->SetBounds(172, top, 75, 25);
}

void SmallDialog(TForm* form, const char* caption, int height) {
  form->SetCaption(u8(caption));
  form->SetBiDiMode(bdRightToLeft);
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poMainFormCenter);
  // Fits a radio group of AddRadioGroup: 8 for the margin, 240 for the group and 8 on the other
  // side.
  form->SetClientWidth(256);
  form->SetClientHeight(height);
}

}  // namespace

// ---- TDsgnrCmdForm

TDsgnrCmdForm::TDsgnrCmdForm(TComponent* owner, TBaseDefDlg* defDlg) : TForm(owner), DefDlg(defDlg) {
  // Taken over once, at construction; null without a definition dialog, and the users of
  // FormDataDef check for that.
  FormDataDef = defDlg ? defDlg->DataDef : nullptr;
}

TDsgnrCmdForm::~TDsgnrCmdForm() {
  // The design form takes its designer with it; neither tells this window
  // any more.
  if (Designer) {
    // Cleared before the form is freed: the callbacks capture this window, and a selection change
    // during the teardown would otherwise run UpdateButtons on a window that is being destroyed.
    Designer->OnSelectionChanged = nullptr;
    Designer->OnFormActivate = nullptr;
    Designer->OnModified = nullptr;
    Designer->OnInserted = nullptr;
    if (Designer->Form) Designer->Form->Free();
  }
  Designer = nullptr;
}

TToolButton* TDsgnrCmdForm::addButton(TToolBar* bar, const char* name, int image, const char* hint, bool enabled,
                                      void (TDsgnrCmdForm::*handler)(TObject*)) {
  auto* b = Create<TToolButton>(this);
  b->SetName(QString::fromLatin1(name));
  b->SetParent(bar);
  b->SetImageIndex(image);
  b->SetHint(u8(hint));
  b->SetEnabled(enabled);
  // The handler runs inside RunShowingException, so the command handlers can throw to report a
  // problem. With a null handler the button has no OnClick yet; btn_EditContainer and btn_Save get
  // theirs later.
  if (handler) b->OnClick = [this, handler](TObject* s) { RunShowingException([&] { (this->*handler)(s); }); };
  return b;
}

TToolButton* TDsgnrCmdForm::addSeparator(TToolBar* bar, const char* name) {
  auto* b = Create<TToolButton>(this);
  b->SetName(QString::fromLatin1(name));
  b->SetParent(bar);
  b->SetStyle(tbsSeparator);
  b->SetWidth(8);
  return b;
}

// Builds both bars, the menus and the data tree. Derived classes call this first, since they hide,
// rewire and add to the buttons made here.
void TDsgnrCmdForm::AfterConstruction() {
  TForm::AfterConstruction();
  SetCaption(u8(SCmdFormCaption));
  SetBiDiMode(bdRightToLeft);
  SetBorderStyle(bsToolWindow);
  SetKeyPreview(true);
  SetClientWidth(600);

  tb_Components = Create<TToolBar>(this);
  tb_Components->SetName(QStringLiteral("tb_Components"));
  tb_Components->SetParent(this);
  tb_Components->SetAlign(alTop);
  tb_Components->SetButtonWidth(31);
  tb_Components->SetButtonHeight(30);
  tb_Components->SetImages(OrvaImages()->imgl_Components);
  btn_Arrow = addButton(tb_Components, "btn_Arrow", 0, "", false, &TDsgnrCmdForm::btn_ArrowClick);

  tb_Edit = Create<TToolBar>(this);
  tb_Edit->SetName(QStringLiteral("tb_Edit"));
  tb_Edit->SetParent(this);
  tb_Edit->SetAlign(alTop);
  // Both bars are aligned to the top, so this top places the edit bar below the palette.
  tb_Edit->SetTop(tb_Components->Height());
  tb_Edit->SetShowHint(true);
  tb_Edit->SetImages(OrvaImages()->imgl_EditComponents);
  // Each edit() call takes the next image, so the calls must keep the order of
  // imgl_EditComponents. Separators take none: btn_AlignToGrid has 8 and btn_TabOrder, after a
  // separator, has 9. A button put in between shifts the images of all that follow.
  int image = 0;
  auto edit = [&](const char* name, const char* hint, bool enabled, void (TDsgnrCmdForm::*handler)(TObject*)) {
    return addButton(tb_Edit, name, image++, hint, enabled, handler);
  };
  btn_EditControl = edit("btn_EditControl", "تعريف مولفه انتخاب شده", false, &TDsgnrCmdForm::btn_EditControlClick);
  btn_EditContainer = edit("btn_EditContainer", "تعريف فضاي پيرامون مولفهها (Container)", true, nullptr);
  sep_Container = addSeparator(tb_Edit, "sep_Container");
  btn_Cut = edit("btn_Cut", "برش (حذف مولفههاي انتخاب شده و انتقال به Clipboard)", false,
                 &TDsgnrCmdForm::btn_CutClick);
  btn_Copy = edit("btn_Copy", "كپي مولفههاي انتخاب شده به Clipboard", false, &TDsgnrCmdForm::btn_CopyClick);
  btn_Paste = edit("btn_Paste", "الصاق مولفهها از Clipboard", true, &TDsgnrCmdForm::btn_PasteClick);
  btn_Delete = edit("btn_Delete", "حذف مولفههاي انتخاب شده", false, &TDsgnrCmdForm::btn_DeleteClick);
  sep_Delete = addSeparator(tb_Edit, "sep_Delete");
  btn_Align = edit("btn_Align", "رديف كردن مولفههاي انتخاب شده", false, &TDsgnrCmdForm::btn_AlignClick);
  btn_Size = edit("btn_Size", "هماندازه كردن مولفههاي انتخاب شده", false, &TDsgnrCmdForm::btn_SizeClick);
  btn_AlignToGrid = edit("btn_AlignToGrid", "تنظيم مكان مولفههاي انتخاب شده با Grid", false,
                         &TDsgnrCmdForm::btn_AlignToGridClick);
  sep_Grid = addSeparator(tb_Edit, "sep_Grid");
  btn_TabOrder = edit("btn_TabOrder", "تعيين ترتيب انتخاب مولفهها با Tab", true, &TDsgnrCmdForm::btn_TabOrderClick);
  btn_TreeView = edit("btn_TreeView", "بازنمايي درختي مولفهها", true, &TDsgnrCmdForm::btn_TreeViewClick);
  btn_DataTree = edit("btn_DataTree", "بازنمايي درختي فيلدها", true, &TDsgnrCmdForm::btn_DataTreeClick);
  // Down while the data tree shows.
  btn_DataTree->SetStyle(tbsCheck);
  // The button itself does the same as mi_FlipAll; its drop-down menu also offers the flip of the
  // current level.
  btn_FlipChildren = edit("btn_FlipChildren", "معكوس كردن مولفهها", true, &TDsgnrCmdForm::mi_FlipAllClick);
  sep_Flip = addSeparator(tb_Edit, "sep_Flip");
  btn_ZoomIn = edit("btn_ZoomIn", "بزرگ كردن (Zoom in)", true, nullptr);
  btn_Zoom = edit("btn_Zoom", "ملاحظه با اندازه واقعي", true, nullptr);
  btn_ZoomOut = edit("btn_ZoomOut", "كوچك كردن (Zoom out)", true, nullptr);
  sep_Zoom = addSeparator(tb_Edit, "sep_Zoom");
  btn_Preview = edit("btn_Preview", "پيش نمايش (Preview)", true, nullptr);
  // Disabled until DfmModified or SetSaveEnabled turns it on, because AskSave reads an enabled
  // button as unsaved changes.
  btn_Save = edit("btn_Save", "ذخيره تعاريف", false, nullptr);
  btn_Exit = edit("btn_Exit", "خروج", true, &TDsgnrCmdForm::btn_ExitClick);

  auto item = [this](TPopupMenu* menu, const char* name, const char* caption,
                     void (TDsgnrCmdForm::*handler)(TObject*)) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(u8(caption));
    // The same wrapping as for the buttons: an exception from a menu command is caught by
    // RunShowingException.
    if (handler) mi->OnClick = [this, handler](TObject* s) { RunShowingException([&] { (this->*handler)(s); }); };
    menu->Items()->Add(mi);
    return mi;
  };
  menu_FlipChildren = Create<TPopupMenu>(this);
  menu_FlipChildren->SetName(QStringLiteral("menu_FlipChildren"));
  mi_FlipAll = item(menu_FlipChildren, "mi_FlipAll", "معكوس كردن مولفهها در تمام سطوح", &TDsgnrCmdForm::mi_FlipAllClick);
  mi_FlipSelected = item(menu_FlipChildren, "mi_FlipSelected", "معكوس كردن مولفههاي سطح جاري",
                         &TDsgnrCmdForm::mi_FlipSelectedClick);
  btn_FlipChildren->SetStyle(tbsDropDown);
  btn_FlipChildren->SetDropdownMenu(menu_FlipChildren);
  menu_Zoom = Create<TPopupMenu>(this);
  menu_Zoom->SetName(QStringLiteral("menu_Zoom"));
  mi_ZoomTo100 = item(menu_Zoom, "mi_ZoomTo100", "اندازه واقعي", nullptr);
  mi_ZoomToFit = item(menu_Zoom, "mi_ZoomToFit", "ملاحظه كل گزارش", nullptr);
  mi_ZoomWidth = item(menu_Zoom, "mi_ZoomWidth", "ملاحظه كل عرض گزارش", nullptr);
  mi_ZoomIn = item(menu_Zoom, "mi_ZoomIn", "درشت تر", nullptr);
  mi_ZoomOut = item(menu_Zoom, "mi_ZoomOut", "ريز تر", nullptr);
  btn_Zoom->SetStyle(tbsDropDown);
  btn_Zoom->SetDropdownMenu(menu_Zoom);
  // May be null, without a definition dialog or when the dialog gives no tree, so each use checks
  // it.
  DataTreeForm = DefDlg ? DefDlg->CreateDataTree(this, FormDataDef) : nullptr;
  // Held as members and tested for null by their click handlers, so a window without one of them
  // simply ignores that command.
  ShowTabOrderWindow = OpenTabOrderWindow;
  ShowControlTreeWindow = OpenDesignerTreeWindow;
}

void TDsgnrCmdForm::DoShow() {
  SetTop(10);
  SetLeft(100);
  if (DataTreeForm) DataTreeForm->SetLeft(Left());
  // Created at the first show and kept for later ones. By then the overriding CreateDesigner can
  // use what was set after construction, such as DfmText.
  if (!Designer) {
    Designer = CreateDesigner();
    // Hooked up only after CreateDesigner has loaded the form text, so that loading cannot reach
    // DfmModified and enable saving.
    Designer->OnSelectionChanged = [this](TObject*) { UpdateButtons(); };
    Designer->OnFormActivate = [this](TObject*) { FormActivate(); };
    Designer->OnModified = [this](TObject*) { DfmModified(); };
  }
  // Called directly, as the selection callback has not necessarily fired for the state the window
  // opens with.
  UpdateButtons();
  UpdatePasteButton();
  TForm::DoShow();
  if (TRAFDForm* form = Designer->Form) {
    // A window over this one: this window's modal run leaves it working.
    ShowOverModal(form, this);
  }
}

bool TDsgnrCmdForm::event(QEvent* e) {
  // The clipboard may have changed while another window was active, so the paste button is brought
  // up to date on each activation.
  if (e->type() == QEvent::WindowActivate) FormActivate();
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Ctrl+Tab moves the focus from this window to the design form. Returning true ends the
    // handling here, so the key does not also move the focus among the buttons.
    if (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ControlModifier) && Designer && Designer->Form) {
      Designer->Form->Show();
      Designer->Form->activateWindow();
      Designer->Form->setFocus();
      return true;
    }
  }
  return TForm::event(e);
}

// Returns whether closing may go on. Nothing is asked after an OK result or while btn_Save is
// disabled. Yes runs the button's own click handler, No closes without it, and any other answer,
// including closing the message, keeps the window open.
bool TDsgnrCmdForm::AskSave() {
  if (ModalResult() == mrOk || !btn_Save->Enabled()) return true;
  switch (ShowMessageDlg(u8(SCmdFormSaveChanges), mtConfirmation,
                         MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel))) {
    case mrYes:
      if (btn_Save->OnClick) btn_Save->OnClick(btn_Save);
      return true;
    case mrNo:
      return true;
    default:
      return false;
  }
}

void TDsgnrCmdForm::DoClose(TCloseAction& action) {
  if (!AskSave()) {
    // caNone keeps the window open, and the return skips the base class as well as the hiding of
    // the design form.
    action = caNone;
    return;
  }
  TForm::DoClose(action);
  // The design form is hidden and not freed: DoShow shows it again, and the destructor disposes of
  // it.
  if (action != caNone && Designer && Designer->Form) Designer->Form->Hide();
}

void TDsgnrCmdForm::UpdateButtons() {
  // Can be reached before the first show, when there is no selection to count.
  if (!Designer) return;
  const int n = Designer->SelectionCount();
  btn_FlipChildren->SetEnabled(Designer->CanFlipChildren());
  btn_EditControl->SetEnabled(n == 1);
  // These work on any selection, while the definition command above needs exactly one component
  // and the two below need at least two to fit to each other.
  for (TToolButton* b : {btn_Cut, btn_Copy, btn_Delete, btn_AlignToGrid}) b->SetEnabled(n >= 1);
  btn_Size->SetEnabled(n >= 2);
  btn_Align->SetEnabled(n >= 2);
}

void TDsgnrCmdForm::DesignerDragOver(TObject* sender, TObject* source, int x, int y, TDragState, bool& accept) {
  // Refused unless a case below allows it: the point must lie in the target's client area, and the
  // source must be a tool button or a tree with something selected.
  accept = false;
  auto* target = dynamic_cast<TControl*>(sender);
  if (!target || !target->ClientRect().contains(x, y)) return;
  if (dynamic_cast<TToolButton*>(source)) {
    accept = true;
  } else if (auto* tree = dynamic_cast<TTreeView*>(source)) {
    accept = !tree->selectedItems().isEmpty();
  }
}

void TDsgnrCmdForm::DesignerDragDrop(TObject* sender, TObject* source, int x, int y) {
  // A tree drop goes its own way because the class is not known yet; it depends on the fields
  // dropped and on the user's choice.
  if (dynamic_cast<TTreeView*>(source)) {
    DropFromTree(sender, source, x, y);
    return;
  }
  auto* button = dynamic_cast<TToolButton*>(source);
  const TClassInfo* cls = button ? ToolButtonClass(button) : nullptr;
  if (!cls || !Designer) return;
  // InsertAt receives only the point and whether to edit afterwards, so the class and the control
  // under the mouse have to be set before it.
  Designer->SetInsertClass(cls);
  Designer->SetHitControl(dynamic_cast<TControl*>(sender));
  Designer->InsertAt(x, y, true);
}

// Called after an insertion, so one press of a palette button serves for one control.
void TDsgnrCmdForm::ComponentInserted() { ReleaseToolButton(); }

TComponent* TDsgnrCmdForm::GetDesignForm() { return Designer ? Designer->Form : nullptr; }

void TDsgnrCmdForm::PressToolButton(TToolButton* button) {
  // Releasing the earlier button first keeps at most one down. It also disables btn_Arrow, which
  // is why that is enabled last.
  ReleaseToolButton();
  PressedButton = button;
  button->SetDown(true);
  btn_Arrow->SetEnabled(true);
}

void TDsgnrCmdForm::ReleaseToolButton() {
  if (PressedButton) PressedButton->SetDown(false);
  PressedButton = nullptr;
  btn_Arrow->SetEnabled(false);
}

void TDsgnrCmdForm::GetClassCaption(const TClassInfo*, QString& caption, int& imageIndex) {
  // The answer for an unknown class, empty and -1. The derived class falls back to it, and
  // TClassSelectForm then sets no icon.
  caption.clear();
  imageIndex = -1;
}

void TDsgnrCmdForm::UpdatePasteButton() { btn_Paste->SetEnabled(ClipboardHasComponents()); }

void TDsgnrCmdForm::FormActivate() { UpdatePasteButton(); }

TToolButton* TDsgnrCmdForm::AddComponentButton(const char* name, int image, const QString& hint) {
  auto* b = Create<TToolButton>(this);
  b->SetName(QString::fromLatin1(name));
  b->SetParent(tb_Components);
  // Check style keeps the button down after the click, showing which class waits for a place on
  // the form.
  b->SetStyle(tbsCheck);
  b->SetImageIndex(image);
  b->SetHint(hint);
  b->OnClick = [this](TObject* s) { RunShowingException([&] { btn_AddControlClick(s); }); };
  b->OnMouseDown = [this](TObject* s, TMouseButton button, TShiftState shift, int x, int y) {
    btn_ControlMouseDown(s, button, shift, x, y);
  };
  b->OnEndDrag = [this](TObject* s, TObject* target, int x, int y) { btn_ControlEndDrag(s, target, x, y); };
  return b;
}

void TDsgnrCmdForm::btn_AddControlClick(TObject* sender) {
  auto* b = dynamic_cast<TToolButton*>(sender);
  const TClassInfo* cls = b ? ToolButtonClass(b) : nullptr;
  if (!cls || !Designer)
    return;
  // Clicking the button that is already down releases and presses it again, so it stays down;
  // btn_Arrow is what cancels the insertion.
  PressToolButton(b);
  Designer->SetInsertClass(cls);
}

void TDsgnrCmdForm::btn_ControlMouseDown(TObject* sender, TMouseButton button, TShiftState, int, int) {
  if (button != mbLeft)
    return;
  if (auto* b = dynamic_cast<TToolButton*>(sender))
    b->BeginDrag(false, 10);
}

void TDsgnrCmdForm::btn_ControlEndDrag(TObject* sender, TObject* target, int x, int y) {
  auto* b = dynamic_cast<TControl*>(sender);
  // A drag that ended on no target and outside the button is given up and cancels the insertion,
  // as btn_Arrow does. Released over the button itself, it changes nothing.
  if (!target && b && !b->ClientRect().contains(x, y))
    btn_ArrowClick(sender);
}

void TDsgnrCmdForm::btn_ArrowClick(TObject*) {
  // The designer's class and the pressed button are cleared together; otherwise the bar would show
  // a choice that the designer no longer has, or the reverse.
  if (Designer) Designer->SetInsertClass(nullptr);
  ReleaseToolButton();
}

void TDsgnrCmdForm::btn_EditControlClick(TObject*) {
  // Checked again here although UpdateButtons enables the button for one component only; the
  // message reaches the user through the button's wrapper.
  if (Designer->SelectionCount() != 1) throw Exception(u8(SCmdFormEditOneOnly));
  Designer->EditSelected(false);
}

void TDsgnrCmdForm::btn_CutClick(TObject* sender) {
  // Copying comes first, so an exception from it leaves the selection undeleted.
  btn_CopyClick(sender);
  Designer->DeleteSelection();
}

void TDsgnrCmdForm::btn_CopyClick(TObject*) {
  Designer->CopySelection();
  // This window stays active while copying, so no activation event would enable the paste button.
  UpdatePasteButton();
}

void TDsgnrCmdForm::btn_PasteClick(TObject*) { Designer->PasteFromClipboard(); }

void TDsgnrCmdForm::btn_DeleteClick(TObject*) { Designer->DeleteSelection(); }

void TDsgnrCmdForm::btn_AlignClick(TObject*) {
  // The deleter calls Free, so the dialog also goes when something below throws. It is still alive
  // when its flags are read after ShowModal.
  std::unique_ptr<TAlignDlg, void (*)(TAlignDlg*)> dlg(Create<TAlignDlg>(this), [](TAlignDlg* d) { d->Free(); });
  if (dlg->ShowModal() == mrOk) Designer->AlignSelection(dlg->GetAlignFlags());
}

void TDsgnrCmdForm::btn_SizeClick(TObject*) {
  std::unique_ptr<TSizeDlg, void (*)(TSizeDlg*)> dlg(Create<TSizeDlg>(this), [](TSizeDlg* d) { d->Free(); });
  if (dlg->ShowModal() == mrOk) Designer->MakeSameSize(dlg->WidthMode(), dlg->HeightMode());
}

void TDsgnrCmdForm::btn_AlignToGridClick(TObject*) { Designer->AlignToGrid(); }

void TDsgnrCmdForm::btn_TabOrderClick(TObject*) {
  if (!ShowTabOrderWindow) return;
  ShowTabOrderWindow(this);
  Designer->Modified();
}

void TDsgnrCmdForm::btn_TreeViewClick(TObject*) {
  if (!ShowControlTreeWindow) return;
  ShowControlTreeWindow(this);
  Designer->Modified();
}

void TDsgnrCmdForm::btn_DataTreeClick(TObject*) {
  if (!DataTreeForm) {
    // The click has already put this check button down; without a tree to show it is raised again.
    btn_DataTree->SetDown(false);
    return;
  }
  if (DataTreeForm->isVisible())
    DataTreeForm->Close();
  else
    DataTreeForm->Show();
}

// True flips the components on all levels, false only those of the current level, as in the two
// menu items.
void TDsgnrCmdForm::mi_FlipAllClick(TObject*) { Designer->FlipChildren(true); }

void TDsgnrCmdForm::mi_FlipSelectedClick(TObject*) { Designer->FlipChildren(false); }

// Cancel is not OK, so AskSave still asks when there are unsaved changes.
void TDsgnrCmdForm::btn_ExitClick(TObject*) { SetModalResult(mrCancel); }

void TDsgnrCmdForm::DfmModified() { btn_Save->SetEnabled(true); }

// ---- TZfdCmdForm

TZfdCmdForm::TZfdCmdForm(TComponent* owner, int partKind, TBaseDefDlg* defDlg, TBiDiMode hostBiDiMode,
                         TColor hostColor, const TFont* hostFont, bool hostCtl3D)
    : TDsgnrCmdForm(owner, defDlg),
      PartKind(partKind),
      HostBiDiMode(hostBiDiMode),
      HostColor(hostColor),
      HostCtl3D(hostCtl3D) {
  // Copied, so the window does not depend on the caller's font living on. Without one HostFont
  // stays null and is passed on to the designer as null.
  if (hostFont) {
    HostFont = std::make_unique<TFont>();
    HostFont->Assign(hostFont);
  }
}

TZfdCmdForm::~TZfdCmdForm() = default;

void TZfdCmdForm::AfterConstruction() {
  TDsgnrCmdForm::AfterConstruction();
  // This designer has no zoom or preview, so the buttons that the base class made for them are
  // hidden.
  for (TToolButton* b : {btn_ZoomIn, btn_Zoom, btn_ZoomOut, sep_Zoom, btn_Preview}) b->SetVisible(false);
  btn_EditContainer->OnClick = [this](TObject* s) { RunShowingException([&] { btn_EditContainerClick(s); }); };
  btn_Arrow->SetHint(u8("انصراف از ايجاد مولفه"));
  tb_Components->SetShowHint(true);
  // Adds the buttons in table order, one for each entry; Palette[i] therefore always belongs to
  // kPalette[i].
  for (const PaletteEntry& e : kPalette) {
    TToolButton* b = AddComponentButton(e.name, e.image, u8(e.hint));
    Palette.push_back(b);
    if (QLatin1String(e.name) == QLatin1String("btn_PanelGroup")) btn_PanelGroup = b;
  }
  // Hidden and not left out, which keeps the indexes in step and still lets ButtonOfControl give
  // existing controls of this class their image.
  btn_PanelGroup->SetVisible(false);
}

TBaseDesigner* TZfdCmdForm::CreateDesigner() {
  auto* d = NewDesigner<TZfdDesigner>(PartKind, DefDlg, this, HostBiDiMode, HostColor, HostFont.get(), HostCtl3D);
  // The design form forwards its drag events to this window, because the palette and the drop
  // rules live here.
  d->Form->OnDragOver = [this](TObject* s, TObject* src, int x, int y, TDragState st, bool& accept) {
    DesignerDragOver(s, src, x, y, st, accept);
  };
  d->Form->OnDragDrop = [this](TObject* s, TObject* src, int x, int y) {
    // Needed for the messages that DropFromTree throws, as a drop does not come through a wrapped
    // button click.
    RunShowingException([&] { DesignerDragDrop(s, src, x, y); });
  };
  d->OnInserted = [this](TObject*) { ComponentInserted(); };
  // Loads the text that SetDfmText stored before there was a designer.
  d->SetDfmText(DfmText);
  return d;
}

const TClassInfo* TZfdCmdForm::ToolButtonClass(TToolButton* button) {
  // Position links button and class. Null for a button outside the palette, which callers take as
  // nothing to insert.
  for (size_t i = 0; i < Palette.size(); ++i)
    if (Palette[i] == button) return &kPalette[i].cls();
  return nullptr;
}

TToolButton* TZfdCmdForm::ButtonOfControl(TControl* control) {
  if (!control) return nullptr;
  // Pages and group panels have no palette button of their own, so they share the one of the plain
  // panel.
  if (dynamic_cast<TTabSheet*>(control) || dynamic_cast<TCustomZfdPanelInGroup*>(control))
    return dynamic_cast<TToolButton*>(FindComponent(QStringLiteral("btn_Panel")));
  const TClassInfo* cls = control->ClassInfo();
  // Goes by descent, unlike PaletteImageOf, so a control of a derived class finds the button of
  // its ancestor.
  for (size_t i = 0; i < Palette.size(); ++i)
    if (cls->InheritsFrom(&kPalette[i].cls())) return Palette[i];
  return nullptr;
}

void TZfdCmdForm::GetTreeItemInfo(TComponent* component, QString& caption, int& imageIndex, bool& hidden,
                                  bool& noChildren) {
  // Hidden are parts that belong to another component, such as its bound label or button. For them
  // the function returns at once and leaves the caption, image and child flag as they came in.
  hidden = dynamic_cast<TZfdFooter*>(component) ||
           dynamic_cast<TZfdBoundLabel*>(component) || dynamic_cast<TZfdBoundSpeedBtn*>(component) ||
           dynamic_cast<TZfdPanelSurface*>(component) || dynamic_cast<TZfdDBCtrlPanel*>(component);
  if (hidden) return;
  // Frames and radio groups appear as a single item; what they contain is not listed.
  noChildren = dynamic_cast<TFrame*>(component) || dynamic_cast<TZfdDBRadioGroup*>(component);
  caption = DefDlg ? DefDlg->GetComponentCaption(component) : component->Name();
  // Sheets and group panels are tested before the general case at the end, where ButtonOfControl
  // would give both the image of btn_Panel. If no case matches, imageIndex keeps the caller's
  // value.
  if (auto* sheet = dynamic_cast<TTabSheet*>(component)) {
    caption += QLatin1Char(' ') + sheet->Caption();
    imageIndex = 26;
  } else if (auto* panel = dynamic_cast<TCustomZfdPanelInGroup*>(component)) {
    caption += QLatin1Char(' ') + panel->Caption();
    imageIndex = 48;
  } else if (dynamic_cast<TCustomForm*>(component)) {
    caption += QLatin1Char(' ') + (DefDlg ? DefDlg->GetPartCaption(PartKind) : QString());
    // Part kinds 1 to 5 map to images 21 to 25, so kind 3 gets 23; others keep the image passed
    // in.
    if (PartKind >= 1 && PartKind <= 5) imageIndex = 20 + PartKind;
  } else if (dynamic_cast<TZfdColumn*>(component)) {
    imageIndex = 27;
  } else if (dynamic_cast<TZFGField*>(component)) {
    imageIndex = 45;
  } else if (TToolButton* b = ButtonOfControl(dynamic_cast<TControl*>(component))) {
    imageIndex = b->ImageIndex();
  }
}

void TZfdCmdForm::GetListItemInfo(TComponent* component, QString& caption, int& imageIndex, bool& hidden,
                                  bool& noChildren) {
  GetTreeItemInfo(component, caption, imageIndex, hidden, noChildren);
}

void TZfdCmdForm::GetComponentHint(TControl* control, QString& hint, bool& inTabOrder, bool& canBeActive,
                                   bool& isActive) {
  // An empty title stays empty instead of becoming a bare prefix.
  hint = DefDlg ? DefDlg->GetComponentTitle(control) : QString();
  if (!hint.isEmpty()) hint = u8("عنوان: ") + hint;
  inTabOrder = !dynamic_cast<TTabSheet*>(control) && !dynamic_cast<TCustomForm*>(control) &&
               !dynamic_cast<TCustomZfdPanelInGroup*>(control);
  auto* windowed = dynamic_cast<TWinControl*>(control);
  // Asks for a windowed control that can take the focus, and only in part kind 3. Pages, group
  // panels and the form itself are already ruled out by inTabOrder.
  canBeActive = inTabOrder && windowed && PartKind == 3 && windowed->CanFocus();
  isActive = Designer && Designer->Form && windowed && Designer->Form->ActiveControl() == windowed;
}

void TZfdCmdForm::GetClassCaption(const TClassInfo* cls, QString& caption, int& imageIndex) {
  // Exact match by class; anything else gets the base answer of no caption and no image.
  for (const ClassCaption& c : kClassCaptions)
    if (&c.cls() == cls) {
      caption = u8(c.caption);
      imageIndex = PaletteImageOf(cls);
      return;
    }
  TDsgnrCmdForm::GetClassCaption(cls, caption, imageIndex);
}

void TZfdCmdForm::btn_EditContainerClick(TObject*) {
  if (!Designer || !Designer->Form || !DefDlg) return;
  TRAFDForm* form = Designer->Form;
  TDOMDocument document;
  // A form without stored XML starts from an empty document.
  if (!form->XMLData.isEmpty()) document.loadXML(form->XMLData);
  std::unique_ptr<TCompEditDlg, void (*)(TCompEditDlg*)> editor(Create<TCompEditDlg>(this, DefDlg, 0, 0),
                                                                [](TCompEditDlg* e) { e->Free(); });
  editor->Setup(false, PartKind, &document, form);
  // The callback writes the edited document back to the form. It also renews the form's Ctl3D from
  // the host when the form is marked as following its parent.
  const int result = editor->Execute(&document, form, [&] {
    if (form->StoredParentCtl3D) form->SetCtl3D(HostCtl3D);
    form->XMLData = DocumentRootXML(document);
  });
  // Only an OK result marks the design as changed.
  if (result == mrOk) Designer->Modified();
}

// ---- dropping fields of the data tree

std::vector<const TClassInfo*> FieldControlClasses(const TDDField* field, int choice) {
  using V = std::vector<const TClassInfo*>;
  // Lists the control classes that can show a field; empty means that it cannot be dropped. The
  // text display always comes first and the usual editor second, because choice selects by
  // position. Binary, blob and memo fields return early with at most one class, whatever the
  // choice.
  V all;
  const auto& text = TZfdDBText::StaticClassInfo();
  const auto& edit = TZfdDBEdit::StaticClassInfo();
  const auto& combo = TZfdDBComboBox::StaticClassInfo();
  const auto& radio = TZfdDBRadioGroup::StaticClassInfo();
  const auto& list = TZfdDBListBox::StaticClassInfo();
  const TDDFieldEditStyle style = field->GetEditStyle();
  switch (field->DataType()) {
    case dftBinary:
      return {};
    case dftBlob:
      if (field->BlobType == dbtRichText) return {&TDBRichEditFrame::StaticClassInfo()};
      if (field->BlobType == dbtImage) return {&TZfdDBImage::StaticClassInfo()};
      return {};
    case dftMemo:
    case dftAnsiMemo:
      return {&TZfdDBMemo::StaticClassInfo()};
    default:
      break;
  }
  // The order of the tests decides: a lookup field gets the lookup controls even if its type is
  // boolean, and a boolean field gets the check box whatever its edit style.
  if (field->Kind() == dfkLookUp)
    all = {&text, &TZfdDBLookupComboBox::StaticClassInfo(), &TZfdDBLookupListBox::StaticClassInfo()};
  else if (field->DataType() == dftBoolean)
    all = {&text, &TZfdDBCheckBox::StaticClassInfo()};
  else if (style == desCheckList)
    all = {&text, &TZfdCheckListBox::StaticClassInfo()};
  else if (style == desPickListOnly)
    all = {&text, &combo, &radio, &list};
  else if (style == desPickList)
    all = {&text, &edit, &combo, &radio, &list};
  else
    all = {&text, &edit};
  // Choice 1 takes the text display and 2 the editor: for a pick list field 2 gives TZfdDBEdit,
  // with desPickListOnly it gives the combo box. Choice 0 leaves the whole list for the user to
  // pick from.
  if (all.size() >= 2 && choice == 1) return {all[0]};
  if (all.size() >= 2 && choice == 2) return {all[1]};
  return all;
}

// Drops the selected tree nodes one below another. The tree's owner may carry a radio group for
// the kind of control and a check box for editing afterwards; without the group the choice stays 0
// and no editor is asked for.
void TZfdCmdForm::DropFromTree(TObject* sender, TObject* source, int x, int y) {
  auto* tree = dynamic_cast<TTreeView*>(source);
  if (!tree || !Designer) return;
  QList<QTreeWidgetItem*> selected = tree->selectedItems();
  if (selected.isEmpty()) return;
  const bool multi = selected.size() > 1;
  // Running top for the controls of this drop; BindDroppedControl moves it down after each one.
  DropTop = y;
  int choice = 0;
  bool editAfter = false;
  if (auto* group = Sibling<TRadioGroup>(tree->Owner(), "rg_Class")) {
    choice = group->ItemIndex();
    auto* edit = Sibling<TCheckBox>(tree->Owner(), "cb_Edit");
    // No editor for a multiple drop, which would otherwise open one for each field.
    editAfter = edit && edit->Checked() && !multi;
  }
  // Refused before anything is inserted: with choice 0 each field with several candidates would
  // need its own question.
  if (multi && choice == 0) throw Exception(u8(SCmdFormMultiDropChoice));
  bool inserted = false;
  for (qsizetype i = selected.size() - 1; i >= 0; --i) {
    auto* node = dynamic_cast<TTreeNode*>(selected[i]);
    if (!node) continue;
    try {
      if (DropTreeNode(node, sender, x, multi, choice, editAfter)) inserted = true;
    } catch (const EAbort&) {
      return;
    }
  }
  // Reached when no node could be used, for instance a lone binary field.
  if (!inserted) throw Exception(u8(SCmdFormNothingDropped));
}

// Inserts one control for the node and returns true, or returns false for a node that cannot be
// dropped. Cancelling the class dialog leaves through Abort.
bool TZfdCmdForm::DropTreeNode(TTreeNode* node, TObject* sender, int x, bool multi, int choice, bool editAfter) {
  if (!node->Data) return false;
  // The data tree's nodes carry their definitions as objects.
  auto* item = static_cast<TObject*>(node->Data);
  const TClassInfo* cls = nullptr;
  if (dynamic_cast<TDataSetDef*>(item)) {
    // A whole data set becomes a grid, and only when it is dropped alone.
    if (multi) return false;
    cls = &TZfdDBGrid::StaticClassInfo();
  } else if (dynamic_cast<TVirtualField*>(item)) {
    cls = &TZfdLabel::StaticClassInfo();
  } else if (auto* field = dynamic_cast<TDDField*>(item)) {
    const std::vector<const TClassInfo*> candidates = FieldControlClasses(field, choice);
    // Within a multiple drop a field that is still undecided is skipped instead of asking.
    if (candidates.empty() || (multi && candidates.size() > 1)) return false;
    if (candidates.size() == 1)
      cls = candidates.front();
    else if (!TClassSelectForm::Execute(this, candidates, cls))
      Abort();
  } else {
    return false;
  }
  // Set before InsertAt, whose callback reaches BindDroppedControl, and that reads the definition
  // from here.
  DropItem = item;
  Designer->SetInsertClass(cls);
  Designer->SetHitControl(dynamic_cast<TControl*>(sender));
  Designer->InsertAt(x, DropTop, editAfter, [this](TObject*, TComponent* c) { BindDroppedControl(c); }, this);
  return true;
}

// Ties the new control to the dropped definition, gives it the field's description as caption, and
// moves DropTop below it. The type of DropItem selects the branch, and each branch but the grid's
// reads the height again after setting properties, as they may change it.
void TZfdCmdForm::BindDroppedControl(TComponent* component) {
  auto* control = dynamic_cast<TControl*>(component);
  if (!control) return;
  int h = control->Height();
  if (auto* v = dynamic_cast<TVirtualField*>(DropItem); v && dynamic_cast<TZfdLabel*>(control)) {
    SetPublished(control, "ContentId", v->ContentId);
    SetPublished(control, "ContentName", v->Desc);
    SetPublishedRef(control, "DataSetDef", FormDataDef ? FormDataDef->_DataSetDef() : nullptr);
    SetPublished(control, "CommaSep", v->DataType() == dftCurrency || v->DataType() == dftBCD);
    h = control->Height();
  } else if (auto* ds = dynamic_cast<TDataSetDef*>(DropItem); ds && dynamic_cast<TZfdDBGrid*>(control)) {
    SetPublishedRef(control, "DataSetDef", ds);
    // A grid comes alone, so its height is not needed for a next control.
    h = 0;
  } else if (auto* field = dynamic_cast<TDDField*>(DropItem)) {
    TDataSetDef* owner = field->GetDataSetDef();
    // The rich text frame publishes its data properties under other names than the remaining
    // controls.
    if (dynamic_cast<TDBRichEditFrame*>(control)) {
      SetPublishedRef(control, "_R_DataSetDef", owner);
      SetPublished(control, "_R_FieldName", field->FieldName);
      SetPublished(control, "_R_FieldDesc", field->Desc);
    } else {
      SetPublishedRef(control, "DataSetDef", owner);
      SetPublished(control, "FieldName", field->FieldName);
      // The check list takes the description through its own method, the others through the
      // published property.
      if (auto* checkList = dynamic_cast<TZfdCheckListBox*>(control))
        checkList->SetFieldDesc(field->Desc);
      else
        SetPublished(control, "FieldDesc", field->Desc);
    }
    // Check boxes and radio groups show the description as their own caption. Other controls get
    // it in their bound label, which is switched on at the same time, provided that the class has
    // one.
    const bool checkOrRadio = dynamic_cast<TZfdDBCheckBox*>(control) || dynamic_cast<TZfdDBRadioGroup*>(control);
    if (checkOrRadio) {
      SetPublished(control, "Caption", field->Desc);
    } else {
      TPersistent* holder = nullptr;
      if (FindPropPath(control, QStringLiteral("BoundLabel.Caption"), holder)) {
        SetPublished(control, "BoundLabel.Caption", field->Desc);
        SetPublished(control, "BoundLabel.Exists", true);
      }
    }
    const TDDFieldDataType type = field->DataType();
    // Thousands separators start out on for currency, BCD and float fields and off for other
    // types.
    if (dynamic_cast<TZfdDBText*>(control) || dynamic_cast<TZfdDBEdit*>(control))
      SetPublished(control, "CommaSep", type == dftCurrency || type == dftBCD || type == dftFloat);
    if (dynamic_cast<TZfdDBEdit*>(control) || dynamic_cast<TZfdDBMemo*>(control)) {
      const TDDFieldEditStyle style = field->GetEditStyle();
      // The button in the edit follows the field's edit style and is switched off explicitly for
      // the other styles.
      SetPublished(control, "EllipsisBtn.Exists", style == desEllipsis || style == desEllipsisOnly);
    }
    h = control->Height();
  }
  // Moves on to the next multiple of 8 that is truly below the control. Height 22 at top 40 ends
  // at 62, giving 56 + 8 = 64; height 24 ends at 64 and gives 72. The gap is thus 1 to 8 pixels.
  DropTop = ((h + DropTop) / 8) * 8 + 8;
}

// ---- what the definition dialog asks

void TZfdCmdForm::SetDfmText(const QString& text) {
  // Kept even when a designer exists. Before the first show it is the only copy, and
  // CreateDesigner loads it.
  DfmText = text;
  if (Designer) Designer->SetDfmText(text);
}

// Once there is a designer the edits are in it, and DfmText may be behind.
QString TZfdCmdForm::GetDfmTextOfPart() { return Designer ? Designer->GetDfmText() : DfmText; }

void TZfdCmdForm::SetOnSave(std::function<void()> onSave) {
  onSave_ = std::move(onSave);
  // The handler looks at onSave_ on each click, so a later call replaces the action and an empty
  // function makes the click do nothing. AskSave saves through this same handler.
  btn_Save->OnClick = [this](TObject*) {
    if (onSave_) RunShowingException([&] { onSave_(); });
  };
}

// Disabling also tells AskSave that there is nothing left to save.
void TZfdCmdForm::SetSaveEnabled(bool enabled) { btn_Save->SetEnabled(enabled); }

// ---- TClassSelectForm

TClassSelectForm::TClassSelectForm(TComponent* owner) : TForm(owner) {}

void TClassSelectForm::AfterConstruction() {
  TForm::AfterConstruction();
  SmallDialog(this, "انتخاب مولفه", 300);
  // Wider than the 256 set by SmallDialog, so both buttons are moved right below: they then cover
  // 192 to 267 and 276 to 351.
  SetClientWidth(360);
  lbl_Note = Create<TLabel>(this);
  lbl_Note->SetName(QStringLiteral("lbl_Note"));
  lbl_Note->SetParent(this);
  lbl_Note->SetWordWrap(true);
  lbl_Note->SetCaption(
      u8("محتواي انتخاب شده با انواع مولفههاي زير قابل بازنمايي ميباشد. لطفا مولفه مورد نظر را انتخاب كنيد."));
  lbl_Note->SetBounds(8, 8, 344, 36);
  lst_Classes = Create<TListBox>(this);
  lst_Classes->SetName(QStringLiteral("lst_Classes"));
  lst_Classes->SetParent(this);
  lst_Classes->SetBounds(8, 48, 344, 208);
  lst_Classes->setViewMode(QListView::IconMode);
  lst_Classes->setIconSize(QSize(32, 32));
  // The icons keep their places; the user can select them but not drag them around.
  lst_Classes->setMovement(QListView::Static);
  lst_Classes->setResizeMode(QListView::Adjust);
  lst_Classes->OnDblClick = [this](TObject* s) { lst_ClassesDblClick(s); };
  AddOkCancel(this, btn_OK, btn_Cancel, 266);
  btn_OK->SetLeft(192);
  btn_Cancel->SetLeft(276);
  OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
}

// Refuses OK without a selection. The modal result must go back to mrNone as well, or the dialog
// would still count as answered. Execute relies on this when it uses the selected row as an index.
void TClassSelectForm::FormCloseQuery(TObject*, bool& canClose) {
  if (ModalResult() == mrOk && SelectedRow() < 0) {
    ShowMessageDlg(u8(SClassSelectNone), mtError, MsgBtn(mbOK));
    canClose = false;
    SetModalResult(mrNone);
  }
}

void TClassSelectForm::lst_ClassesDblClick(TObject*) {
  // A double click beside the icons, with nothing selected, does not close the dialog.
  if (SelectedRow() >= 0) SetModalResult(mrOk);
}

int TClassSelectForm::SelectedRow() const {
  const QList<QListWidgetItem*> selected = lst_Classes->selectedItems();
  // -1 when nothing is selected.
  return selected.isEmpty() ? -1 : lst_Classes->row(selected.front());
}

// Asks the user for one of the classes. False means cancelled or no owner, and chosen is then left
// untouched.
bool TClassSelectForm::Execute(TDsgnrCmdForm* owner, const std::vector<const TClassInfo*>& classes,
                               const TClassInfo*& chosen) {
  if (!owner) return false;
  std::unique_ptr<TClassSelectForm, void (*)(TClassSelectForm*)> dlg(Create<TClassSelectForm>(owner),
                                                                     [](TClassSelectForm* f) { f->Free(); });
  TImageList* images = OrvaImages()->imgl_Components;
  for (const TClassInfo* cls : classes) {
    QString caption;
    int image = -1;
    owner->GetClassCaption(cls, caption, image);
    // Rows are added in the order of classes, so the row number is the index into that vector.
    dlg->lst_Classes->Items()->Add(caption);
    QListWidgetItem* item = dlg->lst_Classes->item(dlg->lst_Classes->count() - 1);
    // The image may be -1 or beyond the list; the row then shows its caption only.
    if (image >= 0 && image < images->Count()) item->setIcon(QIcon(images->Image(image)));
  }
  // Starts without a preselected class, so OK needs a deliberate pick.
  dlg->lst_Classes->clearSelection();
  if (dlg->ShowModal() != mrOk) return false;
  // The row is valid here, because FormCloseQuery does not let the dialog close with mrOk while
  // nothing is selected.
  chosen = classes.at(size_t(dlg->SelectedRow()));
  return true;
}

// ---- TAlignDlg

TAlignDlg::TAlignDlg(TComponent* owner) : TForm(owner) {}

void TAlignDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SmallDialog(this, "رديف كردن", 266);
  rg_Horizontal = AddRadioGroup(this, "rg_Horizontal", " افقي ",
                                {"بدون تغيير", "تنظيم از سمت راست", "تنظيم از وسط", "تنظيم از سمت چپ"}, 8);
  // The first group ends at 8 + 112 = 120, the second at 124 + 112 = 236, where the buttons begin.
  rg_Vertical = AddRadioGroup(this, "rg_Vertical", " عمودي ",
                              {"بدون تغيير", "تنظيم از بالا", "تنظيم از وسط", "تنظيم از پائين"}, 124);
  AddOkCancel(this, btn_OK, btn_Cancel, 236);
}

// Each showing starts from no change in both directions, whatever was chosen before.
void TAlignDlg::DoShow() {
  rg_Horizontal->SetItemIndex(0);
  rg_Vertical->SetItemIndex(0);
  TForm::DoShow();
}

int TAlignDlg::GetAlignFlags() const {
  // Combines one horizontal and one vertical bit. Items 1 and 2 give 1 and 16, together 17; item 0
  // or no item adds nothing, so two unchanged directions give 0. The tables follow the item order
  // of the two groups.
  static const int horizontal[] = {0, 1, 2, 4}, vertical[] = {0, 8, 16, 32};
  const int h = rg_Horizontal->ItemIndex(), v = rg_Vertical->ItemIndex();
  return (h > 0 && h < 4 ? horizontal[h] : 0) | (v > 0 && v < 4 ? vertical[v] : 0);
}

// ---- TSizeDlg

TSizeDlg::TSizeDlg(TComponent* owner) : TForm(owner) {}

void TSizeDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SmallDialog(this, "تغيير اندازه", 222);
  rg_Width = AddRadioGroup(this, "rg_Width", " عرض ", {"بدون تغيير", "تغيير به كوچكترين عرض", "تغيير به بزرگترين عرض"},
                           8);
  // Three items make a group 90 high: the first ends at 98, the second at 102 + 90 = 192, the top
  // of the buttons.
  rg_Height = AddRadioGroup(this, "rg_Height", " ارتفاع ",
                            {"بدون تغيير", "تغيير به كوچكترين ارتفاع", "تغيير به بزرگترين ارتفاع"}, 102);
  AddOkCancel(this, btn_OK, btn_Cancel, 192);
}

// As in TAlignDlg, each showing begins with no change for both dimensions.
void TSizeDlg::DoShow() {
  rg_Width->SetItemIndex(0);
  rg_Height->SetItemIndex(0);
  TForm::DoShow();
}

// The item index is the mode: 0 leaves the width, 1 takes the smallest, 2 the largest. An index of
// -1 for no item counts as 0; the height below works alike.
int TSizeDlg::WidthMode() const { return std::max(0, rg_Width->ItemIndex()); }

int TSizeDlg::HeightMode() const { return std::max(0, rg_Height->ItemIndex()); }
