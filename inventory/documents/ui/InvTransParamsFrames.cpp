/*
 * Builds the pages on which the user narrows inventory request lines and inventory lines, and
 * moves their values to and from a parameter object. LoadFromParams fills the controls,
 * ValidateInput refuses bad input by raising, and SaveToParams writes the controls back without
 * checking, so validation belongs before it. The fields common to both kinds of line pass through
 * a struct of pointers, which lets one load and one save method serve two parameter classes. The
 * chosen event kinds sit in no control but in TransKinds, which loading sets and a dialog changes;
 * saving before loading would therefore store whatever the frame started with.
 */
#include "inventory/documents/ui/InvTransParamsFrames.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundBtns.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvTransKindsDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

// The two base frames are registered without a factory; the two concrete frames below them have
// one and can be created through the registry.
VIVUR_DEFINE_CLASS(TInvParamsFrame, TFrame, nullptr, [](TClassBuilder<TInvParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TBaseInvTransParamsFrame, TInvParamsFrame, nullptr, [](TClassBuilder<TBaseInvTransParamsFrame>& b) {
  b.Method("btn_TransKindsClick", &TBaseInvTransParamsFrame::btn_TransKindsClick);
  b.Method("mat_CodeBtnClick", &TBaseInvTransParamsFrame::mat_CodeBtnClick);
  b.Method("ic_CodeBtnClick", &TBaseInvTransParamsFrame::ic_CodeBtnClick);
  b.Method("ib_CodeBtnClick", &TBaseInvTransParamsFrame::ib_CodeBtnClick);
  b.Method("clb_BatchCtrlClick", &TBaseInvTransParamsFrame::clb_BatchCtrlClick);
  b.Method("rb_UnitClick", &TBaseInvTransParamsFrame::rb_UnitClick);
  b.Method("rb_StocksClick", &TBaseInvTransParamsFrame::rb_StocksClick);
})
VIVUR_DEFINE_CLASS(TInvPreTransParamsFrame, TBaseInvTransParamsFrame, CreatableFactory<TInvPreTransParamsFrame>(),
                   [](TClassBuilder<TInvPreTransParamsFrame>& b) {
                     b.Method("clb_StockCtrlClick", &TInvPreTransParamsFrame::clb_StockCtrlClick);
                   })
VIVUR_DEFINE_CLASS(TInvTransParamsFrame, TBaseInvTransParamsFrame, CreatableFactory<TInvTransParamsFrame>(),
                   [](TClassBuilder<TInvTransParamsFrame>&) {})

namespace {

QString tpfText(const char* s) { return QString::fromUtf8(s); }

// Load and save receive the general parameter type, so the cast checks that the frame was given
// its own class. The result refers to the caller's object, not a copy: writing through it changes
// the caller's parameters at once.
template <class P>
P& tpfParams(TVivURParams& params) {
  auto* p = dynamic_cast<P*>(&params);
  if (!p)
    throw Exception(QStringLiteral("Sys Error: the frame's parameters are of another class"));
  return *p;
}

// The label is set 2 units below the given top, so a caller passes the same top for a label and
// for the edit beside it.
TLabel* tpfLabel(TFrame* f, const char* name, const char* caption, int left, int top, int width) {
  return PlaceCaptioned<TLabel>(f, f, name, caption, left, top + 2, width);
}

}  // namespace

// ---- what every frame shares ----

int TInvParamsFrame::CheckedBits(const TCheckListBox* list) {
  // Item i becomes bit i: with the first and third items checked the result is 1 | 4 = 5. Stopping
  // at 31 items keeps the shift out of the sign bit.
  int bits = 0;
  for (int i = 0; i < list->Items()->Count() && i < 31; ++i)
    if (list->Checked(i))
      bits |= 1 << i;
  return bits;
}

// The reverse of CheckedBits. Bits beyond the last item have no box to show them and are gone
// after the next save: 5 loaded into a two-item list checks the first item and reads back as 1.
void TInvParamsFrame::SetCheckedBits(TCheckListBox* list, int bits) {
  for (int i = 0; i < list->Items()->Count() && i < 31; ++i)
    list->SetChecked(i, (bits >> i) & 1);
}

// Meant for lists of two opposite items, where checking neither would leave nothing to select. The
// captions of items 0 and 1 go into the message, so the list must have both.
void TInvParamsFrame::RequireOneOfTwo(const TCheckListBox* list) {
  if (CheckedBits(list) == 0)
    throw Exception(tpfText(SInvNoneOfTwo).arg(list->Items()->Strings(0), list->Items()->Strings(1)));
}

// Raises, so a validation stops at its first failed check and the user sees one message at a time.
void TInvParamsFrame::Refuse(const char* message) { throw Exception(tpfText(message)); }

// True when the range runs backwards. The series decides first and the numbers count only within
// one series: from series 3 number 20 to series 3 number 5 is reversed, while up to series 4
// number 5 is not. Equal ends are in order.
bool TInvParamsFrame::SeriesNumsReversed(const QString& from, const QString& to) {
  int s1 = 0, n1 = 0, s2 = 0, n2 = 0;
  TInvVQParams::ParseSeriesNum(from, s1, n1);
  TInvVQParams::ParseSeriesNum(to, s2, n2);
  // A negative series on either side cannot be compared, so the range is let through.
  if (s1 < 0 || s2 < 0)
    return false;
  // A number of 0 or less leaves that end open within its series, so only two positive numbers are
  // compared.
  return s2 < s1 || (s2 == s1 && n1 > 0 && n2 > 0 && n2 < n1);
}

void TInvParamsFrame::ValidateSheetDates(TDateTime from, TDateTime to, const TComboBox* years, const char* rangeMessage,
                                         const char* yearMessage) {
  // A date of 0 means that end is not set. Equal dates pass as a range of one day.
  if (from > 0 && to > 0 && from > to)
    Refuse(rangeMessage);
  // The item's position is itself used as the fiscal year's index, so the combo must list the
  // years in that order. The last item, like no selection, stands for no particular year and skips
  // the check below.
  const int fy = years->ItemIndex();
  if (fy < 0 || fy >= years->Items()->Count() - 1)
    return;
  TAccCltApp* app = AccCltApp();
  if (!app)
    return;
  const TSysInf& inf = app->SysInf();
  const TDateTime start = inf.GetFiscalYearStart(fy);
  // The year's last day is the day before the next year starts: if that start is day 1366, the end
  // is 1365.
  const TDateTime end = TDateTime(int(inf.NextFiscalYearStart(start)) - 1);
  // Each end is tested by itself, so a range with one end open is still held to the year on the
  // other.
  for (TDateTime d : {from, to})
    if (d > 0 && (d < start || d > end))
      Refuse(yearMessage);
}

// Codes are compared as text, character by character, not as numbers: from "9" to "10" counts as
// reversed, from "09" to "10" does not. An empty end leaves the range open and is accepted.
bool TInvParamsFrame::CodesReversed(const QString& from, const QString& to) {
  return !from.isEmpty() && !to.isEmpty() && QString::compare(from, to, Qt::CaseSensitive) > 0;
}

// The height grows with the list, 20 per item plus 6, so three items take 66. The order of the
// items fixes the bit each one gets in CheckedBits, hence what is stored: inserting or moving an
// item changes the meaning of saved masks.
TCheckListBox* TInvParamsFrame::AddCheckList(const char* name, std::initializer_list<const char*> items, int left,
                                             int top, int width) {
  auto* list = PlaceControl<TCheckListBox>(this, this, name, left, top, width, 20 * int(items.size()) + 6);
  for (const char* item : items)
    list->Items()->Add(tpfText(item));
  return list;
}

// Returns the group with neither button checked and no click handlers; the caller has to fill the
// combo, set the choice and connect the enabling.
TInvParamsFrame::TChoiceGroup TInvParamsFrame::PlaceDeptGroup(int top) {
  TChoiceGroup g;
  g.Group = PlaceControl<TGroupBox>(this, this, "gb_Dept", 310, top, 285, 76);
  g.Group->SetCaption(tpfText(" بخش برگهها"));
  g.All = PlaceCaptioned<TRadioButton>(this, g.Group, "rb_AllDepts", "تمام بخشها", 8, 18, 269);
  g.Single = PlaceCaptioned<TRadioButton>(this, g.Group, "rb_SingleDept", "فقط بخش", 140, 44, 137);
  g.Combo = PlaceControl<TComboBox>(this, g.Group, "cb_Depts", 8, 44, 126, 22);
  return g;
}

// Spans 10 to 300 across, so it fits on the same row as the department group, which starts at 310.
// As there, choice and handlers are left to the caller.
TInvParamsFrame::TChoiceGroup TInvParamsFrame::PlaceStockGroup(int top) {
  TChoiceGroup g;
  g.Group = PlaceControl<TGroupBox>(this, this, "gb_Stock", 10, top, 290, 76);
  g.Group->SetCaption(tpfText(" انبار برگهها "));
  g.All = PlaceCaptioned<TRadioButton>(this, g.Group, "rb_AllStocks", "تمام انبارها", 8, 18, 274);
  g.Single = PlaceCaptioned<TRadioButton>(this, g.Group, "rb_SingleStock", "فقط انبار", 145, 44, 137);
  g.Combo = PlaceControl<TComboBox>(this, g.Group, "cb_Stocks", 8, 44, 131, 22);
  return g;
}

// Each of the three edits gets its own copy of pick, called with the edit whose button was
// pressed, so one function can serve both range ends and the pattern.
TInvParamsFrame::TCenterCodes TInvParamsFrame::PlaceCenterCodes(int top, std::function<void(TZfdCodeEdit*)> pick) {
  TCenterCodes c;
  c.StLabel = tpfLabel(this, "lbl_ICStCode", "محدوده كد مركز از", 470, top, 125);
  c.St = PlaceControl<TZfdCodeEdit>(this, this, "edt_ICStCode", 370, top, 95, 24);
  c.EndLabel = tpfLabel(this, "lbl_ICEndCode", "تا", 340, top, 25);
  c.End = PlaceControl<TZfdCodeEdit>(this, this, "edt_ICEndCode", 240, top, 95, 24);
  c.PatLabel = tpfLabel(this, "lbl_ICCodePat", "الگوي كد مركز", 150, top, 85);
  c.Pat = PlaceControl<TZfdCodeEdit>(this, this, "edt_ICCodePat", 50, top, 95, 24);
  c.Pat->SetAllowPattern(true);
  for (TZfdCodeEdit* e : {c.St, c.End, c.Pat})
    if (TZfdNoDataEllipsisBtn* b = e->EllipsisBtn()) {
      b->SetExists(true);
      // The edit is captured by value because the loop variable is gone by the time the button is
      // clicked.
      b->OnClick = [pick, e](TObject*) { pick(e); };
    }
  return c;
}

// Without an application object the combo is left as it was.
void TInvParamsFrame::FillUnits(TComboBox* combo, int unit) {
  if (TAccCltApp* app = AccCltApp())
    app->FillUnitCombo(combo, unit);
}

void TInvParamsFrame::FillStocks(TComboBox* combo, int stock) { RequireStocksDD().FillStockCombo(combo, stock); }

// ---- the line frames' shared part ----

void TBaseInvTransParamsFrame::AfterConstruction() {
  TInvParamsFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 600, 520);
  // Builds one row of range start, range end and pattern. The reference parameters are the frame's
  // own members, so each call fills six of them, and the prefix forms the control names: "Mat"
  // gives edt_MatStCode, edt_MatEndCode and edt_MatCodePat.
  const auto codeRow = [this](const char* prefix, const char* caption, int top, TLabel*& l1, TZfdCodeEdit*& from,
                              TLabel*& l2, TZfdCodeEdit*& to, TLabel*& l3, TZfdCodeEdit*& pattern,
                              void (TBaseInvTransParamsFrame::*click)(TObject*)) {
    const QString p = QString::fromLatin1(prefix);
    l1 = tpfLabel(this, qPrintable(QStringLiteral("lbl_%1StCode").arg(p)), caption, 470, top, 125);
    from = PlaceControl<TZfdCodeEdit>(this, this, QStringLiteral("edt_%1StCode").arg(p), 370, top, 95, 24);
    l2 = tpfLabel(this, qPrintable(QStringLiteral("lbl_%1EndCode").arg(p)), "تا", 340, top, 25);
    to = PlaceControl<TZfdCodeEdit>(this, this, QStringLiteral("edt_%1EndCode").arg(p), 240, top, 95, 24);
    l3 = tpfLabel(this, qPrintable(QStringLiteral("lbl_%1CodePat").arg(p)), "- با الگوي", 160, top, 75);
    pattern = PlaceControl<TZfdCodeEdit>(this, this, QStringLiteral("edt_%1CodePat").arg(p), 60, top, 95, 24);
    pattern->SetAllowPattern(true);
    for (TZfdCodeEdit* e : {from, to, pattern})
      if (TZfdNoDataEllipsisBtn* b = e->EllipsisBtn()) {
        b->SetExists(true);
        // The handler is passed the edit instead of the button as its sender; the click methods
        // cast the sender back to an edit to learn which field to fill.
        b->OnClick = [this, e, click](TObject*) { (this->*click)(e); };
      }
  };
  codeRow("Mat", "محدوده كد كالا از", 8, lbl_MatStCode, edt_MatStCode, lbl_MatEndCode, edt_MatEndCode, lbl_MatCodePat,
          edt_MatCodePat, &TBaseInvTransParamsFrame::mat_CodeBtnClick);
  codeRow("IC", "محدوده كد مركز از", 38, lbl_ICStCode, edt_ICStCode, lbl_ICEndCode, edt_ICEndCode, lbl_ICCodePat,
          edt_ICCodePat, &TBaseInvTransParamsFrame::ic_CodeBtnClick);
  btn_TransKinds = PlaceCaptioned<TButton>(this, this, "btn_TransKinds", "ا&نواع رخداد", 470, 70, 125);
  btn_TransKinds->OnClick = [this](TObject* s) { btn_TransKindsClick(s); };
  // The first item, "with batch", is bit 0, the one clb_BatchCtrlClick looks at to open the batch
  // range.
  clb_BatchCtrl = AddCheckList("clb_BatchCtrl", {"داراي بچ", "فاقد بچ"}, 470, 400, 125);
  clb_BatchCtrl->OnClickCheck = [this](TObject* s) { clb_BatchCtrlClick(s); };
  lbl_BatchStCode = tpfLabel(this, "lbl_BatchStCode", "محدوده كد بچ از", 360, 400, 105);
  edt_BatchStCode = PlaceControl<TZfdNumEdit>(this, this, "edt_BatchStCode", 260, 400, 95, 24);
  lbl_BatchEndCode = tpfLabel(this, "lbl_BatchEndCode", "تا", 230, 400, 25);
  edt_BatchEndCode = PlaceControl<TZfdNumEdit>(this, this, "edt_BatchEndCode", 130, 400, 95, 24);
  for (TZfdNumEdit* e : {edt_BatchStCode, edt_BatchEndCode})
    if (TZfdNoDataEllipsisBtn* b = e->EllipsisBtn()) {
      b->SetExists(true);
      b->OnClick = [this, e](TObject*) { ib_CodeBtnClick(e); };
    }
  gb_SingleUnit = PlaceControl<TGroupBox>(this, this, "gb_SingleUnit", 310, 440, 285, 76);
  gb_SingleUnit->SetCaption(tpfText(" واحد سنجش مقدار "));
  rb_TransUnit = PlaceCaptioned<TRadioButton>(this, gb_SingleUnit, "rb_TransUnit", "همان واحد اصلي كالاها", 8, 18, 269);
  rb_SingleUnit = PlaceCaptioned<TRadioButton>(this, gb_SingleUnit, "rb_SingleUnit", "يك واحد خاص", 140, 44, 137);
  cb_Units = PlaceControl<TComboBox>(this, gb_SingleUnit, "cb_Units", 8, 44, 126, 22);
  // Both buttons share one handler, since a click on either can change whether the combo is
  // usable.
  rb_TransUnit->OnClick = rb_SingleUnit->OnClick = [this](TObject* s) { rb_UnitClick(s); };
  // The group gets no caption here; each concrete frame sets its own after calling this method.
  gb_Stock = PlaceControl<TGroupBox>(this, this, "gb_Stock", 10, 440, 290, 76);
  rb_AllStocks = PlaceCaptioned<TRadioButton>(this, gb_Stock, "rb_AllStocks", "تمام انبارها", 8, 18, 274);
  rb_SingleStock = PlaceCaptioned<TRadioButton>(this, gb_Stock, "rb_SingleStock", "فقط انبار", 145, 44, 137);
  cb_Stocks = PlaceControl<TComboBox>(this, gb_Stock, "cb_Stocks", 8, 44, 131, 22);
  rb_AllStocks->OnClick = rb_SingleStock->OnClick = [this](TObject* s) { rb_StocksClick(s); };
}

void TBaseInvTransParamsFrame::btn_TransKindsClick(TObject*) {
  // The dialog works on a copy, so cancelling it leaves the chosen kinds untouched.
  uint64_t kinds = TransKinds;
  if (ExecInvTransKindsDlg(kinds, TransKindsListKind(), AllowedTransKinds))
    TransKinds = kinds;
}

void TBaseInvTransParamsFrame::mat_CodeBtnClick(TObject* Sender) {
  // A sender that is not a code edit is ignored.
  auto* edit = dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!edit)
    return;
  // The code already typed is handed to the picker and overwritten with the chosen one. The key
  // also comes back but is dropped, as the filter works with codes.
  QString code = edit->GetText();
  int key = 0;
  const bool chosen = PicksByTree() ? SelectMatByTree(nullptr, MatPickAny, code, false, 0, MatKindAll, key)
                                    : SelectMatByText(nullptr, MatPickAny, code, false, 0, MatKindAll, key);
  if (chosen)
    edit->SetText(code);
}

void TBaseInvTransParamsFrame::ic_CodeBtnClick(TObject* Sender) {
  auto* edit = dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!edit)
    return;
  QString code = edit->GetText();
  int key = 0;
  // The same two ways of picking as for goods, by tree or by text, as PicksByTree says.
  const bool chosen = PicksByTree() ? SelectInvCenterByTree(ICPickAny, code, key, -1, false, false)
                                    : SelectInvCenterByText(ICPickAny, code, key, -1, false, false);
  if (chosen)
    edit->SetText(code);
}

void TBaseInvTransParamsFrame::ib_CodeBtnClick(TObject* Sender) {
  auto* edit = dynamic_cast<TZfdNumEdit*>(Sender);
  if (!edit)
    return;
  // Batches of every state: new, with and without a remainder.
  TBatchParams p;
  p.States = bsNew | bsHasRem | bsNoRem;
  // Batch codes are numbers, so this field is read and set as an integer where the goods and
  // center fields use text.
  int code = edit->GetAsInteger(), key = 0;
  if (SelectBatchByDlg(&p, code, key))
    edit->SetAsInteger(code);
}

// A batch code range makes sense only while lines with a batch are wanted. Disabling the edits
// does not clear them: their values are still validated and saved.
void TBaseInvTransParamsFrame::clb_BatchCtrlClick(TObject*) {
  const bool on = clb_BatchCtrl->Checked(0);
  for (TControl* c :
       std::initializer_list<TControl*>{lbl_BatchStCode, edt_BatchStCode, lbl_BatchEndCode, edt_BatchEndCode})
    c->SetEnabled(on);
}

void TBaseInvTransParamsFrame::rb_UnitClick(TObject*) { cb_Units->SetEnabled(rb_SingleUnit->Checked()); }

void TBaseInvTransParamsFrame::rb_StocksClick(TObject*) { cb_Stocks->SetEnabled(rb_SingleStock->Checked()); }

// Brings the enabled states in line with the loaded choices, so it has to run after the boxes and
// radio buttons are set. The handlers do not use their sender, which is why nullptr will do.
void TBaseInvTransParamsFrame::ApplyEnabling() {
  clb_BatchCtrlClick(nullptr);
  rb_UnitClick(nullptr);
  rb_StocksClick(nullptr);
}

// Every pointer in the struct is followed without a check, so the caller must supply them all, in
// the order the struct declares them; several neighbours have the same type, and a swap would
// compile unnoticed.
void TBaseInvTransParamsFrame::LoadLineFields(const TLineFields& f) {
  edt_MatStCode->SetText(*f.MatStCode);
  edt_MatEndCode->SetText(*f.MatEndCode);
  // Patterns go through SetCode here and GetCode when saved, while range ends use the text; the
  // two methods must keep the same pairing.
  edt_MatCodePat->SetCode(*f.MatCodePat);
  edt_ICStCode->SetText(*f.ICStCode);
  edt_ICEndCode->SetText(*f.ICEndCode);
  edt_ICCodePat->SetCode(*f.ICCodePat);
  SetCheckedBits(clb_BatchCtrl, *f.BatchCtrl);
  edt_BatchStCode->SetAsInteger(*f.BatchStCode);
  edt_BatchEndCode->SetAsInteger(*f.BatchEndCode);
  // The stored unit is passed along even when no single unit is in force, so the combo is already
  // prepared if the user switches to one.
  FillUnits(cb_Units, *f.Unit);
  (*f.SingleUnit ? rb_SingleUnit : rb_TransUnit)->SetChecked(true);
  FillStocks(cb_Stocks, *f.Stock);
  (*f.AllStocks ? rb_AllStocks : rb_SingleStock)->SetChecked(true);
}

// The counterpart of LoadLineFields, writing through the same pointers into the caller's
// parameters. It checks nothing, so ValidateBatchUnitStock must have made sure that a needed unit
// or stock is selected.
void TBaseInvTransParamsFrame::SaveLineFields(const TLineFields& f) const {
  *f.MatStCode = edt_MatStCode->GetText();
  *f.MatEndCode = edt_MatEndCode->GetText();
  *f.MatCodePat = edt_MatCodePat->GetCode();
  *f.ICStCode = edt_ICStCode->GetText();
  *f.ICEndCode = edt_ICEndCode->GetText();
  *f.ICCodePat = edt_ICCodePat->GetCode();
  *f.BatchCtrl = CheckedBits(clb_BatchCtrl);
  *f.BatchStCode = edt_BatchStCode->GetAsInteger();
  *f.BatchEndCode = edt_BatchEndCode->GetAsInteger();
  *f.SingleUnit = rb_SingleUnit->Checked();
  // With the goods' own units chosen, the parameters keep their earlier unit, and the next load
  // offers it again.
  if (*f.SingleUnit)
    *f.Unit = TInvVQParams::SelectedComboKey(cb_Units);
  *f.AllStocks = rb_AllStocks->Checked();
  // Likewise the earlier stock is kept while all stocks are chosen.
  if (!*f.AllStocks)
    *f.Stock = TInvVQParams::SelectedComboKey(cb_Stocks);
}

// The first half of the checks both frames share. It is separate from ValidateBatchUnitStock so
// that each frame can put its own checks between the two.
void TBaseInvTransParamsFrame::ValidateCodesAndKinds() const {
  if (CodesReversed(edt_MatStCode->GetText(), edt_MatEndCode->GetText()))
    Refuse(SInvMatCodeRange);
  if (CodesReversed(edt_ICStCode->GetText(), edt_ICEndCode->GetText()))
    Refuse(SInvICCodeRange);
  // An empty mask would select no event at all, so at least one kind is required.
  if (TransKinds == 0)
    Refuse(SNoInvTransKindChecked);
}

void TBaseInvTransParamsFrame::ValidateBatchUnitStock() const {
  const int from = edt_BatchStCode->GetAsInteger(), to = edt_BatchEndCode->GetAsInteger();
  // A batch code of 0 or less leaves that end open: 0 to 50 passes, 60 to 50 is refused, 50 to 50
  // is a single batch.
  if (from > 0 && to > 0 && to < from)
    Refuse(SInvBatchRange);
  // An index below 0 means nothing is selected. It matters only when the single choice is on, as
  // otherwise the combo is not read.
  if (rb_SingleUnit->Checked() && cb_Units->ItemIndex() < 0)
    Refuse(SInvNoUnit);
  if (rb_SingleStock->Checked() && cb_Stocks->ItemIndex() < 0)
    Refuse(SInvNoStock);
}

// ---- the request lines ----

void TInvPreTransParamsFrame::AfterConstruction() {
  // The shared controls have to exist first: gb_Stock, captioned at the end of this method, is
  // made there.
  TBaseInvTransParamsFrame::AfterConstruction();
  tpfLabel(this, "lbl_StateCtrl", "وضعيت رخدادها", 470, 100, 125);
  // The three states give bits 1, 2 and 4 in this order, stored as the parameters' States; all
  // three checked is 7.
  clb_StateCtrl = AddCheckList("clb_StateCtrl", {"جاري", "خاتمه يافته", "لغو شده"}, 340, 100, 125);
  cb_HideNoRemains = PlaceCaptioned<TCheckBox>(this, this, "cb_HideNoRemains",
                                               "درخواستهاي فاقد مانده درنظر گرفته نشوند", 10, 180, 585);
  cb_IncQrt_Transes = PlaceCaptioned<TCheckBox>(this, this, "cb_IncQrt_Transes",
                                                "مقادیر رخدادهای رسید موقت از مانده درخواست کسر شوند", 10, 206, 585);
  cb_HideSolds =
      PlaceCaptioned<TCheckBox>(this, this, "cb_HideSolds", "رخدادهاي فاكتور شده درنظر گرفته نشوند", 10, 232, 585);
  clb_ReserveCtrl = AddCheckList("clb_ReserveCtrl", {"رزرو شده", "رزرو نشده"}, 470, 262, 125);
  clb_ConfirmedCtrl = AddCheckList("clb_ConfirmedCtrl", {"تاييد شده", "تاييد نشده"}, 340, 262, 125);
  clb_StockCtrl = AddCheckList("clb_StockCtrl", {"داراي انبار", "فاقد انبار"}, 210, 262, 125);
  clb_StockCtrl->OnClickCheck = [this](TObject* s) { clb_StockCtrlClick(s); };
  gb_Stock->SetCaption(tpfText(" انبار "));
}

int TInvPreTransParamsFrame::TransKindsListKind() const { return InvTransKindsInv; }

// Stock settings apply only to lines that have a stock, so without the first item the whole choice
// is disabled. The combo needs both conditions: with that item checked but all stocks chosen, the
// radio buttons are usable and the combo is not.
void TInvPreTransParamsFrame::clb_StockCtrlClick(TObject*) {
  const bool withStock = clb_StockCtrl->Checked(0);
  rb_AllStocks->SetEnabled(withStock);
  rb_SingleStock->SetEnabled(withStock);
  cb_Stocks->SetEnabled(withStock && rb_SingleStock->Checked());
}

// The radio buttons alone cannot decide here, because the "with stock" box also counts, so the
// click goes to the method that weighs both.
void TInvPreTransParamsFrame::rb_StocksClick(TObject* Sender) { clb_StockCtrlClick(Sender); }

void TInvPreTransParamsFrame::LoadFromParams(TVivURParams& params) {
  auto& p = tpfParams<TInvPreTransParams>(params);
  LoadLineFields({&p.MatStCode, &p.MatEndCode, &p.MatCodePat, &p.ICStCode, &p.ICEndCode, &p.ICCodePat, &p.BatchCtrl,
                  &p.BatchStCode, &p.BatchEndCode, &p.SingleUnit, &p.Unit, &p.AllStocks, &p.Stock});
  TransKinds = p.TransKinds;
  // Offered within every request kind.
  AllowedTransKinds = InvPreAllTransKinds;
  SetCheckedBits(clb_StateCtrl, p.States);
  // The control names differ from the fields they carry: cb_HideNoRemains holds HasRemain and
  // cb_HideSolds holds NotInvoiced. Both are stored as shown, without inversion.
  cb_HideNoRemains->SetChecked(p.HasRemain);
  cb_IncQrt_Transes->SetChecked(p.LineIncQrtArts);
  cb_HideSolds->SetChecked(p.NotInvoiced);
  // A fixed setting is shown but cannot be changed; saving writes the same value back.
  cb_HideSolds->SetEnabled(!p.FactoredCtrlFixed);
  SetCheckedBits(clb_ReserveCtrl, p.ReservedCtrl);
  SetCheckedBits(clb_ConfirmedCtrl, p.ConfirmedCtrl);
  SetCheckedBits(clb_StockCtrl, p.StockCtrl);
  // Comes last because it reads the check boxes and radio buttons set above.
  ApplyEnabling();
}

void TInvPreTransParamsFrame::ValidateInput() {
  ValidateCodesAndKinds();
  // This list has three items, so it needs a message of its own instead of the one RequireOneOfTwo
  // builds from two captions.
  if (CheckedBits(clb_StateCtrl) == 0)
    Refuse(SInvNoTransStates);
  // Each of these lists is a pair of opposites. Checking both means no restriction, checking one
  // narrows the lines, checking neither is refused.
  for (const TCheckListBox* list : {clb_ReserveCtrl, clb_ConfirmedCtrl, clb_BatchCtrl, clb_StockCtrl})
    RequireOneOfTwo(list);
  ValidateBatchUnitStock();
}

void TInvPreTransParamsFrame::SaveToParams(TVivURParams& params) {
  auto& p = tpfParams<TInvPreTransParams>(params);
  SaveLineFields({&p.MatStCode, &p.MatEndCode, &p.MatCodePat, &p.ICStCode, &p.ICEndCode, &p.ICCodePat, &p.BatchCtrl,
                  &p.BatchStCode, &p.BatchEndCode, &p.SingleUnit, &p.Unit, &p.AllStocks, &p.Stock});
  // Only the choice is written back; the kinds that were offered belong to the frame.
  p.TransKinds = TransKinds;
  p.States = CheckedBits(clb_StateCtrl);
  p.HasRemain = cb_HideNoRemains->Checked();
  p.LineIncQrtArts = cb_IncQrt_Transes->Checked();
  p.NotInvoiced = cb_HideSolds->Checked();
  p.ReservedCtrl = CheckedBits(clb_ReserveCtrl);
  p.ConfirmedCtrl = CheckedBits(clb_ConfirmedCtrl);
  p.StockCtrl = CheckedBits(clb_StockCtrl);
}

// ---- the inventory lines ----

void TInvTransParamsFrame::AfterConstruction() {
  TBaseInvTransParamsFrame::AfterConstruction();
  // These boxes share left edge and width, so a call gives just the name, the caption and the top.
  const auto box = [this](const char* name, const char* caption, int top) {
    return PlaceCaptioned<TCheckBox>(this, this, name, caption, 10, top, 585);
  };
  cb_HideNoRemains = box("cb_HideNoRemains", "رخدادهاي فاقد مانده درنظر گرفته نشوند", 100);
  cb_HideSolds = box("cb_HideSolds", "رخدادهاي فاكتور شده درنظر گرفته نشوند", 124);
  lbl_CostAbsorbCtrl = tpfLabel(this, "lbl_CostAbsorbCtrl", "وضعيت مغايرت هزينه", 470, 150, 125);
  cb_CostAbsorbCtrl = PlaceControl<TComboBox>(this, this, "cb_CostAbsorbCtrl", 10, 150, 455, 24);
  // The item's position, 0 to 3, is what CostAbsorbCtrl stores. New choices belong at the end,
  // otherwise stored values would select a different one.
  for (const char* item : {"همه رخدادها بازنمايي شوند", "فقط رخدادهاي داراي مغايرت در بهاي کل بازنمايي شوند",
                           "فقط رخدادهاي داراي مغايرت در بهاي کل يا اجزاء بها بازنمايي شوند",
                           "فقط رخدادهایی که هزینه جذب نکرهاند بازنمایی شوند"})
    cb_CostAbsorbCtrl->Items()->Add(tpfText(item));
  // This box and the next two ask for events to be shown separately, while the parameters say
  // whether to merge them, so their values are inverted on load and on save.
  cb_NoMergeRets = box("cb_NoMergeRets", "رخدادهاي \"برگشت دوره جاري\" به صورت مستقل بازنمايي شوند", 180);
  cb_NoMergeAdjAmounts = box("cb_NoMergeAdjAmounts", "رخدادهاي \"تعديل\" به صورت مستقل بازنمايي شوند", 204);
  cb_NoMergeAdjPrices = box("cb_NoMergeAdjPrices", "رخدادهاي \"اصلاح بهاي وارده\" به صورت مستقل بازنمايي شوند", 228);
  cb_UseArtRangeInDiffs =
      box("cb_UseArtRangeInDiffs", "تغييرات رخدادها فقط در محدوده گزارش (تاريخ، سند و بخش) محاسبه شوند", 252);
  tpfLabel(this, "lbl_OppKindCtrl", "انواع طرف حساب", 470, 282, 125);
  clb_OppKindCtrl = AddCheckList("clb_OppKindCtrl", {"آزاد", "عمومي", "اختصاصي"}, 340, 282, 125);
  // Four items give bits 1, 2, 4 and 8. They are not a pair of opposites, so any mix is accepted
  // as long as one is checked.
  clb_EstPriceCtrl =
      AddCheckList("clb_EstPriceCtrl", {"برآوردي", "واقعي", "برآوردي به واقعي", "واقعي شده"}, 160, 282, 170);
  gb_Stock->SetCaption(tpfText(" شامل رخدادهاي "));
}

int TInvTransParamsFrame::TransKindsListKind() const { return InvTransKindsAll; }

// A stock locked by the parameters stays locked whichever radio button is checked.
void TInvTransParamsFrame::rb_StocksClick(TObject*) {
  cb_Stocks->SetEnabled(rb_SingleStock->Checked() && !stockLocked_);
}

void TInvTransParamsFrame::LoadFromParams(TVivURParams& params) {
  auto& p = tpfParams<TInvTransParams>(params);
  LoadLineFields({&p.MatStCode, &p.MatEndCode, &p.MatCodePat, &p.ICStCode, &p.ICEndCode, &p.ICCodePat, &p.BatchCtrl,
                  &p.BatchStCode, &p.BatchEndCode, &p.SingleUnit, &p.Unit, &p.AllStocks, &p.Stock});
  // One goods item: its codes stay as they are, out of reach.
  const bool oneItem = p.MatKey > 0;
  for (TControl* c : std::initializer_list<TControl*>{lbl_MatStCode, edt_MatStCode, lbl_MatEndCode, edt_MatEndCode,
                                                      lbl_MatCodePat, edt_MatCodePat})
    c->SetEnabled(!oneItem);
  TransKinds = p.TransKinds;
  // Here the parameters decide which kinds the dialog may offer, whereas the request frame sets a
  // fixed mask.
  AllowedTransKinds = p.AllowedTransKinds;
  cb_HideNoRemains->SetChecked(p.HideNoRemains);
  cb_HideSolds->SetChecked(p.HideSolds);
  // The lock stops the user from changing the box but not its value, which is still saved.
  cb_HideSolds->SetEnabled(!p.HideSoldsLocked);
  cb_CostAbsorbCtrl->SetItemIndex(p.CostAbsorbCtrl);
  // MergeRets true leaves the box clear: a check means "show separately".
  cb_NoMergeRets->SetChecked(!p.MergeRets);
  cb_NoMergeAdjAmounts->SetChecked(!p.MergeAdjAmounts);
  cb_NoMergeAdjPrices->SetChecked(!p.MergeAdjPrices);
  cb_UseArtRangeInDiffs->SetChecked(p.UseArtRangeInDiffs);
  SetCheckedBits(clb_OppKindCtrl, p.OppKinds);
  SetCheckedBits(clb_EstPriceCtrl, p.EstPriceCtrl);
  // The lock must be stored before ApplyEnabling runs, because rb_StocksClick reads it; set later,
  // the combo would follow the lock of the previous load.
  stockLocked_ = p.StockLocked;
  rb_AllStocks->SetEnabled(!stockLocked_);
  rb_SingleStock->SetEnabled(!stockLocked_);
  ApplyEnabling();
}

void TInvTransParamsFrame::ValidateInput() {
  ValidateCodesAndKinds();
  // Three and four items respectively, so these two lists get messages of their own; the batch
  // list below is this frame's one pair of opposites.
  if (CheckedBits(clb_OppKindCtrl) == 0)
    Refuse(SInvNoOppKinds);
  if (CheckedBits(clb_EstPriceCtrl) == 0)
    Refuse(SInvNoEstPrice);
  RequireOneOfTwo(clb_BatchCtrl);
  ValidateBatchUnitStock();
}

void TInvTransParamsFrame::SaveToParams(TVivURParams& params) {
  auto& p = tpfParams<TInvTransParams>(params);
  // The pointers are given in the same order as in LoadFromParams; a new shared field has to be
  // added in both places and in the request frame too.
  SaveLineFields({&p.MatStCode, &p.MatEndCode, &p.MatCodePat, &p.ICStCode, &p.ICEndCode, &p.ICCodePat, &p.BatchCtrl,
                  &p.BatchStCode, &p.BatchEndCode, &p.SingleUnit, &p.Unit, &p.AllStocks, &p.Stock});
  // MatKey, AllowedTransKinds and the two locks are not written: they are set by whoever opens the
  // frame and pass through unchanged.
  p.TransKinds = TransKinds;
  p.HideNoRemains = cb_HideNoRemains->Checked();
  p.HideSolds = cb_HideSolds->Checked();
  p.CostAbsorbCtrl = cb_CostAbsorbCtrl->ItemIndex();
  // The inversion mirrors the one in LoadFromParams; changing one side alone would flip the
  // setting each time the dialog is accepted.
  p.MergeRets = !cb_NoMergeRets->Checked();
  p.MergeAdjAmounts = !cb_NoMergeAdjAmounts->Checked();
  p.MergeAdjPrices = !cb_NoMergeAdjPrices->Checked();
  p.UseArtRangeInDiffs = cb_UseArtRangeInDiffs->Checked();
  p.OppKinds = CheckedBits(clb_OppKindCtrl);
  p.EstPriceCtrl = CheckedBits(clb_EstPriceCtrl);
}
