/*
 * Builds the conditions page and carries its state between the controls and the attributes of the
 * `_VQXML` root. Loading fills every control, from defaults where the document or an attribute is
 * missing, and ends in SetActive. Saving validates before it touches the document and then leaves
 * out what restricts nothing, so a missing attribute and its default must mean the same on both
 * sides. What may be edited is decided in enableConds alone, from active_ and the boxes, and the
 * click handlers that affect it only call it again.
 */
#include "inventory/reports/ui/InvPreBalParamsFrame.h"

#include "accounting/balances/ui/CondPageDefDlg.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/XMLUtils.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/documents/ui/InvTransKindsDlg.h"
#include "inventory/reports/ui/AggedInvParamsFrames.h"
#include "inventory/reports/ui/InvCondPages_p.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Registry.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TceInvPreBalParamsFrame, TceFrame, nullptr, [](TClassBuilder<TceInvPreBalParamsFrame>&) {})

// The two-way and three-way choices of the lines: attribute, items.
struct TIpbChoice {
  // The base name; loading and saving both pass it through CondAttrName to get the attribute in
  // the XML.
  const char* attr;
  // Row order matters: enableConds tests row 0 of the batch choice, and Validate names rows 0 and
  // 1 in its message.
  std::initializer_list<const char*> items;
};

namespace {

const TIpbChoice kIpbStates{"StateCtrl", {"جاري", "خاتمه يافته", "لغو شده"}};
const TIpbChoice kIpbReserve{"ReserveCtrl", {"رزرو شده", "رزرو نشده"}};
const TIpbChoice kIpbConfirmed{"ConfirmedCtrl", {"تاييد شده", "تاييد نشده"}};
const TIpbChoice kIpbBatch{"BatchCtrl", {"داراي بچ", "فاقد بچ"}};

// One bit for each row: three states give (1 << 3) - 1 = 7, a pair gives 3. Saving omits a list
// whose mask equals this value.
int ipbAll(const TCheckListBox* list) { return (1 << list->Items()->Count()) - 1; }

}  // namespace

// The four choices with their lists.
std::array<std::pair<const TIpbChoice*, TCheckListBox*>, 4> TceInvPreBalParamsFrame::choices() const {
  // Load and save both walk this table, so a list and its attribute cannot drift apart. The
  // pointers are read at the call, which is valid once the constructor has placed the lists.
  return {{{&kIpbStates, clb_StateCtrl},
           {&kIpbReserve, clb_ReserveCtrl},
           {&kIpbConfirmed, clb_ConfirmedCtrl},
           {&kIpbBatch, clb_BatchCtrl}}};
}

// Places the controls first, then fills and ticks the lists, and enables last. A new page
// therefore starts with nothing restricted.
TceInvPreBalParamsFrame::TceInvPreBalParamsFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBounds(0, 0, 530, 440);
  PlaceCondCategory(this, this, lbl_Category, rg_Category, cb_CondsActive);
  cb_CondsActive->OnClick = [this](TObject* s) { cb_CondsActiveClick(s); };
  pc_Conds = PlaceControl<TPageControl>(this, this, "pc_Conds", 0, 82, 530, 358);
  ts_Arts = AddPage(this, pc_Conds, "ts_Arts", "برگهها");
  ts_Transes = AddPage(this, pc_Conds, "ts_Transes", "رخدادها");

  // Sheets: kinds, dates, department.
  clb_ArtKinds = PlaceCondList(this, ts_Arts, "clb_ArtKinds", 200, 10, 310, 170, {});
  cb_AllArtKinds = PlaceCaptioned<TCheckBox>(this, ts_Arts, "cb_AllArtKinds", "تمام انواع", 60, 10, 130);
  // The third state is needed for loading, which shows a partly ticked list as grayed.
  cb_AllArtKinds->SetAllowGrayed(true);
  cb_AllArtKinds->OnClick = [this](TObject* s) { cb_AllArtKindsClick(s); };
  PlaceCondDates(this, ts_Arts, 194, edt_StDate, edt_EndDate);
  PlaceCondChoice(this, ts_Arts, 230, {"rb_AllDepts", "تمام بخشها", "rb_SingleDept", "فقط بخش", "cb_Depts"},
                  rb_AllDepts, rb_SingleDept, cb_Depts, [this] { rb_DeptsClick(nullptr); });

  // Lines: codes, transaction kinds, the four choices, batch codes.
  codes_ = PlaceMatICCondCodes(this, ts_Transes, 10, edt_MatStCode, edt_MatEndCode, edt_MatCodePat, edt_ICStCode,
                               edt_ICEndCode, edt_ICCodePat);
  btn_TransKinds = PlaceCaptioned<TButton>(this, ts_Transes, "btn_TransKinds", "ا&نواع رخداد", 380, 78, 130);
  btn_TransKinds->OnClick = [this](TObject* s) { btn_TransKindsClick(s); };
  clb_StateCtrl = PlaceCondList(this, ts_Transes, "clb_StateCtrl", 380, 112, 130, 66, kIpbStates.items);
  clb_ReserveCtrl = PlaceCondList(this, ts_Transes, "clb_ReserveCtrl", 240, 112, 130, 46, kIpbReserve.items);
  clb_ConfirmedCtrl = PlaceCondList(this, ts_Transes, "clb_ConfirmedCtrl", 100, 112, 130, 46, kIpbConfirmed.items);
  clb_BatchCtrl = PlaceCondList(this, ts_Transes, "clb_BatchCtrl", 380, 190, 130, 46, kIpbBatch.items);
  // The batch code range is open only while the first row is ticked, so a tick here has to
  // recompute the enabling.
  clb_BatchCtrl->OnClickCheck = [this](TObject* s) { clb_BatchCtrlClickCheck(s); };
  PlaceCaptioned<TLabel>(this, ts_Transes, "lbl_BatchCodes", "محدوده كد بچ از", 250, 192, 120);
  edt_BatchStCode = PlaceCondCode(this, ts_Transes, "edt_BatchStCode", 130, 190, false, PickCondBatchCode);
  PlaceCaptioned<TLabel>(this, ts_Transes, "lbl_BatchEndCode", "تا", 100, 192, 24);
  edt_BatchEndCode = PlaceCondCode(this, ts_Transes, "edt_BatchEndCode", 10, 190, false, PickCondBatchCode);

  // The kinds must be in the list before the loop below, which ticks by the list's count.
  TInvVQParams::FillPreArtKindList(*clb_ArtKinds->Items(), 0);
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    clb_ArtKinds->SetChecked(i, true);
  cb_AllArtKinds->SetChecked(true);
  if (TAccCltApp* a = AccCltApp())
    a->FillDeptCombo(cb_Depts, 0);
  // No department is preselected: choosing the single department without picking one makes
  // Validate raise.
  cb_Depts->SetItemIndex(-1);
  for (TCheckListBox* l : {clb_StateCtrl, clb_ReserveCtrl, clb_ConfirmedCtrl, clb_BatchCtrl})
    for (int i = 0; i < l->Items()->Count(); ++i)
      l->SetChecked(i, true);
  // Comes last because enableConds reaches into controls of both pages, which must all exist by
  // then.
  SetActive(true);
}

// The order matters: the whole tree is switched first, then the department combo and the batch
// codes are narrowed. With the conditions on and all departments chosen, the tree turns the combo
// on and the next line turns it off again.
void TceInvPreBalParamsFrame::enableConds() {
  const bool on = active_ && cb_CondsActive->Checked();
  EnableControlTree(pc_Conds, on);
  cb_Depts->SetEnabled(on && rb_SingleDept->Checked());
  // Row 0 stands for the lines that have a batch; without them a range of batch codes has nothing
  // to select.
  const bool batches = on && clb_BatchCtrl->Checked(0);
  edt_BatchStCode->SetEnabled(batches);
  edt_BatchEndCode->SetEnabled(batches);
}

// Changes only the enabling; the entries stay in the controls. It is the save of an inactive page
// that empties the document.
void TceInvPreBalParamsFrame::SetActive(bool active) {
  active_ = active;
  lbl_Category->SetEnabled(active);
  rg_Category->SetEnabled(active);
  cb_CondsActive->SetEnabled(active);
  enableConds();
}

void TceInvPreBalParamsFrame::cb_CondsActiveClick(TObject*) { enableConds(); }

void TceInvPreBalParamsFrame::cb_AllArtKindsClick(TObject*) {
  if (loading_)
    return;
  // A click may step the three-state box to grayed, which only loading should show, so it is moved
  // on to checked before the list follows it.
  if (cb_AllArtKinds->State() == cbGrayed)
    cb_AllArtKinds->SetChecked(true);
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    clb_ArtKinds->SetChecked(i, cb_AllArtKinds->Checked());
}

void TceInvPreBalParamsFrame::clb_BatchCtrlClickCheck(TObject*) { enableConds(); }

void TceInvPreBalParamsFrame::rb_DeptsClick(TObject*) { enableConds(); }

void TceInvPreBalParamsFrame::btn_TransKindsClick(TObject*) {
  // The dialog works on a copy, so TransKinds changes only when it returns true.
  uint64_t kinds = TransKinds;
  if (ExecInvTransKindsDlg(kinds, InvTransKindsInv, 0))
    TransKinds = kinds;
}

void TceInvPreBalParamsFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  // Without a component the page keeps its present activation.
  if (component)
    active_ = IsPatCondField(BoundFieldName(component));
  // A missing document or a root of another name becomes a null node, and the page then loads as
  // one without stored conditions.
  TDOMNode root = document ? document->documentElement() : TDOMNode();
  if (!root.isNull() && root.nodeName() != QLatin1String("_VQXML"))
    root = TDOMNode();
  LoadCondCategory(root, rg_Category, cb_CondsActive);

  const int checked = LoadCondKinds(clb_ArtKinds, root, "InvPreArtKinds");
  // The box shows the list; setting it must not tick the list again.
  loading_ = true;
  // With five kinds, 0 ticked gives unchecked, 5 gives checked and 1 to 4 give grayed. The zero
  // test comes first, so an empty list shows unchecked.
  cb_AllArtKinds->SetState(checked == 0                                ? cbUnchecked
                           : checked == clb_ArtKinds->Items()->Count() ? cbChecked
                                                                       : cbGrayed);
  loading_ = false;
  LoadCondDates(root, edt_StDate, edt_EndDate);
  LoadCondChoice(root, "SingleDept", "DeptNum", rb_AllDepts, rb_SingleDept, cb_Depts);
  LoadCondCodes(root, codes_);
  for (const auto& [choice, list] : choices())
    TickCondList(list, root, choice->attr, ipbAll(list));
  // Only the states may be stored empty: every state left out.
  if (!root.isNull() && HasXMLAttr(root, CondAttrName(kIpbStates.attr)) &&
      GetXMLAttrInt(root, CondAttrName(kIpbStates.attr)) == 0)
    for (int i = 0; i < clb_StateCtrl->Items()->Count(); ++i)
      clb_StateCtrl->SetChecked(i, false);
  // Zero means no bound: it is shown as an empty field, and saving writes no attribute for it.
  const int bst = root.isNull() ? 0 : GetXMLAttrInt(root, QStringLiteral("BatchStCode"));
  const int bend = root.isNull() ? 0 : GetXMLAttrInt(root, QStringLiteral("BatchEndCode"));
  edt_BatchStCode->SetCode(bst ? QString::number(bst) : QString());
  edt_BatchEndCode->SetCode(bend ? QString::number(bend) : QString());
  // A missing or zero mask becomes the default, the same value that saving leaves out, so
  // TransKinds is never zero after a load.
  const uint64_t mask = root.isNull() ? 0 : uint64_t(GetXMLAttrInt64(root, QStringLiteral("InvTransKinds")));
  TransKinds = mask ? mask : DefaultInvPreTransKinds;
  // Runs after the boxes are loaded, since the enabling depends on what they now hold.
  SetActive(active_);
}

// Stops at the first entry that fails, so only one message is raised at a time. Nothing is
// changed, and saving calls it before the document is reset.
void TceInvPreBalParamsFrame::Validate() const {
  if (!AnyCondChecked(clb_ArtKinds))
    throw Exception(u8(SPreBalNoArtKinds));
  if (CondDatesReversed(edt_StDate, edt_EndDate))
    throw Exception(u8(SAggBadDates));
  if (rb_SingleDept->Checked() && cb_Depts->ItemIndex() < 0)
    throw Exception(u8(SAggNoDept));
  if (CondCodesReversed(edt_MatStCode, edt_MatEndCode))
    throw Exception(u8(SAggBadMatCodes));
  if (CondCodesReversed(edt_ICStCode, edt_ICEndCode))
    throw Exception(u8(SAggBadICCodes));
  if (TransKinds == 0)
    throw Exception(u8(SAggNoTransKinds));
  // The state list may stay empty; the three pairs may not.
  for (TCheckListBox* list : {clb_ReserveCtrl, clb_ConfirmedCtrl, clb_BatchCtrl})
    if (CondCheckedMask(list) == 0)
      throw Exception(FormatV(u8(SAggNoneOfTwo), list->Items()->Strings(0), list->Items()->Strings(1)));
  // A bound of zero is open. From 10 to 5 raises, while 10 with no end, or 7 to 7, passes.
  const int bst = CondBatchCode(edt_BatchStCode), bend = CondBatchCode(edt_BatchEndCode);
  if (bst != 0 && bend != 0 && bend < bst)
    throw Exception(u8(SAggBadBatchCodes));
}

void TceInvPreBalParamsFrame::SaveToComponent(TDOMDocument* document, TPersistent*) {
  if (!document)
    return;
  if (!active_) {
    ClearCondDocument(document);
    return;
  }
  // Validation stands before the reset, so a raised message leaves the document as it was. With
  // the conditions off, the entries are neither checked nor written.
  const bool conds = cb_CondsActive->Checked();
  if (conds)
    Validate();
  ResetCondDocument(document);
  TDOMNode root = document->documentElement();
  SaveCondCategory(root, rg_Category, cb_CondsActive);
  // Only the category and the flag remain in the document; conditions still standing in the
  // controls are not stored.
  if (!conds)
    return;
  SaveCondKinds(root, "InvPreArtKinds", clb_ArtKinds);
  SaveCondDates(root, edt_StDate, edt_EndDate);
  SaveCondChoice(root, "SingleDept", "DeptNum", rb_SingleDept, cb_Depts);
  SaveCondCodes(root, codes_);
  // All three states ticked give 7, equal to ipbAll, and write nothing. No state ticked writes 0,
  // which loading reads back as every state left out.
  for (const auto& [choice, list] : choices())
    if (CondCheckedMask(list) != ipbAll(list))
      root.setAttribute(CondAttrName(choice->attr), CondCheckedMask(list));
  if (const int bst = CondBatchCode(edt_BatchStCode))
    root.setAttribute(QStringLiteral("BatchStCode"), bst);
  if (const int bend = CondBatchCode(edt_BatchEndCode))
    root.setAttribute(QStringLiteral("BatchEndCode"), bend);
  // Written as decimal text, because the mask is 64 bits wide; loading reads it with the 64-bit
  // getter.
  if (TransKinds != DefaultInvPreTransKinds)
    root.setAttribute(QStringLiteral("InvTransKinds"), QString::number(qulonglong(TransKinds)));
}
