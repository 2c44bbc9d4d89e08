/*
 * Lists and edits the child locations of one group and keeps the tree in step with the changes.
 * SetGroup copies a tree node into Group, and from that copy come the filter, the number range and
 * the defaults of a new row. Dataset events check rights, fill new rows and, after a save, pass
 * the change to the node found again by key and level. The group must therefore be set before the
 * data is opened. The row dialog works on the same list, and the modal group dialog wraps such a
 * list for one call.
 */
#include "office/geo/ui/GeoLocTreeCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "office/geo/ui/GeoLocTreeFrame.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/framework/ReportCDSFrame.h"

// Q_INIT_RESOURCE declares a function of its own and cannot be used inside a namespace, so this
// wrapper stays outside the anonymous one below.
static void initGeoFormResources() { Q_INIT_RESOURCE(geoforms); }

VIVUR_DEFINE_CLASS(TGeoLocTreeBaseCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TGeoLocTreeBaseCDSFrame>& b) {
  b.MemberField("dbg_GeoLocs", &TGeoLocTreeBaseCDSFrame::dbg_GeoLocs);
  b.Method("btn_RefreshClick", &TGeoLocTreeBaseCDSFrame::btn_RefreshClick);
})
VIVUR_DEFINE_CLASS(TGeoLocTreeDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TGeoLocTreeDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TGeoLocTreeDlgMstCDSFrame, TGeoLocTreeBaseCDSFrame, nullptr,
                   [](TClassBuilder<TGeoLocTreeDlgMstCDSFrame>&) {})

namespace {

// Facilities of the locations.
enum : int { GltcfFacViewGeoLocs = 25, FacNewGeoLoc = 26, FacEditGeoLoc = 27, FacDeleteGeoLoc = 28 };
// Country-division categories.
enum : int { StateCatNone = 0, StateCatProvince = 1, StateCatCounty = 2, StateCatCity = 3 };

TOrvaCltApp& gltcfApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

int formDefNum(int kind) { return gltcfApp().Settings ? gltcfApp().Settings->GetFormDefNum(kind) : -1; }

// A null window or one of another type gives -1, since dynamic_cast returns null for both.
int treeImage(TParentForm* mainForm) {
  auto* main = dynamic_cast<TParentMainForm*>(mainForm);
  return main ? main->GeoLocTreeImageIndex() : -1;
}

// A count of 3 gives 1000, and a count of 0 or less gives 1. The 64-bit result leaves room for 10
// digits, where an int would overflow.
int64_t powerOfTen(int count) {
  int64_t p = 1;
  for (int i = 0; i < count; ++i)
    p *= 10;
  return p;
}

}  // namespace

TGeoLocTreeBaseCDSFrame::TGeoLocTreeBaseCDSFrame(TParentForm* mainForm, int formDef)
    : TMasterCDSFrame(mainForm, RequireGeoLocsDD().dd_GeoLocs, gltcfApp().DCOMConn(), gltcfApp().SingleZfdCDS(),
                      formDef, mainForm, mainForm ? mainForm->MainFrame : nullptr, treeImage(mainForm), -1, -1, -1,
                      nullptr, true, false) {
  // The form resources are registered here because DfmResources reads from them later.
  initGeoFormResources();
  MstSearchField = QStringLiteral("gl_Name");
  // These handlers capture the frame itself, so they are valid no longer than it lives. The checks
  // before an insert, edit or delete are virtual overrides instead and need no hooking here.
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) { DynCDSAfterAutoApply(s, afterDelete); };
}

QStringList TGeoLocTreeBaseCDSFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/geoforms/TGeoLocTreeBaseCDSFrame.dfm"));
}

void TGeoLocTreeBaseCDSFrame::DoCreate() {
  // The grid is bound before the base step looks for it.
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  // A design instance stops here and keeps DlgFrame null, which btn_EditByDlgClick tests for.
  if (DesignInstance)
    return;
  DlgFrame = Create<TGeoLocTreeDlgFrame>(this);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  dbg_GeoLocs->OnDblClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  btn_Refresh->OnClick = [this](TObject* s) { btn_RefreshClick(s); };
  // A form may lack some of these buttons, hence the null test.
  for (TToolButton* b : {btn_ApplyUpdates, btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage})
    if (b)
      b->SetVisible(false);
}

// ---- the group ----

void TGeoLocTreeBaseCDSFrame::applyGroupFilter() {
  // The key is the tree's own integer.
  DynCDS->SetWhereStr(Group.Key > 0 ? QStringLiteral("(gl_ParentKey = %1)").arg(Group.Key)
                                    : QStringLiteral("(gl_ParentKey is null)"));
  // For key 12 the filter above is (gl_ParentKey = 12). The root's key -1 stands for no row in the
  // table, so its children are found by a null parent.
  DynCDS->SetOrderByStr(QStringLiteral("gl_Num"));
}

// Copies the values instead of keeping the node, so the list does not depend on the node's
// lifetime. It sets the filter but does not open or reread the data; that is left to the caller.
// The node must not be null.
void TGeoLocTreeBaseCDSFrame::SetGroup(TItemNode* node) {
  Group.Key = node->ItemKey;
  Group.Code = node->Code;
  Group.Name = node->Name;
  Group.Level = node->Level;
  Group.ChildDigitCount = node->ChildDigitCount;
  groupShown_ = true;
  applyGroupFilter();
}

void TGeoLocTreeBaseCDSFrame::ShowGroup(TItemNode* node) {
  // Group.Key starts at -1, which is also the root's key. Without groupShown_ the first showing of
  // the root would be taken for a repeat and skipped.
  if (!node || DesignInstance || (groupShown_ && node->ItemKey == Group.Key))
    return;
  ShowRowsOfGroup([&] { SetGroup(node); });
}

bool TGeoLocTreeBaseCDSFrame::LocateKey(int key) { return DynCDS->Locate(QStringLiteral("gl_Key"), key); }

int TGeoLocTreeBaseCDSFrame::NextGroupNum() {
  TGeoLocTreeFrame* tree = GetTreeFrame();
  if (!tree)
    return -1;
  // The sum is made in 64 bits so that adding 1 cannot overflow. With 3 digits, a largest number
  // of 998 gives 999, while 999 gives 1000, which is not below the limit, and the result is -1.
  const int64_t next = int64_t(tree->GetMaxChildNum(Group.Key)) + 1;
  return next < powerOfTen(Group.ChildDigitCount) ? int(next) : -1;
}

void TGeoLocTreeBaseCDSFrame::GetVirtualValue(int contentId, QVariant& value) {
  switch (contentId) {
    case 1: value = Group.Code; break;
    case 2: value = Group.Name; break;
    // The rows shown lie one level below the group. An id not listed here leaves the value as it
    // was.
    case 3: value = Group.Level + 1; break;
    case 4: value = Group.ChildDigitCount; break;
    default: break;
  }
}

void TGeoLocTreeBaseCDSFrame::DynCDSAfterOpen(TDataSet*) {
  // The number stays within the group's digits.
  if (TDDField* num = DynCDS->GetDataSetDef(nullptr)->FindField(QStringLiteral("gl_Num"))) {
    // Three digits give a maximum of 999. The limit is set again after each open because another
    // group may allow a different number of digits.
    num->RangeInf()->MaxInt = int(powerOfTen(Group.ChildDigitCount) - 1);
    num->RangeInf()->RangeCtrl = drcMax;
  }
}

// ---- rights ----

void TGeoLocTreeBaseCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  gltcfApp().RequireRight(FacNewGeoLoc);
}

void TGeoLocTreeBaseCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeEdit(DataSet);
  gltcfApp().RequireRight(FacEditGeoLoc);
}

void TGeoLocTreeBaseCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  gltcfApp().RequireRight(FacDeleteGeoLoc);
  // Any answer but Yes, closing the box included, ends the delete through Abort, so DeletedKey is
  // not changed.
  if (ShowMessageDlg(u(SGeoLocDeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // The key is noted while the row still exists; DynCDSAfterAutoApply needs it once the row is
  // gone.
  DeletedKey = DynCDS->GetFieldInt(QStringLiteral("gl_Key"));
}

// ---- a new location ----

void TGeoLocTreeBaseCDSFrame::DynCDSAfterInsert(TDataSet*) {
  // If a default cannot be filled in, the new row is cancelled rather than left half filled, and
  // the error goes on to the caller.
  try {
    fillNewGeoLoc();
  } catch (...) {
    DynCDS->Cancel();
    throw;
  }
}

void TGeoLocTreeBaseCDSFrame::fillNewGeoLoc() {
  TOrvaCDS& ds = *DynCDS;
  const bool underGroup = Group.Key > 0;
  // Under the root the parent key is not set, in line with the null test in applyGroupFilter.
  if (underGroup)
    ds.ForceFieldInt(QStringLiteral("gl_ParentKey"), Group.Key, true);
  // When the group has no free number within its digits, or there is no tree to ask, gl_Num gets
  // no default.
  if (const int num = NextGroupNum(); num >= 0)
    ds.ForceFieldInt(QStringLiteral("gl_Num"), num, true);
  // The shape of the new row's level: groups with "/" above the default
  // level count, operational locations from it on.
  int digits = 0;
  bool fixed = false;
  gltcfApp().GetGeoLocLevelDigits(Group.Level + 1, digits, fixed);
  ds.ForceFieldInt(QStringLiteral("gl_CDC"), digits, false);
  ds.ForceFieldBool(QStringLiteral("gl_DCC"), fixed, false);
  int cat = StateCatNone;
  if (underGroup) {
    // A child of "North" starts with the name "North - ", ready for the user to complete.
    ds.ForceFieldStr(QStringLiteral("gl_Name"), Group.Name + QStringLiteral(" - "), false);
    const int groupCat = GeoLocsDD_DM->GetStateCat(Group.Key);
    // The category steps down one rank from the group's: under a province (1) comes a county (2),
    // under a county a city (3). Under a city, an uncategorised group or the root it is 0.
    cat = groupCat == StateCatProvince ? StateCatCounty : groupCat == StateCatCounty ? StateCatCity : StateCatNone;
  }
  ds.ForceFieldInt(QStringLiteral("gl_StateCat"), cat, false);
  // Left untouched, it asks nothing.
  ds.ClearModified();
}

// ---- after each saved change the tree follows ----

void TGeoLocTreeBaseCDSFrame::DynCDSAfterAutoApply(TOrvaCDS*, bool AfterDelete) {
  TGeoLocTreeFrame* tree = GetTreeFrame();
  if (!tree)
    return;
  // The node is looked up afresh, as Group holds no pointer to it. If the tree does not find it,
  // there is nothing to update.
  TItemNode* groupNode = tree->FindItemNode(Group.Key, Group.Level);
  if (!groupNode)
    return;
  if (AfterDelete) {
    // The dataset no longer stands on the deleted row, so the key saved before the delete is used.
    tree->RemoveItemNode(groupNode, DeletedKey);
    return;
  }
  TOrvaCDS& ds = *DynCDS;
  tree->RefreshItemNode(groupNode, ds.GetFieldInt(QStringLiteral("gl_Key")), ds.GetFieldStr(QStringLiteral("gl_Code")),
                        ds.GetFieldStr(QStringLiteral("gl_Name")), ds.GetFieldInt(QStringLiteral("gl_CDC")),
                        ds.GetFieldInt(QStringLiteral("gl_Num")), true, 0);
}

// ---- commands and keys ----

void TGeoLocTreeBaseCDSFrame::btn_RefreshClick(TObject*) {
  // The filter is rebuilt from Group and the rows are reread first; then the tree reloads the same
  // group's children, so both show the same state.
  applyGroupFilter();
  RefreshData(true);
  if (TGeoLocTreeFrame* tree = GetTreeFrame())
    if (TItemNode* node = tree->FindItemNode(Group.Key, Group.Level))
      tree->ReloadChildren(node);
}

void TGeoLocTreeBaseCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DlgFrame && DynCDS->Active())
    DlgFrame->ShowModalFrame();
}

void TGeoLocTreeBaseCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool plain = !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)));
  // The key is set to 0, which marks it as handled, when the button click succeeds. Otherwise
  // Insert goes on to the base like any other key.
  if (plain && key == 45 && ClickBarButton(tb_Master, btn_Insert)) {  // Insert
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

// ---- the row dialog ----

TGeoLocTreeDlgFrame::TGeoLocTreeDlgFrame(TGeoLocTreeBaseCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, formDefNum(GeoLocDlgFormKind), nullptr, nullptr, -1) {}

TGeoLocTreeDlgFrame::~TGeoLocTreeDlgFrame() {
  // Set just by CreateForDefinitions. For a dialog made by a list's DoCreate it stays null, and
  // that list is not freed here.
  if (ownedList_)
    ownedList_->Free();
}

QStringList TGeoLocTreeDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/geoforms/TGeoLocTreeDlgFrame.dfm"));
}

void TGeoLocTreeDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  // Without a full-use right, adding and deleting from the row dialog are switched off; the rights
  // checks on the dataset events apply in either case.
  const bool fullUse = gltcfApp().HasAnyFullSW();
  btn_Insert->SetEnabled(fullUse);
  btn_Delete->SetEnabled(fullUse);
}

// ---- the group dialog ----

TGeoLocTreeDlgMstCDSFrame::TGeoLocTreeDlgMstCDSFrame(TGeoLocTreeFrame* tree, TItemNode* node)
    : TGeoLocTreeBaseCDSFrame(TReportParams::MainWindow, formDefNum(GeoLocDlgFormKind)), TreeFrame(tree), Node(node) {}

bool TGeoLocTreeDlgMstCDSFrame::CanClose() {
  // Closed with Cancel, the row being typed is dropped; else it is posted
  // (a failed post keeps the window open).
  if ((GetHostFormState() & (1u << fsModal)) &&
      (DynCDS->State() == TDataSetState::dsEdit || DynCDS->State() == TDataSetState::dsInsert)) {
    if (GetModalResult() == mrCancel) {
      DynCDS->Cancel();
    } else {
      // EAbort is a silent stop, so it is caught ahead of its base class Exception and shows no
      // message. Both cases return false and leave the row in its editing state for the user to
      // correct.
      try {
        DynCDS->Post();
      } catch (const EAbort&) {
        return false;
      } catch (const Exception& e) {
        ShowException(e);
        return false;
      }
    }
  }
  return TGeoLocTreeBaseCDSFrame::CanClose();
}

TGeoLocTreeDlgFrame* TGeoLocTreeDlgFrame::CreateForDefinitions() {
  // With no tree, GetTreeFrame returns null, and the numbering and tree updates of the list do
  // nothing.
  auto* list = new TGeoLocTreeDlgMstCDSFrame(nullptr, nullptr);
  try {
    auto* dlg = new TGeoLocTreeDlgFrame(list);
    // Ownership passes to the dialog once it is fully built. If its constructor throws, its
    // destructor does not run, and the handler below frees the list.
    dlg->ownedList_ = list;
    return dlg;
  } catch (...) {
    list->Free();
    throw;
  }
}

void ShowGeoLocGroupDlg(TGeoLocTreeFrame* tree, bool addChild) {
  gltcfApp().RequireRight(GltcfFacViewGeoLocs);
  TItemNode* node = tree ? tree->SelectedNode() : nullptr;
  if (!node)
    return;
  // For a new child the list shows the selected node's own children, and a node with 0 child
  // digits takes none. For an edit it shows the node's siblings through its parent; the root has
  // no parent, so nothing opens.
  TItemNode* group = node;
  if (addChild) {
    if (node->ChildDigitCount == 0)
      return;
  } else {
    group = static_cast<TItemNode*>(node->Parent());
    if (!group)
      return;
  }
  auto* frame = Create<TGeoLocTreeDlgMstCDSFrame>(tree, node);
  // Frees the frame on leaving the function, also when opening the data or the insert throws.
  struct Free {
    TGeoLocTreeDlgMstCDSFrame* f;
    ~Free() { f->Free(); }
  } free{frame};
  // The group comes before OpenData, since the filter and the number range set after opening are
  // both taken from it.
  frame->SetGroup(group);
  frame->OpenData();
  frame->DynCDS->First();
  // A new child is typed in the row dialog first; the group's list follows.
  if (addChild)
    frame->ClickBarButton(frame->tb_Master, frame->btn_Insert);
  else
    frame->LocateKey(node->ItemKey);
  frame->ShowModalFrame();
}
