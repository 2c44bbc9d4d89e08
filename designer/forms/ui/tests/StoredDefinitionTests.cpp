// The registry of designable classes: once registered, as the program does
// at start-up, every class of the set can be named in DFM text; a stored
// form definition holding a rich-text frame on a platform tab sheet opens
// in a screen, and one naming a data definition as an object creates none.
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/RichEditFrame.h"
#include "ui/framework/tests/CDSFrameFixture.h"

#include "controls/ZfdContainers.h"
#include "controls/ZfdDBRichEdit.h"
#include "platform/testkit/QStringExpect.h"

namespace {

TEST(DesignableClasses, AllThirtyFiveAreKnownByName) {
  RegisterDesignableClasses();
  const std::vector<const TClassInfo*>& classes = DesignableClasses();
  // The count comes before front() and back(), which are undefined on an empty vector. Size and
  // both end names together fix the extent of the list, so a class put in front or appended has to
  // be matched here.
  ASSERT_EQ(classes.size(), 35u);
  const char* const firstAndLast[] = {"TZfdLabel", "TZfdPanelInGroup"};
  EXPECT_QEQ(classes.front()->Name, firstAndLast[0]);
  EXPECT_QEQ(classes.back()->Name, firstAndLast[1]);
  for (const TClassInfo* c : classes) {
    // Compares pointers, so a second record registered under the same name would fail even if its
    // contents agreed.
    EXPECT_EQ(FindClassInfo(c->Name), c) << c->Name.toStdString();
    EXPECT_EQ(FindClassInfo(c->Name.toLower()), c) << "names are read without regard to case";
  }
  // Stored text creates the designable ones, never the data definitions.
  for (const char* name : {"TDBRichEditFrame", "TTabSheet", "TZfdPanelInGroup", "TZfdAuxContent"})
    EXPECT_TRUE(IsFormDefClassAllowed(*FindClassInfo(QString::fromLatin1(name)))) << name;
  // Each name is looked up and dereferenced before the check, so these four have to be registered
  // as well. Their refusal comes from IsFormDefClassAllowed, not from an unknown name.
  for (const char* name : {"TDataDef", "TDataSetDef", "TDataModule", "TForm"})
    EXPECT_FALSE(IsFormDefClassAllowed(*FindClassInfo(QString::fromLatin1(name)))) << name;
}

using StoredDefinition = CDSFrameTest;

// dd_Stranger stands before the page control, so reading has to get past the refused object and
// still build what follows it.
const char kDetail[] =
    "object Det: TZfdFrame\n  Width = 480\n  Height = 260\n"
    "  object dd_Stranger: TDataDef\n  end\n"
    "  object pc_Pages: TZfdPageControl\n    Left = 8\n    Top = 8\n    Width = 460\n    Height = 240\n"
    "    object ts_Notes: TTabSheet\n      Caption = 'يادداشت'\n"
    "      object rtf_Notes: TDBRichEditFrame\n        Left = 0\n        Top = 0\n        Width = 440\n"
    "        Height = 200\n        FontTBVisible = False\n        _R_FieldName = 'ut_Name'\n"
    "        _R_FieldDesc = 'نام واحد'\n        _R_ReadOnly = True\n      end\n    end\n  end\nend\n";

TEST_P(StoredDefinition, WithARichTextFrameOnATabSheetOpensInAScreen) {
  // What start-up does before any definition is read.
  RegisterDesignableClasses();
  insertUnits(3);
  // The definition is bound as a parameter, so the quotes inside the DFM text need no escaping in
  // the SQL.
  conn->execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_Name, fd_DetDfm) values (7, 'x', ?)"),
                {DbValue(QString::fromUtf8(kDetail))});
  const int num = scalar(QStringLiteral("select max(fd_Num) from _FormDef"));
  auto* f = Create<TUnitsListFrame>(nullptr, app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()),
                                    app->SingleZfdCDS(), num, nullptr, nullptr, 3, 100, 500, 1000, nullptr, false,
                                    false);
  ASSERT_TRUE(f->FormDefLoaded);
  TZfdFrame* det = nullptr;
  // The detail part is recognised by the page control it owns, since the screen may hold other
  // frames too.
  for (int i = 0; i < f->ControlCount(); ++i)
    if (auto* p = dynamic_cast<TZfdFrame*>(f->Controls(i)); p && p->FindComponent(QStringLiteral("pc_Pages")))
      det = p;
  ASSERT_NE(det, nullptr);
  auto* sheet = dynamic_cast<TTabSheet*>(det->FindComponent(QStringLiteral("ts_Notes")));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->PageControl(), det->FindComponent(QStringLiteral("pc_Pages")));
  auto* rtf = dynamic_cast<TDBRichEditFrame*>(det->FindComponent(QStringLiteral("rtf_Notes")));
  ASSERT_NE(rtf, nullptr);
  // Together with the PageControl check this proves both levels of nesting: the sheet belongs to
  // the pages, and the frame lies on the sheet rather than directly on the part.
  EXPECT_EQ(rtf->Parent(), sheet);
  EXPECT_QEQ(rtf->dbrch_Main->FieldName(), "ut_Name");
  EXPECT_QEQ(rtf->dbrch_Main->FieldDesc(), "نام واحد");
  EXPECT_TRUE(rtf->RReadOnly());
  // FontTBVisible = False in the text hides this bar alone; the standard bar isn't mentioned there
  // and stays visible.
  EXPECT_FALSE(rtf->tb_Font->Visible());
  EXPECT_TRUE(rtf->tb_Standard->Visible());
  EXPECT_EQ(det->FindComponent(QStringLiteral("dd_Stranger")), nullptr) << "no data definition from stored text";
  // Looks at the type of each component, which also catches a data definition created under a
  // different name.
  for (int i = 0; i < det->ComponentCount(); ++i)
    EXPECT_EQ(dynamic_cast<TDataDef*>(det->Components(i)), nullptr);
  f->Free();
}

VIVUR_CDSFRAME_ROADS(StoredDefinition);

}  // namespace
