/*
 * Converts a goods amount between its main unit and a chosen minor unit in a dialog, and writes
 * accepted amounts into a document line. LoadMat reads the units, then Start fills the combo and
 * the amounts; after that a change in one edit can recompute the other, with converting_ stopping
 * the echo, and checkAmounts judges the pair on OK. ExactMode acts both while the units are loaded
 * and when the formula line is built, so its place in the call order matters. The line functions
 * touch the row only after the dialog or the formula was accepted.
 */
#include "inventory/documents/ui/MinorUnitDlg.h"

#include "client/AmountArith.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundBtns.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/MatAmountFormulaDlg.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

#include <cmath>

namespace {

QString muText(const char* s) { return QString::fromUtf8(s); }

QString muAmountText(Currency value) {
  QString text;
  FormatAmountValue(0, dsNeutral, text, value);
  return text.remove(QChar(31));
}

}  // namespace

// ---- the conversion of one unit ----

bool TMinorUnitRec::MinorFromMain(Currency main, Currency& minor) const {
  // A false return leaves the output untouched, so the caller's edit keeps what it shows.
  if (Factor.isZero())
    return false;
  const Currency one(1);
  // With PerMainUnit and Factor 12, 30 main units give 30 * 1 / 12 = 2.5 minor units; without it
  // they give 30 * 12 / 1 = 360. The constant one lets both directions use the same
  // multiply-and-divide call.
  minor = main.isZero()
              ? Currency()
              : (PerMainUnit ? VQMulDiv(FracCount, main, Factor, one) : VQMulDiv(FracCount, main, one, Factor));
  return true;
}

bool TMinorUnitRec::MainFromMinor(Currency minor, int mainFracCount, Currency& main) const {
  if (Factor.isZero())
    return false;
  const Currency one(1);
  // The inverse of MinorFromMain: with PerMainUnit and Factor 12, 2.5 minor units give 2.5 * 12 /
  // 1 = 30 main units. The decimals come in as an argument because the record holds only those of
  // the minor unit.
  main = minor.isZero() ? Currency()
                        : (PerMainUnit ? VQMulDiv(mainFracCount, minor, one, Factor)
                                       : VQMulDiv(mainFracCount, minor, Factor, one));
  return true;
}

int TMinorUnitRec::Deviation(Currency main, Currency minor) const {
  const long double f = Factor.toLongDouble(), a = main.toLongDouble(), m = minor.toLongDouble();
  // The ratio is 1 when the pair fits the factor. With PerMainUnit and Factor 12, 2 minor and 25
  // main units give 24 / 25 = 0.96, hence 4 percent. Either amount can be the divisor, so
  // checkAmounts refuses zeros before it calls this.
  const long double ratio = PerMainUnit ? m * f / a : a * f / m;
  // Rounding comes before the comparison with the tolerance: 4.4 percent counts as 4 and passes a
  // tolerance of 4.
  return int(std::llround(double(std::fabs(double(1 - ratio)) * 100)));
}

// ---- the dialog ----

VIVUR_DEFINE_CLASS(TMinorUnitDlg, TForm, CreatableFactory<TMinorUnitDlg>(), [](TClassBuilder<TMinorUnitDlg>& b) {
  using D = TMinorUnitDlg;
  b.Method("FormCloseQuery", &D::FormCloseQuery);
  b.Method("cb_MinorUnitChange", &D::cb_MinorUnitChange);
  b.Method("edt_AmountChange", &D::edt_AmountChange);
  b.Method("edt_MinorAmountChange", &D::edt_MinorAmountChange);
  b.Method("edt_AmountElpBtnClick", &D::edt_AmountElpBtnClick);
  b.Method("edt_MinorAmountElpBtnClick", &D::edt_MinorAmountElpBtnClick);
})

void TMinorUnitDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 440, height = 210;
  SetDialogFrame(this, width, height);
  SetCaption(muText(SMinorUnitDlgCaption));
  lbl_MatMsg = PlaceCaptioned<TLabel>(this, this, "lbl_MatMsg", "كالا: ", 340, 12, 90);
  lbl_Mat = PlaceControl<TLabel>(this, this, "lbl_Mat", 10, 12, 320, 20);
  lbl_MinorUnitMsg = PlaceCaptioned<TLabel>(this, this, "lbl_MinorUnitMsg", "واحد فرعي: ", 340, 42, 90);
  cb_MinorUnit = PlaceControl<TComboBox>(this, this, "cb_MinorUnit", 130, 38, 200, 24);
  // A pure list without free text, so that the selected index can stand for an entry of MinorUnits
  // in Chosen.
  cb_MinorUnit->SetStyle(csDropDownList);
  cb_MinorUnit->OnChange = [this](TObject* s) { cb_MinorUnitChange(s); };
  lbl_Amount = PlaceCaptioned<TLabel>(this, this, "lbl_Amount", "مقدار اصلي: ", 340, 74, 90);
  edt_Amount = PlaceControl<TZfdNumEdit>(this, this, "edt_Amount", 130, 70, 200, 24);
  lbl_Unit = PlaceControl<TLabel>(this, this, "lbl_Unit", 10, 74, 110, 20);
  lbl_MinorAmount = PlaceCaptioned<TLabel>(this, this, "lbl_MinorAmount", "مقدار فرعي: ", 340, 106, 90);
  edt_MinorAmount = PlaceControl<TZfdNumEdit>(this, this, "edt_MinorAmount", 130, 102, 200, 24);
  lbl_MinorUnit = PlaceControl<TLabel>(this, this, "lbl_MinorUnit", 10, 106, 110, 20);
  lbl_Formula = PlaceControl<TLabel>(this, this, "lbl_Formula", 10, 136, 420, 20);
  for (TZfdNumEdit* e : {edt_Amount, edt_MinorAmount}) {
    e->SetCommaSep(true);
    e->EllipsisBtn()->SetExists(true);
    e->EllipsisBtn()->SetHint(muText(SMinorUnitFormulaHint));
  }
  // Each edit drives the other through these handlers, which is why amounts set by code are
  // wrapped in converting_ where no conversion may follow.
  edt_Amount->OnChange = [this](TObject* s) { edt_AmountChange(s); };
  edt_MinorAmount->OnChange = [this](TObject* s) { edt_MinorAmountChange(s); };
  edt_Amount->EllipsisBtn()->OnClick = [this](TObject* s) { edt_AmountElpBtnClick(s); };
  edt_MinorAmount->EllipsisBtn()->OnClick = [this](TObject* s) { edt_MinorAmountElpBtnClick(s); };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Has to run before Start, which builds the combo from MinorUnits, and takes ExactMode as it
// stands at the time of the call.
void TMinorUnitDlg::LoadMat(int matKey) {
  {
    auto q =
        SheetRequestQuery(QStringLiteral("mat_Code, mat_Name, mat_Unit, ut_Name, ut_FracCount from _Mats inner join "
                                         "_Units on ut_Num = mat_Unit where mat_Key = ?"),
                          {qpInt(matKey)});
    if (!q || q->IsEmpty())
      throw Exception(muText(SMinorUnitMatMissing));
    lbl_Mat->SetCaption(QStringLiteral("(%1)  %2")
                            .arg(q->FieldByName(QStringLiteral("mat_Code"))->AsString(),
                                 q->FieldByName(QStringLiteral("mat_Name"))->AsString()));
    MainUnit = q->FieldByName(QStringLiteral("mat_Unit"))->AsInteger();
    MainUnitName = q->FieldByName(QStringLiteral("ut_Name"))->AsString();
    MainFracCount = q->FieldByName(QStringLiteral("ut_FracCount"))->AsInteger();
  }
  lbl_Unit->SetCaption(MainUnitName);
  edt_Amount->SetFracCount(MainFracCount);
  // A repeated call replaces the units instead of adding to them; pointers from an earlier Chosen
  // become invalid here.
  MinorUnits.clear();
  auto q =
      SheetRequestQuery(QStringLiteral("mmu_Unit, ut_Name, mmu_PerMainUnit, mmu_Factor, mmu_Approx, mmu_Tolerance, "
                                       "ut_FracCount from _MatMinorUnits inner join _Units on mmu_Unit = ut_Num "
                                       "where mmu_MatKey = ?"),
                        {qpInt(matKey)}, {QStringLiteral("mmu_Factor")});
  for (q->First(); !q->Eof(); q->Next()) {
    TMinorUnitRec u;
    u.Unit = q->FieldByName(QStringLiteral("mmu_Unit"))->AsInteger();
    u.Name = q->FieldByName(QStringLiteral("ut_Name"))->AsString();
    u.PerMainUnit = q->FieldByName(QStringLiteral("mmu_PerMainUnit"))->AsBoolean();
    u.Factor = q->FieldByName(QStringLiteral("mmu_Factor"))->AsCurrency();
    // In exact mode an approximate unit is loaded as an exact one: typing the minor amount then
    // also sets the main one, and no tolerance is checked. Calling SetExactMode later does not
    // alter units already loaded.
    u.Approx = q->FieldByName(QStringLiteral("mmu_Approx"))->AsBoolean() && !ExactMode;
    u.Tolerance = q->FieldByName(QStringLiteral("mmu_Tolerance"))->AsInteger();
    u.FracCount = q->FieldByName(QStringLiteral("ut_FracCount"))->AsInteger();
    MinorUnits.push_back(u);
  }
}

void TMinorUnitDlg::Start(Currency main, bool unitFixed, int minorUnit, Currency minor) {
  cb_MinorUnit->Items()->Clear();
  cb_MinorUnit->Items()->Add(muText(SMinorUnitNone));
  // Item 0 is the entry for no unit, so MinorUnits[i] sits at item i + 1. A unit number of 0, or
  // one this goods item lacks, leaves the choice at none.
  int index = 0;
  for (size_t i = 0; i < MinorUnits.size(); ++i) {
    cb_MinorUnit->Items()->Add(MinorUnits[i].Name);
    if (MinorUnits[i].Unit == minorUnit && minorUnit > 0)
      index = int(i) + 1;
  }
  cb_MinorUnit->SetItemIndex(index);
  {
    // Guarded because the conversion is left to the explicit cb_MinorUnitChange call below, which
    // sets the minor edit's decimals first.
    TSheetFlag guard(converting_);
    edt_Amount->SetAsCurrency(main);
  }
  cb_MinorUnitChange(cb_MinorUnit);
  // The given minor amount replaces the computed one, since an approximate pair may differ from
  // the factor. The guard keeps it from changing the main amount in turn.
  if (minor > Currency()) {
    TSheetFlag guard(converting_);
    edt_MinorAmount->SetAsCurrency(minor);
  }
  cb_MinorUnit->SetEnabled(!unitFixed);
}

void TMinorUnitDlg::SetExactMode(bool exact) { ExactMode = exact; }

const TMinorUnitRec* TMinorUnitDlg::Chosen() const {
  // Item 0 gives -1 and an empty selection, -1, gives -2; both fail the range test and yield null.
  const int i = cb_MinorUnit->ItemIndex() - 1;
  return i >= 0 && i < int(MinorUnits.size()) ? &MinorUnits[size_t(i)] : nullptr;
}

Currency TMinorUnitDlg::MainAmount() const { return edt_Amount->GetAsCurrency(); }
Currency TMinorUnitDlg::MinorAmount() const { return edt_MinorAmount->GetAsCurrency(); }

QString TMinorUnitDlg::formulaLine(const TMinorUnitRec& u) const {
  // The sentence starts from the unit that counts as one. With PerMainUnit, a box of 12 pieces
  // reads box, 12, piece; without it the main unit comes first and the minor unit last.
  const QString from = u.PerMainUnit ? u.Name : MainUnitName, to = u.PerMainUnit ? MainUnitName : u.Name;
  const QString word = ExactMode ? QString() : muText(u.Approx ? SMinorUnitApprox : SMinorUnitExact);
  QString factor = muAmountText(u.Factor);
  if (u.Approx)
    factor = QStringLiteral("%1 (± %2%)").arg(factor).arg(u.Tolerance);
  // The four texts go in through one arg call, so a percent sign inside a unit name or the
  // tolerance is not taken for a placeholder.
  QString line = muText(SMinorUnitFormula).arg(from, word, factor, to);
  // Without the word its blank would stand doubled.
  return line.replace(QStringLiteral("  "), QStringLiteral(" "));
}

void TMinorUnitDlg::cb_MinorUnitChange(TObject*) {
  const TMinorUnitRec* u = Chosen();
  lbl_Formula->SetCaption(u ? formulaLine(*u) : QString());
  if (u) {
    lbl_MinorUnit->SetCaption(u->Name);
    edt_MinorAmount->SetFracCount(u->FracCount);
  } else {
    lbl_MinorUnit->SetCaption(QString());
  }
  // Follows the change of decimals, so the new amount meets an edit already set up for its unit.
  // With no unit chosen it returns at once and both edits keep their contents.
  convertFromMain();
  // Without a unit neither amount can be typed, in keeping with the dialog's callers, which then
  // leave the main amount as given.
  for (TControl* c : std::initializer_list<TControl*>{edt_Amount, edt_MinorAmount, lbl_Amount, lbl_MinorAmount,
                                                      lbl_Unit, lbl_MinorUnit})
    c->SetEnabled(u != nullptr);
}

void TMinorUnitDlg::convertFromMain() {
  const TMinorUnitRec* u = Chosen();
  // While converting_ is set, the change comes from the other edit's conversion or from Start;
  // converting again would overwrite the amount just entered with a rounded one.
  if (converting_ || !u)
    return;
  TSheetFlag guard(converting_);
  Currency minor;
  if (u->MinorFromMain(edt_Amount->GetAsCurrency(), minor))
    edt_MinorAmount->SetAsCurrency(minor);
}

// For an approximate unit the minor amount can thus be adjusted by hand within the tolerance,
// while typing the main amount still recomputes it through convertFromMain.
void TMinorUnitDlg::convertFromMinor() {
  const TMinorUnitRec* u = Chosen();
  // An approximate factor does not decide the main amount.
  if (converting_ || !u || u->Approx)
    return;
  TSheetFlag guard(converting_);
  Currency main;
  if (u->MainFromMinor(edt_MinorAmount->GetAsCurrency(), MainFracCount, main))
    edt_Amount->SetAsCurrency(main);
}

void TMinorUnitDlg::edt_AmountChange(TObject*) { convertFromMain(); }
void TMinorUnitDlg::edt_MinorAmountChange(TObject*) { convertFromMinor(); }

void TMinorUnitDlg::edt_AmountElpBtnClick(TObject*) {
  Currency amount;
  if (!CalcAmountByFormula(MainUnit, amount, AppendDesc, FormulaDesc))
    return;
  // Set without the converting_ guard, so that the change handler can carry the result into the
  // minor amount as it does for typed input.
  edt_Amount->SetAsCurrency(amount);
  edt_Amount->SetFocus();
}

void TMinorUnitDlg::edt_MinorAmountElpBtnClick(TObject*) {
  const TMinorUnitRec* u = Chosen();
  if (!u)
    return;
  Currency amount;
  // The formula is worked out in the minor unit itself; for an exact unit the change handler then
  // derives the main amount from it.
  if (!CalcAmountByFormula(u->Unit, amount, AppendDesc, FormulaDesc))
    return;
  edt_MinorAmount->SetAsCurrency(amount);
  edt_MinorAmount->SetFocus();
}

void TMinorUnitDlg::checkAmounts() const {
  const TMinorUnitRec* u = Chosen();
  if (!u)
    return;
  // The order counts: the factor and both amounts are known to be nonzero before Deviation divides
  // by one of them. Having no unit at all is a valid answer and passes unchecked.
  if (u->Factor.isZero())
    throw Exception(muText(SMinorUnitZeroFactor));
  const Currency main = MainAmount(), minor = MinorAmount();
  if (main.isZero())
    throw Exception(muText(SMinorUnitNoMainAmount));
  if (minor.isZero())
    throw Exception(muText(SMinorUnitNoMinorAmount));
  if (u->Approx && u->Deviation(main, minor) > u->Tolerance)
    throw Exception(muText(SMinorUnitOutOfTolerance) + QStringLiteral("\r\r") +
                    muText(SMinorUnitTolerance).arg(u->Tolerance));
}

void TMinorUnitDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Any result other than OK leaves CanClose as it came, so an unfinished pair does not block
  // cancelling.
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { checkAmounts(); });
}

// ---- the entries of the documents' amount fields ----

bool EditMinorUnitAmountByDlg(int matKey, Currency& mainAmount, bool unitFixed, bool exactMode, bool& appendDesc,
                              QString& desc, int& minorUnit, Currency& minorAmount) {
  OrvaCltApp()->RequireRight(FacMinorUnitAmounts);
  return RunDialog<TMinorUnitDlg>(
      [&](TMinorUnitDlg* d) {
        // Has to precede LoadMat, which folds the mode into each unit's Approx.
        d->SetExactMode(exactMode);
        d->AppendDesc = appendDesc;
        d->LoadMat(matKey);
        d->Start(mainAmount, unitFixed, minorUnit, minorAmount);
      },
      [&](TMinorUnitDlg* d) {
        // Without a unit mainAmount is not assigned, so the caller keeps its own value instead of
        // one rounded by the edit.
        if (const TMinorUnitRec* u = d->Chosen()) {
          minorUnit = u->Unit;
          mainAmount = d->MainAmount();
          minorAmount = d->MinorAmount();
        } else {
          minorUnit = 0;
          minorAmount = Currency();
        }
        desc = d->FormulaDesc;
        appendDesc = d->AppendDesc;
      });
}

bool EditAmountByMinorUnitDlg(int matKey, Currency& mainAmount, bool unitFixed) {
  OrvaCltApp()->RequireRight(FacMinorUnitAmounts);
  return RunDialog<TMinorUnitDlg>(
      [&](TMinorUnitDlg* d) {
        // The units as stored: the flag only drops the word of exactness.
        d->LoadMat(matKey);
        // Set after LoadMat on purpose: approximate units keep their tolerance check and their
        // one-way conversion.
        d->SetExactMode(true);
        // Opens with no unit chosen; the minor amount is computed once one is picked.
        d->Start(mainAmount, unitFixed, 0, Currency());
      },
      [&](TMinorUnitDlg* d) {
        if (d->Chosen())
          mainAmount = d->MainAmount();
      });
}

// ---- the documents' lines ----

namespace {

// A null name stands for a field the row does not have; the callers test the result and skip that
// write.
TField* muField(TDataSet* ds, const char* name) { return name ? SheetField(ds, name) : nullptr; }

void muEdit(TDataSet* ds) {
  // A row already being inserted or edited keeps its state.
  if (ds->State() == TDataSetState::dsBrowse)
    ds->Edit();
}

void muWriteDetails(TDataSet* ds, const char* name, const QString& text, bool append) {
  TField* details = muField(ds, name);
  // An empty text leaves the old details alone even when not appending. Otherwise "A" and "B"
  // become "A B" when appending and "B" when replacing.
  if (!details || text.isEmpty())
    return;
  const QString old = details->AsString();
  details->SetAsString(append && !old.isEmpty() ? old + QLatin1Char(' ') + text : text);
}

Currency muMoney(TField* f) { return f && !f->IsNull() ? f->AsCurrency() : Currency(); }

}  // namespace

bool EnterLineAmountByFormula(TField* amountField, const TAmountLineFields& names, bool& appendDesc) {
  TDataSet* ds = amountField->DataSet();
  Currency amount;
  QString desc;
  if (!CalcAmountByFormula(SheetFieldInt(ds, names.Unit), amount, appendDesc, desc))
    return false;
  // The row enters edit mode only after the formula was accepted, so a cancel leaves it
  // unmodified.
  muEdit(ds);
  amountField->SetValue(QVariant::fromValue(amount));
  muWriteDetails(ds, names.Details, desc, appendDesc);
  return true;
}

bool EnterLineMinorUnitAmount(TDataSet* ds, const TAmountLineFields& names, bool exactMode, bool& appendDesc,
                              bool& writing, const QString& noMatText) {
  const int mat = SheetFieldInt(ds, names.Mat);
  if (mat <= 0)
    throw Exception(noMatText);
  TField* amountField = muField(ds, names.Amount);
  TField* unitField = muField(ds, names.MinorUnit);
  TField* minorField = muField(ds, names.MinorAmount);
  Currency amount = muMoney(amountField), minor = muMoney(minorField);
  int minorUnit = unitField && !unitField->IsNull() ? unitField->AsInteger() : 0;
  QString desc;
  if (!EditMinorUnitAmountByDlg(mat, amount, false, exactMode, appendDesc, desc, minorUnit, minor))
    return false;
  // Raised only for the writes, not while the dialog is open, and meant to last until the function
  // returns, so it covers the main amount as well as both minor fields.
  TSheetFlag flag(writing);
  muEdit(ds);
  if (amountField)
    amountField->SetValue(QVariant::fromValue(amount));
  muWriteDetails(ds, names.Details, desc, appendDesc);
  // Both fields are cleared together, so that no minor amount stays behind without its unit.
  if (minorUnit <= 0) {
    SheetClearField(ds, names.MinorUnit);
    SheetClearField(ds, names.MinorAmount);
    return true;
  }
  if (unitField)
    unitField->SetAsInteger(minorUnit);
  if (minorField)
    minorField->SetValue(QVariant::fromValue(minor));
  return true;
}
