// The accounting object's numbered request wrappers: the document each one
// makes (attributes in order, options left out) as the server receives it,
// the values read from the reply, and a few round trips through the
// accounting server module itself.
#include "client/tests/AccAppServerFixture.h"
#include "platform/rtl/Literal.h"

namespace {

// The recorder answers every number a wrapper sends, the accounting
// module's too.
class AccRequestsTest : public AccAppServerTest {
 protected:
  // The base registers its own requests first. Cases below also send numbers missing from this
  // list, such as 119 and 165, so they depend on that call.
  void registerTestRequests(TOrvaVQSrvDM& dm) override {
    AccAppServerTest::registerTestRequests(dm);
    // 177 has no wrapper case in the table. It is answered here so that the exception expected
    // from SendReorderRequest(177, ...) cannot be the server's complaint about an unregistered
    // number.
    for (int n : {101, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 130, 131, 132, 133, 134, 135, 136,
                  137, 138, 139, 140, 141, 142, 143, 144, 149, 151, 152, 173, 177})
      recorder.Register(dm, n);
  }
  // The reply's root gets these attributes.
  void replyWith(int reqNo, QList<std::pair<QString, QString>> attrs, QString childXml = QString()) {
    // The handler runs later, while the request is being served, so it holds attrs and childXml by
    // value. References to the parameters would dangle once replyWith has returned.
    recorder.SetReply(reqNo, [attrs, childXml](TDOMDocument&, TDOMDocument& rep) {
      for (const auto& [name, value] : attrs)
        rep.documentElement().setAttribute(name, value);
      // An empty childXml leaves the reply with attributes alone. Otherwise the text is parsed in
      // a document of its own and its root is appended below the reply's root.
      if (!childXml.isEmpty()) {
        TDOMDocument child;
        child.loadXML(childXml);
        rep.documentElement().appendChild(child.documentElement());
      }
    });
  }
};

// An exchange-file element of its own document.
struct TElement {
  // The text is parsed at once, so node() can be called as soon as the object exists. The XML has
  // to have a single root, since that root is the element the import wrappers are given.
  explicit TElement(const QString& xml) { doc.loadXML(xml); }
  TDOMNode node() const { return doc.documentElement(); }
  // Owns the element that node() returns, so a TElement is kept alive for as long as its node is
  // in use.
  TDOMDocument doc;
};

// A table drives the test. For each row the recorder's reply is prepared, the wrapper is run, and
// then the number, the attributes, the child elements and the returned value are compared. The
// attributes are compared as one text, so a changed order, an extra option or a dropped one fails
// the row.
TEST_P(AccRequestsTest, EachWrapperSendsItsAttributesInOrder) {
  using Call = std::function<QString(TAccCltApp&)>;
  // Turns a wrapper without an answer into a Call by returning an empty text. That matches the
  // default Result of a Case, so such rows need not name one.
  auto none = [](std::function<void(TAccCltApp&)> f) -> Call {
    // f is copied into the closure, because the closure is stored in the table and runs long after
    // none() has returned.
    return [f](TAccCltApp& a) {
      f(a);
      return QString();
    };
  };
  // One element serves all the import rows. They capture it by reference and call node() when they
  // run, so it has to outlive the loop over the cases.
  TElement acc(QStringLiteral("<_Acc Code=\"1\"/>"));
  // The defaults stand for the plain row: a reply without attributes, an empty result and a
  // request without child elements. Reply holds what the server answers, while Attrs and Children
  // hold what it must have received.
  struct Case {
    const char* Name;
    Call Run;
    int ReqNo;
    const char* Attrs;
    QList<std::pair<QString, QString>> Reply = {};
    const char* Result = "";
    const char* Children = "";
  };
  // Half a day past a whole date, so the LockArts row shows that the time part is sent too:
  // Date=45000.5, not 45000.
  const TDateTime d = 45000.5;
  TAccCltApp::TReconciliation rec;
  // Chosen to show what is left out. DetKey 0 is not sent, and CurrUnit 9 is dropped because
  // MainCurr is true. The unset XDate, Desc and Note do not appear either, while the zero XRem is
  // still sent as XRem=0.
  rec.AccKey = 4, rec.DetKey = 0, rec.MainCurr = true, rec.CurrUnit = 9, rec.BitNum = 2, rec.SQL = QStringLiteral("s"),
  rec.XSQL = QStringLiteral("x"), rec.FNI = QStringLiteral("f"), rec.Date = 45000, rec.BalRem = Currency::fromDouble(12.5),
  rec.Rem = Currency(-1), rec.XRem = Currency(0), rec.URem = Currency(3), rec.UXRem = Currency(4);
  // A copy, so the two reconciliations differ just in the fields set on the next line. Both are
  // captured by value in their rows.
  TAccCltApp::TReconciliation rec2 = rec;
  // Takes the other branch: DetKey=6 now appears, and CurrUnit=9 replaces MainCurr=1 in the text.
  // XDate and Desc come before the amounts and Note after them, which the expected order pins
  // down.
  rec2.DetKey = 6, rec2.MainCurr = false, rec2.XDate = 45001, rec2.Desc = QStringLiteral("d"), rec2.Note = QStringLiteral("n");
  // Two conventions meet in the rows. An option that is off is mostly left out (CopyAcc with four
  // false flags sends just Acc and Par), but a value that must be able to become zero is sent as
  // 0, as in IsSellable=0, Par=0 or SCG=0. A row has to follow the convention of its wrapper.
  const std::vector<Case> cases = {
      {"ChangeAccParent", none([](TAccCltApp& a) { a.ChangeAccParent(5, 2); }), 101, "Acc=5 Par=2"},
      {"CopyAcc all", none([](TAccCltApp& a) { a.CopyAcc(5, 2, true, true, true, true); }), 133,
       "Acc=5 Par=2 Chl=1 Dpt=1 Std=1 Det=1"},
      {"CopyAcc none", none([](TAccCltApp& a) { a.CopyAcc(5, 2, false, false, false, false); }), 133, "Acc=5 Par=2"},
      {"CopyAcc some", none([](TAccCltApp& a) { a.CopyAcc(5, 0, false, true, false, true); }), 133, "Acc=5 Par=0 Dpt=1 Det=1"},
      {"DeleteAcc", none([](TAccCltApp& a) { a.DeleteAcc(5); }), 134, "Acc=5"},
      {"SetAccDeptInf free", none([](TAccCltApp& a) { a.SetAccDeptInf(5, true, 3); }), 135, "Acc=5 DptFree=1"},
      {"SetAccDeptInf dept", none([](TAccCltApp& a) { a.SetAccDeptInf(5, false, 3); }), 135, "Acc=5 Dpt=3"},
      {"CopyAccInfToChildren", none([](TAccCltApp& a) { a.CopyAccInfToChildren(5, true, false, true, false, true); }), 136,
       "Acc=5 Unit=1 Ctrl=1 Det=1"},
      {"ChangeDetParent", none([](TAccCltApp& a) { a.ChangeDetParent(7, 1); }), 137, "Det=7 Par=1"},
      {"CopyDet", none([](TAccCltApp& a) { a.CopyDet(7, 1, true, false, true); }), 138, "Det=7 Par=1 Chl=1 Std=1"},
      {"DeleteDet", none([](TAccCltApp& a) { a.DeleteDet(7); }), 139, "Det=7"},
      {"SetDetDeptInf free", none([](TAccCltApp& a) { a.SetDetDeptInf(7, true, 0); }), 140, "Det=7 DptFree=1"},
      {"SetDetDeptInf dept", none([](TAccCltApp& a) { a.SetDetDeptInf(7, false, 2); }), 140, "Det=7 Dpt=2"},
      {"CopyDetInfToChildren", none([](TAccCltApp& a) { a.CopyDetInfToChildren(7, false, true, false, true); }), 141,
       "Det=7 Curr=1 Other=1"},
      {"RemoveAccFromSets", none([](TAccCltApp& a) { a.RemoveAccFromSets(5); }), 142, "Acc=5"},
      {"RemoveDetFromSets", none([](TAccCltApp& a) { a.RemoveDetFromSets(7); }), 143, "Det=7"},
      {"MakeAccsFromDets", none([](TAccCltApp& a) { a.MakeAccsFromDets(7, 5); }), 151, "DKey=7 AKey=5"},
      {"MakeDetsFromAccs", none([](TAccCltApp& a) { a.MakeDetsFromAccs(5, 7); }), 152, "AKey=5 DKey=7"},
      {"ChangeInvCenterParent", none([](TAccCltApp& a) { a.ChangeInvCenterParent(3, 1); }), 165, "IC=3 Par=1"},
      {"CopyInvCenter", none([](TAccCltApp& a) { a.CopyInvCenter(3, 1, true, false, true, false, true); }), 166,
       "IC=3 Par=1 Chl=1 Role=1 Cre=1"},
      {"DeleteInvCenter", none([](TAccCltApp& a) { a.DeleteInvCenter(3); }), 167, "IC=3"},
      {"SetInvCenterDet", none([](TAccCltApp& a) { a.SetInvCenterDet(3, 8); }), 168, "IC=3 Det=8"},
      {"SetInvCenterSCG", none([](TAccCltApp& a) { a.SetInvCenterSCG(3, 0); }), 219, "IC=3 SCG=0"},
      {"SetInvCenterRoles", none([](TAccCltApp& a) { a.SetInvCenterRoles(3, 6); }), 220, "IC=3 Roles=6"},
      {"MakeInvCentersFromDets", none([](TAccCltApp& a) { a.MakeInvCentersFromDets(7, 3); }), 232, "DKey=7 ICKey=3"},
      {"ChangeMatParent", none([](TAccCltApp& a) { a.ChangeMatParent(9, 4); }), 169, "Mat=9 Par=4"},
      {"CopyMat", none([](TAccCltApp& a) { a.CopyMat(9, 4, true, false, true, false, true); }), 170,
       "Mat=9 Par=4 IsService=1 Det=1 SalesPat=1"},
      {"DeleteMat", none([](TAccCltApp& a) { a.DeleteMat(9); }), 171, "Mat=9"},
      {"SetMatFinPat", none([](TAccCltApp& a) { a.SetMatFinPat(9, 2); }), 172, "Mat=9 Pat=2"},
      {"SetMatSalesFinPat", none([](TAccCltApp& a) { a.SetMatSalesFinPat(9, 2); }), 214, "Mat=9 SalesPat=2"},
      {"SetMatSalesDet", none([](TAccCltApp& a) { a.SetMatSalesDet(9, 8); }), 215, "Mat=9 SalesDet=8"},
      {"SetMatIsService", none([](TAccCltApp& a) { a.SetMatIsService(9, 2); }), 216, "Mat=9 IsService=2"},
      {"SetMatIsSellable false", none([](TAccCltApp& a) { a.SetMatIsSellable(9, false); }), 217, "Mat=9 IsSellable=0"},
      {"SetMatIsSellable true", none([](TAccCltApp& a) { a.SetMatIsSellable(9, true); }), 217, "Mat=9 IsSellable=1"},
      {"SetMatStockLocation", none([](TAccCltApp& a) { a.SetMatStockLocation(9, 1, u("قفسه ۲")); }), 211,
       "MatKey=9 StKey=1 Location=قفسه ۲"},
      {"MakeMatsFromDets", none([](TAccCltApp& a) { a.MakeMatsFromDets(7, 9); }), 233, "DKey=7 MatKey=9"},
      {"ReorderArt", none([](TAccCltApp& a) { a.ReorderArt(11, QStringLiteral("tr_Deb desc"), 3); }), 103,
       "Key=11 Order=tr_Deb desc OWS=3"},
      {"ReorderAccSet empty order", none([](TAccCltApp& a) { a.ReorderAccSet(11, QString()); }), 104, "Key=11 Order= OWS=0"},
      {"ReorderDetSet", none([](TAccCltApp& a) { a.ReorderDetSet(11, QStringLiteral("o")); }), 105, "Key=11 Order=o OWS=0"},
      {"ReorderMatSet", none([](TAccCltApp& a) { a.ReorderMatSet(11, QStringLiteral("o")); }), 173, "Key=11 Order=o OWS=2"},
      {"CopyArtLines minimal",
       [](TAccCltApp& a) {
         // Starts at -1, a value the reply never gives, so the result proves that the wrapper
         // wrote to n.
         int n = -1;
         // Both flags are false, so Rvs and CpyDsc are missing from the request, while OWS is sent
         // although it is 0. The count comes from the reply's AddCnt, here 4.
         a.CopyArtLines(11, 12, false, false, 0, n);
         return QString::number(n);
       },
       106, "SKey=11 DKey=12 OWS=0", {{"AddCnt", "4"}}, "4"},
      {"CopyArtLines all",
       [](TAccCltApp& a) {
         int n = -1;
         // This reply has no AddCnt. The expected result is 0 and not the initial -1, so a missing
         // count is written out as zero.
         a.CopyArtLines(11, 12, true, true, 1, n);
         return QString::number(n);
       },
       106, "SKey=11 DKey=12 Rvs=1 CpyDsc=1 OWS=1", {}, "0"},
      {"AddAccLinesToArt range", none([](TAccCltApp& a) {
         // For kind 0 the third argument goes out as SCode. The empty fourth argument, the empty
         // second description and the false name flag add no attribute, whereas Dept and OWS are
         // sent in all four kinds.
         a.AddAccLinesToArt(11, 0, QStringLiteral("1"), QString(), 0, QStringLiteral("d"), QString(), false, 2, 0);
       }),
       107, "Key=11 Kind=0 SCode=1 Desc=d Dept=2 OWS=0"},
      {"AddAccLinesToArt name", none([](TAccCltApp& a) {
         // For kind 1 the same third argument becomes NameSrch. The fourth argument and the set
         // key 5 have no meaning here and must not reach the server, and the empty Desc is dropped
         // while ODesc stays.
         a.AddAccLinesToArt(11, 1, QStringLiteral("n"), QStringLiteral("ignored"), 5, QString(), QStringLiteral("o"), true, 0, 1);
       }),
       107, "Key=11 Kind=1 NameSrch=n ODesc=o OrdName=1 Dept=0 OWS=1"},
      {"AddAccLinesToArt pattern", none([](TAccCltApp& a) {
         // For kind 2 the third argument is sent as CodeSrch, with its star untouched.
         a.AddAccLinesToArt(11, 2, QStringLiteral("1*"), QString(), 0, QString(), QString(), false, 0, 0);
       }),
       107, "Key=11 Kind=2 CodeSrch=1* Dept=0 OWS=0"},
      {"AddAccLinesToArt set", none([](TAccCltApp& a) {
         // Kind 3 takes the set key from the fifth argument, so 5 is sent as SetKey and the text x
         // is left out.
         a.AddAccLinesToArt(11, 3, QStringLiteral("x"), QString(), 5, QString(), QString(), false, 0, 0);
       }),
       107, "Key=11 Kind=3 SetKey=5 Dept=0 OWS=0"},
      {"VerifyArt", none([](TAccCltApp& a) { a.VerifyArt(11, 2); }), 108, "Key=11 ArtDept=2"},
      {"PostArt", none([](TAccCltApp& a) { a.PostArt(11, 2); }), 109, "Key=11 ArtDept=2"},
      {"DeverifyArt", none([](TAccCltApp& a) { a.DeverifyArt(11, 2); }), 110, "Key=11 ArtDept=2"},
      {"DepostArt", none([](TAccCltApp& a) { a.DepostArt(11, 0); }), 111, "Key=11 ArtDept=0"},
      {"MoveArt", none([](TAccCltApp& a) { a.MoveArt(11, true, false, 0, 1, 2); }), 112,
       "Key=11 Up=1 OWS=0 SrcDept=1 DstDept=2"},
      {"MoveArt down in dept", none([](TAccCltApp& a) { a.MoveArt(11, false, true, 4, 1, 1); }), 112,
       "Key=11 Dept=1 OWS=4 SrcDept=1 DstDept=1"},
      {"LockArts", none([d](TAccCltApp& a) { a.LockArts(d); }), 113, "Date=45000.5"},
      {"FinalPostArts", none([](TAccCltApp& a) { a.FinalPostArts(45001); }), 114, "Date=45001"},
      {"CheckTransDets",
       [](TAccCltApp& a) {
         // Filled with nines so that an element the wrapper fails to write shows up in the joined
         // digits.
         std::array<int, 5> r{9, 9, 9, 9, 9};
         // Only the positive keys travel, each under the number of its place: 3 as D1 and 8 as D4,
         // while the zeros and -1 are skipped. The reply gives E1=1, E2=2 and E5=0, and the
         // missing E3 and E4 must read as 0, hence 12000.
         a.CheckTransDets(5, {3, 0, -1, 8, 0}, r);
         return QStringLiteral("%1%2%3%4%5").arg(r[0]).arg(r[1]).arg(r[2]).arg(r[3]).arg(r[4]);
       },
       115, "Acc=5 D1=3 D4=8", {{"E1", "1"}, {"E2", "2"}, {"E5", "0"}}, "12000"},
      {"GetArtDate", [](TAccCltApp& a) { return QString::number(a.GetArtDate(11), 'f', 2); }, 116, "Key=11", {{"Date", "45000.25"}},
       "45000.25"},
      {"TotalizeArt", none([](TAccCltApp& a) { a.TotalizeArt(11, 1); }), 130, "AKey=11 ACC=1"},
      {"UntotalizeArt", none([](TAccCltApp& a) { a.UntotalizeArt(11, 0); }), 131, "AKey=11 ACC=0"},
      {"UntotalizeTrans", none([](TAccCltApp& a) { a.UntotalizeTrans(11, 40); }), 132, "AKey=11 TKey=40"},
      {"SendKeyRequest", none([](TAccCltApp& a) { a.SendKeyRequest(216, 21); }), 216, "Key=21"},
      {"SendKeyRequestNote",
       [](TAccCltApp& a) {
         // The old text has to be replaced by the reply's ResNote, so the parameter is overwritten
         // and not appended to.
         QString note = QStringLiteral("old");
         a.SendKeyRequestNote(226, 21, note);
         return note;
       },
       226, "Key=21", {{"ResNote", u("صادر شد")}}, "صادر شد"},
      {"MoveSalesADR", none([](TAccCltApp& a) { a.MoveSalesADR(21, false); }), 223, "Key=21"},
      {"MoveSalesADR up", none([](TAccCltApp& a) { a.MoveSalesADR(21, true); }), 223, "Key=21 Up=1"},
      {"CopySalesADR",
       [](TAccCltApp& a) {
         // The new code comes back through the reference parameter, read from the reply's
         // NewSADRCode.
         int code = 0;
         a.CopySalesADR(21, code);
         return QString::number(code);
       },
       224, "Key=21", {{"NewSADRCode", "17"}}, "17"},
      {"CopyTariff",
       [](TAccCltApp& a) {
         // Same pattern as CopySalesADR, but the reply names the value NewTariffCode. Exchanging
         // the two names would leave this result without its 3.
         int code = 0;
         a.CopyTariff(21, code);
         return QString::number(code);
       },
       231, "Key=21", {{"NewTariffCode", "3"}}, "3"},
      {"DeleteExtBatchLines bare", none([](TAccCltApp& a) { a.DeleteExtBatchLines(21, 0, 0, false, 0); }), 144, "Key=21"},
      {"DeleteExtBatchLines all", none([](TAccCltApp& a) { a.DeleteExtBatchLines(21, 45000, 45010, true, 2); }), 144,
       "Key=21 StDate=45000 EndDate=45010 ChkOnly=1 AmntCtrl=2"},
      {"SaveReconciliation main currency", none([rec](TAccCltApp& a) { a.SaveReconciliation(rec); }), 149,
       "AccKey=4 MainCurr=1 BitNum=2 SQL=s XSQL=x FNI=f Date=45000 BalRem=12.5 Rem=-1 XRem=0 URem=3 UXRem=4"},
      {"SaveReconciliation other currency", none([rec2](TAccCltApp& a) { a.SaveReconciliation(rec2); }), 149,
       "AccKey=4 DetKey=6 CurrUnit=9 BitNum=2 SQL=s XSQL=x FNI=f Date=45000 XDate=45001 Desc=d BalRem=12.5 Rem=-1 XRem=0 "
       "URem=3 UXRem=4 Note=n"},
      {"ImportCurrUnit", [&acc](TAccCltApp& a) { return QString::number(a.ImportCurrUnit(acc.node())); }, 119, "",
       {{"DBNum", "6"}}, "6", "<_Acc Code=\"1\"/>"},
      {"ImportDept", [&acc](TAccCltApp& a) { return QString::number(a.ImportDept(acc.node())); }, 120, "", {{"DBNum", "2"}}, "2",
       "<_Acc Code=\"1\"/>"},
      {"ImportUnit", [&acc](TAccCltApp& a) { return QString::number(a.ImportUnit(acc.node())); }, 121, "", {}, "0",
       "<_Acc Code=\"1\"/>"},
      {"ImportAccNode top level", [&acc](TAccCltApp& a) { return QString::number(a.ImportAccNode(false, 0, acc.node(), false)); },
       122, "ImpDetRel=0", {{"DBKey", "31"}}, "31", "<_Acc Code=\"1\"/>"},
      {"ImportAccNode group", [&acc](TAccCltApp& a) { return QString::number(a.ImportAccNode(true, 30, acc.node(), true)); },
       123, "PKey=30 ImpDetRel=1", {{"DBKey", "32"}}, "32", "<_Acc Code=\"1\"/>"},
      {"ImportDetNode", [&acc](TAccCltApp& a) { return QString::number(a.ImportDetNode(false, 4, acc.node())); }, 124, "PKey=4",
       {{"DBKey", "5"}}, "5", "<_Acc Code=\"1\"/>"},
      {"ImportDetNode group", [&acc](TAccCltApp& a) { return QString::number(a.ImportDetNode(true, -1, acc.node())); }, 125, "",
       {{"DBKey", "5"}}, "5", "<_Acc Code=\"1\"/>"},
      {"ImportAccSet", none([&acc](TAccCltApp& a) { a.ImportAccSet(acc.node()); }), 127, "", {}, "", "<_Acc Code=\"1\"/>"},
      {"ImportDetSet", none([&acc](TAccCltApp& a) { a.ImportDetSet(acc.node()); }), 128, "", {}, "", "<_Acc Code=\"1\"/>"},
      {"ImportOpCenter", [&acc](TAccCltApp& a) { return QString::number(a.ImportOpCenter(acc.node())); }, 160, "",
       {{"DBKey", "8"}}, "8", "<_Acc Code=\"1\"/>"},
      {"ImportRctCat", [&acc](TAccCltApp& a) { return QString::number(a.ImportRctCat(acc.node())); }, 161, "", {{"DBKey", "8"}},
       "8", "<_Acc Code=\"1\"/>"},
      {"ImportChequeBook", [&acc](TAccCltApp& a) { return QString::number(a.ImportChequeBook(acc.node())); }, 162, "",
       {{"DBKey", "8"}}, "8", "<_Acc Code=\"1\"/>"},
      {"ImportCFCDoc", [&acc](TAccCltApp& a) { return QString::number(a.ImportCFCDoc(acc.node())); }, 163, "", {{"DBKey", "8"}},
       "8", "<_Acc Code=\"1\"/>"},
      {"ImportCFCAccPack", none([&acc](TAccCltApp& a) { a.ImportCFCAccPack(acc.node()); }), 164, "", {}, "",
       "<_Acc Code=\"1\"/>"},
      {"ImportMatFinPat", [&acc](TAccCltApp& a) { return QString::number(a.ImportMatFinPat(acc.node())); }, 194, "",
       {{"DBKey", "8"}}, "8", "<_Acc Code=\"1\"/>"},
      {"ImportMatNode", [&acc](TAccCltApp& a) { return QString::number(a.ImportMatNode(false, 2, acc.node())); }, 195, "PKey=2",
       {{"DBKey", "8"}}, "8", "<_Acc Code=\"1\"/>"},
      {"ImportMatNode group", [&acc](TAccCltApp& a) { return QString::number(a.ImportMatNode(true, 0, acc.node())); }, 196, "",
       {{"DBKey", "8"}}, "8", "<_Acc Code=\"1\"/>"},
      {"ImportInvCenterNode", [&acc](TAccCltApp& a) { return QString::number(a.ImportInvCenterNode(false, 2, acc.node())); },
       197, "PKey=2", {{"DBKey", "8"}}, "8", "<_Acc Code=\"1\"/>"},
      {"ImportInvCenterNode group", [&acc](TAccCltApp& a) { return QString::number(a.ImportInvCenterNode(true, 2, acc.node())); },
       198, "PKey=2", {{"DBKey", "8"}}, "8", "<_Acc Code=\"1\"/>"},
      {"ImportMatSet", none([&acc](TAccCltApp& a) { a.ImportMatSet(acc.node()); }), 203, "", {}, "", "<_Acc Code=\"1\"/>"},
      {"ImportGeoLocNode", [&acc](TAccCltApp& a) { return QString::number(a.ImportGeoLocNode(false, 0, acc.node())); }, 239, "",
       {{"DBKey", "8"}}, "8", "<_Acc Code=\"1\"/>"},
      {"ImportGeoLocNode group", [&acc](TAccCltApp& a) { return QString::number(a.ImportGeoLocNode(true, 3, acc.node())); },
       240, "PKey=3", {{"DBKey", "8"}}, "8", "<_Acc Code=\"1\"/>"},
      {"ImportABRec", [&acc](TAccCltApp& a) { return QString::number(a.ImportABRec(acc.node())); }, 241, "", {{"DBKey", "8"}},
       "8", "<_Acc Code=\"1\"/>"},
      {"ImportABRel", none([&acc](TAccCltApp& a) { a.ImportABRel(acc.node()); }), 242, "", {}, "", "<_Acc Code=\"1\"/>"},
      {"ImportWOUNode", [&acc](TAccCltApp& a) { return QString::number(a.ImportWOUNode(false, 3, acc.node())); }, 283, "PKey=3",
       {{"DBKey", "8"}}, "8", "<_Acc Code=\"1\"/>"},
      {"ImportWOUNode group", [&acc](TAccCltApp& a) { return QString::number(a.ImportWOUNode(true, 0, acc.node())); }, 284, "",
       {{"DBKey", "8"}}, "8", "<_Acc Code=\"1\"/>"},
      {"SendXMLNodeRequest without a reply name",
       [&acc](TAccCltApp& a) { return QString::number(a.SendXMLNodeRequest(acc.node(), 298)); }, 298, "", {{"DBKey", "8"}}, "0",
       "<_Acc Code=\"1\"/>"},
      {"SendXMLNodeRequest with a reply name",
       [&acc](TAccCltApp& a) { return QString::number(a.SendXMLNodeRequest(acc.node(), 298, QStringLiteral("Cnt"))); }, 298, "",
       {{"Cnt", "12"}}, "12", "<_Acc Code=\"1\"/>"},
  };
  // The rows share one recorder and one application object, so every pass must set the reply anew
  // and take away what was recorded.
  for (const Case& c : cases) {
    // Clears the reply an earlier row left for the same number. Number 106 appears twice: without
    // this the second CopyArtLines row would still be given AddCnt=4 and miss its expected 0.
    recorder.SetReply(c.ReqNo, nullptr);
    if (!c.Reply.isEmpty())
      replyWith(c.ReqNo, c.Reply);
    QString result;
    // An exception in one wrapper is reported under the row's name and the loop goes on, so a
    // single broken request does not hide the results of the others.
    try {
      result = c.Run(*app);
    } catch (const Exception& e) {
      ADD_FAILURE() << c.Name << ": " << e.Message.toStdString();
      // Nothing is compared for a row that threw: its result is empty and the request may never
      // have been recorded, so more failures would tell nothing new.
      continue;
    }
    // Takes the request this row has just sent. All comparisons below use this one copy.
    const TReceived got = recorder.Take();
    EXPECT_EQ(got.ReqNo, c.ReqNo) << c.Name;
    // The table's texts are UTF-8 literals and some hold Persian, so they are converted with
    // fromUtf8 and not as Latin-1.
    EXPECT_EQ(got.Attrs, QString::fromUtf8(c.Attrs)) << c.Name;
    EXPECT_EQ(got.Children, QString::fromUtf8(c.Children)) << c.Name;
    EXPECT_EQ(result, QString::fromUtf8(c.Result)) << c.Name;
  }
  // The element sent stays in its own document.
  EXPECT_EQ(acc.doc.documentElement().nodeName(), QStringLiteral("_Acc"));
}

TEST_P(AccRequestsTest, TheServersRefusalReachesTheCaller) {
  // The handler throws inside the server's request processing, so the text has to cross the reply
  // and be raised again on the client by DeleteInvCenter.
  recorder.SetReply(167, [](TDOMDocument&, TDOMDocument&) { throw Exception(u("مركز يافت نشد.")); });
  try {
    app->DeleteInvCenter(3);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    // Tests for the text within the message, not for equality, so wording that the way through the
    // server adds around it does not matter.
    EXPECT_TRUE(e.Message.contains(u("مركز يافت نشد."))) << e.Message.toStdString();
  }
  // A request number no wrapper of that kind has is the caller's mistake.
  EXPECT_THROW(app->SendReorderRequest(177, 1, 0, QString()), Exception);
  // The request taken is still the deletion, 167. The refused reorder was stopped before it was
  // sent, or 177 would have been recorded.
  EXPECT_EQ(recorder.Take().ReqNo, 167);
}

// Both Complete calls send the document's root as a child of the request and replace the
// document's content with the node that comes back. They differ in how that node is found: under
// the fixed name _VQXML, or under the sent root's own name.
TEST_P(AccRequestsTest, ExchangeFilesAreCompletedByTheServer) {
  recorder.SetReply(117, [](TDOMDocument& req, TDOMDocument& rep) {
    // The server answers the whole file back, with its header.
    TDOMNode file = rep.documentElement().appendChild(rep.createElement(QStringLiteral("_VQXML")));
    file.setAttribute(QStringLiteral("AppId"), 1);
    // The request's first child is the file the client sent. Putting it below _VQXML gives the
    // wrapped form that the caller's document must hold afterwards.
    file.appendChild(req.documentElement().firstChild());
  });
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<_Arts><_Art Num=\"1\"/></_Arts>"));
  app->CompleteExpXML(doc);
  EXPECT_EQ(recorder.Take().Children, QStringLiteral("<_Arts><_Art Num=\"1\"/></_Arts>"));
  EXPECT_EQ(doc.documentElement().nodeName(), QStringLiteral("_VQXML"));
  EXPECT_EQ(doc.documentElement().getAttribute(QStringLiteral("AppId")), QStringLiteral("1"));
  // The path starts at the new root, so it also proves that the original content ended up one
  // level lower, as _VQXML/_Arts/_Art.
  EXPECT_FALSE(doc.documentElement().selectSingleNode(QStringLiteral("_Arts/_Art")).isNull());

  // With the handler gone the reply holds no _VQXML node, which leads to the error branch of
  // CompleteExpXML.
  recorder.SetReply(117, nullptr);
  doc.loadXML(QStringLiteral("<_Arts/>"));
  try {
    app->CompleteExpXML(doc);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("No _VQXML node in CompleteExpXML request..."));
  }
  EXPECT_EQ(doc.documentElement().nodeName(), QStringLiteral("_Arts")) << "the document is left as it was";

  recorder.SetReply(234, [](TDOMDocument& req, TDOMDocument& rep) {
    // The name of the element to answer with is read from the request, so the reply works only if
    // the client sent the right RootName.
    const QString name = req.documentElement().getAttribute(QStringLiteral("RootName"));
    TDOMNode back = rep.documentElement().appendChild(rep.createElement(name));
    // The original has Lines and no Done, so finding Done in the document afterwards shows that
    // the reply's node took the place of the one sent.
    back.setAttribute(QStringLiteral("Done"), 1);
  });
  doc.loadXML(QStringLiteral("<_EAR Lines=\"3\"/>"));
  app->CompleteEARXML(doc);
  const TReceived got = recorder.Take();
  EXPECT_EQ(got.Attrs, QStringLiteral("RootName=_EAR"));
  EXPECT_EQ(got.Children, QStringLiteral("<_EAR Lines=\"3\"/>"));
  EXPECT_EQ(doc.documentElement().nodeName(), QStringLiteral("_EAR"));
  EXPECT_EQ(doc.documentElement().getAttribute(QStringLiteral("Done")), QStringLiteral("1"));

  // An empty reply again. The message differs from the one above, so each call has its own check
  // for the missing node.
  recorder.SetReply(234, nullptr);
  try {
    app->CompleteEARXML(doc);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("No reply node in CompleteEARXML request..."));
  }
}

// A TEST_P suite runs just for the parameters it is instantiated with, so each of the two fixtures
// needs a line of its own.
VIVUR_ACC_ROADS(AccRequestsTest);

// Round trips through the accounting server module itself.
class AccModuleRequestsTest : public AccAppServerTest {};

// No recorder stands in between here: the module answers from the database, so the rows have to
// exist before the wrappers are called.
TEST_P(AccModuleRequestsTest, VoucherRequestsReachTheModule) {
  conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (1, 1, ?, 1, 1)"),
                {DbValue::fromDateTime(EncodeDate(2024, 3, 5))});
  // The insert leaves art_Key to the database, so the key is read back instead of being assumed to
  // be 1.
  auto cur = conn->query(QStringLiteral("select art_Key from _Arts"), {});
  ASSERT_TRUE(cur->next());
  const int key = cur->value(0).toInt();
  EXPECT_EQ(app->GetArtDate(key), EncodeDate(2024, 3, 5));
  EXPECT_THROW(app->GetArtDate(key + 100), Exception) << "a voucher that is gone";
  // An account without related details takes none, at no level.
  conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name) values (1, '1', 'a')"), {});
  auto acc = conn->query(QStringLiteral("select acc_Key from _Accs"), {});
  ASSERT_TRUE(acc->next());
  // Nines again, so that all five zeros must have been written by the call and cannot be left over
  // from the initial values.
  std::array<int, 5> results{9, 9, 9, 9, 9};
  app->CheckTransDets(acc->value(0).toInt(), {0, 0, 0, 0, 0}, results);
  EXPECT_EQ(results, (std::array<int, 5>{0, 0, 0, 0, 0}));
}

TEST_P(AccModuleRequestsTest, LinesAreCopiedOrderedAndVouchersLocked) {
  // The keys are given explicitly in this test, so the voucher lines below can refer to account 1
  // and vouchers 1 and 2 directly.
  conn->execute(QStringLiteral("insert into _Accs (acc_Key, acc_Num, acc_Code, acc_Name) values (1, 1, '1', 'a')"));
  for (int k : {1, 2})
    conn->execute(QStringLiteral("insert into _Arts (art_Key, art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                                 "values (?, ?, ?, ?, 1, 0)"),
                  {DbValue(k), DbValue(k), DbValue(k), DbValue::fromDateTime(EncodeDate(2024, 3, 5))});
  // Two balanced lines: the credit of 50000 stands first and the debit second. The reordering
  // below has to exchange them.
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values (1, 1, 1, 0, 50000), "
                               "(1, 2, 1, 50000, 0)"));
  int added = -1;
  // Copies from voucher 1 to voucher 2, which has no lines yet, so both the reported count and the
  // count in the table are 2.
  app->CopyArtLines(1, 2, false, false, 0, added);
  EXPECT_EQ(added, 2);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Transes where tr_ArtKey = 2")).toInt(), 2);
  // The server takes only an ordering of its own list.
  EXPECT_NO_THROW(app->ReorderArt(1, QStringLiteral("tr_Deb desc"), 0));
  // Sorted by debit in descending order, the line with 50000 moves ahead of the one with 0, so its
  // tr_Order changes from 2 to 1.
  EXPECT_EQ(conn->scalar(QStringLiteral("select tr_Order from _Transes where tr_ArtKey = 1 and tr_Deb > 0")).toInt(), 1);
  EXPECT_THROW(app->ReorderArt(1, QStringLiteral("tr_Deb; delete from _Transes"), 0), Exception);
  // Two original lines and two copies. The count shows that the refused text was not run in part
  // either, since its second half would have emptied the table.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Transes")).toInt(), 4);
  app->LockArts(EncodeDate(2024, 3, 1));
  TDateTime locked = 0, posted = 0;
  app->GetLockAndPostDates(locked, posted);
  EXPECT_EQ(locked, EncodeDate(2024, 3, 1));
  // Locking sets the lock date alone. No final posting was made, so the posting date stays 0.
  EXPECT_EQ(posted, 0);
}

VIVUR_ACC_ROADS(AccModuleRequestsTest);

}  // namespace
