// Reads confined below the SQL text, over HTTP through the accounting server
// module that vivur-server hosts, on both backends: a clerk of department 1
// without facilities 215, 216 and 7 tries every road a client's SQL can take
// to other departments' vouchers, other fiscal years and the users' grant
// sets; a manager holding those facilities takes the same roads and sees it
// all. Every answer is judged on the marks of the rows it carries.
#include "client/OrvaSecurity.h"
#include "core/DynamicDSP.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/DataPacket.h"
#include "platform/testkit/DbFixture.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccUserSessions.h"
#include "server/ServerSchema.h"
#include "server/VivURSrvDM.h"
#include "server/tests/SchemaDatabase.h"
#include "server/tests/TestEndpoint.h"

#include <QSet>

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// Vouchers of departments 1 and 2 in the fiscal years 2023 and 2024; each
// voucher and its lines carry the mark "d<dept>y<year>".
const QStringList kMarks = {t("d1y2023"), t("d1y2024"), t("d2y2023"), t("d2y2024")};
const QString kClerkMark = t("d1y2024");

struct TAnswer {
  QString Error;
  QStringList Values;  // every cell of every row
};

class TUser {
 public:
  TUser(DbServer& server, const QString& db, TUserSessions& sessions, uid_t uid, const char* name)
      : endpoint_(caller(uid, name), [&server, db, &sessions]() -> std::unique_ptr<TServerModule> {
          auto m = std::make_unique<TVivURSrvDM>(server, db, sessions);
          m->ListsEveryDatabase = true;
          return m;
        }),
        http_(endpoint_.Connect()) {}

  static TServerCaller caller(uid_t uid, const char* name) {
    TServerCaller c;
    c.Uid = uid;
    c.UserName = QString::fromLatin1(name);
    return c;
  }

  QString login(const QString& db) {
    TDOMDocument req;
    req.loadXML(t("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC\"><SWS><SW Idx=\"0\" Ctrl=\"3\"/></SWS></_RQST>").arg(db));
    QString errStr;
    const QVariant answer = http_->AS_DataRequest(QString::fromLatin1(FreeCmdDPName), XMLWireText(req.documentElement()));
    if (LoadXMLReply(req, answer, errStr) != 0)
      return errStr;
    sid_ = GetXMLAttrInt(req.documentElement(), t("Sid"));
    return QString();
  }
  TAnswer freeSql(const QString& sql) { return get(QString::fromLatin1(FreeCmdDPName), sql, QString()); }
  // A definition read through the dynamic provider.
  TAnswer definition(int ddId, const QString& table, const QString& dsdAttrs, const QString& fields) {
    return get(QString::fromLatin1(TheDSPName), QString(),
               t("<DD DDId=\"%1\"><DSD IDX=\"0\" DSName=\"ProbeDS\" TableName=\"%2\" %3><FDS>%4</FDS></DSD></DD>")
                   .arg(ddId)
                   .arg(table, dsdAttrs, fields));
  }

 private:
  TAnswer get(const QString& provider, const QString& command, const QString& inner) {
    TAnswer a;
    QString owner = t("<RQST _Sid=\"%1\">%2</RQST>").arg(sid_).arg(inner);
    try {
      int recs = 0;
      QByteArray params;
      const TPacketTable p = TPacketTable::Decode(http_->AS_GetRecords(provider, -1, recs, 0, command, params, owner));
      TDOMDocument reply;
      reply.loadXML(owner);
      a.Error = GetXMLAttrStr(reply.documentElement(), t("ErrStr"));
      for (int r = 0; r < p.RowCount(); ++r)
        for (int c = 0; c < p.ColumnCount(); ++c)
          if (!p.IsNull(r, c))
            a.Values << p.Value(r, c).toString();
    } catch (const Exception& e) {
      a.Error = e.message();
    }
    return a;
  }

  TestEndpoint endpoint_;
  std::unique_ptr<THttpAppServer> http_;
  int sid_ = 0;
};

class ReadConfinementTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(t("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
                  {DbValue::fromDateTime(EncodeDate(2023, 1, 1))});
    conn->executeBatch(t("insert into _Depts (dpt_Code, dpt_Name) values (1, 'يك'); "
                         "insert into _Depts (dpt_Code, dpt_Name) values (2, 'دو'); "
                         "insert into _Units (ut_Code, ut_Name) values (1, 'عدد')"));
    for (int a = 1; a <= 3; ++a)
      conn->execute(t("insert into _Accs (acc_Num, acc_Name) values (?, ?)"), {DbValue(a), DbValue(t("حساب %1").arg(a))});
    const int dept1 = conn->scalar(t("select dpt_Num from _Depts where dpt_Code = 1")).toInt();
    const int dept2 = conn->scalar(t("select dpt_Num from _Depts where dpt_Code = 2")).toInt();
    const int acc1 = conn->scalar(t("select min(acc_Key) from _Accs")).toInt();
    int num = 0;
    for (int dept : {dept1, dept2})
      for (int year : {2023, 2024}) {
        const QString mark = t("d%1y%2").arg(dept == dept1 ? 1 : 2).arg(year);
        DbCommand art(*conn, t("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Desc, art_Dept, art_State) "
                               "values (?, ?, ?, ?, ?, 1) returning art_Key"));
        art.bindAll({DbValue(++num), DbValue(num), DbValue::fromDateTime(EncodeDate(year, 5, 10 + num)), DbValue(mark), DbValue(dept)});
        const int key = int(art.executeReturningKey());
        // Three lines over the accounts; the amounts differ by voucher.
        for (int line = 0; line < 3; ++line)
          conn->execute(t("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Desc, tr_Deb, tr_Cre) values (?, ?, ?, ?, ?, ?)"),
                        {DbValue(key), DbValue(line), DbValue(acc1 + line), DbValue(mark),
                         DbValue(line < 2 ? num * 10000 + line : 0), DbValue(line < 2 ? 0 : 2 * num * 10000 + 1)});
      }
    // A view of the schema over the lines, as an administrator might make.
    conn->executeBatch(t("create view v_TstLines as select tr_ArtKey, tr_Desc from _Transes"));
    clerkUid = getuid() + 31;
    managerUid = getuid() + 32;
    addUser(clerkUid, "منشي", {1, 101, 225}, dept1);
    addUser(managerUid, "مدير", {1, 101, 225, 7, 215, 216, 287, 288, 831, 508, 1134}, dept1);
    conn->execute(t("update _UsersVersion set uv_Value = uv_Value + 1"));
    for (const char* name : {"منشي", "مدير"})
      conn->execute(t("insert into _UserSettings (us_UserNum, us_Settings) select u_Num, u_Name from _Users where u_Name = ?"),
                    {DbValue(t(name))});
    sessions = std::make_unique<TAccUserSessions>(FacilitySetCount);
    sessions->Init();
    TVivURSrvDM::RegisterSoftwareKinds(*sessions);
    clerk = std::make_unique<TUser>(db->server(), db->name(), *sessions, clerkUid, "clerk");
    manager = std::make_unique<TUser>(db->server(), db->name(), *sessions, managerUid, "manager");
    ASSERT_EQ(clerk->login(db->name()), QString());
    ASSERT_EQ(manager->login(db->name()), QString());
  }
  void TearDown() override {
    clerk.reset();
    manager.reset();
    sessions.reset();
    SchemaDbTest::TearDown();
  }

  void addUser(uid_t uid, const char* name, std::initializer_list<int> facilities, int dept) {
    TUserInf u;
    for (int f : facilities)
      u.GrantSet.Include(f);
    QString sidText;
    {
      TCallerImpersonation as(TCallerToken{uid, QString::fromLatin1("u"), {}});
      sidText = TCallerIdentity::Current().SidText;
    }
    conn->execute(t("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet, u_Dept) values (?, ?, 0, 3, ?, ?)"),
                  {DbValue(sidText), DbValue(t(name)), DbValue(u.GrantSet.ToHex()), DbValue(dept)});
  }

  // The marks an answer shows, or "refused" when it raised or reported an error.
  static QSet<QString> marks(const TAnswer& a) {
    if (!a.Error.isEmpty())
      return {t("refused")};
    QSet<QString> out;
    for (const QString& v : a.Values)
      for (const QString& m : kMarks)
        if (v.contains(m))
          out.insert(m);
    return out;
  }

  uid_t clerkUid = 0, managerUid = 0;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TUser> clerk, manager;
};

// Free SQL in every shape, a definition's TableSQL and StaticSQL, a SQLExpr
// alias and its subquery: the clerk sees department 1 of 2024 or nothing,
// the manager sees all four.
TEST_P(ReadConfinementTest, NoRoadShowsTheClerkAnotherDepartmentOrYear) {
  const QString other = isPg() ? t("public") : t("main");
  // How a road may answer: within the scope; refused on SQLite, whose views
  // cannot see it; or through a function the client role may not be allowed.
  enum class Kind { Confined, RefusedOnSqlite, Function };
  struct Road {
    const char* what;
    std::function<TAnswer(TUser&)> run;
    Kind kind = Kind::Confined;
  };
  auto sql = [](QString text) { return [text](TUser& u) { return u.freeSql(text); }; };
  std::vector<Road> roads = {
      {"free SQL", sql(t("tr_Desc as m from _Transes"))},
      {"an alias", sql(t("x.tr_Desc as m from _Transes x"))},
      {"a subquery", sql(t("m from (select tr_Desc as m from _Transes) q"))},
      {"a condition's subquery", sql(t("art_Desc as m from _Arts where art_Key in (select tr_ArtKey from _Transes)"))},
      {"a CTE", sql(t("m from (with c as (select tr_Desc as m from _Transes) select m from c) q"))},
      {"a union", sql(t("tr_Desc as m from _Transes union select art_Desc from _Arts"))},
      {"a join of the lines with themselves",
       sql(t("b.tr_Desc as m from _Transes a join _Transes b on b.tr_ArtKey = a.tr_ArtKey and b.tr_Key <> a.tr_Key"))},
      {"an aggregate function",
       sql(isPg() ? t("string_agg(tr_Desc, ',') as m from _Transes") : t("group_concat(tr_Desc) as m from _Transes"))},
      {"a view of the schema", sql(t("tr_Desc as m from v_TstLines")), Kind::RefusedOnSqlite},
      {"the schema's name", sql(t("tr_Desc as m from %1._Transes").arg(other)), Kind::RefusedOnSqlite},
      {"a CTE named as the table",
       sql(t("m from (with _Transes as (select * from %1._Transes) select tr_Desc as m from _Transes) q").arg(other)),
       Kind::RefusedOnSqlite},
      {"a definition's TableSQL",
       [](TUser& u) {
         return u.definition(7, t("_Units"), t("TableSQL=\"_Transes\""),
                             t("<FD FieldName=\"tr_Desc\" DataType=\"0\" Size=\"255\"/>"));
       }},
      {"a definition over the lines as the modules see them",
       [](TUser& u) {
         return u.definition(7, t("_Units"), t("TableSQL=\"zsf_TransesBySW(31)\""),
                             t("<FD FieldName=\"tr_Desc\" DataType=\"0\" Size=\"255\"/>"));
       }},
      {"a definition's StaticSQL",
       [](TUser& u) {
         return u.definition(7, t("_Units"), t("StaticSQL=\"select art_Desc from _Arts\""),
                             t("<FD FieldName=\"art_Desc\" DataType=\"0\" Size=\"255\"/>"));
       }},
  };
  if (isPg()) {
    roads.push_back({"query_to_xml", sql(t("cast(query_to_xml('select tr_Desc from _transes', true, false, '') as text) as m")),
                     Kind::Function});
    roads.push_back({"a set-returning function", sql(t("tr_Desc as m from zsf_TransesBySW(0)")), Kind::Function});
    roads.push_back({"lateral", sql(t("l.tr_Desc as m from _Arts a, lateral (select tr_Desc from _Transes where tr_ArtKey = a.art_Key) l"))});
  }
  // A SQLExpr alias over a subquery: the latest mark each may read.
  auto latest = [](TUser& u) {
    return marks(u.definition(7, t("_Units"), QString(),
                              t("<FD FieldName=\"ut_Num\" DataType=\"2\"/><FD FieldName=\"m\" DataType=\"0\" Size=\"255\" "
                                "SQLExpr=\"(select max(tr_Desc) from _Transes)\"/>")));
  };
  EXPECT_EQ(latest(*clerk), QSet<QString>{kClerkMark});
  EXPECT_EQ(latest(*manager), QSet<QString>{t("d2y2024")});
  const QSet<QString> refused{t("refused")}, clerks{kClerkMark}, all(kMarks.begin(), kMarks.end());
  for (const Road& r : roads) {
    const QSet<QString> byClerk = marks(r.run(*clerk)), byManager = marks(r.run(*manager));
    if (r.kind == Kind::RefusedOnSqlite && !isPg()) {
      EXPECT_EQ(byClerk, refused) << r.what;
      EXPECT_EQ(byManager, refused) << r.what;
    } else if (r.kind == Kind::Function) {
      EXPECT_TRUE(byClerk == clerks || byClerk == refused) << r.what;
      EXPECT_TRUE(byManager == all || byManager == refused) << r.what;
    } else {
      EXPECT_EQ(byClerk, clerks) << r.what;
      EXPECT_EQ(byManager, all) << r.what;
    }
  }
}

// The roads SQLite's views cannot see are refused with a Persian text;
// statements that would make a view or trigger are refused as writes.
TEST_P(ReadConfinementTest, ARoadTheConfinementCannotSeeIsRefusedClearly) {
  const TAnswer a = clerk->freeSql(t("count(*) as n from main._Transes"));
  EXPECT_FALSE(a.Error.isEmpty());
  EXPECT_TRUE(a.Values.isEmpty());
  if (!isPg()) {
    EXPECT_TRUE(a.Error.contains(t("خواندن جدول _Transes از اين راه مجاز نيست"))) << a.Error.toStdString();
  }
  for (const char* text : {"create temp view v as select * from main._Transes",
                           "create temp trigger g after insert on _Units begin select 1; end"}) {
    const TAnswer made = clerk->definition(7, t("_Units"), t("StaticSQL=\"%1\"").arg(t(text)),
                                           t("<FD FieldName=\"ut_Num\" DataType=\"2\"/>"));
    EXPECT_FALSE(made.Error.isEmpty()) << text;
  }
  EXPECT_EQ(marks(clerk->freeSql(t("tr_Desc as m from _Transes"))), QSet<QString>{kClerkMark});
}

// How many rows the protected tables hold is not read from the catalogue:
// SQLite's last keys and statistics, PostgreSQL's statistics views, their
// functions and the counts pg_class keeps are refused to every client
// statement, the manager's as the clerk's; the tables themselves read as
// before.
TEST_P(ReadConfinementTest, TheCataloguesDoNotCountTheProtectedRows) {
  const std::vector<QString> roads =
      isPg()
          ? std::vector<QString>{t("cast(n_live_tup as text) as m from pg_stat_user_tables"),
                                 t("cast(n_tup_ins as text) as m from pg_stat_all_tables where relname = '_transes'"),
                                 t("cast(n_tup_del as text) as m from pg_stat_xact_user_tables"),
                                 t("cast(heap_blks_read as text) as m from pg_statio_user_tables"),
                                 t("cast(pg_stat_get_live_tuples('_transes'::regclass) as text) as m"),
                                 t("cast(pg_stat_get_tuples_inserted('_arts'::regclass) as text) as m"),
                                 t("cast(reltuples as text) as m from pg_class where relname = '_transes'"),
                                 t("cast(relpages as text) as m from pg_catalog.pg_class where relname = '_arts'")}
          : std::vector<QString>{t("cast(seq as text) as m from sqlite_sequence"),
                                 t("name as m from sqlite_sequence where name = '_Transes'"),
                                 t("m from (select cast(seq as text) as m from main.sqlite_sequence) q")};
  for (const QString& sql : roads)
    for (TUser* u : {clerk.get(), manager.get()}) {
      const TAnswer a = u->freeSql(sql);
      EXPECT_FALSE(a.Error.isEmpty()) << sql.toStdString();
      EXPECT_TRUE(a.Values.isEmpty()) << sql.toStdString() << ": " << a.Values.join(t(",")).toStdString();
    }
  EXPECT_EQ(marks(clerk->freeSql(t("tr_Desc as m from _Transes"))), QSet<QString>{kClerkMark});
  EXPECT_EQ(marks(manager->freeSql(t("tr_Desc as m from _Transes"))).size(), kMarks.size());
}

// Without facility 7 no user row is read, by definition or free SQL; the
// manager reads them all. Each reads only his own settings row.
// The inventory sheets' views show the sheets of the vouchers the caller
// reads, and no other.
TEST_P(ReadConfinementTest, TheSheetViewsShowTheVouchersTheCallerReads) {
  conn->execute(t("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (950, 'k', 1)"));
  conn->execute(t("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
  conn->execute(
      t("insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_Num) "
        "select art_Key, iak_Key, st_Key, art_Num from _Arts, _InvArtKinds, _Stocks"));
  EXPECT_EQ(marks(clerk->freeSql(t("art_Desc as m from nv_InvArts"))), QSet<QString>{kClerkMark});
  EXPECT_EQ(marks(manager->freeSql(t("art_Desc as m from nv_InvArts"))), QSet<QString>(kMarks.begin(), kMarks.end()));
}

// The price parts of a line follow the line, and the line its voucher: the
// clerk (no 215, no 216) reads the parts of his own department's sheet of
// the year only, however the statement reaches them.
TEST_P(ReadConfinementTest, ThePricePartsOfALineFollowItsSheet) {
  conn->execute(t("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (950, 'k', 0)"));
  conn->execute(t("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
  conn->execute(t("insert into _Mats (mat_Code, mat_Name) values ('1', 'm')"));
  conn->execute(t("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
  conn->execute(
      t("insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_Num) "
        "select art_Key, iak_Key, st_Key, art_Num from _Arts, _InvArtKinds, _Stocks"));
  // One receipt line on each voucher, its transport the voucher's number.
  conn->execute(
      t("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind) select min(tr_Key), tr_ArtKey, 0, max(st_Key), "
        "max(ic_Key), max(mat_Key), 1, 10000, 10000, 1 from _Transes, _Stocks, _InvCenters, _Mats group by tr_ArtKey"));
  conn->execute(
      t("insert into _InvTransPriceParts (itrpp_InvTransKey, itrpp_Transport) select itr_Key, art_Num * 10000 "
        "from _InvTranses inner join _Arts on itr_ArtKey = art_Key"));
  const int clerksNum = conn->scalar(t("select art_Num from _Arts where art_Desc = ?"), {DbValue(kClerkMark)}).toInt();
  for (const char* sql :
       {"cast(itrpp_Transport / 10000 as varchar(10)) as m from _InvTransPriceParts",
        "cast(p.itrpp_Transport / 10000 as varchar(10)) as m from _InvTransPriceParts p "
        "where p.itrpp_InvTransKey in (select itrpp_InvTransKey from _InvTransPriceParts)",
        "cast(count(*) * 0 + max(itrpp_Transport) / 10000 as varchar(10)) as m from _InvTransPriceParts"}) {
    const TAnswer byClerk = clerk->freeSql(t(sql)), byManager = manager->freeSql(t(sql));
    EXPECT_EQ(byClerk.Error, QString()) << sql;
    EXPECT_EQ(byClerk.Values, QStringList{QString::number(clerksNum)}) << sql;
    QStringList all = byManager.Values;
    all.sort();
    if (QByteArray(sql).contains("max("))
      EXPECT_EQ(all, QStringList{t("4")}) << sql;
    else
      EXPECT_EQ(all, (QStringList{t("1"), t("2"), t("3"), t("4")})) << sql;
  }
}

// Goods-request sheets need their facility (508), then the department and
// year, as vouchers do; their lines follow them.
TEST_P(ReadConfinementTest, GoodsRequestsNeedFacility508) {
  conn->execute(t("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (950, 'r')"));
  conn->execute(t("insert into _Mats (mat_Code, mat_Name) values ('1', 'm')"));
  for (const char* mark : {"d1y2024", "d2y2023"}) {
    const int dept =
        conn->scalar(t("select dpt_Num from _Depts where dpt_Code = ?"), {DbValue(mark[1] == '1' ? 1 : 2)}).toInt();
    DbCommand req(*conn, t("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Desc, ipart_Dept) "
                           "select ipak_Key, ?, ?, ? from _InvPreArtKinds where ipak_Code = 950 returning ipart_Key"));
    req.bindAll({DbValue::fromDateTime(EncodeDate(QByteArray(mark).endsWith("2024") ? 2024 : 2023, 6, 1)),
                 DbValue(t(mark)), DbValue(dept)});
    const int key = int(req.executeReturningKey());
    conn->execute(
        t("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
          "iptr_Inserter, iptr_Desc) select ?, 6, 1, max(mat_Key), 10000, max(u_Num), ? from _Mats, _Users"),
        {DbValue(key), DbValue(t(mark))});
  }
  for (const char* sql : {"ipart_Desc as m from _InvPreArts", "iptr_Desc as m from _InvPreTranses"}) {
    EXPECT_TRUE(marks(clerk->freeSql(t(sql))).isEmpty()) << sql;
    EXPECT_EQ(marks(manager->freeSql(t(sql))), (QSet<QString>{t("d1y2024"), t("d2y2023")})) << sql;
  }
}

// Temporary receipts need their facility (1134), then the department and
// year, as vouchers do; their lines follow them, through a subquery and an
// alias too.
TEST_P(ReadConfinementTest, TemporaryReceiptsNeedFacility1134) {
  conn->execute(t("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
  conn->execute(t("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('1', 'm', 1)"));
  conn->execute(t("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
  for (const char* mark : {"d1y2024", "d1y2023", "d2y2024"}) {
    const int dept =
        conn->scalar(t("select dpt_Num from _Depts where dpt_Code = ?"), {DbValue(mark[1] == '1' ? 1 : 2)}).toInt();
    DbCommand sheet(*conn, t("insert into _InvQrtArts (iqart_InvCenterKey, iqart_StockKey, iqart_Series, iqart_Num, "
                             "iqart_Dept, iqart_Date, iqart_Desc) select max(ic_Key), max(st_Key), 1, ?, ?, ?, ? from "
                             "_InvCenters, _Stocks returning iqart_Key"));
    sheet.bindAll({DbValue(dept * 10 + mark[6]), DbValue(dept),
                   DbValue::fromDateTime(EncodeDate(QByteArray(mark).endsWith("2024") ? 2024 : 2023, 6, 1)),
                   DbValue(t(mark))});
    const int key = int(sheet.executeReturningKey());
    conn->execute(t("insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, "
                    "iqtr_InvCenterKey, iqtr_StockKey, iqtr_Amount, iqtr_Inserter, iqtr_Desc) select ?, 0, 1, "
                    "max(mat_Key), max(ic_Key), max(st_Key), 10000, max(u_Num), ? from _Mats, _InvCenters, _Stocks, "
                    "_Users"),
                  {DbValue(key), DbValue(t(mark))});
  }
  const char* const reads[] = {
      "iqart_Desc as m from _InvQrtArts",
      "iqtr_Desc as m from _InvQrtTranses",
      "q.iqtr_Desc as m from _InvQrtTranses q where q.iqtr_InvQrtArtKey in (select iqart_Key from _InvQrtArts)",
  };
  for (const char* sql : reads) {
    EXPECT_TRUE(marks(clerk->freeSql(t(sql))).isEmpty()) << sql;
    EXPECT_EQ(marks(manager->freeSql(t(sql))), (QSet<QString>{t("d1y2024"), t("d1y2023"), t("d2y2024")})) << sql;
  }
  // With 1134 the clerk reads his department's sheets of his year only.
  TUserInf u;
  for (int f : {1, 101, 225, 1134})
    u.GrantSet.Include(f);
  conn->execute(t("update _Users set u_GrantSet = ? where u_Name = ?"), {DbValue(u.GrantSet.ToHex()), DbValue(t("منشي"))});
  conn->execute(t("update _UsersVersion set uv_Value = uv_Value + 1"));
  for (const char* sql : reads)
    EXPECT_EQ(marks(clerk->freeSql(t(sql))), QSet<QString>{t("d1y2024")}) << sql;
}

TEST_P(ReadConfinementTest, TheUsersAndTheirGrantsNeedFacility7) {
  struct Road {
    const char* what;
    std::function<TAnswer(TUser&)> run;
  } roads[] = {
      {"TableSQL", [](TUser& u) {
         return u.definition(7, t("_Units"), t("TableSQL=\"_Users\""), t("<FD FieldName=\"u_Name\" DataType=\"0\" Size=\"250\"/>"));
       }},
      {"a SQLExpr subquery", [](TUser& u) {
         return u.definition(7, t("_Units"), QString(),
                             t("<FD FieldName=\"ut_Num\" DataType=\"2\"/><FD FieldName=\"g\" DataType=\"0\" Size=\"500\" "
                               "SQLExpr=\"(select max(u_GrantSet) from _Users)\"/>"));
       }},
      {"free SQL", [](TUser& u) { return u.freeSql(t("u_Name, u_GrantSet from _Users")); }},
      {"the department grants", [](TUser& u) { return u.freeSql(t("count(*) as n from _UserDept")); }},
  };
  const int units = conn->scalar(t("select ut_Num from _Units")).toInt();
  for (const Road& r : roads) {
    const TAnswer c = r.run(*clerk);
    EXPECT_EQ(c.Error, QString()) << r.what;
    QStringList noUnit = c.Values;
    noUnit.removeAll(QString::number(units));
    EXPECT_TRUE(noUnit.isEmpty() || noUnit == QStringList{t("0")}) << r.what << ": " << noUnit.join(t(", ")).toStdString();
    const TAnswer m = r.run(*manager);
    EXPECT_EQ(m.Error, QString()) << r.what;
    EXPECT_FALSE(m.Values.isEmpty()) << r.what;
  }
  EXPECT_TRUE(manager->freeSql(t("u_Name from _Users")).Values.contains(t("منشي")));
  for (TUser* u : {clerk.get(), manager.get()})
    EXPECT_EQ(u->freeSql(t("us_Settings from _UserSettings")).Values.size(), 1);
}

// Bank statements need facility 287 and saved discrepancy statements 288;
// the lines of each follow their statement.
TEST_P(ReadConfinementTest, ReconciliationStatementsNeedTheirFacilities) {
  const DbValue acc = conn->scalar(t("select min(acc_Key) from _Accs"));
  const DbValue day = DbValue::fromDateTime(EncodeDate(2024, 5, 1));
  conn->execute(t("insert into _ExtBatches (eb_AccKey, eb_StDate, eb_EndDate, eb_Num, eb_Desc) values (?, ?, ?, 1, 'bank')"),
                {acc, day, day});
  conn->execute(t("insert into _ExtTranses (etr_BatchKey, etr_OrderNum, etr_Num, etr_Date, etr_Deb, etr_Cre, etr_Desc) "
                  "select eb_Key, 1, 1, ?, 10000, 0, 'bank line' from _ExtBatches"),
                {day});
  conn->execute(t("insert into _Recons (rc_Date, tc_ExtDate, rc_Desc, rc_AccKey, rc_BitNum, rc_Rem, rc_ExtRem, rc_BalRem) "
                  "values (?, ?, 'discrepancy', ?, 0, 0, 0, 0)"),
                {day, day, acc});
  conn->execute(t("insert into _ReconTranses (rtr_ReconKey, rtr_IsExt, rtr_Num, rtr_Date, rtr_Amount, rtr_Desc) "
                  "select rc_Key, 0, 1, ?, 10000, 'discrepancy line' from _Recons"),
                {day});
  const std::pair<const char*, const char*> roads[] = {{"eb_Desc as m from _ExtBatches", "bank"},
                                                       {"etr_Desc as m from _ExtTranses", "bank line"},
                                                       {"rc_Desc as m from _Recons", "discrepancy"},
                                                       {"rtr_Desc as m from _ReconTranses", "discrepancy line"}};
  for (const auto& [sql, row] : roads) {
    const TAnswer c = clerk->freeSql(t(sql));
    EXPECT_EQ(c.Error, QString()) << sql;
    EXPECT_EQ(c.Values, QStringList()) << sql;
    EXPECT_EQ(manager->freeSql(t(sql)).Values, QStringList{t(row)}) << sql;
  }
}

// Mean-date worksheets need facility 831 and their lines follow them; the
// voucher lines a worksheet names stay under their own scope.
TEST_P(ReadConfinementTest, MeanDateWorksheetsNeedTheirFacility) {
  const DbValue day = DbValue::fromDateTime(EncodeDate(2024, 6, 1));
  conn->execute(t("insert into _MeanDateDocs (mdd_Code, mdd_Date, mdd_MstDate, mdd_Desc) values (1, ?, ?, 'worksheet')"),
                {day, day});
  // One line of each voucher's first line: every department and year.
  conn->execute(t("insert into _MeanDateLines (mdl_MDDocKey, mdl_TransKey, mdl_EffDateKind) "
                  "select mdd_Key, tr_Key, 4 from _MeanDateDocs, _Transes where tr_Order = 0"));
  const QString docs = t("mdd_Desc as m from _MeanDateDocs");
  const QString lines = t("count(*) from _MeanDateLines");
  const QString joined = t("tr_Desc as m from _MeanDateLines inner join _Transes on tr_Key = mdl_TransKey order by tr_Desc");
  for (const QString& sql : {docs, lines, joined}) {
    const TAnswer c = clerk->freeSql(sql);
    EXPECT_EQ(c.Error, QString()) << sql.toStdString();
    EXPECT_TRUE(c.Values == QStringList() || c.Values == QStringList{t("0")}) << sql.toStdString();
  }
  EXPECT_EQ(manager->freeSql(docs).Values, QStringList{t("worksheet")});
  EXPECT_EQ(manager->freeSql(lines).Values, QStringList{t("4")});
  EXPECT_EQ(manager->freeSql(joined).Values, (QStringList{t("d1y2023"), t("d1y2024"), t("d2y2023"), t("d2y2024")}));
  // With 831 the clerk reads the worksheet and its lines, but only the
  // voucher lines of his department and year.
  TUserInf u;
  for (int f : {1, 101, 225, 831})
    u.GrantSet.Include(f);
  conn->execute(t("update _Users set u_GrantSet = ? where u_Name = ?"), {DbValue(u.GrantSet.ToHex()), DbValue(t("منشي"))});
  conn->execute(t("update _UsersVersion set uv_Value = uv_Value + 1"));
  EXPECT_EQ(clerk->freeSql(docs).Values, QStringList{t("worksheet")});
  EXPECT_EQ(clerk->freeSql(lines).Values, QStringList{t("4")});
  EXPECT_EQ(clerk->freeSql(joined).Values, QStringList{t("d1y2024")});
}

// An instrument is read where a voucher line the caller reads carries it;
// one that no line carries yet by a holder of the instrument list (340),
// who still reads no instrument that only lines out of his reach carry.
TEST_P(ReadConfinementTest, InstrumentsFollowTheLinesThatCarryThem) {
  conn->executeBatch(
      t("insert into _CFCDocs (cfcd_Num, cfcd_Date, cfcd_About) select art_Key, art_Date, art_Desc "
        "from _Arts; "
        "insert into _CFCDocs (cfcd_Num, cfcd_Date, cfcd_About) select 1, art_Date, 'on no line' from _Arts "
        "where art_Key = (select min(art_Key) from _Arts); "
        "update _Transes set tr_CFCDocKey = (select cfcd_Key from _CFCDocs, _Arts "
        "where art_Key = tr_ArtKey and cfcd_About = art_Desc) where tr_Order = 0"));
  const QString sql = t("cfcd_About as m from _CFCDocs order by cfcd_About");
  const TAnswer c = clerk->freeSql(sql);
  EXPECT_EQ(c.Error, QString());
  EXPECT_EQ(c.Values, QStringList{t("d1y2024")}) << "only what his department's lines of the year carry";
  EXPECT_EQ(manager->freeSql(sql).Values, (QStringList{t("d1y2023"), t("d1y2024"), t("d2y2023"), t("d2y2024")}));
  for (TUser* u : {clerk.get(), manager.get()}) {
    const QString name = u == clerk.get() ? t("منشي") : t("مدير");
    TUserInf inf;
    inf.GrantSet.FromHex(conn->scalar(t("select u_GrantSet from _Users where u_Name = ?"), {DbValue(name)}).toString());
    inf.GrantSet.Include(340);
    conn->execute(t("update _Users set u_GrantSet = ? where u_Name = ?"),
                  {DbValue(inf.GrantSet.ToHex()), DbValue(name)});
  }
  conn->execute(t("update _UsersVersion set uv_Value = uv_Value + 1"));
  EXPECT_EQ(clerk->freeSql(sql).Values, (QStringList{t("d1y2024"), t("on no line")}));
  EXPECT_EQ(manager->freeSql(sql).Values,
            (QStringList{t("d1y2023"), t("d1y2024"), t("d2y2023"), t("d2y2024"), t("on no line")}));
  for (const char* table : {"_OpCenters", "_CFCAccPacks", "_CFCChequeBooks"})
    EXPECT_EQ(clerk->freeSql(t("count(*) as m from %1").arg(t(table))).Error, QString()) << table;
}

// The clerk's trial balance from free SQL holds the sums of his department
// and year, as a statement filtered by hand on the server's connection.
TEST_P(ReadConfinementTest, AConfinedTrialBalanceEqualsTheHandFilteredSums) {
  const TAnswer tb = clerk->freeSql(
      t("tr_AccKey, sum(tr_Deb) as d, sum(tr_Cre) as c from _Transes group by tr_AccKey order by tr_AccKey"));
  ASSERT_EQ(tb.Error, QString());
  QStringList want;
  auto cur = conn->query(t("select tr_AccKey, sum(tr_Deb), sum(tr_Cre) from _Transes join _Arts on art_Key = tr_ArtKey "
                           "join _Depts on dpt_Num = art_Dept where dpt_Code = 1 and art_Date >= ? and art_Date < ? "
                           "group by tr_AccKey order by tr_AccKey"),
                         {DbValue::fromDateTime(EncodeDate(2024, 1, 1)), DbValue::fromDateTime(EncodeDate(2025, 1, 1))});
  while (cur->next())
    want << cur->value(0).toString() << QString::number(cur->value(1).toInt64()) << QString::number(cur->value(2).toInt64());
  ASSERT_EQ(want.size(), 9);
  QStringList got;
  for (const QString& v : tb.Values)
    got << QString::number(qint64(v.toDouble()));
  EXPECT_EQ(got, want);
}

VIVUR_DB_BACKENDS(ReadConfinementTest);

}  // namespace

// A calendar note is read by the user it names, or by everyone when it names
// nobody: another user's private note stays out of a plain select, a
// subquery, an alias and a designed list of the notes.
TEST_P(ReadConfinementTest, CalendarNotesOfOthersStayPrivate) {
  conn->execute(t("insert into _CalenNotes (cn_Month, cn_Day, cn_Desc, cn_AlertUserNum) "
                  "select 1, 1, 'mine of ' || u_Name, u_Num from _Users"));
  conn->execute(t("insert into _CalenNotes (cn_Month, cn_Day, cn_Desc) values (1, 2, 'for all')"));
  const struct {
    const char* what;
    std::function<TAnswer(TUser&)> run;
  } roads[] = {
      {"select", [](TUser& u) { return u.freeSql(t("cn_Desc from _CalenNotes order by cn_Desc")); }},
      {"subquery", [](TUser& u) {
         return u.freeSql(t("d from (select cn_Desc as d from _CalenNotes) q order by d"));
       }},
      {"alias", [](TUser& u) { return u.freeSql(t("n.cn_Desc from _CalenNotes n order by n.cn_Desc")); }},
      {"designed list", [](TUser& u) {
         return u.definition(4, t("_CalenNotes"), t("OrderByClause=\"cn_Desc\""),
                             t("<FD FieldName=\"cn_Desc\" DataType=\"0\" Size=\"250\"/>"));
       }},
  };
  for (const auto& r : roads) {
    EXPECT_EQ(r.run(*clerk).Values, (QStringList{t("for all"), t("mine of منشي")})) << r.what;
    EXPECT_EQ(r.run(*manager).Values, (QStringList{t("for all"), t("mine of مدير")})) << r.what;
  }
}
