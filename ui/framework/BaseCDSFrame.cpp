/*
 * Runs the shared behaviour of a data frame with a master dataset and, where there is one, a
 * detail dataset: tool bars, menus and shortcut keys, grids, saving, re-reading, searching and
 * printing. DoCreate loads the stored layout, registers a consumer with the master dataset and
 * then sets up the grids found in that layout. Shortcut keys end in a click on a tool button or
 * menu item, so they follow the same visible and enabled states as the mouse. Grid lookups are
 * cached until a definition changes, and dialogs are built on first use. The consumer must leave
 * the dataset before the frame is destroyed.
 */
#include "ui/framework/BaseCDSFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdControls.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdPopUpMenu.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DB.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BandReport.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/GridToExcel.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/SearchDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <QFile>
#include <QPixmap>

// The registered name is the member's own identifier turned into text, so renaming a member also
// renames it for whatever looks it up by name. Stored text that uses the old name has to change
// along with it.
#define VIVUR_FIELD(n) b.MemberField(#n, &TBaseCDSFrame::n)
#define VIVUR_HANDLER(n) b.Method(#n, &TBaseCDSFrame::n)
VIVUR_DEFINE_CLASS(TBaseCDSFrame, TChildFrame, nullptr, [](TClassBuilder<TBaseCDSFrame>& b) {
  VIVUR_FIELD(tb_Master);
  VIVUR_FIELD(tb_Detail);
  VIVUR_FIELD(btn_Last);
  VIVUR_FIELD(btn_Next);
  VIVUR_FIELD(btn_Prev);
  VIVUR_FIELD(btn_First);
  VIVUR_FIELD(btn_Jump);
  VIVUR_FIELD(btn_ClearField);
  VIVUR_FIELD(btn_Delete);
  VIVUR_FIELD(btn_Insert);
  VIVUR_FIELD(btn_GridEdit);
  VIVUR_FIELD(btn_EditByDlg);
  VIVUR_FIELD(btn_View);
  VIVUR_FIELD(btn_Refresh);
  VIVUR_FIELD(btn_CancelUpdates);
  VIVUR_FIELD(btn_ApplyUpdates);
  VIVUR_FIELD(btn_SaveAndNew);
  VIVUR_FIELD(btn_Print);
  VIVUR_FIELD(btn_Excel);
  VIVUR_FIELD(btn_Options);
  VIVUR_FIELD(btn_LastPage);
  VIVUR_FIELD(btn_NextPage);
  VIVUR_FIELD(btn_PrevPage);
  VIVUR_FIELD(btn_FirstPage);
  VIVUR_FIELD(sep_Jump);
  VIVUR_FIELD(sep_RecNav);
  VIVUR_FIELD(sep_Edit);
  VIVUR_FIELD(sep_Options);
  VIVUR_FIELD(sep_Page);
  VIVUR_FIELD(btn_DetLast);
  VIVUR_FIELD(btn_DetNext);
  VIVUR_FIELD(btn_DetPrev);
  VIVUR_FIELD(btn_DetFirst);
  VIVUR_FIELD(btn_DetJump);
  VIVUR_FIELD(btn_DetClearField);
  VIVUR_FIELD(btn_DetDelete);
  VIVUR_FIELD(btn_DetInsert);
  VIVUR_FIELD(btn_DetGridEdit);
  VIVUR_FIELD(btn_DetEditByDlg);
  VIVUR_FIELD(btn_DetView);
  VIVUR_FIELD(btn_DetRefresh);
  VIVUR_FIELD(pnl_PageNum);
  VIVUR_FIELD(lbl_PageNum);
  VIVUR_FIELD(edt_PageNum);
  VIVUR_FIELD(OptionsMenu);
  VIVUR_FIELD(JumpMenu);
  VIVUR_FIELD(DetJumpMenu);
  VIVUR_FIELD(RefreshMenu);
  VIVUR_FIELD(mi_AutoApply);
  VIVUR_FIELD(mi_LowPacketRecords);
  VIVUR_FIELD(mi_MediumPacketRecords);
  VIVUR_FIELD(mi_HighPacketRecords);
  VIVUR_FIELD(mi_NoPacketRecords);
  VIVUR_FIELD(mi_Jump);
  VIVUR_FIELD(mi_Find);
  VIVUR_FIELD(mi_FindNext);
  VIVUR_FIELD(mi_Replace);
  VIVUR_FIELD(mi_DetJump);
  VIVUR_FIELD(mi_DetFind);
  VIVUR_FIELD(mi_DetFindNext);
  VIVUR_FIELD(mi_DetReplace);
  VIVUR_FIELD(mi_Refresh);
  VIVUR_FIELD(mi_UndoLastChange);
  VIVUR_FIELD(mi_RevertRecord);
  VIVUR_FIELD(imgl_CDSFrame);
  VIVUR_HANDLER(btn_LastClick);
  VIVUR_HANDLER(btn_NextClick);
  VIVUR_HANDLER(btn_PrevClick);
  VIVUR_HANDLER(btn_FirstClick);
  VIVUR_HANDLER(btn_ClearFieldClick);
  VIVUR_HANDLER(btn_DeleteClick);
  VIVUR_HANDLER(btn_InsertClick);
  VIVUR_HANDLER(btn_GridEditClick);
  VIVUR_HANDLER(btn_RefreshClick);
  VIVUR_HANDLER(btn_CancelUpdatesClick);
  VIVUR_HANDLER(btn_ApplyUpdatesClick);
  VIVUR_HANDLER(btn_PrintClick);
  VIVUR_HANDLER(btn_ExcelClick);
  VIVUR_HANDLER(btn_LastPageClick);
  VIVUR_HANDLER(btn_NextPageClick);
  VIVUR_HANDLER(btn_PrevPageClick);
  VIVUR_HANDLER(btn_FirstPageClick);
  VIVUR_HANDLER(edt_PageKeyPress);
  VIVUR_HANDLER(btn_DetLastClick);
  VIVUR_HANDLER(btn_DetNextClick);
  VIVUR_HANDLER(btn_DetPrevClick);
  VIVUR_HANDLER(btn_DetFirstClick);
  VIVUR_HANDLER(btn_DetClearFieldClick);
  VIVUR_HANDLER(btn_DetDeleteClick);
  VIVUR_HANDLER(btn_DetInsertClick);
  VIVUR_HANDLER(btn_DetGridEditClick);
  VIVUR_HANDLER(btn_DetRefreshClick);
  VIVUR_HANDLER(mi_AutoApplyClick);
  VIVUR_HANDLER(mi_PacketRecordsClick);
  VIVUR_HANDLER(OptionsMenuPopup);
  VIVUR_HANDLER(mi_JumpClick);
  VIVUR_HANDLER(mi_FindClick);
  VIVUR_HANDLER(mi_FindNextClick);
  VIVUR_HANDLER(mi_DetJumpClick);
  VIVUR_HANDLER(mi_DetFindClick);
  VIVUR_HANDLER(mi_DetFindNextClick);
  VIVUR_HANDLER(RefreshMenuPopup);
  VIVUR_HANDLER(mi_UndoLastChangeClick);
  VIVUR_HANDLER(mi_RevertRecordClick);
})
#undef VIVUR_FIELD
#undef VIVUR_HANDLER

namespace {

// The pictures of the shared image list, by image index.
constexpr int kCDSFrameImages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 20, 21, 27, 28, 87};

// The shared list is filled only while it is empty, so later frames that use the same list return
// at once. An image's position in the list has to equal its image index, which is why the gaps in
// the table are filled with blanks.
void loadCDSFrameImages(TImageList* list) {
  if (!list || list->Count() > 0)
    return;
  FrameworkFormText("TBaseCDSFrame");  // the resources are registered with the forms
  // Gathered in a list of their own and taken over in one step: the bars
  // that show the list's images update their buttons once, not per image.
  TImageList images(nullptr);
  images.SetWidth(list->Width());
  images.SetHeight(list->Height());
  // Takes the last entry as the highest index, so the table has to stay in ascending order.
  const int last = kCDSFrameImages[std::size(kCDSFrameImages) - 1];
  QPixmap blank(list->Width(), list->Height());
  blank.fill(Qt::transparent);
  size_t next = 0;
  for (int i = 0; i <= last; ++i) {
    // The table is walked in step with i. At i = 13 the next entry is 14, so a blank is added and
    // next stays where it is until i reaches 14. An entry out of order would never match, and the
    // entries after it would be blank too.
    if (next < std::size(kCDSFrameImages) && kCDSFrameImages[next] == i) {
      // The number in the file name has at least two digits: index 7 gives 07.xpm and index 87
      // gives 87.xpm.
      QPixmap p(QStringLiteral(":/frameworkforms/cdsframe/%1.xpm").arg(i, 2, 10, QLatin1Char('0')));
      // A picture that cannot be loaded still takes its place as a blank, otherwise the later
      // images would move down by one index.
      images.Add(p.isNull() ? blank : p);
      ++next;
    } else {
      images.Add(blank);
    }
  }
  list->Assign(&images);
}

// Null counts as not usable, so callers can pass a bar or button without testing it first.
bool usable(const TControl* c) { return c && c->Visible() && c->Enabled(); }

// The walk starts at c itself, so a control counts as inside itself. A null c gives false, and so
// does a null parent, because the loop ends before it could compare against null.
bool inside(const TControl* c, const TWinControl* parent) {
  for (const TControl* p = c; p; p = p->Parent())
    if (p == parent)
      return true;
  return false;
}

}  // namespace

// ---- reading stored definitions ----

bool IsFormDefClassAllowed(const TClassInfo& cls) {
  RegisterZfdControls();
  // The designable controls are the Zfd classes, the rich-text frame, the
  // platform's tab sheet and the platform classes they publish as
  // sub-objects; nothing that runs code of its own on load (data modules,
  // datasets, data definitions, forms other than the definition's root).
  static const char* const kPlatformParts[] = {"TNoScalePanel", "TFormSpec", "TDBRichEditFrame", "TTabSheet"};
  const QString& name = cls.Name;
  // The test is a case-sensitive prefix: a new control class whose name starts this way can be
  // loaded from definitions without an entry in the list. The names in the list must match in
  // full.
  if (name.startsWith(QLatin1String("TZfd")) || name.startsWith(QLatin1String("TZFG")))
    return true;
  for (const char* p : kPlatformParts)
    if (name == QLatin1String(p))
      return true;
  return false;
}

namespace {

// The class filter is set in the constructor, so it is in force before the first component is
// read.
class TFormDefReader : public TZfdReader {
 public:
  TFormDefReader() { AllowClass = IsFormDefClassAllowed; }
};

}  // namespace

// The root must already exist and is filled in place. The reader lives for this one call, so
// onFindInstance is used only while the text is being read.
void ReadFormDefText(const QString& text, TComponent* root, const TFindComponentInstanceEvent& onFindInstance) {
  TFormDefReader reader;
  reader.OnFindComponentInstance = onFindInstance;
  reader.ReadRoot(text, root);
}

// ---- construction ----

TBaseCDSFrame::TBaseCDSFrame(TComponent* owner, TOrvaCDS* zfdCDS, int zfdNum, TParentForm* parentForm,
                             TChildFrame* parentFrame, int imageIndex)
    : TChildFrame(owner, parentForm, parentFrame, imageIndex), ZfdCDS(zfdCDS), zfdNum_(zfdNum) {
  // FrameKeyDown looks at EscCloses when Esc is pressed; a derived frame that clears it is not
  // closed by that key.
  HandlesKeys = true;
  EscCloses = true;
}

TBaseCDSFrame::~TBaseCDSFrame() = default;

QStringList TBaseCDSFrame::DfmResources() const {
  return TChildFrame::DfmResources() << FrameworkFormText("TBaseCDSFrame");
}

void TBaseCDSFrame::AfterConstruction() {
  RegisterZfdControls();
  TChildFrame::AfterConstruction();
}

// Puts the frame into its design state. With DesignInstance set, the grid lookups return null,
// RefreshData does nothing and CloseQuery agrees at once. The number is stored directly and not
// through SetZfdNum, which would also start the deferred creation.
void TBaseCDSFrame::CreateForDesign(TBaseCDSFrame*, TOrvaCDS* zfdCDS, int zfdNum, bool skipFormDef) {
  DesignInstance = true;
  SkipFormDef = skipFormDef;
  ZfdCDS = zfdCDS;
  zfdNum_ = zfdNum;
  ParentForm = nullptr;
  ParentFrame = nullptr;
  ImageIndex = -1;
}

// MadeInDesigner makes DoCreate leave out LoadFrameDfm, and the frame starts with no dataset and
// number 0.
void TBaseCDSFrame::CreateInDesigner(TBaseCDSFrame* masterFrame) {
  MadeInDesigner = true;
  CreateForDesign(masterFrame, nullptr, 0, true);
}

void TBaseCDSFrame::BeforeDestruction() {
  // The dataset must not call back into a frame that is going.
  DetachConsumer();
  TChildFrame::BeforeDestruction();
}

// Mode 2 is the one that stands for no automatic creation. Turning automatic creation on resets
// only that mode, so a frame in mode 1, for example, stays in mode 1.
void TBaseCDSFrame::SetAutoCreate(bool autoCreate) {
  if (!autoCreate)
    CreateMode = 2;
  else if (CreateMode == 2)
    CreateMode = 0;
}

void TBaseCDSFrame::SetZfdNum(int value) {
  // Once the form definition is loaded the number is fixed: setting the same value again is
  // accepted silently and a different one throws. Before that, the number is stored first and the
  // deferred creation runs after it.
  if (FormDefLoaded) {
    if (value == zfdNum_)
      return;
    throw Exception(u(SCannotChangeZfdNum));
  }
  zfdNum_ = value;
  RunDeferredCreate();
}

// ---- the creation step ----

void TBaseCDSFrame::findFilterButton() {
  // The master bar is searched before the detail bar, and the first visible button with the filter
  // picture wins. FilterButton is what Ctrl+F3 clicks; if none is found here it is left as it was,
  // and ClickButton ignores a null.
  for (TToolBar* bar : {tb_Master, tb_Detail}) {
    if (!bar)
      continue;
    for (int i = 0; i < bar->ButtonCount(); ++i) {
      TToolButton* b = bar->Buttons(i);
      if (b->Visible() && b->ImageIndex() == FilterImageIndex && b->Style() != tbsSeparator &&
          b->Style() != tbsDivider) {
        FilterButton = b;
        // The shortcut is added only to a hint that has text, so a button without a hint does not
        // start showing the bare suffix.
        if (!b->Hint().isEmpty())
          b->SetHint(b->Hint() + QLatin1String(SFilterShortCutSuffix));
        return;
      }
    }
  }
}

void TBaseCDSFrame::DoCreate() {
  // The order matters below. The layout has to be loaded before setupGrids can find grids in it,
  // and setupGrids may hide buttons, so the page number panel is placed after it.
  loadCDSFrameImages(imgl_CDSFrame);
  findFilterButton();
  if (!MadeInDesigner)
    LoadFrameDfm();
  AttachConsumer();
  SetupPacketMenu();
  setupGrids();
  if (DesignInstance) {
    // With the bars disabled, ClickBarButton and ClickBarMenuItem refuse too, so the shortcuts
    // that go through them do nothing in a preview.
    tb_Master->SetEnabled(false);
    tb_Detail->SetEnabled(false);
  }
  placePageNumPanel();
  TChildFrame::DoCreate();
}

void TBaseCDSFrame::setupGrids() {
  TZfdDBGrid* mst = GetMstGrid();
  TZfdDBGrid* det = GetDetGrid();
  // Grids in the layout that are neither the master's nor the detail's have no edit button of
  // their own. They are set to whole-row selection without editing.
  if (TDynamicCDS* frameCDS = GetFrameCDS(); frameCDS && !DesignInstance) {
    std::vector<TComponent*> grids;
    frameCDS->ExtractCompList(&TZfdDBGrid::StaticClassInfo(), QString(), nullptr, nullptr,
                              [this](TComponent* c) { return inside(dynamic_cast<TControl*>(c), GetDfmParent()); },
                              grids);
    for (TComponent* c : grids) {
      // The cast relies on ExtractCompList having been asked for this class only.
      auto* g = static_cast<TZfdDBGrid*>(c);
      if (g == mst || g == det)
        continue;
      g->SetOptions((g->Options() & ~(1u << dgEditing)) | (1u << dgRowSelect) | (1u << dgAlwaysShowSelection));
    }
  }
  // The first grid found becomes the start control unless one is already set, so the call for the
  // master has to come before the one for the detail. A missing grid hides its edit button, except
  // in a design instance, where the grid lookups return null in any case.
  auto setup = [this](TZfdDBGrid* grid, TToolButton* editButton) {
    if (grid) {
      if (!StartControl)
        StartControl = grid;
      grid->SetOptions(grid->Options() | (1u << dgAlwaysShowSelection));
      applyGridEdit(grid, editButton->Down());
    } else if (!DesignInstance) {
      editButton->SetVisible(false);
    }
  };
  setup(mst, btn_GridEdit);
  setup(det, btn_DetGridEdit);
  // Frames press or raise the edit buttons after this setup, once they know
  // the user's rights: whatever moves a button, its grid follows it.
  if (!DesignInstance) {
    // The button is the context object, so the connection ends with the button. When setGridEdit
    // itself moves the button, this second call to applyGridEdit finds the options already right
    // and returns.
    QObject::connect(btn_GridEdit, &QAbstractButton::toggled, btn_GridEdit,
                     [this](bool on) { applyGridEdit(GetMstGrid(), on); });
    QObject::connect(btn_DetGridEdit, &QAbstractButton::toggled, btn_DetGridEdit,
                     [this](bool on) { applyGridEdit(GetDetGrid(), on); });
  }
  // Without a detail dataset its tool bar has nothing to drive, and the
  // keys go to the master's.
  if (!GetDetDSD() && !DesignInstance)
    tb_Detail->SetVisible(false);
  // With neither grid there is nothing to export and nothing to hang the popup menu on.
  if (!mst && !det) {
    btn_Excel->SetVisible(false);
    return;
  }
  // One menu is built and goes to one grid: the detail's if it has no popup menu yet, otherwise
  // the master's if that has none. If both are missing a menu, only the detail grid gets this one.
  // When neither can take it, the menu is freed.
  auto* menu = new TZfdPopUpMenu(this);
  menu->AddToolBarButtons(tb_Master);
  menu->AddToolBarButtons(tb_Detail);
  if (det && !det->PopupMenu())
    det->SetPopupMenu(menu);
  else if (mst && !mst->PopupMenu())
    mst->SetPopupMenu(menu);
  else
    menu->Free();
}

void TBaseCDSFrame::AttachConsumer() {
  // The master dataset is required here; without one the creation step stops with an exception.
  TOrvaCDS* mst = GetMstCDS();
  if (!mst)
    throw Exception(u(SMstCDSNotAssigned));
  // Attaching again first removes the earlier consumer, so the dataset does not keep a pointer to
  // an object that the next line replaces.
  DetachConsumer();
  Consumer = std::make_unique<TOrvaCDSConsumer>();
  Consumer->MenuItem = mi_AutoApply;
  Consumer->ToolButton1 = btn_CancelUpdates;
  Consumer->ToolButton2 = btn_ApplyUpdates;
  Consumer->OnRecCountChange = OnRecCountChanged;
  // OnPageChanged is looked up when the event comes, so a handler assigned or replaced after
  // attaching is still used. The record count and auto-apply handlers are taken as they stand now.
  Consumer->OnPageChange = [this](TOrvaCDS* ds) {
    if (OnPageChanged)
      OnPageChanged(ds);
  };
  Consumer->OnAutoApplyChange = OnAutoApplyChanged;
  mst->AddConsumer(Consumer.get());
}

void TBaseCDSFrame::DetachConsumer() {
  // The dataset was given a plain pointer, so the consumer is removed from it before it is
  // destroyed. GetMstCDS must still return the dataset that was used in AttachConsumer. A second
  // call does nothing.
  if (!Consumer)
    return;
  if (TOrvaCDS* mst = GetMstCDS())
    mst->RemoveConsumer(Consumer.get());
  Consumer.reset();
}

void TBaseCDSFrame::SetupPacketMenu() {
  // Tag carries the page size: mi_PacketRecordsClick reads it to set the dataset, and
  // OptionsMenuPopup compares it to place the check mark. mi_NoPacketRecords is not touched here
  // and keeps the Tag it has.
  const std::pair<TMenuItem*, int> items[] = {{mi_LowPacketRecords, GetLowPacketRecords()},
                                              {mi_MediumPacketRecords, GetMediumPacketRecords()},
                                              {mi_HighPacketRecords, GetHighPacketRecords()}};
  for (const auto& [item, size] : items) {
    item->Tag = size;
    item->SetCaption(FormatV(u(SPacketRecordsCaption), size));
  }
}

void TBaseCDSFrame::placePageNumPanel() {
  if (!pnl_PageNum || !tb_Master)
    return;
  // The bar lays out its buttons only: the panel goes after the last one.
  int edge = 0;
  const bool rtl = tb_Master->UseRightToLeftAlignment();
  for (int i = 0; i < tb_Master->ButtonCount(); ++i) {
    TToolButton* b = tb_Master->Buttons(i);
    if (!b->Visible())
      continue;
    // Left to right, edge is the rightmost end: buttons ending at 200 and 224 put the panel at
    // 224. Right to left, it is the leftmost start, with 0 meaning none seen yet: a start at 300
    // and a panel 60 wide give 240. Hidden buttons do not count.
    edge = rtl ? (edge == 0 ? b->Left() : std::min(edge, b->Left())) : std::max(edge, b->Left() + b->Width());
  }
  pnl_PageNum->SetTop(0);
  pnl_PageNum->SetLeft(rtl ? std::max(0, edge - pnl_PageNum->Width()) : edge);
}

// ---- grids ----

TZfdDBGrid* TBaseCDSFrame::FindGrid(TDataSetDef* dataSetDef) {
  // Returns the first grid that shows the given definition and lies inside the layout's parent, or
  // null. Callers have to expect null in a design instance or when there is no frame dataset.
  TDynamicCDS* frameCDS = GetFrameCDS();
  if (DesignInstance || !frameCDS || !dataSetDef)
    return nullptr;
  std::vector<TComponent*> list;
  frameCDS->ExtractCompList(&TZfdDBGrid::StaticClassInfo(), QString(), dataSetDef, nullptr,
                            [this](TComponent* c) { return inside(dynamic_cast<TControl*>(c), GetDfmParent()); },
                            list);
  return list.empty() ? nullptr : static_cast<TZfdDBGrid*>(list.front());
}

TZfdDBGrid* TBaseCDSFrame::GetMstGrid() {
  if (DesignInstance)
    return nullptr;
  // The found flag is kept apart from the pointer, so a search that found no grid is remembered as
  // well and not repeated on each call. DataDefChanged clears both.
  if (!mstGridFound_) {
    TDynamicCDS* frameCDS = GetFrameCDS();
    mstGrid_ = frameCDS ? FindGrid(frameCDS->GetDataSetDef(nullptr)) : nullptr;
    mstGridFound_ = true;
  }
  return mstGrid_;
}

TZfdDBGrid* TBaseCDSFrame::GetDetGrid() {
  if (DesignInstance)
    return nullptr;
  if (!detGridFound_) {
    TDynamicCDS* frameCDS = GetFrameCDS();
    TDataSetDef* dsd = GetDetDSD();
    // Without a detail definition the result is null, and that is cached too until
    // DetailDSDChanged or DataDefChanged.
    detGrid_ = frameCDS && dsd ? FindGrid(frameCDS->GetDataSetDef(dsd)) : nullptr;
    detGridFound_ = true;
  }
  return detGrid_;
}

void TBaseCDSFrame::DataDefChanged(TDataDef*) {
  // A changed data definition can replace either grid, so both lookups are dropped; a change of
  // the detail definition alone leaves the master's result valid.
  mstGridFound_ = detGridFound_ = false;
  mstGrid_ = detGrid_ = nullptr;
}

void TBaseCDSFrame::DetailDSDChanged(TDataSetDef*) {
  detGridFound_ = false;
  detGrid_ = nullptr;
}

void TBaseCDSFrame::applyGridEdit(TZfdDBGrid* grid, bool editing) {
  if (!grid)
    return;
  // Editing and whole-row selection exclude each other, so one bit is cleared as the other is set
  // and the remaining options are kept. When nothing would change the grid is left alone.
  const TDBGridOptions o = grid->Options();
  const TDBGridOptions want = editing ? ((o & ~(1u << dgRowSelect)) | (1u << dgEditing))
                                      : ((o & ~(1u << dgEditing)) | (1u << dgRowSelect));
  if (want == o)
    return;
  // The column is put back after the switch so that the user stays in the column they were in.
  const int column = grid->SelectedIndex();
  grid->SetOptions(want);
  grid->SetSelectedIndex(column);
}

void TBaseCDSFrame::setGridEdit(TZfdDBGrid* grid, TToolButton* button, bool editing) {
  if (!grid)
    return;
  // The grid is switched before its button: a toggled signal from SetDown then finds the grid in
  // the wanted state. Without a grid the button is not moved either.
  applyGridEdit(grid, editing);
  button->SetDown(editing);
}

void TBaseCDSFrame::EnterGridEdit() { setGridEdit(GetMstGrid(), btn_GridEdit, true); }
void TBaseCDSFrame::LeaveGridEdit() { setGridEdit(GetMstGrid(), btn_GridEdit, false); }
void TBaseCDSFrame::EnterDetGridEdit() { setGridEdit(GetDetGrid(), btn_DetGridEdit, true); }
void TBaseCDSFrame::LeaveDetGridEdit() { setGridEdit(GetDetGrid(), btn_DetGridEdit, false); }

// ---- dialogs ----

TRecNumLocateDlg* TBaseCDSFrame::CreateMstLocateDlg() { return Create<TRecNumLocateDlg>(this); }

void TBaseCDSFrame::NeedMstLocateDlg() {
  // The dialog is built on first use and then kept, so code that fills it must do so before each
  // showing, as the jump handlers do.
  if (!mstLocateDlg_)
    mstLocateDlg_ = CreateMstLocateDlg();
}

void TBaseCDSFrame::NeedDetLocateDlg() {
  if (!detLocateDlg_)
    detLocateDlg_ = CreateDetLocateDlg();
}

TRecNumLocateDlg* TBaseCDSFrame::GetMstLocateDlg() {
  NeedMstLocateDlg();
  return mstLocateDlg_;
}

TRecNumLocateDlg* TBaseCDSFrame::GetDetLocateDlg() {
  NeedDetLocateDlg();
  return detLocateDlg_;
}

void TBaseCDSFrame::UpdateMstLocateDlg() {
  if (TOrvaCDS* ds = GetMstCDS())
    GetMstLocateDlg()->Fill(ds->GetTotalRecCount(), ds->GetAbsRecNo());
}

void TBaseCDSFrame::UpdateDetLocateDlg() {
  if (TOrvaCDS* ds = GetDetCDS())
    GetDetLocateDlg()->Fill(ds->GetTotalRecCount(), ds->GetAbsRecNo());
}

void TBaseCDSFrame::LocateByRequest(TOrvaCDS* dataSet, bool relative, int count) {
  if (!dataSet)
    return;
  // A relative request is added to the current record: at record 3, -10 gives -7 and ends on
  // record 1. An absolute negative one counts from the end: with 50 records, -1 gives 50 and -3
  // gives 48. An absolute result of 0 or less, such as -60 giving -9, is ignored. No upper limit
  // is applied here.
  int target = 0;
  if (relative) {
    target = dataSet->GetAbsRecNo() + count;
  } else {
    target = count < 0 ? count + dataSet->GetTotalRecCount() + 1 : count;
  }
  if (relative || target > 0)
    dataSet->SetAbsRecNo(std::max(target, 1));
}

void TBaseCDSFrame::MstLocate() {
  bool relative = false;
  int count = 0;
  GetMstLocateDlg()->GetLocateRequest(relative, count);
  LocateByRequest(GetMstCDS(), relative, count);
}

void TBaseCDSFrame::DetLocate() {
  bool relative = false;
  int count = 0;
  GetDetLocateDlg()->GetLocateRequest(relative, count);
  LocateByRequest(GetDetCDS(), relative, count);
}

// ---- saving, cancelling, deleting ----

bool TBaseCDSFrame::ApplyUpdates() {
  // True means that changes were sent and all were accepted. False also covers a missing or closed
  // dataset and having nothing to save, so it does not by itself mean an error.
  TOrvaCDS* ds = GetMstCDS();
  if (!ds || !ds->Active())
    return false;
  // The detail row being typed (a line dialog's) is saved with the rest,
  // not dropped when its dialog closes.
  if (TOrvaCDS* det = GetDetCDS(); det && det != ds && det->Active())
    det->CheckBrowseMode();
  ds->CheckBrowseMode();
  // Tested only after the rows being typed are posted, because posting can be what creates the
  // change.
  if (!ds->Modified() && ds->ChangeCount() == 0)
    return false;
  BeginSaveWait();
  // Ends the wait state on each way out, including an exception from the save.
  Finally end{[this] { EndServerWait(); }};
  ProcessMessages();
  // The result is the number of errors. The change log is merged only when it is 0; otherwise the
  // changes stay pending and can be corrected and sent again.
  const int errors = ds->ApplyUpdates(0);
  if (errors == 0)
    ds->MergeChanges();
  return errors == 0;
}

bool TBaseCDSFrame::CancelUpdates(bool noAsk) {
  // False means there is no dataset or the user answered No. A closed dataset, or one without
  // changes, gives true without a question.
  TOrvaCDS* ds = GetMstCDS();
  if (!ds)
    return false;
  // Posts the row being typed first, so that it counts in ChangeCount and the question is asked
  // for it as well.
  if (ds->Active())
    ds->CheckBrowseMode();
  if (ds->Active() && ds->ChangeCount() > 0 && !noAsk &&
      ShowMessageDlg(u(SCancelUpdatesQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  if (ds->Active())
    ds->CancelUpdates();
  return true;
}

bool TBaseCDSFrame::DeleteRecord() {
  // The conditions make this harmless on a read-only, closed or empty dataset. It asks no
  // question, and true means that the delete was carried out.
  TOrvaCDS* ds = GetMstCDS();
  if (!ds || ds->ReadOnly || !ds->Active() || ds->IsEmpty() || !ds->CanModify())
    return false;
  ds->Delete();
  return true;
}

// ---- re-reading ----

void TBaseCDSFrame::checkPendings(TOrvaCDS* dataSet) {
  // The row in progress is posted first so that it counts as a change, and then the dataset deals
  // with what is pending. Abort leaves the caller through EAbort, so none of its closing and
  // reopening runs while changes remain.
  dataSet->CheckBrowseMode();
  dataSet->CheckUpdatePendings();
  // Whoever answered No keeps the changes: re-reading would drop them.
  if (dataSet->ChangeCount() > 0)
    Abort();
}

void TBaseCDSFrame::refreshLoop(TOrvaCDS* mst, TOrvaCDS* det, int mstRec, int detRec) {
  for (;;) {
    try {
      ProcessMessages();
      // A read that fails leaves the rows and the position as they were.
      mst->ReopenKeeping([&] {
        mst->Close();
        mst->Open();
        mst->SetAbsRecNo(mstRec);
      });
      // The detail row is restored after the master's position. A detRec of 0 means that there was
      // no row to go back to.
      if (det && det->Active() && detRec > 0)
        det->SetRecNo(detRec);
      return;
    } catch (const EAbort&) {
      // EAbort has to be caught before the general handler, which would otherwise treat a quiet
      // cancellation as a server error.
      throw;
    } catch (const Exception& e) {
      // The deadlock is recognised in the original message, before TranslateSrvError can rewrite
      // the text.
      const bool deadlock = e.message().contains(QLatin1String(SDeadlockVictim), Qt::CaseInsensitive);
      QString text = e.message();
      TOrvaCltApp* app = OrvaCltApp();
      // An error that the application cannot translate goes on to the caller unchanged.
      if (!app || !app->TranslateSrvError(text))
        throw;
      if (deadlock) {
        // Yes goes round the loop and reads again with the same saved positions; the number of
        // tries is not limited.
        if (ShowMessageDlg(text + QLatin1String("\r\r") + u(SRetryReadQuestion), mtError,
                           MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes)
          continue;
        Abort();
      }
      ShowMessageDlg(text, mtError, MsgBtn(mbOK));
      // The user has already seen the message, so the caller is left through Abort and not with
      // the original exception.
      Abort();
    }
  }
}

void TBaseCDSFrame::RefreshData(bool closeOnFail) {
  TOrvaCDS* mst = GetMstCDS();
  if (DesignInstance || !mst)
    return;
  // A user who keeps pending changes keeps the frame too: only a failure to
  // read the data closes it.
  checkPendings(mst);
  // The wait state begins only after checkPendings, which may have to ask the user something.
  BeginReadWait();
  Finally end{[this] { EndServerWait(); }};
  TOrvaCDS* det = GetDetCDS();
  // Both positions are taken before the dataset is closed; 0 stands for a dataset that is not
  // open.
  const int mstRec = mst->Active() ? mst->GetAbsRecNo() : 0;
  const int detRec = det && det->Active() ? det->RecNo() : 0;
  try {
    refreshLoop(mst, det, mstRec, detRec);
  } catch (...) {
    // This also runs when refreshLoop aborts, for example after the user declines another try. The
    // frame goes only if CanClose agrees, and the exception is passed on either way.
    if (closeOnFail && CanClose())
      Release();
    throw;
  }
}

// The refresh runs later from the message queue, after the current handler has returned. WParam
// carries closeOnFail as 1 or 0, and WndProc turns it back.
void TBaseCDSFrame::PostRefreshData(bool closeOnFail) { PostMessage(this, WM_REFRESHDATA, closeOnFail ? 1 : 0); }

void TBaseCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == WM_REFRESHDATA) {
    // A posted message has no caller waiting for the outcome, so errors are shown here and do not
    // travel up into the message dispatch.
    try {
      RefreshData(message.WParam != 0);
    } catch (const Exception& e) {
      ShowException(e);
    }
    return;
  }
  TChildFrame::WndProc(message);
}

// ---- cursor ----

void TBaseCDSFrame::SetTempCursor(int cursor) {
  // There is room for one saved cursor, so calls must pair with RestoreCursor. A second call in
  // between would save the temporary cursor as the one to return to.
  savedCursor_ = Screen::Cursor();
  cursorSaved_ = true;
  Screen::SetCursor(cursor);
}

void TBaseCDSFrame::RestoreCursor() {
  // Without a saved cursor this does nothing, so it can be called on a path where SetTempCursor
  // may not have run.
  if (!cursorSaved_)
    return;
  Screen::SetCursor(savedCursor_);
  cursorSaved_ = false;
}

void TBaseCDSFrame::CountDeltaChanges(const QByteArray& delta, int& modified, int& inserted, int& deleted) {
  // The counters are cleared first, so an empty delta gives three zeros and not the caller's old
  // values.
  modified = inserted = deleted = 0;
  if (delta.isEmpty())
    return;
  TClientDataSet ds;
  ds.SetData(delta);
  // Deleted rows are normally hidden in a client dataset, so the filter has to name them. An
  // edited record takes two rows in a delta, the unmodified original and the modified one, and
  // only the second is counted: one edit and one insert give modified 1, inserted 1.
  ds.SetStatusFilter({TUpdateStatus::usModified, TUpdateStatus::usInserted, TUpdateStatus::usDeleted,
                     TUpdateStatus::usUnmodified});
  for (ds.First(); !ds.Eof(); ds.Next()) {
    switch (ds.UpdateStatus()) {
      case TUpdateStatus::usModified: ++modified; break;
      case TUpdateStatus::usInserted: ++inserted; break;
      case TUpdateStatus::usDeleted: ++deleted; break;
      default: break;
    }
  }
}

// ---- close ----

bool TBaseCDSFrame::CloseQuery(bool onlySelf) { return DesignInstance || TChildFrame::CloseQuery(onlySelf); }

void TBaseCDSFrame::AssignFormLook(TCustomForm* form) {
  TChildFrame::AssignFormLook(form);
  // Keeps the form's XML data in the frame, and AssignLookToForm hands it to the next form, so the
  // look survives a change of window. Other kinds of form take part only in the base class's step.
  if (auto* z = dynamic_cast<TZfdForm*>(form))
    FormXMLData = z->XMLData();
}

void TBaseCDSFrame::AssignLookToForm(TCustomForm* form) {
  TChildFrame::AssignLookToForm(form);
  if (auto* z = dynamic_cast<TZfdForm*>(form))
    z->SetXMLData(FormXMLData);
}

// ---- button operations ----

bool TBaseCDSFrame::ClickButton(TToolButton* button) {
  // True says that the click was made, not that the operation behind it succeeded. FrameKeyDown
  // relies on this to decide whether to try the next button.
  if (!usable(button))
    return false;
  button->Click();
  return true;
}

bool TBaseCDSFrame::ClickBarButton(TToolBar* toolBar, TToolButton* button) {
  // The bar is tested as well as the button, so a shortcut cannot reach a button whose bar is
  // hidden or disabled.
  if (!usable(toolBar))
    return false;
  return ClickButton(button);
}

bool TBaseCDSFrame::ClickBarMenuItem(TMenuItem* menuItem, TToolBar* toolBar, TToolButton* button) {
  // The item counts as reachable only through its drop-down button, so that button must be usable
  // and still have the drop-down style.
  if (!usable(toolBar) || !usable(button) || button->Style() != tbsDropDown || !menuItem || !menuItem->Visible() ||
      !menuItem->Enabled())
    return false;
  menuItem->Click();
  return true;
}

// ---- handlers ----

void TBaseCDSFrame::btn_LastClick(TObject*) {
  if (TOrvaCDS* ds = GetMstCDS())
    ds->GotoLastPage();
}
void TBaseCDSFrame::btn_NextClick(TObject*) {
  if (TOrvaCDS* ds = GetMstCDS())
    ds->NextRecord();
}
void TBaseCDSFrame::btn_PrevClick(TObject*) {
  if (TOrvaCDS* ds = GetMstCDS())
    ds->PriorRecord();
}
void TBaseCDSFrame::btn_FirstClick(TObject*) {
  if (TOrvaCDS* ds = GetMstCDS())
    ds->GotoFirstPage();
}
// First and last page share the handlers of the first and last record buttons, which already move
// by page.
void TBaseCDSFrame::btn_LastPageClick(TObject* s) { btn_LastClick(s); }
void TBaseCDSFrame::btn_FirstPageClick(TObject* s) { btn_FirstClick(s); }
void TBaseCDSFrame::btn_NextPageClick(TObject*) {
  if (TOrvaCDS* ds = GetMstCDS())
    ds->GotoNextPage();
}
void TBaseCDSFrame::btn_PrevPageClick(TObject*) {
  if (TOrvaCDS* ds = GetMstCDS())
    ds->GotoPriorPage();
}

void TBaseCDSFrame::edt_PageKeyPress(TObject*, QChar& Key) {
  if (Key != QLatin1Char('\r'))
    return;
  // Clearing the key marks Enter as used, so the edit box does not process it further. A page
  // number of 0 or less is ignored.
  Key = QChar();
  TOrvaCDS* ds = GetMstCDS();
  const int page = edt_PageNum->GetAsInteger();
  if (ds && page > 0)
    ds->GotoPage(page);
}

void TBaseCDSFrame::btn_DetLastClick(TObject*) {
  if (TOrvaCDS* ds = GetDetCDS())
    ds->GotoLastPage();
}
void TBaseCDSFrame::btn_DetNextClick(TObject*) {
  if (TOrvaCDS* ds = GetDetCDS())
    ds->NextRecord();
}
void TBaseCDSFrame::btn_DetPrevClick(TObject*) {
  if (TOrvaCDS* ds = GetDetCDS())
    ds->PriorRecord();
}
void TBaseCDSFrame::btn_DetFirstClick(TObject*) {
  if (TOrvaCDS* ds = GetDetCDS())
    ds->GotoFirstPage();
}

void TBaseCDSFrame::insertInto(TOrvaCDS* ds, TToolButton* gridEdit, TToolButton* editByDlg) {
  if (!ds || !ds->Active() || ds->ReadOnly || !ds->CanModify())
    return;
  // The new row is opened first. With grid editing off it is then offered in the edit dialog
  // through that button's click; with grid editing on the user types straight into the grid.
  ds->Insert();
  if (!gridEdit->Down())
    ClickButton(editByDlg);
}

void TBaseCDSFrame::btn_InsertClick(TObject*) { insertInto(GetMstCDS(), btn_GridEdit, btn_EditByDlg); }
void TBaseCDSFrame::btn_DetInsertClick(TObject*) { insertInto(GetDetCDS(), btn_DetGridEdit, btn_DetEditByDlg); }

void TBaseCDSFrame::btn_DeleteClick(TObject*) { DeleteRecord(); }

void TBaseCDSFrame::btn_DetDeleteClick(TObject*) {
  TOrvaCDS* ds = GetDetCDS();
  if (ds && !ds->ReadOnly && ds->Active() && !ds->IsEmpty() && ds->CanModify())
    ds->Delete();
}

void TBaseCDSFrame::btn_GridEditClick(TObject*) {
  // The button has already changed when the click arrives, so Down tells the state the user wants.
  if (btn_GridEdit->Down())
    EnterGridEdit();
  else
    LeaveGridEdit();
}

void TBaseCDSFrame::btn_DetGridEditClick(TObject*) {
  if (btn_DetGridEdit->Down())
    EnterDetGridEdit();
  else
    LeaveDetGridEdit();
}

void TBaseCDSFrame::btn_RefreshClick(TObject*) { RefreshData(true); }
// The detail is re-read by way of the master, so both refresh buttons do the same, and a failed
// read may close the frame.
void TBaseCDSFrame::btn_DetRefreshClick(TObject*) { RefreshData(true); }
void TBaseCDSFrame::btn_ApplyUpdatesClick(TObject*) { ApplyUpdates(); }
void TBaseCDSFrame::btn_CancelUpdatesClick(TObject*) { CancelUpdates(false); }

void TBaseCDSFrame::btn_PrintClick(TObject*) {
  TPrnTemplate* tmpl = CreatePrnTemplate();
  if (!tmpl) {
    ShowMessageDlg(u(SOverrideCreatePrnTemplate), mtError, MsgBtn(mbOK));
    return;
  }
  // Preview and background print take the template over and set it nil.
  struct TemplateGuard {
    TPrnTemplate*& t;
    ~TemplateGuard() {
      if (t)
        t->Free();
    }
  } guard{tmpl};
  PreparePrnTemplate(tmpl);
  int result = mrCancel;
  {
    // The dialog lives only in this block, so it is gone before the template runs. Cancel returns
    // before ApplySetup, and the choices made in the dialog are then not applied.
    std::unique_ptr<TZpdPrintDlg, void (*)(TZpdPrintDlg*)> dlg(CreatePrnDlg(), [](TZpdPrintDlg* d) { d->Free(); });
    if (!dlg) {
      ShowMessageDlg(u(SOverrideCreatePrnDlg), mtError, MsgBtn(mbOK));
      return;
    }
    dlg->LoadSetup(this, tmpl);
    result = dlg->ShowModal();
    if (result == mrCancel)
      return;
    dlg->ApplySetup(tmpl);
  }
  // Only a default: a main window set by PreparePrnTemplate or the dialog is kept.
  if (!tmpl->MainWindow)
    tmpl->MainWindow = ParentForm;
  // A preview docks under the screen that asked for it.
  tmpl->Report->PreviewStandalone = false;
  tmpl->Report->PreviewParentFrame = this;
  RunPrnTemplate(tmpl, result);
}

void TBaseCDSFrame::btn_ExcelClick(TObject*) {
  // The master grid has priority, and the detail grid is exported only when there is no master
  // grid.
  TZfdDBGrid* grid = GetMstGrid();
  if (!grid)
    grid = GetDetGrid();
  if (grid)
    ExportGridToExcel(this, grid);
}

void TBaseCDSFrame::btn_ClearFieldClick(TObject*) { ClearField(GetMstCDS()); }
void TBaseCDSFrame::btn_DetClearFieldClick(TObject*) { ClearField(GetDetCDS()); }

void TBaseCDSFrame::ClearField(TDataSet* dataSet) {
  if (!dataSet || !dataSet->Active() || !dataSet->CanModify())
    return;
  // Clearing needs an existing row in browse state, or a row already being edited or inserted.
  const TDataSetState state = dataSet->State();
  const bool browse = state == TDataSetState::dsBrowse;
  if (!(browse && !dataSet->IsEmpty()) && state != TDataSetState::dsEdit && state != TDataSetState::dsInsert)
    return;
  TCustomForm* form = ParentForm ? static_cast<TCustomForm*>(nullptr) : nullptr;
  // The walk goes on to the top and keeps the last form it meets, so with nested forms the
  // outermost one tells which control is active.
  for (TWinControl* p = Parent(); p; p = p->Parent())
    if (auto* f = dynamic_cast<TCustomForm*>(p))
      form = f;
  TWinControl* active = form ? form->ActiveControl() : nullptr;
  TField* field = nullptr;
  // A radio button inside a group has the focus itself, but the link to the field belongs to its
  // parent.
  if (auto* radio = dynamic_cast<TRadioButton*>(active))
    active = radio->Parent();
  if (auto* grid = dynamic_cast<TDBGrid*>(active))
    field = grid->SelectedField();
  else if (auto* holder = dynamic_cast<TFieldLinkHolder*>(active))
    field = holder->DataLink()->Field();
  // The focus may be in a control of the other dataset; the button of one dataset must not clear a
  // field of the other.
  if (!field || field->DataSet() != dataSet)
    return;
  // A lookup field only shows a value found through its key, so the key is what gets cleared. With
  // several keys the first is taken: "A;B" gives "A". The read-only test that follows then applies
  // to the key field.
  if (field->FieldKind == TFieldKind::fkLookup) {
    field = dataSet->FindField(field->KeyFields.section(QLatin1Char(';'), 0, 0));
    if (!field)
      return;
  }
  if (field->ReadOnly)
    return;
  if (ShowMessageDlg(FormatV(u(SClearFieldQuestion), field->DisplayName()), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // From browse state the change is a complete edit and is posted at once. A row already in edit
  // or insert is left open, so the user can still cancel it with the rest.
  if (browse) {
    dataSet->Edit();
    field->Clear();
    dataSet->Post();
  } else {
    field->Clear();
  }
}

void TBaseCDSFrame::mi_AutoApplyClick(TObject*) {
  if (TOrvaCDS* ds = GetMstCDS())
    ds->SetAutoApply(!ds->AutoApply);
}

void TBaseCDSFrame::mi_PacketRecordsClick(TObject* Sender) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  TOrvaCDS* ds = GetMstCDS();
  if (!item || !ds)
    return;
  item->SetChecked(true);
  // A closed dataset just keeps the size for its next opening.
  if (!ds->Active()) {
    ds->PacketRecords = item->Tag;
    return;
  }
  // The absolute record number survives the new page size.
  checkPendings(ds);
  const int rec = ds->GetAbsRecNo();
  ds->Close();
  ds->PacketRecords = item->Tag;
  ds->Page = 1;
  // Opens the page that holds the old record: with 20 per page, record 45 gives 44 / 20 + 1 = 3
  // and record 40 gives page 2. A rec of 0 is raised to 1 and gives page 1. A Tag of 0 or less
  // leaves page 1, set just above.
  if (item->Tag > 0)
    ds->Page = (std::max(rec, 1) - 1) / item->Tag + 1;
  ds->Open();
  ds->SetAbsRecNo(rec);
}

void TBaseCDSFrame::OptionsMenuPopup(TObject*) {
  TOrvaCDS* ds = GetMstCDS();
  if (!ds)
    return;
  // The marks are worked out from the dataset at each opening, so they show the size in force even
  // after a size change that was broken off.
  for (TMenuItem* item : {mi_LowPacketRecords, mi_MediumPacketRecords, mi_HighPacketRecords, mi_NoPacketRecords})
    item->SetChecked(item->Tag == ds->PacketRecords);
}

void TBaseCDSFrame::mi_JumpClick(TObject*) {
  if (!GetMstCDS())
    return;
  // The dialog is kept between uses, so the record count and position are filled in anew before it
  // is shown.
  UpdateMstLocateDlg();
  if (GetMstLocateDlg()->ShowModal() == mrOk)
    MstLocate();
}

void TBaseCDSFrame::mi_DetJumpClick(TObject*) {
  if (!GetDetCDS())
    return;
  UpdateDetLocateDlg();
  if (GetDetLocateDlg()->ShowModal() == mrOk)
    DetLocate();
}

TSearchDlg* TBaseCDSFrame::CreateMstSearchDlg() { return Create<TSearchDlg>(this); }

TSearchDlg* TBaseCDSFrame::needSearchDlg(TSearchDlg*& dlg, bool detail) {
  // dlg refers to the frame's own member, so the dialog created below is kept for the next call.
  // When the dataset has no definition, null is returned and nothing is kept, so a later call
  // tries again; runSearch accepts the null.
  if (dlg)
    return dlg;
  TOrvaCDS* ds = detail ? GetDetCDS() : GetMstCDS();
  TDynamicCDS* frameCDS = GetFrameCDS();
  TDataSetDef* def = ds && frameCDS ? frameCDS->FindDataSetDef(ds) : nullptr;
  if (!def)
    return nullptr;
  dlg = detail ? CreateDetSearchDlg() : CreateMstSearchDlg();
  dlg->LoadFields(def, detail ? DetSearchField : MstSearchField);
  return dlg;
}

TSearchDlg* TBaseCDSFrame::GetMstSearchDlg() { return needSearchDlg(mstSearchDlg_, false); }
TSearchDlg* TBaseCDSFrame::GetDetSearchDlg() { return needSearchDlg(detSearchDlg_, true); }

void TBaseCDSFrame::runSearch(TSearchDlg* dlg, TOrvaCDS* dataSet, TOrvaCDSLocateInf& kept) {
  if (!dlg || !dataSet || dlg->ShowModal() != mrOk)
    return;
  // The criteria are copied out of the dialog so that Find Next can repeat the search without
  // opening it.
  kept = dlg->LocateInf;
  dataSet->SearchAndTell(false, kept);
}

void TBaseCDSFrame::mi_FindClick(TObject*) { runSearch(GetMstSearchDlg(), GetMstCDS(), MstLocateInf); }
void TBaseCDSFrame::mi_DetFindClick(TObject*) { runSearch(GetDetSearchDlg(), GetDetCDS(), DetLocateInf); }

void TBaseCDSFrame::mi_FindNextClick(TObject*) {
  // Does nothing until a kept search is marked active.
  if (TOrvaCDS* ds = GetMstCDS(); ds && MstLocateInf.Active)
    ds->SearchAndTell(true, MstLocateInf);
}

void TBaseCDSFrame::mi_DetFindNextClick(TObject*) {
  if (TOrvaCDS* ds = GetDetCDS(); ds && DetLocateInf.Active)
    ds->SearchAndTell(true, DetLocateInf);
}

void TBaseCDSFrame::RefreshMenuPopup(TObject*) {
  TOrvaCDS* mst = GetMstCDS();
  // Undo goes by the master's change count, while the revert item looks at the current row of the
  // detail, or of the master when there is no detail.
  mi_UndoLastChange->SetEnabled(mst && mst->Active() && mst->ChangeCount() > 0);
  TOrvaCDS* ds = GetDetCDS();
  if (!ds)
    ds = mst;
  mi_RevertRecord->SetEnabled(ds && ds->Active() && !ds->IsEmpty() &&
                              ds->UpdateStatus() != TUpdateStatus::usUnmodified);
}

void TBaseCDSFrame::mi_UndoLastChangeClick(TObject*) {
  if (TOrvaCDS* ds = GetMstCDS(); ds && ds->Active())
    ds->UndoLastChange(true);
}

void TBaseCDSFrame::mi_RevertRecordClick(TObject*) {
  // Chooses the dataset in the same way as RefreshMenuPopup, so the row that enabled the item is
  // the one reverted. The two have to change together.
  TOrvaCDS* ds = GetDetCDS();
  if (!ds)
    ds = GetMstCDS();
  if (ds && ds->Active() && !ds->IsEmpty())
    ds->RevertRecord();
}

// ---- keys ----

bool TBaseCDSFrame::isMarkedRows(TZfdDBGrid* grid) const { return grid && grid->SelectedRows()->Count() > 0; }

bool TBaseCDSFrame::toolBarOffersEditing(TToolBar* bar, TToolButton* gridEdit, TToolButton* editByDlg) const {
  return bar->Visible() && (gridEdit->Visible() || editByDlg->Visible());
}

void TBaseCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Each branch below asks for an exact set of modifiers, so Ctrl+Shift+F, for example, matches
  // none of them and passes through.
  const bool ctrl = shift & (1u << ssCtrl);
  const bool sh = shift & (1u << ssShift);
  const bool alt = shift & (1u << ssAlt);
  // The detail's button is tried first and the master's only if that click was not made. Ctrl+Del
  // therefore deletes the detail row while its button is usable, and the master row when the
  // detail bar is hidden or disabled.
  auto either = [this](TToolBar* bar1, TToolButton* b1, TToolBar* bar2, TToolButton* b2) {
    return ClickBarButton(bar1, b1) || ClickBarButton(bar2, b2);
  };
  bool handled = false;
  if (!ctrl && !sh && !alt) {
    switch (key) {
      case 27:  // Esc
        // Esc closes the frame only where it cannot cost the user anything in progress: not while
        // a visible bar offers editing, and not while rows are marked in either grid.
        if (EscCloses && btn_Close->Visible() && pnl_Top->Visible() &&
            !toolBarOffersEditing(tb_Master, btn_GridEdit, btn_EditByDlg) &&
            !toolBarOffersEditing(tb_Detail, btn_DetGridEdit, btn_DetEditByDlg) && !isMarkedRows(GetMstGrid()) &&
            !isMarkedRows(GetDetGrid())) {
          btn_Close->Click();
          handled = true;
        }
        break;
      case 113:  // F2
        handled = ClickBarButton(tb_Master, btn_ApplyUpdates);
        break;
      case 114:  // F3
        handled = ClickBarMenuItem(mi_DetFindNext, tb_Detail, btn_DetJump) ||
                  ClickBarMenuItem(mi_FindNext, tb_Master, btn_Jump);
        break;
      case 116:  // F5
        handled = either(tb_Detail, btn_DetRefresh, tb_Master, btn_Refresh);
        break;
      default: break;
    }
  } else if (ctrl && !sh && !alt) {
    switch (key) {
      case 33:  // PgUp
        handled = ClickBarButton(tb_Master, btn_PrevPage);
        break;
      case 34:  // PgDn
        handled = ClickBarButton(tb_Master, btn_NextPage);
        break;
      case 38:  // Up
        handled = either(tb_Detail, btn_DetPrev, tb_Master, btn_Prev);
        break;
      case 40:  // Down
        handled = either(tb_Detail, btn_DetNext, tb_Master, btn_Next);
        break;
      case 46:  // Del
        handled = either(tb_Detail, btn_DetDelete, tb_Master, btn_Delete);
        break;
      // Letter keys arrive as virtual key codes, which equal the capital letters whether or not
      // Shift is down.
      case 'F':
        handled = ClickBarMenuItem(mi_DetFind, tb_Detail, btn_DetJump) || ClickBarMenuItem(mi_Find, tb_Master, btn_Jump);
        break;
      case 'G':
        handled = either(tb_Detail, btn_DetJump, tb_Master, btn_Jump);
        break;
      case 'P':
        handled = ClickBarButton(tb_Master, btn_Print);
        break;
      case 'S':
        handled = ClickBarButton(tb_Master, btn_ApplyUpdates);
        break;
      case 114:  // F3
        // The filter button may sit on either bar, so it is clicked without a bar test.
        handled = ClickButton(FilterButton);
        break;
      case 115:  // F4: always taken, whatever the close button shows
        btn_Close->Click();
        handled = true;
        break;
      default: break;
    }
  } else if (sh && !ctrl && !alt && key == 113) {
    handled = ClickBarButton(tb_Master, btn_SaveAndNew);
  }
  // A zero key tells the caller that the key is used up; a key that no button took keeps its value
  // and goes on to normal handling.
  if (handled)
    key = 0;
}

// ---- the design preview ----

void ShowFrameForDesign(TBaseCDSFrame* frame, const TShowForDesignCallback& callback, void* callbackData,
                        TShowForDesignResult& result) {
  TFormSpec* spec = frame->FloatFormSpec;
  spec->BorderStyle = bsSizeable;
  spec->BorderIcons &= ~(1u << biMinimize);
  frame->Floating = true;
  frame->SetFloatButtons(true);
  // Docking, staying on top and going home have no place in a preview shown as a window of its
  // own.
  frame->btn_FloatDock->SetEnabled(false);
  frame->btn_StayOnTop->SetEnabled(false);
  frame->btn_Home->SetEnabled(false);
  frame->pnl_Top->SetColor(clActiveCaption);
  frame->Shown = true;
  TFloatChildForm* window = frame->CreateFloatForm();
  if (callback) {
    // The document is local to this block, so the callback must not keep its pointer. It runs
    // before the window is shown and gets an empty document when the frame has no XML data.
    TDOMDocument doc;
    if (!frame->FormXMLData.isEmpty())
      doc.loadXML(frame->FormXMLData);
    callback(callbackData, window, &doc);
  }
  // Position comes from the specification before showing. State, place and size are read after the
  // modal loop ends, so they give the window as the user left it.
  result.Position = spec->Position;
  window->ShowModal();
  result.WindowState = window->WindowState();
  result.Left = window->Left();
  result.Top = window->Top();
  result.Width = window->Width();
  result.Height = window->Height();
}
