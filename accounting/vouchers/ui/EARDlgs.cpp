/*
 * Builds the dialogs shown before a voucher file is imported and reports the lines in error.
 * Errors are attributes on the line nodes: EARErrorReason turns an attribute's name into a bit,
 * EARErrorText turns the bits of all lines into a text of distinct codes, and ShowEARErrors shows
 * that text and aborts unless the user chooses to go on. The bit layout is shared by the first two
 * and by callers that pass their own reasons. ConfirmImportVQEArt stands apart and fills its
 * dialog from the file's details.
 */
#include "accounting/vouchers/ui/EARDlgs.h"

#include "accounting/vouchers/ui/VouchersUi_p.h"

#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/WaitForm.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>

VIVUR_DEFINE_CLASS(TConfirmImportVQEArtDlg, TForm, nullptr, [](TClassBuilder<TConfirmImportVQEArtDlg>&) {})
VIVUR_DEFINE_CLASS(TEARErrorDlg, TForm, nullptr,
                   [](TClassBuilder<TEARErrorDlg>& b) { b.Method("mem_MsgKeyDown", &TEARErrorDlg::mem_MsgKeyDown); })

namespace {

constexpr int kEdWidth = 440, kEdHeight = 300;

// Places a caption and its value side by side and returns the value label; the caption takes the
// same name with "_C". At width 440 the value spans 10 to 300 and the caption 310 to 430, so the
// caption stands on the right, as Persian reads.
TLabel* edRow(TForm* f, const char* name, const char* caption, int top) {
  PlaceCaptioned<TLabel>(f, f, (QByteArray(name) + "_C").constData(), caption, kEdWidth - 130, top, 120);
  return PlaceControl<TLabel>(f, f, name, 10, top, kEdWidth - 150, 20);
}

// The file's time as the dialog shows it: "yyyy/mm/dd - (hh:mm)".
QString fileTime(const QString& fileName) {
  const QFileInfo info(fileName);
  // A file that does not exist shows an empty date instead of a made-up one.
  if (!info.exists())
    return QString();
  const QDateTime t = info.lastModified();
  // Holds the date alone for the solar conversion; the time of day is formatted separately from t.
  const TDateTime d = EncodeDate(t.date().year(), t.date().month(), t.date().day());
  return QStringLiteral("%1 - (%2)")
      .arg(SolarDateToStr(DateTimeToSolar(d)), t.time().toString(QStringLiteral("hh:mm")));
}

}  // namespace

void TConfirmImportVQEArtDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kEdWidth, kEdHeight);
  SetPosition(poMainFormCenter);
  SetText(u(SConfirmImportVQCaption));
  PlaceCaptioned<TLabel>(this, this, "lbl_Mes", "تاييد فراخواني فايل وارده با مشخصات زير:", 10, 8, kEdWidth - 20);
  lbl_FileName = edRow(this, "lbl_FileName", "نام فايل: ", 34);
  lbl_FileDate = edRow(this, "lbl_FileDate", "تاريخ فايل: ", 58);
  lbl_TransCount = edRow(this, "lbl_TransCount", "تعداد سطرها: ", 82);
  PlaceCaptioned<TLabel>(this, this, "lbl_ArtDesc_C", "شرح عمومي: ", kEdWidth - 130, 106, 120);
  lbl_ArtDesc = PlaceControl<TMemo>(this, this, "lbl_ArtDesc", 10, 106, kEdWidth - 150, 60);
  lbl_ArtDesc->SetReadOnly(true);
  cb_Reverse =
      PlaceCaptioned<TCheckBox>(this, this, "cb_Reverse", "مبالغ سطرهاي سند معكوس شوند", 10, 176, kEdWidth - 20);
  cb_CopyArtDesc =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CopyArtDesc", "شرح عمومي سند كپي شود", 10, 202, kEdWidth - 20);
  AddOkCancel(this, kEdWidth, kEdHeight, btn_OK, btn_Cancel);
}

void TConfirmImportVQEArtDlg::ShowFileInfo(const QString& fileName, const QString& artDesc, int transCount,
                                           bool reverse, bool copyArtDesc) {
  lbl_FileName->SetCaption(fileName);
  lbl_FileDate->SetCaption(fileTime(fileName));
  lbl_TransCount->SetCaption(QString::number(transCount));
  lbl_ArtDesc->Lines()->SetText(artDesc);
  cb_Reverse->SetChecked(reverse);
  // With no description there is nothing to copy, so the box is disabled and unchecked whatever
  // the caller passed in.
  const bool hasDesc = !artDesc.isEmpty();
  cb_CopyArtDesc->SetEnabled(hasDesc);
  cb_CopyArtDesc->SetChecked(hasDesc && copyArtDesc);
}

bool ConfirmImportVQEArt(const QString& fileName, bool& reverse, bool& copyArtDesc, const QString& artDesc,
                         int transCount) {
  // The first function fills the dialog, the second reads the choices back into the caller's
  // flags. With an empty description copyArtDesc is set to false there, even if it came in true.
  return RunDialog<TConfirmImportVQEArtDlg>(
      [&](TConfirmImportVQEArtDlg* d) { d->ShowFileInfo(fileName, artDesc, transCount, reverse, copyArtDesc); },
      [&](TConfirmImportVQEArtDlg* d) {
        reverse = d->cb_Reverse->Checked();
        copyArtDesc = d->cb_CopyArtDesc->Enabled() && d->cb_CopyArtDesc->Checked();
      });
}

void TEARErrorDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int w = 460, h = 340;
  SetDialogFrame(this, w, h);
  SetPosition(poMainFormCenter);
  SetText(u(SEARErrorCaption));
  lbl_Top = PlaceCaptioned<TLabel>(this, this, "lbl_Top", "فايل وارده داراي خطا ميباشد", 10, 8, w - 20);
  mem_Msg = PlaceControl<TMemo>(this, this, "mem_Msg", 10, 32, w - 20, 190);
  mem_Msg->SetReadOnly(true);
  mem_Msg->OnKeyDown = [this](TObject* s, quint16& k, TShiftState sh) { mem_MsgKeyDown(s, k, sh); };
  lbl_Bottom = PlaceCaptioned<TLabel>(
      this, this, "lbl_Bottom", "سطرهاي داراي خطا قابل فراخواني نميباشند. تاييد فراخواني ساير سطرها", 10, 230, w - 20);
  cb_ReShow = PlaceCaptioned<TCheckBox>(this, this, "cb_ReShow", "خطاها در زمان فراخواني مجددا اطلاع داده شوند", 10,
                                        256, w - 20);
  // The helper creates the two buttons, so renaming them and changing their results must follow
  // it. ShowEARErrors tests for mrYes and takes any other result as a refusal.
  AddOkCancel(this, w, h, btn_Yes, btn_No);
  btn_Yes->SetName(QStringLiteral("btn_Yes"));
  btn_Yes->SetModalResult(mrYes);
  btn_No->SetName(QStringLiteral("btn_No"));
  btn_No->SetModalResult(mrNo);
}

// Handles Escape for the memo, which receives the keys while it has the focus, and ends the dialog
// the way the No button does.
void TEARErrorDlg::mem_MsgKeyDown(TObject*, quint16& Key, TShiftState) {
  if (Key == 27)  // Escape
    btn_No->Click();
}

namespace {

// What follows prefix in a zero-terminated name, or null when the name does
// not begin with it; most names differ in their first letters.
const char* afterPrefix(const char* n, const char* prefix) {
  // A name shorter than the prefix fails at its terminating zero, so nothing is read beyond its
  // end: "Det" against "DetErr" stops at the fourth character.
  for (; *prefix; ++n, ++prefix)
    if (*n != *prefix)
      return nullptr;
  return n;
}

}  // namespace

// "AccErr" is bit 0 and "DetErr1" to "DetErr5" are bits 1 to 5, so "DetErr3" gives 8. "DetErr6"
// and "DetErr12" give 0. All six together make 63, which fits the uint8_t kept for each line.
unsigned EARErrorReason(const char* n) {
  const char* rest = afterPrefix(n, "AccErr");
  if (rest && *rest == 0)
    return 1;
  if ((rest = afterPrefix(n, "DetErr")) && rest[0] >= '1' && rest[0] <= '5' && rest[1] == 0)
    return 1u << (rest[0] - '0');
  return 0;
}

QString EARErrorText(const std::vector<TDOMNode>& lines, int* lineErrors) {
  // One walk over the line's names finds its reasons (a completed line
  // holds some sixty attributes, and most lines none of these).
  std::vector<uint8_t> reasons(lines.size());
  for (size_t i = 0; i < lines.size(); ++i)
    lines[i].forEachAttributeText([&reasons, i](const char* n, const char* v) {
      // An error attribute with an empty value does not count as an error.
      if (*v != 0)
        reasons[i] |= uint8_t(EARErrorReason(n));
    });
  return EARErrorText(lines, reasons, lineErrors);
}

// Expects one entry in reasons for each line, at the same index. The lists keep the codes in the
// order first met, and the sets keep repeats out.
QString EARErrorText(const std::vector<TDOMNode>& lines, const std::vector<uint8_t>& reasons, int* lineErrors) {
  QStringList accs, dets;
  QSet<QString> seenAccs, seenDets;
  auto note = [](QStringList& list, QSet<QString>& seen, const QString& code) {
    if (!seen.contains(code)) {
      seen.insert(code);
      list << code;
    }
  };
  int withError = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const unsigned r = reasons[i];
    if (r == 0)
      continue;
    // The codes are read only for a line that has a reason.
    const TDOMNode& l = lines[i];
    bool any = false;
    // The bit only says where to look. The attribute is read again, so a line whose error text is
    // empty by now is not counted.
    if ((r & 1) && !GetXMLAttrStr(l, QStringLiteral("AccErr")).isEmpty()) {
      any = true;
      note(accs, seenAccs, GetXMLAttrRawStr(l, QStringLiteral("Acc")));
    }
    for (int j = 1; j <= 5; ++j)
      if ((r & (1u << j)) && !GetXMLAttrStr(l, QStringLiteral("DetErr%1").arg(j)).isEmpty()) {
        any = true;
        note(dets, seenDets, GetXMLAttrRawStr(l, QStringLiteral("Det%1").arg(j)));
      }
    // A line counts once however many errors it has, although it may add up to six codes.
    withError += any ? 1 : 0;
  }
  // Written before the early return, so the caller gets 0 when there are no errors.
  if (lineErrors)
    *lineErrors = withError;
  if (withError == 0)
    return QString();
  // Distinct codes come first, then lines: three lines sharing one bad Acc code give 1 and 3.
  QString text = FormatV(u(SEARErrorCount), int(accs.size() + dets.size()), withError);
  auto list = [&](const char* head, const QStringList& codes) {
    if (codes.isEmpty())
      return;
    text += QStringLiteral("\r\n\r\n") + FormatV(u(head), int(codes.size()));
    for (const QString& c : codes)
      text += QStringLiteral("\r\n     ") + c;
  };
  list(SEARMissingAccs, accs);
  list(SEARMissingDets, dets);
  return text;
}

void ShowEARErrors(TWaitForm* wait, const std::vector<TDOMNode>& lines, const std::vector<uint8_t>& reasons,
                   bool& reShow) {
  const int total = int(lines.size());
  if (wait) {
    wait->lbl_Mes2->SetCaption(FormatV(u(SEARChecking), total));
    wait->pnl_Mes2->SetVisible(true);
    // The stop button is read a few times a second, not on every step.
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    // Moves the progress display and gives the stop button its chance; the lines themselves are
    // examined afterwards by EARErrorText. With 12 lines the steps are 1, 6 and 11.
    for (int i = 1; i <= total; i += 5) {
      wait->SetProgress(total, i);
      // The first step handles events at once, without waiting for the interval to pass.
      if (i == 1 || sinceEvents.hasExpired(kLineLoopEventsEveryMs)) {
        ProcessMessages();
        sinceEvents.restart();
        if (wait->Cancelled())
          Abort();
      }
    }
  }
  const QString text = EARErrorText(lines, reasons);
  // Without errors there is no question, and reShow stays as it was.
  if (text.isEmpty())
    return;
  if (wait)
    wait->Hide();
  bool goOn = false;
  {
    auto* d = Create<TEARErrorDlg>(nullptr);
    // Frees the dialog at the end of the block, also when ShowModal throws, and before the wait
    // window is shown again.
    struct Guard {
      TEARErrorDlg* d;
      ~Guard() { d->Free(); }
    } guard{d};
    d->mem_Msg->Lines()->SetText(text);
    d->cb_ReShow->SetChecked(reShow);
    // reShow takes the user's choice only on Yes; after a refusal the caller's value is unchanged.
    if (d->ShowModal() == mrYes) {
      goOn = true;
      reShow = d->cb_ReShow->Checked();
    }
  }
  // Comes before the Abort, so the wait window is visible again whichever way the user answered.
  if (wait)
    wait->Show();
  if (!goOn)
    Abort();
}
