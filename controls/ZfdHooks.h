// What the designable controls ask of the screen framework, the office
// tools and the application object, as replaceable hooks: the calculator and
// calendar dialogs, the frame focus tests, the main currency's decimals and
// the default date of an empty date text. Each has a working default here;
// the screen framework, the calendar window and the application object
// install their own, tests install answering fakes.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>
#include <functional>

class TControl;
class TVirtualField;
class QVariant;
class TPicture;
class QWidget;

// Calculator: both result forms (Persian: '/' between right-to-left marks as
// the decimal point; Latin: '.'); true when the user confirmed a result.
using TShowCalculatorHook =
    std::function<bool(QString& persianText, QString& latinText, TControl* anchor, bool showOperations)>;
// Calendar: `dateText` is the start date and, on true, the chosen one
// (Christian short date with `latin`, else solar short date).
using TShowCalendarHook =
    std::function<bool(QString& dateText, bool latin, TControl* anchor, bool showOccasions, bool rangeEnd)>;
using TControlTestHook = std::function<bool(TControl* control)>;
// Decimals of the main currency; raises when none is set.
using TMainCurrDecimalsHook = std::function<int()>;
using TDefaultDateHook = std::function<TDateTime(bool latin, bool rangeEnd)>;

bool ShowCalculatorFor(QString& persianText, QString& latinText, TControl* anchor, bool showOperations);
bool ShowCalendarFor(QString& dateText, bool latin, TControl* anchor, bool showOccasions, bool rangeEnd);
// The active control of the control's form lies in another screen frame
// (or the form has none); false without a form.
bool FocusLeavesFrame(TControl* control);
// The control's outermost frame is answering a close request.
bool IsFrameInCloseQuery(TControl* control);
int MainCurrDecimals();
// The application object's value of a system content (false: none).
using TAppVirtualDataHook = std::function<bool(TVirtualField* field, QVariant& value)>;
bool GetAppVirtualData(TVirtualField* field, QVariant& value);
void SetAppVirtualDataHook(TAppVirtualDataHook hook);
// The check-list dialog: the items, with `bits` checked (bit i for item i),
// under the anchor (an editor; none: centred on the screen); on true
// `bits` holds the user's choice. Items past the 63rd have no bit.
using TCheckListDialogHook = std::function<bool(const QStringList& items, qint64& bits, QWidget* anchor)>;
bool ShowCheckListDialog(const QStringList& items, qint64& bits, QWidget* anchor);
// The default dialog's list: 20 pixels per item plus 5, within these bounds.
constexpr int CheckListMinHeight = 45, CheckListMaxHeight = 400, CheckListMinWidth = 120;
constexpr int CheckListMaxBits = 63;
void SetCheckListDialogHook(TCheckListDialogHook hook);

// The application object puts the company's logo into the picture (false:
// no application object or no logo; the picture is left as it was).
using TCompanyLogoHook = std::function<bool(TPicture* picture)>;
bool GetCompanyLogo(TPicture* picture);
void SetCompanyLogoHook(TCompanyLogoHook hook);
// A time typed in the process format (raises EConvertError).
TDateTime TextToTime(const QString& text);
TDateTime GetDefaultDate(bool latin, bool rangeEnd);

// An empty hook puts the default back.
void SetShowCalculatorHook(TShowCalculatorHook hook);
void SetShowCalendarHook(TShowCalendarHook hook);
void SetFocusLeavesFrameHook(TControlTestHook hook);
void SetFrameInCloseQueryHook(TControlTestHook hook);
void SetMainCurrDecimalsHook(TMainCurrDecimalsHook hook);
void SetDefaultDateHook(TDefaultDateHook hook);

// The default calculator's arithmetic: + - * / and parentheses over decimal
// numbers ('/' between digits of a Persian number is its decimal point only
// when written with marks; here '/' divides). False for a malformed text or
// a division by zero.
bool EvaluateCalcText(const QString& text, long double& value);
// The two result forms of a value, at most `decimals` places, trailing zeros dropped.
void CalcResultTexts(long double value, int decimals, QString& persianText, QString& latinText);
