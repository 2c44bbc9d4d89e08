// The goods-request sheet list's print on its shipped column set, on both
// backends, in process and over vivur-server: the PDF shows the rows the
// print's own parameters choose, their columns' captions and the title of
// the conditions, and not the rows the screen shows besides.
#include "admin/ShippedDefinitions.h"
#include "client/Settings.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/documents/InvDocumentsServer.h"
#include "inventory/requests/ui/InvPreArtListCDSFrame.h"
#include "inventory/requests/ui/InvPreArtListParams.h"
#include "inventory/requests/ui/InvPreTransListCDSFrame.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/db/DbConnection.h"
#include "platform/testkit/TestEnv.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "server/tests/RegisteredShipped.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/PrnTemplate.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Prints the two request lists to PDF files and reads the text back to see which rows were
// printed. SetUp stores the registered shipped print definitions in the test's database and gives
// the sheets r2 and r4 descriptions that can be told apart. Each test then opens a list with a
// wide filter, makes the print template from it, narrows the template's own filter, prepares it
// and prints. The narrowing has to come between PreparePrnTemplate and PrepareForPrint, and the
// screen list's filter keeps its wide choice throughout.
class RequestListPrint : public RequestScreens {
 protected:
  void SetUp() override {
    RequestScreens::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it is asked
    // for here before the connection and the sheets are used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // Registered before UpdateRegisteredShippedPrints runs, and held in a member so that the
    // registration lasts through the test body.
    shipped =
        std::make_unique<TRegisteredShipped>(std::initializer_list<std::pair<const char*, TShippedDefinitionsSource>>{
            {"print designer", PrnDefShippedPrints}, {"inventory/documents", InvDocumentsShippedDefinitions}});
    DbTransaction tr(*conn);
    ASSERT_FALSE(UpdateRegisteredShippedPrints(*conn).isEmpty());
    // Committed because another connection, such as the server's, would not see the definitions
    // while the transaction is open.
    tr.commit();
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    // r2 is sheet 3/2 and r4 is 4/1: the first description must appear in the PDF, the second must
    // not.
    conn->execute(QStringLiteral("update _InvPreArts set ipart_Desc = ? where ipart_Key = ?"),
                  {DbValue(rqFa("خريد پيچ")), DbValue(r2)});
    conn->execute(QStringLiteral("update _InvPreArts set ipart_Desc = ? where ipart_Key = ?"),
                  {DbValue(rqFa("خريد مهره")), DbValue(r4)});
  }
  void TearDown() override {
    // Takes out the empty analyzer that SetUp installed, so that it does not stay set for later
    // tests.
    SetPrnPageAnalyzer(nullptr);
    shipped.reset();
    RequestScreens::TearDown();
  }
  // Applied to the expected words as well as to the PDF's text, so both sides are compared in the
  // same form.
  static QString letters(const QString& s) { return cupsqueue::BareText(cupsqueue::PersianLetters(s)); }
  std::unique_ptr<TRegisteredShipped> shipped;
};

TEST_P(RequestListPrint, ThePdfShowsTheRowsOfThePrintsOwnChoice) {
  auto* list = Create<TInvPreArtListCDSFrame>(false);
  // Frees the list on every way out, including the early return of a failed ASSERT.
  struct Free {
    TInvPreArtListCDSFrame* f;
    ~Free() { f->Free(); }
  } freeList{list};
  // With every department and year let in, the screen holds all five sheets of the fixture, so any
  // narrowing seen in the PDF comes from the print's own filter.
  list->ListParams().Filter->AllDepts = true;
  list->ListParams().Filter->SingleFY = false;
  // A condition every row meets, printed under the conditions' title.
  TFilterCond* cond = list->ListParams().FilterDef->Conds()->Add();
  cond->FieldName = QStringLiteral("ipart_Series");
  cond->Operator = foGE;
  cond->CondStr = QStringLiteral("1");
  // This wording is looked for in the PDF below; the field, operator and value above only have to
  // let every sheet through.
  cond->InfFieldDesc = rqFa("سري درخواست");
  cond->InfStr = QStringLiteral("1");
  ASSERT_TRUE(list->PrepareReport(false));
  ASSERT_EQ(list->DynCDS->RecordCount(), 5);
  app->GetSettings()->SetUserMDDef(InvPreArtListKind, 0, true);
  EXPECT_LT(app->GetSettings()->GetMDDefNum(InvPreArtListKind), 0) << "the shipped column set";
  TPrnTemplate* t = list->CreatePrnTemplate();
  ASSERT_NE(t, nullptr);
  list->PreparePrnTemplate(t);
  // The print's own range: the series 3 from 3/2 on.
  auto* tmpl = static_cast<TInvPreArtListPrnTmpl*>(t);
  // Series is compared before number: 3/2 lies within 3/2 to 3/9, while 4/1 lies past its end.
  tmpl->Params->Filter->StSeriesNum = QStringLiteral("3/2");
  tmpl->Params->Filter->EndSeriesNum = QStringLiteral("3/9");
  // Called after the range is set, since the template's clauses are made from its parameters as
  // they stand at this call.
  tmpl->PrepareForPrint();
  const QString pdf = testkit::tempDir() + QStringLiteral("/requestlist.pdf");
  // A PDF left by an earlier run would otherwise satisfy the existence check below.
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  // The template is freed only if this pointer is still set after the run; t points to the same
  // template, so it is not used past this call.
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  if (run)
    run->Free();
  ASSERT_TRUE(QFileInfo::exists(pdf));
  // The pages are joined into one string, so a word counts on whichever page it falls.
  const QString text = letters(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  // Here 3/9 is the end of the print's range and not the number of a fixture sheet.
  for (const QString& s : {rqFa("خريد پيچ"), rqFa("purchase"), rqFa("صفحه"), QStringLiteral("3/9"),
                           QString::fromUtf8(SInvPreArtListConds), rqFa("سري درخواست")})
    EXPECT_TRUE(text.contains(letters(s))) << s.toStdString() << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(letters(rqFa("خريد مهره")))) << "4/1 is outside the print's range";
}

// The request line list prints on its shipped column set the lines of the
// print's own range (the sheet 4/1 only), with the goods and the
// conditions' title, and not the lines the screen shows besides.
TEST_P(RequestListPrint, TheLineListsPdfShowsTheLinesOfThePrintsOwnRange) {
  // Gives the goods a name of its own, which is looked for and counted in the PDF.
  conn->execute(QStringLiteral("update _Mats set mat_Name = ? where mat_Key = ?"),
                {DbValue(rqFa("پيچ شش گوش")), DbValue(mat)});
  // Puts a line on 4/1 beside the fixture's line on 3/2, so the screen shows two lines and the
  // print's range can leave one out.
  insertKey(
      "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
      "iptr_Inserter, iptr_Desc) values (?, 6, 1024, ?, 70000, ?, 'l') returning iptr_Key",
      {DbValue(r4), DbValue(mat), DbValue(me)});
  auto* list = Create<TInvPreTransListCDSFrame>(false, true);
  struct Free {
    TInvPreTransListCDSFrame* f;
    ~Free() { f->Free(); }
  } freeList{list};
  list->ListParams().Filter->AllDepts = true;
  list->ListParams().Filter->SingleFY = false;
  TFilterCond* cond = list->ListParams().FilterDef->Conds()->Add();
  cond->FieldName = QStringLiteral("ipart_Series");
  cond->Operator = foGE;
  cond->CondStr = QStringLiteral("1");
  cond->InfFieldDesc = rqFa("سري درخواست");
  cond->InfStr = QStringLiteral("1");
  ASSERT_TRUE(list->PrepareReport(false));
  ASSERT_EQ(list->DynCDS->RecordCount(), 2) << "the other user's line on 3/2 and the line on 4/1";
  app->GetSettings()->SetUserMDDef(InvPreTransListKind, 0, true);
  EXPECT_LT(app->GetSettings()->GetMDDefNum(InvPreTransListKind), 0) << "the shipped column set";
  TPrnTemplate* t = list->CreatePrnTemplate();
  ASSERT_NE(t, nullptr);
  list->PreparePrnTemplate(t);
  auto* tmpl = static_cast<TInvPreTransListPrnTmpl*>(t);
  // The same number at both ends keeps a single sheet: of the two lines on the screen, only the
  // one on 4/1 is left.
  tmpl->Params->Filter->StSeriesNum = QStringLiteral("4/1");
  tmpl->Params->Filter->EndSeriesNum = QStringLiteral("4/1");
  tmpl->PrepareForPrint();
  const QString pdf = testkit::tempDir() + QStringLiteral("/requestlinelist.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  if (run)
    run->Free();
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = letters(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  for (const QString& s : {rqFa("پيچ شش گوش"), QStringLiteral("purchase"), QStringLiteral("4/1"),
                           QString::fromUtf8(SInvPreTransListConds), rqFa("سري درخواست")})
    EXPECT_TRUE(text.contains(letters(s))) << s.toStdString() << "\n" << text.toStdString();
  // Mere presence would not show that a line was left out, so the name must stand exactly once.
  EXPECT_EQ(text.count(letters(rqFa("پيچ شش گوش"))), 1) << "the line of 3/2 is outside the print's range";
}

VIVUR_ACC_ROADS(RequestListPrint);

}  // namespace
