/*
 * Lists an account's voucher lines for reconciliation and lets the user set or remove, line by
 * line or in groups, the clearing bit of the current clearing kind in tr_CheckMarks.
 * ApplyReconParams builds the query, reads the rows and applies the client order, while
 * CalcLineFields derives the shown amounts and the cleared/uncleared split. MatchLines turns the
 * rows into plain records numbered by their current position; selection totals, automatic clearing
 * and number matching work on those records and write back through the position, which holds only
 * while the order stays the same. numKind_, the emphasised number kind, steers sorting, matching
 * and captions alike.
 */
#include "treasury/reconciliation/ui/ReconTransesCDSFrame.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/reconciliation/ui/ReconAutoCheckDlgs.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/ReconGroupApply.h"
#include "treasury/reconciliation/ui/ReconPrn.h"
#include "treasury/reconciliation/ui/ReconSaveDlg.h"
#include "treasury/reconciliation/ui/ReconUi_p.h"
#include "treasury/reconciliation/ui/ReconXML.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReconParams.h"
#include "ui/framework/SortDef.h"

#include <algorithm>

const char* const SReconTransesSumsDiffer =
    "جمع مبالغ رخدادهاي انتخاب شده با هم مساوي نيست. تغيير وضعيت تصفيه رخدادها ميسر نميباشد.";
const char* const SReconTransesNumsDiffer =
    "شماره موكد در سطرهاي انتخاب شده با هم يكسان نيستند. ادامه عمليات ميسر نميباشد.";
const char* const SReconTransesNoneMarked = "هيچ رخدادي \"انتخاب\" نشده است.";
const char* const SReconTransesNoNumber =
    "هيچيك از رخدادهاي انتخاب شده داراي شماره موكد نميباشند. يكسانسازي شمارهها انجام نخواهد شد ولي  تغيير "
    "وضعيت رخدادها امكانپذير است. آيا تاييد ميكنيد؟";
const char* const SReconTransesNoAutoCheck = "هيجيك از رخدادها داراي شرايط تصفيه خودكار نميباشند.";
// Takes its arguments in this order: the name of the number kind, the number the group shares, the
// count of its lines.
const char* const SReconTransesGroupQuestion =
    "تصفيه خودكار رخدادها\r\r%s: %d\rتعداد رخدادهاي همشماره: %d\r\rآيا تاييد ميكنيد؟";

VIVUR_DEFINE_CLASS(TReconTransesCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TReconTransesCDSFrame>&) {})

namespace {

// Throws instead of handing out a null reference. The frame's constructor calls it in its
// initialiser list, so the frame cannot be built without an application object.
TAccCltApp& rtApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

TField* rtf(TDataSet* ds, const char* name) { return ds->FieldByName(QString::fromLatin1(name)); }

// Indexed by numKind_. The order must agree with FocusedNumKindName, the menu item arrays and the
// run lfDueNum, lfRefNum, lfOtherNum.
const char* const kNumColumns[3] = {"tr_DueNum", "tr_RefNum", "tr_OtherNum"};

}  // namespace

// The base class is built before the body can refuse null parameters, hence the test inside the
// argument list. Only the pointer is kept, so the parameters must outlive the frame.
TReconTransesCDSFrame::TReconTransesCDSFrame(TComponent* owner, const TReconParams* params)
    : TMasterCDSFrame(owner, RequireReconDD().dd_Transes, rtApp().DCOMConn(), rtApp().SingleZfdCDS(),
                      params ? params->FormDefNums[0] : -1, nullptr, nullptr, 3, -1, -1, -1, nullptr, true, false),
      params_(params) {
  if (!params_)
    throw Exception(QStringLiteral("Sys Error: the voucher lines need the reconciliation parameters"));
  DynCDS->OnCalcFields = [this](TDataSet*) { calcFields(); };
}

void TReconTransesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  // A design instance gets none of the menus, extra buttons or the bottom panel, so code that can
  // run for it has to test those members for null.
  if (DesignInstance)
    return;
  SetCaption(u("رخدادها"));
  for (TToolButton* b : {btn_Insert, btn_Delete, btn_GridEdit, btn_EditByDlg, btn_CancelUpdates, btn_Options,
                         btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage})
    if (b)
      b->SetVisible(false);
  if (btn_View) {
    btn_View->SetHint(u("ملاحظه سند تحت مكاننما"));
    btn_View->OnClick = [this](TObject*) { viewCurrentArt(); };
  }
  using reconui::AddItem;
  SaveMenu = Create<TPopupMenu>(this);
  SaveMenu->SetName(QStringLiteral("SaveMenu"));
  mi_ReconSave =
      AddItem(this, SaveMenu, nullptr, "mi_ReconSave", u("ذخيره صورت مغايرت"), "F2", [this] { SaveRecon(); });
  mi_XMLSave = AddItem(this, SaveMenu, nullptr, "mi_XMLSave", u("ذخيره رخدادها در صورتحساب XML"), nullptr,
                       [this] { SaveXML(); });
  // The save button saves the discrepancy statement; its arrow drops the
  // menu down.
  if (btn_ApplyUpdates) {
    // The button stays enabled with no changes pending, because its click opens the saving dialog
    // instead of applying updates.
    btn_ApplyUpdates->SetVisible(true);
    btn_ApplyUpdates->SetEnabled(true);
    btn_ApplyUpdates->SetHint(u("ذخيره صورت مغايرت (F2)"));
    btn_ApplyUpdates->SetStyle(tbsDropDown);
    btn_ApplyUpdates->SetDropdownMenu(SaveMenu);
    btn_ApplyUpdates->OnClick = [this](TObject*) { SaveRecon(); };
  }
  CheckMenu = Create<TPopupMenu>(this);
  CheckMenu->SetName(QStringLiteral("CheckMenu"));
  mi_Check = AddItem(this, CheckMenu, nullptr, "mi_Check", u("تصفيه رخداد(هاي) انتخاب شده"), "Shift+Enter",
                     [this] { checkCommand(true); });
  mi_UnCheck = AddItem(this, CheckMenu, nullptr, "mi_UnCheck", u("انصراف از تصفيه رخداد (ها)"), "Shift+Del",
                       [this] { checkCommand(false); });
  // Created without a caption: SetFocusedNumKind writes it, as the text names the current number
  // kind.
  mi_MultiCheck = AddItem(this, CheckMenu, nullptr, "mi_MultiCheck", QString(), nullptr,
                          [this] { CheckSelected(true, true, MarkedRecNos()); });
  mi_FocusedNum = AddItem(this, CheckMenu, nullptr, "mi_FocusedNum", u("شماره موكد در تصفيه خودكار"), nullptr, {});
  TMenuItem** nums[3] = {&mi_DueNum, &mi_RefNum, &mi_OtherNum};
  const char* numNames[3] = {"mi_DueNum", "mi_RefNum", "mi_OtherNum"};
  // k is at once the place in the arrays and the number kind. The handler captures it by value,
  // since the loop variable is gone by the time of the click.
  for (int k = 0; k < 3; ++k) {
    *nums[k] = AddItem(this, nullptr, mi_FocusedNum, numNames[k], FocusedNumKindName(k), nullptr,
                       [this, k] { numKindClick(k); });
    (*nums[k])->SetRadioItem(true);
    (*nums[k])->SetGroupIndex(1);
  }
  // Must agree with the SetFocusedNumKind(0) at the end of this method, as setting the check mark
  // here does not set numKind_.
  mi_DueNum->SetChecked(true);
  mi_AutoCheck = AddItem(this, CheckMenu, nullptr, "mi_AutoCheck", u("تصفيه خودكار رخدادها با هم"), nullptr,
                         [this] { AutoCheckTranses(); });
  const reconui::TOrderItems order = reconui::AddOrderItems(this, CheckMenu, [this] { ApplyOrderMenu(); });
  mi_Order = order.Order;
  mi_OriginalOrder = order.Original;
  mi_NumAmountOrder = order.NumAmount;
  mi_AmountOrder = order.Amount;
  if (tb_Master) {
    btn_Check =
        reconui::AddButton(this, tb_Master, "btn_Check", "تصفيه رخداد(هاي) انتخاب شده", [this] { checkCommand(true); });
    btn_Check->SetStyle(tbsDropDown);
    btn_Check->SetDropdownMenu(CheckMenu);
    // The events of this and the next two buttons are tested at the click, so the owner may assign
    // them after the frame is created or leave them empty.
    btn_Locate = reconui::AddButton(this, tb_Master, "btn_Locate",
                                    "انتقال مكاننماي فهرست سطرها به سطر متناظر رخداد تحت مكاننما (Shift+F3)", [this] {
                                      if (OnLocateExtLine)
                                        OnLocateExtLine();
                                    });
    btn_Filter = reconui::AddButton(this, tb_Master, "btn_Filter", "تغيير پارامترها", [this] {
      if (OnChangeParams)
        OnChangeParams();
    });
    btn_Tile = reconui::AddButton(this, tb_Master, "btn_Tile", "تغيير جانمايي قطعات", [this] {
      if (OnTile)
        OnTile(btn_Tile->Down());
      if (TZfdDBGrid* g = GetMstGrid())
        g->Invalidate();
    });
    btn_Tile->SetStyle(tbsCheck);
  }
  pnl_Bottom = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Bottom"));
  pnl_Bottom->SetAlign(alBottom);
  pnl_Bottom->SetHeight(22);
  pnl_Bottom->SetColor(TColor(0xF0CAA6));  // sky blue
  // Stays hidden until UpdateOnIdle finds marked rows.
  pnl_Bottom->SetVisible(false);
  lbl_MultiSel = MakeControl<TLabel>(this, pnl_Bottom, QStringLiteral("lbl_MultiSel"));
  lbl_MultiSel->SetAlign(alClient);
  if (TZfdDBGrid* g = GetMstGrid()) {
    // Adds one bit to the option set and keeps the others; the group commands need several rows to
    // be selectable.
    g->SetOptions(g->Options() | (1u << dgMultiSelect));
    reconui::PaintClearedRows(g, [this] { return CurrentChecked(); });
    g->OnDblClick = [this](TObject*) {
      if (DynCDS->Active() && !DynCDS->IsEmpty())
        SetLineChecked(!CurrentChecked());
    };
  }
  // Comes after the menus are built, because it writes the captions of two of their items.
  SetFocusedNumKind(0);
  if (OnCaptionChanged)
    OnCaptionChanged();
}

QString TReconTransesCDSFrame::FocusedNumKindName(int kind) {
  switch (kind) {
    case 0: return u("شماره سررسيد");
    case 1: return u("شماره عطف");
    case 2: return u("شماره ارجاع");
    default: return QStringLiteral("Unknown");
  }
}

// Stores the kind and renames the menu items that mention it. It does not recalculate the rows;
// numKindClick does that afterwards.
void TReconTransesCDSFrame::SetFocusedNumKind(int kind) {
  numKind_ = kind;
  const QString name = FocusedNumKindName(kind);
  if (mi_NumAmountOrder)
    mi_NumAmountOrder->SetCaption(FormatV(u("به ترتيب %s و مبلغ"), name));
  if (mi_MultiCheck)
    mi_MultiCheck->SetCaption(FormatV(u("تصفيه رخدادها و يكسان سازي %s"), name));
}

void TReconTransesCDSFrame::numKindClick(int kind) {
  TMenuItem* items[3] = {mi_DueNum, mi_RefNum, mi_OtherNum};
  items[kind]->SetChecked(true);
  // The totals shown for a selection depend on the number kind, as they tell whether the numbers
  // differ. An emptied selection changes the count, which makes UpdateOnIdle refresh the panel.
  if (TZfdDBGrid* g = GetMstGrid())
    g->SelectedRows()->Clear();
  // The kind must be stored before the recalculation, which reads numKind_ to fill tr_FocusedNum.
  SetFocusedNumKind(kind);
  RecalcLines(true);
}

void TReconTransesCDSFrame::RecalcLines(bool) {
  // The emphasised number, the absolute amount and the load order are kept
  // with each row (the client order is built on them); the other columns
  // are calculated as the rows are shown, so both calls compute the same.
  reconui::RecalcRows(DynCDS.get());
}

// Sorts on the client only, without a new query. tr_OrgOrder closes both indexes, so lines equal
// in number and amount stay in the order they were loaded; with neither item checked the index is
// empty.
void TReconTransesCDSFrame::ApplyOrderMenu() {
  if (!DynCDS->Active())
    return;
  if (TZfdDBGrid* g = GetMstGrid())
    g->SelectedRows()->Clear();
  QString index;
  if (mi_NumAmountOrder && mi_NumAmountOrder->Checked())
    index = QStringLiteral("tr_FocusedNum;tr_EffAbsAmount;tr_OrgOrder");
  else if (mi_AmountOrder && mi_AmountOrder->Checked())
    index = QStringLiteral("tr_EffAbsAmount;tr_OrgOrder");
  DynCDS->SetIndexFieldNames(index);
  // No selection has -1 rows, so the next idle pass rebuilds the panel even if the count is the
  // same as before.
  lastMarked_ = -1;
}

// The mask of the current clearing kind: kind 0 gives 1, kind 3 gives 8, and a kind above 7 is
// held at 128. CalcLineFields works out the same mask by itself, so the two must change together.
int TReconTransesCDSFrame::bit() const { return 1 << std::clamp(params_->ClearingKind, 0, 7); }

namespace {

// The places of the calculation's columns in TLineFields.
enum TLineField {
  // The order must match the list of names in LineFields one for one. Two runs also have to stay
  // unbroken: lfDueNum to lfOtherNum, to which the number kind is added, and lfChecked to
  // lfUnCheckedCrePos, which is tested as a range.
  lfDeb, lfCre, lfCurrDeb, lfCurrCre, lfFocusedNum, lfDueNum, lfRefNum, lfOtherNum, lfEffDeb, lfEffCre,
  lfEffAbsAmount, lfCheckMarks, lfChecked, lfCheckedDeb, lfCheckedCre, lfCheckedDebPos, lfCheckedCrePos,
  lfUncheckedDeb, lfUnCheckedCre, lfUncheckedDebPos, lfUnCheckedCrePos, lfCalcNum, lfArtNum, lfArtNumInDept,
  lfKey, lfOrgOrder
};

void rtSet(const reconui::TCalcPass& pass, TField* f, Currency v) {
  if (pass.Keeps(f))
    f->SetAsCurrency(v);
}

// A column the dataset lacks counts as zero, so the calculation can go on without it.
Currency rtAmount(const TField* f) { return f ? f->AsCurrency() : Currency(); }

// A column the list cannot do without: the error of a look-up by name.
TField* rtRequired(TField* f, TDataSet* ds, const char* name) { return f ? f : rtf(ds, name); }

}  // namespace

TReconTransesCDSFrame::TLineFields TReconTransesCDSFrame::LineFields() {
  return TLineFields({"tr_Deb",          "tr_Cre",           "tr_CurrDeb",         "tr_CurrCre",
                      "tr_FocusedNum",   "tr_DueNum",        "tr_RefNum",          "tr_OtherNum",
                      "tr_EffDeb",       "tr_EffCre",        "tr_EffAbsAmount",    "tr_CheckMarks",
                      "tr_Checked",      "tr_CheckedDeb",    "tr_CheckedCre",      "tr_CheckedDebPos",
                      "tr_CheckedCrePos", "tr_UncheckedDeb", "tr_UnCheckedCre",    "tr_UncheckedDebPos",
                      "tr_UnCheckedCrePos", "art_CalcNum",   "art_Num",            "art_NumInDept",
                      "tr_Key",          "tr_OrgOrder"});
}

// Fills the calculated columns of the current row from its stored ones, writing just those the
// running pass keeps. An uncleared line of debit 500 and credit 0 gets tr_EffDeb, tr_EffAbsAmount,
// tr_UncheckedDeb and tr_UncheckedDebPos 500, tr_UnCheckedCrePos -500, and zero in the amounts of
// the cleared side.
void TReconTransesCDSFrame::CalcLineFields(TDataSet* ds, const TReconParams& params, int numKind,
                                           TLineFields& fields) {
  const auto& f = fields.Of(ds);
  const reconui::TCalcPass pass(ds);
  const bool main = params.MainCurr;
  const Currency deb = rtAmount(f[main ? lfDeb : lfCurrDeb]);
  const Currency cre = rtAmount(f[main ? lfCre : lfCurrCre]);
  if (TField* num = f[lfFocusedNum]; pass.Keeps(num)) {
    // Steps from lfDueNum by the kind: kind 1 lands on lfRefNum. The clamp keeps a stray kind from
    // reading some other column as a number.
    const TField* src = f[size_t(lfDueNum + std::clamp(numKind, 0, 2))];
    num->SetAsInteger(src ? src->AsInteger() : 0);
  }
  rtSet(pass, f[lfEffDeb], deb);
  rtSet(pass, f[lfEffCre], cre);
  // The sum equals the absolute amount because it counts on one of the two sides being zero: debit
  // 0 and credit 300 give 300.
  rtSet(pass, f[lfEffAbsAmount], deb + cre);
  // The split by clearing: the marks are read for a pass that keeps it.
  if (pass.KeepsAny(f, lfChecked, lfUnCheckedCrePos)) {
    const TField* marks = f[lfCheckMarks];
    // Each clearing kind has its own bit, so a line may be cleared for one and open for another.
    // For kind 2 the mask is 4: marks 6 count as cleared, marks 3 do not. Without the marks column
    // the line counts as uncleared.
    const bool checked = marks && (marks->AsInteger() & (1 << std::clamp(params.ClearingKind, 0, 7))) != 0;
    if (TField* c = f[lfChecked]; pass.Keeps(c))
      c->SetAsBoolean(checked);
    const Currency zero = 0;
    rtSet(pass, f[lfCheckedDeb], checked ? deb : zero);
    rtSet(pass, f[lfCheckedCre], checked ? cre : zero);
    // The two signed columns mirror each other: a cleared line of debit 0 and credit 300 gives
    // -300 here and 300 in tr_CheckedCrePos.
    rtSet(pass, f[lfCheckedDebPos], checked ? deb - cre : zero);
    rtSet(pass, f[lfCheckedCrePos], checked ? cre - deb : zero);
    rtSet(pass, f[lfUncheckedDeb], checked ? zero : deb);
    rtSet(pass, f[lfUnCheckedCre], checked ? zero : cre);
    rtSet(pass, f[lfUncheckedDebPos], checked ? zero : deb - cre);
    rtSet(pass, f[lfUnCheckedCrePos], checked ? zero : cre - deb);
  }
  if (TField* num = f[lfCalcNum]; pass.Keeps(num)) {
    const TField* src = f[params.ArtParams().AllDepts ? lfArtNum : lfArtNumInDept];
    num->SetAsVariant(src ? src->AsVariant() : QVariant());
  }
}

// Adds the load order to the shared calculation. It is looked up by tr_Key, since a row's position
// changes with the client order. Unlike the amounts, the key and the order column are required,
// and a missing one is an error.
void TReconTransesCDSFrame::calcFields() {
  TDataSet* ds = DynCDS.get();
  CalcLineFields(ds, *params_, numKind_, lineFields_);
  const auto& f = lineFields_.Of(ds);
  const int key = rtRequired(f[lfKey], ds, "tr_Key")->AsInteger();
  rtRequired(f[lfOrgOrder], ds, "tr_OrgOrder")->SetAsInteger(loadOrder_.Of(key));
}

void TReconTransesCDSFrame::ApplyReconParams() {
  if (!dsd_)
    dsd_ = DynCDS->GetDataSetDef();
  formApplied_ = true;
  QString where;
  params_->AddTransWhereWithState(dsd_, where);
  DynCDS->SetWhereStr(where);
  // The user's sort comes first; the date, number and line order are merged in to settle the order
  // of lines that are equal by it.
  DynCDS->SetOrderByStr(MergeOrderByLists(params_->TransSort()->AsOrderStr(dsd_, false, false),
                                          QStringLiteral("art_Date, art_Num, tr_Order")));
  // The source and the amount units must be in the definition before ReadRows fetches by it.
  dsd_->TableSQL = params_->ArtParams().GetTransesBySWSource();
  TReconDD_DM::SetTransAmountUnits(dsd_, params_->MainCurr);
  // The rows are calculated as they arrive; only rows met out of their
  // place in the server's order need it again.
  if (!reconui::ReadRows(*this, "tr_Key", loadOrder_))
    RecalcLines(false);
  // Applied after loading, because the client indexes are built on columns calculated for each
  // row. First then follows, so that the list opens at the top of the new order.
  ApplyOrderMenu();
  DynCDS->First();
}

TDateTime TReconTransesCDSFrame::LastArtDate() { return reconui::LatestDate(DynCDS.get(), "art_Date"); }

std::vector<int> TReconTransesCDSFrame::MarkedRecNos() const {
  return reconui::MarkedRecNos(const_cast<TReconTransesCDSFrame*>(this)->GetMstGrid(), DynCDS.get());
}

// Gives a snapshot of the rows in their present order. It reads the stored number and amounts and
// not the calculated columns. Changes made afterwards do not show in it.
std::vector<TReconLine> TReconTransesCDSFrame::MatchLines() {
  std::vector<TReconLine> lines;
  if (!DynCDS->Active())
    return lines;
  // An edit still open is finished first, so that the clone is read from settled rows.
  DynCDS->CheckBrowseMode();
  // Walking a clone leaves the list's own current row where it is.
  TClientDataSet clone;
  reconui::CloneInOrder(clone, DynCDS.get());
  const bool main = params_->MainCurr;
  TField *num = rtf(&clone, kNumColumns[std::clamp(numKind_, 0, 2)]), *deb = rtf(&clone, main ? "tr_Deb" : "tr_CurrDeb"),
         *cre = rtf(&clone, main ? "tr_Cre" : "tr_CurrCre"), *marks = rtf(&clone, "tr_CheckMarks"),
         *key = rtf(&clone, "tr_Key");
  const int checkBit = bit();
  lines.reserve(size_t(clone.RecordCount()));
  int rec = 0;
  for (clone.First(); !clone.Eof(); clone.Next()) {
    TReconLine l;
    // Counts from 1, to be used directly as a RecNo on the list while the order is unchanged.
    l.Row = ++rec;
    l.Num = num->AsInteger();
    l.Deb = deb->AsCurrency();
    l.Cre = cre->AsCurrency();
    l.Checked = (marks->AsInteger() & checkBit) != 0;
    l.OrgOrder = loadOrder_.Of(key->AsInteger(), rec);
    lines.push_back(l);
  }
  return lines;
}

// Record numbers count from 1 and the vector from 0, so record 3 is all[2]. Numbers outside the
// list are passed over.
TReconSelection TReconTransesCDSFrame::GetSelectionTotals(const std::vector<int>& marked) {
  std::vector<TReconLine> all = MatchLines(), chosen;
  for (int rec : marked)
    if (rec >= 1 && rec <= int(all.size()))
      chosen.push_back(all[size_t(rec - 1)]);
  return SumSelection(chosen);
}

QString TReconTransesCDSFrame::SelectionText(const std::vector<int>& marked) {
  if (marked.empty())
    return QString();
  const TReconSelection s = GetSelectionTotals(marked);
  const int decimals = params_->CurrFracDigits;
  QStringList parts;
  // The difference is debit less credit, shown only when there is one: 500 against 700 is passed
  // on as -200.
  if (s.Deb != s.Cre)
    parts << FormatV(u("اختلاف: %s"), reconui::MoneyText(s.Deb - s.Cre, decimals));
  if (s.NumsDiffer)
    parts << u("شمارههاي موكد يكسان نيستند");
  return FormatV(u("تعداد رخدادهاي انتخاب شده: %d  - جمع بدهكار: %s  - جمع بستانكار: %s %s"), s.Count,
                 reconui::MoneyText(s.Deb, decimals), reconui::MoneyText(s.Cre, decimals),
                 reconui::SelectionTail(parts));
}

void TReconTransesCDSFrame::UpdateOnIdle() {
  TMasterCDSFrame::UpdateOnIdle();
  if (!pnl_Bottom)
    return;
  const std::vector<int> marked = MarkedRecNos();
  // The totals need a walk over all the rows, too much for each idle pass, so the text is rebuilt
  // only when the count changes or lastMarked_ has been reset.
  if (int(marked.size()) == lastMarked_)
    return;
  lastMarked_ = int(marked.size());
  pnl_Bottom->SetVisible(!marked.empty());
  lbl_MultiSel->SetCaption(SelectionText(marked));
}

bool TReconTransesCDSFrame::CurrentChecked() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  return (DynCDS->FieldByName(QStringLiteral("tr_CheckMarks"))->AsInteger() & bit()) != 0;
}

// Writes a column that is read-only to the user by lifting the flag for the one assignment and
// putting it back on failure too. The dataset must already be in an edit state.
void TReconTransesCDSFrame::setStoredInt(const char* name, int value) {
  TField* f = rtf(DynCDS.get(), name);
  const bool readOnly = f->ReadOnly;
  f->ReadOnly = false;
  try {
    f->SetAsInteger(value);
  } catch (...) {
    f->ReadOnly = readOnly;
    throw;
  }
  f->ReadOnly = readOnly;
}

// Sets or removes the current kind's bit on the current row and leaves the other kinds' bits
// alone: with mask 2, marks 5 become 7 when cleared, and 7 goes back to 5.
void TReconTransesCDSFrame::SetLineChecked(bool checked) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // Only an edit opened here is posted here. A caller already editing, such as SetRowChecked, can
  // thus add more fields and post the row once.
  const bool opened = DynCDS->State() == TDataSetState::dsBrowse;
  if (opened)
    DynCDS->Edit();
  const int marks = DynCDS->FieldByName(QStringLiteral("tr_CheckMarks"))->AsInteger();
  setStoredInt("tr_CheckMarks", checked ? (marks | bit()) : (marks & ~bit()));
  if (opened)
    DynCDS->Post();
}

void TReconTransesCDSFrame::SetRowChecked(int recNo, bool checked, const QString* ref) {
  DynCDS->SetRecNo(recNo);
  DynCDS->Edit();
  try {
    SetLineChecked(checked);
    // A null ref leaves the stored reference as it is, an empty one clears the field, and other
    // text replaces it.
    if (ref) {
      TField* f = DynCDS->FieldByName(QStringLiteral("tr_CheckRef"));
      if (ref->isEmpty())
        f->Clear();
      else
        f->SetAsString(*ref);
    }
    DynCDS->Post();
  } catch (...) {
    // Drops the half-made change so the dataset does not stay in edit state, then lets the caller
    // see the error.
    if (DynCDS->State() != TDataSetState::dsBrowse)
      DynCDS->Cancel();
    throw;
  }
}

// Clears or reopens the marked rows as one group and, with unify, gives them one number. The
// checks all come before the first write, so a refused group changes nothing. False means nothing
// was marked, which checkCommand takes as the sign to act on the current row.
bool TReconTransesCDSFrame::CheckSelected(bool checked, bool unify, const std::vector<int>& marked) {
  if (marked.empty()) {
    if (unify)
      ShowMessageDlg(u(SReconTransesNoneMarked), mtError, MsgBtn(mbOK));
    return false;
  }
  const TReconSelection s = GetSelectionTotals(marked);
  // Holds for removing the marks as well as for setting them: the debits and credits of the group
  // must be equal.
  if (s.Deb != s.Cre)
    throw Exception(u(SReconTransesSumsDiffer));
  if (unify && s.NumsDiffer)
    throw Exception(u(SReconTransesNumsDiffer));
  // There is no number to spread, so the user may still clear the rows with their numbers left
  // alone; any answer but yes aborts.
  if (unify && s.FirstNum == 0) {
    if (ShowMessageDlg(u(SReconTransesNoNumber), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    unify = false;
  }
  const char* numCol = kNumColumns[std::clamp(numKind_, 0, 2)];
  {
    TReconGroupApply group({DynCDS.get()});
    for (int rec : marked) {
      DynCDS->SetRecNo(rec);
      // Opened here so that the mark and the number are posted together; SetLineChecked sees the
      // edit and does not post.
      DynCDS->Edit();
      SetLineChecked(checked);
      if (unify)
        setStoredInt(numCol, s.FirstNum);
      DynCDS->Post();
    }
    // Reached only when every row was posted; an exception leaves the block without committing.
    group.Commit();
  }
  if (TZfdDBGrid* g = GetMstGrid())
    g->SelectedRows()->Clear();
  return true;
}

void TReconTransesCDSFrame::checkCommand(bool checked) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  if (CheckSelected(checked, false, MarkedRecNos()))
    return;
  SetLineChecked(checked);
  // Moves on after a single line, so that repeating the key works down the list. A marked group
  // returns earlier and does not move.
  DynCDS->Next();
}

// Finds the position of a key in the present order by walking a clone, so the current row does not
// move. Zero means not found, as positions start at 1.
int TReconTransesCDSFrame::RecNoOfKey(int key) const {
  TClientDataSet clone;
  reconui::CloneInOrder(clone, DynCDS.get());
  int rec = 0;
  for (clone.First(); !clone.Eof(); clone.Next()) {
    ++rec;
    if (clone.FieldByName(QStringLiteral("tr_Key"))->AsInteger() == key)
      return rec;
  }
  return 0;
}

// Searches the stored column of the current kind and, when it finds the number, moves the list to
// that row.
bool TReconTransesCDSFrame::LocateFocusedNum(int num) {
  if (!DynCDS->Active())
    return false;
  return DynCDS->Locate(QString::fromLatin1(kNumColumns[std::clamp(numKind_, 0, 2)]), num);
}

// Sums up the lines bearing num and, if asked, clears those still open. Count and balance include
// lines already cleared: a cleared debit of 500 and an open credit of 200 give count 2, balance
// 300 and unchecked 1. It does not require the balance to be zero, so that decision is the
// caller's.
bool TReconTransesCDSFrame::MatchFocusedGroup(int num, const QString* ref, bool clear, int& count, Currency& balance,
                                              int& unchecked) {
  count = 0;
  unchecked = 0;
  balance = 0;
  std::vector<int> rows;
  for (const TReconLine& l : MatchLines()) {
    if (l.Num != num)
      continue;
    ++count;
    balance += l.Deb - l.Cre;
    if (!l.Checked) {
      ++unchecked;
      rows.push_back(l.Row);
    }
  }
  if (clear) {
    // With no reference given, an empty one is passed, so an old tr_CheckRef is cleared and not
    // left standing.
    const QString none;
    for (int rec : rows)
      SetRowChecked(rec, true, ref ? ref : &none);
  }
  return count > 0;
}

void TReconTransesCDSFrame::AutoCheckTranses() {
  if (TZfdDBGrid* g = GetMstGrid())
    g->SelectedRows()->Clear();
  // The whole plan is made from one snapshot before any row is written, and its row numbers refer
  // to the order at this moment.
  const TReconClearPlan plan = PlanAutoCheckTranses(MatchLines());
  if (plan.TransTotal == 0)
    throw Exception(u(SReconTransesNoAutoCheck));
  const QString kind = FocusedNumKindName(numKind_);
  bool each = false;
  if (!TRTAutoCheckDlg::Execute(kind, plan.TransTotal, each))
    return;
  const int keep = DynCDS->RecNo();
  // Puts the list back on the user's row on each way out, including cancel and exceptions. Being
  // declared before the held grids, it is destroyed after them. The range test covers a list that
  // was empty or has since become shorter.
  struct Restore {
    TOrvaCDS* ds;
    int rec;
    ~Restore() {
      if (ds->Active() && rec >= 1 && rec <= ds->RecordCount())
        ds->SetRecNo(rec);
    }
  } restore{DynCDS.get(), keep};
  reconui::THeldGrids held({DynCDS.get()});
  for (const TReconClearGroup& g : plan.Groups) {
    if (each) {
      // The grids are let go so that the user can see the group's first row behind the question,
      // and are held again once the answer is yes.
      held.Resume();
      DynCDS->SetRecNo(g.FirstTransRow);
      const int answer = ShowMessageDlg(FormatV(u(SReconTransesGroupQuestion), kind, g.Num, g.TransCount),
                                        mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
      // Cancel ends the run, but the groups committed before it stay cleared.
      if (answer == mrCancel)
        return;
      if (answer != mrYes)
        continue;
      held.Hold();
    }
    // Each group is committed by itself, so a failure in one does not take back those before it.
    TReconGroupApply group({DynCDS.get()});
    for (int rec : g.TransRows) {
      DynCDS->SetRecNo(rec);
      SetLineChecked(true);
    }
    group.Commit();
  }
}

// The lines come from vouchers and cannot be added here; Abort stops the insertion after the base
// class has had its turn.
void TReconTransesCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  Abort();
}

// The clearing and locating keys are tried first, and a key taken there does not reach the base
// class.
void TReconTransesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (reconui::ClearingKey(key, shift, mi_Check, mi_UnCheck, btn_Locate))
    return;
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

bool TReconTransesCDSFrame::SetFocusControl(TWinControl* control) {
  if (OnActivated)
    OnActivated(this);
  return TMasterCDSFrame::SetFocusControl(control);
}

// Looks at the dataset's current row, so the export has to be standing on the row it is colouring.
void TReconTransesCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  if (CurrentChecked())
    Color = TColor(reconui::kMoneyGreen);
}

void TReconTransesCDSFrame::AttachConsumer() {
  TMasterCDSFrame::AttachConsumer();
  if (Consumer)
    Consumer->ToolButton2 = nullptr;
  // Enabled again after the base class has attached the consumer, since saving the statement does
  // not depend on pending changes.
  if (btn_ApplyUpdates)
    btn_ApplyUpdates->SetEnabled(true);
}

void TReconTransesCDSFrame::SaveXML() { ExportLines<TReconTransXMLExporter>(*this, *params_); }

void TReconTransesCDSFrame::SaveRecon() {
  // Finishes an open edit first, so that a mark just changed is not left out of what is saved.
  DynCDS->CheckBrowseMode();
  TDataSetDef* extDef = nullptr;
  TDateTime lastExtDate = 0;
  // The handler fills both values by reference. Without one the date stays 0 and the definition
  // comes from the data module.
  if (OnExtTransesInfo)
    OnExtTransesInfo(extDef, lastExtDate);
  if (!extDef)
    extDef = RequireReconDD().dsd_ExtTranses;
  // Fetched here if no load has done it yet, since ApplyReconParams otherwise sets it.
  if (!dsd_)
    dsd_ = DynCDS->GetDataSetDef();
  TReconSaveDlg::ShowReconSaveDlg(numKind_, *params_, lastExtDate, LastArtDate(), extDef, dsd_);
}

TPrnTemplate* TReconTransesCDSFrame::CreatePrnTemplate() { return Create<TReconTransesPrnTmpl>(nullptr); }

void TReconTransesCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // A template of another class is left as it is, without these parameters.
  if (auto* t = dynamic_cast<TReconTransesPrnTmpl*>(tmpl))
    t->Prepare(*params_, numKind_);
}

TZpdPrintDlg* TReconTransesCDSFrame::CreatePrnDlg() { return CreateReconListPrnDlg(); }

void TReconTransesCDSFrame::viewCurrentArt() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const int art = DynCDS->FieldByName(QStringLiteral("tr_EffArtKey"))->AsInteger();
  // A key below 1 means the line has no voucher to open.
  if (art < 1)
    return;
  const TArtParams& a = params_->ArtParams();
  TArtDispatcher::ShowArt(art, a.AllDepts, DynCDS->GetFieldInt(QStringLiteral("tr_Key")), Floating, a.Untotalize,
                          DynCDS->GetFieldInt(QStringLiteral("art_OwnerSW")), a.Dept);
}
