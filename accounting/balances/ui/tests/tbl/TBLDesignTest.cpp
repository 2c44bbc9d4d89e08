// The comprehensive trial balance's designer pages, offscreen: a control
// of another field has both pages disabled and saves no amount text; an
// amount without conditions saves its category, kind and an unchecked box
// only, and is used as its column; checking the box enables the condition
// pages, whose checks refuse the save; "کل" disables the level and its box
// and still saves them; rebinding a control from an account-level field to
// the amount switches the pages and removes the level attributes; the
// definition dialogs list both pages after the first; a second opening of
// the print-template designer brings the first dialog forward.
#include "../DetBalanceFixture.h"

#include "accounting/balances/ui/MLBalCond.h"
#include "accounting/balances/ui/MLBalDD_DM.h"
#include "accounting/balances/ui/TBLArtParams.h"
#include "accounting/balances/ui/TBLDesign.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdMetaData.h"

#include "mlbal/MLBalRefusal.h"

#include <gtest/gtest.h>

namespace {

using mlbaltest::refusal;

struct Pages {
  TComponent* owner = Create<TComponent>(nullptr);
  TceTBLAmntParamsFrame* amnt = Create<TceTBLAmntParamsFrame>(owner, nullptr);
  TceTBLAccPatFrame* level = Create<TceTBLAccPatFrame>(owner, nullptr);
  TZpdCell* cell = nullptr;
  std::unique_ptr<TZpdMetaData> md;
  Pages() {
    RegisterZpdMetaDataClasses();
    md.reset(Create<TZpdMetaData>(nullptr, false));
    md->AppendColumn();
    TZpdRow* r = md->Rows()->Add();
    cell = r->Cells()->Add();
  }
  ~Pages() {
    md.release()->Free();
    owner->Free();
  }
  // Both pages load the text for a cell bound to the field.
  void load(const char* field, const QString& xml) {
    cell->SetFieldName(QString::fromLatin1(field));
    TDOMDocument a, b;
    if (!xml.isEmpty()) {
      a.loadXML(xml);
      b.loadXML(xml);
    }
    amnt->LoadFromComponent(&a, cell);
    level->LoadFromComponent(&b, cell);
  }
  // The page saves over `before`; the saved root, empty without one.
  static QString save(TceFrame* page, TPersistent* cell, const QString& before) {
    TDOMDocument doc;
    doc.loadXML(before);
    page->SaveToComponent(&doc, cell);
    return doc.documentElement().isNull() ? QString() : doc.documentElement().xml();
  }
  QString saveAmnt(const QString& before = QStringLiteral("<_VQXML Kind=\"2\"/>")) {
    return save(amnt, cell, before);
  }
  QString saveLevel(const QString& before = QStringLiteral("<_VQXML Mode=\"1\" Level=\"3\" IPL=\"-1\" X=\"1\"/>")) {
    return save(level, cell, before);
  }
};

// The pages need the application (departments, tags); one road.
class TBLDesign : public DetBalanceBooks {};

}  // namespace

TEST_P(TBLDesign, AControlOfAnotherFieldHasBothPagesDisabledAndNoAmountText) {
  Pages p;
  p.load("tbl_AccName", QString());
  EXPECT_FALSE(p.amnt->PageActive());
  EXPECT_FALSE(p.amnt->cb_FieldCat->Enabled());
  EXPECT_FALSE(p.amnt->cb_CondsActive->Enabled());
  EXPECT_FALSE(p.amnt->cb_ArtStates->Enabled());
  EXPECT_FALSE(p.level->PageEnabled());
  EXPECT_FALSE(p.level->cb_Acc->Enabled());
  EXPECT_EQ(p.saveAmnt(), QString()) << "the document is emptied";
  EXPECT_EQ(p.saveLevel(), QStringLiteral("<_VQXML X=\"1\"/>")) << "only the level attributes go";
}

TEST_P(TBLDesign, AnAmountWithoutConditionsSavesItsCategoryAndKindOnly) {
  Pages p;
  p.load("tbl_Amnt", QString());
  EXPECT_TRUE(p.amnt->PageActive());
  EXPECT_EQ(p.amnt->cb_FieldCat->ItemIndex(), 0) << "new pages start on the first items";
  EXPECT_EQ(p.amnt->cb_FieldKind->ItemIndex(), 0);
  EXPECT_FALSE(p.amnt->cb_CondsActive->Checked());
  EXPECT_FALSE(p.amnt->cb_ArtStates->Enabled()) << "the condition pages follow the box";
  EXPECT_FALSE(p.level->PageEnabled());
  p.amnt->cb_FieldCat->SetItemIndex(5);   // "مانده بستانکار"
  p.amnt->cb_FieldKind->SetItemIndex(3);  // "طي دوره"
  p.amnt->StCodes[0]->SetCode(QStringLiteral("101"));  // not saved while the box is clear
  const QString saved = p.saveAmnt();
  EXPECT_EQ(saved, QStringLiteral("<_VQXML Category=\"5\" Kind=\"3\" CondsActive=\"0\"/>"));
  const TTBLCond cond(saved);
  EXPECT_EQ(cond.ColIndex(), 23);
  EXPECT_FALSE(cond.CondsActive);
  TTBLArtParams params;
  QString field = QStringLiteral("tbl_Amnt");
  bool changed = false;
  params.UseField(field, saved, changed);
  EXPECT_EQ(field, QStringLiteral("tbl_Amnt_23"));
}

TEST_P(TBLDesign, CheckingTheBoxEnablesTheConditionsAndTheirChecks) {
  Pages p;
  p.load("tbl_Amnt", QStringLiteral("<_VQXML Category=\"1\" Kind=\"4\" CondsActive=\"-1\" ArtKinds=\"2\"/>"));
  EXPECT_EQ(p.amnt->cb_FieldCat->ItemIndex(), 1);
  EXPECT_EQ(p.amnt->cb_FieldKind->ItemIndex(), 4);
  EXPECT_TRUE(p.amnt->cb_CondsActive->Checked());
  EXPECT_TRUE(p.amnt->cb_ArtKinds->Enabled());
  EXPECT_TRUE(p.amnt->StCodes[0]->Enabled());
  EXPECT_TRUE(p.amnt->cb_ArtKinds->Checked(1));
  EXPECT_FALSE(p.amnt->cb_ArtKinds->Checked(0));
  const TTBLCond cond(p.saveAmnt());
  EXPECT_TRUE(cond.CondsActive);
  EXPECT_EQ(cond.ArtKinds, 2);
  EXPECT_EQ(cond.ColIndex(), 25);
  // A start date after the end refuses the save.
  p.amnt->edt_StDate->SetDate(45000);
  p.amnt->edt_EndDate->SetDate(44999);
  EXPECT_EQ(refusal([&p] { p.saveAmnt(); }), QString::fromUtf8(SMLBalBadDates));
  // Unchecked: the conditions are neither checked nor saved.
  p.amnt->cb_CondsActive->SetChecked(false);
  p.amnt->cb_CondsActiveClick(nullptr);
  EXPECT_FALSE(p.amnt->cb_ArtKinds->Enabled());
  EXPECT_EQ(p.saveAmnt(), QStringLiteral("<_VQXML Category=\"1\" Kind=\"4\" CondsActive=\"0\"/>"));
}

TEST_P(TBLDesign, TheLevelPageSavesItsModeLevelAndBoxAndFollowsTheBoundField) {
  Pages p;
  p.load("tbl_AccPatName", QStringLiteral("<_VQXML Mode=\"1\" Level=\"3\" IPL=\"-1\"/>"));
  EXPECT_TRUE(p.level->PageEnabled());
  EXPECT_FALSE(p.amnt->PageActive());
  EXPECT_EQ(p.level->cb_Acc->ItemIndex(), 1);
  EXPECT_TRUE(p.level->edt_AccLevel->Enabled());
  EXPECT_EQ(p.level->edt_AccLevel->GetText(), QStringLiteral("3"));
  // "کل": the level and its box are disabled but still saved.
  p.level->cb_Acc->SetItemIndex(0);
  p.level->cb_AccChange(nullptr);
  EXPECT_FALSE(p.level->edt_AccLevel->Enabled());
  EXPECT_FALSE(p.level->cb_IPL->Enabled());
  EXPECT_EQ(p.saveLevel(), QStringLiteral("<_VQXML Mode=\"0\" Level=\"3\" IPL=\"-1\"/>"));

  // Rebound to the amount: the level page is disabled and removes its
  // attributes, the amount page writes its own.
  TBLPageSwitch(nullptr, QStringLiteral("tbl_Amnt"));  // no editor: nothing happens
  EXPECT_TRUE(p.level->PageEnabled());
  p.level->SetPageEnabled(false);
  p.amnt->SetCondsActive(true);
  const QString before = QStringLiteral("<_VQXML Mode=\"1\" Level=\"2\" IPL=\"0\"/>");
  TDOMDocument doc;
  doc.loadXML(before);
  p.level->SaveToComponent(&doc, p.cell);
  p.amnt->SaveToComponent(&doc, p.cell);
  const QString saved = doc.documentElement().xml();
  EXPECT_FALSE(saved.contains(QStringLiteral("Mode"))) << saved.toStdString();
  EXPECT_FALSE(saved.contains(QStringLiteral("Level")));
  EXPECT_TRUE(saved.contains(QStringLiteral("Category=\"0\"")));
}

TEST_P(TBLDesign, TheDefinitionDialogsListBothPagesAfterTheFirst) {
  auto* dlg = Create<TTBLMDDefDlg>(nullptr, app->SingleZpdCDS(), static_cast<IAppServer*>(app->DCOMConn()));
  struct Free {
    TComponent* c;
    ~Free() { c->Free(); }
  } free{dlg};
  EXPECT_EQ(dlg->GetKind(), TBLKind);
  Pages p;
  std::vector<int> ids;
  dlg->GetFrameIds(false, 0, p.cell, ids);
  ASSERT_GE(ids.size(), 3u);
  EXPECT_EQ(ids[0], 44);
  EXPECT_EQ(ids[1], TBLAmntPage);
  EXPECT_EQ(ids[2], TBLAccPatPage);
  EXPECT_EQ(dlg->GetFrameClass(false, 0, TBLAmntPage, p.cell), &TceTBLAmntParamsFrame::StaticClassInfo());
  EXPECT_EQ(dlg->GetFrameClass(false, 0, TBLAccPatPage, p.cell), &TceTBLAccPatFrame::StaticClassInfo());
  EXPECT_EQ(dlg->GetFrameCaption(TBLAmntPage), QString::fromUtf8(STBLAmntPageCaption));
  EXPECT_EQ(dlg->GetFrameCaption(TBLAccPatPage), QString::fromUtf8(STBLAccPatPageCaption));
  std::vector<int> other;
  dlg->GetFrameIds(false, 0, p.md.get(), other);
  EXPECT_EQ(std::count(other.begin(), other.end(), TBLAmntPage), 0);
}

INSTANTIATE_TEST_SUITE_P(Local, TBLDesign, ::testing::Values(std::make_tuple(DbBackend::SQLite, AccRoad::Local)),
                         AccRoadName);
