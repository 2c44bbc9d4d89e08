/*
 * Builds the calendar's two dialogs in code and turns their controls into values for the caller.
 * The jump dialog offers three kinds of date and enables the controls of the chosen kind; OK
 * passes through Accept, which fills the public result fields or keeps the dialog open. The search
 * dialog starts from a search record and changes nothing in it until the caller calls Store. Both
 * share the helpers that place a control and make the OK and Cancel buttons.
 */
#include "office/calendar/ui/CalenDialogs.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TCalenJumpDateDlg, TForm, nullptr, [](TClassBuilder<TCalenJumpDateDlg>&) {})
VIVUR_DEFINE_CLASS(TCalenSearchDlg, TForm, nullptr, [](TClassBuilder<TCalenSearchDlg>&) {})

namespace {

// The form is both owner and parent of the control: it frees the control and shows it.
template <class T>
T* control(TForm* form, const char* name, int left, int top, int width, int height) {
  auto* c = Create<T>(form);
  c->SetName(QString::fromLatin1(name));
  c->SetParent(form);
  c->SetBounds(left, top, width, height);
  return c;
}

// The modal results set here are what closes the dialog, and the jump dialog's close query tests
// for mrOk to decide whether to check the input.
void okCancel(TForm* form, TButton*& ok, TButton*& cancel, int top) {
  ok = control<TButton>(form, "btn_Ok", 150, top, 80, 28);
  ok->SetCaption(QStringLiteral("تاييد"));
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  cancel = control<TButton>(form, "btn_Cancel", 60, top, 80, 28);
  cancel->SetCaption(QStringLiteral("انصراف"));
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
}

}  // namespace

// ---- jump ----

TCalenJumpDateDlg::TCalenJumpDateDlg(TComponent* owner, double solarDay, int lunarMonth, int lunarDay) : TForm(owner) {
  SetCaption(QStringLiteral("پرش به تاريخ دلخواه"));
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 320, 250);
  SetPosition(poMainFormCenter);
  rg_DateKind = control<TRadioGroup>(this, "rg_DateKind", 200, 10, 110, 110);
  rg_DateKind->SetCaption(QStringLiteral(" نوع تاريخ "));
  // The order of the items is the meaning of Kind(): 0, 1 and 2 are used as such by kindChanged
  // and Accept.
  for (const char* k : {"شمسي", "ميلادي", "قمري"})
    rg_DateKind->Items()->Add(QString::fromUtf8(k));
  rg_DateKind->SetItemIndex(0);
  rg_DateKind->OnClick = [this](TObject*) { kindChanged(); };
  edt_SolarDate = control<TEdit>(this, "edt_SolarDate", 10, 20, 180, 24);
  edt_SolarDate->SetText(SolarDateToStr(solarDay));
  edt_ChristianDate = control<TEdit>(this, "edt_ChristianDate", 10, 55, 180, 24);
  edt_ChristianDate->SetBiDiMode(bdLeftToRight);
  edt_ChristianDate->SetText(FormatDateTime(FormatSettings().ShortDateFormat, SolarToDateTime(solarDay)));
  cb_LunarMonth = control<TComboBox>(this, "cb_LunarMonth", 70, 90, 120, 24);
  cb_LunarMonth->SetStyle(csDropDownList);
  for (const QString& m : LunarMonthNames())
    cb_LunarMonth->Items()->Add(m);
  // Months count from 1 and items from 0, so month 9 selects item 8; a month outside 1 to 12, such
  // as 0 for none, selects the first.
  cb_LunarMonth->SetItemIndex(lunarMonth >= 1 && lunarMonth <= 12 ? lunarMonth - 1 : 0);
  edt_LunarDay = control<TZfdNumEdit>(this, "edt_LunarDay", 10, 90, 50, 24);
  edt_LunarDay->SetFracCount(0);
  edt_LunarDay->SetAsInteger(lunarDay);
  okCancel(this, btn_Ok, btn_Cancel, 200);
  // Only OK is checked. Cancelling or closing the window leaves canClose as it came, so wrong
  // input never holds the user in the dialog.
  OnCloseQuery = [this](TObject*, bool& canClose) {
    if (ModalResult() == mrOk)
      canClose = Accept();
  };
  // Sets the enabled state for the first kind, whether or not setting the item index above fired
  // OnClick.
  kindChanged();
}

void TCalenJumpDateDlg::kindChanged() {
  const int k = rg_DateKind->ItemIndex();
  edt_SolarDate->SetEnabled(k == 0);
  edt_ChristianDate->SetEnabled(k == 1);
  cb_LunarMonth->SetEnabled(k == 2);
  edt_LunarDay->SetEnabled(k == 2);
}

int TCalenJumpDateDlg::Kind() const { return rg_DateKind->ItemIndex(); }

// Fills only the result fields of the chosen kind; the others keep their earlier values, so the
// caller must look at Kind() first.
bool TCalenJumpDateDlg::Accept() {
  try {
    switch (Kind()) {
      case 0: SolarDay = StrToSolarDate(edt_SolarDate->GetText().trimmed()); break;
      case 1: ChristianDate = StrToDate(edt_ChristianDate->GetText().trimmed()); break;
      default:
        LunarMonth = cb_LunarMonth->ItemIndex() + 1;
        LunarDay = edt_LunarDay->GetAsInteger();
        // A lunar month has 29 or 30 days. The limit is 30 for each month, since the dialog does
        // not know the length of the chosen one.
        if (LunarDay < 1 || LunarDay > 30) {
          ShowMessageDlg(QStringLiteral("روز قمري بايد بين 1 و 30 باشد."), mtError, MsgBtn(mbOK));
          return false;
        }
    }
  } catch (const Exception& e) {
    // A text that cannot be converted ends here: the exception's own message is shown and false
    // keeps the dialog open for a correction.
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
    return false;
  }
  return true;
}

// ---- search ----

TCalenSearchDlg::TCalenSearchDlg(TComponent* owner, const TCalenSearchInf& inf) : TForm(owner) {
  SetCaption(QStringLiteral("جستجو در تقويم"));
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 360, 270);
  SetPosition(poMainFormCenter);
  cb_OccNoteZrd = control<TComboBox>(this, "cb_OccNoteZrd", 10, 10, 200, 24);
  cb_OccNoteZrd->SetStyle(csDropDownList);
  cb_OccNoteZrd->Items()->Add(QStringLiteral("يادداشت يا هشدار"));
  cb_OccNoteZrd->Items()->Add(QStringLiteral("مناسبت"));
  cb_OccNoteZrd->SetItemIndex(inf.InOccasions ? 1 : 0);
  lbl_SearchKind = control<TLabel>(this, "lbl_SearchKind", 260, 45, 90, 24);
  edt_SearchStr = control<TEdit>(this, "edt_SearchStr", 10, 45, 240, 24);
  edt_SearchStr->SetText(inf.SearchText);
  rg_SearchKind = control<TRadioGroup>(this, "rg_SearchKind", 180, 80, 170, 110);
  rg_SearchKind->SetCaption(QStringLiteral("شيوه جستجو"));
  for (const char* k : {"آزاد", "دقيق", "فقط ابتداي عبارات"})
    rg_SearchKind->Items()->Add(QString::fromUtf8(k));
  rg_SearchScope = control<TRadioGroup>(this, "rg_SearchScope", 10, 80, 165, 110);
  rg_SearchScope->SetCaption(QStringLiteral("جستجو در"));
  for (const char* k : {"تمام سطرها", "از مكان نما به بعد", "از مكان نما به قبل"})
    rg_SearchScope->Items()->Add(QString::fromUtf8(k));
  rg_SearchScope->SetItemIndex(std::clamp(inf.Scope, 0, 2));
  // The label names the comparison in words that fit the chosen search kind. The lambda is copied
  // into OnClick because this local one ends with the constructor.
  const auto kindLabel = [this] {
    static const char* const labels[] = {"شامل", "مساوي", "آغاز شود با"};
    lbl_SearchKind->SetCaption(QString::fromUtf8(labels[std::clamp(rg_SearchKind->ItemIndex(), 0, 2)]));
  };
  rg_SearchKind->OnClick = [kindLabel](TObject*) { kindLabel(); };
  // A stored kind outside the three items is brought to the nearest one, for example 5 to 2, so
  // that one button is always selected at the start.
  rg_SearchKind->SetItemIndex(std::clamp(inf.SearchKind, 0, 2));
  kindLabel();
  okCancel(this, btn_Ok, btn_Cancel, 225);
}

// Reads the controls as they stand, without checks; an empty search text is passed on too. The
// indexes have the same meaning as those the constructor took from the record.
void TCalenSearchDlg::Store(TCalenSearchInf& inf) const {
  inf.InOccasions = cb_OccNoteZrd->ItemIndex() == 1;
  inf.SearchText = edt_SearchStr->GetText();
  inf.SearchKind = rg_SearchKind->ItemIndex();
  inf.Scope = rg_SearchScope->ItemIndex();
}
