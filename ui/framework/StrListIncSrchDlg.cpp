/*
 * Searches a list of strings while the user types and returns the index of the chosen one. A timer
 * compares the edit text with the last one searched and starts a worker thread for a new text, one
 * at a time under the Busy flag. The worker matches against SearchItems and passes its results,
 * then the end of its work, back through Synchronize. ShowStrListIncSrch wraps this in a modal
 * call, and InstallListSearch connects that call to the search hooks of the controls.
 */
#include "ui/framework/StrListIncSrchDlg.h"

#include "client/TextFilters.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataSetDef.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogRun_p.h"
#include "ui/framework/FrameworkForms.h"

#include <QFontMetrics>
#include <QSet>

VIVUR_DEFINE_CLASS(TStrListIncSrchDlg, TForm, CreatableFactory<TStrListIncSrchDlg>(),
                   [](TClassBuilder<TStrListIncSrchDlg>& b) {
                     b.MemberField("lbl_SrchStr", &TStrListIncSrchDlg::lbl_SrchStr);
                     b.MemberField("edt_SrchStr", &TStrListIncSrchDlg::edt_SrchStr);
                     b.MemberField("lbl_Res", &TStrListIncSrchDlg::lbl_Res);
                     b.MemberField("lb_Res", &TStrListIncSrchDlg::lb_Res);
                     b.MemberField("btn_OK", &TStrListIncSrchDlg::btn_OK);
                     b.MemberField("btn_Cancel", &TStrListIncSrchDlg::btn_Cancel);
                     b.MemberField("TheTimer", &TStrListIncSrchDlg::TheTimer);
                     b.Method("TheTimerTimer", &TStrListIncSrchDlg::TheTimerTimer);
                     b.Method("edt_SrchStrKeyDown", &TStrListIncSrchDlg::edt_SrchStrKeyDown);
                     b.Method("lb_ResDblClick", &TStrListIncSrchDlg::lb_ResDblClick);
                     b.Method("FormCloseQuery", &TStrListIncSrchDlg::FormCloseQuery);
                   })

// ---- thread ----

TStrListIncSrchThread::TStrListIncSrchThread(TStrListIncSrchDlg* dialog, const QString& text)
    : SearchText(text), Dialog(dialog) {}

// Execute uses SearchText and Results, which are destroyed right after this body, so the thread
// must have ended by then.
TStrListIncSrchThread::~TStrListIncSrchThread() { WaitFor(); }

// Fills results from the closest match to the loosest. Typing "ab c" tries the masks "ab c", "ab
// c*", "*ab c*" and "*ab*c*", then any item holding both words. The typed text is itself used as a
// mask, so a typed ? or * acts as a wildcard.
void TStrListIncSrchThread::Match(const TStringList& items, const QString& typed, TStringList& results) {
  results.Clear();
  if (typed.isEmpty()) {
    results.Assign(items);
    return;
  }
  // InitListSearch converts the items in the same way; without this the typed letters could differ
  // from the stored ones.
  const QString text = ArabicizeKafYeh(typed);
  QSet<QString> seen;
  auto addMatches = [&](const QString& mask) {
    for (int i = 0; i < items.Count(); ++i) {
      const QString& item = items.Strings(i);
      if (!MatchWildcard(item, mask, QLatin1Char('?'), QLatin1Char('*')))
        continue;
      // An item found by an earlier pass keeps its better place and is not listed again. Texts
      // that differ only in case share a key, so the first one stands for them, with its object.
      const QString key = item.toCaseFolded();
      if (seen.contains(key))
        continue;
      seen.insert(key);
      results.AddObject(item, items.Objects(i));
    }
  };
  addMatches(text);
  addMatches(text + QLatin1Char('*'));
  addMatches(QLatin1Char('*') + text + QLatin1Char('*'));
  addMatches(QLatin1Char('*') + QString(text).replace(QLatin1Char(' '), QLatin1Char('*')) + QLatin1Char('*'));
  // Items holding every word, in any order.
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // A text of spaces alone has no words, and the loop below would then accept every item.
  if (words.isEmpty())
    return;
  for (int i = 0; i < items.Count(); ++i) {
    const QString& item = items.Strings(i);
    bool all = true;
    for (const QString& w : words)
      if (!MatchWildcard(item, QLatin1Char('*') + w + QLatin1Char('*'), QLatin1Char('?'), QLatin1Char('*'))) {
        all = false;
        break;
      }
    const QString key = item.toCaseFolded();
    if (all && !seen.contains(key)) {
      seen.insert(key);
      results.AddObject(item, items.Objects(i));
    }
  }
}

void TStrListIncSrchThread::Execute() {
  try {
    // This reads the dialog's list on the worker thread, so SearchItems must not change while a
    // search runs.
    Match(Dialog->SearchItems, SearchText, Results);
    Synchronize([this] { Dialog->ShowListResults(Results); });
  } catch (const std::exception&) {
    // A failed search shows nothing new; typing goes on.
  }
  // Stands after the catch so that a failed search clears Busy too; otherwise the timer would
  // never start another.
  Synchronize([this] { Dialog->SetBusy(false); });
}

// ---- dialog ----

QStringList TStrListIncSrchDlg::DfmResources() const { return {FrameworkFormText("TStrListIncSrchDlg")}; }

TStrListIncSrchDlg::~TStrListIncSrchDlg() { stopSearching(); }

void TStrListIncSrchDlg::BeforeDestruction() {
  // Comes before the base class call because a running worker still calls ShowListResults and
  // SetBusy on this dialog.
  stopSearching();
  TForm::BeforeDestruction();
}

void TStrListIncSrchDlg::stopSearching() {
  StopSearching(TheTimer, SearchThread);
}

void TStrListIncSrchDlg::InitListSearch(const TStringList& strings, QChar firstChar, const QString& caption) {
  if (!caption.isEmpty())
    SetCaption(caption);
  if (!firstChar.isNull()) {
    edt_SrchStr->SetText(QString(firstChar));
    // Puts the caret behind the first character, so that further typing continues the text and
    // does not go in front of it.
    edt_SrchStr->SetSelStart(1);
  }
  SearchItems.Clear();
  // The items keep the order of strings, which makes an index in SearchItems valid for the
  // caller's list.
  for (int i = 0; i < strings.Count(); ++i)
    SearchItems.AddObject(ArabicizeKafYeh(strings.Strings(i)), strings.Objects(i));
  // Enabled last, when the items and the starting text are in place for the first search.
  TheTimer->SetEnabled(true);
}

void TStrListIncSrchDlg::TheTimerTimer(TObject*) {
  if (Busy)
    return;
  ReleaseSearchThread(SearchThread);
  const QString text = edt_SrchStr->GetText();
  // The first look searches even an empty text: it lists every item.
  if (searchedOnce_ && text == LastSearchText)
    return;
  // Text typed during a search is not lost: the first tick after Busy clears finds that it differs
  // from LastSearchText.
  searchedOnce_ = true;
  LastSearchText = text;
  Busy = true;
  SearchThread = std::make_unique<TStrListIncSrchThread>(this, text);
  SearchThread->Start();
}

void TStrListIncSrchDlg::ShowListResults(const TStringList& results) {
  TStrings* lines = lb_Res->Items();
  lines->BeginUpdate();
  lines->Clear();
  int widest = 0;
  const QFontMetrics fm(lb_Res->font());
  for (int i = 0; i < results.Count(); ++i) {
    lines->AddObject(results.Strings(i), results.Objects(i));
    widest = std::max(widest, fm.horizontalAdvance(results.Strings(i)));
  }
  lines->EndUpdate();
  lb_Res->SetScrollWidth(widest + 5);
  // The first line is the closest match, so OK can take it without a further selection.
  lb_Res->SetItemIndex(results.Count() > 0 ? 0 : -1);
}

int TStrListIncSrchDlg::GetResultIndex() const {
  const int line = lb_Res->ItemIndex();
  if (line < 0 || line >= lb_Res->Items()->Count())
    return -1;
  // The line number counts results, not items, so the object leads back to the item. Items without
  // an object are found by text, and among equal texts the first one is returned.
  if (TObject* o = lb_Res->Items()->Objects(line))
    return SearchItems.IndexOfObject(o);
  const QString text = lb_Res->Items()->Strings(line);
  for (int i = 0; i < SearchItems.Count(); ++i)
    if (SearchItems.Strings(i).compare(text, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

void TStrListIncSrchDlg::edt_SrchStrKeyDown(TObject*, quint16& Key, TShiftState Shift) {
  const int count = lb_Res->Items()->Count();
  if (count == 0 || (Key != 38 && Key != 40))
    return;
  // Key 38 enters the list at its last line and key 40 at its first; the focus moves along, so
  // further keys go to the list.
  lb_Res->SetItemIndex(Key == 38 ? count - 1 : 0);
  if (lb_Res->CanFocus())
    lb_Res->SetFocus();
  Key = 0;
}

void TStrListIncSrchDlg::lb_ResDblClick(TObject*) { SetModalResult(mrOk); }

void TStrListIncSrchDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // OK needs a selected line, which an empty result does not have; closing in another way is not
  // held back.
  if (ModalResult() != mrOk || lb_Res->ItemIndex() >= 0)
    return;
  ShowMessageDlg(QString::fromUtf8(SNoResultLineSelected), mtError, MsgBtn(mbOK));
  CanClose = false;
}

bool ShowStrListIncSrch(const TStringList& strings, int& index, QChar firstChar, const QString& caption) {
  return ShowStrListIncSrch(nullptr, strings, index, firstChar, caption);
}

bool ShowStrListIncSrch(TStrListIncSrchDlgClass dlgClass, const TStringList& strings, int& index, QChar firstChar,
                        const QString& caption) {
  TStrListIncSrchDlg* dlg = CreateDialogOfClass<TStrListIncSrchDlg>(dlgClass);
  // Frees the dialog on each return, and only after GetResultIndex has read from it.
  TFreeOnExit<TStrListIncSrchDlg> guard(dlg);
  dlg->InitListSearch(strings, firstChar, caption);
  if (dlg->ShowModal() != mrOk)
    return false;
  // Written only after OK, so a cancelled search leaves the caller's index as it was.
  index = dlg->GetResultIndex();
  return index >= 0;
}

// ---- the controls' list search ----

namespace {

// Items of a control as a list whose objects are their positions plus one,
// so that equal texts stay apart.
TStringList positionedItems(const QStringList& items) {
  TStringList list;
  // Position 0 is stored as 1, because a null object would send GetResultIndex to its search by
  // text. These pointers are only numbers and must not be dereferenced.
  for (int i = 0; i < items.size(); ++i)
    list.AddObject(items[i], reinterpret_cast<TObject*>(intptr_t(i + 1)));
  return list;
}

// Works for any control with Items and SetItemIndex. It returns true only when a row was chosen
// and set, which tells the caller whether to report a change.
template <class C>
bool searchControl(C* control, QChar ch, const QString& caption) {
  QStringList texts;
  for (int i = 0; i < control->Items()->Count(); ++i)
    texts << control->Items()->Strings(i);
  int index = -1;
  if (!ShowStrListIncSrch(positionedItems(texts), index, ch, caption) || index < 0)
    return false;
  control->SetItemIndex(index);
  return true;
}

}  // namespace

void InstallListSearch() {
  SetIncSearchDialogHook([](const QStringList& items, QChar firstKey, const QString& caption, int& index) {
    return ShowStrListIncSrch(positionedItems(items), index, firstKey, caption);
  });
  // The handler reports the choice itself, through OnChange for a combo box and Click for a list
  // box. A cancelled search reports nothing, and a sender of another type is ignored.
  SetListSearchHandler([](TObject* sender, QChar ch, const QString& caption) {
    if (auto* combo = dynamic_cast<TComboBox_Srch*>(sender)) {
      if (searchControl(combo, ch, caption) && combo->OnChange)
        combo->OnChange(combo);
    } else if (auto* list = dynamic_cast<TListBox_Srch*>(sender)) {
      if (searchControl(list, ch, caption))
        list->Click();
    }
  });
}

// Replaces both hooks with empty ones, undoing InstallListSearch.
void UninstallListSearch() {
  SetIncSearchDialogHook({});
  SetListSearchHandler({});
}
