// The centre, batch, goods-set and account cards on their shipped forms,
// on both backends, in process and over vivur-server: each kind opens on
// the form its settings choose, with the rows' grid titled in Persian and
// as many rows as an independent count of the master's lines.
#include "inventory/reports/ui/BatchTransReport.h"
#include "inventory/reports/ui/ICTransReport.h"
#include "inventory/reports/ui/InvAccDetsTransReport.h"
#include "inventory/reports/ui/MatSetTransReport.h"
#include "inventory/reports/ui/tests/mattrans/MatTransFixture.h"

namespace {

// Opens four kinds of card, one after another, through one shared routine and checks each for its
// form, grid titles and row count. The setup extends the goods card's fixture with a batch and a
// goods set, whose keys the test later hands to the cards as masters. Expected row counts come
// from direct SQL on the same connection, so they don't depend on the report's own query.
class InvTransFamiliesForms : public MatTransScreen {
 protected:
  void SetUp() override {
    MatTransScreen::SetUp();
    // A skip or fatal failure in the base only returns from the base's SetUp, so it has to be
    // tested here before the inserts use the connection.
    if (IsSkipped() || HasFatalFailure())
      return;
    batch = insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (1, ?, 'lot') returning ib_Key",
                      {DbValue::fromDateTime(F)});
    // Every line of gB joins the batch, so the batch card must show exactly gB's lines.
    conn->execute(QStringLiteral("update _InvTranses set itr_InvBatchKey = ? where itr_MatKey = ?"),
                  {DbValue(batch), DbValue(gB)});
    set = insertKey("insert into _MatSets (ms_Order, ms_Name) values (1, 'set') returning ms_Key");
    // The set holds gA alone, which is why the test can count the set's lines by itr_MatKey = gA.
    insertKey("insert into _MatSetLines (msl_SetKey, msl_MatKey) values (?, ?) returning msl_Key",
              {DbValue(set), DbValue(gA)});
  }
  // The column name is pasted into the SQL and only the key is bound, so pass literals. The join
  // to _Transes lets tr_AccKey serve as the column too.
  int count(const char* where, int key) {
    return conn
        ->scalar(QStringLiteral("select count(*) from _InvTranses inner join _Transes on tr_Key = itr_TransKey "
                                "where %1 = ?")
                     .arg(QLatin1String(where)),
                 {DbValue(key)})
        .toInt();
  }
  // The master and range are filled in between SetMode and RunReport, because the report runs on
  // the parameters it finds then.
  template <class Frame, class SetMaster>
  Frame* run(int aggKind, SetMaster setMaster) {
    auto* f = Create<Frame>();
    frames.push_back(f);
    f->SetMode(aggKind);
    setMaster(f);
    range(f->GetParams().TransParams, 0, false);
    f->GetParams().TransParams.AggKind = aggKind;
    f->RunReport(false, false);
    return f;
  }
  int batch = 0, set = 0;
};

TEST_P(InvTransFamiliesForms, EachCardOpensOnItsShippedForm) {
  TRegisteredShipped shipped({{"inventory/documents", InvDocumentsShippedDefinitions}});
  installShippedForms();
  const QString accCode =
      conn->scalar(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(acc)}).toString();
  // The counts are taken while this table is built, before the first card opens; the lambdas run
  // later, inside the loop.
  const struct {
    const char* name;
    int index, rows;
    std::function<TInvTransMDRepCDSFrame*()> open;
  } cards[] = {
      {"centre", 415, count("itr_InvCenterKey", c9),
       [&] { return run<TICTransCDSFrame>(0, [&](TICTransCDSFrame* f) { f->ICParams().ICMaster().SetIC(c9); }); }},
      {"batch", 442, count("itr_InvBatchKey", batch),
       [&] {
         return run<TBatchTransCDSFrame>(
             0, [&](TBatchTransCDSFrame* f) { f->BatchParams().BatchMaster().SetBatch(batch); });
       }},
      {"goods set", 418, count("itr_MatKey", gA),
       [&] {
         return run<TMatSetTransCDSFrame>(
             0, [&](TMatSetTransCDSFrame* f) { f->MatSetParams().MatSetMaster().SetMatSet(set); });
       }},
      {"account", 421, count("tr_AccKey", acc),
       [&] {
         return run<TInvAccDetsTransCDSFrame>(0, [&](TInvAccDetsTransCDSFrame* f) {
           f->AccDetsParams().AccDetsMaster().AccKey = acc;
           f->AccDetsParams().AccDetsMaster().AccCode = accCode;
         });
       }},
  };
  for (const auto& c : cards) {
    SCOPED_TRACE(c.name);
    TInvTransMDRepCDSFrame* f = c.open();
    EXPECT_EQ(f->GetParams().FormIndex, c.index);
    EXPECT_LT(f->GetParams().ZfdNum, 0) << "the settings choose the shipped form by its maker id";
    EXPECT_TRUE(f->btn_Print && f->btn_Print->Visible()) << "the card prints its masters";
    TZfdDBGrid* grid = f->GetDetGrid();
    ASSERT_NE(grid, nullptr) << "the shipped form has the rows' grid";
    int titles = 0;
    for (int i = 0; i < grid->Columns()->Count(); ++i) {
      // Hidden columns may keep raw field names; a visible title with an underscore, such as
      // itr_Key, fails.
      if (!grid->ZfdColumns(i)->Visible())
        continue;
      const QString t = grid->ZfdColumns(i)->Title()->Caption();
      EXPECT_FALSE(t.contains(QLatin1Char('_'))) << t.toStdString();
      titles += t.isEmpty() ? 0 : 1;
    }
    EXPECT_GT(titles, 0);
    // Without this, an empty fixture would pass as 0 rows against 0.
    ASSERT_GT(c.rows, 0);
    EXPECT_EQ(f->RowsCDS()->RecordCount(), c.rows);
  }
}

VIVUR_ACC_ROADS(InvTransFamiliesForms);

}  // namespace
