// The voucher summary filtered on the department's code, a code column that
// the departments' table keeps as a number: every operator a user may pick
// for a code selects the same lines on both backends, in process and over
// HTTP.
#include "TransListFixture.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"

class TransListDeptTest : public TransListReportTest {
 protected:
  // The year's accounting lines that pass one condition on the code.
  QStringList linesWhere(TFilterOperator op, const QString& value) {
    auto* filter = Create<TFilterDef>(nullptr);
    struct Free {
      TFilterDef* f;
      ~Free() { f->Free(); }
    } freeFilter{filter};
    filter->Kind = TransFilterGroup;
    TFilterCond* c = filter->Conds()->Add();
    c->FieldName = QStringLiteral("art_DeptCode");
    c->Operator = op;
    c->CondStr = value;
    auto* frame = Create<TTransListCDSFrame>(TransListBaseDD_DM->dd_TransList, 3, TransListKind);
    frame->GetParams().ArtParams().Assign(*yearParams());
    frame->GetParams().Filter()->Assign(filter);
    frame->MainDSD->UseFieldByName(QStringLiteral("tr_Desc"), true);
    QStringList labels;
    try {
      frame->RunReport(false, false);
      TDynamicCDS* ds = frame->DynCDS.get();
      for (ds->First(); !ds->Eof(); ds->Next())
        labels << ds->FieldByName(QStringLiteral("tr_Desc"))->AsString();
    } catch (...) {
      frame->Free();
      throw;
    }
    frame->Free();
    labels.sort();
    return labels;
  }
};

// The year's lines: L1, L3 and L6 in department 91, L2 in department 92.
TEST_P(TransListDeptTest, EveryOperatorOnTheDepartmentsCodeSelectsItsLines) {
  struct Case {
    TFilterOperator op;
    const char* value;
    QStringList lines;
  };
  const QStringList all{"L1", "L2", "L3", "L6"}, first{"L1", "L3", "L6"};
  const Case cases[] = {
      {foEQ, "92", {"L2"}},
      {foNE, "92", first},
      {foLT, "92", first},
      {foGE, "92", {"L2"}},
      {foStartsWith, "9", all},
      {foLike, "9?", all},
      {foLike, "?2", {"L2"}},
      {foNotNull, "", all},
      {foIsNull, "", {}},
      // A "%" before a digit stays text in the statement.
      {foContains, "2", {"L2"}},
      {foLike, "*1", first},
      {foLike, "*2", {"L2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(FilterOpSQL[c.op]) + " " + c.value);
    try {
      EXPECT_EQ(linesWhere(c.op, QString::fromLatin1(c.value)), c.lines);
    } catch (const Exception& e) {
      ADD_FAILURE() << e.message().toStdString();
    }
  }
}

VIVUR_CDSFRAME_ROADS(TransListDeptTest);
