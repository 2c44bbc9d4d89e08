/*
 * Builds the goods-request range controls in code and carries a TInvPreArtsParams through them and
 * back. Loading has to come first: it settles LineMode from the class of the params and
 * factoredFixed_ from their contents, and validation or saving branches on these. Where a user
 * lacks the right to other years or departments, loading rewrites the params themselves before
 * filling the controls, then greys those controls. The click handlers read control state and keep
 * the dependent controls in step.
 */
#include "inventory/requests/ui/InvPreArtParamsFrame.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundBtns.h"
#include "core/DataDef.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvPreArtParamsFrame, TInvParamsFrame, CreatableFactory<TInvPreArtParamsFrame>(),
                   [](TClassBuilder<TInvPreArtParamsFrame>& b) {
                     b.Method("cb_AllArtKindsClick", &TInvPreArtParamsFrame::cb_AllArtKindsClick);
                     b.Method("rb_DeptsClick", &TInvPreArtParamsFrame::rb_DeptsClick);
                     b.Method("StockControlsClick", &TInvPreArtParamsFrame::StockControlsClick);
                     b.Method("ic_CodeBtnClick", &TInvPreArtParamsFrame::ic_CodeBtnClick);
                   })

namespace {

QString ppfText(const char* s) { return QString::fromUtf8(s); }

// Right numbers that LoadFromParams hands to HasRight. Without the first the range is held to the
// current fiscal year, without the second to the user's own department.
constexpr int kPpfOtherYears = 215;
constexpr int kPpfOtherDepts = 216;

// Raises when there is no session, so callers use the reference without a null test.
TAccCltApp& ppfApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session"));
  return *a;
}

// The position in this array is the value kept in FactoredCtrl, so reordering or inserting an
// entry changes what stored params select. LoadFromParams bounds the value with a literal 4, which
// has to follow the length of the list.
const char* const kPpfFactoredItems[] = {"تمام موارد", "فقط برگههاي فاكتور يا برگشت نشده",
                                         "فقط برگههاي قابل فاكتور شدن", "فقط برگههاي قابل برگشت فروش"};

}  // namespace

// Places and wires the controls. Only the two fixed lists, warehouse presence and invoicing, get
// their items here; the kinds, years, departments and warehouses are filled by LoadFromParams.
void TInvPreArtParamsFrame::AfterConstruction() {
  TInvParamsFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 600, 470);
  // Rows are given by the top of their input control, and the caption sits 2 lower: the fiscal
  // year row at 104 has its label at 106.
  const auto label = [this](const char* name, const char* caption, int left, int top, int width) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, left, top + 2, width);
  };
  lbl_ArtKinds = label("lbl_ArtKinds", "انواع برگه درخواست", 470, 8, 125);
  clb_ArtKinds = PlaceControl<TCheckListBox>(this, this, "clb_ArtKinds", 310, 8, 155, 90);
  // Ticking the last open kind also ticks the all-kinds box, and clearing one kind clears it.
  // Starting from the item count keeps an empty list from counting as all.
  clb_ArtKinds->OnClickCheck = [this](TObject*) {
    bool all = clb_ArtKinds->Items()->Count() > 0;
    for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
      all = all && clb_ArtKinds->Checked(i);
    cb_AllArtKinds->SetChecked(all);
  };
  cb_AllArtKinds = PlaceCaptioned<TCheckBox>(this, this, "cb_AllArtKinds", "تمام انواع", 200, 8, 100);
  cb_AllArtKinds->OnClick = [this](TObject* s) { cb_AllArtKindsClick(s); };
  lbl_FYs = label("lbl_FYs", "شامل برگههاي", 470, 104, 125);
  cb_FYs = PlaceControl<TComboBox>(this, this, "cb_FYs", 310, 104, 155, 24);
  lbl_StDate = label("lbl_StDate", "محدوده تاريخ از", 470, 134, 125);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, this, "edt_StDate", 350, 134, 115, 24);
  lbl_EndDate = label("lbl_EndDate", "تا", 320, 134, 25);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, this, "edt_EndDate", 200, 134, 115, 24);
  lbl_StSeriesNum = label("lbl_StSeriesNum", "محدوده شماره/سري از", 470, 164, 125);
  edt_StSeriesNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_StSeriesNum", 350, 164, 115, 24);
  lbl_EndSeriesNum = label("lbl_EndSeriesNum", "تا", 320, 164, 25);
  edt_EndSeriesNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_EndSeriesNum", 200, 164, 115, 24);
  gb_Dept = PlaceControl<TGroupBox>(this, this, "gb_Dept", 310, 196, 285, 76);
  gb_Dept->SetCaption(ppfText(" بخش برگهها"));
  rb_AllDepts = PlaceCaptioned<TRadioButton>(this, gb_Dept, "rb_AllDepts", "تمام بخشها", 8, 18, 269);
  rb_SingleDept = PlaceCaptioned<TRadioButton>(this, gb_Dept, "rb_SingleDept", "فقط بخش", 140, 44, 137);
  cb_Depts = PlaceControl<TComboBox>(this, gb_Dept, "cb_Depts", 8, 44, 126, 22);
  rb_AllDepts->OnClick = rb_SingleDept->OnClick = [this](TObject* s) { rb_DeptsClick(s); };
  lbl_StockCtrl = label("lbl_StockCtrl", "شامل برگههاي", 200, 196, 100);
  // The order of the two items matters: StockControlsClick takes item 0 as the sheets that have a
  // warehouse, and SaveToParams stores the ticks by position as bits.
  clb_StockCtrl = AddCheckList("clb_StockCtrl", {"داراي انبار", "فاقد انبار"}, 10, 196, 185);
  clb_StockCtrl->OnClickCheck = [this](TObject* s) { StockControlsClick(s); };
  gb_Stock = PlaceControl<TGroupBox>(this, this, "gb_Stock", 10, 250, 290, 76);
  gb_Stock->SetCaption(ppfText(" انبار برگهها "));
  rb_AllStocks = PlaceCaptioned<TRadioButton>(this, gb_Stock, "rb_AllStocks", "تمام انبارها", 8, 18, 274);
  rb_SingleStock = PlaceCaptioned<TRadioButton>(this, gb_Stock, "rb_SingleStock", "فقط انبار", 145, 44, 137);
  cb_Stocks = PlaceControl<TComboBox>(this, gb_Stock, "cb_Stocks", 8, 44, 131, 22);
  // The radio buttons share the check list's handler because the warehouse combo depends on both:
  // the tick for sheets with a warehouse and the single-warehouse choice.
  rb_AllStocks->OnClick = rb_SingleStock->OnClick = [this](TObject* s) { StockControlsClick(s); };
  lbl_ICStCode = label("lbl_ICStCode", "محدوده كد مركز از", 470, 336, 125);
  edt_ICStCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_ICStCode", 370, 336, 95, 24);
  lbl_ICEndCode = label("lbl_ICEndCode", "تا", 340, 336, 25);
  edt_ICEndCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_ICEndCode", 240, 336, 95, 24);
  lbl_ICCodePat = label("lbl_ICCodePat", "الگوي كد مركز", 150, 336, 85);
  edt_ICCodePat = PlaceControl<TZfdCodeEdit>(this, this, "edt_ICCodePat", 50, 336, 95, 24);
  edt_ICCodePat->SetAllowPattern(true);
  // One handler serves the three code edits. Each lambda captures its edit by value and passes it
  // as the sender, so the picked code lands in the edit whose button was pressed. An edit without
  // an ellipsis button is skipped.
  for (TZfdCodeEdit* e : {edt_ICStCode, edt_ICEndCode, edt_ICCodePat})
    if (TZfdNoDataEllipsisBtn* b = e->EllipsisBtn()) {
      b->SetExists(true);
      b->OnClick = [this, e](TObject*) { ic_CodeBtnClick(e); };
    }
  cb_HideClosedArts =
      PlaceCaptioned<TCheckBox>(this, this, "cb_HideClosedArts", "فقط برگههاي تحويل نشده بازنمايي شوند", 200, 366, 395);
  cb_IncQrt_Arts = PlaceCaptioned<TCheckBox>(this, this, "cb_IncQrt_Arts",
                                             "مقادیر رخدادهای رسید موقت از مانده درخواست کسر شوند", 200, 390, 395);
  msg_FactoredCtrl = label("msg_FactoredCtrl", "برگههاي", 470, 416, 125);
  cb_FactoredCtrl = PlaceControl<TComboBox>(this, this, "cb_FactoredCtrl", 200, 416, 265, 24);
  for (const char* item : kPpfFactoredItems)
    cb_FactoredCtrl->Items()->Add(ppfText(item));
  // Stands in the combo's place, with the same left and width, when the invoicing choice is fixed;
  // LoadFromParams shows one or the other.
  lbl_FactoredCtrl = PlaceControl<TLabel>(this, this, "lbl_FactoredCtrl", 200, 418, 265, 20);
  lbl_FactoredCtrl->SetVisible(false);
  lbl_SRevIsDisabled = label("lbl_SRevIsDisabled", "تنظيم خودكار رخدادها (و برگههاي) تحويل انجام نميشود", 10, 446, 585);
  lbl_SRevIsDisabled->SetVisible(false);
}

// Fills the controls and may change the params on the way, so the caller's object can differ after
// the call even if nothing is saved. Params of another class raise before a control is touched.
void TInvPreArtParamsFrame::LoadFromParams(TVivURParams& params) {
  auto* pp = dynamic_cast<TInvPreArtsParams*>(&params);
  if (!pp)
    throw Exception(QStringLiteral("Sys Error: the frame's parameters are of another class"));
  TInvPreArtsParams& p = *pp;
  TAccCltApp& app = ppfApp();
  // The mode comes from the object's run-time class, so loading a different kind of params into
  // the same frame switches it.
  LineMode = dynamic_cast<TInvPreTransParams*>(&p) != nullptr;
  const bool otherYears = app.HasRight(kPpfOtherYears), otherDepts = app.HasRight(kPpfOtherDepts);
  // Done before the controls are filled, so a stored all-years filter is narrowed to the current
  // fiscal year in both the params and the display. The department below follows the same pattern.
  if (!otherYears) {
    p.SingleFY = true;
    p.FYDate = app.SysInf().CurFYStart;
  }
  if (!otherDepts) {
    p.AllDepts = false;
    p.Dept = app.GetUserInf().Dept;
  }
  TInvVQParams::FillFiscalYearCombo(cb_FYs, p.SingleFY, p.FYDate);
  cb_FYs->SetEnabled(!p.FYLocked);
  lbl_FYs->SetEnabled(!p.FYLocked);
  edt_StDate->SetDate(p.StDate);
  edt_EndDate->SetDate(p.EndDate);
  edt_StSeriesNum->SetText(p.StSeriesNum);
  edt_EndSeriesNum->SetText(p.EndSeriesNum);
  TInvVQParams::FillPreArtKindList(*clb_ArtKinds->Items(), 0);
  // An empty key list stands for all kinds and ticks every item. A list such as "3,7" ticks just
  // the items with those lookup keys.
  const QStringList chosen = p.PreArtKindKeys.split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    clb_ArtKinds->SetChecked(
        i, chosen.isEmpty() || chosen.contains(QString::number(LookupKeyOf(clb_ArtKinds->Items(), i))));
  cb_AllArtKinds->SetChecked(chosen.isEmpty());
  app.FillDeptCombo(cb_Depts, p.Dept);
  (p.AllDepts ? rb_AllDepts : rb_SingleDept)->SetChecked(true);
  cb_Depts->SetEnabled(!p.AllDepts);
  // Kept for SaveToParams, which must not overwrite a fixed invoicing choice from the hidden
  // combo.
  factoredFixed_ = p.FactoredCtrlFixed;
  if (!LineMode) {
    FillStocks(cb_Stocks, p.Stock);
    SetCheckedBits(clb_StockCtrl, p.StockCtrl);
    (p.AllStocks ? rb_AllStocks : rb_SingleStock)->SetChecked(true);
    edt_ICStCode->SetText(p.ICStCode);
    edt_ICEndCode->SetText(p.ICEndCode);
    edt_ICCodePat->SetCode(p.ICCodePat);
    cb_HideClosedArts->SetChecked(p.HideClosedArts);
    cb_IncQrt_Arts->SetChecked(p.IncQrtArts);
    // A value outside 0 to 3 falls back to item 0, the unrestricted one: both -1 and 4 show the
    // first entry.
    const int choice = p.FactoredCtrl >= 0 && p.FactoredCtrl < 4 ? p.FactoredCtrl : 0;
    cb_FactoredCtrl->SetItemIndex(choice);
    cb_FactoredCtrl->SetVisible(!factoredFixed_);
    lbl_FactoredCtrl->SetVisible(factoredFixed_);
    // A fixed choice is shown as text, with the customer's code added when one is set. If the
    // customer is not found, the parentheses stay empty.
    if (factoredFixed_) {
      QString text = ppfText(kPpfFactoredItems[choice]);
      if (p.FactoredCustomer > 0) {
        TReqQuery q(app, QStringLiteral("ic_Code from _InvCenters where ic_Key = ?"), {qpInt(p.FactoredCustomer)});
        text += ppfText(SInvPreForCustomer).arg(q.HasRow() ? q.Text(0) : QString());
      }
      lbl_FactoredCtrl->SetCaption(text);
    }
    // Called by hand so that the warehouse controls match the ticks and radio button just loaded.
    // The handler ignores its sender, so null will do.
    StockControlsClick(nullptr);
  }
  lbl_SRevIsDisabled->SetVisible(!LineMode && (p.SRevDisabled || app.IsSalesRevDisabled()));
  // Visibility is set in both directions, so a frame reloaded with sheet params after a line
  // filter shows these controls again. The invoicing combo and its label are left out because
  // factoredFixed_ decides between them; line mode hides both below.
  for (TControl* c : std::initializer_list<TControl*>{
           lbl_StockCtrl, clb_StockCtrl, gb_Stock, lbl_ICStCode, edt_ICStCode, lbl_ICEndCode, edt_ICEndCode,
           lbl_ICCodePat, edt_ICCodePat, cb_HideClosedArts, cb_IncQrt_Arts, msg_FactoredCtrl})
    c->SetVisible(!LineMode);
  if (LineMode) {
    cb_FactoredCtrl->SetVisible(false);
    lbl_FactoredCtrl->SetVisible(false);
  }
  // Has to follow the FYLocked test above, which would otherwise enable the year combo again.
  if (!otherYears) {
    cb_FYs->SetEnabled(false);
    lbl_FYs->SetEnabled(false);
  }
  // Has to follow the earlier enabling of cb_Depts: AllDepts was forced to false for such a user,
  // and that alone would leave the combo open.
  if (!otherDepts)
    for (TControl* c : std::initializer_list<TControl*>{rb_AllDepts, rb_SingleDept, cb_Depts})
      c->SetEnabled(false);
  // A dialog loads its frame before it is shown: the kinds then take the
  // focus as the dialog's first control when it opens.
  if (clb_ArtKinds->CanFocus())
    clb_ArtKinds->SetFocus();
  else if (TCustomForm* form = ParentForm(); form && clb_ArtKinds->Enabled() && clb_ArtKinds->Visible())
    form->SetActiveControl(clb_ArtKinds);
}

// Reads the controls, not the params. SaveToParams writes without checking, so this has to pass
// before saving.
void TInvPreArtParamsFrame::ValidateInput() {
  ValidateSheetDates(edt_StDate->GetDate(), edt_EndDate->GetDate(), cb_FYs, SInvPreDateRange, SInvPreDateOutOfFY);
  if (SeriesNumsReversed(edt_StSeriesNum->GetText(), edt_EndSeriesNum->GetText()))
    Refuse(SInvPreSeriesNumRange);
  // Counts the ticks in the list itself and does not rely on the all-kinds box.
  bool anyKind = false;
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    anyKind = anyKind || clb_ArtKinds->Checked(i);
  if (!anyKind)
    Refuse(SInvPreNoKinds);
  if (rb_SingleDept->Checked() && cb_Depts->ItemIndex() < 0)
    Refuse(SInvPreNoDept);
  // The remaining controls are hidden in line mode, and a message about them would point at
  // something the user cannot see.
  if (LineMode)
    return;
  // With neither item ticked no sheet could match. The message takes both names from the list
  // items, so it follows their captions.
  if (CheckedBits(clb_StockCtrl) == 0)
    throw Exception(
        ppfText(SInvPreNoneOfTwoArts).arg(clb_StockCtrl->Items()->Strings(0), clb_StockCtrl->Items()->Strings(1)));
  if (rb_SingleStock->Checked() && cb_Stocks->ItemIndex() < 0)
    Refuse(SInvNoStock);
  if (CodesReversed(edt_ICStCode->GetText(), edt_ICEndCode->GetText()))
    Refuse(SInvICCodeRange);
}

// Writes the controls into the params in place. Values that do not apply to the current choice are
// left as they were, so switching back later finds the earlier department or warehouse.
void TInvPreArtParamsFrame::SaveToParams(TVivURParams& params) {
  auto* pp = dynamic_cast<TInvPreArtsParams*>(&params);
  if (!pp)
    throw Exception(QStringLiteral("Sys Error: the frame's parameters are of another class"));
  TInvPreArtsParams& p = *pp;
  // The last item is the all-years one. With five items, indexes 0 to 3 are fiscal years, while 4
  // and the unselected -1 both clear SingleFY.
  const int fy = cb_FYs->ItemIndex();
  // The all-years item keeps the year that was chosen before.
  p.SingleFY = fy >= 0 && fy < cb_FYs->Items()->Count() - 1;
  if (p.SingleFY)
    p.FYDate = ppfApp().SysInf().GetFiscalYearStart(fy);
  p.StDate = edt_StDate->GetDate();
  p.EndDate = edt_EndDate->GetDate();
  p.StSeriesNum = edt_StSeriesNum->GetText().trimmed();
  p.EndSeriesNum = edt_EndSeriesNum->GetText().trimmed();
  QStringList keys;
  bool all = true;
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i) {
    if (clb_ArtKinds->Checked(i))
      keys << QString::number(LookupKeyOf(clb_ArtKinds->Items(), i));
    else
      all = false;
  }
  // All kinds ticked is stored as an empty list, the form LoadFromParams reads as all. No kind
  // ticked would give the same empty string, which is why ValidateInput refuses it.
  p.PreArtKindKeys = all ? QString() : keys.join(QLatin1Char(','));
  p.AllDepts = rb_AllDepts->Checked();
  if (!p.AllDepts)
    p.Dept = TInvVQParams::SelectedComboKey(cb_Depts);
  // The sheet-only values keep what the line filter already holds, since their controls were not
  // loaded in this mode.
  if (LineMode)
    return;
  p.StockCtrl = CheckedBits(clb_StockCtrl);
  p.AllStocks = rb_AllStocks->Checked();
  if (!p.AllStocks)
    p.Stock = TInvVQParams::SelectedComboKey(cb_Stocks);
  p.ICStCode = edt_ICStCode->GetText();
  p.ICEndCode = edt_ICEndCode->GetText();
  p.ICCodePat = edt_ICCodePat->GetCode();
  p.HideClosedArts = cb_HideClosedArts->Checked();
  p.IncQrtArts = cb_IncQrt_Arts->Checked();
  if (!factoredFixed_)
    p.FactoredCtrl = cb_FactoredCtrl->ItemIndex();
}

// Clearing the box clears the whole list, which ValidateInput then refuses until a kind is ticked.
void TInvPreArtParamsFrame::cb_AllArtKindsClick(TObject*) {
  const bool all = cb_AllArtKinds->Checked();
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    clb_ArtKinds->SetChecked(i, all);
}

void TInvPreArtParamsFrame::rb_DeptsClick(TObject*) { cb_Depts->SetEnabled(rb_SingleDept->Checked()); }

// The combo needs both conditions: with the first item ticked but all warehouses chosen, the radio
// buttons are open and the combo stays grey.
void TInvPreArtParamsFrame::StockControlsClick(TObject*) {
  // The warehouse choice concerns the sheets with a warehouse.
  const bool withStock = clb_StockCtrl->Checked(0);
  rb_AllStocks->SetEnabled(withStock);
  rb_SingleStock->SetEnabled(withStock);
  cb_Stocks->SetEnabled(withStock && rb_SingleStock->Checked());
}

// The sender is expected to be the code edit, not its button; anything else is ignored.
void TInvPreArtParamsFrame::ic_CodeBtnClick(TObject* Sender) {
  auto* edit = dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!edit)
    return;
  QString code = edit->GetText();
  int key = 0;
  // The picker starts from the edit's present code, and the edit changes only when it returns
  // true. The key it fills is not used, as the filter works with codes.
  if (SelectInvCenterByTree(ICPickAny, code, key, -1, false, false))
    edit->SetText(code);
}
