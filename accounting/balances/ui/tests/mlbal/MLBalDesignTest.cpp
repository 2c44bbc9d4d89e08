// The conditions page of the grouped balance's pivot columns, offscreen: a
// control bound to another field gets the page disabled and saves no
// condition; a pivot control saves only what differs from the defaults,
// in the attributes the report's conditions read back as the same
// condition; each check is refused with its message; the detail operator
// relabels its separators; and the definition dialogs list the page
// second for the controls that can show a field.
#include "../DetBalanceFixture.h"

#include "accounting/balances/ui/MLBalCond.h"
#include "accounting/balances/ui/MLBalDD_DM.h"
#include "accounting/balances/ui/MLBalReport.h"
#include "client/ui/AccCltApp.h"
#include "platform/data/ConnectionBroker.h"
#include "accounting/balances/ui/MLBalDesign.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdMetaData.h"

#include "MLBalRefusal.h"

#include <gtest/gtest.h>

namespace {

using mlbaltest::refusal;
using mlbaltest::u;

struct Page {
  TComponent* owner = Create<TComponent>(nullptr);
  TceMLBalParamsFrame* page = Create<TceMLBalParamsFrame>(owner, nullptr);
  TZpdCell* cell = nullptr;
  std::unique_ptr<TZpdMetaData> md;
  Page() {
    RegisterZpdMetaDataClasses();
    md.reset(Create<TZpdMetaData>(nullptr, false));
    md->AppendColumn();
    TZpdRow* r = md->Rows()->Add();
    cell = r->Cells()->Add();
  }
  ~Page() {
    md.release()->Free();
    owner->Free();
  }
  // Loads the text for a cell bound to the field; the saved text.
  void load(const char* field, const QString& xml) {
    cell->SetFieldName(QString::fromLatin1(field));
    TDOMDocument doc;
    if (!xml.isEmpty())
      doc.loadXML(xml);
    page->LoadFromComponent(&doc, cell);
  }
  QString save() {
    TDOMDocument doc;
    doc.loadXML(QStringLiteral("<_VQXML ArtStates=\"1\"/>"));
    page->SaveToComponent(&doc, cell);
    return doc.documentElement().isNull() ? QString() : doc.documentElement().xml();
  }
};

// The page needs the application (departments, tags); it is the client's
// alone, so one road is enough.
class MLBalDesign : public DetBalanceBooks {
 protected:
  static void SetUpTestSuite() {
    RegisterMLBalDDModule();
    DetBalanceBooks::SetUpTestSuite();
  }
};

}  // namespace

TEST_P(MLBalDesign, AControlOfAnotherFieldHasThePageDisabledAndCarriesNoCondition) {
  Page p;
  p.load("mlb_Name", QString());
  EXPECT_FALSE(p.page->CondsActive());
  EXPECT_FALSE(p.page->cb_ArtStates->Enabled());
  EXPECT_FALSE(p.page->StCodes[0]->Enabled());
  EXPECT_EQ(p.save(), QString()) << "the document is emptied";
  for (const char* f : {"mlb_Deb_", "mlb_Cre_", "mlb_RemDebPos_", "mlb_RemCrePos_"}) {
    p.load(f, QString());
    EXPECT_TRUE(p.page->CondsActive()) << f;
    EXPECT_TRUE(p.page->cb_ArtStates->Enabled()) << f;
    EXPECT_FALSE(p.page->cb_Depts->Enabled()) << "only for a single department";
  }
}

TEST_P(MLBalDesign, APivotControlSavesWhatDiffersFromTheDefaultsAndReadsBackTheSameCondition) {
  Page p;
  p.load("mlb_Deb_", QString());
  EXPECT_EQ(p.save(), QStringLiteral("<_VQXML/>")) << "every list fully ticked: no attribute";

  // A stored condition: opening vouchers only, an account range, a detail
  // pattern and AND between the details.
  const QString stored = QStringLiteral(
      "<_VQXML ArtKinds=\"2\" AccStCode=\"101\" AccEndCode=\"102\" Det2CodePat=\"10%\" DetCondAnd=\"1\"/>");
  p.load("mlb_Deb_", stored);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(p.page->cb_ArtKinds->Checked(i), i == 1) << i;
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(p.page->cb_ArtStates->Checked(i)) << "no ArtStates ticks every state";
  EXPECT_TRUE(p.page->DetCondAnd());
  for (TLabel* l : p.page->lbl_DetOp)
    EXPECT_EQ(l->Caption(), u("<و>"));
  const QString saved = p.save();
  TMLBalCond a, b;
  TDOMDocument da, db;
  ASSERT_TRUE(da.loadXML(stored));
  ASSERT_TRUE(db.loadXML(saved));
  a.LoadFromXML(da);
  b.LoadFromXML(db);
  EXPECT_TRUE(a.SameAs(b)) << saved.toStdString();
  EXPECT_TRUE(saved.contains(QStringLiteral("ArtKinds=\"2\"")));
  EXPECT_FALSE(saved.contains(QStringLiteral("ArtStates")));

  // The operator back to OR: the attribute goes, the labels follow.
  p.page->btn_DetOpClick(nullptr);
  for (TLabel* l : p.page->lbl_DetOp)
    EXPECT_EQ(l->Caption(), u("<يا>"));
  EXPECT_FALSE(p.save().contains(QStringLiteral("DetCondAnd")));
  p.page->btn_DetOpClick(nullptr);
  EXPECT_TRUE(p.save().contains(QStringLiteral("DetCondAnd=\"1\"")));
}

TEST_P(MLBalDesign, EachCheckRefusesTheSaveWithItsMessage) {
  Page p;
  struct Case {
    std::function<void(TceMLBalParamsFrame*)> spoil;
    const char* message;
  } cases[] = {
      {[](TceMLBalParamsFrame* f) {
         f->edt_StDate->SetDate(45000);
         f->edt_EndDate->SetDate(44999);
       },
       SMLBalBadDates},
      {[](TceMLBalParamsFrame* f) {
         for (int i = 0; i < 4; ++i)
           f->cb_ArtStates->SetChecked(i, false);
       },
       SMLBalNoStates},
      {[](TceMLBalParamsFrame* f) {
         for (int i = 0; i < 4; ++i)
           f->cb_ArtKinds->SetChecked(i, false);
       },
       SMLBalNoKinds},
      {[](TceMLBalParamsFrame* f) {
         for (int i = 0; i < 5; ++i)
           f->cb_ArtSWs->SetChecked(i, false);
       },
       SMLBalNoSWs},
      {[](TceMLBalParamsFrame* f) {
         for (int i = 0; i < 2; ++i)
           f->cb_ChkStates->SetChecked(i, false);
       },
       SMLBalNoChkStates},
      {[](TceMLBalParamsFrame* f) {
         f->rb_SingleDept->SetChecked(true);
         f->cb_Depts->SetItemIndex(-1);
       },
       SMLBalNoDept},
  };
  for (const Case& c : cases) {
    p.load("mlb_Cre_", QStringLiteral("<_VQXML/>"));  // every list ticked
    p.page->rb_AllDepts->SetChecked(true);
    p.page->edt_StDate->SetDate(0);
    p.page->edt_EndDate->SetDate(0);
    c.spoil(p.page);
    EXPECT_EQ(refusal([&p] { p.save(); }), u(c.message));
  }
  // Equal dates are a range of one day.
  p.load("mlb_Cre_", QStringLiteral("<_VQXML/>"));
  p.page->edt_StDate->SetDate(45000);
  p.page->edt_EndDate->SetDate(45000);
  EXPECT_TRUE(p.save().contains(QStringLiteral("StDate=\"45000\"")));
}

TEST_P(MLBalDesign, TheDefinitionDialogsListThePageSecondForBoundControls) {
  auto* dlg = Create<TMLBalMDDlg>(nullptr, app->SingleZpdCDS(), static_cast<IAppServer*>(app->DCOMConn()));
  struct Free {
    TComponent* c;
    ~Free() { c->Free(); }
  } free{dlg};
  EXPECT_EQ(dlg->GetKind(), MLBalKind);
  Page p;
  std::vector<int> ids;
  dlg->GetFrameIds(false, 0, p.cell, ids);
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids[1], MLBalCondPage);
  EXPECT_EQ(dlg->GetFrameClass(false, 0, MLBalCondPage, p.cell), &TceMLBalParamsFrame::StaticClassInfo());
  EXPECT_EQ(dlg->GetFrameCaption(MLBalCondPage), u(SMLBalCondsCaption));
  std::vector<int> other;
  dlg->GetFrameIds(false, 0, p.md.get(), other);
  EXPECT_EQ(std::count(other.begin(), other.end(), MLBalCondPage), 0);
}

INSTANTIATE_TEST_SUITE_P(Local, MLBalDesign,
                         ::testing::Values(std::make_tuple(DbBackend::SQLite, AccRoad::Local)), AccRoadName);
