// The inventory event list on both backends, in process and over
// vivur-server, on lines of sheets of two years, two departments and two
// series, two of them with one serial number: the rows an independent
// query gives, in the user's sort with the list's own order after it; the
// dialog's pages writing both frames into the line filter; Esc with marked
// rows keeping the list open; the picker's positioning by series/number
// and serial number; the many-line pickers; the row's sheet and voucher;
// the serial number used twice; the rights; the print to PDF with its
// conditions.
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"
#include "accounting/vouchers/ui/SingleArtFrame.h"
#include "admin/ShippedDefinitions.h"
#include "controls/ZfdBaseEdit.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/InvDocumentsServer.h"
#include "inventory/documents/ui/InvArtMissingDlgs.h"
#include "inventory/documents/ui/InvArtParamsFrames.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "inventory/documents/ui/InvTransParamsFrames.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "server/tests/RegisteredShipped.h"
#include "sheeteditor/SheetEditorFixture.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

#include <QFile>

namespace {

QString tlFa(const char* text) { return QString::fromUtf8(text); }

class TransList : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireStocksDD().RefreshStocksCache();
    // The voucher screen of a sheet's voucher, as the program registers it.
    RegisterSheetArtModules();
    TArtDispatcher::MainWindow = host;
    // s1 (1/1) and s4 (2/1) share serial A; s4 has B as well; s5 is of
    // the next year.
    a1 = lineKey(goodsLine(s1, 1, 2, 0, Currency(3)), "A");
    a4 = lineKey(goodsLine(s4, 1, 2, 0, Currency(4)), "A");
    b4 = lineKey(goodsLine(s4, 2, 2, 0, Currency(5)), "B");
    l5 = lineKey(goodsLine(s5, 1, 2, 0, Currency(6)), "");
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    TArtDispatcher::MainWindow = nullptr;
    SheetEditor::TearDown();
  }
  int lineKey(int transKey, const char* serial) {
    const int k =
        conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(transKey)})
            .toInt();
    if (*serial)
      conn->execute(QStringLiteral("update _InvTranses set itr_SerialNum = ? where itr_Key = ?"),
                    {DbValue(QString::fromLatin1(serial)), DbValue(k)});
    return k;
  }
  QList<int> keysOf(const QString& cond, const QString& order, const QVector<DbValue>& params = {}) {
    QList<int> out;
    auto cur = conn->query(
        QStringLiteral("select itr_Key from _InvTranses inner join _Arts on art_Key = itr_ArtKey inner join _InvArts "
                       "on iart_ArtKey = art_Key where ") +
            cond + QStringLiteral(" order by ") + order,
        params);
    while (cur->next())
      out << cur->value(0).toInt();
    return out;
  }
  static QList<int> column(TInvTransListCDSFrame* f, const char* name) {
    QList<int> out;
    TDataSet* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QString::fromLatin1(name))->AsInteger();
    return out;
  }
  // Parameters that restrict nothing, whatever the user's settings say.
  static void everything(TInvTransListParams& p) {
    TInvTransParams& f = *p.Filter;
    f.AllDepts = true;
    f.SingleFY = false;
    f.ProcessOpenning = false;
    f.FactoredCtrl = 0;
    f.HideNoRemains = f.HideSolds = false;
    f.MergeRets = f.MergeAdjPrices = f.MergeAdjAmounts = f.UseArtRangeInDiffs = false;
    f.CostAbsorbCtrl = 0;
    f.EstPriceCtrl = 15;
  }
  TInvTransListCDSFrame* list(const std::function<void(TInvTransListParams&)>& set, bool multi = true) {
    auto* f = Create<TInvTransListCDSFrame>(false, multi);
    frames.push_back(f);
    everything(f->ListParams());
    set(f->ListParams());
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  static void mark(TInvTransListCDSFrame* f, std::initializer_list<int> keys) {
    TDataSet* ds = f->DynCDS.get();
    for (int key : keys) {
      ASSERT_TRUE(ds->Locate(QStringLiteral("itr_Key"), key));
      f->dbg_List->SelectedRows()->Select(ds->GetBookmark(), true);
    }
  }
  // The picker run with the user's answer given by `act` on its frame.
  static void onPicker(ModalSteps& steps, std::function<void(TInvTransListCDSFrame*)> act) {
    steps.Then([act](TCustomForm* form) {
      auto* hostForm = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_NE(hostForm, nullptr);
      auto* l = dynamic_cast<TInvTransListCDSFrame*>(hostForm->Frame);
      ASSERT_NE(l, nullptr);
      act(l);
      if (form->ModalResult() == mrNone)
        form->SetModalResult(mrCancel);
    });
  }
  // The list's print to a PDF file of the name; the text of its pages.
  static void printToPdf(TInvTransListCDSFrame* f, const char* name, QString& pages) {
    TPrnTemplate* t = f->CreatePrnTemplate();
    ASSERT_NE(t, nullptr);
    f->PreparePrnTemplate(t);
    static_cast<TInvTransListPrnTmpl*>(t)->PrepareForPrint();
    const QString pdf = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(QLatin1String(name));
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    RunPrnTemplate(t, PrnModePrint);
    t->Free();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    pages = cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n'));
  }
  int a1 = 0, a4 = 0, b4 = 0, l5 = 0;
  std::vector<TChildFrame*> frames;
};

const char kListOrder[] = "art_Date, art_Num, itr_Order";

// Each choice lists what an independent query of the tables gives, in the
// list's order (date, voucher number, line order) or after the user's sort.
TEST_P(TransList, TheRowsAreTheIndependentQuerysInTheListsOrder) {
  const DbValue y2025 = DbValue::fromDateTime(EncodeDate(2025, 1, 1));
  TDataSetDef* dsd = RequireInvArtsDD().dsd_InvTransList;
  const int numAt = dsd->IndexOfField(QStringLiteral("iart_Num"));
  ASSERT_GE(numAt, 0);
  struct Case {
    const char* name;
    std::function<void(TInvTransListParams&)> set;
    QString cond, order;
    QVector<DbValue> params;
  } cases[] = {
      {"every line", [](TInvTransListParams&) {}, "1 = 1", kListOrder, {}},
      {"series 2 on",
       [](TInvTransListParams& p) { p.Filter->StSeriesNum = QStringLiteral("2/"); },
       "iart_Series >= 2",
       kListOrder,
       {}},
      {"the first department",
       [](TInvTransListParams& p) {
         p.Filter->AllDepts = false;
         p.Filter->Dept = 1;
       },
       "art_Dept = 1",
       kListOrder,
       {}},
      {"one year",
       [](TInvTransListParams& p) {
         p.Filter->SingleFY = true;
         p.Filter->FYDate = EncodeDate(2025, 1, 1);
       },
       "art_Date >= ?",
       kListOrder,
       {y2025}},
      {"returns only",
       [](TInvTransListParams& p) { p.Filter->TransKinds = uint64_t(1) << 12; },
       "itr_TransKind = 12",
       kListOrder,
       {}},
      {"the user's sort first",
       [numAt, dsd](TInvTransListParams& p) { p.SortDef->SetSortList(QString::number(numAt + SortDescending), dsd); },
       "1 = 1",
       QStringLiteral("iart_Num desc, ") + QLatin1String(kListOrder),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QList<int> expected = keysOf(c.cond, c.order, c.params);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(column(list(c.set), "itr_Key"), expected);
  }
}

// The dialog's pages: the sheets (form and range), the lines' content, the
// conditions and the sort; both frames save into the one line filter. Esc
// with marked rows keeps the list open, without marks closes it.
TEST_P(TransList, TheDialogFillsTheFilterAndEscKeepsMarkedRows) {
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TInvTransListDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), tlFa(SInvTransListCaption));
    QStringList pages;
    for (int i = 0; i < d->PageCtrl->PageCount(); ++i)
      pages << d->PageCtrl->Pages(i)->Caption();
    EXPECT_EQ(pages.mid(0, 3), QStringList({tlFa("برگهها"), tlFa("رخدادها"), tlFa("شرايط")}));
    d->RangeFrame->cb_FYs->SetItemIndex(d->RangeFrame->cb_FYs->Items()->Count() - 1);
    d->RangeFrame->rb_AllDepts->SetChecked(true);
    d->RangeFrame->edt_StSeriesNum->SetText(QStringLiteral("2/"));
    d->ContentFrame->edt_MatStCode->SetText(QStringLiteral("0107"));
    d->SetModalResult(mrOk);
  });
  TInvTransListCDSFrame* f = OpenInvTransList();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->ListParams().Filter->StSeriesNum, QStringLiteral("2/"));
  EXPECT_EQ(f->ListParams().Filter->MatStCode, QStringLiteral("0107"));
  EXPECT_EQ(column(f, "itr_Key"), keysOf(QStringLiteral("iart_Series >= 2"), QLatin1String(kListOrder)));

  mark(f, {a4});
  quint16 esc = 27;
  f->FrameKeyDown(esc, 0);
  QCoreApplication::processEvents();
  std::vector<TChildFrame*> open;
  host->FindFrames(open, &TInvTransListCDSFrame::StaticClassInfo(), QVariant());
  EXPECT_EQ(open.size(), 1u) << "marked rows keep it open";
  f->dbg_List->SelectedRows()->Clear();
  esc = 27;
  f->FrameKeyDown(esc, 0);
  for (int i = 0; i < 5; ++i)
    QCoreApplication::processEvents();
  open.clear();
  host->FindFrames(open, &TInvTransListCDSFrame::StaticClassInfo(), QVariant());
  EXPECT_TRUE(open.empty()) << "no marks: Esc closes";
  if (!open.empty())
    frames.push_back(f);
}

// The picker opens on the line of the series/number and the serial
// number, else on the series/number's first line, else on the serial
// number alone; without a match on the first row. Enter chooses.
TEST_P(TransList, ThePickerIsPositionedBySeriesNumberAndSerial) {
  struct Case {
    const char* seriesNum;
    const char* serial;
    int* expected;
  } cases[] = {
      {"2/1", "B", &b4},
      {"2/1", "Z", &a4},
      {"", "B", &b4},
      {"9/9", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.seriesNum) + " " + c.serial);
    TInvTransListParams p;
    everything(p);
    p.LocateSeriesNum = QString::fromLatin1(c.seriesNum);
    p.LocateSerialNum = QString::fromLatin1(c.serial);
    int first = 0;
    ModalSteps steps;
    onPicker(steps, [&first](TInvTransListCDSFrame* l) {
      EXPECT_TRUE(l->btn_Select->Visible());
      EXPECT_FALSE(l->btn_MultiPrice->Visible());
      TBookmark at = l->DynCDS->GetBookmark();
      l->DynCDS->First();
      first = l->DynCDS->FieldByName(QStringLiteral("itr_Key"))->AsInteger();
      l->DynCDS->GotoBookmark(at);
      quint16 enter = 13;
      l->FrameKeyDown(enter, 0);
    });
    int key = -1;
    Currency remain(7);
    ASSERT_TRUE(SelectInvTrans(key, remain, &p, false));
    EXPECT_EQ(key, c.expected ? *c.expected : first);
  }
  // An empty choice returns nothing, both outputs cleared.
  TInvTransListParams none;
  everything(none);
  none.Filter->StSeriesNum = QStringLiteral("9/");
  ModalSteps steps;
  onPicker(steps, [](TInvTransListCDSFrame* l) { l->btn_SelectClick(nullptr); });
  int key = 5;
  Currency remain(7);
  EXPECT_FALSE(SelectInvTrans(key, remain, &none, false));
  EXPECT_EQ(key, 0);
  EXPECT_EQ(remain, Currency());
}

// The many-line pickers give the marked lines in the list's order, the
// current line when none is marked; without a list they raise.
TEST_P(TransList, TheManyLinePickersGiveTheMarkedOrTheCurrentLine) {
  TInvTransListParams p;
  everything(p);
  QList<int> keys;
  {
    ModalSteps steps;
    onPicker(steps, [this](TInvTransListCDSFrame* l) {
      ASSERT_TRUE(l->DynCDS->Locate(QStringLiteral("itr_Key"), b4));
      l->btn_SelectClick(nullptr);
    });
    ASSERT_TRUE(DoSimpleMultiSelect(&keys, &p, false));
  }
  EXPECT_EQ(keys, QList<int>({b4}));
  QList<TTransInf> lines;
  {
    ModalSteps steps;
    onPicker(steps, [this](TInvTransListCDSFrame* l) {
      mark(l, {l5, a1});
      l->btn_SelectClick(nullptr);
    });
    ASSERT_TRUE(DoMultiSelect(&lines, &p, false));
  }
  QList<int> chosen;
  for (const TTransInf& t : lines)
    chosen << t.Key;
  EXPECT_EQ(chosen, QList<int>({a1, l5}));
  EXPECT_EQ(seRaised([&] { DoSimpleMultiSelect(nullptr, &p, false); }), tlFa(SInvTransNoKeyList));
  EXPECT_EQ(seRaised([&] { DoMultiSelect(nullptr, &p, false); }), tlFa(SInvTransNoInfList));
}

// The row's sheet opens in its editor and its voucher in the voucher
// screen; the calculated number follows the department choice.
TEST_P(TransList, TheRowOpensItsSheetAndItsVoucher) {
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  auto* f = list([](TInvTransListParams&) {});
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("itr_Key"), b4));
  const size_t before = shown().size();
  quint16 enter = 13;
  f->FrameKeyDown(enter, 0);
  ASSERT_EQ(shown().size(), before + 1);
  EXPECT_EQ(sheetKeyOf(shown().back()), s4);

  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("itr_Key"), b4));
  const int art = artOf(s4);
  f->mi_ViewArtClick(nullptr);
  bool voucher = false;
  for (QWidget* w : host->findChildren<QWidget*>())
    if (auto* a = dynamic_cast<TSingleArtFrame*>(w);
        a && a->DynCDS->Active() && a->DynCDS->FindField(QStringLiteral("art_Key")) &&
        a->DynCDS->FieldByName(QStringLiteral("art_Key"))->AsInteger() == art)
      voucher = true;
  EXPECT_TRUE(voucher) << "the row's voucher";

  for (bool allDepts : {true, false}) {
    SCOPED_TRACE(allDepts);
    auto* g = list([allDepts](TInvTransListParams& p) {
      p.Filter->AllDepts = allDepts;
      p.Filter->Dept = 1;
    });
    EXPECT_EQ(column(g, "art_CalcNum"), column(g, allDepts ? "art_Num" : "art_NumInDept"));
    EXPECT_FALSE(column(g, "art_CalcNum").isEmpty());
  }
}

// The serial numbers used on more than one listed line, once each; a
// range with one of them lists none.
TEST_P(TransList, ASerialUsedTwiceIsListedOnce) {
  auto* f = list([](TInvTransListParams&) {});
  const auto report = [&] {
    QStringList memo;
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TSerialNumMissingDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->btn_OKClick(nullptr);
      for (int i = 0; i < d->mem_Result->Lines()->Count(); ++i)
        memo << d->mem_Result->Lines()->Strings(i);
      form->SetModalResult(mrCancel);
    });
    f->mi_DuplicateListClick(nullptr);
    return memo;
  };
  EXPECT_EQ(report(), QStringList({QStringLiteral("A (تکراري)")}));
  f->ListParams().Filter->StSeriesNum = QStringLiteral("2/");
  EXPECT_EQ(report(), QStringList());
}

// The list needs 502, its print 503; without 378 the print is the
// quantities' column set (409).
TEST_P(TransList, TheListAndItsPrintNeedTheirFacilities) {
  EXPECT_EQ(TInvTransListParams::ReportKind(), InvTransListKind);
  auto* f = list([](TInvTransListParams&) {});
  TPrnTemplate* t = f->CreatePrnTemplate();
  ASSERT_NE(t, nullptr);
  f->PreparePrnTemplate(t);
  EXPECT_EQ(static_cast<TInvTransListPrnTmpl*>(t)->Params->Filter->AllDepts, true);
  t->Free();

  withoutFacilities({378});
  EXPECT_EQ(TInvTransListParams::ReportKind(), InvTransListNFKind);

  withoutFacilities({FacInvTransListPrint});
  {
    ModalSteps refused;
    refused.Answer(mrOk);
    bool aborted = false;
    try {
      f->CreatePrnTemplate()->Free();
    } catch (const EAbort&) {
      aborted = true;
    }
    EXPECT_TRUE(aborted);
  }

  withoutFacilities({FacInvTransList});
  {
    ModalSteps refused;
    refused.Answer(mrOk);
    EXPECT_NE(seRaised([] { OpenInvTransList(); }), QString());
  }
  auto* g = Create<TInvTransListCDSFrame>(false, true);
  frames.push_back(g);
  everything(g->ListParams());
  EXPECT_NE(seRaised([g] { g->PrepareReport(false); }), QString());
  EXPECT_FALSE(g->DynCDS->Active() && g->DynCDS->RecordCount() > 0) << "the server confines the read";
}

// Printed to PDF on the shipped column set: the chosen lines (their
// serial numbers), the user's conditions under their title.
TEST_P(TransList, ThePrintShowsTheRowsAndTheirConditions) {
  TRegisteredShipped shipped(
      {{"print designer", PrnDefShippedPrints}, {"inventory/documents", InvDocumentsShippedDefinitions}});
  {
    DbTransaction tr(*conn);
    ASSERT_FALSE(UpdateRegisteredShippedPrints(*conn).isEmpty());
    tr.commit();
  }
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  struct Restore {
    ~Restore() { SetPrnPageAnalyzer(nullptr); }
  } restore;
  const auto letters = [](const QString& s) { return cupsqueue::BareText(cupsqueue::PersianLetters(s)); };
  conn->execute(QStringLiteral("update _Mats set mat_Name = ? where mat_Key = ?"),
                {DbValue(tlFa("پيچ")), DbValue(mat)});
  app->GetSettings()->SetUserMDDef(InvTransListKind, 0, true);
  ASSERT_LT(app->GetSettings()->GetMDDefNum(InvTransListKind), 0) << "the shipped column set";
  auto* f = list([](TInvTransListParams& p) {
    TFilterCond* c = p.FilterDef->Conds()->Add();
    c->FieldName = QStringLiteral("itr_SerialNum");
    c->Operator = foEQ;
    c->CondStr = QStringLiteral("A");
    c->InfFieldDesc = tlFa("شماره سريال");
    c->InfStr = QStringLiteral("A");
  });
  ASSERT_EQ(column(f, "itr_Key"), QList<int>({a1, a4}));
  QString pages;
  ASSERT_NO_FATAL_FAILURE(printToPdf(f, "invtranslist", pages));
  const QString text = letters(pages);
  EXPECT_EQ(text.count(letters(tlFa("پيچ"))), 2) << text.toStdString();
  EXPECT_TRUE(text.contains(letters(tlFa(SInvTransListConds)))) << "their title: " << text.toStdString();
  EXPECT_TRUE(text.contains(letters(tlFa("شماره سريال")))) << "the conditions: " << text.toStdString();
}

// On a column set with the line's price and amount (stored for both
// kinds), the price prints for a user with 378 and stays empty without
// it; the line's key prints for both.
TEST_P(TransList, ThePriceColumnPrintsOnlyWithTheMonetaryFacility) {
  conn->execute(QStringLiteral("update _InvTranses set itr_Price = ? where itr_Key = ?"),
                {DbValue(Currency(7654)), DbValue(a1)});
  int columnSets[2] = {};
  const int kinds[2] = {InvTransListKind, InvTransListNFKind};
  // The user's choice of column set for each kind (a refresh of his
  // rights reads his settings again).
  const auto choose = [&] {
    for (int i = 0; i < 2; ++i)
      app->GetSettings()->SetUserMDDef(kinds[i], columnSets[i], false);
  };
  for (int i = 0; i < 2; ++i)
    columnSets[i] = StoreColumnSet(*conn, kinds[i], "TInvTransListPrnTmpl",
                                   SimpleColumnSetDfm(RequireInvArtsDD().dsd_InvTransList, 107,
                                                      {{"itr_Price", 50}, {"itr_Amount", 30}, {"itr_Key", 30}}));
  choose();
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  struct Restore {
    ~Restore() { SetPrnPageAnalyzer(nullptr); }
  } restore;
  for (const bool money : {true, false}) {
    SCOPED_TRACE(money ? "with 378" : "without 378");
    if (!money) {
      withoutFacilities({378});
      choose();
    }
    auto* f =
        list([](TInvTransListParams& p) { p.Filter->StSeriesNum = p.Filter->EndSeriesNum = QStringLiteral("1/1"); });
    QString text;
    ASSERT_NO_FATAL_FAILURE(printToPdf(f, "invtranslist378", text));
    EXPECT_EQ(text.contains(QStringLiteral("7,654")) || text.contains(QStringLiteral("7654")), money)
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::number(a1))) << text.toStdString();
  }
}

}  // namespace

VIVUR_ACC_ROADS(TransList);
