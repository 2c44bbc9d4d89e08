// A stored form definition replaces the list screen's look and areas, found
// by its local number or by the maker's id; it is read once, before the
// first fetch, with the designable classes only.
#include "controls/ZfdContainers.h"
#include "controls/ZfdLabel.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/CDSFrameFixture.h"

#include <QDir>

namespace {

using FrameFormDef = CDSFrameTest;

QString part(const char* name, int height, const char* caption) {
  return QStringLiteral("object %1: TZfdFrame\n  Width = 480\n  Height = %2\n"
                        "  object lbl_%1: TZfdLabel\n    Left = 8\n    Top = 4\n    Width = 200\n    Height = 18\n    Caption = '%3'\n  end\nend\n")
      .arg(QLatin1String(name))
      .arg(height)
      .arg(QString::fromUtf8(caption));
}

const char kForm[] =
    "object ZfdForm1: TZfdForm\n  Caption = 'فهرست طراحي شده واحدها'\n  ClientWidth = 620\n  ClientHeight = 480\n"
    "  XMLData = '<ZFD/>'\nend\n";

// A detail area that names a class no stored definition may create: the
// object is skipped, the rest is read.
QString detailWithStranger() {
  return QStringLiteral("object Det: TZfdFrame\n  Width = 480\n  Height = 120\n"
                        "  object src_Stranger: TDataSource\n  end\n"
                        "  object lbl_Det: TZfdLabel\n    Left = 8\n    Top = 4\n    Width = 200\n    Height = 18\n    Caption = 'ناحيه جزء'\n  end\nend\n");
}

class FrameFormDefRows : public CDSFrameTest {
 protected:
  int insertDefinition(const QVariant& orvaId) {
    conn->execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_OrvaId, fd_Name, fd_FormDfm, fd_MstHdrDfm, "
                                 "fd_DetHdrDfm, fd_DetDfm, fd_DetFtrDfm, fd_MstFtrDfm) values (7, ?, 'x', ?, ?, ?, ?, ?, ?)"),
                  {orvaId.isValid() ? DbValue(orvaId.toInt()) : DbValue(), DbValue(QString::fromUtf8(kForm)),
                   DbValue(part("MstHdr", 30, "سر فهرست")), DbValue(part("DetHdr", 24, "سر جزء")),
                   DbValue(detailWithStranger()), DbValue(part("DetFtr", 22, "پاي جزء")),
                   DbValue(part("MstFtr", 26, "پاي فهرست"))});
    return scalar(QStringLiteral("select max(fd_Num) from _FormDef"));
  }
  TUnitsListFrame* openWith(int zfdNum) {
    return Create<TUnitsListFrame>(nullptr, app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()),
                                   app->SingleZfdCDS(), zfdNum, nullptr, nullptr, 3, 100, 500, 1000, nullptr, false,
                                   false);
  }
  static TZfdFrame* partNamed(TBaseCDSFrame* f, const char* name) {
    for (int i = 0; i < f->ControlCount(); ++i)
      if (auto* p = dynamic_cast<TZfdFrame*>(f->Controls(i)); p && p->FindComponent(QStringLiteral("lbl_%1").arg(QLatin1String(name))))
        return p;
    return nullptr;
  }
};

TEST_P(FrameFormDefRows, TheStoredAreasReplaceTheBuiltInOnesByNumberAndByMakerId) {
  insertUnits(12);
  const int num = insertDefinition(QVariant());
  insertDefinition(5);
  for (int zfdNum : {num, -5}) {
    SCOPED_TRACE(zfdNum);
    TUnitsListFrame* f = openWith(zfdNum);
    EXPECT_TRUE(f->FormDefLoaded);
    EXPECT_FALSE(app->SingleZfdCDS()->Active()) << "the definition dataset is closed again";
    EXPECT_EQ(f->Caption(), QStringLiteral("فهرست طراحي شده واحدها"));
    EXPECT_EQ(f->FormXMLData, QStringLiteral("<ZFD/>"));
    TZfdFrame* mstHdr = partNamed(f, "MstHdr");
    TZfdFrame* detHdr = partNamed(f, "DetHdr");
    TZfdFrame* det = f->ControlCount() ? nullptr : nullptr;
    for (int i = 0; i < f->ControlCount(); ++i)
      if (auto* p = dynamic_cast<TZfdFrame*>(f->Controls(i)); p && p->FindComponent(QStringLiteral("lbl_Det")))
        det = p;
    TZfdFrame* detFtr = partNamed(f, "DetFtr");
    TZfdFrame* mstFtr = partNamed(f, "MstFtr");
    ASSERT_TRUE(mstHdr && detHdr && det && detFtr && mstFtr);
    EXPECT_EQ(det->FindComponent(QStringLiteral("src_Stranger")), nullptr) << "only designable classes are made";
    EXPECT_EQ(mstHdr->Align(), alTop);
    EXPECT_EQ(det->Align(), alClient);
    EXPECT_EQ(mstFtr->Align(), alBottom);
    // Every part is bound to the screen's data before its first fetch.
    EXPECT_EQ(f->DynCDS->RegisteredFrames().size(), 6u);
    EXPECT_EQ(f->DynCDS->RecordCount(), 12);

    f->SetBounds(0, 0, 620, 480);
    f->SetVisible(true);
    ProcessMessages();
    // Headers above their tool bars, footers stacked from the bottom with
    // the master footer lowest.
    EXPECT_LT(mstHdr->Top(), f->tb_Master->Top());
    EXPECT_LT(f->tb_Master->Top(), detHdr->Top());
    EXPECT_GT(mstFtr->Top(), detFtr->Top());
    EXPECT_EQ(detFtr->Top() + detFtr->Height(), mstFtr->Top());
    if (zfdNum < 0)
      SaveScreenshot(f, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/FormDefFrame.png"));

    // The definition is read once: the same number is harmless, another fails.
    EXPECT_NO_THROW(f->SetZfdNum(zfdNum));
    EXPECT_THROW(f->SetZfdNum(zfdNum + 100), Exception);
    f->Free();
  }
}

// A frame without a definition row, or with number 0, keeps its built-in
// layout; a deferred frame reads its definition when the number comes.
TEST_P(FrameFormDefRows, NoRowKeepsTheBuiltInLayoutAndADeferredFrameWaitsForItsNumber) {
  insertUnits(2);
  TUnitsListFrame* f = openWith(0);
  EXPECT_TRUE(f->FormDefLoaded);
  EXPECT_EQ(partNamed(f, "MstHdr"), nullptr);
  EXPECT_EQ(f->DynCDS->RegisteredFrames().size(), 1u);
  f->Free();

  const int num = insertDefinition(QVariant());
  auto* d = new TUnitsListFrame(nullptr, app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()),
                                app->SingleZfdCDS(), 0, nullptr, nullptr, 3, 100, 500, 1000, nullptr, true, false);
  d->SetAutoCreate(false);
  d->AfterConstruction();
  EXPECT_FALSE(d->FormDefLoaded);
  d->SetZfdNum(num);
  EXPECT_TRUE(d->FormDefLoaded);
  EXPECT_NE(partNamed(d, "MstFtr"), nullptr);
  d->OpenData();
  EXPECT_EQ(d->DynCDS->RecordCount(), 2);
  d->Free();
}

VIVUR_CDSFRAME_ROADS(FrameFormDefRows);

}  // namespace
