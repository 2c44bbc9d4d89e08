// The application object's lookups, definition lists, request wrappers and
// the system information's server questions, against a server on both
// backends through the in-process broker and through HTTP.
#include "client/tests/CltAppFixture.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"

namespace {

// Passes every call on, keeping the free SQL of each read.
class CountingAppServer : public IAppServer {
 public:
  // The inner server is borrowed, not owned: it must outlive this object, and in turn this object
  // must outlive its use as a dataset's AppServer.
  explicit CountingAppServer(IAppServer* inner) : inner_(inner) {}
  QStringList Reads;
  QByteArray AS_GetRecords(const QString& p, int c, int& r, int o, const QString& cmd, QByteArray& params,
                           QString& od) override {
    // The text is noted before the call goes on, so a read that throws still counts. One entry is
    // added per AS_GetRecords call, whatever the number of rows.
    Reads << cmd;
    return inner_->AS_GetRecords(p, c, r, o, cmd, params, od);
  }
  QByteArray AS_ApplyUpdates(const QString& p, const QByteArray& d, int m, int& e, QString& od) override {
    return inner_->AS_ApplyUpdates(p, d, m, e, od);
  }
  QVariant AS_DataRequest(const QString& p, const QVariant& d) override { return inner_->AS_DataRequest(p, d); }
  QByteArray AS_RowRequest(const QString& p, const QByteArray& row, int t, QString& od) override {
    return inner_->AS_RowRequest(p, row, t, od);
  }

 private:
  IAppServer* inner_;
};

// The lists keep a row's number in the object slot, cast to a pointer. It is cast back through
// intptr_t and must never be dereferenced.
int objectNum(const TStringList& list, int i) { return int(reinterpret_cast<intptr_t>(list.Objects(i))); }

}  // namespace

class CltAppLookupsTest : public CltAppTest {
 protected:
  // Stand-ins of the accounting server's lock and final-posting requests:
  // the date is stored, a date before 1 January 2000 refused.
  void registerRequests(TOrvaVQSrvDM& m) override {
    // The fixture calls this for each module it makes, so both roads answer 113 and 114. The
    // column name is copied into the handler, which runs long after this loop has ended. It is
    // spliced into the SQL and comes only from these two literals, while the date is bound as a
    // parameter.
    for (const auto& [no, column] : {std::pair{113, "orvsys_LockedDate"}, std::pair{114, "orvsys_PostedDate"}})
      m.RegisterXMLRequest(no, [mod = &m, column = QString::fromLatin1(column)](int, TDOMDocument& req, TDOMDocument&,
                                                                                int&, QString&, bool&) {
        const TDateTime date = GetXMLAttrFloat(req.documentElement(), QStringLiteral("Date"));
        // Throwing before the update leaves the stored date untouched.
        // LockAndPostDatesGoThroughTheServer relies on this with 1 January 1999.
        if (date < EncodeDate(2000, 1, 1))
          throw Exception(QStringLiteral("refused date"));
        mod->Connection().execute(QStringLiteral("update _orva_SysInf set %1 = ?").arg(column),
                                  {DbValue::fromDateTime(date)});
      });
  }
  void login() {
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
  }
  // Inserts a row through the test's own connection and returns its generated key. The returning
  // clause is appended to the text, so sql must be a bare insert without a closing semicolon. The
  // values are bound to the question marks in order.
  int insertKey(const QString& sql, const QVector<DbValue>& values, const QString& keyColumn) {
    DbCommand cmd(*conn, sql + QStringLiteral(" returning ") + keyColumn);
    cmd.bindAll(values);
    return int(cmd.executeReturningKey());
  }
};

TEST_P(CltAppLookupsTest, CachedTablesAreReadOncePerTable) {
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name, ut_FracCount, ut_Abbrev) values (11, 'kg', 3, 'K')"));
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name, cu_FracCount, cu_Abbrev) values (21, 'rial', 0, 'R')"));
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name, cu_FracCount, cu_Abbrev) values (22, 'usd', 2, '$')"));
  conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (2, 'b'), (1, 'a')"));
  login();
  CountingAppServer counter(app->DCOMConn());
  // Login may already have filled these tables. Closing them makes the next lookup open them
  // again, this time through the counter, so the count starts at zero for all three.
  for (TOrvaCDS* ds : {app->UnitsDS(), app->CurrUnitsDS(), app->DeptsDS()}) {
    ds->Close();
    ds->AppServer = &counter;
  }
  // A code is the number given in the insert, a num is the row's generated key. Most lookups below
  // take the num, so the codes are translated first.
  const int kg = app->GetUnitNumByCode(11);
  const int rial = app->GetCurrUnitNumByCode(21);
  const int usd = app->GetCurrUnitNumByCode(22);
  // Each round makes eight lookups. Answers that come only from the first round's data would show
  // here as extra reads in the count below.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(app->GetUnitName(kg), "kg");
    EXPECT_EQ(app->GetUnitCode(kg), 11);
    EXPECT_EQ(app->GetUnitFracCount(kg), 3);
    EXPECT_EQ(app->GetCurrUnitName(usd), "usd");
    EXPECT_EQ(app->GetCurrUnitCode(usd), 22);
    EXPECT_EQ(app->GetDeptCount(), 2);
    // Department b was inserted first, so the first department is not simply the first one
    // inserted.
    EXPECT_EQ(app->GetDeptName(app->GetFirstDeptNum()), "a");
  }
  // Missing rows answer the "not found" values.
  int frac = -1, code = -1;
  // The starting values differ from the expected answers, so the checks prove that the outputs are
  // written even when no row matches.
  QString abbrev = "x", name = "x";
  app->GetUnitInf(9999, frac, abbrev);
  EXPECT_EQ(frac, 2);
  EXPECT_TRUE(abbrev.isEmpty());
  app->GetCurrUnitInf(9999, frac, abbrev, name, code);
  EXPECT_EQ(frac, 2);
  EXPECT_TRUE(abbrev.isEmpty() && name.isEmpty());
  EXPECT_EQ(code, 0);
  EXPECT_EQ(app->GetUnitNumByCode(99), -1);
  EXPECT_EQ(app->GetCurrUnitNumByCode(99), -1);
  EXPECT_EQ(app->GetUnitName(9999), "");
  EXPECT_EQ(app->GetDeptName(9999), "");
  // Three code lookups, 3 x 8 in the rounds and six for missing rows make 33 lookups with three
  // reads, one per table. A missing row therefore does not cause a second read either.
  EXPECT_EQ(counter.Reads.size(), 3) << counter.Reads.join("\n").toStdString();

  // The main currency is read from the cache until the units are refreshed.
  app->SetMainCurrNum(rial);
  EXPECT_EQ(app->GetMainCurrAbbrev(), "R");
  EXPECT_EQ(app->GetMainCurrFracCount(), 0);
  // The row is changed behind the application's back, through the test's own connection, so the
  // old abbreviation R can only come from the cache.
  conn->execute(QStringLiteral("update _CurrUnits set cu_Abbrev = 'RR' where cu_Num = ?"), {DbValue(rial)});
  EXPECT_EQ(app->GetMainCurrAbbrev(), "R");
  app->SetMainCurrNum(usd);
  EXPECT_EQ(app->GetMainCurrName(), "usd");
  EXPECT_EQ(app->GetMainCurrCode(), 22);
  // Going to usd and back to rial must not reload the table. The total of four reads below leaves
  // room only for the one that RefreshCurrUnits causes.
  app->SetMainCurrNum(rial);
  app->RefreshCurrUnits();
  EXPECT_EQ(app->GetMainCurrAbbrev(), "RR");
  EXPECT_EQ(counter.Reads.size(), 4);
  int digits = -1;
  QString unit;
  ASSERT_TRUE(app->GetMeasureUnitInf(kg, digits, unit));
  EXPECT_EQ(digits, 3);
  EXPECT_EQ(unit, "K");
  // This shorter form reports a missing row by its result, where the five-argument form above is
  // checked by the values it fills in.
  EXPECT_FALSE(app->GetCurrUnitInf(9999, digits, unit));

  // Zero and negative numbers both count as "not set": the getter throws instead of answering a
  // default such as the two digits given for a missing unit.
  for (int none : {0, -3}) {
    app->SetMainCurrNum(none);
    try {
      app->GetMainCurrFracCount();
      ADD_FAILURE() << "no main currency answered";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(SMainCurrNotSet));
    }
  }
  // The counter lives on this test's stack, while the datasets live on until TearDown frees the
  // application. They must be given the real connection back before the counter goes.
  for (TOrvaCDS* ds : {app->UnitsDS(), app->CurrUnitsDS(), app->DeptsDS()})
    ds->AppServer = app->DCOMConn();
}

TEST_P(CltAppLookupsTest, DefinitionListsSelectByNumberOrMakerId) {
  const int tmpl = insertKey(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_OrvaId) values (?, 7, 1, 44)"),
                             {DbValue(QStringLiteral("قالب"))}, QStringLiteral("pt_Num"));
  int nums[3];
  const char* names[] = {"الف", "ب", "ج"};
  const int ids[] = {0, 5, 9};
  for (int i = 0; i < 3; ++i) {
    // The two tables are ordered in opposite directions: fd_Order runs 3, 2, 1 while pmd_Order
    // runs 0, 1, 2. The same three names therefore come back reversed, and a list that ignored its
    // order column would fail one of the checks.
    nums[i] = insertKey(QStringLiteral("insert into _FormDef (fd_Order, fd_OrvaId, fd_Name, fd_Kind) values (?, ?, ?, 7)"),
                        {DbValue(3 - i), DbValue(ids[i]), DbValue(QString::fromUtf8(names[i]))}, QStringLiteral("fd_Num"));
    conn->execute(QStringLiteral("insert into _PrnMetaData (pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order) values (?, ?, ?, 7, ?)"),
                  {DbValue(ids[i]), DbValue(tmpl), DbValue(QString::fromUtf8(names[i])), DbValue(i)});
  }
  login();
  // Form definitions are ordered by fd_Order: ج, ب, الف.
  TStringList list;
  // A positive number selects by row key, a negative one by maker id with the sign dropped: -5
  // finds id 5 at index 1. Zero selects nothing, although الف is stored with id 0. An unknown key
  // (12345) or an unknown id (-77) gives -1.
  const struct {
    int wanted, selected;
  } cases[] = {{-5, 1}, {-9, 0}, {0, -1}, {12345, -1}, {-77, -1}, {nums[0], 2}};
  for (const auto& c : cases)
    EXPECT_EQ(app->ListFormDefs(7, list, c.wanted), c.selected) << c.wanted;
  // The same list went through six calls and still holds three rows, so each call replaces the
  // contents instead of adding to them.
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], "ج - [9]");
  EXPECT_EQ(list[1], "ب - [5]");
  // A definition whose maker id is 0 is shown without the bracketed number.
  EXPECT_EQ(list[2], "الف");
  EXPECT_EQ(objectNum(list, 2), nums[0]);
  EXPECT_EQ(app->ListMDDefs(7, list, -5), 1);
  // The entry with id 5 is in the middle of both lists, so the index 1 above cannot tell them
  // apart. The first row can: الف here, ج among the form definitions.
  EXPECT_EQ(list[0], "الف");

  auto* form = Create<TForm>(nullptr);
  auto* combo = Create<TComboBox>(form);
  combo->SetParent(form);
  // With nothing wanted the combo falls back to its first item, where ListFormDefs answered -1 for
  // the same 0.
  app->FillFormDefCombo(7, combo, 0);
  EXPECT_EQ(combo->ItemIndex(), 0);
  app->FillFormDefCombo(7, combo, -5);
  EXPECT_EQ(combo->ItemIndex(), 1);
  // Kind 8 has no definitions. The items left from kind 7 must be cleared, and there is no first
  // item to fall back to.
  app->FillMDDefCombo(8, combo, -5);
  EXPECT_EQ(combo->Items()->Count(), 0);
  EXPECT_EQ(combo->ItemIndex(), -1);
  // The combo was created with the form as its owner and goes with it.
  form->Free();

  int kind = 0, num = 0, orvaId = 0;
  QString desc;
  ASSERT_TRUE(app->FindFormDefKindByOrvaId(9, kind));
  EXPECT_EQ(kind, 7);
  EXPECT_FALSE(app->FindFormDefKindByOrvaId(10, kind));
  ASSERT_TRUE(app->FindMDKindByOrvaId(5, kind));
  ASSERT_TRUE(app->FindPrnTemplateByOrvaId(44, kind, num));
  EXPECT_EQ(num, tmpl);
  ASSERT_TRUE(app->GetPrnTemplateInf(tmpl, orvaId, desc));
  EXPECT_EQ(orvaId, 44);
  EXPECT_EQ(desc, "قالب");
  EXPECT_EQ(app->GetFirstPrnTemplateNum(7), tmpl);
  // Zero is the answer for a kind without rows, so callers can tell it from a real key.
  EXPECT_EQ(app->GetFirstPrnTemplateNum(8), 0);
  EXPECT_GT(app->GetFirstMDNum(7), 0);
  EXPECT_EQ(app->GetFirstMDNum(8), 0);
}

TEST_P(CltAppLookupsTest, FiltersAndStoredInstancesRoundTrip) {
  login();
  // Saved filters (4-7): texts with markup characters come back as written.
  const QString dfm = QStringLiteral("object F: TFilter\r\n  Text = '<a & \"b\">'\r\nend");
  int key = 0;
  // The key goes in as 0 for a new filter and comes back as the number of the stored row.
  app->SaveFilterDef(key, 3, dfm, QStringLiteral("شرط <۱>"));
  ASSERT_GT(key, 0);
  int second = 0;
  app->SaveFilterDef(second, 3, QStringLiteral("x"), QStringLiteral("الف"));
  int kind = 0;
  QString text, desc;
  app->ReadFilterDef(key, kind, text, desc);
  EXPECT_EQ(kind, 3);
  // The equality covers the line ends too. An XML parser turns a raw carriage return and line feed
  // into a single line feed, so text carried in XML has to have the carriage return escaped.
  EXPECT_EQ(text, dfm);
  EXPECT_EQ(desc, "شرط <۱>");
  TStringList list;
  app->ListFilterDefs(3, list);
  ASSERT_EQ(list.Count(), 2);
  // الف was saved second and is listed first, so the first filter's key is expected at index 1.
  EXPECT_EQ(list[0], "الف");
  EXPECT_EQ(objectNum(list, 1), key);
  app->DeleteFilterDef(second);
  app->ListFilterDefs(3, list);
  EXPECT_EQ(list.Count(), 1);

  // Stored instances (26-32).
  const int parent = app->InsertInstance(0, QStringLiteral("پدر"), QStringLiteral("TTBLDef"), QString(), 0, 0);
  const int child = app->InsertInstance(parent, QStringLiteral("فرزند"), QStringLiteral("TTBLDef"), dfm, 4, 812);
  // The first argument is only a caption for the error message, as the read of the deleted
  // instance further down shows. The key alone picks the row.
  EXPECT_EQ(app->ReadInstanceDfm(QStringLiteral("تعريف"), child), dfm);
  QString className;
  int found = 0;
  ASSERT_TRUE(app->FindInstanceByOrvaId(812, className, found));
  EXPECT_EQ(className, "TTBLDef");
  EXPECT_EQ(found, child);
  EXPECT_FALSE(app->FindInstanceByOrvaId(813, className, found));
  app->RenameInstance(child, QStringLiteral("نام تازه"));
  app->SetInstanceOrder(child, 0);
  // This replaces both the text and the name, so the combo below has to show نام سوم and not the
  // name given by RenameInstance.
  app->UpdateInstance(child, 0, QStringLiteral("t2"), 0, QStringLiteral("نام سوم"));
  EXPECT_EQ(app->ReadInstanceDfm(QStringLiteral("تعريف"), child), "t2");
  app->MoveInstance(child, parent);
  // The parent is read straight from the table, which shows that the move reached the database and
  // not just the client.
  EXPECT_EQ(conn->scalar(QStringLiteral("select ins_ParentKey from _orva_Instances where ins_Key = ?"), {DbValue(child)}).toInt(),
            parent);
  app->DuplicateInstance(child);
  auto* form = Create<TForm>(nullptr);
  auto* combo = Create<TComboBox>(form);
  combo->SetParent(form);
  // A class name with a quote is a value, not SQL.
  app->FillInstanceCombo(combo, QStringLiteral("TTBLDef' or '1'='1"), 0);
  EXPECT_EQ(combo->Items()->Count(), 0);
  app->FillInstanceCombo(combo, QStringLiteral("TTBLDef"), child);
  // The expected count is asked of the database, so whatever DuplicateInstance added is included
  // without a fixed number here.
  ASSERT_EQ(combo->Items()->Count(),
            conn->scalar(QStringLiteral("select count(*) from _orva_Instances inner join _orva_Classes on ins_ClassKey = "
                                        "cls_Key where cls_Name = 'TTBLDef'")).toInt());
  EXPECT_EQ(combo->Items()->Strings(combo->ItemIndex()), "نام سوم");
  form->Free();
  app->DeleteInstance(child);
  try {
    app->ReadInstanceDfm(QStringLiteral("تعريف جدول"), child);
    ADD_FAILURE() << "a deleted instance was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), Format(QString::fromUtf8(SInstanceNotFound), {QStringLiteral("تعريف جدول")}));
  }

  // Too long a text is refused before anything is sent.
  const int before = conn->scalar(QStringLiteral("select count(*) from _orva_Instances")).toInt();
  // One character over the limit is the shortest text that must be refused. The insert that ends
  // this test sends exactly the limit and must pass.
  const QString huge(MaxInstanceDfmLength + 1, QLatin1Char('x'));
  // Both calls use the name بزرگ, so one expected message serves for the insert and the update.
  for (auto call : std::vector<std::function<void()>>{
           [&] { app->InsertInstance(0, QStringLiteral("بزرگ"), QStringLiteral("TTBLDef"), huge, 0, 0); },
           [&] { app->UpdateInstance(parent, 0, huge, 0, QStringLiteral("بزرگ")); }}) {
    try {
      call();
      ADD_FAILURE() << "a text over the limit was sent";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), Format(QString::fromUtf8(SInstanceTooLarge), {QStringLiteral("بزرگ")}));
    }
  }
  // The unchanged count proves that the insert wrote nothing. The parent was stored with an empty
  // text, so finding it still empty proves the same of the update.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _orva_Instances")).toInt(), before);
  EXPECT_TRUE(app->ReadInstanceDfm(QStringLiteral("تعريف"), parent).isEmpty());
  // There is no check on the result: a refusal would throw, and an uncaught exception fails the
  // test.
  app->InsertInstance(0, QStringLiteral("مرز"), QStringLiteral("TTBLDef"), huge.left(MaxInstanceDfmLength), 0, 0);
}

TEST_P(CltAppLookupsTest, UsersListAndServerLookup) {
  conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-2-9999', 'گروه', 1)"));
  login();
  TStringList list;
  const int me = app->GetUserNum();
  const int at = app->FillUsersList(list, me, 0);
  ASSERT_GE(at, 0);
  EXPECT_EQ(objectNum(list, at), me);
  // SetUp stored two accounts and this test adds a group, which makes three. The last argument
  // filters: 0 lists all three, 1 the two users, 2 the one group.
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(app->FillUsersList(list, 987654, 1), -1) << "a number not listed is told from the first row";
  EXPECT_EQ(list.Count(), 2);
  // The current user exists but is no group, so it is not in this list and cannot be selected.
  EXPECT_EQ(app->FillUsersList(list, me, 2), -1);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0], "گروه");

  QVariant values;
  // Several columns, separated by semicolons, come back as a list in the order asked. A single
  // column, as in the next lookup, comes back as the bare value. The result is the number of rows
  // found.
  EXPECT_EQ(app->ServerLookup(QStringLiteral("_Users"), QStringLiteral("u_Name;u_IsGroup"), me, QStringLiteral("u_Num"), values), 1);
  const QVariantList row = values.toList();
  ASSERT_EQ(row.size(), 2);
  // Both accounts from SetUp carry this name, so the check holds on either road, whichever of them
  // is logged in.
  EXPECT_EQ(row[0].toString(), "كاربر اول");
  EXPECT_EQ(row[1].toInt(), 0);
  EXPECT_EQ(app->ServerLookup(QStringLiteral("_Users"), QStringLiteral("u_Name"), me, QStringLiteral("u_Num"), values), 1);
  EXPECT_EQ(values.toString(), "كاربر اول");
  // A null key asks for the rows whose column is null, with no parameter.
  CountingAppServer counter(app->DCOMConn());
  app->ReqCDS()->AppServer = &counter;
  values = QVariant(7);
  // None of the inserts sets u_Dept, so all three rows match.
  EXPECT_EQ(app->ServerLookup(QStringLiteral("_Users"), QStringLiteral("u_Name"), QVariant(), QStringLiteral("u_Dept"), values), 3);
  ASSERT_EQ(counter.Reads.size(), 1);
  EXPECT_TRUE(counter.Reads[0].endsWith(" where u_Dept is null")) << counter.Reads[0].toStdString();
  EXPECT_EQ(app->ServerLookup(QStringLiteral("_Users"), QStringLiteral("u_Name"), 987654, QStringLiteral("u_Num"), values), 0);
  // The second recorded read belongs to the lookup of 987654: a key that is not null goes as a
  // parameter and does not appear in the SQL text.
  EXPECT_TRUE(counter.Reads[1].endsWith(" where u_Num=?"));
  app->ReqCDS()->AppServer = app->DCOMConn();
}

TEST_P(CltAppLookupsTest, LockAndPostDatesGoThroughTheServer) {
  login();
  TSysInf inf(*app);
  // Two different dates, so that requests 113 and 114 writing to each other's column would be
  // noticed.
  const TDateTime d1 = EncodeDate(2024, 3, 20), d2 = EncodeDate(2024, 1, 31);
  inf.SetLockedDate(d1);
  inf.SetPostedDate(d2);
  EXPECT_EQ(inf.LockedDate, d1);
  EXPECT_EQ(inf.PostedDate, d2);
  // A refusal leaves the date as it was.
  EXPECT_THROW(inf.SetLockedDate(EncodeDate(1999, 1, 1)), EXMLError);
  EXPECT_EQ(inf.LockedDate, d1);
  // The fields are cleared on the client only, so the values after the refresh must have come from
  // the database.
  inf.LockedDate = inf.PostedDate = 0;
  inf.RefreshLimitDates();
  EXPECT_EQ(inf.LockedDate, d1);
  EXPECT_EQ(inf.PostedDate, d2);
  // Without a system information row the refresh has to set both dates to 0 and not keep the ones
  // it read before.
  conn->execute(QStringLiteral("delete from _orva_SysInf"));
  inf.RefreshLimitDates();
  EXPECT_EQ(inf.LockedDate, 0);
  EXPECT_EQ(inf.PostedDate, 0);
}

// Two backends times two roads run each of the five tests four times, 20 runs in all, each with a
// database of its own from SetUp.
VIVUR_CLTAPP_ROADS(CltAppLookupsTest);
