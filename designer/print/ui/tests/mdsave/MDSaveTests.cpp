// The column-set editor opened from the column-set dialog over served rows
// on both backends, in process and through vivur-server: its save writes
// pmd_Dfm, which reads back to the same grid.
#include "designer/print/tests/MDDefFixture.h"

#include "controls/ZfdUtilCtrls.h"
#include "designer/print/ui/MDEditForm.h"
#include "platform/ui/ToolBar.h"

namespace {

class TAnsweringEditForm : public TMDEditForm {
 public:
  using TMDEditForm::TMDEditForm;
  std::function<int(int, TPersistent*)> OnEdit;
  int EditComponent(int hint, TPersistent* part, int, int) override { return OnEdit ? OnEdit(hint, part) : 2; }
};

QStringList bandsOf(TZpdMetaData* md) {
  QStringList out;
  for (int r = 0; r < md->Rows()->Count(); ++r)
    out << md->Rows()->Items(r)->BandName();
  return out;
}

TEST_P(MDDefDialog, TheEditorsSaveIsReadBackFromTheDatabase) {
  const int plain = insert("plain", Kind, -1, -1, 9);
  const int set = insertSet("set", plain, -1, 1);
  openSets();
  current(set);
  auto* f = Create<TAnsweringEditForm>(nullptr, plain, QStringLiteral("set"), md);
  f->Prepare(QString());
  EXPECT_EQ(f->Model()->Cols()->Count(), 1);
  EXPECT_EQ(f->Model()->Cols()->Items(0)->Width(), 20.0);
  f->btn_AppendColClick(nullptr);
  f->btn_AppendColClick(nullptr);
  f->Select(f->Model()->Rows()->IndexOfBandName(QStringLiteral("DetailBand")), 0);
  f->OnEdit = [](int, TPersistent* part) {
    static_cast<TZpdRow*>(part)->SetGrpFieldDesc(u8("نام"));
    return 1;
  };
  f->btn_AddGroupRowClick(nullptr);
  f->Select(f->Model()->Rows()->IndexOfBandName(QStringLiteral("DetailBand")), 0);
  f->btn_AddChildRowClick(nullptr);
  TZpdRow* detail = f->Model()->FindRow(QStringLiteral("DetailBand"));
  detail->Cell(0)->SetColSpan(3);
  detail->Cell(0)->SetFixCap(QStringLiteral("Wide"));
  ASSERT_TRUE(f->Modified());
  f->btn_SaveClick(nullptr);
  EXPECT_FALSE(f->Modified());
  const QString text = f->GetDfmText();
  const QStringList bands = bandsOf(f->Model());
  f->Free();

  auto cur = conn->query(QStringLiteral("select pmd_Dfm from _PrnMetaData where pmd_Num = ?"), {DbValue(set)});
  ASSERT_TRUE(cur->next());
  const QString stored = cur->value(0).toString();
  EXPECT_QEQ(stored, text);
  // Reopened from the stored text: the same rows, columns and cells.
  auto* again = Create<TAnsweringEditForm>(nullptr, plain, QStringLiteral("set"), md);
  again->Prepare(stored);
  EXPECT_EQ(bandsOf(again->Model()), bands);
  EXPECT_EQ(again->Model()->Cols()->Count(), 3);
  EXPECT_EQ(again->Model()->FindRow(QStringLiteral("DetailBand"))->Cell(0)->ColSpan(), 3);
  EXPECT_QEQ(again->sg_MetaData->Cells(0, again->Model()->Rows()->IndexOfBandName(QStringLiteral("MDGrp1")) + 1),
             u8("گروه بر اساس نام"));
  EXPECT_QEQ(again->GetDfmText(), stored);
  again->Free();
}

VIVUR_CDSFRAME_ROADS(MDDefDialog);

}  // namespace
