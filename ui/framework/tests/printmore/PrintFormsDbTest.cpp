// The print-form list of the printer-settings frame filled from the stored
// column sets of the report kind, on both backends, in process and over
// HTTP: their order, the number asked for, the user's choice when none is
// asked, the shipped forms' numbers, and the number handed back.
#include "CDSFrameFixture.h"

#include "client/BaseSettings.h"
#include "platform/print/Printers.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "ui/framework/PrinterSetupFrame.h"

namespace {

constexpr int kKind = 7;

// Each test starts with three stored forms of kKind and one of the next kind. The numbers returned
// by the inserts are kept, because the tests compare them with the number the frame hands back.
class PrintFormsDbTest : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    // A skip or fatal failure in the base SetUp does not stop this one, so it has to be checked
    // before conn is used. The pointers then stay null, which TearDown allows for.
    if (IsSkipped() || HasFatalFailure()) return;
    DbCommand tpl(*conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm) "
                                        "values (?, ?, 1, ?) returning pt_Num"));
    tpl.bindAll({DbValue(QStringLiteral("قالب")), DbValue(kKind), DbValue(QString())});
    templateNum = int(tpl.executeReturningKey());
    // Stored out of their order; one of another kind, one shipped (OrvaId).
    summary = insert(kKind, 0, QStringLiteral("خلاصه"), 2);
    shipped = insert(kKind, 41, QStringLiteral("فهرست كامل"), 3);
    list = insert(kKind, 0, QStringLiteral("فهرست"), 1);
    insert(kKind + 1, 0, QStringLiteral("فرم ديگر"), 1);
    // Settings already present are left alone. One made here is remembered in ownSettings, so that
    // TearDown frees no object belonging to someone else.
    if (!app->Settings) {
      ownSettings = Create<TBaseSettings>(kKind + 5);
      app->Settings = ownSettings;
    }
    report = Create<TBandReport>(nullptr);
    frame = Create<TPrinterSetupFrame>(nullptr);
  }
  void TearDown() override {
    if (frame) frame->Free();
    if (report) report->Free();
    // The application's pointer is cleared before the object is freed, so it does not dangle while
    // the base fixture is torn down.
    if (ownSettings) {
      app->Settings = nullptr;
      ownSettings->Free();
    }
    CDSFrameTest::TearDown();
  }
  int insert(int kind, int orvaId, const QString& desc, int order) {
    DbCommand cmd(*conn, QStringLiteral("insert into _PrnMetaData (pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind, "
                                        "pmd_Order, pmd_Dfm) values (?, ?, ?, ?, ?, ?) returning pmd_Num"));
    // An orvaId of 0 is stored as null, which marks the form as one the user made rather than a
    // shipped one.
    cmd.bindAll({orvaId ? DbValue(orvaId) : DbValue(), DbValue(templateNum), DbValue(desc), DbValue(kind),
                 DbValue(order), DbValue(QString())});
    return int(cmd.executeReturningKey());
  }
  QStringList items() const {
    QStringList out;
    for (int i = 0; i < frame->cb_MD->Items()->Count(); ++i) out << frame->cb_MD->Items()->Strings(i);
    return out;
  }
  // Starting from -1, a value no stored form is expected to have, shows that ApplySetup really
  // wrote the number.
  int chosen() {
    int number = -1;
    frame->ApplySetup(report, number);
    return number;
  }

  int templateNum = 0, summary = 0, shipped = 0, list = 0;
  TBaseSettings* ownSettings = nullptr;
  TBandReport* report = nullptr;
  TPrinterSetupFrame* frame = nullptr;
};

TEST_P(PrintFormsDbTest, TheKindsStoredFormsAreListedInTheirOrder) {
  frame->LoadSetup(report, kKind, summary);
  EXPECT_TRUE(frame->cb_MD->Visible());
  EXPECT_EQ(items(), (QStringList{QStringLiteral("فهرست"), QStringLiteral("خلاصه"), QStringLiteral("فهرست كامل - [41]")}));
  EXPECT_EQ(frame->cb_MD->ItemIndex(), 1) << "the number asked for";
  EXPECT_EQ(chosen(), summary);
  EXPECT_NO_THROW(frame->CheckSetup());

  // The shipped form chosen: its own local number goes to the template.
  frame->cb_MD->SetItemIndex(2);
  // The bracketed 41 in the item's text is the OrvaId; what comes back is the pmd_Num of the row.
  EXPECT_EQ(chosen(), shipped);
}

TEST_P(PrintFormsDbTest, WithoutANumberTheUsersChoiceForTheKindIsTaken) {
  const struct {
    const char* name;
    int userChoice;  // 0: none
    int expectedIndex;
  } cases[] = {
      {"the user's stored form", 0, 0},  // filled in below with the summary's number
      {"a shipped form by its OrvaId", -41, 2},
      {"no choice: the first in order", 0, 0},
      {"a form that is gone: the first in order", 99999, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    // The summary's number is known at run time, so row 0 of the table gets its choice and its
    // expected index 1 here. A choice of 0 also sets the last argument.
    const int choice = i == 0 ? summary : cases[i].userChoice;
    app->Settings->SetUserMDDef(kKind, choice, choice == 0);
    frame->LoadSetup(report, kKind, -1);
    EXPECT_EQ(frame->cb_MD->ItemIndex(), i == 0 ? 1 : cases[i].expectedIndex);
    // The choice -41 is matched by OrvaId and comes back as the shipped row's own number. Both the
    // missing choice and the unknown 99999 fall back to the first form in order.
    EXPECT_EQ(chosen(), i == 0 ? summary : i == 1 ? shipped : list);
  }
  app->Settings->SetUserMDDef(kKind, 0, true);
}

TEST_P(PrintFormsDbTest, AKindWithoutFormsRefusesThePrintAndKindZeroHidesTheList) {
  // SetUp stores rows for kinds 7 and 8, so kind 9 has none.
  frame->LoadSetup(report, kKind + 2, 0);
  EXPECT_TRUE(items().isEmpty());
  EXPECT_THROW(frame->CheckSetup(), Exception);
  // Without the EXPECT_THROW above, a CheckSetup that did not throw would pass through this block
  // unnoticed, as the message is compared in the handler alone.
  try {
    frame->CheckSetup();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromUtf8(SNoPrintFormChosen));
  }

  // The summary's number is passed on purpose: with kind 0 it must be ignored, and 0 is handed
  // back.
  frame->LoadSetup(report, 0, summary);
  EXPECT_FALSE(frame->cb_MD->Visible());
  EXPECT_TRUE(items().isEmpty());
  EXPECT_EQ(chosen(), 0) << "the template keeps its number";
}

VIVUR_CDSFRAME_ROADS(PrintFormsDbTest);

}  // namespace
