// The user's road: the real program started as a user's first start, driven
// only where a user drives it. Each road is a test of a fixture derived from
// TRoadTest, on one fresh folder: XDG_* point into a temporary folder, the
// regional format is fa_IR.UTF-8, and the program's own start-up (TProgramRun)
// makes the main window, the application object and the in-process server.
// The first road of the test program starts on an empty folder, where the
// start builds the base database; each later one's folder holds a copy of
// that base, from which its start makes the road's local system.
//
//   Step("درخت حسابها");                  // names what a failure reports
//   Choose(QStringLiteral("mi_AccTree"));  // a menu command, by name or caption
//   Press(Qt::Key_Insert);                 // into the focused control
//   Type(QString::fromUtf8("صندوق"));
//   EXPECT_EQ(GridRows(grid)[0][1], ...);  // the texts the grid draws
//
// A modal window that a step opens goes to the next of the answers queued
// with Answer(); message dialogs are kept in Said and answered with their
// default button. Any failed check prints the current step, the window's
// open screens and modal windows, and saves a screenshot of what the user
// sees to $VIVUR_SCREENSHOT_DIR (else road-screens/ in the working folder,
// which under CTest is the build's app/ folder).
//
// Over vivur-server (ServerRoad.cpp) a road's fixture answers true from
// OverTheServer(): one server on the test services' PostgreSQL cluster and
// one fresh information system serve every such road of the program. The
// first road that needs them makes them as an administrator does: three
// throwaway accounts of the machine (root only; without root or the
// cluster the road is skipped), the administrator's group the server's
// administrators; in the window of "vivur --admin" the base database
// installed when the server has none and the new system typed in its
// dialogs; then in the program, logged in from the login dialog as the
// administrator, a second department in the departments list and, in the
// users window, two clerks, each a copy of the row above with his account,
// name and department typed and the facility of other departments'
// documents denied in the rights tree (clerk 1 in department 1, clerk 2 in
// department 2). A road logs in from the login dialog with LogIn() or
// LogInAs(); another account is a new start of the program
// (RestartProgram()), as the program keeps the server's account while it
// runs.
//
// A road whose books are compared with what it alone typed asks for a
// system of its own (OwnServerSystem()): made on the shared server through
// the administration request, as the window's «ايجاد سيستم اطلاعاتي جديد»
// sends it, and dropped with the shared system at the end.
//
// A step that fails today for a fault another change mends is listed in
// RoadKnownFailing.h with the fault: ROAD_STEP skips the rest of its road
// there, Section() leaves out that part alone; removing the line turns the
// step on.
#pragma once

#include "app/StartUp.h"
#include "app/tests/ModalResponder.h"

#include <gtest/gtest.h>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QTreeWidgetItem;
class TBaseTreeFrame;
class TChildFrame;
class TControl;
class TCustomForm;
class TMainForm;
class TMenuItem;
class TPrinterSetupFrame;
class TTreeView;
class TZfdDBGrid;
class TZpdPrintDlg;

namespace road {

// The users of the server's information system.
enum class TServerUser { Admin, Clerk1, Clerk2 };

// Where a road that runs both ways works: on the local folder, or over
// vivur-server as the server's administrator.
enum class TRoadPlace { Local, Server };
std::string RoadPlaceName(const ::testing::TestParamInfo<TRoadPlace>& info);

// Why a step is known to fail today, or null when it is expected to pass.
const char* KnownFailure(const char* step);

class TRoadTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // ---- the session
  // True: the road works over vivur-server.
  virtual bool OverTheServer() const { return false; }
  // True: over the server the road works on an information system of its
  // own, made for it through the administration request before the
  // program starts on its folder, as a new company's; the shared system's
  // clerks and their vouchers stay out of its books. Its administrator is
  // the server's, the user the server made of him.
  virtual bool OwnServerSystem() const { return false; }
  // The user's login: the local one, or over the server from the login
  // dialog as its administrator.
  void LogIn();
  // The login dialog from the logged-out window (mi_Login): the server's
  // address typed and the list read, the account and password typed in the
  // server's question, the information system chosen in the list, OK.
  // `accountAsked` false: a login again while the program runs, where it
  // keeps the account it gave the server and asks none.
  void LogInAs(TServerUser who, bool accountAsked = true);
  // Logs out, its question answered Yes.
  void LogOut();
  // The information system's name as its pages print it.
  QString SystemName() const;
  // Over the server: a user's name in the system, his account on the
  // server's machine; the server's address, the system's database.
  static QString ServerUserName(TServerUser who);
  static QString ServerAccount(TServerUser who);
  static QString ServerPassword(TServerUser who);
  static QString ServerHost();
  // The database of the road's system: its own, else the shared one.
  QString ServerDBName() const;
  static QString SecondDeptName();
  // The dialogs of «ايجاد سيستم اطلاعاتي جديد» answered as an administrator
  // does: the name after the prefix typed (when the window asks one), the
  // company's name typed in the system's dialog, OK in each; `named` and
  // `described`, when given, are set as each dialog opens.
  void AnswerNewSystem(const QString& namePart, const QString& company, bool* named = nullptr,
                       bool* described = nullptr);
  // In the departments list: below its last row a new one, its code and
  // name typed, then the list's save button.
  void TypeDepartment(TChildFrame* depts, const QString& code, const QString& name);
  // Restarts the shared vivur-server under the running program (the
  // sessions it held are gone); whether it serves again.
  static bool RestartServer();

  // ---- steps
  // Names the step a failure reports; the kit's commands note the menu
  // command, key or typing they did last within it.
  void Step(const QString& what);
  void Action(const QString& what) { action_ = what; }
  // Names a step that later steps do not need; false when it is listed as
  // known to fail: the caller leaves its part out, the road goes on, and
  // the road ends skipped with the faults named.
  bool Section(const char* step);
  const QString& CurrentStep() const { return step_; }
  // What the user sees now: open screens, modal windows, messages said.
  QString VisibleState() const;
  // Saves a screenshot of the active window (a modal one first); its path.
  QString Shot(const QString& name) const;

  // ---- reaching screens
  // Chooses the menu command by its name or caption (access letters left
  // out) in the window's current menu, as a user picks it: it must be shown
  // and enabled along its whole path.
  void Choose(const QString& command);
  // The same in another window's menu (a modal window the road answers).
  void Choose(TCustomForm* window, const QString& command);
  // Clicks the main window's tool bar button of the name.
  void ClickTool(const QString& name);
  // Clicks a screen's or dialog's own tool or speed button of the name
  // (btn_Close: the close button of its title); false when it is not
  // there, not shown or grey.
  bool ClickButton(QWidget* in, const QString& name);
  // Chooses an item (by name or caption) of a screen's drop-down tool
  // button as a user does: a click on the button's arrow opens its menu,
  // Down steps to the item, Enter takes it. False when the button is not
  // there, not shown or grey, or its menu does not offer the item shown
  // and enabled (the menu is then closed).
  bool ChooseFromDropDown(QWidget* in, const QString& button, const QString& item);
  // Clicks a node of a tree where it is drawn (its groups opened), twice
  // for a double click; false when the tree does not show it or the click
  // did not select it.
  bool ClickNode(TTreeView* tree, QTreeWidgetItem* node, int clicks = 1);
  // The node of a tree screen's item of the code, or null.
  static QTreeWidgetItem* NodeOfCode(TTreeView* tree, const QString& code);
  // Adds an item to a tree screen under a group (the root when `parent` is
  // empty): a double click on the group's node shows its children in the
  // list, Insert there opens the dialog, the name is typed into the field,
  // the dialog confirmed. Answers the code the tree then shows for it.
  // `leafField`, when given, is the dialog's subgroup list, set to «فاقد
  // زيرگروه»: the system proposes a subgroup for a level above its default
  // level count, and a chart shallower than that says so for its leaves.
  QString AddToTree(TBaseTreeFrame* treeFrame, TZfdDBGrid* list, const char* nameField, const QString& parent,
                    const QString& name, const char* leafField = nullptr);
  // The open screen of the class (or derived), docked or floating; a shown
  // one before a hidden one.
  TChildFrame* OpenScreen(const char* className) const;
  template <class T>
  T* Screen(const char* className) const {
    return dynamic_cast<T*>(OpenScreen(className));
  }

  // ---- typing
  // Keys into the focused control (the active modal window's when one
  // shows), as the window system sends them.
  void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
  void Type(const QString& text);
  // Clicks into the window's bound edit of the field, types the text over
  // what it held and leaves it with Tab, as a user does; false when the
  // window shows no edit of the field.
  bool TypeIntoField(QWidget* window, const char* field, const QString& text);
  // Picks the item of the window's bound drop-down list of the field (a pick
  // list or a lookup field's list) by keyboard, as a user does (Home, then
  // Down until it shows); false when the window shows no such list or the
  // list has no such item.
  bool ChooseInField(QWidget* window, const char* field, const QString& item);
  // The fields of the bound edits the window shows.
  static QStringList ShownFields(QWidget* window);
  // Focuses a control as a click on it does.
  void Focus(QWidget* w);
  // Lets queued work run (timers, posted events).
  void Settle();

  // A print dialog's setup sent to the test print queue
  // (VIVUR_CUPS_PRINTER) into a file, as a user does: the printer chosen,
  // "to a file" ticked, the file named through its browse button (the
  // file chooser answers), then the dialog's print button.
  void PrintToFile(TPrinterSetupFrame* setup, QWidget* printButton);
  // What `opens` brings up, a print dialog, printed so into the road's
  // file of the name: the text pdftotext reads from it. Null, and said on
  // stderr, without the test print queue; a failed check when no print
  // dialog opened, a message was said, no file was written or a font of
  // the file is not embedded in it (pdffonts: a reader without the
  // program's fonts would draw other letters). The first page is kept
  // beside the screenshots as an image.
  QString PrintedText(const QString& file, const std::function<void()>& opens);

  // ---- modal windows
  // Confirms a record dialog as a user does: its OK button; a dialog
  // without one saves with its tool bar's save button (F2) and is closed
  // by its window's close button. A dialog that offers neither fails the
  // step.
  void ConfirmDialog(TCustomForm* dlg);
  // The next modal window (not a message) goes to `answer`.
  void Answer(std::function<void(TCustomForm*)> answer);
  // Forgets the answers no window took.
  void DropAnswers() { answers_.clear(); }
  // The next file chooser gets the path typed and is accepted.
  void AnswerFile(const QString& path) { fileAnswers_.push_back(path); }
  // The next modal window answered with its OK button (btn_OK); `asked`
  // is set when it opens. One without that button fails the step and is
  // cancelled. `what` names the window in the report.
  void AnswerWithOK(const QString& what, bool& asked);
  // A list picker in its own window: Enter takes its first row, whose
  // `keyField` goes into `key` when given, and `picked` is set. A window
  // that is no list picker with rows fails the step and is cancelled.
  void AnswerFirstInPicker(const QString& keyField, bool& picked, int* key = nullptr);
  // The voucher choice of the voucher menu's commands: the module's
  // vouchers chosen in its list, the voucher's key typed, OK (Cancel when
  // something was said meanwhile); `asked` is set when it opens. Another
  // window fails the step and is cancelled.
  void AnswerVoucherChoice(int module, int key, bool& asked);
  // A new row of a list through its dialog: Insert adds the row (Shift+
  // Enter opens its dialog where Insert did not), the name is typed into
  // the dialog and confirmed; Ctrl+S saves and F5 reads the list again,
  // nothing said meanwhile. The list's row that shows the name, empty when
  // none does.
  // `more` fills what else a new row needs in its dialog, after the name.
  QStringList AddByDialog(TZfdDBGrid* grid, const char* nameField, const QString& name,
                          const std::function<void(TCustomForm*)>& more = {});
  // The row of the list that shows the text, empty when none does.
  static QStringList RowShowing(TZfdDBGrid* grid, const QString& text);
  // Texts of the message dialogs shown since the last TakeSaid().
  QStringList TakeSaid();
  // The button a message dialog is answered with (default: its default).
  void AnswerMessagesWith(int modalResult) { messageAnswer_ = modalResult; }

  // ---- reading what the user sees
  // Column titles and each row's cell texts, as the grid draws them (the
  // direction marks, which draw nothing, left out).
  static QStringList GridTitles(TZfdDBGrid* grid);
  static std::vector<QStringList> GridRows(TZfdDBGrid* grid);
  // A text with the Persian letters that the system stores in their Arabic
  // forms (keheh, farsi yeh) in those forms: the same to a reader's eye.
  static QString SameLetters(QString text);
  // The digits of a text as the screen shows it (Persian or Latin, between
  // separators and direction marks), in Latin, the rest left out.
  static QString DigitsOf(const QString& text);
  // Clicks the grid's row (0 the first record) where it is drawn.
  void ClickRow(TZfdDBGrid* grid, int row);
  // The first shown grid inside a control, or null.
  static TZfdDBGrid* ShownGrid(QWidget* in);
  // The texts of the main window's tree of open screens.
  QStringList FrameTree() const;

  // Ends the program as a user closes it (the session ended, the settings
  // written) and starts it again on the same folder.
  void RestartProgram();
  // Over the server: the program closed and started again, where it asks
  // the account for the server it last worked on and shows the login
  // dialog: there the user logs in as `who`.
  void RestartAs(TServerUser who);

  TMainForm* Window() const { return run_->MainForm(); }
  TAccCltApp* App() const { return run_->App(); }
  // The temporary folder of the road (its XDG_* folders are inside).
  QString Folder() const;

  // Modal windows met that no answer was queued for (they were cancelled):
  // class, caption and the step.
  QStringList Unexpected;

 private:
  class FailureReporter;
  // The shared server system, made by the first server road.
  void useServerSystem();
  void makeServerSystem();
  void makeOwnServerSystem();
  void makeInformationSystem();
  void addSecondDepartment();
  void addClerks();
  // The login's windows as a user answers them, in whichever order they come.
  void answerLogin(TServerUser who, TCustomForm* f, bool& asked, bool& chosen);
  void checkLoggedInAs(TServerUser who);
  // The program ended and started on a new folder, as on another desk.
  void startAfresh();
  // Starts the program on the road's folder, its splash not waited for;
  // the first start of the test program keeps the base database it built.
  void startProgram();
  // A new temporary folder for the XDG_* folders, its data folder holding
  // that base database once it is kept.
  void useFreshFolder();
  // How long a modal window may stay open after its answer returned.
  static constexpr int StuckWindowMs = 4000;
  void watchOpen(TCustomForm* f);
  QString folder_;
  QString testName_;
  // The road's own system on the server (OwnServerSystem()): its database
  // and its company's name.
  QString ownDB_, ownCompany_;
  std::unique_ptr<TProgramRun> run_;
  std::unique_ptr<TModalResponder> responder_;
  std::deque<std::function<void(TCustomForm*)>> answers_;
  QList<TCustomForm*> answering_;
  QStringList said_, allSaid_;
  QStringList fileAnswers_;
  std::unique_ptr<QTimer> fileChooser_;
  // The chooser last given a path, and that path: one that stays open (its
  // folder still loading when the path came) is given it again, not the
  // next chooser's.
  QPointer<QWidget> fileChooserAnswered_;
  QString fileChooserPath_;
  int messageAnswer_ = 0;
  QString step_, action_;
  QStringList skipped_;
  FailureReporter* reporter_ = nullptr;
  mutable int shots_ = 0;
};

// A road's fixture that runs both ways, by its parameter.
class TRoadBothWaysTest : public TRoadTest, public ::testing::WithParamInterface<TRoadPlace> {
 protected:
  bool OverTheServer() const override { return GetParam() == TRoadPlace::Server; }
};

}  // namespace road

// The road's tests of a fixture derived from TRoadBothWaysTest, on the local
// folder and over the server.
#define ROAD_BOTH_WAYS(fixture)                                                                                       \
  INSTANTIATE_TEST_SUITE_P(Places, fixture, ::testing::Values(::road::TRoadPlace::Local, ::road::TRoadPlace::Server), \
                           ::road::RoadPlaceName)

// Names the step and skips the rest of the road when the step is listed as
// known to fail, with the fault's name.
#define ROAD_STEP(name)                                               \
  do {                                                                \
    Step(QString::fromUtf8(name));                                    \
    if (const char* why = ::road::KnownFailure(name))                 \
      GTEST_SKIP() << "known to fail at \"" << name << "\": " << why; \
  } while (0)
