/*
 * Works out an amount for a unit from a stored formula or from the calculator. CalcAmountByFormula
 * queries the formulas, rebuilds their tree, offers those that fit the unit and opens either
 * TMatAmountFormulaDlg or the calculator. In the dialog each variable has an input row; a
 * recalculation copies the rows into the formula's variables, evaluates the expression and stores
 * Amount and Desc. The calculation state decides which buttons are usable and whether OK may close
 * the form, so a result must exist before it can be accepted. Both paths round to the unit's
 * decimals.
 */
#include "inventory/documents/ui/MatAmountFormulaDlg.h"

#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/MatAmountFormula.h"
#include "inventory/base/ui/MatAmountFormulaDlgs.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "report/BREvaluator.h"
#include "ui/framework/CalcForm.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/SimpleSelDlg.h"

#include <QHash>
#include <cmath>

namespace {

QString mafText(const char* s) { return QString::fromUtf8(s); }

// An amount as the dialogs show it, without the formatter's markers.
QString mafAmountText(int decimals, Currency value) {
  QString text;
  FormatAmountValue(decimals, dsNeutral, text, value);
  return text.remove(QChar(31));
}

// Used both as the height of a row and as the step between rows, so the rows stack without gaps or
// overlap.
constexpr int kVarFrameHeight = 30;

}  // namespace

VIVUR_DEFINE_CLASS(TMAFSingleVarFrame, TFrame, CreatableFactory<TMAFSingleVarFrame>(),
                   [](TClassBuilder<TMAFSingleVarFrame>&) {})
VIVUR_DEFINE_CLASS(TMatAmountFormulaDlg, TForm, CreatableFactory<TMatAmountFormulaDlg>(),
                   [](TClassBuilder<TMatAmountFormulaDlg>& b) {
                     b.Method("btn_RecalcClick", &TMatAmountFormulaDlg::btn_RecalcClick);
                     b.Method("FormCloseQuery", &TMatAmountFormulaDlg::FormCloseQuery);
                   })

void TMAFSingleVarFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, 420, kVarFrameHeight);
  lbl_Var = PlaceControl<TLabel>(this, this, "lbl_Var", 180, 6, 236, 20);
  edt_Var = PlaceControl<TZfdNumEdit>(this, this, "edt_Var", 8, 2, 164, 24);
  edt_Var->SetFracCount(4);
  edt_Var->SetCommaSep(true);
  edt_Var->SetAllowNegative(true);
}

TMatAmountFormulaDlg::TMatAmountFormulaDlg(TComponent* owner) : TForm(owner) {}
TMatAmountFormulaDlg::~TMatAmountFormulaDlg() = default;

void TMatAmountFormulaDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 460, height = 400;
  SetDialogFrame(this, width, height);
  msg_Expr = PlaceCaptioned<TLabel>(this, this, "msg_Expr", "فرمول: ", 360, 12, 90);
  lbl_Expr = PlaceControl<TLabel>(this, this, "lbl_Expr", 10, 12, 340, 20);
  lbl_Vars = PlaceCaptioned<TLabel>(this, this, "lbl_Vars", "متغيرها", 360, 40, 90);
  sb_Vars = PlaceControl<TScrollBox>(this, this, "sb_Vars", 10, 62, 440, 200);
  msg_Result = PlaceCaptioned<TLabel>(this, this, "msg_Result", "نتيجه (حاصل): ", 340, 272, 110);
  lbl_Result = PlaceControl<TLabel>(this, this, "lbl_Result", 10, 272, 320, 20);
  msg_Desc = PlaceCaptioned<TLabel>(this, this, "msg_Desc", "شرح (مشخصات): ", 340, 298, 110);
  lbl_Desc = PlaceControl<TLabel>(this, this, "lbl_Desc", 10, 298, 320, 20);
  cb_AppendDesc = PlaceControl<TCheckBox>(this, this, "cb_AppendDesc", 10, 324, 440, 22);
  cb_AppendDesc->SetCaption(mafText("شرح، به انتهاي \"مشخصات\" قبلي اضافه شود"));
  btn_Recalc = PlaceControl<TBitBtn>(this, this, "btn_Recalc", 10, height - 38, 96, 28);
  btn_Recalc->SetCaption(mafText("محاسبه"));
  btn_Recalc->OnClick = [this](TObject* s) { btn_RecalcClick(s); };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Meant to run once per dialog, before it is shown: it appends to VarFrames without clearing, and
// the handlers rely on formula_ being set.
void TMatAmountFormulaDlg::LoadFormula(int insKey, bool appendDesc) {
  formula_ = Create<TMatAmountFormula>(this);
  formula_->LoadInstance(insKey);
  formula_->PrepareUnit();
  SetCaption(mafText(SMAFDlgCaption).arg(formula_->InstanceName));
  lbl_Expr->SetCaption(formula_->Expr);
  TMatAmountFormulaVars* vars = formula_->Vars();
  for (int i = 0; i < vars->Count(); ++i) {
    TMatAmountFormulaVar* v = vars->GetVar(i);
    auto* f = MakeControl<TMAFSingleVarFrame>(this, sb_Vars, QStringLiteral("MAFFrame%1").arg(i));
    // Rows are placed by index: the third variable, index 2, starts at 60.
    f->SetTop(i * kVarFrameHeight);
    // The identifier ties the row to its variable; a recalculation finds the variable by it and
    // not by position.
    f->IdStr = v->IdStr;
    f->lbl_Var->SetCaption(v->Desc + QStringLiteral(" - ") + v->IdStr);
    // The default is set before OnChange is attached, so filling the rows does not count as a
    // change by the user.
    f->edt_Var->SetAsCurrency(v->DefValue);
    f->edt_Var->OnChange = [this](TObject*) { varChanged(); };
    VarFrames.push_back(f);
  }
  cb_AppendDesc->SetChecked(appendDesc);
  setState(mcsNotCalculated);
}

// Brings buttons, colours and texts in line with the state. For mcsCalculated it shows Amount and
// Desc, so both must be stored before the call.
void TMatAmountFormulaDlg::setState(TMAFCalcState state) {
  state_ = state;
  const bool done = state == mcsCalculated;
  // OK is usable only with a result, and Enter goes to the recalculation until there is one.
  btn_OK->SetEnabled(done);
  btn_OK->SetDefault(done);
  btn_Recalc->SetDefault(!done);
  lbl_Desc->Font()->SetColor(state == mcsFailed ? clRed : clBlack);
  if (done) {
    lbl_Result->SetCaption(mafAmountText(formula_->UnitFracCount, Amount) + QStringLiteral("  ") + formula_->UnitName);
    lbl_Desc->SetCaption(Desc);
  } else {
    lbl_Result->SetCaption(mafText(SMAFNotCalculated));
    lbl_Desc->SetCaption(state == mcsFailed ? mafText(SMAFCalcFailed) : QString());
  }
}

// A changed value after a calculation: the next Enter recalculates, while
// the computed amount stays what OK takes.
void TMatAmountFormulaDlg::varChanged() {
  if (state_ == mcsCalculated) {
    btn_OK->SetDefault(false);
    btn_Recalc->SetDefault(true);
  }
}

void TMatAmountFormulaDlg::btn_RecalcClick(TObject*) {
  // Resetting first means that an exception further down leaves OK disabled, and an earlier amount
  // cannot be accepted by mistake.
  setState(mcsNotCalculated);
  TMatAmountFormulaVars* vars = formula_->Vars();
  for (TMAFSingleVarFrame* f : VarFrames)
    for (int i = 0; i < vars->Count(); ++i)
      if (vars->GetVar(i)->IdStr == f->IdStr)
        vars->GetVar(i)->Value = f->edt_Var->GetAsCurrency();
  // The expression sees the formula's variables and nothing else of ours.
  TBREvEnvironment env;
  // Each variable is first defined with the placeholder 0 so that its name compiles; the entered
  // value is then set on the compiled constant as a number, without a detour through text.
  for (int i = 0; i < vars->Count(); ++i)
    env.DefineEntry(vars->GetVar(i)->IdStr, QStringLiteral("0"));
  env.CompileAll();
  for (int i = 0; i < vars->Count(); ++i)
    if (TBREvElement* c = env.ConstantOf(vars->GetVar(i)->IdStr))
      TBREvEnvironment::SetFloatConstant(c, vars->GetVar(i)->Value.toLongDouble());
  TBREvaluator evaluator;
  evaluator.LocalEnvironment = &env;
  const TBREvResult r = evaluator.EvaluateText(formula_->Expr);
  // The entries are released only after the evaluation, which reads them through LocalEnvironment.
  env.ReleaseAll();
  // A number beyond what an amount holds fails as a text would.
  const long double x = r.IsNumeric() ? r.AsNumber() : 0;
  // The checks come before the conversion to Currency: text results, NaN, infinities and
  // magnitudes from 9.0e14 up fail, in either sign. A long double too large for a double becomes
  // infinite in the cast and fails too.
  if (!r.IsNumeric() || !std::isfinite(double(x)) || std::fabs(double(x)) >= 9.0e14) {
    setState(mcsFailed);
    return;
  }
  // Rounds to the decimals of the formula's unit: 12.3456 becomes 12.35 with two decimals. Desc is
  // built next, and the state changes last because setState displays both.
  Amount = Currency::fromLongDouble(x).roundTo(formula_->UnitFracCount);
  Desc = formula_->ExpandDesc();
  setState(mcsCalculated);
}

void TMatAmountFormulaDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Guards the close itself in addition to the disabled button: OK without a result keeps the form
  // open, while Cancel always passes.
  if (ModalResult() == mrOk && state_ != mcsCalculated)
    CanClose = false;
}

bool TMatAmountFormulaDlg::Execute(int insKey, Currency& amount, bool& appendDesc, QString& desc) {
  return RunDialog<TMatAmountFormulaDlg>([&](TMatAmountFormulaDlg* d) { d->LoadFormula(insKey, appendDesc); },
                                         [&](TMatAmountFormulaDlg* d) {
                                           // The results are copied out while the dialog still
                                           // exists, together with the user's last setting of the
                                           // check box.
                                           amount = d->Amount;
                                           desc = d->Desc;
                                           appendDesc = d->cb_AppendDesc->Checked();
                                         });
}

namespace {

// The stored formulas as a tree: each row with its children in order.
struct TMAFItem {
  // UserData holds the code of the formula's result unit, which the filter compares. Children are
  // plain pointers; the items themselves belong to the list in CalcAmountByFormula.
  int Key = 0, ParentKey = 0, UserData = 0;
  QString Name;
  std::vector<TMAFItem*> Children;
  bool HasParent = false;
};

// Walks the tree depth first, parents before children. An item of another unit is left out, but
// its children are still visited, so a matching formula below it is found. The first key added
// stays in first, where 0 means none yet.
void mafAddMatching(TSimpleSelDlg* dlg, const TMAFItem* item, int unitCode, int& first) {
  if (unitCode <= 0 || item->UserData == unitCode) {
    dlg->AddItem(item->Name, item->Key);
    if (first == 0)
      first = item->Key;
  }
  for (const TMAFItem* child : item->Children)
    mafAddMatching(dlg, child, unitCode, first);
}

}  // namespace

bool CalcAmountByFormula(int unitNum, Currency& amount, bool& appendDesc, QString& desc) {
  TOrvaCltApp* app = OrvaCltApp();
  const int unitCode = app->GetUnitCode(unitNum);
  std::vector<std::unique_ptr<TMAFItem>> items;
  {
    // The columns are read by position, in the order of the select list: key, parent key, name,
    // unit code. The block ends the query before a dialog opens.
    TReqQuery q(*app, mafText(SMAFFormulasOfClass), {qpText(QString::fromLatin1(SMatAmountFormulaClassName))});
    for (; !q.Eof(); q.Next()) {
      auto item = std::make_unique<TMAFItem>();
      item->Key = q.Int(0);
      item->ParentKey = q.Int(1);
      item->Name = q.Text(2);
      item->UserData = q.Int(3);
      items.push_back(std::move(item));
    }
  }
  // All keys are indexed before parents are looked up, because a child may come before its parent
  // in the query's order.
  QHash<int, TMAFItem*> byKey;
  for (const auto& item : items)
    byKey.insert(item->Key, item.get());
  // An item whose parent is not in the list, or is the item itself, stays a root. Children are
  // appended in query order, so siblings keep it.
  for (const auto& item : items)
    if (TMAFItem* parent = byKey.value(item->ParentKey); parent && parent != item.get()) {
      parent->Children.push_back(item.get());
      item->HasParent = true;
    }

  auto* dlg = Create<TSimpleSelDlg>(nullptr);
  // Frees the selection dialog on every way out, including cancel and exceptions; it lives on
  // while the formula dialog or the calculator is open.
  Finally freeDlg{[dlg] { dlg->Free(); }};
  dlg->SetCaption(mafText(SMAFSelectCaption));
  dlg->SetTitle(mafText(SMAFSelectTitle).arg(app->GetUnitName(unitNum)));
  dlg->ClearItems();
  int first = 0;
  for (const auto& item : items)
    if (!item->HasParent)
      mafAddMatching(dlg, item.get(), unitCode, first);
  dlg->AddItem(mafText(SMAFCalculator), MAFCalculatorValue);
  dlg->FitListWidth();
  // Preselects the first matching formula, or the calculator when none matches.
  dlg->SelectValue(first != 0 ? first : MAFCalculatorValue);
  if (dlg->ShowModal() != mrOk)
    return false;
  const int chosen = dlg->GetSelectedValue();
  if (chosen != MAFCalculatorValue)
    return TMatAmountFormulaDlg::Execute(chosen, amount, appendDesc, desc);

  QString shown, plain;
  if (!ShowCalculatorFor(shown, plain, nullptr, false))
    return false;
  QString digits;
  // Keeps only digits, minus signs and points, so a text such as 1,234.5 is parsed as 1234.5.
  for (QChar c : plain)
    if (c == QLatin1Char('-') || c == QLatin1Char('.') || c.isDigit())
      digits += c;
  Currency value;
  // A text that cannot be parsed, such as an empty one, gives the default Currency value, and the
  // function still returns true.
  if (!Currency::tryFromString(digits, value))
    value = Currency();
  int fracCount = 0;
  QString abbrev;
  app->GetUnitInf(unitNum, fracCount, abbrev);
  amount = value.roundTo(fracCount);
  // The calculator has no description to offer, so an old one is cleared; appendDesc keeps the
  // caller's value.
  desc.clear();
  return true;
}

void RegisterMatAmountFormulaTester() {
  // A trial run from the formula tree: the amount, the check box and the description go into
  // locals and are dropped.
  SetMatAmountFormulaTester([](int insKey) {
    Currency amount;
    bool append = false;
    QString desc;
    TMatAmountFormulaDlg::Execute(insKey, amount, append, desc);
  });
}
