// A re-read that fails leaves the list screen's data as it was before it:
// the rows, the page and the record, with the error shown; on both backends
// and roads. Reading on from there works as before.
#include "ui/framework/tests/CDSFrameFixture.h"
#include "platform/ui/ShowException.h"

#include <QPointer>

namespace {

class RereadFailure : public CDSFrameTest {};

TEST_P(RereadFailure, AFailedReadKeepsTheRowsThePageAndTheRecord) {
  insertUnits(250);
  QPointer<TUnitsListFrame> f = openUnits();
  f->DynCDS->SetAbsRecNo(130);
  ASSERT_EQ(f->DynCDS->Page, 2);
  ASSERT_EQ(f->DynCDS->RecordCount(), 100);
  const QString name = f->DynCDS->GetFieldStr(QStringLiteral("ut_Name"));
  const int total = f->DynCDS->GetTotalRecCount();
  auto keptAsItWas = [&] {
    ASSERT_FALSE(f.isNull());
    ASSERT_TRUE(f->DynCDS->Active());
    EXPECT_EQ(f->DynCDS->Page, 2);
    EXPECT_EQ(f->DynCDS->RecordCount(), 100);
    EXPECT_EQ(f->DynCDS->GetAbsRecNo(), 130);
    EXPECT_EQ(f->DynCDS->GetTotalRecCount(), total);
    EXPECT_EQ(f->DynCDS->GetFieldStr(QStringLiteral("ut_Name")), name);
  };

  // The next read asks the server for a column that is not there.
  f->DynCDS->SetWhereStr(QStringLiteral("ut_NoSuchColumn = 1"));
  {
    // A re-read after the current event shows its error.
    QStringList shown;
    SetShowExceptionHandler([&](const Exception& e) { shown << e.message(); });
    struct Reset {
      ~Reset() { SetShowExceptionHandler(nullptr); }
    } reset;
    f->PostRefreshData(false);
    for (int i = 0; i < 200 && shown.isEmpty(); ++i)
      ProcessMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QLatin1String("ut_NoSuchColumn"), Qt::CaseInsensitive)) << shown[0].toStdString();
  }
  keptAsItWas();
  EXPECT_ANY_THROW(f->RefreshData(false));
  keptAsItWas();

  f->DynCDS->SetWhereStr(QString());
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (251, 'نو')"));
  f->RefreshData(false);
  EXPECT_EQ(f->DynCDS->GetAbsRecNo(), 130);
  EXPECT_EQ(f->DynCDS->GetTotalRecCount(), total + 1);
  f->DynCDS->GotoNextPage();
  EXPECT_EQ(f->DynCDS->Page, 3);
  EXPECT_EQ(f->DynCDS->RecordCount(), 51);
  f->Free();
}

}  // namespace

VIVUR_CDSFRAME_ROADS(RereadFailure);
