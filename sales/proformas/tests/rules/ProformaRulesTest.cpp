// Proformas, contracts and their lines written as the resolver writes a
// client's rows, on both backends: the tables' checks and the server's
// rules each refuse under their names with the client's text and nothing
// stored; a rule on a change is tested only when the change touches its
// columns; a referred line keeps its main data; a goods request names a
// fitting proforma line.
#include "core/AccSrvErrorsU.h"
#include "platform/data/Resolver.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "sales/proformas/ProformaRules.h"
#include "server/tests/SchemaDatabase.h"

#include <QStringList>
#include <map>
#include <ostream>

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the global
// namespace beside QString; inside the unnamed namespace below it would not be found and failed
// comparisons would print unreadably.
void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

using TVals = TRowRuleValues::Values;

// The client's text of an error name.
QString text(const char* name) {
  // TranslateAccSrvError replaces its argument in place and says whether it knew the name. The
  // marker for an unknown name differs from the one apply uses, so a name without a client text
  // fails the comparison instead of matching by accident.
  QString s = QString::fromLatin1(name);
  return TranslateAccSrvError(s) ? s : QStringLiteral("<no text for> ") + QString::fromLatin1(name);
}

QVariant money(double v) { return QVariant::fromValue(Currency::fromDouble(v)); }
// The date goes into the variant as a number of days; apply turns it back into a database date by
// the column's name.
QVariant day(int y, int m, int d) { return EncodeDate(y, m, d); }

// The fixture fills the master tables once per test and keeps their keys in fields. Tests then
// build column maps with doc, line and with, and send them through apply, which runs the rules
// around real SQL; an empty string means the write was accepted.
class Proformas : public SchemaDbTest {
 protected:
  void SetUp() override {
    ServerSchema::registerFunctions();
    SchemaDbTest::SetUp();
    // A skip or a fatal failure in the base set-up returns from that function alone, so it has to
    // be asked for here; going on would use a connection that may not be there.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The rules go straight into the fixture's own set, so these tests do not depend on the server
    // module being registered.
    ProformaRules::AddRules(rules);
    // The start date fixes the dates used below: 2022-12-31 is one day too early, 2023-12-31 is
    // still in the first fiscal year and 2024-01-02 is in the next.
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
                  {DbValue::fromDateTime(EncodeDate(2023, 1, 1))});
    dept = key("insert into _Depts (dpt_Code, dpt_Name) values (7, 'd') returning dpt_Num");
    user = key("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-1-5', 'u', 0) returning u_Num");
    // This centre gets a child just below and so stops being a leaf, while the two customers have
    // none. Giving either customer a child here would make doc's columns unacceptable.
    group = key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'g') returning ic_Key");
    key("insert into _InvCenters (ic_ParentKey, ic_Code, ic_Num, ic_Name) values (?, '101', 1, 'c') returning ic_Key",
        {DbValue(group)});
    cust = key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('2', 2, 'a') returning ic_Key");
    cust2 = key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('3', 3, 'b') returning ic_Key");
    // An omitted parent is an invalid QVariant, bound as NULL, which makes the goods top-level.
    const auto item = [&](const char* code, int isService, QVariant parent = QVariant()) {
      return key(
          "insert into _Mats (mat_ParentKey, mat_Code, mat_Name, mat_IsService) values (?, ?, ?, ?) "
          "returning mat_Key",
          {DbValue::fromVariant(parent), DbValue(QString::fromLatin1(code)), DbValue(QString::fromLatin1(code)),
           DbValue(isService)});
    };
    // The goods differ in one property each: the first two are usable leaves, the third has its
    // kind unset (0), and the fourth has a kind but gets a child, so it is no leaf.
    mat = item("01", 1);
    mat2 = item("02", 2);
    kindless = item("03", 0);
    matGroup = item("04", 1);
    item("0401", 1, matGroup);
    box = key("insert into _Units (ut_Code, ut_Name) values (2, 'box') returning ut_Num");
    crate = key("insert into _Units (ut_Code, ut_Name) values (3, 'crate') returning ut_Num");
    // Box becomes a minor unit of the first goods, 12 being its factor. Crate stays a unit without
    // goods, which lets a test name a unit that exists but does not fit.
    conn->execute(QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_Factor) values (?, ?, ?)"),
                  {DbValue(mat), DbValue(box), DbValue(Currency(12))});
    requestKind =
        key("insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds) values (7, 'k', 255) "
            "returning ipak_Key");
    // One request document holds all the request lines the tests add, so those lines can differ in
    // kind, goods and reference alone.
    request =
        key("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept) "
            "values (?, 0, 1, ?, ?) returning ipart_Key",
            {DbValue(requestKind), DbValue::fromDateTime(EncodeDate(2023, 3, 1)), DbValue(dept)});
  }

  // The statement has to end in a returning clause, since the value it returns is the result.
  int key(const char* sql, const QVector<DbValue>& params = {}) {
    DbCommand cmd(*conn, QString::fromUtf8(sql));
    cmd.bindAll(params);
    return int(cmd.executeReturningKey());
  }
  QVariant stored(const char* sql, const QVector<DbValue>& params = {}) {
    return conn->scalar(QString::fromLatin1(sql), params).toVariant();
  }
  int count(const char* table) {
    return conn->scalar(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(table))).toInt();
  }

  // One row written as the resolver writes it, in a transaction of its own:
  // the table's rules around the generated statement. The refusal's text,
  // or empty; `back` gets the row's values as they travel back.
  QString apply(const char* tableName, TUpdateKind kind, int rowKey, TVals changes, TVals* back = nullptr) {
    // Tables the tests write through apply have to be listed here. The lookup stands outside the
    // try block, so an unlisted table ends the test with an exception instead of passing for a
    // refusal.
    static const std::map<QString, QString> keys{{"_Proformas", "pr_Key"},       {"_ProformaTranses", "prtr_Key"},
                                                 {"_InvPreTranses", "iptr_Key"}, {"_InvCenters", "ic_Key"},
                                                 {"_Mats", "mat_Key"},           {"_MatMinorUnits", "mmu_Key"}};
    const QString table = QString::fromLatin1(tableName);
    const QString keyCol = keys.at(table);
    try {
      // A refusal is thrown past this object before commit is reached, so the whole write is
      // dropped, including anything a rule wrote along the way.
      DbTransaction tx(*conn);
      TVals old;
      // An insert has no old values. For a change or a delete the stored row is read inside the
      // transaction, with its column names in lower case to match the names the tests use for
      // changes.
      if (kind != TUpdateKind::ukInsert) {
        auto cur = conn->query(QStringLiteral("select * from %1 where %2 = ?").arg(table, keyCol), {DbValue(rowKey)});
        if (!cur->next())
          return QStringLiteral("<no stored row>");
        for (int i = 0; i < cur->fieldCount(); ++i)
          old[cur->fieldName(i).toLower()] = cur->value(i).toVariant();
      }
      TRowRuleValues row(kind, old, std::move(changes));
      bool applied = false;
      // Before runs ahead of the statement and may alter the row. The columns below are read from
      // the row afterwards, so a value a rule sets there is written along with the client's.
      rules.Before(table, *conn, row, applied);
      QStringList cols, marks;
      QVector<DbValue> values;
      // Column, placeholder and value are appended in the same pass, which keeps the three lists
      // in step for binding by position.
      for (const auto& [col, v] : row.Changes()) {
        cols << col;
        marks << (kind == TUpdateKind::ukInsert ? QStringLiteral("?") : col + QStringLiteral(" = ?"));
        // A date arrives as a plain double and is told from other numbers by the column name's
        // ending, which is tested in lower case. An emptied date is not a double and goes through
        // the general conversion.
        values << (col.endsWith(QLatin1String("date")) && v.metaType().id() == QMetaType::Double
                       ? DbValue::fromDateTime(v.toDouble())
                       : DbValue::fromVariant(v));
      }
      if (kind == TUpdateKind::ukInsert) {
        DbCommand cmd(*conn, QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                                 .arg(table, cols.join(','), marks.join(','), keyCol));
        cmd.bindAll(values);
        // The new key is put into the row before After runs, so rules there can find the stored
        // row by it, and it travels back to the caller with the changes.
        row.SetNew(keyCol.toLower(), int(cmd.executeReturningKey()));
      } else if (kind == TUpdateKind::ukModify) {
        // The key is bound last because its placeholder follows those of the set list. A
        // modification needs at least one changed column, or the set list would be empty.
        values << DbValue(rowKey);
        conn->execute(QStringLiteral("update %1 set %2 where %3 = ?").arg(table, marks.join(','), keyCol), values);
      } else {
        conn->execute(QStringLiteral("delete from %1 where %2 = ?").arg(table, keyCol), {DbValue(rowKey)});
      }
      // After and the closing checks see the row as written, and both come before commit, so a
      // refusal from either still undoes the statement.
      rules.After(table, *conn, row);
      RunWriteChecks(*conn);
      tx.commit();
      // The caller's map is filled after the commit alone. A refused insert therefore leaves it
      // empty, and addDoc and addLine report key 0.
      if (back)
        *back = row.Changes();
    } catch (const Exception& e) {
      // A name or message without a client text keeps its own wording behind a marker, so a test
      // can still expect it exactly, as the one for moving a line to another document does.
      QString s = e.message();
      return TranslateAccSrvError(s) ? s : QStringLiteral("<untranslated> ") + s;
    }
    return QString();
  }

  // A document's columns as its editor sends them: a proforma (0) or a
  // contract (1) sells to the customer; an adjunct contract (2) names its
  // contract and nothing of the sale.
  TVals doc(int docKind, QVariant date = day(2023, 3, 1), QVariant contract = QVariant()) const {
    // The number is left out on purpose so that the server's numbering supplies it; tests that
    // need a certain number add pr_num through with.
    TVals v{{"pr_dockind", docKind}, {"pr_dept", dept}, {"pr_date", date}, {"pr_series", 5}};
    if (docKind < 2) {
      v["pr_custkey"] = cust;
      v["pr_debside"] = 0;
      v["pr_saleskindkey"] = 1;
      v["pr_salescenterkey"] = 1;
      v["pr_deliverycondkey"] = 1;
      v["pr_paymentmethodkey"] = 1;
    } else {
      // Without a contract argument this is a null variant, so the column is written as NULL and
      // the table's check can refuse it.
      v["pr_adjproformakey"] = contract;
    }
    return v;
  }
  QString addDoc(TVals values, int* docKey = nullptr) {
    TVals got;
    const QString r = apply("_Proformas", TUpdateKind::ukInsert, 0, std::move(values), &got);
    if (docKey)
      *docKey = got["pr_key"].toInt();
    return r;
  }
  int newDoc(TVals values) {
    int k = 0;
    // GoogleTest's ASSERT macros cannot be used in a function that returns a value, so a refusal
    // is recorded as a failure here and the test goes on with key 0.
    EXPECT_EQ(addDoc(std::move(values), &k), QString());
    return k;
  }
  // A contract whose add/deducts are calculated, ready for adjunct ones.
  int calcedContract(QVariant date = day(2023, 3, 1)) {
    TVals v = doc(1, date);
    v["pr_calcstate"] = 1;
    return newDoc(std::move(v));
  }

  // A line's columns by kind: main lines priced by unit with a payment
  // method, auxiliary lines of aux kind 0 without price, adjustment lines
  // on the same price as their reference.
  TVals line(int docKey, int transKind, int matKey, double amount) const {
    // All lines share the same order value, so lines of one document are told apart by their keys
    // and not by their place.
    TVals v{{"prtr_proformakey", docKey}, {"prtr_transkind", transKind},  {"prtr_order", 1024},
            {"prtr_matkey", matKey},      {"prtr_amount", money(amount)}, {"prtr_useminorunit", 0},
            {"prtr_inserter", user}};
    // Main (0) and adjustment (3) lines carry prices. With a unit price of 2, an amount of 5 gives
    // a price of 10 and an adjustment of -4 gives -8.
    if (transKind == 0 || transKind == 3) {
      // Origin 2 means that the price comes from the referred line, so a main line that gets a
      // reference has to be switched from 0 to 2 as well.
      v["prtr_priceorg"] = transKind == 3 ? 2 : 0;
      v["prtr_pricekind"] = 0;
      v["prtr_hideunitprice"] = 0;
      v["prtr_unitprice"] = money(2);
      v["prtr_price"] = money(2 * amount);
      v["prtr_directdiscount"] = money(0);
      v["prtr_directfare"] = money(0);
      v["prtr_directtax"] = money(0);
    }
    if (transKind == 0)
      v["prtr_paymentmethodkey"] = 1;
    if (transKind == 1) {
      v["prtr_auxtranskind"] = 0;
      v["prtr_auxhide"] = 0;
    }
    return v;
  }
  QString addLine(TVals values, int* lineKey = nullptr) {
    TVals got;
    const QString r = apply("_ProformaTranses", TUpdateKind::ukInsert, 0, std::move(values), &got);
    if (lineKey)
      *lineKey = got["prtr_key"].toInt();
    return r;
  }
  int newLine(TVals values) {
    int k = 0;
    EXPECT_EQ(addLine(std::move(values), &k), QString());
    return k;
  }
  // Works on a copy and replaces or adds columns. A null value does not remove a column: it is
  // sent as NULL, which is how the tests empty a required one.
  TVals with(TVals v, const std::map<QString, QVariant>& changes) const {
    for (const auto& [c, x] : changes)
      v[c] = x;
    return v;
  }

  // A goods request line of kind 6 (sale) or 7 (consumption) naming the
  // proforma line.
  QString addRequestLine(int transKind, int matKey, int proformaLine, QVariant minorUnit = QVariant(),
                         int* lineKey = nullptr) {
    TVals got;
    // All the lines hang on the request made in SetUp, and the proforma line named need not fit:
    // judging that is left to the rules.
    TVals v{{"iptr_invpreartkey", request},
            {"iptr_transkind", transKind},
            {"iptr_order", 1024},
            {"iptr_matkey", matKey},
            {"iptr_amount", money(1)},
            {"iptr_inserter", user},
            {"iptr_proformatranskey", proformaLine}};
    // Minor unit and minor amount are sent together or not at all; a null unit leaves both columns
    // out of the statement.
    if (!minorUnit.isNull()) {
      v["iptr_minorunit"] = minorUnit;
      v["iptr_minoramount"] = money(1);
    }
    const QString r = apply("_InvPreTranses", TUpdateKind::ukInsert, 0, std::move(v), &got);
    if (lineKey)
      *lineKey = got["iptr_key"].toInt();
    return r;
  }

  // GoogleTest builds a new fixture object for each test, so the rule set starts empty and SetUp
  // never adds the rules twice.
  TRowRules rules;
  int dept = 0, user = 0, group = 0, cust = 0, cust2 = 0, mat = 0, mat2 = 0, kindless = 0, matGroup = 0, box = 0,
      crate = 0, requestKind = 0, request = 0;
};

// Every refused document leaves the table as it was; an accepted one is
// stored.
TEST_P(Proformas, DocumentsAreRefusedOrAcceptedByTheirKindsColumns) {
  // Numbers run per kind, so this proforma takes 1 in series 5, while the two contracts below take
  // 1 and 2 in a sequence of their own.
  const int proforma = newDoc(doc(0));
  const int rawContract = newDoc(doc(1));
  const int contract = calcedContract();
  // An empty refusal means that the document is expected to be stored; otherwise it is the
  // client's full text.
  struct Case {
    const char* what;
    TVals values;
    QString refusal;
  };
  // The refused cases start from a document that would pass and bend one thing, so the expected
  // name points at one rule. For the percentage, 10 fails on a proforma because of its kind, while
  // on a contract 100 passes and 101 fails.
  const Case cases[] = {
      {"a proforma", doc(0), QString()},
      {"before the start date", doc(0, day(2022, 12, 31)), text("_ProformaDateLTStDate")},
      {"a customer with children", with(doc(0), {{"pr_custkey", group}}), text("_ProformaCustShouldBeLeaf")},
      {"a representative with children", with(doc(0), {{"pr_salesrepkey", group}}),
       text("_ProformaSalesRepShouldBeLeaf")},
      {"a proforma without customer", with(doc(0), {{"pr_custkey", QVariant()}}), text("CK__Proformas_NullCustKey")},
      {"debtor side 1 without representative", with(doc(0), {{"pr_debside", 1}}),
       text("CK__Proformas_NullSalesRepKey")},
      {"a proforma with a prepayment percent", with(doc(0), {{"pr_prepaymentpercent", 10}}),
       text("CK__Proformas_NotNullPrepaymentPercent")},
      {"a contract with 101 percent", with(doc(1), {{"pr_prepaymentpercent", 101}}),
       text("CK__Proformas_PrepaymentPercent")},
      {"a contract with 100 percent", with(doc(1), {{"pr_prepaymentpercent", 100}}), QString()},
      {"kind 3", with(doc(0), {{"pr_dockind", 3}}), text("CK__Proformas_DocKind")},
      {"an adjunct contract without contract", doc(2), text("CK__Proformas_NullAdjProformaKey")},
      {"an adjunct contract with a customer", with(doc(2, day(2023, 4, 1), contract), {{"pr_custkey", cust}}),
       text("CK__Proformas_NotNullCustKey")},
      {"an adjunct to a proforma", doc(2, day(2023, 4, 1), proforma), text("_AdjProformaIsNotContract")},
      {"an adjunct to a contract not calculated", doc(2, day(2023, 4, 1), rawContract),
       text("_AdjProformaRefADNonCalced")},
      {"an adjunct in the next fiscal year", doc(2, day(2024, 1, 2), contract), text("_ContractAdjProformaDiffFY")},
      {"an adjunct contract", doc(2, day(2023, 12, 31), contract), QString()},
      {"a repeated number", with(doc(0), {{"pr_num", 1}}), text("_ProformaNumRepeated")},
      {"a contract's number in a proforma", with(doc(0), {{"pr_num", 2}}), text("_ProformaNumRepeated")},
      {"a free number", with(doc(0), {{"pr_num", 40}}), QString()},
  };
  // The cases share one database and accepted rows stay, so their order matters. The proforma
  // above has number 1 and the first case gets 2; that is why 1 and 2 are refused later while 40
  // is free.
  for (const Case& c : cases) {
    // Counted anew for each case because accepted ones add rows; a refusal has to leave the count
    // as it was.
    const int before = count("_Proformas");
    EXPECT_EQ(addDoc(c.values), c.refusal) << c.what;
    EXPECT_EQ(count("_Proformas"), before + (c.refusal.isEmpty() ? 1 : 0)) << c.what;
  }
}

// Numbers count per kind and series: the first proforma of series 5 is 1
// though contracts of series 5 exist; a document given a number keeps it.
TEST_P(Proformas, DocumentsAreNumberedPerKindAndSeries) {
  // These contracts use up numbers 1 to 3 of series 5. If the kinds shared one sequence, the first
  // proforma would get 4 instead of 1.
  for (int i = 0; i < 3; ++i)
    newDoc(doc(1));
  const int first = newDoc(doc(0));
  const int second = newDoc(doc(0));
  const int other = newDoc(with(doc(0), {{"pr_series", 6}}));
  // A given number moves the sequence on: after 1, 2 and 9 the next document gets 10, one above
  // the highest, and not the free 3.
  const int given = newDoc(with(doc(0), {{"pr_num", 9}}));
  const int after = newDoc(doc(0));
  const auto num = [&](int k) {
    return stored("select pr_Num from _Proformas where pr_Key = ?", {DbValue(k)}).toInt();
  };
  EXPECT_EQ(num(first), 1);
  EXPECT_EQ(num(second), 2);
  EXPECT_EQ(num(other), 1);
  EXPECT_EQ(num(given), 9);
  EXPECT_EQ(num(after), 10);
}

// Changes to stored documents, each sent as the changed columns alone. Accepted changes stay for
// the later cases, and the last one shows that a description can still be edited on a proforma
// whose customer is fixed.
TEST_P(Proformas, AStoredDocumentKeepsItsKindNumberAndContract) {
  const int contract = calcedContract();
  const int other = calcedContract();
  // The adjunct's reference is what binds the contract: from here on the contract's calculation
  // state and its fiscal year can no longer be changed freely.
  const int adjunct = newDoc(doc(2, day(2023, 5, 1), contract));
  const int proforma = newDoc(doc(0));
  const int taken = newLine(line(proforma, 0, mat, 5));
  const int contracted = newDoc(doc(1));
  // This contract line takes up the proforma's line and thereby fixes the proforma's customer. The
  // contract itself was made for the same customer, without which the line would be refused.
  newLine(with(line(contracted, 0, mat, 5), {{"prtr_proformatranskey", taken}, {"prtr_priceorg", 2}}));
  // As the second proforma of series 5 this one has number 2, so changing it to 1 repeats the
  // first one's number.
  const int untouched = newDoc(doc(0));
  struct Case {
    const char* what;
    int docKey;
    TVals changes;
    QString refusal;
  };
  // Moving the contract to 2024-02-01 fails because its adjunct of 2023-05-01 would be left in
  // another fiscal year. Moving it to 2023-11-01 passes although that is later than the adjunct:
  // the year counts, not the order of the dates.
  const Case cases[] = {
      {"a changed kind", proforma, {{"pr_dockind", 1}}, text("_ProformaDocKindReadOnly")},
      {"an emptied number", proforma, {{"pr_num", QVariant()}}, text("_ProformaNumIsNull")},
      {"another contract", adjunct, {{"pr_adjproformakey", other}}, text("_AdjProformaRefReadOnly")},
      {"the adjunct into the next year", adjunct, {{"pr_date", day(2024, 2, 1)}}, text("_ContractAdjProformaDiffFY")},
      {"the contract into the next year", contract, {{"pr_date", day(2024, 2, 1)}}, text("_ContractAdjProformaDiffFY")},
      {"the contract's add/deducts undone", contract, {{"pr_calcstate", 0}}, text("_AdjProformaRefADNonCalced")},
      {"a contracted proforma's customer",
       proforma,
       {{"pr_custkey", cust2}},
       text("_ProformaWithContractedTransCustReadOnly")},
      {"an uncontracted proforma's customer", untouched, {{"pr_custkey", cust2}}, QString()},
      {"a repeated number", untouched, {{"pr_num", 1}}, text("_ProformaNumRepeated")},
      {"the contract within its year", contract, {{"pr_date", day(2023, 11, 1)}}, QString()},
      {"a description", proforma, {{"pr_desc", QStringLiteral("x")}}, QString()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(apply("_Proformas", TUpdateKind::ukModify, c.docKey, c.changes), c.refusal) << c.what;
  // Reads the rows back to show that the refused changes of customer and contract left the old
  // values in place.
  EXPECT_EQ(stored("select pr_CustKey from _Proformas where pr_Key = ?", {DbValue(proforma)}).toInt(), cust);
  EXPECT_EQ(stored("select pr_AdjProformaKey from _Proformas where pr_Key = ?", {DbValue(adjunct)}).toInt(), contract);
}

// Lines are tried against documents and references prepared first, so that a refused case fails on
// the relation it names and not on a missing row.
TEST_P(Proformas, LinesAreRefusedOrAcceptedByTheirKindsAndReferences) {
  const int proforma = newDoc(doc(0));
  const int proforma2 = newDoc(with(doc(0), {{"pr_custkey", cust2}}));
  const int contract = newDoc(doc(1));
  const int main = newLine(line(proforma, 0, mat, 5));
  const int aux = newLine(line(proforma, 1, mat2, 1));
  // The goods and kind equal those of the first main line, so the customer alone makes this
  // reference unfit.
  const int otherCustomer = newLine(line(proforma2, 0, mat, 5));
  const int contractLine = newLine(line(contract, 0, mat2, 1));
  const int requested = newLine(line(proforma, 0, mat2, 3));
  // Has to succeed, or the later case on a requested line would have no request behind it and
  // prove nothing.
  ASSERT_EQ(addRequestLine(6, mat2, requested), QString());
  // Builds a contract line that refers to another line. A main line also needs price origin 2,
  // while an auxiliary line has no price columns to adjust.
  const auto referring = [&](int kind, int matKey, int ref) {
    TVals v = with(line(contract, kind, matKey, 5), {{"prtr_proformatranskey", ref}});
    if (kind == 0)
      v["prtr_priceorg"] = 2;
    return v;
  };
  struct Case {
    const char* what;
    TVals values;
    QString refusal;
  };
  // Where the reference itself is at fault, as with the contract's line and the requested one, the
  // goods are chosen to match it; otherwise the mismatch rule could answer first. Crate fails and
  // box passes because box alone was given to these goods.
  const Case cases[] = {
      {"a main line", line(proforma, 0, mat, 1), QString()},
      {"an auxiliary line with a price", with(line(proforma, 1, mat, 1), {{"prtr_price", money(1)}}),
       text("CK__ProformaTranses_NotNullPrice")},
      {"a main line without payment method", with(line(proforma, 0, mat, 1), {{"prtr_paymentmethodkey", QVariant()}}),
       text("CK__ProformaTranses_NullPaymentMethodKey")},
      {"a main line on the reference's price without one", with(line(proforma, 0, mat, 1), {{"prtr_priceorg", 2}}),
       text("CK__ProformaTranses_LinkedPriceOrg")},
      {"an add/deduct line with goods", with(line(proforma, 2, mat, 1), {{"prtr_amount", QVariant()}}),
       text("CK__ProformaTranses_NotNullMatKey")},
      {"goods with children", line(proforma, 0, matGroup, 1), text("_ProformaTransMatShouldBeLeaf")},
      {"goods of no kind", line(proforma, 0, kindless, 1), text("_ProformaTransMatIsServiceNotDefined")},
      {"a minor unit the goods lack",
       with(line(proforma, 0, mat, 1), {{"prtr_minorunit", crate}, {"prtr_minoramount", money(1)}}),
       text("_InvalidProformaTransMinorUnit")},
      {"a minor unit of the goods",
       with(line(proforma, 0, mat, 1), {{"prtr_minorunit", box}, {"prtr_minoramount", money(1)}}), QString()},
      {"a contract line from a proforma line", referring(0, mat, main), QString()},
      {"from an auxiliary line", referring(1, mat2, aux), QString()},
      {"from another customer's line", referring(0, mat, otherCustomer),
       text("_ContractTransProformaTransMatKindCustMismatch")},
      {"from a line of other goods", referring(0, mat2, main), text("_ContractTransProformaTransMatKindCustMismatch")},
      {"from a line of another kind", referring(1, mat, main), text("_ContractTransProformaTransMatKindCustMismatch")},
      {"from a contract's line", referring(0, mat2, contractLine), text("_ContractRefTransIsNotMainOrAuxOrProforma")},
      {"from a requested line", referring(0, mat2, requested), text("_ContractRefTransAlreadyHasInvPreTrans")},
      {"a proforma line with a reference",
       with(line(proforma, 0, mat, 5), {{"prtr_proformatranskey", main}, {"prtr_priceorg", 2}}),
       text("_OnlyContractTransCanBeLinkedToProformaTrans")},
      {"an adjustment line in a contract", with(line(contract, 3, mat2, -1), {{"prtr_adjtranskey", contractLine}}),
       text("_AdjTransRefNotInAdjProformaRef")},
  };
  for (const Case& c : cases) {
    const int before = count("_ProformaTranses");
    EXPECT_EQ(addLine(c.values), c.refusal) << c.what;
    EXPECT_EQ(count("_ProformaTranses"), before + (c.refusal.isEmpty() ? 1 : 0)) << c.what;
  }
}

// A contract main line of 10 with adjustments -4 and -6 stands; one more
// of -1, or -6 made -7, would take it below zero; the main line keeps its
// amount while adjustments refer to it, and losing an adjustment is judged
// on what remains.
TEST_P(Proformas, AdjustmentsKeepTheContractLinesAmountAtZeroOrAbove) {
  const int contract = calcedContract();
  // The adjunct names this contract, so its adjustment lines may refer to this contract's lines
  // but not to those of the other contract made next.
  const int adjunct = newDoc(doc(2, day(2023, 5, 1), contract));
  const int other = calcedContract();
  const int mainLine = newLine(line(contract, 0, mat, 10));
  const int foreign = newLine(line(other, 0, mat, 10));
  const auto adjustment = [&](double amount, int ref) {
    return with(line(adjunct, 3, mat, amount), {{"prtr_adjtranskey", ref}});
  };
  // The two adjustments bring the line to 10 - 4 - 6 = 0, which is still allowed, so any further
  // reduction has to fail.
  const int minus4 = newLine(adjustment(-4, mainLine));
  const int minus6 = newLine(adjustment(-6, mainLine));
  EXPECT_EQ(addLine(adjustment(-1, mainLine)), text("_AdjedProformaTransEffAmountNegative"));
  EXPECT_EQ(apply("_ProformaTranses", TUpdateKind::ukModify, minus6, {{"prtr_amount", money(-7)}}),
            text("_AdjedProformaTransEffAmountNegative"));
  // Raising 10 to 11 would leave the total at 1, so it is not refused for the sum: a line's main
  // data stays fixed while adjustments refer to it.
  EXPECT_EQ(apply("_ProformaTranses", TUpdateKind::ukModify, mainLine, {{"prtr_amount", money(11)}}),
            text("_ProformaTransWithAdjTransMainDataReadOnly"));
  EXPECT_EQ(addLine(adjustment(-1, foreign)), text("_AdjTransRefNotInAdjProformaRef"));
  EXPECT_EQ(addLine(with(adjustment(-1, mainLine), {{"prtr_matkey", mat2}})), text("_AdjTransProformaTransMismatch"));
  // The reference is priced by kind 0, so a line of price kind 1 does not match it even though
  // goods and amount would fit.
  EXPECT_EQ(addLine(with(adjustment(-1, mainLine), {{"prtr_pricekind", 1}, {"prtr_unitprice", QVariant()}})),
            text("_AdjTransProformaTransMismatch"));
  EXPECT_EQ(addLine(with(adjustment(-1, mainLine), {{"prtr_priceorg", 0}})),
            text("CK__ProformaTranses_NotLinkedPriceOrg"));
  // Moving -4 to a line of 3 would take that one below zero.
  const int small = newLine(line(contract, 0, mat, 3));
  // The line left behind would be fine at 10 - 6 = 4; the refusal comes from the new reference,
  // where 3 - 4 = -1. A moved adjustment is therefore judged on the line it moves to.
  EXPECT_EQ(apply("_ProformaTranses", TUpdateKind::ukModify, minus4, {{"prtr_adjtranskey", small}}),
            text("_AdjedProformaTransEffAmountNegative"));
  // A smaller reduction passes: 10 - 4 - 5 = 1. Deleting it afterwards leaves 10 - 4 = 6.
  EXPECT_EQ(apply("_ProformaTranses", TUpdateKind::ukModify, minus6, {{"prtr_amount", money(-5)}}), QString());
  EXPECT_EQ(apply("_ProformaTranses", TUpdateKind::ukDelete, minus6, {}), QString());
  // The remaining sum of -4 shows that the first adjustment still refers to this line after its
  // refused move. Stored amounts are scaled integers, hence the comparison with raw().
  EXPECT_EQ(stored("select sum(prtr_Amount) from _ProformaTranses where prtr_AdjTransKey = ?", {DbValue(mainLine)})
                .toLongLong(),
            Currency(-4).raw());
}

// A proforma line a request names: its goods, amounts and prices stay,
// other columns change, it is not cancelled; the server's administrative
// job passes. A line in a document keeps its document and kind.
TEST_P(Proformas, AReferredLineKeepsItsMainData) {
  const int proforma = newDoc(doc(0));
  const int lineKey = newLine(line(proforma, 0, mat, 5));
  // A twin of the line above without a request. The change of amount it accepts below shows that
  // the request is what fixes the other one.
  const int free = newLine(line(proforma, 0, mat, 5));
  ASSERT_EQ(addRequestLine(6, mat, lineKey), QString());
  const QString readOnly = text("_ProformaTransWithInvPreTransMainDataReadOnly");
  struct Case {
    const char* what;
    TVals changes;
    QString refusal;
  };
  // The state may go to 1 (finished) but not to 2 (cancelled). The change of document is refused
  // with a message that has no client text, so it is expected with apply's marker in front.
  const Case cases[] = {
      {"the goods", {{"prtr_matkey", mat2}}, readOnly},
      {"the amount", {{"prtr_amount", money(6)}}, readOnly},
      {"the unit price", {{"prtr_unitprice", money(3)}}, readOnly},
      {"the tax", {{"prtr_directtax", money(1)}}, readOnly},
      {"the remarks", {{"prtr_desc", QStringLiteral("r")}}, QString()},
      {"finished", {{"prtr_state", 1}}, QString()},
      {"cancelled", {{"prtr_state", 2}}, text("_ProformaTransWithInvPreTransShouldNotCancel")},
      {"another document",
       {{"prtr_proformakey", newDoc(doc(0))}},
       QStringLiteral("<untranslated> Sys Error: prtr_ProformaKey is ReadOnly!")},
      {"another kind", {{"prtr_transkind", 1}}, text("_ProformaTransKindReadOnly")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(apply("_ProformaTranses", TUpdateKind::ukModify, lineKey, c.changes), c.refusal) << c.what;
  // The amount is still 5 after the refused change to 6, though the accepted changes of remarks
  // and state were stored in between.
  EXPECT_EQ(stored("select prtr_Amount from _ProformaTranses where prtr_Key = ?", {DbValue(lineKey)}).toLongLong(),
            Currency(5).raw());
  EXPECT_EQ(apply("_ProformaTranses", TUpdateKind::ukModify, free, {{"prtr_amount", money(6)}}), QString());
  // The exemption belongs to the connection, so it is switched off again after the write. The same
  // change to 6 was refused above without it.
  conn->setAdminJob(true);
  EXPECT_EQ(apply("_ProformaTranses", TUpdateKind::ukModify, lineKey, {{"prtr_amount", money(6)}}), QString());
  conn->setAdminJob(false);
}

// A proforma line taken into a contract keeps its main data too, under the
// contract's name for it.
TEST_P(Proformas, AContractedLineKeepsItsMainData) {
  const int proforma = newDoc(doc(0));
  const int lineKey = newLine(line(proforma, 0, mat, 5));
  const int contract = newDoc(doc(1));
  newLine(with(line(contract, 0, mat, 5), {{"prtr_proformatranskey", lineKey}, {"prtr_priceorg", 2}}));
  // The price alone is changed, from 10 to 1. The refusal's name depends on what refers to the
  // line, here a contract line instead of a request.
  EXPECT_EQ(apply("_ProformaTranses", TUpdateKind::ukModify, lineKey, {{"prtr_price", money(1)}}),
            text("_ProformaTransWithContractTransMainDataReadOnly"));
}

// A sale request names a main line, a consumption request an auxiliary
// one, of its goods and minor unit; never a cancelled line or a proforma
// line a contract took.
TEST_P(Proformas, ARequestLineNamesAFittingProformaLine) {
  const int proforma = newDoc(doc(0));
  const int main = newLine(line(proforma, 0, mat, 5));
  const int boxed = newLine(with(line(proforma, 0, mat, 5), {{"prtr_minorunit", box}, {"prtr_minoramount", money(1)}}));
  const int aux = newLine(line(proforma, 1, mat, 1));
  // Cancelled from the start, before anything refers to it; cancelling a line that a request
  // already names would be refused.
  const int cancelled = newLine(with(line(proforma, 0, mat, 5), {{"prtr_state", 2}}));
  const int contracted = newLine(line(proforma, 0, mat, 5));
  const int contract = newDoc(doc(1));
  // Once a contract line has taken the proforma line, requests have to name the contract line. The
  // cases below refuse the first and accept the second with the same goods and kind.
  const int contractLine =
      newLine(with(line(contract, 0, mat, 5), {{"prtr_proformatranskey", contracted}, {"prtr_priceorg", 2}}));
  const QString mismatch = text("_InvPreTransProformaTransMismatch");
  struct Case {
    const char* what;
    int kind, matKey, ref;
    QVariant minorUnit;
    QString refusal;
  };
  // The minor unit has to agree with the line's own: box fits the boxed line and fails on the main
  // line, which has none. Kind 0 is neither sale nor consumption, so no line fits it.
  const Case cases[] = {
      {"a sale of a main line", 6, mat, main, QVariant(), QString()},
      {"a consumption of an auxiliary line", 7, mat, aux, QVariant(), QString()},
      {"a sale of an auxiliary line", 6, mat, aux, QVariant(), mismatch},
      {"a consumption of a main line", 7, mat, main, QVariant(), mismatch},
      {"other goods", 6, mat2, main, QVariant(), mismatch},
      {"a minor unit the line lacks", 6, mat, main, box, mismatch},
      {"the line's minor unit", 6, mat, boxed, box, QString()},
      {"a cancelled line", 6, mat, cancelled, QVariant(), text("_InvPreTransProformaTransCanceled")},
      {"a contracted proforma line", 6, mat, contracted, QVariant(),
       text("_InvPreTransProformaTransAlreadyContracted")},
      {"the contract's line", 6, mat, contractLine, QVariant(), QString()},
      {"a receipt kind", 0, mat, main, QVariant(), mismatch},
  };
  for (const Case& c : cases) {
    const int before = count("_InvPreTranses");
    EXPECT_EQ(addRequestLine(c.kind, c.matKey, c.ref, c.minorUnit), c.refusal) << c.what;
    EXPECT_EQ(count("_InvPreTranses"), before + (c.refusal.isEmpty() ? 1 : 0)) << c.what;
  }
  // A stored request line keeps fitting its reference.
  int stored = 0;
  // The main line already has a request line from the first case, so several requests may name one
  // proforma line. The local variable hides the fixture's stored() from here to the end of the
  // test.
  ASSERT_EQ(addRequestLine(6, mat, main, QVariant(), &stored), QString());
  // A change of goods is tested against the reference again; a change of amount alone is let
  // through.
  EXPECT_EQ(apply("_InvPreTranses", TUpdateKind::ukModify, stored, {{"iptr_matkey", mat2}}), mismatch);
  EXPECT_EQ(apply("_InvPreTranses", TUpdateKind::ukModify, stored, {{"iptr_amount", money(2)}}), QString());
}

// What the documents and lines lean on keeps what they rely on; the same
// change where no document leans passes.
TEST_P(Proformas, TheCentresGoodsAndUnitsADocumentUsesKeepTheirShape) {
  const int proforma = newDoc(doc(0));
  newLine(with(line(proforma, 0, mat, 5), {{"prtr_minorunit", box}, {"prtr_minoramount", money(1)}}));
  // Read before the second minor unit is added, while the goods have a single one; afterwards the
  // query could return either row.
  const int used = stored("select mmu_Key from _MatMinorUnits where mmu_MatKey = ?", {DbValue(mat)}).toInt();
  const int spare =
      key("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_Factor) values (?, ?, ?) returning mmu_Key",
          {DbValue(mat), DbValue(crate), DbValue(Currency(6))});
  // A child under the proforma's customer would stop it from being a leaf and is refused; the same
  // child under the other customer passes because no document names that one.
  const auto centreUnder = [](int parent, const char* code) {
    return TVals{{"ic_parentkey", parent}, {"ic_code", QString::fromLatin1(code)}, {"ic_num", 1}, {"ic_name", "x"}};
  };
  struct Case {
    const char* what;
    const char* table;
    TUpdateKind kind;
    int rowKey;
    TVals changes;
    QString refusal;
  };
  const Case cases[] = {
      {"a centre under the customer", "_InvCenters", TUpdateKind::ukInsert, 0, centreUnder(cust, "201"),
       text("_CustICWithProformaShouldBeLeaf")},
      {"a centre under another centre", "_InvCenters", TUpdateKind::ukInsert, 0, centreUnder(cust2, "301"), QString()},
      {"the goods' kind",
       "_Mats",
       TUpdateKind::ukModify,
       mat,
       {{"mat_isservice", 2}},
       text("_MatWithProformaTransIsServiceReadOnly")},
      {"unused goods' kind", "_Mats", TUpdateKind::ukModify, mat2, {{"mat_isservice", 1}}, QString()},
      {"the used minor unit's unit",
       "_MatMinorUnits",
       TUpdateKind::ukModify,
       used,
       {{"mmu_unit", crate + 100}},
       text("_MatMinorUnitHasProformaTransReadOnly")},
      {"the used minor unit",
       "_MatMinorUnits",
       TUpdateKind::ukDelete,
       used,
       {},
       text("_MatMinorUnitHasProformaTransDelError")},
      {"an unused minor unit", "_MatMinorUnits", TUpdateKind::ukDelete, spare, {}, QString()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(apply(c.table, c.kind, c.rowKey, c.changes), c.refusal) << c.what;
  // The books may start on the first document's day, not after it.
  const auto startOn = [&](TDateTime date) {
    TRowRuleValues row(TUpdateKind::ukModify, {{"orvsys_startdate", EncodeDate(2023, 1, 1)}},
                       {{"orvsys_startdate", date}});
    bool applied = false;
    try {
      rules.Before(QStringLiteral("_orva_SysInf"), *conn, row, applied);
    } catch (const Exception& e) {
      QString m = e.message();
      return TranslateAccSrvError(m) ? m : QStringLiteral("<untranslated> ") + m;
    }
    return QString();
  };
  // The one document is dated 2023-03-01: starting on that day is allowed, one day later is not.
  EXPECT_EQ(startOn(EncodeDate(2023, 3, 1)), QString());
  EXPECT_EQ(startOn(EncodeDate(2023, 3, 2)), text("_StDateGTMinProformaDate"));
}

// Deleting a document takes its lines and their due dates.
TEST_P(Proformas, ADocumentGoesWithItsLines) {
  const int proforma = newDoc(doc(0));
  const int lineKey = newLine(line(proforma, 0, mat, 5));
  // Inserted by plain SQL, since the due date merely has to exist for the deletion to take it
  // along.
  conn->execute(QStringLiteral("insert into _ProformaTransDueDates (ptd_ProformaTransKey, ptd_Amount, ptd_Date) values "
                               "(?, ?, ?)"),
                {DbValue(lineKey), DbValue(Currency(5)), DbValue::fromDateTime(EncodeDate(2023, 6, 1))});
  // The deletion is sent for the document alone; the two empty tables then show that its lines
  // and, through them, their due dates went too.
  EXPECT_EQ(apply("_Proformas", TUpdateKind::ukDelete, proforma, {}), QString());
  EXPECT_EQ(count("_ProformaTranses"), 0);
  EXPECT_EQ(count("_ProformaTransDueDates"), 0);
}

// Parameterised tests do not run by themselves; this line creates them for the database backends.
VIVUR_DB_BACKENDS(Proformas);

// A database of an earlier build, whose scripts had no proforma tables,
// gains them with the request lines' reference, its rows kept; the new
// reference is a key like the others.
class ProformasUpgrade : public DbBackendTest {};

TEST_P(ProformasUpgrade, AnEarlierDatabaseGainsTheProformaTables) {
  // A copy of the real steps, so that cutting one short leaves the list the later upgrade uses
  // untouched.
  QVector<DbSchemaStep> steps = ServerSchema::steps();
  bool cut = false;
  for (DbSchemaStep& st : steps)
    if (st.Version == 209) {
      // The cut is found by the opening words of a comment in the script, and everything from
      // there on is dropped. A position of -1 or 0 counts as not found.
      const qsizetype from = st.Script.indexOf(QStringLiteral("/*\n  Proformas (kind 0)"));
      cut = from > 0;
      if (cut)
        st.Script.truncate(from);
    }
  // If the script's comment is reworded the cut fails and the test stops here, instead of
  // upgrading a database that already has the tables.
  ASSERT_TRUE(cut);
  SchemaTesting::declareAsTheUpgradeDoes();
  ServerSchema::registerFunctions();
  SchemaTesting::upgradeWith(*conn, steps);
  // Proves the starting point: without this check the rest could pass on a complete schema.
  ASSERT_FALSE(DbSchemaRunner::tableExists(*conn, QStringLiteral("_Proformas")));
  // Rows stored before the upgrade: they show that it keeps data, and they supply the request,
  // goods and user for the insert at the end.
  conn->execute(
      QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds) values (907, 'k', 255)"));
  conn->execute(QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, "
                               "ipart_Dept) select ipak_Key, 0, 1, ?, 1 from _InvPreArtKinds where ipak_Code = 907"),
                {DbValue::fromDateTime(EncodeDate(2023, 3, 1))});
  conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('01', 'm', 1)"));
  conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-1-5', 'u', 0)"));

  // Runs the full steps over the shortened database, which has to bring in what was cut off.
  ServerSchema::upgrade(*conn);
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvPreArts")).toInt(), 1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _ProformaTranses")).toInt(), 0);
  // Each missing object becomes a failure of its own, so one run lists them all.
  for (const DbSchemaGap& g : ServerSchema::missingObjects(*conn))
    ADD_FAILURE() << ServerSchema::gapText(g).toStdString();
  QString refused;
  try {
    DbTransaction tx(*conn);
    // No proforma line exists, so the reference 99 can match nothing. The select also has to find
    // a row: if it found none, nothing would be inserted, nothing refused, and the test would
    // fail.
    conn->execute(
        QStringLiteral("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, "
                       "iptr_MatKey, iptr_Amount, iptr_Inserter, iptr_ProformaTransKey) select ipart_Key, 6, 1, "
                       "mat_Key, 10000, u_Num, 99 from _InvPreArts, _Mats, _Users where u_sid = 'S-1-22-1-5'"));
    // The broken reference may be reported by the insert or by these checks, so both stand in the
    // same try block and ahead of the commit.
    RunWriteChecks(*conn);
    tx.commit();
  } catch (const Exception& e) {
    refused = e.message();
    TranslateAccSrvError(refused);
  }
  // Looks for the Persian word for proforma and not a whole sentence. It is read as UTF-8, because
  // Latin-1 would garble it.
  EXPECT_TRUE(refused.contains(QString::fromUtf8("پيشفاكتور"))) << refused.toStdString();
  // The transaction was left without a commit, so no request line may remain.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvPreTranses")).toInt(), 0);
}

VIVUR_DB_BACKENDS(ProformasUpgrade);

}  // namespace
