// Printing an issued cheque onto its book's sheet, on both backends, in
// process and over vivur-server: the cheque date in words (a table of the
// regular and irregular days), the sheet printed with the book's form (PDF
// read back by pdftotext), the hidden date, the bearer strike, the amount
// in words, and the refusals of the instrument list's cheque print.
#include "../ReceiptsFixture.h"

#include "core/NumberWords.h"
#include "core/SolarDate.h"
#include "treasury/receipts/ui/CFCCbsDD_DM.h"
#include "treasury/receipts/ui/CFCChequeSheets.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCDocsParams.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString cstU(const char* s) { return QString::fromUtf8(s); }

// A cheque form: the date in words, the strike of "or bearer", the amount
// in Persian words and the payee on the sheet's one band.
const char kChequeForm[] = R"(inherited PrnTemplate: TCFCChequeSheetsPrnTmpl
  inherited Report: TBandReport
    inherited DetailBand: TBRSubDetail
      Size.Values = (
        400
        1870)
      object txt_Words: TZpdDBText
        Left = 0
        Top = 0
        Width = 700
        Height = 20
        Size.Values = (
          60
          0
          0
          1800)
        DataSetDef = CFCChequeSheetsDD_DM.dsd_ChequeSheets
        FieldName = 'cfcd_FDateStr'
      end
      object txt_Carrier: TZpdDBText
        Left = 0
        Top = 24
        Width = 700
        Height = 20
        Size.Values = (
          60
          0
          80
          1800)
        DataSetDef = CFCChequeSheetsDD_DM.dsd_ChequeSheets
        FieldName = 'cfcd_Carrier'
      end
      object txt_Amount: TZpdDBText
        Left = 0
        Top = 48
        Width = 700
        Height = 20
        Size.Values = (
          60
          0
          160
          1800)
        DataSetDef = CFCChequeSheetsDD_DM.dsd_ChequeSheets
        FieldName = 'cfcd_Amount'
        FormatDef.NumToText = ntFarsi
      end
      object txt_DueTo: TZpdDBText
        Left = 0
        Top = 72
        Width = 700
        Height = 20
        Size.Values = (
          60
          0
          240
          1800)
        DataSetDef = CFCChequeSheetsDD_DM.dsd_ChequeSheets
        FieldName = 'cfcd_DueTo'
      end
    end
  end
end
)";

}  // namespace

TEST(SolarDateToWords, DaysAsOrdinalsMonthAndYearInWords) {
  const QString month = cstU("اسفند") + QChar(0x200C) + cstU("ماه ");
  const QString year = IntToWords(true, 1402);
  EXPECT_EQ(year, cstU("يك هزار و چهارصد و دو"));
  const struct {
    int day;
    const char* ordinal;
  } cases[] = {
      {1, "يكم "}, {3, "سوم "}, {13, "سيزدهم "}, {20, "بيستم "}, {23, "بيست و سوم "}, {29, "بيست و نهم "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SolarDateToWords(EncodeSolarDate(1402, 12, c.day)), cstU(c.ordinal) + month + year) << c.day;
  // Day 30 of a month that has one.
  EXPECT_EQ(SolarDateToWords(EncodeSolarDate(1403, 1, 30)),
            cstU("سيام فروردين") + QChar(0x200C) + cstU("ماه ") + IntToWords(true, 1403));
}

class ChequeSheets : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCCbsDD();
    RequireCFCDocsDD();
    RequireCFCChequeSheetsDD();
    bank = centre("12", OpKindBank, "بانك ملي");
    conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Dfm) values (?, ?, ?)"),
                  {DbValue(t("برگ چك ملي")), DbValue(ChequeSheetsPrintKind), DbValue(QString::fromUtf8(kChequeForm))});
    form = number(QStringLiteral("select max(pt_Num) from _PrnTemplate"));
    conn->execute(QStringLiteral("insert into _CFCChequeBooks (cfccb_CenterKey, cfccb_StNum, cfccb_Count, "
                                 "cfccb_PrnTmplNum) values (?, 1000, 50, ?)"),
                  {DbValue(bank), DbValue(form)});
    book = number(QStringLiteral("select max(cfccb_Key) from _CFCChequeBooks"));
  }
  int cheque(int type, bool carrier, bool hideDate) {
    conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount, "
                                 "cfcd_ChequeBookKey, cfcd_Carrier, cfcd_HideDateInPrn, cfcd_DueTo) values (?, 1, ?, "
                                 "?, ?, ?, ?, ?, ?)"),
                  {DbValue(type), DbValue(1000 + ++issued), DbValue::fromDateTime(EncodeDate(2024, 3, 13)),
                   DbValue(Currency::fromInt64(1500)), type == CFCTypeReceivable ? DbValue() : DbValue(book),
                   DbValue(carrier ? 1 : 0), DbValue(hideDate ? 1 : 0), DbValue(t("شركت نمونه"))});
    return number(QStringLiteral("select max(cfcd_Key) from _CFCDocs"));
  }
  static QString letters(const QString& s) {
    // pdftotext drops the zero-width non-joiner with the blanks.
    return cupsqueue::PersianLetters(s).remove(QRegularExpression(QStringLiteral("[\\s\\x{200C}]")));
  }
  int bank = 0, form = 0, book = 0, issued = 0;
};

TEST_P(ChequeSheets, TheSheetPrintsTheDateInWordsAndStrikesTheBearer) {
  const int key = cheque(CFCTypePayable, false, false);
  const QString text = printed(Create<TCFCChequeSheetsPrnTmpl>(nullptr, key, form), "cheque-sheet.pdf");
  for (const QString& want : {SolarDateToWords(EncodeSolarDate(1402, 12, 23)), QStringLiteral("xxxxxxxxxxxxx"),
                              IntToWords(true, 1500), t("شركت نمونه")})
    EXPECT_TRUE(text.contains(letters(want))) << want.toStdString() << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(letters(t("بيست و سوم")))) << text.toStdString();
  // Payable to bearer and without its date: no strike, no date.
  const int bearer = cheque(CFCTypeCashPayment, true, true);
  const QString other = printed(Create<TCFCChequeSheetsPrnTmpl>(nullptr, bearer, form), "cheque-bearer.pdf");
  EXPECT_TRUE(other.contains(letters(t("شركت نمونه")))) << other.toStdString();
  EXPECT_FALSE(other.contains(QStringLiteral("xxx")));
  EXPECT_FALSE(other.contains(letters(t("اسفند"))));
}

TEST_P(ChequeSheets, TheListsChequePrintRefusesWhatIsNoIssuedChequeOrHasNoForm) {
  const int issuedKey = cheque(CFCTypePayable, false, false);
  const int received = cheque(CFCTypeReceivable, false, false);
  auto refusal = [](int key) {
    try {
      PrintChequeSheet(nullptr, key);
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  };
  EXPECT_EQ(refusal(received), t(SCFCDocNotIssuedCheque));
  // The list's own command takes the same print.
  ASSERT_TRUE(bool(CFCChequePrinter()));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* dlg = dynamic_cast<TCFCChequeSheetsPrnDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->GetText(), QString::fromUtf8(SChequeSheetPrintTitle));
      EXPECT_FALSE(dlg->ts_PrintSetup->TabVisible());
      form->SetModalResult(mrCancel);
    });
    CFCChequePrinter()(nullptr, issuedKey);
  }
  // A deleted form is refused before any dialog opens.
  conn->execute(QStringLiteral("update _CFCChequeBooks set cfccb_PrnTmplNum = null"));
  conn->execute(QStringLiteral("delete from _PrnTemplate where pt_Num = ?"), {DbValue(form)});
  EXPECT_EQ(refusal(issuedKey), t(SCbPrnTmplGone));
  // Without the print facility the template is not made.
  withoutFacilities({FacChequeSheetPrint});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(Create<TCFCChequeSheetsPrnTmpl>(nullptr, issuedKey, form), EAbort);
}

VIVUR_ACC_ROADS(ChequeSheets);
