/*
 * Lets the user edit the two stored lists of standard texts and pick one text for a field. Both
 * dialogs load the lists from the server before they are shown, so a failing request leaves them
 * unopened. The definition dialog puts each list in a memo and writes both back together after OK.
 * The picker turns one list into distinct entries through CFCStdPickerEntries, copies a chosen
 * entry into its edit, and hands the edit's text to the caller on OK.
 */
#include "treasury/receipts/ui/CFCStdTextsDlgs.h"

#include "client/ui/OrvaCltApp.h"
#include "core/XMLUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"

#include <QFontMetrics>
#include <QSet>

VIVUR_DEFINE_CLASS(TCFCStdAboutDueToDefDlg, TForm, nullptr, [](TClassBuilder<TCFCStdAboutDueToDefDlg>& b) {
  b.MemberField("mem_DueTo", &TCFCStdAboutDueToDefDlg::mem_DueTo);
  b.MemberField("mem_About", &TCFCStdAboutDueToDefDlg::mem_About);
})
VIVUR_DEFINE_CLASS(TCFCStdAboutDueToDlg, TForm, nullptr, [](TClassBuilder<TCFCStdAboutDueToDlg>& b) {
  b.MemberField("edt_Text", &TCFCStdAboutDueToDlg::edt_Text);
  b.MemberField("lb_Texts", &TCFCStdAboutDueToDlg::lb_Texts);
})

namespace {

constexpr int kReadTexts = 209, kWriteTexts = 210;

// Throws instead of returning null, so the callers can chain on the result without a test.
TOrvaCltApp& cstdApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// The lines of a stored list, whatever line ends it was written with.
QStringList linesOf(const QString& text) {
  QString t = text;
  // The pair has to be replaced before the lone carriage return. In the other order "a\r\nb" would
  // become "a\n\nb" and gain an empty line.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

}  // namespace

// One document carries the request out and the answer back, so the attributes are read from its
// root after SendRequest.
TCFCStdTexts TCFCStdTexts::Load() {
  std::unique_ptr<TDOMDocument> doc = cstdApp().CreateRequestDoc();
  cstdApp().SendRequest(kReadTexts, *doc);
  const TDOMNode e = doc->documentElement();
  return {GetXMLAttrStr(e, QStringLiteral("DueTo")), GetXMLAttrStr(e, QStringLiteral("About"))};
}

void TCFCStdTexts::Save() const {
  std::unique_ptr<TDOMDocument> doc = cstdApp().CreateRequestDoc();
  doc->documentElement().setAttribute(QStringLiteral("DueTo"), DueTo);
  doc->documentElement().setAttribute(QStringLiteral("About"), About);
  cstdApp().SendRequest(kWriteTexts, *doc);
}

// Texts are compared by their case-folded form but kept as first met. With current "Ali" and
// stored "ali\nReza\n\nREZA" the result is "Ali", "Reza". Nothing is trimmed, so texts that differ
// by a space are two entries.
QStringList CFCStdPickerEntries(const QString& current, const QString& stored) {
  QStringList out;
  QSet<QString> seen;
  const auto add = [&](const QString& text) {
    if (text.isEmpty() || out.size() >= CFCStdMaxEntries || seen.contains(text.toCaseFolded()))
      return;
    seen.insert(text.toCaseFolded());
    out << text;
  };
  // Added first, so the field's own text heads the list and a stored line equal to it is dropped
  // as the duplicate.
  add(current);
  for (const QString& line : linesOf(stored))
    add(line);
  return out;
}

// ---- the definition dialog ----

void TCFCStdAboutDueToDefDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 520, height = 380;
  SetDialogFrame(this, width, height);
  SetCaption(u(SCFCStdDefCaption));
  pc_Texts = PlaceControl<TPageControl>(this, this, "pc_Texts", 8, 8, width - 16, height - 60);
  // Builds one tab with its memo and stores the memo through the reference, so the member is set
  // before Execute fills it.
  const auto page = [&](const char* name, const char* caption, const char* memo, TMemo*& m) {
    TTabSheet* ts = MakeControl<TTabSheet>(this, pc_Texts, QString::fromLatin1(name));
    ts->SetPageControl(pc_Texts);
    ts->SetCaption(u(caption));
    m = PlaceControl<TMemo>(this, ts, memo, 4, 4, width - 32, height - 100);
    // Each line of the memo is one standard text, so a long one is shown unbroken instead of
    // looking like several.
    m->SetWordWrap(false);
    return ts;
  };
  ts_DueTo = page("ts_DueTo", SCFCStdDueToPage, "mem_DueTo", mem_DueTo);
  ts_About = page("ts_About", SCFCStdAboutPage, "mem_About", mem_About);
  pc_Texts->SetActivePage(ts_DueTo);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  SetActiveControl(mem_DueTo);
}

// The typed texts are copied out in the second callback, because the dialog is not reachable after
// RunDialog returns. Saving follows that return, and a cancelled dialog sends nothing.
bool TCFCStdAboutDueToDefDlg::Execute() {
  const TCFCStdTexts stored = TCFCStdTexts::Load();
  TCFCStdTexts typed;
  if (!RunDialog<TCFCStdAboutDueToDefDlg>(
          [&](TCFCStdAboutDueToDefDlg* d) {
            d->mem_DueTo->SetText(stored.DueTo);
            d->mem_About->SetText(stored.About);
          },
          [&](TCFCStdAboutDueToDefDlg* d) {
            typed = {d->mem_DueTo->GetText(), d->mem_About->GetText()};
          }))
    return false;
  typed.Save();
  return true;
}

// ---- the picker ----

void TCFCStdAboutDueToDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 480, height = 360;
  SetDialogFrame(this, width, height);
  lbl_Text = PlaceControl<TLabel>(this, this, "lbl_Text", 12, 12, width - 24, 18);
  edt_Text = PlaceControl<TEdit>(this, this, "edt_Text", 12, 32, width - 24, 22);
  lbl_List = PlaceCaptioned<TLabel>(this, this, "lbl_List", SCFCStdListLabel, 12, 64, width - 24);
  // With a height of 360 the list runs from 86 to 276, which leaves a gap of 6 above the choose
  // button at 282.
  lb_Texts = PlaceControl<TListBox>(this, this, "lb_Texts", 12, 86, width - 24, height - 170);
  btn_Choose = PlaceCaptioned<TButton>(this, this, "btn_Choose", SCFCStdChoose, 12, height - 78, 220);
  btn_Choose->OnClick = [this](TObject*) { ChooseSelected(); };
  lb_Texts->OnDblClick = [this](TObject*) { ChooseSelected(); };
  lb_Texts->OnKeyDown = [this](TObject*, quint16& key, TShiftState) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ChooseSelected();
      // A zeroed key counts as handled, so Enter in the list picks an entry and does not go on to
      // act on the dialog.
      key = 0;
    }
  };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  SetActiveControl(edt_Text);
}

void TCFCStdAboutDueToDlg::Prepare(TCFCStdTextKind kind, const QString& text, const QString& stored) {
  const bool dueTo = kind == CFCStdDueTo;
  SetCaption(u(dueTo ? SCFCStdDueToCaption : SCFCStdAboutCaption));
  lbl_Text->SetCaption(u(dueTo ? SCFCStdDueToLabel : SCFCStdAboutLabel));
  edt_Text->SetText(text);
  const QStringList entries = CFCStdPickerEntries(text, stored);
  lb_Texts->Items()->Clear();
  // The widest entry in the list's own font sets the horizontal scroll range, with 8 pixels to
  // spare, so long texts can be read to their end.
  int widest = 0;
  const QFontMetrics metrics(lb_Texts->font());
  for (const QString& e : entries) {
    lb_Texts->Items()->Add(e);
    widest = qMax(widest, metrics.horizontalAdvance(e));
  }
  lb_Texts->SetScrollWidth(widest + 8);
  if (!entries.isEmpty())
    lb_Texts->SetItemIndex(0);
}

void TCFCStdAboutDueToDlg::ChooseSelected() {
  // The index is negative when nothing is selected. The edit then keeps its text, but still takes
  // the focus.
  const int at = lb_Texts->ItemIndex();
  if (at >= 0 && at < lb_Texts->Count())
    edt_Text->SetText(lb_Texts->Items()->Strings(at));
  SetActiveControl(edt_Text);
}

// Text is read when the dialog is prepared and written only in the accepting callback, which is
// what leaves it unchanged on Cancel.
bool TCFCStdAboutDueToDlg::Execute(TCFCStdTextKind kind, QString& Text) {
  const TCFCStdTexts stored = TCFCStdTexts::Load();
  return RunDialog<TCFCStdAboutDueToDlg>(
      [&](TCFCStdAboutDueToDlg* d) { d->Prepare(kind, Text, kind == CFCStdDueTo ? stored.DueTo : stored.About); },
      [&](TCFCStdAboutDueToDlg* d) { Text = d->edt_Text->GetText(); });
}
