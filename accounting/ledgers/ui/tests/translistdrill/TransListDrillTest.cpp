// The voucher summary on both backends, in process and over HTTP: the main
// window's Ctrl+Alt+T from a line opens the detailed operations of the
// line's account and details standing on that line; the summary is refused
// without its facility; and the statement joins only what the filter and the
// shown columns need.
#include "ModalSteps.h"
#include "TransListFixture.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/main/MainCommands.h"

// Here open() hands the frame to the test instead of keeping it in a member, so a test can open
// several in turn. The filters belong to the holder, which goes before the base fixture is torn
// down.
class TransListDrillTest : public TransListReportTest {
 protected:
  void SetUp() override {
    TransListReportTest::SetUp();
    holder = Create<TComponent>(nullptr);
  }
  void TearDown() override {
    if (holder)
      holder->Free();
    TransListReportTest::TearDown();
  }
  TTransListCDSFrame* open(const TFilterDef* filter) {
    auto p = yearParams();
    auto* f = Create<TTransListCDSFrame>(TransListBaseDD_DM->dd_TransList, 3, TransListKind);
    f->GetParams().ArtParams().Assign(*p);
    if (filter)
      f->GetParams().Filter()->Assign(filter);
    // The drill-down takes its account, details and line from the current record, so the key
    // columns are switched on along with the description. None of these columns needs an optional
    // join, which the statement test relies on.
    for (const char* name : {"tr_Key", "tr_Desc", "tr_AccKey", "tr_Det1Key", "tr_Det2Key"})
      f->MainDSD->UseFieldByName(QString::fromLatin1(name), true);
    f->RunReport(false, false);
    return f;
  }
  // Builds one foNotNull condition per field. That operator takes no value, so the field names
  // alone decide which joins are needed.
  TFilterDef* filterOn(std::initializer_list<const char*> fields) {
    auto* f = Create<TFilterDef>(holder);
    f->Kind = TransFilterGroup;
    for (const char* name : fields) {
      TFilterCond* c = f->Conds()->Add();
      c->FieldName = QString::fromLatin1(name);
      c->Operator = foNotNull;
    }
    return f;
  }
  TComponent* holder = nullptr;
};

TEST_P(TransListDrillTest, CtrlAltTOpensTheLinesDetailedOperationsOnTheLine) {
  // Registers the real report openers; without one for tmmAccDetTrans the message would have
  // nothing to open.
  RegisterAccTransReports();
  TTransListCDSFrame* f = open(nullptr);
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("tr_Desc"), QStringLiteral("L3")));
  // Counted before the message, so that exactly one new frame can be expected and taken from the
  // back of the list.
  const size_t frames = host->Frames.size();
  // What the main window's Ctrl+Alt+T sends to the active frame.
  TMessage m;
  m.Msg = tmmAccDetTrans;
  f->WndProc(m);
  EXPECT_EQ(m.Result, 1);
  ASSERT_EQ(host->Frames.size(), frames + 1);
  auto* rep = dynamic_cast<TAccTransMDRepCDSFrame*>(host->Frames.back());
  ASSERT_NE(rep, nullptr);
  // L3's account, its level-2 detail, standing on L3.
  EXPECT_EQ(rep->DynCDS->GetFieldInt(QStringLiteral("acc_Key")), Accs.at(QStringLiteral("101")));
  EXPECT_EQ(rep->LinesCDS()->GetFieldInt(QStringLiteral("tr_Key")), key("L3"));
  // The line's detail narrows the account's lines (L1 and L6 have none at
  // level 2).
  EXPECT_EQ(rep->LinesCDS()->RecordCount(), 1);
}

TEST_P(TransListDrillTest, TheSummaryIsRefusedWithoutItsFacility) {
  if (holdsEveryRight())
    GTEST_SKIP() << "in process the tests run as root, who holds every right";
  withoutFacilities({FacTransList});
  ModalSteps modal;
  // The refusal shows a message before it raises EAbort, so the answer is queued before the call.
  modal.Answer(mrOk);
  EXPECT_THROW(TTransListCDSFrame::OpenWith(nullptr, nullptr, false, false), EAbort);
  EXPECT_EQ(modal.Messages.size(), 1);
  EXPECT_EQ(host->FindFrame(&TTransListCDSFrame::StaticClassInfo(), QVariant()), nullptr);
}

TEST_P(TransListDrillTest, TheStatementJoinsOnlyWhatTheFilterNeeds) {
  struct Case {
    std::initializer_list<const char*> fields;
    // The optional tables expected in the FROM clause, each written with its alias where it has
    // one: tr_Det3Code must bring in "_Dets d3" and none of the other four detail joins.
    std::vector<const char*> joined;
  };
  const Case cases[] = {
      {{"tr_Desc"}, {}},
      {{"tr_Det3Code", "art_DeptName"}, {"_Dets d3", "_Depts"}},
      {{"art_InserterName"}, {"_Users ui"}},
  };
  // Every name here is checked in each case, so a join that is not needed fails the test just as a
  // missing one does.
  const QStringList optional = {"_Dets d1",  "_Dets d2",   "_Dets d3",  "_Dets d4",  "_Dets d5",
                                "_Users ui", "_Users uv",  "_Users up", "_Users um", "_Users uc",
                                "_Depts",    "_CurrUnits", "_Units"};
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.fields.begin());
    TTransListCDSFrame* f = open(filterOn(c.fields));
    const QString from = f->MainDSD->GetFromClause();
    // The vouchers' table is joined whatever the filter holds, so it is checked apart from the
    // optional ones.
    EXPECT_TRUE(from.contains(QLatin1String(" _Arts ")));
    for (const QString& j : optional) {
      const bool wanted = std::find_if(c.joined.begin(), c.joined.end(),
                                       [&](const char* n) { return j == QLatin1String(n); }) != c.joined.end();
      // The spaces on both sides make the match cover the whole table name and alias, not the
      // start of a longer one.
      EXPECT_EQ(from.contains(QLatin1Char(' ') + j + QLatin1Char(' ')), wanted) << j.toStdString() << "\n"
                                                                                << from.toStdString();
    }
    // Nothing else in this test keeps the frame, so each pass frees its own before the next one
    // opens.
    f->Free();
  }
}

VIVUR_CDSFRAME_ROADS(TransListDrillTest);
