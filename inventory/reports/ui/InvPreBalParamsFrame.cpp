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

namespace {

const char* const kIpbCategories[] = {"پايان دوره", "طي دوره", "ابتداي دوره"};

// The two-way and three-way choices of the lines: attribute, items.
struct TIpbChoice {
  const char* attr;
  std::initializer_list<const char*> items;
};
const TIpbChoice kIpbStates{"StateCtrl", {"جاري", "خاتمه يافته", "لغو شده"}};
const TIpbChoice kIpbReserve{"ReserveCtrl", {"رزرو شده", "رزرو نشده"}};
const TIpbChoice kIpbConfirmed{"ConfirmedCtrl", {"تاييد شده", "تاييد نشده"}};
const TIpbChoice kIpbBatch{"BatchCtrl", {"داراي بچ", "فاقد بچ"}};

int ipbAll(const TCheckListBox* list) { return (1 << list->Items()->Count()) - 1; }

}  // namespace

TceInvPreBalParamsFrame::TceInvPreBalParamsFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBounds(0, 0, 530, 440);
  lbl_Category = PlaceCaptioned<TLabel>(this, this, "lbl_Category", "نوع (محدوده)", 420, 8, 100);
  rg_Category = PlaceControl<TRadioGroup>(this, this, "rg_Category", 120, 2, 290, 46);
  rg_Category->SetColumns(3);
  for (const char* c : kIpbCategories)
    rg_Category->Items()->Add(u8(c));
  rg_Category->SetItemIndex(0);
  cb_CondsActive =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CondsActive", "يكي از اجزاء (برحسب شرايط زير)", 220, 54, 300);
  cb_CondsActive->OnClick = [this](TObject* s) { cb_CondsActiveClick(s); };
  pc_Conds = PlaceControl<TPageControl>(this, this, "pc_Conds", 0, 82, 530, 358);
  ts_Arts = AddPage(this, pc_Conds, "ts_Arts", "برگهها");
  ts_Transes = AddPage(this, pc_Conds, "ts_Transes", "رخدادها");

  // Sheets: kinds, dates, department.
  clb_ArtKinds = PlaceCondList(this, ts_Arts, "clb_ArtKinds", 200, 10, 310, 170, {});
  cb_AllArtKinds = PlaceCaptioned<TCheckBox>(this, ts_Arts, "cb_AllArtKinds", "تمام انواع", 60, 10, 130);
  cb_AllArtKinds->SetAllowGrayed(true);
  cb_AllArtKinds->OnClick = [this](TObject* s) { cb_AllArtKindsClick(s); };
  PlaceCaptioned<TLabel>(this, ts_Arts, "lbl_StDate", "محدوده تاريخ از", 400, 196, 110);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, ts_Arts, "edt_StDate", 280, 194, 110, 24);
  PlaceCaptioned<TLabel>(this, ts_Arts, "lbl_EndDate", "تا", 250, 196, 24);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, ts_Arts, "edt_EndDate", 130, 194, 110, 24);
  for (TZfdDateEdit* e : {edt_StDate, edt_EndDate})
    e->SetAllowDate(true);
  rb_AllDepts = PlaceCaptioned<TRadioButton>(this, ts_Arts, "rb_AllDepts", "تمام بخشها", 400, 232, 110);
  rb_SingleDept = PlaceCaptioned<TRadioButton>(this, ts_Arts, "rb_SingleDept", "فقط بخش", 280, 232, 110);
  cb_Depts = PlaceControl<TComboBox>(this, ts_Arts, "cb_Depts", 130, 230, 140, 24);
  cb_Depts->SetStyle(csDropDownList);
  rb_AllDepts->SetChecked(true);
  for (TRadioButton* rb : {rb_AllDepts, rb_SingleDept})
    rb->OnClick = [this](TObject* s) { rb_DeptsClick(s); };

  // Lines: codes, transaction kinds, the four choices, batch codes.
  PlaceCaptioned<TLabel>(this, ts_Transes, "lbl_Mat", "كالا", 420, 12, 80);
  edt_MatStCode = PlaceCondCode(this, ts_Transes, "edt_MatStCode", 290, 10, false, PickCondMatCode);
  edt_MatEndCode = PlaceCondCode(this, ts_Transes, "edt_MatEndCode", 170, 10, false, PickCondMatCode);
  edt_MatCodePat = PlaceCondCode(this, ts_Transes, "edt_MatCodePat", 50, 10, true, {});
  PlaceCaptioned<TLabel>(this, ts_Transes, "lbl_IC", "مرکز", 420, 44, 80);
  edt_ICStCode = PlaceCondCode(this, ts_Transes, "edt_ICStCode", 290, 42, false, PickCondCenterCode);
  edt_ICEndCode = PlaceCondCode(this, ts_Transes, "edt_ICEndCode", 170, 42, false, PickCondCenterCode);
  edt_ICCodePat = PlaceCondCode(this, ts_Transes, "edt_ICCodePat", 50, 42, true, {});
  btn_TransKinds = PlaceCaptioned<TButton>(this, ts_Transes, "btn_TransKinds", "ا&نواع رخداد", 380, 78, 130);
  btn_TransKinds->OnClick = [this](TObject* s) { btn_TransKindsClick(s); };
  clb_StateCtrl = PlaceCondList(this, ts_Transes, "clb_StateCtrl", 380, 112, 130, 66, kIpbStates.items);
  clb_ReserveCtrl = PlaceCondList(this, ts_Transes, "clb_ReserveCtrl", 240, 112, 130, 46, kIpbReserve.items);
  clb_ConfirmedCtrl = PlaceCondList(this, ts_Transes, "clb_ConfirmedCtrl", 100, 112, 130, 46, kIpbConfirmed.items);
  clb_BatchCtrl = PlaceCondList(this, ts_Transes, "clb_BatchCtrl", 380, 190, 130, 46, kIpbBatch.items);
  clb_BatchCtrl->OnClickCheck = [this](TObject* s) { clb_BatchCtrlClickCheck(s); };
  PlaceCaptioned<TLabel>(this, ts_Transes, "lbl_BatchCodes", "محدوده كد بچ از", 250, 192, 120);
  edt_BatchStCode = PlaceCondCode(this, ts_Transes, "edt_BatchStCode", 130, 190, false, PickCondBatchCode);
  PlaceCaptioned<TLabel>(this, ts_Transes, "lbl_BatchEndCode", "تا", 100, 192, 24);
  edt_BatchEndCode = PlaceCondCode(this, ts_Transes, "edt_BatchEndCode", 10, 190, false, PickCondBatchCode);

  TInvVQParams::FillPreArtKindList(*clb_ArtKinds->Items(), 0);
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    clb_ArtKinds->SetChecked(i, true);
  cb_AllArtKinds->SetChecked(true);
  if (TAccCltApp* a = AccCltApp())
    a->FillDeptCombo(cb_Depts, 0);
  cb_Depts->SetItemIndex(-1);
  for (TCheckListBox* l : {clb_StateCtrl, clb_ReserveCtrl, clb_ConfirmedCtrl, clb_BatchCtrl})
    for (int i = 0; i < l->Items()->Count(); ++i)
      l->SetChecked(i, true);
  SetActive(true);
}

void TceInvPreBalParamsFrame::enableConds() {
  const bool on = active_ && cb_CondsActive->Checked();
  EnableControlTree(pc_Conds, on);
  cb_Depts->SetEnabled(on && rb_SingleDept->Checked());
  const bool batches = on && clb_BatchCtrl->Checked(0);
  edt_BatchStCode->SetEnabled(batches);
  edt_BatchEndCode->SetEnabled(batches);
}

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
  if (cb_AllArtKinds->State() == cbGrayed)
    cb_AllArtKinds->SetChecked(true);
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    clb_ArtKinds->SetChecked(i, cb_AllArtKinds->Checked());
}

void TceInvPreBalParamsFrame::clb_BatchCtrlClickCheck(TObject*) { enableConds(); }

void TceInvPreBalParamsFrame::rb_DeptsClick(TObject*) { enableConds(); }

void TceInvPreBalParamsFrame::btn_TransKindsClick(TObject*) {
  uint64_t kinds = TransKinds;
  if (ExecInvTransKindsDlg(kinds, InvTransKindsInv, 0))
    TransKinds = kinds;
}

void TceInvPreBalParamsFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  if (component)
    active_ = IsPatCondField(BoundFieldName(component));
  TDOMNode root = document ? document->documentElement() : TDOMNode();
  if (!root.isNull() && root.nodeName() != QLatin1String("_VQXML"))
    root = TDOMNode();
  const int category = root.isNull() ? 0 : GetXMLAttrInt(root, QStringLiteral("Category"));
  rg_Category->SetItemIndex(category >= 0 && category < rg_Category->Items()->Count() ? category : 0);
  cb_CondsActive->SetChecked(!root.isNull() && GetXMLAttrBool(root, QStringLiteral("CondsActive")));

  const QString kinds = CondText(root, QStringLiteral("InvPreArtKinds"));
  const QList<int> keys = ParseKindKeys(kinds);
  int checked = 0;
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i) {
    const bool on = kinds.isEmpty() || keys.contains(LookupKeyOf(clb_ArtKinds->Items(), i));
    clb_ArtKinds->SetChecked(i, on);
    checked += on;
  }
  // The box shows the list; setting it must not tick the list again.
  loading_ = true;
  cb_AllArtKinds->SetState(checked == 0                                ? cbUnchecked
                           : checked == clb_ArtKinds->Items()->Count() ? cbChecked
                                                                       : cbGrayed);
  loading_ = false;
  const double st = root.isNull() ? 0 : GetXMLAttrFloat(root, QStringLiteral("StDate"));
  const double end = root.isNull() ? 0 : GetXMLAttrFloat(root, QStringLiteral("EndDate"));
  edt_StDate->SetDate(TDateTime(st > 0 ? st : 0));
  edt_EndDate->SetDate(TDateTime(end > 0 ? end : 0));
  const bool single = !root.isNull() && GetXMLAttrBool(root, QStringLiteral("SingleDept"));
  rb_SingleDept->SetChecked(single);
  rb_AllDepts->SetChecked(!single);
  SelectCondComboKey(cb_Depts, single ? GetXMLAttrInt(root, QStringLiteral("DeptNum")) : 0);
  if (!single)
    cb_Depts->SetItemIndex(-1);
  const std::pair<const char*, TZfdCodeEdit*> codes[] = {{"MatStCode", edt_MatStCode},   {"MatEndCode", edt_MatEndCode},
                                                         {"MatCodePat", edt_MatCodePat}, {"ICStCode", edt_ICStCode},
                                                         {"ICEndCode", edt_ICEndCode},   {"ICCodePat", edt_ICCodePat}};
  for (const auto& [name, edit] : codes)
    edit->SetCode(CondText(root, CondAttrName(name)));
  const std::pair<const TIpbChoice*, TCheckListBox*> choices[] = {{&kIpbStates, clb_StateCtrl},
                                                                  {&kIpbReserve, clb_ReserveCtrl},
                                                                  {&kIpbConfirmed, clb_ConfirmedCtrl},
                                                                  {&kIpbBatch, clb_BatchCtrl}};
  for (const auto& [choice, list] : choices)
    TickCondList(list, root, choice->attr, ipbAll(list));
  // Only the states may be stored empty: every state left out.
  if (!root.isNull() && HasXMLAttr(root, CondAttrName(kIpbStates.attr)) &&
      GetXMLAttrInt(root, CondAttrName(kIpbStates.attr)) == 0)
    for (int i = 0; i < clb_StateCtrl->Items()->Count(); ++i)
      clb_StateCtrl->SetChecked(i, false);
  const int bst = root.isNull() ? 0 : GetXMLAttrInt(root, QStringLiteral("BatchStCode"));
  const int bend = root.isNull() ? 0 : GetXMLAttrInt(root, QStringLiteral("BatchEndCode"));
  edt_BatchStCode->SetCode(bst ? QString::number(bst) : QString());
  edt_BatchEndCode->SetCode(bend ? QString::number(bend) : QString());
  const uint64_t mask = root.isNull() ? 0 : uint64_t(GetXMLAttrInt64(root, QStringLiteral("InvTransKinds")));
  TransKinds = mask ? mask : DefaultInvPreTransKinds;
  SetActive(active_);
}

void TceInvPreBalParamsFrame::Validate() const {
  bool anyKind = false;
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    anyKind = anyKind || clb_ArtKinds->Checked(i);
  if (!anyKind)
    throw Exception(u8(SPreBalNoArtKinds));
  const TDateTime st = edt_StDate->GetDate(), end = edt_EndDate->GetDate();
  if (st > 0 && end > 0 && st > end)
    throw Exception(u8(SAggBadDates));
  if (rb_SingleDept->Checked() && cb_Depts->ItemIndex() < 0)
    throw Exception(u8(SAggNoDept));
  auto reversed = [](const TZfdCodeEdit* a, const TZfdCodeEdit* b) {
    return !a->GetCode().isEmpty() && !b->GetCode().isEmpty() && a->GetCode() > b->GetCode();
  };
  if (reversed(edt_MatStCode, edt_MatEndCode))
    throw Exception(u8(SAggBadMatCodes));
  if (reversed(edt_ICStCode, edt_ICEndCode))
    throw Exception(u8(SAggBadICCodes));
  if (TransKinds == 0)
    throw Exception(u8(SAggNoTransKinds));
  // The state list may stay empty; the three pairs may not.
  for (TCheckListBox* list : {clb_ReserveCtrl, clb_ConfirmedCtrl, clb_BatchCtrl})
    if (CondCheckedMask(list) == 0)
      throw Exception(FormatV(u8(SAggNoneOfTwo), list->Items()->Strings(0), list->Items()->Strings(1)));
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
  const bool conds = cb_CondsActive->Checked();
  if (conds)
    Validate();
  ResetCondDocument(document);
  TDOMNode root = document->documentElement();
  root.setAttribute(QStringLiteral("Category"), std::max(rg_Category->ItemIndex(), 0));
  root.setAttribute(QStringLiteral("CondsActive"), conds ? 1 : 0);
  if (!conds)
    return;
  QStringList kinds;
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    if (clb_ArtKinds->Checked(i))
      kinds << QString::number(LookupKeyOf(clb_ArtKinds->Items(), i));
  if (kinds.size() != clb_ArtKinds->Items()->Count())
    root.setAttribute(QStringLiteral("InvPreArtKinds"), kinds.join(QLatin1Char(',')));
  const TDateTime st = edt_StDate->GetDate(), end = edt_EndDate->GetDate();
  if (st > 0)
    root.setAttribute(QStringLiteral("StDate"), QString::number(double(st)));
  if (end > 0)
    root.setAttribute(QStringLiteral("EndDate"), QString::number(double(end)));
  if (rb_SingleDept->Checked()) {
    root.setAttribute(QStringLiteral("SingleDept"), 1);
    root.setAttribute(QStringLiteral("DeptNum"), LookupKeyOf(cb_Depts->Items(), cb_Depts->ItemIndex()));
  }
  const std::pair<const char*, TZfdCodeEdit*> codes[] = {{"MatStCode", edt_MatStCode},   {"MatEndCode", edt_MatEndCode},
                                                         {"MatCodePat", edt_MatCodePat}, {"ICStCode", edt_ICStCode},
                                                         {"ICEndCode", edt_ICEndCode},   {"ICCodePat", edt_ICCodePat}};
  for (const auto& [name, edit] : codes)
    SetCondText(root, CondAttrName(name), edit->GetCode());
  const std::pair<const TIpbChoice*, TCheckListBox*> choices[] = {{&kIpbStates, clb_StateCtrl},
                                                                  {&kIpbReserve, clb_ReserveCtrl},
                                                                  {&kIpbConfirmed, clb_ConfirmedCtrl},
                                                                  {&kIpbBatch, clb_BatchCtrl}};
  for (const auto& [choice, list] : choices)
    if (CondCheckedMask(list) != ipbAll(list))
      root.setAttribute(CondAttrName(choice->attr), CondCheckedMask(list));
  if (const int bst = CondBatchCode(edt_BatchStCode))
    root.setAttribute(QStringLiteral("BatchStCode"), bst);
  if (const int bend = CondBatchCode(edt_BatchEndCode))
    root.setAttribute(QStringLiteral("BatchEndCode"), bend);
  if (TransKinds != DefaultInvPreTransKinds)
    root.setAttribute(QStringLiteral("InvTransKinds"), QString::number(qulonglong(TransKinds)));
}
