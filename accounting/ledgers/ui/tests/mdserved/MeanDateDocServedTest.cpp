// A stored mean-date worksheet read through its definition on every road
// (both backends, in process and over HTTP): the header with its lines, each
// line with the columns of its voucher line and voucher, the effective date
// left to the calculator, whose running and final values follow the lines
// in their order.
#include "LedgerReportFixture.h"
#include "accounting/ledgers/ui/MeanDateDD_DM.h"
#include "accounting/ledgers/ui/MeanDateDocCalcer.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"

namespace {

TClientDataSet* nested(TDataSet& ds, const char* name) {
  auto* f = dynamic_cast<TDataSetField*>(ds.FindField(QString::fromLatin1(name)));
  return f ? f->NestedDataSet() : nullptr;
}

}  // namespace

class MeanDateDocServedTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterMeanDateDDModule();
    LedgerReportTest::SetUpTestSuite();
  }
  void TearDown() override {
    ds.reset();
    LedgerReportTest::TearDown();
  }
  int storeDoc(TDateTime mst) {
    return insertKey(QStringLiteral("insert into _MeanDateDocs (mdd_Code, mdd_Date, mdd_MstDate, mdd_EarlyMstDate, "
                                    "mdd_Desc) values (1, ?, ?, 0, 'worksheet')"),
                     {DbValue::fromDateTime(mst), DbValue::fromDateTime(mst)}, "mdd_Key", "_MeanDateDocs");
  }
  void storeLine(int doc, const char* label, int kind) {
    int trans = 0;
    for (const auto& [key, l] : Labels)
      if (l == QString::fromLatin1(label))
        trans = key;
    conn->execute(
        QStringLiteral("insert into _MeanDateLines (mdl_MDDocKey, mdl_TransKey, mdl_EffDateKind) values (?, ?, ?)"),
        {DbValue(doc), DbValue(trans), DbValue(kind)});
  }
  // Reads the worksheet as its screen does.
  void read(int doc) {
    ds = std::make_unique<TDynamicCDS>();
    ds->SetDataDef(MeanDateDD_DM->dd_SingleMeanDateDoc);
    ds->ProviderName = QString::fromLatin1(TheDSPName);
    ds->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds->Host = app;
    TDataSetDef* head = ds->GetDataSetDef(nullptr);
    TDataSetDef* lines = ds->GetDataSetDef(MeanDateDD_DM->dsd_MeanDateDocLines);
    for (QString f : {"mdd_Code", "mdd_Desc", "mdd_RemPerYear", "mdd_DebDayCount", "mdd_RemDayCount", "mdd_RemDate"})
      head->UseField(f, nullptr, QString());
    for (QString f : {"tr_Desc", "art_Num", "art_Date", "tr_EffArtKey", "mdl_TillDeb", "mdl_TillDebDayCount",
                      "mdl_TillRemDayCount", "acc_Code"})
      lines->UseField(f, nullptr, QString());
    TMeanDateDocParams params;
    params.Key = doc;
    params.SetMasterWhere(head);
    ds->OpenOrCreate();
  }
  std::unique_ptr<TDynamicCDS> ds;
};

TEST_P(MeanDateDocServedTest, AWorksheetIsReadWithItsVoucherLinesAndCalculated) {
  // L3 (A3, 10 May 2024), L1 (A1, 20 March 2024) and L4a (A4, 15 June
  // 2024), one unit of debit each; the reference date 30 June 2024.
  const TDateTime mst = EncodeDate(2024, 6, 30);
  const int doc = storeDoc(mst);
  storeLine(doc, "L3", mdkArtDate);
  storeLine(doc, "L1", mdkDueDate);  // no due date: the voucher date counts
  storeLine(doc, "L4a", mdkArtDate);
  read(doc);
  ASSERT_EQ(ds->RecordCount(), 1);
  TClientDataSet* lines = nested(*ds, "MeanDateDocLinesDS");
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->RecordCount(), 3);
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("mdl_EffDate"))->IsNull()) << "the server sends no effective date";
  ds->SetLogChanges(false);
  lines->SetLogChanges(false);
  TMeanDateDocCalcer::Run(ds.get(), lines, nullptr, 2);
  // By effective date: L1 (102 days), L3 (51; 76.5 rounds to 76), L4a (15).
  const std::vector<std::tuple<QString, int, int, int>> expected = {
      {QStringLiteral("L1"), 1, 102, 102}, {QStringLiteral("L3"), 3, 76, 76}, {QStringLiteral("L4a"), 4, 56, 56}};
  lines->First();
  for (const auto& [desc, artNum, debDays, remDays] : expected) {
    SCOPED_TRACE(desc.toStdString());
    EXPECT_EQ(lines->FieldByName(QStringLiteral("tr_Desc"))->AsString(), desc);
    EXPECT_EQ(lines->FieldByName(QStringLiteral("art_Num"))->AsInteger(), artNum);
    EXPECT_EQ(lines->FieldByName(QStringLiteral("tr_EffArtKey"))->AsInteger(), Arts.at(artNum == 1   ? "A1"
                                                                                       : artNum == 3 ? "A3"
                                                                                                     : "A4"));
    EXPECT_EQ(lines->FieldByName(QStringLiteral("mdl_TillDebDayCount"))->AsInteger(), debDays);
    EXPECT_EQ(lines->FieldByName(QStringLiteral("mdl_TillRemDayCount"))->AsString(), QString::number(remDays));
    lines->Next();
  }
  EXPECT_EQ(ds->FieldByName(QStringLiteral("mdd_DebDayCount"))->AsInteger(), 56);
  EXPECT_EQ(ds->FieldByName(QStringLiteral("mdd_RemDayCount"))->AsString(), QStringLiteral("56"));
  EXPECT_EQ(ds->FieldByName(QStringLiteral("mdd_RemDate"))->AsDateTime(), mst - 56);
  // 3 units × 56 days / 365.
  EXPECT_EQ(ds->FieldByName(QStringLiteral("mdd_RemPerYear"))->AsCurrency(),
            Currency::fromString(QStringLiteral("0.4603")));
}

VIVUR_CDSFRAME_ROADS(MeanDateDocServedTest);
