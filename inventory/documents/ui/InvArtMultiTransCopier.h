// Returns of chosen earlier inventory events, added to the sheet at once:
// the user marks lines in the inventory event list (each with what is
// left of it to return) and the sheet gets one return line per event, of
// this period (kinds 12..23, priced by their reference) or of an earlier
// one (24..35, without a price reference; issue returns priced in
// proportion to their source line).
//
//   TInvArtMultiTransCopier copier(editor, /*prevYear*/ true);
//   copier.Execute();   // the sheet editor's mi_AddMultiRetPFY
//
// Every value read from the server goes in as a parameter; nothing is
// written before the user saves the sheet.
#pragma once

#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "platform/rtl/Currency.h"

#include <memory>

class TBaseInvArtCDSFrame;
class TDataSet;
class TInvTransListParams;
class TRefDedOppMngr;
class TWaitForm;

inline constexpr char SMultiRetProgress[] = "افزودن سطرها به برگه (تعداد = %d)";
inline constexpr char SMultiRetLineFailed[] = "خطا حين افزودن سطر به برگه\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";

class TInvArtMultiTransCopier {
 public:
  TInvArtMultiTransCopier(TBaseInvArtCDSFrame* editor, bool prevYear);
  ~TInvArtMultiTransCopier();

  // The list preset to the events whose returns the sheet offers; on OK
  // the chosen ones come in through Run.
  void Execute();
  // The event list's filter: the sheet's warehouse and department, events
  // up to the sheet date (this year only, unless of earlier years), of the
  // base kinds whose return kinds the sheet's line kinds include, with
  // something left to return.
  void PresetParams(TInvTransListParams& params) const;
  // One return line per item, after the sheet's last line; false when the
  // user stopped.
  bool Run();
  // The return line of item i in the appended line; false (and nothing
  // said) when the event is gone.
  bool CopyLine(int i);

  // The line's minor amount less what the lines that take their price
  // from it (all but `leaveOut`) keep of theirs, each net of its own
  // corrections; a line in another minor unit counts through the goods'
  // factor, a zero factor as nothing. 0 when the line is gone.
  static Currency GetRemainingMinorAmount(int lineKey, int leaveOut);

  TBaseInvArtCDSFrame* const Editor;
  const bool PrevYear;
  QList<TTransInf> Items;
  int NextOrder = 0;

 private:
  TWaitForm* WaitForm = nullptr;
  std::unique_ptr<TRefDedOppMngr> RefOppMngr;
};

// The return kind of an event's kind: + 24 for an earlier period, + 12 for
// this one, for the base kinds 0..11; any other kind as it is.
int InvReturnKindOf(int kind, bool prevYear);
