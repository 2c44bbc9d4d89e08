/*
 * Asks for the dates, mode and statement balance of a discrepancy statement, checks them against
 * the stored lines and saves the result. ShowReconSaveDlg drives it all: it creates the form,
 * hands over the parameters, runs it modally and saves after an OK. CalcRems is the centre; it
 * sums the voucher and statement lines up to the two dates into four balance fields, which the
 * labels, the fill menu, the check on closing and the save all use. Those fields are good for the
 * dates they were computed with, so each path recomputes them before use.
 */
#include "treasury/reconciliation/ui/ReconSaveDlg.h"

#include "accounting/ledgers/ui/TransList.h"
#include "client/AccHU.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/reconciliation/ui/ReconUi_p.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReconParams.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/VivURParams.h"

VIVUR_DEFINE_CLASS(TReconSaveDlg, TForm, CreatableFactory<TReconSaveDlg>(), [](TClassBuilder<TReconSaveDlg>&) {})

const char* const SReconSaveMismatch =
    "مانده رخدادها پس از تاثير اقلام تصفيه نشده با مانده وارد شده به عنوان سطرهاي صورتحسابها مطابق نيست."
    "\r\rمانده ناشي از رخدادها: %s\rمانده سطرهاي صورتحسابها: %s";

namespace {

QString rsu(const char* s) { return QString::fromUtf8(s); }
// The texts break their lines with \r.
QString rsLines(QString s) { return s.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

constexpr int kSaveWidth = 520, kSaveHeight = 470;

const char* const kDebit = "بدهكار";
const char* const kCredit = "بستانكار";

// Zero is neither debit nor credit and gets no word.
QString kindWord(Currency v) { return v > Currency() ? rsu(kDebit) : v < Currency() ? rsu(kCredit) : QString(); }

}  // namespace

// Builds the form in code from top to bottom, with top as the running position, then wires the
// events. The parameters are not there yet, so nothing here may compute a balance; InitDialog must
// run before the form is shown.
void TReconSaveDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kSaveWidth, kSaveHeight);
  SetCaption(rsu("ذخيرهسازي صورت مغايرت (حاصل عمليات تصفيه)"));
  // The layout runs from right to left: captions take the 150 pixels up to right (510), and the
  // inputs end at field, 510 - 150 - 10 = 350.
  const int right = kSaveWidth - 10, capW = 150, field = right - capW - 10;
  int top = 12;
  auto caption = [&](const char* name, const char* text, int y) {
    auto* l = PlaceCaptioned<TLabel>(this, this, name, text, right - capW, y + 2, capW);
    l->SetAlignment(taRightJustify);
    return l;
  };
  caption("lbl_Date", "تاريخ صورت مغايرت:", top);
  edt_Date = PlaceControl<TZfdDateEdit>(this, this, "edt_Date", field - 110, top, 110, 24);
  top += 32;
  caption("lbl_ExtDate", "تاريخ صورتحساب:", top);
  edt_ExtDate = PlaceControl<TZfdDateEdit>(this, this, "edt_ExtDate", field - 110, top, 110, 24);
  top += 32;
  caption("lbl_Desc", "شرح:", top);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, top, field - 10, 24);
  top += 32;
  caption("lbl_BalRem", "ذخيرهسازي:", top);
  cb_BalRem = PlaceControl<TComboBox>(this, this, "cb_BalRem", field - 240, top, 240, 24);
  cb_BalRem->SetStyle(csDropDownList);
  // The order of the entries is part of the logic: ExpectedExtRem and CalcRems treat index 2 as
  // the reversed amounts, CheckBeforeSave skips the comparison at index 0, and SaveRecon stores
  // the index.
  for (const char* item : {"حاصل عمليات تصفيه", "صورت مغايرت", "صورت مغايرت از معكوس مبالغ"})
    cb_BalRem->Items()->Add(rsu(item));
  cb_BalRem->SetItemIndex(0);
  top += 40;
  // Each balance: its caption, the amount, its kind and (two of them) a sign.
  auto row = [&](const char* capName, const char* capText, const char* amount, const char* kind, const char* sign,
                 TLabel*& cap, TLabel*& a, TLabel*& k, TLabel** s) {
    cap = caption(capName, capText, top);
    cap->SetWidth(capW + 40);
    cap->SetLeft(right - capW - 40);
    a = PlaceControl<TLabel>(this, this, amount, field - 190, top + 2, 140, 20);
    a->SetAlignment(taLeftJustify);
    k = PlaceControl<TLabel>(this, this, kind, field - 260, top + 2, 64, 20);
    // Only a row that passes a place for it gets a sign label; the first balance has nothing
    // before it to be added to or taken from.
    if (s)
      *s = PlaceControl<TLabel>(this, this, sign, field - 30, top + 2, 20, 20);
    top += 26;
  };
  row("lbl_TransRemCap", "مانده رخدادها: ", "lbl_TransRem", "lbl_TransRemKind", nullptr, lbl_TransRemCap, lbl_TransRem,
      lbl_TransRemKind, nullptr);
  row("lbl_UncheckedTransRemCap", "مانده رخدادهاي تصفيه نشده: ", "lbl_UncheckedTransRem", "lbl_UncheckedTransRemKind",
      "lbl_UncheckedTransSign", lbl_UncheckedTransRemCap, lbl_UncheckedTransRem, lbl_UncheckedTransRemKind,
      &lbl_UncheckedTransSign);
  row("lbl_UncheckedExtTransRemCap", "مانده سطرهاي تصفيه نشده: ", "lbl_UncheckedExtTransRem",
      "lbl_UncheckedExtTransRemKind", "lbl_UncheckedExtTransSign", lbl_UncheckedExtTransRemCap,
      lbl_UncheckedExtTransRem, lbl_UncheckedExtTransRemKind, &lbl_UncheckedExtTransSign);
  btn_CalcRems = PlaceControl<TButton>(this, this, "btn_CalcRems", 10, top, 130, 26);
  btn_CalcRems->SetCaption(rsu("محاسبه ماندهها"));
  btn_CalcRems->OnClick = [this](TObject*) { RunDialogCheck([this] { CalcRems(); }); };
  top += 40;
  caption("lbl_ExtTransRem", "مانده سطرهاي صورتحسابها: ", top)->SetWidth(capW + 40);
  edt_ExtTransRem = PlaceControl<TZfdNumEdit>(this, this, "edt_ExtTransRem", field - 190, top, 150, 24);
  edt_ExtTransRem->SetCommaSep(true);
  cb_ExtTransRem = PlaceControl<TComboBox>(this, this, "cb_ExtTransRem", field - 290, top, 92, 24);
  cb_ExtTransRem->SetStyle(csDropDownList);
  // Debit must stay at index 0 and credit at 1, as fillAmount and EnteredExtRem use these
  // positions.
  cb_ExtTransRem->Items()->Add(rsu(kDebit));
  cb_ExtTransRem->Items()->Add(rsu(kCredit));
  cb_ExtTransRem->SetItemIndex(0);
  btn_ExtTransRem = PlaceControl<TButton>(this, this, "btn_ExtTransRem", 10, top, 26, 24);
  btn_ExtTransRem->SetCaption(QStringLiteral("..."));
  btn_ExtTransRem->SetHint(rsu("محاسبه مانده سطرهاي صورتحسابها"));
  btn_ExtTransRem->SetShowHint(true);
  ExtTransMenu = Create<TPopupMenu>(this);
  ExtTransMenu->SetName(QStringLiteral("ExtTransMenu"));
  mi_FillWithTranses = reconui::AddItem(this, ExtTransMenu, nullptr, "mi_FillWithTranses",
                                        rsu("محاسبه مانده با توجه به رخدادها"), nullptr, [this] {
                                          // The balances are computed afresh before the amount is
                                          // filled in, because the dates may have changed since
                                          // the last calculation. This entry offers the balance
                                          // expected from the voucher lines, the next one the
                                          // plain sum of the statement lines.
                                          RunDialogCheck([this] {
                                            CalcRems();
                                            fillAmount(ExpectedExtRem());
                                          });
                                        });
  mi_FillWithExtTranses = reconui::AddItem(this, ExtTransMenu, nullptr, "mi_FillWithExtTranses",
                                           rsu("محاسبه مانده با توجه به سطرهاي صورتحسابها"), nullptr, [this] {
                                             RunDialogCheck([this] {
                                               CalcRems();
                                               fillAmount(ExtTransRem);
                                             });
                                           });
  btn_ExtTransRem->OnClick = [this](TObject*) {
    // Opens the menu at the button's lower left corner, in screen coordinates.
    const QPoint at = btn_ExtTransRem->mapToGlobal(QPoint(0, btn_ExtTransRem->height()));
    ExtTransMenu->Popup(at.x(), at.y());
  };
  top += 36;
  PlaceCaptioned<TLabel>(this, this, "lbl_Note", "يادداشت", right - capW, top, capW)->SetAlignment(taRightJustify);
  top += 22;
  // The note takes the height that is left, less 48 pixels kept for the buttons.
  mem_Note = PlaceControl<TMemo>(this, this, "mem_Note", 10, top, kSaveWidth - 20, kSaveHeight - top - 48);
  AddOkCancel(this, kSaveWidth, kSaveHeight, btn_OK, btn_Cancel);
  // Both dates limit the sums and the mode decides a sign, so a change to any of them blanks the
  // shown balances until they are computed again.
  for (TZfdDateEdit* e : {edt_Date, edt_ExtDate})
    e->OnChange = [this](TObject*) { ClearRems(); };
  cb_BalRem->OnChange = [this](TObject*) { ClearRems(); };
  OnCloseQuery = [this](TObject*, bool& can) {
    // The check runs for OK alone, so Cancel closes the form whatever was entered. A failed check
    // sets can to false and keeps the form open with its input.
    if (ModalResult() == mrOk)
      can = RunDialogCheck([this] { CheckBeforeSave(); });
  };
  ClearRems();
}

// Keeps pointers to the parameters and to both definitions, so the caller's objects must outlive
// the dialog. They are read again by each calculation and by the save.
void TReconSaveDlg::InitDialog(int numKind, const TReconParams& params, TDateTime extDate, TDateTime date,
                               TDataSetDef* extDef, TDataSetDef* transDef) {
  numKind_ = numKind;
  params_ = &params;
  extDef_ = extDef;
  transDef_ = transDef;
  edt_Date->SetDate(date);
  edt_ExtDate->SetDate(extDate);
  edt_ExtTransRem->SetFracCount(params.CurrFracDigits);
  TAccCltApp* app = AccCltApp();
  const QString kindName = app ? app->GetClearingKindName(params.ClearingKind) : QString();
  // The four values go in by one arg call, so a percent sign within a currency or department name
  // is not taken for a placeholder.
  mem_Note->SetText(rsLines(rsu("نوع تصفيه: %1\rمبتني بر %2\rمحدوده عمليات: %3\r%4")
                                .arg(kindName, params.GetCurrencyText(), params.ArtParams().GetPeriodText(),
                                     params.ArtParams().GetDeptText())));
  ClearRems();
}

// Gives the from and where parts without a select list, ending inside the where clause so that
// callers can append further AND conditions. The cleared state is left out on purpose of use:
// CalcRems needs the sum both with and without it.
QString TReconSaveDlg::TransFromWhere() const {
  const TDateTime date = edt_Date->GetDate();
  // An empty date has a whole part of 0 or less and is refused here, before any query is built on
  // it.
  if (int(date) <= 0)
    throw Exception(rsu("تاريخ صورت مغايرت تعيين نشده است."));
  QString sql = QStringLiteral("from %1 inner join _Arts on (tr_EffArtKey = art_Key) ")
                    .arg(params_->ArtParams().GetTransesBySWSource());
  // The filter's conditions may name account or detail columns, so the tables those need are
  // joined and no others.
  const int flags = TTransListBaseDD_DM::JoinFlagsOfFilter(params_->TransFilter());
  if (flags & tjAccs)
    sql += QStringLiteral("inner join _Accs ac on (tr_AccKey = acc_Key) ");
  // The flags of the five levels are neighbouring bits: level 3 tests tjDet1 << 2 and joins _Dets
  // as d3 on tr_Det3Key. The outer join keeps lines that have no detail at that level.
  for (int level = 1; level <= 5; ++level)
    if (flags & (tjDet1 << (level - 1)))
      sql += QStringLiteral("left outer join _Dets d%1 on d%1.det_Key = tr_Det%1Key ").arg(level);
  sql += ArtJoinsSQL(flags);
  // The date as a stored date, whatever calendar the user's dates show in.
  QString where = QStringLiteral("(art_Date <= %1)").arg(TVivURParams::SqlDate(date));
  QString lines;
  params_->AddTransWhere(transDef_, lines);
  TOrvaVQParams::AddAndCondition(where, lines);
  return sql + QStringLiteral("where ") + where;
}

// The statement side of TransFromWhere, with its own date. It too ends inside the where clause,
// ready for the uncleared condition.
QString TReconSaveDlg::ExtFromWhere() const {
  const TDateTime date = edt_ExtDate->GetDate();
  if (int(date) <= 0)
    throw Exception(rsu("تاريخ صورتحساب تعيين نشده است."));
  QString where = QStringLiteral("(etr_Date <= %1)").arg(TVivURParams::SqlDate(date));
  QString lines;
  params_->AddExtWhere(extDef_, lines);
  TOrvaVQParams::AddAndCondition(where, lines);
  return QStringLiteral("from _ExtTranses inner join _ExtBatches on etr_BatchKey = eb_Key where ") + where;
}

// Runs one aggregate query on the application's shared request data set, so calls must follow one
// another and not overlap.
Currency TReconSaveDlg::sum(const QString& expr, const QString& fromWhere) const {
  // The sum is declared an amount: it arrives at its scale on every
  // database; no row or a null sum is 0.
  TOrvaCDS* ds = AccCltApp()->ReqCDS();
  ds->Close();
  ds->Params().Clear();
  const QStringList amounts = ds->AmountColumns;
  // Closes the data set and puts its amount columns back on every way out, also when Open throws.
  // The returned value is read before this runs, while the row is still there.
  struct Restore {
    TOrvaCDS* d;
    QStringList amounts;
    ~Restore() {
      d->Close();
      d->AmountColumns = amounts;
    }
  } restore{ds, amounts};
  ds->AmountColumns = QStringList{QStringLiteral("SumRem")};
  // The where text is joined on after arg has done its work, so a percent sign in a filter is left
  // as it is.
  ds->CommandText = QStringLiteral("Sum(%1) as SumRem ").arg(expr) + fromWhere;
  ds->Open();
  TField* f = ds->FindField(QStringLiteral("SumRem"));
  return ds->IsEmpty() || !f || f->IsNull() ? Currency() : f->AsCurrency();
}

// Shows the size without its sign and lets the word carry it: -250 appears as 250 with the credit
// word.
void TReconSaveDlg::showRem(TLabel* amount, TLabel* kind, Currency value) const {
  amount->SetCaption(reconui::MoneyText(value < Currency() ? -value : value, params_->CurrFracDigits));
  kind->SetCaption(kindWord(value));
}

void TReconSaveDlg::CalcRems() {
  // Both texts are built first, so a missing date throws before any query runs or any balance
  // changes.
  const QString trans = TransFromWhere(), ext = ExtFromWhere();
  QString deb = QStringLiteral("tr_Deb"), cre = QStringLiteral("tr_Cre");
  // In another currency the amount may be an expression of the definition and not a stored column.
  // Its SQL is used when there is one, the plain field name otherwise.
  if (!params_->MainCurr) {
    auto expr = [this](const char* name) {
      const TDDField* f = transDef_ ? transDef_->FindField(QString::fromLatin1(name)) : nullptr;
      return f && !f->SQLExpr.isEmpty() ? f->SQLExpr : QString::fromLatin1(name);
    };
    deb = expr("tr_CurrDeb");
    cre = expr("tr_CurrCre");
  }
  // Picks the bit of this clearing kind: kind 3 gives 1 << 3 = 8, and lines whose marks lack 8 are
  // the uncleared ones.
  const QString unchecked = QStringLiteral(" AND tr_CheckMarks & %1 = 0").arg(1 << params_->ClearingKind);
  TransRem = sum(deb + QStringLiteral(" - ") + cre, trans);
  UncheckedTransRem = sum(deb + QStringLiteral(" - ") + cre, trans + unchecked);
  ExtTransRem = sum(QStringLiteral("etr_Deb - etr_Cre"), ext);
  UncheckedExtTransRem = sum(QStringLiteral("etr_Deb - etr_Cre"), ext + QStringLiteral(" AND etr_Checked = 0"));
  showRem(lbl_TransRem, lbl_TransRemKind, TransRem);
  showRem(lbl_UncheckedTransRem, lbl_UncheckedTransRemKind, UncheckedTransRem);
  showRem(lbl_UncheckedExtTransRem, lbl_UncheckedExtTransRemKind, UncheckedExtTransRem);
  // The labels show sizes without signs, so the sign between them must make up for that. With
  // balances of -100 and 30 the difference is -130, which is 100 + 30 in size, hence a plus when
  // the two signs differ.
  const bool oneNegative = (TransRem < Currency()) != (UncheckedTransRem < Currency());
  lbl_UncheckedTransSign->SetCaption(oneNegative ? QStringLiteral("+") : QStringLiteral("-"));
  const bool extOneNegative = (TransRem < Currency()) != (UncheckedExtTransRem < Currency());
  // Uncleared statement lines are added in the normal modes, so equal signs give a plus; in the
  // reversed mode they are subtracted and the rule turns round.
  const bool plus = cb_BalRem->ItemIndex() == 2 ? extOneNegative : !extOneNegative;
  lbl_UncheckedExtTransSign->SetCaption(plus ? QStringLiteral("+") : QStringLiteral("-"));
  // Enabled captions mark the balances as current; ClearRems greys them again.
  for (TLabel* l : {lbl_TransRemCap, lbl_UncheckedTransRemCap, lbl_UncheckedExtTransRemCap})
    l->SetEnabled(true);
}

// Blanks the labels and greys their captions, but leaves the balance fields with their last
// values. Code that uses the fields must therefore run CalcRems first and not judge by the labels.
void TReconSaveDlg::ClearRems() {
  for (TLabel* l : {lbl_TransRemCap, lbl_UncheckedTransRemCap, lbl_UncheckedExtTransRemCap})
    l->SetEnabled(false);
  for (TLabel* l :
       {lbl_TransRem, lbl_TransRemKind, lbl_UncheckedTransRem, lbl_UncheckedTransRemKind, lbl_UncheckedTransSign,
        lbl_UncheckedExtTransRem, lbl_UncheckedExtTransRemKind, lbl_UncheckedExtTransSign})
    l->SetCaption(QString());
}

// Takes the uncleared voucher lines out of the books and brings in the uncleared statement lines.
// Balances of 1000, 300 and 50 give 1000 - 300 + 50 = 750, or 650 when the statement's amounts are
// reversed. Relies on the last CalcRems.
Currency TReconSaveDlg::ExpectedExtRem() const {
  const Currency books = TransRem - UncheckedTransRem;
  return cb_BalRem->ItemIndex() == 2 ? books - UncheckedExtTransRem : books + UncheckedExtTransRem;
}

// Joins the amount and the debit or credit choice into one signed value, credit being negative, as
// in the computed balances.
Currency TReconSaveDlg::EnteredExtRem() const {
  const Currency v = edt_ExtTransRem->GetAsPercent();
  return cb_ExtTransRem->ItemIndex() == 1 ? -v : v;
}

// The reverse of EnteredExtRem: -250 becomes 250 with credit chosen, and zero is shown as debit.
void TReconSaveDlg::fillAmount(Currency value) {
  edt_ExtTransRem->SetAsPercent(value < Currency() ? -value : value);
  cb_ExtTransRem->SetItemIndex(value < Currency() ? 1 : 0);
}

void TReconSaveDlg::CheckBeforeSave() {
  // Runs even in the mode that compares nothing, because SaveRecon stores the balances it leaves
  // behind.
  CalcRems();
  // In the first mode, or with nothing chosen (-1), the entered balance need not match; a negative
  // amount is still refused.
  if (cb_BalRem->ItemIndex() <= 0) {
    if (edt_ExtTransRem->GetAsPercent() < Currency())
      Abort();
    return;
  }
  // Both sides are signed, so the right amount with the wrong debit or credit choice is a mismatch
  // too.
  const Currency expected = ExpectedExtRem(), entered = EnteredExtRem();
  if (expected == entered)
    return;
  auto text = [this](Currency v) {
    const QString word = kindWord(v);
    return reconui::MoneyText(v < Currency() ? -v : v, params_->CurrFracDigits) +
           (word.isEmpty() ? QString() : QStringLiteral(" ") + word);
  };
  throw Exception(rsLines(rsu(SReconSaveMismatch).replace(QStringLiteral("%s"), QStringLiteral("%1")))
                      .arg(text(expected), text(entered)));
}

// Expects CheckBeforeSave to have passed just before, as the stored balances come from its
// CalcRems. The two SQL texts are built again from the form and narrowed to uncleared lines, the
// ones the statement is made of.
void TReconSaveDlg::SaveRecon() {
  TAccCltApp::TReconciliation r;
  r.AccKey = params_->AccKey;
  r.DetKey = params_->DetKey;
  r.MainCurr = params_->MainCurr;
  // The main currency is stored as unit 0, whatever unit the parameters still hold.
  r.CurrUnit = params_->MainCurr ? 0 : params_->CurrUnit;
  r.BitNum = params_->ClearingKind;
  r.SQL = TransFromWhere() + QStringLiteral(" AND tr_CheckMarks & %1 = 0").arg(1 << params_->ClearingKind);
  r.XSQL = ExtFromWhere() + QStringLiteral(" AND etr_Checked = 0");
  r.FNI = QString::number(numKind_);
  // Going through int drops the time of day, so whole dates are stored.
  r.Date = TDateTime(int(edt_Date->GetDate()));
  r.XDate = TDateTime(int(edt_ExtDate->GetDate()));
  r.Desc = edt_Desc->GetText();
  // No selection (-1) is stored as 0, the same mode CheckBeforeSave takes it for.
  r.BalRem = Currency(std::max(0, cb_BalRem->ItemIndex()));
  r.Rem = TransRem;
  r.XRem = EnteredExtRem();
  r.URem = UncheckedTransRem;
  r.UXRem = UncheckedExtTransRem;
  r.Note = mem_Note->GetText();
  AccCltApp()->SaveReconciliation(r);
}

bool TReconSaveDlg::ShowReconSaveDlg(int numKind, const TReconParams& params, TDateTime extDate, TDateTime date,
                                     TDataSetDef* extDef, TDataSetDef* transDef) {
  auto* dlg = Create<TReconSaveDlg>(nullptr);
  // Frees the form on each way out, including an exception from the save. It lives past ShowModal
  // because SaveRecon still reads its controls.
  struct Guard {
    TReconSaveDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->InitDialog(numKind, params, extDate, date, extDef, transDef);
  if (dlg->ShowModal() != mrOk)
    return false;
  dlg->SaveRecon();
  // Reached only when the save has returned without an exception, so true means the statement was
  // handed over for storing.
  return true;
}
