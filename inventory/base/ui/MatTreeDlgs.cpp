/*
 * Collects the answers of four dialogs and hands them back without acting on them. Three of them
 * follow one path: AfterConstruction builds the controls, Prepare fills the lists and shows the
 * incoming choices, FormCloseQuery refuses an OK with unusable answers, and the Exec function's
 * second callback writes the result to the caller. The move or copy dialog gets its boxes and
 * choice from TInvDropDlg instead. A list read from the database keeps its keys in a vector beside
 * the combo box in the same row order, so an item's index is also the index of its key; Prepare
 * has to run before the answers are read.
 */
#include "inventory/base/ui/MatTreeDlgs.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundBtns.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReplaceDlg.h"

VIVUR_DEFINE_CLASS(TMatDropDlg, TInvDropDlg, CreatableFactory<TMatDropDlg>(), [](TClassBuilder<TMatDropDlg>&) {})
VIVUR_DEFINE_CLASS(TMatUnitReplaceDlg, TForm, CreatableFactory<TMatUnitReplaceDlg>(),
                   [](TClassBuilder<TMatUnitReplaceDlg>&) {})
VIVUR_DEFINE_CLASS(TMatStockRelDlg, TForm, CreatableFactory<TMatStockRelDlg>(), [](TClassBuilder<TMatStockRelDlg>&) {})
VIVUR_DEFINE_CLASS(TMatSingleMinorUnitDlg, TForm, CreatableFactory<TMatSingleMinorUnitDlg>(),
                   [](TClassBuilder<TMatSingleMinorUnitDlg>&) {})

namespace {

// The system's units in code order into the boxes, their numbers in `units`.
void fillMatUnits(std::vector<int>& units, std::initializer_list<TComboBox*> boxes) {
  // Both the numbers and the box items are emptied first, so a second Prepare does not append to
  // the old list and shift the indexes.
  units.clear();
  for (TComboBox* b : boxes)
    b->Items()->Clear();
  // One number and one item per box are added for a row, which keeps units[i] the number of item i
  // in each box. Sorting a box or adding a heading item to it would break that match.
  RunInvQuery(QStringLiteral("ut_Num, ut_Name from _Units order by ut_Code"), {}, [&](TOrvaCDS& q) {
    for (q.First(); !q.Eof(); q.Next()) {
      units.push_back(q.Fields()[0]->AsInteger());
      for (TComboBox* b : boxes)
        b->Items()->Add(q.Fields()[1]->AsString());
    }
  });
}

// The place of a key in its list, to be used as an item index: with {5, 9, 12} the value 9 gives
// 1. A value that is not there, such as a unit deleted since the last use or the default -1, gives
// -1, which leaves the box without a selection.
int indexOfValue(const std::vector<int>& values, int value) {
  for (size_t i = 0; i < values.size(); ++i)
    if (values[i] == value)
      return int(i);
  return -1;
}

// The way back from indexOfValue: with {5, 9, 12} item 1 gives 9. No selection, or an index beyond
// the list, gives -1, the same value the option structs start with.
int valueAt(const std::vector<int>& values, const TComboBox* box) {
  const int i = box->ItemIndex();
  return i >= 0 && i < int(values.size()) ? values[size_t(i)] : -1;
}

// One captioned list of these dialogs, the caption to the right of its box as Persian text reads.
// The style admits listed items only, so the item index is the whole answer and no typed text has
// to be matched.
TComboBox* placeList(TForm* f, const char* name, const char* caption, int top) {
  PlaceCaptioned<TLabel>(f, f, (QByteArray("lbl_") + name).constData(), caption, 250, top + 2, 110);
  auto* c = PlaceControl<TComboBox>(f, f, name, 10, top, 230, 24);
  c->SetStyle(csDropDownList);
  return c;
}

// A refusal that keeps the dialog open.
void refuseClose(const char* text, bool& canClose) {
  // The message comes before the flag is cleared; the user sees the reason and returns to the
  // dialog with the entries still in place.
  ShowMessageDlg(u(text), mtError, MsgBtn(mbOK));
  canClose = false;
}

}  // namespace

// ---- move or copy ----

void TMatDropDlg::AfterConstruction() {
  TInvDropDlg::AfterConstruction();
  // The order of the boxes is a contract with Prepare and Answers, which address them by position:
  // children, financial pattern, service kind, sales pattern, sales detail. TMatDropFlags declares
  // its members in another order, so a new box has to be added at the same position in the three
  // methods.
  build("جابجايي يا كپي كالاها",
        {{"cb_CopyChildren", "كالاهاي زيرگروه نيز كپي شوند"},
         {"cb_CopyFinPat", "الگوي عمليات مالي كالاها نيز كپي شوند"},
         {"cb_CopyIsService", "نوع (کالا يا خدمت) نيز کپي شوند"},
         {"cb_CopySalesFinPat", "الگوي عمليات مالي فروش كالاها نيز كپي شوند"},
         {"cb_CopySalesDet", "تفصيلي فروش کالاها نيز کپي شوند"}},
        380);
  cb_CopyChildren = Boxes[0];
  cb_CopyFinPat = Boxes[1];
  cb_CopyIsService = Boxes[2];
  cb_CopySalesFinPat = Boxes[3];
  cb_CopySalesDet = Boxes[4];
}

void TMatDropDlg::Prepare(int count, const TMatDropFlags& f) {
  // The states are listed in the order of the boxes, not of the struct. Both texts take the count,
  // one for a move and one for a copy.
  prepare("جابجا كردن %d كالا به اين گروه", "كپي %d كالا در اين گروه", count, f.Copy,
          {f.Children, f.FinPat, f.IsService, f.SalesFinPat, f.SalesDet});
}

TMatDropFlags TMatDropDlg::Answers(const TMatDropFlags& incoming) const {
  TMatDropFlags out = incoming;
  out.Copy = CopyChosen();
  // A move returns the incoming copy flags untouched: with Children true on entry and a move
  // chosen, Children is still true at the next copy, whatever the boxes showed.
  if (!out.Copy)
    return out;
  const std::vector<bool> s = BoxStates();
  out.Children = s[0];
  out.FinPat = s[1];
  out.IsService = s[2];
  out.SalesFinPat = s[3];
  out.SalesDet = s[4];
  return out;
}

bool ExecMatDropDlg(int count, TMatDropFlags& flags) {
  // The first callback reads the flags to fill the dialog, the second replaces them with the
  // answers; Answers needs the old flags for the case of a move.
  return RunDialog<TMatDropDlg>([&](TMatDropDlg* d) { d->Prepare(count, flags); },
                                [&](TMatDropDlg* d) { flags = d->Answers(flags); });
}

// ---- unit replacement ----

void TMatUnitReplaceDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 370, 330);
  SetCaption(u("جستجو و جايگزيني در واحد کالا"));
  cb_SrcUnits = placeList(this, "cb_SrcUnits", "جستجو براي واحد ", 10);
  cb_ReplaceUnits = placeList(this, "cb_ReplaceUnits", "جايگزيني با واحد ", 40);
  rg_SearchScope = PlaceControl<TRadioGroup>(this, this, "rg_SearchScope", 10, 72, 350, 100);
  rg_SearchScope->SetCaption(u(" جستجو "));
  // The item positions are the Scope values: all rows, from the cursor on, back from it, marked
  // rows. The last text is replaced in Prepare when there are marked rows to count.
  for (const char* item : {"در تمام سطرها", "از مكان نما به بعد", "از مكان نما به قبل", SSearchMarkedRows})
    rg_SearchScope->Items()->Add(u(item));
  rg_All = PlaceControl<TRadioGroup>(this, this, "rg_All", 10, 178, 350, 64);
  rg_All->SetCaption(u(" عمل جايگزيني "));
  rg_All->Items()->Add(u("براي تمام موارد يافت شده تكرار شود"));
  rg_All->Items()->Add(u("فقط براي اولين مورد يافت شده انجام شود"));
  cb_Confirm =
      PlaceCaptioned<TCheckBox>(this, this, "cb_Confirm", "پيش از هر جايگزيني، تاييد عمل پرسيده شود", 10, 250, 350);
  cb_Confirm->SetChecked(true);
  AddOkCancel(this, 370, 330, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TMatUnitReplaceDlg::Prepare(const TMatUnitReplaceOptions& o, int markedCount, const QString& caption) {
  // The lists have to be filled before the two selections below, which look the unit numbers up in
  // units_.
  fillMatUnits(units_, {cb_SrcUnits, cb_ReplaceUnits});
  cb_SrcUnits->SetItemIndex(indexOfValue(units_, o.SrcUnit));
  cb_ReplaceUnits->SetItemIndex(indexOfValue(units_, o.ReplaceUnit));
  if (markedCount > 0)
    rg_SearchScope->Items()->SetString(rsMarkedRows, Format(u(SSearchMarkedRowsCount), {markedCount}));
  SetRadioGroupItemEnabled(rg_SearchScope, rsMarkedRows, markedCount > 0);
  // A scope of marked rows remembered from the last use falls back to all rows when nothing is
  // marked now, since that item has just been disabled: Scope 3 with a count of 0 opens on all
  // rows, with a count of 5 it stays 3.
  rg_SearchScope->SetItemIndex(o.Scope == rsMarkedRows && markedCount <= 0 ? rsAllRows : o.Scope);
  // Item 0 repeats the replacement for all the matches, item 1 stops at the first; Answers reads
  // it the same way.
  rg_All->SetItemIndex(o.All ? 0 : 1);
  cb_Confirm->SetChecked(o.Confirm);
  if (!caption.isEmpty())
    SetCaption(caption);
}

TMatUnitReplaceOptions TMatUnitReplaceDlg::Answers() const {
  TMatUnitReplaceOptions o;
  o.SrcUnit = valueAt(units_, cb_SrcUnits);
  o.ReplaceUnit = valueAt(units_, cb_ReplaceUnits);
  o.Scope = rg_SearchScope->ItemIndex();
  o.All = rg_All->ItemIndex() == 0;
  o.Confirm = cb_Confirm->Checked();
  return o;
}

void TMatUnitReplaceDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Closing by anything but OK passes unchecked, so an incomplete form can still be cancelled.
  if (ModalResult() != mrOk)
    return;
  // Tested before the comparison: with no units both boxes give -1 and the user would be told that
  // the units are equal instead of that none are defined.
  if (units_.empty())
    return refuseClose(SNoSysUnits, CanClose);
  const TMatUnitReplaceOptions o = Answers();
  // Two boxes left without a selection also end here, as -1 equals -1.
  if (o.SrcUnit == o.ReplaceUnit)
    refuseClose(SSameUnits, CanClose);
}

bool ExecMatUnitReplaceDlg(TMatUnitReplaceOptions& options, int markedCount, const QString& caption) {
  // The caller's options are the opening values and are overwritten as a whole by the second
  // callback.
  return RunDialog<TMatUnitReplaceDlg>([&](TMatUnitReplaceDlg* d) { d->Prepare(options, markedCount, caption); },
                                       [&](TMatUnitReplaceDlg* d) { options = d->Answers(); });
}

// ---- warehouse relation ----

void TMatStockRelDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 370, 150);
  SetCaption(u("ارتباط دادن كالا(ها)ي انتخاب شده با يك انبار"));
  PlaceCaptioned<TLabel>(this, this, "lbl_MatCountCaption", "تعداد كالاهاي انتخاب شده: ", 200, 12, 160);
  lbl_MatCount = PlaceControl<TLabel>(this, this, "lbl_MatCount", 10, 12, 180, 20);
  cb_Stocks = placeList(this, "cb_Stocks", "ارتباط با انبار: ", 40);
  PlaceCaptioned<TLabel>(this, this, "lbl_Location", "پيش فرض محل در انبار: ", 250, 74, 110);
  edt_Location = PlaceControl<TEdit>(this, this, "edt_Location", 10, 72, 230, 24);
  AddOkCancel(this, 370, 150, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TMatStockRelDlg::Prepare(int count, int stockKey, const QString& location) {
  lbl_MatCount->SetCaption(QString::number(count));
  // Cleared together with the box so that stocks_[i] stays the key of item i.
  stocks_.clear();
  cb_Stocks->Items()->Clear();
  RunInvQuery(QStringLiteral("st_Key, st_Code, st_Name from _Stocks order by st_Code"), {}, [&](TOrvaCDS& q) {
    for (q.First(); !q.Eof(); q.Next()) {
      stocks_.push_back(q.Fields()[0]->AsInteger());
      // The two-argument form fills both places in one pass, so a percent sign in a warehouse code
      // is not taken for a placeholder.
      cb_Stocks->Items()->Add(QStringLiteral("[%1] %2").arg(q.Fields()[1]->AsString(), q.Fields()[2]->AsString()));
    }
  });
  // A warehouse that is no longer in the table gives -1 and leaves the box empty, which
  // FormCloseQuery then refuses on OK.
  cb_Stocks->SetItemIndex(indexOfValue(stocks_, stockKey));
  edt_Location->SetText(location);
}

int TMatStockRelDlg::StockKey() const { return valueAt(stocks_, cb_Stocks); }

QString TMatStockRelDlg::StockCaption() const {
  const int i = cb_Stocks->ItemIndex();
  return i >= 0 ? cb_Stocks->Items()->Strings(i) : QString();
}

void TMatStockRelDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // No selection gives a key of -1 and is refused with the same test as a key of 0. The location
  // is not checked and may stay empty.
  if (ModalResult() == mrOk && StockKey() <= 0)
    refuseClose(SStockNotSet, CanClose);
}

bool ExecMatStockRelDlg(int count, int& stockKey, QString& location, QString& stockCaption) {
  return RunDialog<TMatStockRelDlg>([&](TMatStockRelDlg* d) { d->Prepare(count, stockKey, location); },
                                    [&](TMatStockRelDlg* d) {
                                      stockKey = d->StockKey();
                                      location = d->edt_Location->GetText();
                                      // The caption is taken while the dialog still exists; the
                                      // caller gets a text of its own for the confirmation.
                                      stockCaption = d->StockCaption();
                                    });
}

// ---- one minor unit ----

TMatMinorUnitChoice& MatMinorUnitChoice() {
  // Built at the first call and shared by later ones. The reference lets ExecMatSingleMinorUnitDlg
  // assign to it directly, so a caller that needs a fixed copy has to take one before the dialog
  // runs again.
  static TMatMinorUnitChoice choice;
  return choice;
}

void TMatSingleMinorUnitDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 400, 330);
  SetCaption(u("تعریف واحد فرعی برای كالا(ها)ي انتخاب شده"));
  PlaceCaptioned<TLabel>(this, this, "lbl_MatCountCaption", "تعداد كالاهاي انتخاب شده: ", 230, 12, 160);
  lbl_MatCount = PlaceControl<TLabel>(this, this, "lbl_MatCount", 10, 12, 210, 20);
  cb_Units = placeList(this, "cb_Units", "واحد فرعی: ", 40);
  rg_PerMain = PlaceControl<TRadioGroup>(this, this, "rg_PerMain", 10, 72, 380, 64);
  rg_PerMain->SetCaption(u(" نحوه اعمال ضریب تبدیل "));
  rg_PerMain->Items()->Add(u("يك واحد اصلي = مقدار برحسب واحد فرعي x ضريب تبديل"));
  rg_PerMain->Items()->Add(u("يك واحد فرعي = مقدار برحسب واحد اصلي x ضريب تبديل"));
  PlaceCaptioned<TLabel>(this, this, "lbl_Factor", "ضریب تبدیل: ", 250, 146, 110);
  edt_Factor = PlaceControl<TZfdNumEdit>(this, this, "edt_Factor", 10, 144, 230, 24);
  edt_Factor->SetFracCount(4);
  // The button is tested because the edit may have none.
  if (edt_Factor->CalculatorBtn())
    edt_Factor->CalculatorBtn()->SetExists(true);
  rg_Approx = PlaceControl<TRadioGroup>(this, this, "rg_Approx", 10, 176, 380, 44);
  rg_Approx->Items()->Add(u("دقیق"));
  rg_Approx->Items()->Add(u("تقریبی"));
  rg_Approx->OnClick = [this](TObject* s) { rg_ApproxClick(s); };
  lbl_Tolerance = PlaceCaptioned<TLabel>(this, this, "lbl_Tolerance", "درصد خطای قابل قبول", 250, 230, 140);
  edt_Tolerance = PlaceControl<TZfdNumEdit>(this, this, "edt_Tolerance", 10, 228, 230, 24);
  cb_Modify =
      PlaceCaptioned<TCheckBox>(this, this, "cb_Modify", "مشخصات واحد فرعی در صورت وجود، اصلاح شود", 10, 260, 380);
  AddOkCancel(this, 400, 330, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TMatSingleMinorUnitDlg::Prepare(int count, const TMatMinorUnitChoice& c) {
  lbl_MatCount->SetCaption(QString::number(count));
  fillMatUnits(units_, {cb_Units});
  cb_Units->SetItemIndex(indexOfValue(units_, c.Unit));
  // For both radio groups item 1 means true; Answers compares with 1, so a group without a
  // selection reads as false.
  rg_PerMain->SetItemIndex(c.PerMain ? 1 : 0);
  edt_Factor->SetAsCurrency(c.Factor);
  rg_Approx->SetItemIndex(c.Approx ? 1 : 0);
  edt_Tolerance->SetAsInteger(c.Tolerance);
  cb_Modify->SetChecked(c.Modify);
  // Called by hand so that the tolerance is enabled or greyed correctly at opening, whether or not
  // setting the index raises a click.
  rg_ApproxClick(rg_Approx);
}

void TMatSingleMinorUnitDlg::rg_ApproxClick(TObject*) {
  const bool approx = rg_Approx->ItemIndex() == 1;
  lbl_Tolerance->SetEnabled(approx);
  edt_Tolerance->SetEnabled(approx);
}

TMatMinorUnitChoice TMatSingleMinorUnitDlg::Answers() const {
  TMatMinorUnitChoice c;
  c.Unit = valueAt(units_, cb_Units);
  c.PerMain = rg_PerMain->ItemIndex() == 1;
  c.Factor = edt_Factor->GetAsCurrency();
  c.Approx = rg_Approx->ItemIndex() == 1;
  // The tolerance is handed back even for an exact factor, when its edit is disabled; it has a
  // meaning only together with Approx.
  c.Tolerance = edt_Tolerance->GetAsInteger();
  c.Modify = cb_Modify->Checked();
  return c;
}

QString TMatSingleMinorUnitDlg::UnitName() const {
  const int i = cb_Units->ItemIndex();
  return i >= 0 ? cb_Units->Items()->Strings(i) : QString();
}

void TMatSingleMinorUnitDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  const TMatMinorUnitChoice c = Answers();
  if (c.Unit <= 0)
    return refuseClose(SMinorUnitNotSet, CanClose);
  // The factor has to be above the default Currency value, so the first opening of the program,
  // with Factor untouched, is refused until a number is entered. The unit is checked first, and
  // one message is shown per attempt.
  if (!(c.Factor > Currency()))
    refuseClose(SMinorFactorNotSet, CanClose);
}

bool ExecMatSingleMinorUnitDlg(int count, QString& unitName) {
  // Opens with the shared choice and, in the second callback, stores the answers there. The unit
  // name goes out separately because the choice holds just the unit's number.
  return RunDialog<TMatSingleMinorUnitDlg>([&](TMatSingleMinorUnitDlg* d) { d->Prepare(count, MatMinorUnitChoice()); },
                                           [&](TMatSingleMinorUnitDlg* d) {
                                             MatMinorUnitChoice() = d->Answers();
                                             unitName = d->UnitName();
                                           });
}
