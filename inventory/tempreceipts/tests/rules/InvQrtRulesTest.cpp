// Temporary receipts written as the resolver writes a client's rows, on
// both backends: the tables' checks and the server's rules each refuse
// under their names (the client's error tables give the text) with
// nothing stored, sheets are numbered over their series, inventory lines
// receive confirmed lines only, and the tables the receipts lean on keep
// what the receipts rely on.
#include "core/AccSrvErrorsU.h"
#include "inventory/base/tests/schema/EarlierSchema.h"
#include "inventory/documents/InvSheetRules.h"
#include "inventory/tempreceipts/InvQrtRules.h"
#include "platform/data/Resolver.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Currency.h"
#include "server/AccArtProcs.h"
#include "server/tests/SchemaDatabase.h"

#include <QStringList>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <ostream>
#include <set>
#include <thread>

void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

using TVals = TRowRuleValues::Values;

QString fa(const char* s) { return QString::fromUtf8(s); }

// The text the client shows for a rule's or check's name.
QString textOf(const char* name) {
  QString s = QString::fromLatin1(name);
  return TranslateAccSrvError(s) ? s : QStringLiteral("<no text for> ") + QString::fromLatin1(name);
}

QVariant money(double v) { return QVariant::fromValue(Currency::fromDouble(v)); }

class InvQrt : public SchemaDbTest {
 protected:
  void SetUp() override {
    ServerSchema::registerFunctions();
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    AccArts::AddRules(rules);
    InvSheetRules::AddRules(rules);
    InvQrtRules::AddRules(rules);
    seed(*conn);
  }

  void seed(DbConnection& c) {
    c.execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
              {DbValue::fromDateTime(start)});
    dept = key(c, "insert into _Depts (dpt_Code, dpt_Name) values (7, 'd') returning dpt_Num");
    dept2 = key(c, "insert into _Depts (dpt_Code, dpt_Name) values (8, 'e') returning dpt_Num");
    user = key(c, "insert into _Users (u_sid, u_Name, u_IsGroup) values ('s-q', 'q', 0) returning u_Num");
    acc = key(c, "insert into _Accs (acc_Num, acc_Name) values (1, 'stock') returning acc_Key");
    stock = key(c, "insert into _Stocks (st_Code, st_Name) values (1, 's') returning st_Key");
    stock2 = key(c, "insert into _Stocks (st_Code, st_Name) values (2, 't') returning st_Key");
    center = key(c, "insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c') returning ic_Key");
    center2 = key(c, "insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('3', 3, 'x') returning ic_Key");
    groupCenter = key(c,
                      "insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_CDC) values ('2', 2, 'g', 2) "
                      "returning ic_Key");
    const int pattern = key(c,
                            "insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'p', 1) "
                            "returning mfp_Key");
    const QString mats = QStringLiteral(
        "insert into _Mats (mat_Code, mat_Name, mat_FinPatKey, mat_IsService, mat_CDC) values (?, ?, ?, ?, ?) "
        "returning mat_Key");
    auto item = [&](const char* code, int service, int cdc) {
      DbCommand cmd(c, mats);
      cmd.bindAll({DbValue(QString::fromLatin1(code)), DbValue(QString::fromLatin1(code)), DbValue(pattern),
                   DbValue(service), DbValue(cdc)});
      return int(cmd.executeReturningKey());
    };
    mat = item("01", 1, 0);
    mat2 = item("02", 1, 0);
    service = item("03", 2, 0);
    groupMat = item("04", 0, 2);
    box = key(c, "insert into _Units (ut_Code, ut_Name) values (5, 'box') returning ut_Num");
    crate = key(c, "insert into _Units (ut_Code, ut_Name) values (6, 'crate') returning ut_Num");
    minor = key(c,
                "insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_Factor) values (?, ?, 120000) "
                "returning mmu_Key",
                {DbValue(mat), DbValue(box)});
    invKind = key(c, "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'k', 0) returning iak_Key");
    preKind = key(c, "insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (900, 'r') returning ipak_Key");
    preArt = key(c,
                 "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Dept, ipart_Num) values (?, ?, "
                 "?, 1) returning ipart_Key",
                 {DbValue(preKind), DbValue::fromDateTime(day), DbValue(dept)});
    request = requestLine(preArt, 10);
  }

  int requestLine(int art, double amount, int transKind = 0) {
    return key(*conn,
               "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
               "iptr_Inserter, iptr_StockKey) values (?, ?, 1, ?, ?, ?, ?) returning iptr_Key",
               {DbValue(art), DbValue(transKind), DbValue(mat), DbValue(Currency::fromDouble(amount)), DbValue(user),
                DbValue(stock)});
  }

  static int key(DbConnection& c, const char* sql, const QVector<DbValue>& params = {}) {
    DbCommand cmd(c, QString::fromUtf8(sql));
    cmd.bindAll(params);
    return int(cmd.executeReturningKey());
  }
  int number(const char* sql, const QVector<DbValue>& params = {}) {
    return conn->scalar(QString::fromLatin1(sql), params).toInt();
  }
  static QString translated(const Exception& e) {
    QString s = e.message();
    return TranslateAccSrvError(s) ? s : QStringLiteral("<untranslated> ") + s;
  }

  // One row written as the resolver writes it, in a transaction of its own:
  // the table's rules around the generated statement. A change or deletion
  // reads the stored row as the resolver does. The refusal's text, or empty.
  // beforeCommit runs with the write judged and not yet committed.
  QString apply(DbConnection& c, const QString& table, TUpdateKind kind, int rowKey, TVals changes,
                TVals* back = nullptr, const std::function<void()>& beforeCommit = {}) {
    const QString keyCol = keyColumn(table);  // empty for a view, which its rule writes
    try {
      DbTransaction tx(c);
      TVals old;
      if (kind != TUpdateKind::ukInsert) {
        auto cur = c.query(QStringLiteral("select * from %1 where %2 = ?").arg(table, keyCol), {DbValue(rowKey)});
        if (!cur->next())
          return QStringLiteral("<no stored row>");
        for (int i = 0; i < cur->fieldCount(); ++i)
          old[cur->fieldName(i).toLower()] = cur->value(i).toVariant();
      }
      TRowRuleValues row(kind, old, std::move(changes));
      bool applied = false;
      rules.Before(table, c, row, applied);
      if (!applied) {
        QStringList cols, marks;
        QVector<DbValue> values;
        for (const auto& [col, v] : row.Changes()) {
          cols << col;
          marks << (kind == TUpdateKind::ukInsert ? QStringLiteral("?") : col + QStringLiteral(" = ?"));
          values << bindOf(col, v);
        }
        if (kind == TUpdateKind::ukInsert) {
          DbCommand cmd(c, QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                               .arg(table, cols.join(','), marks.join(','), keyCol));
          cmd.bindAll(values);
          row.SetNew(keyCol.toLower(), int(cmd.executeReturningKey()));
        } else if (kind == TUpdateKind::ukModify) {
          values << DbValue(rowKey);
          c.execute(QStringLiteral("update %1 set %2 where %3 = ?").arg(table, marks.join(','), keyCol), values);
        } else {
          c.execute(QStringLiteral("delete from %1 where %2 = ?").arg(table, keyCol), {DbValue(rowKey)});
        }
      }
      rules.After(table, c, row);
      RunWriteChecks(c);
      if (beforeCommit)
        beforeCommit();
      tx.commit();
      if (back)
        *back = row.Changes();
    } catch (const Exception& e) {
      return translated(e);
    }
    return QString();
  }
  QString apply(const char* table, TUpdateKind kind, int rowKey, TVals changes, TVals* back = nullptr) {
    return apply(*conn, QString::fromLatin1(table), kind, rowKey, std::move(changes), back);
  }
  // A date travels in a row as its day number; the statement binds it as
  // a date, as the resolver binds a date field.
  static DbValue bindOf(const QString& col, const QVariant& v) {
    if (col.endsWith(QLatin1String("date")) && v.metaType().id() == QMetaType::Double)
      return DbValue::fromDateTime(v.toDouble());
    return DbValue::fromVariant(v);
  }
  static QString keyColumn(const QString& table) {
    static const std::map<QString, QString> keys{
        {"_InvQrtArts", "iqart_Key"}, {"_InvQrtTranses", "iqtr_Key"},   {"_Mats", "mat_Key"},
        {"_InvCenters", "ic_Key"},    {"_MatMinorUnits", "mmu_Key"},   {"_InvPreTranses", "iptr_Key"},
        {"_orva_SysInf", "orvsys_Id"}};
    const auto it = keys.find(table);
    return it == keys.end() ? QString() : it->second;
  }

  TVals sheet(TDateTime date, int series = 1, QVariant num = QVariant(), int deptNum = 0) {
    return {{"iqart_invcenterkey", center}, {"iqart_stockkey", stock},
            {"iqart_series", series},       {"iqart_num", num},
            {"iqart_dept", deptNum ? deptNum : dept}, {"iqart_date", DbValue::fromDateTime(date).toVariant()}};
  }
  int newSheet(TDateTime date, int series = 1, TVals* back = nullptr) {
    TVals got;
    EXPECT_EQ(apply("_InvQrtArts", TUpdateKind::ukInsert, 0, sheet(date, series), &got), QString());
    if (back)
      *back = got;
    return got["iqart_key"].toInt();
  }
  TVals qline(int art, int transKind = 0, double amount = 2) {
    return {{"iqtr_invqrtartkey", art},     {"iqtr_transkind", transKind}, {"iqtr_order", 1},
            {"iqtr_matkey", mat},           {"iqtr_invcenterkey", center}, {"iqtr_stockkey", stock},
            {"iqtr_amount", money(amount)}, {"iqtr_inserter", user}};
  }
  int newLine(TVals values) {
    TVals got;
    EXPECT_EQ(apply("_InvQrtTranses", TUpdateKind::ukInsert, 0, std::move(values), &got), QString());
    return got["iqtr_key"].toInt();
  }
  TVals confirmed() {
    return {{"iqtr_state", 1}, {"iqtr_inspector", user}, {"iqtr_inspectdate", DbValue::fromDateTime(day).toVariant()}};
  }
  // A confirmed line of a new sheet.
  int confirmedLine(double amount = 2, TDateTime date = 0) {
    TVals v = qline(newSheet(date ? date : day), 0, amount);
    for (const auto& [c, x] : confirmed())
      v[c] = x;
    return newLine(v);
  }

  // An inventory sheet and its lines, through the views as the editor saves.
  int invSheet(TDateTime date) {
    TVals got;
    const QString r = apply(*conn, QStringLiteral("nv_InvArts"), TUpdateKind::ukInsert, 0,
                            {{"art_key", -1},
                             {"art_date", DbValue::fromDateTime(date).toVariant()},
                             {"art_dept", dept},
                             {"iart_key", -1},
                             {"iart_invartkindkey", invKind},
                             {"iart_stockkey", stock}},
                            &got);
    EXPECT_EQ(r, QString());
    return got["art_key"].toInt();
  }
  TVals invLine(int art, int transKind, double amount, QVariant qrt = QVariant()) {
    return {{"tr_key", -1},          {"tr_artkey", art},          {"tr_acckey", acc},
            {"tr_deb", 0},           {"itr_key", -1},             {"itr_transkind", transKind},
            {"itr_stockkey", stock}, {"itr_invcenterkey", center}, {"itr_matkey", mat},
            {"itr_order", ++order},  {"itr_amount", money(amount)}, {"itr_price", 0},
            {"itr_oppkind", 1},      {"itr_invqrttranskey", qrt}};
  }
  QString addInvLine(TVals values, TVals* back = nullptr) {
    return apply(*conn, QStringLiteral("nv_InvTranses"), TUpdateKind::ukInsert, 0, std::move(values), back);
  }

  TRowRules rules;
  const TDateTime start = 44927, day = 45000, nextYear = 45400;
  int dept = 0, dept2 = 0, user = 0, acc = 0, stock = 0, stock2 = 0, center = 0, center2 = 0, groupCenter = 0;
  int mat = 0, mat2 = 0, service = 0, groupMat = 0, box = 0, crate = 0, minor = 0, invKind = 0, preKind = 0;
  int preArt = 0, request = 0, order = 0;
};

// Each faulty line is refused under its name, with its text, and nothing
// of the write stays.
TEST_P(InvQrt, EachFaultyLineIsRefusedUnderItsName) {
  const int art = newSheet(day);
  const QVariant when = DbValue::fromDateTime(day).toVariant();
  const struct {
    const char* name;
    TVals changes;
  } cases[] = {
      {"CK__InvQrtTranses_TransKind", {{"iqtr_transkind", 6}}},
      {"CK__InvQrtTranses_NotNullReturnRefKey", {{"iqtr_returnrefkey", 1}}},
      {"CK__InvQrtTranses_State", {{"iqtr_state", 3}, {"iqtr_inspector", user}, {"iqtr_inspectdate", when}}},
      {"CK__InvQrtTranses_ConfirmedReturned",
       {{"iqtr_state", 1}, {"iqtr_inspector", user}, {"iqtr_inspectdate", when}, {"iqtr_returned", 1},
        {"iqtr_returner", user}, {"iqtr_returndate", when}}},
      {"CK__InvQrtTranses_MovedToNFYReturned",
       {{"iqtr_movedtonfy", 1}, {"iqtr_returned", 1}, {"iqtr_returner", user}, {"iqtr_returndate", when}}},
      {"CK__InvQrtTranses_NotNullMinorAmount", {{"iqtr_minoramount", money(1)}}},
      {"CK__InvQrtTranses_NullMinorAmount", {{"iqtr_minorunit", box}}},
      {"CK__InvQrtTranses_NotNullInspectInf", {{"iqtr_inspectnum", 4}}},
      {"CK__InvQrtTranses_NullInspectInf", {{"iqtr_state", 2}, {"iqtr_inspector", user}}},
      {"CK__InvQrtTranses_NotNullReturnInf", {{"iqtr_returndesc", QStringLiteral("back")}}},
      {"CK__InvQrtTranses_NullReturnInf", {{"iqtr_returned", 1}, {"iqtr_returndate", when}}},
      {"_InvQrtTransMatShouldBeLeaf", {{"iqtr_matkey", groupMat}}},
      {"_InvQrtTransMatShouldBeMat", {{"iqtr_matkey", service}}},
      {"_InvQrtTransICShouldBeLeaf", {{"iqtr_invcenterkey", groupCenter}}},
      {"_InvalidInvQrtTransMinorUnit", {{"iqtr_minorunit", crate}, {"iqtr_minoramount", money(1)}}},
      {"_InvQrtTransInvPreTransMismatch", {{"iqtr_invpretranskey", request}, {"iqtr_transkind", 1}}},
      {"_InvQrtTransInvPreTransMismatch", {{"iqtr_invpretranskey", request}, {"iqtr_stockkey", stock2}}},
      {"_InvQrtTransInvPreTransMismatch", {{"iqtr_invpretranskey", request}, {"iqtr_matkey", mat2}}},
      {"_PreTransAmountLessThanTranses", {{"iqtr_invpretranskey", request}, {"iqtr_amount", money(10.5)}}},
  };
  for (const auto& c : cases) {
    TVals v = qline(art);
    for (const auto& [col, x] : c.changes)
      v[col] = x;
    EXPECT_EQ(apply("_InvQrtTranses", TUpdateKind::ukInsert, 0, v), textOf(c.name)) << c.name;
  }
  EXPECT_EQ(number("select count(*) from _InvQrtTranses"), 0);
  // The texts are the program's own.
  EXPECT_EQ(textOf("CK__InvQrtTranses_TransKind"), fa("نوع رخداد رسيد موقت نادرست است."));
  EXPECT_EQ(textOf("_InvQrtTransMatShouldBeMat"),
            fa("رخداد رسيد موقت فقط ميتواند حاوي يكي از \"كالاها\" باشد (نوع كالا يا خدمت  بايد صحيح باشد)."));

  // Sound lines of every state pass: pending, confirmed, rejected, returned,
  // carried over, one in a minor unit, one fulfilling the request.
  const TVals sound[] = {
      {},
      confirmed(),
      {{"iqtr_state", 2}, {"iqtr_inspector", user}, {"iqtr_inspectdate", when}, {"iqtr_inspectnum", 3}},
      {{"iqtr_returned", 1}, {"iqtr_returner", user}, {"iqtr_returndate", when}, {"iqtr_returndesc", QStringLiteral("r")}},
      {{"iqtr_movedtonfy", 1}},
      {{"iqtr_minorunit", box}, {"iqtr_minoramount", money(24)}},
      {{"iqtr_invpretranskey", request}},
  };
  for (const TVals& s : sound) {
    TVals v = qline(art);
    for (const auto& [col, x] : s)
      v[col] = x;
    EXPECT_EQ(apply("_InvQrtTranses", TUpdateKind::ukInsert, 0, v), QString());
  }
  EXPECT_EQ(number("select count(*) from _InvQrtTranses"), 7);
}

TEST_P(InvQrt, ASheetsCentreDateAndNumberAreJudged) {
  TVals bad = sheet(day);
  bad["iqart_invcenterkey"] = groupCenter;
  EXPECT_EQ(apply("_InvQrtArts", TUpdateKind::ukInsert, 0, bad), textOf("_InvQrtArtICShouldBeLeaf"));
  EXPECT_EQ(apply("_InvQrtArts", TUpdateKind::ukInsert, 0, sheet(start - 1)), textOf("_InvQrtArtDateLTStDate"));
  TVals got;
  const int first = newSheet(day, 1, &got);
  EXPECT_EQ(got["iqart_num"].toInt(), 1);
  EXPECT_EQ(apply("_InvQrtArts", TUpdateKind::ukModify, first, {{"iqart_num", QVariant()}}),
            textOf("_InvQrtArtNumIsNull"));
  EXPECT_EQ(apply("_InvQrtArts", TUpdateKind::ukInsert, 0, sheet(day, 1, 1)), textOf("_InvQrtArtNumRepeated"));
  // A change of the sheet's centre to a group is refused as well.
  EXPECT_EQ(apply("_InvQrtArts", TUpdateKind::ukModify, first, {{"iqart_invcenterkey", groupCenter}}),
            textOf("_InvQrtArtICShouldBeLeaf"));
  EXPECT_EQ(number("select count(*) from _InvQrtArts"), 1);
  EXPECT_EQ(number("select iqart_Num from _InvQrtArts"), 1);
}

// The series' numbers count over every year and department: 1 to 7 in
// others give 8; two sessions saving at once take 8 and 9.
TEST_P(InvQrt, AnEmptyNumberTakesTheNextOfItsSeriesOverEveryYearAndDepartment) {
  for (int n = 1; n <= 7; ++n)
    ASSERT_EQ(apply("_InvQrtArts", TUpdateKind::ukInsert, 0,
                    sheet(n % 2 ? day : nextYear, 3, n, n % 3 ? dept : dept2)),
              QString());
  newSheet(day, 4);  // another series does not count
  TVals got;
  newSheet(day, 3, &got);
  EXPECT_EQ(got["iqart_num"].toInt(), 8);

  auto other = db->open();
  TVals a, b;
  QString ra, rb;
  std::thread t([&] { rb = apply(*other, QStringLiteral("_InvQrtArts"), TUpdateKind::ukInsert, 0, sheet(day, 3), &b); });
  ra = apply(*conn, QStringLiteral("_InvQrtArts"), TUpdateKind::ukInsert, 0, sheet(day, 3), &a);
  t.join();
  EXPECT_EQ(ra, QString());
  EXPECT_EQ(rb, QString());
  const std::set<int> nums{a["iqart_num"].toInt(), b["iqart_num"].toInt()};
  EXPECT_EQ(nums, (std::set<int>{9, 10}));
  EXPECT_EQ(number("select count(distinct iqart_Num) from _InvQrtArts where iqart_Series = 3"), 10);
}

// An inventory receipt line receives one confirmed line, not carried over,
// that agrees with it and lies in its year; the received line then stays
// confirmed.
TEST_P(InvQrt, AnInventoryLineReceivesOneConfirmedLineOnly) {
  const int art = invSheet(day);
  const int line = confirmedLine(2);
  TVals got;
  ASSERT_EQ(addInvLine(invLine(art, 0, 2, line), &got), QString());
  EXPECT_EQ(number("select itr_InvQrtTransKey from _InvTranses where itr_Key = ?", {DbValue(got["itr_key"].toInt())}),
            line);
  EXPECT_EQ(number("select count(*) from nv_InvTranses where itr_InvQrtTransKey = ?", {DbValue(line)}), 1);

  const int rejected = newLine([&] {
    TVals v = qline(newSheet(day));
    v["iqtr_state"] = 2;
    v["iqtr_inspector"] = user;
    v["iqtr_inspectdate"] = DbValue::fromDateTime(day).toVariant();
    return v;
  }());
  const int carried = newLine([&] {
    TVals v = qline(newSheet(day));
    for (const auto& [c, x] : confirmed())
      v[c] = x;
    v["iqtr_movedtonfy"] = 1;
    return v;
  }());
  const int otherYear = confirmedLine(2, nextYear);
  const struct {
    TVals line;
    const char* name;
  } cases[] = {
      {invLine(art, 0, 2, line), "_InvTransDuplicateInvQrtTrans"},
      {invLine(art, 0, 2, rejected), "_InvTransInvQrtTransShouldBeConfirmedNotMovedToNFY"},
      {invLine(art, 0, 2, carried), "_InvTransInvQrtTransShouldBeConfirmedNotMovedToNFY"},
      {invLine(art, 0, 3, confirmedLine(2)), "_InvTransInvQrtTransMismatch"},
      {invLine(art, 1, 2, confirmedLine(2)), "_InvTransInvQrtTransMismatch"},
      {invLine(art, 0, 2, otherYear), "_InvTransInvQrtTransDiffFY"},
      {invLine(art, 6, 2, confirmedLine(2)), "CK__InvTranses_NotNullInvQrtTransKey"},
  };
  const int before = number("select count(*) from _InvTranses");
  for (const auto& c : cases)
    EXPECT_EQ(addInvLine(c.line), textOf(c.name)) << c.name;
  EXPECT_EQ(number("select count(*) from _InvTranses"), before);

  // The received line is neither un-confirmed nor carried over, and keeps
  // its amount; its sheet does not move to another year.
  const int sheetOfLine = number("select iqtr_InvQrtArtKey from _InvQrtTranses where iqtr_Key = ?", {DbValue(line)});
  EXPECT_EQ(apply("_InvQrtTranses", TUpdateKind::ukModify, line,
                  {{"iqtr_state", 0}, {"iqtr_inspector", QVariant()}, {"iqtr_inspectdate", QVariant()}}),
            textOf("_InvTransedInvQrtTransShouldBeConfirmedNotMovedToNFY"));
  EXPECT_EQ(apply("_InvQrtTranses", TUpdateKind::ukModify, line, {{"iqtr_movedtonfy", 1}}),
            textOf("_InvTransedInvQrtTransShouldBeConfirmedNotMovedToNFY"));
  EXPECT_EQ(apply("_InvQrtTranses", TUpdateKind::ukModify, line, {{"iqtr_amount", money(3)}}),
            textOf("_InvTransInvQrtTransMismatch"));
  EXPECT_EQ(apply("_InvQrtArts", TUpdateKind::ukModify, sheetOfLine,
                  {{"iqart_date", DbValue::fromDateTime(nextYear).toVariant()}}),
            textOf("_InvTransInvQrtTransDiffFY"));
  EXPECT_EQ(apply("_InvQrtTranses", TUpdateKind::ukModify, line, {{"iqtr_desc", QStringLiteral("seen")}}), QString());
  EXPECT_EQ(number("select iqtr_State from _InvQrtTranses where iqtr_Key = ?", {DbValue(line)}), 1);
  // A received line cannot go: the inventory line names it.
  EXPECT_NE(apply("_InvQrtTranses", TUpdateKind::ukDelete, line, {}), QString());
  EXPECT_EQ(number("select count(*) from _InvQrtTranses where iqtr_Key = ?", {DbValue(line)}), 1);
}

// Two sessions receive one temporary-receipt line at once: the second,
// judged while the first's write is open, waits for it to end and is then
// refused; the line is received once.
TEST_P(InvQrt, TwoSessionsReceivingOneLineStoreOneLine) {
  if (!isPg())
    GTEST_SKIP() << "a SQLite write holds the whole file";
  const int first = invSheet(day), second = invSheet(day);
  const int line = confirmedLine(2);
  auto other = db->open();
  std::promise<void> judged;
  QString ra, rb;
  std::thread t([&] {
    rb = apply(*other, QStringLiteral("nv_InvTranses"), TUpdateKind::ukInsert, 0, invLine(first, 0, 2, line), nullptr,
               [&] {
                 judged.set_value();
                 std::this_thread::sleep_for(std::chrono::milliseconds(300));
               });
  });
  judged.get_future().wait();
  ra = apply(*conn, QStringLiteral("nv_InvTranses"), TUpdateKind::ukInsert, 0, invLine(second, 0, 2, line));
  t.join();
  EXPECT_EQ(rb, QString());
  EXPECT_EQ(ra, textOf("_InvTransDuplicateInvQrtTrans"));
  EXPECT_EQ(number("select count(*) from _InvTranses where itr_InvQrtTransKey = ?", {DbValue(line)}), 1);
}

// A request line covers its inventory lines and its open temporary
// receipt lines, and is not cancelled while a temporary line uses it.
TEST_P(InvQrt, ARequestLineCoversItsOpenLines) {
  const int art = newSheet(day);
  TVals v = qline(art, 0, 6);
  v["iqtr_invpretranskey"] = request;
  const int open = newLine(v);
  TVals w = qline(art, 0, 4);
  w["iqtr_invpretranskey"] = request;
  w["iqtr_state"] = 2;
  w["iqtr_inspector"] = user;
  w["iqtr_inspectdate"] = DbValue::fromDateTime(day).toVariant();
  const int rejected = newLine(w);
  // 6 open of 10: 5 is too little, 6 enough; the rejected line counts not.
  EXPECT_EQ(apply("_InvPreTranses", TUpdateKind::ukModify, request, {{"iptr_amount", money(5)}}),
            textOf("_PreTransAmountLessThanTranses"));
  EXPECT_EQ(apply("_InvPreTranses", TUpdateKind::ukModify, request, {{"iptr_amount", money(6)}}), QString());
  // Un-rejected, the line counts again: 10 > 6.
  EXPECT_EQ(apply("_InvQrtTranses", TUpdateKind::ukModify, rejected,
                  {{"iqtr_state", 0}, {"iqtr_inspector", QVariant()}, {"iqtr_inspectdate", QVariant()}}),
            textOf("_PreTransAmountLessThanTranses"));
  EXPECT_EQ(apply("_InvPreTranses", TUpdateKind::ukModify, request, {{"iptr_state", 2}}),
            textOf("_InvPreTransWithQrtTransShouldNotCancel"));
  // A cancelled request line takes no new line.
  const int cancelled = requestLine(preArt, 5);
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_State = 2 where iptr_Key = ?"), {DbValue(cancelled)});
  TVals x = qline(art, 0, 1);
  x["iqtr_invpretranskey"] = cancelled;
  EXPECT_EQ(apply("_InvQrtTranses", TUpdateKind::ukInsert, 0, x), textOf("_InvQrtTransLinkedToCanceledInvPreTrans"));
  // A request of another fiscal year is refused.
  const int laterArt = key(*conn,
                           "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Dept, ipart_Num) "
                           "values (?, ?, ?, 2) returning ipart_Key",
                           {DbValue(preKind), DbValue::fromDateTime(nextYear), DbValue(dept)});
  x["iqtr_invpretranskey"] = requestLine(laterArt, 5);
  EXPECT_EQ(apply("_InvQrtTranses", TUpdateKind::ukInsert, 0, x), textOf("_InvQrtTransInvPreTransDiffFY"));
  EXPECT_EQ(number("select iptr_Amount from _InvPreTranses where iptr_Key = ?", {DbValue(request)}), 60000);
  EXPECT_EQ(number("select count(*) from _InvQrtTranses where iqtr_Key = ?", {DbValue(open)}), 1);
}

// A return names an issue line of its kind less 12, with its goods,
// warehouse, centre and batch.
TEST_P(InvQrt, AReturnNamesTheIssueItReturns) {
  const int art = invSheet(day);
  ASSERT_EQ(addInvLine(invLine(art, 0, 9)), QString());
  TVals issued;
  ASSERT_EQ(addInvLine(invLine(art, 6, 3), &issued), QString());
  const int issue = issued["itr_key"].toInt();
  const int qart = newSheet(day);
  TVals v = qline(qart, 18, 1);
  v["iqtr_returnrefkey"] = issue;
  EXPECT_EQ(apply("_InvQrtTranses", TUpdateKind::ukInsert, 0, v), QString());
  v["iqtr_transkind"] = 19;
  EXPECT_EQ(apply("_InvQrtTranses", TUpdateKind::ukInsert, 0, v), textOf("_InvQrtTransReturnRefTransKindMismatch"));
  v["iqtr_transkind"] = 18;
  v["iqtr_invcenterkey"] = center2;
  EXPECT_EQ(apply("_InvQrtTranses", TUpdateKind::ukInsert, 0, v), textOf("_InvQrtTransReturnRefMatStockBatchMismatch"));
  EXPECT_EQ(number("select count(*) from _InvQrtTranses"), 1);
}

// What the lines lean on keeps what they rely on.
TEST_P(InvQrt, CentresGoodsUnitsAndTheStartKeepWhatTheLinesUse) {
  // The sheet before the request sheet (dated day), whose own rule keeps
  // the start before it.
  TVals v = qline(newSheet(day - 5));
  v["iqtr_minorunit"] = box;
  v["iqtr_minoramount"] = money(24);
  newLine(v);
  EXPECT_EQ(apply("_InvCenters", TUpdateKind::ukModify, center, {{"ic_cdc", 2}}),
            textOf("_ICWithInvQrtTransShouldBeLeaf"));
  EXPECT_EQ(apply("_Mats", TUpdateKind::ukModify, mat, {{"mat_isservice", 2}}),
            textOf("_MatWithInvQrtTransShouldRemainMat"));
  for (const char* c : {"mat_cdc", "mat_unit", "mat_batchbased"}) {
    const QVariant to = QLatin1String(c) == QLatin1String("mat_unit") ? QVariant(crate) : QVariant(1);
    EXPECT_EQ(apply("_Mats", TUpdateKind::ukModify, mat, {{c, to}}), textOf("_MatCDC_Unit_BatchReadOnlyQrtTrans")) << c;
  }
  EXPECT_EQ(apply("_MatMinorUnits", TUpdateKind::ukModify, minor, {{"mmu_factor", 50000}}),
            textOf("_MatMinorUnitHasInvQrtTransReadOnly"));
  EXPECT_EQ(apply("_MatMinorUnits", TUpdateKind::ukDelete, minor, {}), textOf("_MatMinorUnitHasInvQrtTransDelError"));
  // Goods no line uses change freely.
  EXPECT_EQ(apply("_Mats", TUpdateKind::ukModify, mat2, {{"mat_batchbased", 1}}), QString());
  const int sysId = number("select orvsys_Id from _orva_SysInf");
  EXPECT_EQ(apply("_orva_SysInf", TUpdateKind::ukModify, sysId, {{"orvsys_startdate", DbValue::fromDateTime(day - 2).toVariant()}}),
            textOf("_StDateGTMinInvQrtArtDate"));
  EXPECT_EQ(number("select count(*) from _orva_SysInf where orvsys_StartDate = ?", {DbValue::fromDateTime(start)}), 1);
}

// A new start that would put a received line and its inventory line, or a
// line and its request, into two fiscal years is refused.
TEST_P(InvQrt, ANewStartSeparatesNoLinkedLines) {
  const int art = invSheet(day + 30);
  const int line = confirmedLine(2, day);
  ASSERT_EQ(addInvLine(invLine(art, 0, 2, line)), QString());
  const int sysId = number("select orvsys_Id from _orva_SysInf");
  // Years from day + 10: the temporary line in the year before, the
  // inventory line in the next.
  EXPECT_EQ(apply("_orva_SysInf", TUpdateKind::ukModify, sysId,
                  {{"orvsys_startdate", DbValue::fromDateTime(day + 10 - 365).toVariant()}}),
            textOf("_StartDateBetweenInvTransInvQrtTrans"));
  EXPECT_EQ(number("select count(*) from _orva_SysInf where orvsys_StartDate = ?", {DbValue::fromDateTime(start)}), 1);
}

VIVUR_DB_BACKENDS(InvQrt);

// A database of an earlier build, whose scripts had neither the receipts'
// tables nor the inventory lines' link in their view, upgrades with its
// rows: the tables, the link's rules and the view come.
class InvQrtUpgrade : public DbBackendTest {};

TEST_P(InvQrtUpgrade, AnEarlierDatabaseGainsTheTablesAndTheLink) {
  QVector<DbSchemaStep> steps = ServerSchema::steps();
  bool cut = false;
  for (DbSchemaStep& st : steps)
    if (st.Version == 209)
      cut = CutTemporaryReceipts(st.Script);
  ASSERT_TRUE(cut);
  SchemaTesting::declareAsTheUpgradeDoes();
  ServerSchema::registerFunctions();
  SchemaTesting::upgradeWith(*conn, steps);
  ASSERT_FALSE(DbSchemaRunner::tableExists(*conn, QStringLiteral("_InvQrtArts")));
  conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (7, 'kept')"));

  ServerSchema::upgrade(*conn);
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Depts where dpt_Name = 'kept'")).toInt(), 1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvQrtTranses")).toInt(), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(itr_InvQrtTransKey) from nv_InvTranses")).toInt(), 0);
  // Every table, column, rule and index of the scripts is there, the
  // link's foreign key and check on the inventory lines with them.
  for (const DbSchemaGap& g : ServerSchema::missingObjects(*conn))
    ADD_FAILURE() << ServerSchema::gapText(g).toStdString();
}

VIVUR_DB_BACKENDS(InvQrtUpgrade);

}  // namespace
