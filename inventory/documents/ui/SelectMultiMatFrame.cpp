/*
 * Turns a choice of goods into the pieces of one SQL query and lets the user edit that choice. The
 * frame's controls are filled from the parameters, checked, and read back; the parameters then
 * give the select list, joins, condition and order. The condition names columns and aliases that
 * only the joins bring in, so the pieces have to come from the same unchanged parameters. The
 * combo boxes' item positions are themselves the stored values, and a warehouse fixed by the
 * caller is shown but not edited.
 */
#include "inventory/documents/ui/SelectMultiMatFrame.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TSelectMultiMatFrame, TFrame, nullptr, [](TClassBuilder<TSelectMultiMatFrame>& b) {
  using F = TSelectMultiMatFrame;
  b.Method("cb_KindChange", &F::cb_KindChange);
  b.Method("rb_UnitsClick", &F::rb_UnitsClick);
  b.Method("rb_StocksClick", &F::rb_StocksClick);
  b.Method("btn_CodeClick", &F::btn_CodeClick);
})

namespace {

QString smmText(const char* s) { return QString::fromUtf8(s); }
QString smmNum(int n) { return QString::number(n); }

// Gives the key stored with the chosen item, or 0 when nothing is chosen. ValidateInput refuses a
// missing unit or warehouse, so SaveToParams meets this 0 only when it runs without that check.
int smmComboKey(const TComboBox* cb) {
  const int i = cb->ItemIndex();
  return i >= 0 && i < cb->Items()->Count() ? LookupKeyOf(cb->Items(), i) : 0;
}

// Starts on the first item, so a fresh combo stands for value 0. The position of a text is the
// number kept in the parameters; a text put in between would shift the meaning of those after it.
void smmItems(TComboBox* cb, std::initializer_list<const char*> items) {
  cb->SetStyle(csDropDownList);
  for (const char* s : items)
    cb->Items()->Add(smmText(s));
  cb->SetItemIndex(0);
}

}  // namespace

// ---- the parameters ----

QString TSelectMultiMatParams::GetSelectList() const {
  // Without the warehouse joins each goods row comes once and the list is left empty. With them
  // the columns of GetOrderBy are in the list as well, because a distinct query can sort only by
  // what it selects.
  if (!SingleStock && !SellableOnly)
    return QString();
  // The warehouse joins can repeat a goods row.
  return OrderByName ? QStringLiteral("distinct mat_Name, mat_Code") : QStringLiteral("distinct mat_Code");
}

QString TSelectMultiMatParams::GetFromJoins() const {
  QString s = QStringLiteral(" from _Mats");
  // The joins are outer ones, so goods without any warehouse row stay in the result and can still
  // pass GetWhere through their own mat_IsSellable.
  if (SingleStock || SellableOnly) {
    // mst relates a goods item to a warehouse itself, X through any of its
    // groups (by code prefix).
    s += QStringLiteral(" left outer join _MatStock mst on mat_Key = mst.mst_MatKey");
    if (SellableOnly)
      s += QStringLiteral(" left outer join _Stocks on mst.mst_StockKey = st_Key");
    // X lists the groups (mat_CDC above 0) that are tied to a warehouse, each with its code. If
    // group 12 is tied to warehouse 3, goods 1205 match the pattern 12% and get an X row with
    // warehouse 3, even with no mst row of their own.
    s += QStringLiteral(" left outer join (select mat_Code as mst_MatCode, mst_StockKey");
    if (SellableOnly)
      s += QStringLiteral(", st_IsSellable as mst_IsSellable");
    s += QStringLiteral(" from _MatStock inner join _Mats on mat_Key = mst_MatKey ");
    if (SellableOnly)
      s += QStringLiteral("left outer join _Stocks on mst_StockKey = st_Key ");
    s += QStringLiteral("where (mat_CDC > 0)) X on mat_Code like X.mst_MatCode || '%'");
  }
  if (ActivityCheck != 0) {
    TDateTime first = FYStart, last = FYEnd;
    // One missing bound is enough to replace both, so a period is never put together from a
    // caller's day and a fiscal year's day. With a last day of 45000 the text below asks for dates
    // before 45001, which takes in an event at 45000.75.
    if (first == 0 || last == 0) {
      const TSysInf& inf = App().SysInf();
      first = inf.CurFYStart;
      last = inf.GetFiscalYearEnd();
    }
    // The year's last day counts whole.
    s += QStringLiteral(
             " left outer join (select itr_MatKey as MAACKey, count(itr_Key) as MAACCnt from _InvTranses "
             "where (itr_Date >= %1) and (itr_Date < %2)")
             .arg(SqlDate(first), SqlDate(TDateTime(int(last) + 1)));
    // With one warehouse chosen, only events in that warehouse count; goods moved elsewhere alone
    // are then left out.
    if (SingleStock)
      s += QStringLiteral(" and (itr_StockKey = %1)").arg(StockKey);
    // Goods whose only events are start stock get no row in this subquery, and GetWhere drops them
    // for lack of a count.
    if (ActivityCheck == 2)
      s += QStringLiteral(" and (itr_TransKind <> %1)").arg(SelectMultiMatStartStockKind);
    s += QStringLiteral(" group by itr_MatKey) _MAACSQ on MAACKey = mat_Key");
  }
  return s;
}

QString TSelectMultiMatParams::GetWhere() const {
  QString w;
  // Only the fields of the chosen search kind take part; texts left in the other fields are
  // ignored. In a range each bound is optional: with only a start code 20 the condition is
  // mat_Code >= '20', and with neither there is no code condition at all.
  switch (SearchKind) {
    case 0:
      if (!StCode.isEmpty())
        AddAndCondition(w, QStringLiteral("mat_Code >= ") + SqlText(StCode));
      if (!EndCode.isEmpty())
        AddAndCondition(w, QStringLiteral("mat_Code <= ") + SqlText(EndCode));
      break;
    case 1: AddAndCondition(w, SqlLikeContains(QStringLiteral("mat_Name"), NameSrch)); break;
    // The pattern goes to LIKE as typed, so its wildcards work, and without any the code has to
    // match as a whole.
    default: AddAndCondition(w, QStringLiteral("mat_Code like ") + SqlText(CodeSrch)); break;
  }
  // Groups not yet decided as goods or services pass as well.
  if (ServiceCond != 0)
    AddAndCondition(w,
                    QStringLiteral("(mat_IsService = %1) or ((mat_CDC > 0) and (mat_IsService = 0))").arg(ServiceCond));
  if (BatchedOnly)
    AddAndCondition(w, QStringLiteral("mat_BatchBased = 1"));
  if (SingleUnit)
    AddAndCondition(w, QStringLiteral("mat_Unit = %1").arg(UnitNum));
  const QString k = smmNum(StockKey);
  // With both limits on, the sellable warehouse has to be the chosen one: goods pass when they are
  // sellable themselves and tied to it, or when it is a sellable warehouse. Either tie counts, the
  // goods' own (mst) or that of a group above them (X).
  if (SingleStock && SellableOnly)
    AddAndCondition(w, QStringLiteral("((mat_IsSellable = 1) and ((mst.mst_StockKey = %1) or (X.mst_StockKey = %1))) "
                                      "or (((st_IsSellable = 1) and (mst.mst_StockKey = %1)) or ((X.mst_IsSellable = "
                                      "1) and (X.mst_StockKey = %1)))")
                           .arg(k));
  else if (SingleStock)
    AddAndCondition(w, QStringLiteral("(X.mst_StockKey = %1) or (mst.mst_StockKey = %1)").arg(k));
  else if (SellableOnly)
    AddAndCondition(w, QStringLiteral("(mat_IsSellable = 1) or (st_IsSellable = 1) or (X.mst_IsSellable = 1)"));
  // Goods without events have a null count from the outer join, and null > 0 does not hold, so
  // this is what turns that join into a filter.
  if (ActivityCheck != 0)
    AddAndCondition(w, QStringLiteral("MAACCnt > 0"));
  return w;
}

QString TSelectMultiMatParams::GetOrderBy() const {
  return OrderByName ? QStringLiteral(" order by mat_Name, mat_Code") : QStringLiteral(" order by mat_Code");
}

// Copies field by field; a field added to the class needs its own line here, or a copy silently
// keeps its old value.
void TSelectMultiMatParams::Assign(const TSelectMultiMatParams& s) {
  OrderByName = s.OrderByName;
  BatchedOnly = s.BatchedOnly;
  SingleUnit = s.SingleUnit;
  SearchKind = s.SearchKind;
  ServiceCond = s.ServiceCond;
  ServiceCondFixed = s.ServiceCondFixed;
  UnitNum = s.UnitNum;
  NameSrch = s.NameSrch;
  StCode = s.StCode;
  CodeSrch = s.CodeSrch;
  EndCode = s.EndCode;
  SingleStock = s.SingleStock;
  StockKey = s.StockKey;
  StockFixed = s.StockFixed;
  SellableOnly = s.SellableOnly;
  ActivityCheckVisible = s.ActivityCheckVisible;
  ActivityCheck = s.ActivityCheck;
  OrderFixed = s.OrderFixed;
  FYStart = s.FYStart;
  FYEnd = s.FYEnd;
}

// ---- the frame ----

void TSelectMultiMatFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  constexpr int lx = 330, lw = 120, ex = 10, ew = 310;
  lbl_Kind = PlaceCaptioned<TLabel>(this, this, "lbl_Kind", "افزودن يكباره", lx, 12, lw);
  cb_Kind = PlaceControl<TComboBox>(this, this, "cb_Kind", ex, 10, ew, 22);
  // These positions are the SearchKind values that GetWhere switches on; the order, service and
  // activity combos below follow the same rule.
  smmItems(cb_Kind, {"يك محدوده از كالاها", "حاصل جستجو در نام كالا", "حاصل جستجو در كد كالا"});
  lbl_StCode = PlaceCaptioned<TLabel>(this, this, "lbl_StCode", "محدوده كد كالا - از", lx, 42, lw);
  edt_StCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_StCode", 170, 40, 150, 22);
  lbl_EndCode = PlaceCaptioned<TLabel>(this, this, "lbl_EndCode", "تا", 140, 42, 25);
  edt_EndCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_EndCode", ex, 40, 125, 22);
  lbl_NameSrchStr = PlaceCaptioned<TLabel>(this, this, "lbl_NameSrchStr", "عبارت جستجو در نام كالا ", lx, 72, lw);
  edt_NameSrchStr = PlaceControl<TEdit>(this, this, "edt_NameSrchStr", ex, 70, ew, 22);
  lbl_CodeSrchStr = PlaceCaptioned<TLabel>(this, this, "lbl_CodeSrchStr", "الگوي كد كالا", lx, 102, lw);
  edt_CodeSrchStr = PlaceControl<TZfdCodeEdit>(this, this, "edt_CodeSrchStr", ex, 100, ew, 22);
  edt_CodeSrchStr->SetAllowPattern(true);
  // The click handler looks for a code edit as its sender, while the event comes from the button
  // inside it, so the lambda passes the edit itself.
  for (TZfdCodeEdit* e : {edt_StCode, edt_EndCode, edt_CodeSrchStr}) {
    e->EllipsisBtn()->SetExists(true);
    e->EllipsisBtn()->OnClick = [this, e](TObject*) { btn_CodeClick(e); };
  }
  lbl_Order = PlaceCaptioned<TLabel>(this, this, "lbl_Order", "ترتيب", lx, 132, lw);
  cb_Order = PlaceControl<TComboBox>(this, this, "cb_Order", ex, 130, ew, 22);
  smmItems(cb_Order, {"افزودن به ترتيب كد", "افزودن به ترتيب نام"});
  cb_IsServiceCond = PlaceControl<TComboBox>(this, this, "cb_IsServiceCond", 170, 160, 150, 22);
  smmItems(cb_IsServiceCond, {"كالاها و خدمات", "فقط كالاها", "فقط خدمات"});
  cb_BatchedOnly = PlaceCaptioned<TCheckBox>(this, this, "cb_BatchedOnly", "فقط كالاهاي مرتبط با بچ", ex, 160, 150);
  gb_Unit = PlaceControl<TGroupBox>(this, this, "gb_Unit", ex, 190, 440, 50);
  gb_Unit->SetCaption(smmText(" واحد كالاها "));
  rb_AllUnits = PlaceCaptioned<TRadioButton>(this, gb_Unit, "rb_AllUnits", "تمام واحدها", 330, 20, 100);
  rb_SingleUnit = PlaceCaptioned<TRadioButton>(this, gb_Unit, "rb_SingleUnit", "يك واحد خاص", 220, 20, 100);
  lbl_Unit = PlaceCaptioned<TLabel>(this, gb_Unit, "lbl_Unit", "واحد", 170, 20, 40);
  cb_Unit = PlaceControl<TComboBox>(this, gb_Unit, "cb_Unit", 10, 18, 150, 22);
  cb_Unit->SetStyle(csDropDownList);
  gb_Stock = PlaceControl<TGroupBox>(this, this, "gb_Stock", ex, 244, 440, 50);
  gb_Stock->SetCaption(smmText(" انبار "));
  rb_AllStocks = PlaceCaptioned<TRadioButton>(this, gb_Stock, "rb_AllStocks", "تمام انبارها", 330, 20, 100);
  rb_SingleStock = PlaceCaptioned<TRadioButton>(this, gb_Stock, "rb_SingleStock", "يك انبار خاص", 220, 20, 100);
  cb_Stocks = PlaceControl<TComboBox>(this, gb_Stock, "cb_Stocks", 10, 18, 200, 22);
  cb_Stocks->SetStyle(csDropDownList);
  cb_SellableOnly = PlaceCaptioned<TCheckBox>(this, this, "cb_SellableOnly", "فقط كالاهاي قابل فروش", 250, 300, 200);
  // Hidden here, yet still loaded and saved, so a caller's SellableOnly survives the round trip.
  // The activity combo keeps its value in the same way when it is not shown.
  cb_SellableOnly->SetVisible(false);
  cb_ActivityCheck = PlaceControl<TComboBox>(this, this, "cb_ActivityCheck", ex, 300, 230, 22);
  smmItems(cb_ActivityCheck, {"تمامي کالاها فراخواني شوند", "فقط کالاهاي داراي رخداد فراخواني شوند",
                              "کالاهاي داراي رخداد (بجز موجودي ابتداي دوره) فراخواني شوند"});
  cb_Kind->OnChange = [this](TObject* s) { cb_KindChange(s); };
  for (TRadioButton* rb : {rb_AllUnits, rb_SingleUnit})
    rb->OnClick = [this](TObject* s) { rb_UnitsClick(s); };
  for (TRadioButton* rb : {rb_AllStocks, rb_SingleStock})
    rb->OnClick = [this](TObject* s) { rb_StocksClick(s); };
  // The lowest control ends at 322 (top 300, height 22), inside the BaseHeight of 330 from which
  // derived frames go on.
  SetBounds(0, 0, 460, BaseHeight);
}

void TSelectMultiMatFrame::cb_KindChange(TObject*) {
  const int k = cb_Kind->ItemIndex();
  for (TControl* c : std::initializer_list<TControl*>{lbl_StCode, edt_StCode, lbl_EndCode, edt_EndCode})
    c->SetEnabled(k == 0);
  for (TControl* c : std::initializer_list<TControl*>{lbl_NameSrchStr, edt_NameSrchStr})
    c->SetEnabled(k == 1);
  for (TControl* c : std::initializer_list<TControl*>{lbl_CodeSrchStr, edt_CodeSrchStr})
    c->SetEnabled(k == 2);
}

void TSelectMultiMatFrame::rb_UnitsClick(TObject*) {
  cb_Unit->SetEnabled(rb_SingleUnit->Checked());
  lbl_Unit->SetEnabled(rb_SingleUnit->Checked());
}

void TSelectMultiMatFrame::rb_StocksClick(TObject*) {
  // A fixed warehouse keeps the combo disabled whichever radio button is on.
  cb_Stocks->SetEnabled(rb_SingleStock->Checked() && !stockFixed_);
}

void TSelectMultiMatFrame::btn_CodeClick(TObject* Sender) {
  auto* edit = dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!edit)
    return;
  // The tree opens on the code already typed. The edit changes only when the user picks something;
  // the key that comes back is not used.
  QString code = edit->GetCode();
  int key = 0;
  if (SelectMatByTree(nullptr, MatPickAny, code, false, -1, MatKindAll, key))
    edit->SetCode(code);
}

void TSelectMultiMatFrame::ValidateInput() {
  // Does not return: it raises with the label's caption, trimmed because some captions carry a
  // trailing blank.
  const auto notSet = [](TLabel* label) {
    throw Exception(Format(smmText(SSelectMultiMatNotSet), {label->Caption().trimmed()}));
  };
  switch (cb_Kind->ItemIndex()) {
    case 0: {
      const QString st = edt_StCode->GetCode(), end = edt_EndCode->GetCode();
      // Codes compare as text, character by character: 9 to 10 is refused because 9 sorts after 1,
      // while 09 to 10 passes. An open end is accepted.
      if (!st.isEmpty() && !end.isEmpty() && st > end)
        throw Exception(smmText(SSelectMultiMatRange));
      break;
    }
    case 1:
      if (edt_NameSrchStr->GetText().isEmpty())
        notSet(lbl_NameSrchStr);
      break;
    default:
      if (edt_CodeSrchStr->GetCode().isEmpty())
        notSet(lbl_CodeSrchStr);
      break;
  }
  if (rb_SingleUnit->Checked() && cb_Unit->ItemIndex() < 0)
    throw Exception(smmText(SSelectMultiMatNoUnit));
  // A fixed warehouse is not checked, since the user could not change it and SaveToParams leaves
  // it alone.
  if (!stockFixed_ && rb_SingleStock->Checked() && cb_Stocks->ItemIndex() < 0)
    throw Exception(smmText(SSelectMultiMatNoStock));
}

void TSelectMultiMatFrame::LoadFromParams(const TSelectMultiMatParams& p) {
  cb_Kind->SetItemIndex(p.SearchKind);
  cb_IsServiceCond->SetItemIndex(p.ServiceCond);
  cb_IsServiceCond->SetEnabled(!p.ServiceCondFixed);
  cb_Order->SetItemIndex(p.OrderByName ? 1 : 0);
  cb_Order->SetEnabled(!p.OrderFixed);
  edt_StCode->SetCode(p.StCode);
  edt_EndCode->SetCode(p.EndCode);
  edt_NameSrchStr->SetText(p.NameSrch);
  edt_CodeSrchStr->SetCode(p.CodeSrch);
  cb_BatchedOnly->SetChecked(p.BatchedOnly);
  TAccCltApp& a = TVivURParams::App();
  a.FillUnitCombo(cb_Unit, p.UnitNum);
  rb_SingleUnit->SetChecked(p.SingleUnit);
  rb_AllUnits->SetChecked(!p.SingleUnit);
  RequireStocksDD().FillStockCombo(cb_Stocks, p.StockKey);
  rb_SingleStock->SetChecked(p.SingleStock);
  rb_AllStocks->SetChecked(!p.SingleStock);
  // Has to be set before rb_StocksClick runs below, which reads it to enable the warehouse combo.
  stockFixed_ = p.StockFixed;
  rb_SingleStock->SetEnabled(!p.StockFixed);
  rb_AllStocks->SetEnabled(!p.StockFixed);
  cb_SellableOnly->SetChecked(p.SellableOnly);
  cb_ActivityCheck->SetItemIndex(p.ActivityCheck);
  cb_ActivityCheck->SetVisible(p.ActivityCheckVisible);
  // The handlers are called directly so that the enabled states fit the loaded values, whether or
  // not setting them in code fired any event.
  cb_KindChange(nullptr);
  rb_UnitsClick(nullptr);
  rb_StocksClick(nullptr);
}

void TSelectMultiMatFrame::SaveToParams(TSelectMultiMatParams& p) {
  p.SearchKind = cb_Kind->ItemIndex();
  p.ServiceCond = cb_IsServiceCond->ItemIndex();
  p.OrderByName = cb_Order->ItemIndex() == 1;
  p.NameSrch = edt_NameSrchStr->GetText();
  p.StCode = edt_StCode->GetCode();
  p.EndCode = edt_EndCode->GetCode();
  p.CodeSrch = edt_CodeSrchStr->GetCode();
  p.BatchedOnly = cb_BatchedOnly->Checked();
  p.SingleUnit = rb_SingleUnit->Checked();
  // With all units chosen the former UnitNum stays, and the next LoadFromParams offers it again in
  // the disabled combo. GetWhere reads it only together with SingleUnit.
  if (p.SingleUnit)
    p.UnitNum = smmComboKey(cb_Unit);
  // A warehouse the caller fixed stays its own.
  if (!stockFixed_) {
    p.SingleStock = rb_SingleStock->Checked();
    // The same holds for the warehouse: StockKey changes only when one is chosen.
    if (p.SingleStock)
      p.StockKey = smmComboKey(cb_Stocks);
  }
  p.SellableOnly = cb_SellableOnly->Checked();
  p.ActivityCheck = cb_ActivityCheck->ItemIndex();
}
