// The program's own start-up, run in this process: once its main window
// stands, what start-up installs shows in the program's behaviour: dates and
// times in the program's formats, Persian typing shaped in any edit, errors
// and questions in the program's message dialog, and the definition modules,
// whose fields follow the user's software kinds after a local login.
#include "ui/main/SplashForm.h"
#include "app/StartUp.h"
#include "app/tests/ModalResponder.h"
#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/CommonDD_DM.h"
#include "core/DataSetDef.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DB.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Menus.h"
#include "ui/main/MainForm.h"
#include "controls/ZfdContainers.h"
#include "platform/ui/ComCtrls.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/RichEditFrame.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// U+06A9 keheh, typed by the Persian layout; the program's texts use U+0643.
const QString kKeheh = QString(QChar(0x06A9));
const QString kArabicKaf = QString(QChar(0x0643));
const QString kZwnj = QString(QChar(0x200C));

// What an edit holds after typing `text` with `modifiers`.
QString typed(const QString& text, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QLineEdit edit;
  edit.show();
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&edit, &press);
  return edit.text();
}

constexpr int kAccountingUsable = 1 << 2;
constexpr int kSalesUsable = 1 << (2 + 2 * 3);

// A subsystem's definition module as start-up makes it: one definition
// with a field of accounting and one of sales (a kind not served in process).
TDataModule* makeKindsModule(TComponent* owner) {
  auto* module = Create<TDataModule>(owner);
  module->SetName(QStringLiteral("KindsDD_DM"));
  auto* def = Create<TDataSetDef>(module);
  def->SetName(QStringLiteral("dsd_Kinds"));
  for (const auto& [name, tag] : {std::pair{"acc_Field", kAccountingUsable}, std::pair{"sls_Field", kSalesUsable}}) {
    TDDField* f = def->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->Tag = tag;
  }
  return module;
}

// The fields of the definition modules that start-up made, by Tag.
std::vector<TDDField*> fieldsTagged(int tag) {
  std::vector<TDDField*> out;
  for (TComponent* module : GlobalModules())
    for (int i = 0; i < module->ComponentCount(); ++i)
      if (auto* def = dynamic_cast<TDataSetDef*>(module->Components(i)))
        for (int f = 0; f < def->Fields()->Count(); ++f) {
          auto* field = static_cast<TDDField*>(def->Fields()->Items(f));
          if (field->Tag == tag)
            out.push_back(field);
        }
  return out;
}

TMainForm* runningMainForm() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<TMainForm*>(w); f && f->isVisible())
      return f;
  return nullptr;
}

}  // namespace

TEST(ProgramStartUp, InstallsFormatsTypingMessagesAndDefinitionModules) {
  const QString runtime = testkit::tempDir();
  ::chmod(QFile::encodeName(runtime).constData(), 0700);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(testkit::tempDir()));
  qputenv("XDG_DATA_HOME", QFile::encodeName(testkit::tempDir()));
  qputenv("LANG", "fa_IR.UTF-8");
  qputenv("LC_ALL", "fa_IR.UTF-8");
  qunsetenv("LC_TIME");
  qunsetenv("LC_NUMERIC");
  // Ends a start-up that hangs; the checks below end it long before.
  qputenv("VIVUR_QUIT_AFTER_MS", "180000");

  // None of it before start-up, so that each check below can fail.
  const TDateTime nineOFive = EncodeTime(9, 5, 0, 0);
  ASSERT_EQ(FormatDateTime(QStringLiteral("h:nn ampm"), nineOFive), QStringLiteral("9:05 AM"));
  ASSERT_EQ(typed(kKeheh, Qt::Key_unknown, Qt::NoModifier), kKeheh);
  ASSERT_TRUE(GlobalModules().empty());
  ASSERT_EQ(FindClassInfo(QStringLiteral("TDBRichEditFrame")), nullptr);
  RegisterDDModule(makeKindsModule);

  bool checked = false;
  QStringList errors;
  TModalResponder* self = nullptr;
  TModalResponder responder([&self](TCustomForm* f) { self->Message(f, mrYes); });
  self = &responder;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    TMainForm* form = runningMainForm();
    // Start-up has run once the splash window is gone.
    if (!form || SplashForm || checked || QApplication::activeModalWidget())
      return;
    checked = true;
    poll.stop();

    EXPECT_EQ(FormatDateTime(QStringLiteral("h:nn ampm"), nineOFive), QStringLiteral("9:05 am"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy/mm/dd"), EncodeDate(2024, 3, 5)), QStringLiteral("2024/03/05"));
    // The shared screens' definition numbers are set (the settings and the
    // print kinds read them).
    for (int slot : {0, 1, AccDDIdCount - 1})
      EXPECT_GT(AccDDId(slot), 0) << slot;

    // Every designable class is known before any definition is read: a
    // stored part with a rich-text frame on a tab sheet reads, a data
    // definition named in it as an object is not made.
    {
      auto* part = Create<TZfdFrame>(nullptr);
      ReadFormDefText(QStringLiteral("object Part: TZfdFrame\n  object pc: TZfdPageControl\n"
                                     "    object ts: TTabSheet\n      object rtf: TDBRichEditFrame\n"
                                     "        _R_FieldName = 'Notes'\n      end\n    end\n  end\n"
                                     "  object dd: TDataDef\n  end\nend\n"),
                      part, {});
      auto* rtf = dynamic_cast<TDBRichEditFrame*>(part->FindComponent(QStringLiteral("rtf")));
      EXPECT_NE(rtf, nullptr);
      EXPECT_NE(dynamic_cast<TTabSheet*>(part->FindComponent(QStringLiteral("ts"))), nullptr);
      EXPECT_EQ(part->FindComponent(QStringLiteral("dd")), nullptr);
      if (rtf) {
        EXPECT_EQ(rtf->RFieldName(), QStringLiteral("Notes"));
      }
      part->Free();
    }

    EXPECT_EQ(typed(kKeheh, Qt::Key_unknown, Qt::NoModifier), kArabicKaf);
    EXPECT_EQ(typed(QStringLiteral(" "), Qt::Key_Space, Qt::ShiftModifier), kZwnj);

    // An error ending an action: the message dialog, a full stop added.
    RunShowingException([] { throw Exception(QString::fromUtf8("سرور در دسترس نيست")); });
    EXPECT_TRUE(ConfirmAction(QString::fromUtf8("ادامه ميدهيد؟")));
    EXPECT_EQ(responder.Messages, (QStringList{QString::fromUtf8("سرور در دسترس نيست."),
                                               QString::fromUtf8("ادامه ميدهيد؟")}));

    // The definition modules exist; a local login (the kinds served in
    // process, not sales)
    // applies the kinds to their fields.
    const std::vector<TDDField*> accounting = fieldsTagged(kAccountingUsable);
    const std::vector<TDDField*> sales = fieldsTagged(kSalesUsable);
    EXPECT_EQ(accounting.size(), 1u);
    EXPECT_EQ(sales.size(), 1u);
    for (TDDField* f : sales)
      EXPECT_TRUE(f->Visible);
    // A module's definitions are made with the program's: the
    // reconciliation's lines under reconciliation own 147.
    ASSERT_NE(ReconDD_DM, nullptr);
    EXPECT_EQ(ReconDD_DM->dd_Transes->DDId, ReconTransesDDId);
    form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
    EXPECT_TRUE(form->App()->IsLoggedIn());
    EXPECT_TRUE(form->App()->IsSWUsable(0));
    EXPECT_FALSE(form->App()->IsSWUsable(3));
    for (TDDField* f : accounting)
      EXPECT_TRUE(f->Visible);
    for (TDDField* f : sales)
      EXPECT_FALSE(f->Visible);

    responder.Messages.clear();
    form->Close();  // asks, and the responder answers Yes
    EXPECT_EQ(responder.Messages, QStringList{QString::fromUtf8(SExitQuestion)});
    // Closing the window ends the program; a program still running long
    // after is ended here with another code.
    QTimer::singleShot(60000, [] { QCoreApplication::exit(3); });
  });
  poll.start();

  const int code = ProgramMain(*static_cast<QApplication*>(QCoreApplication::instance()));
  EXPECT_TRUE(checked) << "the main window never stood";
  EXPECT_EQ(code, 0) << "3: the program went on after its window closed";
  // The program freed what it made.
  EXPECT_TRUE(GlobalModules().empty());
}
