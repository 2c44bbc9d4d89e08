// The server judges every write of a stock-taking sheet and of its lines
// with the caller's rights and the sheet's edit lock, whatever the client
// checked, and confines the reads of sheets and lines: a client of our own
// sends the list's and the editor's datasets straight to the dynamic
// provider, in process and over vivur-server, on both backends.
#include "client/tests/DefinitionApply.h"
#include "core/ui/FreeQuery.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/stocktaking/InvCntRules.h"
#include "platform/rtl/Currency.h"
#include "server/tests/DeltaRows.h"

#include <functional>
#include <ostream>

namespace {

QString cfa(const char* s) { return QString::fromUtf8(s); }

const std::vector<TApplyField> kCntHeader = {
    {"icart_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"icart_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"icart_StockKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"icart_Date", TFieldType::ftDateTime, dftDateTime, pfInUpdate | pfInWhere},
    {"icart_Desc", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
};
enum { hKey, hCode, hStock, hDate, hDesc, hLines };

const std::vector<TApplyField> kCntLine = {
    {"ictr_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"ictr_InvCntArtKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"ictr_MatKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"ictr_Cnt1", TFieldType::ftCurrency, dftCurrency, pfInUpdate | pfInWhere},
    {"ictr_Desc1", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"ictr_CntFinal", TFieldType::ftCurrency, dftCurrency, pfInUpdate | pfInWhere},
    {"ictr_DescFinal", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
};
enum { lKey, lSheet, lMat, lCnt1, lDesc1, lFinal, lDescFinal };

QVariant amount(double v) { return QVariant::fromValue(Currency::fromDouble(v)); }

class InvCntRights : public InvSheetServedTest {
 protected:
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    stock = insertKey("insert into _Stocks (st_Code, st_Name) values (1, 's') returning st_Key");
    foreign = insertKey("insert into _Stocks (st_Code, st_Name, st_Restricted) values (2, 'far', 1) returning st_Key");
    open = insertKey("insert into _Stocks (st_Code, st_Name) values (3, 'open') returning st_Key");
    mat = insertKey("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('01', 'm', 1) returning mat_Key");
    mat2 = insertKey("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('02', 'n', 1) returning mat_Key");
    // The callers keep the first warehouse only.
    conn->execute(QStringLiteral("insert into _UserStock (us_UserNum, us_StockKey) select u_Num, ? from _Users where "
                                 "u_IsGroup = 0"),
                  {DbValue(stock)});
    withoutFacilities({});
    seedSheet();
  }
  // The stored sheet 1 of the first warehouse and its one counted line,
  // anew, without any lock.
  void seedSheet() {
    conn->execute(QStringLiteral("delete from _InvCntArts"));
    sheet = insertKey(
        "insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date, icart_Desc) values (1, ?, ?, 'sheet') "
        "returning icart_Key",
        {DbValue(stock), DbValue::fromDateTime(day)});
    line = insertKey(
        "insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey, ictr_Cnt1, ictr_CntFinal) values (?, ?, 50000, "
        "50000) returning ictr_Key",
        {DbValue(sheet), DbValue(mat)});
    for (TTestAccApp* a : {app, app2})
      if (a)
        sessions->ReleaseActLock(a->Sid, InvCntArtEditLockKind, lockKey());
  }
  QVariant lockKey() const { return QVariant(QString::number(sheet)); }
  void lock() { sessions->AddActLock(app->Sid, InvCntArtEditLockKind, lockKey()); }

  std::vector<QVariant> storedSheet() { return {sheet, 1, stock, day, QStringLiteral("sheet")}; }
  std::vector<QVariant> storedLine() { return {line, sheet, mat, amount(5), QVariant(), amount(5), QVariant()}; }
  TDeltaRow underSheet(std::vector<TDeltaRow> lines) {
    TDeltaRow master = modified(1, storedSheet(), {});
    master.Status = TUpdateStatus::usUnmodified;
    master.Details.push_back({hLines, std::move(lines)});
    return master;
  }
  TDeltaRow newLine(QVariant cnt1 = QVariant(), QVariant final = QVariant()) {
    return inserted(2, {QVariant(), sheet, mat2, cnt1, QVariant(), final, QVariant()});
  }

  // The refusals of one apply of definition 214 through the list's
  // dataset, or the editor's with its lines nested in the sheet.
  QStringList apply(const TDeltaRow& row, bool editor = false) {
    const auto fds = [](const std::vector<TApplyField>& fields) {
      QString out;
      for (const TApplyField& f : fields)
        out += QStringLiteral("<FD FieldName=\"%1\" DataType=\"%2\" ProviderFlags=\"%3\"%4/>")
                   .arg(QString::fromLatin1(f.Name))
                   .arg(f.DataType)
                   .arg(f.Flags)
                   .arg(QLatin1String(f.Name) == QLatin1String("ictr_InvCntArtKey")
                            ? QStringLiteral(" MasterFieldName=\"icart_Key\"")
                            : QString());
      return out;
    };
    const QString def =
        editor ? QStringLiteral(
                     "<DD DDId=\"214\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"InvCntArtDS\" "
                     "TableName=\"_InvCntArts\"><FDS>%1</FDS><DSDS><DSD IDX=\"1\" DSName=\"InvCntTransesDS\" "
                     "TableName=\"_InvCntTranses\"><FDS>%2</FDS></DSD></DSDS></DSD></DD>")
                     .arg(fds(kCntHeader), fds(kCntLine))
               : QStringLiteral(
                     "<DD DDId=\"214\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"InvCntArtsDS\" "
                     "TableName=\"_InvCntArts\"><FDS>%1</FDS></DSD></DD>")
                     .arg(fds(kCntHeader));
    TDelta delta = ApplyDeltaOf(kCntHeader);
    if (editor) {
      TPacketColumn lines;
      lines.Name = QStringLiteral("InvCntTransesDS");
      lines.DataType = TFieldType::ftDataSet;
      for (const TApplyField& f : kCntLine) {
        TPacketColumn c;
        c.Name = QString::fromLatin1(f.Name);
        c.DataType = f.Type;
        lines.Children.push_back(c);
      }
      delta.Columns.push_back(lines);
    }
    delta.Rows = {row};
    return ApplyDeltaThroughDefinition(*app, def, delta, 0);
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // Sheets, lines, the sheet's description, the line's first and final
  // counts in ten-thousandths.
  QString state() {
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(number(QStringLiteral("select count(*) from _InvCntArts")))
        .arg(number(QStringLiteral("select count(*) from _InvCntTranses")))
        .arg(conn->scalar(QStringLiteral("select icart_Desc from _InvCntArts where icart_Key = ?"), {DbValue(sheet)})
                 .toString())
        .arg(number(QStringLiteral("select ictr_Cnt1 from _InvCntTranses where ictr_Key = ?"), {DbValue(line)}))
        .arg(number(QStringLiteral("select ictr_CntFinal from _InvCntTranses where ictr_Key = ?"), {DbValue(line)}));
  }
  // The rows a statement of the caller's reads of the table.
  int readable(const char* table) {
    int n = -1;
    RunFreeQuery(*app->ReqCDS(), QStringLiteral("count(*) from %1").arg(QString::fromLatin1(table)), {},
                 [&](TOrvaCDS& ds) { n = ds.Eof() ? 0 : ds.Fields()[0]->AsInteger(); });
    return n;
  }

  const TDateTime day = EncodeDate(2022, 2, 1);
  int stock = 0, foreign = 0, open = 0, mat = 0, mat2 = 0, sheet = 0, line = 0;
};

// Each write needs its facility (the list's also full use of inventory, a
// change the caller's lock on the sheet); a refused write leaves everything
// as it was, and the same write with the facility passes.
TEST_P(InvCntRights, EachWriteNeedsItsFacility) {
  const auto newSheet = [&] { return inserted(1, {QVariant(), 2, stock, day, QStringLiteral("new")}); };
  const auto renamed = [&] { return modified(1, storedSheet(), {{hDesc, QStringLiteral("renamed")}}); };
  const auto lineChange = [&](std::vector<std::pair<int, QVariant>> changes) {
    return underSheet({modified(2, storedLine(), std::move(changes))});
  };
  const struct {
    const char* what;
    std::function<TDeltaRow()> row;
    bool editor, locked;
    std::vector<int> without;  // refused without these
    const char* after;         // what the write leaves when it passes
  } cases[] = {
      {"a new sheet", newSheet, false, false, {519}, "2 1 sheet 50000 50000"},
      {"a new sheet, reading", newSheet, false, false, {518}, "2 1 sheet 50000 50000"},
      {"a renamed sheet", renamed, false, true, {521}, "1 1 renamed 50000 50000"},
      {"a renamed sheet in the editor", renamed, true, true, {521}, "1 1 renamed 50000 50000"},
      {"a deleted sheet", [&] { return deleted(1, storedSheet()); }, false, false, {520}, "0 0  0 0"},
      {"a first count",
       [&] {
         return lineChange({{lCnt1, amount(4)}});
       },
       true,
       true,
       {522},
       "1 1 sheet 40000 50000"},
      {"a first count's description",
       [&] {
         return lineChange({{lDesc1, QStringLiteral("shelf")}});
       },
       true,
       true,
       {522},
       "1 1 sheet 50000 50000"},
      {"a final count",
       [&] {
         return lineChange({{lFinal, amount(6)}});
       },
       true,
       true,
       {523},
       "1 1 sheet 50000 60000"},
      {"a final count emptied",
       [&] {
         return lineChange({{lFinal, QVariant()}});
       },
       true,
       true,
       {523},
       "1 1 sheet 50000 0"},
      {"a new line", [&] { return underSheet({newLine()}); }, true, true, {521}, "1 2 sheet 50000 50000"},
      {"a new line outside both editors",
       [&] { return underSheet({newLine()}); },
       true,
       true,
       {522, 523},
       "1 2 sheet 50000 50000"},
      {"a new line with a first count",
       [&] { return underSheet({newLine(amount(1))}); },
       true,
       true,
       {522},
       "1 2 sheet 50000 50000"},
      {"a new line with a final count",
       [&] { return underSheet({newLine(QVariant(), amount(1))}); },
       true,
       true,
       {523},
       "1 2 sheet 50000 50000"},
      {"a deleted line", [&] { return underSheet({deleted(2, storedLine())}); }, true, true, {521}, "1 0 sheet 0 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    seedSheet();
    if (c.locked)
      lock();
    withoutFacilities(c.without);
    EXPECT_EQ(apply(c.row(), c.editor).size(), 1);
    EXPECT_EQ(state(), QStringLiteral("1 1 sheet 50000 50000"));
    withoutFacilities({});
    EXPECT_EQ(apply(c.row(), c.editor), QStringList());
    EXPECT_EQ(state(), QString::fromLatin1(c.after));
  }
  // The list writes nothing without full use of inventory.
  seedSheet();
  conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = 2"));
  withoutFacilities({});
  EXPECT_EQ(apply(newSheet()).size(), 1);
  EXPECT_EQ(apply(deleted(1, storedSheet())).size(), 1);
  EXPECT_EQ(state(), QStringLiteral("1 1 sheet 50000 50000"));
}

// A sheet of a restricted warehouse outside the caller's list is neither
// made, nor changed, nor emptied of lines, nor does a sheet move there; a
// warehouse open to all is written by anyone.
TEST_P(InvCntRights, ARestrictedWarehouseIsItsUsersOwn) {
  EXPECT_EQ(apply(inserted(1, {QVariant(), 3, open, day, QStringLiteral("open")})), QStringList());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCntArts where icart_StockKey = ?"), {DbValue(open)}), 1);
  conn->execute(QStringLiteral("delete from _InvCntArts where icart_StockKey = ?"), {DbValue(open)});
  EXPECT_EQ(apply(inserted(1, {QVariant(), 2, foreign, day, QStringLiteral("far")})).size(), 1);
  lock();
  EXPECT_EQ(apply(modified(1, storedSheet(), {{hStock, foreign}})).size(), 1);
  conn->execute(QStringLiteral("update _InvCntArts set icart_StockKey = ?"), {DbValue(foreign)});
  std::vector<QVariant> far = storedSheet();
  far[hStock] = foreign;
  EXPECT_EQ(apply(modified(1, far, {{hDesc, QStringLiteral("renamed")}})).size(), 1);
  TDeltaRow master = modified(1, far, {});
  master.Status = TUpdateStatus::usUnmodified;
  master.Details.push_back({hLines, {deleted(2, storedLine())}});
  EXPECT_EQ(apply(master, true).size(), 1);
  EXPECT_EQ(apply(deleted(1, far)).size(), 1);
  EXPECT_EQ(state(), QStringLiteral("1 1 sheet 50000 50000"));
}

// The lock is the server's to test: a change without it is refused, and
// another session's keeps the sheet from changing or going, naming who
// holds it.
TEST_P(InvCntRights, ASheetChangesOnlyUnderTheCallersLock) {
  const QString unlocked = cfa("برگه شمارش پيش از اصلاح بايد براي اصلاح باز شود.");
  QStringList refused = apply(modified(1, storedSheet(), {{hDesc, QStringLiteral("renamed")}}));
  ASSERT_EQ(refused.size(), 1);
  EXPECT_TRUE(refused[0].contains(unlocked)) << refused[0].toStdString();
  refused = apply(underSheet({modified(2, storedLine(), {{lFinal, amount(7)}})}), true);
  ASSERT_EQ(refused.size(), 1);
  EXPECT_TRUE(refused[0].contains(unlocked)) << refused[0].toStdString();

  app2 = login(1);
  sessions->AddActLock(app2->Sid, InvCntArtEditLockKind, lockKey());
  const QString held = cfa("کاربر ديگري در حال اصلاح اين برگه شمارش است.");
  for (const TDeltaRow& r :
       {modified(1, storedSheet(), {{hDesc, QStringLiteral("again")}}), deleted(1, storedSheet())}) {
    refused = apply(r);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(held)) << refused[0].toStdString();
    EXPECT_TRUE(refused[0].contains(cfa("نام رايانه"))) << refused[0].toStdString();
  }
  EXPECT_EQ(state(), QStringLiteral("1 1 sheet 50000 50000"));
  sessions->ReleaseActLock(app2->Sid, InvCntArtEditLockKind, lockKey());
  EXPECT_EQ(apply(deleted(1, storedSheet())), QStringList());
  EXPECT_EQ(state(), QStringLiteral("0 0  0 0"));
}

// A statement the caller writes reads sheets and their lines with the
// stock-taking facility only, and another fiscal year's only with the
// right to read every year.
TEST_P(InvCntRights, ReadsAreConfinedToTheFacilityAndTheYear) {
  insertKey("insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date) values (2, ?, ?) returning icart_Key",
            {DbValue(stock), DbValue::fromDateTime(EncodeDate(2023, 12, 1))});
  conn->execute(QStringLiteral("insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey) select max(icart_Key), ? "
                               "from _InvCntArts"),
                {DbValue(mat)});
  const struct {
    std::vector<int> without;
    int sheets, lines;
  } cases[] = {{{}, 2, 2}, {{215, 217}, 1, 1}, {{518}, 0, 0}};
  for (const auto& c : cases) {
    withoutFacilities(c.without);
    EXPECT_EQ(readable("_InvCntArts"), c.sheets);
    EXPECT_EQ(readable("_InvCntTranses"), c.lines);
  }
}

VIVUR_ACC_ROADS(InvCntRights);

}  // namespace
