// The voucher pattern tables on both backends: a line that breaks a rule is
// refused by the database itself, whatever a client checked, under the name
// the error tables translate; the lines' order, cascade and the field
// definitions that keep the data types their lines need.
#include "payroll/tests/DbRefusal.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Exception.h"
#include "server/tests/SchemaDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The fixture seeds one row for each thing a line can point at and keeps the keys in members.
// line() and eventLine() then build an insert that the tables accept as it stands, so a test
// overrides just the columns that break one rule, and expectRefused() checks which rule answered.
class WFinPatTables : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    // The group comes first because def() and transDef() put its key into a field of data type 6.
    exec("insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'g')");
    group = key("select max(eg_Key) from _WEnumGroups");
    amountFix = def("_WFixDef", "fd", 1, 0);
    textFix = def("_WFixDef", "fd", 2, 9);
    enumFix = def("_WFixDef", "fd", 3, 6);
    amountMain = def("_WMainDef", "md", 1, 0);
    exec("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'k1')");
    exec("insert into _WTransKinds (trk_Code, trk_Name) values (2, 'k2')");
    kind1 = key("select trk_Key from _WTransKinds where trk_Code = 1");
    kind2 = key("select trk_Key from _WTransKinds where trk_Code = 2");
    enumTR1 = transDef(kind1, 1, 6);
    valueTR1 = transDef(kind1, 2, 0);
    // This field belongs to kind2 on purpose: next to a field or a pattern of kind1 it gives the
    // kind mismatches their input.
    valueTR2 = transDef(kind2, 3, 0);
    // A currency amount names the field of its currency unit.
    const int unitTR2 = transDef(kind2, 5, 7);
    // Written out here because transDef() can add an enum group but no currency unit. The unit
    // field just made is of the same kind2 as this one.
    exec(QStringLiteral("insert into _WTransDef (trd_TransKindKey, trd_Num, trd_Name, trd_DataType, "
                        "trd_CurrUnitFieldKey) values (%1, 4, 't4', 1, %2)")
             .arg(kind2)
             .arg(unitTR2));
    currTR2 = key("select max(trd_Key) from _WTransDef");
    exec("insert into _WFinPats (fp_Code, fp_Kind, fp_Name) values (1, 0, 'p')");
    pattern = key("select fp_Key from _WFinPats");
    // The event pattern is tied to kind1, so valueTR1 and enumTR1 fit its lines while valueTR2 and
    // currTR2 do not.
    exec(QStringLiteral("insert into _WTransFinPats (trfp_TransKindKey, trfp_Code, trfp_Name) values (%1, 1, 'e')")
             .arg(kind1));
    eventPattern = key("select trfp_Key from _WTransFinPats");
  }
  // Statements go through the dialect's expand() before they run. key() sends its text unexpanded,
  // so a query given to it has to be SQL that both backends take as it is.
  void exec(const QString& sql) { conn->execute(conn->dialect().expand(sql)); }
  int key(const QString& sql) { return conn->scalar(sql).toInt(); }
  // Adds a field definition and returns its key, read back as the highest one, which holds while
  // nothing else inserts into the table. With group 1, def("_WFixDef", "fd", 3, 6) runs: insert
  // into _WFixDef (fd_Num, fd_Name, fd_DataType, fd_EnumGroupKey) values (3, 'f3', 6, 1). For
  // other types both the extra column and its value are left out together.
  int def(const char* table, const char* p, int num, int type) {
    const QString more = type == 6 ? QStringLiteral(", %1_EnumGroupKey").arg(QLatin1String(p)) : QString();
    exec(QStringLiteral("insert into %1 (%2_Num, %2_Name, %2_DataType%3) values (%4, 'f%4', %5%6)")
             .arg(QLatin1String(table), QLatin1String(p), more)
             .arg(num)
             .arg(type)
             .arg(type == 6 ? QStringLiteral(", %1").arg(group) : QString()));
    return key(QStringLiteral("select max(%1_Key) from %2").arg(QLatin1String(p), QLatin1String(table)));
  }
  // The counterpart of def() for fields that belong to a kind. Each arg() fills the lowest
  // placeholder left, so the order of the calls matters: for types other than 6 the first and the
  // last one put in an empty text and must still be there to keep the numbering.
  int transDef(int kind, int num, int type) {
    exec(QStringLiteral("insert into _WTransDef (trd_TransKindKey, trd_Num, trd_Name, trd_DataType%1) "
                        "values (%2, %3, 't%3', %4%5)")
             .arg(type == 6 ? QStringLiteral(", trd_EnumGroupKey") : QString())
             .arg(kind)
             .arg(num)
             .arg(type)
             .arg(type == 6 ? QStringLiteral(", %1").arg(group) : QString()));
    return key("select max(trd_Key) from _WTransDef");
  }
  using TRow = QVector<std::pair<QString, QString>>;
  // An insert of the defaults with the given columns over them.
  static QString insert(const char* table, TRow row, const TRow& over) {
    // An override of a default column replaces its value in place, and one of another column is
    // appended, because an insert may not name a column twice. So {"fpl_ContentFixFieldKey",
    // "NULL"} changes a default, while {"fpl_TotalState", "2"} adds a ninth column to a salary
    // line. The row is a copy, so the defaults stay intact for the next call.
    for (const auto& [col, value] : over) {
      auto it = std::find_if(row.begin(), row.end(), [&](const auto& c) { return c.first == col; });
      if (it != row.end())
        it->second = value;
      else
        row.append({col, value});
    }
    QStringList cols, values;
    for (const auto& [col, value] : row) {
      cols << col;
      values << value;
    }
    // Values go into the statement as raw SQL, so a text must bring its own quotes, as in
    // "'10-#'", and NULL is written as a word.
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(QLatin1String(table), cols.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
  }
  // A salary line: a debit of a personnel amount field.
  QString line(const TRow& over = {}) const {
    return insert("_WFinPatLines",
                  {{"fpl_FinPatKey", QString::number(pattern)},
                   {"fpl_ContentType", "1"},
                   {"fpl_ContentFixFieldKey", QString::number(amountFix)},
                   {"fpl_IsCredit", "0"},
                   {"fpl_StaffDetNum", "1"},
                   {"fpl_DTRDetNum", "1"},
                   {"fpl_Enum1DetNum", "1"},
                   {"fpl_Enum2DetNum", "1"}},
                  over);
  }
  // An event line: a credit of an amount field of the pattern's kind.
  QString eventLine(const TRow& over = {}) const {
    return insert("_WTransFinPatLines",
                  {{"trfpl_FinPatKey", QString::number(eventPattern)},
                   {"trfpl_ContentType", "1"},
                   {"trfpl_ContentFieldKey", QString::number(valueTR1)},
                   {"trfpl_IsCredit", "1"},
                   {"trfpl_StaffDetNum", "1"},
                   {"trfpl_Enum1DetNum", "1"},
                   {"trfpl_Enum2DetNum", "1"}},
                  over);
  }
  // The rule's name is looked for inside the database's raw message, and the translated text has
  // to be there as well. Both checks are EXPECTs, so a failing case does not stop the cases after
  // it.
  void expectRefused(const char* name, const QString& sql) {
    const TDbRefusal r = DbRefusal(*conn, conn->dialect().expand(sql));
    EXPECT_TRUE(r.raw.contains(QLatin1String(name))) << name << ": " << r.raw.toStdString();
    EXPECT_FALSE(r.text.isEmpty()) << name << " has no text of its own";
  }
  // Keys of the seeded rows, filled by SetUp(). The ending TR1 marks a field of kind1 and TR2 one
  // of kind2.
  int group = 0, amountFix = 0, textFix = 0, enumFix = 0, amountMain = 0, kind1 = 0, kind2 = 0;
  int enumTR1 = 0, valueTR1 = 0, valueTR2 = 0, currTR2 = 0, pattern = 0, eventPattern = 0;
};

}  // namespace

TEST_P(WFinPatTables, EachRuleOfASalaryLineIsTheDatabasesOwn) {
  const QString enumField = QString::number(enumFix), dtrEnum = QString::number(enumTR1);
  // Each case must break the named rule and no other, or a different name could come back. That is
  // why some bring extra columns: fpl_UseEnum1 comes with its field key so that the NotNull rule
  // stays quiet, and the fpl_ContentVar of 260 comes with a NULL fix field because content type 6
  // allows none. The _WFPL rules, unlike the CK__ ones, depend on the type or kind stored with the
  // field a line names.
  const struct {
    const char* name;
    TRow over;
  } cases[] = {
      {"CK__WFinPatLines_UseEnum1InTotal",
       {{"fpl_TotalState", "1"}, {"fpl_UseEnum1", "1"}, {"fpl_Enum1FixFieldKey", enumField}}},
      {"CK__WFinPatLines_SubTotalEnum", {{"fpl_TotalState", "2"}}},
      {"CK__WFinPatLines_ContentType", {{"fpl_ContentType", "0"}, {"fpl_ContentFixFieldKey", "NULL"}}},
      {"CK__WFinPatLines_NotNullContentFixFieldKey", {{"fpl_ContentFixFieldKey", "NULL"}}},
      {"CK__WFinPatLines_NullContentFixFieldKey", {{"fpl_ContentType", "6"}, {"fpl_ContentVar", "3"}}},
      {"CK__WFinPatLines_ContentVar",
       {{"fpl_ContentType", "6"}, {"fpl_ContentFixFieldKey", "NULL"}, {"fpl_ContentVar", "260"}}},
      {"CK__WFinPatLines_NotNullCurrVarUnit", {{"fpl_CurrContentType", "6"}, {"fpl_CurrContentVar", "1"}}},
      {"CK__WFinPatLines_NotNullEnum1FixFieldKey", {{"fpl_UseEnum1", "1"}}},
      {"CK__WFinPatLines_PatternAccSrc", {{"fpl_TotalState", "1"}, {"fpl_AccSrc", "1"}, {"fpl_AccCodePattern", "'10-#'"}}},
      {"CK__WFinPatLines_NotNullDet2CodePattern", {{"fpl_Det2Src", "1"}}},
      {"CK__WFinPatLines_UseStaffDetNonDetail",
       {{"fpl_TotalState", "2"}, {"fpl_UseStaffDet", "1"}, {"fpl_UseEnum1", "1"}, {"fpl_Enum1FixFieldKey", enumField}}},
      {"CK__WFinPatLines_StaffDetNum", {{"fpl_StaffDetNum", "6"}}},
      {"CK__WFinPatLines_UseDTRAcc", {{"fpl_UseDTRAcc", "1"}}},
      {"_WFPLDTREnumValueFieldsKindMismatch",
       {{"fpl_UseDTR", "1"}, {"fpl_DTREnumFieldKey", dtrEnum}, {"fpl_DTRValueFieldKey", QString::number(valueTR2)}}},
      {"_WFPLDTRValueFieldDataTypeError", {{"fpl_UseDTR", "1"}, {"fpl_DTREnumFieldKey", dtrEnum}, {"fpl_DTRValueFieldKey", dtrEnum}}},
      {"_WFPLEnum1FixFieldDataTypeError", {{"fpl_UseEnum1", "1"}, {"fpl_Enum1FixFieldKey", QString::number(amountFix)}}},
      {"_WFPLCurrContentMainFieldDataTypeError",
       {{"fpl_CurrContentType", "3"}, {"fpl_CurrContentMainFieldKey", QString::number(amountMain)}}},
      {"_WFPLContentFixFieldDataTypeError", {{"fpl_ContentFixFieldKey", QString::number(textFix)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectRefused(c.name, line(c.over));
  }
  // The count of 2 at the end of the test starts from this zero.
  EXPECT_EQ(key("select count(*) from _WFinPatLines"), 0) << "nothing of a refused line stays";
  // Sound lines pass: a split by one kind's members totalled per member, a
  // code pattern with a personnel field.
  exec(line({{"fpl_TotalState", "2"},
             {"fpl_UseDTR", "1"},
             {"fpl_DTREnumFieldKey", dtrEnum},
             {"fpl_DTRValueFieldKey", QString::number(valueTR1)}}));
  // The same pattern was refused above with fpl_TotalState 1 and fpl_AccSrc 1. Here the total
  // state is left to its default, and fpl_AccSrc 2 comes with its field.
  exec(line({{"fpl_AccSrc", "2"}, {"fpl_AccFixFieldKey", QString::number(amountFix)}, {"fpl_AccCodePattern", "'10-#'"}}));
  EXPECT_EQ(key("select count(*) from _WFinPatLines"), 2);
}

TEST_P(WFinPatTables, LinesTakeTheirKeyAsOrderAndFollowTheirPatternAndTheirFields) {
  exec(line());
  const int first = key("select max(fpl_Key) from _WFinPatLines");
  // A line inserted without an order gets its own key as the order, so a later line sorts after
  // it.
  EXPECT_EQ(key(QStringLiteral("select fpl_Order from _WFinPatLines where fpl_Key = %1").arg(first)), first);
  exec(line({{"fpl_Order", "7"}}));
  EXPECT_EQ(key("select max(fpl_Order) from _WFinPatLines"), 7) << "a given order stays";
  // The order alone changes unchecked; a field changed to an unfit one is refused.
  exec(QStringLiteral("update _WFinPatLines set fpl_Order = 20 where fpl_Key = %1").arg(first));
  // textFix has data type 9, which the insert refused too: the rule holds for updates as well as
  // for new lines.
  expectRefused("_WFPLContentFixFieldDataTypeError",
                QStringLiteral("update _WFinPatLines set fpl_ContentFixFieldKey = %1 where fpl_Key = %2")
                    .arg(textFix)
                    .arg(first));
  // A field a line uses keeps a type the line can use.
  expectRefused("_WFPLContentFixFieldDataTypeError_R",
                QStringLiteral("update _WFixDef set fd_DataType = 9 where fd_Key = %1").arg(amountFix));
  // The line still uses this field, yet type 3 is accepted where 9 was not: what counts is whether
  // the new type suits the line, not that the type changes.
  exec(QStringLiteral("update _WFixDef set fd_DataType = 3 where fd_Key = %1").arg(amountFix));
  // No line names textFix, so nothing stands in the way of type 9 here.
  exec(QStringLiteral("update _WFixDef set fd_DataType = 9 where fd_Key = %1").arg(textFix));
  // The order of the next steps matters. The field cannot go while lines name it; deleting the
  // pattern takes both lines along, and after that the same delete of the field passes.
  expectRefused("FK__WFinPatLines__ContentFixDef", QStringLiteral("delete from _WFixDef where fd_Key = %1").arg(amountFix));
  exec(QStringLiteral("delete from _WFinPats where fp_Key = %1").arg(pattern));
  EXPECT_EQ(key("select count(*) from _WFinPatLines"), 0) << "a pattern's lines go with it";
  exec(QStringLiteral("delete from _WFixDef where fd_Key = %1").arg(amountFix));
  expectRefused("CK__WFinPats_Kind", "insert into _WFinPats (fp_Code, fp_Kind, fp_Name) values (2, 3, 'x')");
  // Kind 2 is accepted where 3 was not, and the row takes code 2 for the next check.
  exec("insert into _WFinPats (fp_Code, fp_Kind, fp_Name) values (2, 2, 'x')");
  // The kinds differ, 2 and 0, but the code is the same: codes are unique across kinds.
  expectRefused("IX__WFinPats_Code", "insert into _WFinPats (fp_Code, fp_Kind, fp_Name) values (2, 0, 'y')");
}

TEST_P(WFinPatTables, EventLinesNameOnlyTheirKindsFields) {
  exec(eventLine());
  const int first = key("select max(trfpl_Key) from _WTransFinPatLines");
  EXPECT_EQ(key(QStringLiteral("select trfpl_Order from _WTransFinPatLines where trfpl_Key = %1").arg(first)), first);
  // This field is of the pattern's own kind and of the enum type, so a case that uses it fails on
  // the total rule alone.
  const QString enumTR = QString::number(enumTR1);
  // currTR2 is a sound currency field but of kind2, so only its kind is wrong; valueTR1 is of the
  // right kind but has data type 0 where an enum field is needed.
  const struct {
    const char* name;
    TRow over;
  } cases[] = {
      {"_WTFPLCurrContentFieldTransKindMismatch",
       {{"trfpl_CurrContentType", "1"}, {"trfpl_CurrContentFieldKey", QString::number(currTR2)}}},
      {"_WTFPLEnum2TRFieldDataTypeError", {{"trfpl_UseEnum2", "3"}, {"trfpl_Enum2TRFieldKey", QString::number(valueTR1)}}},
      {"CK__WTransFinPatLines_UseEnum1InSubTotalStaff",
       {{"trfpl_TotalState", "3"}, {"trfpl_UseEnum1", "3"}, {"trfpl_Enum1TRFieldKey", enumTR}}},
      {"CK__WTransFinPatLines_NotNullEnum2RRFieldKey", {{"trfpl_UseEnum2", "3"}}},
      {"CK__WTransFinPatLines_SubTotalEnum", {{"trfpl_TotalState", "2"}}},
      {"CK__WTransFinPatLines_TotalState", {{"trfpl_TotalState", "4"}}},
      {"CK__WTransFinPatLines_ContentType", {{"trfpl_ContentType", "3"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectRefused(c.name, eventLine(c.over));
  }
  // Totals per person take a code pattern and the person's detail.
  exec(eventLine({{"trfpl_TotalState", "3"}, {"trfpl_AccSrc", "1"}, {"trfpl_AccCodePattern", "'20-#'"}, {"trfpl_UseStaffDet", "1"}}));
  // The check on kinds also runs when a stored line is pointed at another field.
  expectRefused("_WTFPLContentFieldTransKindMismatch",
                QStringLiteral("update _WTransFinPatLines set trfpl_ContentFieldKey = %1 where trfpl_Key = %2")
                    .arg(valueTR2)
                    .arg(first));
  // The lines were checked against the pattern's kind when they were written. If the kind could
  // change under them, their fields would belong to the wrong one.
  expectRefused("_WTFPLTransKindKeyReadOnly",
                QStringLiteral("update _WTransFinPats set trfp_TransKindKey = %1").arg(kind2));
  // Both stored lines take their content from valueTR1, so its type is held from the definition's
  // side too.
  expectRefused("_WTFPLContentFieldDataTypeError_R",
                QStringLiteral("update _WTransDef set trd_DataType = 9 where trd_Key = %1").arg(valueTR1));
  // Two lines are stored by now, the first one and the one with totals per person, and both go
  // with their pattern.
  exec("delete from _WTransFinPats");
  EXPECT_EQ(key("select count(*) from _WTransFinPatLines"), 0);
}

VIVUR_DB_BACKENDS(WFinPatTables);
