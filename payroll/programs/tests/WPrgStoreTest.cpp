// Stored programs through the local broker and over HTTP on both backends:
// whatever code and symbols a client sends, what is stored is the server's
// compile of the stored source; a source with a fault is kept without
// them; the stamps are the server's; the rights of the lists and of the
// program editor's definitions are judged on the server.
#include "payroll/definitions/WSrvEnv.h"
#include "payroll/language/WCompiler.h"
#include "payroll/language/WSymbols.h"
#include "platform/xml/DOMDocument.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

constexpr int SWKindPayrollPrg = 4;

// The other programs' list (404) and the editor's definition of an other
// program (410), as the screens bind them.
const std::vector<TDefField> kOtherPrgFields = {
    {"op_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"op_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"op_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"op_Inserter", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"op_Src", TFieldType::ftWideMemo, dftMemo, pfInUpdate},
};
const std::vector<TDefField> kOtherPrgEditorFields = {
    {"op_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"op_Src", TFieldType::ftWideMemo, dftMemo, pfInUpdate},
    {"op_Zex", TFieldType::ftBlob, dftBlob, pfInUpdate},
    {"op_Symbols", TFieldType::ftWideMemo, dftMemo, pfInUpdate},
    {"op_Inserter", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"op_Modifier", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"op_Name", TFieldType::ftWideString, dftWideString, pfInUpdate},
};
// The editor of a calculation method's post program (405).
const std::vector<TDefField> kPostEditorFields = {
    {"sp_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"sp_PostSrc", TFieldType::ftWideMemo, dftMemo, pfInUpdate},
    {"sp_PostZex", TFieldType::ftBlob, dftBlob, pfInUpdate},
    {"sp_PostSymbols", TFieldType::ftWideMemo, dftMemo, pfInUpdate},
    {"sp_PostInserter", TFieldType::ftInteger, dftInteger, pfInUpdate},
};

const QByteArray kDoctored = QByteArray::fromHex("16010000000103410002000000000000f03f0a");

class WPrgStore : public ServerRequestsTest {
 protected:
  void SetUp() override {
    ServerRequestsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    {
      TSharedData::WriteSection w(*sessions);
      sessions->SWTable[SWKindPayrollPrg] = {true, QStringLiteral("دستمزد")};
    }
    conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 3"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    for (Client& c : clients) {
      EXPECT_EQ(call(*c.Server, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(c.Sid)).ErrNo, 0);
      const Reply r =
          call(*c.Server, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC\"><SWS>"
                                         "<SW Idx=\"0\" Ctrl=\"3\"/><SW Idx=\"4\" Ctrl=\"3\"/></SWS></_RQST>")
                              .arg(db->name()));
      ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
      c.Sid = r.Int("Sid");
    }
    conn->execute(
        QStringLiteral("INSERT INTO _WMainDef (md_Order, md_Num, md_Name, md_DataType) VALUES (1, 1, 'm', 0)"));
  }
  // The compiler's own output for a source of a kind in month 0, over the
  // test's definitions: what the server must have stored.
  std::pair<QByteArray, QString> compiled(const QString& source, int kind, int month = 0) {
    TWSrvFieldMngrs fields(*conn);
    fields.Load();
    TWSrvCPUEnv env(*conn, fields, nullptr);
    TWCompileDefs defs{&fields.Fix, &fields.WR, &fields.Main, &fields.Trans, &env};
    TWCompiler c(source, month, kind, defs);
    c.Compile();
    QString symbols;
    c.Symbols().SaveToXMLText(symbols);
    return {c.Code(), symbols};
  }
  int otherPrg(int code, const QVariant& inserter = QVariant()) {
    conn->execute(QStringLiteral("INSERT INTO _WOtherPrgs (op_Code, op_Name, op_Inserter) VALUES (?, ?, ?)"),
                  {DbValue(code), DbValue(QStringLiteral("برنامه %1").arg(code)), DbValue::fromVariant(inserter)});
    return number(QStringLiteral("SELECT op_Key FROM _WOtherPrgs WHERE op_Code = ?"), {DbValue(code)});
  }
  // Saves a source through the editor's definition with a code and symbols
  // of the client's making; the refusal's text, empty when it passed.
  QString saveOtherPrg(const Client& c, int key, const QString& source, const QVariant& name = QVariant()) {
    TDelta delta;
    delta.Columns = columns(kOtherPrgEditorFields);
    std::vector<std::pair<int, QVariant>> changes = {
        {1, source}, {2, kDoctored}, {3, QStringLiteral("<forged/>")}, {4, 999}, {5, 999}};
    if (!name.isNull())
      changes.push_back({6, name});
    delta.Rows.push_back(
        modified(1, {key, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}, changes));
    QStringList messages;
    apply(c, definition(410, QStringLiteral("_WOtherPrgs"), kOtherPrgEditorFields), delta, &messages);
    return messages.join(QLatin1Char('\n'));
  }
  QByteArray blob(const QString& sql, int key) {
    const DbValue v = conn->scalar(sql, {DbValue(key)});
    return v.isNull() ? QByteArray() : v.toBytes();
  }
  bool isNullAt(const QString& sql, int key) { return conn->scalar(sql, {DbValue(key)}).isNull(); }
};

}  // namespace

TEST_P(WPrgStore, TheStoredCodeIsTheServersCompileOfTheStoredSource) {
  const QString source = QStringLiteral("A0 = MA1 * 2 ;\nA1 = A0 + 1 ;");
  const auto [code, symbols] = compiled(source, 5);
  ASSERT_FALSE(code.isEmpty());
  int n = 0;
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    const int key = otherPrg(++n);
    EXPECT_EQ(saveOtherPrg(c, key, source), QString());
    EXPECT_EQ(blob(QStringLiteral("SELECT op_Zex FROM _WOtherPrgs WHERE op_Key = ?"), key), code);
    EXPECT_NE(code, kDoctored);
    EXPECT_EQ(text(QStringLiteral("SELECT op_Symbols FROM _WOtherPrgs WHERE op_Key = ?"), {DbValue(key)}), symbols);
    EXPECT_EQ(text(QStringLiteral("SELECT op_Src FROM _WOtherPrgs WHERE op_Key = ?"), {DbValue(key)}), source);
    // The stamps are the server's: the caller inserted a program that had
    // no creator; the numbers the client sent are not written.
    EXPECT_EQ(number(QStringLiteral("SELECT op_Inserter FROM _WOtherPrgs WHERE op_Key = ?"), {DbValue(key)}),
              c.UserNum);
    EXPECT_FALSE(isNullAt(QStringLiteral("SELECT op_DateTime FROM _WOtherPrgs WHERE op_Key = ?"), key));
    EXPECT_TRUE(isNullAt(QStringLiteral("SELECT op_Modifier FROM _WOtherPrgs WHERE op_Key = ?"), key));
    // Saved again, the program is changed by its modifier.
    EXPECT_EQ(saveOtherPrg(c, key, source + QStringLiteral("\nA2 = 3 ;")), QString());
    EXPECT_EQ(number(QStringLiteral("SELECT op_Modifier FROM _WOtherPrgs WHERE op_Key = ?"), {DbValue(key)}),
              c.UserNum);
    EXPECT_FALSE(isNullAt(QStringLiteral("SELECT op_ModifyDateTime FROM _WOtherPrgs WHERE op_Key = ?"), key));
    EXPECT_EQ(blob(QStringLiteral("SELECT op_Zex FROM _WOtherPrgs WHERE op_Key = ?"), key),
              compiled(source + QStringLiteral("\nA2 = 3 ;"), 5).first);
  }
}

TEST_P(WPrgStore, ASourceWithAFaultIsKeptWithoutCodeOrSymbols) {
  // A fault of the language, a field no definition has, and an emptied source.
  const struct { const char* source; } cases[] = {{"A0 = ;"}, {"A0 = MA7 ;"}, {""}};
  for (const Client& c : clients)
    for (const auto& cs : cases) {
      SCOPED_TRACE(std::string(c.Name) + ": " + cs.source);
      const int key = otherPrg(number(QStringLiteral("SELECT COALESCE(MAX(op_Code), 0) + 1 FROM _WOtherPrgs")));
      ASSERT_EQ(saveOtherPrg(c, key, QStringLiteral("A0 = 1 ;")), QString());
      ASSERT_FALSE(isNullAt(QStringLiteral("SELECT op_Zex FROM _WOtherPrgs WHERE op_Key = ?"), key));
      EXPECT_EQ(saveOtherPrg(c, key, QString::fromUtf8(cs.source)), QString());
      EXPECT_TRUE(isNullAt(QStringLiteral("SELECT op_Zex FROM _WOtherPrgs WHERE op_Key = ?"), key));
      EXPECT_TRUE(isNullAt(QStringLiteral("SELECT op_Symbols FROM _WOtherPrgs WHERE op_Key = ?"), key));
      EXPECT_EQ(text(QStringLiteral("SELECT op_Src FROM _WOtherPrgs WHERE op_Key = ?"), {DbValue(key)}),
                QString::fromUtf8(cs.source));
    }
}

TEST_P(WPrgStore, PostAndDepostOfOneMethodKeepTheirOwnColumns) {
  conn->execute(QStringLiteral("INSERT INTO _WSysPrgs (sp_Month, sp_DepostSrc) VALUES (7, 'A0 = 2 ;')"));
  const int key = number(QStringLiteral("SELECT sp_Key FROM _WSysPrgs WHERE sp_Month = 7"));
  const QString post = QStringLiteral("A0 = MA1 ;");
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    const std::vector<TDefField>& fields = kPostEditorFields;
    TDelta delta;
    delta.Columns = columns(fields);
    delta.Rows.push_back(modified(1, {key, QVariant(), QVariant(), QVariant(), QVariant()},
                                  {{1, post}, {2, kDoctored}, {3, QStringLiteral("<x/>")}}));
    QStringList messages;
    apply(c, definition(405, QStringLiteral("_WSysPrgs"), fields), delta, &messages);
    EXPECT_EQ(messages.join(QLatin1Char('\n')), QString());
    EXPECT_EQ(blob(QStringLiteral("SELECT sp_PostZex FROM _WSysPrgs WHERE sp_Key = ?"), key),
              compiled(post, 0, 7).first);
    // The depost program was never compiled and stays as it was.
    EXPECT_EQ(text(QStringLiteral("SELECT sp_DepostSrc FROM _WSysPrgs WHERE sp_Key = ?"), {DbValue(key)}),
              QStringLiteral("A0 = 2 ;"));
    EXPECT_TRUE(isNullAt(QStringLiteral("SELECT sp_DepostZex FROM _WSysPrgs WHERE sp_Key = ?"), key));
    EXPECT_TRUE(isNullAt(QStringLiteral("SELECT sp_DepostInserter FROM _WSysPrgs WHERE sp_Key = ?"), key));
    // The post program's editor writes no column of the depost program.
    const std::vector<TDefField> both = {
        fields[0], fields[1], {"sp_DepostSrc", TFieldType::ftWideMemo, dftMemo, pfInUpdate}};
    TDelta cross;
    cross.Columns = columns(both);
    cross.Rows.push_back(modified(1, {key, QVariant(), QVariant()}, {{1, post}, {2, QStringLiteral("A0 = 9 ;")}}));
    messages.clear();
    apply(c, definition(405, QStringLiteral("_WSysPrgs"), both), cross, &messages);
    EXPECT_FALSE(messages.isEmpty());
    EXPECT_EQ(text(QStringLiteral("SELECT sp_DepostSrc FROM _WSysPrgs WHERE sp_Key = ?"), {DbValue(key)}),
              QStringLiteral("A0 = 2 ;"));
  }
}

TEST_P(WPrgStore, TheMethodsListWritesTheNoteAndDeletesAWholeMethodWithItsRights) {
  const std::vector<TDefField> fields = {
      {"sp_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
      {"sp_Month", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
      {"sp_Note", TFieldType::ftWideMemo, dftMemo, pfInUpdate},
      {"sp_PostInserter", TFieldType::ftInteger, dftInteger, pfInUpdate},
  };
  const Client& local = clients[0];
  const Client& clerk = clients[1];
  auto write = [&](TDeltaRow row) {
    TDelta delta;
    delta.Columns = columns(fields);
    delta.Rows.push_back(std::move(row));
    QStringList messages;
    apply(clerk, definition(413, QStringLiteral("_WSysPrgs"), fields), delta, &messages);
    return messages.join(QLatin1Char('\n'));
  };
  // A method whose post program the local administrator wrote.
  conn->execute(QStringLiteral("INSERT INTO _WSysPrgs (sp_Month, sp_PostSrc, sp_PostInserter) VALUES (8, 'A0 = 1 ;', ?)"),
                {DbValue(local.UserNum)});
  const int key = number(QStringLiteral("SELECT sp_Key FROM _WSysPrgs WHERE sp_Month = 8"));
  const std::vector<QVariant> old = {key, 8, QVariant(), local.UserNum};
  // The note is written; the month or a part's stamp is not.
  EXPECT_EQ(write(modified(1, old, {{2, QStringLiteral("n")}})), QString());
  EXPECT_EQ(text(QStringLiteral("SELECT sp_Note FROM _WSysPrgs WHERE sp_Key = ?"), {DbValue(key)}), QStringLiteral("n"));
  EXPECT_NE(write(modified(1, {key, 8, QStringLiteral("n"), local.UserNum}, {{1, 9}})), QString());
  EXPECT_NE(write(modified(1, {key, 8, QStringLiteral("n"), local.UserNum}, {{3, clerk.UserNum}})), QString());
  EXPECT_EQ(number(QStringLiteral("SELECT sp_Month FROM _WSysPrgs WHERE sp_Key = ?"), {DbValue(key)}), 8);
  // The whole method: 1005, and 1105 for the administrator's part.
  const std::vector<QVariant> now = {key, 8, QStringLiteral("n"), local.UserNum};
  for (int withdrawn : {1105, 1005}) {
    withdraw(withdrawn);
    EXPECT_NE(write(deleted(1, now)), QString()) << withdrawn;
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM _WSysPrgs WHERE sp_Key = ?"), {DbValue(key)}), 1);
  }
  withdraw(1);
  EXPECT_EQ(write(deleted(1, now)), QString());
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM _WSysPrgs WHERE sp_Key = ?"), {DbValue(key)}), 0);
}

TEST_P(WPrgStore, TheRightsOfTheListsAndTheEditorAreTheServers) {
  // The clerk over HTTP holds what the test leaves him; the local account
  // is an administrator, whose rows the clerk's are not.
  const Client& local = clients[0];
  const Client& clerk = clients[1];
  auto listWrite = [&](const Client& c, TDeltaRow row) {
    TDelta delta;
    delta.Columns = columns(kOtherPrgFields);
    delta.Rows.push_back(std::move(row));
    QStringList messages;
    apply(c, definition(404, QStringLiteral("_WOtherPrgs"), kOtherPrgFields), delta, &messages);
    return messages.join(QLatin1Char('\n'));
  };
  auto stored = [&](int key) -> std::vector<QVariant> {
    return {key, number(QStringLiteral("SELECT op_Code FROM _WOtherPrgs WHERE op_Key = ?"), {DbValue(key)}),
            text(QStringLiteral("SELECT op_Name FROM _WOtherPrgs WHERE op_Key = ?"), {DbValue(key)}), QVariant(),
            QVariant()};
  };
  auto count = [&] { return number(QStringLiteral("SELECT COUNT(*) FROM _WOtherPrgs")); };
  // Through the list a program's source is not written.
  EXPECT_NE(
      listWrite(clerk, inserted(1, {QVariant(), 50, QStringLiteral("گزارش"), QVariant(), QStringLiteral("A0 = 1 ;")})),
      QString());
  EXPECT_EQ(count(), 0);
  // A new row through the list is the caller's, whatever inserter it names.
  EXPECT_EQ(listWrite(clerk, inserted(1, {QVariant(), 51, QStringLiteral("گزارش"), local.UserNum, QVariant()})),
            QString());
  const int clerks = number(QStringLiteral("SELECT op_Key FROM _WOtherPrgs WHERE op_Code = 51"));
  EXPECT_EQ(number(QStringLiteral("SELECT op_Inserter FROM _WOtherPrgs WHERE op_Key = ?"), {DbValue(clerks)}),
            clerk.UserNum);
  const int locals = otherPrg(52, local.UserNum);

  // The editor: the edit facility, for another user's program the
  // edit-others facility too, and no other column of the row.
  const struct {
    int withdrawn;
    int key;
    const char* name;
    bool passes;
  } editorCases[] = {
      {1110, clerks, nullptr, true},  {1110, locals, nullptr, false}, {1, locals, nullptr, true},
      {1, clerks, "نام ديگر", false}, {1020, clerks, nullptr, false},
  };
  int n = 0;
  for (const auto& cs : editorCases) {
    SCOPED_TRACE(::testing::Message() << "without " << cs.withdrawn << ", row " << cs.key);
    withdraw(cs.withdrawn);
    const QString source = QStringLiteral("A0 = %1 ;").arg(++n);
    const QString before = text(QStringLiteral("SELECT op_Src FROM _WOtherPrgs WHERE op_Key = ?"), {DbValue(cs.key)});
    EXPECT_EQ(saveOtherPrg(clerk, cs.key, source, cs.name ? QString::fromUtf8(cs.name) : QVariant()).isEmpty(),
              cs.passes);
    EXPECT_EQ(text(QStringLiteral("SELECT op_Src FROM _WOtherPrgs WHERE op_Key = ?"), {DbValue(cs.key)}),
              cs.passes ? source : before);
  }
  // Another user's row is deleted only with 1109; one's own without it;
  // nothing without full use of payroll.
  withdraw(1109);
  EXPECT_NE(listWrite(clerk, deleted(1, stored(locals))), QString());
  EXPECT_EQ(count(), 2);
  withdraw(1);
  EXPECT_EQ(listWrite(clerk, deleted(1, stored(locals))), QString());
  EXPECT_EQ(count(), 1);
  conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 1"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  EXPECT_NE(listWrite(clerk, deleted(1, stored(clerks))), QString());
  EXPECT_EQ(count(), 1);
  withdraw(1109);
  conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 3"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  EXPECT_EQ(listWrite(clerk, deleted(1, stored(clerks))), QString());
  EXPECT_EQ(count(), 0);
}

VIVUR_DB_BACKENDS(WPrgStore);
