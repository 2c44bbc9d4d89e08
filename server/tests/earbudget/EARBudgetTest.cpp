// The exchange file's completion (234) within the call's budget, over HTTP
// on both backends: its lines count against MaxAnswerRows and what it
// answers against MaxAnswerMB as it builds them, the refusal carries the
// budget's text, and a refused call of 200,000 lines leaves the server's
// resident size where it was. In local mode there is no budget.
#include "accounting/vouchers/EARCompleter.h"
#include "server/ModuleSeam.h"
#include "platform/data/CallBudget.h"
#include "server/RemoteRequests.h"
#include "server/tests/ServerRequestsFixture.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace {

using namespace srvtest;

qint64 residentBytes() {
  long pages = 0, resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f)
    return 0;
  const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  return read == 2 ? qint64(resident) * sysconf(_SC_PAGESIZE) : 0;
}

class EARBudgetTest : public ServerRequestsTest {
 protected:
  std::unique_ptr<TServerModule> makeModule() override {
    auto m = ServerRequestsTest::makeModule();
    // The vouchers module's 234, as every server module gets it.
    AttachGeneralServerModule(QStringLiteral("vouchers"), static_cast<TOrvaVQSrvDM&>(*m));
    return m;
  }
  void SetUp() override {
    ServerRequestsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // One account with every property the completion answers, and a
    // detail related to it at each level: a line of the file takes some
    // 700 characters of completion.
    QString tags, tagValues;
    for (int t = 1; t <= 30; ++t) {
      tags += QStringLiteral(", acc_Tag%1").arg(t);
      tagValues += QStringLiteral(", %1").arg(1000 + t);
    }
    conn->execute(
        QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_OtherName, acc_GovDesc%1) "
                       "values (1, '1', 1, ?, ?, ?%2)")
            .arg(tags, tagValues),
        {DbValue(QStringLiteral("حساب جاري بانک ملت شعبه مرکزي")), DbValue(QStringLiteral("Current account")),
         DbValue(QStringLiteral("شرح حساب دولتي"))});
    const int acc = conn->scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = '1'")).toInt();
    for (int level = 1; level <= 5; ++level) {
      conn->execute(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_OtherName) "
                                   "values (?, ?, 1, ?, 'detail')"),
                    {DbValue(level), DbValue(QString::number(level * 10)),
                     DbValue(QStringLiteral("تفصيلي شماره %1 براي آزمون").arg(level))});
      conn->execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) select ?, det_Key, ? "
                                   "from _Dets where det_Code = ?"),
                    {DbValue(acc), DbValue(level), DbValue(QString::number(level * 10))});
    }
  }
  // A completion request of `count` lines, each with a description of
  // `descLength` characters.
  QString document(const Client& c, int count, int descLength = 8) const {
    const QString line = QStringLiteral(R"(<_FTrans Acc="1" Det1="10" Det2="20" Det3="30" Det4="40" Det5="50" )"
                                        R"(Deb="5" Desc="%1"/>)")
                             .arg(QString(descLength, QLatin1Char('d')));
    QString text = QStringLiteral(R"(<_RQST ReqNo="234" _Sid="%1" RootName="_VQXML"><_VQXML Dept="1">)").arg(c.Sid);
    text.reserve(text.size() + qsizetype(count) * line.size() + 32);
    for (int i = 0; i < count; ++i)
      text += line;
    return text + QStringLiteral("</_VQXML></_RQST>");
  }
  static Reply send(IAppServer& server, const QString& xml) {
    Reply r;
    const QVariant answer = server.AS_DataRequest(QString::fromLatin1(FreeCmdDPName), xml);
    r.ErrNo = LoadXMLReply(*r.Doc, answer, r.ErrStr);
    return r;
  }
  static int completedLines(const Reply& r) {
    int n = 0;
    for (const TDOMNode& line : r.Root().firstChild().childElements("_FTrans"))
      n += GetXMLAttrInt(line, QStringLiteral("DetKey5")) > 0 && GetXMLAttrInt(line, QStringLiteral("AccKey")) > 0;
    return n;
  }
};

// A budget of 100 lines and 400 kB (a completed line is some 1,100
// characters of UTF-16 text beside its description): the lines are counted
// as they are read, the file's own attributes and the completion's as they
// are built.
TEST_P(EARBudgetTest, TheLinesAndTheAnswerCountAgainstTheCallsBudget) {
  TEndpointConfig cfg = TestEndpoint::DefaultConfig();
  cfg.Limits.MaxAnswerRows = 100;
  cfg.Limits.MaxAnswerBytes = 400 * 1024;
  TServerCaller clerk;
  clerk.Uid = clerkToken().Uid;
  clerk.UserName = clerkToken().UserName;
  clerk.GroupIds = clerkToken().GroupIds;
  TestEndpoint small(
      clerk, [this]() -> std::unique_ptr<TServerModule> { return makeModule(); }, {}, cfg);
  auto server = small.Connect();
  const Client c{"HTTP, small budget", server.get(), login(*server), clerkNum};
  const QString tooMany = QString::fromUtf8(SAnswerTooManyRows).arg(100);
  const QString tooLarge = QString::fromUtf8(SAnswerTooLarge).arg(1);
  const struct {
    const char* what;
    int lines, descLength;
    QString refusal;
  } cases[] = {
      {"the lines the budget allows", 100, 8, {}},
      {"one line more", 101, 8, tooMany},
      {"the file's own part too large", 80, 3000, tooLarge},
      {"the completion makes it too large", 100, 1500, tooLarge},
      {"the same lines, fewer", 50, 1500, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const Reply r = send(*c.Server, document(c, k.lines, k.descLength));
    EXPECT_EQ(r.ErrStr, k.refusal);
    if (k.refusal.isEmpty())
      EXPECT_EQ(completedLines(r), k.lines);
    // In local mode no budget is open: the same document is answered whole.
    const Reply local = send(*clients[0].Server, document(clients[0], k.lines, k.descLength));
    ASSERT_EQ(local.ErrNo, 0) << local.ErrStr.toStdString();
    EXPECT_EQ(completedLines(local), k.lines);
  }
}

// 200,000 lines of some 85 bytes make an answer of over 250 MB: refused by
// the default budget (64 MB), and the memory the call took goes back.
TEST_P(EARBudgetTest, TwoHundredThousandLinesAreRefusedAndTheMemoryGoesBack) {
  const Client& c = clients[1];
  // A completion of a few lines first: the server module, its connection
  // and caches are made before the first measure.
  ASSERT_EQ(send(*c.Server, document(c, 50)).ErrNo, 0);
  const QString big = document(c, 200000);
  malloc_trim(0);
  const qint64 before = residentBytes();
  const Reply r = send(*c.Server, big);
  // The test's client shares the process: what its own buffers left in the
  // allocator's free lists goes back first, so what stays is what the call
  // kept alive. The server's connection thread lets the request go after
  // its answer is on its way, on a loaded machine a while after the client
  // has read it: the measure is taken again, a little later each time, for
  // up to some seconds, until it is within the bound. An answer the call
  // kept never goes back and still fails.
  qint64 after = 0;
  for (int wait = 0; wait < 60; ++wait) {
    malloc_trim(0);
    after = residentBytes();
    if (double(after) <= 1.5 * double(before))
      break;
    usleep(useconds_t(10000 * (wait + 1)));
  }
  EXPECT_EQ(r.ErrStr, QString::fromUtf8(SAnswerTooLarge).arg(64));
  std::printf("request %lld MB; resident before %lld MB, after %lld MB\n", qint64(big.toUtf8().size()) >> 20,
              before >> 20, after >> 20);
  ASSERT_GT(before, 0);
  // The goal is 1.2x for the server alone (the figures above); the bound
  // here leaves room for the client's and the driver's own pools in the same
  // process, and still fails for an answer the call kept (some 130 MB).
  EXPECT_LE(double(after), 1.5 * double(before));
  // The server answers the next call.
  EXPECT_EQ(completedLines(send(*c.Server, document(c, 10))), 10);
}

VIVUR_DB_BACKENDS(EARBudgetTest);

}  // namespace
