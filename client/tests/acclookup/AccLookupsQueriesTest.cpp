// The accounting object's lookups by code and key, jump codes, adjacent
// records, department conditions, combo fillers and level confirmations,
// and its voucher and date queries, date permission and payroll months, on
// both backends through the in-process server and vivur-server.
#include "client/tests/AccAppServerFixture.h"
#include "client/tests/CltAppFixture.h"
#include "core/SolarDate.h"
#include "platform/db/DbDialect.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"

namespace {

// Fills a small accounting database and compares the client object's answers with the rows put
// there. prepareDatabase supplies the rows, the tests call the methods of app, and the class for
// voucher and date queries further down derives from this one and works on the same data. Expected
// keys, codes and counts are tied to those rows, so changing one row can affect several tests.
// Within a test the order of steps matters where rights are taken away with withoutFacilities or
// system settings are changed, because later calls run under the new state.
class AccLookupsTest : public AccAppServerTest {
 protected:
  void prepareDatabase() override {
    const DbDialect& d = conn->dialect();
    // The name of the date and time column type differs between the two backends, so it is taken
    // from the dialect and spliced into the table definitions.
    const QString date = d.dateTimeType();
    // Tables of later modules, with the columns read here.
    const QStringList ddl = {
        "CREATE TABLE _Mats (mat_Key INTEGER PRIMARY KEY, mat_Code VARCHAR(30), mat_Num INTEGER, mat_ParentKey INTEGER, "
        "mat_Level INTEGER, mat_CDC INTEGER, mat_Name VARCHAR(250), mat_IsService INTEGER)",
        "CREATE TABLE _AccCodeSets (acs_Key INTEGER PRIMARY KEY, acs_Name VARCHAR(250), acs_Order INTEGER)",
        "CREATE TABLE _DetCodeSets (dcs_Key INTEGER PRIMARY KEY, dcs_Name VARCHAR(250), dcs_Order INTEGER)",
        "CREATE TABLE _MatSets (ms_Key INTEGER PRIMARY KEY, ms_Name VARCHAR(250), ms_OName VARCHAR(250), ms_Order INTEGER)",
        "CREATE TABLE _CFCAccPacks (cfcap_Key INTEGER PRIMARY KEY, cfcap_Code VARCHAR(30), cfcap_AccKey INTEGER, "
        "cfcap_Det1Key INTEGER, cfcap_Det2Key INTEGER, cfcap_Det3Key INTEGER, cfcap_Det4Key INTEGER, cfcap_Det5Key INTEGER)",
        "CREATE TABLE _Stocks (st_Key INTEGER PRIMARY KEY, st_Code INTEGER)",
        "CREATE TABLE _MatFinPats (mfp_Key INTEGER PRIMARY KEY, mfp_Code INTEGER)",
        "CREATE TABLE _InvBatches (ib_Key INTEGER PRIMARY KEY, ib_Code INTEGER)",
        "CREATE TABLE _InvPreArts (ipart_Key INTEGER PRIMARY KEY, ipart_Date " + date + ", ipart_Dept INTEGER)",
        "CREATE TABLE _InvQrtArts (iqart_Key INTEGER PRIMARY KEY, iqart_Date " + date + ", iqart_Dept INTEGER)",
        "CREATE TABLE _SrvPreArts (srpart_Key INTEGER PRIMARY KEY, srpart_Date " + date + ", srpart_Dept INTEGER)",
        "CREATE TABLE _SrvArts (srart_Key INTEGER PRIMARY KEY, srart_Date " + date + ", srart_Dept INTEGER)",
        "CREATE TABLE _CostArts (ca_Key INTEGER PRIMARY KEY, ca_Date " + date + ", ca_Dept INTEGER, ca_DocKind INTEGER)",
    };
    // The schema holds some of them with fewer columns: these stand in.
    for (const QString& s : ddl) {
      // Takes the third word of the statement as the table name: in "CREATE TABLE _Mats (..."
      // words 0 and 1 are CREATE and TABLE, and word 2 is _Mats. A definition written with other
      // spacing or with an extra word before the name would break this.
      const QString table = s.section(QLatin1Char(' '), 2, 2);
      // PostgreSQL refuses to drop a table that other objects depend on unless CASCADE is given,
      // hence the extra word for that backend.
      conn->execute(QStringLiteral("DROP TABLE IF EXISTS ") + table + (d.isPostgreSQL() ? QStringLiteral(" CASCADE") : QString()));
      conn->execute(s);
    }
    // Accounts: root digits 1, general level 3.
    //   1 (digits 1) > 12 (digits 2) > 1203, 1215; 1 > 13 (leaf); 2, 3 leaves.
    struct Acc {
      // Num is the number among siblings and Digits the width that children's numbers take in the
      // code; 0 digits means a leaf. Account 3 has Num 3 under "12", whose Digits is 2, so its
      // code is "12" + "03" = "1203". Codes, numbers, levels and digits must agree, since jump
      // codes are resolved through the numbers and widths while neighbours are found by code.
      int Key, Num;
      const char* Code;
      int Parent, Level, Digits, Dept, Free;
      const char* Name;
    } accs[] = {
        {1, 1, "1", 0, 1, 1, 0, 1, "دارايي"},      {2, 2, "12", 1, 2, 2, 0, 1, "جاري"},
        {3, 3, "1203", 2, 3, 0, 1, 0, "صندوق"},    {4, 15, "1215", 2, 3, 0, 0, 1, "بانك"},
        {5, 3, "13", 1, 2, 0, 2, 0, "ثابت"},       {6, 2, "2", 0, 1, 0, 1, 0, "بدهي"},
        {7, 3, "3", 0, 1, 0, 0, 1, "سرمايه"},
    };
    // A 0 in Parent or Dept stands for "none" and is stored as null, while a 0 in Digits or Free
    // is a real value and is stored as it is.
    for (const Acc& a : accs)
      conn->execute(QStringLiteral("insert into _Accs (acc_Key, acc_Num, acc_Code, acc_ParentKey, acc_Level, "
                                   "acc_ChildrenDigitCount, acc_Dept, acc_DeptFree, acc_Name) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {DbValue(a.Key), DbValue(a.Num), DbValue(QString::fromLatin1(a.Code)),
                     a.Parent ? DbValue(a.Parent) : DbValue(), DbValue(a.Level), DbValue(a.Digits),
                     a.Dept ? DbValue(a.Dept) : DbValue(), DbValue(a.Free), DbValue(u(a.Name))});
    // The two root details are inserted without a parent column, which leaves it null. Detail 10
    // gives its children three digits.
    conn->execute(QStringLiteral("insert into _Dets (det_Key, det_Num, det_Code, det_Level, det_ChildrenDigitCount, "
                                 "det_DeptFree, det_Name) values (1, 10, '10', 1, 3, 1, 'd10'), (2, 11, '11', 1, 0, 1, 'd11')"));
    // Number 5 under "10" with three digits gives "10005". This detail belongs to department 1 and
    // is not free of departments, unlike the two roots, which the department condition test relies
    // on.
    conn->execute(QStringLiteral("insert into _Dets (det_Key, det_Num, det_Code, det_ParentKey, det_Level, "
                                 "det_ChildrenDigitCount, det_DeptFree, det_Dept, det_Name) values (3, 5, '10005', 1, 2, 0, 0, 1, 'd5')"));
    conn->execute(QStringLiteral("insert into _InvCenters (ic_Key, ic_Code, ic_Num, ic_Level, ic_CDC, ic_Name, ic_OName, "
                                 "ic_Roles) values (1, '01', 1, 1, 2, 'c1', 'oc1', 6), (2, '0102', 2, 2, 0, 'c2', null, 1)"));
    // The insert above names no parent column, so centre 2 is hung under centre 1 here; its code
    // "0102" is "01" followed by the number 2 in two digits.
    conn->execute(QStringLiteral("update _InvCenters set ic_ParentKey = 1 where ic_Key = 2"));
    // Values are given by position and so depend on the column order in the table definition
    // above. The last value is 1 for goods and 2 for services; the inner row 20 has 0. Row 20
    // allows three digits below it, giving 20001 and 20002.
    conn->execute(QStringLiteral("insert into _Mats values (1, '20', 20, null, 1, 3, 'm20', 0), (2, '20001', 1, 1, 2, 0, 'm1', 1), "
                                 "(3, '20002', 2, 1, 2, 0, 's2', 2), (4, '21', 21, null, 1, 0, 'm21', 1)"));
    // No key is given, so keys follow the insertion order: 'set b' becomes 1 and 'set a' becomes
    // 2, the reverse of their as_Order. Tests that pass a set key rely on this.
    conn->execute(QStringLiteral("insert into _AccSets (as_Name, as_Order) values ('set b', 2), ('set a', 1)"));
    conn->execute(QStringLiteral("insert into _MatSets values (1, 'ms', 'oms', 5)"));
    conn->execute(QStringLiteral("insert into _OpCenters (op_Key, op_Code, op_Name, op_Kind) values (1, 'P1', 'p1', 2)"));
    // The first pack leaves gaps between its details (1, none, 3, none, none) so that a lookup
    // which closes up the gaps would be noticed.
    conn->execute(QStringLiteral("insert into _CFCAccPacks values (1, 'B1', 3, 1, null, 3, null, null), (2, 'B2', 4, null, null, "
                                 "null, null, null)"));
    // The book's print form is a template of the cheque forms.
    conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Num, pt_Desc, pt_Kind) values (12, 'cheque', 227)"));
    conn->execute(QStringLiteral("insert into _CFCChequeBooks (cfccb_Key, cfccb_CenterKey, cfccb_PrnTmplNum) values (1, 1, 12)"));
    conn->execute(QStringLiteral(
        "insert into _CFCDocs (cfcd_Key, cfcd_Type, cfcd_Num, cfcd_Date) values (1, 3, 1, '2024-01-01 00:00:00')"));
    conn->execute(QStringLiteral("insert into _Stocks values (1, 7)"));
    conn->execute(QStringLiteral("insert into _MatFinPats values (1, 8)"));
    conn->execute(QStringLiteral("insert into _AccGovPats (ap_Key, ap_Code, ap_Name) values (1, 9, 'p')"));
    conn->execute(QStringLiteral("insert into _InvBatches values (1, 10)"));
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'kg'), (2, 'm')"));
    // As with the sets, keys follow the insertion order: usd has key 1 and code 2, rial has key 2
    // and code 1. Listing by code therefore reverses the key order.
    conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name, cu_CnvToMain) values (2, 'usd', 2.5), (1, 'rial', 1)"));
    // Vouchers of 2024 (the current fiscal year) and 2023, in departments 1
    // and 2; the first has open lines.
    struct Art {
      // Num runs through all vouchers, while NumInDept counts within a department: vouchers 2 and
      // 5 are numbers 1 and 2 of department 2. Owner 0 marks accounting vouchers; voucher 4
      // belongs to owner 2 so that owner filters have something to leave out.
      int Key, Num, NumInDept;
      TDateTime Date;
      int Dept, Owner, State, Version;
      const char* Desc;
    } arts[] = {
        {1, 1, 1, EncodeDate(2023, 5, 1), 1, 0, 3, 1, "old"},   {2, 2, 1, EncodeDate(2024, 1, 10), 2, 0, 1, 4, "a"},
        {3, 3, 2, EncodeDate(2024, 1, 10), 1, 0, 2, 0, "b"},    {4, 4, 3, EncodeDate(2024, 2, 1), 1, 2, 0, 0, "inv"},
        {5, 5, 2, EncodeDate(2024, 3, 5), 2, 0, 0, 0, "c"},
    };
    for (const Art& a : arts)
      conn->execute(QStringLiteral("insert into _Arts (art_Key, art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, "
                                   "art_State, art_Version, art_Desc) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {DbValue(a.Key), DbValue(a.Num), DbValue(a.NumInDept), DbValue::fromDateTime(a.Date), DbValue(a.Dept),
                     DbValue(a.Owner), DbValue(a.State), DbValue(a.Version), DbValue(QString::fromLatin1(a.Desc))});
    // Voucher 2 gets two open lines and voucher 3 gets one.
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_TotalState) values (2, 3, 0), (2, 4, 0), (3, 3, 0)"));
    // The line of voucher 3 now also points at voucher 5, which has no line of its own, so the
    // count for voucher 5 shows whether this second link is followed.
    conn->execute(QStringLiteral("update _Transes set tr_AuxArtKey = 5 where tr_ArtKey = 3"));
    // The rows differ in department and in document kind: kind 0 has 1 April in department 1 and 1
    // May in department 2, and kind 1 has 1 June in department 1. Each combination of filters then
    // gives a different last date.
    conn->execute(QStringLiteral("insert into _CostArts values (1, ?, 1, 0), (2, ?, 1, 1), (3, ?, 2, 0)"),
                  {DbValue::fromDateTime(EncodeDate(2024, 4, 1)), DbValue::fromDateTime(EncodeDate(2024, 6, 1)),
                   DbValue::fromDateTime(EncodeDate(2024, 5, 1))});
    conn->execute(QStringLiteral("insert into _InvPreArts values (1, ?, 1), (2, ?, 2)"),
                  {DbValue::fromDateTime(EncodeDate(2024, 2, 1)), DbValue::fromDateTime(EncodeDate(2024, 2, 9))});
  }

  // Owner and parent of the combos made below, so the tests do not free them one by one.
  std::unique_ptr<TForm> form{Create<TForm>(nullptr)};
  TComboBox* combo() {
    auto* c = Create<TComboBox>(form.get());
    c->SetParent(form.get());
    return c;
  }
};

// Turns a flag into one letter so that a lookup's result and its outputs fit into a single string
// to compare.
QString flag(bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); }

TEST_P(AccLookupsTest, SingleRowLookupsClearTheirOutputs) {
  TAccCltApp& a = *app;
  using Lookup = std::function<QString(bool found)>;
  // Each lookup is asked once for a row that exists and once for one that
  // does not; its outputs hold rubbish before.
  struct Case {
    // Run performs the lookup and joins its return value and outputs into one text. Found and
    // Missing are the texts expected for the two calls, so output that was not cleared shows up as
    // a leftover 9, x or T.
    const char* Name;
    Lookup Run;
    const char* Found;
    const char* Missing;
  } cases[] = {
      {"GetAccInf",
       [&](bool f) {
         QString code = "x", name = "x";
         int level = 9, digits = 9, dept = 9;
         bool free = true;
         // Key 3 is account 1203 and key 99 does not exist. In the missing case both strings
         // become empty, which is why its expected text has two spaces in a row in two places.
         const bool r = a.GetAccInf(f ? 3 : 99, code, level, digits, dept, name, free);
         return QStringLiteral("%1 %2 %3 %4 %5 %6 %7").arg(flag(r), code).arg(level).arg(digits).arg(dept).arg(name, flag(free));
       },
       "T 1203 3 0 1 صندوق F", "F  0 0 0  F"},
      {"GetAccInfByCode",
       [&](bool f) {
         QString name = "x";
         int key = 9, level = 9, digits = 9, dept = 9;
         bool free = false;
         const bool r = a.GetAccInfByCode(f ? "1215" : "9", key, level, digits, dept, name, free);
         return QStringLiteral("%1 %2 %3 %4 %5 %6 %7").arg(flag(r)).arg(key).arg(level).arg(digits).arg(dept).arg(name, flag(free));
       },
       "T 4 3 0 0 بانك T", "F 0 0 0 0  F"},
      {"GetAccCodeLevel leaf",
       [&](bool f) {
         QString code = "x";
         int level = 9, kind = 9;
         bool known = false;
         // For a key that does not exist the level comes back as 1, not 0, so the last flag is
         // what tells a caller whether the account was found.
         const bool r = a.GetAccCodeLevel(f ? 3 : 99, code, level, kind, known);
         return QStringLiteral("%1 %2 %3 %4 %5").arg(flag(r), code).arg(level).arg(kind).arg(flag(known));
       },
       "T 1203 3 0 T", "F  1 0 F"},
      {"GetAccCodeLevel inner",
       [&](bool f) {
         QString code;
         int level = 0, kind = 0;
         bool known = false;
         // Both calls here hit existing accounts, so the two expected texts are not found and
         // missing: account 2 is "12" and account 1 is "1", and as inner accounts above the
         // general level both give kind 2, where the leaf in the previous case gives 0.
         a.GetAccCodeLevel(f ? 2 : 1, code, level, kind, known);
         return QStringLiteral("%1 %2").arg(code).arg(kind);
       },
       "12 2", "1 2"},
      {"GetDetInf",
       [&](bool f) {
         QString code = "x", name = "x";
         int level = 9, digits = 9, dept = 9;
         bool free = true;
         const bool r = a.GetDetInf(f ? 3 : 99, code, level, digits, dept, name, free);
         return QStringLiteral("%1 %2 %3 %4 %5 %6 %7").arg(flag(r), code).arg(level).arg(digits).arg(dept).arg(name, flag(free));
       },
       "T 10005 2 0 1 d5 F", "F  0 0 0  F"},
      {"GetDetKeyByCode",
       [&](bool f) {
         int key = 9;
         const bool r = a.GetDetKeyByCode(f ? "11" : "12", key);
         return QStringLiteral("%1 %2").arg(flag(r)).arg(key);
       },
       "T 2", "F 0"},
      {"GetDetCodeLevel",
       [&](bool f) {
         QString code = "x";
         int level = 9;
         bool children = true, known = true;
         // Detail 1 has a child width of 3, which is reported as having children; a missing key
         // gives level 1 with both flags off.
         const bool r = a.GetDetCodeLevel(f ? 1 : 99, code, level, children, known);
         return QStringLiteral("%1 %2 %3 %4 %5").arg(flag(r), code).arg(level).arg(flag(children), flag(known));
       },
       "T 10 1 T T", "F  1 F F"},
      {"GetInvCenterInf",
       [&](bool f) {
         QString code = "x", name = "x";
         int level = 9, digits = 9, roles = 9;
         const bool r = a.GetInvCenterInf(f ? 1 : 99, code, level, digits, name, roles);
         return QStringLiteral("%1 %2 %3 %4 %5 %6").arg(flag(r), code).arg(level).arg(digits).arg(name).arg(roles);
       },
       "T 01 1 2 c1 6", "F  0 0  0"},
      {"GetInvCenterNames",
       [&](bool f) {
         QString code = "x", name = "x", oname = "x";
         const bool r = a.GetInvCenterNames(f ? 2 : 99, code, name, oname);
         // The brackets make the empty last name visible: the column is null for centre 2 and must
         // be read as an empty text.
         return QStringLiteral("%1 %2 %3 [%4]").arg(flag(r), code, name, oname);
       },
       "T 0102 c2 []", "F   []"},
      {"GetInvCenterCodeLevel",
       [&](bool f) {
         QString code = "x";
         int level = 9;
         bool children = true, known = true;
         const bool r = a.GetInvCenterCodeLevel(f ? 1 : 99, code, level, children, known);
         return QStringLiteral("%1 %2 %3 %4 %5").arg(flag(r), code).arg(level).arg(flag(children), flag(known));
       },
       "T 01 1 T T", "F  1 F F"},
      {"GetInvCenterInfByCode",
       [&](bool f) {
         QString name = "x";
         int key = 9, level = 9, digits = 9, roles = 9;
         const bool r = a.GetInvCenterInfByCode(f ? "0102" : "03", key, level, digits, name, roles);
         return QStringLiteral("%1 %2 %3 %4 %5 %6").arg(flag(r)).arg(key).arg(level).arg(digits).arg(name).arg(roles);
       },
       "T 2 2 0 c2 1", "F 0 0 0  0"},
      {"GetInvCenterName and Code",
       [&](bool f) {
         QString name = "x", code = "x";
         // A plain & is used because && would skip the second call when the first fails, and its
         // output would then keep the "x".
         const bool r = a.GetInvCenterName(f ? 2 : 99, name) & a.GetInvCenterCode(f ? 2 : 99, code);
         return QStringLiteral("%1 %2 %3").arg(flag(r), name, code);
       },
       "T c2 0102", "F  "},
      {"GetMatInf",
       [&](bool f) {
         QString code = "x", name = "x";
         int level = 9, digits = 9, service = 9;
         const bool r = a.GetMatInf(f ? 3 : 99, code, level, digits, name, service);
         return QStringLiteral("%1 %2 %3 %4 %5 %6").arg(flag(r), code).arg(level).arg(digits).arg(name).arg(service);
       },
       "T 20002 2 0 s2 2", "F  0 0  0"},
      {"GetMatInfByCode",
       [&](bool f) {
         QString name = "x";
         int key = 9, level = 9, digits = 9, service = 9;
         const bool r = a.GetMatInfByCode(f ? "21" : "22", key, level, digits, name, service);
         return QStringLiteral("%1 %2 %3 %4 %5 %6").arg(flag(r)).arg(key).arg(level).arg(digits).arg(name).arg(service);
       },
       "T 4 1 0 m21 1", "F 0 0 0  0"},
      {"GetMatCodeLevel",
       [&](bool f) {
         QString code = "x";
         int level = 9;
         bool children = true, known = true;
         const bool r = a.GetMatCodeLevel(f ? 1 : 99, code, level, children, known);
         return QStringLiteral("%1 %2 %3 %4 %5").arg(flag(r), code).arg(level).arg(flag(children), flag(known));
       },
       "T 20 1 T T", "F  1 F F"},
      {"GetAccSetInf",
       [&](bool f) {
         QString name = "x";
         int order = 9;
         // Key 2 is 'set a' with order 1, since it was the second row inserted.
         const bool r = a.GetAccSetInf(f ? 2 : 99, name, order);
         return QStringLiteral("%1 %2 %3").arg(flag(r), name).arg(order);
       },
       "T set a 1", "F  0"},
      {"GetMatSetInfo",
       [&](bool f) {
         QString name = "x", oname = "x";
         int order = 9;
         const bool r = a.GetMatSetInfo(f ? 1 : 99, name, oname, order);
         return QStringLiteral("%1 %2 %3 %4").arg(flag(r), name, oname).arg(order);
       },
       "T ms oms 5", "F   0"},
      {"GetOpCenterByCode",
       [&](bool f) {
         int key = 9, kind = 9;
         const bool r = a.GetOpCenterByCode(f ? "P1" : "P2", key, kind);
         return QStringLiteral("%1 %2 %3").arg(flag(r)).arg(key).arg(kind);
       },
       "T 1 2", "F 0 0"},
      {"GetOpCenterCode",
       [&](bool f) {
         QString code = "x";
         int kind = 9;
         const bool r = a.GetOpCenterCode(f ? 1 : 2, code, kind);
         return QStringLiteral("%1 %2 %3").arg(flag(r), code).arg(kind);
       },
       "T P1 2", "F  0"},
      {"CFC packs",
       [&](bool f) {
         int key = 9;
         QString code = "x";
         // Again & and not &&, so that the code is cleared even when the key lookup has already
         // failed.
         const bool r = a.GetCFCAccPackKeyByCode(f ? "B2" : "B9", key) & a.GetCFCAccPackCode(f ? 2 : 9, code);
         return QStringLiteral("%1 %2 %3").arg(flag(r)).arg(key).arg(code);
       },
       "T 2 B2", "F 0 "},
      {"numbers by key and code",
       [&](bool f) {
         int t = 9, type = 9, sk = 9, sc = 9, fp = 9, gp = 9, ib = 9;
         // Lookups by key use row 1 or the absent row 2, and lookups by code use a stored code or
         // one that is not in that table. Each output starts at 9, so a missing row must bring all
         // seven numbers back to 0.
         const int k = f ? 1 : 2;
         const bool r = a.GetChequeBookPrnTmpl(k, t) & a.GetCFCDocType(k, type) & a.GetStockKeyByCode(f ? 7 : 8, sk) &
                        a.GetStockCode(k, sc) & a.GetMatFinPatKeyByCode(f ? 8 : 1, fp) & a.GetAccGovPatKeyByCode(f ? 9 : 1, gp) &
                        a.GetInvBatchKeyByCode(f ? 10 : 1, ib);
         return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8").arg(flag(r)).arg(t).arg(type).arg(sk).arg(sc).arg(fp).arg(gp).arg(ib);
       },
       "T 12 3 1 7 1 1 1", "F 0 0 0 0 0 0 0"},
      {"GetCurrRateToMain",
       [&](bool f) { return QString::number(a.GetCurrRateToMain(f ? 1 : 999)); }, "2.5", "0"},
  };
  // Both calls build their outputs from scratch inside Run, so the second call cannot profit from
  // values the first one cleared.
  for (const Case& c : cases) {
    EXPECT_EQ(c.Run(true), u(c.Found)) << c.Name;
    EXPECT_EQ(c.Run(false), u(c.Missing)) << c.Name;
  }
}

TEST_P(AccLookupsTest, InstitutionCodes) {
  QString acc = QStringLiteral("x");
  // Filled with rubbish so that the slots without a detail prove they were emptied. The details
  // stay in their places: 10 in the first, 10005 in the third.
  std::array<QString, 5> dets{"x", "x", "x", "x", "x"};
  app->GetCFCAccPackCodes(1, acc, dets);
  EXPECT_EQ(acc, QStringLiteral("1203"));
  EXPECT_EQ(dets, (std::array<QString, 5>{"10", "", "10005", "", ""}));
  try {
    app->GetCFCAccPackCodes(9, acc, dets);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u("نهاد يافت نشد. احتمالا توسط كاربر ديگري حذف شده است."));
  }
  // acc still held "1203" from the first call, so finding it empty shows that the output is
  // cleared before the exception is thrown.
  EXPECT_TRUE(acc.isEmpty());
}

TEST_P(AccLookupsTest, JumpCodes) {
  // A code is followed step by step from the root. Without slashes each account's child width cuts
  // the next piece: "1203" is 1, then 2, then 03. With slashes each piece is the child's number,
  // so "1/2/3" and "1/2/03" both give account 3. Empty pieces are skipped, a piece that is not a
  // number ends the search at the account reached ("1/x" gives 1), and text after a leaf is
  // ignored ("12153" gives 4). A number with no such child fails the whole code, as "1/9" and
  // "121" do.
  struct Case {
    const char* Code;
    int Key;  // 0: not resolved
  } cases[] = {
      {"1/2", 2},    {"12", 2},     {"1//2", 2},  {"1/x", 1},     {"1/", 1},  {"", 0},      {"9", 0},
      {"1/9", 0},    {"1203", 3},   {"1/2/3", 3}, {"1/2/03", 3},  {"1215", 4}, {"12153", 4}, {"121", 0},
      {"1/2/15/7", 4}, {"/1/3", 5}, {"2", 6},     {"23", 6},
  };
  for (const Case& c : cases) {
    // Starts at -1, a value no case expects, so an unresolved code must really set the key to 0.
    int key = -1;
    EXPECT_EQ(app->AccJumpCodeToKey(QString::fromLatin1(c.Code), key), c.Key != 0) << c.Code;
    EXPECT_EQ(key, c.Key) << c.Code;
  }
  // The other trees: root digits 2.
  int key = 0;
  EXPECT_TRUE(app->DetJumpCodeToKey(QStringLiteral("10005"), key));
  EXPECT_EQ(key, 3);
  // With a slash the child's number is enough: 5 under detail 10 is the same detail as the full
  // code 10005.
  EXPECT_TRUE(app->DetJumpCodeToKey(QStringLiteral("10/5"), key));
  EXPECT_EQ(key, 3);
  EXPECT_TRUE(app->InvCenterJumpCodeToKey(QStringLiteral("1/2"), key));
  EXPECT_EQ(key, 2);
  EXPECT_TRUE(app->MatJumpCodeToKey(QStringLiteral("20/2"), key));
  EXPECT_EQ(key, 3);
  EXPECT_FALSE(app->MatJumpCodeToKey(QStringLiteral("20/3"), key));

  // The code is both input and output: once resolved, the typed form is replaced by the full code,
  // here 1/2/15 by 1215.
  QString code = QStringLiteral("1/2/15");
  QString name;
  int level = 0, digits = 0, dept = 0;
  bool free = false;
  ASSERT_TRUE(app->GetAccInfByJumpCode(code, key, level, digits, dept, name, free));
  EXPECT_EQ(code, QStringLiteral("1215"));
  EXPECT_EQ(key, 4);
  EXPECT_EQ(name, u("بانك"));
  // key, name and the rest still hold the values of account 4, so the failed call must also clear
  // the name while leaving the code alone.
  code = QStringLiteral("1/9");
  EXPECT_FALSE(app->GetAccInfByJumpCode(code, key, level, digits, dept, name, free));
  EXPECT_EQ(code, QStringLiteral("1/9")) << "the typed text stays";
  EXPECT_TRUE(name.isEmpty());
  code = QStringLiteral("20/1");
  int service = 0;
  ASSERT_TRUE(app->GetMatInfByJumpCode(code, key, level, digits, name, service));
  EXPECT_EQ(code, QStringLiteral("20001"));
  EXPECT_EQ(service, 1);
}

TEST_P(AccLookupsTest, AdjacentAccountsFollowTheDepartmentRights) {
  // Wraps the call so that each check can compare one text; an empty result means there is no
  // neighbour. The two optional arguments matter for the search by level: which level, and whether
  // leaves above it count too.
  auto adj = [&](bool next, const char* from, bool all, int dept, int kind, int level = 0, bool above = false) {
    int key = 0;
    QString code;
    app->GetAdjacentAcc(next, QString::fromLatin1(from), all, dept, kind, level, above, key, code);
    return code;
  };
  // Every right: leaves of the user's department and department-free ones.
  EXPECT_EQ(adj(true, "1203", false, kUserDept, 0), QStringLiteral("1215"));
  // In code order the leaves are 1203, 1215, 13, 2 and 3. Account 13 belongs to department 2, so a
  // user of department 1 goes from 1215 straight to 2, while the search over all departments on
  // the next line stops at 13.
  EXPECT_EQ(adj(true, "1215", false, kUserDept, 0), QStringLiteral("2"));
  EXPECT_EQ(adj(true, "1215", true, kUserDept, 0), QStringLiteral("13"));
  EXPECT_EQ(adj(false, "2", true, 0, 0), QStringLiteral("13"));
  // Accounts 1 and 12 come before 1203 but have children, so they do not count as neighbours in a
  // search for leaves.
  EXPECT_EQ(adj(false, "1203", true, 0, 0), QString()) << "nothing before the first";
  // General accounts (level 3, or a leaf above it) and levels.
  EXPECT_EQ(adj(true, "1215", true, 0, 1), QStringLiteral("13"));
  EXPECT_EQ(adj(true, "0", true, 0, 2, 2), QStringLiteral("12"));
  // 13 is the last account of level 2. With the last argument set, the next line also accepts
  // leaves above that level, and account 2, a leaf of level 1, is found.
  EXPECT_EQ(adj(true, "13", true, 0, 2, 2), QString());
  EXPECT_EQ(adj(true, "13", true, 0, 2, 2, true), QStringLiteral("2"));
  // Without 151 a department-free account never comes.
  withoutFacilities({151});
  // 1215 is free of departments and is now passed over: the own department continues with 2, and
  // the search over all departments with 13.
  EXPECT_EQ(adj(true, "1203", false, kUserDept, 0), QStringLiteral("2"));
  EXPECT_EQ(adj(true, "1203", true, 0, 0), QStringLiteral("13"));
  // Without 161 all departments are the user's own, without a message.
  withoutFacilities({161});
  EXPECT_EQ(adj(true, "1215", true, 0, 0), QStringLiteral("2"));
  EXPECT_EQ(adj(true, "2", true, 0, 0), QStringLiteral("3"));
  withoutFacilities({151, 161});
  // With both rights gone the accounts left are the leaves of the user's own department that are
  // not free, 1203 and 2.
  EXPECT_EQ(adj(true, "0", true, 0, 0), QStringLiteral("1203"));
  EXPECT_EQ(adj(true, "1203", true, 0, 0), QStringLiteral("2"));
  // Another department without 161: the refusal, then a silent stop.
  ModalScript script;
  script.ThenMessage();
  // Asking for department 2 by number is refused openly, unlike a search over all departments,
  // which is narrowed without a word. The user sees one message and the call ends with EAbort.
  EXPECT_THROW(adj(true, "0", false, 2, 0), EAbort);
  EXPECT_TRUE(script.Done());
}

TEST_P(AccLookupsTest, AdjacentDetailsGoodsCentresAndSets) {
  int key = 0, order = 0;
  QString code, name;
  EXPECT_TRUE(app->GetAdjacentDet(true, QStringLiteral("10"), true, 0, 0, 0, false, key, code));
  EXPECT_EQ(code, QStringLiteral("10005"));
  // For details the fifth argument 1 asks for a level, here level 1, so the child 10005 is passed
  // over and 11 is next. Accounts use 2 for this because they also have a general level.
  EXPECT_TRUE(app->GetAdjacentDet(true, QStringLiteral("10"), true, 0, 1, 1, false, key, code));
  EXPECT_EQ(code, QStringLiteral("11"));
  EXPECT_TRUE(app->GetAdjacentMat(true, QStringLiteral("20"), 0, 0, false, 0, key, code));
  EXPECT_EQ(code, QStringLiteral("20001"));
  // The number before the outputs filters by kind of goods: 2 passes over 20001, which is 1, and
  // gives 20002; 1 in the next check passes over 20002 and gives 21.
  EXPECT_TRUE(app->GetAdjacentMat(true, QStringLiteral("20"), 0, 0, false, 2, key, code)) << "services only";
  EXPECT_EQ(code, QStringLiteral("20002"));
  EXPECT_TRUE(app->GetAdjacentMat(true, QStringLiteral("20001"), 0, 0, false, 1, key, code)) << "goods only";
  EXPECT_EQ(code, QStringLiteral("21"));
  // Going back from 21 at level 1 gives 20; its children 20001 and 20002 lie between the two codes
  // but are on level 2.
  EXPECT_TRUE(app->GetAdjacentMat(false, QStringLiteral("21"), 1, 1, false, 0, key, code));
  EXPECT_EQ(code, QStringLiteral("20"));
  EXPECT_TRUE(app->GetAdjacentInvCenter(true, QStringLiteral("01"), 0, 0, false, key, code));
  EXPECT_EQ(key, 2);
  EXPECT_FALSE(app->GetAdjacentInvCenter(true, QStringLiteral("0102"), 0, 0, false, key, code));
  // key was 2 after the previous call, so 0 shows that a search with no result clears its outputs.
  EXPECT_EQ(key, 0);
  EXPECT_TRUE(code.isEmpty());
  EXPECT_TRUE(app->GetAdjacentCFCAccPack(false, QStringLiteral("B2"), key, code));
  EXPECT_EQ(code, QStringLiteral("B1"));
  // Sets are walked by their order number, not by key or name: after 0 comes 'set a' with order 1,
  // after 1 comes order 2, and before 1 there is nothing.
  EXPECT_TRUE(app->GetAdjacentAccSet(0, true, key, name, order));
  EXPECT_EQ(name, QStringLiteral("set a"));
  EXPECT_TRUE(app->GetAdjacentAccSet(1, true, key, name, order));
  EXPECT_EQ(order, 2);
  EXPECT_FALSE(app->GetAdjacentAccSet(1, false, key, name, order));
  EXPECT_TRUE(app->GetAdjacentMatSet(9, false, key, name, order));
  EXPECT_EQ(name, QStringLiteral("ms"));
  EXPECT_FALSE(app->GetAdjacentDetCodeSet(0, true, key, name, order));
}

TEST_P(AccLookupsTest, DepartmentConditionsRestrictWhereTexts) {
  // Starts with a condition already in place, so the checks show that the department terms are
  // appended with AND and the given text is kept. Accounts are asked with the prefix "a." and
  // details without one.
  auto cond = [&](bool acc) {
    QString where = QStringLiteral("x = 1");
    if (acc)
      app->AddAccDeptCondition(where, QStringLiteral("a."));
    else
      app->AddDetDeptCondition(where, QString());
    return where;
  };
  EXPECT_EQ(cond(true), QStringLiteral("x = 1"));
  withoutFacilities({161});
  // Without 161 an account passes if it is free of departments or belongs to the user's department
  // 1. If 151 is missing as well, the free ones drop out too and the two terms are joined by AND
  // instead of OR.
  EXPECT_EQ(cond(true), QStringLiteral("x = 1 AND ((a.acc_DeptFree = 1) or (a.acc_Dept = 1))"));
  // Details are governed by rights of their own, 191 and 181, so the loss of 161 changes nothing
  // for them.
  EXPECT_EQ(cond(false), QStringLiteral("x = 1"));
  withoutFacilities({161, 151, 191, 181});
  EXPECT_EQ(cond(true), QStringLiteral("x = 1 AND (a.acc_Dept = 1) AND (a.acc_DeptFree = 0)"));
  EXPECT_EQ(cond(false), QStringLiteral("x = 1 AND (det_Dept = 1) AND (det_DeptFree = 0)"));
  withoutFacilities({181});
  EXPECT_EQ(cond(false), QStringLiteral("x = 1 AND (det_DeptFree = 0)"));
  // The text runs on the server.
  QString where;
  // The text is empty here, so the condition must come out without a leading AND to be valid after
  // "where". Right 181 is still missing, which leaves 10005 as the one detail that is not free of
  // departments.
  app->AddDetDeptCondition(where, QString());
  app->OpenReqSQL(QStringLiteral("count(*) from _Dets where ") + where);
  EXPECT_EQ(app->ReqCDS()->Fields()[0]->AsInteger(), 1);
}

TEST_P(AccLookupsTest, CombosAndLists) {
  TComboBox* c = combo();
  app->FillDeptCombo(c, 2);
  EXPECT_EQ(c->Items()->Count(), 2);
  EXPECT_EQ(c->ItemIndex(), 1);
  // 77 is not a department of the list; a filled combo then falls back to its first line instead
  // of showing no choice.
  app->FillDeptCombo(c, 77);
  EXPECT_EQ(c->ItemIndex(), 0) << "an absent item selects the first";
  app->FillAccSetCombo(c, 1);
  // Key 1 is 'set b', which has order 2 and so stands on the second line, index 1.
  ASSERT_EQ(c->Items()->Count(), 2);
  EXPECT_EQ(c->Items()->Strings(0), QStringLiteral("set a"));
  EXPECT_EQ(c->ItemIndex(), 1);
  app->FillDetSetCombo(c, 1);
  EXPECT_EQ(c->Items()->Count(), 0);
  EXPECT_EQ(c->ItemIndex(), -1) << "an empty set table selects nothing";
  // The expected lines are worked out from the same two methods, so the test does not depend on
  // which kinds the registration allows.
  QStringList usable;
  for (int k = 0; k < RegSWKindCount; ++k)
    if (app->IsSWUsable(k))
      usable << app->GetSWName(k);
  app->FillSWCombo(c, 0);
  ASSERT_EQ(c->Items()->Count(), usable.size());
  EXPECT_EQ(c->Items()->Strings(0), app->GetSWName(0));
  EXPECT_EQ(c->ItemIndex(), 0);
  EXPECT_FALSE(app->IsSWUsable(5));
  // Units and currencies in code order; the list form appends.
  TStrings list;
  // A line that is already there shows that the list methods add to the list and that the index
  // they return counts from the start of the list, not from the first line added.
  list.Add(QStringLiteral("first"));
  int index = 0;
  app->ListUnits(list, 12345, index);
  // The list form reports an absent key as -1, where the combo form above selects the first line.
  EXPECT_EQ(index, -1);
  app->ListCurrUnits(list, 2, index);
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list.Strings(1), QStringLiteral("kg"));
  EXPECT_EQ(list.Strings(3), QStringLiteral("rial"));
  EXPECT_EQ(index, 3) << "currency 2 (rial) after the first line and the two units";
  app->FillUnitCombo(c, 2);
  EXPECT_EQ(c->ItemIndex(), 1);
  app->FillCurrUnitCombo(c, 1);
  // Key 1 is usd, which stands second because the currencies are listed by code.
  EXPECT_EQ(c->Items()->Strings(c->ItemIndex()), QStringLiteral("usd"));
  // Payroll form definitions: maker ids shown, chosen by number or maker id.
  for (int i : {1, 2, 3})
    conn->execute(QStringLiteral("insert into _FormDef (fd_Order, fd_OrvaId, fd_Name, fd_Kind, fd_WTransKindKey) values (?, ?, ?, 30, 4)"),
                  {DbValue(4 - i), DbValue(i == 1 ? 0 : i * 10), DbValue(QStringLiteral("f%1").arg(i))});
  TStrings defs;
  // A negative number chooses by maker id: -20 means the form with maker id 20, which is f2 on the
  // second line, index 1.
  app->ListWFormDefs(defs, 30, index, -20, 4);
  ASSERT_EQ(defs.Count(), 3);
  EXPECT_EQ(defs.Strings(0), QStringLiteral("f3 - [30]"));
  EXPECT_EQ(defs.Strings(2), QStringLiteral("f1"));
  EXPECT_EQ(index, 1);
  // The forms were stored with transaction kind 4, so asking for 5 must give an empty combo.
  app->FillWFormDefCombo(c, 30, 0, 5);
  EXPECT_EQ(c->Items()->Count(), 0);
  app->FillWMDDefCombo(c, 30, 0, 4);
  EXPECT_EQ(c->ItemIndex(), -1);
}

TEST_P(AccLookupsTest, LevelConfirmations) {
  TComboBox* c = combo();
  c->Items()->SetStrings({QStringLiteral("leaves"), QStringLiteral("general"), QStringLiteral("level")});
  // Builds a dialog step that closes whatever form appears with the given button. The result is
  // captured by value, so the step stays valid after this call returns.
  auto answer = [](TModalResult r) {
    return [r](QWidget* w) {
      if (auto* f = dynamic_cast<TCustomForm*>(w))
        f->SetModalResult(r);
    };
  };
  {
    // A leaf asked at the general level: no question (a leaf above the
    // general level is general).
    c->SetItemIndex(1);
    app->ConfirmAccLevelChoice(c, QStringLiteral("13"), QStringLiteral("n"), 0, 2);
    EXPECT_EQ(c->ItemIndex(), 1);
    // An inner account at the leaf level, confirmed: the general level.
    ModalScript script;
    script.Then(answer(mrYes));
    c->SetItemIndex(0);
    // Account 1 has children and is at level 1, so it fits neither the leaves nor the general
    // accounts. After Yes the combo moves to the level line, index 2.
    app->ConfirmAccLevelChoice(c, QStringLiteral("1"), QStringLiteral("n"), 1, 1);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(c->ItemIndex(), 2) << "not general: the level";
  }
  {
    ModalScript script;
    script.Then(answer(mrYes));
    c->SetItemIndex(1);
    // Account 12 at the general line: it has children and is at level 2, short of the general
    // level 3, so the question is asked and Yes moves the combo to the level line as well.
    app->ConfirmAccLevelChoice(c, QStringLiteral("12"), QStringLiteral("n"), 2, 2);
    EXPECT_EQ(c->ItemIndex(), 2);
  }
  {
    ModalScript script;
    script.Then(answer(mrNo));
    c->SetItemIndex(0);
    // Answering No gives up the whole operation with EAbort, and the combo keeps the user's
    // choice.
    EXPECT_THROW(app->ConfirmDetLevelChoice(c, QStringLiteral("10"), true, QStringLiteral("n")), EAbort);
    EXPECT_EQ(c->ItemIndex(), 0);
  }
  {
    ModalScript script;
    script.Then([&script](QWidget* w) {
      auto* f = dynamic_cast<TMessageForm*>(w);
      script.Messages << (f ? f->Message->GetText() : QString());
      if (f)
        f->SetModalResult(mrYes);
    });
    app->ConfirmMatLevelChoice(c, QStringLiteral("20"), true, QStringLiteral("m"));
    EXPECT_EQ(c->ItemIndex(), 1);
    ASSERT_EQ(script.Messages.size(), 1);
    EXPECT_EQ(script.Messages[0], u("كالاي [20 m] يك كالاي عملياتي (سطح آخر) نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا "
                                    "اخذ گزارش از اين کالا را تاييد ميكنيد؟"));
  }
  app->ConfirmWOULevelChoice(c, QStringLiteral("1"), true, QStringLiteral("n")) ;  // not the leaf level: no question
}

TEST_P(AccLookupsTest, RemainderTexts) {
  QString text;
  // A zero remainder is worded as a debit, like a negative one; a positive amount is worded as a
  // credit.
  app->FormatRemText(text, Currency());
  EXPECT_TRUE(text.endsWith(u(" بدهكار"))) << text.toStdString();
  app->FormatRemText(text, Currency(1500));
  EXPECT_TRUE(text.endsWith(u(" بستانكار")));
  EXPECT_TRUE(text.contains(QStringLiteral("1"))) << text.toStdString();
  QString debit;
  app->FormatRemText(debit, Currency(-1500));
  // Compares the text up to the first space, which is the amount. -1500 and 1500 must give the
  // same amount, since the word after it carries the sign.
  EXPECT_EQ(debit.left(debit.indexOf(QLatin1Char(' '))), text.left(text.indexOf(QLatin1Char(' '))));
  EXPECT_FALSE(debit.contains(QChar(31)));
}

// Parameterised tests need values before they can run. The derived class is a suite of its own and
// gets its own line at the end.
VIVUR_ACC_ROADS(AccLookupsTest);

// ---- voucher and date queries ----

class AccQueriesTest : public AccLookupsTest {};

TEST_P(AccQueriesTest, LastDates) {
  // The first argument is the department, 0 for any, and the second a mask with one bit per owner:
  // owner 0 is 1 and owner 2 is 4. So 1 gives voucher 5 of 5 March, 4 gives voucher 4 of 1
  // February, and 16 (owner 4) matches no voucher.
  EXPECT_EQ(app->GetLastArtDate(0, 1), EncodeDate(2024, 3, 5));
  EXPECT_EQ(app->GetLastArtDate(1, 1), EncodeDate(2024, 1, 10));
  EXPECT_EQ(app->GetLastArtDate(0, 4), EncodeDate(2024, 2, 1));
  EXPECT_EQ(app->GetLastArtDate(0, 16), 0) << "no voucher of the mask";
  // Mask 5 is 1 + 4, owners 0 and 2 together. A start date of 0 sets no lower limit, and the end
  // date leaves out voucher 5, so 1 February of voucher 4 is the latest.
  EXPECT_EQ(app->GetLastArtDateBetween(0, 5, 0, EncodeDate(2024, 2, 28)), EncodeDate(2024, 2, 1));
  EXPECT_EQ(app->GetLastArtDateBetween(0, 1, EncodeDate(2023, 1, 1), EncodeDate(2023, 12, 31)), EncodeDate(2023, 5, 1));
  EXPECT_EQ(app->GetLastArtDateInFY(0, 31), EncodeDate(2024, 3, 5));
  EXPECT_EQ(app->GetLastInvPreArtDate(0), EncodeDate(2024, 2, 9));
  EXPECT_EQ(app->GetLastInvPreArtDate(1), EncodeDate(2024, 2, 1));
  // Both stored rows are from February, so nothing lies on or after 1 March and the result is 0,
  // the value for no date.
  EXPECT_EQ(app->GetLastInvPreArtDateBetween(0, EncodeDate(2024, 3, 1), 0), 0);
  // Here the document kind comes first and the department second, the other way round from a quick
  // reading of the voucher calls above. Kind 0 in any department ends on 1 May, in department 1 on
  // 1 April.
  EXPECT_EQ(app->GetLastCostArtDate(0, 0), EncodeDate(2024, 5, 1));
  EXPECT_EQ(app->GetLastCostArtDate(0, 1), EncodeDate(2024, 4, 1));
  EXPECT_EQ(app->GetLastCostArtDate(1, 0), EncodeDate(2024, 6, 1));
  // The one row of kind 1 belongs to department 1, so department 2 has none.
  EXPECT_EQ(app->GetLastCostArtDateInFY(1, 2), 0);
  // The tables behind these three calls are created empty, and no rows must give 0 and not an
  // error.
  EXPECT_EQ(app->GetLastSrvArtDate(0), 0);
  EXPECT_EQ(app->GetLastSrvPreArtDate(0), 0);
  EXPECT_EQ(app->GetLastInvQrtArtDate(0), 0);
}

TEST_P(AccQueriesTest, NumbersAndNeighbours) {
  const TDateTime from = EncodeDate(2024, 1, 1), to = EncodeDate(2024, 12, 31);
  int minNum = 0, maxNum = 0;
  TDateTime first = 0, last = 0;
  // The first argument chooses the numbering: true for the general number, false for the number
  // within the department. Owner 0 has vouchers 2, 3 and 5 in 2024, hence 2 to 5; voucher 4
  // belongs to another owner and does not show in the range itself.
  app->GetArtNumRange(true, 0, from, to, 1, minNum, maxNum, first, last);
  EXPECT_EQ(std::tuple(minNum, maxNum, first, last), std::tuple(2, 5, EncodeDate(2024, 1, 10), EncodeDate(2024, 3, 5)));
  // Department 1 has vouchers 3 and 4 in 2024 for mask 5, numbered 2 and 3 within the department.
  app->GetArtNumRange(false, 1, from, to, 5, minNum, maxNum, first, last);
  EXPECT_EQ(std::tuple(minNum, maxNum), std::tuple(2, 3));
  app->GetArtNumRange(true, 0, from, to, 8, minNum, maxNum, first, last);
  EXPECT_EQ(std::tuple(minNum, maxNum, first, last), std::tuple(0, 0, 0.0, 0.0));

  int key = 0, num = 0;
  QString desc;
  // Vouchers 2 and 3 share this date, so the flag before the outputs decides: false gives the
  // first, true the last.
  EXPECT_TRUE(app->GetFirstLastArtOfDate(true, 0, EncodeDate(2024, 1, 10), 0, false, key, num, desc));
  EXPECT_EQ(std::tuple(key, num, desc), std::tuple(2, 2, QStringLiteral("a")));
  EXPECT_TRUE(app->GetFirstLastArtOfDate(true, 0, EncodeDate(2024, 1, 10), 0, true, key, num, desc));
  EXPECT_EQ(key, 3);
  EXPECT_TRUE(app->GetFirstLastArtOfDate(false, 2, EncodeDate(2024, 1, 10), 0, true, key, num, desc));
  EXPECT_EQ(key, 2);
  // The outputs still hold voucher 2 from the call before and must be emptied when the date has no
  // voucher.
  EXPECT_FALSE(app->GetFirstLastArtOfDate(true, 0, EncodeDate(2024, 1, 11), 0, true, key, num, desc));
  EXPECT_EQ(std::tuple(key, num, desc), std::tuple(0, 0, QString()));

  TDateTime date = 0;
  // Voucher 5 asked with the department numbering returns 2, its number within department 2, and
  // not its general number 5.
  EXPECT_TRUE(app->FindArtByKey(5, from, to, 0, 2, false, num, date, desc));
  EXPECT_EQ(std::tuple(num, date, desc), std::tuple(2, EncodeDate(2024, 3, 5), QStringLiteral("c")));
  EXPECT_TRUE(app->FindArtByNum(3, from, to, 0, 0, true, key, date, desc));
  EXPECT_EQ(key, 3);
  // Voucher number 1 exists but is dated 2023. key and date held the values of voucher 3 and must
  // go back to 0.
  EXPECT_FALSE(app->FindArtByNum(1, from, to, 0, 0, true, key, date, desc)) << "outside the range";
  EXPECT_EQ(std::tuple(key, date), std::tuple(0, 0.0));
  EXPECT_EQ(app->GetArtNumInRange(5, from, to, 0, 0, true), 5);
  EXPECT_EQ(app->GetArtDateInRange(4, from, to, 2, 0, true), EncodeDate(2024, 2, 1));
  EXPECT_EQ(app->GetArtNumInRange(4, from, to, 0, 0, true), 0) << "another owner";

  EXPECT_EQ(app->GetLastArtKeyInRange(true, 0, from, to, 0), 5);
  EXPECT_EQ(app->GetLastArtKeyInRange(false, 1, from, to, 0), 3);
  EXPECT_EQ(app->GetLastArtKeyInRange(true, 0, from, to, 4), 0);
  // The second argument is a voucher number but the result is a key. With the general numbering
  // the two are equal in this data, with the department numbering they are not.
  EXPECT_EQ(app->GetAdjacentArt(true, 2, from, to, 0, 0, true), 3);
  EXPECT_EQ(app->GetAdjacentArt(true, 3, from, to, 0, 0, true), 5) << "voucher 4 is another owner's";
  EXPECT_EQ(app->GetAdjacentArt(false, 2, from, to, 0, 0, true), 0) << "voucher 1 is of another year";
  // Number 2 of department 2 is voucher 5; the one before it is number 1, which has key 2.
  EXPECT_EQ(app->GetAdjacentArt(false, 2, from, to, 0, 2, false), 2) << "numbered within department 2";
  EXPECT_EQ(app->GetAdjacentArt(false, 1, from, to, 0, 2, false), 0);
  EXPECT_EQ(app->GetAdjacentArt(true, 1, from, to, 0, 2, false), 5);

  int version = 9, state = 9;
  app->GetArtVersionState(2, version, state);
  EXPECT_EQ(std::tuple(version, state), std::tuple(4, 1));
  app->GetArtVersionState(99, version, state);
  // A missing voucher gives state -1, because 0 is a real state that vouchers 4 and 5 have.
  EXPECT_EQ(std::tuple(version, state), std::tuple(0, -1));
  int dept = 0;
  EXPECT_EQ(app->GetArtOpenLineCount(2, dept), 2);
  EXPECT_EQ(dept, 2);
  // Voucher 5 has no line of its own; the one counted is the line of voucher 3 that points to it.
  EXPECT_EQ(app->GetArtOpenLineCount(5, dept), 1) << "a line through tr_AuxArtKey";
  EXPECT_EQ(app->GetArtOpenLineCount(4, dept), 0);
  // Voucher 4 belongs to department 1, yet the department comes back as 0 when there is no open
  // line to count.
  EXPECT_EQ(dept, 0);
  EXPECT_EQ(app->GetArtNum(4), 4);
  EXPECT_EQ(app->GetArtNum(99), 0);
  // Not final accounting vouchers (2, 3, 5) and draft or operational ones
  // of any owner (4), up to the date.
  EXPECT_EQ(app->CountBlockingArts(EncodeDate(2024, 12, 31)), 4);
  // Vouchers 2 and 3 are dated by 31 January. Voucher 1 is earlier still but has state 3, which
  // does not block.
  EXPECT_EQ(app->CountBlockingArts(EncodeDate(2024, 1, 31)), 2);
  TDateTime locked = 9, posted = 9;
  app->GetLockAndPostDates(locked, posted);
  // No date is stored for either limit, so both outputs change from 9 to 0, the value for no date.
  EXPECT_EQ(std::tuple(locked, posted), std::tuple(0.0, 0.0));
}

TEST_P(AccQueriesTest, FiscalYears) {
  // The counts below hold only while 2024 is the current fiscal year, so the test stops here if
  // the fixture's setting differs.
  ASSERT_EQ(app->SysInf().CurFYStart, EncodeDate(2024, 1, 1));
  QString cond;
  app->GetFiscalYearArtCond(cond);
  app->OpenReqSQL(QStringLiteral("count(*) from _Arts where ") + cond);
  // Running the condition is a stronger check than comparing its text: it must be valid on the
  // server and pick vouchers 2 to 5. For the year starting in 2023 voucher 1 alone is left.
  EXPECT_EQ(app->ReqCDS()->Fields()[0]->AsInteger(), 4) << cond.toStdString();
  app->GetFiscalYearArtCondOf(cond, EncodeDate(2023, 1, 1));
  app->OpenReqSQL(QStringLiteral("count(*) from _Arts where ") + cond);
  EXPECT_EQ(app->ReqCDS()->Fields()[0]->AsInteger(), 1);

  TStrings list;
  int index = 0;
  // The list runs from 2022, the year the system starts, to 2024. A date of 0 asks for the current
  // year, which is the last line, index 2; a date inside 2023 gives index 1.
  app->ListFiscalYears(list, QStringLiteral("> "), index, 0);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Strings(0), QStringLiteral("> ") + app->SysInf().GetYearText(EncodeDate(2022, 1, 1)));
  EXPECT_EQ(index, 2);
  app->ListFiscalYears(list, QString(), index, EncodeDate(2023, 6, 1));
  EXPECT_EQ(index, 1);
  app->ListFiscalYears(list, QString(), index, EncodeDate(2030, 1, 1));
  EXPECT_EQ(index, 2) << "past the last active date: the last year";
  TComboBox* c = combo();
  // A date in the middle of 2022 is enough to select that year; it need not be the year's first
  // day.
  app->FillFiscalYearCombo(c, EncodeDate(2022, 3, 1));
  EXPECT_EQ(c->Items()->Count(), 3);
  EXPECT_EQ(c->ItemIndex(), 0);
}

TEST_P(AccQueriesTest, DatePermission) {
  const QString op = u("صدور سند");
  // Returns the refusal the user would see, or an empty text when the date is allowed. An abort
  // without a message gives a text of its own, so it cannot be mistaken for permission. The
  // refresh flag asks for the stored limits to be read again first.
  auto refusal = [&](TDateTime date, bool refresh = false) {
    ModalScript script;
    script.ThenMessage();
    try {
      app->CheckArtDateAllowed(op, refresh, date);
    } catch (const EAbort&) {
      return script.Messages.value(0, QStringLiteral("<no message>"));
    }
    return QString();
  };
  const auto solar = [](TDateTime d) { return SolarDateToStr(DateTimeToSolar(d)); };
  const TDateTime today = Date();
  // No lock date: every date after the posted date of the current year.
  app->SysInf().SetCurrentFiscalYearOf(today);
  EXPECT_EQ(refusal(today), QString());
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"), {DbValue::fromDateTime(today)});
  // The lock date is already in the database, but without refresh the limits read earlier still
  // apply. The next check asks for a refresh and is refused: the locked date itself is included in
  // the protected period.
  EXPECT_EQ(refusal(today), QString()) << "the limits are read only when asked";
  EXPECT_EQ(refusal(today, true),
            u("اسناد تا تاريخ %1 از هر نوع اصلاحي محافظت شدهاند.\r\r%2 به تاريخ %1 ميسر نيست.").arg(solar(today), op));
  // The lock is removed in the same step, because a lock up to today would cover yesterday too and
  // its message would appear instead of the one for posted vouchers.
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = null, orvsys_PostedDate = ?"),
                {DbValue::fromDateTime(today - 1)});
  EXPECT_EQ(refusal(today - 1, true),
            u("اسناد تا تاريخ %1 ثبت قطعي شدهاند.\r\r%2 به تاريخ %1 ميسر نيست.").arg(solar(today - 1), op));
  // With the rights complete a future date inside the limits is allowed; without 852, just below,
  // the same date is refused while today stays allowed.
  EXPECT_EQ(refusal(today + 1), QString());
  withoutFacilities({852});
  EXPECT_EQ(refusal(today + 1), u("محدوديت اختيارات کاربر باعث شده که %1 به تاريخ %2 ميسر نباشد.\r\r").arg(op, solar(today + 1)) +
                                    app->GetNoRightText(852));
  EXPECT_EQ(refusal(today), QString());
  withoutFacilities({853});
  // The posted date would otherwise catch the day before the year start and hide the check on
  // right 853. The next call refreshes so that the removal takes effect.
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_PostedDate = null"));
  const TDateTime yearStart = app->SysInf().GetFiscalYearStartOf(today);
  // Five days into the next fiscal year, clearly outside the current one whatever day the test
  // runs.
  const TDateTime nextYear = app->SysInf().NextFiscalYearStart(yearStart) + 5;
  EXPECT_EQ(refusal(nextYear, true),
            u("محدوديت اختيارات کاربر باعث شده که %1 به تاريخ %2 ميسر نباشد.\r\r").arg(op, solar(nextYear)) +
                app->GetNoRightText(853));
  // The day before the year start is refused in the same way as a date in the next year, and a day
  // inside the current year is allowed, so right 853 covers both directions.
  EXPECT_EQ(refusal(yearStart - 1), u("محدوديت اختيارات کاربر باعث شده که %1 به تاريخ %2 ميسر نباشد.\r\r").arg(op, solar(yearStart - 1)) +
                                        app->GetNoRightText(853));
  EXPECT_EQ(refusal(yearStart + 1), QString());

  ModalScript script;
  script.ThenMessage();
  // The system starts on 1 January 2022. The day before is refused with a message, and the start
  // day itself is allowed.
  EXPECT_THROW(app->CheckSysStartDate(op, EncodeDate(2021, 12, 31)), EAbort);
  ASSERT_EQ(script.Messages.size(), 1);
  EXPECT_EQ(script.Messages[0], u("سيستم اطلاعاتي از تاريخ %1 آغاز شده است. \r\r%2 به تاريخ %3 ميسر نيست.")
                                    .arg(solar(EncodeDate(2022, 1, 1)), op, solar(EncodeDate(2021, 12, 31))));
  EXPECT_NO_THROW(app->CheckSysStartDate(op, EncodeDate(2022, 1, 1)));
}

TEST_P(AccQueriesTest, PayrollMonths) {
  TSysInf& inf = app->SysInf();
  // Month names and year limits follow the Latin calendar in this first part. The base month is
  // December 2023, the last month of its year, so month 1 is January 2024.
  inf.WDateIsLatin = true;
  inf.WBaseYear = 2023;
  inf.WBaseMonth = 12;
  // Payroll months are numbered outward from the base month and there is no month 0: December 2023
  // is -1 and January 2024 is 1. Year 2023 therefore runs from -12 to -1, and 2024 from 1 to 12.
  // Month -13 is December 2022, whose year begins at -24. The number 0 stands for no month and
  // gives 0 throughout.
  struct Case {
    int N, Month, Year, FirstOfYear;
  } cases[] = {
      {1, 1, 2024, 1},     {12, 12, 2024, 1},  {13, 1, 2025, 13},  {-1, 12, 2023, -12},
      {-2, 11, 2023, -12}, {-12, 1, 2023, -12}, {-13, 12, 2022, -24}, {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app->WageMonthToMonth(c.N), c.Month) << c.N;
    EXPECT_EQ(app->WageMonthToYear(c.N), c.Year) << c.N;
    EXPECT_EQ(app->GetWageYearFirstMonth(c.N), c.FirstOfYear) << c.N;
  }
  EXPECT_EQ(app->DateToWageMonth(EncodeDate(2023, 12, 31)), -1);
  EXPECT_EQ(app->DateToWageMonth(EncodeDate(2024, 1, 1)), 1);
  // A day in the middle of a month counts for that month: 20 January 2023 is eleven months before
  // the base month -1, which gives -12.
  EXPECT_EQ(app->DateToWageMonth(EncodeDate(2023, 1, 20)), -12);
  EXPECT_EQ(app->GetWageMonthStart(1), EncodeDate(2024, 1, 1));
  EXPECT_EQ(app->GetWageMonthStart(-1), EncodeDate(2023, 12, 1));
  EXPECT_EQ(app->GetWageMonthStart(0), 0);
  // Dates are counted in days, so this is one millisecond. A month ends one millisecond before the
  // next one starts, which keeps its last day fully inside the month.
  const double ms = 1.0 / MSecsPerDay;
  EXPECT_DOUBLE_EQ(app->GetWageMonthEnd(-1), EncodeDate(2024, 1, 1) - ms) << "the base month ends before month 1";
  EXPECT_DOUBLE_EQ(app->GetWageMonthEnd(1), EncodeDate(2024, 2, 1) - ms);
  EXPECT_EQ(app->GetWageMonthEnd(0), 0);
  // Month 14 is February 2025 and month -5 is August 2023; both must go back to January of their
  // own year, on either side of the missing month 0.
  EXPECT_EQ(app->GetWageYearStart(14), EncodeDate(2025, 1, 1));
  EXPECT_EQ(app->GetWageYearStart(-5), EncodeDate(2023, 1, 1));
  EXPECT_EQ(app->GetWageMonthText(0), QString());
  EXPECT_EQ(app->GetWageMonthText(2), QStringLiteral("February 2024"));
  // The solar calendar: base month Esfand 1402.
  inf.WDateIsLatin = false;
  // The base month stays 12 from the first part and now means the twelfth month of the solar year
  // 1402, so month 1 is the first month of 1403.
  inf.WBaseYear = 1402;
  const double farvardin = EncodeSolarDate(1403, 1, 5);
  // The encoded solar date has to be converted to an ordinary date before the call, which takes
  // ordinary dates in both calendars.
  EXPECT_EQ(app->DateToWageMonth(SolarToDateTime(farvardin)), 1);
  EXPECT_EQ(app->GetWageMonthStart(1), SolarToDateTime(EncodeSolarDate(1403, 1, 1)));
  // The array counts from 0, so entry 0 is the name of the first solar month.
  EXPECT_EQ(app->GetWageMonthText(1), SolarFormatSettings().LongMonthNames[0] + QStringLiteral(" 1403"));
}

VIVUR_ACC_ROADS(AccQueriesTest);

}  // namespace
