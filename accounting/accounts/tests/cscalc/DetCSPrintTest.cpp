// The detail code-set print on both backends, in process and over
// vivur-server, through a balance window and report definitions of the
// test's own: the lines of the code set read from the server, their amounts
// computed from the window's balance rows, the zeroed lines summed into one
// row that sorts first, the variables, and the print to PDF read back with
// pdftotext.
#include "DetCSPrintFixture.h"

namespace {

using DetCSPrint = DetCSPrintTest;

// The balance is given so that each fate of a line occurs: 1101 leaves a remainder, 1201 balances
// at 50 and 50, and one line of the code set gets no amounts. The window's rows and the column set
// must be in place before PrepareForCodeSet, which asks the window for its balance.
TEST_P(DetCSPrint, TheZeroedLinesSumFirstAndTheVariablesFillTheTitles) {
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  TTestBalanceWindow w;
  w.Balance.AppendRecord({QStringLiteral("1101"), QVariant::fromValue(Currency::fromInt64(300)),
                          QVariant::fromValue(Currency::fromInt64(100))});
  w.Balance.AppendRecord({QStringLiteral("1201"), QVariant::fromValue(Currency::fromInt64(50)),
                          QVariant::fromValue(Currency::fromInt64(50))});
  columnSet(w.Dsd);
  const int key = codeSet();
  TDetCSPrnTmpl* t = make(w);
  t->PrepareForCodeSet(0, true, QString(), key);
  // The window notes what it was asked for: the arguments in their order, with true as 1 and the
  // empty string between the brackets.
  EXPECT_EQ(w.Params, QStringLiteral("0 1 %1 []").arg(key));
  const QString all = printedText(t, "detcs.pdf");

  // The rows the print held: the sum row first, the line with no turnover
  // gone.
  QStringList rows;
  // DynCDS still holds the computed rows after the print, so the amounts can be checked apart from
  // the text of the PDF.
  for (t->DynCDS->First(); !t->DynCDS->Eof(); t->DynCDS->Next())
    rows << t->DynCDS->FieldByName(QStringLiteral("dcsl_Key"))->AsString() + QLatin1Char(' ') +
                t->DynCDS->FieldByName(QStringLiteral("det_Rem"))->AsCurrency().toString();
  ASSERT_EQ(rows.size(), 2);
  // The settled line went into row -2 with a remainder of 0; the kept line has 300 - 100 = 200.
  EXPECT_EQ(rows[0], QStringLiteral("-2 0"));
  EXPECT_TRUE(rows[1].endsWith(QStringLiteral(" 200"))) << rows[1].toStdString();
  QVariant v;
  t->GetVirtualValue(135, v);
  EXPECT_TRUE(v.isNull());
  t->GetVirtualValue(136, v);
  EXPECT_EQ(v.toDouble(), 45000);
  // A preset text shows that id 137 leaves the variant alone. With an empty variant this would
  // look the same as id 135, which gives null.
  v = QStringLiteral("unchanged");
  t->GetVirtualValue(137, v);
  EXPECT_EQ(v.toString(), QStringLiteral("unchanged"));

  const int sum = all.indexOf(squeeze(nfkc("جمع سطرهاي صفر شده")));
  const int line = all.indexOf(squeeze(nfkc("بدهكاران تجاري")));
  // indexOf gives -1 for a text it does not find, so this check is needed: the comparison after it
  // would also pass if the sum row were not printed at all.
  EXPECT_GE(sum, 0) << all.toStdString();
  EXPECT_GT(line, sum) << all.toStdString();
  EXPECT_FALSE(all.contains(squeeze(nfkc("بدون گردش")))) << all.toStdString();
  EXPECT_FALSE(all.contains(squeeze(nfkc("حساب تسويه شده")))) << all.toStdString();
  EXPECT_TRUE(all.contains(squeeze(nfkc("رديف سطرهاي مجموعه در زمان تعريف")))) << all.toStdString();
  EXPECT_TRUE(all.contains(squeeze(nfkc("مانده اشخاص")))) << all.toStdString();
}

TEST_P(DetCSPrint, TheEightColumnPrintSumsEachGroupAndTitlesItsRowOrder) {
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  TTestBalanceWindow w(true);
  auto money = [](qint64 v) { return QVariant::fromValue(Currency::fromInt64(v)); };
  w.Balance.AppendRecord({QStringLiteral("1101"), money(300), money(100), money(40), money(10), money(0), money(0)});
  // 1101 and 1102 fall into the same line, so its first group becomes 300 + 20 and 100 + 0, its
  // second 40 + 0 and 10 + 5. 1201 balances and goes to the sum row.
  w.Balance.AppendRecord({QStringLiteral("1102"), money(20), money(0), money(0), money(5), money(0), money(0)});
  w.Balance.AppendRecord({QStringLiteral("1201"), money(50), money(50), money(0), money(0), money(0), money(0)});
  columnSet(w.Dsd, DetCS8PrnKind, {"dcsl_Desc", "det_Deb1", "det_Cre1", "det_Deb2", "det_Rem4"});
  const int key = codeSet();
  TDetCSPrnTmpl* t = make(w);
  t->PrepareForCodeSet(0, true, QString(), key);
  const QString all = printedText(t, "detcs8.pdf");

  QStringList rows;
  for (t->DynCDS->First(); !t->DynCDS->Eof(); t->DynCDS->Next()) {
    QString row = t->DynCDS->FieldByName(QStringLiteral("dcsl_Key"))->AsString();
    // det_Cre2 is not in the printed column set but is read here all the same: the dataset carries
    // the computed amounts whether or not they are printed.
    for (const char* f : {"det_Deb1", "det_Cre1", "det_Deb2", "det_Cre2"})
      row += QLatin1Char(' ') + t->DynCDS->FieldByName(QString::fromLatin1(f))->AsCurrency().toString();
    rows << row;
  }
  ASSERT_EQ(rows.size(), 2) << rows.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(rows[0].startsWith(QStringLiteral("-2 "))) << rows[0].toStdString();
  EXPECT_TRUE(rows[1].endsWith(QStringLiteral(" 320 100 40 15"))) << rows[1].toStdString();
  for (const char* text : {"رديف سطرهاي مجموعه در زمان تعريف", "مانده اشخاص", "جمع سطرهاي صفر شده", "بدهكاران تجاري"})
    EXPECT_TRUE(all.contains(squeeze(nfkc(text)))) << text << "\n" << all.toStdString();
  EXPECT_FALSE(all.contains(squeeze(nfkc("حساب تسويه شده")))) << all.toStdString();
}

TEST_P(DetCSPrint, ADeletedCodeSetOrAMissingFacilityStopsThePrint) {
  TTestBalanceWindow w;
  {
    TDetCSPrnTmpl* t = make(w);
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(t->PrepareForCodeSet(2, false, QString(), 999999), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SDetCodeSetNotFound)});
    // The code set is looked for before the balance: when it is not found, the window is never
    // asked.
    EXPECT_TRUE(w.Params.isEmpty());
  }
  // The facility is taken away only now because make itself checks it; any earlier and the first
  // half could not create its template.
  withoutFacilities({235});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(make(w), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

VIVUR_ACC_ROADS(DetCSPrint);

}  // namespace
