/*
 * Adds the goods' part to the shared inventory tree editor: defaults for a new item, checks before
 * it is posted, and three buttons that open related lists for the current item. Those lists are
 * reached through a process-wide table of functions filled by SetMatListOpener; without an opener
 * the button opens nothing. The dialog frame passes its shortcuts to the list frame, so both ways
 * end in openList. MatsDD_DM must be made before a frame is constructed.
 */
#include "inventory/base/ui/MatTreeBaseCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ToolBar.h"

#include <array>

VIVUR_DEFINE_CLASS(TMatTreeBaseCDSFrame, TInvTreeBaseCDSFrame, nullptr, [](TClassBuilder<TMatTreeBaseCDSFrame>& b) {
  using F = TMatTreeBaseCDSFrame;
  b.MemberField("dbg_Mats", &F::dbg_Mats);
  b.MemberField("btn_MatStockRel", &F::btn_MatStockRel);
  b.MemberField("btn_MatStdPrices", &F::btn_MatStdPrices);
  b.MemberField("btn_MatMinorUnits", &F::btn_MatMinorUnits);
  b.Method("btn_MatMinorUnitsClick", &F::btn_MatMinorUnitsClick);
  b.Method("btn_MatStockRelClick", &F::btn_MatStockRelClick);
  b.Method("btn_MatStdPricesClick", &F::btn_MatStdPricesClick);
})
VIVUR_DEFINE_CLASS(TMatTreeDlgFrame, TInvTreeDlgFrame, nullptr, [](TClassBuilder<TMatTreeDlgFrame>&) {})

namespace {

const TInvTreeSpec kMatSpec{"mat", 433, 434, 435, 436, 437, 438, 439, SMatDeleteConfirm, WM_ASKMATKEY};

// A local static is built on first use, so an opener can be registered even while other units'
// globals are still being initialised. The screen's enum value is the index, so a fourth screen
// needs a larger array.
std::array<TMatRelListOpener, 3>& listOpeners() {
  static std::array<TMatRelListOpener, 3> openers;
  return openers;
}

// Called while the base's arguments are worked out, so a missing module stops the construction
// with a clear message instead of a null access.
TDataDef* matsDef() {
  if (!MatsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TMatsDD_DM is not made"));
  return MatsDD_DM->dd_Mats;
}

// Ctrl must be down with Shift and Alt both up; other bits of the state do not matter.
// Ctrl+Shift+R is therefore no match.
bool ctrlOnly(TShiftState shift) { return (shift & (1u << ssCtrl)) && !(shift & ((1u << ssShift) | (1u << ssAlt))); }

}  // namespace

// A later call for the same screen replaces the earlier opener, and an empty one turns the screen
// off.
void SetMatListOpener(TMatRelListScreen screen, TMatRelListOpener opener) {
  listOpeners()[size_t(screen)] = std::move(opener);
}

TMatTreeBaseCDSFrame::TMatTreeBaseCDSFrame(TParentForm* mainForm, int formDef)
    : TInvTreeBaseCDSFrame(mainForm, matsDef(), formDef, kMatSpec) {}

QStringList TMatTreeBaseCDSFrame::DfmResources() const {
  return TInvTreeBaseCDSFrame::DfmResources() << InvBaseFormText("TMatTreeBaseCDSFrame");
}

TBaseTreeFrame* TMatTreeBaseCDSFrame::TreePanel() { return GetTreeFrame(); }

void TMatTreeBaseCDSFrame::DoCreate() {
  TInvTreeBaseCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  TAccCltApp& a = RequireInvApp();
  // Full use of either 2 or 3 is enough, and the three buttons are switched together.
  const bool fullUse = a.IsSWFullUse(2) || a.IsSWFullUse(3);
  for (TToolButton* b : {btn_MatStockRel, btn_MatStdPrices, btn_MatMinorUnits})
    if (b)
      b->SetEnabled(fullUse);
}

// Fills a new item in stages: the code shape of its level, zero limits, then the values inherited
// from its group. A child of a level 2 group takes the defaults of level 3.
void TMatTreeBaseCDSFrame::FillNewRow() {
  TAccCltApp& a = RequireInvApp();
  TOrvaCDS& ds = *DynCDS;
  const TLevelDefaults shape = a.SysInf().GetMatLevelDefaults(Group.Level + 1);
  ds.ForceFieldInt(QStringLiteral("mat_CDC"), shape.DigitCount, false);
  ds.ForceFieldBool(QStringLiteral("mat_DCC"), shape.DashChildrenCode, false);
  // The stock limits are required but mean nothing until the user sets
  // them: a new item starts with none (zero), as the table's own default.
  for (const char* limit : {"mat_MinAmount", "mat_MinSAmount", "mat_CritAmount", "mat_OptAmount", "mat_MaxAmount"})
    ds.ForceFieldCurr(QString::fromLatin1(limit), Currency(), false);
  // A top-level item has no group to inherit from, so its flags and kind are set here and the
  // query is skipped.
  if (Group.Key <= 0) {
    ds.ForceFieldBool(QStringLiteral("mat_BatchBased"), false, false);
    ds.ForceFieldBool(QStringLiteral("mat_IsSellable"), false, false);
    ds.ForceFieldInt(QStringLiteral("mat_IsService"), 0, false);
    return;
  }
  bool found = false;
  // The callback reads the columns by position, so a new column belongs at the end of the list or
  // the indexes must move with it.
  RunInvQuery(QStringLiteral("mat_Name, mat_Unit, mat_FinPatKey, mat_BatchBased, mat_IsService, mat_SalesDetKey, "
                             "mat_SalesFinPatKey, mat_IsSellable from _Mats where mat_Key = ?"),
              {Group.Key}, [&](TOrvaCDS& q) {
                if (q.Eof())
                  return;
                found = true;
                TFields& f = q.Fields();
                // The group's name becomes a prefix to type on: under "Steel" the new item starts
                // as "Steel - ".
                ds.ForceFieldStr(QStringLiteral("mat_Name"), f[0]->AsString() + QStringLiteral(" - "), false);
                // The unit and the three pattern and detail keys may be null in the group; the new
                // row then keeps what it has instead of receiving a 0 that looks like a key.
                if (!f[1]->IsNull())
                  ds.ForceFieldInt(QStringLiteral("mat_Unit"), f[1]->AsInteger(), false);
                if (!f[2]->IsNull())
                  ds.ForceFieldInt(QStringLiteral("mat_FinPatKey"), f[2]->AsInteger(), false);
                ds.ForceFieldBool(QStringLiteral("mat_BatchBased"), f[3]->AsBoolean(), false);
                ds.ForceFieldInt(QStringLiteral("mat_IsService"), f[4]->AsInteger(), false);
                if (!f[5]->IsNull())
                  ds.ForceFieldInt(QStringLiteral("mat_SalesDetKey"), f[5]->AsInteger(), false);
                if (!f[6]->IsNull())
                  ds.ForceFieldInt(QStringLiteral("mat_SalesFinPatKey"), f[6]->AsInteger(), false);
                ds.ForceFieldBool(QStringLiteral("mat_IsSellable"), f[7]->AsBoolean(), false);
              });
  // No row means the group is no longer stored, so the new item would have no parent; the
  // exception names the group's code.
  if (!found)
    throw Exception(FormatV(QString::fromUtf8(SMatGroupNotFound), Group.Code));
}

void TMatTreeBaseCDSFrame::checkChangeRights() {
  // The posting pattern, then the sales pattern, then (in the base) the
  // name: the first refusal ends the post.
  if (changes("FinPatKey"))
    require(FacMatFinPatChange);
  // The sales pattern and its detail share one right, so a change of either asks for it.
  if (changes("SalesFinPatKey") || changes("SalesDetKey"))
    require(FacMatSalesPatChange);
}

// Refuses a row whose unit key is 0 or below, which is how an unchosen unit shows.
void TMatTreeBaseCDSFrame::checkPostRow() {
  if (DynCDS->GetFieldInt(QStringLiteral("mat_Unit")) <= 0)
    throw Exception(QString::fromUtf8(SMatUnitNotSet));
}

// Opens a related list for the current item. An item still being inserted has to be stored first,
// so the user is asked; a no ends here with the row left as it was, and a post that raises keeps
// the list from opening.
void TMatTreeBaseCDSFrame::openList(TMatRelListScreen screen, const char* question) {
  if (DynCDS->State() == TDataSetState::dsInsert) {
    if (ShowMessageDlg(QString::fromUtf8(question), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      return;
    DynCDS->Post();
  }
  // Read after the post, when the new item has its stored key. An inactive data set gives 0, and
  // the list is opened for a positive key alone.
  const int key = DynCDS->Active() ? DynCDS->GetFieldInt(QStringLiteral("mat_Key")) : 0;
  if (key > 0 && listOpeners()[size_t(screen)])
    listOpeners()[size_t(screen)](key);
}

void TMatTreeBaseCDSFrame::btn_MatMinorUnitsClick(TObject*) {
  openList(TMatRelListScreen::MinorUnits, SMatMinorUnitsPostsNewMat);
}

void TMatTreeBaseCDSFrame::btn_MatStockRelClick(TObject*) {
  openList(TMatRelListScreen::StockRels, SMatStockRelPostsNewMat);
}

void TMatTreeBaseCDSFrame::btn_MatStdPricesClick(TObject*) {
  openList(TMatRelListScreen::StdPrices, SMatStdPricesPostsNewMat);
}

void TMatTreeBaseCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The key is a virtual-key code, equal to the capital letter, so Caps Lock makes no difference.
  // Setting it to 0 marks it as used; when ClickBarButton returns false the key travels on to the
  // base.
  if (ctrlOnly(shift) && key == 'R' && ClickBarButton(tb_Master, btn_MatStockRel)) {
    key = 0;
    return;
  }
  if (ctrlOnly(shift) && key == 'U' && ClickBarButton(tb_Master, btn_MatMinorUnits)) {
    key = 0;
    return;
  }
  TInvTreeBaseCDSFrame::FrameKeyDown(key, shift);
}

// ---- the dialog ----

TMatTreeDlgFrame::TMatTreeDlgFrame(TMatTreeBaseCDSFrame* list)
    : TInvTreeDlgFrame(list, MatTreeDlgFormKind), List(list) {}

void TMatTreeDlgFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Runs the list frame's own handlers, so Ctrl+R or Ctrl+U on a new item asks and posts just as
  // the buttons do. Without a list frame the key goes to the base.
  if (ctrlOnly(shift) && (key == 'R' || key == 'U') && List) {
    key == 'R' ? List->btn_MatStockRelClick(this) : List->btn_MatMinorUnitsClick(this);
    key = 0;
    return;
  }
  TInvTreeDlgFrame::FrameKeyDown(key, shift);
}
