/*
 * Lets the user set the parameters of an inventory balance report in a paged dialog. The content
 * frame builds the controls of the four kinds once and shows those of one: SetKind comes first,
 * then Load fills the controls, Validate throws on a bad choice and Save copies them to the
 * parameters without checking. The sheets' frame extends the shared one by a start date for the
 * time before the period. The dialog ties the pages to the report frame that runs it and adds the
 * choice of the report's form, which stays open only until the report is created.
 */
#include "inventory/reports/ui/InvBalDlg.h"
#include "inventory/reports/ui/InvBalDlg_p.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/documents/ui/InvTransParamsFrames.h"
#include "inventory/reports/ui/InvBalCDSFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TInvBalContentFrame, TFrame, nullptr, [](TClassBuilder<TInvBalContentFrame>& b) {
  b.Method("btn_SetClick", &TInvBalContentFrame::btn_SetClick);
})
VIVUR_DEFINE_CLASS(TInvBalArtParamsFrame, TInvArtParamsFrame, nullptr, [](TClassBuilder<TInvBalArtParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TInvBalDlg, TReportDlg, nullptr, [](TClassBuilder<TInvBalDlg>&) {})

namespace {

constexpr int kIbdWidth = InvBalDlgWidth, kIbdHeight = 480;
constexpr int kIbdContentHeight = InvBalDlgContentHeight;

QString ibdText(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& ibdApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the inventory balance dialog needs the application object"));
  return *a;
}

// The object slot of an item holds the key itself cast to a pointer, not an address: key 17 is
// stored as pointer value 17 and must not be dereferenced. No selection gives -1, which callers
// have to tell from a real key.
int ibdComboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// Null and a frame of another class both end here with an exception, before a control or parameter
// has been touched.
TInvBalCDSFrame& ibdFrameOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TInvBalCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the balance dialog is not run by an inventory balance"));
  return *f;
}

TPanel* ibdPanel(TComponent* owner, TWinControl* parent, const char* name, int top, int height) {
  auto* p = PlaceControl<TPanel>(owner, parent, name, 0, top, kIbdWidth, height);
  p->SetBevelOuter(bvNone);
  p->SetCaption(QString());
  return p;
}

// A code range with its pattern, each with its picker.
void ibdCodeRow(TComponent* owner, TWinControl* parent, const char* stName, const char* caption, TZfdCodeEdit*& st,
                TZfdCodeEdit*& end, TZfdCodeEdit*& pat, const char* patCaption, int top,
                const std::function<void(TZfdCodeEdit*)>& pick) {
  // Control names are derived from stName, which must start with a four-character prefix and
  // contain StCode. From edt_MatStCode come lbl_MatStCode, lbl_ToMatStCode, edt_MatEndCode and
  // edt_MatCodePat; without StCode in it, the end edit would get the same name as the start edit.
  PlaceCaptioned<TLabel>(owner, parent, (QStringLiteral("lbl_") + QLatin1String(stName + 4)).toLatin1().constData(),
                         caption, kIbdWidth - 170, top + 2, 150);
  st = PlaceControl<TZfdCodeEdit>(owner, parent, stName, kIbdWidth - 320, top, 140, 22);
  PlaceCaptioned<TLabel>(owner, parent, (QStringLiteral("lbl_To") + QLatin1String(stName + 4)).toLatin1().constData(),
                         "تا", kIbdWidth - 345, top + 2, 20);
  QString endName = QLatin1String(stName);
  endName.replace(QStringLiteral("StCode"), QStringLiteral("EndCode"));
  end = PlaceControl<TZfdCodeEdit>(owner, parent, endName, kIbdWidth - 495, top, 140, 22);
  // Without a pattern caption pat is not assigned, so the caller has to pass a pointer that is
  // already null; the loop below tests it.
  if (patCaption) {
    QString patName = QLatin1String(stName);
    patName.replace(QStringLiteral("StCode"), QStringLiteral("CodePat"));
    PlaceCaptioned<TLabel>(owner, parent, (QStringLiteral("lbl_") + patName.mid(4)).toLatin1().constData(), patCaption,
                           kIbdWidth - 170, top + 32, 150);
    pat = PlaceControl<TZfdCodeEdit>(owner, parent, patName, kIbdWidth - 320, top + 30, 140, 22);
  }
  for (TZfdCodeEdit* e : {st, end, pat})
    if (e && pick) {
      e->EllipsisBtn()->SetExists(true);
      // The picker is captured by value, because the reference parameter is gone long before the
      // button is clicked.
      e->EllipsisBtn()->OnClick = [e, pick](TObject*) { pick(e); };
    }
}

// A code typed with a leading // goes to the search by text, other input opens the tree. The code
// is passed in as the starting point and comes back as the chosen one; if nothing is chosen, the
// edit keeps its text.
void ibdPickMat(TZfdCodeEdit* e) {
  QString code = e->GetCode();
  int key = 0;
  const bool chosen = code.startsWith(QLatin1String("//"))
                          ? SelectMatByText(nullptr, MatPickAny, code, false, 0, MatKindAll, key)
                          : SelectMatByTree(nullptr, MatPickAny, code, false, 0, MatKindAll, key);
  if (chosen)
    e->SetCode(code);
}

void ibdPickCenter(TZfdCodeEdit* e) {
  QString code = e->GetCode();
  int key = 0;
  const bool chosen = code.startsWith(QLatin1String("//"))
                          ? SelectInvCenterByText(ICPickAny, code, key, -1, false, false)
                          : SelectInvCenterByTree(ICPickAny, code, key, -1, false, false);
  if (chosen)
    e->SetCode(code);
}

void ibdPickBatch(TZfdCodeEdit* e) {
  int code = e->GetCode().trimmed().toInt(), key = 0;
  if (SelectBatchByDlg(nullptr, code, key))
    e->SetCode(QString::number(code));
}

// Reads a bound of the batch range, where 0 stands for an open side. Empty text, text that is no
// whole number and values below 1 all give 0, while 25 with spaces around it gives 25.
int ibdBatchCode(const TZfdCodeEdit* e) {
  bool ok = false;
  const int v = e->GetCode().trimmed().toInt(&ok);
  return ok && v > 0 ? v : 0;
}

}  // namespace

// ---- the content frame ----

void TInvBalContentFrame::AfterConstruction() {
  // The controls of all kinds are made here whatever the report, so Load and UpdateControls can
  // use them without null tests. The four kind panels lie on the same 150 pixels at the top, and
  // SetKind shows one of them; the common panel follows below.
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, kIbdWidth, kIbdContentHeight);
  const int x = kIbdWidth - 170;
  // Makes a list of two choices that the rest of the class reads by position: 0 for operational
  // rows, 1 for the rows of one level. UpdateControls uses controls made further down, so the
  // handler is attached only after the first choice is set.
  auto mode = [this](TWinControl* parent, const char* name, const char* first, const char* second, int top) {
    auto* c = PlaceControl<TComboBox>(this, parent, name, kIbdWidth - 495, top, 315, 22);
    c->SetStyle(csDropDownList);
    c->Items()->Add(ibdText(first));
    c->Items()->Add(ibdText(second));
    c->SetItemIndex(0);
    c->OnChange = [this](TObject*) { UpdateControls(); };
    return c;
  };
  // Goods.
  pnl_Mat = ibdPanel(this, this, "pnl_Mat", 0, 150);
  ibdCodeRow(this, pnl_Mat, "edt_MatStCode", "محدوده كد كالا از", edt_MatStCode, edt_MatEndCode, edt_MatCodePat,
             "الگوي كد كالا", 6, ibdPickMat);
  PlaceCaptioned<TLabel>(this, pnl_Mat, "lbl_MatMode", "سطرهاي گزارش", x, 70, 150);
  cb_MatMode = mode(pnl_Mat, "cb_MatMode", "كالاهاي عملياتي (سطح آخر)", "كالاهاي يك سطح خاص", 68);
  lbl_MatLevel = PlaceCaptioned<TLabel>(this, pnl_Mat, "lbl_MatLevel", "كالاهاي سطح", x, 100, 150);
  edt_MatLevel = PlaceControl<TZfdNumEdit>(this, pnl_Mat, "edt_MatLevel", kIbdWidth - 240, 98, 60, 22);
  cb_MatIPL = PlaceCaptioned<TCheckBox>(this, pnl_Mat, "cb_MatIPL", "به علاوه كالاهاي عملياتي سطوح قبل",
                                        kIbdWidth - 495, 100, 240);
  // The goods of a set.
  pnl_MatSet = ibdPanel(this, this, "pnl_MatSet", 0, 150);
  PlaceCaptioned<TLabel>(this, pnl_MatSet, "lbl_Set", "مجموعه کالا", x, 8, 150);
  cb_Set = PlaceControl<TComboBox>(this, pnl_MatSet, "cb_Set", kIbdWidth - 460, 6, 280, 22);
  cb_Set->SetStyle(csDropDownList);
  btn_Set = PlaceControl<TButton>(this, pnl_MatSet, "btn_Set", kIbdWidth - 490, 6, 26, 22);
  btn_Set->SetCaption(QStringLiteral("..."));
  btn_Set->SetHint(QStringLiteral("تعريف مجموعههاي كالا"));
  btn_Set->SetShowHint(true);
  btn_Set->OnClick = [this](TObject* s) { btn_SetClick(s); };
  // The sets are defined with full use of the inventory or the sales.
  TAccCltApp* a = AccCltApp();
  btn_Set->SetEnabled(a && (a->IsSWFullUse(2) || a->IsSWFullUse(3)));
  cb_LeftJoin = PlaceCaptioned<TCheckBox>(this, pnl_MatSet, "cb_LeftJoin", "كالاهاي فاقد رخداد نيز درنظر گرفته شوند",
                                          kIbdWidth - 495, 40, 315);
  // Centres.
  pnl_Center = ibdPanel(this, this, "pnl_Center", 0, 150);
  PlaceCaptioned<TLabel>(this, pnl_Center, "lbl_ICMode", "سطرهاي گزارش", x, 8, 150);
  cb_ICMode = mode(pnl_Center, "cb_ICMode", "مراكز عملياتي (سطح آخر)", "مراكز يك سطح خاص", 6);
  lbl_ICLevel = PlaceCaptioned<TLabel>(this, pnl_Center, "lbl_ICLevel", "مراكز سطح", x, 38, 150);
  edt_ICLevel = PlaceControl<TZfdNumEdit>(this, pnl_Center, "edt_ICLevel", kIbdWidth - 240, 36, 60, 22);
  cb_ICIPL = PlaceCaptioned<TCheckBox>(this, pnl_Center, "cb_ICIPL", "به علاوه مراكز عملياتي سطوح قبل", kIbdWidth - 495,
                                       38, 240);
  ibdCodeRow(this, pnl_Center, "edt_ICStCode", "محدوده كد مركز از", edt_ICStCode, edt_ICEndCode, edt_ICCodePat,
             "الگوي كد مركز", 68, ibdPickCenter);
  // Batches.
  pnl_Batch = ibdPanel(this, this, "pnl_Batch", 0, 150);
  TZfdCodeEdit* none = nullptr;
  ibdCodeRow(this, pnl_Batch, "edt_BatchStCode", "محدوده كد بچ از", edt_BatchStCode, edt_BatchEndCode, none, nullptr, 6,
             ibdPickBatch);
  // Every kind.
  pnl_Common = ibdPanel(this, this, "pnl_Common", 150, 180);
  cb_GroupByUnit = PlaceCaptioned<TCheckBox>(this, pnl_Common, "cb_GroupByUnit", "سرجمع مقادير نيز محاسبه شود",
                                             kIbdWidth - 330, 6, 310);
  cb_GroupByUnit->OnClick = [this](TObject*) { UpdateControls(); };
  cb_HideNoRemains = PlaceCaptioned<TCheckBox>(this, pnl_Common, "cb_HideNoRemains", "سطرهاي فاقد مانده بازنمايي نشوند",
                                               kIbdWidth - 330, 32, 310);
  lbl_ActivityCtrl = PlaceCaptioned<TLabel>(this, pnl_Common, "lbl_ActivityCtrl", "كنترل گردش طي دوره", x, 62, 150);
  cb_ActivityCtrl = PlaceControl<TComboBox>(this, pnl_Common, "cb_ActivityCtrl", kIbdWidth - 540, 60, 360, 22);
  cb_ActivityCtrl->SetStyle(csDropDownList);
  // The position in the list is the value stored in ActivityCtrl: 0 no check, 1 only rows without
  // movement in the period, 2 only rows with movement. Items must not be reordered.
  for (const char* item :
       {"انجام نشود", "فقط موارد راكد (فاقد گردش طي دوره) بازنمايي شوند", "فقط موارد داراي گردش طي دوره بازنمايي شوند"})
    cb_ActivityCtrl->Items()->Add(ibdText(item));
  lbl_CritCtrl = PlaceCaptioned<TLabel>(this, pnl_Common, "lbl_CritCtrl", "كنترل حدهاي بحراني", x, 92, 150);
  cb_CritCtrl = PlaceControl<TComboBox>(this, pnl_Common, "cb_CritCtrl", kIbdWidth - 540, 90, 360, 22);
  cb_CritCtrl->SetStyle(csDropDownList);
  // Stored by position in CritCtrl: 0 no check, 1 minimum stock, 2 order point, 3 maximum stock, 4
  // only goods without stock.
  for (const char* item : {"انجام نشود", "براي حداقل موجودي انجام شود", "براي نقطه سفارش انجام شود",
                           "براي حداكثر موجودي انجام شود", "فقط كالاهاي فاقد موجودي بازنمايي شوند"})
    cb_CritCtrl->Items()->Add(ibdText(item));
  cb_CritCtrl->OnChange = [this](TObject*) { UpdateControls(); };
  cb_IncludePreTranses = PlaceCaptioned<TCheckBox>(this, pnl_Common, "cb_IncludePreTranses",
                                                   "برگههاي درخواست هم درنظر گرفته شوند", kIbdWidth - 330, 122, 310);
  cb_ReservedOnly = PlaceCaptioned<TCheckBox>(this, pnl_Common, "cb_ReservedOnly", "فقط كالاهاي رزرو شده بازنمايي شوند",
                                              kIbdWidth - 330, 148, 310);
  // Has to stay last, as it reaches every panel and, through UpdateControls, most of the other
  // controls.
  SetKind(0);
}

// Must run before Load, Validate and Save, which branch on the kind kept here. Critical limits,
// request sheets and reservations apply to goods, so these controls are hidden for centres and
// batches.
void TInvBalContentFrame::SetKind(int kind) {
  kind_ = kind;
  pnl_Mat->SetVisible(kind == ibkMat);
  pnl_MatSet->SetVisible(kind == ibkMatSet);
  pnl_Center->SetVisible(kind == ibkCenter);
  pnl_Batch->SetVisible(kind == ibkBatch);
  const bool goods = kind == ibkMat || kind == ibkMatSet;
  for (TControl* c : {static_cast<TControl*>(lbl_CritCtrl), static_cast<TControl*>(cb_CritCtrl),
                      static_cast<TControl*>(cb_IncludePreTranses), static_cast<TControl*>(cb_ReservedOnly)})
    c->SetVisible(goods);
  UpdateControls();
}

// Derives what can be edited from the mode lists, the totals box and the kind, so it is run after
// each change of those. It only enables and disables; a choice that is greyed out keeps its value.
void TInvBalContentFrame::UpdateControls() {
  const bool matLevel = cb_MatMode->ItemIndex() == 1;
  for (TControl* c :
       {static_cast<TControl*>(lbl_MatLevel), static_cast<TControl*>(edt_MatLevel), static_cast<TControl*>(cb_MatIPL)})
    c->SetEnabled(matLevel);
  const bool icLevel = cb_ICMode->ItemIndex() == 1;
  for (TControl* c :
       {static_cast<TControl*>(lbl_ICLevel), static_cast<TControl*>(edt_ICLevel), static_cast<TControl*>(cb_ICIPL)})
    c->SetEnabled(icLevel);
  const bool units = cb_GroupByUnit->Checked();
  for (TControl* c : {static_cast<TControl*>(cb_HideNoRemains), static_cast<TControl*>(lbl_ActivityCtrl),
                      static_cast<TControl*>(cb_ActivityCtrl)})
    c->SetEnabled(units);
  // Critical limits and reservations need quantity totals and single goods: a goods set always
  // qualifies, the goods report only with operational rows. With totals ticked but one level
  // chosen, leaves is false and these controls are closed. Request sheets also need a critical
  // check to be chosen.
  const bool leaves = units && (kind_ == ibkMatSet || (kind_ == ibkMat && !matLevel));
  for (TControl* c : {static_cast<TControl*>(lbl_CritCtrl), static_cast<TControl*>(cb_CritCtrl),
                      static_cast<TControl*>(cb_ReservedOnly)})
    c->SetEnabled(leaves);
  cb_IncludePreTranses->SetEnabled(leaves && cb_CritCtrl->ItemIndex() > 0);
}

void TInvBalContentFrame::btn_SetClick(TObject*) {
  int key = ibdComboKey(cb_Set);
  // The list is filled again even when no set was chosen, since sets may have been changed in the
  // meantime. In that case the key is read from the combo once more, because the call takes the
  // variable by reference and may have altered it.
  if (SelectMatSet(key))
    ibdApp().FillMatSetCombo(cb_Set, key);
  else
    ibdApp().FillMatSetCombo(cb_Set, ibdComboKey(cb_Set));
}

void TInvBalContentFrame::Load(const TInvBalParams& p) {
  edt_MatStCode->SetCode(p.MatStCode);
  edt_MatEndCode->SetCode(p.MatEndCode);
  edt_MatCodePat->SetCode(p.MatCodePat);
  cb_MatMode->SetItemIndex(p.MatLevelMode);
  edt_MatLevel->SetAsInteger(p.MatLevel);
  cb_MatIPL->SetChecked(p.MatIPL);
  // The list of sets is fetched only for the kind that shows it, so the other kinds do not need
  // the application object here.
  if (kind_ == ibkMatSet)
    ibdApp().FillMatSetCombo(cb_Set, p.SetKey);
  cb_LeftJoin->SetChecked(p.LeftJoin);
  cb_ICMode->SetItemIndex(p.ICLevelMode);
  edt_ICLevel->SetAsInteger(p.ICLevel);
  cb_ICIPL->SetChecked(p.ICIPL);
  edt_ICStCode->SetCode(p.ICStCode);
  edt_ICEndCode->SetCode(p.ICEndCode);
  edt_ICCodePat->SetCode(p.ICCodePat);
  // A bound of 0 means an open side and is shown as an empty edit, which ibdBatchCode turns back
  // into 0.
  edt_BatchStCode->SetCode(p.BatchStCode > 0 ? QString::number(p.BatchStCode) : QString());
  edt_BatchEndCode->SetCode(p.BatchEndCode > 0 ? QString::number(p.BatchEndCode) : QString());
  cb_GroupByUnit->SetChecked(p.GroupByUnit);
  cb_HideNoRemains->SetChecked(p.HideNoRemains);
  // Stored values outside the list fall back to 0, no check, rather than leaving the list without
  // a selection.
  cb_ActivityCtrl->SetItemIndex(p.ActivityCtrl >= 0 && p.ActivityCtrl <= 2 ? p.ActivityCtrl : 0);
  cb_CritCtrl->SetItemIndex(p.CritCtrl >= 0 && p.CritCtrl <= 4 ? p.CritCtrl : 0);
  cb_IncludePreTranses->SetChecked(p.IncludePreTranses);
  cb_ReservedOnly->SetChecked(p.ReservedOnly);
  UpdateControls();
}

void TInvBalContentFrame::Validate() {
  const auto levelOk = [](const TZfdNumEdit* e) { return e->GetAsInteger() >= 1 && e->GetAsInteger() <= 20; };
  switch (kind_) {
    case ibkMat:
      // Goods and centre codes are compared as text, character by character: 0105 to 02 passes
      // because 1 sorts before 2 in the second place. An empty code leaves its side open, so the
      // order is checked only when both are given.
      if (!edt_MatStCode->GetCode().isEmpty() && !edt_MatEndCode->GetCode().isEmpty() &&
          edt_MatStCode->GetCode() > edt_MatEndCode->GetCode())
        throw Exception(ibdText(SInvBalMatCodeRange));
      if (cb_MatMode->ItemIndex() == 1 && !levelOk(edt_MatLevel))
        throw Exception(ibdText(SInvBalLevelRange));
      break;
    case ibkMatSet: {
      const int key = ibdComboKey(cb_Set);
      // Catches the -1 of an empty selection. The lookup after it catches a set that was removed
      // after the list had been filled.
      if (key <= 0)
        throw Exception(ibdText(SInvBalNoSet));
      QString name, otherName;
      int order = 0;
      if (!ibdApp().GetMatSetInfo(key, name, otherName, order))
        throw Exception(ibdText(SInvBalSetGone));
      break;
    }
    case ibkCenter:
      if (cb_ICMode->ItemIndex() == 1 && !levelOk(edt_ICLevel))
        throw Exception(ibdText(SInvBalLevelRange));
      if (!edt_ICStCode->GetCode().isEmpty() && !edt_ICEndCode->GetCode().isEmpty() &&
          edt_ICStCode->GetCode() > edt_ICEndCode->GetCode())
        throw Exception(ibdText(SInvBalICCodeRange));
      break;
    default: {
      // Batch codes are compared as numbers, unlike the text codes above, so 9 to 10 is a valid
      // range. The check is skipped when either side is open.
      const int st = ibdBatchCode(edt_BatchStCode), end = ibdBatchCode(edt_BatchEndCode);
      if (st > 0 && end > 0 && st > end)
        throw Exception(ibdText(SInvBalBatchRange));
      break;
    }
  }
}

void TInvBalContentFrame::Save(TInvBalParams& p) const {
  // Only the fields of the current kind are written, and those of the other kinds keep what the
  // parameters held. The common options after the switch are written for each kind, whether their
  // controls are visible and enabled or not, so a greyed choice still reaches the parameters.
  switch (kind_) {
    case ibkMat:
      p.MatStCode = edt_MatStCode->GetCode();
      p.MatEndCode = edt_MatEndCode->GetCode();
      p.MatCodePat = edt_MatCodePat->GetCode();
      p.MatLevelMode = cb_MatMode->ItemIndex() == 1 ? 1 : 0;
      p.MatLevel = edt_MatLevel->GetAsInteger();
      p.MatIPL = cb_MatIPL->Checked();
      break;
    case ibkMatSet: {
      p.SetKey = ibdComboKey(cb_Set);
      QString name, otherName;
      int order = 0;
      if (ibdApp().GetMatSetInfo(p.SetKey, name, otherName, order)) {
        p.SetName = name;
        p.SetOName = otherName;
      }
      p.LeftJoin = cb_LeftJoin->Checked();
      break;
    }
    case ibkCenter:
      p.ICLevelMode = cb_ICMode->ItemIndex() == 1 ? 1 : 0;
      p.ICLevel = edt_ICLevel->GetAsInteger();
      p.ICIPL = cb_ICIPL->Checked();
      p.ICStCode = edt_ICStCode->GetCode();
      p.ICEndCode = edt_ICEndCode->GetCode();
      p.ICCodePat = edt_ICCodePat->GetCode();
      break;
    default:
      p.BatchStCode = ibdBatchCode(edt_BatchStCode);
      p.BatchEndCode = ibdBatchCode(edt_BatchEndCode);
      break;
  }
  p.GroupByUnit = cb_GroupByUnit->Checked();
  p.HideNoRemains = cb_HideNoRemains->Checked();
  // A list without a selection has index -1, which is stored as 0, no check.
  p.ActivityCtrl = std::max(0, cb_ActivityCtrl->ItemIndex());
  p.CritCtrl = std::max(0, cb_CritCtrl->ItemIndex());
  p.IncludePreTranses = cb_IncludePreTranses->Checked();
  p.ReservedOnly = cb_ReservedOnly->Checked();
}

// ---- the sheets' frame ----

void TInvBalArtParamsFrame::AfterConstruction() {
  TInvArtParamsFrame::AfterConstruction();
  // The height leaves room for the added row: the date edit starts at 420 and is 24 high, so it
  // ends at 444 of 450.
  SetBounds(0, 0, 600, 450);
  lbl_StDate->SetCaption(QStringLiteral("محدوده تاريخ طي دوره از"));
  lbl_StArtNum->SetCaption(QStringLiteral("محدوده سند طي دوره از"));
  lbl_HistoryStDate = PlaceCaptioned<TLabel>(this, this, "lbl_HistoryStDate", "محدوده تاريخ از", 470, 422, 125);
  edt_HistoryStDate = PlaceControl<TZfdDateEdit>(this, this, "edt_HistoryStDate", 350, 420, 115, 24);
}

void TInvBalArtParamsFrame::cb_FYsChange(TObject* Sender) {
  // The inherited handler runs first, and the box is then enabled whatever that handler decided;
  // in the opposite order its decision would stand. The null test covers a change that arrives
  // before the box exists.
  TInvArtParamsFrame::cb_FYsChange(Sender);
  if (cb_ProcessOpenning)
    cb_ProcessOpenning->SetEnabled(true);
}

void TInvBalArtParamsFrame::SaveToParams(TVivURParams& params) {
  TInvArtParamsFrame::SaveToParams(params);
  // The extra date is stored only in parameters of this class; others get just what the inherited
  // method saves. Loading follows the same rule.
  if (auto* p = dynamic_cast<TInvArtsParams*>(&params))
    p->PrePeriodStDate = edt_HistoryStDate->GetDate();
}

void TInvBalArtParamsFrame::LoadFromParams(TVivURParams& params) {
  TInvArtParamsFrame::LoadFromParams(params);
  if (auto* p = dynamic_cast<TInvArtsParams*>(&params))
    edt_HistoryStDate->SetDate(p->PrePeriodStDate);
}

// ---- the dialog ----

void TInvBalDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  // The page control begins at 6 and is 8 wider than the content, which leaves a margin of 6 on
  // the right. Its bottom is at 542 of 590, so 48 pixels stay free under it.
  SetClientWidth(kIbdWidth + 20);
  SetClientHeight(kIbdHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kIbdWidth + 8, kIbdHeight + 56);
  // The pages have to be built before the form list, because ts_Content is the parent of that list
  // and its label.
  InvBalBuildPages(this, PageCtrl, 36);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم گزارش", kIbdWidth - 170, 8, 150);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", kIbdWidth - 420, 6, 240, 22);
  cb_Zfd->SetStyle(csDropDownList);
  PageCtrl->SetActivePage(ts_Content);
}

void TInvBalDlg::ParamsToControls(TComponent* reportFrame) {
  TInvBalCDSFrame& f = ibdFrameOf(reportFrame);
  TInvBalRepParams& p = f.GetParams();
  InvBalLoadPages(*this, p, false);
  ibdApp().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
  // Once the report exists its form can no longer be changed here, and ControlsToParams leaves
  // ZfdNum alone in the same case.
  if (ReportCreated)
    for (TControl* c : {static_cast<TControl*>(cb_Zfd), static_cast<TControl*>(lbl_Zfd)})
      c->SetEnabled(false);
  PageCtrl->SetActivePage(ts_Content);
}

void TInvBalDlg::CheckParams() {
  // Checks run from the inherited ones over the pages to the form, and the first failure throws,
  // so the later ones are not reached.
  TReportDlg::CheckParams();
  InvBalCheckPages(*this);
  // A missing choice is refused only when there are forms to choose from. With an empty list the
  // check passes, and ControlsToParams turns the key -1 into form number 0.
  if (cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(ibdText(SInvBalNoForm));
}

void TInvBalDlg::ControlsToParams(TComponent* reportFrame) {
  TInvBalCDSFrame& f = ibdFrameOf(reportFrame);
  TInvBalRepParams& p = f.GetParams();
  // The parameters of the frame are written in place without further tests, so CheckParams has to
  // succeed first.
  InvBalSavePages(*this, p);
  if (!ReportCreated)
    p.ZfdNum = std::max(0, ibdComboKey(cb_Zfd));
}
