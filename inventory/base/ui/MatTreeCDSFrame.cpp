/*
 * Runs the batch commands of the goods tree screen against the server. A command takes the
 * selected nodes or one group node, asks for a facility right, collects choices in a dialog and,
 * for most commands, asks for a confirmation. Selections then go through RunNodeLoop with one
 * request per node, while subtree commands send a single request for the top node and refresh. The
 * replace commands work instead on the rows of the list's data set, DynCDS. Dialog answers live in
 * function-local statics shared by all instances of the screen, so the loops here run on copies of
 * them.
 */
#include "inventory/base/ui/MatTreeCDSFrame.h"

#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"
#include "inventory/base/ui/MatTreePrn.h"

#include "client/NameSearch.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvPickers.h"
#include "inventory/base/ui/InvTreeScreenFrameImpl.h"
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ParentForm.h"

// Explicit instantiation emits the template members for the goods kind in this unit, where
// InvTreeScreenFrameImpl.h is included.
template class TTreeScreenFrame<TMatTreeScreenKind>;
template class TInvTreeScreenFrame<TMatTreeScreenKind>;

// Each string pairs a published name with a member pointer, so renaming a C++ member must leave
// the string as it is.
VIVUR_DEFINE_CLASS(TMatTreeCDSFrame, TMatTreeBaseCDSFrame, nullptr, [](TClassBuilder<TMatTreeCDSFrame>& b) {
  using F = TMatTreeCDSFrame;
  b.MemberField("pnl_Clt", &F::pnl_Clt);
  PublishInvTreeScreenParts(b);
  for (auto [name, field] : {std::pair{"mi_ReplaceUnit", &F::mi_ReplaceUnit},
                             {"mi_MatStockRel", &F::mi_MatStockRel},
                             {"mi_MatMinorUnit", &F::mi_MatMinorUnit},
                             {"mi_SetFinPat", &F::mi_SetFinPat},
                             {"mi_SetSalesFinPat", &F::mi_SetSalesFinPat},
                             {"mi_SetSalesDet", &F::mi_SetSalesDet},
                             {"mi_SetIsServiceCond", &F::mi_SetIsServiceCond},
                             {"mi_SetISNotDefined", &F::mi_SetISNotDefined},
                             {"mi_SetISMat", &F::mi_SetISMat},
                             {"mi_SetISService", &F::mi_SetISService},
                             {"mi_SetIsSellableCond", &F::mi_SetIsSellableCond},
                             {"mi_SetIsSellable", &F::mi_SetIsSellable},
                             {"mi_SetIsNotSellable", &F::mi_SetIsNotSellable},
                             {"mi_DetToMat", &F::mi_DetToMat}})
    b.MemberField(name, field);
  b.Method("menu_TreeViewPopup", &F::menu_TreeViewPopup);
  b.Method("mi_SetIsServiceClick", &F::mi_SetIsServiceClick);
  b.Method("mi_SetIsSellableClick", &F::mi_SetIsSellableClick);
  b.Method("mi_ReplaceUnitClick", &F::mi_ReplaceUnitClick);
  b.Method("mi_MatStockRelClick", &F::mi_MatStockRelClick);
  b.Method("mi_MatMinorUnitClick", &F::mi_MatMinorUnitClick);
  b.Method("mi_SetFinPatClick", &F::mi_SetFinPatClick);
  b.Method("mi_SetSalesFinPatClick", &F::mi_SetSalesFinPatClick);
  b.Method("mi_SetSalesDetClick", &F::mi_SetSalesDetClick);
  b.Method("mi_DetToMatClick", &F::mi_DetToMatClick);
})

namespace {

// Facility numbers passed to RequireRight. 547 and 548 also stand in TMatTreeScreenKind as
// MoveFacility and CopyFacility, so a change has to be made in both places.
enum : int {
  MtFacTree = 432,
  MtFacEdit = 435,
  MtFacRename = 439,
  MtFacMove = 547,
  MtFacCopy = 548,
  MtFacSetFinPat = 550,
  MtFacStockRel = 557,
  MtFacSetSalesFinPat = 629,
  MtFacSetSalesDet = 630,
  MtFacSetKind = 631,
  MtFacSetSellable = 632,
  MtFacMinorUnit = 390
};
enum : int { MtMinorUnitReqNo = 320, MtRemoveFromSetsReqNo = 191 };

// Answers kept for the run of the program.
TMatDropFlags& mtDropFlags() {
  // Built on first use and handed out by reference, so whatever a dialog writes here is what the
  // next command starts from.
  static TMatDropFlags f;
  return f;
}
struct TMtStockChoice {
  // -1 stands until a warehouse has been chosen.
  int Key = -1;
  QString Location;
};
TMtStockChoice& mtStockChoice() {
  static TMtStockChoice c;
  return c;
}
TReplaceOptions& mtReplaceOptions() {
  static TReplaceOptions o;
  return o;
}
TMatUnitReplaceOptions& mtUnitReplaceOptions() {
  static TMatUnitReplaceOptions o;
  return o;
}

// Returns the first column of the first row. The text starts at the column list, without the word
// select. No row and a null column both give an invalid QVariant, which callers turn into 0 with
// toInt() or an empty string with toString().
QVariant mtScalar(const QString& sql, const QVariantList& params) {
  QVariant v;
  RunInvQuery(sql, params, [&](TOrvaCDS& q) {
    if (!q.IsEmpty() && !q.Fields()[0]->IsNull())
      v = q.Fields()[0]->AsVariant();
  });
  return v;
}

// Only an explicit Yes counts; closing the box any other way is a refusal.
bool mtConfirm(const QString& text) {
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

}  // namespace

// ---- free operations ----

QString MatMinorFactorText(const TMatMinorUnitChoice& c) {
  QString factor;
  FormatAmountValue(4, dsNeutral, factor, c.Factor);
  QString text = c.Approx ? Format(u("%s %s (± %d%%)"), {u("تقريبا"), factor, c.Tolerance})
                          : Format(u("%s %s"), {u("دقيقا"), factor});
  // Done after the factor is set into the sentence, so one call serves both the approximate and
  // the exact wording.
  text.remove(QChar(31));
  return text;
}

// Flags travel as 1 or 0. Tolerance is sent only with an approximate factor, so an exact one
// carries no such attribute even if the choice still holds a number.
void SendMatMinorUnit(int matKey, const TMatMinorUnitChoice& c) {
  TAccCltApp& a = RequireInvApp();
  auto doc = a.CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  root.setAttribute(QStringLiteral("MatKey"), matKey);
  root.setAttribute(QStringLiteral("Unit"), c.Unit);
  root.setAttribute(QStringLiteral("PerMain"), c.PerMain ? 1 : 0);
  root.setAttribute(QStringLiteral("Factor"), c.Factor);
  root.setAttribute(QStringLiteral("Approx"), c.Approx ? 1 : 0);
  root.setAttribute(QStringLiteral("Modify"), c.Modify ? 1 : 0);
  if (c.Approx)
    root.setAttribute(QStringLiteral("Tolerance"), c.Tolerance);
  a.SendRequest(MtMinorUnitReqNo, *doc);
}

void RemoveMatFromAllSets(int matKey) {
  TAccCltApp& a = RequireInvApp();
  auto doc = a.CreateRequestDoc();
  doc->documentElement().setAttribute(QStringLiteral("MatKey"), matKey);
  a.SendRequest(MtRemoveFromSetsReqNo, *doc);
}

void TMatTreeScreenKind::Delete(int key) { RequireInvApp().DeleteMat(key); }
void TMatTreeScreenKind::MakeFromDets(int detKey, int matKey) { RequireInvApp().MakeMatsFromDets(detKey, matKey); }

// The texts are matched by position and all are plain character arrays, so swapping two would
// still compile and show the wrong message.
const TDetsCopyTexts TMatTreeScreenKind::DetsTexts = {SMatDetToMatIntro, SMatNoDetsToCopy,    SMatDigitsTooFew,
                                                      SMatGroupOnDetNum, SMatAllDetsHaveMats, SMatDetToMatConfirm};

// ---- the screen ----

const TTreeScreenTexts TMatTreeScreenKind::Texts = {
    "درخت كالاها و خدمات",
    "احضار فهرست كالاهاي زيرگروه كالاي تحت مکان نما (F11)",
    "انتقال مكاننماي فهرست به كالاي فعلي درخت",
    "انتقال مكاننماي درخت به كالاي فعلي فهرست",
    "جستجو در اسامي كالاها (Ctrl+Alt+F)",
    "جستجو و جايگزيني در نام كالا",
    SMatNoChildren,
    true,
    true,
    SMatsDeleteConfirm,
    SMatsDeleteProgress,
    SMatDeleteFailed,
};

TMatTreeCDSFrame::TMatTreeCDSFrame(TParentForm* mainForm) : TInvTreeScreenFrame(mainForm, MatTreeFormKind) {}

void TMatTreeCDSFrame::WndProc(TMessage& message) {
  // Answers with the key of the list's current row. 0 means no goods item: no data set, a closed
  // or empty one, no mat_Key field, or a null key. The message ends here and is not passed to the
  // base.
  if (message.Msg == WM_ART_ASKMATKEY) {
    TDataSet* ds = DynCDS.get();
    const TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QStringLiteral("mat_Key")) : nullptr;
    message.Result = f && !f->IsNull() ? f->AsInteger() : 0;
    return;
  }
  TInvTreeScreenFrame::WndProc(message);
}

QStringList TMatTreeCDSFrame::DfmResources() const {
  // The ancestor's resources come first and this screen's own form text is appended to them.
  return TMatTreeBaseCDSFrame::DfmResources() << InvBaseFormText("TMatTreeCDSFrame");
}

// The template and the dialog below take the same PrintKind, so the two describe the same print.
TPrnTemplate* TMatTreeCDSFrame::CreatePrnTemplate() { return Create<TMatTreePrnTmpl>(nullptr, PrintKind); }

TZpdPrintDlg* TMatTreeCDSFrame::CreatePrnDlg() { return Create<TMatTreePrnDlg>(nullptr, PrintKind); }

void TMatTreeCDSFrame::JumpToItem(const QString& code) {
  ProcessMessages();
  LocateCode(code);
}

// ---- move or copy ----

void TMatTreeCDSFrame::DropOnList() {
  if (!CanDropOnList())
    return;
  const std::vector<TItemNode*> nodes = SelectedNodes();
  if (nodes.empty())
    return;
  // A reference to the kept flags, so an accepted answer is still there at the next drop.
  TMatDropFlags& flags = mtDropFlags();
  if (!ExecMatDropDlg(int(nodes.size()), flags))
    return;
  MoveOrCopyNodes(nodes, flags);
}

void TMatTreeCDSFrame::MoveOrCopyNodes(const std::vector<TItemNode*>& nodes, const TMatDropFlags& flags) {
  TAccCltApp& a = RequireInvApp();
  // Copying and moving are separate rights: 548 is asked for a copy, 547 for a move.
  a.RequireRight(flags.Copy ? MtFacCopy : MtFacMove);
  // The root as the target is sent as -1.
  const int target = Group.Key > 0 ? Group.Key : -1;
  // A copy, so that failure messages keep naming the group that target was taken from even if
  // Group changes while the loop runs.
  const TInvTreeGroup group = Group;
  RunNodeLoop(
      Format(u(flags.Copy ? SMatCopyProgress : SMatMoveProgress), {int(nodes.size())}), nodes,
      [&](TItemNode* node) {
        if (flags.Copy) {
          a.CopyMat(node->ItemKey, target, flags.IsService, flags.Children, flags.SalesDet, flags.FinPat,
                    flags.SalesFinPat);
          // Set after the request, as Moved is below, so a node whose request throws stays
          // unmarked.
          node->Copied = true;
        } else {
          a.ChangeMatParent(node->ItemKey, target);
          node->Moved = true;
        }
      },
      [&](TItemNode* node, const QString& error) {
        return Format(u(flags.Copy ? SMatCopyFailed : SMatMoveFailed),
                      {error, node->Code, node->Num, node->Name, group.Code, group.Name, group.ChildDigitCount});
      });
}

// ---- warehouse relation and minor unit ----

void TMatTreeCDSFrame::RelateToStock() {
  const std::vector<TItemNode*> nodes = SelectedNodes();
  // A first node without a positive key, such as the root, ends the command before any right is
  // asked or dialog shown.
  if (nodes.empty() || nodes.front()->ItemKey <= 0)
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(MtFacStockRel);
  TMtStockChoice& choice = mtStockChoice();
  QString stockCaption;
  if (!ExecMatStockRelDlg(int(nodes.size()), choice.Key, choice.Location, stockCaption))
    return;
  if (!mtConfirm(Format(u(SMatStockRelConfirm), {int(nodes.size()), stockCaption, choice.Location})))
    return;
  // The loop reads this copy, not the shared static, so every item of the batch gets the same
  // warehouse and location.
  const TMtStockChoice sent = choice;
  RunNodeLoop(
      Format(u(SMatsProgress), {int(nodes.size())}), nodes,
      [&](TItemNode* node) { a.SetMatStockLocation(node->ItemKey, sent.Key, sent.Location); },
      [&](TItemNode* node, const QString& error) {
        return Format(u(SMatStockRelFailed), {node->Code, node->Name, error});
      });
}

void TMatTreeCDSFrame::DefineMinorUnit() {
  const std::vector<TItemNode*> nodes = SelectedNodes();
  if (nodes.empty() || nodes.front()->ItemKey <= 0)
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(MtFacMinorUnit);
  QString unitName;
  if (!ExecMatSingleMinorUnitDlg(int(nodes.size()), unitName))
    return;
  // Read only after the dialog was accepted. It is a copy, so the confirmation text and every
  // request in the loop describe the same choice.
  const TMatMinorUnitChoice c = MatMinorUnitChoice();
  if (!mtConfirm(Format(u(SMatMinorUnitConfirm),
                        {int(nodes.size()), unitName, u(c.PerMain ? SMatMinorPerMain : SMatMinorPerMinor),
                         MatMinorFactorText(c), u(c.Modify ? SMatMinorModify : SMatMinorKeep)})))
    return;
  RunNodeLoop(
      Format(u(SMatsProgress), {int(nodes.size())}), nodes,
      [&](TItemNode* node) { SendMatMinorUnit(node->ItemKey, c); },
      [&](TItemNode* node, const QString& error) {
        return Format(u(SMatMinorUnitFailed), {node->Code, node->Name, error});
      });
}

// ---- subtree assignments ----

namespace {

// A value of the item's stored row (null for a missing item).
QVariant mtItemValue(int key, const char* column) {
  // The column name is pasted into the SQL text, so it must be a literal from the code; the key
  // goes in as a bound parameter.
  return mtScalar(QStringLiteral("%1 from _Mats where mat_Key = ?").arg(QLatin1String(column)), {key});
}

}  // namespace

void TMatTreeCDSFrame::SetFinPatOfSubtree() {
  TItemNode* node = singleGroupNode();
  if (!node)
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(MtFacSetFinPat);
  ListFollowTree();
  // Goes in as the group's present pattern and comes back as the picked one. A group without a
  // pattern starts at 0, and a key that is still not positive after the dialog ends the command.
  int key = mtItemValue(node->ItemKey, "mat_FinPatKey").toInt();
  int code = 0;
  if (!SelectMatFinPatByDlg(key, code) || key <= 0)
    return;
  if (!mtConfirm(Format(u(SMatSetFinPatConfirm), {code, node->Code, node->Name})))
    return;
  SetTempCursor(crHourGlass);
  // One request with the top node's key; there is no loop over the children here, so applying the
  // pattern to the subtree is the server's work.
  a.SetMatFinPat(node->ItemKey, key);
  // The rows were changed on the server, not through the list's data set, so they have to be read
  // again. An exception from the request skips this.
  btn_RefreshClick(this);
}

void TMatTreeCDSFrame::SetSalesFinPatOfSubtree() {
  TItemNode* node = singleGroupNode();
  if (!node)
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(MtFacSetSalesFinPat);
  ListFollowTree();
  int key = mtItemValue(node->ItemKey, "mat_SalesFinPatKey").toInt();
  QString code;
  if (!InvPickers::Pick(InvPickers::TKind::SalesFinPat, 0, code, key) || key <= 0)
    return;
  // The picker returns the code as text while the message has a %d for it, hence toInt().
  if (!mtConfirm(Format(u(SMatSetSalesFinPatConfirm), {code.toInt(), node->Code, node->Name})))
    return;
  SetTempCursor(crHourGlass);
  a.SetMatSalesFinPat(node->ItemKey, key);
  btn_RefreshClick(this);
}

void TMatTreeCDSFrame::SetSalesDetOfSubtree() {
  TItemNode* node = singleGroupNode();
  if (!node)
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(MtFacSetSalesDet);
  ListFollowTree();
  // The detail picker starts from a code, not a key, so the code is fetched through a join. With
  // no sales detail the inner join has no row and the code starts empty.
  QString detCode =
      mtScalar(QStringLiteral("det_Code from _Mats inner join _Dets on mat_SalesDetKey = det_Key where mat_Key = ?"),
               {node->ItemKey})
          .toString();
  // Starts at -1, so a picker that reports success without setting a key is still turned away by
  // the test below.
  int detKey = -1;
  if (!a.SelectDet(1, -1, detCode, detKey) || detKey <= 0)
    return;
  if (!mtConfirm(Format(u(SMatSetSalesDetConfirm), {detCode, node->Code, node->Name})))
    return;
  SetTempCursor(crHourGlass);
  a.SetMatSalesDet(node->ItemKey, detKey);
  btn_RefreshClick(this);
}

// kind is 0 for not defined, 1 for goods and 2 for a service, as mi_SetIsServiceClick passes it.
void TMatTreeCDSFrame::SetKindOfSubtree(int kind) {
  TItemNode* node = singleGroupNode();
  if (!node)
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(MtFacSetKind);
  ListFollowTree();
  if (!mtConfirm(Format(u(SMatSetKindConfirm), {RequireMatsDD().GetMatKindCaption(kind), node->Code, node->Name})))
    return;
  SetTempCursor(crHourGlass);
  a.SetMatIsService(node->ItemKey, kind);
  btn_RefreshClick(this);
}

void TMatTreeCDSFrame::SetSellableOfSubtree(bool sellable) {
  TItemNode* node = singleGroupNode();
  if (!node)
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(MtFacSetSellable);
  ListFollowTree();
  // The confirmation quotes the caption of the menu item for this choice, so its wording follows
  // the menu. The accelerator mark is removed first: "&Sellable" would be shown as "Sellable".
  TMenuItem* item = sellable ? mi_SetIsSellable : mi_SetIsNotSellable;
  QString caption = item ? item->Caption() : QString();
  caption.remove(QLatin1Char('&'));
  if (!mtConfirm(Format(u(SMatSetSellableConfirm), {caption, node->Code, node->Name})))
    return;
  SetTempCursor(crHourGlass);
  a.SetMatIsSellable(node->ItemKey, sellable);
  btn_RefreshClick(this);
}

// One handler serves three menu items and tells them apart by Sender; any other sender does
// nothing.
void TMatTreeCDSFrame::mi_SetIsServiceClick(TObject* Sender) {
  if (Sender == mi_SetISNotDefined)
    SetKindOfSubtree(0);
  else if (Sender == mi_SetISMat)
    SetKindOfSubtree(1);
  else if (Sender == mi_SetISService)
    SetKindOfSubtree(2);
}

void TMatTreeCDSFrame::mi_SetIsSellableClick(TObject* Sender) {
  if (Sender == mi_SetIsSellable || Sender == mi_SetIsNotSellable)
    SetSellableOfSubtree(Sender == mi_SetIsSellable);
}

// ---- replacing text in names and units ----

void TMatTreeCDSFrame::ReplaceInNames() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(MtFacEdit);
  // Changing names takes the rename right on top of the edit right; ReplaceUnits asks for the edit
  // right alone.
  a.RequireRight(MtFacRename);
  TNameReplaceJob job;
  job.ConfirmText = SMatReplaceConfirm;
  job.FailedText = SMatReplaceFailed;
  job.EmptySearchMatchesAll = true;
  runNameReplace(job, mtReplaceOptions());
}

void TMatTreeCDSFrame::ReplaceUnits() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  RequireInvApp().RequireRight(MtFacEdit);
  TMatUnitReplaceOptions& o = mtUnitReplaceOptions();
  const QString caption = mi_ReplaceUnit ? mi_ReplaceUnit->Caption() : QString();
  if (!ExecMatUnitReplaceDlg(o, 0, caption))
    return;
  const TMatUnitReplaceOptions sent = o;
  // Clears Replacing on every way out, including the exception that Abort throws. It sets false
  // rather than the earlier value, so replace runs must not be nested.
  struct Restore {
    bool& flag;
    ~Restore() { flag = false; }
  } restore{Replacing};
  Replacing = true;
  TOrvaCDS& ds = *DynCDS;
  // The callback judges one row and its result steers the walk: NoMatch for another unit, Skipped
  // for a row left alone, Replaced for a changed one, Stop to end. The return value tells whether
  // the source unit was met at all.
  const bool matched = WalkReplaceScope(ds, sent.Scope, sent.All, dbg_Mats, caption, [&](const TReplaceAsk& ask) {
    if (ds.GetFieldInt(QStringLiteral("mat_Unit")) != sent.SrcUnit)
      return TReplaceRowResult::NoMatch;
    if (sent.Confirm) {
      // Yes changes the row, No skips it and Cancel ends the whole run. Abort is called outside
      // the try block below, so it is not taken for a refused row.
      const int answer = ask(u(SMatUnitReplaceConfirm), MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
      if (answer == mrCancel)
        Abort();
      if (answer != mrYes)
        return TReplaceRowResult::Skipped;
    }
    // Read before the edit, so that the failure texts can name the item whatever state the row is
    // left in.
    const int num = ds.GetFieldInt(QStringLiteral("mat_Num"));
    QString failure;
    try {
      ds.Edit();
      ds.FieldByName(QStringLiteral("mat_Unit"))->SetAsInteger(sent.ReplaceUnit);
      ds.Post();
      // Post returning normally is not taken as success; the field is read back. When replacing
      // unit 3 by 7, a row that still shows 3 is reported as refused.
      if (ds.GetFieldInt(QStringLiteral("mat_Unit")) == sent.ReplaceUnit)
        return TReplaceRowResult::Replaced;
      failure = Format(u(SMatUnitReplaceRefused), {num});
    } catch (const EAbort&) {
      // An abort gets the wording without an error text. This handler has to stay ahead of the
      // general one, which would otherwise catch EAbort too. Cancel drops the pending edit before
      // the user is asked.
      ds.Cancel();
      failure = Format(u(SMatUnitReplaceRefused), {num});
    } catch (const Exception& e) {
      ds.Cancel();
      failure = Format(u(SMatUnitReplaceFailed), {num, e.message()});
    }
    // The failure texts ask whether to go on: Yes leaves this row and continues, anything else
    // stops. Rows already posted stay changed.
    return ask(failure, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes ? TReplaceRowResult::Skipped : TReplaceRowResult::Stop;
  });
  if (!matched) {
    // The options hold only the unit's number, so its name is looked up for the message.
    const QString unitName =
        mtScalar(QStringLiteral("ut_Name from _Units where ut_Num = ?"), {sent.SrcUnit}).toString();
    ShowMessageDlg(Format(u(SMatUnitNotFound), {unitName}), mtInformation, MsgBtn(mbOK));
  }
}

// ---- the pop-up menu ----

void TMatTreeCDSFrame::menu_TreeViewPopup(TObject*) {
  // The two differ when several nodes are selected: commands that loop over a selection need only
  // a current node with a key, subtree commands need exactly one.
  TItemNode* node = TreeFrame->SelectedNode();
  TItemNode* single = singleSelected();
  const bool keyed = node && node->ItemKey > 0;
  const bool singleKeyed = single && single->ItemKey > 0;
  mi_Drop->SetEnabled(CanDropOnList());
  for (TMenuItem* item : {mi_Delete, mi_MatStockRel, mi_MatMinorUnit})
    if (item)
      item->SetEnabled(keyed);
  for (TMenuItem* item : {mi_SetFinPat, mi_SetSalesFinPat, mi_SetSalesDet, mi_SetIsServiceCond, mi_SetIsSellableCond})
    if (item)
      item->SetEnabled(singleKeyed && single->ChildCount > 0);
  // Tests the digits reserved for child numbers, not existing children. A single leaf with
  // ChildCount 0 and ChildDigitCount 3 can receive copied details, while the subtree commands
  // above stay disabled for it.
  mi_DetToMat->SetEnabled(singleKeyed && single->ChildDigitCount > 0);
  // No key is required here, so the root qualifies too if it has child digits.
  mi_RenumChildren->SetEnabled(single && single->ChildDigitCount > 0);
}

// ---- show routine ----

TMatTreeCDSFrame* OpenMatTree(TParentForm* mainForm, const QString& code) {
  return OpenTreeScreen<TMatTreeCDSFrame>(mainForm, MtFacTree, code);
}
