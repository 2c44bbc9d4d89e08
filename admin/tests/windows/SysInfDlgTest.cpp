// The system information dialog offscreen: a record goes through it
// unchanged, and its checks refuse the entries its edge cases name, with
// the field's own caption.
#include "admin/ui/SysInfDlg.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "core/SolarDate.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"

#include <QValidator>
#include <gtest/gtest.h>
#include <functional>

namespace {

QString utf8(const char* s) { return QString::fromUtf8(s); }

class SysInfDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDateFormats();
    InitDefaultSysInf(rec);
    dlg = Create<TSysInfDlg>(nullptr);
    dlg->LoadFrom(nullptr, &rec, QString());
  }
  void TearDown() override { dlg->Free(); }
  // The message SaveTo raises, empty when it passes.
  QString save() {
    try {
      dlg->SaveTo();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  static int leapSolarYear() {
    int y = 1399;
    while (!IsSolarLeapYear(y))
      ++y;
    return y;
  }

  TSysInfRec rec;
  TSysInfDlg* dlg = nullptr;
};

}  // namespace

TEST_F(SysInfDlgTest, ARecordGoesThroughTheDialogUnchanged) {
  TSysInfRec r = rec;
  r.Name = QStringLiteral("شركت نمونه");
  r.OtherName = QStringLiteral("Sample");
  r.Group = QStringLiteral("الف");
  r.StartDate = EncodeDate(2023, 3, 1);
  r.StartDateIsFarsi = false;
  r.AccMainLevel = 2;
  r.DetDefaultDigitCount = 7;
  r.GeoLocDefaultLevelCount = 9;
  r.NewArtsOperational = false;
  r.UnitsInTotal = true;
  r.CheckCustCre = 0b100101;
  r.LastManInvoiceNum = 98765;
  r.WDateIsLatin = true;
  r.WBaseYear = 2020;
  r.WBaseMonth = 3;
  r.OrgUnitDefaultDigitCount = 1;
  r.WeekEndHolidays = 4;
  TSysInfRec loaded = r;
  dlg->LoadFrom(nullptr, &loaded, QString());
  EXPECT_TRUE(dlg->cb_StartDateIsLatin->Checked());
  EXPECT_TRUE(dlg->edt_StartDate->LatinDate());
  EXPECT_EQ(dlg->edt_WBaseYear->DigitShape(), dsLatin);
  EXPECT_EQ(dlg->rg_NewArtsOperational->ItemIndex(), 0);
  EXPECT_EQ(save(), QString());
  EXPECT_EQ(loaded, r);
  EXPECT_EQ(dlg->pc_SysInf->PageCount(), 9);
}

TEST_F(SysInfDlgTest, StartDatesOfTheLastDayOfTheYearAndOfFebruary) {
  const int leap = leapSolarYear();
  struct Case {
    const char* What;
    bool Latin;
    double CalendarDate;  // 0: the edit left empty
    QString Refusal;
    TDateTime Stored;
  };
  const Case cases[] = {
      {"30 Esfand of a leap year", false, EncodeSolarDate(leap, 12, 30), utf8(SEsfand30Refused), 0},
      {"29 Esfand", false, EncodeSolarDate(leap, 12, 29), QString(), SolarToDateTime(EncodeSolarDate(leap, 12, 29))},
      {"1 Farvardin 1403", false, EncodeSolarDate(1403, 1, 1), QString(), SolarToDateTime(EncodeSolarDate(1403, 1, 1))},
      {"29 February", true, double(EncodeDate(2024, 2, 29)), utf8(SFebruary29Refused), 0},
      {"28 February", true, double(EncodeDate(2024, 2, 28)), QString(), EncodeDate(2024, 2, 28)},
      {"no date", false, 0, FormatV(utf8(SNotSpecifiedFmt), utf8(SStartDateField)), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const TSysInfRec before = rec;
    dlg->edt_CompanyName->SetText(QStringLiteral("نام"));
    dlg->cb_StartDateIsLatin->SetChecked(c.Latin);
    if (c.CalendarDate == 0)
      dlg->edt_StartDate->SetText(QString());
    else
      dlg->edt_StartDate->SetCalendarDate(c.CalendarDate);
    EXPECT_EQ(save(), c.Refusal);
    if (c.Refusal.isEmpty()) {
      EXPECT_EQ(rec.StartDate, c.Stored);
      EXPECT_EQ(rec.StartDateIsFarsi, !c.Latin);
    } else {
      // A refusal leaves the record as it was.
      EXPECT_EQ(rec, before);
    }
  }
}

TEST_F(SysInfDlgTest, TheCalendarBoxConvertsTheDateShown) {
  dlg->edt_StartDate->SetCalendarDate(EncodeSolarDate(1403, 1, 1));
  dlg->cb_StartDateIsLatin->SetChecked(true);
  EXPECT_TRUE(dlg->edt_StartDate->LatinDate());
  EXPECT_EQ(dlg->edt_StartDate->BiDiMode(), bdLeftToRight);
  EXPECT_EQ(TDateTime(dlg->edt_StartDate->GetCalendarDate()), EncodeDate(2024, 3, 20));
  dlg->cb_StartDateIsLatin->SetChecked(false);
  EXPECT_FALSE(dlg->edt_StartDate->LatinDate());
  EXPECT_EQ(dlg->edt_StartDate->GetCalendarDate(), EncodeSolarDate(1403, 1, 1));
}

TEST_F(SysInfDlgTest, ACodeShapeOutsideOneToNineIsRefusedByItsCaption) {
  struct Case {
    TZfdNumEdit* TSysInfDlg::*Edit;
    int Value;
    const char* Caption;
  };
  const Case cases[] = {
      {&TSysInfDlg::edt_AccMainLevel, 0, "شماره سطح حسابهاي کل"},
      {&TSysInfDlg::edt_AccDefaultDetNumDigitCount, 10, "پيش فرض تعداد ارقام شماره حساب در سطوح معين"},
      {&TSysInfDlg::edt_DetDefaultDigitCount, 10, "پيش فرض تعداد ارقام شماره تفصيلي در هر سطح"},
      {&TSysInfDlg::edt_MatRootDigitCount, 0, "تعداد ارقام شماره كالاهاي شاخه اصلي"},
      {&TSysInfDlg::edt_ICDefaultLevelCount, 10, "پيش فرض تعداد سطوح درخت مراكز"},
      {&TSysInfDlg::edt_GLDefaultDigitCount, 0, "پيش فرض تعداد ارقام شماره محل در هر سطح"},
      {&TSysInfDlg::edt_OUDefaultLevelCount, 10, "پيش فرض تعداد سطوح درخت واحدها"},
  };
  dlg->edt_CompanyName->SetText(QStringLiteral("نام"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Caption);
    TZfdNumEdit* edit = dlg->*c.Edit;
    const int kept = edit->GetAsInteger();
    edit->SetAsInteger(c.Value);
    // A value the dialog is given is shown whole, not cut to one digit.
    EXPECT_EQ(edit->GetAsInteger(), c.Value);
    EXPECT_EQ(save(), FormatV(utf8(SRangeFmt), utf8(c.Caption), 1, 9));
    edit->SetAsInteger(kept);
  }
  EXPECT_EQ(save(), QString());
  // Typing takes one digit.
  TZfdNumEdit* edit = dlg->edt_AccRootDigitCount;
  edit->SetText(QStringLiteral("4"));
  QString typed = QStringLiteral("45");
  int pos = 2;
  EXPECT_EQ(edit->validator()->validate(typed, pos), QValidator::Invalid);
}

TEST_F(SysInfDlgTest, ThePayrollCalendarBoxConvertsTheYearAndTheMonthList) {
  const QStringList& solar = SolarFormatSettings().LongMonthNames;
  const QStringList& latin = FormatSettings().LongMonthNames;
  ASSERT_EQ(dlg->cb_WBaseMonth->Items()->Count(), 12);
  EXPECT_EQ(dlg->cb_WBaseMonth->Items()->Strings(0), FormatV(utf8(SSolarMonthRange), solar[0], solar[11]));
  EXPECT_EQ(dlg->cb_WBaseMonth->Items()->Strings(4), FormatV(utf8(SSolarMonthRange), solar[4], solar[3]));
  dlg->edt_WBaseYear->SetAsInteger(1395);
  dlg->cb_WBaseMonth->SetItemIndex(4);
  dlg->cb_WDateIsLatin->SetChecked(true);
  EXPECT_EQ(dlg->edt_WBaseYear->GetAsInteger(), 2016);
  EXPECT_EQ(dlg->edt_WBaseYear->DigitShape(), dsLatin);
  EXPECT_EQ(dlg->cb_WBaseMonth->Items()->Strings(0), FormatV(utf8(SLatinMonthRange), latin[0], latin[11]));
  EXPECT_EQ(dlg->cb_WBaseMonth->ItemIndex(), 4);
  dlg->cb_WDateIsLatin->SetChecked(false);
  EXPECT_EQ(dlg->edt_WBaseYear->GetAsInteger(), 1395);
  EXPECT_EQ(dlg->edt_WBaseYear->DigitShape(), dsNeutral);

  dlg->edt_CompanyName->SetText(QStringLiteral("نام"));
  for (const int year : {95, 0, 999}) {
    SCOPED_TRACE(year);
    dlg->edt_WBaseYear->SetAsInteger(year);
    EXPECT_EQ(save(), utf8(SWageYearIncomplete));
  }
  dlg->edt_WBaseYear->SetAsInteger(1395);
  EXPECT_EQ(save(), QString());
  EXPECT_EQ(rec.WBaseYear, 1395);
  EXPECT_EQ(rec.WBaseMonth, 4);
}

TEST_F(SysInfDlgTest, AnEmptyCompanyNameIsRefusedFirst) {
  dlg->edt_CompanyName->SetText(QStringLiteral("   "));
  dlg->edt_AccMainLevel->SetAsInteger(0);
  EXPECT_EQ(save(), FormatV(utf8(SNotSpecifiedFmt), utf8(SCompanyNameField)));
  // The fixed lists as the dialog offers them.
  EXPECT_EQ(dlg->cb_WeekEndHolidays->Items()->Count(), 5);
  EXPECT_EQ(dlg->clb_CheckCustCre->Count(), 6);
  EXPECT_EQ(dlg->rg_NewArtsOperational->Items()->Count(), 2);
}
