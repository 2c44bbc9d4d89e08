/*
 * Puts the location tree and the list of one group on a single screen and runs the bulk commands
 * over them. A command takes the selected nodes or the list's rows, asks for the right it needs,
 * and leaves the change itself to the definition module, the application object or the shared
 * screen code. ShowGeoLocTree is the way in: it creates the frame, shows it, loads the tree, opens
 * the list and then jumps to a code if one was given. The last drop choice and the replace options
 * are statics, so they are shared by windows opened one after another or side by side.
 */
#include "office/geo/ui/GeoLocTreeWnd.h"

#include "office/geo/ui/CoordSelFrame.h"
#include "office/geo/ui/GeoLocInfoDlg.h"
#include "office/geo/ui/GeoLocPrn.h"

#include "client/BaseSettings.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/RenumTreeDlg.h"
#include "ui/framework/TreeScreenFrameImpl.h"

// An explicit instantiation needs the member bodies in sight, which is why the Impl header is
// included above.
template class TTreeScreenFrame<TGeoLocTreeScreenKind>;

// Kept at global scope because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initGeoWndResources() { Q_INIT_RESOURCE(geoforms); }

// The quoted names tie fields and handlers to the form text, so a rename has to be made in both.
// No factory is given for the frame, unlike the two dialogs below: its constructor takes the main
// form.
VIVUR_DEFINE_CLASS(TGeoLocTreeCDSFrame, TGeoLocTreeBaseCDSFrame, nullptr, [](TClassBuilder<TGeoLocTreeCDSFrame>& b) {
  using F = TGeoLocTreeCDSFrame;
  b.MemberField("pnl_Clt", &F::pnl_Clt);
  b.MemberField("btn_Map", &F::btn_Map);
  b.MemberField("mi_SetStateCat", &F::mi_SetStateCat);
  b.MemberField("mi_PrintTree", &F::mi_PrintTree);
  b.MemberField("mi_PrintList", &F::mi_PrintList);
  b.Method("mi_PrintClick", &F::mi_PrintClick);
  b.Method("btn_MapClick", &F::btn_MapClick);
  PublishTreeScreenParts(b);
  b.Method("mi_SetStateCatClick", &F::mi_SetStateCatClick);
  b.Method("mi_RenumChildrenClick", &F::mi_RenumChildrenClick);
  b.Method("menu_TreeViewPopup", &F::menu_TreeViewPopup);
})
VIVUR_DEFINE_CLASS(TGeoLocDropDlg, TForm, CreatableFactory<TGeoLocDropDlg>(), [](TClassBuilder<TGeoLocDropDlg>&) {})
VIVUR_DEFINE_CLASS(TSelectGLStateCatDlg, TForm, CreatableFactory<TSelectGLStateCatDlg>(),
                   [](TClassBuilder<TSelectGLStateCatDlg>&) {})

namespace {

// Facilities of the window's commands.
enum : int {
  GltwFacViewGeoLocs = 25,
  // 22 and 23 also stand in TGeoLocTreeScreenKind as MoveFacility and CopyFacility, so the two
  // places must stay equal.
  FacMoveGeoLoc = 22,
  FacCopyGeoLoc = 23,
  GltwFacEditGeoLoc = 27,
  FacRenumGeoLocs = 37
};
// Equal to FacRenumGeoLocs but used differently: this number goes to RenumberChildren as the
// request, the other to RequireRight.
constexpr int ReqRenumGeoLocs = 37;

TOrvaCltApp& gltwApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Choices kept for the run of the program.
struct TDropChoice {
  bool Copy = false, CopyChildren = false;
};
// Both flags start false, so the first dialog of a run opens on a move.
TDropChoice& lastDrop() {
  static TDropChoice c;
  return c;
}
TReplaceOptions& replaceOptions() {
  static TReplaceOptions o;
  return o;
}

// The text as a LIKE pattern matching itself ("!" the escape).
QString likeLiteral(const QString& text) {
  QString out;
  for (QChar c : text) {
    // The escape sign is itself escaped, otherwise a "!" in the text would swallow the next
    // character. For example "a_b!" becomes "a!_b!!".
    if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
      out += QLatin1Char('!');
    out += c;
  }
  return out;
}

// The locations whose code starts with the code, the location included.
int countGeoLocsUnderCode(const QString& code) {
  // The code travels as a parameter with "%" added after the escaping, so that this one sign stays
  // a wildcard.
  gltwApp().OpenReqSQL(QStringLiteral("Count(gl_Key) from _GeoLocs where gl_Code like ? escape '!'"),
                       {likeLiteral(code) + QLatin1Char('%')});
  TOrvaCDS* ds = gltwApp().ReqCDS();
  return ds->RecordCount() > 0 ? ds->Fields()[0]->AsInteger() : 0;
}

}  // namespace

// ---- the screen ----

const TTreeScreenTexts TGeoLocTreeScreenKind::Texts = {
    "درخت محلهاي جغرافيايي",
    "احضار فهرست محلهاي زيرگروه محل تحت مکان نما (F11)",
    "انتقال مكاننماي فهرست به محل فعلي درخت",
    "انتقال مكاننماي درخت به محل فعلي فهرست",
    "جستجو در اسامي محلها (Ctrl+Alt+F)",
    "جستجو و جايگزيني در نام محل",
    SGeoLocNoChildren,
    true,
    true,
    SGeoLocsDeleteConfirm,
    SGeoLocsDeleteProgress,
    SGeoLocDeleteFailed,
};

void TGeoLocTreeScreenKind::Delete(int key) { RequireGeoLocsDD().DeleteGeoLocTree(key); }

TGeoLocTreeCDSFrame::TGeoLocTreeCDSFrame(TParentForm* mainForm) : TTreeScreenFrame(mainForm, GeoLocTreeFormKind) {
  // Early enough for DfmResources: virtual calls made while the base is being constructed do not
  // reach this class's override.
  initGeoWndResources();
}

QStringList TGeoLocTreeCDSFrame::DfmResources() const {
  // The inherited form texts come first and this frame's own is added last.
  return TGeoLocTreeBaseCDSFrame::DfmResources()
         << DfmResourceText(QStringLiteral(":/geoforms/TGeoLocTreeCDSFrame.dfm"));
}

void TGeoLocTreeCDSFrame::DoCreate() {
  TTreeScreenFrame::DoCreate();
  // A design instance stops here and keeps just what the base set up, with no call on the
  // application object.
  if (DesignInstance)
    return;
  // The tree is read by the show routine.
  TreeFrame->ClearTree();
  btn_View->SetHint(u("خلاصه اطلاعات محل جغرافيايي"));
  btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  // Without a module at full use the list only reads; the server refuses
  // the writes anyway.
  const bool fullUse = gltwApp().HasAnyFullSW();
  DynCDS->ReadOnly = !fullUse;
  // A button may be null, so each is tested before use.
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_CancelUpdates})
    if (b)
      b->SetEnabled(fullUse);
}

void TGeoLocTreeCDSFrame::btn_ViewClick(TObject*) {
  // Without an open dataset and a row there is no key to show.
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    ShowGeoLocInfo(nullptr, DynCDS->GetFieldInt(QStringLiteral("gl_Key")));
}

void TGeoLocTreeCDSFrame::btn_MapClick(TObject*) {
  // The chosen row's field goes through the same EditCoordField as the field's own edit button, so
  // both ways in follow one set of rules.
  PickRowCoordinates(DynCDS.get(), QStringLiteral("gl_Coord"),
                     [](TField* f, QString& text) { return RequireGeoLocsDD().EditCoordField(f, text); });
}

// ---- prints ----

void TGeoLocTreeCDSFrame::mi_PrintClick(TObject* Sender) {
  // Set before the print starts, because CreatePrnTemplate and CreatePrnDlg read PrintKind. A
  // sender other than the list item means the tree.
  PrintKind = Sender == mi_PrintList ? GeoLocPrnList : GeoLocPrnTree;
  btn_PrintClick(Sender);
}

TPrnTemplate* TGeoLocTreeCDSFrame::CreatePrnTemplate() { return Create<TGeoLocTreePrnTmpl>(nullptr, PrintKind); }

TZpdPrintDlg* TGeoLocTreeCDSFrame::CreatePrnDlg() { return Create<TGeoLocsTreePrnDlg>(nullptr, PrintKind); }

// ---- move or copy ----

void TGeoLocTreeCDSFrame::DropOnList() {
  const std::vector<TItemNode*> nodes = SelectedNodes();
  if (nodes.empty())
    return;
  TDropChoice& choice = lastDrop();
  // The dialog works on copies, so a cancelled drop leaves the kept choice as it was.
  bool copy = choice.Copy, copyChildren = choice.CopyChildren;
  if (!ExecGeoLocDropDlg(int(nodes.size()), copy, copyChildren))
    return;
  choice = {copy, copyChildren};
  MoveOrCopyNodes(nodes, copy, copyChildren);
}

void TGeoLocTreeCDSFrame::MoveOrCopyNodes(const std::vector<TItemNode*>& nodes, bool copy, bool copyChildren) {
  // Asked once for the whole batch, before the first request, and for the right that fits the
  // operation.
  gltwApp().RequireRight(copy ? FacCopyGeoLoc : FacMoveGeoLoc);
  TGeoLocsDD_DM& dd = RequireGeoLocsDD();
  // The root group: the first level (the server takes 0 or less so).
  const int target = Group.Key > 0 ? Group.Key : -1;
  // A copy, so that a failure message names the group the loop started with even if Group changes
  // meanwhile.
  const TGeoLocGroup group = Group;
  RunNodeLoop(
      Format(u(copy ? SGeoLocCopyProgress : SGeoLocMoveProgress), {int(nodes.size())}), nodes,
      [&](TItemNode* node) {
        if (copy) {
          dd.CopyGeoLoc(node->ItemKey, target, copyChildren);
          // Marked after the request returns: if CopyGeoLoc throws, the node stays unmarked. The
          // move branch keeps the same order.
          node->Copied = true;
        } else {
          dd.MoveGeoLoc(node->ItemKey, target);
          node->Moved = true;
        }
      },
      [&](TItemNode* node, const QString& error) {
        // One argument list serves both texts, so their placeholders must keep the same order and
        // types: error, source code, number and name, then the target's code, name and digit
        // count.
        return Format(u(copy ? SGeoLocCopyFailed : SGeoLocMoveFailed),
                      {error, node->Code, node->Num, node->Name, group.Code, group.Name, group.ChildDigitCount});
      });
}

// ---- the children's category ----

void TGeoLocTreeCDSFrame::mi_SetStateCatClick(TObject*) { SetChildrenStateCat(); }

// Needs one real location that has children. Nothing is sent until the category dialog is accepted
// and the question answered with yes.
void TGeoLocTreeCDSFrame::SetChildrenStateCat() {
  TItemNode* node = singleSelected();
  if (!node || node->ItemKey <= 0 || node->ChildCount <= 0)
    return;
  gltwApp().RequireRight(GltwFacEditGeoLoc);
  showNodeInList(node);
  // The dialog opens on category 0, since its item index is the category number.
  int cat = 0;
  if (!ExecGLStateCatDlg(cat))
    return;
  TGeoLocsDD_DM& dd = RequireGeoLocsDD();
  if (ShowMessageDlg(Format(u(SGeoLocStateCatConfirm), {dd.GetStateCatText(cat), node->Code, node->Name}),
                     mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // Set after both dialogs, so the busy cursor does not show while the user is still answering.
  SetTempCursor(crHourGlass);
  dd.SetChildrenStateCat(node->ItemKey, cat);
  // The change was made by a request and not through the list's dataset, so the rows have to be
  // read again.
  btn_RefreshClick(this);
}

// ---- renumbering ----

void TGeoLocTreeCDSFrame::mi_RenumChildrenClick(TObject*) { RenumChildren(); }

void TGeoLocTreeCDSFrame::RenumChildren() {
  TItemNode* node = singleSelected();
  if (!node || node->ChildDigitCount <= 0 || node->ItemKey <= 0)
    return;
  gltwApp().RequireRight(FacRenumGeoLocs);
  // Expanding comes before Count and Item(0) are read, so that children it brings in are seen. A
  // location with none ends the command quietly.
  node->Expand(false);
  if (node->Count() == 0)
    return;
  ShowGroup(node);
  // The first child's present number is the proposed start: children now running from 5 propose 5.
  int start = static_cast<TItemNode*>(node->Item(0))->Num;
  const QString plural = u("محلهاي جغرافيايي");
  // Takes both the direct children and the number of locations below. The count by code includes
  // the location itself, hence the minus one: 05 with 05/001 and 05/002 counts 3 and passes 2.
  if (!ExecRenumTreeDlg(u("محل جغرافيايي"), plural, plural, node->Text(), node->ChildDigitCount, node->Count(),
                        countGeoLocsUnderCode(node->Code) - 1, start))
    return;
  SetTempCursor(crHourGlass);
  gltwApp().RenumberChildren(ReqRenumGeoLocs, node->ItemKey, start);
  btn_RefreshClick(this);
}

// ---- replacing text in names ----

void TGeoLocTreeCDSFrame::ReplaceInNames() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  gltwApp().RequireRight(GltwFacEditGeoLoc);
  TNameReplaceJob job;
  job.ConfirmText = SGeoLocReplaceConfirm;
  job.FailedText = SGeoLocReplaceFailed;
  // Every call hands over the same options object, whichever window asks.
  runNameReplace(job, replaceOptions());
}

// ---- the pop-up menu ----

void TGeoLocTreeCDSFrame::menu_TreeViewPopup(TObject*) {
  TItemNode* node = TreeFrame->SelectedNode();
  TItemNode* single = singleSelected();
  mi_Drop->SetEnabled(CanDropOnList());
  mi_Delete->SetEnabled(node && node->ItemKey > 0);
  // The same conditions as the guard in SetChildrenStateCat; change them together.
  mi_SetStateCat->SetEnabled(single && single->ItemKey > 0 && single->ChildCount > 0);
  mi_RenumChildren->SetEnabled(single && single->ChildDigitCount > 0);
}

// ---- the dialogs ----

void TGeoLocDropDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 400, 170);
  SetCaption(u("جابجايي يا كپي محلهاي جغرافيايي"));
  rg_OpKind = MakeControl<TRadioGroup>(this, this, QStringLiteral("rg_OpKind"));
  rg_OpKind->SetBounds(10, 8, 380, 70);
  rg_OpKind->SetCaption(u(" نوع عمليات "));
  // Two empty items hold the places that Prepare fills by index once the count is known.
  rg_OpKind->Items()->Add(QString());
  rg_OpKind->Items()->Add(QString());
  rg_OpKind->OnClick = [this](TObject* s) { rg_OpKindClick(s); };
  cb_CopyChildren =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CopyChildren", "محلهاي زيرگروه نيز كپي شوند", 10, 90, 380);
  AddOkCancel(this, 400, 170, btn_OK, btn_Cancel);
}

void TGeoLocDropDlg::Prepare(int count, bool copy, bool copyChildren) {
  rg_OpKind->Items()->SetString(0, Format(u("جابجا كردن %d محل به اين گروه"), {count}));
  rg_OpKind->Items()->SetString(1, Format(u("كپي %d محل در اين گروه"), {count}));
  cb_CopyChildren->SetChecked(copyChildren);
  rg_OpKind->SetItemIndex(copy ? 1 : 0);
  // Called by hand so that the check box is right when the dialog opens, without relying on
  // SetItemIndex to raise a click.
  rg_OpKindClick(rg_OpKind);
}

void TGeoLocDropDlg::rg_OpKindClick(TObject*) { cb_CopyChildren->SetEnabled(rg_OpKind->ItemIndex() == 1); }

void TSelectGLStateCatDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 300, 200);
  SetCaption(u("تعيين تقسيمات كشوري"));
  rg_Cat = MakeControl<TRadioGroup>(this, this, QStringLiteral("rg_Cat"));
  rg_Cat->SetBounds(10, 8, 280, 140);
  TGeoLocsDD_DM& dd = RequireGeoLocsDD();
  // Items are added in category order, so an item's index equals its category. ExecGLStateCatDlg
  // relies on this in both directions.
  for (int cat = 0; cat <= 3; ++cat)
    rg_Cat->Items()->Add(dd.GetStateCatText(cat));
  AddOkCancel(this, 300, 200, btn_OK, btn_Cancel);
}

bool ExecGeoLocDropDlg(int count, bool& copy, bool& copyChildren) {
  return RunDialog<TGeoLocDropDlg>([&](TGeoLocDropDlg* d) { d->Prepare(count, copy, copyChildren); },
                                   [&](TGeoLocDropDlg* d) {
                                     copy = d->rg_OpKind->ItemIndex() == 1;
                                     // The box can be checked while disabled, so a move may come
                                     // back with copyChildren true. MoveOrCopyNodes does not pass
                                     // it on for a move, and DropOnList keeps it for the next
                                     // dialog.
                                     copyChildren = d->cb_CopyChildren->Checked();
                                   });
}

bool ExecGLStateCatDlg(int& stateCat) {
  return RunDialog<TSelectGLStateCatDlg>([&](TSelectGLStateCatDlg* d) { d->rg_Cat->SetItemIndex(stateCat); },
                                         [&](TSelectGLStateCatDlg* d) { stateCat = d->rg_Cat->ItemIndex(); });
}

// ---- the show routine ----

TGeoLocTreeCDSFrame* ShowGeoLocTree(TParentForm* mainForm, const QString& code) {
  // Checked before anything is created, so a refusal leaves no window behind.
  gltwApp().RequireRight(GltwFacViewGeoLocs);
  auto* screen = Create<TGeoLocTreeCDSFrame>(mainForm);
  try {
    // With no main form the frame is still loaded and returned, just not shown.
    if (mainForm)
      mainForm->ShowFrame(screen);
    screen->TreeFrame->LoadTree(-1);
    screen->OpenData();
    screen->DynCDS->First();
    if (!code.isEmpty()) {
      // The tree is read above; what the showing left pending runs first.
      ProcessMessages();
      screen->LocateCode(code);
    }
  } catch (...) {
    // An error in any step after creation, the jump to the code included, frees the frame before
    // the caller sees the exception.
    screen->Free();
    throw;
  }
  return screen;
}
