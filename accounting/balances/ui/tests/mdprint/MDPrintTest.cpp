// The classified account balance prints on both backends, in process and
// over vivur-server: a two-level print of more masters than a packet held,
// each master with the accounts under it and the excluded masters left out
// of the PDF; the three-level print's levels and title; the free levels
// matched by the database's code match; a master order on a computed
// amount; the levels the dialogs show and pass on; the rights asked before
// any dialog.
#include "accounting/balances/ui/BalMDPrnDlg.h"
#include "accounting/balances/ui/BalMDPrnTmpl.h"
#include "accounting/balances/ui/BalMD_DD_DM.h"
#include "accounting/balances/ui/tests/BalanceBooks.h"
#include "accounting/balances/ui/tests/BalancePrintKit.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Provider.h"
#include "platform/data/ProviderStatements.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "server/VivURSrvDM.h"
#include "server/tests/CallerModule.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/ZpdPreviewFrame.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>

using balprint::bare;

namespace {

// The masters of a read classified print by code: their credit remainder,
// and the codes of the rows under each; marked masters apart.
struct Master {
  int64_t remCre = 0;
  QStringList children;
};

}  // namespace

class MDPrint : public balprint::PrintBooks<BalanceBooksTest> {
 protected:
  static void SetUpTestSuite() {
    RegisterBalanceMDModules();
    PrintBooks::SetUpTestSuite();
    RegisterBalanceMDPrints();
  }
  void SetUp() override {
    PrintBooks::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    app->SysInf().AccMainLevel = 1;
    // Reserves 3: twelve groups 301 to 312, each with one leaf (30101 ...)
    // whose credit is k times 10,000; more masters at level 2 than a packet
    // of ten.
    reserves = account({{"acc_num", 3}, {"acc_name", "ذخاير"}, {"acc_childrendigitcount", 2}});
    std::vector<Line> lines;
    for (int k = 1; k <= kGroups; ++k) {
      const int mid = account({{"acc_parentkey", reserves},
                               {"acc_num", k},
                               {"acc_name", u("ذخيره ") + name(k)},
                               {"acc_childrendigitcount", 2}});
      const int leaf = account({{"acc_parentkey", mid}, {"acc_num", 1}, {"acc_name", u("جزء ") + name(k)}});
      lines.push_back({leaf, 0, int64_t(k) * 10000});
      lines.push_back({cash, int64_t(k) * 10000, 0});
    }
    post(4, 1, lines);
  }
  // Words, not digits: one name is never a part of another.
  static QString name(int k) {
    static const char* const words[] = {"الف", "ب", "پ", "ت", "ث", "ج", "چ", "ح", "خ", "د", "ذ", "ر"};
    return u(words[k - 1]);
  }
  // The stored column set of a print: the title and the period over the
  // masters, each level's code, name and amounts.
  void columnSet(bool three, int cols8) {
    TDataDef* dd = BalanceMDDataDef(false, cols8, three ? 3 : 2);
    TComponent* m = dd->Owner();
    auto def = [m](const char* n) { return static_cast<TDataSetDef*>(m->FindComponent(QString::fromLatin1(n))); };
    const char* cre = cols8 ? "acc_RemCre5" : "acc_RemCre";
    const char* deb = cols8 ? "acc_RemDeb5" : "acc_RemDeb";
    const char* subCre = cols8 ? "acc_SumSubRemCre5" : "acc_SumSubRemCre";
    std::vector<balprint::Row> rows = {{"MasterHdrBnd", btHdr, def("dsd_AccBase"), {}, {107, 101, 110}},
                                       {"MasterBnd",
                                        btSubDet,
                                        def("dsd_AccBase"),
                                        {"acc_Code", "acc_Name", three ? subCre : deb, cre},
                                        {}},
                                       {"DetailBnd", btSubDet, def("dsd_AccDetail"), {"acc_Code", "acc_Name", three ? subCre : deb, cre}, {}}};
    if (three)
      rows.push_back({"SubDetailBnd", btSubDet, def("dsd_AccSubDetail"), {"acc_Code", "acc_Name", deb, cre}, {}});
    const int prnKind = cols8 ? (three ? Bal8MDDPrnKind : Bal8MDPrnKind) : (three ? Bal4MDDPrnKind : Bal4MDPrnKind);
    const int num = StoreColumnSet(*conn, prnKind, "TMDTemplate", balprint::ColumnSetDfm({25, 60, 30, 30}, rows));
    app->GetSettings()->SetUserMDDef(prnKind, num, false);
  }
  // The window's template of the kind with the dialog's content page set
  // and applied, as the user would.
  TBalMDPrnTmplBase* prepared(int kind, const std::function<void(TBalRowConds&)>& content) {
    TBalMDPrnTmplBase* t = CreateBalMDPrnTmpl(window, kind);
    TBalMDPrnDlgBase* d = CreateBalMDPrnDlg(window, kind);
    d->LoadSetup(window, t);
    TBalRowConds c;
    c.AppCtrl = 0;
    c.KeepZeroedSum = false;
    c.SetKey = -1;
    content(c);
    d->ContentFrame->WriteControls(c);
    d->CheckSetup();
    d->ApplySetup(t);
    d->Free();
    return t;
  }
  // Prints to a PDF file; the PDF's text.
  QString print(TBalMDPrnTmplBase* t, const char* file, int mode = PrnModePrint) {
    const QString pdf = balprint::pdfOf(t, file);
    TPrnTemplate* run = t;
    RunPrnTemplate(run, mode);
    EXPECT_EQ(run, t);
    return balprint::checkedText(pdf);
  }
  // The read masters (marked ones under "-" before their code) in order.
  static std::vector<std::pair<QString, Master>> masters(TBalMDPrnTmplBase* t, const char* remCre = "acc_RemCre") {
    std::vector<std::pair<QString, Master>> out;
    TDataSet* m = t->LevelDataSet(1);
    for (m->First(); !m->Eof(); m->Next()) {
      Master row;
      row.remCre = m->FieldByName(QLatin1String(remCre))->AsCurrency().raw();
      TDataSet* d = t->LevelDataSet(2);
      for (d->First(); !d->Eof(); d->Next())
        row.children << d->FieldByName(QStringLiteral("acc_Code"))->AsString();
      const bool marked = m->FieldByName(QStringLiteral("acc_Deleted"))->AsBoolean();
      out.emplace_back((marked ? QStringLiteral("-") : QString()) + m->FieldByName(QStringLiteral("acc_Code"))->AsString(),
                       row);
    }
    return out;
  }
  static const Master& find(const std::vector<std::pair<QString, Master>>& rows, const QString& code) {
    for (const auto& r : rows)
      if (r.first == code)
        return r.second;
    ADD_FAILURE() << "no master " << code.toStdString();
    static const Master none;
    return none;
  }
  static constexpr int kGroups = 12;
  int reserves = 0;
};

// Kind 7 from level 2: every level-2 group is a master; the twelve reserve
// groups, most of them past the first ten rows, each with its leaf and the
// leaf's credit; the groups without children are marked and left out of
// the PDF; the title names levels 2 and 3.
TEST_P(MDPrint, ATwoLevelPrintComputesEveryMasterAndLeavesOutTheExcluded) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  open(0);
  columnSet(false, 0);
  TBalMDPrnTmplBase* t = prepared(brkTwoLevelPrint, [](TBalRowConds& c) { c.TwoLevelStart = 2; });
  const QString text = bare(print(t, "md4.pdf"));
  const auto rows = masters(t);
  int shown = 0;
  for (const auto& [code, m] : rows) {
    if (code.startsWith(QLatin1Char('-'))) {
      // 101 to 103 and 201: no account under them.
      EXPECT_TRUE(m.children.isEmpty()) << code.toStdString();
      continue;
    }
    ++shown;
    ASSERT_TRUE(code.startsWith(QLatin1String("3"))) << code.toStdString();
    const int k = code.mid(1).toInt();
    EXPECT_EQ(m.remCre, int64_t(k) * 10000) << code.toStdString();
    EXPECT_EQ(m.children, QStringList{code + QStringLiteral("01")});
    EXPECT_TRUE(text.contains(bare(u("ذخيره ") + name(k)))) << k;
    EXPECT_TRUE(text.contains(bare(u("جزء ") + name(k)))) << k;
  }
  EXPECT_EQ(shown, kGroups);
  EXPECT_EQ(rows.size(), size_t(kGroups + 4));
  EXPECT_EQ(t->Title, u("تراز طبقه بندي شده از سطوح 2 و 3 حسابها"));
  EXPECT_TRUE(text.contains(bare(t->Title)));
  EXPECT_TRUE(text.contains(bare(window->ShownTexts().Period)));
  for (const char* absent : {"صندوق", "بانك", "واسط", "سرمايه اوليه"})
    EXPECT_FALSE(text.contains(bare(u(absent)))) << absent;
  t->Free();
}

// Kind 8 from level 1: reserves 3 over its groups over their leaves; the
// title names 1, 2, 3.
TEST_P(MDPrint, AThreeLevelPrintNestsTwoLevelsUnderEachMaster) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  open(0);
  columnSet(true, 0);
  TBalMDPrnTmplBase* t = prepared(brkThreeLevelPrint, [](TBalRowConds& c) { c.ThreeLevelStart = 1; });
  const QString text = bare(print(t, "mdd4.pdf"));
  EXPECT_EQ(t->Title, u("تراز طبقه بندي شده از سطوح 1 و 2 و 3 حسابها"));
  EXPECT_TRUE(text.contains(bare(t->Title)));
  const auto rows = masters(t);
  ASSERT_EQ(rows.size(), size_t(3));
  find(rows, QStringLiteral("-1"));
  find(rows, QStringLiteral("-2"));
  EXPECT_EQ(find(rows, QStringLiteral("3")).children.size(), kGroups);
  TDataSet* m = t->LevelDataSet(1);
  // Each group is followed by its leaf, whose name prints.
  TDataSet* mid = t->LevelDataSet(2);
  int leaves = 0;
  ASSERT_TRUE(m->Locate(QStringLiteral("acc_Code"), QStringLiteral("3"), {}));
  for (mid->First(); !mid->Eof(); mid->Next()) {
    TDataSet* sub = t->LevelDataSet(3);
    for (sub->First(); !sub->Eof(); sub->Next()) {
      ++leaves;
      EXPECT_EQ(sub->FieldByName(QStringLiteral("acc_Code"))->AsString(),
                mid->FieldByName(QStringLiteral("acc_Code"))->AsString() + QStringLiteral("01"));
    }
  }
  EXPECT_EQ(leaves, kGroups);
  EXPECT_TRUE(text.contains(bare(u("جزء ") + name(kGroups))));
  EXPECT_FALSE(text.contains(bare(u("صندوق"))));
  t->Free();
}

// Kind 8 on eight columns: the master totals every group under it, its
// sub-remainders are the groups' credit remainders, and each group keeps
// its own amount and its leaf's remainder. The walk over the groups once
// went back to the first group whenever a group's leaves were written, so
// that the master summed the second group eleven times over.
TEST_P(MDPrint, TheThreeLevelMasterTotalsEveryGroup) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  open(1);
  columnSet(true, 1);
  TBalMDPrnTmplBase* t = prepared(brkThreeLevelPrint, [](TBalRowConds& c) { c.ThreeLevelStart = 1; });
  const QString text = bare(print(t, "mddsum.pdf"));
  EXPECT_EQ(find(masters(t, "acc_RemCre5"), QStringLiteral("3")).remCre, int64_t(78) * 10000);
  TDataSet* m = t->LevelDataSet(1);
  ASSERT_TRUE(m->Locate(QStringLiteral("acc_Code"), QStringLiteral("3"), {}));
  EXPECT_EQ(m->FieldByName(QStringLiteral("acc_SumSubRemCre5"))->AsCurrency().raw(), int64_t(78) * 10000);
  TDataSet* mid = t->LevelDataSet(2);
  QStringList groups;
  for (mid->First(); !mid->Eof(); mid->Next()) {
    const QString code = mid->FieldByName(QStringLiteral("acc_Code"))->AsString();
    groups << code;
    const int64_t credit = int64_t(code.mid(1).toInt()) * 10000;
    EXPECT_EQ(mid->FieldByName(QStringLiteral("acc_RemCre5"))->AsCurrency().raw(), credit) << code.toStdString();
    EXPECT_EQ(mid->FieldByName(QStringLiteral("acc_SumSubRemCre5"))->AsCurrency().raw(), credit) << code.toStdString();
  }
  QStringList expected;
  for (int k = 1; k <= kGroups; ++k) {
    expected << QStringLiteral("3%1").arg(k, 2, 10, QLatin1Char('0'));
    EXPECT_TRUE(text.contains(bare(u("ذخيره ") + name(k)))) << k;
  }
  EXPECT_EQ(groups, expected);
  t->Free();
}

// Kind 9 with levels 1 and 3 on eight columns: each master is followed by
// the level-3 accounts whose code begins with its code (the database's
// zsf_CodeMatch), whatever lies between.
TEST_P(MDPrint, FreeLevelsMatchTheCodesOfTheSecondLevel) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  open(1);
  columnSet(false, 1);
  TBalMDPrnTmplBase* t = prepared(brkFreeLevelsPrint, [](TBalRowConds& c) {
    c.FirstLevel = 1;
    c.SecondLevel = 3;
  });
  EXPECT_EQ(t->Conds().DetailLevel, 3);
  const QString text = bare(print(t, "md8.pdf"));
  EXPECT_EQ(t->Title, u("تراز طبقه بندي شده از سطوح 1 و 3 حسابها"));
  const auto rows = masters(t, "acc_RemCre5");
  ASSERT_EQ(rows.size(), size_t(3));
  QStringList leaves;
  for (int k = 1; k <= kGroups; ++k)
    leaves << QStringLiteral("3%1").arg(k, 2, 10, QLatin1Char('0')) + QStringLiteral("01");
  EXPECT_EQ(find(rows, QStringLiteral("3")).children, leaves);
  EXPECT_EQ(find(rows, QStringLiteral("3")).remCre, int64_t(78) * 10000);
  EXPECT_TRUE(find(rows, QStringLiteral("-1")).children.isEmpty());
  EXPECT_TRUE(text.contains(bare(u("جزء ") + name(1))));
  EXPECT_FALSE(text.contains(bare(u("ذخيره ") + name(1))));
  t->Free();
}

// A master order on the credit remainder, which only the client computes:
// the masters come largest first, the server having been asked for the
// code order alone.
TEST_P(MDPrint, TheMastersFollowAnOrderOnAComputedAmount) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  open(0);
  columnSet(false, 0);
  TBalMDPrnTmplBase* t = CreateBalMDPrnTmpl(window, brkTwoLevelPrint);
  TBalMDConds c = t->Conds();
  c.MasterLevel = 2;
  c.AppCtrl = 0;
  c.KeepZeroedSum = false;
  c.MasterSort = QString::number(t->LevelDef(1)->IndexOfField(QStringLiteral("acc_RemCre")) + SortDescending);
  t->SetConditions(c);
  print(t, "mdsort.pdf");
  QStringList shown;
  for (const auto& [code, m] : masters(t))
    if (!code.startsWith(QLatin1Char('-')))
      shown << code;
  QStringList expected;
  for (int k = kGroups; k >= 1; --k)
    expected << QStringLiteral("3%1").arg(k, 2, 10, QLatin1Char('0'));
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(t->SortCaptions[0].isEmpty());
  t->Free();
}

// More masters than a page of them holds: with an order the server knows,
// they come a page at a time, each page computed as it is read and the
// rows under a whole page read at once (kind 7's children by their
// parent's key, kind 8's levels by theirs); an order on a computed amount
// reads them all first and orders them all. Either way every master is
// computed and prints its own amount on its own row, in the order asked,
// in far fewer statements than masters.
TEST_P(MDPrint, MoreMastersThanAPageAreAllComputedInFewStatements) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  constexpr int kMany = 230;
  auto label = [](const char* prefix, int k) {
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(k, 3, 10, QLatin1Char('0'));
  };
  // Reserves 4 over the groups 4001 ... 4230 (named G001 ...), each over
  // one account (M001 ...) over one leaf (L001 ...) credited 700 + k: the
  // groups are the masters of both kinds from level 2.
  const int top = account({{"acc_num", 4}, {"acc_name", u("اندوخته")}, {"acc_childrendigitcount", 3}});
  std::vector<Line> lines;
  for (int k = 1; k <= kMany; ++k) {
    const int group = account(
        {{"acc_parentkey", top}, {"acc_num", k}, {"acc_name", label("G", k)}, {"acc_childrendigitcount", 1}});
    const int mid =
        account({{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", label("M", k)}, {"acc_childrendigitcount", 1}});
    const int leaf = account({{"acc_parentkey", mid}, {"acc_num", 1}, {"acc_name", label("L", k)}});
    lines.push_back({leaf, 0, int64_t(700 + k) * 10000});
    lines.push_back({cash, int64_t(700 + k) * 10000, 0});
  }
  post(5, 1, lines);
  open(0);
  columnSet(false, 0);
  columnSet(true, 0);
  struct Case {
    const char* name;
    int kind;
    bool byRemainder, paged;
  };
  for (const Case& c : {Case{"three levels in code order", brkThreeLevelPrint, false, true},
                        Case{"three levels, largest remainder first", brkThreeLevelPrint, true, false},
                        Case{"two levels in code order", brkTwoLevelPrint, false, true}}) {
    SCOPED_TRACE(c.name);
    TBalMDPrnTmplBase* t = CreateBalMDPrnTmpl(window, c.kind);
    TBalMDConds conds = t->Conds();
    conds.MasterLevel = 2;
    conds.DetailLevel = 3;
    conds.AppCtrl = 0;
    conds.KeepZeroedSum = false;
    conds.MasterSort =
        c.byRemainder ? QString::number(t->LevelDef(1)->IndexOfField(QStringLiteral("acc_RemCre")) + SortDescending)
                      : QString();
    t->SetConditions(conds);
    EXPECT_EQ(t->PagedMasters(), c.paged);
    // Each group's credit remainder as its page was computed.
    std::map<int, int64_t> computed;
    int opened = 0;
    auto afterOpen = t->DynCDS->AfterOpen;
    t->DynCDS->AfterOpen = [&](TDataSet* ds) {
      afterOpen(ds);
      ++opened;
      static const QRegularExpression group(QStringLiteral("^4(\\d{3})$"));
      for (ds->First(); !ds->Eof(); ds->Next())
        if (const auto m = group.match(ds->FieldByName(QStringLiteral("acc_Code"))->AsString()); m.hasMatch()) {
          const int64_t raw = ds->FieldByName(QStringLiteral("acc_RemCre"))->AsCurrency().raw();
          EXPECT_EQ(raw, int64_t(700 + m.captured(1).toInt()) * 10000) << m.captured(0).toStdString();
          computed[m.captured(1).toInt()] = raw;
        }
      ds->First();
    };
    int requests = 0;
    t->DynCDS->OrvaBeforeGetRecords = [&](TOrvaCDS*, TDOMDocument&) { ++requests; };
    const int64_t before = ProviderReadStatements();
    const QString pdf = balprint::pdfOf(t, "mdpages.pdf");
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    ASSERT_EQ(run, t);
    const int64_t statements = ProviderReadStatements() - before;
    const int masters = t->DynCDS->GetTotalRecCount();
    EXPECT_GT(masters, TProviderDataSet::BatchKeyCount);
    EXPECT_EQ(opened > 1, c.paged) << opened << " page(s) opened";
    EXPECT_EQ(requests > 1, c.paged) << requests << " request(s)";
    EXPECT_LT(statements, masters / 10);
    EXPECT_EQ(computed.size(), size_t(kMany));
    // Each group's row as printed: its name, its code and its computed
    // amount (a print shows ten-thousandths as hundredths) on one line of
    // a page.
    balprint::checkedText(pdf);
    const int pages = int(cupsqueue::PdfPageTexts(pdf).size());
    static const QRegularExpression groupName(QStringLiteral("^G(\\d{3})$"));
    QStringList printed, expected;
    for (int page = 1; page <= pages; ++page) {
      const std::vector<cupsqueue::TPdfWord> words = cupsqueue::PdfWords(pdf, page);
      for (const cupsqueue::TPdfWord& w : words) {
        const QRegularExpressionMatch m = groupName.match(w.text);
        if (!m.hasMatch())
          continue;
        const int k = m.captured(1).toInt();
        printed << w.text;
        QStringList row;
        for (const cupsqueue::TPdfWord& o : words)
          if (std::abs(o.yMin - w.yMin) < 2)
            row << cupsqueue::BareText(o.text);
        EXPECT_TRUE(row.contains(QStringLiteral("4%1").arg(m.captured(1)))) << row.join(u' ').toStdString();
        EXPECT_TRUE(row.contains(QString::number(computed[k] / 10000) + QStringLiteral("/00")))
            << row.join(u' ').toStdString();
      }
    }
    for (int k = 1; k <= kMany; ++k)
      expected << label("G", c.byRemainder ? kMany + 1 - k : k);
    EXPECT_EQ(printed, expected);
    t->Free();
  }
}

// A preview from the window's print, then a print from the preview: the
// printed pages are the previewed ones, under the texts of the first read,
// though the conditions changed in between; closing the preview frees the
// template.
TEST_P(MDPrint, APrintFromThePreviewKeepsTheFirstTexts) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  RegisterZpdPreview();
  open(0);
  columnSet(false, 0);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TBalMDPrnDlgBase*>(f);
      ASSERT_NE(d, nullptr);
      TBalRowConds c;
      c.AppCtrl = 0;
      c.KeepZeroedSum = false;
      c.SetKey = -1;
      c.TwoLevelStart = 2;
      d->ContentFrame->WriteControls(c);
      d->btn_Preview->Click();
    });
    PrintBalMD(window, brkTwoLevelPrint);
  }
  auto preview = []() -> TZpdPreviewFrame* {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* p = dynamic_cast<TZpdPreviewFrame*>(w))
        return p;
    return nullptr;
  };
  TZpdPreviewFrame* p = nullptr;
  ASSERT_TRUE(balprint::waitUntil([&] { return (p = preview()) != nullptr; }));
  ASSERT_TRUE(balprint::waitUntil([&] { return p->PrintJob && p->PrintJob->Status() == TBRPrinterStatus::Finished; }));
  auto* t = dynamic_cast<TBalMDPrnTmplBase*>(p->GetReport()->Owner());
  ASSERT_NE(t, nullptr);
  QPointer<QWidget> alive(t);
  const QString title = t->Title;
  EXPECT_EQ(title, u("تراز طبقه بندي شده از سطوح 2 و 3 حسابها"));
  TBalMDConds c = t->Conds();
  c.MasterLevel = 1;
  c.DetailLevel = 2;
  t->SetConditions(c);
  const QString pdf = balprint::pdfOf(t, "mdpreview.pdf");
  p->btn_PrintClick(nullptr);
  const QString text = bare(balprint::checkedText(pdf));
  EXPECT_TRUE(text.contains(bare(title)));
  EXPECT_EQ(t->Title, title);
  for (int k = 1; k <= kGroups; ++k)
    EXPECT_TRUE(text.contains(bare(u("جزء ") + name(k)))) << k;
  p->Free();
  EXPECT_TRUE(balprint::waitUntil([&] { return alive.isNull(); }, 10000)) << "closing the preview frees the template";
}

// The dialogs: captions without a "چاپ " in front; kind 7 shows the stored
// first level and passes the level under it on, also when the window held
// a second level out of range; kind 9 brings two equal levels into order
// and refuses them the wrong way round; three levels from 18 at most.
TEST_P(MDPrint, TheDialogsShowAndPassTheLevelsOfTheirKind) {
  open(0);
  columnSet(false, 0);
  columnSet(true, 0);
  window->MDLevel = 3;
  window->MDDetLevel = 25;
  {
    TBalMDPrnTmplBase* t = CreateBalMDPrnTmpl(window, brkTwoLevelPrint);
    TBalMDPrnDlgBase* d = CreateBalMDPrnDlg(window, brkTwoLevelPrint);
    EXPECT_EQ(d->Caption(), BalanceReportKindName(brkTwoLevelPrint) + QStringLiteral(" - ") + BalanceColumnsName(0));
    EXPECT_FALSE(d->Caption().startsWith(u("چاپ چاپ")));
    d->LoadSetup(window, t);
    EXPECT_EQ(d->ContentFrame->edt_MDLevel->GetAsInteger(), 3);
    d->CheckSetup();
    d->ApplySetup(t);
    EXPECT_EQ(t->Conds().MasterLevel, 3);
    EXPECT_EQ(t->Conds().DetailLevel, 4);
    EXPECT_EQ(window->MDDetLevel, 4);
    d->Free();
    t->Free();
  }
  {
    window->MDLevel = 2;
    window->MDDetLevel = 2;
    TBalMDPrnTmplBase* t = CreateBalMDPrnTmpl(window, brkFreeLevelsPrint);
    TBalMDPrnDlgBase* d = CreateBalMDPrnDlg(window, brkFreeLevelsPrint);
    EXPECT_EQ(d->Caption(), u("چاپ تراز طبقه بندي شده از دو سطح دلخواه - چهار ستوني"));
    d->LoadSetup(window, t);
    EXPECT_EQ(d->ContentFrame->edt_FMDLevel1->GetAsInteger(), 2);
    EXPECT_EQ(d->ContentFrame->edt_FMDLevel2->GetAsInteger(), 3);
    d->ContentFrame->edt_FMDLevel1->SetAsInteger(4);
    d->ContentFrame->edt_FMDLevel2->SetAsInteger(3);
    try {
      d->CheckSetup();
      ADD_FAILURE() << "levels the wrong way round were accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), u(SBalBadLevelOrder));
    }
    d->Free();
    t->Free();
  }
  {
    window->MDDLevel = 19;
    TBalMDPrnTmplBase* t = CreateBalMDPrnTmpl(window, brkThreeLevelPrint);
    TBalMDPrnDlgBase* d = CreateBalMDPrnDlg(window, brkThreeLevelPrint);
    EXPECT_NE(dynamic_cast<TBalMDDPrnDlg*>(d), nullptr);
    EXPECT_EQ(d->SortFrames[2] != nullptr, true);
    d->LoadSetup(window, t);
    EXPECT_EQ(d->ContentFrame->edt_MDDLevel->GetAsInteger(), app->SysInf().AccMainLevel);
    d->Free();
    t->Free();
  }
}

// Without 237, 238 or 239 the print stops with one refusal, before any
// dialog; also from the window's list.
TEST_P(MDPrint, ARefusedRightStopsThePrintBeforeAnyDialog) {
  if (!isHttp() && geteuid() == 0)
    GTEST_SKIP() << "in process the tests run as root, who holds every right";
  open(0);
  struct Case {
    int denied, kind;
  } cases[] = {{FacBalPrint, brkTwoLevelPrint}, {FacBalMDPrint, brkFreeLevelsPrint}, {FacBalMDDPrint, brkThreeLevelPrint}};
  for (const Case& c : cases) {
    withoutRights({c.denied});
    {
      ModalSteps modal;
      modal.Answer(mrOk);
      EXPECT_THROW(CreateBalMDPrnTmpl(window, c.kind), EAbort) << c.kind;
      EXPECT_EQ(modal.Messages.size(), 1) << c.kind;
    }
    {
      ModalSteps modal;
      modal.Answer(mrOk);
      EXPECT_THROW(OpenBalanceItem(window, c.kind, true), EAbort) << c.kind;
      EXPECT_EQ(modal.Messages.size(), 1) << c.kind;
    }
  }
}

VIVUR_ACC_ROADS(MDPrint);
