/*
 * Builds modal message boxes and one-line input prompts in code, without a form resource, and
 * returns the pressed button's result or the typed text. Both kinds come in two variants: a
 * right-to-left TMessageForm laid out by hand, or Qt's own dialog. A mode of 0 picks between them
 * by the application's layout direction. The button table supplies captions, results and kinds to
 * both message variants, and TMessageForm handles Enter, Esc and the copy key for the hand-built
 * ones.
 */
#include "client/ui/MessageDlg.h"

#include "platform/ui/PersianTyping.h"
#include "platform/ui/TextLines.h"

#include "client/UserSessions.h"
#include "client/ui/FormRoutines.h"
#include "client/ui/OrvaCltApp.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTextOption>
#include <map>
#include <mutex>

namespace {

struct ButtonInfo {
  const char* name;
  const char16_t* caption;
  TModalResult result;
  TBitBtnKind kind;
};

// Indexed directly by the TMsgDlgBtn value, so the rows must stay in the order of that enum from
// mbYes to mbClose. The same order decides which button stands further right. An '&' marks the
// accelerator letter and is stripped wherever the bare caption is needed.
const ButtonInfo kButtons[] = {
    {"Yes", u"&بله", mrYes, bkYes},          {"No", u"&خير", mrNo, bkNo},
    {"OK", u"تصويب", mrOk, bkOK},            {"Cancel", u"لغو", mrCancel, bkCancel},
    {"Abort", u"&قطع", mrAbort, bkAbort},    {"Retry", u"&سعي دوباره", mrRetry, bkRetry},
    {"Ignore", u"&چشم پوشي", mrIgnore, bkIgnore}, {"All", u"&همه", mrAll, bkAll},
    {"NoToAll", u"خير به همه", mrNoToAll, bkCustom}, {"YesToAll", u"بله به همه", mrYesToAll, bkCustom},
    {"Help", u"&راهنما", mrNone, bkHelp},    {"Close", u"خروج", mrClose, bkClose},
};

// mtCustom has no caption of its own and gets the application's display name.
QString typeCaption(TMsgDlgType t) {
  switch (t) {
    case mtWarning:
      return QStringLiteral("اخطار");
    case mtError:
      return QStringLiteral("خطا");
    case mtInformation:
      return QStringLiteral("آگاهي");
    case mtConfirmation:
      return QStringLiteral("تاييد");
    default:
      return QApplication::applicationDisplayName();
  }
}

// The question mark serves mtConfirmation; mtCustom doesn't get here, because its dialog is built
// without an icon.
QStyle::StandardPixmap typeIcon(TMsgDlgType t) {
  switch (t) {
    case mtWarning:
      return QStyle::SP_MessageBoxWarning;
    case mtError:
      return QStyle::SP_MessageBoxCritical;
    case mtInformation:
      return QStyle::SP_MessageBoxInformation;
    default:
      return QStyle::SP_MessageBoxQuestion;
  }
}

// Caption widths are measured once per process and font.
int captionWidth(const QFont& font, const QString& caption) {
  static std::mutex m;
  static std::map<QString, int> cache;
  // The font is part of the key, so the same caption in another font gets its own entry.
  const QString key = font.toString() + QLatin1Char('|') + caption;
  std::lock_guard<std::mutex> lock(m);
  auto it = cache.find(key);
  if (it != cache.end())
    return it->second;
  QString plain = caption;
  // The accelerator mark takes no width on the button and must not be measured. The 8 pixels added
  // below are padding around the caption.
  plain.remove(QLatin1Char('&'));
  const int w = QFontMetrics(font).horizontalAdvance(plain) + 8;
  cache[key] = w;
  return w;
}

QRect screenRect() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Restores the cursor after a dialog, also when it fails.
struct DefaultCursor {
  // Qt keeps override cursors on a stack, so each push needs exactly one pop. Tying the pair to a
  // scope keeps the stack balanced on every return path.
  DefaultCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~DefaultCursor() { QApplication::restoreOverrideCursor(); }
};

const QString kDashes = QString(27, QLatin1Char('-'));

}  // namespace

VIVUR_DEFINE_CLASS(TMessageForm, TForm, nullptr, [](auto&) {})

TMessageForm::TMessageForm(TComponent* owner) : TForm(owner) {}

// Lays the dialog out as plain text: caption, message and button captions, with dashes lines
// around and between them. Message stays unset on the forms inputQuery builds, hence the null
// check.
QString TMessageForm::ClipboardText() const {
  QString buttons;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* b = dynamic_cast<TButton*>(Components(i))) {
      QString c = b->GetText();
      c.remove(QLatin1Char('&'));
      buttons += c + QStringLiteral("   ");
    }
  const QString nl = QStringLiteral("\r\n");
  // Every dashes line ends with its line break, the last one too.
  const QString dashes = kDashes + nl;
  return dashes + GetText() + nl + dashes + (Message ? Message->GetText() : QString()) + nl + dashes + buttons + nl +
         dashes;
}

void TMessageForm::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Copy)) {
    QApplication::beep();
    if (QClipboard* cb = QGuiApplication::clipboard())
      cb->setText(ClipboardText());
    else
      ShowMessageDlg(QStringLiteral("خطا حين باز كردن clipboard"), mtError, MsgBtn(mbOK));
    return;
  }
  // Enter presses the default button, Esc the cancel button.
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const bool esc = e->key() == Qt::Key_Escape;
  // The first matching button in component order wins, and the key goes no further.
  // CreateMessageDialog leaves at most one default and one cancel button, so the search is
  // unambiguous there. Without a match the key falls through to the base form.
  if (enter || esc) {
    for (int i = 0; i < ComponentCount(); ++i)
      if (auto* b = dynamic_cast<TButton*>(Components(i)))
        if ((enter && b->Default()) || (esc && b->Cancel())) {
          b->click();
          return;
        }
  }
  TForm::keyPressEvent(e);
}

// Builds the form without showing it. It has no owner, so the caller must free it, as
// ShowMessageDlgPosHelp does. All measuring comes first, since the client size and the children's
// places depend on the wrapped text and on the widest button.
TMessageForm* CreateMessageDialog(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, bool keepFocus) {
  // Whatever road the server's answer took to the user (a save's refusal,
  // a failed read, a request), telling him that his session is gone also
  // ends it in the program.
  if (TOrvaCltApp* app = OrvaCltApp(); app && text.contains(EUserError(100).Message))
    app->SessionLost();
  auto* f = Create<TMessageForm>(nullptr);
  f->SetBiDiMode(bdRightToLeft);
  f->SetBorderStyle(bsDialog);
  f->SetKeyPreview(true);
  const QFont font = f->Font()->ToQFont();
  // Distances are in dialog units: a quarter of the average character width across, an eighth of
  // its height down. With a 6 by 16 character the margins are 12 and 16, the spacings 15 and 20,
  // and a button is at least 75 by 28. Multiplying before dividing keeps the integer rounding
  // small.
  const QSize ave = GetAveCharSize(font);
  const int cx = ave.width(), cy = ave.height();
  const int hMargin = cx * 8 / 4, vMargin = cy * 8 / 8;
  const int hSpacing = cx * 10 / 4, vSpacing = cy * 10 / 8;
  const int buttonHeight = cy * 14 / 8, buttonSpacing = cx * 4 / 4;
  int buttonWidth = cx * 50 / 4;
  int count = 0;
  // All buttons share one width, that of the widest caption present if it exceeds the minimum.
  for (int b = mbYes; b <= mbClose; ++b)
    if (buttons & MsgBtn(TMsgDlgBtn(b))) {
      ++count;
      buttonWidth = std::max(buttonWidth, captionWidth(font, QString::fromUtf16(kButtons[b].caption)));
    }

  // The text, word-wrapped within half the screen's width.
  const QRect screen = screenRect();
  QString expanded = QtLineBreaks(text);
  expanded.replace(QLatin1Char('\t'), QStringLiteral("        "));
  QFontMetrics fm(font);
  // The width is the wrapping limit, 960 on a 1920 pixel screen; the height of 0 doesn't limit the
  // result, which grows with the lines.
  QRect textRect = fm.boundingRect(QRect(0, 0, screen.width() / 2, 0), Qt::TextWordWrap | Qt::AlignRight, expanded);
  const bool hasIcon = type != mtCustom;
  int iconTextWidth = textRect.width();
  int iconTextHeight = textRect.height();
  if (hasIcon) {
    iconTextWidth += 32 + hSpacing;
    iconTextHeight = std::max(iconTextHeight, 32);
  }
  // Three buttons of 75 with gaps of 6 take 237. The max keeps the gap count from going negative
  // when no button is asked for.
  const int buttonsWidth = count * buttonWidth + std::max(0, count - 1) * buttonSpacing;
  const int clientWidth = std::max(iconTextWidth, buttonsWidth) + 2 * hMargin;
  const int clientHeight = iconTextHeight + buttonHeight + vSpacing + 2 * vMargin;
  f->SetClientWidth(clientWidth);
  f->SetClientHeight(clientHeight);
  f->SetPosition(poScreenCenter);
  f->SetText(typeCaption(type));

  // Right to left: the icon at the right margin, the text to its left.
  if (hasIcon) {
    auto* image = Create<TImage>(f);
    image->SetName(QStringLiteral("Image"));
    image->SetParent(f);
    image->Picture()->SetImage(QApplication::style()->standardIcon(typeIcon(type)).pixmap(32, 32).toImage());
    image->SetBounds(clientWidth - hMargin - 32, vMargin, 32, 32);
  }
  auto* label = Create<TLabel>(f);
  label->SetName(QStringLiteral("Message"));
  label->SetParent(f);
  label->SetWordWrap(true);
  label->SetAlignment(taRightJustify);
  label->SetText(text);
  const int textRight = clientWidth - hMargin - (hasIcon ? 32 + hSpacing : 0);
  label->SetBounds(textRight - textRect.width(), vMargin, textRect.width(), textRect.height());
  f->Message = label;

  // Buttons from right to left in the table's order.
  int x = (clientWidth + buttonsWidth) / 2;
  // Below the row remain exactly the button height and one margin, matching clientHeight above.
  const int y = iconTextHeight + vSpacing + vMargin;
  TButton* def = nullptr;
  TButton* cancel = nullptr;
  std::map<int, TButton*> made;
  for (int b = mbYes; b <= mbClose; ++b) {
    if (!(buttons & MsgBtn(TMsgDlgBtn(b))))
      continue;
    auto* btn = Create<TBitBtn>(f);
    btn->SetName(QLatin1String(kButtons[b].name));
    btn->SetParent(f);
    btn->SetKind(kButtons[b].kind);
    btn->SetText(QString::fromUtf16(kButtons[b].caption));
    btn->SetModalResult(kButtons[b].result);
    // x starts at the right edge of the centred row and moves left. With a client width of 271 and
    // a row of 237 it starts at 254, so three buttons of 75 land at 179, 98 and 17, leaving 17
    // free on either side.
    x -= buttonWidth;
    btn->SetBounds(x, y, buttonWidth, buttonHeight);
    x -= buttonSpacing;
    made[b] = btn;
  }
  // OK is preferred over Yes, and Yes over Retry; a set with none of them has no default button.
  for (int b : {mbOK, mbYes, mbRetry})
    if (made.count(b)) {
      def = made[b];
      break;
    }
  // A box with OK alone gets OK here too, so Esc closes it. With Yes and No, Esc answers No.
  for (int b : {mbCancel, mbNo, mbOK})
    if (made.count(b)) {
      cancel = made[b];
      break;
    }
  // One default and one cancel button: a bit button of kind Yes or No sets
  // these flags by its kind, and Esc would then answer No beside Cancel.
  for (const auto& [b, btn] : made) {
    btn->SetDefault(btn == def);
    btn->SetCancel(btn == cancel);
  }
  // With keepFocus the default button isn't made the active control, but Enter still reaches it
  // through keyPressEvent.
  if (def && !keepFocus)
    f->SetActiveControl(def);
  return f;
}

// Only mode 1 shows the hand-built form; any other value, once 0 is resolved, shows Qt's box. The
// position counts only for Qt's box, the help context only for the form.
int ShowMessageDlgPosHelp(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, bool keepFocus, int mode,
                          const QString& helpFile, int top, int left, int helpContext) {
  (void)helpFile;  // help comes from the application's help system
  if (mode == 0)
    mode = QApplication::layoutDirection() == Qt::RightToLeft ? 1 : 2;
  DefaultCursor cursor;
  if (mode == 1) {
    TMessageForm* f = CreateMessageDialog(text, type, buttons, keepFocus);
    f->HelpContext = helpContext;
    // Frees the form after ShowModal has delivered its result, and also when it throws.
    struct Freer {
      TMessageForm* f;
      ~Freer() { f->Free(); }
    } freer{f};
    return f->ShowModal();
  }
  // The platform's dialog, placed where asked.
  QMessageBox box;
  box.setText(QtLineBreaks(text));
  box.setWindowTitle(typeCaption(type));
  box.setIcon(type == mtWarning ? QMessageBox::Warning
              : type == mtError ? QMessageBox::Critical
              : type == mtInformation ? QMessageBox::Information
              : type == mtConfirmation ? QMessageBox::Question
                                       : QMessageBox::NoIcon);
  // Custom buttons have no standard result code, so the clicked button itself is looked up to find
  // its modal result.
  std::map<QAbstractButton*, int> results;
  for (int b = mbYes; b <= mbClose; ++b)
    if (buttons & MsgBtn(TMsgDlgBtn(b))) {
      QString caption = QString::fromUtf16(kButtons[b].caption);
      QAbstractButton* qb = box.addButton(caption, QMessageBox::ActionRole);
      results[qb] = kButtons[b].result;
    }
  if (top >= 0 && left >= 0)
    box.move(left, top);
  box.exec();
  // Closing the box without one of the buttons added here counts as Cancel.
  auto it = results.find(box.clickedButton());
  return it == results.end() ? mrCancel : it->second;
}

int ShowMessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, bool keepFocus, int mode,
                   int helpContext) {
  return ShowMessageDlgPosHelp(text, type, buttons, keepFocus, mode, QString(), -1, -1, helpContext);
}

namespace {

enum class TTypedLetters { Shaped, AsTyped };

// Offers value as the initial text and overwrites it only on OK; after a cancel the caller's
// string is unchanged.
bool inputQuery(const QString& caption, const QString& prompt, QString& value, int mode, TTypedLetters letters) {
  if (mode == 0)
    mode = QApplication::layoutDirection() == Qt::RightToLeft ? 1 : 2;
  DefaultCursor cursor;
  if (mode == 2) {
    bool ok = false;
    QInputDialog dlg;
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(value);
    if (letters == TTypedLetters::AsTyped)
      KeepTypedLetters(&dlg);
    ok = dlg.exec() == QDialog::Accepted;
    const QString v = dlg.textValue();
    if (ok)
      value = v;
    return ok;
  }
  auto* f = Create<TMessageForm>(nullptr);
  struct Freer {
    TMessageForm* f;
    ~Freer() { f->Free(); }
  } freer{f};
  f->SetBiDiMode(bdRightToLeft);
  f->SetBorderStyle(bsDialog);
  f->SetKeyPreview(true);
  f->SetText(caption);
  const QSize ave = GetAveCharSize(f->Font()->ToQFont());
  const int cx = ave.width(), cy = ave.height();
  // The field and the margins of 8 units on both sides add up to the client width of 180 units set
  // below: with a character width of 6, 12 + 246 + 12 = 270.
  const int width = cx * 164 / 4;
  const int x = cx * 8 / 4;
  auto* label = Create<TLabel>(f);
  label->SetName(QStringLiteral("Prompt"));
  label->SetParent(f);
  label->SetWordWrap(true);
  label->SetText(prompt);
  QFontMetrics fm(f->Font()->ToQFont());
  const int labelHeight = fm.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, prompt).height();
  label->SetBounds(x, cy * 8 / 8, width, labelHeight);
  auto* edit = Create<TEdit>(f);
  edit->SetName(QStringLiteral("Edit"));
  edit->SetParent(f);
  edit->SetMaxLength(255);
  edit->SetText(value);
  if (letters == TTypedLetters::AsTyped)
    KeepTypedLetters(edit);
  const int editTop = cy * 8 / 8 + labelHeight + 5;
  // Keeps the field's own height, from which the button row below is then placed.
  edit->SetBounds(x, editTop, width, edit->Height());
  edit->selectAll();
  const int buttonTop = editTop + edit->Height() + 15;
  const int buttonWidth = cx * 50 / 4, buttonHeight = cy * 14 / 8;
  auto* ok = Create<TButton>(f);
  ok->SetName(QStringLiteral("OK"));
  ok->SetParent(f);
  ok->SetText(QStringLiteral("تصويب"));
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  auto* cancel = Create<TButton>(f);
  cancel->SetName(QStringLiteral("Cancel"));
  cancel->SetParent(f);
  cancel->SetText(QStringLiteral("لغو"));
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  const int clientWidth = cx * 180 / 4;
  // Right to left: OK on the right.
  ok->SetBounds(clientWidth / 2 + 2, buttonTop, buttonWidth, buttonHeight);
  // The two buttons meet around the middle with a 4 pixel gap: at a client width of 270 and a
  // button width of 75, Cancel covers 58 to 133 and OK starts at 137.
  cancel->SetBounds(clientWidth / 2 - buttonWidth - 2, buttonTop, buttonWidth, buttonHeight);
  f->SetClientWidth(clientWidth);
  f->SetClientHeight(buttonTop + buttonHeight + 13);
  f->SetPosition(poScreenCenter);
  f->SetActiveControl(edit);
  if (f->ShowModal() != mrOk)
    return false;
  // Must be read here, while the form that owns the field still exists; freer releases it on
  // return.
  value = edit->GetText();
  return true;
}

}  // namespace

bool InputQueryDlg(const QString& caption, const QString& prompt, QString& value, int mode) {
  return inputQuery(caption, prompt, value, mode, TTypedLetters::Shaped);
}

// For names that must keep the letters exactly as entered; the dialog variant follows the layout
// direction.
bool InputFileNameDlg(const QString& caption, const QString& prompt, QString& value) {
  return inputQuery(caption, prompt, value, 0, TTypedLetters::AsTyped);
}

// Anything but an explicit Yes, Esc included, means don't delete.
bool ConfirmDeleteAtCursor(const QString& name) {
  return ShowMessageDlg(QStringLiteral("تاييد حذف %1 تحت مکاننما.").arg(name), mtConfirmation,
                        MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}
