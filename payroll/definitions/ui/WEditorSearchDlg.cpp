/*
 * Builds the two dialogs that edit a search record and runs the forward match behind the find and
 * replace steps. Execute hands RunDialog a pair of callbacks: Load fills the controls from the
 * caller's record, Store writes them back to it. WEditorSearchBuf touches neither dialog nor memo;
 * it takes a text and a range and returns a position, so a caller can step through a program by
 * passing a new start each time.
 */
#include "payroll/definitions/ui/WEditorSearchDlg.h"

#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TWEditorSearchDlg, TForm, nullptr, [](TClassBuilder<TWEditorSearchDlg>&) {})
VIVUR_DEFINE_CLASS(TWEditorReplaceDlg, TForm, nullptr, [](TClassBuilder<TWEditorReplaceDlg>&) {})

namespace {

QString esd(const char* s) { return QString::fromUtf8(s); }

// QChar tests letters and digits by Unicode, so Persian letters bound a whole word just as Latin
// ones do.
bool esdWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The four options every search shares, placed one under the other.
void esdOptions(TForm* f, int top, int width, TCheckBox*& caseSensitive, TCheckBox*& wholeWord,
                TCheckBox*& fromBeginning, TCheckBox*& selectedOnly, const char* selectedCaption) {
  // The rows stand 24 apart and take 96 in all: with top 72 the boxes sit at 72, 96, 120 and 144,
  // and the replace dialog puts its own next box at 168. A fifth option here would need that box
  // moved.
  caseSensitive = PlaceCaptioned<TCheckBox>(f, f, "cb_CaseSensitive", "جستجو حساس به شکل حروف", 10, top, width - 20);
  wholeWord = PlaceCaptioned<TCheckBox>(f, f, "cb_WholeWord", "جستجوي تمام کلمه", 10, top + 24, width - 20);
  fromBeginning =
      PlaceCaptioned<TCheckBox>(f, f, "cb_FromBeginning", "جستجو از ابتداي برنامه", 10, top + 48, width - 20);
  selectedOnly = PlaceCaptioned<TCheckBox>(f, f, "cb_SelectedTextOnly", selectedCaption, 10, top + 72, width - 20);
}

// The 130 held back leaves room for the label on the right: at width 400 the box runs from 10 to
// 280 and the label starts at 285. Typing goes left to right although the captions are Persian.
TEdit* esdTextEdit(TForm* f, const char* name, int top, int width) {
  auto* e = PlaceControl<TEdit>(f, f, name, 10, top, width - 130, 24);
  e->SetBiDiMode(bdLeftToRight);
  return e;
}

}  // namespace

// A function-local static, built at the first call with the options off; each caller gets the same
// object, so what Store writes is there at the next opening.
TWEditorSearchInf& WEditorFindInf() {
  static TWEditorSearchInf inf;
  return inf;
}

TWEditorSearchInf& WEditorReplaceInf() {
  static TWEditorSearchInf inf;
  return inf;
}

// Jumps from hit to hit with indexOf and applies the word test to each. Searching "ab" as a whole
// word in "abc ab" from 0 hits 0, rejects it because c follows, resumes at 1 and returns 4.
qsizetype WEditorSearchBuf(const QString& text, const TWEditorSearchInf& inf, qsizetype from, qsizetype limit) {
  const QString& what = inf.SearchText;
  // indexOf reports an empty text as found at the start position, a match of length zero that
  // would not move a stepping caller forward.
  if (what.isEmpty())
    return -1;
  limit = std::min(limit, text.size());
  const Qt::CaseSensitivity cs = inf.CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // A negative start counts as 0. A rejected hit moves the search on by one character, not by the
  // length of the text, so overlapping candidates are tried too.
  for (qsizetype at = std::max<qsizetype>(from, 0); at + what.size() <= limit; ++at) {
    at = text.indexOf(what, at, cs);
    // A hit that crosses the limit ends the search, since later ones lie further right: "ab" at 4
    // with limit 5 would end at 6.
    if (at < 0 || at + what.size() > limit)
      return -1;
    if (inf.WholeWord) {
      const qsizetype end = at + what.size();
      // The neighbours are read from the whole text, not from the range: "sal" in the first three
      // characters of "salary" is no whole word, even when only those are selected.
      if ((at > 0 && esdWordChar(text.at(at - 1))) || (end < text.size() && esdWordChar(text.at(end))))
        continue;
    }
    return at;
  }
  return -1;
}

// ---- the find dialog ----

void TWEditorSearchDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int w = 400, h = 200;
  SetName(QStringLiteral("WEditorSearchDlg"));
  SetDialogFrame(this, w, h);
  SetPosition(poOwnerFormCenter);
  SetText(esd("جستجو"));
  lbl_SrchStr = PlaceCaptioned<TLabel>(this, this, "lbl_SrchStr", "عبارت جستجو: ", w - 115, 12, 105);
  edt_SrchStr = esdTextEdit(this, "edt_SrchStr", 10, w);
  esdOptions(this, 42, w, cb_CaseSensitive, cb_WholeWord, cb_FromBeginning, cb_SelectedTextOnly,
             "جستجو فقط در متن انتخاب شده");
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);
  // Both handlers use btn_OK, so AddOkCancel must have set it before either can fire.
  edt_SrchStr->OnChange = [this](TObject*) { UpdateOK(); };
  OnShow = [this](TObject*) { UpdateOK(); };
}

void TWEditorSearchDlg::UpdateOK() { btn_OK->SetEnabled(!edt_SrchStr->GetText().isEmpty()); }

void TWEditorSearchDlg::Load(const TWEditorSearchInf& inf) {
  edt_SrchStr->SetText(inf.SearchText);
  cb_CaseSensitive->SetChecked(inf.CaseSensitive);
  cb_WholeWord->SetChecked(inf.WholeWord);
  cb_FromBeginning->SetChecked(inf.FromBeginning);
  cb_SelectedTextOnly->SetChecked(inf.SelectedOnly);
  // The box can be ticked only when the record arrives with SelectedOnly set, so the caller
  // decides beforehand whether a selection is on offer. Otherwise it is greyed and unticked, and
  // Store gives false.
  cb_SelectedTextOnly->SetEnabled(inf.SelectedOnly);
  UpdateOK();
}

// Leaves ReplaceText, Confirm and ReplaceAll of the record as they were, as this dialog has no
// controls for them.
void TWEditorSearchDlg::Store(TWEditorSearchInf& inf) const {
  inf.SearchText = edt_SrchStr->GetText();
  inf.CaseSensitive = cb_CaseSensitive->Checked();
  inf.WholeWord = cb_WholeWord->Checked();
  inf.FromBeginning = cb_FromBeginning->Checked();
  inf.SelectedOnly = cb_SelectedTextOnly->Checked();
}

bool TWEditorSearchDlg::Execute(TWEditorSearchInf& inf) {
  return RunDialog<TWEditorSearchDlg>([&](TWEditorSearchDlg* d) { d->Load(inf); },
                                      [&](TWEditorSearchDlg* d) { d->Store(inf); });
}

// ---- the replace dialog ----

void TWEditorReplaceDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int w = 420, h = 270;
  SetName(QStringLiteral("WEditorReplaceDlg"));
  SetDialogFrame(this, w, h);
  SetPosition(poMainFormCenter);
  SetText(esd("جستجو و جايگزيني"));
  lbl_SrchStr = PlaceCaptioned<TLabel>(this, this, "lbl_SrchStr", "عبارت جستجو: ", w - 115, 12, 105);
  edt_SrchStr = esdTextEdit(this, "edt_SrchStr", 10, w);
  lbl_Replace = PlaceCaptioned<TLabel>(this, this, "lbl_Replace", "عبارت جايگزين: ", w - 115, 42, 105);
  edt_Replace = esdTextEdit(this, "edt_Replace", 40, w);
  esdOptions(this, 72, w, cb_CaseSensitive, cb_WholeWord, cb_FromBeginning, cb_SelectedTextOnly,
             "جستجو و جايگزيني فقط در متن انتخاب شده");
  cb_Confirm = PlaceCaptioned<TCheckBox>(this, this, "cb_Confirm", "تاييد پيش از هر جايگزيني", 10, 168, w - 20);
  cb_ReplaceAll =
      PlaceCaptioned<TCheckBox>(this, this, "cb_ReplaceAll", "جايگزيني همه موارد يافت شده", 10, 192, w - 20);
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);
}

void TWEditorReplaceDlg::Load(const TWEditorSearchInf& inf) {
  edt_SrchStr->SetText(inf.SearchText);
  edt_Replace->SetText(inf.ReplaceText);
  cb_CaseSensitive->SetChecked(inf.CaseSensitive);
  cb_WholeWord->SetChecked(inf.WholeWord);
  cb_FromBeginning->SetChecked(inf.FromBeginning);
  cb_SelectedTextOnly->SetChecked(inf.SelectedOnly);
  cb_SelectedTextOnly->SetEnabled(inf.SelectedOnly);
  cb_Confirm->SetChecked(inf.Confirm);
  cb_ReplaceAll->SetChecked(inf.ReplaceAll);
}

void TWEditorReplaceDlg::Store(TWEditorSearchInf& inf) const {
  inf.SearchText = edt_SrchStr->GetText();
  inf.ReplaceText = edt_Replace->GetText();
  inf.CaseSensitive = cb_CaseSensitive->Checked();
  inf.WholeWord = cb_WholeWord->Checked();
  inf.FromBeginning = cb_FromBeginning->Checked();
  inf.SelectedOnly = cb_SelectedTextOnly->Checked();
  inf.Confirm = cb_Confirm->Checked();
  inf.ReplaceAll = cb_ReplaceAll->Checked();
}

bool TWEditorReplaceDlg::Execute(TWEditorSearchInf& inf) {
  return RunDialog<TWEditorReplaceDlg>([&](TWEditorReplaceDlg* d) { d->Load(inf); },
                                       [&](TWEditorReplaceDlg* d) { d->Store(inf); });
}
