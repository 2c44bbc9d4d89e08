/*
 * Edits a quantity correction to an inventory line as a new amount, an increase or a decrease, in
 * the main unit and, where the line has one, in its minor unit. ReadAdjAmountFigures collects the
 * referenced line's amounts and those of the lines that point to it, and Start shows them and
 * fills the edits. Typing in one edit recalculates the other two of its unit and then the other
 * unit, while mainGuard_ and minorGuard_ keep the change events from looping. The signed
 * correction is positive for a decrease and negative for an increase. On OK, checkAmounts has to
 * pass before the dialog closes.
 */
#include "inventory/documents/ui/AdjAmountDlg.h"

#include "client/ui/AccCltAppQuery_p.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundBtns.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/MatAmountFormulaDlg.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

namespace {

QString aadText(const char* s) { return QString::fromUtf8(s); }

// Formats with the unit's number of decimals and strips character 31, a control character that has
// no place in a label caption.
QString aadAmount(int decimals, Currency value) {
  QString text;
  FormatAmountValue(decimals, dsNeutral, text, value);
  return text.remove(QChar(31));
}

// A missing or null field reads as zero. The queries below rely on this, because a sum over no
// rows and an unmatched outer join both give null.
Currency aadMoney(TDataSet* q, const char* name) {
  TField* f = q->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

int aadInt(TDataSet* q, const char* name) {
  TField* f = q->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

QString aadString(TDataSet* q, const char* name) {
  TField* f = q->FindField(QString::fromLatin1(name));
  return f ? f->AsString() : QString();
}

}  // namespace

// Runs four queries: the referenced line itself, its other adjustments, its returns, and the
// issues priced from it. A sum that finds no rows leaves its figure at zero; a missing referenced
// line raises.
TAdjAmountFigures ReadAdjAmountFigures(int refKey, int lineKey) {
  TAdjAmountFigures r;
  {
    // The minor unit tables are outer joined so that a line without a minor unit still gives a
    // row. The goods and the main unit are inner joined, so the row depends on both.
    auto q = SheetRequestQuery(
        QStringLiteral("mat_Unit, itr_Amount, itr_MinorUnit, itr_MinorAmount, utm.ut_FracCount as MainFrac, "
                       "utm.ut_Name as MainName, utmin.ut_FracCount as MinorFrac, utmin.ut_Name as MinorName, "
                       "mmu_PerMainUnit, mmu_Factor, mmu_Approx, mmu_Tolerance from _InvTranses inner join _Mats on "
                       "itr_MatKey = mat_Key inner join _Units utm on mat_Unit = utm.ut_Num left outer join _Units "
                       "utmin on itr_MinorUnit = utmin.ut_Num left outer join _MatMinorUnits on (mat_Key = "
                       "mmu_MatKey) and (itr_MinorUnit = mmu_Unit) where itr_Key = ?"),
        {qpInt(refKey)},
        {QStringLiteral("itr_Amount"), QStringLiteral("itr_MinorAmount"), QStringLiteral("mmu_Factor")});
    if (!q || q->IsEmpty())
      throw Exception(aadText(SAdjRefMissing));
    r.MainUnit = aadInt(q.get(), "mat_Unit");
    r.MainFracCount = aadInt(q.get(), "MainFrac");
    r.MainUnitName = aadString(q.get(), "MainName");
    r.RefAmount = aadMoney(q.get(), "itr_Amount");
    r.Minor.Unit = aadInt(q.get(), "itr_MinorUnit");
    // Without a minor unit all minor figures keep their defaults. With one whose conversion row is
    // absent, the factor and tolerance read as 0 and both flags as false.
    if (r.Minor.Unit > 0) {
      r.RefMinorAmount = aadMoney(q.get(), "itr_MinorAmount");
      r.Minor.Name = aadString(q.get(), "MinorName");
      r.Minor.FracCount = aadInt(q.get(), "MinorFrac");
      r.Minor.PerMainUnit = aadInt(q.get(), "mmu_PerMainUnit") != 0;
      r.Minor.Factor = aadMoney(q.get(), "mmu_Factor");
      r.Minor.Approx = aadInt(q.get(), "mmu_Approx") != 0;
      r.Minor.Tolerance = aadInt(q.get(), "mmu_Tolerance");
    }
  }
  {
    // Kinds 49 and 50 are the adjustments. The line being edited is left out by its key, because
    // its amount is what the user is changing and would otherwise count twice.
    auto q = SheetRequestQuery(
        QStringLiteral("sum(itr_Amount) as Adj, sum(coalesce(itr_MinorAmount, 0)) as MinorAdj from _InvTranses where "
                       "(itr_DiffRefKey = ?) and (itr_Key <> ?) and (itr_TransKind in (49, 50))"),
        {qpInt(refKey), qpInt(lineKey)}, {QStringLiteral("Adj"), QStringLiteral("MinorAdj")});
    if (q && !q->IsEmpty()) {
      r.OtherAdjustments = aadMoney(q.get(), "Adj");
      r.OtherMinorAdjustments = aadMoney(q.get(), "MinorAdj");
    }
  }
  {
    // Kinds 12 to 23 are the returns; the edited line is excluded here too.
    auto q = SheetRequestQuery(QStringLiteral("sum(itr_Amount) as Ret from _InvTranses where (itr_DiffRefKey = ?) and "
                                              "(itr_Key <> ?) and (itr_TransKind >= 12) and (itr_TransKind <= 23)"),
                               {qpInt(refKey), qpInt(lineKey)}, {QStringLiteral("Ret")});
    if (q && !q->IsEmpty())
      r.Returns = aadMoney(q.get(), "Ret");
  }
  {
    // Each issue priced from the line counts with what is left after the lines that refer to it:
    // an issue of 10 with references of 3 and 1 adds 6. The inner grouping gives one row per
    // issue, so its amount is not repeated for each reference, and coalesce keeps an issue without
    // references at its full 10.
    auto q = SheetRequestQuery(
        QStringLiteral(
            "sum(SpDetAmnt) as SpDet from (select m.itr_Amount - sum(coalesce(d.itr_Amount, 0)) as SpDetAmnt "
            "from _InvTranses m left outer join _InvTranses d on m.itr_Key = d.itr_DiffRefKey where "
            "(m.itr_PriceRefKey = ?) and (m.itr_DiffRefKey is null) group by m.itr_Key, m.itr_Amount) SpDet"),
        {qpInt(refKey)}, {QStringLiteral("SpDet")});
    if (q && !q->IsEmpty())
      r.SpecIdIssues = aadMoney(q.get(), "SpDet");
  }
  return r;
}

VIVUR_DEFINE_CLASS(TAdjAmountDlg, TForm, CreatableFactory<TAdjAmountDlg>(), [](TClassBuilder<TAdjAmountDlg>& b) {
  using D = TAdjAmountDlg;
  b.Method("FormCloseQuery", &D::FormCloseQuery);
  b.Method("edt_NewAmountElpBtnClick", &D::edt_NewAmountElpBtnClick);
  b.Method("edt_NewMinorAmountElpBtnClick", &D::edt_NewMinorAmountElpBtnClick);
})

void TAdjAmountDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 620, height = 330;
  SetDialogFrame(this, width, height);
  SetCaption(aadText(SAdjAmountDlgCaption));
  // The main unit's figures on the right, the minor unit's on the left.
  auto label = [this](const char* name, int left, int top) {
    return PlaceControl<TLabel>(this, this, name, left, top, 290, 20);
  };
  lbl_RefAmount = label("lbl_RefAmount", 320, 10);
  lbl_OtherAdjustments = label("lbl_OtherAdjustments", 320, 34);
  lbl_Adjusted = label("lbl_Adjusted", 320, 58);
  lbl_Returns = label("lbl_Returns", 320, 82);
  lbl_SpecIdIssues = label("lbl_SpecIdIssues", 320, 106);
  lbl_Remainder = label("lbl_Remainder", 320, 130);
  lbl_MainUnit = label("lbl_MainUnit", 320, 154);
  lbl_MinorRefAmount = label("lbl_MinorRefAmount", 10, 10);
  lbl_MinorOtherAdjustments = label("lbl_MinorOtherAdjustments", 10, 34);
  lbl_MinorAdjusted = label("lbl_MinorAdjusted", 10, 58);
  lbl_MinorUnit = label("lbl_MinorUnit", 10, 154);
  lbl_Conversion = PlaceControl<TLabel>(this, this, "lbl_Conversion", 10, 270, 600, 20);
  // Builds one edit with its caption to the right, and hands the caption back through msg because
  // Start has to disable it separately.
  auto edit = [this](const char* name, const char* msgName, const char* caption, int left, int top, TLabel*& msg) {
    msg = PlaceCaptioned<TLabel>(this, this, msgName, caption, left + 190, top + 4, 100);
    auto* e = PlaceControl<TZfdNumEdit>(this, this, name, left, top, 180, 24);
    e->SetCommaSep(true);
    return e;
  };
  edt_NewAmount = edit("edt_NewAmount", "msg_NewAmount", "مقدار جديد", 320, 182, msg_NewAmount);
  edt_IncAmount = edit("edt_IncAmount", "msg_IncAmount", "افزايش", 320, 210, msg_IncAmount);
  edt_DecAmount = edit("edt_DecAmount", "msg_DecAmount", "كاهش", 320, 238, msg_DecAmount);
  edt_NewMinorAmount = edit("edt_NewMinorAmount", "msg_NewMinorAmount", "مقدار جديد", 10, 182, msg_NewMinorAmount);
  edt_IncMinorAmount = edit("edt_IncMinorAmount", "msg_IncMinorAmount", "افزايش", 10, 210, msg_IncMinorAmount);
  edt_DecMinorAmount = edit("edt_DecMinorAmount", "msg_DecMinorAmount", "كاهش", 10, 238, msg_DecMinorAmount);
  // The new amounts accept a negative number and have a formula button.
  for (TZfdNumEdit* e : {edt_NewAmount, edt_NewMinorAmount}) {
    e->SetAllowNegative(true);
    e->EllipsisBtn()->SetExists(true);
    e->EllipsisBtn()->SetHint(aadText(SMinorUnitFormulaHint));
  }
  // Increase and decrease take no sign, since the direction is given by which of the two fields is
  // filled.
  for (TZfdNumEdit* e : {edt_IncAmount, edt_DecAmount, edt_IncMinorAmount, edt_DecMinorAmount})
    e->SetAllowNegative(false);
  edt_NewAmount->EllipsisBtn()->OnClick = [this](TObject* s) { edt_NewAmountElpBtnClick(s); };
  edt_NewMinorAmount->EllipsisBtn()->OnClick = [this](TObject* s) { edt_NewMinorAmountElpBtnClick(s); };
  // The adjusted amount is read when the event fires, not when it is wired, so the handlers use
  // the figures that Start stores later.
  edt_NewAmount->OnChange = [this](TObject*) { newTyped(mainEdits(), figures_.Adjusted()); };
  edt_IncAmount->OnChange = [this](TObject*) { incTyped(mainEdits(), figures_.Adjusted()); };
  edt_DecAmount->OnChange = [this](TObject*) { decTyped(mainEdits(), figures_.Adjusted()); };
  edt_NewMinorAmount->OnChange = [this](TObject*) { newTyped(minorEdits(), figures_.AdjustedMinor()); };
  edt_IncMinorAmount->OnChange = [this](TObject*) { incTyped(minorEdits(), figures_.AdjustedMinor()); };
  edt_DecMinorAmount->OnChange = [this](TObject*) { decTyped(minorEdits(), figures_.AdjustedMinor()); };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Bundles the three edits of a unit with its guard, so the same typing handlers serve both units.
TAdjAmountDlg::TUnitEdits TAdjAmountDlg::mainEdits() {
  return {edt_NewAmount, edt_IncAmount, edt_DecAmount, &mainGuard_};
}

TAdjAmountDlg::TUnitEdits TAdjAmountDlg::minorEdits() {
  return {edt_NewMinorAmount, edt_IncMinorAmount, edt_DecMinorAmount, &minorGuard_};
}

void TAdjAmountDlg::Start(const TAdjAmountFigures& figures, Currency amount, Currency minorAmount) {
  // Stored before any edit is filled, since the change handlers and the conversions read figures_.
  figures_ = figures;
  const TAdjAmountFigures& f = figures_;
  const int d = f.MainFracCount;
  lbl_RefAmount->SetCaption(aadText(SAdjRefAmount) + aadAmount(d, f.RefAmount));
  // Stored adjustments count decreases as positive, so the sign is turned for display: a decrease
  // of 5 appears as -5. Returns and issues are shown as deductions in the same way.
  lbl_OtherAdjustments->SetCaption(aadText(SAdjOtherAdjustments) + aadAmount(d, -f.OtherAdjustments));
  lbl_Adjusted->SetCaption(aadText(SAdjAdjustedAmount) + aadAmount(d, f.Adjusted()));
  lbl_Returns->SetCaption(aadText(SAdjReturns) + aadAmount(d, -f.Returns));
  lbl_SpecIdIssues->SetCaption(aadText(SAdjSpecIdIssues) + aadAmount(d, -f.SpecIdIssues));
  lbl_Remainder->SetCaption(aadText(SAdjRemainder) + aadAmount(d, f.Remainder()));
  lbl_MainUnit->SetCaption(aadText(SAdjMainUnit) + f.MainUnitName);
  for (TZfdNumEdit* e : {edt_NewAmount, edt_IncAmount, edt_DecAmount})
    e->SetFracCount(d);
  // Splits the signed correction over the fields. With 100 adjusted, 15 gives decrease 15 and new
  // amount 85, while -5 gives increase 5 and new amount 105; 0 leaves both directions at zero.
  auto fill = [](const TUnitEdits& e, Currency adjusted, Currency signedAmount) {
    // Holding the guard makes the handlers ignore the changes made here, so the stored minor
    // amount is not replaced by one converted from the main amount.
    TSheetFlag guard(*e.Guard);
    e.Inc->SetAsCurrency(signedAmount > Currency() ? Currency() : -signedAmount);
    e.Dec->SetAsCurrency(signedAmount > Currency() ? signedAmount : Currency());
    e.New->SetAsCurrency(adjusted - signedAmount);
  };
  fill(mainEdits(), f.Adjusted(), amount);
  const bool minor = f.HasMinor();
  if (minor) {
    const int md = f.Minor.FracCount;
    lbl_MinorRefAmount->SetCaption(aadText(SAdjRefAmount) + aadAmount(md, f.RefMinorAmount));
    lbl_MinorOtherAdjustments->SetCaption(aadText(SAdjOtherAdjustments) + aadAmount(md, -f.OtherMinorAdjustments));
    lbl_MinorAdjusted->SetCaption(aadText(SAdjAdjustedAmount) + aadAmount(md, f.AdjustedMinor()));
    lbl_MinorUnit->SetCaption(aadText(SAdjMinorUnit) + f.Minor.Name);
    for (TZfdNumEdit* e : {edt_NewMinorAmount, edt_IncMinorAmount, edt_DecMinorAmount})
      e->SetFracCount(md);
    fill(minorEdits(), f.AdjustedMinor(), minorAmount);
    // PerMainUnit decides the direction of the conversion text: if set it goes from the minor unit
    // to the main one, otherwise the other way round.
    const QString from = f.Minor.PerMainUnit ? f.Minor.Name : f.MainUnitName;
    const QString to = f.Minor.PerMainUnit ? f.MainUnitName : f.Minor.Name;
    QString factor = aadAmount(0, f.Minor.Factor);
    if (f.Minor.Approx)
      factor = QStringLiteral("%1 (± %2%)").arg(factor).arg(f.Minor.Tolerance);
    lbl_Conversion->SetCaption(
        aadText(SMinorUnitFormula).arg(from, aadText(f.Minor.Approx ? SMinorUnitApprox : SMinorUnitExact), factor, to));
  } else {
    lbl_MinorUnit->SetCaption(aadText(SAdjMinorUnit) + aadText(SMinorUnitNone));
  }
  // Without a minor unit the conversion line is hidden, while the other minor controls stay
  // visible but disabled.
  lbl_Conversion->SetVisible(minor);
  for (TControl* c : std::initializer_list<TControl*>{
           lbl_MinorRefAmount, lbl_MinorOtherAdjustments, lbl_MinorAdjusted, lbl_MinorUnit, msg_NewMinorAmount,
           msg_IncMinorAmount, msg_DecMinorAmount, edt_NewMinorAmount, edt_IncMinorAmount, edt_DecMinorAmount})
    c->SetEnabled(minor);
}

// With 100 adjusted, typing 85 gives decrease 15 and increase 0; typing 120 gives increase 20 and
// decrease 0. Typing exactly 100 clears both.
void TAdjAmountDlg::newTyped(const TUnitEdits& e, Currency adjusted) {
  // The guard is set when the change comes from the code rather than from the user, so there is
  // nothing to recalculate.
  if (*e.Guard)
    return;
  {
    TSheetFlag guard(*e.Guard);
    const Currency n = e.New->GetAsCurrency();
    e.Dec->SetAsCurrency(adjusted >= n ? adjusted - n : Currency());
    e.Inc->SetAsCurrency(adjusted >= n ? Currency() : n - adjusted);
  }
  // The edit itself tells which unit was typed in; the other unit then follows.
  e.New == edt_NewAmount ? mainToMinor() : minorToMain();
}

void TAdjAmountDlg::incTyped(const TUnitEdits& e, Currency adjusted) {
  if (*e.Guard)
    return;
  {
    TSheetFlag guard(*e.Guard);
    // Counts from the adjusted amount, not from the previous new amount, so retyping an increase
    // does not add up. The decrease is cleared so that one direction at most is filled.
    e.New->SetAsCurrency(adjusted + e.Inc->GetAsCurrency());
    e.Dec->SetAsCurrency(Currency());
  }
  e.New == edt_NewAmount ? mainToMinor() : minorToMain();
}

void TAdjAmountDlg::decTyped(const TUnitEdits& e, Currency adjusted) {
  if (*e.Guard)
    return;
  {
    TSheetFlag guard(*e.Guard);
    // Mirror of incTyped: with 100 adjusted, a decrease of 30 gives 70 and clears the increase.
    e.New->SetAsCurrency(adjusted - e.Dec->GetAsCurrency());
    e.Inc->SetAsCurrency(Currency());
  }
  e.New == edt_NewAmount ? mainToMinor() : minorToMain();
}

// Also runs for an approximate factor, where the result is a proposal the user may overwrite. If
// no conversion can be made, the minor fields keep their values.
void TAdjAmountDlg::mainToMinor() {
  if (!figures_.HasMinor() || minorGuard_)
    return;
  Currency minor;
  if (!figures_.Minor.MinorFromMain(edt_NewAmount->GetAsCurrency(), minor))
    return;
  // The minor fields follow without moving the main ones back.
  TSheetFlag back(mainGuard_);
  // This fires newTyped for the minor unit, which needs minorGuard_ clear to update its increase
  // and decrease. Its following call to minorToMain then returns because mainGuard_ is held.
  edt_NewMinorAmount->SetAsCurrency(minor);
}

void TAdjAmountDlg::minorToMain() {
  // An approximate factor does not decide the main amount.
  if (!figures_.HasMinor() || figures_.Minor.Approx || mainGuard_)
    return;
  Currency main;
  if (!figures_.Minor.MainFromMinor(edt_NewMinorAmount->GetAsCurrency(), figures_.MainFracCount, main))
    return;
  // The same protection in the other direction: newTyped updates the main increase and decrease,
  // and mainToMinor returns at once.
  TSheetFlag back(minorGuard_);
  edt_NewAmount->SetAsCurrency(main);
}

// A decrease of 15 gives 15 and an increase of 5 gives -5, the same sign that Start takes in.
Currency TAdjAmountDlg::Amount() const { return edt_DecAmount->GetAsCurrency() - edt_IncAmount->GetAsCurrency(); }

Currency TAdjAmountDlg::MinorAmount() const {
  // Zero without a minor unit, whatever the disabled edits contain.
  return figures_.HasMinor() ? edt_DecMinorAmount->GetAsCurrency() - edt_IncMinorAmount->GetAsCurrency() : Currency();
}

// The result is set with no guard held, so it acts like typing: the increase, the decrease and the
// minor unit follow. Both formula buttons share AppendDesc and FormulaDesc.
void TAdjAmountDlg::edt_NewAmountElpBtnClick(TObject*) {
  Currency amount;
  if (!CalcAmountByFormula(figures_.MainUnit, amount, AppendDesc, FormulaDesc))
    return;
  edt_NewAmount->SetAsCurrency(amount);
  edt_NewAmount->SetFocus();
}

void TAdjAmountDlg::edt_NewMinorAmountElpBtnClick(TObject*) {
  if (!figures_.HasMinor())
    return;
  Currency amount;
  if (!CalcAmountByFormula(figures_.Minor.Unit, amount, AppendDesc, FormulaDesc))
    return;
  edt_NewMinorAmount->SetAsCurrency(amount);
  edt_NewMinorAmount->SetFocus();
}

void TAdjAmountDlg::checkAmounts() const {
  // An increase is never limited by what remains.
  if (Amount() > figures_.Remainder())
    throw Exception(aadText(SAdjNegativeRemainder));
  const TMinorUnitRec& u = figures_.Minor;
  if (!figures_.HasMinor() || !u.Approx)
    return;
  // Compares the resulting new amounts, not the corrections. An exact factor needs no such test,
  // as typing in either unit recalculates the other.
  const Currency main = edt_NewAmount->GetAsCurrency(), minor = edt_NewMinorAmount->GetAsCurrency();
  // With either amount at zero the tolerance is not tested, so a line can be brought down to zero.
  if (main.isZero() || minor.isZero())
    return;
  // A deviation equal to the tolerance is still accepted.
  if (u.Deviation(main, minor) > u.Tolerance)
    throw Exception(aadText(SMinorUnitOutOfTolerance) + QStringLiteral("\r\r") +
                    aadText(SMinorUnitTolerance).arg(u.Tolerance));
}

void TAdjAmountDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Any result other than OK leaves CanClose as it came, so cancelling does not require valid
  // amounts.
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { checkAmounts(); });
}

// amount and minorAmount carry the correction in and out with the sign described above. minorUnit
// and formulaDesc are results alone: their incoming values are not used.
bool EditAdjAmountByDlg(int refKey, int lineKey, bool& appendDesc, QString& formulaDesc, int& minorUnit,
                        Currency& minorAmount, Currency& amount) {
  // Read before the dialog is run, so a missing referenced line raises without showing it.
  const TAdjAmountFigures figures = ReadAdjAmountFigures(refKey, lineKey);
  return RunDialog<TAdjAmountDlg>(
      [&](TAdjAmountDlg* d) {
        d->AppendDesc = appendDesc;
        d->Start(figures, amount, minorAmount);
      },
      [&](TAdjAmountDlg* d) {
        amount = d->Amount();
        minorAmount = d->MinorAmount();
        // The unit is reported just for a nonzero minor correction, so a minor amount of 0 goes
        // back with unit 0.
        minorUnit = d->Figures().HasMinor() && !minorAmount.isZero() ? d->Figures().Minor.Unit : 0;
        formulaDesc = d->FormulaDesc;
        appendDesc = d->AppendDesc;
      });
}
