// The four field-definition tables as the server keeps them, on both
// backends, through the local broker and over HTTP: each written under its
// kind's edit lock with its facilities and full use of payroll; a write
// adds, renames, reshapes and drops the field's value columns in the same
// transaction; a field holding data keeps its type and group and is
// deleted only with the kind's facility for it; the currency, unit and
// reference links hold whatever the client checked.
#include "client/AccHU.h"
#include "client/ActKinds.h"
#include "core/AccSrvErrorsU.h"
#include "payroll/definitions/WDefsLock.h"
#include "payroll/definitions/WFieldDefRules.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/tests/PayrollServerFixture.h"
#include "platform/rtl/SysUtils.h"
#include "server/tests/DeltaRows.h"

namespace {

using namespace srvtest;

// Ids of the definitions of personnel, main and event fields. Each is used with its own table and
// column list: 393 with _WFixDef, 401 with _WMainDef, 402 with _WTransDef.
constexpr int kFdrFixDD = 393, kFdrMainDD = 401, kFdrTransDD = 402;

// The tests address these columns by index in modified(): 2 is the number, 4 the type, 5 the text
// length and 6 the currency field. fixRow selects the same seven in the same order, so a change
// here has to be made there and in insertFix too.
const std::vector<TDefField> kFdrFixFields = {
    {"fd_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"fd_Order", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"fd_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"fd_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"fd_DataType", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"fd_StrLen", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"fd_CurrUnitFieldKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};
// The last two columns go together: the helper in the test of main fields sends md_RefKind 1 with
// the key of a personnel field, or 0 with a null key.
const std::vector<TDefField> kFdrMainFields = {
    {"md_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"md_Order", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"md_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"md_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"md_DataType", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"md_CurrUnitFieldKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"md_RefKind", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"md_RefFixFieldKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};
const std::vector<TDefField> kFdrTransFields = {
    {"trd_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"trd_Order", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"trd_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"trd_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"trd_DataType", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"trd_TransKindKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};

// A write here needs the edit lock of its kind of field, so a test calls alone() before it writes
// and again when it turns to another kind. The definitions go through the client, while the values
// of the persons are set and read directly by conn.
class WFieldDefRulesTest : public PayrollServerTest {
 protected:
  void SetUp() override {
    PayrollServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The users' level is only stored here, with no new login: alone() logs its client in
    // afterwards.
    conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 3"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    // Two persons are needed: the refusal for held data is compared with a count of 2, and the
    // column test gives a value to one person at a time. Each insert joins the single department
    // with the single unit and so adds one person.
    conn->executeBatch(
        "insert into _Depts (dpt_Code, dpt_Name) values (61, 'a'); "
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
        "select 1, 1, 'p', 'n', dpt_Num, ou_Key from _Depts, _WOrgUnits; "
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
        "select 2, 2, 'q', 'm', dpt_Num, ou_Key from _Depts, _WOrgUnits");
  }
  // The client alone at work with payroll, holding the kind's edit lock:
  // every client's earlier session ends (a session of a user with payroll
  // counts as one at work with it), the client logs in again.
  void alone(Client& c, int act) {
    // The session of c itself is ended too, and so may be sessions that an earlier call already
    // closed; the replies are not looked at for that reason.
    for (Client& o : clients)
      call(*o.Server, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(o.Sid));
    const Reply r = call(*c.Server, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC\"><SWS>"
                                                   "<SW Idx=\"0\" Ctrl=\"3\"/><SW Idx=\"4\" Ctrl=\"3\"/></SWS></_RQST>")
                                        .arg(db->name()));
    ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    // The new session id has to be stored before the lock is asked for, since request() and every
    // later write go out with the client's current one. This is why the client is taken by a
    // non-const reference.
    c.Sid = r.Int("Sid");
    const Reply lock = request(c, PayrollExclusiveReqNo, {{"Act", act}});
    ASSERT_EQ(lock.ErrNo, 0) << lock.ErrStr.toStdString();
    // A fatal check leaves this method only and not the test that called it. After a failure here
    // the test goes on, and its writes then fail for want of the lock.
    ASSERT_FALSE(GetXMLAttrBool(lock.Root(), QStringLiteral("Failed")));
  }
  // One row through a definition; the refusal translated, empty when it passed.
  static QString write(const Client& c, int ddId, const char* table, const std::vector<TDefField>& fields,
                       TDeltaRow row) {
    TDelta delta;
    delta.Columns = columns(fields);
    delta.Rows.push_back(std::move(row));
    QStringList messages;
    const int errors = apply(c, definition(ddId, QString::fromLatin1(table), fields), delta, &messages);
    if (errors > 0 && messages.isEmpty())
      return QStringLiteral("refused");
    QString out = messages.join(QLatin1Char('\n'));
    // The text is translated in place, so the tests put the names they expect through the same
    // function before they compare.
    TranslateAccSrvError(out);
    return out;
  }
  // Both names are compared in lower case, because PostgreSQL stores unquoted names that way while
  // SQLite keeps them as written. SQLite finds the table itself without regard to case.
  bool hasColumn(const QString& table, const QString& column) {
    const QString sql = conn->dialect().isPostgreSQL()
                            ? QStringLiteral(
                                  "select count(*) from information_schema.columns where lower(table_name) = lower(?) "
                                  "and lower(column_name) = lower(?)")
                            : QStringLiteral("select count(*) from pragma_table_info(?) where lower(name) = lower(?)");
    return number(sql, {DbValue(table), DbValue(column)}) == 1;
  }
  int fixKey(int num) { return number(QStringLiteral("select fd_Key from _WFixDef where fd_Num = ?"), {DbValue(num)}); }
  // Reads the row as it stands now, to serve as the old values of a change or deletion; one kept
  // from before an earlier change would be out of date. Nulls stay null and do not become empty
  // texts. A number that is not there gives an empty list.
  std::vector<QVariant> fixRow(int num) {
    auto r = conn->query(QStringLiteral("select fd_Key, fd_Order, fd_Num, fd_Name, fd_DataType, fd_StrLen, "
                                        "fd_CurrUnitFieldKey from _WFixDef where fd_Num = ?"),
                         {DbValue(num)});
    std::vector<QVariant> out;
    if (r->next())
      for (int i = 0; i < 7; ++i)
        out.push_back(r->value(i).isNull() ? QVariant() : QVariant(r->value(i).toString()));
    return out;
  }
  // The number is also used as the order and in the name, so field 11 has order 11 and is called
  // f11. Length and currency field are null unless given.
  QString insertFix(const Client& c, int num, int type, QVariant strLen = {}, QVariant curr = {}) {
    return write(c, kFdrFixDD, "_WFixDef", kFdrFixFields,
                 inserted(1, {QVariant(), num, num, QStringLiteral("f%1").arg(num), type, strLen, curr}));
  }
};

TEST_P(WFieldDefRulesTest, AFieldsColumnFollowsItsDefinition) {
  // The first client works with field 11, renumbered to 111, the second with 12 and 112, so their
  // columns never meet.
  int num = 10;
  for (Client& c : clients) {
    SCOPED_TRACE(c.Name);
    alone(c, akPersFieldsDef);
    ++num;
    ASSERT_EQ(insertFix(c, num, wdtAmount), QString());
    const QString first = WFieldColName(wrkFix, num, 0);
    EXPECT_TRUE(hasColumn(QStringLiteral("_WFixInf"), first));
    // A new number renames the column and keeps its values.
    conn->execute(QStringLiteral("update _WFixInf set %1 = 50000 where fi_Num = 1").arg(first));
    const int renumbered = num + 100;
    ASSERT_EQ(write(c, kFdrFixDD, "_WFixDef", kFdrFixFields, modified(1, fixRow(num), {{2, renumbered}})), QString());
    const QString second = WFieldColName(wrkFix, renumbered, 0);
    EXPECT_FALSE(hasColumn(QStringLiteral("_WFixInf"), first));
    ASSERT_TRUE(hasColumn(QStringLiteral("_WFixInf"), second));
    EXPECT_EQ(number(QStringLiteral("select %1 from _WFixInf where fi_Num = 1").arg(second)), 50000);
    // Emptied, the field takes a new type: its column becomes a text.
    conn->execute(QStringLiteral("update _WFixInf set %1 = null").arg(second));
    // Type and length change in one write: a text needs a length, and the field had none as an
    // amount.
    ASSERT_EQ(
        write(c, kFdrFixDD, "_WFixDef", kFdrFixFields, modified(1, fixRow(renumbered), {{4, int(wdtText)}, {5, 12}})),
        QString());
    // On PostgreSQL a numeric column would refuse this text. SQLite would store it in a column of
    // another type too, so there the lines show only that the column takes the value and gives it
    // back.
    conn->execute(QStringLiteral("update _WFixInf set %1 = 'متن' where fi_Num = 2").arg(second));
    EXPECT_EQ(text(QStringLiteral("select %1 from _WFixInf where fi_Num = 2").arg(second)), QStringLiteral("متن"));
    // Deleted with its column (held data needs 1115, which every user has here).
    ASSERT_EQ(write(c, kFdrFixDD, "_WFixDef", kFdrFixFields, deleted(1, fixRow(renumbered))), QString());
    EXPECT_FALSE(hasColumn(QStringLiteral("_WFixInf"), second));
    EXPECT_EQ(fixKey(renumbered), 0);
  }
}

TEST_P(WFieldDefRulesTest, AFieldHoldingDataKeepsItsTypeAndNeedsItsFacilityToGo) {
  Client& c = clients[1];  // the clerk, whose facilities count
  alone(c, akPersFieldsDef);
  ASSERT_EQ(insertFix(c, 5, wdtInteger), QString());
  const QString column = WFieldColName(wrkFix, 5, 0);
  // The expected refusal is given by its name and translated as write() does with the server's.
  // The check makes sure that the name is known; otherwise the bare name would be compared.
  QString hasType = QStringLiteral("_WFixFieldHasData_DataTypeReadOnly");
  ASSERT_TRUE(TranslateAccSrvError(hasType));
  // The refusal of a deletion has two parts: how many persons hold a value, here both, and that
  // the right to delete such a field is missing.
  const QString held = Format(QString::fromUtf8(WFieldDefRules::SWFixFieldHasData), {2}) + QStringLiteral("\r\r") +
                       QString::fromUtf8(WFieldDefRules::SWFieldHasDataDeleteDenied);
  // In the last two rows the facility decides about the deletion alone: the change of type is
  // refused with it as well. Zeros count as no value, so with them both actions pass even without
  // the facility.
  const struct {
    const char* name;
    const char* values;  // the column's values of the two persons
    bool withFacility;
    bool typeChangePasses, deletePasses;
  } cases[] = {
      {"no values", "null", false, true, true},
      {"zeros are no data", "0", false, true, true},
      {"values, without 1115", "7", false, false, false},
      {"values, with 1115", "7", true, false, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // The field made before the loop serves the first case. Every case ends with the field
    // deleted, either by the tested deletion or by the clean-up at its end, so the following ones
    // make it again.
    if (!hasColumn(QStringLiteral("_WFixInf"), column)) {
      ASSERT_EQ(insertFix(c, 5, wdtInteger), QString());
    }
    conn->execute(QStringLiteral("update _WFixInf set %1 = %2").arg(column, QLatin1String(k.values)));
    withdraw(k.withFacility ? 0 : 1115);
    const QString retyped =
        write(c, kFdrFixDD, "_WFixDef", kFdrFixFields, modified(1, fixRow(5), {{4, int(wdtFloat)}}));
    EXPECT_EQ(retyped, k.typeChangePasses ? QString() : hasType);
    if (k.typeChangePasses) {  // back to an integer, emptied again by its new shape
      ASSERT_EQ(write(c, kFdrFixDD, "_WFixDef", kFdrFixFields, modified(1, fixRow(5), {{4, int(wdtInteger)}})),
                QString());
    }
    // The values are set a second time because the change of type and back has emptied the column
    // where it passed. Without this the deletion would be tried on nulls, and the case of zeros
    // would prove nothing.
    conn->execute(QStringLiteral("update _WFixInf set %1 = %2").arg(column, QLatin1String(k.values)));
    const QString gone = write(c, kFdrFixDD, "_WFixDef", kFdrFixFields, deleted(1, fixRow(5)));
    EXPECT_EQ(gone, k.deletePasses ? QString() : held);
    // Column and definition have to share one fate: both gone after a deletion that passed, both
    // there after a refused one.
    EXPECT_EQ(hasColumn(QStringLiteral("_WFixInf"), column), !k.deletePasses);
    EXPECT_EQ(fixKey(5) != 0, !k.deletePasses);
    // The facility comes back before the clean-up, so that neither it nor the next case's insert
    // depends on what this case withdrew.
    withdraw(0);
    if (!k.deletePasses) {  // the column is kept with its values
      // Both persons still have their 7, so the refused deletion did not touch the data. The
      // values are then set to null, and the field can go.
      EXPECT_EQ(number(QStringLiteral("select count(*) from _WFixInf where %1 = 7").arg(column)), 2);
      conn->execute(QStringLiteral("update _WFixInf set %1 = null").arg(column));
      ASSERT_EQ(write(c, kFdrFixDD, "_WFixDef", kFdrFixFields, deleted(1, fixRow(5))), QString());
    }
  }
}

TEST_P(WFieldDefRulesTest, WritesNeedTheLockTheFacilitiesAndASoundRow) {
  // The clerk: the local broker's user administers and holds every facility.
  Client& c = clients[1];
  // Without the lock: refused, nothing made.
  EXPECT_EQ(insertFix(c, 3, wdtAmount), QString::fromUtf8(SWDefsNotLocked));
  alone(c, akPersFieldsDef);
  // Each row breaks one condition: a missing facility, a text length of 0 or of 5000, a currency
  // amount with no currency field. The lock is held by now, so it is not the cause of these
  // refusals.
  const struct {
    const char* name;
    int withheld;
    int type;
    QVariant strLen;
  } cases[] = {
      {"without 980", 980, wdtAmount, {}},
      {"a text of no length", 0, wdtText, 0},
      {"a text too long", 0, wdtText, 5000},
      {"a currency amount without its currency field", 0, wdtCurrAmount, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    withdraw(k.withheld);
    // Any refusal will do here; the wording is not compared. The next two checks show that neither
    // the definition nor its column was left behind, which also keeps number 3 free for the
    // following case.
    EXPECT_NE(insertFix(c, 3, k.type, k.strLen), QString());
    EXPECT_EQ(fixKey(3), 0);
    EXPECT_FALSE(hasColumn(QStringLiteral("_WFixInf"), WFieldColName(wrkFix, 3, 0)));
  }
  withdraw(0);
  // The currency field named must be one.
  ASSERT_EQ(insertFix(c, 1, wdtInteger), QString());
  ASSERT_EQ(insertFix(c, 2, wdtCurrUnit), QString());
  QString wrongUnit = QStringLiteral("_WFixDefCurrUnitFieldMismatch"),
          named = QStringLiteral("_WFixDefCurrUnitFieldRefMismatch");
  TranslateAccSrvError(wrongUnit);
  TranslateAccSrvError(named);
  // The refused insert leaves number 3 unused, so the next line can send the same field with only
  // the currency key changed.
  EXPECT_EQ(insertFix(c, 3, wdtCurrAmount, {}, fixKey(1)), wrongUnit);
  EXPECT_EQ(insertFix(c, 3, wdtCurrAmount, {}, fixKey(2)), QString());
  EXPECT_TRUE(hasColumn(QStringLiteral("_WFixInf"), WFieldColName(wrkFix, 3, 0)));
  // ... and stays one while named.
  EXPECT_EQ(write(c, kFdrFixDD, "_WFixDef", kFdrFixFields, modified(1, fixRow(2), {{4, int(wdtInteger)}})), named);
}

TEST_P(WFieldDefRulesTest, AMainFieldFollowsItsReferenceAndAnEventFieldItsKind) {
  // Personnel fields: a currency (1) and an amount in it (2); a second
  // currency (3).
  conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 1, 'c', 7)");
  conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (3, 3, 'c2', 7)");
  // The amount takes the key of field 1 by a select, so its own currency is field 1 and not field
  // 3. The checks on the main fields below turn on this difference.
  conn->execute(
      "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_CurrUnitFieldKey) "
      "select 2, 2, 'a', 1, fd_Key from _WFixDef where fd_Num = 1");
  // The definitions were inserted directly and not through the server, so their columns have to be
  // added by hand. Numbers and types in this list have to agree with the rows above.
  for (const auto& [num, type] : {std::pair{1, wdtCurrUnit}, {2, wdtCurrAmount}, {3, wdtCurrUnit}})
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Fix, num, type});
  Client& c = clients[1];
  alone(c, akSalaryFieldsDef);
  // Inserts a main field with the given currency field. A refNum of 0 means no reference: kind 0
  // and a null key. Another number gives kind 1 and the key of the personnel field with that
  // number, which has to exist already.
  auto main = [&](int num, int type, QVariant curr, int refNum) {
    return write(c, kFdrMainDD, "_WMainDef", kFdrMainFields,
                 inserted(1, {QVariant(), num, num, QStringLiteral("m%1").arg(num), type, curr, refNum ? 1 : 0,
                              refNum ? QVariant(fixKey(refNum)) : QVariant()}));
  };
  auto mainKey = [&](int num) {
    return number(QStringLiteral("select md_Key from _WMainDef where md_Num = ?"), {DbValue(num)});
  };
  auto err = [](const char* name) {
    QString s = QString::fromLatin1(name);
    TranslateAccSrvError(s);
    return s;
  };
  // A reference of another type; then the currency's reference.
  EXPECT_EQ(main(20, wdtInteger, {}, 1), err("_WMainDefFixRefMismatch"));
  ASSERT_EQ(main(21, wdtCurrUnit, {}, 1), QString());
  // Three currencies to choose from: 21 refers to personnel field 1, 22 to field 3 and 23 to none.
  ASSERT_EQ(main(22, wdtCurrUnit, {}, 3), QString());
  ASSERT_EQ(main(23, wdtCurrUnit, {}, 0), QString());
  // The amount's currency field refers to the referenced amount's own.
  EXPECT_EQ(main(24, wdtCurrAmount, mainKey(23), 2), err("_WMainDefCurrUnitRefKindMismatch"));
  // Main field 24 refers to amount 2, whose own currency is field 1. Currency 23 refers to nothing
  // and fails by the kind of reference; 22 refers to field 3 and fails by the field; 21 refers to
  // field 1 and passes in the next line.
  EXPECT_EQ(main(24, wdtCurrAmount, mainKey(22), 2), err("_WMainDefCurrUnitFieldRefMismatch"));
  ASSERT_EQ(main(24, wdtCurrAmount, mainKey(21), 2), QString());
  // A referring field has its back-pay worksheet column as well.
  const std::pair<const char*, int> valueTables[] = {
      {"_WMainInf", wrkMain}, {"_WBPInf", wrkBPInf}, {"_WBPWRInf", wrkBPWRInf}};
  for (const auto& [table, recKind] : valueTables)
    EXPECT_TRUE(hasColumn(QString::fromLatin1(table), WFieldColName(recKind, 24, 0))) << table;
  // Field 23 has no reference, so it has no column in this table; field 24 has one there because
  // it refers to a personnel field.
  EXPECT_FALSE(hasColumn(QStringLiteral("_WBPWRInf"), WFieldColName(wrkBPWRInf, 23, 0)));
  // A referenced personnel field's new type no longer matches its main field.
  alone(c, akPersFieldsDef);
  // The currency key is cleared in the same change, since a plain amount has none. What is left to
  // refuse is the type, which no longer fits main field 24.
  EXPECT_EQ(
      write(c, kFdrFixDD, "_WFixDef", kFdrFixFields, modified(1, fixRow(2), {{4, int(wdtAmount)}, {6, QVariant()}})),
      err("_WFixDefMainRefMismatch"));
  // An event field keeps its kind.
  conn->execute("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'k1')");
  conn->execute("insert into _WTransKinds (trk_Code, trk_Name) values (2, 'k2')");
  const int k1 = number("select trk_Key from _WTransKinds where trk_Code = 1"),
            k2 = number("select trk_Key from _WTransKinds where trk_Code = 2");
  // The kinds were inserted directly, so their event tables are made here; the column of a new
  // event field needs a table to go to.
  for (int k : {k1, k2})
    WDataTables::CreateTransInfTable(*conn, k);
  alone(c, akEventFieldsDef);
  ASSERT_EQ(write(c, kFdrTransDD, "_WTransDef", kFdrTransFields,
                  inserted(1, {QVariant(), 40, 40, QStringLiteral("e"), int(wdtAmount), k1})),
            QString());
  EXPECT_TRUE(hasColumn(WDataTables::TransInfTableName(k1), WFieldColName(wrkTrans, 40, 0)));
  const int key = number("select trd_Key from _WTransDef where trd_Num = 40");
  // Index 5 is the event kind. The other values are sent as they were inserted, so the move from
  // k1 to k2 is the only change.
  EXPECT_EQ(write(c, kFdrTransDD, "_WTransDef", kFdrTransFields,
                  modified(1, {key, 40, 40, QStringLiteral("e"), int(wdtAmount), k1}, {{5, k2}})),
            err("_WTransDefTransKindKeyReadOnly"));
  // The refused move must not have added the column to the other kind's table.
  EXPECT_FALSE(hasColumn(WDataTables::TransInfTableName(k2), WFieldColName(wrkTrans, 40, 0)));
}

TEST_P(WFieldDefRulesTest, TheDefinitionsAreReadWithTheKindsViewFacility) {
  conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 1, 'f', 0)");
  for (Client& c : clients) {
    // The pass without the facility comes first, so each client ends with nothing withdrawn and
    // the next starts from full rights.
    for (bool withView : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (withView ? " with 978" : " without 978"));
      withdraw(withView ? 0 : 978);
      QString owner = QStringLiteral("<RQST _Sid=\"%1\">%2</RQST>")
                          .arg(c.Sid)
                          .arg(definition(kFdrFixDD, "_WFixDef", kFdrFixFields));
      int recs = 0;
      QByteArray params;
      // The -1 stands for a refused read: the exception leaves it as it is, so a refusal can be
      // told from a read that gives no rows.
      int rows = -1;
      try {
        rows = TPacketTable::Decode(
                   c.Server->AS_GetRecords(QString::fromLatin1(TheDSPName), -1, recs, 0, QString(), params, owner))
                   .RowCount();
      } catch (const Exception&) {
      }
      // The local broker's user administers: he reads either way.
      const bool reads = withView || &c == &clients[0];
      // No lock was taken in this test, so a successful read also shows that reading does without
      // one. The 1 is the single definition inserted above.
      EXPECT_EQ(rows, reads ? 1 : -1);
    }
  }
}

}  // namespace

VIVUR_DB_BACKENDS(WFieldDefRulesTest);
