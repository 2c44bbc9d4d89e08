/*
 * Pins down the lookup functions the accounting client takes its wording and SQL from: captions
 * for numeric codes, report titles, payroll column names, definition numbers and WHERE or JOIN
 * fragments. Plain tests call a function and compare the result with a literal, while the
 * AccHUSqlTest ones run generated conditions and a database function on a real connection.
 * Definition numbers are shared process state: AccDDId answers -1 until InitAccDDIds has run, so
 * the test of that first answer must come before anything else that fills the table.
 */
#include "client/AccHU.h"
#include "client/FacilityCatalogue.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(FacilityCatalogue, CaptionsAndQualifiers) {
  // 0 and -5 lie below the numbered range and 1249 is the first number past it, while 40, 498 and
  // 1145 fall in gaps inside it. All of them must give the same fallback text.
  for (int n : {0, 40, 1249, -5, 1145, 498})
    EXPECT_EQ(GetFacilityName(n), "Unknown Fascility") << n;
  EXPECT_EQ(GetFacilityName(1), "درج يادداشتها و هشدارها در تقويم");
  EXPECT_EQ(GetFacilityName(6), "امكان انتخاب تاريخ \"تعطيل\"");
  EXPECT_TRUE(GetFacilityName(126).endsWith(" (ساير بخشها)"));
  // The full name is the short one plus " - " and a section caption. 140 and 1207 below show that
  // some facilities have no section, and then nothing is appended.
  EXPECT_EQ(GetFacilityFullName(126), GetFacilityName(126) + " - حسابداري");
  EXPECT_TRUE(GetFacilityName(151).endsWith(" (غير وابسته به بخش)"));
  EXPECT_EQ(GetFacilityFullName(14), "تعريف فرمهاي نمايش - تقويم");
  EXPECT_EQ(GetFacilityFullName(15), "تعريف مجموعه ستونهاي چاپي - تقويم");
  EXPECT_EQ(GetFacilityFullName(140), "ايجاد فايل صادره از تمامي اطلاعات");
  EXPECT_EQ(GetFacilityFullName(1207), GetFacilityName(1207));
  EXPECT_EQ(GetFacilityName(1207), "جستجو در اسناد، برگهها و رخدادها");
  EXPECT_EQ(GetFacilityName(286), "تفكيك رخدادهاي سرجمع به جزيي در گزارشها");
}

TEST(FacilityCatalogue, ExactlyTheDocumentedNumbersHaveCaptions) {
  auto uncaptioned = [](int n) {
    // Both ends of a pair belong to the gap, so a single missing number is written twice, as in
    // {180, 180}.
    const std::pair<int, int> gaps[] = {{39, 51},   {57, 100},  {158, 160}, {167, 170}, {180, 180},
                                        {188, 190}, {197, 200}, {208, 209}, {320, 320}, {423, 426},
                                        {444, 444}, {498, 498}, {1145, 1145}};
    for (auto [lo, hi] : gaps)
      if (n >= lo && n <= hi)
        return true;
    return false;
  };
  int count = 0;
  for (int n = 1; n <= MaxFacilityNum; ++n) {
    EXPECT_EQ(FacilityExists(n), !uncaptioned(n)) << n;
    count += FacilityExists(n);
  }
  // The gaps cover 82 numbers, so 1166 captions put MaxFacilityNum at 1248. The loop alone would
  // not notice a changed maximum; this count does.
  EXPECT_EQ(count, 1166);
}

TEST(AccHU, NamesOfKinds) {
  EXPECT_EQ(ArtStateName(2), "تاييد شده");
  EXPECT_EQ(ArtStateName(4), "");
  EXPECT_EQ(ArtKindName(3), "سود و زيان");
  // An unknown class gets a caption saying so, whereas an unknown state, as in ArtStateName(4),
  // gives an empty text. Callers can't test both in the same way.
  EXPECT_EQ(DetClassName(9), "کلاس ناشناخته");
  EXPECT_EQ(TransCheckKindName(0), "انجام نشود");
  EXPECT_EQ(TransCheckKindName(7), "حسابهاي مسدود");
  EXPECT_EQ(DetBalanceReportKindName(0), "");
  // The caption ends in an invisible zero-width non-joiner, so its last character is checked by
  // code point.
  EXPECT_EQ(DetBalanceReportKindName(4).back(), QChar(0x200C));
  EXPECT_EQ(InvArtKindName(12, true), "برگشت خريد داخلي (دوره جاري)");
  // With the flag set, 12 and 24 share their wording and differ just in the period named in
  // brackets; without it, 24 loses that qualifier.
  EXPECT_EQ(InvArtKindName(24, true), "برگشت خريد داخلي (دوره قبل)");
  EXPECT_EQ(InvArtKindName(24, false), "برگشت خريد داخلي");
  EXPECT_EQ(InvArtKindName(18), "برگشت فروش");
  EXPECT_EQ(InvArtKindName(51), "تاثير تعديل بر ساير رخدادها");
  EXPECT_EQ(InvArtKindName(52), "");
}

TEST(AccHU, TransactionKinds) {
  for (int k = -1; k <= 53; ++k) {
    // The expected set is spelled out here independently of the function: 12 + 6 + 4 = 22 outgoing
    // kinds. The loop starts at -1 and ends at 53 so that both edges are covered as well.
    bool ext = (k >= 6 && k <= 17) || (k >= 24 && k <= 29) || k == 36 || k == 38 || k == 44 || k == 45;
    EXPECT_EQ(IsExtTransKind(k), ext) << k;
  }
  EXPECT_EQ(BaseTransKind(36), 36);
  // A return kind lies 12 above its base for the current period and 24 above it for the previous
  // one: 6 gives 18 and 30. Going back, 30 gives 6 and 12 gives 0, but 36 is a kind of its own and
  // stays 36.
  EXPECT_EQ(BaseTransKind(30), 6);
  EXPECT_EQ(BaseTransKind(12), 0);
  EXPECT_EQ(CurRetTransKind(6), 18);
  EXPECT_EQ(PrevRetTransKind(6), 30);
  EXPECT_EQ(PrevToCurRetTransKind(30), 18);
  EXPECT_EQ(CurToPrevRetTransKind(18), 30);
  // A kind that already belongs to the previous period is returned as it is, not moved another 12
  // up.
  EXPECT_EQ(CurToPrevRetTransKind(30), 30);
  // Bit k stands for kind k, so 0 and 51 set two bits and 60 is dropped. The 64-bit constant is
  // needed because bit 51 does not fit an int.
  EXPECT_EQ(InvKindSetToMask({0, 51, 60}), (uint64_t(1) << 51) | 1u);
}

TEST(AccHU, SalesReportTitles) {
  EXPECT_EQ(SalesTransRepTitle(642), "عمليات فروش يك كالا يا خدمت (سطرهاي اصلي و جنبي)");
  EXPECT_EQ(SalesTransRepTitle(680), "خلاصه عمليات يك قانون مكمل بها (كسور و اضافات)");
  EXPECT_EQ(SalesTransRepTitle(710), "خلاصه عمليات فروش يك محل جغرافيايي (پورسانتها)");
  EXPECT_EQ(SalesTransRepTitle(711), "");
  EXPECT_EQ(SalesBalRepTitle(714), "گردش فروش مشتريان (سطرهاي اصلي و جنبي)");
  EXPECT_EQ(SalesBalRepTitle(725), "گردش قوانين مكمل بها (كسور و اضافات)");
  EXPECT_EQ(SalesBalRepTitle(733), "گردش قوانين مكمل بها (پورسانتها)");
  EXPECT_EQ(SalesBalRepTitle(741), "گردش فروش محلهاي جغرافيايي (جمع مبالغ برگههاي فروش)");
  EXPECT_EQ(SalesBalRepTitle(779), "گردش فروش كالاها و خدمات يك مجموعه (سطرهاي اصلي و جنبي)");
  // 742 comes straight after a titled number and well before 779, so the numbering has holes and
  // an empty title does not mean the end of the range.
  EXPECT_EQ(SalesBalRepTitle(742), "");
}

TEST(AccHU, Checks) {
  EXPECT_TRUE(IsGuidString("{12345678-9abc-DEF0-1234-56789abcdef0}"));
  // The single "g" in the last group spoils the text; upper and lower case hex digits are both
  // accepted, and the braces are required.
  EXPECT_FALSE(IsGuidString("{12345678-9abc-DEF0-1234-56789abcdeg0}"));
  EXPECT_FALSE(IsGuidString("12345678-9abc-DEF0-1234-56789abcdef0"));
  EXPECT_EQ(DetNumOfFieldName("tr_Det3Key"), 3);
  // A 7 can be read as a number but is out of range, hence the general Exception; "X" cannot be
  // read at all and gives EConvertError. The lower case "det" shows that the prefix is
  // case-sensitive.
  EXPECT_THROW(DetNumOfFieldName("tr_Det7Key"), Exception);
  EXPECT_THROW(DetNumOfFieldName("tr_DetXKey"), EConvertError);
  EXPECT_THROW(DetNumOfFieldName("tr_det3Key"), EConvertError);
}

TEST(AccHU, EARFileHeader) {
  const QString dir = testkit::tempDir();
  struct Case {
    int size;
    bool ok;
    // A file holds one header and then records of the same length, 162 bytes. So 162 means no
    // records, 324 means 324 / 162 - 1 = 1, and any remainder or an empty file is refused.
    int count;
  } cases[] = {{162, true, 0}, {324, true, 1}, {163, false, 0}, {161, false, 0}, {0, false, 0}};
  for (const Case& c : cases) {
    const QString path = dir + QStringLiteral("/f%1.ear").arg(c.size);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray data(c.size, 'x');
    // An empty array has no first byte to set, hence the guard. The "H" later tells a header read
    // from the file apart from a blank one.
    if (c.size)
      data[0] = 'H';
    f.write(data);
    f.close();
    QByteArray header;
    // Starting from -1 proves that the function writes the count itself, even when it fails.
    int count = -1;
    EXPECT_EQ(ReadEARFileHeader(path, header, count), c.ok) << c.size;
    EXPECT_EQ(count, c.count);
    // The header has its full length after a failure too, filled so that its first byte is zero.
    // ASSERT stops here because the next line indexes into it.
    ASSERT_EQ(header.size(), EARRecordSize);
    EXPECT_EQ(header[0], c.ok ? 'H' : '\0');
  }
  QByteArray header;
  int count = 5;
  EXPECT_FALSE(ReadEARFileHeader(dir + "/missing.ear", header, count));
  EXPECT_EQ(count, 0);
}

TEST(AccHU, PayrollColumnNames) {
  // Group 3, number 7 and suffix 1 build the name, and the first case below takes it apart into
  // the same three numbers.
  EXPECT_EQ(WFieldColName(3, 7, 1), "mi_MA7Code");
  struct Case {
    const char* name;
    int p, n, s;
  } cases[] = {
      {"mi_MA7Code", 3, 7, 1},   {"fi_FI12", 1, 12, 0},      {"xx_12", 0, 0, 0},
      {"fi_FI12CodeName", 1, 12, 4},
      // Longest suffix first: these would be cut at "Code"/"Name_" otherwise.
      {"fi_WR3AccCode", 2, 3, 7}, {"wtr_TR15DetCode", 7, 15, 10}, {"bpi_MA2OName_", 8, 2, 5},
      {"var_VAR9Name_", 10, 9, 2},
  };
  for (const Case& c : cases) {
    int p = -1, n = -1, s = -1;
    ParseWFieldColName(QString::fromLatin1(c.name), p, n, s);
    EXPECT_EQ(QList<int>({p, n, s}), QList<int>({c.p, c.n, c.s})) << c.name;
  }
  int p, n, s;
  // Text where the number should stand throws, while an unknown prefix such as "xx_" quietly gives
  // three zeros.
  EXPECT_THROW(ParseWFieldColName("fi_FIxCode", p, n, s), EConvertError);
  EXPECT_EQ(WFieldColCaption(3, "پايه"), "نام پايه (قابل انتخاب)");
  EXPECT_EQ(WFieldColCaption(13, "پايه"), "پايه");
  EXPECT_EQ(WFieldGroupCode(9), "BW");
  EXPECT_EQ(WFieldGroupCode(10), "");
}

TEST(AccHU, PayrollLookupJoins) {
  QString code, joins;
  // The column number comes first and the group second, the reverse of WFieldColName. The table
  // alias joins the lookup's letters, the group code and the number: EN + FI + 12.
  WFieldLookupJoin(12, 1, 6, code, joins);
  EXPECT_EQ(code, "ENFI12.en_Code");
  EXPECT_EQ(joins, " left outer join _WEnums ENFI12 on ENFI12.en_Key = fi_FI12");
  // joins keeps growing from call to call, so from here on just its end is compared.
  WFieldLookupJoin(5, 4, 7, code, joins);
  EXPECT_EQ(code, "CU5.cu_Code");
  EXPECT_TRUE(joins.endsWith(" left outer join _CurrUnits CU5 on CU5.cu_Num = mi_DM5"));
  // Another column without a group code and the same number gets its own alias.
  WFieldLookupJoin(5, 6, 7, code, joins);
  EXPECT_EQ(code, "CU5_6.cu_Code");
  EXPECT_TRUE(joins.endsWith(" left outer join _CurrUnits CU5_6 on CU5_6.cu_Num = mi_RM5"));
  // The same column again reuses its join.
  const QString before = joins;
  WFieldLookupJoin(5, 4, 7, code, joins);
  EXPECT_EQ(code, "CU5.cu_Code");
  EXPECT_EQ(joins, before);
  // Suffix 9 needs no lookup here: the code is emptied and the joins already collected stay as
  // they were.
  WFieldLookupJoin(5, 4, 9, code, joins);
  EXPECT_EQ(code, "");
  EXPECT_EQ(joins, before);
}

TEST(AccHU, DefinitionNumbers) {
  EXPECT_EQ(AccDDId(0), -1);
  InitAccDDIds();
  EXPECT_EQ(AccDDId(0), 121);
  EXPECT_EQ(AccDDId(AccDDIdCount - 1), 913);
  EXPECT_THROW(AccDDId(AccDDIdCount), ERangeError);
  // Settings are kept per definition number, so two slots with one number would overwrite each
  // other's choices.
  std::set<int> distinct;
  for (int i = 0; i < AccDDIdCount; ++i)
    distinct.insert(AccDDId(i));
  EXPECT_EQ(distinct.size(), size_t(AccDDIdCount));
}

#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataTypes.h"
#include "platform/db/DbDialect.h"
#include "platform/testkit/DbFixture.h"

TEST(AccHU, FiscalYears) {
  struct Case {
    int y, m, d;
    // A year that starts on the first day is named by one number; any other spans two, and the
    // second is cut to two digits, so 1399 is followed by "00" for 1400.
    const char* title;
  } cases[] = {{1393, 1, 1, "1393"}, {1393, 7, 1, "1393-94"}, {1399, 7, 1, "1399-00"}};
  for (const Case& c : cases)
    EXPECT_EQ(FiscalYearTitle(true, SolarToDateTime(EncodeSolarDate(c.y, c.m, c.d))), c.title);
  EXPECT_EQ(FiscalYearTitle(false, EncodeDate(2014, 1, 1)), QChar(0x200E) + QString("2014"));
  EXPECT_EQ(FiscalYearTitle(false, EncodeDate(2014, 4, 1)), QChar(0x200E) + QString("2014-15"));
  const TDateTime s = SolarToDateTime(EncodeSolarDate(1402, 12, 29));
  int y, m, d;
  DecodeSolarDate(DateTimeToSolar(NextFiscalYearStart(true, s)), y, m, d);
  EXPECT_EQ(QList<int>({y, m, d}), QList<int>({1403, 12, 29}));
  // The next start keeps month and day; 29 February has no match in 2025 and falls back to the
  // 28th.
  EXPECT_EQ(NextFiscalYearStart(false, EncodeDate(2024, 2, 29)), EncodeDate(2025, 2, 28));
}

TEST(AccHU, WhereTextsAndJoins) {
  const DbDialect& lite = DbDialect::forBackend(DbBackend::SQLite);
  // Bit k of a mask admits value k. 15 admits all four values, so no condition is needed, and 14
  // leaves out just 0, which shortens to "<> 0".
  EXPECT_EQ(ArtKindCond(lite, 15), "");
  EXPECT_EQ(ArtStateCond(lite, 15), "");
  EXPECT_EQ(ArtStateCond(lite, 14), "art_State <> 0");
  EXPECT_TRUE(ArtStateCond(lite, 6).contains("6"));
  QString where;
  AppendAndCond(where, "a = 1");
  EXPECT_EQ(where, "(a = 1)");
  // An empty condition adds neither brackets nor AND, so callers can pass on an unrestricted
  // mask's result unchecked.
  AppendAndCond(where, "");
  AppendAndCond(where, "b = 2");
  EXPECT_EQ(where, "(a = 1) AND (b = 2)");
  EXPECT_EQ(ArtJoinsSQL(1 << 9), "left outer join _Users up on art_PosterNum = up.u_Num ");
  EXPECT_EQ(ArtJoinsSQL((1 << 7) | (1 << 12)),
            "left outer join _Users ui on art_InserterNum = ui.u_Num inner join _Depts on art_Dept = dpt_Num ");
  // Bits 0 to 6 and bit 15 ask for columns that need no other table.
  EXPECT_EQ(ArtJoinsSQL(0x807F), "");
}

class AccHUSqlTest : public DbBackendTest {};

// The vouchers' own tables come with their subsystem; the conditions are run
// here over a table with the same columns.
TEST_P(AccHUSqlTest, ConditionsSelectTheRightVouchers) {
  conn->execute("create table t_arts (art_Key integer, art_Kind integer, art_State integer, art_Date " +
                conn->dialect().dateTimeType() + ")");
  int key = 0;
  // Sixteen rows, one for each pair of kind and state. The braces evaluate their values left to
  // right, so ++key takes effect before the date is built: key 1 falls on 2 March and key 16 on 17
  // March.
  for (int kind = 0; kind < 4; ++kind)
    for (int state = 0; state < 4; ++state)
      conn->execute("insert into t_arts values (?, ?, ?, ?)",
                    {++key, kind, state, DbValue::fromDateTime(EncodeDate(2024, 3, 1 + key))});
  auto count = [&](const QString& where) {
    // An unrestricted mask gives an empty text, and a bare "where" would be a syntax error.
    return conn->scalar("select count(*) from t_arts" + (where.isEmpty() ? QString() : " where " + where)).toInt();
  };
  const DbDialect& d = conn->dialect();
  EXPECT_EQ(count(ArtKindCond(d, 15)), 16);
  EXPECT_EQ(count(ArtKindCond(d, 1 | 8)), 8);
  EXPECT_EQ(count(ArtStateCond(d, 14)), 12);
  EXPECT_EQ(count(ArtStateCond(d, 6)), 8);
  QString where;
  AppendAndCond(where, ArtKindCond(d, 2));
  AppendAndCond(where, ArtStateCond(d, 1));
  AppendAndCond(where, ArtDateRangeCond(d, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)));
  // Kind 1 and state 0 meet in one row, and the date range covers all sixteen.
  EXPECT_EQ(count(where), 1);
  // Both ends count: 2 to 5 March are keys 1 to 4.
  EXPECT_EQ(count(ArtDateRangeCond(d, EncodeDate(2024, 3, 2), EncodeDate(2024, 3, 5))), 4);
}

VIVUR_DB_BACKENDS(AccHUSqlTest);

TEST(AccHU, SalesCodeRanges) {
  TClientDataSet ds;
  ds.FieldDefs().Add("pMatStCode", TFieldType::ftWideString, 20);
  ds.FieldDefs().Add("pMatEndCode", TFieldType::ftWideString, 20);
  ds.FieldDefs().Add("pSalesCenterStCode", TFieldType::ftInteger);
  ds.FieldDefs().Add("pSalesCenterEndCode", TFieldType::ftInteger);
  ds.CreateDataSet();
  ds.AppendRecord({"100", "200", 5, 3});
  try {
    CheckSalesCodeRanges(&ds, "p");
    // FAIL returns from the test without throwing, so a missing exception cannot end up in the
    // catch below.
    FAIL() << "reversed sales centre range accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "در تعيين \"محدوده كد مركز فروش\"، كد شروع محدوده بايد كوچكتر يا مساوي كد خاتمه باشد.");
  }
  ds.Edit();
  // The centre range is still reversed at 5 to 3, so the goods message shows that goods are
  // checked first.
  ds.FieldByName("pMatStCode")->SetAsString("300");
  ds.Post();
  try {
    CheckSalesCodeRanges(&ds, "p");
    FAIL() << "reversed goods range accepted";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message.contains("محدوده كد كالا")) << e.Message.toStdString();
  }
  ds.Edit();
  ds.FieldByName("pMatStCode")->SetAsString("");
  // The start stays 5, so a plain comparison with 0 would throw; the zero has to be recognised
  // before comparing.
  ds.FieldByName("pSalesCenterEndCode")->SetAsInteger(0);  // 0: no range
  ds.Post();
  EXPECT_NO_THROW(CheckSalesCodeRanges(&ds, "p"));
}

#include "server/ServerSchema.h"

TEST_P(AccHUSqlTest, DatabaseOutgoingTestAgreesWithTheClient) {
  ServerSchema::registerFunctions();  // before the connection that uses them
  auto c = db->open();
  ServerSchema::upgrade(*c);
  // The rule exists once in C++ and once in the database. This loop ties them together, so a
  // change to one must be made in the other. Null stays null instead of becoming 0.
  for (int kind = -1; kind <= 53; ++kind)
    EXPECT_EQ(c->scalar("select zsf_TransKindIsExt(?)", {kind}).toInt(), IsExtTransKind(kind) ? 1 : 0) << kind;
  EXPECT_TRUE(c->scalar("select zsf_TransKindIsExt(null)").isNull());
}

TEST(FacilityCatalogue, TreePositions) {
  int leaves = 0;
  std::set<int> shown;
  // Rows with a negative Facility are group headings, not leaves.
  for (const TFacilityTreeRow& r : AccFacilityTree())
    if (r.Facility >= 0) {
      ++leaves;
      shown.insert(r.Facility);
      EXPECT_TRUE(FacilityExists(r.Facility)) << r.Facility;
    }
  // 1166 captions less the three named below make 1163. As at least that many distinct facilities
  // are shown, the equal leaf count also proves that none appears twice.
  EXPECT_EQ(leaves, 1163);
  // Captioned facilities the tree does not show.
  for (int n = 1; n <= MaxFacilityNum; ++n)
    if (FacilityExists(n) && !shown.count(n)) {
      EXPECT_TRUE(n == 8 || n == 9 || n == 124) << n;
    }
  // The path lists the headings from the root down to the facility. One that has a caption but no
  // place in the tree, such as 8, gives an empty list.
  EXPECT_EQ(FacilityTreePath(141), QStringList({"امكانات", "حساب", "درخت حسابها"}));
  EXPECT_EQ(FacilityTreePath(151),
            QStringList({"امكانات", "حساب", "درخت حسابها", "حسابهاي غيروابسته به بخش (شعبه)"}));
  EXPECT_EQ(FacilityTreePath(148), QStringList({"امكانات", "حساب"}));
  EXPECT_EQ(FacilityTreePath(215), QStringList({"امكانات"}));
  EXPECT_TRUE(FacilityTreePath(8).isEmpty());
  EXPECT_TRUE(FacilityTreePath(107).contains("حذف اسناد"));
}
