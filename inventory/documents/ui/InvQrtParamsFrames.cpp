/*
 * Moves the filter settings for temporary-receipt queries between parameter objects and two frames
 * of controls, one for sheets and one for their lines. Each frame builds its controls in
 * AfterConstruction, fills them in LoadFromParams, checks them in ValidateInput and writes them
 * back in SaveToParams. The sheet frame also accepts line parameters: it then handles the years,
 * dates, numbers and department, while stock and centre codes are left to the line frame. Saving
 * does no checks of its own, so validation has to come first.
 */
#include "inventory/documents/ui/InvQrtParamsFrames.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundBtns.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/documents/ui/InvTransKindsDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

// The handlers are registered under string names, so renaming a method does not rename its entry
// here.
VIVUR_DEFINE_CLASS(TInvQrtArtParamsFrame, TInvParamsFrame, CreatableFactory<TInvQrtArtParamsFrame>(),
                   [](TClassBuilder<TInvQrtArtParamsFrame>& b) {
                     b.Method("ic_CodeBtnClick", &TInvQrtArtParamsFrame::ic_CodeBtnClick);
                     b.Method("rb_DeptsClick", &TInvQrtArtParamsFrame::rb_DeptsClick);
                     b.Method("rb_StocksClick", &TInvQrtArtParamsFrame::rb_StocksClick);
                   })
VIVUR_DEFINE_CLASS(TInvQrtTransParamsFrame, TBaseInvTransParamsFrame, CreatableFactory<TInvQrtTransParamsFrame>(),
                   [](TClassBuilder<TInvQrtTransParamsFrame>&) {})

namespace {

QString qpfText(const char* s) { return QString::fromUtf8(s); }

// Without this right LoadFromParams pins the query to the current fiscal year.
constexpr int kQpfOtherYears = 215;
// Without this right LoadFromParams pins the query to the user's own department.
constexpr int kQpfOtherDepts = 216;

TAccCltApp& qpfApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session"));
  return *a;
}

// Gives back the caller's own object under its concrete class, so writes through the result reach
// the caller. An object of another class raises instead of being read wrongly.
template <class P>
P& qpfParams(TVivURParams& params) {
  auto* p = dynamic_cast<P*>(&params);
  if (!p)
    throw Exception(QStringLiteral("Sys Error: the frame's parameters are of another class"));
  return *p;
}

}  // namespace

// ---- the sheets ----

void TInvQrtArtParamsFrame::AfterConstruction() {
  TInvParamsFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 600, 330);
  const auto label = [this](const char* name, const char* caption, int left, int top, int width) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, left, top + 2, width);
  };
  lbl_FYs = label("lbl_FYs", "شامل برگههاي", 470, 8, 125);
  cb_FYs = PlaceControl<TComboBox>(this, this, "cb_FYs", 310, 8, 155, 24);
  lbl_StDate = label("lbl_StDate", "محدوده تاريخ از", 470, 38, 125);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, this, "edt_StDate", 350, 38, 115, 24);
  lbl_EndDate = label("lbl_EndDate", "تا", 320, 38, 25);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, this, "edt_EndDate", 200, 38, 115, 24);
  lbl_StSeriesNum = label("lbl_StSeriesNum", "محدوده شماره/سري از", 470, 68, 125);
  edt_StSeriesNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_StSeriesNum", 350, 68, 115, 24);
  lbl_EndSeriesNum = label("lbl_EndSeriesNum", "تا", 320, 68, 25);
  edt_EndSeriesNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_EndSeriesNum", 200, 68, 115, 24);
  // The callback passes the edit itself as the sender, which is how one handler can serve all the
  // centre code fields.
  const TCenterCodes codes = PlaceCenterCodes(98, [this](TZfdCodeEdit* e) { ic_CodeBtnClick(e); });
  lbl_ICStCode = codes.StLabel;
  lbl_ICEndCode = codes.EndLabel;
  lbl_ICCodePat = codes.PatLabel;
  edt_ICStCode = codes.St;
  edt_ICEndCode = codes.End;
  edt_ICCodePat = codes.Pat;
  const TChoiceGroup dept = PlaceDeptGroup(130);
  gb_Dept = dept.Group;
  rb_AllDepts = dept.All;
  rb_SingleDept = dept.Single;
  cb_Depts = dept.Combo;
  // One handler serves both buttons because it looks at which one is checked and not at who sent
  // the event.
  rb_AllDepts->OnClick = rb_SingleDept->OnClick = [this](TObject* s) { rb_DeptsClick(s); };
  cb_Depts->OnChange = [this](TObject* s) { rb_DeptsClick(s); };
  const TChoiceGroup stock = PlaceStockGroup(130);
  gb_Stock = stock.Group;
  rb_AllStocks = stock.All;
  rb_SingleStock = stock.Single;
  cb_Stocks = stock.Combo;
  rb_AllStocks->OnClick = rb_SingleStock->OnClick = [this](TObject* s) { rb_StocksClick(s); };
  msg_StateCntCtrl = label("msg_StateCntCtrl", "وضعيت برگهها", 470, 216, 125);
  // The item's index is the stored StateCntCtrl value, so the order matters: 0 is every sheet and
  // 2 the sheets that need inspection. A new item belongs at the end, or saved values change their
  // meaning.
  cb_StateCntCtrl = PlaceControl<TComboBox>(this, this, "cb_StateCntCtrl", 160, 216, 305, 24);
  for (const char* item :
       {"تمام موارد", "فقط برگههایی که نیاز به رسيد انبار دارند", "فقط برگههايي که نیاز به بازرسي دارند",
        "فقط برگههايي که نیاز به برگشت دارند", "فقط برگههايي که برگشت شدهاند"})
    cb_StateCntCtrl->Items()->Add(qpfText(item));
}

// Fills the controls, and first narrows the parameters themselves where the user lacks a right.
// That narrowing changes the caller's object at load time, even if nothing is saved later.
void TInvQrtArtParamsFrame::LoadFromParams(TVivURParams& params) {
  auto& p = qpfParams<TInvQrtArtsParams>(params);
  TAccCltApp& app = qpfApp();
  // Line parameters pass the cast to the sheet class too, so this second cast tells the two uses
  // apart. ValidateInput and SaveToParams rely on the result, so loading must come before them.
  LineMode = dynamic_cast<TInvQrtTransParams*>(&p) != nullptr;
  const bool otherYears = app.HasRight(kQpfOtherYears), otherDepts = app.HasRight(kQpfOtherDepts);
  if (!otherYears) {
    p.SingleFY = true;
    p.FYDate = app.SysInf().CurFYStart;
  }
  TInvVQParams::FillFiscalYearCombo(cb_FYs, p.SingleFY, p.FYDate);
  cb_FYs->SetEnabled(!p.FYLocked);
  lbl_FYs->SetEnabled(!p.FYLocked);
  edt_StDate->SetDate(p.StDate);
  edt_EndDate->SetDate(p.EndDate);
  edt_StSeriesNum->SetText(p.StSeriesNum);
  edt_EndSeriesNum->SetText(p.EndSeriesNum);
  // Set before the combo and buttons are filled, so they show the user's own department instead of
  // the one the parameters came with.
  if (!otherDepts) {
    p.AllDepts = false;
    p.Dept = app.GetUserInf().Dept;
  }
  app.FillDeptCombo(cb_Depts, p.Dept);
  (p.AllDepts ? rb_AllDepts : rb_SingleDept)->SetChecked(true);
  cb_Depts->SetEnabled(!p.AllDepts);
  // In line mode these controls are hidden further down, so they are not filled and keep no
  // meaningful values.
  if (!LineMode) {
    FillStocks(cb_Stocks, p.Stock);
    (p.AllStocks ? rb_AllStocks : rb_SingleStock)->SetChecked(true);
    cb_Stocks->SetEnabled(!p.AllStocks);
    edt_ICStCode->SetText(p.ICStCode);
    edt_ICEndCode->SetText(p.ICEndCode);
    edt_ICCodePat->SetCode(p.ICCodePat);
    cb_StateCntCtrl->SetItemIndex(p.StateCntCtrl);
  }
  // Remembered for SaveToParams, which leaves a locked state as the parameters had it.
  stateLocked_ = p.StateCntCtrlLocked;
  cb_StateCntCtrl->SetEnabled(!stateLocked_);
  msg_StateCntCtrl->SetEnabled(!stateLocked_);
  for (TControl* c :
       std::initializer_list<TControl*>{gb_Stock, lbl_ICStCode, edt_ICStCode, lbl_ICEndCode, edt_ICEndCode,
                                        lbl_ICCodePat, edt_ICCodePat, cb_StateCntCtrl, msg_StateCntCtrl})
    c->SetVisible(!LineMode);
  // Comes after the general enabling above so that it has the last word: a year that is not locked
  // would otherwise stay selectable without the right. The department controls below follow the
  // same order.
  if (!otherYears) {
    cb_FYs->SetEnabled(false);
    lbl_FYs->SetEnabled(false);
  }
  if (!otherDepts)
    for (TControl* c : std::initializer_list<TControl*>{rb_AllDepts, rb_SingleDept, cb_Depts})
      c->SetEnabled(false);
  // A dialog not shown yet takes the control as its first one.
  if (cb_FYs->Enabled() && cb_FYs->Visible()) {
    if (cb_FYs->CanFocus())
      cb_FYs->SetFocus();
    else if (TCustomForm* form = cb_FYs->ParentForm())
      form->SetActiveControl(cb_FYs);
  }
}

// Checks what both modes share first, then stops in line mode, where the stock and centre code
// controls are hidden and were never filled.
void TInvQrtArtParamsFrame::ValidateInput() {
  ValidateSheetDates(edt_StDate->GetDate(), edt_EndDate->GetDate(), cb_FYs, SInvQrtDateRange, SInvQrtDateOutOfFY);
  if (SeriesNumsReversed(edt_StSeriesNum->GetText(), edt_EndSeriesNum->GetText()))
    Refuse(SInvQrtSeriesNumRange);
  // A selection is required only if a single department is asked for; with all departments the
  // combo may be empty.
  if (rb_SingleDept->Checked() && cb_Depts->ItemIndex() < 0)
    Refuse(SInvQrtNoDept);
  if (LineMode)
    return;
  if (rb_SingleStock->Checked() && cb_Stocks->ItemIndex() < 0)
    Refuse(SInvNoStock);
  if (CodesReversed(edt_ICStCode->GetText(), edt_ICEndCode->GetText()))
    Refuse(SInvICCodeRange);
}

void TInvQrtArtParamsFrame::SaveToParams(TVivURParams& params) {
  auto& p = qpfParams<TInvQrtArtsParams>(params);
  // The last entry stands for all years, so with four entries index 2 is a single year and 3 is
  // not. No selection (-1) also counts as all years.
  const int fy = cb_FYs->ItemIndex();
  // "تمام سالها" keeps the year that was chosen before.
  p.SingleFY = fy >= 0 && fy < cb_FYs->Items()->Count() - 1;
  // The combo index goes straight in as the year's index, so the entries must stay in the order
  // GetFiscalYearStart counts them.
  if (p.SingleFY)
    p.FYDate = qpfApp().SysInf().GetFiscalYearStart(fy);
  p.StDate = edt_StDate->GetDate();
  p.EndDate = edt_EndDate->GetDate();
  p.StSeriesNum = edt_StSeriesNum->GetText().trimmed();
  p.EndSeriesNum = edt_EndSeriesNum->GetText().trimmed();
  p.AllDepts = rb_AllDepts->Checked();
  if (!p.AllDepts)
    p.Dept = TInvVQParams::SelectedComboKey(cb_Depts);
  // Returning here keeps the stock, centre codes and state in the parameters from being
  // overwritten by the hidden controls.
  if (LineMode)
    return;
  p.AllStocks = rb_AllStocks->Checked();
  if (!p.AllStocks)
    p.Stock = TInvVQParams::SelectedComboKey(cb_Stocks);
  p.ICStCode = edt_ICStCode->GetText();
  p.ICEndCode = edt_ICEndCode->GetText();
  p.ICCodePat = edt_ICCodePat->GetCode();
  // A locked state is not written back, so the value fixed by the caller survives.
  if (!stateLocked_)
    p.StateCntCtrl = cb_StateCntCtrl->ItemIndex();
}

// Offers the current text as the starting code and replaces it only if the picker returns true, so
// a cancelled choice leaves the field alone. The key it also yields is not used.
void TInvQrtArtParamsFrame::ic_CodeBtnClick(TObject* Sender) {
  auto* edit = dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!edit)
    return;
  QString code = edit->GetText();
  int key = 0;
  if (SelectInvCenterByTree(ICPickAny, code, key, -1, false, false))
    edit->SetText(code);
}

void TInvQrtArtParamsFrame::rb_DeptsClick(TObject*) { cb_Depts->SetEnabled(rb_SingleDept->Checked()); }

void TInvQrtArtParamsFrame::rb_StocksClick(TObject*) { cb_Stocks->SetEnabled(rb_SingleStock->Checked()); }

// ---- the lines ----

void TInvQrtTransParamsFrame::AfterConstruction() {
  // The base must run first: gb_Stock, renamed at the end, is not created in this class.
  TBaseInvTransParamsFrame::AfterConstruction();
  const auto label = [this](const char* name, const char* caption, int left, int top) {
    PlaceCaptioned<TLabel>(this, this, name, caption, left, top + 2, 125);
  };
  label("lbl_StateCtrl", "وضعيت بازرسی", 470, 100);
  // The order of the items is tied to the stored value, since a list is saved and loaded as one
  // set of bits. The captions can change freely, but their order cannot.
  clb_StateCtrl = AddCheckList("clb_StateCtrl", {"در انتظار", "تایید شده", "رد شده"}, 340, 100, 125);
  label("lbl_RctCtrl", "شامل رخدادهاي", 470, 180);
  clb_RctCtrl = AddCheckList("clb_RctCtrl", {"رسید شده", "رسید نشده"}, 340, 180, 125);
  clb_RetCtrl = AddCheckList("clb_RetCtrl", {"برگشت شده", "برگشت نشده"}, 210, 180, 125);
  label("lbl_MNFYCtrl", "انتقال به سال جدید", 470, 240);
  clb_MNFYCtrl = AddCheckList("clb_MNFYCtrl", {"نقل شده", "نقل نشده"}, 340, 240, 125);
  gb_Stock->SetCaption(qpfText(" انبار "));
}

int TInvQrtTransParamsFrame::TransKindsListKind() const { return InvTransKindsQrt; }

// Copies the parameters into the controls. The kinds are held in members instead, and
// AllowedTransKinds only comes in: SaveToParams does not write it back.
void TInvQrtTransParamsFrame::LoadFromParams(TVivURParams& params) {
  auto& p = qpfParams<TInvQrtTransParams>(params);
  TransKinds = p.TransKinds;
  AllowedTransKinds = p.AllowedTransKinds;
  // The addresses are matched by position, and many share a type, so two swapped entries could
  // compile and still mix up fields. SaveToParams has to list them in the same order.
  LoadLineFields({&p.MatStCode, &p.MatEndCode, &p.MatCodePat, &p.ICStCode, &p.ICEndCode, &p.ICCodePat, &p.BatchCtrl,
                  &p.BatchStCode, &p.BatchEndCode, &p.SingleUnit, &p.Unit, &p.AllStocks, &p.Stock});
  SetCheckedBits(clb_StateCtrl, p.States);
  SetCheckedBits(clb_RctCtrl, p.RctCtrl);
  SetCheckedBits(clb_RetCtrl, p.ReturnedCtrl);
  SetCheckedBits(clb_MNFYCtrl, p.MovedCtrl);
  // Runs last, after the fields and ticks it may depend on have been set.
  ApplyEnabling();
}

void TInvQrtTransParamsFrame::ValidateInput() {
  ValidateCodesAndKinds();
  // The inspection list has three entries, so it gets its own test for nothing ticked; the
  // two-entry lists go through the shared check below.
  if (CheckedBits(clb_StateCtrl) == 0)
    Refuse(SInvQrtNoInspection);
  for (const TCheckListBox* list : {clb_RctCtrl, clb_RetCtrl, clb_BatchCtrl, clb_MNFYCtrl})
    RequireOneOfTwo(list);
  ValidateBatchUnitStock();
}

// Mirrors LoadFromParams, so a field added to one needs its counterpart in the other. Years,
// dates, numbers and department are not touched here.
void TInvQrtTransParamsFrame::SaveToParams(TVivURParams& params) {
  auto& p = qpfParams<TInvQrtTransParams>(params);
  SaveLineFields({&p.MatStCode, &p.MatEndCode, &p.MatCodePat, &p.ICStCode, &p.ICEndCode, &p.ICCodePat, &p.BatchCtrl,
                  &p.BatchStCode, &p.BatchEndCode, &p.SingleUnit, &p.Unit, &p.AllStocks, &p.Stock});
  p.TransKinds = TransKinds;
  p.States = CheckedBits(clb_StateCtrl);
  p.RctCtrl = CheckedBits(clb_RctCtrl);
  p.ReturnedCtrl = CheckedBits(clb_RetCtrl);
  p.MovedCtrl = CheckedBits(clb_MNFYCtrl);
}
