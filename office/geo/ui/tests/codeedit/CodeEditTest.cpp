// The ellipsis of a location code edit: the application object opens the
// picker the locations installed, at the edit's code; the chosen code
// replaces the text, a cancel keeps it.
#include "GeoFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "office/geo/ui/GeoLocPickers.h"
#include "office/geo/ui/GeoModules.h"
#include "platform/rtl/Exception.h"

namespace {

// Clicks the ellipsis of an edit that stands on no form, over a seeded tree of 05 and its child
// 05/007. Modal answers are queued before the click, because it returns only once the dialog has
// closed; the edit's code is read after that. The base fixture has to be up before the rows and
// the edit are made.
class CodeEdit : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    SetGeoLocCodeEditPicker(PickGeoLocCodeForEdit);
    row(QVariant(), 5, "05", 1, 3, true, "استان");
    row(key("05"), 7, "05/007", 2, 0, false, "شهر");
    edit = Create<TZfdCodeEdit>(nullptr);
  }
  void TearDown() override {
    // The picker is installed through a free function, not on this test's own objects, so it is
    // taken out here to keep it from later tests.
    SetGeoLocCodeEditPicker(nullptr);
    if (edit)
      edit->Free();
    GeoTest::TearDown();
  }
  TZfdCodeEdit* edit = nullptr;
};

}  // namespace

TEST_P(CodeEdit, TheChosenCodeReplacesTheText) {
  // Cut off after its separator, this code names no location; the dialog is expected to start on
  // 05.
  edit->SetCode(QStringLiteral("05/"));
  QString startedAt;
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* dlg = dynamic_cast<TSelectGeoLocByTreeDlg*>(f);
    ASSERT_TRUE(dlg);
    ASSERT_TRUE(dlg->TreeFrame()->SelectedNode());
    startedAt = dlg->TreeFrame()->SelectedNode()->Code;
    dlg->TreeFrame()->JumpToCode(QStringLiteral("05/007"), false);
    dlg->SetModalResult(mrOk);
  });
  app->GeoLocCodeEditBtnClick(edit);
  EXPECT_EQ(startedAt, QStringLiteral("05"));
  EXPECT_EQ(edit->GetCode(), QStringLiteral("05/007"));
}

TEST_P(CodeEdit, ACancelKeepsTheText) {
  edit->SetCode(QStringLiteral("05"));
  ModalSteps steps;
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  // A cancel may come back as EAbort or as a plain return; only the unchanged text counts.
  try {
    app->GeoLocCodeEditBtnClick(edit);
  } catch (const EAbort&) {
  }
  EXPECT_EQ(edit->GetCode(), QStringLiteral("05"));
}

TEST_P(CodeEdit, WithoutAPickerNothingOpens) {
  SetGeoLocCodeEditPicker(nullptr);
  edit->SetCode(QStringLiteral("05"));
  ModalSteps none;
  app->GeoLocCodeEditBtnClick(edit);
  EXPECT_EQ(edit->GetCode(), QStringLiteral("05"));
}

VIVUR_CLTAPP_ROADS(CodeEdit);
