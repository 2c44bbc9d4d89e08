// The carry-over of the previous year's open requests and temporary
// receipts from the main window's command, on both backends, in process
// and over vivur-server: refused in the books' first year before anything
// is asked; the dialog's checks keep it open; the departments follow
// facilities 625 and 1141; OK makes the sheets the server reports, listed
// in words; the reply's text for temporary receipts alone and for nothing.
#include "client/Settings.h"
#include "client/SysInf.h"
#include "controls/ZfdBaseEdit.h"
#include "core/NumberWords.h"
#include "inventory/documents/tests/carryover/CarryOverFixture.h"
#include "inventory/documents/ui/InvPreTransPrevFYImporter.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

#include <ostream>

namespace {

QString raisedBy(const std::function<void()>& f) {
  try {
    f();
  } catch (const EAbort&) {
    return QStringLiteral("<silent>");
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

class PrevFYImport : public CarryOver {
 protected:
  void SetUp() override {
    CarryOver::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    app->SysInf().SetCurrentFiscalYear(EncodeDate(2023, 1, 1));
    RegisterInvPreTransPrevFYImportCommand();
  }
  static void command() {
    const TMainCommand* c = FindMainCommand(QStringLiteral("mi_IPTPrevFYImport"));
    ASSERT_NE(c, nullptr);
    (*c)();
  }
  static TInvPreTransPrevFYImportDlg* dialog(TCustomForm* f) {
    auto* d = dynamic_cast<TInvPreTransPrevFYImportDlg*>(f);
    EXPECT_NE(d, nullptr) << (f ? f->ClassInfo()->Name.toStdString() : std::string("none"));
    return d;
  }
};

// In the books' first year the command stops before its dialog.
TEST_P(PrevFYImport, TheFirstFiscalYearIsRefusedBeforeTheDialog) {
  app->SysInf().SetCurrentFiscalYear(EncodeDate(2022, 1, 1));
  const QStringList before = shape();
  ModalSteps none;
  EXPECT_EQ(raisedBy([] { command(); }), u8(SPrevFYImportFirstFY));
  EXPECT_EQ(shape(), before);
}

// OK with two lines a sheet makes what the server made, and the list of it
// names the blocks in words: the short reservation, three requests, one
// temporary receipt. A second run finds nothing to make.
TEST_P(PrevFYImport, TheCommandMakesTheSheetsAndListsThem) {
  const std::map<int, Currency> open = openRemainders(false);
  QString listed;
  {
    ModalSteps steps;
    steps
        .Then([](TCustomForm* f) {
          TInvPreTransPrevFYImportDlg* d = dialog(f);
          ASSERT_NE(d, nullptr);
          EXPECT_EQ(d->Caption(), u8(SPrevFYImportCaption));
          EXPECT_EQ(int(d->edt_PreDate->GetDate()), int(EncodeDate(2023, 1, 1)));
          EXPECT_TRUE(d->cb_ClosePrevFYImported->Checked());
          EXPECT_TRUE(d->cb_LimitedTransCount->Checked());
          EXPECT_EQ(d->edt_TransCount->Value(), 1000);
          EXPECT_FALSE(d->cb_PreDepts->Enabled()) << "departments kept";
          d->edt_TransCount->SetValue(2);
          d->btn_OK->Click();
        })
        .Then([&listed](TCustomForm* f) {
          auto* g = dynamic_cast<TGeneratedInvPreArtsDlg*>(f);
          ASSERT_NE(g, nullptr);
          EXPECT_EQ(g->Caption(), u8(SGeneratedInvPreArtsCaption));
          listed = g->mm_Text->GetText();
          f->SetModalResult(mrCancel);
        });
    EXPECT_EQ(raisedBy([] { command(); }), QString());
  }
  const int series = app->GetSettings()->GetInvQrtArtDefSeries();
  const int qrtNum =
      number(QStringLiteral("select max(iqart_Num) from _InvQrtArts where iqart_Series = ?"), {DbValue(series)});
  QStringList blocks{Format(u8(SGeneratedShortReserves), {1})};
  for (int n = 1; n <= 3; ++n)
    blocks << Format(u8(SGeneratedInvPreArt), {IntToWords(true, n), QStringLiteral("purchase"), 4, n});
  blocks << Format(u8(SGeneratedInvQrtArt), {IntToWords(true, 1), series, qrtNum});
  // The memo shows the text's returns as its lines.
  EXPECT_EQ(listed.remove(QLatin1Char('\r')).trimmed(),
            blocks.join(QStringLiteral("\r\r")).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  EXPECT_EQ(carried(), open);

  const QStringList after = shape();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    EXPECT_EQ(raisedBy([] { command(); }), u8(SGeneratedInvPreArtsNone));
  }
  EXPECT_EQ(shape(), after);
}

// OK is refused, the dialog staying open, for a limit of 0 when limited,
// dates outside the current year and a department not chosen; an
// unticked finishing is asked about, and No keeps the dialog too. Each
// case then cancels: nothing is sent.
TEST_P(PrevFYImport, TheDialogsChecksKeepItOpen) {
  const struct {
    const char* Name;
    std::function<void(TInvPreTransPrevFYImportDlg*)> Set;
    QString Said;
    TModalResult Answer;
  } cases[] = {
      {"no limit", [](TInvPreTransPrevFYImportDlg* d) { d->edt_TransCount->SetValue(0); }, u8(SPrevFYImportNoLimit),
       mrOk},
      {"a request date of the last year",
       [](TInvPreTransPrevFYImportDlg* d) { d->edt_PreDate->SetDate(EncodeDate(2022, 12, 31)); },
       Format(u8(SPrevFYImportPreDate),
              {app->SysInf().DateToText(EncodeDate(2023, 1, 1)), app->SysInf().DateToText(EncodeDate(2023, 12, 31))}),
       mrOk},
      {"a receipt date of the next year",
       [](TInvPreTransPrevFYImportDlg* d) { d->edt_QrtDate->SetDate(EncodeDate(2024, 1, 1)); },
       Format(u8(SPrevFYImportQrtDate),
              {app->SysInf().DateToText(EncodeDate(2023, 1, 1)), app->SysInf().DateToText(EncodeDate(2023, 12, 31))}),
       mrOk},
      {"not finishing, No", [](TInvPreTransPrevFYImportDlg* d) { d->cb_ClosePrevFYImported->SetChecked(false); },
       u8(SPrevFYImportNoClose), mrNo},
      {"no request department",
       [](TInvPreTransPrevFYImportDlg* d) {
         d->cb_KeepInvPreArtDept->SetChecked(false);
         d->cb_PreDepts->SetItemIndex(-1);
       },
       u8(SPrevFYImportNoDept), mrOk},
  };
  const QStringList before = shape();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    int dialogs = 0;
    ModalSteps steps;
    steps
        .Then([&](TCustomForm* f) {
          ++dialogs;
          TInvPreTransPrevFYImportDlg* d = dialog(f);
          ASSERT_NE(d, nullptr);
          c.Set(d);
          d->btn_OK->Click();
        })
        .Answer(c.Answer)
        .Then([&](TCustomForm* f) {
          ++dialogs;
          EXPECT_NE(dialog(f), nullptr) << "still open";
          f->SetModalResult(mrCancel);
        });
    EXPECT_EQ(raisedBy([] { command(); }), QString());
    EXPECT_EQ(steps.Messages, QStringList({c.Said}));
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(shape(), before);
  }
}

// Without 625 the requests keep to the user's department: the keep box is
// clear and disabled, the combo disabled on his department; 1141 does the
// same for the temporary receipts. The run then carries into department 1.
TEST_P(PrevFYImport, TheDepartmentsFollowTheirFacilities) {
  withoutFacilities({InvPreTransCarryOver::FacCarryOverPreDepts, InvPreTransCarryOver::FacCarryOverQrtDepts});
  {
    ModalSteps steps;
    steps
        .Then([](TCustomForm* f) {
          TInvPreTransPrevFYImportDlg* d = dialog(f);
          ASSERT_NE(d, nullptr);
          for (TCheckBox* keep : {d->cb_KeepInvPreArtDept, d->cb_KeepInvQrtArtDept}) {
            EXPECT_FALSE(keep->Checked());
            EXPECT_FALSE(keep->Enabled());
          }
          for (TComboBox* cb : {d->cb_PreDepts, d->cb_QrtDepts}) {
            EXPECT_FALSE(cb->Enabled());
            EXPECT_EQ(cb->Items()->Strings(cb->ItemIndex()), QStringLiteral("one"));
          }
          d->btn_OK->Click();
        })
        .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_EQ(raisedBy([] { command(); }), QString());
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreArts where ipart_Date >= ? and ipart_Dept <> 1"),
                   {DbValue::fromDateTime(EncodeDate(2023, 1, 1))}),
            0);
  EXPECT_GT(number(QStringLiteral("select count(*) from _InvPreArts where ipart_Date >= ?"),
                   {DbValue::fromDateTime(EncodeDate(2023, 1, 1))}),
            0);
}

// The list of a reply: temporary receipts alone give no request block; a
// reply naming no sheet is refused with its message.
TEST(GeneratedInvPreArts, TheTextFollowsTheReply) {
  TDOMDocument doc;
  doc.loadXML(
      QStringLiteral("<Rep ShortReserves=\"0\"><_QAI Series=\"2\" Num=\"7\"/><_QAI Series=\"2\" "
                     "Num=\"8\"/></Rep>"));
  EXPECT_EQ(GeneratedInvPreArtsText(doc.documentElement()),
            Format(u8(SGeneratedInvQrtArt), {IntToWords(true, 1), 2, 7}) + QStringLiteral("\r\r") +
                Format(u8(SGeneratedInvQrtArt), {IntToWords(true, 2), 2, 8}));
  TDOMDocument empty;
  empty.loadXML(QStringLiteral("<Rep ShortReserves=\"3\"/>"));
  EXPECT_EQ(raisedBy([&] { GeneratedInvPreArtsText(empty.documentElement()); }), u8(SGeneratedInvPreArtsNone));
}

}  // namespace

VIVUR_ACC_ROADS(PrevFYImport);
