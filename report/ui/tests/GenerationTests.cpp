// Which bands print in which order: the master loop, groups, sub-details,
// printing without data and the data-navigation hooks.
#include "report/ui/tests/ReportRig.h"

#include "platform/data/tests/FakeServer.h"

#include <gtest/gtest.h>

namespace {

// Title, detail and summary print their band's name; the group header its
// value, the footer the group's name of its last record.
struct GroupedRig : ReportRig {
  std::unique_ptr<TClientDataSet> ds;
  // Public so that a test can change the group after the rig has set it up.
  TBRGroup* group;
  explicit GroupedRig(const std::vector<std::pair<QString, int>>& rows) : ds(MakeRows(rows)) {
    report->SetDataSet(ds.get());
    text(band(rbTitle), QStringLiteral("title"));
    text(band(rbDetail), QString(), QStringLiteral("Rows.Name"));
    text(band(rbSummary), QStringLiteral("summary"));
    group = add<TBRGroup>(QStringLiteral("G"));
    group->Expression = QStringLiteral("Rows.Grp");
    text(group, QString(), QStringLiteral("'H' + Rows.Grp"));
    // A footer band is created on its own and belongs to the group only once SetFooterBand has
    // linked the two.
    TBRCustomBand* footer = band(rbGroupFooter);
    group->SetFooterBand(footer);
    // Reads the record that is current while the footer prints. This shows whether the data set
    // still stands on the closing group's last record or has already moved to the next group.
    text(footer, QString(), QStringLiteral("'F' + Rows.Grp + Rows.Name"));
  }
  // The printed texts in the order in which the run logged them.
  QStringList texts() const {
    QStringList out;
    for (const PrintRecord& r : log) out << r.Text;
    return out;
  }
};

TEST(Generation, GroupsOfThreeRecordsPrintInOrderWithTheLastRecordInTheFooter) {
  GroupedRig rig({{"A", 1}, {"A", 2}, {"B", 3}});
  rig.run();
  // "FAn2" is the telling entry: the change of group is noticed at n3, yet the footer shows group
  // A and its last name, n2. With the data set left on the new record it would read "FBn3".
  EXPECT_EQ(rig.texts(), (QStringList{"title", "HA", "n1", "n2", "FAn2", "HB", "n3", "FBn3", "summary"}));
}

TEST(Generation, NestedGroupsCloseInnerFirstAndOpenOuterFirst) {
  ReportRig rig;
  auto ds = MakeRows({{"A", 1}, {"A", 1}, {"A", 2}, {"B", 2}});
  rig.report->SetDataSet(ds.get());
  rig.text(rig.band(rbDetail), QString(), QStringLiteral("Rows.Name"));
  // Outer is added before Inner, and the test sets no other relation between the two groups.
  auto* outer = rig.add<TBRGroup>(QStringLiteral("Outer"));
  outer->Expression = QStringLiteral("Rows.Grp");
  auto* inner = rig.add<TBRGroup>(QStringLiteral("Inner"));
  inner->Expression = QStringLiteral("Rows.Amount");
  rig.text(outer, QStringLiteral("O+"));
  rig.text(inner, QStringLiteral("I+"));
  TBRCustomBand* of = rig.band(rbGroupFooter);
  TBRCustomBand* inf = rig.band(rbGroupFooter);
  outer->SetFooterBand(of);
  inner->SetFooterBand(inf);
  rig.text(of, QStringLiteral("O-"));
  rig.text(inf, QStringLiteral("I-"));
  rig.run();
  QStringList texts;
  for (const PrintRecord& r : rig.log) texts << r.Text;
  // Between n2 and n3 only Amount changes, from 1 to 2, so Inner alone closes and opens. Between
  // n3 and n4 Amount stays 2 while Grp goes from A to B: the outer change closes and reopens Inner
  // too, although its own value is the same.
  EXPECT_EQ(texts, (QStringList{"O+", "I+", "n1", "n2", "I-", "I+", "n3", "I-", "O-", "O+", "I+", "n4", "I-", "O-"}));
}

TEST(Generation, SubDetailsPrintAllTheirRecordsBeforeOrAfterEachMasterRecord) {
  const struct {
    bool before;
    QStringList expected;
  } cases[] = {
      {false, {"m1", "SH", "s1", "s2", "SF", "m2", "SH", "s1", "s2", "SF"}},
      {true, {"SH", "s1", "s2", "SF", "m1", "SH", "s1", "s2", "SF", "m2"}},
  };
  // The two sub-detail records are expected again for the second master record, so the sub-detail
  // has to start from its first record each time.
  for (const auto& c : cases) {
    ReportRig rig;
    auto master = MakeRows({{"A", 1}, {"A", 2}});
    auto detail = MakeRows({{"x", 5}, {"y", 6}}, QStringLiteral("Lines"));
    rig.report->SetDataSet(master.get());
    // COPY counts from 1, so characters from position 2, length 1, turn "n1" into "1" and the text
    // into "m1". The prefixes keep master and sub-detail records apart, as both sets name their
    // records n1 and n2.
    rig.text(rig.band(rbDetail), QString(), QStringLiteral("'m' + COPY(Rows.Name, 2, 1)"));
    auto* sub = rig.add<TBRSubDetail>(QStringLiteral("Sub"));
    sub->SetDataSet(detail.get());
    sub->SetPrintBefore(c.before);
    // Header and footer are switched on before HeaderBand() and FooterBand() are used as parents
    // below. Both move with the sub-detail when it prints before the master.
    sub->Bands()->SetHasHeader(true);
    sub->Bands()->SetHasFooter(true);
    rig.text(sub, QString(), QStringLiteral("'s' + COPY(Lines.Name, 2, 1)"));
    rig.text(sub->HeaderBand(), QStringLiteral("SH"));
    rig.text(sub->FooterBand(), QStringLiteral("SF"));
    rig.run();
    QStringList texts;
    for (const PrintRecord& r : rig.log) texts << r.Text;
    EXPECT_EQ(texts, c.expected) << "PrintBefore " << c.before;
  }
}

TEST(Generation, AnEmptyMasterPrintsItsBandsOnceOnlyWithPrintIfEmpty) {
  // The bands hold fixed texts, so they can print without a record. When printing is refused, the
  // title and summary stay away as well and no page is made.
  const struct {
    bool printIfEmpty;
    QStringList expected;
    int pages;
  } cases[] = {
      {true, {"title", "detail", "summary"}, 1},
      {false, {}, 0},
  };
  for (const auto& c : cases) {
    ReportRig rig;
    auto ds = MakeRows({});
    rig.report->SetDataSet(ds.get());
    rig.report->SetPrintIfEmpty(c.printIfEmpty);
    rig.text(rig.band(rbTitle), QStringLiteral("title"));
    rig.text(rig.band(rbDetail), QStringLiteral("detail"));
    rig.text(rig.band(rbSummary), QStringLiteral("summary"));
    rig.run();
    QStringList texts;
    for (const PrintRecord& r : rig.log) texts << r.Text;
    EXPECT_EQ(texts, c.expected) << c.printIfEmpty;
    EXPECT_EQ(rig.pages(), c.pages) << c.printIfEmpty;
  }
}

TEST(Generation, TheNavigationHooksReplaceTheDataSetsOwnMoves) {
  ReportRig rig;
  auto ds = MakeRows({{"A", 1}, {"A", 2}, {"A", 3}});
  rig.report->SetDataSet(ds.get());
  rig.text(rig.band(rbDetail), QString(), QStringLiteral("Rows.Name"));
  int nexts = 0;
  int scrolls = 0;
  ds->AfterScroll = [&](TDataSet*) { ++scrolls; };
  // The hook skips every second record: only the template's moves count.
  rig.report->DSNextHook = [&](TDataSet* d) {
    // The hook is called after n1, where it moves two records on to n3, and after n3, where the
    // move runs past the end and finishes the loop. That makes two calls and two printed records.
    ++nexts;
    const int before = scrolls;
    d->MoveBy(2);
    scrolls = before;
  };
  rig.run();
  QStringList texts;
  for (const PrintRecord& r : rig.log) texts << r.Text;
  EXPECT_EQ(texts, (QStringList{"n1", "n3"}));
  EXPECT_EQ(nexts, 2);
}

// The wait form's status line names the record that is printing, from the
// first record on, for the report's own loop and for a sub-detail's.
TEST(Generation, TheStatusTextNamesTheRecordWhileItPrints) {
  // In the sub-detail pass the report itself gets no data set, so the names come from the
  // sub-detail's loop alone.
  for (const bool sub : {false, true}) {
    SCOPED_TRACE(sub ? "sub-detail" : "report");
    ReportRig rig;
    auto ds = MakeRows({{"A", 1}, {"A", 2}, {"B", 3}});
    TBRCustomBand* band = nullptr;
    if (sub) {
      auto* s = rig.add<TBRSubDetail>(QStringLiteral("Sub"));
      s->SetDataSet(ds.get());
      s->SetZpdProgressOptions(ProgressOption(npoStatMsg));
      band = s;
    } else {
      rig.report->SetDataSet(ds.get());
      rig.report->SetZpdProgressOptions(ProgressOption(npoStatMsg));
      band = rig.band(rbDetail);
    }
    // The hook receives the data set whose loop is running, which is the same object in both
    // passes, and the message it fills becomes the status text.
    rig.report->ZpdGetStatMsg = [&](TDataSet* d, bool&, QString& msg) {
      EXPECT_EQ(d, ds.get());
      msg = d->FieldByName(QStringLiteral("Name"))->AsString();
    };
    QStringList shown;
    // The probe reads the status text from inside the band's printing. Reading it after the run
    // would miss a text that is set one record too late.
    auto* probe = Create<TCallPrintable>(rig.form);
    probe->SetParent(band);
    probe->OnPrint = [&] { shown << rig.report->BRPrinter()->StatusText(); };
    rig.run();
    EXPECT_EQ(shown, (QStringList{"n1", "n2", "n3"}));
  }
}

TEST(Generation, BeforePrintAnsweringFalseProducesNothing) {
  GroupedRig rig({{"A", 1}});
  rig.report->BeforePrint = [](TCustomBandReport*, bool& print) { print = false; };
  // CreateReport is called directly here, so the printer has to be made first.
  ASSERT_TRUE(rig.report->NewPrinter());
  rig.report->CreateReport(false);
  EXPECT_TRUE(rig.log.empty());
  // A refused run leaves the printer as it was before a run, Ready and not Finished, and the
  // report free for another.
  EXPECT_EQ(rig.report->BRPrinter()->Status(), TBRPrinterStatus::Ready);
  EXPECT_TRUE(rig.report->Available());
}

TEST(Generation, AnExceptionInTheRunClosesItAndKeepsThePagesMade) {
  GroupedRig rig({{"A", 1}, {"A", 2}, {"B", 3}});
  int details = 0;
  rig.report->FindBand(rbDetail)->BeforePrint = [&](TBRCustomBand*, bool&) {
    // The counter matches 3 exactly once, at the detail of n3, when both details of group A have
    // been printed.
    if (++details == 3) throw Exception(QStringLiteral("data failed"));
  };
  ASSERT_TRUE(rig.report->NewPrinter());
  EXPECT_THROW(rig.report->CreateReport(false), Exception);
  EXPECT_TRUE(rig.report->Available());
  // The run is closed as a finished one, and the page that was open when the exception came still
  // counts.
  EXPECT_EQ(rig.report->BRPrinter()->Status(), TBRPrinterStatus::Finished);
  EXPECT_EQ(rig.report->BRPrinter()->PageCount(), 1);
  // The report runs again as new.
  details = -100;
  // From -100 the counter only reaches -97 in this run, so the band hook doesn't throw again.
  rig.run();
  // Nine is the number of texts in one whole run of these records: title, two headers, three
  // details, two footers and the summary. A larger number would mean that texts of the broken run
  // were still in the log.
  EXPECT_EQ(rig.texts().size(), 9);
}

}  // namespace

namespace {

// An entry in the report's functions is matched to a query parameter by name. Its expression is
// evaluated and stored in the parameter's own type before the query is opened again.
TEST(Generation, QueryParametersNamedInTheFunctionsTakeTheirValuesByType) {
  ReportRig rig;
  // Declared before the data set that points to it, so it is destroyed after it.
  FakeServer server;
  server.AddOrder(1, QStringLiteral("a"), {});
  auto ds = std::make_unique<TClientDataSet>();
  ds->Name = QStringLiteral("Orders");
  ds->AppServer = &server;
  ds->ProviderName = QStringLiteral("Orders");
  // One parameter and its entry. A null entry defines none, and an invalid QVariant as the
  // expected value means that the parameter was given nothing.
  struct P {
    const char* name;
    TFieldType type;
    const char* entry;
    QVariant expected;
  };
  const std::vector<P> params = {
      {"Title", TFieldType::ftWideString, "'دفتر'", QStringLiteral("دفتر")},
      {"Year", TFieldType::ftInteger, "1402", 1402},
      {"Rate", TFieldType::ftFloat, "2.5", 2.5},
      {"Limit", TFieldType::ftCurrency, "12.5", QVariant::fromValue(Currency::fromDouble(12.5))},
      {"Open", TFieldType::ftBoolean, "1 = 1", true},
      {"From", TFieldType::ftDate, "'2024/03/01'", QVariant(EncodeDate(2024, 3, 1))},
      {"Mismatch", TFieldType::ftInteger, "'text'", QVariant()},  // left as it was
      {"Other", TFieldType::ftInteger, nullptr, QVariant()},      // no entry
  };
  for (const P& p : params) {
    ds->Params().CreateParam(p.type, QString::fromLatin1(p.name));
    // The entry is defined under the parameter's name in capitals, while the parameter keeps its
    // mixed case.
    if (p.entry) rig.report->Functions().DefineEntry(QString::fromLatin1(p.name).toUpper(), QString::fromUtf8(p.entry));
  }
  std::vector<QVariant> seen;
  // Records the parameter values just before each opening, which is when the query would use them.
  ds->BeforeOpen = [&](TDataSet* d) {
    auto* q = static_cast<TClientDataSet*>(d);
    for (int i = 0; i < q->Params().Count(); ++i) seen.push_back(q->Params()[i].Value);
  };
  ds->Open();
  // Drops the values of the opening above, which took place before the report knew the data set.
  seen.clear();
  rig.report->SetDataSet(ds.get());
  rig.text(rig.band(rbDetail), QString(), QStringLiteral("Orders.Customer"));
  rig.run();
  EXPECT_EQ(rig.bands(), QStringList{"DetailBand1 a"});
  // Eight values mean exactly one opening during the run: none would leave the list empty and two
  // would give sixteen. The loop below relies on this size.
  ASSERT_EQ(seen.size(), params.size()) << "the query is opened again";
  for (size_t i = 0; i < params.size(); ++i) EXPECT_EQ(seen[i], params[i].expected) << params[i].name;
}

}  // namespace
