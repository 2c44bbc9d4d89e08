// The accounting road on a fresh data folder, as a new company's user walks
// it: the first start and the local login, a chart of accounts of three
// levels and a detail group made in the trees, vouchers typed in the editor
// by keyboard (one printed to PDF, one edited after saving, one deleted), an
// unbalanced one and one with a wrong account code refused with their
// messages, then the four- and eight-column balances and the cash account's
// ledger read back against what was typed, the balances' remainders against
// `ledger bal` over a journal written from the typing and the four-column
// balance's workbook read back with openpyxl; a backup from the
// administration window, one more voucher and the backup restored give the
// same balance again. Over vivur-server the steps that differ there: each
// clerk's department, and the edit locks between two sessions.
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/accounts/ui/DetTreeCDSFrame.h"
#include "accounting/accounts/ui/DetTreeFrame.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/vouchers/ui/ArtLineHandlers.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "admin/AdminRequests.h"
#include "app/tests/road/RoadKit.h"
#include "client/ActKinds.h"
#include "client/LocalSystemName.h"
#include "client/SysRoutines.h"
#include "client/tests/CltAppFixture.h"
#include "client/ui/ActMngr.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdDBGrid.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/main/AccMainFrame.h"
#include "ui/main/MainForm.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>
#include <map>

namespace {

// What the user typed, kept to write the independent journal from.
struct TTypedLine {
  QString Account;                // the code the user typed
  int64_t Debit = 0, Credit = 0;  // whole rials
  QString Desc;
  // Its dialog refuses OK: the user leaves the line with Esc.
  bool Refused = false;
};
struct TTypedVoucher {
  QString Desc;
  std::vector<TTypedLine> Lines;
};

class AccountingRoad : public road::TRoadTest {
 protected:
  void confirm(TCustomForm* dlg) { ConfirmDialog(dlg); }

  // A balance chosen by `choose`: its range dialog confirmed as it opens
  // (this fiscal year's vouchers), then in the balance window the leaf
  // accounts' balance shown; each row's turnovers and remainders are those
  // of the lines typed (`sums`: account code to debit and credit).
  // `nets`: each account's remainder (debit less credit) as `ledger bal`
  // reckons it, which the remainders the grid shows must equal.
  // `workbook`: the balance is also exported to a workbook, read back with
  // openpyxl.
  void openBalance(const std::function<void()>& choose, const std::map<QString, std::pair<int64_t, int64_t>>& sums,
                   const std::map<QString, int64_t>& nets, bool workbook = false) {
    bool asked = false;
    AnswerWithOK(QStringLiteral("the range dialog"), asked);
    choose();
    EXPECT_TRUE(asked) << "the command asked for no range";
    const QStringList said = TakeSaid();
    ASSERT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    auto* center = Screen<TBalCenterFrame>("TBalCenterFrame");
    ASSERT_NE(center, nullptr) << "no balance window opened";
    ASSERT_TRUE(center->isVisible());
    if (!sums.empty()) {
      // «تراز حسابهاي عملياتي (سطح آخر)», its conditions confirmed.
      Action(QStringLiteral("the leaf accounts' balance"));
      center->rg_Category->SetItemIndex(1);
      bool conditions = false;
      Answer([&](TCustomForm* dlg) {
        conditions = true;
        auto* ok = dynamic_cast<QWidget*>(dlg->FindComponent(QStringLiteral("btn_OK")));
        ASSERT_NE(ok, nullptr) << "the conditions dialog has no OK button";
        inputsim::MouseClick(ok);
        Settle();
      });
      inputsim::MouseClick(center->btn_View);
      Settle();
      EXPECT_TRUE(conditions) << "the balance asked no conditions";
      TZfdDBGrid* grid = nullptr;
      TChildFrame* balance = nullptr;
      for (TChildFrame* f : Window()->findChildren<TChildFrame*>())
        if (f->isVisible() && f != center && !grid && (grid = ShownGrid(f)))
          balance = f;
      ASSERT_NE(grid, nullptr) << "the balance shows no grid";
      expectPersianTitles(grid);
      const QStringList titles = GridTitles(grid);
      auto column = [&](const char* kind, const char* side, bool last) {
        int at = -1;
        for (int i = 0; i < titles.size(); ++i)
          if (SameLetters(titles[i]).contains(SameLetters(QString::fromUtf8(kind))) &&
              SameLetters(titles[i]).contains(SameLetters(QString::fromUtf8(side))) && (at < 0 || last))
            at = i;
        return at;
      };
      // The last turnover is the whole one (the eight columns' sum of the
      // time before and the period), the last remainder the closing one.
      const int turnDeb = column("گردش", "بدهکار", true), turnCre = column("گردش", "بستانکار", true),
                remDeb = column("مانده", "بدهکار", true), remCre = column("مانده", "بستانکار", true);
      ASSERT_TRUE(turnDeb >= 0 && turnCre >= 0 && remDeb >= 0 && remCre >= 0) << titles.join(" | ").toStdString();
      std::map<QString, std::pair<int64_t, int64_t>> shown;
      std::map<QString, int64_t> remainders;
      for (const QStringList& row : GridRows(grid)) {
        ASSERT_GT(row.size(), std::max({turnDeb, turnCre, remDeb, remCre}));
        const QString code = plainDigits(row[0]).trimmed();
        auto amount = [&](int col) { return plainDigits(row[col]).toLongLong(); };
        shown[code] = {amount(turnDeb), amount(turnCre)};
        const int64_t rest = amount(turnDeb) - amount(turnCre);
        EXPECT_EQ(amount(remDeb), std::max<int64_t>(rest, 0)) << row.join(" | ").toStdString();
        EXPECT_EQ(amount(remCre), std::max<int64_t>(-rest, 0)) << row.join(" | ").toStdString();
        if (amount(remDeb) != amount(remCre))
          remainders[code] = amount(remDeb) - amount(remCre);
      }
      EXPECT_EQ(shown, sums);
      EXPECT_EQ(remainders, nets) << "the remainders differ from ledger bal's";
      if (workbook) {
        checkWorkbook(balance, remainders);
        printBalance(balance, remainders);
      }
    }
    Window()->CloseAllFrames();
    Settle();
    // The balance window itself stays, as the home frame does.
    EXPECT_FALSE(FrameTree().join('\n').contains(QString::fromUtf8("تراز"))) << FrameTree().join(' ').toStdString();
  }

  // The balance's Excel button: the workbook the desktop is handed holds,
  // read with openpyxl, a row of each account with its remainder.
  void checkWorkbook(TChildFrame* balance, const std::map<QString, int64_t>& remainders) {
    Step(QStringLiteral("trial balance: exported to a workbook"));
    QString opened;
    SetOpenUrlHook([&](const QUrl& url) {
      opened = url.toLocalFile();
      return true;
    });
    const bool clicked = ClickButton(balance, QStringLiteral("btn_Excel"));
    SetOpenUrlHook({});
    ASSERT_TRUE(clicked) << "the balance has no Excel button";
    const QStringList said = TakeSaid();
    ASSERT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    ASSERT_FALSE(opened.isEmpty()) << "no workbook was opened";
    // The system's interpreter, where the Debian package puts openpyxl.
    QProcess python;
    python.start(QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                       : QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, openpyxl\n"
                                 "wb = openpyxl.load_workbook(sys.argv[1], data_only=True)\n"
                                 "for row in wb.active.iter_rows(values_only=True):\n"
                                 "  cells = [str(int(v)) if isinstance(v, float) and v.is_integer() else "
                                 "('' if v is None else str(v)) for v in row]\n"
                                 "  sys.stdout.buffer.write(('|'.join(cells) + '\\n').encode())\n"),
                  opened});
    const bool ran = python.waitForFinished(60000) && python.exitCode() == 0;
    QFile::remove(opened);
    ASSERT_TRUE(ran) << "openpyxl could not read the workbook (python3-openpyxl of scripts/packages.txt): "
                     << python.readAllStandardError().toStdString();
    const QStringList rows = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const auto& [code, net] : remainders) {
      bool found = false;
      for (const QString& row : rows) {
        const QStringList cells = row.split(QLatin1Char('|'));
        found = found || (cells.contains(code) && cells.contains(QString::number(std::abs(net))));
      }
      EXPECT_TRUE(found) << "the workbook has no row of " << code.toStdString() << " with " << std::abs(net) << "\n"
                         << rows.join(QLatin1Char('\n')).toStdString();
    }
  }

  // The balance's print button: the page pdftotext reads shows each
  // account's code with its remainder, and the page's own texts.
  void printBalance(TChildFrame* balance, const std::map<QString, int64_t>& remainders) {
    Step(QStringLiteral("trial balance: printed to PDF"));
    const QString printed = PrintedText(QStringLiteral("balance.pdf"), [&] {
      EXPECT_TRUE(ClickButton(balance, QStringLiteral("btn_Print"))) << "the balance has no print button";
    });
    if (printed.isNull())
      return;
    const QString text = SameLetters(printed), digits = plainDigits(printed);
    EXPECT_TRUE(text.contains(SameLetters(SystemName()))) << text.toStdString();
    for (const auto& [code, net] : remainders) {
      EXPECT_TRUE(digits.contains(code)) << code.toStdString() << "\n" << text.toStdString();
      EXPECT_TRUE(digits.contains(QString::number(std::abs(net)))) << std::abs(net) << "\n" << text.toStdString();
    }
  }

  // The journal (mi_Jrnl), its dialog confirmed as it opens: a row of
  // every line typed with its account and amount, the columns titled in
  // Persian, its dates in the books' solar calendar.
  void readJournal(const std::vector<TTypedVoucher>& typed) {
    Step(QStringLiteral("the journal"));
    bool asked = false;
    AnswerWithOK(QStringLiteral("the journal's dialog"), asked);
    Choose(QStringLiteral("mi_Jrnl"));
    EXPECT_TRUE(asked) << "the journal asked nothing";
    const QStringList said = TakeSaid();
    ASSERT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    TChildFrame* journal = OpenScreen("TJrnlCDSFrame");
    ASSERT_NE(journal, nullptr) << "no journal opened";
    TZfdDBGrid* grid = ShownGrid(journal);
    ASSERT_NE(grid, nullptr) << "the journal shows no grid";
    expectPersianTitles(grid);
    QStringList rows;
    for (const QStringList& r : GridRows(grid))
      rows << plainDigits(r.join(QStringLiteral(" | ")));
    const QString shown = rows.join(QLatin1Char('\n'));
    for (const TTypedVoucher& v : typed)
      for (const TTypedLine& line : v.Lines) {
        const QString amount = QString::number(line.Debit ? line.Debit : line.Credit);
        bool found = false;
        for (const QString& r : rows)
          found = found || (r.contains(line.Account) && r.contains(amount));
        EXPECT_TRUE(found) << line.Account.toStdString() << " " << amount.toStdString() << "\n" << shown.toStdString();
      }
    expectSolarDates(shown);
    Window()->CloseAllFrames();
    Settle();
  }

  // The voucher list (mi_ArtList), its dialog confirmed as it opens: a row
  // of every voucher typed with its description and its amount as typed,
  // the columns titled in Persian, the dates in the books' calendar.
  void readVoucherList(const std::vector<TTypedVoucher>& typed) {
    Step(QStringLiteral("the voucher list"));
    bool asked = false;
    AnswerWithOK(QStringLiteral("the list's dialog"), asked);
    Choose(QStringLiteral("mi_ArtList"));
    EXPECT_TRUE(asked) << "the list asked nothing";
    const QStringList said = TakeSaid();
    ASSERT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    TChildFrame* list = OpenScreen("TArtListCDSFrame");
    ASSERT_NE(list, nullptr) << "no voucher list opened";
    TZfdDBGrid* grid = ShownGrid(list);
    ASSERT_NE(grid, nullptr) << "the voucher list shows no grid";
    expectPersianTitles(grid);
    QStringList rows;
    for (const QStringList& r : GridRows(grid))
      rows << SameLetters(plainDigits(r.join(QStringLiteral(" | "))));
    const QString shown = rows.join(QLatin1Char('\n'));
    EXPECT_EQ(rows.size(), int(typed.size())) << shown.toStdString();
    for (const TTypedVoucher& v : typed) {
      int64_t amount = 0;
      for (const TTypedLine& line : v.Lines)
        amount += line.Debit;
      bool found = false;
      for (const QString& r : rows)
        if (r.contains(SameLetters(v.Desc)))
          for (const QString& cell : r.split(QStringLiteral(" | ")))
            found = found || cell.trimmed() == QString::number(amount);
      EXPECT_TRUE(found) << v.Desc.toStdString() << " " << amount << "\n" << shown.toStdString();
    }
    expectSolarDates(shown);
    Window()->CloseAllFrames();
    Settle();
  }

  // No column of the grid is titled with a field's name.
  static void expectPersianTitles(TZfdDBGrid* grid) {
    static const QRegularExpression fieldName(QStringLiteral("^[A-Za-z]+_[A-Za-z]"));
    for (const QString& title : GridTitles(grid))
      EXPECT_FALSE(fieldName.match(title.trimmed()).hasMatch()) << "a column titled " << title.toStdString();
  }

  // Every date the text shows is of the books' solar years (this one), at
  // least one is shown, none with a time.
  static void expectSolarDates(const QString& shown) {
    static const QRegularExpression date(QStringLiteral("(\\d{4})/(\\d{1,2})/(\\d{1,2})"));
    int dates = 0;
    for (auto it = date.globalMatch(shown); it.hasNext(); ++dates) {
      const QRegularExpressionMatch m = it.next();
      EXPECT_EQ(m.captured(1).toInt(), CurrentSolarYear()) << m.captured(0).toStdString() << "\n"
                                                           << shown.toStdString();
    }
    EXPECT_GT(dates, 0) << "no date shown:\n" << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("0:00"))) << shown.toStdString();
  }

  // Ctrl+P in the editor: the print dialog's printer is the test queue,
  // printed to a file the file chooser names; pdftotext shows the
  // voucher's lines as typed. Left out, and said, without the test queue.
  void printVoucherToPdf(TUpdateArtFrame* editor, const TTypedVoucher& v) {
    Step(QStringLiteral("voucher editor: printed to PDF"));
    const QString shot = Shot(QStringLiteral("voucher-editor"));
    EXPECT_GT(QFileInfo(shot).size(), 0) << "no screenshot of the editor: " << shot.toStdString();
    // Under the lines the editor sums the debits and the credits.
    int64_t debits = 0, credits = 0;
    for (const TTypedLine& line : v.Lines) {
      debits += line.Debit;
      credits += line.Credit;
    }
    TZfdDBGrid* lines = ShownGrid(editor);
    ASSERT_NE(lines, nullptr);
    std::map<QString, QString> totals;
    for (int i = 0; i < lines->Columns()->Count(); ++i)
      if (TZfdFooterPanel* panel = lines->ZfdColumns(i)->Panel(); panel && panel->isVisible())
        totals[lines->ZfdColumns(i)->DesignFieldName()] = plainDigits(panel->DBText()->Caption())
                                                               .remove(QRegularExpression(QStringLiteral("[^0-9]")));
    EXPECT_EQ(totals[QStringLiteral("tr_Deb")], QString::number(debits));
    EXPECT_EQ(totals[QStringLiteral("tr_Cre")], QString::number(credits));
    const auto same = [](const QString& t) { return SameLetters(t).normalized(QString::NormalizationForm_KC); };
    // Ctrl+P the ordinary layout, Ctrl+Q the KDM one (lines under their
    // main accounts): each shows the voucher's lines as typed.
    const struct {
      const char* File;
      Qt::Key Key;
    } layouts[] = {{"voucher.pdf", Qt::Key_P}, {"voucher-kdm.pdf", Qt::Key_Q}};
    for (const auto& layout : layouts) {
      SCOPED_TRACE(layout.File);
      const QString printed = PrintedText(QString::fromLatin1(layout.File), [&] {
        Focus(ShownGrid(editor));
        Press(layout.Key, Qt::ControlModifier);
      });
      if (printed.isNull())
        return;
      const QString text = same(printed);
      EXPECT_TRUE(text.contains(same(v.Desc))) << text.toStdString();
      // The page's own texts: the company, the page number.
      EXPECT_TRUE(text.contains(same(SystemName()))) << text.toStdString();
      EXPECT_TRUE(text.contains(same(QString::fromUtf8("صفحه 1")))) << text.toStdString();
      const QString digits = plainDigits(text), grouped = groupedDigits(text);
      for (const TTypedLine& line : v.Lines) {
        EXPECT_TRUE(text.contains(same(line.Desc))) << line.Desc.toStdString() << "\n" << text.toStdString();
        const int64_t amount = line.Debit ? line.Debit : line.Credit;
        EXPECT_TRUE(digits.contains(QString::number(amount))) << amount << "\n" << text.toStdString();
        // In the money format: with thousands separators.
        QString inGroups = QString::number(amount);
        for (qsizetype at = inGroups.size() - 3; at > 0; at -= 3)
          inGroups.insert(at, QLatin1Char(','));
        EXPECT_TRUE(grouped.contains(inGroups)) << amount << "\n" << text.toStdString();
      }
      expectSolarDates(text);
      if (layout.Key == Qt::Key_Q) {
        EXPECT_TRUE(text.contains(same(QString::fromUtf8("سند حسابداري به فرم KDM")))) << text.toStdString();
        // The total row sums each side, not the partial amounts of both.
        EXPECT_FALSE(digits.contains(QString::number(debits + credits))) << text.toStdString();
      }
    }
  }

  // A text's numbers in Latin digits without their thousands separators,
  // as an amount is typed.
  static QString plainDigits(QString text) {
    return groupedDigits(text).remove(QRegularExpression(QStringLiteral("(?<=\\d),(?=\\d)")));
  }
  // The same with the thousands separators kept, each as a comma.
  static QString groupedDigits(QString text) {
    for (QChar& c : text)
      if (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9)
        c = QChar(u'0' + (c.unicode() - 0x06F0));
      else if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
        c = QChar(u'0' + (c.unicode() - 0x0660));
    return text.replace(QRegularExpression(QStringLiteral("(?<=\\d)[\u066C\u060C](?=\\d)")), QStringLiteral(","));
  }

  // Closes the voucher editor with its title's close button; the question
  // whether to save the voucher it holds is answered No.
  // Each account's remainder by `ledger bal` over a journal written from
  // what was typed; the accounts whose lines net to nothing left out.
  std::map<QString, int64_t> ledgerBalances(const std::vector<TTypedVoucher>& typed) {
    std::map<QString, int64_t> nets;
    Step(QStringLiteral("ledger bal over the typed journal"));
    QString journal;
    for (const TTypedVoucher& v : typed) {
      journal += QStringLiteral("2026/01/01 * ") + v.Desc + QLatin1Char('\n');
      for (const TTypedLine& line : v.Lines)
        journal += QStringLiteral("    acc:%1    %2\n").arg(line.Account).arg(line.Debit - line.Credit);
      journal += QLatin1Char('\n');
    }
    const QString path = Folder() + QStringLiteral("/typed.ledger");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      ADD_FAILURE() << "cannot write " << path.toStdString();
      return nets;
    }
    file.write(journal.toUtf8());
    file.close();
    QProcess ledger;
    ledger.start(QStringLiteral("ledger"), {QStringLiteral("-f"), path, QStringLiteral("bal"), QStringLiteral("--flat"),
                                            QStringLiteral("--no-total"), QStringLiteral("--balance-format"),
                                            QStringLiteral("%(account)|%(quantity(display_total))\n")});
    if (!ledger.waitForFinished(30000) || ledger.exitCode() != 0) {
      ADD_FAILURE() << "ledger bal failed (the package ledger of scripts/packages.txt): "
                    << ledger.readAllStandardError().toStdString();
      return nets;
    }
    for (const QString& line : QString::fromUtf8(ledger.readAllStandardOutput()).split(QLatin1Char('\n'))) {
      if (line.trimmed().isEmpty())
        continue;
      const QString account = line.section(QLatin1Char('|'), 0, 0), amount = line.section(QLatin1Char('|'), 1);
      bool ok = false;
      const int64_t net = amount.toLongLong(&ok);
      EXPECT_TRUE(ok && account.startsWith(QLatin1String("acc:"))) << line.toStdString();
      if (net)
        nets[account.mid(4)] = net;
    }
    EXPECT_FALSE(nets.empty()) << journal.toStdString();
    return nets;
  }

  // The account's ledger (mi_AccLedger): its dialog takes the code typed,
  // OK; the rows its grids show, each joined into one line with its
  // amounts in plain digits.
  QStringList ledgerRows(const QString& account) {
    bool asked = false;
    Answer([&](TCustomForm* dlg) {
      asked = true;
      // The code edit stands on the dialog's content frame.
      auto named = [dlg](const char* name) -> QWidget* {
        for (QWidget* w : dlg->findChildren<QWidget*>())
          if (auto* c = dynamic_cast<TControl*>(w); c && c->Name() == QLatin1String(name) && w->isVisible())
            return w;
        return nullptr;
      };
      QWidget *code = named("edt_AccCode"), *ok = named("btn_OK");
      if (!code || !ok) {
        ADD_FAILURE() << "the ledger's dialog has no account code or no OK";
        return dlg->SetModalResult(mrCancel);
      }
      Action(QStringLiteral("typing the account code ") + account);
      inputsim::MouseClick(code);
      Focus(code);
      Press(Qt::Key_A, Qt::ControlModifier);
      Type(account);
      Press(Qt::Key_Tab);
      Action(QStringLiteral("OK of the ledger's dialog"));
      inputsim::MouseClick(ok);
      Settle();
    });
    Choose(QStringLiteral("mi_AccLedger"));
    EXPECT_TRUE(asked) << "the ledger asked for no account";
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    TChildFrame* ledger = OpenScreen("TAccLedgerMDRepCDSFrame");
    if (!ledger) {
      ADD_FAILURE() << "no ledger opened";
      return {};
    }
    QStringList rows;
    for (QWidget* w : ledger->findChildren<QWidget*>())
      if (auto* g = dynamic_cast<TZfdDBGrid*>(w); g && g->isVisible()) {
        expectPersianTitles(g);
        for (const QStringList& r : GridRows(g))
          rows << SameLetters(plainDigits(r.join(QStringLiteral(" | "))));
      }
    expectSolarDates(rows.join(QLatin1Char('\n')));
    return rows;
  }

  // A control of the window by its name, when shown.
  static QWidget* shownNamed(QWidget* in, const char* name) {
    for (QWidget* w : in->findChildren<QWidget*>())
      if (auto* c = dynamic_cast<TControl*>(w); c && c->Name() == QLatin1String(name) && w->isVisible())
        return w;
    return nullptr;
  }

  // Logs in to the local system from the logged-out window, or out of it
  // (its question answered Yes).
  void logIn() {
    Choose(QString::fromUtf8("اتصال به سيستم ولکا اروا VQ"));
    ASSERT_TRUE(App()->IsLoggedIn()) << "the local login did not log in";
  }
  void logOut() {
    AnswerMessagesWith(mrYes);
    Choose(QStringLiteral("mi_Logout"));
    AnswerMessagesWith(0);
    ASSERT_FALSE(App()->IsLoggedIn()) << "the logout did not log out";
    TakeSaid();
  }

  // Runs an operation of the administration window, opened from the
  // logged-out window: its menu command, the file chooser given `file`,
  // the dialog that follows confirmed with its button `confirmWith`, the
  // window closed. Answers what was said.
  QStringList administer(const char* command, const QString& file, const char* confirmWith) {
    Step(QStringLiteral("administration window: ") + QString::fromLatin1(command));
    bool opened = false, confirmed = false;
    Answer([&](TCustomForm* admin) {
      opened = true;
      AnswerFile(file);
      Answer([&](TCustomForm* dlg) {
        QWidget* button = shownNamed(dlg, confirmWith);
        if (!button) {
          ADD_FAILURE() << dlg->ClassInfo()->Name.toStdString() << " shows no " << confirmWith;
          return dlg->SetModalResult(mrCancel);
        }
        confirmed = true;
        Action(QStringLiteral("the button ") + QString::fromLatin1(confirmWith));
        inputsim::MouseClick(button);
        Settle();
      });
      AnswerMessagesWith(mrYes);
      Choose(admin, QString::fromLatin1(command));
      AnswerMessagesWith(0);
      Action(QStringLiteral("the administration window's close button"));
      admin->close();
      Settle();
    });
    Choose(QStringLiteral("mi_PeloAdmin"));
    EXPECT_TRUE(opened) << "no administration window opened";
    EXPECT_TRUE(confirmed) << "the operation asked nothing";
    return TakeSaid();
  }

  void closeUnsaved() {
    Step(QStringLiteral("voucher editor: closed without saving"));
    TChildFrame* editor = OpenScreen("TUpdateArtFrame");
    ASSERT_NE(editor, nullptr);
    AnswerMessagesWith(mrNo);
    EXPECT_TRUE(ClickButton(editor, QStringLiteral("btn_Close")));
    AnswerMessagesWith(0);
    const QStringList said = TakeSaid();
    EXPECT_EQ(said.size(), 1) << said.join(' ').toStdString();
    EXPECT_EQ(OpenScreen("TUpdateArtFrame"), nullptr) << "the editor stayed open";
  }

  // A voucher typed in the editor: the command's header dialog takes the
  // description and is confirmed, each line is added by Insert in the line
  // dialog, F2 saves. Answers the messages the lines and the save said;
  // `saved` tells whether the editor then shows a saved voucher.
  QStringList typeVoucher(const TTypedVoucher& v, bool& saved) {
    Step(QStringLiteral("new voucher ") + v.Desc);
    saved = false;
    bool header = false;
    Answer([&](TCustomForm* dlg) {
      header = true;
      EXPECT_TRUE(TypeIntoField(dlg, "art_Desc", v.Desc)) << ShownFields(dlg).join(' ').toStdString();
      confirm(dlg);
    });
    Choose(QString::fromUtf8("تنظيم سند حسابداري جديد"));
    EXPECT_TRUE(header) << "the command opened no header dialog";
    auto* editor = Screen<TUpdateArtFrame>("TUpdateArtFrame");
    if (!editor || !editor->isVisible()) {
      ADD_FAILURE() << "no voucher editor shows";
      return TakeSaid();
    }
    for (const TTypedLine& line : v.Lines) {
      Step(QStringLiteral("voucher ") + v.Desc + QStringLiteral(": line ") + line.Account);
      bool lineDialog = false;
      Answer([&](TCustomForm* dlg) {
        lineDialog = true;
        EXPECT_TRUE(TypeIntoField(dlg, "tr_AccCode", line.Account)) << ShownFields(dlg).join(' ').toStdString();
        TypeIntoField(dlg, "tr_Desc", line.Desc);
        if (line.Debit)
          TypeIntoField(dlg, "tr_Deb", QString::number(line.Debit));
        if (line.Credit)
          TypeIntoField(dlg, "tr_Cre", QString::number(line.Credit));
        confirm(dlg);
        // A refused OK keeps the dialog open: the user leaves it with Esc
        // (its Cancel button's key).
        EXPECT_EQ(dlg->ModalResult() == mrNone, line.Refused)
            << "the line dialog " << (line.Refused ? "took a refused line" : "refused the line");
        if (dlg->ModalResult() == mrNone) {
          Action(QStringLiteral("Esc in the refused line's dialog"));
          // The code edit still holds the refused code: the first Esc takes
          // it back, as in any bound edit, the next leaves the dialog.
          Press(Qt::Key_Escape);
          if (dlg->ModalResult() == mrNone)
            Press(Qt::Key_Escape);
          EXPECT_EQ(dlg->ModalResult(), mrCancel) << "Esc did not leave the line dialog";
          if (dlg->ModalResult() == mrNone)
            dlg->SetModalResult(mrCancel);
        }
      });
      Focus(ShownGrid(editor));
      Press(Qt::Key_Insert);
      EXPECT_TRUE(lineDialog) << "Insert opened no line dialog";
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a window stayed open over the editor";
    }
    Step(QStringLiteral("voucher ") + v.Desc + QStringLiteral(": F2 saves"));
    Press(Qt::Key_F2);
    saved = !editor->IsNewArt();
    return TakeSaid();
  }
};

// The road of a new company's books, on the local folder and over the
// server on a system of its own.
class AccountingRoadTest : public AccountingRoad, public ::testing::WithParamInterface<road::TRoadPlace> {
 protected:
  bool OverTheServer() const override { return GetParam() == road::TRoadPlace::Server; }
  bool OwnServerSystem() const override { return true; }
};

// The same road's steps that differ over vivur-server, on the shared
// system with its clerks.
class AccountingServerRoadTest : public AccountingRoad {
 protected:
  bool OverTheServer() const override { return true; }

  // The voucher typed and saved by the user logged in; its key and number.
  std::pair<int, int> saveVoucher(const TTypedVoucher& v) {
    bool saved = false;
    const QStringList said = typeVoucher(v, saved);
    EXPECT_TRUE(saved) << "F2 did not save " << v.Desc.toStdString() << ": " << said.join(' ').toStdString();
    auto* editor = Screen<TUpdateArtFrame>("TUpdateArtFrame");
    if (!saved || !editor)
      return {0, 0};
    const std::pair<int, int> out{editor->ArtKey, editor->GetArtNum()};
    EXPECT_TRUE(ClickButton(editor, QStringLiteral("btn_Close")));
    TakeSaid();
    return out;
  }

  // The voucher chosen in the dialog of the menu command (mi_DisplayArt,
  // mi_EditArt) by its key, typed in the key's edit, then OK; a key the
  // dialog does not find leaves it with Cancel. Answers what was said.
  // `allDepts`, when given, tells whether the dialog offered the choice of
  // every department's vouchers.
  QStringList openVoucher(const char* command, int key, bool* allDepts = nullptr) {
    bool asked = false;
    QStringList said;
    Answer([&](TCustomForm* f) {
      auto* dlg = dynamic_cast<TArtSelectDlg*>(f);
      if (!dlg) {
        ADD_FAILURE() << "not the voucher choice: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      asked = true;
      if (allDepts)
        *allDepts = dlg->rb_AllDepts->Enabled() && dlg->rb_AllDepts->isVisible();
      Action(QStringLiteral("typing the voucher's key %1").arg(key));
      Focus(dlg->edt_ArtKey_X);
      Press(Qt::Key_A, Qt::ControlModifier);
      Type(QString::number(key));
      Press(Qt::Key_Tab);
      // The key is looked up as the edit is left: what it says, the user
      // answers with Cancel, else with OK.
      said << TakeSaid();
      Action(said.isEmpty() ? QStringLiteral("OK of the voucher choice")
                            : QStringLiteral("the voucher choice left with Cancel"));
      inputsim::MouseClick(said.isEmpty() ? static_cast<QWidget*>(dlg->btn_OK) : dlg->btn_Cancel);
      Settle();
    });
    Choose(QString::fromLatin1(command));
    EXPECT_TRUE(asked) << command << " asked no voucher";
    return said << TakeSaid();
  }
};

}  // namespace

ROAD_BOTH_WAYS(AccountingRoadTest);

TEST_P(AccountingRoadTest, ANewCompanyKeepsItsBooksThroughTheScreens) {
  ROAD_STEP("first start");
  TAccMainFrame* home = Window()->GetAccMainFrame();
  ASSERT_NE(home, nullptr) << "the main window shows no home frame";
  // Nothing asked or said at the first start; the window waits logged out.
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
  EXPECT_FALSE(App()->IsLoggedIn());
  EXPECT_EQ(Window()->Caption(), QString::fromUtf8(SMainCaption));
  EXPECT_TRUE(home->lbl_DB->Caption().isEmpty());
  LogIn();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_NE(Window()->Caption(), QString::fromUtf8(SMainCaption)) << "the caption does not show the session";
  EXPECT_FALSE(home->lbl_DB->Caption().isEmpty()) << "the home frame names no information system";
  EXPECT_FALSE(home->lbl_User->Caption().isEmpty()) << "the home frame names no user";
  // The new system's books are this solar year's.
  EXPECT_TRUE(home->lbl_CFY->Caption().contains(QString::number(CurrentSolarYear())))
      << home->lbl_CFY->Caption().toStdString();

  ROAD_STEP("accounts tree");
  Choose(QString::fromUtf8("درخت حسابها"));
  auto* tree = Screen<TAccTreeCDSFrame>("TAccTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the accounts tree did not open";
  ASSERT_TRUE(tree->isVisible());
  EXPECT_TRUE(FrameTree().join('\n').contains(QString::fromUtf8("درخت حسابها"))) << FrameTree().join(' ').toStdString();
  // The list's columns carry their Persian titles.
  for (const QString& title : GridTitles(tree->dbg_Accs))
    EXPECT_FALSE(title.startsWith(QStringLiteral("acc_"))) << title.toStdString();

  ROAD_STEP("accounts tree: new account");
  struct Acc {
    const char* name;
    int parent;  // index of the group in this table, -1: the root
  } const chart[] = {
      {"دارايي", -1},           {"دارايي جاري", 0}, {"صندوق", 1},         {"بانک ملت", 1},
      {"حقوق صاحبان سهام", -1}, {"سرمايه", 4},      {"سرمايه اوليه", 5},  {"درآمد و هزينه", -1},
      {"درآمد عملياتي", 7},     {"فروش کالا", 8},   {"هزينه عملياتي", 7}, {"هزينه اجاره", 10},
  };
  std::vector<QString> codes;
  for (const Acc& a : chart) {
    const QString parent = a.parent < 0 ? QString() : codes[a.parent];
    Step(QStringLiteral("accounts tree: new account ") + QString::fromUtf8(a.name) + QStringLiteral(" under ") +
         (parent.isEmpty() ? QStringLiteral("the root") : parent));
    // The chart's third level is its last.
    const bool leaf = a.parent >= 0 && chart[a.parent].parent >= 0;
    const QString code = AddToTree(tree->TreeFrame, tree->dbg_Accs, "acc_Name", parent, QString::fromUtf8(a.name),
                                   leaf ? "acc_ChildrenDigitCount" : nullptr);
    ASSERT_FALSE(code.isEmpty()) << a.name;
    codes.push_back(code);
  }
  const QString cash = codes[2], bank = codes[3], capital = codes[6], sales = codes[9], rent = codes[11];
  // The list shows the last group's children as the tree does.
  {
    const std::vector<QStringList> rows = GridRows(tree->dbg_Accs);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(SameLetters(rows[0].join(' ')).contains(SameLetters(QString::fromUtf8("هزينه اجاره"))))
        << rows[0].join(' ').toStdString();
  }

  ROAD_STEP("accounts tree: an account renamed in its dialog");
  {
    ClickNode(tree->TreeFrame->trv_Main, NodeOfCode(tree->TreeFrame->trv_Main, codes[1]), 2);
    const std::vector<QStringList> rows = GridRows(tree->dbg_Accs);
    int row = -1;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].contains(cash))
        row = int(i);
    QStringList shown;
    for (const QStringList& r : rows)
      shown << r.join(QLatin1Char(' '));

    ASSERT_GE(row, 0) << "the list of " << codes[1].toStdString() << " shows no " << cash.toStdString() << ": "
                      << shown.join(QStringLiteral(" | ")).toStdString();
    ClickRow(tree->dbg_Accs, row);
    bool opened = false;
    Answer([&](TCustomForm* dlg) {
      opened = true;
      EXPECT_TRUE(TypeIntoField(dlg, "acc_Name", QString::fromUtf8("صندوق مرکزي")));
      confirm(dlg);
    });
    ASSERT_TRUE(ClickButton(tree, QStringLiteral("btn_EditByDlg"))) << "no edit button";
    ASSERT_TRUE(opened) << "the edit button opened no dialog";
    EXPECT_TRUE(TakeSaid().isEmpty());
    auto* node = dynamic_cast<TItemNode*>(static_cast<TTreeNode*>(NodeOfCode(tree->TreeFrame->trv_Main, cash)));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(SameLetters(node->Name), SameLetters(QString::fromUtf8("صندوق مرکزي")));
  }

  // A new account's dialog left with Esc leaves no account.
  ROAD_STEP("accounts tree: Esc leaves a new account's dialog");
  {
    const int before = tree->TreeFrame->trv_Main->Items()->Count();
    ClickNode(tree->TreeFrame->trv_Main, tree->TreeFrame->RootNode(), 2);
    bool opened = false;
    Answer([&](TCustomForm* dlg) {
      opened = true;
      EXPECT_TRUE(TypeIntoField(dlg, "acc_Name", QString::fromUtf8("نيمه کاره")));
      Press(Qt::Key_Escape);
    });
    Focus(tree->dbg_Accs);
    Press(Qt::Key_Insert);
    ASSERT_TRUE(opened);
    EXPECT_EQ(tree->TreeFrame->trv_Main->Items()->Count(), before);
    TakeSaid();
  }

  ROAD_STEP("detail tree");
  ClickTool(QStringLiteral("btn_DetTree"));
  auto* details = Screen<TDetTreeCDSFrame>("TDetTreeCDSFrame");
  ASSERT_NE(details, nullptr) << "the detail tree did not open";

  if (Section("detail tree: new detail group")) {
    const QString people = AddToTree(details->TreeFrame, details->dbg_Dets, "det_Name", {}, QString::fromUtf8("اشخاص"));
    ASSERT_FALSE(people.isEmpty());
    for (const char* person : {"علي رضايي", "مريم کريمي"})
      ASSERT_FALSE(
          AddToTree(details->TreeFrame, details->dbg_Dets, "det_Name", people, QString::fromUtf8(person)).isEmpty())
          << person;
  }

  std::vector<TTypedVoucher> typed;
  if (Section("voucher editor")) {
    typed = {
        {QString::fromUtf8("آورده سرمايه"),
         {{cash, 10000000, 0, QString::fromUtf8("واريز سرمايه")}, {capital, 0, 10000000, QString::fromUtf8("سرمايه")}}},
        {QString::fromUtf8("واريز به بانک"),
         {{bank, 4000000, 0, QString::fromUtf8("واريز")}, {cash, 0, 4000000, QString::fromUtf8("برداشت از صندوق")}}},
        {QString::fromUtf8("فروش نقدي"),
         {{cash, 12345, 0, QString::fromUtf8("دريافت")}, {sales, 0, 12345, QString::fromUtf8("فروش")}}},
        {QString::fromUtf8("اجاره ماه اول"),
         {{rent, 1500000, 0, QString::fromUtf8("اجاره")}, {bank, 0, 1500000, QString::fromUtf8("چک اجاره")}}},
    };
    int number = 0;
    // Types a voucher, checks the numbers its save tells, and leaves its
    // editor open on it.
    auto saveVoucher = [&](const TTypedVoucher& v) -> TUpdateArtFrame* {
      bool saved = false;
      const QStringList said = typeVoucher(v, saved);
      EXPECT_TRUE(saved) << "F2 did not save " << v.Desc.toStdString() << ": " << said.join(' ').toStdString();
      if (!saved)
        return nullptr;
      // The save tells the new voucher's numbers, the next in turn.
      ++number;
      EXPECT_EQ(said.size(), 1) << said.join(' ').toStdString();
      const QString numberLine = QString::fromUtf8(SArtNewNumbers).section(QLatin1Char('\r'), 0, 0);
      if (!said.isEmpty())
        EXPECT_EQ(said[0].section(QLatin1Char('\r'), 0, 0), Format(numberLine, {number})) << said[0].toStdString();
      return Screen<TUpdateArtFrame>("TUpdateArtFrame");
    };
    for (size_t i = 0; i < typed.size(); ++i) {
      TUpdateArtFrame* editor = saveVoucher(typed[i]);
      ASSERT_NE(editor, nullptr);
      if (i == 0)
        printVoucherToPdf(editor, typed[i]);
      if (i == 2) {
        // Edited after saving: F9 opens it for edit, each line's amount is
        // retyped in its dialog (Shift+Enter), F2 saves.
        Step(QStringLiteral("voucher editor: a saved voucher edited"));
        Press(Qt::Key_F9);
        ASSERT_TRUE(editor->btn_EditArt->Down()) << "F9 did not open the voucher for edit";
        for (int row = 0; row < 2; ++row) {
          TTypedLine& line = typed[i].Lines[size_t(row)];
          (line.Debit ? line.Debit : line.Credit) = 23456;
          bool opened = false;
          Answer([&](TCustomForm* dlg) {
            opened = true;
            EXPECT_TRUE(TypeIntoField(dlg, line.Debit ? "tr_Deb" : "tr_Cre", QStringLiteral("23456")));
            confirm(dlg);
          });
          ClickRow(ShownGrid(editor), row);
          Press(Qt::Key_Return, Qt::ShiftModifier);
          EXPECT_TRUE(opened) << "Shift+Enter opened no line dialog on row " << row;
        }
        Press(Qt::Key_F2);
        const QStringList said = TakeSaid();
        EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
        EXPECT_FALSE(editor->btn_EditArt->Down()) << "F2 did not save the edit";
      }
      Step(QStringLiteral("voucher editor: closed"));
      EXPECT_TRUE(ClickButton(editor, QStringLiteral("btn_Close")));
      EXPECT_EQ(OpenScreen("TUpdateArtFrame"), nullptr) << "the editor stayed open";
      EXPECT_TRUE(TakeSaid().isEmpty());
    }

    Step(QStringLiteral("voucher editor: a saved voucher deleted"));
    {
      TUpdateArtFrame* editor =
          saveVoucher({QString::fromUtf8("سند اشتباه"),
                       {{rent, 777, 0, QString::fromUtf8("اشتباه")}, {cash, 0, 777, QString::fromUtf8("اشتباه")}}});
      ASSERT_NE(editor, nullptr);
      AnswerMessagesWith(mrYes);
      EXPECT_TRUE(ClickButton(editor, QStringLiteral("btn_Delete"))) << "no delete button";
      AnswerMessagesWith(0);
      const QStringList said = TakeSaid();
      EXPECT_EQ(said, QStringList{Format(QString::fromUtf8(SArtConfirmDelete), {number})});
      Window()->CloseAllFrames();
      Settle();
    }

    Step(QStringLiteral("voucher editor: unbalanced voucher refused"));
    {
      bool saved = true;
      const QStringList said =
          typeVoucher({QString::fromUtf8("ناتراز"),
                       {{cash, 100, 0, QString::fromUtf8("بدهکار")}, {sales, 0, 90, QString::fromUtf8("بستانکار")}}},
                      saved);
      EXPECT_FALSE(saved) << "an unbalanced voucher was saved";
      EXPECT_TRUE(said.join(' ').contains(QString::fromUtf8(SArtUnbalanced))) << said.join(' ').toStdString();
      // Closing every screen asks to save it; Yes is refused again with the
      // message, and the editor stays with what was typed.
      Step(QStringLiteral("voucher editor: unsaved voucher kept when all screens close"));
      AnswerMessagesWith(mrYes);
      bool closed = true;
      EXPECT_NO_THROW(closed = Window()->CloseAllFrames());
      Settle();
      AnswerMessagesWith(0);
      EXPECT_FALSE(closed) << "the screens closed over a refused voucher";
      const QStringList again = TakeSaid();
      EXPECT_TRUE(again.join(' ').contains(QString::fromUtf8(SArtUnbalanced))) << again.join(' ').toStdString();
      EXPECT_NE(OpenScreen("TUpdateArtFrame"), nullptr) << "the refused voucher's editor was closed";
      closeUnsaved();
    }

    Step(QStringLiteral("voucher editor: wrong account code refused"));
    {
      // The editor asks whether to pick an account instead; the user says No.
      AnswerMessagesWith(mrNo);
      bool saved = true;
      const QStringList said = typeVoucher({QString::fromUtf8("کد نادرست"),
                                            {{QStringLiteral("999999"), 500, 0, QString::fromUtf8("نادرست"), true},
                                             {sales, 0, 500, QString::fromUtf8("فروش")}}},
                                           saved);
      AnswerMessagesWith(0);
      EXPECT_FALSE(saved) << "a voucher with an account code the chart lacks was saved";
      EXPECT_TRUE(said.join(' ').contains(Format(QString::fromUtf8(SArtAskPickAcc), {QStringLiteral("999999")})))
          << said.join(' ').toStdString();
      closeUnsaved();
    }
  }

  // What the trial balances must show: the typed lines summed by account.
  std::map<QString, std::pair<int64_t, int64_t>> sums;
  for (const TTypedVoucher& v : typed)
    for (const TTypedLine& line : v.Lines) {
      sums[line.Account].first += line.Debit;
      sums[line.Account].second += line.Credit;
    }
  const std::map<QString, int64_t> nets = typed.empty() ? std::map<QString, int64_t>{} : ledgerBalances(typed);
  // The home frame's link, and the menu.
  if (Section("four-column trial balance"))
    openBalance(
        [&] {
          Action(QStringLiteral("the home frame's link to the balances"));
          inputsim::MouseClick(home->btn_AccBal);
          Settle();
        },
        sums, nets, true);
  if (Section("eight-column trial balance"))
    openBalance([&] { Choose(QStringLiteral("mi_Rep8")); }, sums, nets);
  // The cash account's ledger: its dialog takes the code, the ledger shows
  // each line typed on the account, none of the deleted voucher, and the
  // remainder the balances show.
  if (!typed.empty()) {
    Step(QStringLiteral("the cash account's ledger"));
    const QStringList rows = ledgerRows(cash);
    const QString shown = rows.join(QLatin1Char('\n'));
    for (const TTypedVoucher& v : typed)
      for (const TTypedLine& line : v.Lines)
        if (line.Account == cash) {
          bool found = false;
          for (const QString& r : rows)
            found = found || (r.contains(SameLetters(line.Desc)) &&
                              r.contains(QString::number(line.Debit ? line.Debit : line.Credit)));
          EXPECT_TRUE(found) << line.Desc.toStdString() << " " << (line.Debit ? line.Debit : line.Credit) << "\n"
                             << shown.toStdString();
        }
    EXPECT_FALSE(shown.contains(SameLetters(QString::fromUtf8("اشتباه")))) << shown.toStdString();
    const auto& [deb, cre] = sums[cash];
    EXPECT_TRUE(shown.contains(QString::number(deb - cre))) << deb - cre << "\n" << shown.toStdString();
    // Printed from its print button, the page shows the same lines.
    Step(QStringLiteral("the cash account's ledger: printed to PDF"));
    if (TChildFrame* ledger = OpenScreen("TAccLedgerMDRepCDSFrame")) {
      const QString printed = PrintedText(QStringLiteral("ledger.pdf"), [&] {
        EXPECT_TRUE(ClickButton(ledger, QStringLiteral("btn_Print"))) << "the ledger has no print button";
      });
      if (!printed.isNull()) {
        const QString text = SameLetters(printed), digits = plainDigits(printed);
        for (const TTypedVoucher& v : typed)
          for (const TTypedLine& line : v.Lines)
            if (line.Account == cash) {
              EXPECT_TRUE(text.contains(SameLetters(line.Desc))) << line.Desc.toStdString() << "\n"
                                                                 << text.toStdString();
              EXPECT_TRUE(digits.contains(QString::number(line.Debit ? line.Debit : line.Credit)))
                  << text.toStdString();
            }
        EXPECT_TRUE(digits.contains(QString::number(deb - cre))) << deb - cre << "\n" << text.toStdString();
      }
    }
    Window()->CloseAllFrames();
    Settle();
  }
  if (!typed.empty() && Section("journal"))
    readJournal(typed);
  if (!typed.empty() && Section("voucher list"))
    readVoucherList(typed);

  // A backup of the books from the administration window, one more
  // voucher, the backup restored: the balance is again what it was. On the
  // local folder: the server's backups are the administration road's.
  if (!typed.empty() && !OverTheServer() && Section("backup and restore")) {
    const QString backup = Folder() + QStringLiteral("/books.obk");
    Step(QStringLiteral("backup: logged out"));
    logOut();
    const QStringList backedUp = administer("mi_Backup", backup, "btn_OK");
    EXPECT_TRUE(backedUp.contains(QString::fromUtf8(SBackupDone))) << backedUp.join(' ').toStdString();
    ASSERT_TRUE(QFileInfo(backup).size() > 0) << "no backup file " << backup.toStdString();

    Step(QStringLiteral("backup: one more voucher"));
    logIn();
    bool saved = false;
    typeVoucher({QString::fromUtf8("پس از پشتيبان"),
                 {{rent, 333000, 0, QString::fromUtf8("اجاره دوم")}, {cash, 0, 333000, QString::fromUtf8("پرداخت")}}},
                saved);
    EXPECT_TRUE(saved) << "the voucher after the backup was not saved";
    Window()->CloseAllFrames();
    Settle();
    TakeSaid();
    logOut();

    const QStringList restored = administer("mi_Restore", backup, "btn_Yes");
    EXPECT_TRUE(restored.contains(QString::fromUtf8(SRestoreDone))) << restored.join(' ').toStdString();
    Step(QStringLiteral("restore: the balance again"));
    logIn();
    openBalance(
        [&] {
          Action(QStringLiteral("the home frame's link to the balances"));
          inputsim::MouseClick(home->btn_AccBal);
          Settle();
        },
        sums, nets);
  }
}

// Over vivur-server: the administrator types the chart, each clerk a voucher
// of his department; the clerk of department 1 sees only his own in the
// voucher list, the ledger and the trial balance, and the other's voucher
// is refused him. His edit lock names him to the other clerk's session, and
// the other's names the other to him.
TEST_F(AccountingServerRoadTest, EachClerkSeesHisDepartmentAndTheOthersLock) {
  ROAD_STEP("server: the administrator's chart");
  LogIn();
  Choose(QString::fromUtf8("درخت حسابها"));
  auto* tree = Screen<TAccTreeCDSFrame>("TAccTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the accounts tree did not open";
  QStringList codes;
  const std::pair<const char*, int> chart[] = {{"دارايي", -1}, {"دارايي جاري", 0},   {"صندوق", 1},
                                               {"درآمد", -1},  {"درآمد عملياتي", 3}, {"فروش کالا", 4}};
  for (const auto& [name, parent] : chart) {
    const bool leaf = parent >= 0 && chart[parent].second >= 0;
    codes << AddToTree(tree->TreeFrame, tree->dbg_Accs, "acc_Name", parent < 0 ? QString() : codes[parent],
                       QString::fromUtf8(name), leaf ? "acc_ChildrenDigitCount" : nullptr);
    ASSERT_FALSE(codes.last().isEmpty()) << name;
  }
  const QString cash = codes[2], sales = codes[5];
  Window()->CloseAllFrames();
  Settle();

  const TTypedVoucher own{
      QString::fromUtf8("فروش بخش يك"),
      {{cash, 1000, 0, QString::fromUtf8("دريافت بخش يك")}, {sales, 0, 1000, QString::fromUtf8("فروش بخش يك")}}},
      other{QString::fromUtf8("فروش بخش دو"),
            {{cash, 2500, 0, QString::fromUtf8("دريافت بخش دو")}, {sales, 0, 2500, QString::fromUtf8("فروش بخش دو")}}};
  ROAD_STEP("server: clerk 1's voucher");
  RestartAs(road::TServerUser::Clerk1);
  const auto [ownKey, ownNum] = saveVoucher(own);
  ASSERT_GT(ownKey, 0);
  ROAD_STEP("server: clerk 2's voucher");
  RestartAs(road::TServerUser::Clerk2);
  const auto [otherKey, otherNum] = saveVoucher(other);
  ASSERT_GT(otherKey, 0);

  ROAD_STEP("server: clerk 1's voucher list");
  RestartAs(road::TServerUser::Clerk1);
  {
    bool asked = false;
    AnswerWithOK(QStringLiteral("the list's dialog"), asked);
    Choose(QStringLiteral("mi_ArtList"));
    TakeSaid();
    TChildFrame* list = OpenScreen("TArtListCDSFrame");
    ASSERT_NE(list, nullptr) << "no voucher list opened";
    ASSERT_NE(ShownGrid(list), nullptr);
    QStringList rows;
    for (const QStringList& r : GridRows(ShownGrid(list)))
      rows << SameLetters(r.join(QStringLiteral(" | ")));
    const QString shown = rows.join(QLatin1Char('\n'));
    EXPECT_EQ(rows.size(), 1) << shown.toStdString();
    EXPECT_TRUE(shown.contains(SameLetters(own.Desc))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(SameLetters(other.Desc))) << shown.toStdString();
    Window()->CloseAllFrames();
    Settle();
  }

  ROAD_STEP("server: clerk 1's trial balance");
  {
    std::map<QString, std::pair<int64_t, int64_t>> sums{{cash, {1000, 0}}, {sales, {0, 1000}}};
    openBalance(
        [&] {
          Action(QStringLiteral("the home frame's link to the balances"));
          inputsim::MouseClick(Window()->GetAccMainFrame()->btn_AccBal);
          Settle();
        },
        sums, ledgerBalances({own}));
  }

  ROAD_STEP("server: clerk 1's ledger");
  {
    const QStringList rows = ledgerRows(cash);
    const QString shown = rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(SameLetters(own.Lines[0].Desc)) && shown.contains(QStringLiteral("1000")))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(SameLetters(other.Lines[0].Desc))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("2500")) || shown.contains(QStringLiteral("3500")))
        << shown.toStdString();
    Window()->CloseAllFrames();
    Settle();
  }

  ROAD_STEP("server: the other department's voucher refused");
  {
    // Without the facility the choice stands on his own department: the
    // key is not found, OK is refused.
    bool allDepts = true;
    const QStringList said = openVoucher("mi_DisplayArt", otherKey, &allDepts);
    EXPECT_FALSE(allDepts) << "the choice offers every department's vouchers";
    EXPECT_EQ(OpenScreen("TUpdateArtFrame"), nullptr) << "the other department's voucher opened";
    const QString notFound = FormatV(QString::fromUtf8(SArtNotFoundByKey), otherKey);
    EXPECT_FALSE(said.isEmpty());
    for (const QString& m : said)
      EXPECT_EQ(m, notFound);
    // And a program that asks for every department's vouchers on his
    // session is shown his own only: the server confines the read.
    int num = 0;
    TDateTime date = 0;
    QString desc;
    EXPECT_TRUE(App()->FindArtByKey(ownKey, TDateTime(1), TDateTime(2958465), 0, 0, true, num, date, desc))
        << "his own voucher is not found in every department";
    EXPECT_FALSE(App()->FindArtByKey(otherKey, TDateTime(1), TDateTime(2958465), 0, 0, true, num, date, desc))
        << "the server showed him the other department's voucher: " << desc.toStdString();
  }
  Window()->CloseAllFrames();
  Settle();

  // Clerk 2's second session, over the client's HTTP road, asks the lock
  // of clerk 1's voucher as his editor does.
  TTestCltApp* second = Create<TTestCltApp>(nullptr);
  struct FreeSecond {
    TTestCltApp* app;
    ~FreeSecond() {
      try {
        app->LogoutCurrent();
      } catch (const Exception&) {
      }
      app->Free();
    }
  } freeSecond{second};
  second->Credentials.push_back({ServerAccount(road::TServerUser::Clerk2), ServerPassword(road::TServerUser::Clerk2)});
  second->SetServerHost(ServerHost());
  second->LoginToServer(ServerDBName());
  ASSERT_TRUE(second->IsLoggedIn());
  // The lock's request: taken (true), or who holds it.
  auto takeLock = [&](QString& user) {
    auto doc = second->CreateRequestDoc();
    doc->documentElement().setAttribute(QStringLiteral("Num"), int(akArt));
    doc->documentElement().setAttribute(QStringLiteral("Data"), ownKey);
    second->SendRequest(20, *doc);
    user = GetXMLAttrStr(doc->documentElement(), QStringLiteral("UName"));
    return GetXMLAttrInt(doc->documentElement(), QStringLiteral("Found")) == 0;
  };

  ROAD_STEP("server: clerk 1's edit lock named to clerk 2");
  {
    const QStringList said = openVoucher("mi_EditArt", ownKey);
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    auto* editor = Screen<TUpdateArtFrame>("TUpdateArtFrame");
    ASSERT_NE(editor, nullptr) << "his own voucher did not open for edit";
    QString holder;
    EXPECT_FALSE(takeLock(holder)) << "the other session took the lock of a voucher in edit";
    EXPECT_EQ(SameLetters(holder), SameLetters(ServerUserName(road::TServerUser::Clerk1)));
    EXPECT_TRUE(ClickButton(editor, QStringLiteral("btn_Close")));
    TakeSaid();
  }

  ROAD_STEP("server: clerk 2's edit lock named to clerk 1");
  {
    QString holder;
    ASSERT_TRUE(takeLock(holder)) << "the lock was not freed when the editor closed: " << holder.toStdString();
    const QStringList said = openVoucher("mi_EditArt", ownKey);
    ASSERT_EQ(said.size(), 1) << said.join(' ').toStdString();
    const QStringList lines = said[0].split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 3) << said[0].toStdString();
    EXPECT_EQ(lines[0], QString::fromUtf8(SArtLocked));
    EXPECT_TRUE(SameLetters(lines[1]).contains(SameLetters(ServerUserName(road::TServerUser::Clerk2))))
        << lines[1].toStdString();
    // The other session's computer: this one.
    EXPECT_TRUE(lines[2].contains(GetComputerNameText())) << lines[2].toStdString();
    if (auto* editor = Screen<TUpdateArtFrame>("TUpdateArtFrame")) {
      EXPECT_FALSE(editor->btn_EditArt->Down()) << "the voucher opened for edit under the other's lock";
    }
  }
  Window()->CloseAllFrames();
  Settle();
}
