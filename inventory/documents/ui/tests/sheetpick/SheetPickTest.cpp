// The inventory sheet picker and the main window's per-kind entries on both
// backends, in process and over vivur-server: issue sheets of two fiscal
// years, two departments and two warehouses, one kind numbered by
// warehouse. The picker finds the sheets by each key and refuses with its
// messages, steps in the sheet order, keeps a user without 215/216 to his
// year and department, and opens the chosen sheet; the kind entries stand
// where the kinds' menu positions put them and follow a change of kinds.
#include "client/AmountArith.h"
#include "client/SysInf.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/documents/ui/InvArtSelectDlg.h"
#include "inventory/documents/ui/InvMenuMngr.h"
#include "platform/rtl/Finally.h"
#include "sheeteditor/SheetEditorFixture.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

#include <QSet>

namespace {

QString spFa(const char* text) { return QString::fromUtf8(text); }

class SheetPick : public SheetEditor {
 protected:
  std::unique_ptr<TInvArtSelectParams> params(int kindKey, bool allDepts = true) {
    auto p = std::make_unique<TInvArtSelectParams>();
    p->SetArtKind(kindKey);
    p->AllDepts = allDepts;
    p->SetFiscalYear(2);  // 2024: the years run from 2022
    return p;
  }
  // A picker filled as SelectInvArt fills it, not yet shown.
  TInvArtSelectDlg* dialog(const TInvArtSelectParams& p) {
    auto* d = Create<TInvArtSelectDlg>(nullptr);
    dlgs.push_back(d);
    d->Params().Assign(p);
    d->LoadParams();
    return d;
  }
  void TearDown() override {
    for (TInvArtSelectDlg* d : dlgs)
      d->Free();
    dlgs.clear();
    SheetEditor::TearDown();
  }
  std::vector<TInvArtSelectDlg*> dlgs;
};

TEST_P(SheetPick, EachKeyFindsItsSheetWithinTheYearKindDepartmentAndWarehouse) {
  struct Case {
    const char* what;
    bool allDepts;
    bool lastInDate;
    std::function<bool(TInvArtSelectParams&)> find;
    int want;  // 0: none
  };
  const Case cases[] = {
      {"series/number", true, false, [](auto& p) { return p.FindBySeriesNum(false, QStringLiteral("1/2")); }, s2},
      {"series/number of this year only", true, false,
       [](auto& p) { return p.FindBySeriesNum(false, QStringLiteral("1/1")); }, s1},
      {"series/number unknown", true, false, [](auto& p) { return p.FindBySeriesNum(false, QStringLiteral("7/7")); },
       0},
      {"a typed text that is no number", true, false,
       [](auto& p) { return p.FindBySeriesNum(false, QStringLiteral("x'--")); }, 0},
      {"first of a date", true, false, [](auto& p) { return p.FindByDate(EncodeDate(2024, 3, 1)); }, s1},
      {"last of a date", true, true, [](auto& p) { return p.FindByDate(EncodeDate(2024, 3, 1)); }, s2},
      {"document number over all departments", true, false, [](auto& p) { return p.FindByArtNum(3); }, s3},
      {"document number in the department", false, false, [](auto& p) { return p.FindByArtNum(102); }, s2},
      {"a number of all departments is not one in the department", false, false,
       [](auto& p) { return p.FindByArtNum(2); }, 0},
      {"another department's sheet", false, false, [](auto& p) { return p.FindByArtNum(103); }, 0},
      {"sequence number", true, false, [this](auto& p) { return p.FindByKey(false, artOf(s4)); }, s4},
      {"base number", true, false, [this](auto& p) { return p.FindByKey(true, ArtKeyToBaseNum(artOf(s1))); }, s1},
      {"the base number is no sequence number", true, false,
       [this](auto& p) {
         return artOf(s1) != ArtKeyToBaseNum(artOf(s1)) && p.FindByKey(false, ArtKeyToBaseNum(artOf(s1)));
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = params(plain, c.allDepts);
    p->LastInDate = c.lastInDate;
    const bool found = c.find(*p);
    EXPECT_EQ(found, c.want != 0);
    if (found && c.want) {
      EXPECT_EQ(p->InvArtKey, c.want);
      EXPECT_EQ(p->ArtKey, artOf(c.want));
      EXPECT_EQ(p->ArtDesc, QStringLiteral("sheet"));
    }
  }
  // The document number read is the one the department choice names.
  auto p = params(plain, false);
  ASSERT_TRUE(p->FindBySeriesNum(false, QStringLiteral("1/2")));
  EXPECT_EQ(p->ArtNum, artNumInDept(s2));
  EXPECT_EQ(p->StockCode, 12);
  // One warehouse only.
  p->AllDepts = true;
  p->AllStocks = false;
  p->StockKey = st15;
  EXPECT_FALSE(p->FindBySeriesNum(false, QStringLiteral("1/2")));
  ASSERT_TRUE(p->FindByDate(EncodeDate(2024, 3, 1)));
  EXPECT_EQ(p->InvArtKey, s1);
  TInvArtSelectParams::TBrowseArgs a = p->GetBrowseArgs(QStringLiteral("1/2"));
  EXPECT_EQ(std::make_tuple(a.Series, a.Num, a.Dept, a.Stock, a.Date),
            std::make_tuple(1, 2, 0, st15, EncodeDate(2024, 1, 1)));
  // The first and last sheets of the range leave the current one alone.
  TInvArtSelectParams::TRangeEnd first, last;
  auto all = params(plain);
  ASSERT_TRUE(all->FindBySeriesNum(false, QStringLiteral("1/2")));
  ASSERT_TRUE(all->GetRange(first, last));
  EXPECT_EQ(std::make_pair(first.SeriesNum, first.Date), std::make_pair(QStringLiteral("1/1"), EncodeDate(2024, 3, 1)));
  EXPECT_EQ(std::make_pair(last.SeriesNum, last.Date), std::make_pair(QStringLiteral("2/1"), EncodeDate(2024, 4, 10)));
  EXPECT_EQ(all->InvArtKey, s2);
  EXPECT_EQ(seRaised([&] { all->SetArtKind(plain + byStock + 100); }), spFa(SInvArtKindGone));
}

TEST_P(SheetPick, NextAndPreviousFollowTheSheetOrder) {
  struct Step {
    int kind;
    int from;
    bool next;
    int want;  // 0: none
  };
  const Step steps[] = {
      {plain, s1, true, s2},
      {plain, s2, true, s3},
      {plain, s3, true, s4},
      {plain, s4, true, 0},
      {plain, s4, false, s3},
      {plain, s2, false, s1},
      {plain, s1, false, 0},
      // Numbered by warehouse: one day and series, by warehouse code.
      {byStock, b12, true, b15},
      {byStock, b15, false, b12},
      {byStock, b15, true, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.from << (s.next ? " next" : " previous"));
    auto p = params(s.kind);
    ASSERT_TRUE(p->FindByKey(false, artOf(s.from)));
    const bool found = p->FindNeighbour(s.next);
    EXPECT_EQ(found, s.want != 0);
    EXPECT_EQ(p->InvArtKey, found ? s.want : s.from) << "a failed step leaves the sheet";
  }
  // Above, without warehouse numbering, s1 (warehouse 15) came before s2
  // (warehouse 12) by its number; numbered by warehouse it comes after.
  conn->execute(QStringLiteral("update _InvArtKinds set iak_NumberByStock = 1 where iak_Key = ?"), {DbValue(plain)});
  auto byCode = std::make_unique<TInvArtSelectParams>();
  byCode->SetArtKind(plain);
  byCode->AllDepts = true;
  byCode->SetFiscalYear(2);
  ASSERT_TRUE(byCode->FindByKey(false, artOf(s2)));
  ASSERT_TRUE(byCode->FindNeighbour(true));
  EXPECT_EQ(byCode->InvArtKey, s1) << "numbered by warehouse, 12 comes before 15";
  // No current sheet: nothing is read and nothing said.
  auto none = params(plain);
  EXPECT_EQ(seRaised([&] { none->FindNeighbour(true); }), QStringLiteral("<silent>"));
}

TEST_P(SheetPick, TheDialogOpensOnTheLastSheetAndRefusesWithItsMessages) {
  auto p = params(plain);
  p->StartAtLast = true;
  p->ArtDate = 0;
  TInvArtSelectDlg* d = dialog(*p);
  EXPECT_EQ(d->GetText(), spFa(SInvArtSelectCaption));
  EXPECT_EQ(d->lbl_InvArtKind->Caption(), QStringLiteral("(900)  issue"));
  EXPECT_EQ(d->Params().InvArtKey, s4) << "the last sheet of the current year";
  EXPECT_EQ(d->edt_ArtSeriesNum->GetText(), QStringLiteral("2/1"));
  EXPECT_EQ(d->edt_ArtKey_X->GetAsInteger(), artOf(s4));
  EXPECT_EQ(d->edt_ArtKey->GetAsInteger(), ArtKeyToBaseNum(artOf(s4)));
  const TSysInf& inf = app->SysInf();
  EXPECT_EQ(d->lbl_ArtRange->Caption(), spFa(SInvArtRangeText)
                                            .arg(QStringLiteral("1/1"), inf.DateToText(EncodeDate(2024, 3, 1)),
                                                 QStringLiteral("2/1"), inf.DateToText(EncodeDate(2024, 4, 10))));
  EXPECT_TRUE(d->btn_OK->Enabled());
  // Each search that fails says why, in the box and under the description.
  struct Miss {
    std::function<bool()> search;
    QString message;
  };
  const Miss misses[] = {
      {[&] {
         d->edt_ArtSeriesNum->SetText(QStringLiteral("7/7"));
         return d->SearchBySeriesNum(false);
       },
       spFa(SInvArtSeriesNumMissing).arg(QStringLiteral("7/7"))},
      {[&] {
         d->edt_ArtNum->SetAsInteger(77);
         return d->SearchByArtNum();
       },
       spFa(SInvArtArtNumMissing).arg(77)},
      {[&] {
         d->edt_ArtKey->SetAsInteger(78);
         return d->SearchByBaseNum();
       },
       spFa(SInvArtBaseNumMissing).arg(78)},
      {[&] {
         d->edt_ArtKey_X->SetAsInteger(79999);
         return d->SearchBySeqNum();
       },
       spFa(SInvArtSeqNumMissing).arg(79999)},
      {[&] {
         d->edt_ArtDate->SetDate(EncodeDate(2024, 3, 2));
         return d->SearchByDate();
       },
       spFa(SInvArtDateMissing).arg(inf.DateToText(EncodeDate(2024, 3, 2)))},
  };
  for (const Miss& m : misses) {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_FALSE(m.search());
    EXPECT_EQ(steps.Messages, QStringList{m.message});
    EXPECT_EQ(d->lbl_ArtDesc->Caption(), m.message);
    EXPECT_TRUE(d->NotFound);
  }
  // Closing on a failed search keeps the dialog open with its reason.
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    bool can = true;
    d->SetModalResult(mrOk);
    d->FormCloseQuery(d, can);
    EXPECT_FALSE(can);
    EXPECT_EQ(steps.Messages, QStringList{misses[4].message});
  }
  // A date outside the year is refused before any search.
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    d->edt_ArtDate->SetDate(EncodeDate(2025, 1, 10));
    EXPECT_FALSE(d->SearchByDate());
    EXPECT_EQ(steps.Messages,
              QStringList{spFa(SInvArtDateOutOfFY)
                              .arg(inf.DateToText(EncodeDate(2024, 1, 1)), inf.DateToText(EncodeDate(2024, 12, 31)))});
  }
  // A search that finds clears the failure; the date kind takes the last.
  d->cb_DateSrchKind->SetItemIndex(1);
  d->edt_ArtDate->SetDate(EncodeDate(2024, 3, 1));
  d->cb_DateSrchKindChange(d);
  EXPECT_FALSE(d->NotFound);
  EXPECT_EQ(d->Params().InvArtKey, s2);
  EXPECT_EQ(d->edt_ArtSeriesNum->GetText(), QStringLiteral("1/2"));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    d->btn_NextPrevClick(d->btn_Prev);
    EXPECT_EQ(d->Params().InvArtKey, s1);
    d->btn_NextPrevClick(d->btn_Prev);
    EXPECT_EQ(steps.Messages, QStringList{spFa(SInvArtNoPrev)});
  }
  bool can = true;
  d->FormCloseQuery(d, can);
  EXPECT_TRUE(can);
  // "ملاحظه برگه" browses from the typed series/number in the class's
  // editor; closed with OK, the editor's sheet becomes the choice.
  d->edt_ArtSeriesNum->SetText(QStringLiteral("1/3"));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    d->btn_DisplayArtClick(d);
  }
  EXPECT_EQ(d->Params().InvArtKey, s3);
  EXPECT_EQ(d->edt_ArtKey_X->GetAsInteger(), artOf(s3));
  EXPECT_EQ(d->edt_ArtNum->GetAsInteger(), 3);
}

TEST_P(SheetPick, AKindWithoutSheetsLeavesNothingToChoose) {
  const int empty = kind(905, false);
  auto p = params(empty);
  p->StartAtLast = true;
  TInvArtSelectDlg* d = dialog(*p);
  EXPECT_TRUE(d->NoSheets);
  EXPECT_EQ(d->lbl_ArtRange->Caption(), spFa(SNoInvArtInRange));
  for (TControl* c : std::initializer_list<TControl*>{d->btn_OK, d->btn_Next, d->btn_Prev, d->btn_DisplayArt,
                                                      d->edt_ArtSeriesNum, d->edt_ArtDate})
    EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
  EXPECT_EQ(seRaised([&] { d->CheckSelection(); }), spFa(SNoInvArtInRange));
  // The next year holds a sheet of the kind: choosing it fills the range.
  sheet(empty, EncodeDate(2025, 2, 1), 1, st12, 4, 4);
  d->cb_FY->SetItemIndex(3);
  d->cb_FYChange(d);
  EXPECT_FALSE(d->NoSheets);
  EXPECT_TRUE(d->btn_OK->Enabled());
  EXPECT_EQ(d->edt_ArtSeriesNum->GetText(), QStringLiteral("4/4"));
}

TEST_P(SheetPick, WithoutFacilities215And216TheYearAndTheDepartmentAreFixed) {
  withoutFacilities({215, 216});
  auto p = params(plain);
  p->ArtDate = EncodeDate(2025, 1, 10);
  p->StartAtLast = true;
  TInvArtSelectDlg* d = dialog(*p);
  EXPECT_FALSE(d->cb_FY->Enabled());
  EXPECT_FALSE(d->lbl_FY->Enabled());
  EXPECT_EQ(d->Params().FYStart, EncodeDate(2024, 1, 1));
  EXPECT_FALSE(d->Params().AllDepts);
  EXPECT_EQ(d->Params().Dept, kUserDept);
  EXPECT_FALSE(d->rb_AllDepts->Enabled());
  EXPECT_FALSE(d->cb_Depts->Enabled());
  EXPECT_EQ(d->Params().InvArtKey, s4);
  // Stepping passes the other department's sheet.
  ModalSteps steps;
  d->btn_NextPrevClick(d->btn_Prev);
  EXPECT_EQ(d->Params().InvArtKey, s2);
  // A statement written to read another department's sheets reads none:
  // the server confines it whatever the client asks.
  TReqQuery q(*app, QStringLiteral("iart_Key from nv_InvArts where art_Dept = ? or iart_Key = ?"),
              {qpInt(2), qpInt(s3)});
  EXPECT_FALSE(q.HasRow());
}

TEST_P(SheetPick, TheKindEntriesStandByMenuPositionAndOpenTheirSheets) {
  // The shipped kinds leave the menus; issue kinds: 900 in the item, 901 in the other kinds, 903 nowhere, 899
  // disabled; a receipt kind in the receipts' place.
  conn->execute(QStringLiteral("update _InvArtKinds set iak_PositionInMenu = 2"));
  conn->execute(QStringLiteral("update _InvPreArtKinds set ipak_PositionInMenu = 2"));
  conn->execute(QStringLiteral("update _InvArtKinds set iak_Name = 'plain', iak_PositionInMenu = 0 where iak_Key = ?"),
                {DbValue(plain)});
  conn->execute(
      QStringLiteral("update _InvArtKinds set iak_Name = 'by stock', iak_PositionInMenu = 1 where iak_Key = ?"),
      {DbValue(byStock)});
  conn->execute(QStringLiteral(
      "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_PositionInMenu, iak_TransKinds, "
      "iak_DefaultTransKind, iak_OppKinds) values (903, 'hidden', 1, 2, 5, 2, 6), (899, 'off', 1, 3, 5, 2, 6), "
      "(950, 'receipt', 0, 0, 1, 0, 6), (800, 'early', 1, 0, 5, 2, 6)"));
  // The receipts' editor is not in this program: without it the receipt
  // kinds get no entries; the issue editor stands in for it then.
  auto* main = Create<TMainForm>(nullptr);
  Finally freeMain{[main] { main->Free(); }};
  main->SetApp(app);
  RegisterInvMenuCommands(main);
  Finally unhook{[] { SetKindMenusRebuilder(nullptr); }};
  main->RebuildMenus();
  TMenuItem* newSheets = main->MenuItem(QStringLiteral("mi_NewInvArts"));
  ASSERT_NE(newSheets, nullptr);
  EXPECT_EQ(newSheets->Items(0)->Name(), QStringLiteral("mi_NewInvRcvArt_Other"));
  EXPECT_EQ(newSheets->Items(1)->Caption(), QStringLiteral("early"));
  RegisterInvArtFrameClass(0, GetInvArtFrameClass(1));
  Finally noReceipts{[] { RegisterInvArtFrameClass(0, {}); }};
  main->RebuildMenus();
  main->RebuildMenus();
  // The item's entries by caption, its own items by name, the first n.
  const auto entries = [&](const char* name, int n = 99) {
    QStringList out;
    TMenuItem* item = main->MenuItem(QString::fromLatin1(name));
    for (int i = 0; item && i < item->Count(); ++i) {
      TMenuItem* e = item->Items(i);
      out << (dynamic_cast<TInvMenuItem*>(e) ? e->Caption() : e->Name());
    }
    return out.mid(0, n).join(QLatin1Char('|')).toStdString();
  };
  EXPECT_EQ(entries("mi_NewInvArts", 5), "receipt|mi_NewInvRcvArt_Other|early|plain|mi_NewInvExtArt_Other");
  EXPECT_EQ(entries("mi_NewInvExtArt_Other"), "by stock|mi_NewInvExtArt_Custom");
  EXPECT_EQ(entries("mi_InvArts", 5), "receipt|mi_InvRcvArt_Other|early|plain|mi_InvExtArt_Other");
  EXPECT_EQ(entries("mi_InvExtArt_Other"), "by stock|mi_InvExtArt_Custom");
  // Without the request module's openers the request menus get none; with
  // them one entry per request kind.
  EXPECT_EQ(entries("mi_NewInvPreArt_Other"), "mi_NewInvPreArt_Custom");
  conn->execute(
      QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_PositionInMenu) values "
                     "(92, 'second', 1), (91, 'first', 0), (93, 'none', 2)"));
  std::vector<std::pair<bool, int>> requested;
  SetInvPreArtMenuOpener(true, [&](int k) { requested.push_back({true, k}); });
  SetInvPreArtMenuOpener(false, [&](int k) { requested.push_back({false, k}); });
  Finally noOpeners{[] {
    SetInvPreArtMenuOpener(true, nullptr);
    SetInvPreArtMenuOpener(false, nullptr);
  }};
  main->RebuildMenus();
  EXPECT_EQ(entries("mi_InvPreArts", 2), "first|mi_InvPreArt_Other");
  EXPECT_EQ(entries("mi_InvPreArt_Other"), "second|mi_InvPreArt_Custom");
  EXPECT_EQ(entries("mi_NewInvPreArts", 2), "first|mi_NewInvPreArt_Other");
  main->MenuItem(QStringLiteral("mi_InvPreArts"))->Items(0)->Click();
  const int first = conn->scalar(QStringLiteral("select ipak_Key from _InvPreArtKinds where ipak_Code = 91")).toInt();
  EXPECT_EQ(requested, (std::vector<std::pair<bool, int>>{{false, first}}));
  // The kinds' list rebuilds the menus when it opens: a new kind shows.
  conn->execute(
      QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_PositionInMenu, "
                     "iak_TransKinds, iak_DefaultTransKind, iak_OppKinds) values (910, 'new', 1, 0, 5, 2, 6)"));
  TInvArtKindsRepCDSFrame* list = OpenInvArtKindsList(1, -1);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(entries("mi_InvArts", 6), "receipt|mi_InvRcvArt_Other|early|plain|new|mi_InvExtArt_Other");
  // The existing entry opens the picker on the kind's last sheet of the
  // year; OK opens that sheet in its class's editor.
  TMenuItem* plainEntry = main->MenuItem(QStringLiteral("mi_InvArts"))->Items(3);
  ASSERT_EQ(plainEntry->Caption(), QStringLiteral("plain"));
  ModalSteps steps;
  QString shownSeriesNum;
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TInvArtSelectDlg*>(f);
    ASSERT_NE(d, nullptr);
    shownSeriesNum = d->edt_ArtSeriesNum->GetText();
    f->SetModalResult(mrOk);
  });
  plainEntry->Click();
  EXPECT_EQ(shownSeriesNum, QStringLiteral("2/1"));
  const auto editors = shown();
  ASSERT_EQ(editors.size(), 1u);
  EXPECT_EQ(sheetKeyOf(editors[0]), s4);
}

// Leaving an edited field looks it up, unless the focus goes to cancel: the
// user who types a number and then cancels sees no search and no message.
TEST_P(SheetPick, LeavingAnEditedFieldSearchesItExceptTowardsCancel) {
  struct Case {
    const char* towards;
    std::function<TWinControl*(TInvArtSelectDlg*)> target;
    bool searched;
  };
  const Case cases[] = {
      {"cancel", [](TInvArtSelectDlg* d) -> TWinControl* { return d->btn_Cancel; }, false},
      {"OK", [](TInvArtSelectDlg* d) -> TWinControl* { return d->btn_OK; }, true},
      {"the year list", [](TInvArtSelectDlg* d) -> TWinControl* { return d->cb_FY; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.towards);
    TInvArtSelectDlg* d = dialog(*params(plain));
    ASSERT_EQ(d->Params().InvArtKey, s1) << "the year's first sheet proposed";
    d->FocusChanged(d->edt_ArtSeriesNum);
    d->edt_ArtSeriesNum->SetText(QStringLiteral("2/1"));
    d->edt_ArtSeriesNum->setModified(true);
    d->FocusChanged(c.target(d));
    EXPECT_EQ(d->Params().InvArtKey, c.searched ? s4 : s1);
    EXPECT_EQ(d->edt_ArtSeriesNum->isModified(), !c.searched);
  }
}

}  // namespace

VIVUR_ACC_ROADS(SheetPick);
