// The print-template dialog over a served `_PrnTemplate` on both backends,
// in process and through vivur-server, with template texts as the design
// window writes them.
#pragma once
#include "client/OrvaUtils.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdTypes.h"
#include "core/XMLUtils.h"
#include "designer/print/PrnDefRules.h"
#include "designer/print/ui/TmplSelectDlg.h"
#include "designer/print/ui/ZpdDefDlg.h"
#include "platform/data/Field.h"
#include "platform/print/Printers.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPreview.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdTemplateReader.h"
#include "report/ui/tests/PrintFixture.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

// Replaces the windows the dialog would open with members that record what they were given, so the
// tests can run its handlers without anyone at the screen.
class TTestZpdDefDlg : public TZpdDefDlg {
 public:
  using TZpdDefDlg::TZpdDefDlg;
  // Null until the matching override has run. Tests clear DesignedBase to see whether a later
  // action opens a design.
  QString Shown, DesignedBase, DesignedOwn;
  int Previewed = 0;
  // Lets a test inspect the template while the preview call is still running.
  std::function<void(TPrnTemplate*)> OnPreview;
  // The parent chooser's answer: 0 cancels.
  int ChosenParent = 0;

 protected:
  void ShowTemplateText(const QString& text) override { Shown = text; }
  void DesignTemplate(TComponent* baseForm, const QString& dfm) override {
    // The form is turned into full text during the call, with no ancestor to compare against, so
    // the checks need only the text later and not the form.
    DesignedBase = ComponentToDfmText(baseForm, nullptr);
    DesignedOwn = dfm;
  }
  void ShowPreview(TPrnTemplate* tmpl) override {
    ++Previewed;
    if (OnPreview) OnPreview(tmpl);
  }
  // Returns false when ChosenParent is 0, which the dialog takes as a cancelled choice. The two
  // texts it is given are ignored.
  bool SelectParent(const QString&, const QString&, int& parentNum) override {
    parentNum = ChosenParent;
    return ChosenParent > 0;
  }
};

// The factory that open() hands to the dialog. TTemplateTexts uses it too, so its texts come from
// the same class of form that the dialog creates.
inline TPrnTemplate* NewTemplate(TComponent* owner, TDataDef* dd) { return Create<TPrnTemplate>(owner, dd); }

// A label on a band of the template, as the designer places it.
inline void PlaceLabel(TPrnTemplate* t, TBRCustomBand* band, const char* name, const QString& caption) {
  // The template owns the label and the band is only its visual parent, so the label is written
  // out with the template and freed with it.
  auto* l = Create<TZpdLabel>(t);
  l->SetName(QString::fromLatin1(name));
  l->SetParent(band);
  l->SetBiDiMode(bdRightToLeft);
  l->Font()->SetName(QStringLiteral("DejaVu Sans"));
  l->Size()->SetLeft(60);
  l->Size()->SetTop(2);
  l->Size()->SetWidth(120);
  l->Size()->SetHeight(6);
  l->SetFixCap(caption);
}

// Holds one dialog per test over the table the base class serves. Rows are normally inserted first
// and open() called after them, because the dialog reads the table when it is created.
class ZpdDefDialog : public CDSFrameTest {
 protected:
  // The report kind that open() uses by default, kind 0 being the general one. The exchange test
  // searches its file for the literal text Kind="205", so both places must change together.
  static constexpr int Kind = 205;
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
  }
  void TearDown() override {
    // The dialog works over the connection of app, so it goes before the base class tears down. It
    // may be null when a test never opened one.
    if (dlg) dlg->Free();
    CDSFrameTest::TearDown();
  }
  // A negative parent or orvaId and an empty dfm are stored as null. Returns the highest pt_Num,
  // which is the row just inserted.
  int insert(const char* name, int kind, int parent, int orvaId, int order, const QString& dfm = QString()) {
    conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_ParentNum, pt_OrvaId, pt_Order, pt_Dfm) "
                                 "values (?, ?, ?, ?, ?, ?)"),
                  {DbValue(u8(name)), DbValue(kind), parent < 0 ? DbValue() : DbValue(parent),
                   orvaId < 0 ? DbValue() : DbValue(orvaId), DbValue(order), dfm.isEmpty() ? DbValue() : DbValue(dfm)});
    return scalar(QStringLiteral("select max(pt_Num) from _PrnTemplate"));
  }
  // general (maker 10) > {general child, mine > {mine child}, maker (20)}
  void seed() {
    // Parents are inserted before their children, because each child needs the number returned for
    // its parent. Only general, mine and maker get a text.
    general = insert("general", 0, -1, 10, 1, QStringLiteral("G-DFM"));
    generalChild = insert("general child", 0, general, -1, 1);
    mine = insert("mine", Kind, general, -1, 2, QStringLiteral("M-DFM"));
    maker = insert("maker", Kind, general, 20, 3, QStringLiteral("K-DFM"));
    mineChild = insert("mine child", Kind, mine, -1, 1);
  }
  void open(int kind = Kind) {
    // The general dialog gets no data definition, a report kind gets dd_Units.
    dlg = Create<TTestZpdDefDlg>(nullptr, TPrnTemplateFactory(NewTemplate), kind, kind ? app->dd_Units : nullptr,
                                 static_cast<IAppServer*>(app->DCOMConn()));
    // The lambda reads keys each time it is called, so a test can change the held keys after the
    // dialog is open.
    dlg->KeysHeld = [this] { return keys; };
  }
  void select(int num) {
    TTreeNode* n = dlg->FindNode(num);
    // A failed ASSERT leaves only this helper and the test goes on, so the number is printed to
    // tell which row had no node.
    ASSERT_NE(n, nullptr) << num;
    dlg->TheTreeView->SetSelected(n);
  }
  // Calls the handler directly and does not look at Enabled, which also lets tests press a
  // disabled button.
  static void click(TToolButton* b) { b->OnClick(b); }
  // What the user is shown while `fn` runs, the message boxes answered in
  // order: their texts, then the error that ends it, if any.
  static QStringList shown(const std::function<void()>& fn, std::vector<TModalResult> answers) {
    ModalSteps steps;
    for (TModalResult a : answers) steps.Answer(a);
    // EAbort is caught first because it is an Exception too. It ends an action silently, so it
    // adds no message, while other exceptions add theirs after the box texts.
    try {
      fn();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
      steps.Messages << e.message();
    }
    return steps.Messages;
  }
  // The tree as names, each followed by its children in brackets.
  static QString shape(TTreeNode* first) {
    // A root with two children gives "root[a,b]". With no first node the result is empty, so an
    // empty tree equals an empty table in the comparisons.
    QStringList out;
    for (TTreeNode* n = first; n; n = n->GetNextSibling())
      out << (n->Count() ? n->Text() + QStringLiteral("[") + shape(n->GetFirstChild()) + QStringLiteral("]") : n->Text());
    return out.join(QLatin1Char(','));
  }
  QString treeShape() const { return shape(dlg->TheTreeView->Items()->GetFirstNode()); }
  // The same, from a fresh read of the table: roots of kind 0 and `kind`.
  QString storedShape(int kind, const QVariant& parent = QVariant()) {
    // Without a parent the roots are read, otherwise the children of that row. The method calls
    // itself for each row with the row's number as parent.
    QStringList out;
    QVector<DbValue> params{DbValue(kind)};
    QString where = QStringLiteral("pt_ParentNum is null");
    if (parent.isValid()) {
      where = QStringLiteral("pt_ParentNum = ?");
      params << DbValue(parent.toInt());
    }
    // Sorting by pt_Kind puts general rows before those of the report kind, and pt_Num settles
    // equal pt_Order values.
    auto cur = conn->query(QStringLiteral("select pt_Num, pt_Desc, pt_OrvaId from _PrnTemplate where (pt_Kind = 0 or pt_Kind = ?) "
                                          "and %1 order by pt_Kind, pt_Order, pt_Num").arg(where),
                           params);
    // All rows are collected before the recursion starts, so no cursor is still being read when
    // the next query runs on the same connection.
    std::vector<std::tuple<int, QString, QVariant>> rows;
    while (cur->next())
      rows.emplace_back(int(cur->value(0).toInt64()), cur->value(1).toString(),
                        cur->value(2).isNull() ? QVariant() : QVariant(int(cur->value(2).toInt64())));
    for (const auto& [num, desc, orvaId] : rows) {
      const QString children = storedShape(kind, num);
      // ZpdNodeText adds the maker id, so the result can be compared directly with the node texts
      // of the tree.
      const QString text = ZpdNodeText(desc, orvaId);
      out << (children.isEmpty() ? text : text + QStringLiteral("[") + children + QStringLiteral("]"));
    }
    return out.join(QLatin1Char(','));
  }
  std::vector<bool> enabled() const {
    std::vector<bool> out;
    // This order gives the positions in the expected lists of the tests, so a button added here
    // shifts all of them.
    for (TToolButton* b : {dlg->btn_Add, dlg->btn_AddChild, dlg->btn_Modify, dlg->btn_ModifyContent, dlg->btn_Delete,
                           dlg->btn_Copy, dlg->btn_MoveUp, dlg->btn_MoveDown, dlg->btn_Preview, dlg->btn_SaveXML})
      out.push_back(b->Enabled());
    return out;
  }
  // Accepts a label edit as the tree does once the user typed `text`.
  void rename(TTreeNode* node, const QString& text) {
    // The editor a new node opened is left as the user leaves it.
    if (auto* editor = static_cast<QWidget*>(dlg->TheTreeView)->findChild<QLineEdit*>()) {
      // Escape goes to the in-place editor so that it cannot put its old text over the new name
      // later. processEvents() lets the closing finish before the node is changed.
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(editor, &esc);
      QCoreApplication::processEvents();
    }
    // The handler takes the text by reference and may change it, for instance by appending the
    // maker id, so the node is given s and not text. If the handler throws, the node keeps its old
    // text.
    QString s = text;
    dlg->TheTreeViewEdited(dlg->TheTreeView, node, s);
    node->SetText(s);
  }
  // One bit per key, so a test holds several by joining them with |.
  static constexpr TShiftState Ctrl = 1u << ssCtrl, Alt = 1u << ssAlt, Shift = 1u << ssShift;
  TShiftState keys = 0;
  TTestZpdDefDlg* dlg = nullptr;
  // Row numbers filled in by seed(). They are 0 in a test that does not call it.
  int general = 0, generalChild = 0, mine = 0, maker = 0, mineChild = 0;
};

// Texts as the design window writes them: the root adds a label to the
// page header, its child a title over what the root made.
struct TTemplateTexts {
  QString Root, Child;
  explicit TTemplateTexts(TDataDef* dd) {
    // Makes a template that already contains the given text. An empty text gives the plain
    // template.
    auto make = [dd](const QString& over) {
      TPrnTemplate* t = NewTemplate(nullptr, dd);
      if (!over.isEmpty()) ReadTemplateDfmText(over, t);
      return t;
    };
    // Two equal templates are needed for each text, because ComponentToDfmText writes the first as
    // its difference from the second. Only one of the pair gets the new label.
    TPrnTemplate *base = make(QString()), *root = make(QString());
    PlaceLabel(root, root->PageHdrBnd, "RootLbl", u8("برچسب ريشه"));
    Root = ComponentToDfmText(root, base);
    // Both start from the root's text, so Child contains ChildTitle but not RootLbl. The design
    // test relies on this to tell ancestor content from own content.
    TPrnTemplate *childBase = make(Root), *child = make(Root);
    PlaceLabel(child, child->TitleBnd, "ChildTitle", u8("عنوان فرزند"));
    Child = ComponentToDfmText(child, childBase);
    // They were created without an owner, so nothing else frees them.
    for (TPrnTemplate* t : {base, root, childBase, child}) t->Free();
  }
};

// Returns only the standard output, waiting at most 60 seconds. A tool that cannot be started
// gives an empty string.
inline QString runTool(const char* name, const QStringList& args) {
  QProcess p;
  p.start(QString::fromLatin1(name), args);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

