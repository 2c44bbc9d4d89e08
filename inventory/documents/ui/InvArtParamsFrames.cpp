/*
 * Builds the parameter pages that choose warehouse sheets by year, date, number, state,
 * department, warehouse and centre, with a derived page that adds the sheet kinds. The controls
 * are placed once after construction, loaded from a TInvArtsParams, checked, and written back to
 * it; the derived page runs the base step first each time. Loading must come before checking and
 * saving, because it sets the line mode and the fixed-choice flag that both or one of them read.
 * In line mode the warehouse, centre and invoicing choices are hidden, unchecked and unsaved.
 * Loading also narrows the parameters themselves when the user lacks a right.
 */
#include "inventory/documents/ui/InvArtParamsFrames.h"

#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundBtns.h"
#include "core/DataDef.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TBaseInvArtParamsFrame, TInvParamsFrame, CreatableFactory<TBaseInvArtParamsFrame>(),
                   [](TClassBuilder<TBaseInvArtParamsFrame>& b) {
                     using F = TBaseInvArtParamsFrame;
                     b.Method("cb_FYsChange", &F::cb_FYsChange);
                     b.Method("rb_DeptsClick", &F::rb_DeptsClick);
                     b.Method("rb_StocksClick", &F::rb_StocksClick);
                     b.Method("ic_CodeBtnClick", &F::ic_CodeBtnClick);
                     b.Method("btn_ArtNumClick", &F::btn_ArtNumClick);
                   })
VIVUR_DEFINE_CLASS(TInvArtParamsFrame, TBaseInvArtParamsFrame, CreatableFactory<TInvArtParamsFrame>(),
                   [](TClassBuilder<TInvArtParamsFrame>& b) {
                     b.Method("cb_AllArtKindsClick", &TInvArtParamsFrame::cb_AllArtKindsClick);
                   })

namespace {

QString iapfText(const char* s) { return QString::fromUtf8(s); }

// Rights asked for in LoadFromParams. Without the first the year is pinned to the current one,
// without the second the department to the user's own.
constexpr int kIapfOtherYears = 215;
constexpr int kIapfOtherDepts = 216;

TAccCltApp& iapfApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session"));
  return *a;
}

// The frame receives the general parameter type. A wrong class stops here with an exception before
// any control or parameter is touched.
TInvArtsParams& iapfParams(TVivURParams& params) {
  auto* p = dynamic_cast<TInvArtsParams*>(&params);
  if (!p)
    throw Exception(QStringLiteral("Sys Error: the frame's parameters are of another class"));
  return *p;
}

// The position in this list is the value kept in FactoredCtrl, so a new item belongs at the end,
// and LoadFromParams must then accept the larger index.
const char* const kIapfFactoredItems[] = {"تمام موارد", "فقط برگههاي فاكتور يا برگشت نشده",
                                          "فقط برگههاي قابل فاكتور شدن", "فقط برگههاي قابل برگشت فروش"};

// A voucher number edit: empty for an open end.
void iapfSetNum(TZfdNumEdit* e, int v) {
  if (v > 0)
    e->SetAsInteger(v);
  else
    e->SetText(QString());
}

// Counterpart of iapfSetNum: blank text and negative numbers both give 0, the open end, and 0 is
// shown as blank again on the next load.
int iapfNum(const TZfdNumEdit* e) { return e->GetText().trimmed().isEmpty() ? 0 : std::max(0, e->GetAsInteger()); }

}  // namespace

// ---- the sheet range ----

void TBaseInvArtParamsFrame::AfterConstruction() {
  TInvParamsFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 600, 400);
  // Captions sit two pixels below the top of their row to line up with the edits: a row at 38 puts
  // the label at 40.
  const auto label = [this](const char* name, const char* caption, int left, int top, int width) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, left, top + 2, width);
  };
  lbl_FYs = label("lbl_FYs", "شامل برگههاي", 470, 8, 125);
  cb_FYs = PlaceControl<TComboBox>(this, this, "cb_FYs", 310, 8, 155, 24);
  cb_FYs->OnChange = [this](TObject* s) { cb_FYsChange(s); };
  cb_ProcessOpenning =
      PlaceCaptioned<TCheckBox>(this, this, "cb_ProcessOpenning", "پردازش ويژه ابتداي دوره", 60, 8, 240);
  lbl_StDate = label("lbl_StDate", "محدوده تاريخ از", 470, 38, 125);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, this, "edt_StDate", 350, 38, 115, 24);
  lbl_EndDate = label("lbl_EndDate", "تا", 320, 38, 25);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, this, "edt_EndDate", 200, 38, 115, 24);
  lbl_StSeriesNum = label("lbl_StSeriesNum", "محدوده شماره/سري از", 470, 68, 125);
  edt_StSeriesNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_StSeriesNum", 350, 68, 115, 24);
  lbl_EndSeriesNum = label("lbl_EndSeriesNum", "تا", 320, 68, 25);
  edt_EndSeriesNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_EndSeriesNum", 200, 68, 115, 24);
  lbl_StArtNum = label("lbl_StArtNum", "محدوده شماره سند از", 470, 98, 125);
  edt_StArtNum = PlaceControl<TZfdNumEdit>(this, this, "edt_StArtNum", 350, 98, 115, 24);
  lbl_EndArtNum = label("lbl_EndArtNum", "تا", 320, 98, 25);
  edt_EndArtNum = PlaceControl<TZfdNumEdit>(this, this, "edt_EndArtNum", 200, 98, 115, 24);
  // Each button captures its own edit, because btn_ArtNumClick works on the edit it is given and
  // tells the end number from the start number by it. An edit without such a button is skipped.
  for (TZfdNumEdit* e : {edt_StArtNum, edt_EndArtNum})
    if (TZfdNoDataEllipsisBtn* b = e->EllipsisBtn()) {
      b->SetExists(true);
      b->OnClick = [this, e](TObject*) { btn_ArtNumClick(e); };
    }
  lbl_ArtStates = label("lbl_ArtStates", "وضعيت اسناد", 150, 38, 45);
  clb_ArtStates = AddCheckList("clb_ArtStates", {"پيش نويس", "عملياتي", "تاييد شده"}, 10, 38, 135);
  const TChoiceGroup dept = PlaceDeptGroup(130);
  gb_Dept = dept.Group;
  rb_AllDepts = dept.All;
  rb_SingleDept = dept.Single;
  cb_Depts = dept.Combo;
  // Both radio buttons share one handler, which is possible because it reads their state and
  // ignores the sender.
  rb_AllDepts->OnClick = rb_SingleDept->OnClick = [this](TObject* s) { rb_DeptsClick(s); };
  const TChoiceGroup stock = PlaceStockGroup(130);
  gb_Stock = stock.Group;
  rb_AllStocks = stock.All;
  rb_SingleStock = stock.Single;
  cb_Stocks = stock.Combo;
  rb_AllStocks->OnClick = rb_SingleStock->OnClick = [this](TObject* s) { rb_StocksClick(s); };
  const TCenterCodes codes = PlaceCenterCodes(216, [this](TZfdCodeEdit* e) { ic_CodeBtnClick(e); });
  lbl_ICStCode = codes.StLabel;
  lbl_ICEndCode = codes.EndLabel;
  lbl_ICCodePat = codes.PatLabel;
  edt_ICStCode = codes.St;
  edt_ICEndCode = codes.End;
  edt_ICCodePat = codes.Pat;
  msg_FactoredCtrl = label("msg_FactoredCtrl", "وضعيت برگهها", 470, 246, 125);
  // The combo and the label below share one place. LoadFromParams shows the combo for a free
  // choice and the label for a fixed one.
  cb_FactoredCtrl = PlaceControl<TComboBox>(this, this, "cb_FactoredCtrl", 160, 246, 305, 24);
  for (const char* item : kIapfFactoredItems)
    cb_FactoredCtrl->Items()->Add(iapfText(item));
  // Only a starting value. Loading replaces it for sheets; in line mode it stays, but SaveToParams
  // does not read it there.
  cb_FactoredCtrl->SetItemIndex(3);
  lbl_FactoredCtrl = PlaceControl<TLabel>(this, this, "lbl_FactoredCtrl", 160, 248, 305, 20);
  lbl_FactoredCtrl->SetVisible(false);
}

// The order matters: mode and rights first, as they change the parameters, then the controls from
// those parameters, and the enabling last, as it depends on what is checked and selected.
void TBaseInvArtParamsFrame::LoadFromParams(TVivURParams& params) {
  TInvArtsParams& p = iapfParams(params);
  TAccCltApp& app = iapfApp();
  // 1. The mode, the fixed warehouse, the opening.
  LineMode = dynamic_cast<TInvTransParams*>(&p) != nullptr;
  StockFixed = p.StockLocked;
  cb_ProcessOpenning->SetChecked(p.ProcessOpenning);
  // 2. Other years only with 215.
  const bool otherYears = app.HasRight(kIapfOtherYears), otherDepts = app.HasRight(kIapfOtherDepts);
  // The parameters are changed here, not just the display, so a year saved earlier by someone with
  // the right does not stay in force.
  if (!otherYears) {
    p.SingleFY = true;
    p.FYDate = app.SysInf().CurFYStart;
  }
  // Having the right is not enough: the caller can lock the year as well.
  const bool fyEnabled = otherYears && !p.FYLocked;
  // 3. Year, ranges, states.
  TInvVQParams::FillFiscalYearCombo(cb_FYs, p.SingleFY, p.FYDate);
  cb_FYs->SetEnabled(fyEnabled);
  lbl_FYs->SetEnabled(fyEnabled);
  edt_StDate->SetDate(p.StDate);
  edt_EndDate->SetDate(p.EndDate);
  edt_StSeriesNum->SetText(p.StSeriesNum);
  edt_EndSeriesNum->SetText(p.EndSeriesNum);
  iapfSetNum(edt_StArtNum, p.StArtNum);
  iapfSetNum(edt_EndArtNum, p.EndArtNum);
  SetCheckedBits(clb_ArtStates, p.ArtStates);
  // 4. Other departments only with 216.
  if (!otherDepts) {
    // As with the year, the restriction goes into the parameters before the combo and the radio
    // buttons are set from them.
    p.AllDepts = false;
    p.Dept = app.GetUserInf().Dept;
  }
  app.FillDeptCombo(cb_Depts, p.Dept);
  (p.AllDepts ? rb_AllDepts : rb_SingleDept)->SetChecked(true);
  for (TControl* c : std::initializer_list<TControl*>{rb_AllDepts, rb_SingleDept})
    c->SetEnabled(otherDepts);
  // 5. The sheets' own choices.
  factoredFixed_ = p.FactoredCtrlFixed;
  if (!LineMode) {
    FillStocks(cb_Stocks, p.Stock);
    (p.AllStocks ? rb_AllStocks : rb_SingleStock)->SetChecked(true);
    edt_ICStCode->SetText(p.ICStCode);
    edt_ICEndCode->SetText(p.ICEndCode);
    edt_ICCodePat->SetCode(p.ICCodePat);
    // A saved value outside 0 to 3, such as -1 or 7, falls back to the first item, which also
    // keeps the array access below in range.
    const int choice = p.FactoredCtrl >= 0 && p.FactoredCtrl < 4 ? p.FactoredCtrl : 0;
    cb_FactoredCtrl->SetItemIndex(choice);
    // A fixed choice is shown as text, with the customer's code added when one is given. A
    // customer without a record leaves the code empty.
    if (factoredFixed_) {
      QString text = iapfText(kIapfFactoredItems[choice]);
      if (p.FactoredCustomer > 0) {
        TReqQuery q(app, QStringLiteral("ic_Code from _InvCenters where ic_Key = ?"), {qpInt(p.FactoredCustomer)});
        text += iapfText(SInvArtForCustomer).arg(q.HasRow() ? q.Text(0) : QString());
      }
      lbl_FactoredCtrl->SetCaption(text);
    }
  }
  // 6. What the mode shows, the enabling, the first control.
  for (TControl* c : std::initializer_list<TControl*>{gb_Stock, lbl_ICStCode, edt_ICStCode, lbl_ICEndCode,
                                                      edt_ICEndCode, lbl_ICCodePat, edt_ICCodePat, msg_FactoredCtrl})
    c->SetVisible(!LineMode);
  cb_FactoredCtrl->SetVisible(!LineMode && !factoredFixed_);
  lbl_FactoredCtrl->SetVisible(!LineMode && factoredFixed_);
  // These calls only set the enabling; the handlers ignore their sender, so null will do. They
  // must follow the filling above, whose checked buttons and selected year they read.
  rb_StocksClick(nullptr);
  rb_DeptsClick(nullptr);
  cb_FYsChange(nullptr);
  // A dialog not shown yet takes the control as its first one.
  TWinControl* first = cb_FYs->Enabled() ? static_cast<TWinControl*>(cb_FYs) : edt_StDate;
  if (first->CanFocus())
    first->SetFocus();
  else if (TCustomForm* form = first->ParentForm())
    form->SetActiveControl(first);
}

void TBaseInvArtParamsFrame::cb_FYsChange(TObject*) {
  const int fy = cb_FYs->ItemIndex();
  // The last item stands for all years. With five items, 0 to 3 are single years, while 4 and -1
  // (nothing selected) both count as all.
  const bool allYears = fy < 0 || fy >= cb_FYs->Items()->Count() - 1;
  // The special opening is offered only across all years, and the voucher number range only within
  // a single one.
  cb_ProcessOpenning->SetEnabled(allYears);
  for (TControl* c : std::initializer_list<TControl*>{lbl_StArtNum, edt_StArtNum, lbl_EndArtNum, edt_EndArtNum})
    c->SetEnabled(!allYears);
}

void TBaseInvArtParamsFrame::ValidateInput() {
  const TDateTime from = edt_StDate->GetDate(), to = edt_EndDate->GetDate();
  // A date of 0 is an open end, so the order is compared only when both are given. The same day on
  // both sides passes.
  if (from > 0 && to > 0 && from > to)
    Refuse(SInvArtDateRange);
  // Numbers follow the same rule: 120 to 80 is refused, 120 to blank and 120 to 120 pass.
  const int stNum = iapfNum(edt_StArtNum), endNum = iapfNum(edt_EndArtNum);
  if (stNum > 0 && endNum > 0 && endNum < stNum)
    Refuse(SInvArtNumRange);
  ValidateSheetDates(from, to, cb_FYs, SInvArtDateRange, SInvArtRangeOutOfFY);
  if (SeriesNumsReversed(edt_StSeriesNum->GetText(), edt_EndSeriesNum->GetText()))
    Refuse(SInvArtSeriesNumRange);
  if (CheckedBits(clb_ArtStates) == 0)
    Refuse(SInvArtNoStates);
  if (rb_SingleDept->Checked() && cb_Depts->ItemIndex() < 0)
    Refuse(SInvArtNoDept);
  // The controls checked below are hidden in line mode, so the user could not correct them there.
  if (LineMode)
    return;
  if (rb_SingleStock->Checked() && cb_Stocks->ItemIndex() < 0)
    Refuse(SInvNoStock);
  if (CodesReversed(edt_ICStCode->GetText(), edt_ICEndCode->GetText()))
    Refuse(SInvICCodeRange);
}

void TBaseInvArtParamsFrame::SaveToParams(TVivURParams& params) {
  TInvArtsParams& p = iapfParams(params);
  const int fy = cb_FYs->ItemIndex();
  // The all-years item keeps the year that was chosen before.
  p.SingleFY = fy >= 0 && fy < cb_FYs->Items()->Count() - 1;
  // The combo's index is used directly as the index of the fiscal year, so its items must keep the
  // order of the session's years, with the all-years item at the end.
  if (p.SingleFY)
    p.FYDate = iapfApp().SysInf().GetFiscalYearStart(fy);
  p.ProcessOpenning = cb_ProcessOpenning->Checked();
  p.StDate = edt_StDate->GetDate();
  p.EndDate = edt_EndDate->GetDate();
  p.StSeriesNum = edt_StSeriesNum->GetText().trimmed();
  p.EndSeriesNum = edt_EndSeriesNum->GetText().trimmed();
  p.StArtNum = iapfNum(edt_StArtNum);
  p.EndArtNum = iapfNum(edt_EndArtNum);
  p.ArtStates = CheckedBits(clb_ArtStates);
  p.AllDepts = rb_AllDepts->Checked();
  // With all departments chosen, the department saved before is left in place; the warehouse below
  // is treated alike.
  if (!p.AllDepts)
    p.Dept = TInvVQParams::SelectedComboKey(cb_Depts);
  // Line mode leaves the remaining parameters as they were, since their controls were neither
  // loaded nor shown.
  if (LineMode)
    return;
  p.AllStocks = rb_AllStocks->Checked();
  if (!p.AllStocks)
    p.Stock = TInvVQParams::SelectedComboKey(cb_Stocks);
  p.ICStCode = edt_ICStCode->GetText();
  p.ICEndCode = edt_ICEndCode->GetText();
  p.ICCodePat = edt_ICCodePat->GetCode();
  // A fixed choice belongs to the caller. Its combo is hidden, so nothing is written back from it.
  if (!factoredFixed_)
    p.FactoredCtrl = cb_FactoredCtrl->ItemIndex();
}

void TBaseInvArtParamsFrame::rb_DeptsClick(TObject*) {
  // The enabled test matters for users without the right to other departments: their
  // single-department button is checked but disabled, and the combo must stay closed too.
  cb_Depts->SetEnabled(rb_SingleDept->Checked() && rb_SingleDept->Enabled());
}

void TBaseInvArtParamsFrame::rb_StocksClick(TObject*) {
  // A fixed warehouse locks all three controls, yet the loaded choice stays visible and is still
  // saved.
  rb_AllStocks->SetEnabled(!StockFixed);
  rb_SingleStock->SetEnabled(!StockFixed);
  cb_Stocks->SetEnabled(!StockFixed && rb_SingleStock->Checked());
}

void TBaseInvArtParamsFrame::ic_CodeBtnClick(TObject* Sender) {
  auto* edit = dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!edit)
    return;
  QString code = edit->GetText();
  int key = 0;
  // The search starts from the text already typed, and the edit changes only when a centre was
  // chosen.
  if (SelectInvCenterByText(ICPickAny, code, key, -1, false, false))
    edit->SetText(code);
}

// Start of the selected year, or of the current one when all years or nothing is selected. With
// four items, index 2 gives the third fiscal year and index 3 the current year.
TDateTime TBaseInvArtParamsFrame::ChosenFYStart() const {
  const int fy = cb_FYs->ItemIndex();
  const TSysInf& inf = iapfApp().SysInf();
  return fy >= 0 && fy < cb_FYs->Items()->Count() - 1 ? inf.GetFiscalYearStart(fy) : inf.CurFYStart;
}

void TBaseInvArtParamsFrame::btn_ArtNumClick(TObject* Sender) {
  auto* edit = dynamic_cast<TZfdNumEdit*>(Sender);
  if (!edit)
    return;
  TArtSelectArgs args;
  args.Date = ChosenFYStart();
  // The dialog opens at the number already typed, or at 0 for a blank edit.
  args.Num = iapfNum(edit);
  args.Module = 2;
  args.Overall = rb_AllDepts->Checked();
  // With all departments there is no selected one, so the user's own department goes along with
  // the Overall flag.
  args.Dept = args.Overall ? iapfApp().GetUserInf().Dept : TInvVQParams::SelectedComboKey(cb_Depts);
  // True only for the end of the range; the comparison is by object, which is why the button has
  // to pass its own edit.
  args.LastOfDate = edit == edt_EndArtNum;
  // Year, module and department are locked in the dialog, so the number picked belongs to the
  // range this frame describes.
  args.LockFY = true;
  args.LockModule = true;
  args.LockDept = true;
  if (TArtSelectDlg::ExecArtSelectDlg(args))
    edit->SetAsInteger(args.Num);
}

// ---- with the kinds ----

void TInvArtParamsFrame::AfterConstruction() {
  // The base page must be built first, since it sets its own size. The kind list ends at 280 + 130
  // = 410, which is why the height then grows from 400 to 420.
  TBaseInvArtParamsFrame::AfterConstruction();
  SetBounds(0, 0, 600, 420);
  lbl_ArtKinds = PlaceCaptioned<TLabel>(this, this, "lbl_ArtKinds", "انواع برگه انبار", 470, 280, 125);
  clb_ArtKinds = PlaceControl<TCheckListBox>(this, this, "clb_ArtKinds", 200, 280, 265, 130);
  // A tick by the user in the list only has to refresh the three boxes above it; the reverse way
  // goes through cb_AllArtKindsClick.
  clb_ArtKinds->OnClickCheck = [this](TObject*) { UpdateKindBoxes(); };
  int top = 280;
  // Goes over the addresses of the three members, so that each created box is stored in its own
  // field. The tops come out as 280, 306 and 332.
  for (TCheckBox** box : {&cb_AllArtKinds, &cb_AllRcvArtKinds, &cb_AllExtArtKinds}) {
    const char* name = box == &cb_AllArtKinds      ? "cb_AllArtKinds"
                       : box == &cb_AllRcvArtKinds ? "cb_AllRcvArtKinds"
                                                   : "cb_AllExtArtKinds";
    const char* caption = box == &cb_AllArtKinds      ? "تمام انواع"
                          : box == &cb_AllRcvArtKinds ? "تمام انواع ورود"
                                                      : "تمام انواع خروج";
    *box = PlaceCaptioned<TCheckBox>(this, this, name, caption, 10, top, 180);
    (*box)->SetAllowGrayed(true);
    (*box)->OnClick = [this](TObject* s) { cb_AllArtKindsClick(s); };
    top += 26;
  }
}

void TInvArtParamsFrame::LoadFromParams(TVivURParams& params) {
  TBaseInvArtParamsFrame::LoadFromParams(params);
  TInvArtsParams& p = iapfParams(params);
  // 7. Every kind, the saved ones checked (all when none are saved).
  clb_ArtKinds->Items()->Clear();
  TInvVQParams::FillArtKindList(*clb_ArtKinds->Items(), 0);
  // Empty parts are skipped, so an empty string gives an empty list, which stands for every kind.
  // This matches what SaveToParams writes when all are checked.
  const QStringList chosen = p.ArtKindKeys.split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    clb_ArtKinds->SetChecked(
        i, chosen.isEmpty() || chosen.contains(QString::number(LookupKeyOf(clb_ArtKinds->Items(), i))));
  // The boxes are derived from the list, so they are refreshed once after all its ticks are set.
  UpdateKindBoxes();
}

void TInvArtParamsFrame::ValidateInput() {
  // The base check returns early in line mode, but only from itself, so at least one kind is
  // required in both modes.
  TBaseInvArtParamsFrame::ValidateInput();
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    if (clb_ArtKinds->Checked(i))
      return;
  Refuse(SInvArtNoKinds);
}

void TInvArtParamsFrame::SaveToParams(TVivURParams& params) {
  TBaseInvArtParamsFrame::SaveToParams(params);
  TInvArtsParams& p = iapfParams(params);
  QStringList keys;
  bool all = true;
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i) {
    if (clb_ArtKinds->Checked(i))
      keys << QString::number(LookupKeyOf(clb_ArtKinds->Items(), i));
    else
      all = false;
  }
  // A full selection is saved as an empty string, so a kind added later is included too. With
  // kinds 5, 6 and 9 and 6 unticked, the result is "5,9".
  p.ArtKindKeys = all ? QString() : keys.join(QLatin1Char(','));
}

namespace {

// The items a box stands for: all, or those that begin with its arrow.
bool iapfOfBox(const TInvArtParamsFrame* f, const TCheckBox* box, const QString& item) {
  // Relies on the arrow at the start of the item texts. An item with neither arrow belongs only to
  // the box for all kinds.
  if (box == f->cb_AllRcvArtKinds)
    return item.startsWith(TInvVQParams::BackArrowText());
  if (box == f->cb_AllExtArtKinds)
    return item.startsWith(TInvVQParams::ForwardArrowText());
  return true;
}

}  // namespace

void TInvArtParamsFrame::cb_AllArtKindsClick(TObject* Sender) {
  auto* box = dynamic_cast<TCheckBox*>(Sender);
  // While UpdateKindBoxes sets the states, the clicks they raise must not reach the list, or a box
  // would overwrite the ticks it is meant to reflect.
  if (!box || syncingBoxes_)
    return;
  // A grayed state is only shown: a click that reaches it checks the box.
  if (box->State() == cbGrayed) {
    // Setting the state raises the click again, as in the VCL, and that second call ticks the
    // items; hence the return without touching the list.
    box->SetState(cbChecked);
    return;
  }
  const bool tick = box->State() == cbChecked;
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    if (iapfOfBox(this, box, clb_ArtKinds->Items()->Strings(i)))
      clb_ArtKinds->SetChecked(i, tick);
  // Ticking one group also changes what the other boxes should show: all receipts ticked with no
  // issues ticked turns the box for all kinds gray.
  UpdateKindBoxes();
}

void TInvArtParamsFrame::UpdateKindBoxes() {
  // Raised for the whole loop and lowered at the end; if it stayed set, cb_AllArtKindsClick would
  // ignore every later click.
  syncingBoxes_ = true;
  for (TCheckBox* box : {cb_AllArtKinds, cb_AllRcvArtKinds, cb_AllExtArtKinds}) {
    int of = 0, checked = 0;
    for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
      if (iapfOfBox(this, box, clb_ArtKinds->Items()->Strings(i))) {
        ++of;
        checked += clb_ArtKinds->Checked(i) ? 1 : 0;
      }
    // Of four items, four ticked show as checked, none as unchecked and two as gray. A box with no
    // items at all has 0 ticked and shows as unchecked, because of the test for more than 0.
    box->SetState(of > 0 && checked == of ? cbChecked : checked == 0 ? cbUnchecked : cbGrayed);
  }
  syncingBoxes_ = false;
}
