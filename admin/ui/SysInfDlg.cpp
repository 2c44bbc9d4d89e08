/*
 * Edits one TSysInfRec, the settings of a company's database, in a dialog of several pages.
 * LoadFrom keeps the pointer to the caller's record and copies its values into the controls; it
 * must run before the dialog is closed with OK, since SaveTo works through that pointer.
 * FormCloseQuery calls SaveTo on OK, and an exception from there becomes a message that keeps the
 * dialog open. The two calendar check boxes change how the start date and the wage year are shown,
 * and their handlers also serve LoadFrom, which sets the calendar first and the value after it.
 */
#include "admin/ui/SysInfDlg.h"

#include "admin/ui/AdminForms.h"
#include "admin/ui/AdminMainForm.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "core/SolarDate.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"

#include <QValidator>
#include <cmath>

// The strings are the names under which members and handlers are registered for the form, so
// renaming a C++ member does not change them; a new control needs its own line here besides its
// declaration.
VIVUR_DEFINE_CLASS(TSysInfDlg, TForm, CreatableFactory<TSysInfDlg>(), [](TClassBuilder<TSysInfDlg>& b) {
  using D = TSysInfDlg;
  b.MemberField("pc_SysInf", &D::pc_SysInf);
  b.MemberField("ts_General", &D::ts_General);
  b.MemberField("ts_Accs", &D::ts_Accs);
  b.MemberField("ts_Dets", &D::ts_Dets);
  b.MemberField("ts_Arts", &D::ts_Arts);
  b.MemberField("ts_Mats", &D::ts_Mats);
  b.MemberField("ts_ICs", &D::ts_ICs);
  b.MemberField("ts_GeoLocs", &D::ts_GeoLocs);
  b.MemberField("ts_Sales", &D::ts_Sales);
  b.MemberField("ts_Wage", &D::ts_Wage);
  b.MemberField("lbl_CompanyName", &D::lbl_CompanyName);
  b.MemberField("lbl_CompanyOtherName", &D::lbl_CompanyOtherName);
  b.MemberField("lbl_Group", &D::lbl_Group);
  b.MemberField("lbl_StartDate", &D::lbl_StartDate);
  b.MemberField("lbl_MainCurr", &D::lbl_MainCurr);
  b.MemberField("lbl_WeekEndHolidays", &D::lbl_WeekEndHolidays);
  b.MemberField("edt_CompanyName", &D::edt_CompanyName);
  b.MemberField("edt_CompanyOtherName", &D::edt_CompanyOtherName);
  b.MemberField("edt_Group", &D::edt_Group);
  b.MemberField("edt_StartDate", &D::edt_StartDate);
  b.MemberField("cb_StartDateIsLatin", &D::cb_StartDateIsLatin);
  b.MemberField("cb_MainCurr", &D::cb_MainCurr);
  b.MemberField("cb_WeekEndHolidays", &D::cb_WeekEndHolidays);
  b.MemberField("lbl_AccMainLevel", &D::lbl_AccMainLevel);
  b.MemberField("lbl_AccRootDigitCount", &D::lbl_AccRootDigitCount);
  b.MemberField("lbl_AccDefaultLevelCount", &D::lbl_AccDefaultLevelCount);
  // A heading shared by two edits: SaveTo puts its caption before the label of the main and of the
  // detail digit count when it reports a wrong value.
  b.MemberField("lbl_AccDefaultNumDigitCount", &D::lbl_AccDefaultNumDigitCount);
  b.MemberField("lbl_AccDefaultMainNumDigitCount", &D::lbl_AccDefaultMainNumDigitCount);
  b.MemberField("lbl_AccDefaultDetNumDigitCount", &D::lbl_AccDefaultDetNumDigitCount);
  b.MemberField("edt_AccMainLevel", &D::edt_AccMainLevel);
  b.MemberField("edt_AccRootDigitCount", &D::edt_AccRootDigitCount);
  b.MemberField("edt_AccDefaultLevelCount", &D::edt_AccDefaultLevelCount);
  b.MemberField("edt_AccDefaultMainNumDigitCount", &D::edt_AccDefaultMainNumDigitCount);
  b.MemberField("edt_AccDefaultDetNumDigitCount", &D::edt_AccDefaultDetNumDigitCount);
  b.MemberField("lbl_DetRootDigitCount", &D::lbl_DetRootDigitCount);
  b.MemberField("lbl_DetDefaultLevelCount", &D::lbl_DetDefaultLevelCount);
  b.MemberField("lbl_DetDigitCountHead", &D::lbl_DetDigitCountHead);
  b.MemberField("lbl_DetDefaultDigitCount", &D::lbl_DetDefaultDigitCount);
  b.MemberField("edt_DetRootDigitCount", &D::edt_DetRootDigitCount);
  b.MemberField("edt_DetDefaultLevelCount", &D::edt_DetDefaultLevelCount);
  b.MemberField("edt_DetDefaultDigitCount", &D::edt_DetDefaultDigitCount);
  b.MemberField("cb_ResetArtNumEachYear", &D::cb_ResetArtNumEachYear);
  b.MemberField("cb_FinalizeArtOrder", &D::cb_FinalizeArtOrder);
  b.MemberField("cb_AllowEmptyDraftArts", &D::cb_AllowEmptyDraftArts);
  b.MemberField("cb_UnitsInTotal", &D::cb_UnitsInTotal);
  b.MemberField("cb_CurrsInTotal", &D::cb_CurrsInTotal);
  b.MemberField("cb_KeepAuxTransOrder", &D::cb_KeepAuxTransOrder);
  b.MemberField("rg_NewArtsOperational", &D::rg_NewArtsOperational);
  b.MemberField("lbl_MatRootDigitCount", &D::lbl_MatRootDigitCount);
  b.MemberField("lbl_MatDefaultLevelCount", &D::lbl_MatDefaultLevelCount);
  b.MemberField("lbl_MatDigitCountHead", &D::lbl_MatDigitCountHead);
  b.MemberField("lbl_MatDefaultDigitCount", &D::lbl_MatDefaultDigitCount);
  b.MemberField("edt_MatRootDigitCount", &D::edt_MatRootDigitCount);
  b.MemberField("edt_MatDefaultLevelCount", &D::edt_MatDefaultLevelCount);
  b.MemberField("edt_MatDefaultDigitCount", &D::edt_MatDefaultDigitCount);
  b.MemberField("lbl_ICRootDigitCount", &D::lbl_ICRootDigitCount);
  b.MemberField("lbl_ICDefaultLevelCount", &D::lbl_ICDefaultLevelCount);
  b.MemberField("lbl_ICDigitCountHead", &D::lbl_ICDigitCountHead);
  b.MemberField("lbl_ICDefaultDigitCount", &D::lbl_ICDefaultDigitCount);
  b.MemberField("edt_ICRootDigitCount", &D::edt_ICRootDigitCount);
  b.MemberField("edt_ICDefaultLevelCount", &D::edt_ICDefaultLevelCount);
  b.MemberField("edt_ICDefaultDigitCount", &D::edt_ICDefaultDigitCount);
  b.MemberField("lbl_GLRootDigitCount", &D::lbl_GLRootDigitCount);
  b.MemberField("lbl_GLDefaultLevelCount", &D::lbl_GLDefaultLevelCount);
  b.MemberField("lbl_GLDigitCountHead", &D::lbl_GLDigitCountHead);
  b.MemberField("lbl_GLDefaultDigitCount", &D::lbl_GLDefaultDigitCount);
  b.MemberField("edt_GLRootDigitCount", &D::edt_GLRootDigitCount);
  b.MemberField("edt_GLDefaultLevelCount", &D::edt_GLDefaultLevelCount);
  b.MemberField("edt_GLDefaultDigitCount", &D::edt_GLDefaultDigitCount);
  b.MemberField("cb_AllowCustICMismatch", &D::cb_AllowCustICMismatch);
  b.MemberField("cb_CheckCustCreInPreArts", &D::cb_CheckCustCreInPreArts);
  b.MemberField("lbl_LastManInvoiceSeries", &D::lbl_LastManInvoiceSeries);
  b.MemberField("lbl_LastManInvoiceNum", &D::lbl_LastManInvoiceNum);
  b.MemberField("lbl_CheckCustCre", &D::lbl_CheckCustCre);
  b.MemberField("edt_LastManInvoiceSeries", &D::edt_LastManInvoiceSeries);
  b.MemberField("edt_LastManInvoiceNum", &D::edt_LastManInvoiceNum);
  b.MemberField("clb_CheckCustCre", &D::clb_CheckCustCre);
  b.MemberField("cb_WDateIsLatin", &D::cb_WDateIsLatin);
  b.MemberField("lbl_WBaseYear", &D::lbl_WBaseYear);
  b.MemberField("lbl_WBaseMonth", &D::lbl_WBaseMonth);
  b.MemberField("lbl_OrgUnits", &D::lbl_OrgUnits);
  b.MemberField("edt_WBaseYear", &D::edt_WBaseYear);
  b.MemberField("cb_WBaseMonth", &D::cb_WBaseMonth);
  b.MemberField("lbl_OURootDigitCount", &D::lbl_OURootDigitCount);
  b.MemberField("lbl_OUDefaultLevelCount", &D::lbl_OUDefaultLevelCount);
  b.MemberField("lbl_OUDigitCountHead", &D::lbl_OUDigitCountHead);
  b.MemberField("lbl_OUDefaultDigitCount", &D::lbl_OUDefaultDigitCount);
  b.MemberField("edt_OURootDigitCount", &D::edt_OURootDigitCount);
  b.MemberField("edt_OUDefaultLevelCount", &D::edt_OUDefaultLevelCount);
  b.MemberField("edt_OUDefaultDigitCount", &D::edt_OUDefaultDigitCount);
  b.MemberField("btn_OK", &D::btn_OK);
  b.MemberField("btn_Cancel", &D::btn_Cancel);
  b.Method("FormCreate", &D::FormCreate);
  b.Method("cb_StartDateIsLatinClick", &D::cb_StartDateIsLatinClick);
  b.Method("cb_WDateIsLatinClick", &D::cb_WDateIsLatinClick);
  b.Method("FormCloseQuery", &D::FormCloseQuery);
})

namespace {

// Declared noreturn because SaveTo uses it as a plain statement and relies on not going past it
// with an empty name or date.
[[noreturn]] void notSpecified(const char* field) { throw Exception(FormatV(u(SNotSpecifiedFmt), u(field))); }

// A code shape takes one digit from 1 to 9; the message names the field by
// its caption.
int codeShape(const TZfdNumEdit* edit, const QString& caption) {
  const int v = edit->GetAsInteger();
  // Both ends are allowed: 1 and 9 pass, 0 and 10 throw. The exception leaves SaveTo before the
  // caller's record is touched.
  if (v < 1 || v > 9)
    throw Exception(FormatV(u(SRangeFmt), caption, 1, 9));
  return v;
}

// Taking the name from the label keeps the message in step with what the user sees on the page.
int codeShape(const TZfdNumEdit* edit, const TLabel* label) { return codeShape(edit, label->Caption()); }

// The digits of one level: the heading, a blank and the field's own label.
int codeShape(const TZfdNumEdit* edit, const TLabel* heading, const TLabel* label) {
  return codeShape(edit, heading->Caption() + QLatin1Char(' ') + label->Caption());
}

// One typed digit. A value the dialog is given (one read from the
// database) is shown whole, so that one out of range is refused by name
// instead of being cut to its first digit.
class TOneDigitValidator : public QValidator {
 public:
  // The edit is the validator's QObject parent and deletes it; QLineEdit::setValidator does not
  // take ownership by itself.
  explicit TOneDigitValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {}
  State validate(QString& input, int&) const override {
    // Only the length is compared, not the characters or the range. One character or none passes;
    // a longer input passes as long as it does not exceed the edit's text, so "12" is accepted
    // against a two-character text and refused against a one-character one. The range from 1 to 9
    // is left to codeShape.
    return input.size() <= 1 || input.size() <= edit_->text().size() ? Acceptable : Invalid;
  }

 private:
  QLineEdit* edit_;
};

}  // namespace

QStringList TSysInfDlg::DfmResources() const { return {AdminFormText("TSysInfDlg")}; }

std::vector<TZfdNumEdit*> TSysInfDlg::codeShapeEdits() const {
  // These are the same twenty edits that SaveTo passes to codeShape, so a new digit or level count
  // has to be added in both places. The wage year and the invoice numbers are left out because
  // they may need more than one digit.
  return {edt_AccMainLevel,       edt_AccRootDigitCount,    edt_AccDefaultLevelCount, edt_AccDefaultMainNumDigitCount,
          edt_AccDefaultDetNumDigitCount, edt_DetRootDigitCount, edt_DetDefaultLevelCount, edt_DetDefaultDigitCount,
          edt_MatRootDigitCount,  edt_MatDefaultLevelCount, edt_MatDefaultDigitCount, edt_ICRootDigitCount,
          edt_ICDefaultLevelCount, edt_ICDefaultDigitCount, edt_GLRootDigitCount,   edt_GLDefaultLevelCount,
          edt_GLDefaultDigitCount, edt_OURootDigitCount,    edt_OUDefaultLevelCount,  edt_OUDefaultDigitCount};
}

void TSysInfDlg::FormCreate(TObject*) {
  // The edits must already be bound to their members here, since the loop uses the pointers
  // without a test.
  for (TZfdNumEdit* edit : codeShapeEdits())
    edit->setValidator(new TOneDigitValidator(edit));
  // Gives the month list its items before LoadFrom selects one of them.
  RebuildWageMonths();
}

void TSysInfDlg::LoadFrom(TAdminMainForm* window, TSysInfRec* rec, const QString& dbName) {
  // The pointer is kept, not a copy: SaveTo reads the old values from it and writes the new ones
  // back, so the record has to live until the dialog has closed.
  rec_ = rec;
  // Without a window the currency list is not filled here. SaveTo leaves MainCurr unchanged when
  // no currency is selected.
  if (window)
    window->FillCurrencies(dbName, cb_MainCurr, rec->MainCurr);
  edt_CompanyName->SetText(rec->Name);
  edt_CompanyOtherName->SetText(rec->OtherName);
  edt_Group->SetText(rec->Group);
  cb_UnitsInTotal->SetChecked(rec->UnitsInTotal);
  cb_CurrsInTotal->SetChecked(rec->CurrsInTotal);

  cb_StartDateIsLatin->SetChecked(!rec->StartDateIsFarsi);
  // Called directly so that the edit is in the record's calendar before the date goes in. Whatever
  // the handler converts from an earlier text is overwritten just below.
  cb_StartDateIsLatinClick(cb_StartDateIsLatin);
  // Zero stands for no start date and is shown as an empty edit, not converted to a calendar day.
  // Other dates are stored as TDateTime whatever the calendar, so a Farsi one is converted for
  // display here and back in SaveTo.
  if (rec->StartDate == 0)
    edt_StartDate->SetText(QString());
  else
    edt_StartDate->SetCalendarDate(rec->StartDateIsFarsi ? DateTimeToSolar(rec->StartDate) : double(rec->StartDate));

  cb_ResetArtNumEachYear->SetChecked(rec->ResetArtNumEachYear);
  cb_FinalizeArtOrder->SetChecked(rec->FinalizeArtOrder);
  // Item 1 means true. SaveTo tests for exactly 1, so item 0 and no selection both read back as
  // false.
  rg_NewArtsOperational->SetItemIndex(rec->NewArtsOperational ? 1 : 0);
  cb_AllowEmptyDraftArts->SetChecked(rec->AllowEmptyDraftArts);
  cb_KeepAuxTransOrder->SetChecked(rec->KeepAuxTransOrder);

  edt_AccMainLevel->SetAsInteger(rec->AccMainLevel);
  edt_AccRootDigitCount->SetAsInteger(rec->AccRootDigitCount);
  edt_AccDefaultLevelCount->SetAsInteger(rec->AccDefaultLevelCount);
  edt_AccDefaultMainNumDigitCount->SetAsInteger(rec->AccDefaultMainNumDigitCount);
  edt_AccDefaultDetNumDigitCount->SetAsInteger(rec->AccDefaultDetNumDigitCount);
  edt_DetRootDigitCount->SetAsInteger(rec->DetRootDigitCount);
  edt_DetDefaultLevelCount->SetAsInteger(rec->DetDefaultLevelCount);
  edt_DetDefaultDigitCount->SetAsInteger(rec->DetDefaultDigitCount);
  edt_MatRootDigitCount->SetAsInteger(rec->MatRootDigitCount);
  edt_MatDefaultLevelCount->SetAsInteger(rec->MatDefaultLevelCount);
  edt_MatDefaultDigitCount->SetAsInteger(rec->MatDefaultDigitCount);
  edt_ICRootDigitCount->SetAsInteger(rec->ICRootDigitCount);
  edt_ICDefaultLevelCount->SetAsInteger(rec->ICDefaultLevelCount);
  edt_ICDefaultDigitCount->SetAsInteger(rec->ICDefaultDigitCount);
  // The GL controls stand for the record's GeoLoc fields, as the OU controls further down stand
  // for its OrgUnit fields.
  edt_GLRootDigitCount->SetAsInteger(rec->GeoLocRootDigitCount);
  edt_GLDefaultLevelCount->SetAsInteger(rec->GeoLocDefaultLevelCount);
  edt_GLDefaultDigitCount->SetAsInteger(rec->GeoLocDefaultDigitCount);

  cb_AllowCustICMismatch->SetChecked(rec->AllowCustICMismatch);
  cb_CheckCustCreInPreArts->SetChecked(rec->CheckCustCreInPreArts);
  edt_LastManInvoiceSeries->SetAsInteger(rec->LastManInvoiceSeries);
  edt_LastManInvoiceNum->SetAsInteger(rec->LastManInvoiceNum);
  // The int is used as a set of bits. Going through an unsigned type treats the top bit like the
  // others, and SaveTo casts the bits back to int.
  clb_CheckCustCre->SetCheckedBits(quint32(rec->CheckCustCre));

  cb_WDateIsLatin->SetChecked(rec->WDateIsLatin);
  // Must come before the year and the month are set. The handler may shift a year left in the edit
  // and it rebuilds the month list, while the record's own year already belongs to its calendar
  // and must not be shifted.
  cb_WDateIsLatinClick(cb_WDateIsLatin);
  edt_WBaseYear->SetDigitShape(rec->WDateIsLatin ? dsLatin : dsNeutral);
  edt_WBaseYear->SetAsInteger(rec->WBaseYear);
  // The month is stored as a list index counted from 0, so 0 selects the first month of whichever
  // calendar is shown.
  cb_WBaseMonth->SetItemIndex(rec->WBaseMonth);
  edt_OURootDigitCount->SetAsInteger(rec->OrgUnitRootDigitCount);
  edt_OUDefaultLevelCount->SetAsInteger(rec->OrgUnitDefaultLevelCount);
  edt_OUDefaultDigitCount->SetAsInteger(rec->OrgUnitDefaultDigitCount);
  cb_WeekEndHolidays->SetItemIndex(rec->WeekEndHolidays);
}

void TSysInfDlg::SaveTo() {
  // Checked on a copy: the record changes only when every entry passes.
  TSysInfRec r = *rec_;
  const int curr = cb_MainCurr->ItemIndex();
  // The item's object slot carries a number, not the address of an object, hence the cast through
  // intptr_t. With no selection the copy keeps the MainCurr it took from the record.
  if (curr >= 0)
    r.MainCurr = int(reinterpret_cast<intptr_t>(cb_MainCurr->Items()->Objects(curr)));

  r.Name = edt_CompanyName->GetText().trimmed();
  // Tested after trimming, so a name made of blanks counts as missing.
  if (r.Name.isEmpty())
    notSpecified(SCompanyNameField);
  r.OtherName = edt_CompanyOtherName->GetText().trimmed();
  r.Group = edt_Group->GetText().trimmed();
  r.UnitsInTotal = cb_UnitsInTotal->Checked();
  r.CurrsInTotal = cb_CurrsInTotal->Checked();

  r.StartDateIsFarsi = !cb_StartDateIsLatin->Checked();
  // The value is a day number in the calendar the edit shows, so the flag above decides how it is
  // read below. The floor drops a time of day: 0.5 becomes 0 and is refused as no date.
  const double date = std::floor(edt_StartDate->GetCalendarDate());
  if (date == 0)
    notSpecified(SStartDateField);
  if (r.StartDateIsFarsi) {
    // Six months of 31 days and five of 30 make 336, so day 366 is 30 Esfand, a day found in leap
    // years alone. As a start date it would have no counterpart in the other years.
    if (SolarDayOfYear(date) == 366)
      throw Exception(u(SEsfand30Refused));
    r.StartDate = SolarToDateTime(date);
  } else {
    int year = 0, month = 0, day = 0;
    DecodeDate(TDateTime(date), year, month, day);
    // The Gregorian counterpart of the check above: 28 February passes, and 29 February is refused
    // because common years lack it.
    if (month == 2 && day > 28)
      throw Exception(u(SFebruary29Refused));
    r.StartDate = TDateTime(date);
  }

  r.ResetArtNumEachYear = cb_ResetArtNumEachYear->Checked();
  r.FinalizeArtOrder = cb_FinalizeArtOrder->Checked();
  r.NewArtsOperational = rg_NewArtsOperational->ItemIndex() == 1;
  r.AllowEmptyDraftArts = cb_AllowEmptyDraftArts->Checked();
  r.KeepAuxTransOrder = cb_KeepAuxTransOrder->Checked();

  // The first value out of range throws, so the message names one field at a time, in the order of
  // these calls. Assignments already made went into the local copy and are lost with it.
  r.AccMainLevel = codeShape(edt_AccMainLevel, lbl_AccMainLevel);
  r.AccRootDigitCount = codeShape(edt_AccRootDigitCount, lbl_AccRootDigitCount);
  r.AccDefaultLevelCount = codeShape(edt_AccDefaultLevelCount, lbl_AccDefaultLevelCount);
  // Two labels are passed because the label beside the edit names just its part; the heading tells
  // which digit counts are meant.
  r.AccDefaultMainNumDigitCount =
      codeShape(edt_AccDefaultMainNumDigitCount, lbl_AccDefaultNumDigitCount, lbl_AccDefaultMainNumDigitCount);
  r.AccDefaultDetNumDigitCount =
      codeShape(edt_AccDefaultDetNumDigitCount, lbl_AccDefaultNumDigitCount, lbl_AccDefaultDetNumDigitCount);
  r.DetRootDigitCount = codeShape(edt_DetRootDigitCount, lbl_DetRootDigitCount);
  r.DetDefaultLevelCount = codeShape(edt_DetDefaultLevelCount, lbl_DetDefaultLevelCount);
  r.DetDefaultDigitCount = codeShape(edt_DetDefaultDigitCount, lbl_DetDigitCountHead, lbl_DetDefaultDigitCount);
  r.MatRootDigitCount = codeShape(edt_MatRootDigitCount, lbl_MatRootDigitCount);
  r.MatDefaultLevelCount = codeShape(edt_MatDefaultLevelCount, lbl_MatDefaultLevelCount);
  r.MatDefaultDigitCount = codeShape(edt_MatDefaultDigitCount, lbl_MatDigitCountHead, lbl_MatDefaultDigitCount);
  r.ICRootDigitCount = codeShape(edt_ICRootDigitCount, lbl_ICRootDigitCount);
  r.ICDefaultLevelCount = codeShape(edt_ICDefaultLevelCount, lbl_ICDefaultLevelCount);
  r.ICDefaultDigitCount = codeShape(edt_ICDefaultDigitCount, lbl_ICDigitCountHead, lbl_ICDefaultDigitCount);
  r.GeoLocRootDigitCount = codeShape(edt_GLRootDigitCount, lbl_GLRootDigitCount);
  r.GeoLocDefaultLevelCount = codeShape(edt_GLDefaultLevelCount, lbl_GLDefaultLevelCount);
  r.GeoLocDefaultDigitCount = codeShape(edt_GLDefaultDigitCount, lbl_GLDigitCountHead, lbl_GLDefaultDigitCount);

  r.AllowCustICMismatch = cb_AllowCustICMismatch->Checked();
  r.CheckCustCreInPreArts = cb_CheckCustCreInPreArts->Checked();
  r.LastManInvoiceSeries = edt_LastManInvoiceSeries->GetAsInteger();
  r.LastManInvoiceNum = edt_LastManInvoiceNum->GetAsInteger();
  r.CheckCustCre = int(clb_CheckCustCre->GetCheckedBits());

  r.WDateIsLatin = cb_WDateIsLatin->Checked();
  r.WBaseYear = edt_WBaseYear->GetAsInteger();
  // Asks for at least four digits in either calendar: 140 is refused, 1403 and 2024 pass.
  if (r.WBaseYear < 1000)
    throw Exception(u(SWageYearIncomplete));
  r.WBaseMonth = cb_WBaseMonth->ItemIndex();

  r.OrgUnitRootDigitCount = codeShape(edt_OURootDigitCount, lbl_OURootDigitCount);
  r.OrgUnitDefaultLevelCount = codeShape(edt_OUDefaultLevelCount, lbl_OUDefaultLevelCount);
  r.OrgUnitDefaultDigitCount = codeShape(edt_OUDefaultDigitCount, lbl_OUDigitCountHead, lbl_OUDefaultDigitCount);

  r.WeekEndHolidays = cb_WeekEndHolidays->ItemIndex();
  *rec_ = r;
}

void TSysInfDlg::cb_StartDateIsLatinClick(TObject*) {
  // The text has to be taken before SetLatinDate: the check box already shows the new calendar,
  // while the text is still written in the old one.
  const QString t = edt_StartDate->GetCleanText();
  if (cb_StartDateIsLatin->Checked()) {
    double solar = 0;
    // Ticked now means the text was solar until now. 1403/01/01 is read as a solar date and set
    // again as 20 March 2024. An empty or unreadable text sets no date, but the calendar is
    // switched all the same.
    const bool read = !t.isEmpty() && TryStrToSolarDate(t, solar);
    edt_StartDate->SetLatinDate(true);
    edt_StartDate->SetBiDiMode(bdLeftToRight);
    if (read)
      edt_StartDate->SetCalendarDate(double(SolarToDateTime(solar)));
  } else {
    TDateTime latin = 0;
    // The way back: the text is parsed as Gregorian before the switch and then shown as the solar
    // date of the same day.
    const bool read = !t.isEmpty() && TryTextToDate(t, latin);
    edt_StartDate->SetLatinDate(false);
    edt_StartDate->SetBiDiMode(bdRightToLeft);
    if (read)
      edt_StartDate->SetCalendarDate(DateTimeToSolar(latin));
  }
}

void TSysInfDlg::cb_WDateIsLatinClick(TObject*) {
  const bool latin = cb_WDateIsLatin->Checked();
  const TZfdDigitShape shape = latin ? dsLatin : dsNeutral;
  const int year = edt_WBaseYear->GetAsInteger();
  // The digit shape doubles as the mark of the calendar the year is in. A second call with the
  // same check box state finds it equal and does not shift the year twice.
  if (edt_WBaseYear->DigitShape() != shape) {
    edt_WBaseYear->SetDigitShape(shape);
    // An empty or zero year is not shifted, so no year appears where none was entered. Otherwise
    // ticking adds the constant and unticking takes the same amount off, which brings the old
    // number back.
    if (year > 0)
      edt_WBaseYear->SetAsInteger(latin ? year + SolarToChristianYears : year - SolarToChristianYears);
  }
  RebuildWageMonths();
}

void TSysInfDlg::RebuildWageMonths() {
  // Read before Clear, which would lose the selection. It is restored by position, so the third
  // solar month becomes the third Gregorian one, not the month nearest in time.
  const int selected = cb_WBaseMonth->ItemIndex();
  const bool latin = cb_WDateIsLatin->Checked();
  const QStringList& names = latin ? FormatSettings().LongMonthNames : SolarFormatSettings().LongMonthNames;
  const QString pattern = u(latin ? SLatinMonthRange : SSolarMonthRange);
  cb_WBaseMonth->Items()->Clear();
  // Item i: from month i to the month before it.
  for (int i = 0; i < 12; ++i)
    cb_WBaseMonth->Items()->Add(FormatV(pattern, names.value(i), names.value((i + 11) % 12)));
  if (selected >= 0)
    cb_WBaseMonth->SetItemIndex(selected);
}

void TSysInfDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Closing in another way than with OK checks nothing and leaves the record as it was.
  if (ModalResult() != mrOk)
    return;
  try {
    SaveTo();
  } catch (const Exception& e) {
    // The message is the text thrown by SaveTo or its helpers. Refusing to close keeps the entries
    // on screen for correction, and the next OK checks them again from the start.
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}
