// A group of the clearing is stored whole or not at all, on both backends,
// in process and over vivur-server: voucher lines and statement lines
// cleared together reach the database together; a refused row of either
// list leaves the rows of both lists as they were, in the database and on
// screen, and the refusal is told.
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "server/DefinitionProviders.h"
#include "treasury/reconciliation/ui/ExtBatchesCDSFrame.h"
#include "treasury/reconciliation/ui/ExtTransesCDSFrame.h"
#include "treasury/reconciliation/ui/ReconGroupApply.h"
#include "treasury/reconciliation/ui/ReconTransesCDSFrame.h"
#include "treasury/reconciliation/ui/tests/ReconLinesFixture.h"

#include <gtest/gtest.h>

namespace {

class ReconGroups : public ReconLinesTest {};

// Which row of which list the server refuses, and what is then stored.
TEST_P(ReconGroups, AGroupOfBothListsIsStoredWholeOrNotAtAll) {
  const struct {
    const char* what;
    bool lockVoucher;  // the voucher line's date is locked
    bool doctorLine;   // the statement line moves out of its statement
    const char* said;  // the refusal told; empty: stored
  } cases[] = {
      {"nothing refused", false, false, ""},
      {"the voucher line refused", true, false, "سند قفل شده است و قابل اصلاح نيست."},
      {"the statement line refused", false, true,
       "تاريخ سطر صورتحساب بايد در محدوده تاريخ صورتحساب (بانكي) قرار داشته باشد."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resetMarks();
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"),
                  {c.lockVoucher ? DbValue::fromDateTime(day(20)) : DbValue()});
    openLists();
    ASSERT_EQ(transes->DynCDS->RecordCount(), 2) << transes->DynCDS->RuntimeClauses.WhereStr.toStdString();
    ASSERT_EQ(lines->DynCDS->RecordCount(), 2);
    QString said;
    try {
      TReconGroupApply group({transes->DynCDS.get(), lines->DynCDS.get()});
      const QString ref = QStringLiteral("3/1");
      transes->SetRowChecked(1, true, &ref);
      transes->SetRowChecked(2, true, &ref);
      lines->DynCDS->SetRecNo(1);
      lines->SetLineChecked(true);
      lines->DynCDS->SetRecNo(2);
      lines->DynCDS->Edit();
      if (c.doctorLine)
        lines->DynCDS->FieldByName(QStringLiteral("etr_Date"))->SetAsDateTime(day(200));
      lines->SetLineChecked(true);
      lines->DynCDS->Post();
      EXPECT_EQ(storedTransMarks(), 0) << "nothing stored before the group ends";
      group.Commit();
    } catch (const Exception& e) {
      said = e.message();
    }
    EXPECT_EQ(said, QString::fromUtf8(c.said));
    const bool stored = !*c.said;
    const int transCleared = stored ? 2 : 0, linesCleared = stored ? 2 : 0;
    EXPECT_EQ(storedTransMarks(), transCleared);
    EXPECT_EQ(count(QStringLiteral("select count(*) from _Transes where tr_CheckRef = '3/1'")), transCleared);
    EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtTranses where etr_Checked = 1")), linesCleared);
    // The lists show what is stored, with nothing pending.
    EXPECT_EQ(transes->DynCDS->ChangeCount(), 0);
    EXPECT_EQ(lines->DynCDS->ChangeCount(), 0);
    for (int rec : {1, 2}) {
      transes->DynCDS->SetRecNo(rec);
      EXPECT_EQ(transes->CurrentChecked(), stored);
      lines->DynCDS->SetRecNo(rec);
      EXPECT_EQ(lines->DynCDS->FieldByName(QStringLiteral("etr_Checked"))->AsBoolean(), stored);
      EXPECT_EQ(int(lines->DynCDS->FieldByName(QStringLiteral("etr_Date"))->AsDateTime()), int(day(rec + 1)));
    }
    EXPECT_TRUE(transes->DynCDS->AutoApply) << "each row is stored at once again";
    closeLists();
  }
}

// The group's request writes nothing but the lines, and only for a user
// of the reconciliation: a list of another definition or a caller without
// 287 is refused and nothing changes.
TEST_P(ReconGroups, TheGroupRequestWritesOnlyTheLinesForAReconcilingUser) {
  openLists();
  auto* statements = Create<TExtBatchesCDSFrame>(nullptr, &params);
  struct FreeList {
    TExtBatchesCDSFrame* f;
    ~FreeList() { f->Free(); }
  } freeList{statements};
  statements->LoadStatements();
  const QString refused = QString::fromUtf8(SAccessLevelError);
  QString said;
  try {
    TReconGroupApply group({lines->DynCDS.get(), statements->DynCDS.get()});
    lines->SetLineChecked(true);
    statements->DynCDS->Edit();
    statements->DynCDS->FieldByName(QStringLiteral("eb_Desc"))->SetAsString(QStringLiteral("doctored"));
    statements->DynCDS->Post();
    group.Commit();
  } catch (const Exception& e) {
    said = e.message();
  }
  EXPECT_TRUE(said.contains(refused)) << said.toStdString();
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtBatches where eb_Desc = 'doctored'")), 0);
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtTranses where etr_Checked = 1")), 0);
  withoutFacilities({287});
  said.clear();
  try {
    TReconGroupApply group({lines->DynCDS.get()});
    lines->SetLineChecked(true);
    group.Commit();
  } catch (const Exception& e) {
    said = e.message();
  }
  EXPECT_FALSE(said.isEmpty());
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtTranses where etr_Checked = 1")), 0);
}

VIVUR_ACC_ROADS(ReconGroups);

}  // namespace
