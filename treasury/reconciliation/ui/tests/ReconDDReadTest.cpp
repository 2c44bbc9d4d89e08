// The reconciliation's definitions read through the server on both backends,
// in process and over HTTP: each definition's statement runs and gives the
// joined values, and over HTTP the reads follow the facilities their
// numbers name.
#include "client/tests/AccAppServerFixture.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"

#include <gtest/gtest.h>

namespace {

// Stores one account, one statement for May 2024 with a single line, and one saved reconciliation,
// then reads them back through the definitions. Each read opens a fresh client dataset on the
// server connection and turns the outcome into text: the first row's values, "no row", or the
// refusal's message. The tests can therefore compare data and refusals in the same way. The
// facilities test changes the user's rights between reads and refreshes the user's information
// after each change.
class ReconDDRead : public AccAppServerTest {
 protected:
  void SetUp() override {
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    CreateDDModules(nullptr);
    dm = &RequireReconDD();
    conn->execute("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '1', 1, 'bank')");
    const int acc = conn->scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt();
    conn->execute(
        QStringLiteral("insert into _ExtBatches (eb_AccKey, eb_StDate, eb_EndDate, eb_Num, eb_Desc) "
                       "values (?, ?, ?, 31, 'may')"),
        {DbValue(acc), DbValue::fromDateTime(EncodeDate(2024, 5, 1)), DbValue::fromDateTime(EncodeDate(2024, 5, 31))});
    const int batch = conn->scalar(QStringLiteral("select max(eb_Key) from _ExtBatches")).toInt();
    // Money columns hold ten-thousandths: the 150000000 written here is read back as 15000, and
    // the reconciliation's rc_Rem of 10000 as 1.
    conn->execute(QStringLiteral("insert into _ExtTranses (etr_BatchKey, etr_OrderNum, etr_Num, etr_Date, etr_Deb, "
                                 "etr_Cre, etr_Desc, etr_Checked) values (?, 1, 77, ?, 150000000, 0, 'cash', 0)"),
                  {DbValue(batch), DbValue::fromDateTime(EncodeDate(2024, 5, 2))});
    conn->execute(
        QStringLiteral("insert into _Recons (rc_Date, tc_ExtDate, rc_Desc, rc_AccKey, rc_BitNum, rc_Rem, "
                       "rc_ExtRem, rc_BalRem) values (?, ?, 'r', ?, 0, 10000, 0, 1)"),
        {DbValue::fromDateTime(EncodeDate(2024, 5, 31)), DbValue::fromDateTime(EncodeDate(2024, 5, 31)), DbValue(acc)});
  }
  // The first row's values of the fields named, "|"-joined; the error's
  // message when the read is refused.
  std::string read(TDataDef* dd, std::initializer_list<const char*> fields) {
    return readText(dd, fields).toStdString();
  }
  QString readText(TDataDef* dd, std::initializer_list<const char*> fields) {
    TDynamicCDS ds;
    ds.SetDataDef(dd);
    // As a screen's controls name the fields they show.
    for (const char* f : fields) {
      QString name = QString::fromLatin1(f);
      // The fields are marked on the dataset's own definition, so this comes after SetDataDef and
      // before the open.
      ds.GetDataSetDef(nullptr)->UseField(name, nullptr, QString());
    }
    ds.AppServer = app->DCOMConn();
    // The provider name is the same for every definition read here; the number set next tells them
    // apart.
    ds.ProviderName = QStringLiteral("TheDSP");
    ds.SetDDId(dd->DDId);
    try {
      ds.OpenOrCreate();
    } catch (const Exception& e) {
      // The facilities test recognises a refusal by this prefix, so the two must change together.
      return QStringLiteral("refused: ") + e.message();
    }
    if (ds.IsEmpty())
      return QStringLiteral("no row");
    QStringList out;
    for (const char* f : fields) {
      TField* field = ds.FindField(QString::fromLatin1(f));
      // A field missing from the opened dataset shows as "(none)", which keeps it apart from a
      // field with an empty value.
      out << (field ? field->AsString() : "(none)");
    }
    return out.join(QLatin1Char('|'));
  }
  TReconDD_DM* dm = nullptr;
};

TEST_P(ReconDDRead, EachDefinitionReadsItsRowsWithTheJoinedValues) {
  EXPECT_EQ(read(dm->dd_ExtBatches, {"eb_Num", "eb_Desc"}), "31|may");
  EXPECT_EQ(read(dm->dd_ExtTranses, {"etr_Num", "etr_Deb", "eb_Num"}), "77|15000|31");
  // rc_RemNeg is the remainder with its sign turned: 1 gives -1.
  EXPECT_EQ(read(dm->dd_ReconList, {"rc_Desc", "acc_Name", "rc_Rem", "rc_RemNeg"}), "r|bank|1|-1");
  EXPECT_EQ(read(dm->dd_ReconBrf, {"rc_Desc", "acc_Code"}), "r|1");
  EXPECT_EQ(read(dm->dd_ReconRep, {"rc_Desc"}), "r");
  // No voucher lines yet: the lines under reconciliation read none.
  EXPECT_EQ(read(dm->dd_Transes, {"tr_Key"}), "no row");
}

TEST_P(ReconDDRead, OverHttpTheReadsFollowTheirFacilities) {
  if (!isHttp())
    GTEST_SKIP() << "the in-process caller may hold every right";
  withoutFacilities({287});
  app->RefreshUserInf();
  // rfind with position 0 matches only at the start of the text, so a value that merely contains
  // the word does not count.
  for (TDataDef* dd : {dm->dd_ExtBatches, dm->dd_ExtTranses, dm->dd_Transes})
    EXPECT_TRUE(read(dd, {"eb_Num"}).rfind("refused", 0) == 0) << dd->DDId;
  EXPECT_EQ(read(dm->dd_ReconList, {"rc_Desc"}), "r");
  withoutFacilities({288});
  app->RefreshUserInf();
  EXPECT_TRUE(read(dm->dd_ReconList, {"rc_Desc"}).rfind("refused", 0) == 0);
  // The statements read again although 287 was withheld earlier: the second withoutFacilities call
  // replaces the first list and does not add to it.
  EXPECT_EQ(read(dm->dd_ExtBatches, {"eb_Num"}), "31");
}

VIVUR_ACC_ROADS(ReconDDRead);

}  // namespace
