// The conditions pages of the inventory reports' designed amount columns,
// on both backends, in process and over vivur-server, offscreen: what a
// page stores is read back by lxml as exactly the attributes that differ
// from no restriction (the root alone for the defaults), and reloads as
// the same choices; each frame's checks refuse with their message and
// leave the stored document as it was; the balance's page keeps its
// category and flag on an otherwise empty root; the request balance's page
// follows fields ending in "Pat"; a doctored kind list or an unreadable
// document reaches neither the page nor the report's SQL.
#include "inventory/reports/ui/tests/invbal/InvBalFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "designer/forms/ui/CompEdit.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/reports/ui/AggedInvParamsFrames.h"
#include "inventory/reports/ui/InvPreBalParamsFrame.h"
#include "inventory/reports/ui/InvRepDefDlgs.h"
#include "inventory/reports/ui/InvVQAggedParams.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdMetaData.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

namespace {

// Decodes the literal as UTF-8, which the Persian message texts need; a Latin-1 decoding would
// never equal the message a page raises.
QString cpFa(const char* s) { return QString::fromUtf8(s); }

// Runs f and returns the Message of the Exception it throws, or a null string when it throws none.
// Tests therefore read "not refused" as equality with QString(), and a refusal with an empty
// message would look the same. Exceptions of other types pass through to the test framework.
QString cpRefusal(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

// What lxml reads of a stored document: "root" the root's tag, "decl" the
// declaration's encoding, then the root's attributes.
QMap<QString, QString> lxmlRead(const QString& text) {
  QMap<QString, QString> out;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("conds.xml"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly))
    return out;
  // The bytes are UTF-8 to agree with the encoding named in the stored declaration; a QString
  // itself has no byte encoding for a parser to check.
  f.write(text.toUtf8());
  // Closing flushes the buffered text to disk before the other process opens the file.
  f.close();
  QProcess py;
  // Parsing happens in a separate Python process so that the result does not depend on the
  // TDOMDocument that wrote the text. With -c the path arrives as sys.argv[1], and the script
  // prints one "name, tab, value" line for the root, the declaration and each attribute.
  py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"),
                                                QStringLiteral("import sys\n"
                                                               "from lxml import etree\n"
                                                               "t = etree.parse(sys.argv[1])\n"
                                                               "r = t.getroot()\n"
                                                               "print('root\\t' + r.tag)\n"
                                                               "print('decl\\t' + (t.docinfo.encoding or ''))\n"
                                                               "for k, v in sorted(r.attrib.items()):\n"
                                                               "    print(k + '\\t' + v)\n"),
                                                path});
  // lxml raises on text that is not well formed, and the uncaught exception gives a non-zero exit
  // code. An emptied document, which save returns as an empty string, would fail here too, so
  // callers check for emptiness before they come to this function. The failure is non-fatal and
  // the caller goes on with an empty map.
  if (!py.waitForFinished(30000) || py.exitCode() != 0) {
    ADD_FAILURE() << "lxml: " << py.readAllStandardError().toStdString();
    return out;
  }
  for (const QString& line : QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    // Splitting at the first tab keeps a value whole whatever follows it, and requiring tab > 0
    // drops the empty piece after the last newline.
    const int tab = line.indexOf(QLatin1Char('\t'));
    if (tab > 0)
      out.insert(line.left(tab), line.mid(tab + 1));
  }
  return out;
}

// The attributes alone.
QMap<QString, QString> attrsOf(QMap<QString, QString> read) {
  // The map is taken by value, so the caller's copy keeps its root and decl entries.
  read.remove(QStringLiteral("root"));
  read.remove(QStringLiteral("decl"));
  return read;
}

// Joins the entries as "name=value" with blanks between. QMap iterates in key order, so the
// literals compared with this text must list their attributes alphabetically, for instance
// "Category=2 CondsActive=1 MatStCode=7".
std::string dumpMap(const QMap<QString, QString>& m) {
  QStringList parts;
  for (auto it = m.begin(); it != m.end(); ++it)
    parts << it.key() + QLatin1Char('=') + it.value();
  return parts.join(QLatin1Char(' ')).toStdString();
}

// A designed column-set cell bound to a field, and its stored document.
struct Cell {
  std::unique_ptr<TZpdMetaData> md;
  // Borrowed from md's row; it must not be used after md is freed.
  TZpdCell* cell = nullptr;
  Cell() {
    RegisterZpdMetaDataClasses();
    md.reset(Create<TZpdMetaData>(nullptr, false));
    md->AppendColumn();
    cell = md->Rows()->Add()->Cells()->Add();
  }
  // The metadata is freed through Free() and not by the smart pointer's delete, so ownership is
  // released first; otherwise the object would be destroyed twice.
  ~Cell() { md.release()->Free(); }
};

// Fixture for the page tests. SetUp adds document kinds to the database and creates the owner; a
// test then makes a Cell, gets a page through page(), changes its controls and calls save() to see
// the stored text.
class CondPages : public InvBalServed {
 protected:
  static void SetUpTestSuite() {
    InvBalServed::SetUpTestSuite();
    RegisterInvRepCeFrames();
  }
  void SetUp() override {
    InvBalServed::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that call, so it is checked
    // here before touching a database that may not be there.
    if (IsSkipped() || HasFatalFailure())
      return;
    // A receipt kind (901, the fixture's), an issue kind and a request kind.
    issueKind =
        insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (902, 'out', 1) returning iak_Key");
    preKind = insertKey("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (7, 'req') returning ipak_Key");
    // The second request kind makes "one request kind" a real subset. With a single kind listed,
    // checking it would mean every kind is checked, and then no InvPreArtKinds is stored. Its key
    // is not needed, so it is dropped.
    insertKey("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (8, 'other') returning ipak_Key");
    RequireStocksDD().RefreshStocksCache();
    // Passed as the owner of each page that page() creates, so tests do not free pages themselves.
    owner = Create<TComponent>(nullptr);
  }
  void TearDown() override {
    // Null when SetUp returned early. The pages go before the base class takes down what they were
    // built on.
    if (owner)
      owner->Free();
    owner = nullptr;
    InvBalServed::TearDown();
  }
  // The page loaded for a cell of the field from the stored text.
  template <class Page>
  Page* page(Cell& c, const char* field, const QString& stored = QString()) {
    auto* p = Create<Page>(owner, nullptr);
    load(p, c, field, stored);
    // The pointer stays with owner; a test may load the same page again but must not free it.
    return p;
  }
  template <class Page>
  void load(Page* p, Cell& c, const char* field, const QString& stored) {
    // The field name is set before loading because the page decides from the cell's field whether
    // it is active.
    c.cell->SetFieldName(QString::fromLatin1(field));
    TDOMDocument doc;
    // An empty text leaves the document without a root, which is how a column with no stored
    // conditions is presented. The result of loadXML is not checked, so unreadable text also
    // reaches the page, as whatever the document holds after the failed parse.
    if (!stored.isEmpty())
      doc.loadXML(stored);
    p->LoadFromComponent(&doc, c.cell);
  }
  // The page's save over a document holding `before`: the document's text
  // afterwards (empty when emptied).
  template <class Page>
  static QString save(Page* p, Cell& c, const QString& before = QStringLiteral("<_VQXML ArtStates=\"1\"/>")) {
    // By default the document being overwritten already carries ArtStates=1. A save that only
    // added to the old root would leave that attribute behind, and the tests expecting no
    // attributes or an exact set would notice it.
    TDOMDocument doc;
    doc.loadXML(before);
    p->SaveToComponent(&doc, c.cell);
    // An inactive page removes the root, which is reported as an empty string. A refusal is not
    // caught here and travels on to the caller, where cpRefusal can turn it into its message.
    return doc.documentElement().isNull() ? QString() : doc.xml();
  }
  // The keys of the listed kinds whose caption does not begin with `prefix`.
  static QString keysWithout(TCheckListBox* list, const QString& prefix) {
    // The keys are joined in list order, for instance "4,9" for kinds 4 and 9, and compared as
    // text with what the page stored, so the page has to write its keys in that order too. Which
    // items are checked plays no part.
    QStringList keys;
    for (int i = 0; i < list->Items()->Count(); ++i)
      if (!list->Items()->Strings(i).startsWith(prefix))
        keys << QString::number(LookupKeyOf(list->Items(), i));
    return keys.join(QLatin1Char(','));
  }
  // Returns the position in the list, not the key. A missing kind is recorded as a failure and
  // answered with 0, so that the caller still has an index to go on with.
  int keyOfKind(TCheckListBox* list, int key) {
    for (int i = 0; i < list->Items()->Count(); ++i)
      if (LookupKeyOf(list->Items(), i) == key)
        return i;
    ADD_FAILURE() << "kind " << key << " not listed";
    return 0;
  }

  TComponent* owner = nullptr;
  // Keys handed out by the database in SetUp. Expected values containing them are built at run
  // time and cannot be written as literals.
  int issueKind = 0, preKind = 0;
};

}  // namespace

// ---- the aggregated reports' page

TEST_P(CondPages, TheDefaultsOfAnAmountColumnStoreTheRootAlone) {
  Cell c;
  auto* p = page<TceAggedInvParamsFrame>(c, "itr_DebAmount_");
  EXPECT_TRUE(p->Active());
  const QString saved = save(p, c);
  EXPECT_TRUE(saved.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))) << saved.toStdString();
  const QMap<QString, QString> read = lxmlRead(saved);
  EXPECT_EQ(read.value(QStringLiteral("root")), QStringLiteral("_VQXML"));
  EXPECT_EQ(read.value(QStringLiteral("decl")), QStringLiteral("UTF-8"));
  EXPECT_TRUE(attrsOf(read).isEmpty()) << dumpMap(read);
  // The column reads as one without conditions.
  EXPECT_EQ(TIATColCond(saved).GetCondition(), QStringLiteral("(tr_Key is not null)"));
}

// Each row changes one thing on a fresh page, and the whole attribute map is compared, so a
// superfluous attribute fails as surely as a missing one. The saved text must then survive a
// reload and a second save unchanged.
TEST_P(CondPages, EachChoiceStoresExactlyItsAttributesAndReloadsAsChosen) {
  const struct Case {
    const char* what;
    std::function<void(TceAggedInvParamsFrame*, CondPages*)> choose;
    std::map<QString, QString> expected;  // "%nr" the kinds that are no receipt kinds
  } cases[] = {
      {"two classes",
       [](TceAggedInvParamsFrame* p, CondPages*) {
         // Items 2 to 7 are cleared, leaving items 0 and 1. The classes are stored as a bit mask,
         // so the value is 1 + 2 = 3.
         for (int i = 2; i < 8; ++i)
           p->ArtsFrame->clb_InvArtClasses->SetChecked(i, false);
       },
       {{"InvArtClasses", "3"}}},
      {"the issue kinds only",
       [](TceAggedInvParamsFrame* p, CondPages*) {
         // The box is set and its click handler then called directly, as a user's click would do
         // both. Afterwards the receipt kinds are unchecked and the remaining keys are stored.
         p->ArtsFrame->cb_AllRcvArtKinds->SetChecked(false);
         p->ArtsFrame->cb_AllRcvArtKindsClick(nullptr);
       },
       {{"InvArtKinds", "%nr"}}},
      {"a date range",
       [](TceAggedInvParamsFrame* p, CondPages*) {
         // Dates are day numbers and are stored as plain whole decimals.
         p->ArtsFrame->edt_StDate->SetDate(45000);
         p->ArtsFrame->edt_EndDate->SetDate(45010);
       },
       {{"StDate", "45000"}, {"EndDate", "45010"}}},
      {"one department",
       [](TceAggedInvParamsFrame* p, CondPages*) {
         // Item 0 is the first department listed; its key takes the place of %d in the expected
         // value below.
         p->ArtsFrame->rb_SingleDept->SetChecked(true);
         p->ArtsFrame->cb_Depts->SetItemIndex(0);
       },
       {{"SingleDept", "1"}, {"DeptNum", "%d"}}},
      {"drafts only",
       [](TceAggedInvParamsFrame* p, CondPages*) {
         // Items 0 to 2 are checked by default and item 3 is not, so clearing 1 and 2 leaves bit 0
         // alone, stored as 1.
         p->ArtsFrame->clb_ArtStateAcc->SetChecked(1, false);
         p->ArtsFrame->clb_ArtStateAcc->SetChecked(2, false);
       },
       {{"ArtStates", "1"}}},
      {"goods and centre codes",
       [](TceAggedInvParamsFrame* p, CondPages*) {
         // Codes are ordered as text, so "11" to "2" is a valid range. In the patterns the typed
         // wildcards are stored in their SQL LIKE form: * becomes % and ? becomes _.
         p->TransFrame->edt_MatStCode->SetCode(QStringLiteral("11"));
         p->TransFrame->edt_MatEndCode->SetCode(QStringLiteral("2"));
         p->TransFrame->edt_MatCodePat->SetCode(QStringLiteral("1*"));
         p->TransFrame->edt_ICCodePat->SetCode(QStringLiteral("3?"));
       },
       {{"MatStCode", "11"}, {"MatEndCode", "2"}, {"MatCodePat", "1%"}, {"ICCodePat", "3_"}}},
      {"receipts only",
       [](TceAggedInvParamsFrame* p, CondPages*) { p->TransFrame->TransKinds = 0x3F; },
       {{"InvTransKinds", "63"}}},
      {"lines without a batch, batch codes",
       [](TceAggedInvParamsFrame* p, CondPages*) {
         // Clearing item 0 leaves bit 1, stored as 2. The batch code range is stored alongside it
         // all the same.
         p->TransFrame->clb_BatchCtrl->SetChecked(0, false);
         p->TransFrame->edt_BatchStCode->SetCode(QStringLiteral("5"));
         p->TransFrame->edt_BatchEndCode->SetCode(QStringLiteral("9"));
       },
       {{"BatchCtrl", "2"}, {"BatchStCode", "5"}, {"BatchEndCode", "9"}}},
      {"one warehouse",
       [](TceAggedInvParamsFrame* p, CondPages* t) {
         p->TransFrame->rb_SingleStock->SetChecked(true);
         p->TransFrame->cb_Stocks->SetItemIndex(0);
         (void)t;
       },
       {{"SingleStock", "1"}, {"StockKey", "%s"}}},
      {"account and detail 5",
       [](TceAggedInvParamsFrame* p, CondPages*) {
         // Index 0 of these arrays is the account and index n is detail n, so CodePats[5] is
         // stored as Det5CodePat.
         p->AccDetsFrame->StCodes[0]->SetCode(QStringLiteral("101"));
         p->AccDetsFrame->EndCodes[0]->SetCode(QStringLiteral("109"));
         p->AccDetsFrame->CodePats[5]->SetCode(QStringLiteral("7*"));
       },
       {{"AccStCode", "101"}, {"AccEndCode", "109"}, {"Det5CodePat", "7%"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Cell c;
    auto* p = page<TceAggedInvParamsFrame>(c, "itr_CrePosPrice_");
    k.choose(p, this);
    const QString saved = save(p, c);
    std::map<QString, QString> want;
    // The pair is copied, so filling in the placeholders changes the copy and not the const table.
    for (auto [name, value] : k.expected) {
      value.replace(QStringLiteral("%nr"), keysWithout(p->ArtsFrame->clb_ArtKinds, TInvVQParams::BackArrowText()));
      value.replace(QStringLiteral("%d"), QString::number(LookupKeyOf(p->ArtsFrame->cb_Depts->Items(), 0)));
      // The warehouse placeholder is matched as a whole value, so the warehouse list is looked up
      // only for the case that needs it. Stored patterns such as "1%" end in a bare percent sign
      // and match none of the placeholders.
      if (value == QLatin1String("%s"))
        value = QString::number(LookupKeyOf(p->TransFrame->cb_Stocks->Items(), 0));
      want[name] = value;
    }
    const QMap<QString, QString> got = attrsOf(lxmlRead(saved));
    EXPECT_EQ(got.toStdMap(), want) << dumpMap(got);
    // Reloaded on a fresh page it is the same choice, stored the same.
    auto* again = page<TceAggedInvParamsFrame>(c, "itr_CrePosPrice_", saved);
    EXPECT_EQ(save(again, c), saved);
  }
}

// Checks the page against TIATColCond, the reader the report uses, instead of against attribute
// names: what is chosen on the controls must come back in the reader's fields.
TEST_P(CondPages, TheReportReadsWhatThePageStored) {
  Cell c;
  auto* p = page<TceAggedInvParamsFrame>(c, "itr_DebAmount_");
  // Clears bit 5 of the eight class bits, so the reader should see 255 - 32 = 223.
  p->ArtsFrame->clb_InvArtClasses->SetChecked(5, false);
  // Clears the issue kinds, the counterpart of cb_AllRcvArtKinds. The fixture's receipt kind must
  // remain in the list and issueKind must be gone.
  p->ArtsFrame->cb_AllExtArtKinds->SetChecked(false);
  p->ArtsFrame->cb_AllExtArtKindsClick(nullptr);
  p->ArtsFrame->edt_StDate->SetDate(45001);
  // Bit 40 does not fit in 32 bits, so a truncation anywhere between page and reader would lose
  // it.
  p->TransFrame->TransKinds = uint64_t(1) << 40;
  p->TransFrame->edt_ICStCode->SetCode(QStringLiteral("3"));
  p->AccDetsFrame->StCodes[2]->SetCode(QStringLiteral("20"));
  const TIATColCond read(save(p, c));
  EXPECT_EQ(read.InvArtClasses, 0xFF & ~(1 << 5));
  EXPECT_EQ(read.InvArtKinds, keysWithout(p->ArtsFrame->clb_ArtKinds, TInvVQParams::ForwardArrowText()));
  // The list is split before searching, because looking for key 1 in the plain text would also
  // find it inside 12.
  EXPECT_TRUE(read.InvArtKinds.split(QLatin1Char(',')).contains(QString::number(kind)));
  EXPECT_FALSE(read.InvArtKinds.split(QLatin1Char(',')).contains(QString::number(issueKind)));
  EXPECT_EQ(double(read.StDate), 45001.0);
  EXPECT_EQ(read.InvTransKinds, uint64_t(1) << 40);
  EXPECT_EQ(read.ICStCode, QStringLiteral("3"));
  // The page's arrays keep the account at index 0, while the reader's DetStCode holds details
  // only, so detail 2 is StCodes[2] on the page and DetStCode[1] here.
  EXPECT_EQ(read.DetStCode[1], QStringLiteral("20"));
  EXPECT_EQ(read.ArtStates, 0) << "the default states are not stored";
}

// A missing, zero or non-numeric InvTransKinds loads as all kinds, and all kinds are saved by
// leaving the attribute out. Other masks must come back digit for digit.
TEST_P(CondPages, TransactionKindsTravelAsASixtyFourBitDecimal) {
  const uint64_t high = ((uint64_t(1) << 52) - 1) & ~((uint64_t(1) << 32) - 1);  // kinds 32 to 51
  const struct {
    const char* stored;  // InvTransKinds on the root, null for none
    uint64_t loaded;
    const char* resaved;  // null: not stored
  } cases[] = {
      {nullptr, AllInvTransKinds, nullptr},
      {"0", AllInvTransKinds, nullptr},
      {"4503599627370495", AllInvTransKinds, nullptr},  // all 52
      {"4503595332403200", high, "4503595332403200"},   // 32..51: the high word alone
      {"4294967296", uint64_t(1) << 32, "4294967296"},
      {"1", 1, "1"},
      {"zz", AllInvTransKinds, nullptr},
  };
  // Ties the computed mask to the literal used in the table: 4503599627370495 - 4294967295 =
  // 4503595332403200.
  EXPECT_EQ(high, 4503595332403200ull);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.stored ? k.stored : "none");
    Cell c;
    const QString xml = k.stored ? QStringLiteral("<_VQXML InvTransKinds=\"%1\"/>").arg(QLatin1String(k.stored))
                                 : QStringLiteral("<_VQXML/>");
    auto* p = page<TceAggedInvParamsFrame>(c, "itr_DebAmount_", xml);
    EXPECT_EQ(p->TransFrame->TransKinds, k.loaded);
    const QMap<QString, QString> got = attrsOf(lxmlRead(save(p, c)));
    // value() gives a null string for an absent attribute, which is what a null resaved stands
    // for.
    EXPECT_EQ(got.value(QStringLiteral("InvTransKinds")), k.resaved ? QString::fromLatin1(k.resaved) : QString());
  }
}

// The document names only MatStCode. The lists it leaves out must load with their default checks,
// not as empty lists, which the page would refuse to save.
TEST_P(CondPages, MissingListsCheckEveryItemAndStatesTheFirstThree) {
  Cell c;
  auto* p = page<TceAggedInvParamsFrame>(c, "itr_DebAmount_", QStringLiteral("<_VQXML MatStCode=\"1\"/>"));
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(p->ArtsFrame->clb_InvArtClasses->Checked(i)) << i;
  for (int i = 0; i < p->ArtsFrame->clb_ArtKinds->Items()->Count(); ++i)
    EXPECT_TRUE(p->ArtsFrame->clb_ArtKinds->Checked(i)) << i;
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(p->ArtsFrame->clb_ArtStateAcc->Checked(i), i < 3) << i;
  EXPECT_FALSE(p->ArtsFrame->clb_ArtStateAcc->ItemEnabled(3)) << "final is never a choice";
  EXPECT_TRUE(p->TransFrame->clb_BatchCtrl->Checked(0));
  EXPECT_TRUE(p->TransFrame->clb_BatchCtrl->Checked(1));
  EXPECT_EQ(p->TransFrame->edt_MatStCode->GetCode(), QStringLiteral("1"));
}

TEST_P(CondPages, ADoctoredKindListIsDroppedByThePageAndTheReport) {
  Cell c;
  const QString doctored =
      QStringLiteral("<_VQXML InvArtKinds=\"%1) or (1=1,x'; drop table _Arts; --,%2\"/>").arg(kind).arg(issueKind);
  // Split at its commas the list has three pieces: the receipt key followed by ") or (1=1", the
  // piece with the drop statement, and the plain issue key. Only the last is an integer, so only
  // that kind ends up checked.
  auto* p = page<TceAggedInvParamsFrame>(c, "itr_DebAmount_", doctored);
  TCheckListBox* kinds = p->ArtsFrame->clb_ArtKinds;
  EXPECT_FALSE(kinds->Checked(keyOfKind(kinds, kind))) << "\"901) or (1=1\" is no key";
  EXPECT_TRUE(kinds->Checked(keyOfKind(kinds, issueKind)));
  // The list is written anew from the checked items, so the doctored text is not carried over into
  // the saved document.
  const QString saved = save(p, c);
  EXPECT_EQ(attrsOf(lxmlRead(saved)).value(QStringLiteral("InvArtKinds")), QString::number(issueKind));
  // The report's reader of the doctored text keeps its integers only.
  const QString cond = TIATColCond(doctored).GetCondition();
  EXPECT_FALSE(cond.contains(QLatin1String("drop"))) << cond.toStdString();
  EXPECT_FALSE(cond.contains(QLatin1String("1=1"))) << cond.toStdString();
  EXPECT_FALSE(cond.contains(QLatin1Char('\''))) << cond.toStdString();
}

TEST_P(CondPages, AnUnreadableDocumentReadsAsNoConditions) {
  Cell c;
  // Starting with a code loaded means the first pass also proves that a failed load clears what
  // the page showed before.
  auto* p = page<TceAggedInvParamsFrame>(c, "itr_DebAmount_", QStringLiteral("<_VQXML MatStCode=\"1\"/>"));
  // In turn: text cut off inside an attribute, a well-formed document with another root tag, and
  // no document at all. The same attribute under the wrong root must not be read.
  for (const char* text : {"<_VQXML MatStCode=", "<Other MatStCode=\"1\"/>", ""}) {
    SCOPED_TRACE(text);
    load(p, c, "itr_DebAmount_", QString::fromLatin1(text));
    EXPECT_TRUE(p->TransFrame->edt_MatStCode->GetCode().isEmpty());
    EXPECT_TRUE(attrsOf(lxmlRead(save(p, c))).isEmpty());
  }
}

TEST_P(CondPages, OnlyTheAmountFieldsTakeTheAggregatedConditions) {
  // The field name has to match exactly: without the closing underscore, or in other letter case,
  // it is not an amount field.
  const struct {
    const char* field;
    bool active;
  } cases[] = {{"itr_DebAmount_", true},
               {"itr_DebAmount", false},
               {"ITR_DEBAMOUNT_", false},
               {"itr_ExtInDev_", true},
               {"itr_CrePosSUAmount_", true},
               {"mat_Code", false},
               {"", false}};
  Cell c;
  auto* p = page<TceAggedInvParamsFrame>(c, "itr_DebAmount_");
  for (const auto& k : cases) {
    SCOPED_TRACE(k.field);
    load(p, c, k.field, QStringLiteral("<_VQXML MatStCode=\"1\"/>"));
    EXPECT_EQ(p->Active(), k.active);
    EXPECT_EQ(p->TransFrame->edt_MatStCode->Enabled(), k.active);
    // The save starts from a document that has a root, so an empty result means the inactive page
    // removed it and did not merely leave it alone.
    const QString saved = save(p, c);
    EXPECT_EQ(saved.isEmpty(), !k.active) << "an inactive page empties the document";
  }
}

// Each row breaks a single rule on an otherwise default page, so the message shows which check
// refused. The row that sets transaction bit 60 has a non-zero mask, but the bit lies outside the
// 52 known kinds and counts as none chosen.
TEST_P(CondPages, EachFrameRefusesWithItsMessageAndKeepsTheDocument) {
  const struct Case {
    std::function<void(TceAggedInvParamsFrame*)> spoil;
    QString message;
  } cases[] = {
      {[](TceAggedInvParamsFrame* p) {
         for (int i = 0; i < 8; ++i)
           p->ArtsFrame->clb_InvArtClasses->SetChecked(i, false);
       },
       cpFa(SAggNoArtClasses)},
      {[](TceAggedInvParamsFrame* p) {
         p->ArtsFrame->cb_AllArtKinds->SetChecked(false);
         p->ArtsFrame->cb_AllArtKindsClick(nullptr);
       },
       cpFa(SAggNoArtKinds)},
      {[](TceAggedInvParamsFrame* p) {
         for (int i = 0; i < 4; ++i)
           p->ArtsFrame->clb_ArtStateAcc->SetChecked(i, false);
       },
       cpFa(SAggNoArtStates)},
      {[](TceAggedInvParamsFrame* p) {
         p->ArtsFrame->edt_StDate->SetDate(45002);
         p->ArtsFrame->edt_EndDate->SetDate(45001);
       },
       cpFa(SAggBadDates)},
      {[](TceAggedInvParamsFrame* p) {
         // Index -1 means nothing is selected, so one department is asked for without naming it.
         p->ArtsFrame->rb_SingleDept->SetChecked(true);
         p->ArtsFrame->cb_Depts->SetItemIndex(-1);
       },
       cpFa(SAggNoDept)},
      {[](TceAggedInvParamsFrame* p) {
         p->TransFrame->edt_MatStCode->SetCode(QStringLiteral("2"));
         p->TransFrame->edt_MatEndCode->SetCode(QStringLiteral("10"));  // "2" sorts after "10"
       },
       cpFa(SAggBadMatCodes)},
      {[](TceAggedInvParamsFrame* p) {
         // Compared as text, "31" comes after "300", because the second characters already differ
         // and 1 follows 0.
         p->TransFrame->edt_ICStCode->SetCode(QStringLiteral("31"));
         p->TransFrame->edt_ICEndCode->SetCode(QStringLiteral("300"));
       },
       cpFa(SAggBadICCodes)},
      {[](TceAggedInvParamsFrame* p) { p->TransFrame->TransKinds = uint64_t(1) << 60; }, cpFa(SAggNoTransKinds)},
      {[](TceAggedInvParamsFrame* p) {
         p->TransFrame->clb_BatchCtrl->SetChecked(0, false);
         p->TransFrame->clb_BatchCtrl->SetChecked(1, false);
       },
       cpFa("هيچيك از رخدادهاي داراي بچ يا فاقد بچ انتخاب نشدهاند.")},
      {[](TceAggedInvParamsFrame* p) {
         // Batch codes compare as numbers, so 10 to 9 is refused; compared as text "10" would come
         // before "9" and the range would pass.
         p->TransFrame->edt_BatchStCode->SetCode(QStringLiteral("10"));
         p->TransFrame->edt_BatchEndCode->SetCode(QStringLiteral("9"));
       },
       cpFa(SAggBadBatchCodes)},
      {[](TceAggedInvParamsFrame* p) {
         p->TransFrame->rb_SingleStock->SetChecked(true);
         p->TransFrame->cb_Stocks->SetItemIndex(-1);
       },
       cpFa(SAggNoStock)},
      {[](TceAggedInvParamsFrame* p) {
         p->AccDetsFrame->StCodes[0]->SetCode(QStringLiteral("20"));
         p->AccDetsFrame->EndCodes[0]->SetCode(QStringLiteral("10"));
       },
       cpFa(SAggBadAccCodes)},
      {[](TceAggedInvParamsFrame* p) {
         // The index is also the detail number that appears in the message.
         p->AccDetsFrame->StCodes[3]->SetCode(QStringLiteral("9"));
         p->AccDetsFrame->EndCodes[3]->SetCode(QStringLiteral("8"));
       },
       cpFa("كد شروع تفصيلي 3 بايد كوچكتر يا مساوي كد خاتمه باشد.")},
  };
  // The attribute differs from anything a spoiled page holds, so its survival shows that the old
  // root was not touched.
  const QString before = QStringLiteral("<_VQXML MatCodePat=\"kept\"/>");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    Cell c;
    auto* p = page<TceAggedInvParamsFrame>(c, "itr_DebInHand_");
    cases[i].spoil(p);
    // The test keeps its own document in place of calling save(), because it has to look at the
    // document after the exception.
    TDOMDocument doc;
    doc.loadXML(before);
    EXPECT_EQ(cpRefusal([&] { p->SaveToComponent(&doc, c.cell); }), cases[i].message);
    EXPECT_EQ(doc.documentElement().xml(), before) << "a refused save changes nothing";
  }
  // Equal codes and dates are ranges of one.
  Cell c;
  auto* p = page<TceAggedInvParamsFrame>(c, "itr_DebInHand_");
  p->ArtsFrame->edt_StDate->SetDate(45002);
  p->ArtsFrame->edt_EndDate->SetDate(45002);
  p->AccDetsFrame->StCodes[1]->SetCode(QStringLiteral("5"));
  p->AccDetsFrame->EndCodes[1]->SetCode(QStringLiteral("5"));
  // Batch codes are numbers: 9 before 10.
  p->TransFrame->edt_BatchStCode->SetCode(QStringLiteral("9"));
  p->TransFrame->edt_BatchEndCode->SetCode(QStringLiteral("10"));
  EXPECT_EQ(cpRefusal([&] { save(p, c); }), QString());
}

// ---- the balance's page

TEST_P(CondPages, TheBalancePageStoresCategoryAndFlagOnAnEmptyRootWhenUnchecked) {
  Cell c;
  // Unlike the aggregated page, this one stores Category and CondsActive even at their defaults,
  // so an active page has at least these two attributes.
  auto* p = page<TceInvBalParamsFrame>(c, "bal_DebAmountPat");
  ASSERT_TRUE(p->Active());
  EXPECT_FALSE(p->cb_CondsActive->Checked());
  EXPECT_FALSE(p->TransFrame->Active()) << "the frames wait for the box";
  // The category lies outside the box's reach and can be chosen while the conditions are off.
  EXPECT_TRUE(p->rg_Category->Enabled());
  p->rg_Category->SetItemIndex(2);
  // Choices on the frames do not count while the box is unchecked.
  p->TransFrame->edt_MatStCode->SetCode(QStringLiteral("7"));
  QMap<QString, QString> got = attrsOf(lxmlRead(save(p, c)));
  EXPECT_EQ(dumpMap(got), "Category=2 CondsActive=0");

  p->cb_CondsActive->SetChecked(true);
  // The handler is what activates the frames once the box is checked. The code typed earlier is
  // still in its edit, so the next save stores MatStCode=7 without its being entered again.
  p->cb_CondsActiveClick(nullptr);
  EXPECT_TRUE(p->TransFrame->Active());
  const QString saved = save(p, c);
  got = attrsOf(lxmlRead(saved));
  EXPECT_EQ(dumpMap(got), "Category=2 CondsActive=1 MatStCode=7");
  const TIATColCond read(saved);
  EXPECT_EQ(read.Category, 2);
  EXPECT_TRUE(read.CondsActive);

  // Reloaded: the same choices.
  auto* again = page<TceInvBalParamsFrame>(c, "bal_DebAmountPat", saved);
  EXPECT_EQ(again->rg_Category->ItemIndex(), 2);
  EXPECT_TRUE(again->cb_CondsActive->Checked());
  EXPECT_EQ(again->TransFrame->edt_MatStCode->GetCode(), QStringLiteral("7"));
  EXPECT_EQ(save(again, c), saved);
}

TEST_P(CondPages, TheBalancePagesFollowFieldsEndingInPat) {
  // The suffix is compared with its letter case. "Pat" alone qualifies, while "Pat" in the middle
  // of the name does not.
  const struct {
    const char* field;
    bool active;
  } cases[] = {{"bal_DebAmountPat", true},  {"bal_PatAmount", false},
               {"bal_DebAmountPAT", false}, {"Pat", true},
               {"bal_DebAmount", false},    {"", false}};
  Cell c;
  auto* bal = page<TceInvBalParamsFrame>(c, "bal_DebAmountPat");
  // Both balance pages share one cell and must agree on each field; each load sets the field name
  // again before its page reads it.
  auto* pre = page<TceInvPreBalParamsFrame>(c, "bal_DebAmountPat");
  for (const auto& k : cases) {
    SCOPED_TRACE(k.field);
    load(bal, c, k.field, QString());
    load(pre, c, k.field, QString());
    EXPECT_EQ(bal->Active(), k.active);
    EXPECT_EQ(bal->cb_CondsActive->Enabled(), k.active);
    EXPECT_EQ(pre->Active(), k.active);
    EXPECT_EQ(pre->rg_Category->Enabled(), k.active);
    EXPECT_EQ(save(bal, c).isEmpty(), !k.active);
    EXPECT_EQ(save(pre, c).isEmpty(), !k.active);
  }
}

// ---- the request balance's page

TEST_P(CondPages, TheRequestBalancePageStoresItsTable) {
  const struct Case {
    const char* what;
    std::function<void(TceInvPreBalParamsFrame*)> choose;
    const char* expected;  // beside Category and CondsActive; %p the request kind
  } cases[] = {
      {"every list checked, no range", [](TceInvPreBalParamsFrame*) {}, ""},
      {"one request kind",
       [](TceInvPreBalParamsFrame* p) {
         // Checks the item whose caption is exactly "req" and clears the others, so a single key
         // is stored, without commas.
         for (int i = 0; i < p->clb_ArtKinds->Items()->Count(); ++i)
           p->clb_ArtKinds->SetChecked(i, p->clb_ArtKinds->Items()->Strings(i) == QLatin1String("req"));
       },
       "InvPreArtKinds=%p"},
      {"dates and a department",
       [](TceInvPreBalParamsFrame* p) {
         // Item 1 is the second department listed, and the %d below is filled from the same
         // position.
         p->edt_StDate->SetDate(45003);
         p->rb_SingleDept->SetChecked(true);
         p->cb_Depts->SetItemIndex(1);
       },
       "DeptNum=%d SingleDept=1 StDate=45003"},
      {"codes",
       [](TceInvPreBalParamsFrame* p) {
         // An end code without a start code is an open range and is accepted.
         p->edt_MatCodePat->SetCode(QStringLiteral("5*"));
         p->edt_ICEndCode->SetCode(QStringLiteral("9"));
       },
       "ICEndCode=9 MatCodePat=5%"},
      {"states, reservation, confirmation, batches",
       [](TceInvPreBalParamsFrame* p) {
         // With no state checked the mask 0 is stored, and it is not refused as an empty state
         // list is on the aggregated page.
         for (int i = 0; i < 3; ++i)
           p->clb_StateCtrl->SetChecked(i, false);
         // Each two-item list is a mask of 1 and 2: clearing item 1 leaves 1 for ReserveCtrl and
         // BatchCtrl, clearing item 0 leaves 2 for ConfirmedCtrl.
         p->clb_ReserveCtrl->SetChecked(1, false);
         p->clb_ConfirmedCtrl->SetChecked(0, false);
         p->clb_BatchCtrl->SetChecked(1, false);
         p->edt_BatchStCode->SetCode(QStringLiteral("4"));
       },
       "BatchCtrl=1 BatchStCode=4 ConfirmedCtrl=2 ReserveCtrl=1 StateCtrl=0"},
      {"transaction kinds", [](TceInvPreBalParamsFrame* p) { p->TransKinds = 0x41; }, "InvTransKinds=65"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Cell c;
    auto* p = page<TceInvPreBalParamsFrame>(c, "ipb_AmountPat");
    p->rg_Category->SetItemIndex(1);
    // The box must be on before the choices count; with it off the save would hold Category and
    // CondsActive only.
    p->cb_CondsActive->SetChecked(true);
    p->cb_CondsActiveClick(nullptr);
    k.choose(p);
    const QString saved = save(p, c);
    QString want = QString::fromUtf8(k.expected);
    want.replace(QStringLiteral("%p"), QString::number(preKind));
    want.replace(QStringLiteral("%d"), QString::number(LookupKeyOf(p->cb_Depts->Items(), 1)));
    QMap<QString, QString> got = attrsOf(lxmlRead(saved));
    // take() removes the two attributes common to all cases, so that the rest can be compared with
    // the row's own text.
    EXPECT_EQ(got.take(QStringLiteral("Category")), QStringLiteral("1"));
    EXPECT_EQ(got.take(QStringLiteral("CondsActive")), QStringLiteral("1"));
    EXPECT_EQ(dumpMap(got), want.toStdString());
    auto* again = page<TceInvPreBalParamsFrame>(c, "ipb_AmountPat", saved);
    EXPECT_EQ(save(again, c).toStdString(), saved.toStdString()) << "reloaded as chosen";
  }
}

TEST_P(CondPages, TheRequestBalancePageReadsDefaultsAndDropsDoctoredKinds) {
  Cell c;
  auto* p = page<TceInvPreBalParamsFrame>(
      c, "ipb_AmountPat",
      QStringLiteral("<_VQXML Category=\"2\" CondsActive=\"1\" InvPreArtKinds=\"%1 or 1=1\"/>").arg(preKind));
  EXPECT_EQ(p->TransKinds, DefaultInvPreTransKinds) << "no InvTransKinds is 0xFFFFFF";
  EXPECT_EQ(p->rg_Category->ItemIndex(), 2);
  EXPECT_TRUE(p->edt_MatStCode->Enabled());
  // The only entry is the request key followed by " or 1=1", which is no integer, so the kind is
  // not checked even though its key begins the text.
  EXPECT_FALSE(p->clb_ArtKinds->Checked(keyOfKind(p->clb_ArtKinds, preKind)));
  for (TCheckListBox* l : {p->clb_StateCtrl, p->clb_ReserveCtrl, p->clb_ConfirmedCtrl, p->clb_BatchCtrl})
    for (int i = 0; i < l->Items()->Count(); ++i)
      EXPECT_TRUE(l->Checked(i));
  // The batch range follows "with a batch"; the conditions follow the box.
  p->clb_BatchCtrl->SetChecked(0, false);
  // The handler is called by hand after the item is cleared, and it is what disables the batch
  // code edits.
  p->clb_BatchCtrlClickCheck(nullptr);
  EXPECT_FALSE(p->edt_BatchStCode->Enabled());
  p->cb_CondsActive->SetChecked(false);
  p->cb_CondsActiveClick(nullptr);
  EXPECT_FALSE(p->edt_MatStCode->Enabled());
  // The cleared batch item is not stored either, since the box is off by now.
  EXPECT_EQ(dumpMap(attrsOf(lxmlRead(save(p, c)))), "Category=2 CondsActive=0");
}

TEST_P(CondPages, TheRequestBalancePageRefusesWithItsMessages) {
  const struct Case {
    std::function<void(TceInvPreBalParamsFrame*)> spoil;
    QString message;
  } cases[] = {
      {[](TceInvPreBalParamsFrame* p) {
         p->cb_AllArtKinds->SetChecked(false);
         p->cb_AllArtKindsClick(nullptr);
       },
       cpFa(SPreBalNoArtKinds)},
      {[](TceInvPreBalParamsFrame* p) {
         p->edt_StDate->SetDate(45010);
         p->edt_EndDate->SetDate(45000);
       },
       cpFa(SAggBadDates)},
      {[](TceInvPreBalParamsFrame* p) { p->rb_SingleDept->SetChecked(true); }, cpFa(SAggNoDept)},
      {[](TceInvPreBalParamsFrame* p) {
         // Text order again: "5" comes after "41" because the first characters decide.
         p->edt_MatStCode->SetCode(QStringLiteral("5"));
         p->edt_MatEndCode->SetCode(QStringLiteral("41"));
       },
       cpFa(SAggBadMatCodes)},
      {[](TceInvPreBalParamsFrame* p) {
         // Cost centre style codes in the IC fields are compared as text as well, so "9" to "10"
         // is refused here although the same pair is valid for batch codes.
         p->edt_ICStCode->SetCode(QStringLiteral("9"));
         p->edt_ICEndCode->SetCode(QStringLiteral("10"));
       },
       cpFa(SAggBadICCodes)},
      {[](TceInvPreBalParamsFrame* p) { p->TransKinds = 0; }, cpFa(SAggNoTransKinds)},
      {[](TceInvPreBalParamsFrame* p) {
         p->clb_ReserveCtrl->SetChecked(0, false);
         p->clb_ReserveCtrl->SetChecked(1, false);
       },
       cpFa("هيچيك از رخدادهاي رزرو شده يا رزرو نشده انتخاب نشدهاند.")},
      {[](TceInvPreBalParamsFrame* p) {
         p->clb_ConfirmedCtrl->SetChecked(0, false);
         p->clb_ConfirmedCtrl->SetChecked(1, false);
       },
       cpFa("هيچيك از رخدادهاي تاييد شده يا تاييد نشده انتخاب نشدهاند.")},
      {[](TceInvPreBalParamsFrame* p) {
         p->clb_BatchCtrl->SetChecked(0, false);
         p->clb_BatchCtrl->SetChecked(1, false);
       },
       cpFa("هيچيك از رخدادهاي داراي بچ يا فاقد بچ انتخاب نشدهاند.")},
      {[](TceInvPreBalParamsFrame* p) {
         p->edt_BatchStCode->SetCode(QStringLiteral("7"));
         p->edt_BatchEndCode->SetCode(QStringLiteral("6"));
       },
       cpFa(SAggBadBatchCodes)},
  };
  const QString before = QStringLiteral("<_VQXML Category=\"1\"/>");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    Cell c;
    // The document is loaded with CondsActive=1 because the checks run only while the conditions
    // are on.
    auto* p = page<TceInvPreBalParamsFrame>(c, "ipb_AmountPat", QStringLiteral("<_VQXML CondsActive=\"1\"/>"));
    // No department is selected in any case, so the row that merely checks rb_SingleDept is enough
    // to provoke the department message. The other rows are unaffected while that button is off.
    p->cb_Depts->SetItemIndex(-1);
    cases[i].spoil(p);
    TDOMDocument doc;
    doc.loadXML(before);
    EXPECT_EQ(cpRefusal([&] { p->SaveToComponent(&doc, c.cell); }), cases[i].message);
    EXPECT_EQ(doc.documentElement().xml(), before);
  }
  // Every state left out is allowed, and the checks wait for the box.
  Cell c;
  auto* p = page<TceInvPreBalParamsFrame>(c, "ipb_AmountPat", QStringLiteral("<_VQXML CondsActive=\"1\"/>"));
  for (int i = 0; i < 3; ++i)
    p->clb_StateCtrl->SetChecked(i, false);
  EXPECT_EQ(cpRefusal([&] { save(p, c); }), QString());
  p->TransKinds = 0;
  // No transaction kinds would be refused with the box on. The click handler is not called here,
  // so the save must look at the box itself to decide whether to check.
  p->cb_CondsActive->SetChecked(false);
  EXPECT_EQ(cpRefusal([&] { save(p, c); }), QString());
}

// A TEST_P body runs only for a suite that has been instantiated with parameters, so without an
// instantiation for CondPages none of the tests above would run.
VIVUR_ACC_ROADS(CondPages);
