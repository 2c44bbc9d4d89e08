// Stock-taking sheets written as the resolver writes a client's rows, on
// both backends: the tables' keys and the server's rules each refuse under
// their names (the client's error tables give the text) with nothing
// stored, a rule on a change is tested only when the change touches its
// columns, the tables the lines lean on keep what the lines rely on, and
// a sheet changes only under its caller's edit lock.
#include "core/AccSrvErrorsU.h"
#include "inventory/documents/InvSheetRules.h"
#include "inventory/stocktaking/InvCntRules.h"
#include "platform/data/Resolver.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Currency.h"
#include "server/AccArtProcs.h"
#include "server/tests/SchemaDatabase.h"

#include <QStringList>
#include <map>
#include <ostream>
#include <set>

// Stays in the global namespace, because GoogleTest finds PrintTo by argument-dependent lookup in
// the namespace of QString. With it a failed comparison shows the text itself.
void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

using TVals = TRowRuleValues::Values;

// TranslateAccSrvError rewrites its argument in place and returns false when it knows no text. The
// marker returned then differs from the one apply() puts before an untranslated message, so a rule
// name without a text makes the comparison fail instead of matching by accident.
QString cntText(const char* name) {
  QString s = QString::fromLatin1(name);
  return TranslateAccSrvError(s) ? s : QStringLiteral("<no text for> ") + QString::fromLatin1(name);
}

// Fixture whose rule set is the real one, while the session and its locks are plain members. The
// tests write through apply() and read back through number(), so an expected refusal can be
// checked against what is really stored.
class InvCnt : public SchemaDbTest {
 protected:
  void SetUp() override {
    ServerSchema::registerFunctions();
    SchemaDbTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // asked about here before the connection is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    AccArts::AddRules(rules);
    InvSheetRules::AddRules(rules);
    // The callbacks capture this and read session, mine and others at the moment a rule asks. A
    // test can therefore change them after SetUp without registering the rules again.
    TCntCaller caller;
    caller.HasSession = [this] { return session; };
    caller.HoldsLock = [this](int key) { return mine.count(key) > 0; };
    // The holder's text is filled in only when true is returned; a sheet missing from others
    // leaves it untouched.
    caller.LockedByOther = [this](int key, QString& holder) {
      const auto it = others.find(key);
      if (it == others.end())
        return false;
      holder = it->second;
      return true;
    };
    InvCntRules::AddRules(rules, std::move(caller));
    seed(*conn);
  }

  void seed(DbConnection& c) {
    c.execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
              {DbValue::fromDateTime(44927)});
    dept = key("insert into _Depts (dpt_Code, dpt_Name) values (7, 'd') returning dpt_Num");
    acc = key("insert into _Accs (acc_Num, acc_Name) values (1, 'stock') returning acc_Key");
    stock = key("insert into _Stocks (st_Code, st_Name) values (1, 's') returning st_Key");
    stock2 = key("insert into _Stocks (st_Code, st_Name) values (2, 't') returning st_Key");
    center = key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c') returning ic_Key");
    // The two patterns differ in price method: goods under method 4 may carry a price reference,
    // those under method 1 may not. The tests for references depend on that difference.
    average = key("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'p', 1) returning mfp_Key");
    special = key("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (2, 'q', 4) returning mfp_Key");
    // The goods differ only in code, pattern and batch flag. A null QVariant as pattern stores
    // goods without a pattern, a case the reference rule must refuse as well.
    const auto item = [&](const char* code, QVariant pattern, int batchBased) {
      return key(
          "insert into _Mats (mat_Code, mat_Name, mat_FinPatKey, mat_IsService, mat_BatchBased) values (?, ?, "
          "?, 1, ?) returning mat_Key",
          {DbValue(QString::fromLatin1(code)), DbValue(QString::fromLatin1(code)), DbValue::fromVariant(pattern),
           DbValue(batchBased)});
    };
    mat = item("01", average, 0);
    batched = item("02", average, 1);
    specific = item("03", special, 0);
    unpatterned = item("04", QVariant(), 0);
    // Codes 1, 2 and 3 become batches[0], batches[1] and batches[2]; the tests address them by
    // index.
    for (int code : {1, 2, 3})
      batches.push_back(key("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b') returning ib_Key",
                            {DbValue(code), DbValue::fromDateTime(day)}));
    invKind = key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'k', 0) returning iak_Key");
  }

  // The statement must end in a returning clause, since the result is the returned key. Parameters
  // are bound in the order of the question marks.
  int key(const char* sql, const QVector<DbValue>& params = {}) {
    DbCommand cmd(*conn, QString::fromUtf8(sql));
    cmd.bindAll(params);
    return int(cmd.executeReturningKey());
  }
  int number(const char* sql, const QVector<DbValue>& params = {}) {
    return conn->scalar(QString::fromLatin1(sql), params).toInt();
  }

  // One row written as the resolver writes it, in a transaction of its own:
  // the table's rules around the generated statement. The refusal's text,
  // or empty; `back` gets the row's values as they travel back.
  QString apply(const char* tableName, TUpdateKind kind, int rowKey, TVals changes, TVals* back = nullptr) {
    // Key columns of the tables written by generated statements. A view has no entry, so keyCol
    // stays empty; such a name works here for inserts only, because a change or deletion first
    // selects the stored row by that column.
    static const std::map<QString, QString> keys{
        {"_InvCntArts", "icart_Key"}, {"_InvCntTranses", "ictr_Key"}, {"_Mats", "mat_Key"}, {"_MatFinPats", "mfp_Key"}};
    const QString table = QString::fromLatin1(tableName);
    const auto it = keys.find(table);
    const QString keyCol = it == keys.end() ? QString() : it->second;  // a view: its rule writes it
    try {
      // Committed only after the last check. A thrown refusal or the early return leaves it
      // uncommitted, which is what the tests' "nothing stored" counts rely on.
      DbTransaction tx(*conn);
      TVals old;
      if (kind != TUpdateKind::ukInsert) {
        // The whole stored row is loaded, not just the changed columns, so that a rule can compare
        // old with new and look at columns the change leaves out.
        auto cur = conn->query(QStringLiteral("select * from %1 where %2 = ?").arg(table, keyCol), {DbValue(rowKey)});
        if (!cur->next())
          return QStringLiteral("<no stored row>");
        // Names are lowered to match the spelling the tests use for changes, such as
        // icart_stockkey; otherwise old and new values of a column would sit under different
        // names.
        for (int i = 0; i < cur->fieldCount(); ++i)
          old[cur->fieldName(i).toLower()] = cur->value(i).toVariant();
      }
      TRowRuleValues row(kind, old, std::move(changes));
      bool applied = false;
      // A rule may write the row itself and say so through applied, as the inventory views need.
      // The generated statement is then skipped, but the After rules and the write checks still
      // run.
      rules.Before(table, *conn, row, applied);
      if (!applied) {
        QStringList cols, marks;
        QVector<DbValue> values;
        // Read from row and not from the changes parameter, which has been moved from, and read
        // after Before so that values set by a rule are written too.
        for (const auto& [col, v] : row.Changes()) {
          cols << col;
          marks << (kind == TUpdateKind::ukInsert ? QStringLiteral("?") : col + QStringLiteral(" = ?"));
          // A double in a column whose lowercase name ends in "date" is bound as a date-time; all
          // other values go through fromVariant. The test is on the name, so a new date column
          // with another ending would be bound as a plain number.
          values << (col.endsWith(QLatin1String("date")) && v.metaType().id() == QMetaType::Double
                         ? DbValue::fromDateTime(v.toDouble())
                         : DbValue::fromVariant(v));
        }
        if (kind == TUpdateKind::ukInsert) {
          // The column list and the question marks are filled in the same loop pass, so their
          // positions agree with the values.
          DbCommand cmd(*conn, QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                                   .arg(table, cols.join(','), marks.join(','), keyCol));
          cmd.bindAll(values);
          // The generated key joins the row's values before After runs. It is also how newSheet()
          // and addLine() learn the key, through back.
          row.SetNew(keyCol.toLower(), int(cmd.executeReturningKey()));
        } else if (kind == TUpdateKind::ukModify) {
          // The row key is appended last because its question mark stands in the where clause,
          // after those of the set list: "update _InvCntArts set icart_stockkey = ? where
          // icart_Key = ?" takes the warehouse first, then the sheet.
          values << DbValue(rowKey);
          conn->execute(QStringLiteral("update %1 set %2 where %3 = ?").arg(table, marks.join(','), keyCol), values);
        } else {
          conn->execute(QStringLiteral("delete from %1 where %2 = ?").arg(table, keyCol), {DbValue(rowKey)});
        }
      }
      // These run with the row already written but not yet committed, so a refusal from either
      // still undoes the statement.
      rules.After(table, *conn, row);
      RunWriteChecks(*conn);
      tx.commit();
      if (back)
        *back = row.Changes();
    } catch (const Exception& e) {
      // A copy, since the translation overwrites its argument. A message without a text keeps its
      // wording behind the marker, which one test below expects literally.
      QString s = e.message();
      return TranslateAccSrvError(s) ? s : QStringLiteral("<untranslated> ") + s;
    }
    return QString();
  }

  // EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function returning void. If
  // the insert is refused, got stays empty and the result is 0.
  int newSheet(int code, int stockKey) {
    TVals got;
    EXPECT_EQ(apply("_InvCntArts", TUpdateKind::ukInsert, 0,
                    {{"icart_code", code},
                     {"icart_stockkey", stockKey},
                     {"icart_date", DbValue::fromDateTime(day).toVariant()}},
                    &got),
              QString());
    return got["icart_key"].toInt();
  }
  // Batch and reference are passed even when null, so the rules see both columns among the changes
  // of a new line.
  static TVals line(int sheet, int matKey, QVariant batch = QVariant(), QVariant ref = QVariant()) {
    return {
        {"ictr_invcntartkey", sheet}, {"ictr_matkey", matKey}, {"ictr_invbatchkey", batch}, {"ictr_pricerefkey", ref}};
  }
  // After a refusal lineKey receives 0, because apply() fills got only once the row is committed.
  QString addLine(TVals values, int* lineKey = nullptr) {
    TVals got;
    const QString r = apply("_InvCntTranses", TUpdateKind::ukInsert, 0, std::move(values), &got);
    if (lineKey)
      *lineKey = got["ictr_key"].toInt();
    return r;
  }

  // A receipt of the goods item, through the inventory views as its
  // editor saves it: the key of its line, a price reference.
  int receipt(int matKey) {
    TVals art;
    // The header goes first, since the line below needs its key. The -1 keys are placeholders; the
    // real ones are read from the values that travel back.
    EXPECT_EQ(apply("nv_InvArts", TUpdateKind::ukInsert, 0,
                    {{"art_key", -1},
                     {"art_date", DbValue::fromDateTime(day).toVariant()},
                     {"art_dept", dept},
                     {"iart_key", -1},
                     {"iart_invartkindkey", invKind},
                     {"iart_stockkey", stock}},
                    &art),
              QString());
    TVals got;
    // The order number grows with each call, so receipts made in one test never share it.
    EXPECT_EQ(apply("nv_InvTranses", TUpdateKind::ukInsert, 0,
                    {{"tr_key", -1},
                     {"tr_artkey", art["art_key"]},
                     {"tr_acckey", acc},
                     {"tr_deb", 0},
                     {"itr_key", -1},
                     {"itr_transkind", 0},
                     {"itr_stockkey", stock},
                     {"itr_invcenterkey", center},
                     {"itr_matkey", matKey},
                     {"itr_order", ++order},
                     {"itr_amount", QVariant::fromValue(Currency::fromDouble(3))},
                     {"itr_price", 0},
                     {"itr_oppkind", 1}},
                    &got),
              QString());
    return got["itr_key"].toInt();
  }

  TRowRules rules;
  // The caller as the fake session table sees him: the sheets whose lock
  // he holds, those other sessions hold (with the holder's names).
  bool session = false;
  // HoldsLock looks here. Tests that leave session false write sheets and lines with this set
  // empty and are not refused.
  std::set<int> mine;
  // Sheet key to the holder's text, user and computer separated by a carriage return, as in
  // "ali\rpc-7".
  std::map<int, QString> others;
  // 73 days after the start date 44927 that seed() stores, so documents of this day lie inside the
  // period.
  const TDateTime day = 45000;
  int dept = 0, acc = 0, stock = 0, stock2 = 0, center = 0, average = 0, special = 0, invKind = 0, order = 0;
  // In order: no batches under the average pattern, batch-based under the same pattern, under the
  // pattern with method 4, and without a pattern.
  int mat = 0, batched = 0, specific = 0, unpatterned = 0;
  std::vector<int> batches;
};

// A sheet's code is unique; its warehouse changes while it has no lines.
TEST_P(InvCnt, ASheetsCodeIsUniqueAndItsWarehouseStaysOnceItHasLines) {
  const int sheet = newSheet(1, stock);
  // The second sheet names another warehouse, so the refusal shows that the code is unique over
  // all sheets and not per warehouse.
  EXPECT_EQ(
      apply("_InvCntArts", TUpdateKind::ukInsert, 0,
            {{"icart_code", 1}, {"icart_stockkey", stock2}, {"icart_date", DbValue::fromDateTime(day).toVariant()}}),
      cntText("IX__InvCntArts_Code"));
  // Compared with the literal text once, to show that cntText() yields the client's wording and
  // not its marker.
  EXPECT_EQ(cntText("IX__InvCntArts_Code"), QString::fromUtf8("كد برگه شمارش كالا تكراري است."));
  // The sheet moves to the second warehouse and back, so it stands in the first again when it gets
  // its line.
  EXPECT_EQ(apply("_InvCntArts", TUpdateKind::ukModify, sheet, {{"icart_stockkey", stock2}}), QString());
  EXPECT_EQ(apply("_InvCntArts", TUpdateKind::ukModify, sheet, {{"icart_stockkey", stock}}), QString());
  ASSERT_EQ(addLine(line(sheet, mat)), QString());
  EXPECT_EQ(apply("_InvCntArts", TUpdateKind::ukModify, sheet, {{"icart_stockkey", stock2}}),
            cntText("_ICAWithTransesStockUnchangable"));
  // The refused move must not have reached the table.
  EXPECT_EQ(number("select icart_StockKey from _InvCntArts where icart_Key = ?", {DbValue(sheet)}), stock);
  // A change that leaves the warehouse as it is passes.
  EXPECT_EQ(apply("_InvCntArts", TUpdateKind::ukModify, sheet,
                  {{"icart_stockkey", stock}, {"icart_desc", QStringLiteral("counted")}}),
            QString());
  EXPECT_EQ(number("select count(*) from _InvCntArts"), 1);
}

// The same goods item appears in a sheet once per batch and reference, and
// in one sheet of a warehouse only.
TEST_P(InvCnt, AGoodsItemAppearsOncePerBatchAndReferenceInOneSheetOfAWarehouse) {
  // Two sheets share a warehouse and the third has its own, which separates the uniqueness within
  // a sheet from the rule across sheets.
  const int sheet = newSheet(1, stock), sameStock = newSheet(2, stock), otherStock = newSheet(3, stock2);
  const int ref = receipt(specific);
  // The order matters, as later cases collide with lines stored by earlier ones. The second case
  // repeats a line with neither batch nor reference and must be refused, so two missing values
  // count as equal here, although SQL unique indexes often treat nulls as distinct. The third
  // batch is refused in the second sheet though no line uses it: across sheets the goods item
  // decides, not its batch.
  const struct {
    TVals line;
    const char* refusal;  // nullptr: stored
  } cases[] = {
      {line(sheet, mat), nullptr},
      {line(sheet, mat), "IX__InvCntTranses_ArtMatBatchPriceRef"},
      {line(sheet, batched), nullptr},
      {line(sheet, batched, batches[0]), nullptr},
      {line(sheet, batched, batches[1]), nullptr},
      {line(sheet, batched, batches[0]), "IX__InvCntTranses_ArtMatBatchPriceRef"},
      {line(sheet, specific), nullptr},
      {line(sheet, specific, QVariant(), ref), nullptr},
      {line(sameStock, mat), "_ICTMatUsedInOtherCntArt"},
      {line(sameStock, batched, batches[2]), "_ICTMatUsedInOtherCntArt"},
      {line(otherStock, mat), nullptr},
      {line(otherStock, batched, batches[0]), nullptr},
  };
  // Counts the cases without a refusal: 8 of the 12, which must equal the rows in the table.
  int stored = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(addLine(c.line), c.refusal ? cntText(c.refusal) : QString()) << (c.refusal ? c.refusal : "stored");
    stored += c.refusal ? 0 : 1;
  }
  EXPECT_EQ(number("select count(*) from _InvCntTranses"), stored);
  EXPECT_EQ(number("select count(*) from _InvCntTranses where ictr_InvCntArtKey = ?", {DbValue(sameStock)}), 0);
}

// A reference is one line's, of goods priced by specific identification; a
// batch only of batch-based goods; a line stays in its sheet.
TEST_P(InvCnt, ReferencesAndBatchesOnlyWhereTheGoodsTakeThem) {
  // The sheets lie in different warehouses, so the repeated reference cannot be refused by the
  // rule that keeps goods to one sheet of a warehouse.
  const int sheet = newSheet(1, stock), other = newSheet(2, stock2);
  // Every reference belongs to a receipt of the very goods it is tried with, which leaves the
  // pricing pattern as the reason for a refusal.
  const int refSpecific = receipt(specific), refAverage = receipt(mat), refNone = receipt(unpatterned);
  const struct {
    TVals line;
    const char* refusal;
  } cases[] = {
      {line(sheet, mat, QVariant(), refAverage), "_ICTPriceRefKeyOnlyForSpecialDetectMats"},
      {line(sheet, unpatterned, QVariant(), refNone), "_ICTPriceRefKeyOnlyForSpecialDetectMats"},
      {line(sheet, mat, batches[0]), "_ICTBatchOnlyForBatchBasedMats"},
      {line(sheet, specific, batches[0]), "_ICTBatchOnlyForBatchBasedMats"},
      {line(sheet, specific, QVariant(), refSpecific), nullptr},
      {line(other, specific, QVariant(), refSpecific), "_ICTDuplicatePriceRefKey"},
      // A batch-based goods item may go without its batch (the error check
      // of the registration reports it).
      {line(sheet, batched), nullptr},
  };
  for (const auto& c : cases)
    EXPECT_EQ(addLine(c.line), c.refusal ? cntText(c.refusal) : QString()) << (c.refusal ? c.refusal : "stored");
  // The specific item with its reference and the batch-based item without a batch.
  EXPECT_EQ(number("select count(*) from _InvCntTranses"), 2);

  int plain = 0;
  ASSERT_EQ(addLine(line(sheet, mat), &plain), QString());
  // This refusal has no entry in the error tables, so the raw message is expected behind the
  // marker.
  EXPECT_EQ(apply("_InvCntTranses", TUpdateKind::ukModify, plain, {{"ictr_invcntartkey", other}}),
            QStringLiteral("<untranslated> Sys Error: ictr_InvCntArtKey is unchangable."));
  EXPECT_EQ(apply("_InvCntTranses", TUpdateKind::ukModify, plain, {{"ictr_invbatchkey", batches[1]}}),
            cntText("_ICTBatchOnlyForBatchBasedMats"));
  int elsewhere = 0;
  ASSERT_EQ(addLine(line(other, mat), &elsewhere), QString());
  // Goods and reference change together. The line then names goods that may take a reference, and
  // what remains to refuse is that another line already has it.
  EXPECT_EQ(apply("_InvCntTranses", TUpdateKind::ukModify, elsewhere,
                  {{"ictr_matkey", specific}, {"ictr_pricerefkey", refSpecific}}),
            cntText("_ICTDuplicatePriceRefKey"));
  EXPECT_EQ(number("select count(*) from _InvCntTranses where ictr_PriceRefKey = ?", {DbValue(refSpecific)}), 1);
  EXPECT_EQ(number("select ictr_InvCntArtKey from _InvCntTranses where ictr_Key = ?", {DbValue(plain)}), sheet);
  EXPECT_EQ(number("select ictr_MatKey from _InvCntTranses where ictr_Key = ?", {DbValue(plain)}), mat);
}

// A stored line the rules would refuse now (its goods lost their batches
// behind the rules' back) takes its counts; changing what a rule judges is
// judged.
TEST_P(InvCnt, AChangeIsJudgedOnlyByTheRulesOfTheColumnsItChanges) {
  const int sheet = newSheet(1, stock);
  int counted = 0;
  ASSERT_EQ(addLine(line(sheet, batched, batches[0]), &counted), QString());
  // Written straight to the connection, past apply(), because the rules would refuse to take the
  // batch flag from goods with a batched line.
  conn->execute(QStringLiteral("update _Mats set mat_BatchBased = 0 where mat_Key = ?"), {DbValue(batched)});
  EXPECT_EQ(apply("_InvCntTranses", TUpdateKind::ukModify, counted,
                  {{"ictr_cnt1", QVariant::fromValue(Currency::fromDouble(5))}, {"ictr_desc1", QStringLiteral("a")}}),
            QString());
  // The same line is refused as soon as the change touches the batch column, even though its
  // counts could just be saved.
  EXPECT_EQ(apply("_InvCntTranses", TUpdateKind::ukModify, counted, {{"ictr_invbatchkey", batches[1]}}),
            cntText("_ICTBatchOnlyForBatchBasedMats"));
  // Currency values are stored as integers scaled by 10000, so a count of 5 reads back as 50000.
  EXPECT_EQ(number("select ictr_Cnt1 from _InvCntTranses where ictr_Key = ?", {DbValue(counted)}), 50000);
  EXPECT_EQ(number("select ictr_InvBatchKey from _InvCntTranses where ictr_Key = ?", {DbValue(counted)}), batches[0]);
}

// A pattern and a goods item keep what the counted lines rely on, until
// those lines go.
TEST_P(InvCnt, PatternsAndGoodsKeepWhatCountedLinesRelyOn) {
  const int sheet = newSheet(1, stock);
  const int ref = receipt(specific);
  int withRef = 0, withBatch = 0;
  ASSERT_EQ(addLine(line(sheet, specific, QVariant(), ref), &withRef), QString());
  ASSERT_EQ(addLine(line(sheet, batched, batches[0]), &withBatch), QString());
  // The line with a reference needs method 4, so moving the pattern to 3 is refused; the average
  // pattern has no such line and may take the same value.
  EXPECT_EQ(apply("_MatFinPats", TUpdateKind::ukModify, special, {{"mfp_pricemethod", 3}}),
            cntText("_MatFinPatWithICTShouldRemainSpecialDetect"));
  EXPECT_EQ(apply("_Mats", TUpdateKind::ukModify, batched, {{"mat_batchbased", 0}}),
            cntText("_MatWithBatchedICTShouldRemainBatched"));
  // What no counted line relies on changes.
  EXPECT_EQ(apply("_MatFinPats", TUpdateKind::ukModify, average, {{"mfp_pricemethod", 3}}), QString());
  // The pattern is still relied on, but a new name leaves the price method alone and passes.
  EXPECT_EQ(apply("_MatFinPats", TUpdateKind::ukModify, special, {{"mfp_name", QStringLiteral("renamed")}}), QString());
  EXPECT_EQ(number("select mfp_PriceMethod from _MatFinPats where mfp_Key = ?", {DbValue(special)}), 4);
  EXPECT_EQ(number("select mat_BatchBased from _Mats where mat_Key = ?", {DbValue(batched)}), 1);

  // The lines stay in the sheet; emptying the reference and the batch is enough to release the
  // pattern and the goods, and the two changes refused above then pass.
  ASSERT_EQ(apply("_InvCntTranses", TUpdateKind::ukModify, withRef, {{"ictr_pricerefkey", QVariant()}}), QString());
  ASSERT_EQ(apply("_InvCntTranses", TUpdateKind::ukModify, withBatch, {{"ictr_invbatchkey", QVariant()}}), QString());
  EXPECT_EQ(apply("_MatFinPats", TUpdateKind::ukModify, special, {{"mfp_pricemethod", 3}}), QString());
  EXPECT_EQ(apply("_Mats", TUpdateKind::ukModify, batched, {{"mat_batchbased", 0}}), QString());
}

// A sheet takes its lines with it; goods and reference lines that go take
// the counted lines that name them.
TEST_P(InvCnt, DeletionsCascadeToTheCountedLines) {
  const int sheet = newSheet(1, stock), other = newSheet(2, stock2);
  const int ref = receipt(specific);
  ASSERT_EQ(addLine(line(sheet, mat)), QString());
  ASSERT_EQ(addLine(line(sheet, specific, QVariant(), ref)), QString());
  ASSERT_EQ(addLine(line(other, unpatterned)), QString());
  ASSERT_EQ(addLine(line(other, mat)), QString());
  // Run directly on the connection with no row rules involved, so the counted line has to go
  // through the database's own cascade.
  conn->execute(QStringLiteral("delete from _InvTranses where itr_Key = ?"), {DbValue(ref)});
  EXPECT_EQ(number("select count(*) from _InvCntTranses where ictr_InvCntArtKey = ?", {DbValue(sheet)}), 1);
  conn->execute(QStringLiteral("delete from _Mats where mat_Key = ?"), {DbValue(unpatterned)});
  EXPECT_EQ(number("select count(*) from _InvCntTranses where ictr_InvCntArtKey = ?", {DbValue(other)}), 1);
  // Of four lines, two went with the receipt and the goods, and this takes the first sheet's last
  // one. The line left at the end belongs to the other sheet.
  EXPECT_EQ(apply("_InvCntArts", TUpdateKind::ukDelete, sheet, {}), QString());
  EXPECT_EQ(number("select count(*) from _InvCntTranses"), 1);
}

// With a caller, a stored sheet and its lines change only under his edit
// lock on the sheet; another session's lock keeps a sheet from going and
// names its holder; a new sheet needs none.
TEST_P(InvCnt, ASheetChangesOnlyUnderTheCallersEditLock) {
  const int sheet = newSheet(1, stock);
  int counted = 0;
  ASSERT_EQ(addLine(line(sheet, mat), &counted), QString());
  // Switched on after the sheet and its line exist, because with a session a new line already
  // needs the lock.
  session = true;
  // The braces carry the holder's text into the translation, which splits it at the carriage
  // return into user and computer name.
  const QString held = cntText("_InvCntArtEditLockedByOther {ali\rpc-7}");
  EXPECT_EQ(held, QString::fromUtf8("کاربر ديگري در حال اصلاح اين برگه شمارش است.\rنام کاربر: ali\rنام رايانه: pc-7"));
  const QString notLocked = cntText(SInvCntArtEditNotLocked);
  const TVals renamed{{"icart_desc", QStringLiteral("renamed")}};
  const TVals counts{{"ictr_cnt1", QVariant::fromValue(Currency::fromDouble(2))}};
  // The unlocked new line comes before the same line under the lock. Had the refused one been
  // stored, the second would fail as a duplicate.
  const struct {
    const char* what;
    bool mine, other;
    const char* table;
    TUpdateKind kind;
    TVals changes;
    QString refusal;
  } cases[] = {
      {"a renamed sheet, unlocked", false, false, "_InvCntArts", TUpdateKind::ukModify, renamed, notLocked},
      {"a renamed sheet, another's", false, true, "_InvCntArts", TUpdateKind::ukModify, renamed, held},
      {"a renamed sheet, mine", true, false, "_InvCntArts", TUpdateKind::ukModify, renamed, QString()},
      {"a counted line, unlocked", false, false, "_InvCntTranses", TUpdateKind::ukModify, counts, notLocked},
      {"a counted line, another's", false, true, "_InvCntTranses", TUpdateKind::ukModify, counts, held},
      {"a counted line, mine", true, false, "_InvCntTranses", TUpdateKind::ukModify, counts, QString()},
      {"a new line, unlocked", false, false, "_InvCntTranses", TUpdateKind::ukInsert, line(sheet, batched), notLocked},
      {"a new line, mine", true, false, "_InvCntTranses", TUpdateKind::ukInsert, line(sheet, batched), QString()},
      {"a deleted sheet, another's", false, true, "_InvCntArts", TUpdateKind::ukDelete, {}, held},
  };
  // Both lock tables are emptied first, so no case inherits the lock of the one before.
  for (const auto& c : cases) {
    mine.clear();
    others.clear();
    if (c.mine)
      mine.insert(sheet);
    if (c.other)
      others[sheet] = QStringLiteral("ali\rpc-7");
    const int rowKey = QLatin1String(c.table) == QLatin1String("_InvCntArts") ? sheet : counted;
    EXPECT_EQ(apply(c.table, c.kind, c.kind == TUpdateKind::ukInsert ? 0 : rowKey, c.changes), c.refusal) << c.what;
  }
  // The line from the start plus the one added under the lock; 2 is also the count written to the
  // first, stored as 20000.
  EXPECT_EQ(number("select count(*) from _InvCntTranses"), 2);
  EXPECT_EQ(number("select ictr_Cnt1 from _InvCntTranses where ictr_Key = ?", {DbValue(counted)}), 20000);
  // The session stays on with no lock held, the state in which a new sheet must still be accepted.
  mine.clear();
  others.clear();
  EXPECT_EQ(newSheet(2, stock2) > 0, true);
  // A sheet no one holds goes, with its lines.
  EXPECT_EQ(apply("_InvCntArts", TUpdateKind::ukDelete, sheet, {}), QString());
  EXPECT_EQ(number("select count(*) from _InvCntTranses"), 0);
}

// TEST_P bodies do not run until their suite is instantiated, here once per backend.
VIVUR_DB_BACKENDS(InvCnt);

// A database of an earlier build, whose scripts had no stock-taking
// tables, gains them with its rows kept.
class InvCntUpgrade : public DbBackendTest {};

// Builds the earlier state by cutting the stock-taking part out of a copy of the schema steps,
// then lets the real upgrade close the gap.
TEST_P(InvCntUpgrade, AnEarlierDatabaseGainsTheSheetsTables) {
  QVector<DbSchemaStep> steps = ServerSchema::steps();
  bool cut = false;
  for (DbSchemaStep& st : steps)
    if (st.Version == 200) {
      // The mark must match the script's own comment to the letter, line break included. If it is
      // reworded, indexOf gives -1, cut stays false and the test stops at the assertion below.
      // Everything after the mark is dropped too, not just the sheets' tables.
      const qsizetype from = st.Script.indexOf(QStringLiteral("/*\n  Stock-taking sheets"));
      cut = from > 0;
      if (cut)
        st.Script.truncate(from);
    }
  ASSERT_TRUE(cut);
  SchemaTesting::declareAsTheUpgradeDoes();
  ServerSchema::registerFunctions();
  SchemaTesting::upgradeWith(*conn, steps);
  // Guards the premise: with the table already there, the upgrade below would prove nothing.
  ASSERT_FALSE(DbSchemaRunner::tableExists(*conn, QStringLiteral("_InvCntArts")));
  conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (7, 'kept')"));

  ServerSchema::upgrade(*conn);
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Stocks where st_Name = 'kept'")).toInt(), 1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvCntTranses")).toInt(), 0);
  // Reports each missing object as a failure of its own, so one run lists them all.
  for (const DbSchemaGap& g : ServerSchema::missingObjects(*conn))
    ADD_FAILURE() << ServerSchema::gapText(g).toStdString();
}

VIVUR_DB_BACKENDS(InvCntUpgrade);

}  // namespace
