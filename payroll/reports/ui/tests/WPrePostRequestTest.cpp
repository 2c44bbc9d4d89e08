// The control report before posting sends its personnel and department
// filters on its data requests as plain values beside Month, never as
// statement text; the other modes of the report send none of them, and the
// print template's requests carry them as the screen's do.
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/reports/ui/WMainRepPrnTmpl.h"
#include "payroll/reports/ui/WPrePostRequest.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/tests/WPostTestKit.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"

#include <map>

namespace {

QString wppr(const char* s) { return QString::fromUtf8(s); }

using TAttrs = std::map<QString, QString>;

TAttrs attributesOf(const TDOMNode& root) {
  TAttrs out;
  for (const TDOMNode& a : root.attributes())
    out[a.nodeName()] = a.text();
  return out;
}

class WPrePostRequestTest : public WPostedPayrollTest {
 protected:
  TAttrs sent(TWMainRepParams& p) {
    TDOMDocument req;
    req.loadXML(QStringLiteral("<RQST/>"));
    AddPrePostRequestAttributes(req.documentElement(), p);
    return attributesOf(req.documentElement());
  }
};

TEST_P(WPrePostRequestTest, ThePrePostRequestCarriesTheFiltersAsValues) {
  struct Case {
    const char* name;
    std::function<void(TWMainRepParams&)> set;
    TAttrs expected;
  };
  const Case cases[] = {
      {"the month alone", [](TWMainRepParams&) {}, {{"Month", "4"}}},
      {"a number range",
       [](TWMainRepParams& p) {
         p.FixParams->FromNum = 3;
         p.FixParams->ToNum = 7000000000LL;
       },
       {{"Month", "4"}, {"FromNum", "3"}, {"ToNum", "7000000000"}}},
      {"only an upper number", [](TWMainRepParams& p) { p.FixParams->ToNum = 9; }, {{"Month", "4"}, {"ToNum", "9"}}},
      {"a name from its start",
       [](TWMainRepParams& p) {
         p.FixParams->NameSearch = wppr("احمد");
         p.FixParams->SearchFromStart = true;
       },
       {{"Month", "4"}, {"NameSearch", wppr("احمد")}, {"SearchFromStart", "1"}}},
      // The text stays a value: quotes and statement words are the name's.
      {"a name that reads like a statement",
       [](TWMainRepParams& p) { p.FixParams->NameSearch = QStringLiteral("a' or 1=1; drop table _WMainInf --"); },
       {{"Month", "4"}, {"NameSearch", "a' or 1=1; drop table _WMainInf --"}, {"SearchFromStart", "0"}}},
      {"departments and unit codes",
       [](TWMainRepParams& p) {
         p.DeptOUParams->DeptNums = QStringLiteral("2, 1");
         p.DeptOUParams->OUCodeFrom = QStringLiteral("10");
         p.DeptOUParams->OUCodeTo = QStringLiteral("19");
         p.DeptOUParams->OUCodePattern = QStringLiteral("1_");
       },
       {{"Month", "4"}, {"DeptNums", "2,1"}, {"OUCodeFrom", "10"}, {"OUCodeTo", "19"}, {"OUCodePattern", "1_"}}},
      // A user who may see every department sends no list.
      {"every department",
       [](TWMainRepParams& p) { p.DeptOUParams->DeptNums = QStringLiteral("AA"); },
       {{"Month", "4"}}},
  };
  for (const Case& c : cases) {
    TWMainRepParams p(wmrmPrePost);
    p.Month = 4;
    c.set(p);
    EXPECT_EQ(sent(p), c.expected) << c.name;
  }
}

TEST_P(WPrePostRequestTest, ABadDepartmentListIsRefusedBeforeTheRequestLeaves) {
  TWMainRepParams p(wmrmPrePost);
  p.Month = 4;
  p.DeptOUParams->DeptNums = QStringLiteral("1) or (1=1");
  EXPECT_THROW(sent(p), Exception);
}

TEST_P(WPrePostRequestTest, OnlyThePrePostModeAndItsTemplateSendThem) {
  for (int mode : {int(wmrmMain), int(wmrmPrePost), int(wmrmDepost), int(wmrmBP)}) {
    TWMainRepParams p(mode);
    p.Month = 2;
    p.FixParams->FromNum = 1;
    p.FixParams->NameSearch = QStringLiteral("x");
    p.DeptOUParams->DeptNums = QStringLiteral("1");
    const TAttrs attrs = sent(p);
    EXPECT_EQ(attrs.count(QStringLiteral("Month")) == 1, mode == wmrmPrePost) << mode;
    if (mode != wmrmPrePost)
      EXPECT_TRUE(attrs.empty()) << mode;

    // The template's own dataset: its requests pass through the same
    // attributes, with the parameters it holds when the request leaves.
    auto* t = Create<TWMainRepPrnTmpl>(nullptr, mode);
    t->MainRepParams()->Month = 3;
    t->MainRepParams()->FixParams->ToNum = 8;
    TDOMDocument req;
    req.loadXML(QStringLiteral("<RQST/>"));
    ASSERT_TRUE(bool(t->DynCDS->OrvaBeforeGetRecords)) << mode;
    t->DynCDS->OrvaBeforeGetRecords(t->DynCDS.get(), req);
    const TAttrs fromTemplate = attributesOf(req.documentElement());
    if (mode == wmrmPrePost)
      EXPECT_EQ(fromTemplate, (TAttrs{{"Month", "3"}, {"ToNum", "8"}}));
    else
      EXPECT_EQ(fromTemplate.count(QStringLiteral("Month")), 0u) << mode;
    t->Free();
  }
}

}  // namespace

VIVUR_ACC_ROADS(WPrePostRequestTest);
