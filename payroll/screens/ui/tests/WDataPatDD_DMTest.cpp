// The payroll pattern definitions: the designed columns as the module reads
// them, the detail-account and address-book group merged into personnel,
// the read-only copies (nothing editable or written, no choosers), and the
// statements the provider builds from each pattern read on both backends.
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "platform/xml/DOMDocument.h"
#include "server/tests/SchemaDatabase.h"

#include <gtest/gtest.h>

namespace {

// Holds the module and lets it go through Free when the program ends.
struct TWPatModule {
  TWDataPatDD_DM* dm = Create<TWDataPatDD_DM>(nullptr);
  ~TWPatModule() { dm->Free(); }
};

// Built on first use and shared by the tests of this program. A test that changed a pattern here
// would change it for those that run later, so they only read it or merge it into a definition of
// their own.
TWDataPatDD_DM& wpatModule() {
  static TWPatModule m;
  return *m.dm;
}

}  // namespace

// Samples columns from each pattern, picking those with special settings: generated keys, ranges,
// joined expressions, pick lists, lookups and calculated columns.
TEST(WDataPatDD, TheDesignedColumnsAreThoseOfThePayrollTables) {
  TWDataPatDD_DM& m = wpatModule();
  // Creating the module also makes it the one the global accessor returns, and code elsewhere
  // reaches it that way.
  EXPECT_EQ(&WDataPatDD(), &m);
  const TDDField* key = m.dsd_WFixInfPat->FindField(QStringLiteral("fi_Key"));
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->AutoGenerateValue(), TAutoRefreshFlag::arAutoInc);
  // The key is marked for the where clause and as key, so that an update can find its row.
  EXPECT_EQ(key->ProviderFlags, pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(key->UsageCtrl, ducNone);
  const TDDField* num = m.dsd_WFixInfPat->FindField(QStringLiteral("fi_Num"));
  EXPECT_EQ(num->DataType(), dftLargeInt);
  EXPECT_TRUE(num->Required());
  // Only a lower limit is set, so a personnel number of 0 or below is out of range while large
  // ones are not bounded here.
  EXPECT_EQ(num->RangeInf()->RangeCtrl, drcMin);
  EXPECT_EQ(num->RangeInf()->MinInt, 1);
  EXPECT_EQ(num->XL_ColName, QStringLiteral("FINum"));
  const TDDField* dept = m.dsd_WFixInfPat->FindField(QStringLiteral("fi_DeptCode"));
  EXPECT_EQ(dept->Tag, 1367);
  // The expression and the join must name the same alias, DptFI, or the statement would refer to a
  // table that is not joined. The empty provider flags keep this joined column out of updates to
  // the personnel table.
  EXPECT_EQ(dept->SQLExpr, QStringLiteral("DptFI.dpt_Code"));
  EXPECT_EQ(dept->JoinTableName(), QStringLiteral("_Depts DptFI"));
  EXPECT_EQ(dept->ProviderFlags, TProviderFlags());
  const TDDField* ic = m.dsd_WFixInfPat->FindField(QStringLiteral("fi_ICCode"));
  EXPECT_EQ(ic->GetEditStyle(), desEllipsis);
  EXPECT_EQ(ic->EllipsisHint, QStringLiteral("انتخاب مرکز"));
  EXPECT_EQ(m.dsd_WFixInfPat->FindField(QStringLiteral("fi_Image"))->RangeInf()->MaxBlobSizeKB, 250);
  EXPECT_EQ(m.dsd_WFixInfPat->FindField(QStringLiteral("fi_DeptNameLU"))->Kind(), dfkLookUp);

  const TDSDJoinTable* count = m.dsd_WMainInfPatRO->FindJoinTable(QStringLiteral("_BPICNT"));
  ASSERT_NE(count, nullptr);
  // The count comes from a joined source that is always part of the statement and is matched to
  // the record by its key. The statement test further down sees it return 2 for two back-pay
  // records.
  EXPECT_TRUE(count->AlwaysJoint);
  EXPECT_EQ(count->JoinExp, QStringLiteral("BPMK = mi_Key"));
  EXPECT_EQ(m.dsd_WMainInfPatRO->FindField(QStringLiteral("mi_BPInfCount"))->JoinTableName(),
            QStringLiteral("_BPICNT"));
  EXPECT_EQ(m.dsd_WMainInfPatRO->FindField(QStringLiteral("mi_MonthStr"))->Kind(), dfkCltIntCalc);
  const TDDField* hasArt = m.dsd_WBPInfPatRO->FindField(QStringLiteral("bpi_HasArt"));
  // The two lists run in parallel: the text at index 2 is shown for the stored value "2". The size
  // is asserted first because the next lines index into the list.
  ASSERT_EQ(hasArt->PickList()->Count(), 3);
  EXPECT_EQ(hasArt->PickList()->Strings(2), QStringLiteral("در سند معوقه منعکس شده"));
  EXPECT_EQ(hasArt->ValueList()->Strings(2), QStringLiteral("2"));
  EXPECT_TRUE(m.dsd_WBPInfPatRO->FindJoinTable(QStringLiteral("_WBPLog BPL"))->AlwaysJoint);
  EXPECT_EQ(m.dsd_WBPWRInfPatRO->FindField(QStringLiteral("bpwri_Key"))->XL_ColName, QStringLiteral("BPWRKey"));
  const TDDField* eventNum = m.dsd_WTransInfPat->FindField(QStringLiteral("wtr_Num"));
  EXPECT_EQ(eventNum->AutoGenerateValue(), TAutoRefreshFlag::arDefault);
  EXPECT_EQ(m.dsd_WTransInfPat->FindField(QStringLiteral("wtr_EffDate"))->RelaxOnHolidays, true);
  // The event pattern's table takes the kind's key.
  EXPECT_EQ(QString::asprintf(m.dsd_WTransInfPat->TableName.toLatin1().constData(), 7), QStringLiteral("_WTransInf7"));
  // The name helper and the pattern's own format must lead to the same table, otherwise statements
  // would be built for a table that was never created.
  EXPECT_EQ(WDDTableNameOf(7, 7, false), QStringLiteral("_WTransInf7"));
}

// The designed pattern has one placeholder field where a whole group of columns belongs. After the
// merge the placeholder must be gone, the group's columns must stand in its position, and the
// joins they read from must have come along.
TEST(WDataPatDD, PersonnelCarriesTheDetailAddressGroupInPlaceOfItsPlaceholder) {
  const TDataSetDef* fix = wpatModule().dsd_WFixInfPat;
  EXPECT_EQ(fix->FindField(QStringLiteral("dsd_DetToAddrTmpl_Fix")), nullptr);
  for (const char* name :
       {"ab_Key_Fix", "ab_GeoLocKey_Fix", "ab_GeoLocCode_Fix", "ab_DetCode_Fix", "ab_DetName_Fix", "ab_MainEmail_Fix"})
    EXPECT_NE(fix->FindField(QString::fromLatin1(name)), nullptr) << name;
  // Where the placeholder stood: after fi_DetKey, before fi_ICKey.
  EXPECT_EQ(fix->IndexOfField(QStringLiteral("fi_DetKey")) + 1, fix->IndexOfField(QStringLiteral("ab_DetKey_Fix")));
  // The join hangs on the person's own fi_DetKey and carries its own alias. It is not forced into
  // the statement, unlike the count join tested above.
  const TDSDJoinTable* det = fix->FindJoinTable(QStringLiteral("_Dets FIdet"));
  ASSERT_NE(det, nullptr);
  EXPECT_EQ(det->JoinExp, QStringLiteral("FIdet.det_Key = fi_DetKey"));
  EXPECT_FALSE(det->AlwaysJoint);
  EXPECT_NE(fix->FindJoinTable(QStringLiteral("_AddressBook FIab")), nullptr);
  EXPECT_NE(fix->FindJoinTable(QStringLiteral("_GeoLocs FIgl")), nullptr);
}

// Goes through every field of two read-only copies and compares them with the patterns they were
// made from. A field added to a pattern later is covered without a change here.
TEST(WDataPatDD, TheReadOnlyCopiesAllowNoEditAndLoseTheirChoosers) {
  TWDataPatDD_DM& m = wpatModule();
  for (const TDataSetDef* ro : {m.dsd_WFixInfPatRO, m.dsd_WTransInfPatRO}) {
    const TDataSetDef* from = ro == m.dsd_WFixInfPatRO ? m.dsd_WFixInfPat : m.dsd_WTransInfPat;
    // Equal counts show that the copy drops no column and no join; what changes is how the fields
    // may be used.
    EXPECT_EQ(ro->Fields()->Count(), from->Fields()->Count());
    EXPECT_EQ(ro->JoinTables()->Count(), from->JoinTables()->Count());
    for (int i = 0; i < ro->Fields()->Count(); ++i) {
      const TDDField* f = ro->Fields()->GetItem(i);
      SCOPED_TRACE(f->FieldName.toStdString());
      EXPECT_TRUE(f->ReadOnly);
      // Empty flags mean that a column is neither written nor used to locate a row, so no update
      // can be built from the copy.
      EXPECT_EQ(f->ProviderFlags, TProviderFlags());
      EXPECT_FALSE(f->Required());
      EXPECT_EQ(f->AutoGenerateValue(), TAutoRefreshFlag::arNone);
      EXPECT_NE(f->GetEditStyle(), desEllipsis);
      // The text handler is where a typed code would start its chooser, so the copy must not carry
      // one. An empty handler converts to false.
      EXPECT_FALSE(f->OnSetText);
    }
  }
  // The designed ones are untouched.
  EXPECT_FALSE(m.dsd_WFixInfPat->FindField(QStringLiteral("fi_Name"))->ReadOnly);
  // The chooser is gone for editing but kept for searching, so a user can still pick a centre or
  // unit as a search value on a read-only screen.
  for (const char* name : {"fi_ICCode", "fi_OrgUnitCode"}) {
    const TDDField* f = m.dsd_WFixInfPatRO->FindField(QString::fromLatin1(name));
    EXPECT_EQ(f->GetEditStyle(), desSimple) << name;
    EXPECT_EQ(f->GetSrchEditStyle(), desEllipsis) << name;
  }
  // In the copy the lookup column is switched off and the plain joined name is free to use; in the
  // designed pattern the lookup is offered on screen only.
  EXPECT_EQ(m.dsd_WFixInfPatRO->FindField(QStringLiteral("fi_DeptNameLU"))->UsageCtrl, ducNone);
  EXPECT_EQ(m.dsd_WFixInfPat->FindField(QStringLiteral("fi_DeptNameLU"))->UsageCtrl, ducScrOnly);
  EXPECT_EQ(m.dsd_WFixInfPatRO->FindField(QStringLiteral("fi_DeptName"))->UsageCtrl, ducFree);
}

namespace {

// Runs the patterns' statements against a real schema on the backend given by the test parameter.
class WDataPatDDDbTest : public SchemaDbTest {
 protected:
  // Every column of the pattern (but the client's own) read through the
  // statement the provider builds; the row's values by column name.
  QStringList read(const TDataSetDef* pattern, const QString& table, const QStringList& columns) {
    TDataDef* dd = Create<TDataDef>(nullptr);
    // Releases the definition on each way out, the early "no row" return included. The dataset
    // definition is created with it as owner and goes with it.
    struct Free {
      TDataDef* d;
      ~Free() { d->Free(); }
    } free{dd};
    auto* def = Create<TDataSetDef>(dd);
    // The caller gives the table, because the event pattern holds only a name format that needs
    // the kind's key.
    def->TableName = table;
    // The pattern is merged into a fresh definition, so that marking fields as used below leaves
    // the shared module as it was.
    def->MergeJoinTables(pattern);
    def->MergeFields(pattern);
    dd->SetDataSetDef(def);
    for (int i = 0; i < def->Fields()->Count(); ++i) {
      const TDDField* f = def->Fields()->GetItem(i);
      // Lookup and client-calculated fields have no column in the statement, so only the data
      // fields are switched on. Taking all of them makes the backend check each expression and
      // join, not only the columns the caller compares.
      if (f->Kind() == dfkData)
        def->SetFieldUsed(i, true);
    }
    // The definition goes to the provider as XML, so writing it out and reading it back is tested
    // together with the statement.
    TDOMDocument doc;
    EXPECT_TRUE(doc.loadXML(dd->GetXML(false)));
    TDynamicDSP dsp;
    dsp.SetDialect(DbDialect::forBackend(GetParam()));
    auto cur = conn->query(dsp.BuildStatement(doc.documentElement().selectSingleNode(QStringLiteral("DSD"))));
    QStringList out;
    // A text in place of the values makes a missing row show up as a readable mismatch in the
    // caller's comparison.
    if (!cur->next())
      return {QStringLiteral("no row")};
    for (const QString& c : columns) {
      // An absent column and a null value must look different: the first gives "(none)" and points
      // to the statement, the second gives "-" and is often the expected value.
      const int i = cur->fieldIndex(c);
      out << (i < 0                    ? QStringLiteral("(none)")
              : cur->value(i).isNull() ? QStringLiteral("-")
                                       : cur->value(i).toString());
    }
    return out;
  }
  int number(const QString& sql) { return conn->scalar(sql).toInt(); }
};

}  // namespace

// The rows are built up in the order in which they depend on one another: department, unit and
// user, then the person, the main record with its run, the back-pay records, the worksheet row and
// last the event. Each insert selects its keys from the rows before it.
TEST_P(WDataPatDDDbTest, EachPatternsStatementReadsItsTable) {
  TWDataPatDD_DM& m = wpatModule();
  conn->executeBatch(
      "insert into _Depts (dpt_Code, dpt_Name) values (61, 'a'); "
      "insert into _WOrgUnits (ou_Num, ou_Code, ou_Name) values (1, '7', 'unit'); "
      "insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-1-99999', 'clerk', 0)");
  // Keys are given out by the database, so they are read back: the code 61 is what the statement
  // should show, and the number found here is what the person stores.
  const int dept = number(QStringLiteral("select dpt_Num from _Depts where dpt_Code = 61"));
  // The table may hold other users; the highest number is that of the clerk just added.
  const int user = number(QStringLiteral("select max(u_Num) from _Users"));
  conn->execute(
      "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
      "select 5, 6, 'sur', 'name', ?, ou_Key from _WOrgUnits",
      {DbValue(dept)});
  // The person has neither a centre nor a detail account. The two dashes show that the row still
  // comes back with nulls, which an inner join on those tables would prevent.
  EXPECT_EQ(read(m.dsd_WFixInfPatRO, QStringLiteral("_WFixInf"),
                 {"fi_Num", "fi_DeptCode", "fi_OrgUnitCode", "fi_OrgUnitName", "fi_ICCode", "ab_DetCode_Fix"}),
            (QStringList{"5", "61", "7", "unit", "-", "-"}));
  conn->execute("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) values (?, ?, 4, 'r')",
                {DbValue::fromDateTime(46000), DbValue(user)});
  // The two tables are listed without a condition, which is harmless only because each holds a
  // single row: one person and one run give one record.
  conn->execute(
      "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime) "
      "select ml_Key, fi_Key, fi_Dept, fi_OrgUnitKey, 4, ? from _WFixInf, _WMainLog",
      {DbValue::fromDateTime(46000)});
  // Two back-pay runs of the record.
  for (int i = 0; i < 2; ++i) {
    conn->execute("insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) values (?, ?, 4, 'bp')",
                  {DbValue::fromDateTime(46000), DbValue(user)});
    // The subselect ties the new record to the run inserted just above. A plain join with the log
    // would add a record for each run in the second pass.
    conn->execute(
        "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month) "
        "select (select max(bpl_Key) from _WBPLog), mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, 4 from _WMainInf");
  }
  conn->execute(
      "insert into _WBPWRInf (bpwri_MainKey, bpwri_FixKey, bpwri_Dept, bpwri_OrgUnitKey, bpwri_Month) "
      "select mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, 4 from _WMainInf");
  // The count of 2 matches the two passes of the loop, and the unset flag reads as 0 through the
  // column's default.
  EXPECT_EQ(read(m.dsd_WMainInfPatRO, QStringLiteral("_WMainInf"),
                 {"mi_Month", "mi_DeptName", "mi_OrgUnitCode", "mi_HasArt", "mi_BPInfCount"}),
            (QStringList{"4", "a", "7", "0", "2"}));
  // Two rows qualify and only the first is read. Both carry the same values here, so it does not
  // matter which one comes first.
  EXPECT_EQ(read(m.dsd_WBPInfPatRO, QStringLiteral("_WBPInf"),
                 {"bpi_Month", "bpi_HasArt", "bpi_BPLDesc", "bpi_BPLInserterName"}),
            (QStringList{"4", "0", "bp", "clerk"}));
  // The worksheet row's main record was calculated by the clerk's run.
  EXPECT_EQ(read(m.dsd_WBPWRInfPatRO, QStringLiteral("_WBPWRInf"), {"bpwri_Month", "bpwri_DeptCode", "ml_Inserter"}),
            (QStringList{"4", "61", QString::number(user)}));
  // Event tables exist per kind and are created at run time, so the kind is inserted first, its
  // generated key names the table, and the table must be there before the insert.
  conn->execute("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'k')");
  const int kind = number(QStringLiteral("select trk_Key from _WTransKinds"));
  WDataTables::CreateTransInfTable(*conn, kind);
  const QString events = QStringLiteral("_WTransInf%1").arg(kind);
  conn->execute(QStringLiteral("insert into %1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime, wtr_Inserter) "
                               "select fi_Key, 3, ?, ?, ? from _WFixInf")
                    .arg(events),
                {DbValue::fromDateTime(46000), DbValue::fromDateTime(46000), DbValue(user)});
  // No confirmer was stored, so the name is null while the inserter's is found. Both come from the
  // users, and the missing one must not drop the row.
  EXPECT_EQ(read(m.dsd_WTransInfPatRO, events, {"wtr_Num", "wtr_InserterName", "wtr_ConfirmerName", "wtr_HasArt"}),
            (QStringList{"3", "clerk", "-", "0"}));
}

// Runs the parameterised test on the backends; without it the body above would never start.
VIVUR_DB_BACKENDS(WDataPatDDDbTest);
