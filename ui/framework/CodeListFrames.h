// What the lists of coded definitions share, each a docked screen or a
// modal chooser with the dialog of one row: the list's keys and the bar of
// the row's dialog.
//
//   void TMyList::FrameKeyDown(quint16& key, TShiftState shift) {
//     if (!HandleCodeListKey(*this, IsChooser(), btn_Select, key, shift))
//       TReportCDSFrame::FrameKeyDown(key, shift);
//   }
#pragma once

#include "platform/ui/Controls.h"

#include <functional>

class QString;
class TChildFrame;
class TMasterCDSFrame;
class TPrnTemplate;
class TZpdPrintDlg;
class TMstDlgFrame;
class TOrvaCDS;
class TReportCDSFrame;
class TToolButton;

// Shift+Enter opens the row's dialog; Enter selects in a browsing chooser,
// and is swallowed while grid editing is off; Esc closes a browsing
// chooser; Ins inserts. True when the key was taken (it is then 0).
bool HandleCodeListKey(TMasterCDSFrame& list, bool chooser, TToolButton* select, quint16& key, TShiftState shift);

// The row's dialog shows only insert and delete on its bar.
void KeepInsertDeleteOnly(TMstDlgFrame& dialog);

// An integer column of the current row; 0 on a closed or empty list.
int CurrentRowInt(const TOrvaCDS& list, const QString& field);
// Places the list on the row of the code, else on the nearest code it
// starts with (its last digits dropped one by one); false when none.
bool LocateCodeOrItsHead(TOrvaCDS& list, const QString& field, int code);

// A list made as a chooser, shown modally and freed in every case: its rows
// read (a failure is said and gives false; an abort passes), `locate` places
// the cursor, and when a row is chosen `take` reads it before the list goes.
bool RunCodeListChooser(TReportCDSFrame* list, const std::function<void()>& locate,
                        const std::function<void()>& take);

// A list shown docked: its dialog first when asked; the list is freed when
// it cannot be shown (a cancelled dialog aborts silently).
void RunListOrFree(TReportCDSFrame* list, bool askParams);

// The print of a list: a dialog of the print setup alone under its caption,
// and a preview that runs over the list.
TZpdPrintDlg* CreateListPrintDlg(const QString& caption);
void PreviewOverList(TPrnTemplate* tmpl, TChildFrame* list);
