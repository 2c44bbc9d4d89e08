/*
 * Drives the whole program from a test as a user would, with keys, clicks and menu commands, and
 * reads back what its windows show. SetUp gives a road a fresh data folder, starts the program in
 * it and sets up a responder and a polling timer that answer modal windows and file choosers from
 * queues; a road must therefore queue its answer before the action that opens the window. The
 * input helpers share one pattern: name the action, send the event, then let Settle run the queued
 * work. The step and action names, the messages met and the screenshot counter are shared state
 * that the failure report draws on. TearDown fails the road for windows nobody expected and for
 * messages in English, then closes the program.
 */
#include "app/tests/road/RoadKit.h"

#include "controls/ZfdDBLists.h"

#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "admin/DbAdmin.h"
#include "app/LocalServer.h"
#include "app/tests/BoundEdits.h"
#include "app/tests/ReadsAsEnglish.h"
#include "app/tests/road/RoadKnownFailing.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "platform/data/DataSet.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/FileChooser.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/ZpdPrintDlg.h"
#include "ui/main/MainForm.h"
#include "ui/main/SplashForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <optional>

namespace road {

// gtest puts this after the test's name, so it may hold letters, digits and underscores alone, and
// the values must differ from each other. Any place other than Server is named "Local".
std::string RoadPlaceName(const ::testing::TestParamInfo<TRoadPlace>& info) {
  return info.param == TRoadPlace::Server ? "OverTheServer" : "Local";
}

// Null means the step is to be run. The comparison is exact, byte for byte, so a step renamed in a
// road no longer finds its entry in the table and runs again.
const char* KnownFailure(const char* step) {
  for (const TKnownFailingStep& k : KnownFailingSteps)
    if (qstrcmp(k.Step, step) == 0)
      return k.Fault;
  return nullptr;
}

namespace {

// The local data folder as the program's in-process server opens it.
DbServerConfig localFolder() {
  // Built anew at each call and not kept, because useFreshFolder moves the XDG folders between one
  // road and the next.
  DbServerConfig cfg;
  cfg.Backend = DbBackend::SQLite;
  cfg.DataFolder = TLocalServer::DefaultDataFolder();
  return cfg;
}

// The base database that the first start of this test program built, as
// its file's bytes; empty until then. Building it is most of a first
// start's work, the same every time: each later road's fresh folder holds
// it before the program starts, which then makes the road's local system
// from it, as a first start on a folder that already holds the base does.
QByteArray& firstStartsBase() {
  // Lives as long as the process, across roads; TearDown leaves it alone.
  static QByteArray image;
  return image;
}

// Without the variable the pictures go to "road-screens" under the current folder. The folder is
// made on each call, which does nothing if it is already there.
QString shotsFolder() {
  QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR");
  if (dir.isEmpty())
    dir = QDir::current().absoluteFilePath(QStringLiteral("road-screens"));
  QDir().mkpath(dir);
  return dir;
}

// The fonts pdffonts lists for a PDF, each as "name|emb" (its embedded
// column: yes or no).
QStringList pdfFonts(const QString& pdf) {
  // The columns are cut by position and not split at spaces, because a column such as the font's
  // type can itself hold a space ("CID TrueType").
  const QStringList lines = cupsqueue::Tool("pdffonts", {pdf}).split(QLatin1Char('\n'));
  // The dashes under the titles mark each column's width.
  int at = 0;
  while (at < lines.size() && !lines[at].startsWith(QLatin1String("---")))
    ++at;
  // No line of dashes, as when the tool gave no output: the empty list makes PrintedText report
  // that the file names no font.
  if (at >= lines.size())
    return {};
  // Each span is a column's start and width. A line "---- -- --- ---" gives {0,4}, {5,2}, {8,3}
  // and, with no space after the last dashes, {12,3}. Span 0 is the name and span 3 the embedded
  // column.
  std::vector<std::pair<int, int>> spans;
  const QString& dashes = lines[at];
  for (int i = 0; i < dashes.size();) {
    const int end = dashes.indexOf(QLatin1Char(' '), i);
    spans.push_back({i, (end < 0 ? int(dashes.size()) : end) - i});
    i = end < 0 ? int(dashes.size()) : end + 1;
  }
  QStringList fonts;
  // Span 3 is read below, so a table with fewer than four columns must stop here.
  if (spans.size() < 4)
    return fonts;
  for (int i = at + 1; i < lines.size(); ++i)
    if (!lines[i].trimmed().isEmpty())
      fonts << lines[i].mid(spans[0].first, spans[0].second).trimmed() + QLatin1Char('|') +
                   lines[i].mid(spans[3].first, spans[3].second).trimmed();
  return fonts;
}

// The window a user looks at: a modal one over the rest, else the active
// one, else the main window.
QWidget* lookedAt(TMainForm* main) {
  if (QWidget* m = QApplication::activeModalWidget())
    return m;
  if (QWidget* a = QApplication::activeWindow())
    return a;
  return main;
}

// An item counts as usable when it and the menus above it are shown and enabled; the root, which
// has no parent, is not asked. A null item comes out as usable, so callers must test for null
// first.
bool usable(TMenuItem* item) {
  for (TMenuItem* i = item; i && i->Parent(); i = i->Parent())
    if (!i->Visible() || !i->Enabled())
      return false;
  return true;
}

// Depth first, an item before its own submenu, and the first match wins. A command may be given by
// the item's component name or by its caption without the accelerator mark. Hidden and disabled
// items are found too, so the caller has to ask usable().
TMenuItem* findItem(TMenuItem* in, const QString& command) {
  for (int i = 0; i < in->Count(); ++i) {
    TMenuItem* c = in->Items(i);
    if (c->IsLine())
      continue;
    if (c->Name() == command || StripAccelChars(c->Caption()).trimmed() == command)
      return c;
    if (TMenuItem* found = findItem(c, command))
      return found;
  }
  return nullptr;
}

// A cell's text as read: the direction marks, which draw nothing, and the
// tail of a mark the grid leaves out when it draws, left out.
QString withoutMarks(const QString& text) {
  QString out;
  // The zero-width non-joiner belongs to this category as well, so a Persian word written with it
  // comes back without it, and a text compared with a cell must lack it too.
  for (QChar c : text)
    if (c.category() != QChar::Other_Format && c != DirMarkTail)
      out += c;
  return out.trimmed();
}

// Parents come before their children, two spaces deeper per level: a node at depth 2 is indented
// by four.
void treeTexts(QTreeWidgetItem* node, int depth, QStringList& out) {
  out << QString(depth * 2, QLatin1Char(' ')) + node->text(0);
  for (int i = 0; i < node->childCount(); ++i)
    treeTexts(node->child(i), depth + 1, out);
}

}  // namespace

// Reports every failed check of a road with what the user saw at the time.
class TRoadTest::FailureReporter : public ::testing::EmptyTestEventListener {
 public:
  // The listener keeps a plain pointer to the road, so TearDown must take it off gtest's list
  // before the road is destroyed.
  explicit FailureReporter(TRoadTest* road) : road_(road) {}
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (!result.failed() || reporting_)
      return;
    // Taking the picture or reading the windows can itself fail a check, which would call this
    // method again from inside; the flag makes such a nested failure pass without a second report.
    reporting_ = true;
    QString shot;
    // A picture that cannot be taken must not cost the rest of the report, so the reason is
    // printed in place of its path.
    try {
      shot = road_->Shot(QStringLiteral("failed"));
    } catch (const Exception& e) {
      shot = QStringLiteral("(no screenshot: ") + e.Message + QLatin1Char(')');
    }
    std::printf("[road] failed at step: %s\n[road] last action: %s\n[road] screenshot: %s\n%s\n",
                road_->step_.toUtf8().constData(), road_->action_.toUtf8().constData(), shot.toUtf8().constData(),
                road_->VisibleState().toUtf8().constData());
    // Flushed at once, so the report is not lost in the buffer if the program dies soon after.
    std::fflush(stdout);
    reporting_ = false;
  }

 private:
  TRoadTest* road_;
  bool reporting_ = false;
};

// Why the server roads cannot run here, or empty (ServerRoad.cpp).
QString ServerRoadsMissing();

void TRoadTest::SetUp() {
  if (OverTheServer()) {
    // The local roads' programs run beside the one of the server roads,
    // which alone may install and drop the base database (app/CMakeLists.txt).
    ASSERT_FALSE(qEnvironmentVariableIsSet("VIVUR_ROAD_LOCAL_ONLY"))
        << "a server road in a program of the local roads: its name must match the server roads' filter";
    const QString missing = ServerRoadsMissing();
    VIVUR_REQUIRE(missing.isEmpty(), missing.toStdString());
  }
  // Named here: during a failure's report gtest holds the lock that its
  // test information takes.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Parameterised tests have slashes in their names, which would read as folders in a screenshot's
  // path: "Roads/TRoad.Print/Local" becomes "Roads_TRoad.Print_Local".
  testName_ = QString::fromLatin1(test->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(test->name());
  testName_.replace(QLatin1Char('/'), QLatin1Char('_'));
  useFreshFolder();
  // The regional format a user of the program has; the program refuses
  // any other.
  qputenv("LC_ALL", "fa_IR.UTF-8");
  // Both variables must be set before setlocale, which with an empty name takes the locale from
  // the environment and returns null when the system does not have it.
  qputenv("LANG", "fa_IR.UTF-8");
  ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "the fa_IR.UTF-8 locale is not generated";

  // gtest's listener list owns the reporter from Append on; the copy of the pointer is kept so
  // that TearDown can ask for it back.
  auto* reporter = new FailureReporter(this);
  ::testing::UnitTest::GetInstance()->listeners().Append(reporter);
  reporter_ = reporter;

  // Called for each modal form while the program waits in it. Message boxes are answered here and
  // use up no queued answer: their text goes to said_, which TakeSaid empties, and to allSaid_,
  // which is kept for TearDown. They get messageAnswer_ when it is not zero, else the Return key.
  responder_ = std::make_unique<TModalResponder>([this](TCustomForm* f) {
    if (auto* m = dynamic_cast<TMessageForm*>(f)) {
      said_ << m->Message->GetText();
      allSaid_ << m->Message->GetText();
      if (messageAnswer_)
        f->SetModalResult(messageAnswer_);
      else
        inputsim::KeyClick(f, Qt::Key_Return);
      return;
    }
    // A wait form closes by itself when the work it shows ends; a window
    // closed meanwhile needs no answer, and one whose answer runs (a
    // message over it closed) is that answer's.
    if (dynamic_cast<TWaitForm*>(f) || !f->isVisible() || answering_.contains(f))
      return;
    // With nothing queued the window is cancelled, so that the road goes on and does not hang in
    // it; TearDown then fails the road with the name noted here.
    if (answers_.empty()) {
      Unexpected << f->ClassInfo()->Name + QStringLiteral(" «") + f->Caption() + QStringLiteral("» at ") + step_;
      f->SetModalResult(mrCancel);
      return;
    }
    // Taken off the queue before it runs: an answer may itself open a window, and the nested call
    // must find the next answer at the front, not this one again.
    auto answer = std::move(answers_.front());
    answers_.pop_front();
    // While its answer runs, the same form can be reported again, for instance after a message
    // over it closes. The mark keeps that second report from using up the next answer.
    answering_.append(f);
    answer(f);
    answering_.removeOne(f);
    // A window its answer did not close would hold the road for ever.
    watchOpen(f);
  });

  // A file chooser is Qt's own window: the path queued is typed into it.
  fileChooser_ = std::make_unique<QTimer>();
  // The timer fires inside the chooser's own modal loop, where the road's code is waiting and
  // could not act.
  fileChooser_->setInterval(10);
  QObject::connect(fileChooser_.get(), &QTimer::timeout, [this] {
    if (fileChooserAnswered_ && !fileChooserAnswered_->isVisible())
      fileChooserAnswered_ = nullptr;  // it closed: a later one is another choice
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!chooser || !chooser->isVisible())
      return;
    // The path given as a user gives it (platform/testkit/FileChooser.h).
    const auto give = [](QFileDialog* chooser, const QString& path) { testkit::GiveFileToChooser(chooser, path); };
    // A chooser still open at a later tick gets its own path once more and takes no second one
    // from the queue.
    if (fileChooserAnswered_ == chooser) {
      give(chooser, fileChooserPath_);
      return;
    }
    if (fileAnswers_.isEmpty()) {
      Unexpected << QStringLiteral("QFileDialog «") + chooser->windowTitle() + QStringLiteral("» at ") + step_;
      chooser->reject();
      return;
    }
    Action(QStringLiteral("the file chooser given ") + fileAnswers_.first());
    // Chooser and path are noted before the path is typed, so a tick that comes while it is being
    // typed repeats this path and does not use up the next.
    fileChooserAnswered_ = chooser;
    fileChooserPath_ = fileAnswers_.takeFirst();
    give(chooser, fileChooserPath_);
  });
  fileChooser_->start();

  Step(QStringLiteral("start-up"));
  startProgram();
  // A fatal check inside startProgram returns from that method alone, so SetUp has to look for the
  // failure itself before it goes on; the same holds after useServerSystem below.
  if (HasFatalFailure())
    return;
  if (OverTheServer())
    useServerSystem();
  if (OverTheServer() && OwnServerSystem() && !HasFatalFailure())
    makeOwnServerSystem();
}

// Points the process at a new set of XDG folders, so it must run while no program is running and
// before the next one starts.
void TRoadTest::useFreshFolder() {
  folder_ = testkit::tempDir();
  // XDG_CONFIG_HOME becomes "<folder>/xdg_config_home", and so on. The folders are open to their
  // owner alone, which the XDG rules demand of the runtime folder.
  for (const char* xdg : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
    const QString path = folder_ + QLatin1Char('/') + QString::fromLatin1(xdg).toLower();
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(xdg, QFile::encodeName(path));
  }
  // The first road of the process has nothing to put in: its program builds the base, and
  // startProgram then keeps a copy.
  if (firstStartsBase().isEmpty())
    return;
  // Asked for after the variables above are set, so that the data folder is worked out from the
  // new environment.
  const DbServerConfig cfg = localFolder();
  QDir().mkpath(cfg.DataFolder);
  QFile::setPermissions(cfg.DataFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // A failure here is reported but does not stop the road: the program is started on the folder as
  // it stands.
  try {
    DbServer(cfg).attachFile(QString::fromLatin1(SVivURZeroDBName), firstStartsBase(), {}, {});
  } catch (const Exception& e) {
    ADD_FAILURE() << "the fresh folder did not get the first start's base database: " << e.Message.toStdString();
  }
}

// Keeps the folder, so the second program finds what the first one saved; startAfresh is for a
// road that needs an empty one. The old run is finished and destroyed before the new one is made,
// so two never exist at once.
void TRoadTest::RestartProgram() {
  Step(QStringLiteral("the program closed and started again"));
  run_->Finish();
  run_.reset();
  startProgram();
}

// The folder is changed between the end of one run and the start of the next, since neither
// program may see it move.
void TRoadTest::startAfresh() {
  run_->Finish();
  run_.reset();
  useFreshFolder();
  Step(QStringLiteral("start-up"));
  startProgram();
}

void TRoadTest::startProgram() {
  // The start-up splash waits its fixed two seconds unless it is freed
  // first: no road looks at it (the shell's tests do), so it is freed as
  // soon as it shows, and the program goes on with its start at once.
  QTimer splash;
  // An interval of zero fires on each pass of the event loop. The timer has to run before Start is
  // called, because the splash shows and waits inside that call.
  splash.setInterval(0);
  QObject::connect(&splash, &QTimer::timeout, [&splash] {
    if (!SplashForm)
      return;
    splash.stop();
    FreeSplashForm();
  });
  splash.start();
  run_ = std::make_unique<TProgramRun>();
  const int started = run_->Start();
  splash.stop();
  // Returns from this method with run_ still set, so TearDown can finish the run that did not get
  // going.
  ASSERT_EQ(started, TProgramRun::Running) << "the program ended at start-up";
  // Done after the first successful start in this process. If the folder holds no base, the image
  // stays empty and the next start tries again.
  if (firstStartsBase().isEmpty()) {
    const QString base = QString::fromLatin1(SVivURZeroDBName);
    DbServer folder(localFolder());
    try {
      if (folder.exists(base))
        folder.copyInto(base, [](const char* bytes, qint64 size) { firstStartsBase().append(bytes, size); });
    } catch (const Exception& e) {
      // The bytes arrive in pieces, so an error midway leaves part of a file. It is thrown away,
      // or later roads would be given a truncated database.
      firstStartsBase().clear();
      ADD_FAILURE() << "the first start's base database could not be read: " << e.Message.toStdString();
    }
  }
  // The queued start-up (the settings, a login the last session left).
  Settle();
}

void TRoadTest::watchOpen(TCustomForm* f) {
  // The timer is bound to f: if the window is destroyed first, the timer goes with it and the
  // lambda never touches a dead form. While another window is the active modal one, the wait
  // starts again from the full time. Cancelling a stuck form ends the modal loop in which the road
  // is waiting.
  QTimer::singleShot(StuckWindowMs, f, [this, f] {
    if (QApplication::activeModalWidget() != static_cast<QWidget*>(f))
      return watchOpen(f);  // a window over it, or closing
    if (!f->isVisible())
      return;
    ADD_FAILURE() << "the window " << f->Caption().toStdString() << " (" << f->ClassInfo()->Name.toStdString()
                  << ") stayed open after its answer";
    f->SetModalResult(mrCancel);
  });
}

// The checks come before the program is finished and while the reporter is still listening, so a
// failure here is printed with the screens still open.
void TRoadTest::TearDown() {
  // A window the road did not wait for is one the user would have met.
  EXPECT_TRUE(Unexpected.isEmpty()) << "windows no step expected: " << Unexpected.join(QLatin1Char(' ')).toStdString();
  // Every message the road met is said in Persian.
  for (const QString& m : allSaid_)
    EXPECT_FALSE(ReadsAsEnglish(m)) << "said in English: " << m.toStdString();
  Step(QStringLiteral("closing"));
  // Null when SetUp stopped before the program was started.
  if (run_) {
    run_->Finish();
    run_.reset();
  }
  // The responder and the chooser timer go after the run has finished, so that windows opened by
  // the closing itself still get an answer.
  responder_.reset();
  fileChooser_.reset();
  // Release hands ownership back from gtest, which makes the delete ours. Left on the list, the
  // reporter would call into a destroyed road at the next failure.
  if (reporter_)
    delete ::testing::UnitTest::GetInstance()->listeners().Release(reporter_);
  reporter_ = nullptr;
  // A road that left parts out shows as skipped and not as passed, with the reasons; one that
  // failed stays failed.
  if (!skipped_.isEmpty() && !HasFailure() && !IsSkipped())
    GTEST_SKIP() << "parts known to fail were left out: " << skipped_.join(QStringLiteral("; ")).toStdString();
}

// The action is cleared so that a failure early in the new step is not blamed on the last action
// of the one before.
void TRoadTest::Step(const QString& what) {
  step_ = what;
  action_.clear();
}

// False tells the road to leave the section's body out, so the call belongs in an if. The reason
// is kept in skipped_, from which TearDown makes the skip message.
bool TRoadTest::Section(const char* step) {
  Step(QString::fromUtf8(step));
  if (const char* why = KnownFailure(step)) {
    skipped_ << QStringLiteral("\"%1\": %2").arg(QString::fromUtf8(step), QString::fromUtf8(why));
    std::printf("[road] left out, known to fail: %s\n", skipped_.last().toUtf8().constData());
    return false;
  }
  return true;
}

QString TRoadTest::Folder() const { return folder_; }

// Runs inside a failure report, which can come before the program has a window, so it must cope
// with a null main window; FrameTree then gives no lines. It lists the messages already taken by
// TakeSaid as well.
QString TRoadTest::VisibleState() const {
  QStringList out;
  out << QStringLiteral("[road] open screens:");
  for (const QString& line : FrameTree())
    out << QStringLiteral("[road]   ") + line;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w != static_cast<QWidget*>(Window())) {
      QString line = QStringLiteral("[road] window: ") + w->windowTitle();
      if (auto* c = dynamic_cast<TComponent*>(w))
        line += QStringLiteral(" (") + c->ClassInfo()->Name + QLatin1Char(')');
      if (w == QApplication::activeModalWidget())
        line += QStringLiteral(" modal");
      out << line;
    }
  // The modal window's visible tool buttons are named with "(grey)" after the disabled ones, which
  // tells a command that was refused from one that was not there.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    QStringList buttons;
    for (QWidget* w : modal->findChildren<QWidget*>())
      if (auto* b = dynamic_cast<TToolButton*>(w); b && b->isVisible())
        buttons << b->Name() + (b->Enabled() ? QString() : QStringLiteral("(grey)"));
    out << QStringLiteral("[road] its buttons: ") + buttons.join(QLatin1Char(' '));
  }
  if (QWidget* f = QApplication::focusWidget())
    out << QStringLiteral("[road] focus: ") + QString::fromLatin1(f->metaObject()->className()) + QLatin1Char(' ') +
               f->objectName();
  for (const QString& m : allSaid_)
    out << QStringLiteral("[road] said: ") + QString(m).replace(QLatin1Char('\r'), QLatin1Char(' '));
  if (!Unexpected.isEmpty())
    out << QStringLiteral("[road] unexpected windows (cancelled): ") + Unexpected.join(QLatin1Char(' '));
  return out.join(QLatin1Char('\n'));
}

// The counter runs through the whole road and is shared with the printed pages, so the files sort
// in the order they were made: the third picture, named "failed", ends in "-03-failed.png". The
// path is returned even if there was no window to picture.
QString TRoadTest::Shot(const QString& name) const {
  const QString path = shotsFolder() + QLatin1Char('/') + testName_ +
                       QStringLiteral("-%1-").arg(++shots_, 2, 10, QLatin1Char('0')) + name + QStringLiteral(".png");
  QWidget* w = lookedAt(Window());
  if (auto* control = dynamic_cast<TControl*>(w))
    SaveScreenshot(control, path);
  else if (w)
    w->grab().save(path);
  return path;
}

void TRoadTest::Choose(const QString& command) { Choose(Window(), command); }

void TRoadTest::Choose(TCustomForm* window, const QString& command) {
  Action(QStringLiteral("menu command ") + command);
  TMenuItem* item = window->Menu() ? findItem(window->Menu()->Items(), command) : nullptr;
  ASSERT_NE(item, nullptr) << "the menu has no command " << command.toStdString();
  // Checked before the click so that a road cannot run a command that its user could not have
  // reached. A failed check returns from Choose alone; the road itself carries on unless it looks
  // for the failure.
  ASSERT_TRUE(usable(item)) << "the command " << command.toStdString() << " is not shown or not enabled";
  item->Click();
  Settle();
}

void TRoadTest::ClickTool(const QString& name) {
  Action(QStringLiteral("tool button ") + name);
  // The cast gives null both for an unknown name and for a component that is no tool button, so
  // one check covers the two.
  auto* button = dynamic_cast<TToolButton*>(Window()->ToolButton(name));
  ASSERT_NE(button, nullptr) << "no tool button " << name.toStdString();
  ASSERT_TRUE(button->Visible() && button->Enabled()) << name.toStdString() << " is not shown or not enabled";
  button->Click();
  Settle();
}

// Handles two kinds of dialog: one with an OK button, taken to be the first visible button that is
// not a cancel button, and one with a save button, which is saved by F2. A dialog with neither is
// cancelled, so that it cannot hold the road.
void TRoadTest::ConfirmDialog(TCustomForm* dlg) {
  for (QWidget* w : dlg->findChildren<QWidget*>())
    if (auto* ok = dynamic_cast<TZfdBitBtn*>(w); ok && ok->isVisible() && !ok->ZfdCancel()) {
      // Leaves the dialog open when it fails; if this runs from a queued answer, watchOpen cancels
      // the window later.
      ASSERT_TRUE(ok->Enabled()) << "the dialog's OK button is grey";
      inputsim::MouseClick(ok);
      Settle();
      return;
    }
  for (QWidget* w : dlg->findChildren<QWidget*>())
    if (auto* save = dynamic_cast<TToolButton*>(w);
        save && save->Name() == QLatin1String("btn_ApplyUpdates") && save->isVisible()) {
      // Not fatal on purpose of flow: the steps below still have to close the window, even when
      // the save button is grey.
      EXPECT_TRUE(save->Enabled()) << "the dialog's save button is grey";
      Press(Qt::Key_F2);
      // Saving may or may not close the window, so it is closed here only if it still shows.
      if (dlg->isVisible()) {
        // The window's own close button.
        Action(QStringLiteral("the window's close button"));
        dlg->close();
        Settle();
      }
      return;
    }
  ADD_FAILURE() << "the dialog " << dlg->Caption().toStdString() << " offers neither OK nor save";
  dlg->SetModalResult(mrCancel);
}

// True means the click was sent, not that it had an effect. The first button of that name decides:
// if it is hidden or grey the answer is false, and no other of the same name is tried.
bool TRoadTest::ClickButton(QWidget* in, const QString& name) {
  Action(QStringLiteral("button ") + name);
  for (QWidget* w : in->findChildren<QWidget*>()) {
    TControl* b = dynamic_cast<TToolButton*>(w);
    if (!b)
      b = dynamic_cast<TSpeedButton*>(w);
    if (b && b->Name() == name) {
      if (!w->isVisible() || !b->Enabled())
        return false;
      inputsim::MouseClick(w);
      Settle();
      return true;
    }
  }
  return false;
}

bool TRoadTest::ChooseFromDropDown(QWidget* in, const QString& button, const QString& item) {
  Action(QStringLiteral("drop-down ") + button + QStringLiteral(": ") + item);
  TToolButton* b = nullptr;
  for (QWidget* w : in->findChildren<QWidget*>())
    if (auto* t = dynamic_cast<TToolButton*>(w); t && t->Name() == button)
      b = t;
  if (!b || !b->isVisible() || !b->Enabled() || !b->DropdownMenu())
    return false;
  TPopupMenu* menu = b->DropdownMenu();
  QMenu* shown = menu->Items()->QtMenu();
  bool chosen = false;
  // An open menu keeps the click below from returning, so the choice is made from a timer that
  // runs inside the menu's own event loop. It waits until the popup on the screen is this button's
  // menu.
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QApplication::activePopupWidget() != shown)
      return;
    poll.stop();
    // The menu brought its items up to date as it opened.
    TMenuItem* target = findItem(menu->Items(), item);
    QAction* want = target && usable(target) ? target->QtAction() : nullptr;
    // Moves down until the wanted entry is the active one, at most once per entry. The active
    // entry is that of the opened menu itself, so an item that findItem met in a submenu is never
    // reached and ends as not chosen.
    for (int i = 0; want && i < shown->actions().size() && shown->activeAction() != want; ++i)
      inputsim::KeyClick(shown, Qt::Key_Down);
    if (!want || shown->activeAction() != want) {
      // Without this the menu would stay open and the click that opened it would not return.
      shown->close();
      return;
    }
    chosen = true;
    inputsim::KeyClick(shown, Qt::Key_Return);
  });
  poll.start();
  // The arrow is the button's end after its text: the left one right to left.
  const int arrow = b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, b);
  // With an indicator 12 pixels wide on a button of 60, the click lands at x = 54 left to right
  // and at x = 6 right to left.
  inputsim::MouseClick(b, QPoint(b->isRightToLeft() ? arrow / 2 : b->width() - arrow / 2, b->height() / 2));
  poll.stop();
  Settle();
  return chosen;
}

// True when the node is the tree's current one afterwards. A null node gives false, so the result
// of NodeOfCode can be passed straight in.
bool TRoadTest::ClickNode(TTreeView* tree, QTreeWidgetItem* node, int clicks) {
  if (!node)
    return false;
  Action(QString::fromLatin1(clicks > 1 ? "double click on the node " : "click on the node ") + node->text(0));
  // A node under a closed parent has no place on the screen, so its ancestors are opened and the
  // tree scrolled before its rectangle is asked for.
  for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
    p->setExpanded(true);
  tree->scrollToItem(node);
  const QRect at = tree->visualItemRect(node);
  if (at.isEmpty())
    return false;
  inputsim::MouseClick(tree->viewport(), at.center());
  if (clicks > 1) {
    // Qt reports a double click as press, release, double click, release. MouseClick has sent the
    // first pair, and these two events complete the sequence.
    const QPointF local(at.center()), global(tree->viewport()->mapToGlobal(at.center()));
    QMouseEvent twice(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &twice);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &release);
  }
  Settle();
  return tree->currentItem() == node;
}

// Returns the code the program gave the new item, or an empty string if the item could not be
// added or found. The parent is given by its code, with empty standing for the root; leafField may
// be null for a dialog without a subgroup list.
QString TRoadTest::AddToTree(TBaseTreeFrame* treeFrame, TZfdDBGrid* list, const char* nameField, const QString& parent,
                             const QString& name, const char* leafField) {
  TTreeView* view = treeFrame->trv_Main;
  QTreeWidgetItem* group = parent.isEmpty() ? treeFrame->RootNode() : NodeOfCode(view, parent);
  if (!ClickNode(view, group, 2)) {
    ADD_FAILURE() << "the tree shows no node " << parent.toStdString();
    return {};
  }
  bool opened = false;
  // Queued before Insert is pressed: the dialog is answered while Press is still running, so
  // opened is already set when it is checked below.
  Answer([&](TCustomForm* dlg) {
    opened = true;
    EXPECT_TRUE(TypeIntoField(dlg, nameField, name)) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    if (leafField)
      EXPECT_TRUE(ChooseInField(dlg, leafField, QString::fromUtf8("فاقد زيرگروه"))) << "no subgroup list " << leafField;
    ConfirmDialog(dlg);
  });
  Focus(list);
  Press(Qt::Key_Insert);
  EXPECT_TRUE(opened) << "Insert opened no dialog";
  EXPECT_TRUE(TakeSaid().isEmpty());
  // The tree shows the new item under its group.
  QTreeWidgetItemIterator it(view);
  // The first node of that name in tree order is taken, so the name must not be used elsewhere in
  // the tree, or another item's code comes back. Letters are compared through SameLetters, since
  // the program may keep other forms of them than the road typed.
  for (; *it; ++it)
    if (auto* node = dynamic_cast<TItemNode*>(static_cast<TTreeNode*>(*it));
        node && SameLetters(node->Name) == SameLetters(name)) {
      EXPECT_TRUE(SameLetters(node->Text()).contains(SameLetters(name))) << node->Text().toStdString();
      EXPECT_TRUE(!node->parent() || parent.isEmpty() ||
                  static_cast<TItemNode*>(static_cast<TTreeNode*>(node->parent()))->Code == parent)
          << name.toStdString() << " is not under " << parent.toStdString();
      return node->Code;
    }
  ADD_FAILURE() << "the tree does not show " << name.toStdString();
  return {};
}

// Nodes that are not item nodes are passed over; null when no node has the code.
QTreeWidgetItem* TRoadTest::NodeOfCode(TTreeView* tree, const QString& code) {
  QTreeWidgetItemIterator it(tree);
  for (; *it; ++it)
    if (auto* node = dynamic_cast<TItemNode*>(static_cast<TTreeNode*>(*it)); node && node->Code == code)
      return node;
  return nullptr;
}

void TRoadTest::PrintToFile(TPrinterSetupFrame* setup, QWidget* printButton) {
  Action(QStringLiteral("the print dialog: printer, to a file, print"));
  setup->cb_Printers->SetItemIndex(
      int(setup->cb_Printers->Items()->IndexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER"))));
  // The index was set from code, so the change handler is called by hand to let the dialog follow
  // the new printer before the other controls are used.
  setup->cb_PrintersChange(setup->cb_Printers);
  inputsim::MouseClick(setup->cb_PrintToFile);
  Settle();
  EXPECT_TRUE(setup->cb_PrintToFile->Checked());
  inputsim::MouseClick(setup->btn_Browse);
  Settle();
  inputsim::MouseClick(printButton);
  Settle();
}

// The answer runs later, so asked must outlive the call that shows the dialog. It stays untouched
// if the dialog never comes or another one comes in its place, which lets the road tell the
// difference.
void TRoadTest::AnswerVoucherChoice(int module, int key, bool& asked) {
  Answer([this, module, key, &asked](TCustomForm* f) {
    auto* dlg = dynamic_cast<TArtSelectDlg*>(f);
    if (!dlg) {
      ADD_FAILURE() << "not the voucher choice: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    asked = true;
    Action(QStringLiteral("choosing the vouchers of module %1").arg(module));
    Focus(dlg->cb_SWs);
    Press(Qt::Key_Home);
    // Starts from the first entry and goes down until the dialog reports the wanted module, at
    // most once per entry so that a missing module cannot loop for ever.
    for (int i = 0; i < dlg->cb_SWs->Items()->Count() && dlg->Module() != module; ++i)
      Press(Qt::Key_Down);
    EXPECT_EQ(dlg->Module(), module) << "the dialog offers no vouchers of module " << module;
    Action(QStringLiteral("typing the voucher's key %1").arg(key));
    Focus(dlg->edt_ArtKey_X);
    // Selects what the field holds, so that the typed key replaces it and is not added to it.
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(QString::number(key));
    Press(Qt::Key_Tab);
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    // If leaving the key field brought up a message, the dialog is closed by Cancel, since OK
    // might leave it open and hold the road.
    inputsim::MouseClick(said.isEmpty() ? static_cast<QWidget*>(dlg->btn_OK) : dlg->btn_Cancel);
    Settle();
  });
}

// Takes the row the picker's list stands on when it opens; nothing here moves it. Both picked and
// key, which may be null, are written when the answer runs and must live until then.
void TRoadTest::AnswerFirstInPicker(const QString& keyField, bool& picked, int* key) {
  Answer([keyField, &picked, key](TCustomForm* f) {
    auto* window = dynamic_cast<TFloatChildForm*>(f);
    auto* picker = window ? dynamic_cast<TReportCDSFrame*>(window->Frame) : nullptr;
    if (!picker || picker->DynCDS->IsEmpty()) {
      ADD_FAILURE() << "not a list picker with rows: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    picked = true;
    // Read before Enter is handed to the frame, because choosing the row may close the picker.
    if (key)
      *key = picker->DynCDS->FieldByName(keyField)->AsInteger();
    quint16 enter = 13;
    picker->FrameKeyDown(enter, 0);
  });
}

void TRoadTest::AnswerWithOK(const QString& what, bool& asked) {
  // Works for any form that has a component named btn_OK; one without it is cancelled after the
  // failure is noted.
  Answer([this, what, &asked](TCustomForm* dlg) {
    asked = true;
    auto* ok = dynamic_cast<QWidget*>(dlg->FindComponent(QStringLiteral("btn_OK")));
    if (!ok) {
      ADD_FAILURE() << what.toStdString() << " has no OK button";
      return dlg->SetModalResult(mrCancel);
    }
    Action(QStringLiteral("OK of ") + what);
    inputsim::MouseClick(ok);
    Settle();
  });
}

// The opens function must do what brings up the print dialog. The result is the text of all pages
// joined by line ends. It is empty when there is no test queue, which is not a failure, so a road
// has to allow for that before it checks the text.
QString TRoadTest::PrintedText(const QString& file, const std::function<void()>& opens) {
  if (!cupsqueue::Ready()) {
    std::fprintf(stderr, "[road] left out: the print into %s (no test print queue)\n", qPrintable(file));
    return {};
  }
  const QString pdf = Folder() + QLatin1Char('/') + file;
  SetPrintFileChooser([&](const QString&, const QString&, const QString&, const QString&) { return pdf; });
  bool asked = false;
  Answer([&](TCustomForm* f) {
    asked = true;
    auto* d = dynamic_cast<TZpdPrintDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not a print dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    PrintToFile(d->PrnSetupFrame, d->btn_Print);
  });
  opens();
  // The chooser refers to a path on this method's stack, so it must be taken out again before the
  // method returns.
  SetPrintFileChooser({});
  EXPECT_TRUE(asked) << "no print dialog opened";
  const QStringList said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  if (!QFileInfo::exists(pdf)) {
    ADD_FAILURE() << "no PDF was written";
    return {};
  }
  const QStringList fonts = pdfFonts(pdf);
  EXPECT_FALSE(fonts.isEmpty()) << file.toStdString() << " names no font";
  // pdfFonts gives entries such as "Name|yes", so the ending tells whether the font travels inside
  // the PDF; one that does not could look different on another machine.
  for (const QString& font : fonts)
    EXPECT_TRUE(font.endsWith(QLatin1String("|yes")))
        << file.toStdString() << ": a font not embedded: " << font.toStdString();
  // The first page as the user would see it printed, beside the screenshots.
  const QString page = shotsFolder() + QLatin1Char('/') + testName_ +
                       QStringLiteral("-%1-printed-").arg(++shots_, 2, 10, QLatin1Char('0')) +
                       QFileInfo(file).completeBaseName();
  // Renders page 1 at 60 dots per inch. With -singlefile pdftoppm adds ".png" to the name and no
  // page number, which is the name checked below.
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                 QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                 QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, page});
  EXPECT_TRUE(QFileInfo::exists(page + QStringLiteral(".png"))) << "pdftoppm kept no page of " << file.toStdString();
  return cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n'));
}

// Null when no screen of the class is open. If there are some but none is visible, the first one
// is returned hidden, so a road that needs it in view must check that as well.
TChildFrame* TRoadTest::OpenScreen(const char* className) const {
  TChildFrame* first = Window()->FindOpenFrameOf(className);
  if (!first || first->isVisible())
    return first;
  // A screen that stays open for good (the balances' windows) may stand
  // hidden behind another of its class: the one the user sees.
  const QLatin1String name(className);
  // Follows each frame's class up through its parents, so a screen of a derived class counts too.
  for (TChildFrame* f : Window()->Frames)
    if (f->isVisible())
      for (const TClassInfo* c = f->ClassInfo(); c; c = c->Parent)
        if (c->Name == name)
          return f;
  return first;
}

// The key goes to whichever widget has the focus, as from a keyboard, so a road calls Focus first
// when it matters. With no focus it goes to the window the user looks at.
void TRoadTest::Press(int key, Qt::KeyboardModifiers mods) {
  Action(QStringLiteral("key ") + QKeySequence(key | int(mods)).toString());
  QWidget* target = QApplication::focusWidget();
  if (!target)
    target = lookedAt(Window());
  // A real Return or Tab event carries its control character as text, and widgets may look at the
  // text instead of the key code. Other keys are sent with none.
  QString text;
  if (key == Qt::Key_Return || key == Qt::Key_Enter)
    text = QStringLiteral("\r");
  else if (key == Qt::Key_Tab)
    text = QStringLiteral("\t");
  inputsim::KeyClick(target, key, mods, text);
  Settle();
}

// Records no action of its own, so a failure here is reported under the action before it.
void TRoadTest::Type(const QString& text) {
  QWidget* target = QApplication::focusWidget();
  if (!target)
    target = lookedAt(Window());
  inputsim::KeyClicks(target, text);
  Settle();
}

bool TRoadTest::TypeIntoField(QWidget* window, const char* field, const QString& text) {
  Action(QStringLiteral("typing into ") + QLatin1String(field) + QStringLiteral(": ") + text);
  const bool typed = TypeIntoEdit(window, field, text);
  Settle();
  return typed;
}

bool TRoadTest::ChooseInField(QWidget* window, const char* field, const QString& item) {
  Action(QStringLiteral("choosing in ") + QLatin1String(field) + QStringLiteral(": ") + item);
  // A pick list, or the list of a lookup field.
  QComboBox* list = nullptr;
  // The search does not stop at a match: if several visible lists are bound to the field, the last
  // one found is used.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (auto* c = dynamic_cast<TZfdDBComboBox*>(w); c && c->isVisible() && c->FieldName() == QLatin1String(field))
      list = c;
    if (auto* c = dynamic_cast<TZfdDBLookupComboBox*>(w); c && c->isVisible() && c->FieldName() == QLatin1String(field))
      list = c;
  }
  if (!list)
    return false;
  // Reached as by Tab: a click would open its drop-down.
  Focus(list);
  // Home goes to the first entry, then Down is pressed until the text fits: the third entry takes
  // two presses. The text must match exactly, since SameLetters is not applied here.
  Press(Qt::Key_Home);
  for (int i = 0; i < list->count() && list->currentText() != item; ++i)
    Press(Qt::Key_Down);
  // On this return the list keeps the focus and the entry it reached.
  if (list->currentText() != item)
    return false;
  // Leaves the field as a user would, so what the control does on losing the focus has been done
  // when this returns.
  Press(Qt::Key_Tab);
  return true;
}

QStringList TRoadTest::ShownFields(QWidget* window) { return ShownEditFields(window); }

// The window is activated first, because the application's focus widget, to which Press and Type
// send their keys, belongs to the active window.
void TRoadTest::Focus(QWidget* w) {
  QWidget* window = w->window();
  window->activateWindow();
  w->setFocus(Qt::MouseFocusReason);
  Settle();
}

void TRoadTest::Settle() {
  // Twice: work a queued event starts may queue more.
  ProcessMessages();
  ProcessMessages();
}

// Answers are used first in, first out, one for each window that is not a message or a wait form.
// What they capture by reference must still be alive when the window opens.
void TRoadTest::Answer(std::function<void(TCustomForm*)> answer) { answers_.push_back(std::move(answer)); }

// Emptying the list lets the next check see just the messages that came after this one. allSaid_
// keeps its copy, so TearDown still checks their language.
QStringList TRoadTest::TakeSaid() {
  QStringList out = said_;
  said_.clear();
  return out;
}

// Leaves out hidden columns just as GridRows does, so title i belongs to cell i of a row.
QStringList TRoadTest::GridTitles(TZfdDBGrid* grid) {
  QStringList out;
  for (int i = 0; i < grid->Columns()->Count(); ++i)
    if (grid->ZfdColumns(i)->Visible())
      out << grid->ZfdColumns(i)->Title()->Caption();
  return out;
}

// Adds a row through the grid's dialog and returns that row as the grid then shows it, or an empty
// list if it is not there. The more function fills in further fields after the name and before the
// dialog is confirmed.
QStringList TRoadTest::AddByDialog(TZfdDBGrid* grid, const char* nameField, const QString& name,
                                   const std::function<void(TCustomForm*)>& more) {
  bool opened = false;
  Answer([&](TCustomForm* dlg) {
    opened = true;
    EXPECT_TRUE(TypeIntoField(dlg, nameField, name)) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    if (more)
      more(dlg);
    ConfirmDialog(dlg);
  });
  Focus(grid);
  Press(Qt::Key_Insert);
  // Outside grid edit the dialog opens with the new row; in it, Shift+Enter
  // opens it.
  if (!opened)
    Press(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(opened) << "neither Insert nor Shift+Enter opened a dialog";
  // The focus may be elsewhere once the dialog has closed, and both keys must reach the grid. The
  // row is looked for after them, so the result is the grid as it stands after Ctrl+S and F5.
  Focus(grid);
  Press(Qt::Key_S, Qt::ControlModifier);
  Press(Qt::Key_F5);
  const QStringList said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  return RowShowing(grid, name);
}

// Searches the cells joined by spaces, so part of a cell is enough: "12" also finds a row that
// holds "112". The first such row is returned, and an empty list when there is none.
QStringList TRoadTest::RowShowing(TZfdDBGrid* grid, const QString& text) {
  for (const QStringList& row : GridRows(grid))
    if (SameLetters(row.join(QLatin1Char(' '))).contains(SameLetters(text)))
      return row;
  return {};
}

// Goes through the data set and not the painted cells, so rows scrolled out of view are included.
// Record numbers start at 1 and the result at 0, the count ClickRow uses too. A closed data set
// gives no rows.
std::vector<QStringList> TRoadTest::GridRows(TZfdDBGrid* grid) {
  std::vector<QStringList> rows;
  TDataSet* ds = grid->DataLink()->DataSet();
  if (!ds || !ds->Active())
    return rows;
  const int count = ds->RecordCount();
  for (int rec = 1; rec <= count; ++rec) {
    // The scope stands on one record for the length of a pass, which is what makes the columns'
    // display text that record's.
    TDataSet::TRecordScope scope(ds, rec);
    QStringList cells;
    for (int i = 0; i < grid->Columns()->Count(); ++i)
      if (grid->ZfdColumns(i)->Visible())
        cells << withoutMarks(grid->ZfdColumns(i)->DisplayText());
    rows.push_back(cells);
  }
  return rows;
}

// The row is counted from 0, so row 0 is record 1. The grid is not scrolled here: the row must
// already be in view for the click to hit it.
void TRoadTest::ClickRow(TZfdDBGrid* grid, int row) {
  Action(QStringLiteral("click on row %1 of the grid").arg(row + 1));
  const QModelIndex at = grid->model()->index(grid->RowOfRecNo(row + 1), 0);
  inputsim::MouseClick(grid->viewport(), grid->visualRect(at).center());
  Settle();
}

// Persian and Arabic digits become ASCII ones and everything else is dropped, so "۱۲٬۳۴۵" gives
// "12345". Signs and decimal points go too: "-1.5" gives "15".
QString TRoadTest::DigitsOf(const QString& text) {
  QString out;
  for (const QChar c : text)
    if (c.isDigit())
      out += QChar(u'0' + c.digitValue());
  return out;
}

// Turns the Persian kaf and yeh into their Arabic forms, which look alike but have other codes.
// Both sides of a comparison must pass through here.
QString TRoadTest::SameLetters(QString text) {
  text.replace(QChar(0x06A9), QChar(0x0643));
  text.replace(QChar(0x06CC), QChar(0x064A));
  return text;
}

// The first visible grid in Qt's order of children, or null; a window that shows several needs a
// closer search by the caller.
TZfdDBGrid* TRoadTest::ShownGrid(QWidget* in) {
  for (QWidget* w : in->findChildren<QWidget*>())
    if (auto* g = dynamic_cast<TZfdDBGrid*>(w); g && g->isVisible())
      return g;
  return nullptr;
}

// Empty while there is no main window. When the tree of open screens has no entries, the frames
// themselves are listed with their classes, so a failure report still names what is open.
QStringList TRoadTest::FrameTree() const {
  QStringList out;
  TMainForm* main = Window();
  if (!main)
    return out;
  if (main->FramesTreeView)
    for (int i = 0; i < main->FramesTreeView->topLevelItemCount(); ++i)
      treeTexts(main->FramesTreeView->topLevelItem(i), 0, out);
  if (out.isEmpty())
    for (TChildFrame* f : main->Frames)
      out << f->Caption() + QStringLiteral(" (") + f->ClassInfo()->Name + QLatin1Char(')');
  return out;
}

}  // namespace road
