// Every command of the main window, on a fresh local system with one
// voucher of 12,345 rials on the books' first day, its dialogs confirmed as
// they open (the account's and the detail's code typed where one is asked
// for): every grid the screens show titles its columns in Persian (never a
// field's name), shows its dates in the books' solar calendar, without a
// time after a date that has none, and the voucher's amount in the money
// format (12,345), and every message said is Persian.
// VIVUR_WALK_TRACE=1 names each command on stderr as it is chosen, and
// VIVUR_WALK_FROM=<command> starts the walk there.
#include "app/tests/ReadsAsEnglish.h"
#include "app/tests/commands/ProgramWindowFixture.h"
#include "client/LocalSystemName.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbServer.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <functional>
#include <tuple>

namespace {

class ScreensShowPersianTitlesTest : public ProgramWindowFixture {
 protected:
  ScreensShowPersianTitlesTest() : ProgramWindowFixture(QStringLiteral("vivur-titles")) {}

  // Runs a command as a user who confirms each dialog once as it opens and
  // answers every question No; a dialog still open a while after its OK
  // (it refused without a word) is cancelled, and then closed; any other
  // modal window (a file chooser) is rejected. The messages said.
  // `cancelling` from the start: every question is confirmed (closing the
  // screens drops what they hold).
  QStringList answering(const std::function<void()>& act, bool cancelling = false) {
    QStringList said;
    QHash<QWidget*, int> ticks;
    QPointer<QWidget> last;
    // The modal window is looked at every 10 ms; "a while" is 15 looks at
    // it while it is the active one, more than a dialog that reads on its
    // OK stands active again once its wait window closes.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || !w->isVisible())
        return;
      // A message is answered as it comes (a new one may stand where an
      // answered one stood).
      if (w != last.data() && dynamic_cast<TMessageForm*>(w))
        ticks[w] = 0;
      // A window made later where a freed one stood starts afresh.
      if (!ticks.contains(w))
        QObject::connect(w, &QObject::destroyed, &timer, [&ticks, w] { ticks.remove(w); });
      last = w;
      const int tick = ++ticks[w];
      if (tick != 1 && tick % 15 != 0)
        return;
      QMetaObject::invokeMethod(
          &timer,
          [&said, &cancelling, tick, g = QPointer<QWidget>(w), this] {
            QWidget* w = g.data();
            if (!w)
              return;
            auto* f = dynamic_cast<TCustomForm*>(w);
            if (auto* m = dynamic_cast<TMessageForm*>(w)) {
              // No, until a dialog is being cancelled: then its question
              // whether to drop what it holds is confirmed.
              if (tick == 1)
                said << m->Message->GetText();
              m->SetModalResult(cancelling ? mrYes : mrNo);
            } else if (f && f->ClassInfo()->Name == QLatin1String("TWaitForm")) {
              // It closes itself when the read ends.
            } else if (f) {
              if (tick == 1)
                typeCodes(f);
              cancelling = cancelling || tick > 1;
              if (tick <= 15)
                f->SetModalResult(tick == 1 ? mrOk : mrCancel);
              else
                f->Close();
            } else if (auto* d = qobject_cast<QDialog*>(w)) {
              d->reject();
            } else {
              w->close();
            }
          },
          Qt::QueuedConnection);
    });
    timer.start();
    act();
    ProcessMessages();
    return said;
  }

  // The account's and the detail's code typed where a dialog asks for
  // one and has none, as a user names what the report is of.
  void typeCodes(TCustomForm* dialog) const {
    for (QWidget* w : dialog->findChildren<QWidget*>())
      if (auto* e = dynamic_cast<TZfdCodeEdit*>(w);
          e && e->isVisible() && e->isEnabled() && e->GetCode().isEmpty() &&
          (e->Name() == QLatin1String("edt_AccCode") || e->Name() == QLatin1String("edt_DetCode")))
        e->SetCode(QStringLiteral("1"));  // both are coded 1
  }

  // The shown grids of the main window's screens and windows.
  QList<TZfdDBGrid*> shownGrids() const {
    QList<TZfdDBGrid*> out;
    QList<QWidget*> tops;
    for (TChildFrame* f : form->Frames)
      tops << f;
    for (TCustomForm* f : form->ChildForms)
      tops << f;
    for (QWidget* top : tops)
      // The widgets carry no meta-object of their own class: a cast by
      // meta-object would take any widget.
      for (QWidget* w : top->findChildren<QWidget*>())
        if (auto* g = dynamic_cast<TZfdDBGrid*>(w); g && g->isVisible() && !out.contains(g))
          out << g;
    return out;
  }

  // The grid's column titles that read as field names, and its date cells
  // that are not of the books' calendar.
  static void checkGrid(TZfdDBGrid* grid, QStringList& latinTitles, QStringList& badDates, int& dates,
                        QStringList& ungrouped, int& amounts) {
    static const QRegularExpression fieldName(QStringLiteral("^[A-Za-z]+_[A-Za-z]"));
    static const QRegularExpression solar(QStringLiteral("^1[34]\\d\\d/\\d\\d/\\d\\d( \\d{1,2}:\\d\\d(:\\d\\d)?)?$"));
    for (int i = 0; i < grid->Columns()->Count(); ++i)
      if (TZfdColumn* c = grid->ZfdColumns(i);
          c->Visible() && fieldName.match(c->Title()->Caption().trimmed()).hasMatch())
        latinTitles << c->Title()->Caption();
    TDataSet* ds = grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
    if (!ds || !ds->Active())
      return;
    int rows = 0;
    for (ds->First(); !ds->Eof() && rows < 50; ds->Next(), ++rows)
      for (int i = 0; i < grid->Columns()->Count(); ++i) {
        TZfdColumn* c = grid->ZfdColumns(i);
        TField* field = c->Field();
        if (!c->Visible() || !field)
          continue;
        QString text = c->DisplayText();
        text.remove(QChar(0x200F)).remove(QChar(0x200E)).remove(QChar(31));
        text = text.trimmed();
        // The voucher's amount in the money format: 12,345.
        if ((field->DataType() == TFieldType::ftCurrency || field->DataType() == TFieldType::ftBCD) &&
            !field->IsNull() && field->AsCurrency() == Currency::fromInt64(12345)) {
          ++amounts;
          QString digits = text;
          for (QChar& d : digits)
            if (d.unicode() >= 0x06F0 && d.unicode() <= 0x06F9)
              d = QChar(u'0' + (d.unicode() - 0x06F0));
          if (qEnvironmentVariableIsSet("VIVUR_WALK_TRACE"))
            fprintf(stderr, "walk: amount %s: %s\n", qPrintable(c->Title()->Caption()), qPrintable(text));
          if (!digits.replace(QChar(0x066C), QLatin1Char(',')).contains(QLatin1String("12,345")))
            ungrouped << c->Title()->Caption() + QStringLiteral(": ") + text;
        }
        if (field->DataType() != TFieldType::ftDate && field->DataType() != TFieldType::ftDateTime)
          continue;
        if (text.isEmpty())
          continue;
        ++dates;
        if (!solar.match(text).hasMatch() || text.endsWith(QLatin1String(" 0:00")) ||
            text.endsWith(QLatin1String(" 00:00")))
          badDates << c->Title()->Caption() + QStringLiteral(": ") + text;
      }
  }
};

}  // namespace

TEST_F(ScreensShowPersianTitlesTest, EveryScreenTitlesItsColumnsInPersianAndShowsSolarDates) {
  // One voucher on the books' first day with two lines of an account,
  // put in as the server stores them.
  {
    auto conn = server->Server().open(QString::fromLatin1(LocalDatabaseName));
    conn->execute(
        QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                       "values (1, '1', 1, 'صندوق', 0)"));
    conn->execute(
        QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                       "values (1, '1', 1, 'علي', 0)"));
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                       "art_OwnerSW, art_Kind, art_Desc) select 1, 1, orvsys_StartDate, 1, 1, 0, 0, 'x' "
                       "from _orva_SysInf"));
    for (const auto& [order, deb, cre] : {std::tuple{1024, 123450000, 0}, std::tuple{2048, 0, 123450000}})
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Deb, tr_Cre, "
                                   "tr_Desc) select max(art_Key), ?, (select max(acc_Key) from _Accs), "
                                   "(select max(det_Key) from _Dets), ?, ?, 'x' from _Arts"),
                    {DbValue(order), DbValue(qlonglong(deb)), DbValue(qlonglong(cre))});
  }
  // The session's own commands, and those that change or leave the system
  // (a backup, a restore, the calendar switch), are not screens.
  const QSet<QString> notScreens = {"mi_Logout",     "mi_ChangeDB", "mi_ChangeCFY", "mi_RefreshSystemUserInf",
                                    "mi_Exit",       "mi_FarsiCal", "mi_LatinCal",  "mi_Back",
                                    "mi_Forward",    "mi_FormList", "mi_Backup",    "mi_Restore",
                                    "mi_LoginToPelo"};
  // By name: a command may build the menu again.
  QStringList names;
  {
    std::vector<TMenuItem*> items;
    ChosenMenuItems(form->mm_Login->Items(), items);
    for (TMenuItem* item : items)
      names << item->Name();
  }
  ASSERT_GT(names.size(), 100);
  QStringList latinTitles, badDates, said, ungrouped;
  int amounts = 0;
  QSet<QString> withRows;
  int grids = 0, dates = 0;
  const QString walkFrom = qEnvironmentVariable("VIVUR_WALK_FROM");
  bool started = false;
  for (const QString& name : names) {
    TMenuItem* item = form->MenuItem(name);
    if (notScreens.contains(name) || !item)
      continue;
    if (qEnvironmentVariableIsSet("VIVUR_WALK_TRACE"))
      fprintf(stderr, "walk: %s\n", qPrintable(name));
    if (!walkFrom.isEmpty() && name != walkFrom && !started)
      continue;
    started = true;
    for (const QString& m : answering([item] { item->Click(); }))
      said << name + QStringLiteral(": ") + m;
    for (TZfdDBGrid* g : shownGrids()) {
      ++grids;
      if (TDataSet* ds = g->DataSource() ? g->DataSource()->DataSet() : nullptr; ds && ds->Active() && !ds->IsEmpty())
        withRows << name;
      QStringList titles, wrong;
      QStringList plain;
      checkGrid(g, titles, wrong, dates, plain, amounts);
      for (const QString& a : plain)
        ungrouped << name + QStringLiteral(": ") + a;
      for (const QString& t : titles)
        latinTitles << name + QStringLiteral(": ") + t;
      for (const QString& d : wrong)
        badDates << name + QStringLiteral(": ") + d;
    }
    answering(
        [this] {
          form->CloseAllFrames();
          form->CloseForms();
        },
        true);
  }
  EXPECT_GT(grids, 20);
  EXPECT_GT(dates, 0);
  // The ledgers of the account and the detail typed into their dialogs
  // show the voucher's lines.
  for (const char* ledger : {"mi_AccLedger", "mi_DetLedger", "mi_AccTrans", "mi_DetTrans"})
    EXPECT_TRUE(withRows.contains(QLatin1String(ledger))) << ledger << " showed no rows";
  latinTitles.removeDuplicates();
  badDates.removeDuplicates();
  EXPECT_TRUE(latinTitles.isEmpty()) << "columns titled with a field's name:\n"
                                     << latinTitles.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(badDates.isEmpty()) << "dates outside the books' calendar:\n"
                                  << badDates.join(QLatin1Char('\n')).toStdString();
  ungrouped.removeDuplicates();
  EXPECT_GT(amounts, 0);
  EXPECT_TRUE(ungrouped.isEmpty()) << "amounts without thousands separators:\n"
                                   << ungrouped.join(QLatin1Char('\n')).toStdString();
  // What the commands say is said in Persian.
  QStringList english;
  for (const QString& m : said)
    if (ReadsAsEnglish(m.section(QStringLiteral(": "), 1)))
      english << m;
  EXPECT_TRUE(english.isEmpty()) << "said in English:\n" << english.join(QLatin1Char('\n')).toStdString();
  if (qEnvironmentVariableIsSet("VIVUR_WALK_TRACE"))
    fprintf(stderr, "%d grids, %d dates, %d amounts, %d messages\n%s\n", grids, dates, amounts, int(said.size()),
            qPrintable(said.join(QLatin1Char('\n'))));
}
