// A report read from its stored text and bound to a dynamic client
// dataset through the dataset's report seams.
#include "report/ui/tests/ReportRig.h"

#include "core/DataDef.h"
#include "core/tests/ZfdStandIns.h"
#include "platform/ui/DfmStream.h"

#include <gtest/gtest.h>

namespace {

// Loads a small band report from form text, binds it to a dynamic dataset and follows the result
// through to a printed band log and back to text. The definitions attached to the report and its
// sub-detail are design-time ones; registering the report replaces them with the dataset's own,
// and opening the dataset then supplies the live datasets. The later checks depend on that
// sequence: attach definitions and group order, register, open, print, write back.
const char* const kTemplate = R"(object PrnForm: TForm
  object Report: TBandReport
    Functions.Strings = (
      'PAGENUMBER'
      'COLUMNNUMBER'
      'REPORTTITLE'
      'TAX')
    Functions.DATA = (
      '0'
      '0'
      ''''''
      '9')
    Options = [FirstPageHeader, LastPageFooter]
    ReportTitle = 'دفتر'
    Units = MM
    ZpdProgressOptions = [npoPrnGuage]
    object TitleBand1: TBRBand
      BandType = rbTitle
      Size.Values = (
        100.000000000000000000
        1900.000000000000000000)
    end
    object DetailBand1: TBRBand
      BandType = rbDetail
      Size.Values = (
        60.000000000000000000
        1900.000000000000000000)
    end
    object Lines: TBRSubDetail
      Master = Report
      HeaderBand = LinesHeader
      ReprintHeaderState = rhsPage
      ZpdProgressOptions = []
      Size.Values = (
        50.000000000000000000
        1900.000000000000000000)
    end
    object LinesHeader: TBRBand
      BandType = rbGroupHeader
      Size.Values = (
        50.000000000000000000
        1900.000000000000000000)
    end
    object LinesGroup: TBRGroup
      Expression = 'NOUNDERLINEWARPMEH.l_Qty'
      Master = Lines
      Size.Values = (
        40.000000000000000000
        1900.000000000000000000)
    end
  end
end
)";

TEST(Binding, AStoredReportIsBoundByTheDynamicDataset) {
  RegisterBandReportClasses();
  // Both registrations come before ReadRoot, which has to turn the class names in the text into
  // objects.
  RegisterDataDefClasses();
  auto* dm = Create<zfdstub::TTstDD_DM>(nullptr);
  TForm* form = Create<TForm>(nullptr);
  TDfmReader().ReadRoot(QString::fromUtf8(kTemplate), form);
  auto* report = dynamic_cast<TBandReport*>(form->FindComponent(QStringLiteral("Report")));
  auto* lines = dynamic_cast<TBRSubDetail*>(form->FindComponent(QStringLiteral("Lines")));
  auto* group = dynamic_cast<TBRGroup*>(form->FindComponent(QStringLiteral("LinesGroup")));
  // A dynamic_cast gives null for a missing component or one of another class, and everything
  // below dereferences these three.
  ASSERT_TRUE(report && lines && group);
  EXPECT_EQ(report->ReportTitle, QStringLiteral("دفتر"));
  EXPECT_EQ(report->Functions().IndexOf(QStringLiteral("TAX")), 3);
  // The text names LinesHeader before the object itself appears, so this also covers a forward
  // reference.
  EXPECT_EQ(lines->HeaderBand(), form->FindComponent(QStringLiteral("LinesHeader")));
  EXPECT_EQ(lines->ReprintHeaderState(), rhsPage);
  EXPECT_EQ(group->Master(), lines);
  // Stored sizes are in tenths of a millimetre: the band's first Size value, 60, reads back as a
  // height of 6.
  EXPECT_DOUBLE_EQ(report->FindBand(rbDetail)->Size()->Height(), 6);
  const std::vector<QString> order = [&] {
    std::vector<QString> names;
    for (TBRCustomBand* b : report->BandList()) names.push_back(b->Name());
    return names;
  }();
  // Band order differs from stored order: Lines comes before its header and group in the text but
  // after both here.
  EXPECT_EQ(order, (std::vector<QString>{"TitleBand1", "DetailBand1", "LinesHeader", "LinesGroup", "Lines"}));

  // The column-set model names the definitions and the group's order.
  dm->lines()->FindField(QStringLiteral("l_Desc"))->CanGroup = true;
  report->SetDataSetDef(dm->mst());
  lines->SetDataSetDef(dm->lines());
  // The order set here reaches the query on registration: the group field leads with DESC, and
  // l_Num follows it, giving "l_Desc DESC, l_Num".
  group->GroupOrderField = QStringLiteral("l_Desc");
  group->GroupDescending = true;

  TDynamicCDS cds;
  cds.Name = QStringLiteral("MstCDS");
  cds.SetDataDef(dm->dd());
  cds.RegisterReport(report);
  TDataSetDef* runtimeLines = lines->DefDataSetDef();
  ASSERT_NE(runtimeLines, nullptr);
  EXPECT_NE(runtimeLines, dm->lines()) << "the sub-detail takes the dataset's own copy";
  EXPECT_EQ(report->DefDataSetDef(), cds.GetDataSetDef());
  EXPECT_EQ(runtimeLines->OrderByClause, QStringLiteral("l_Desc DESC, l_Num"));

  cds.OpenOrCreate();
  // Definitions could be compared right after registration; the datasets themselves are compared
  // only once the dataset is open.
  EXPECT_EQ(report->DataSet(), &cds);
  EXPECT_EQ(lines->DataSet(), runtimeLines->BoundDataSet());
  EXPECT_EQ(report->GetDataSetByName(QStringLiteral("LINESDS")), runtimeLines->BoundDataSet());
  EXPECT_TRUE(cds.XMLFull().contains(QStringLiteral("FieldName=\"l_Qty\""))) << "the group's field is used";

  // The bound report runs over the (empty) data.
  std::vector<PrintRecord> log;
  // Every band gets a printable that writes to the log, so a band that prints leaves its name
  // there in print order.
  for (TBRCustomBand* b : report->BandList()) {
    auto* p = Create<TLogPrintable>(form, &log);
    p->SetParent(b);
  }
  ASSERT_TRUE(report->NewPrinter());
  report->CreateReport(false);
  QStringList printed;
  for (const PrintRecord& r : log) printed << r.Band;
  // With no rows LinesGroup does not print, though it is in the band list; the other four bands
  // still do.
  EXPECT_EQ(printed, (QStringList{"TitleBand1", "DetailBand1", "LinesHeader", "Lines"}));

  // Written back, the stored properties come out as they were read.
  const QString text = TDfmWriter().WriteRoot(form, nullptr);
  for (const char* s : {"BandType = rbDetail", "Master = Lines", "HeaderBand = LinesHeader", "'TAX'",
                        "ReprintHeaderState = rhsPage", "Units = MM"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
  // Both roots were created without an owner, so the test frees them itself.
  form->Free();
  dm->Free();
}

}  // namespace
