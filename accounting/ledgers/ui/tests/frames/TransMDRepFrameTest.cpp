// The report of every voucher line of one account with running sums, on
// both backends, in process and over HTTP: the lines are read a page at a
// time in ledger order, each page's running columns continue from the lines
// before it, the totals cover every line, a group account reaches exactly
// the codes under it, and stepping stops past the last account.
#include "LedgerReportFixture.h"
#include "ModalSteps.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"

namespace {

// The parameters and the print template are both built with this index, so the two stay tied to
// the same form.
constexpr int AccLinesFormIndex = 961;

// Master and line definitions read from the form text embedded below, so these tests do not depend
// on the application's own definitions. tr_FloatDeb, tr_FloatCre and tr_RemDebPos are selected as
// cast(null as money): the database delivers them empty, and the running sums that the tests
// compare have to be filled in after the read.
class TAccLinesDD_DM : public TDataModule {
 public:
  explicit TAccLinesDD_DM(TComponent* owner) : TDataModule(owner) {}
  QStringList DfmResources() const override {
    return {QStringLiteral(R"(object AccLinesDD_DM: TDataModule
  object dsd_AccBase: TDataSetDef
    DSName = 'AccTreeDS'
    TableName = '_Accs'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
      end
      item
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'acc_Code'
        AlwaysUsed = True
      end>
  end
  object dsd_Transes: TDataSetDef
    DSName = 'TransListDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Accs ac'
        JoinExp = 'ac.acc_Key = tr_AccKey'
        AlwaysJoint = True
      end>
    SuppressAutoMD = True
    MasterDataSetDef = dsd_AccBase
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_EffArtKey'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AccKey'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_Deb'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_Cre'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Num'
        JoinTableName = '_Arts'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_OwnerSW'
        JoinTableName = '_Arts'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_FloatDeb'
        SQLExpr = 'cast(null as money)'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_FloatCre'
        SQLExpr = 'cast(null as money)'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_RemDebPos'
        SQLExpr = 'cast(null as money)'
        AlwaysUsed = True
        ProviderFlags = []
      end>
  end
  object dd_AccBase: TDataDef
    _DataSetDef = dsd_AccBase
    DDId = 110
  end
end
)")};
  }
  // The lookup goes by object name, so the string here and the one in lines() must match the names
  // in the form text. The cast does not check the component's type.
  TDataDef* dd() const { return static_cast<TDataDef*>(FindComponent(QStringLiteral("dd_AccBase"))); }
  TDataSetDef* lines() const { return static_cast<TDataSetDef*>(FindComponent(QStringLiteral("dsd_Transes"))); }
};

// Parameters with an account as master. The frame and the print template both build this class, so
// the screen and print tests set their range in the same way.
class TAccLinesParams : public TTransMDRepParams {
 public:
  TAccLinesParams(TDataDef* dd, TDataSetDef* lines) : TTransMDRepParams(dd, lines, false, 30, AccLinesFormIndex) {}
  std::unique_ptr<TBaseMstParams> CreateMasterParams() override { return std::make_unique<TMstAccParams>(); }
  // The cast holds because CreateMasterParams() above creates a TMstAccParams; change one together
  // with the other.
  TMstAccParams& Acc() { return static_cast<TMstAccParams&>(MasterParams()); }
};

// The report frame under test. It supplies the parameters, refuses to open a dialog and exposes
// the shown lines through Rows() in the same shape that expected() returns.
class TAccLinesRep : public TTransMDRepCDSFrame {
 public:
  TAccLinesRep(TDataDef* dd, TDataSetDef* lines) : TTransMDRepCDSFrame(std::make_unique<TAccLinesParams>(dd, lines)) {}
  TAccLinesParams& P() const { return static_cast<TAccLinesParams&>(GetParams()); }
  void DoCreate() override {
    // Registered before the base class's creation step, so the frame is already known to DynCDS
    // while that step runs.
    DynCDS->RegisterFrame(this);
    TTransMDRepCDSFrame::DoCreate();
  }
  // The report runs here without its dialog.
  TReportDlg* CreateReportDlg() override { throw Exception(QStringLiteral("no dialog in this test")); }
  // Key 0 stands for no current account, so a closed master set can be asked without reading a
  // field.
  int GetCurrentAccKey() override { return DynCDS->Active() ? DynCDS->GetFieldInt(QStringLiteral("acc_Key")) : 0; }

  // Key, running debit and running credit of each line shown.
  using Row = TLineRow;
  std::vector<Row> Rows() { return ShownLineRows(LinesCDS()); }
};

// The print counterpart of TAccLinesRep: it walks a code range of masters instead of showing one.
class TAccLinesPrnTmpl : public TBaseTransMDRepPrnTmpl {
 public:
  TAccLinesPrnTmpl(TDataDef* dd, TDataSetDef* lines)
      : TBaseTransMDRepPrnTmpl(nullptr, AccLinesFormIndex, lines, dd), lines_(lines) {}
  using TBaseTransMDRepPrnTmpl::CreateParams;
  // Overriding this overload would hide the base class's others; the using line keeps them
  // reachable, and the print test calls CreateParams(nullptr).
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override {
    return std::make_unique<TAccLinesParams>(DynCDS->DataDef(), lines_);
  }
  // Params is dereferenced here, so the parameters must have been created before P() is called.
  TAccLinesParams& P() { return static_cast<TAccLinesParams&>(*Params); }

 private:
  // Kept because CreateParams() takes no arguments yet needs the line definition. The data module
  // owns the object, so it has to outlive the template.
  TDataSetDef* lines_;
};

}  // namespace

// Keeps the definitions and the frame that open() creates, so TearDown() can free them even when
// an assertion ends a test early.
class TransMDRepFrameTest : public LedgerReportTest {
 protected:
  void SetUp() override {
    LedgerReportTest::SetUp();
    // A fatal failure or a skip in the base SetUp() returns from that function alone, so it has to
    // be checked here. TearDown() still runs afterwards, with dm left null.
    if (HasFatalFailure() || IsSkipped())
      return;
    dm = Create<TAccLinesDD_DM>(nullptr);
  }
  void TearDown() override {
    // A static pointer outlives the test; clearing it keeps a later test from seeing this one's
    // window.
    TReportParams::MainWindow = nullptr;
    // The frame goes before the data module because it works on definitions that the module owns.
    if (frame)
      frame->Free();
    if (dm)
      dm->Free();
    LedgerReportTest::TearDown();
  }

  // Lines of account "2" on vouchers whose dates run against their keys,
  // several lines a voucher, debit and credit amounts that differ by line.
  void addManyLines(int count) {
    // The data makes key order differ from ledger order. With 37 vouchers on 11 dates, many share
    // a day and the number decides: voucher 0 gets number 100 on 5 April, voucher 4 gets 128 on 1
    // April. As 7 and 37 have no common factor, the numbers 100 to 136 each occur once.
    conn->beginTransaction();
    const int acc = Accs.at(QStringLiteral("2"));
    const int vouchers = 37;
    std::vector<int> arts;
    for (int v = 0; v < vouchers; ++v)
      arts.push_back(
          insertKey(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, "
                                   "art_State, art_OwnerSW) values (?, ?, ?, ?, 0, 1, 0)"),
                    {100 + (v * 7) % vouchers, 100 + v,
                     DbValue::fromDateTime(EncodeDate(2024, 4, 1) + double((vouchers - v) % 11)), D1},
                    "art_Key", "_Arts"));
    for (int i = 0; i < count; ++i) {
      const bool credit = i % 3 == 0;
      const qint64 amount = 10000LL * (1 + (i * 37) % 101) + i % 7;
      // The order value falls as i rises: with 1234 lines the first gets 1263616 and the last
      // 1024. Lines i and i + 37 share a voucher, and the one inserted later comes first in the
      // ledger.
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_TotalState, tr_Order, "
                                   "tr_Deb, tr_Cre) values (?, ?, 0, 0, ?, ?, ?)"),
                    {arts[size_t(i % vouchers)], acc, 1024 * (count - i),
                     DbValue(Currency::fromRaw(credit ? 0 : amount)), DbValue(Currency::fromRaw(credit ? amount : 0))});
    }
    conn->commit();
  }

  // The lines of the accounts whose codes start with the prefix (or of one
  // account), in ledger order, with their running sums, read straight from
  // the tables.
  std::vector<TAccLinesRep::Row> expected(const QString& where, const QVector<DbValue>& params) {
    // The condition is pasted in ahead of the dates, so its parameters must come first and the two
    // dates last. Both date bounds are inclusive; FY1404() - 1 is the last day of the range. The
    // closing tr_Key in the sort settles ties, without which the running sums could not be
    // compared line by line.
    auto cur = conn->query(
        QStringLiteral("select t.tr_Key, t.tr_Deb, t.tr_Cre from _Transes t inner join _Arts a on "
                       "t.tr_ArtKey = a.art_Key inner join _Accs c on c.acc_Key = t.tr_AccKey "
                       "where ") +
            where +
            QStringLiteral(" and a.art_OwnerSW = 0 and a.art_Date >= ? and a.art_Date <= ? order by a.art_Date, "
                           "a.art_OwnerSW, a.art_Num, t.tr_Order, t.tr_Key"),
        QVector<DbValue>(params) << DbValue::fromDateTime(FY1403()) << DbValue::fromDateTime(FY1404() - 1));
    return RunningLineRows(*cur);
  }

  // Runs the report for one account, on the test's own definitions unless others are given. Level
  // mode 0 is used for a single account, 2 for a group.
  TAccLinesRep* open(const QString& code, int levelMode, int pageSize, TDataDef* dd = nullptr,
                     TDataSetDef* lines = nullptr) {
    // The member is overwritten, so a test that opens a second report must free the first one
    // itself.
    frame = Create<TAccLinesRep>(dd ? dd : dm->dd(), lines ? lines : dm->lines());
    // Set before RunReport(), so that the first read already uses this page size.
    frame->LinesPageSize = pageSize;
    // The columns a form would show; the test definition reads them always.
    for (QString name : {"tr_FloatDeb", "tr_FloatCre", "tr_RemDebPos"})
      frame->DetDSD->UseField(name, nullptr, QString());
    TAccLinesParams& p = frame->P();
    p.ArtParams().SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
    TMstAccParams& m = p.Acc();
    m.SetAccKey(Accs.at(code));
    m.LevelMode = levelMode;
    // CreateReportDlg() throws, so a run that asked for the dialog would fail here rather than
    // wait for input.
    frame->RunReport(false, false);
    return frame;
  }

  TAccLinesDD_DM* dm = nullptr;
  TAccLinesRep* frame = nullptr;
};

TEST_P(TransMDRepFrameTest, EveryPageContinuesTheRunningSumsOfTheLinesBeforeIt) {
  addManyLines(1234);
  const auto all = expected(QStringLiteral("t.tr_AccKey = ?"), {Accs.at(QStringLiteral("2"))});
  // Also shows that account 2 has no other lines in the date range, which the fixed counts below
  // rely on.
  ASSERT_EQ(all.size(), 1234u);
  const int size = 100;
  TAccLinesRep* f = open(QStringLiteral("2"), 0, size);
  EXPECT_EQ(f->LinesCount(), 1234);
  // 1234 lines at 100 a page make twelve full pages and a thirteenth with 34.
  EXPECT_EQ(f->LinesPageCount(), 13);
  // The last running sums equal the totals, so this fails if the totals cover just the page shown.
  EXPECT_EQ(f->TotalDeb().raw(), all.back().floatDeb);
  EXPECT_EQ(f->TotalCre().raw(), all.back().floatCre);
  // The pages are visited out of order, with a jump forward and one back, so sums carried over
  // from the previously shown page would come out wrong.
  for (int page : {1, 3, 13, 2}) {
    f->GotoLinesPage(page);
    ASSERT_EQ(f->LinesPage(), page);
    const auto first = all.begin() + (page - 1) * size;
    const std::vector<TAccLinesRep::Row> want(first, std::min(first + size, all.end()));
    EXPECT_EQ(f->Rows(), want) << "page " << page;
  }
  // Past the last page: the last one.
  f->GotoLinesPage(99);
  EXPECT_EQ(f->LinesPage(), 13);
  EXPECT_EQ(f->Rows().size(), 34u);

  // The lines bar walks across pages: first, back over a page's start,
  // forward over its end, last.
  auto current = [f] { return f->LinesCDS()->GetFieldInt(QStringLiteral("tr_Key")); };
  f->btn_DetFirst->Click();
  EXPECT_EQ(f->LinesPage(), 1);
  EXPECT_EQ(current(), all[0].key);
  f->GotoLinesPage(2);
  f->LinesCDS()->First();
  // From the first line of page 2, one step back must land on the last line of page 1, index 99,
  // not on its first.
  f->btn_DetPrev->Click();
  EXPECT_EQ(f->LinesPage(), 1);
  EXPECT_EQ(current(), all[size - 1].key);
  f->btn_DetNext->Click();
  EXPECT_EQ(f->LinesPage(), 2);
  EXPECT_EQ(current(), all[size].key);
  // The running debit at index 100 still includes the hundred lines of page 1, so it does not
  // restart when the page is entered by stepping.
  EXPECT_EQ(f->LinesCDS()->GetFieldCurr(QStringLiteral("tr_FloatDeb")).raw(), all[size].floatDeb);
  f->btn_DetLast->Click();
  EXPECT_EQ(f->LinesPage(), 13);
  EXPECT_EQ(current(), all.back().key);
  // On the last line of the last page, a further step leaves the position where it is.
  f->btn_DetNext->Click();
  EXPECT_EQ(current(), all.back().key);
}

TEST_P(TransMDRepFrameTest, AGroupReachesTheCodesUnderItsOwnCodeOnly) {
  struct Case {
    const char* code;
    const char* prefix;
  };
  // "1_" holds a LIKE wildcard: it must not reach 101 or 102.
  for (const Case& c : {Case{"1", "1"}, Case{"1_", "1_"}}) {
    SCOPED_TRACE(c.code);
    const QString code = QString::fromLatin1(c.code);
    std::vector<TAccLinesRep::Row> want;
    // The underscore is escaped so that the reference query takes it literally: "1_" becomes the
    // pattern "1\_%", which matches 1_1 but not 101.
    for (const auto& r : expected(
             QStringLiteral("c.acc_Code like ? escape '\\'"),
             {QString::fromLatin1(c.prefix).replace(QStringLiteral("_"), QStringLiteral("\\_")) + QStringLiteral("%")}))
      want.push_back(r);
    // Two empty lists would compare equal, so the case must have lines to prove anything.
    ASSERT_FALSE(want.empty());
    TAccLinesRep* f = open(code, 2, 500);
    EXPECT_EQ(f->Rows(), want);
    EXPECT_EQ(f->LinesCount(), int(want.size()));
    // Cleared after freeing because the next case overwrites the pointer, and TearDown() would
    // otherwise free the last frame again.
    frame->Free();
    frame = nullptr;
  }
}

TEST_P(TransMDRepFrameTest, SteppingPastTheLastAccountKeepsTheReportAndSaysSo) {
  TAccLinesRep* f = open(QStringLiteral("2"), 0, 500);
  ModalSteps steps;
  // The answer is queued before the click, since the message opens and closes within it.
  steps.Answer(mrOk);
  // The step ends in EAbort after the message; the checks below show that the report stayed on
  // account 2.
  EXPECT_THROW(f->btn_NextPage->Click(), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], QStringLiteral("حساب \"بعدي\" وجود ندارد."));
  EXPECT_EQ(f->GetCurrentAccKey(), Accs.at(QStringLiteral("2")));
  // Back to the previous leaf account, with its own lines.
  f->btn_PrevPage->Click();
  const int prev = f->GetCurrentAccKey();
  EXPECT_NE(prev, Accs.at(QStringLiteral("2")));
  // Zero digits for children marks an account with no codes below it, so a group was not chosen as
  // the previous account.
  EXPECT_EQ(scalar(QStringLiteral("select acc_ChildrenDigitCount from _Accs where acc_Key = ?"), {prev}), 0);
  EXPECT_EQ(f->Rows(), expected(QStringLiteral("t.tr_AccKey = ?"), {prev}));
}

TEST_P(TransMDRepFrameTest, TheAccountDefinitionShowsTheLinesWithTheirRunningSumsAndHeader) {
  // The same frame, now on the application's own account definitions in place of the module above.
  TAccLinesRep* f = open(QStringLiteral("101"), 0, 500, AccTransDD_DM->dd_AccBase, AccTransDD_DM->dsd_Transes);
  const auto want = expected(QStringLiteral("t.tr_AccKey = ?"), {Accs.at(QStringLiteral("101"))});
  ASSERT_EQ(want.size(), 3u);
  EXPECT_EQ(f->Rows(), want);
  EXPECT_EQ(AccTransDD_DM->dd_AccBase->DDId, 110);
  EXPECT_EQ(AccTransDD_DM->dd_AccBase->XL_BaseLOName, QStringLiteral("OrvaATRAcc"));
  // Header values come from the frame's parameters.
  TVirtualField* note = AccTransDD_DM->dd_AccBase->VirtualFields()->FindByContentId(tmcCurrNote);
  ASSERT_NE(note, nullptr);
  QVariant v;
  // The handler is called directly, with the frame as the source of the parameters, and leaves its
  // answer in v.
  AccTransDD_DM->dd_AccBase->OnGetVDataInFrame(nullptr, f, note, v);
  EXPECT_EQ(v, QString::fromUtf8(SCurrNotConverted));
}

TEST_P(TransMDRepFrameTest, LineCommandsAnswerWithTheAccountOrStayUnanswered) {
  TAccLinesRep* f = open(QStringLiteral("101"), 0, 500);
  // Moves to the last line so that the TransKey checked below differs from the one a fresh report
  // would give.
  f->LinesCDS()->Last();
  const int line = f->LinesCDS()->GetFieldInt(QStringLiteral("tr_Key"));
  std::vector<TTransMDRepDrill> opened;
  // Sends a command straight to the frame's window procedure and returns the result; 0 means that
  // the frame did not answer.
  auto send = [&](unsigned msg) {
    TMessage m;
    m.Msg = msg;
    f->WndProc(m);
    return int(m.Result);
  };
  const int acc = Accs.at(QStringLiteral("101"));
  EXPECT_EQ(send(tmmAskAccKey), acc);
  EXPECT_EQ(send(tmmAskDetKey), 0);
  // No report registered for the message: the main window falls back.
  SetTransMDRepOpener(tmmAccTrans, nullptr);
  EXPECT_EQ(send(tmmAccTrans), 0);
  for (unsigned msg : {tmmAccTrans, tmmAccDetTrans, tmmDetTrans})
    SetTransMDRepOpener(msg, [&](const TTransMDRepDrill& d) { opened.push_back(d); });
  EXPECT_EQ(send(tmmAccTrans), 1);
  EXPECT_EQ(send(tmmAccDetTrans), 1);
  // This frame stands for no detail account.
  EXPECT_EQ(send(tmmDetTrans), 0);
  // The openers capture the local list by reference and are registered outside this test, so they
  // are removed before the first ASSERT can return early.
  for (unsigned msg : {tmmAccTrans, tmmAccDetTrans, tmmDetTrans})
    SetTransMDRepOpener(msg, nullptr);
  ASSERT_EQ(opened.size(), 2u);
  for (const TTransMDRepDrill& d : opened) {
    EXPECT_EQ(d.MasterKey, acc);
    EXPECT_EQ(d.TransKey, line);
    // The drill carries the address of the frame's own parameters, not a copy, so an opener may
    // use it only while the frame lives.
    EXPECT_EQ(d.ArtParams, &f->GetParams().ArtParams());
    EXPECT_EQ(d.DetFilter, f->GetParams().DetFilter());
  }
  // The last line, L6, has no detail.
  EXPECT_EQ(opened[1].DetKeys[0], 0);
}

TEST_P(TransMDRepFrameTest, APrintWalksTheCodeRangeWithEveryLineOfEachMaster) {
  auto* t = Create<TAccLinesPrnTmpl>(dm->dd(), dm->lines());
  struct Free {
    TAccLinesPrnTmpl* t;
    // Frees the template on each way out, including an ASSERT that returns early.
    ~Free() { t->Free(); }
  } guard{t};
  // Creates the parameters that P() dereferences on the next line.
  t->CreateParams(nullptr);
  TAccLinesParams& p = t->P();
  p.ArtParams().SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
  p.Acc().FromCode = QStringLiteral("101");
  p.Acc().ToCode = QStringLiteral("2");
  p.SetEachMasterInNewPage(true);
  p.SetResetPageNum(true);
  p.SetPrintEmptyMasters(false);
  t->PrepareQuery();
  t->PrepareTheReport(false);
  // The three choices set above must have reached the bands: a new page for each master, no detail
  // band for a master without lines, and page numbers that restart.
  EXPECT_TRUE(t->MasterBnd->ForceNewPage);
  EXPECT_FALSE(t->DetailBnd->PrintIfEmpty());
  EXPECT_TRUE(t->DetailFtrBnd->ZpdResetPageNum);
  // Each leaf account of the range in code order, with all its lines.
  QStringList masters;
  TDataSet* lines = t->LinesDataSet();
  ASSERT_NE(lines, nullptr);
  // The master is moved through the template's own methods, and the lines set fetched once before
  // the loop is expected to follow it to each account.
  for (t->DSFirst(t->DynCDS.get()); !t->DSEof(t->DynCDS.get()); t->DSNext(t->DynCDS.get())) {
    const int acc = t->DynCDS->GetFieldInt(QStringLiteral("acc_Key"));
    masters << t->DynCDS->GetFieldStr(QStringLiteral("acc_Code"));
    EXPECT_EQ(lines->RecordCount(), int(expected(QStringLiteral("t.tr_AccKey = ?"), {acc}).size())) << acc;
    // A master without lines must report no data, since empty masters are not to be printed.
    EXPECT_EQ(t->CheckHasData(), lines->RecordCount() > 0);
  }
  // On a string list this compares the whole first element: the first master must be exactly 101.
  EXPECT_TRUE(masters.startsWith(QStringLiteral("101")));
  EXPECT_TRUE(masters.contains(QStringLiteral("2"))) << masters.join(QLatin1Char(',')).toStdString();
  // Accounts 1 and 1_ are groups, so their codes must not turn up as masters beside the leaves.
  EXPECT_FALSE(masters.contains(QStringLiteral("1")));
  EXPECT_FALSE(masters.contains(QStringLiteral("1_")));
}

// A positive remainder is a credit. 25000 fills the credit field and gives kind 1; -7 gives debit
// 7, remainder 7 and kind 2; zero leaves both sides 0 with kind 0.
TEST(RemFields, SignedTowardsCreditAsTheFieldsWant) {
  struct Case {
    qint64 x;
    qint64 deb, cre, rem;
    int kind;
  };
  for (const Case& c : {Case{0, 0, 0, 0, 0}, Case{25000, 0, 25000, 25000, 1}, Case{-7, 7, 0, 7, 2}}) {
    TClientDataSet ds;
    for (const char* n : {"det_RemDeb", "det_RemCre", "det_Rem", "det_RemDebPositive", "det_RemCrePositive"})
      ds.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftBCD);
    ds.FieldDefs().Add(QStringLiteral("det_RemKind"), TFieldType::ftInteger);
    ds.CreateDataSet();
    ds.Append();
    // Called between Append() and Post(), while the record can still be written.
    SetDetRemFields(&ds, Currency::fromRaw(c.x));
    // The account fields are not there: nothing else is touched.
    SetAccRemFields(&ds, Currency::fromRaw(c.x));
    ds.Post();
    auto raw = [&](const char* n) { return ds.FieldByName(QString::fromLatin1(n))->AsCurrency().raw(); };
    EXPECT_EQ(raw("det_RemDeb"), c.deb) << c.x;
    EXPECT_EQ(raw("det_RemCre"), c.cre) << c.x;
    EXPECT_EQ(raw("det_Rem"), c.rem) << c.x;
    // Despite their names, the two Positive fields keep a sign: for -7 the debit one holds 7 and
    // the credit one -7.
    EXPECT_EQ(raw("det_RemDebPositive"), -c.x) << c.x;
    EXPECT_EQ(raw("det_RemCrePositive"), c.x) << c.x;
    EXPECT_EQ(ds.FieldByName(QStringLiteral("det_RemKind"))->AsInteger(), c.kind) << c.x;
  }
}

// The TEST_P cases need parameter values before they can run; RemFields is a plain TEST and runs
// once without them.
VIVUR_CDSFRAME_ROADS(TransMDRepFrameTest);
