// What the set reports (the set transactions, balances and date ledgers)
// share and no one else needs: the opener's set-up of a report over one set
// and the rights of their prints.
#pragma once

#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"

namespace setreports {

// The report of a set: a key other than -1 set on the master (a key no set
// has becomes 0, refused when the data is applied) and the report run
// without its dialog; the voucher choice and filter copied when given.
template <class Frame, class Params>
Frame* ShowSetReport(Frame* f, Params& params, TMstSetParams& set, const TArtParams* artParams,
                     const TFilterDef* filter, bool floating, int setKey) {
  return transmdreps::runFrame(
      f,
      [&](Frame*) {
        if (setKey != -1)
          set.SetSetKey(setKey);
        if (artParams)
          params.ArtParams().Assign(*artParams);
        if (filter)
          params.DetFilter()->Assign(filter);
      },
      setKey == -1, floating);
}

// A print's rights: the report's and the print's facilities, a refusal
// message and a silent abort (require) or an exception (check).
inline void RequirePrintRights(int report, int print) {
  TAccCltApp& a = transmdreps::app();
  a.RequireRight(report);
  a.RequireRight(print);
}
inline void CheckPrintRights(int report, int print) {
  TAccCltApp& a = transmdreps::app();
  a.CheckRight(report);
  a.CheckRight(print);
}

}  // namespace setreports
