// What the tests of shipped forms share: the fields a grid's columns name,
// the caption of a header's label by its content id, the check that every
// part of a module's shipped forms reads and that each bound control names
// a field of its dataset definition, the upgrade that brings a test's
// database (made without the shipped rows) to this build's forms, and the
// fixture of the reports opened on them.
#pragma once

#include "LedgerReportFixture.h"
#include "admin/ShippedDefinitions.h"
#include "admin/UpgraderDM.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdLabel.h"
#include "core/DataSetDef.h"
#include "platform/testkit/ChildrenOf.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/BaseCDSFrame.h"

#include <gtest/gtest.h>

namespace shippedforms {

inline QStringList GridColumns(TZfdDBGrid* grid) {
  QStringList out;
  for (int i = 0; i < grid->Columns()->Count(); ++i)
    out << grid->ZfdColumns(i)->DesignFieldName();
  return out;
}

// The caption of the label showing that content id; empty when none does.
inline QString LabelCaption(QWidget* frame, int contentId) {
  for (TZfdLabel* l : testkit::childrenOf<TZfdLabel>(frame))
    if (l->ContentId() == contentId)
      return l->Caption();
  return QString();
}

// Every part of every form reads, and each bound control names a field of
// its dataset definition: a grid's columns, the header's edits.
inline void ExpectPartsBindToTheirDefinitions(const TShippedDefinitions& defs) {
  for (const TShippedFormDef& form : defs.Forms) {
    for (const QString& text : {form.MstHdrDfm, form.DetDfm}) {
      if (text.isEmpty())
        continue;
      SCOPED_TRACE(QStringLiteral("%1: %2").arg(form.OrvaId).arg(text.section(QLatin1Char('\n'), 0, 0)).toStdString());
      auto* part = Create<TZfdFrame>(nullptr);
      ReadFormDefText(text, part, {});
      int bound = 0;
      for (TZfdDBGrid* grid : testkit::childrenOf<TZfdDBGrid>(part)) {
        ASSERT_TRUE(grid->DataSetDef());
        for (const QString& field : GridColumns(grid)) {
          EXPECT_TRUE(grid->DataSetDef()->FindField(field)) << field.toStdString();
          ++bound;
        }
      }
      for (TZfdDBEdit* edit : testkit::childrenOf<TZfdDBEdit>(part)) {
        ASSERT_TRUE(edit->DataSetDef());
        EXPECT_TRUE(edit->DataSetDef()->FindField(edit->FieldName())) << edit->FieldName().toStdString();
        ++bound;
      }
      EXPECT_GT(bound, 0);
      part->Free();
    }
  }
}

// The upgrade of a database; answers the maker ids of the forms written.
inline QVector<int> Upgrade(DbConnection& conn) {
  TUpgradeOptions options;
  const TUpgradeResult r = TUpgraderDM::Upgrade(conn, options);
  EXPECT_TRUE(r.Done());
  return r.ShippedForms;
}

}  // namespace shippedforms

// The books, a voucher range of fiscal year 1403's accounting vouchers of
// the central department, and the frames the reports docked freed after
// each test.
class ShippedFormsReportTest : public LedgerReportTest {
 protected:
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    art = std::make_unique<TArtParams>();
    art->SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
  }
  void TearDown() override {
    if (host)
      while (!host->Frames.empty())
        host->Frames.back()->Free();
    art.reset();
    LedgerReportTest::TearDown();
  }
  // The upgrade of the test's database, made without the shipped rows.
  QVector<int> upgrade() { return shippedforms::Upgrade(*conn); }
  std::unique_ptr<TArtParams> art;
};
